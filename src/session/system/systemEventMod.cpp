/*
 * Turns three named platform notices into suspend, resume and exit handling, and measures each
 * background stay in wall-clock seconds. The suspend stamps the time in the client's lasting book;
 * the resume may first wait for the update hook, and only the step after it closes the stamp and
 * then logs out or announces the resume. Other notice names are ignored.
 */
#include "session/system/systemEventMod.hpp"

#include "frame/client.hpp"
#include "platform/app/platform.hpp"
#include "session/sessionHooks.hpp"

namespace ost::session {

// The module is looked up at each event instead of being captured, so a replaced module is never
// called. The client is captured by reference and must outlive the listener.
void addSystemEventListener(platform::Platform& platform, frame::Client& client) {
    platform.addSystemListener(
        [&client](const platform::SystemEvent& e) { client.mod<SystemEventMod>().onSystemEvent(e.type); },
        Owner::forever());
}

std::int64_t SystemEventMod::getSuspendTime() const { return client().lasting<SuspendBook>().total; }
std::int64_t SystemEventMod::lastPause() const { return client().lasting<SuspendBook>().lastPause; }

void SystemEventMod::onSystemEvent(std::string_view type) {
    if (type == "applicationSuspend") suspend();
    if (type == "applicationResume") resume();
    if (type == "applicationExit") client().events().dispatchEvent("__applicationExit");
}

void SystemEventMod::suspend() {
    client().events().dispatchEvent("__applicationSuspend");
    auto& book = client().lasting<SuspendBook>();
    book.lastPause = 0;
    book.suspendedAt = client().clock().wallSeconds();
}

void SystemEventMod::resume() {
    const auto& hooks = sessionHooks(client());
    // With no scene hook the check still runs; only a known "updater.scene" skips it.
    const bool checkPatch = client().settings().ISUPDATE && hooks.isHangUpdate &&
                            (!hooks.currentScene || hooks.currentScene() != "updater.scene");
    if (!checkPatch) return afterUpdateCheck();
    // A newer patch restarts the application and never calls back.
    Callback<> goOn([this] { afterUpdateCheck(); }, owner());
    hooks.isHangUpdate([goOn] { goOn(); });
}

void SystemEventMod::afterUpdateCheck() {
    const auto& hooks = sessionHooks(client());
    if (hooks.resetTimeZones) hooks.resetTimeZones();
    auto& book = client().lasting<SuspendBook>();
    // Read after the update check, so its waiting time counts too. Suspended at 1000 and continued
    // at 1360, the pause is 360 and logs out; at 1359 the resume event goes out.
    const std::int64_t pause = book.suspendedAt ? client().clock().wallSeconds() - *book.suspendedAt : 0;
    book.suspendedAt.reset();
    book.lastPause = pause;
    book.total += pause;
    // The pause is booked above this line, so time spent suspended before login still enters the
    // total.
    if (!client().runtime().alreadyLogin) return;
    if (pause >= kBackgroundLimit) {
        if (hooks.handleLogout) hooks.handleLogout();
        return;
    }
    if (hooks.action15000) hooks.action15000();
    client().events().dispatchEvent("__applicationResume");
}

}  // namespace ost::session
