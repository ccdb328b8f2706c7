/*
 * Decides whether the agreement view must open by comparing published versions with the record
 * kept on the device. A query that fails still reaches the decision, with an empty answer, so the
 * caller hears back on refusals and network errors too. accept writes the record that later checks
 * read.
 */
#include "sdks/action/protocolAction.hpp"

#include "sdks/configs/sdkConfig.hpp"
#include "sdks/net/netModule.hpp"
#include "sdks/tools/sdkTools.hpp"

namespace ost::sdks {

std::string_view protocolArea(std::int64_t appId) {
    switch (appId) {
        case 1012:
            return "foreign";
        case 1013:
            return "kore";
        case 1015:
            return "japan";
        default:
            return "domestic";  // 1010, 1011 and every other id
    }
}

ProtocolDecision decideProtocol(const json::object& answer, const json::object& accepted) {
    ProtocolDecision d;
    if (const auto* v = answer.if_contains("VersionInfo"); v && v->is_object()) d.versionInfo = v->get_object();
    // Without a recorded acceptance the view opens whatever the query gave, and isUpdate stays
    // false. After a failed query versionInfo is then empty.
    if (integerField(accepted, "isAccept") != 1) {
        d.show = true;
        return d;
    }
    // A missing Stat differs from 0 as well, so a failed query does not bother a player who has
    // already accepted.
    if (integerField(answer, "Stat") != 0) return d;
    const json::object* versions = nullptr;
    if (const auto* v = accepted.if_contains("version"); v && v->is_object()) versions = &v->get_object();
    for (const auto& [name, published] : d.versionInfo) {
        std::string text;
        jsondetail::readString(published, text);
        // An agreement published as "1.0" does not reopen the view, even when the record lacks it.
        if (text == "1.0") continue;
        double want = 0, have = 0;
        jsondetail::readNumber(published, want);
        const auto* mine = versions ? versions->if_contains(name) : nullptr;
        // Published "1.2" against accepted "1.1" gives 1.1 < 1.2 and asks again; equal or higher
        // accepted versions pass. One outdated or unrecorded agreement is enough, so the loop
        // stops there.
        if (!mine || (jsondetail::readNumber(*mine, have), have < want)) {
            d.show = d.isUpdate = true;
            break;
        }
    }
    return d;
}

json::object ProtocolAction::acceptedRecord() const {
    const auto text = tools_.readFile(kProtocolFile, platform::BaseDir::Documents);
    const auto v = text ? parseJson(*text) : std::nullopt;
    // A missing file, broken JSON or a non-object all give an empty record, which decideProtocol
    // treats as not accepted.
    return v && v->is_object() ? v->get_object() : json::object{};
}

void ProtocolAction::isShowProtocol(ProtocolAnswer done) {
    SdkRequest request;
    request.url = net_.config().getFrontendUrl() + "/api/interface/user_message";
    request.data = {{"area", protocolArea(net_.config().getAppId())}};
    auto decide = [this, done](const json::object& answer) {
        const auto d = decideProtocol(answer, acceptedRecord());
        done(d.show, d.versionInfo, d.isUpdate);
    };
    request.successListener = Callback<const json::object&>(decide, life_.owner());
    request.failListener = Callback<const json::object&>([decide](const json::object&) { decide({}); }, life_.owner());
    request.netErrorListener =
        Callback<const platform::HttpResponse&>([decide](const platform::HttpResponse&) { decide({}); }, life_.owner());
    net_.proxyRequest(std::move(request), std::string(act::zvkOperation));
}

void ProtocolAction::accept(const json::object& versionInfo) {
    json::object record{{"isAccept", 1}, {"version", versionInfo}};
    tools_.writeFile(kProtocolFile, dumpJson(record), platform::BaseDir::Documents);
}

}  // namespace ost::sdks
