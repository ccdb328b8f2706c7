#include "platform/app/platform.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/text/text_input.hpp"

namespace ost::platform {

namespace {

/// After a stall the loop runs at most this many frames at once, then drops the rest of the backlog.
constexpr int kMaxCatchUpFrames = 4;
/// While suspended the loop only waits for the window to come back, this long at a time (ms).
constexpr int kSuspendedWaitMs = 100;

std::unique_ptr<Clock> makeClock(bool headless) {
    if (headless) return std::make_unique<VirtualClock>();
    return std::make_unique<RealClock>();
}

Size contentOf(const Screen* screen, Size fallback) { return screen ? screen->letterbox().content : fallback; }

}  // namespace

Platform::Platform(PlatformOptions options, std::unique_ptr<Screen> screen)
    : options_(options),
      clock_(makeClock(options.headless)),
      virtualClock_(options.headless ? static_cast<VirtualClock*>(clock_.get()) : nullptr),
      screen_(std::move(screen)),
      stage_(contentOf(screen_.get(), options.content)),
      scheduler_(stage_, errors_),
      input_(stage_, *clock_, errors_),
      sdlInput_(input_),
      scenes_(stage_, errors_) {
    if (screen_) {
        stage_.setTextures(&screen_->textures());
        stage_.setCapturer(screen_->capturer());
        // The input method's window goes beside the field being edited, in window coordinates.
        auto host = std::make_shared<SdlTextInputHost>();
        host->contentToWindow = [this](const Rect& r) {
            const PointerMapping m = pointerMapping();
            const Vec2 a = m.toWindow({r.xMin, r.yMin}), b = m.toWindow({r.xMax, r.yMax});
            return Rect{a.x, a.y, b.x, b.y};
        };
        textInput(stage_).setHost(std::move(host));
    }
    if (options_.windowEvents) {
        // The mouse is finger 0 and fingers are fingers: neither should be mirrored into the other.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        sdlEvents_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
        if (!sdlEvents_) errors_.report(std::string("window events unavailable: ") + SDL_GetError());
    }
}

Platform::~Platform() {
    // Tear the tree down while everything its finalize listeners may call (scheduler, input, pumps) still stands.
    scenes_.closeAll();
    Group& root = stage_.root();
    while (root.exists() && root.numChildren() > 0) root.child(root.numChildren())->removeSelf();
    stage_.endFrame();
    if (sdlEvents_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

Token Platform::addSystemListener(std::function<void(const SystemEvent&)> fn, Owner owner) {
    return system_.add(
        [this, fn = std::move(fn)](const SystemEvent& e) {
            errors_.guard("system event \"" + e.type + "\"", [&] {
                fn(e);
                return true;
            });
        },
        std::move(owner));
}

void Platform::removeSystemListener(Token token) { system_.remove(token); }

Token Platform::addPump(std::string name, std::function<void()> step, Owner owner) {
    return pumps_.add(
        [this, name = std::move(name), step = std::move(step)] {
            errors_.guard(name, [&] {
                step();
                return true;
            });
        },
        std::move(owner));
}

void Platform::removePump(Token token) { pumps_.remove(token); }

Token Platform::addClockHold(std::string name, std::function<bool()> busy, Owner owner) {
    const Token token{nextHold_++};
    holds_.push_back({token, std::move(name), std::move(busy), std::move(owner)});
    return token;
}

void Platform::removeClockHold(Token token) {
    std::erase_if(holds_, [token](const ClockHold& h) { return h.token == token; });
}

const std::string* Platform::busyHold() const {
    for (const auto& h : holds_)
        if (h.owner.alive() && errors_.guard(h.name, h.busy, false)) return &h.name;
    return nullptr;
}

void Platform::waitForClockHolds() {
    std::erase_if(holds_, [](const ClockHold& h) { return !h.owner.alive(); });
    if (!busyHold()) return;
    // Real time passes for the peer, not for the game: spin the services until they are done.
    const RealClock waited;
    while (const std::string* name = busyHold()) {
        if (waited.nowMs() > kClockHoldLimitMs) {
            errors_.report(*name + ": still busy after " + std::to_string(int(kClockHoldLimitMs / 1000)) + " s");
            return;
        }
        pumps_.dispatch();
        std::this_thread::yield();
    }
}

void Platform::tell(const std::string& type) { system_.dispatch(SystemEvent{type}); }

// ---- Frames

void Platform::step() {
    if (virtualClock_) {
        waitForClockHolds();
        virtualClock_->advance(kFrameMs);
    }
    pumpWindowEvents();
    if (suspended_ || quitting_) return;
    runFrame(screen_ != nullptr);
}

void Platform::runFrame(bool draw) {
    const double t = double(frame_) * kFrameMs;
    ++frame_;
    stage_.setTimeMs(t);
    scheduler_.beginFrame(t);
    input_.deliver();
    errors_.guard("per-frame listeners", [&] {
        stage_.everyFrame.dispatch(t);
        return true;
    });
    scheduler_.fireTimers();
    scheduler_.stepTransitions();
    pumps_.dispatch();
    if (draw && drawing_) drawNow();
    stage_.endFrame();
}

void Platform::setDrawing(bool on) {
    drawing_ = on;
    if (screen_) screen_->textures().setUploadsWhenDrawn(!on);
}

bool Platform::drawNow() {
    if (!screen_) return false;
    return errors_.guard("drawing", [&] {
        screen_->draw(stage_);
        return true;
    });
}

void Platform::run() {
    if (virtualClock_) {
        while (!quitting_) step();
        return;
    }
    runPaced();
}

void Platform::runPaced() {
    nextFrameAt_ = clock_->nowMs();
    while (!quitting_) {
        pumpWindowEvents();
        if (quitting_) break;
        if (suspended_) {
            SDL_WaitEventTimeout(nullptr, kSuspendedWaitMs);
            nextFrameAt_ = clock_->nowMs();  // no burst of frames after coming back
            continue;
        }
        const double now = clock_->nowMs();
        if (now < nextFrameAt_) {
            SDL_Delay(Uint32(std::max(1.0, std::floor(nextFrameAt_ - now))));
            continue;
        }
        const int due = std::min(kMaxCatchUpFrames, int((now - nextFrameAt_) / kFrameMs) + 1);
        for (int i = 0; i < due && !quitting_ && !suspended_; ++i) runFrame(i == due - 1);
        nextFrameAt_ += due * kFrameMs;
        if (now - nextFrameAt_ > kFrameMs) nextFrameAt_ = now;  // too far behind: drop the backlog
    }
}

// ---- Window events

void Platform::pumpWindowEvents() {
    if (!sdlEvents_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

PointerMapping Platform::pointerMapping() const {
    PointerMapping m;
    if (screen_) m.letterbox = screen_->letterbox();
    if (SDL_Window* window = screen_ && sdlEvents_ ? SDL_GetWindowFromID(screen_->windowId()) : nullptr) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        m.windowPoints = {double(w), double(h)};
        return m;
    }
    // Without a window, positions are content coordinates already.
    m.letterbox = Letterbox{};
    m.letterbox.content = stage_.contentSize();
    m.windowPoints = stage_.contentSize();
    return m;
}

void Platform::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            tell("applicationExit");
            quit();
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            suspend();
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            resume();
            return;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            return;
        default:
            sdlInput_.translate(event, pointerMapping());
    }
}

void Platform::handleWindow(const SDL_WindowEvent& event) {
    if (screen_ && screen_->windowId() != 0 && event.windowID != screen_->windowId()) return;
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            suspend();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            resume();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A button held while the window lost the focus would never be released.
            input_.cancelTouches();
            sdlInput_.reset();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (screen_) screen_->resized();
            tell("resize");
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // Frames that would draw nothing new are not presented: a window shown again needs its picture back.
            if (screen_) screen_->resized();
            break;
        default:
            break;
    }
}

void Platform::suspend() {
    if (suspended_) return;
    input_.cancelTouches();
    sdlInput_.reset();
    input_.deliver();  // the cancellations reach the listeners before the game goes to sleep
    suspended_ = true;
    tell("applicationSuspend");
}

void Platform::resume() {
    if (!suspended_) return;
    suspended_ = false;
    tell("applicationResume");
}

}  // namespace ost::platform
