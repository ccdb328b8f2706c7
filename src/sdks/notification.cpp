#include "sdks/notification.hpp"

#include "platform/native/native_bridge.hpp"
#include "sdks/configs/sdkConfig.hpp"
#include "sdks/configs/sdkState.hpp"
#include "sdks/file/sdkArchive.hpp"
#include "sdks/net/netModule.hpp"
#include "sdks/sdkServices.hpp"
#include "sdks/tools/sdkTools.hpp"

namespace ost::sdks {

namespace {
std::string roleIdOf(const SdkState& state) { return state.getTobrinRole() ? state.getTobrinRole()->roleId : ""; }
}  // namespace

void Notification::push() {
    auto& bridge = net_.services().bridge;
    if (!bridge.has("getDeviceToken")) return;
    const auto later = Callback<const std::string&>(
        [this](const std::string& token) {
            if (!token.empty() && !registered(token)) send(token);
        },
        life_.owner());
    const auto token = bridge.getDeviceToken(later);
    if (!token.empty() && !registered(token)) send(token);
}

bool Notification::registered(const std::string& token) const {
    const auto& archive = net_.services().archive;
    return archive.text("deviceToken") == token && archive.text("deviceToken_roleid") == roleIdOf(state_);
}

void Notification::send(const std::string& token) {
    auto& config = net_.config();
    SdkRequest request;
    request.url = config.getFrontendUrl();
    request.noLoading = true;
    const auto& server = state_.getServerInfo();
    request.data = {{"act_id", kActId},
                    {"app_id", config.getAppId()},
                    {"retail_id", config.getRetailId()},
                    {"token", token},
                    {"u_id", state_.getTobrinUid().value_or("")},
                    {"role_id", roleIdOf(state_)},
                    {"server_id", server ? json::value(server->id) : json::value(0)},
                    {"device_id", tools_.getDeviceId()},
                    {"lang", config.getLanguage()}};
    const auto roleId = roleIdOf(state_);
    const AnswerHandler handler = [token, roleId, alive = life_.owner()](NetModule& net,
                                                                         const platform::HttpResponse& response,
                                                                         const SdkRequest&, const std::string&) {
        if (!alive.alive() || !response.ok()) return;
        const auto answer = readSdkAnswer(response.body);
        if (!answer.isJson || answer.stat != 1) return;
        // A service answer that says otherwise overrules the gateway's delivery.
        if (answer.inner && answer.inner->contains("stat") && integerField(*answer.inner, "stat") != 1) return;
        auto& archive = net.services().archive;
        archive.setText("deviceToken", token);
        archive.setText("deviceToken_roleid", roleId);
    };
    net_.proxyRequest(std::move(request), std::string(act::devicePush), handler);
}

}  // namespace ost::sdks
