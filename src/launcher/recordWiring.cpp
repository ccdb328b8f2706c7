// The session records' hooks: the services they are lent, the SDK, the login road, the screens.

#include "frame/globalGroup.hpp"
#include "frame/tools/dateFormats.hpp"
#include "frame/tools/reverseUI.hpp"
#include "launcher/wiring.hpp"
#include "scene/login/antiAddiction.hpp"
#include "session/login/antiAddictionLogic.hpp"
#include "session/login/loginMod.hpp"
#include "session/system/loginProcessMod.hpp"

namespace ost::launcher {

namespace {
// The socket is copied only when the entry has one. Otherwise info.socket keeps its default, so a
// reader has to allow for a server without an address.
sdks::ServerInfo serverInfoOf(const session::ServerEntry& e) {
    sdks::ServerInfo info;
    info.id = e.id;
    info.name = e.name;
    info.state = e.state;
    if (e.socket) info.socket = sdks::ServerSocket{.server = e.socket->server, .port = e.socket->port};
    return info;
}
}  // namespace

// Audio and texts are taken as plain pointers now, while the other hooks are lambdas over this
// Wiring that look up their module, screen or SDK when called. The returned hooks therefore must
// not be called after the Wiring is gone, and sdk_ has to be set before the first SDK hook runs.
session::SessionHooks Wiring::makeSessionHooks() {
    session::SessionHooks h;
    h.audio = &app_.audio();
    h.texts = &client_.dictionaries();
    // Gives an index from 0 to n - 1: with n = 6, a draw of 20 becomes 2. Zero is answered apart,
    // because a remainder by zero is undefined.
    h.random = [this](std::size_t n) { return n ? std::size_t(random_() % n) : 0; };

    h.setErrorLogInfo = [this](std::int64_t rid) { sdk_->setErrorLogInfo(std::to_string(rid)); };
    h.eventTrack = [this](const std::string& name) { sdk_->eventTrack(name); };
    // FBEvent stays empty: the desktop has no social analytics.
    h.getSwitchLanguage = [this] { return sdk_->getSwitchLanguage(); };

    h.handleLogout = [this] { client_.mod<session::LoginMod>().handleLogout(); };
    h.action15000 = [this] { client_.mod<session::LoginMod>().action15000(); };
    h.isHangUpdate = [this](std::function<void()> goOn) { isHangUpdate(std::move(goOn)); };
    // The list is rebuilt from the login module's route data at each call, in that order, so it
    // follows a newly received route.
    h.serverList = [this] {
        std::vector<sdks::ServerInfo> list;
        for (const auto& e : client_.mod<session::LoginMod>().getData().routeData.Root.servers)
            list.push_back(serverInfoOf(e));
        return list;
    };
    h.currentServer = [this]() -> std::optional<sdks::ServerInfo> {
        // With no server set the answer is nullopt, which callers must tell apart from a server
        // with empty fields.
        const auto server = client_.mod<session::LoginMod>().getData().getServerInfo;
        return server ? std::optional(serverInfoOf(*server)) : std::nullopt;
    };
    h.setSkeletonSwitch = [this](bool on) { client_.globalGroup().ISOPENSKELETON = on; };
    // The language code is read when the hook runs, so a caller that switches language has to do
    // so before calling this.
    h.loadDictionaries = [this] {
        client_.globalGroup().loadLangDictionary(client_.langCode());
        client_.globalGroup().loadStoryDictionary();
    };
    h.currentScene = [this] { return screens_.currentName(); };
    h.resetTimeZones = [this] { time_.init(); };
    h.uid = [this] { return client_.mod<session::LoginMod>().getData().uid; };
    h.sid = [this] { return client_.mod<session::LoginMod>().getData().sid; };

    // This one takes a dictionary key and shows its text; prompt below takes text that is ready to
    // show.
    h.promptKey = [this](const std::string& key) { toast(std::string(client_.dictionaries().langFile(key))); };
    h.prompt = [this](const std::string& text) { toast(text); };
    h.getIsReverse = [this] { return frame::reverseUI::getIsReverse(client_.langCode()); };
    // Both numbers are dropped, since show_power takes no arguments.
    h.showPower = [this](std::int64_t, std::int64_t) { client_.globalGroup().show_power(); };
    h.getZeroTime = [this](std::int64_t stamp) { return time_.getZeroTime(stamp); };
    // An empty text gives 0 without reaching the parser; other texts go to the clock's conversion.
    h.dateToSec = [this](const std::string& text) -> std::int64_t {
        return text.empty() ? 0 : time_.timeToZone0(std::string_view(text));
    };
    // The formatter is a temporary made for each call, so nothing here has to be rebuilt when the
    // clock is set up again through resetTimeZones.
    h.secToDate = [this](std::int64_t stamp) {
        return frame::DateFormats(time_, client_.dictionaries(), client_.log()).secToDate(stamp);
    };
    h.formatTime = [this](std::int64_t seconds, std::int64_t maxHours) {
        return frame::DateFormats(time_, client_.dictionaries(), client_.log()).formatTime(seconds, maxHours);
    };
    // The session module gets its two screen actions as callbacks, which keeps the session layer
    // from calling the scene layer directly.
    h.antiAddictTimer = [this] {
        client_.mod<session::AntiAddictionLogic>().antiAddictTimer(
            {.dealwithAntiAddiction = [] { scene::antiAddiction::dealwithAntiAddiction(); },
             .kickOutPop = [] { scene::antiAddiction::kickOutPop(); }});
    };
    return h;
}

}  // namespace ost::launcher
