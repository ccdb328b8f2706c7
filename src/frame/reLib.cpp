/*
 * Puts timers, transitions, scene changes, runtime listeners and requests behind one object per
 * client, so that what one session started can be ended together. Timers, listeners and requests
 * are recorded as they are handed out; the bulk clean-ups take the whole list, empty it and then
 * cancel its entries one by one. A request that cannot be made reports its failure through a timer
 * of zero delay, so its caller sees the same order of events as with a real one. Scene changes are
 * wrapped in a "began" and an "ended" event.
 */
#include "frame/reLib.hpp"

#include <algorithm>
#include <stdexcept>

#include "frame/client.hpp"
#include "frame/tools/reverseUI.hpp"

namespace ost::frame {

using platform::BaseDir;
using platform::Ref;

// Accepts names that stay below the folder they are joined to. "a/../b" is refused because one of
// its parts is exactly "..", while "a..b/c" passes.
bool isSafeRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    // Functions that take C strings would end the name at the zero byte and so use another name
    // than the one checked here.
    if (name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        // When no separator is left, find_first_of gives npos, and the minimum turns that into the
        // end of the name, so the last part is checked too.
        const auto end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

ReLib& reLib() {
    auto* client = Client::current();
    if (!client) throw std::logic_error("the platform wrappers are asked for without a client");
    return client->reLib();
}

ReLib::ReLib(Client& client, ReLibServices services) : client_(client), services_(std::move(services)) {}

ReLib::~ReLib() {
    // Ended first, so that callbacks bound to this lifetime no longer run while the members are
    // being destroyed.
    life_.end();
    if (services_.runtime.remove)
        for (auto& [id, entry] : runtimeListeners_) services_.runtime.remove(entry.platformToken);
}

bool ReLib::isReverse() const { return reverseUI::getIsReverse(client_.langCode()); }

// ---- Timers

void ReLib::forgetEndedTimers() {
    auto& scheduler = client_.scheduler();
    // Runs at each new delayedCall(), so one-shot timers that have fired do not pile up in the
    // list or leave their pause marks behind.
    std::erase_if(timers_, [&](platform::TimerHandle h) {
        const bool ended = !scheduler.isActive(h);
        if (ended) paused_.erase(h.id);
        return ended;
    });
}

platform::TimerHandle ReLib::delayedCall(double delayMs, std::function<void()> listener, DelayedCallOptions options) {
    forgetEndedTimers();
    auto fire = [fn = std::move(listener)] {
        if (fn) fn();
    };
    const auto handle = client_.scheduler().timer(delayMs, std::move(fire),
                                                  {.count = options.iterations, .owner = std::move(options.owner)});
    // A timer that survives stays off the list, so clean() and liveTimers() pass over it; cancel()
    // with its handle still ends it.
    if (!options.survivesClean) timers_.push_back(handle);
    return handle;
}

void ReLib::pause(platform::TimerHandle h) {
    if (!h || isPause(h)) return;
    // Marked as paused only when the scheduler accepted the pause, so isPause() does not report a
    // timer that it refused.
    if (client_.scheduler().pause(h)) paused_[h.id] = true;
}

void ReLib::resume(platform::TimerHandle h) {
    // Only timers paused through pause() are resumed; for others the call does nothing.
    if (!isPause(h)) return;
    paused_.erase(h.id);
    client_.scheduler().resume(h);
}

bool ReLib::isPause(platform::TimerHandle h) const { return h && paused_.contains(h.id); }

void ReLib::cancel(platform::TimerHandle h) {
    if (!h) return;
    std::erase(timers_, h);
    paused_.erase(h.id);
    client_.scheduler().cancel(h);
}

void ReLib::clean() {
    // The list is moved out before cancelling, so that timers_ is already empty for whatever runs
    // during the loop. The clear() is needed because a moved-from vector has no guaranteed
    // content.
    auto timers = std::move(timers_);
    timers_.clear();
    paused_.clear();
    for (auto h : timers) client_.scheduler().cancel(h);
}

std::size_t ReLib::liveTimers() const {
    // Asks the scheduler about each entry, because timers that have ended stay listed until the
    // next delayedCall().
    return std::size_t(std::ranges::count_if(timers_, [&](auto h) { return client_.scheduler().isActive(h); }));
}

// ---- Transitions

platform::TransitionHandle ReLib::to(const Ref<platform::Object>& target, platform::Tween tween) {
    return client_.scheduler().to(target, std::move(tween));
}

platform::TransitionHandle ReLib::from(const Ref<platform::Object>& target, platform::Tween tween) {
    return client_.scheduler().from(target, std::move(tween));
}

int ReLib::cancelTransitions(std::optional<TransitionTarget> target, bool all) {
    auto& scheduler = client_.scheduler();
    // Without a target nothing is cancelled unless `all` is set, so a missing target does not stop
    // the whole screen by accident. With a target, `all` has no effect.
    if (!target) return all ? scheduler.cancelAllTransitions() : 0;
    struct Visit {
        platform::Scheduler& s;
        int operator()(const Ref<platform::Object>& obj) const {
            auto* o = obj.get();
            // An empty reference, such as one to an object already gone, counts as zero cancelled
            // transitions.
            return o ? s.cancelTransitionsOf(*o) : 0;
        }
        int operator()(platform::TransitionHandle h) const { return s.cancel(h); }
        int operator()(const std::string& tag) const { return s.cancelTagged(tag); }
    };
    return std::visit(Visit{scheduler}, *target);
}

// ---- Scenes

void ReLib::dispatchScene(SceneEvent event) { client_.events().dispatchEvent("__scene", event); }

bool ReLib::gotoScene(std::string_view name, platform::SceneOptions options) {
    auto* scenes = services_.scenes;
    if (!scenes) return false;
    // Going to the current scene is refused before the events are sent, so listeners hear nothing
    // of it.
    if (name == scenes->currentName()) {
        client_.log().print({"已经在当前场景！"});
        return false;
    }
    if (name == kLoginScene) {
        // The way back to the login scene skips the hide step of what is left: it may need the session just ended.
        const auto& leaving = scenes->overlayName().empty() ? scenes->currentName() : scenes->overlayName();
        // With an overlay open it is the overlay whose hide step is skipped, not the scene under
        // it.
        if (auto* scene = scenes->scene(leaving)) scenes->skipNextHide(*scene);
    }
    // Runs while the updater is still the current scene and before the "began" event.
    if (scenes->currentName() == kUpdaterScene && onLeaveUpdater_) onLeaveUpdater_();
    SceneEvent began;
    began.phase = "began";
    dispatchScene(std::move(began));
    const bool changed = scenes->gotoScene(name, std::move(options));
    SceneEvent ended;
    ended.phase = "ended";
    // Read after the change, so the event names the scenes as they now are. It is sent even when
    // the change failed, so that listeners that reacted to "began" get its counterpart; the result
    // goes to the caller only.
    ended.preScene = scenes->previousName();
    ended.curScene = scenes->currentName();
    if (!scenes->overlayName().empty()) ended.overLay = scenes->overlayName();
    dispatchScene(std::move(ended));
    return changed;
}

bool ReLib::showOverlay(std::string_view name, platform::SceneOptions options) {
    auto* scenes = services_.scenes;
    if (!scenes) return false;
    // The scene under the overlay is hidden, not left, and hideOverlay() shows it again.
    scenes->view(scenes->currentName())->isVisible = false;
    return scenes->showOverlay(name, std::move(options));
}

void ReLib::hideOverlay() {
    auto* scenes = services_.scenes;
    if (!scenes) return;
    // Tested before the overlay is closed, since its name is what tells that one is open; without
    // one the scene's visibility is left alone.
    if (!scenes->overlayName().empty()) scenes->view(scenes->currentName())->isVisible = true;
    scenes->hideOverlay();
}

// ---- Application-wide listeners

Token ReLib::addRuntimeListener(std::string name, std::function<void()> listener, Owner owner) {
    if (name == kFrameEvent) {
        // Per-frame work is released by the per-frame list and the logout, never by cleanRunTimes.
        return services_.stage.everyFrame.add([fn = std::move(listener)](double) { fn(); }, std::move(owner));
    }
    // The caller gets an id of this object's own; the platform's token is kept beside it for the
    // removal. The entry is recorded even when the platform offers no way to add a listener.
    const Token token{nextRuntime_++};
    Token platformToken;
    if (services_.runtime.add) {
        platformToken =
            services_.runtime.add([name, fn = Callback<>(std::move(listener), std::move(owner))](const std::string& t) {
                // The platform passes the name of each runtime event, so the listener is called
                // only for the one it asked for.
                if (t == name) fn();
            });
    }
    runtimeListeners_.emplace(token.id, RuntimeEntry{std::move(name), platformToken});
    return token;
}

void ReLib::cleanRunTimes() {
    auto entries = std::move(runtimeListeners_);
    runtimeListeners_.clear();
    if (!services_.runtime.remove) return;
    for (auto& [id, entry] : entries) services_.runtime.remove(entry.platformToken);
}

// ---- Requests

void ReLib::failSoon(Callback<> onFail) {
    // A refused request still fails later, as every request does; a release before then drops it.
    delayedCall(0, [fail = std::move(onFail)] { fail(); }, {.owner = life_.owner()});
}

Token ReLib::request(platform::HttpRequest request, Callback<const platform::HttpResponse&> done,
                     Callback<const platform::HttpProgress&> progress) {
    // Without an HTTP client the caller still gets a network failure, but later, and an empty
    // token, as there is nothing to cancel.
    if (!services_.http) {
        failSoon({[done] {
                      platform::HttpResponse failed;
                      failed.error = platform::HttpError::Network;
                      failed.message = "no HTTP client";
                      done(failed);
                  },
                  done.owner()});
        return {};
    }
    // The handler needs the token that request() returns only after the handler has been passed
    // in, so both share a slot. This relies on the response coming after request() has returned.
    auto token = std::make_shared<Token>();
    *token = services_.http->request(std::move(request),
                                     Callback<const platform::HttpResponse&>(
                                         [this, token, done = std::move(done)](const platform::HttpResponse& response) {
                                             // Taken off the list before `done` runs, so that a
                                             // cancelRequest() from inside it does not touch the
                                             // finished request.
                                             std::erase(requests_, *token);
                                             done(response);
                                         },
                                         life_.owner()),
                                     std::move(progress));
    requests_.push_back(*token);
    return *token;
}

Token ReLib::download(std::string url, std::string fileName, Callback<> onFail, Callback<> onDone) {
    // Checked before anything is sent, since the name decides where the response is saved. A
    // refused name is logged, fails through the timer and gives an empty token.
    if (!isSafeRelativeName(fileName)) {
        client_.log().print({"refused download name", json::value(fileName)});
        failSoon(std::move(onFail));
        return {};
    }
    platform::HttpRequest get{.url = std::move(url), .saveTo = platform::HttpSaveTo{.path = std::move(fileName)}};
    return request(std::move(get), {[onFail = std::move(onFail), onDone = std::move(onDone)](const auto& response) {
                                        if (response.ok())
                                            onDone();
                                        else
                                            onFail();
                                    },
                                    life_.owner()});
}

void ReLib::cancelRequest() {
    // Moved out first, as in clean(), so a request started while these are being cancelled goes on
    // the new list and is kept.
    auto requests = std::move(requests_);
    requests_.clear();
    if (!services_.http) return;
    for (auto token : requests) services_.http->cancel(token);
}

void ReLib::cancelRequest(Token token) {
    // Tokens that are empty, already finished or not from request() are ignored, so cancelling
    // twice does nothing the second time.
    if (!token || std::find(requests_.begin(), requests_.end(), token) == requests_.end()) return;
    std::erase(requests_, token);
    if (services_.http) services_.http->cancel(token);
}

platform::Ref<platform::Group> ReLib::sceneView(std::string_view name) const {
    // Null without a scene service, so callers must test the result.
    return services_.scenes ? services_.scenes->view(name) : nullptr;
}

}  // namespace ost::frame
