/*
 * Serves the settings screen from the login state, the archive and the network. The server list is
 * read through its hook on each call and not kept; only the page bounds are, so `getServerLabels`
 * has to run before `getDatasForLabels` can find a page. The block list is kept from the last
 * answer to action 12308, while the other two actions hand their answers straight to the caller.
 */
#include "session/settings/settingMod.hpp"

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::session {

namespace {
constexpr std::size_t kPageSize = 10;
}

void SettingMod::setSkeletonOn(bool flag) {
    if (const auto& hook = sessionHooks(client()).setSkeletonSwitch) hook(flag);
    mod<ArchiveMod>().set("isSkeleton", flag);  // saved with the archive's next save
}

// The switch counts as on until the archive holds a value.
bool SettingMod::getSkeletonOn() { return mod<ArchiveMod>().get<bool>("isSkeleton").value_or(true); }

std::optional<sdks::ServerInfo> SettingMod::getCurrentServer() const {
    const auto& hook = sessionHooks(client()).currentServer;
    return hook ? hook() : std::nullopt;
}

std::optional<std::int64_t> SettingMod::getSysTime() const { return mod<DataMod>().record().SysTime; }

std::vector<sdks::ServerInfo> SettingMod::getTotalsServerDatas() const {
    const auto& hook = sessionHooks(client()).serverList;
    return hook ? hook() : std::vector<sdks::ServerInfo>{};
}

std::map<std::int64_t, sdks::ServerInfo> SettingMod::getServerDataMapById() const {
    std::map<std::int64_t, sdks::ServerInfo> out;
    for (const auto& server : getTotalsServerDatas()) {
        std::int64_t id = 0;
        // A server whose id is not an integer is left out; of two with the same id, the later one
        // stays.
        if (parseInteger(server.id, id)) out[id] = server;
    }
    return out;
}

std::vector<std::string> SettingMod::getServerLabels() {
    const std::size_t n = getTotalsServerDatas().size();
    // Rounds up: 25 servers give (25 + 9) / 10 = 3 pages, and none give 0, so the loop below does
    // not run.
    const std::size_t pages = (n + kPageSize - 1) / kPageSize;
    labels_.clear();
    std::vector<std::string> out;
    for (std::size_t page = pages; page >= 1; --page) {
        const std::size_t first = kPageSize * (page - 1) + 1;
        // The last page ends at the list's end: with 25 servers, page 3 covers 21 to 25 and not
        // 30.
        const std::size_t last = page == pages ? n : kPageSize * page;
        labels_.emplace_back(first, last);
        out.push_back(std::to_string(first) + "-" + std::to_string(last));
    }
    return out;
}

std::optional<ServerPage> SettingMod::getDatasForLabels(std::size_t index) const {
    if (index < 1 || index > labels_.size()) return std::nullopt;
    const auto servers = getTotalsServerDatas();
    ServerPage page{labels_[index - 1], {}};
    // The list is read afresh and may be shorter than when the labels were made, hence the second
    // bound. Positions count from 1, so position 21 is `servers[20]`.
    for (std::size_t pos = page.index.first; pos <= page.index.second && pos <= servers.size(); ++pos)
        page.data[pos] = servers[pos - 1];
    return page;
}

void SettingMod::action12308(Callback<> onDone) {
    auto done = [this, onDone](const json::value& answer) {
        const auto* list = answer.is_object() ? answer.get_object().if_contains("ShieldList") : nullptr;
        // An answer without the list empties the stored one. The list is stored before the hook
        // and `onDone` run, so both can rely on it.
        blockList_ = list ? *list : json::value(json::array());
        if (const auto& hook = sessionHooks(client()).refreshBlockList) hook(blockList_);
        onDone();
    };
    mod<NetProtocol>().action<json::value>(12308, json::value(json::object{}),
                                           Callback<const json::value&>(std::move(done), owner()));
}

// Only the fields that are set go into the request; an absent one is left out, not sent as null.
void SettingMod::action12309(const CancelBlock& params, Callback<const json::value&> callback) {
    json::object request;
    if (params.rid) request["Rid"] = *params.rid;
    if (params.isAll) request["IsAll"] = *params.isAll;
    if (!params.cancelList.is_null()) request["CancelList"] = params.cancelList;
    mod<NetProtocol>().action<json::value>(12309, json::value(std::move(request)), std::move(callback));
}

void SettingMod::action14301(Callback<const json::value&> callback) {
    const auto userId = mod<RoleMod>().getRoleBase<json::value>("UserId");
    json::object request;
    if (userId) request["UId"] = *userId;
    mod<NetProtocol>().action<json::value>(14301, json::value(std::move(request)), std::move(callback));
}

void SettingMod::setSeverDatatoLocal(const std::string& serverId, json::value extra) {
    // Without the hook the entry is written under an empty user id.
    const auto& uid = sessionHooks(client()).uid;
    auto& archive = mod<ArchiveMod>();
    archive.putServerHistory(uid ? uid() : std::string(), serverId, "", std::move(extra));
    archive.save();
}

}  // namespace ost::session
