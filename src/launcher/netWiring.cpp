// The network's hooks: the session, the loading marks and popups, what rides on every answer, the SDK.

#include <set>

#include "frame/globalGroup.hpp"
#include "frame/utils/backUtils.hpp"
#include "gameUI/effects/motion.hpp"
#include "launcher/wiring.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/login/mockServer.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/settings/settingCatchMod.hpp"
#include "session/system/loginProcessMod.hpp"
#include "toolkit/ui/netTestScreens.hpp"

namespace ost::launcher {

namespace {
/// The loading marks of the actions in flight: the root group's touch blocker shows while any is held.
struct LoadingMarks {
    // A multiset, since two actions in flight may carry the same id and each needs a mark of its
    // own. With 5 held twice, the first removal leaves one 5 and the blocker up; the second
    // empties the set and lets it go.
    std::multiset<std::int64_t> held;
};
}  // namespace

// Fills the table through which the network layer reaches the session, the popups and the SDK. As
// with the login hooks, modules are looked up at call time and the closures keep `this`, so Wiring
// must outlive the table.
session::NetHooks Wiring::makeNetHooks() {
    session::NetHooks h;
    h.identity = [this] { return client_.mod<session::LoginMod>().identity(); };
    h.getNewJwt = [this](std::function<void(bool)> done) {
        client_.mod<session::LoginMod>().getNewJwt(std::move(done));
    };
    h.handleLogout = [this] { client_.mod<session::LoginMod>().handleLogout(); };
    h.currentScene = [this] { return screens_.currentName(); };
    // No value means there is no push address to connect to: either no server is known yet or its
    // record has no socket part.
    h.pushAddress = [this]() -> std::optional<session::PushAddress> {
        const auto server = client_.mod<session::LoginMod>().getData().getServerInfo;
        if (!server || !server->socket) return std::nullopt;
        return session::PushAddress{server->socket->server, int(server->socket->port)};
    };
    h.tChatShield = [this] { return client_.mod<session::ArchiveMod>().get<session::ChatShield>("tChatShield"); };
    // When the compatibility switch for this key is on, the table's `MusicUrl` is not consulted
    // and no address is given.
    h.serverMusicUrl = [this]() -> std::optional<std::string> {
        if (client_.mod<session::CompatibleMod>().getIsCompatible("serverMusicUrl")) return std::nullopt;
        return client_.mod<session::DataMod>().getTbData<std::string>("MusicUrl");
    };
    // Facts that are not known yet are given as empty strings, so a share can be built before a
    // server is chosen.
    h.shareFacts = [this] {
        const auto& role = client_.mod<session::RoleMod>();
        const auto server = client_.mod<session::LoginMod>().getData().getServerInfo;
        return session::ShareFacts{.nickname = role.getNickName(),
                                   .serverName = server ? server->name : std::string(),
                                   .inviteCode = role.getRoleData<std::string>("InviteCode").value_or("")};
    };

    // Shared by the three loading hooks below, which must count in the same set; it lives as long
    // as one of them does.
    auto marks = std::make_shared<LoadingMarks>();
    h.showLoading = [this, marks](std::int64_t id) {
        marks->held.insert(id);
        client_.globalGroup().show_mask();
    };
    h.removeLoading = [this, marks](std::int64_t id, bool notRemoveLoading) {
        // Erases through the iterator, which takes out a single mark; erasing by value would drop
        // the marks of all actions with this id. An id that is not held is ignored.
        if (auto it = marks->held.find(id); it != marks->held.end()) marks->held.erase(it);
        // With `notRemoveLoading` the mark is gone but the blocker stays up, even if the set is
        // now empty. It then waits for a later removal without the flag, or for `cleanLoading`.
        if (marks->held.empty() && !notRemoveLoading) client_.globalGroup().hide_mask();
    };
    h.cleanLoading = [this, marks] {
        marks->held.clear();
        client_.globalGroup().hide_mask();
    };
    // Kind 1 offers a retry; any other kind is treated as a lost connection and offers a new
    // login. A code is appended in brackets, so kind 1 with code "12" reads "The network is not
    // answering. (12)".
    h.netErrorBox = [this](int kind, std::string code, std::function<void()> onButton) {
        const std::string text = kind == 1 ? "The network is not answering." : "The connection was lost.";
        sdkScreens_.buttonAlert(code.empty() ? text : text + " (" + code + ")", kind == 1 ? "Retry" : "Log in again",
                                std::move(onButton));
    };
    h.reLoginPopBox = [this](std::function<void()> onButton) {
        sdkScreens_.buttonAlert("The server is under maintenance.", "Log in again", std::move(onButton));
    };
    h.prompt = [this](std::string text) { toast(text); };
    // Takes a dictionary key and shows its text in the toast, where `prompt` shows its argument as
    // it is.
    h.promptKey = [this](std::string key) { toast(std::string(client_.dictionaries().langFile(key))); };
    h.backKeyDisabled = [this](bool disabled) {
        auto& back = client_.lasting<frame::BackUtils>();
        disabled ? back.disableBack() : back.enableBack();
    };
    // Keeps the waiting view between calls, so that the call that ends the wait can find the view
    // an earlier one opened.
    auto waiting = std::make_shared<platform::Ref<platform::Group>>();
    h.netTestWaiting = [this, waiting](bool show) {
        // Runs whichever way `show` goes: a repeated `true` replaces the old view instead of
        // stacking a second one, and `false` just takes it away.
        waiting->remove();
        *waiting = {};
        if (show) {
            *waiting = toolkit::uiManager::netTestWaiting(platform::Parent(client_.globalGroup().group()),
                                                          gameUI::gameUi::animations().createLoding());
            client_.globalGroup().show_mask();
        } else {
            client_.globalGroup().hide_mask();
        }
    };
    // Confirming runs the caller's retry; cancelling quits the application.
    h.netTestRetry = [this](std::function<void()> retry) {
        toolkit::uiManager::netTestRetryBox(
            platform::Parent(client_.globalGroup().group()),
            {.confirm = std::move(retry), .cancel = [this] { app_.platform().quit(); }});
    };

    h.refreshRedPoint = [this](const session::RedPoints& points) {
        client_.mod<session::RedPointMod>().refreshRedPoint(points.points);
    };
    h.setOnlineTime = [this](std::int64_t seconds) {
        client_.mod<session::PlaceMapMod>().antiAddtionData().DayOnlineDuration = seconds;
    };
    // `done` is handed on to the settings cache, not called here, so the caller must not assume
    // the settings are ready when this hook returns.
    h.settingsCacheStart = [this](const json::object& cfgs, std::function<void()> done) {
        client_.mod<session::SettingCatchMod>().start(cfgs, std::move(done));
    };
    h.getUpdateState = [this](double version, const std::vector<double>& versions) {
        return sdk_->getUpdateState(version, versions);
    };
    h.mockAnswer = [this](std::int64_t id, const json::object& request) {
        return session::mockAnswer(client_, id, request);
    };
    return h;
}

}  // namespace ost::launcher
