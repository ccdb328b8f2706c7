#include <SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/app/heap.hpp"
#include "platform/app/open_platform.hpp"
#include "platform/app/platform.hpp"

namespace ost::platform {
namespace {

using Log = std::vector<std::string>;

class AppBox : public Object {
public:
    explicit AppBox(Stage& s, Size sz = {}) : Object(s) { size_ = sz; }
};

class NoTextures : public TextureSource {
public:
    TexturePtr load(std::string_view, BaseDir) override { return nullptr; }
    TexturePtr fromPixels(const std::uint8_t*, int, int, std::string) override { return nullptr; }
    bool readPixels(std::string_view, BaseDir, std::string&, int&, int&) override { return false; }
};

// A screen without a window that notes when it draws and how many objects the stage holds then.
class NotingScreen : public Screen {
public:
    explicit NotingScreen(Log& log, std::uint32_t windowId = 0, Letterbox box = {{750, 1334}})
        : log_(log), box_(box), windowId_(windowId) {}
    const Letterbox& letterbox() const override { return box_; }
    void resized() override { log_.push_back("resized"); }
    void draw(const Stage& stage) override { log_.push_back("draw " + std::to_string(stage.liveObjects())); }
    std::string readPixels() const override { return {}; }
    bool savePng(const std::string&) const override { return false; }
    TextureSource& textures() override { return textures_; }
    std::uint32_t windowId() const override { return windowId_; }

private:
    Log& log_;
    Letterbox box_;
    std::uint32_t windowId_;
    NoTextures textures_;
};

class App : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        platform = std::make_unique<Platform>(PlatformOptions{.headless = true}, std::make_unique<NotingScreen>(log));
        platform->errors().hook = [this](std::string m) { reported.push_back(std::move(m)); };
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void pushWindow(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        push(e);
    }
    void pushButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x, e.button.y = y;
        push(e);
    }
    Log log;
    Log reported;
    std::unique_ptr<Platform> platform;
};

TEST_F(App, AFrameRunsItsStepsInOrderAndFreesWhatWasRemovedAfterDrawing) {
    Stage& stage = platform->stage();
    const std::size_t before = stage.liveObjects();
    auto b = create<AppBox>(stage, Size{100, 100});
    b->addTouch([&](const TouchEvent&) {
        log.push_back("touch");
        return true;
    });
    stage.everyFrame.add([&](double t) { log.push_back("every frame " + std::to_string(int(t))); }, Owner::forever());
    platform->addPump(
        "service",
        [&] {
            log.push_back("pump");
            b.remove();
        },
        Owner::forever());
    platform->input().feedTouch(TouchPhase::Began, 0, {0, 0});
    std::weak_ptr<AppBox> gone = b.weak();
    platform->step();
    EXPECT_EQ(log, (Log{"touch", "every frame 0", "pump", "draw " + std::to_string(before)}));
    EXPECT_TRUE(gone.expired());  // freed at the end of the frame
    log.clear();
    platform->step();
    EXPECT_EQ(log.front(), "every frame 16");
    EXPECT_DOUBLE_EQ(platform->clock().nowMs(), 2 * kFrameMs);
    EXPECT_EQ(platform->frames(), 2u);
}

// A timer made by a touch never fires in the frame that made it; the next frame's timers run after its per-frame
// listeners and before the pumps.
TEST_F(App, TimersMadeByInputFireInALaterFrameAfterThePerFrameListeners) {
    auto b = create<AppBox>(platform->stage(), Size{100, 100});
    b->addTouch([&](const TouchEvent&) {
        log.push_back("touch");
        platform->scheduler().timer(0, [&] { log.push_back("timer"); }, {.owner = b->owner()});
        return true;
    });
    platform->stage().everyFrame.add([&](double) { log.push_back("frame"); }, Owner::forever());
    platform->addPump(
        "pump", [&] { log.push_back("pump"); }, Owner::forever());
    platform->input().feedTouch(TouchPhase::Began, 0, {0, 0});
    platform->step();
    platform->step();
    EXPECT_EQ(log, (Log{"touch", "frame", "pump", "draw 3", "frame", "timer", "pump", "draw 3"}));
}

// A scene whose view holds a button and owns a repeating timer.
class Ticking : public Scene {
public:
    Ticking(Platform& platform, Log& log) : platform_(platform), log_(log) {}

protected:
    void onCreate(Group& view) override {
        auto button = create<AppBox>(view, Size{100, 100});
        button->addTouch([this](const TouchEvent&) {
            log_.push_back("button");
            platform_.scenes().gotoScene("next");
            return false;
        });
        platform_.scheduler().timer(kFrameMs, [this] { log_.push_back("tick"); }, {.count = 0, .owner = view.owner()});
    }

private:
    Platform& platform_;
    Log& log_;
};

TEST_F(App, LeavingASceneFromItsOwnTouchEndsEverythingItOwned) {
    platform->scenes().define("ticking", [&] { return std::make_unique<Ticking>(*platform, log); });
    platform->scenes().define("next", [] { return std::make_unique<Scene>(); });
    platform->scenes().gotoScene("ticking");
    platform->step();
    platform->step();
    platform->input().feedTouch(TouchPhase::Began, 0, {0, 0});
    platform->input().feedTouch(TouchPhase::Ended, 0, {0, 0});
    for (int i = 0; i < 5; ++i) platform->step();
    std::erase_if(log, [](const std::string& s) { return s.starts_with("draw"); });
    EXPECT_EQ(log, (Log{"tick", "button"}));
    EXPECT_EQ(platform->scenes().currentName(), "next");
    EXPECT_EQ(platform->scheduler().liveTimers(), 0u);
}

TEST_F(App, HeadlessRunStepsFrameByFrameWithoutSleeping) {
    platform->addPump(
        "stopper",
        [&] {
            if (platform->frames() == 600) platform->quit();
        },
        Owner::forever());
    const auto start = SDL_GetTicks64();
    platform->run();
    EXPECT_EQ(platform->frames(), 600u);
    EXPECT_DOUBLE_EQ(platform->clock().nowMs(), 600 * kFrameMs);
    EXPECT_LT(SDL_GetTicks64() - start, 5000u);  // ten seconds of game time, far from ten seconds of waiting
}

// With the real clock the loop waits for each frame's time instead of running ahead.
TEST(AppRealClock, RunPacesFramesAgainstTheRealClock) {
    Platform platform(PlatformOptions{.windowEvents = false});
    platform.addPump(
        "stopper",
        [&] {
            if (platform.frames() == 4) platform.quit();
        },
        Owner::forever());
    platform.run();
    EXPECT_EQ(platform.frames(), 4u);
    EXPECT_GE(platform.clock().nowMs(), 3 * kFrameMs);  // frames 0 to 3 start a frame apart
}

// Without vsync the window's loop still draws at most once a 60 Hz step: it waits for the next step when it is early,
// and after a stall it runs the steps it missed (a few at most) but draws only the last of them.
TEST(AppRealClock, RunDrawsAtMostOnceAStepAndNotTheStepsItCatchesUp) {
    Log log;
    Platform platform(PlatformOptions{.windowEvents = false}, std::make_unique<NotingScreen>(log));
    const auto start = SDL_GetTicks64();
    std::uint64_t framesAtStall = 0;
    std::size_t drawsAtStall = 0;
    platform.addPump(
        "stopper",
        [&] {
            const auto now = SDL_GetTicks64() - start;
            if (platform.frames() == 10) {
                framesAtStall = platform.frames(), drawsAtStall = log.size();
                SDL_Delay(50);  // three steps late
            }
            if (now >= 400) platform.quit();
        },
        Owner::forever());
    platform.run();
    const double elapsed = double(SDL_GetTicks64() - start);
    const auto draws =
        std::size_t(std::count_if(log.begin(), log.end(), [](const std::string& e) { return e.starts_with("draw"); }));
    EXPECT_LE(double(draws), elapsed / kFrameMs + 2) << "no more draws than steps of the real clock";
    EXPECT_LE(double(platform.frames()), elapsed / kFrameMs + 5) << "the loop never runs ahead of the clock";
    EXPECT_LT(draws, std::size_t(platform.frames())) << "the steps caught up after the stall were not drawn";
    EXPECT_GE(framesAtStall, 10u);
    EXPECT_LE(drawsAtStall, std::size_t(framesAtStall));
}

// Frames that do not draw run every step as usual; the screen draws only when asked to, for a picture.
TEST_F(App, FramesWithoutDrawingRunTheirStepsAndDrawOnlyWhenAsked) {
    int everyFrame = 0;
    platform->stage().everyFrame.add([&](double) { ++everyFrame; }, Owner::forever());
    platform->setDrawing(false);
    for (int i = 0; i < 5; ++i) platform->step();
    EXPECT_EQ(everyFrame, 5);
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_TRUE(platform->drawNow());
    EXPECT_EQ(log.size(), 1u);
    platform->setDrawing(true);
    platform->step();
    EXPECT_EQ(log.size(), 2u);
    Platform bare(PlatformOptions{.headless = true, .windowEvents = false});
    EXPECT_FALSE(bare.drawNow()) << "nothing to draw on without a screen";
}

TEST_F(App, MinimisingSuspendsAndRestoringResumes) {
    Log told;
    platform->addSystemListener([&](const SystemEvent& e) { told.push_back(e.type); }, Owner::forever());
    int pumped = 0;
    platform->addPump(
        "count", [&] { ++pumped; }, Owner::forever());
    auto b = create<AppBox>(platform->stage(), Size{100, 100});
    Log phases;
    b->addTouch([&](const TouchEvent& e) {
        phases.push_back(std::to_string(int(e.phase)));
        return true;
    });
    pushButton(SDL_MOUSEBUTTONDOWN, 0, 0);
    platform->step();
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    platform->step();
    platform->step();
    EXPECT_TRUE(platform->isSuspended());
    EXPECT_EQ(pumped, 1);
    EXPECT_EQ(phases, (Log{"0", "3"}));  // the press that was down is cancelled
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    platform->step();
    EXPECT_EQ(pumped, 2);
    EXPECT_EQ(told, (Log{"applicationSuspend", "applicationResume"}));
    pushButton(SDL_MOUSEBUTTONUP, 0, 0);  // the cancelled press's release is not a new touch
    platform->step();
    EXPECT_EQ(phases.size(), 2u);
}

TEST_F(App, ResizeAndQuitReachTheSystemListeners) {
    Log told;
    Lifetime owner;
    platform->addSystemListener([&](const SystemEvent& e) { told.push_back(e.type); }, owner.owner());
    pushWindow(SDL_WINDOWEVENT_SIZE_CHANGED);
    platform->step();
    EXPECT_EQ(log.front(), "resized");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    platform->run();  // returns: the quit ends it
    EXPECT_TRUE(platform->quitting());
    EXPECT_EQ(told, (Log{"resize", "applicationExit"}));
    owner.end();
    pushWindow(SDL_WINDOWEVENT_SIZE_CHANGED);
    platform->step();
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(App, TheMouseTapsAndEscapeGoesBackThroughTheLoop) {
    auto b = create<AppBox>(platform->stage(), Size{100, 100});
    b->x = 375, b->y = 667;
    int taps = 0, backs = 0;
    b->addTap([&](const TapEvent&) { return ++taps > 0; });
    platform->input().addBack([&] { return ++backs > 0; }, b->owner());
    pushButton(SDL_MOUSEBUTTONDOWN, 375, 667);  // without a window, positions are content coordinates
    pushButton(SDL_MOUSEBUTTONUP, 376, 668);
    SDL_Event key{};
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_ESCAPE;
    push(key);
    platform->step();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(backs, 1);
    b.remove();  // the back entry ends with its owner
    push(key);
    platform->step();
    EXPECT_EQ(backs, 1);
}

TEST_F(App, AFaultyPumpIsReportedAndTheOthersRun) {
    int after = 0;
    Lifetime service;
    platform->addPump(
        "broken", [] { throw std::runtime_error("socket gone"); }, Owner::forever());
    platform->addPump(
        "after", [&] { ++after; }, service.owner());
    platform->step();
    service.end();
    platform->step();
    EXPECT_EQ(after, 1);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0], "broken: socket gone");
}

TEST_F(App, TheVirtualClockStandsStillWhileAHoldIsBusy) {
    int pending = 3;  // a request that needs three turns of its service to finish
    int frames = 0;
    platform->addPump(
        "network", [&] { pending = std::max(0, pending - 1); }, Owner::forever());
    platform->addClockHold(
        "network", [&] { return pending > 0; }, Owner::forever());
    platform->stage().everyFrame.add([&](double) { ++frames; }, Owner::forever());
    platform->step();
    EXPECT_EQ(pending, 0);
    EXPECT_EQ(frames, 1);
    EXPECT_DOUBLE_EQ(platform->clock().nowMs(), kFrameMs);  // one frame passed, however long the request took
}

// Objects still on the stage when the platform closes may reach the platform from their finalize listeners.
TEST_F(App, ClosingFinalizesObjectsWhileThePlatformStillStands) {
    auto b = create<AppBox>(platform->stage(), Size{10, 10});
    const Token back = platform->input().addBack([] { return true; }, Owner::forever());
    bool finalized = false;
    b->onFinalize([&, back, input = &platform->input()] {
        input->removeBack(back);
        finalized = true;
    });
    platform.reset();
    EXPECT_TRUE(finalized);
}

TEST_F(App, ClosingAfterTheRootWasRemovedEnds) {
    create<AppBox>(platform->stage(), Size{10, 10});
    platform->stage().root().removeSelf();
    platform.reset();  // no endless teardown
}

// A real (offscreen) window of 375 x 667 points at one pixel per point shows the content at half size: a finger in
// the window's middle lands in the middle of the content, and one in the band left of it lands left of the content.
TEST(AppWindow, FingersLandInContentThroughTheWindowsLetterbox) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 395, 667, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    Log log;
    Letterbox box{.content = {750, 1334}, .drawableWidth = 395, .drawableHeight = 667, .scale = 0.5, .offset = {10, 0}};
    {
        Platform platform(PlatformOptions{.headless = true},
                          std::make_unique<NotingScreen>(log, SDL_GetWindowID(window), box));
        platform.input().multitouch = true;
        std::vector<Vec2> began;
        auto whole = create<Group>(platform.stage());
        auto b = create<AppBox>(whole, Size{2000, 2000});
        b->addTouch([&](const TouchEvent& e) {
            if (e.phase == TouchPhase::Began) began.push_back({e.x, e.y});
            return true;
        });
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        for (auto [id, x] : {std::pair{1, 0.5f}, std::pair{2, 0.0f}}) {
            SDL_Event e{};
            e.type = SDL_FINGERDOWN;
            e.tfinger.touchId = 9;
            e.tfinger.fingerId = id;
            e.tfinger.x = x, e.tfinger.y = 0.5f;
            e.tfinger.windowID = SDL_GetWindowID(window);
            ASSERT_EQ(SDL_PushEvent(&e), 1);
        }
        platform.step();
        ASSERT_EQ(began.size(), 2u);
        EXPECT_DOUBLE_EQ(began[0].x, 375);  // (197.5 - 10) / 0.5
        EXPECT_DOUBLE_EQ(began[0].y, 667);
        EXPECT_DOUBLE_EQ(began[1].x, -20);  // in the band: still delivered
        // The way back, for the input method's window beside a field.
        const Vec2 back = platform.pointerMapping().toWindow({375, 667});
        EXPECT_DOUBLE_EQ(back.x, 197.5);
        EXPECT_DOUBLE_EQ(back.y, 333.5);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Opens the platform after a picture was decoded and freed with the library's own bounds, then frees a heap's worth of
// blocks under the large size; then checks that large blocks each get a mapping of their own and give it back. Returns
// what it found otherwise.
std::string openThePlatformAndFreeLargeBlocks() {
    auto mapped = [] { return mallinfo2().hblkhd; };
    auto touched = [](std::size_t bytes) {
        auto* block = static_cast<volatile char*>(std::malloc(bytes));
        if (block) {
            block[0] = 1;
            block[bytes - 1] = 1;
        }
        return const_cast<char*>(block);
    };
    const std::size_t picture = std::size_t(2260) * 1624 * 4;
    // This free raises the library's bounds, the trim bound to twice the picture: that much free memory may then stay
    // at the heap's end, and a large block would be served from it.
    std::free(touched(picture));
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
    auto platform = openPlatform({.content = {750, 1334}, .pixelWidth = 90, .pixelHeight = 160, .offscreen = true});
    std::array<char*, 64> blocks{};
    for (auto& block : blocks) block = touched(kLargeBlockBytes - 4096);
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) std::free(*block);
    // A decoded 2260 x 1624 picture, then a smaller large block after it.
    std::string faults;
    for (const std::size_t bytes : {picture, std::size_t(400) * 400 * 4, std::size_t(kLargeBlockBytes)}) {
        const std::size_t before = mapped();
        char* block = touched(bytes);
        if (!block || mapped() < before + bytes) faults += std::to_string(bytes) + " bytes came from the heap\n";
        std::free(block);
        if (mapped() != before) faults += std::to_string(bytes) + " bytes stayed with the process\n";
    }
    platform.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return faults;
}

// After the platform opens, freeing a picture-sized block does not make later large blocks land in the heap, where
// their memory would stay resident once freed: each still gets a mapping of its own, and frees it, even when large
// blocks were freed before it opened. The library serves a large block from any free stretch of the heap that fits
// before it maps one, and a process that has run other tests holds such stretches of their making: the check runs in
// a fresh process, whose heap is as the game's is when its platform opens.
TEST(AppHeap, LargeBlocksFreedAfterTheFirstPictureGoBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator stands in for the C library's heap, which this measures";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string faults = openThePlatformAndFreeLargeBlocks();
            std::fputs(faults.c_str(), stderr);
            std::exit(faults.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace ost::platform
