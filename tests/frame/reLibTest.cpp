/*
 * Exercises the wrapper layer on a real stage with a scheduler, a local HTTP server and a
 * temporary folder, checking what each wrapper registers and when it lets go. Time moves only as a
 * test turns it, with frames(n) for a number of frames or until(...) for a condition, so anything
 * deferred is checked after one of these. Most tests compare a counter bumped by callbacks with a
 * registry size such as liveTimers() or pendingRequests(), because a silent callback may still be
 * registered. The picture tests write PNG files of different widths and read the width back to
 * learn which file was used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/enterFrame.hpp"
#include "frame/reLib.hpp"
#include "platform/display/shapes.hpp"
#include "wrapperFixture.hpp"

namespace ost::frame::test {
namespace {

using platform::BaseDir;
using platform::Group;
using platform::Image;

struct Wrappers : WrapperFixture {};

// Follows the registry size down from 3 to 2 as the one-shot fires, to 1 as the owner goes, and to
// 0 at clean(). The callbacks hold the counters by reference, so they see the same variables the
// checks read.
TEST_F(Wrappers, TimerRegistryForgetsWhatEndedAndCleanEndsTheRest) {
    auto& w = wrappers();
    int once = 0, repeating = 0, owned = 0, survivor = 0;
    w.delayedCall(10, [&] { ++once; }, {.owner = Owner::forever()});
    // With iterations at 0 the call repeats until something ends it, so this one is still there
    // for clean() to stop.
    w.delayedCall(10, [&] { ++repeating; }, {.iterations = 0, .owner = Owner::forever()});
    auto owner = platform::create<Group>(stage);
    w.delayedCall(10, [&] { ++owned; }, {.iterations = 0, .owner = owner->owner()});
    w.delayedCall(100, [&] { ++survivor; }, {.owner = Owner::forever(), .survivesClean = true});
    EXPECT_EQ(w.liveTimers(), 3u) << "the surviving call is never entered";
    frames(2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(w.liveTimers(), 2u) << "the one-shot call left the registry after firing";

    owner.remove();
    // How often the call ran before its owner went depends on the frame length, so the test takes
    // the count now and asks only that it stays the same.
    const int ownedBefore = owned;
    frames(2);
    EXPECT_EQ(owned, ownedBefore) << "an owner-bound call stops with its owner";
    EXPECT_EQ(w.liveTimers(), 1u);

    // Only the repeating call is left in the registry here. The survivor was never entered, which
    // is why clean() cannot reach it and it still fires within the frames that follow.
    w.clean();
    const int repeatingBefore = repeating;
    frames(10);
    EXPECT_EQ(repeating, repeatingBefore);
    EXPECT_EQ(survivor, 1) << "a call made to survive still fires after clean";
    EXPECT_EQ(w.liveTimers(), 0u);
}

TEST_F(Wrappers, DelayedCallsListenersAndFrameWorkEndWithTheirOwner) {
    // A view in a screen, and a module-like lifetime: each kind is registered for both and then the owner ends,
    // once before the first call and once between calls.
    auto& w = wrappers();
    auto& bus = client->events();
    EnterFrameManager perFrame(scheduler);
    // Both passes use the same wrappers, event bus and per-frame manager, so a registration left
    // behind by the first pass would show up in the counts of the second.
    for (const bool early : {true, false}) {
        auto screen = platform::create<Group>(stage);
        auto view = platform::create<Group>(screen);
        // An owner need not be a display object: a plain Lifetime hands one out as well, and end()
        // does for it what remove() does for a view.
        Lifetime module;
        int calls = 0;
        // Registers one timer, one listener and one per-frame call for the given owner, all adding
        // to the same counter. Two owners therefore make six registrations, and any one that
        // outlives its owner changes the total.
        const auto add = [&](Owner o) {
            w.delayedCall(10, [&] { ++calls; }, {.iterations = 0, .owner = o});
            bus.addEventListener(
                "ownersEvent", [&] { ++calls; }, o);
            perFrame.eachFrame([&](std::int64_t) { ++calls; }, o);
        };
        add(view->owner());
        add(module.owner());
        if (!early) {
            frames(3);
            bus.dispatchEvent("ownersEvent");
            // Two owners times three per-frame calls give 6, and one event heard by two listeners
            // adds 2, so 8 is the floor. Timer calls come on top and their number depends on the
            // frame length, hence "at least".
            EXPECT_GE(calls, 2 * 3 + 2);
        }
        const int before = calls;
        screen.remove();  // the view goes with the screen above it
        module.end();
        frames(10);
        bus.dispatchEvent("ownersEvent");
        EXPECT_EQ(calls, before) << (early ? "ended before the first call" : "ended between calls");
        // An unchanged counter would also fit a listener that is kept but skipped. The zero counts
        // show that the entries themselves are gone.
        EXPECT_EQ(bus.count("ownersEvent"), 0u);
        EXPECT_EQ(w.liveTimers(), 0u);
    }
    // A handle to a view that has gone gives an owner that has ended: what is registered for it never runs.
    auto gone = platform::create<Group>(stage);
    gone.remove();
    int late = 0;
    w.delayedCall(10, [&] { ++late; }, {.owner = gone->owner()});
    bus.addEventListener(
        "ownersEvent", [&] { ++late; }, gone->owner());
    frames(5);
    bus.dispatchEvent("ownersEvent");
    EXPECT_EQ(late, 0);
}

// Each pause and resume is doubled to show that repeating one does no harm. The pairs are
// balanced, so the test does not settle whether a single resume would undo two pauses.
TEST_F(Wrappers, PauseAndResumeFollowTheWrappersCallsOnly) {
    auto& w = wrappers();
    int fired = 0;
    auto h = w.delayedCall(50, [&] { ++fired; }, {.owner = Owner::forever()});
    w.pause(h);
    w.pause(h);
    EXPECT_TRUE(w.isPause(h));
    // Ten frames are enough for the 50 ms delay, as the same number after resume shows, so the
    // zero here comes from the pause and not from too short a wait.
    frames(10);
    EXPECT_EQ(fired, 0);
    w.resume(h);
    w.resume(h);
    EXPECT_FALSE(w.isPause(h));
    frames(10);
    EXPECT_EQ(fired, 1);
    // An empty handle must be accepted by all three calls, so that a caller need not check whether
    // it ever started a timer.
    w.pause({});
    w.resume({});
    w.cancel({});
}

// The three transitions are taken away one at a time by tag, by object and by the flag. No frame
// runs in between, so none can finish by itself and each returned count is exact.
TEST_F(Wrappers, TransitionCancelNeedsATargetOrTheFlagForAll) {
    auto& w = wrappers();
    auto a = platform::create<platform::Rectangle>(stage, 10, 10);
    auto b = platform::create<platform::Rectangle>(stage, 10, 10);
    w.to(a, {.x = 100, .time = 1000});
    w.to(b, {.x = 100, .time = 1000, .tag = "slide"});
    w.to(b, {.y = 100, .time = 1000});
    EXPECT_EQ(w.cancelTransitions(std::nullopt), 0) << "nothing at all cancels nothing";
    EXPECT_EQ(scheduler.liveTransitions(), 3u);
    // Object b has two transitions and only one carries the tag, so the result is 1 and the
    // untagged one stays for the last call.
    EXPECT_EQ(w.cancelTransitions(std::string("slide")), 1);
    EXPECT_EQ(w.cancelTransitions(platform::Ref<platform::Object>(a)), 1);
    // The flag has to come last: it takes whatever is left, and used earlier it would leave
    // nothing for the tag and the object to match.
    EXPECT_EQ(w.cancelTransitions(std::nullopt, true), 1);
    EXPECT_EQ(scheduler.liveTransitions(), 0u);
}

TEST_F(Wrappers, RuntimeListenersAreRemovedByCleanRunTimesButPerFrameOnesAreNot) {
    auto& w = wrappers();
    int resized = 0, suspended = 0, perFrame = 0;
    w.addRuntimeListener(
        "resize", [&] { ++resized; }, Owner::forever());
    w.addRuntimeListener(
        "resize", [&] { ++resized; }, Owner::forever());
    w.addRuntimeListener(
        "applicationSuspend", [&] { ++suspended; }, Owner::forever());
    w.addRuntimeListener(
        std::string(ReLib::kFrameEvent), [&] { ++perFrame; }, Owner::forever());
    // Four listeners were added but three are counted, because the one for kFrameEvent is kept
    // apart. That is also why cleanRunTimes() leaves it running below.
    EXPECT_EQ(w.runtimeListeners(), 3u);
    runtime.dispatch("resize");
    EXPECT_EQ(resized, 2) << "a listener registered twice is called twice";
    EXPECT_EQ(suspended, 0);

    w.cleanRunTimes();
    runtime.dispatch("resize");
    runtime.dispatch("applicationSuspend");
    // One frame gives exactly one per-frame call. The runtime events dispatched before it must not
    // add to that count.
    frames(1);
    EXPECT_EQ(resized, 2);
    EXPECT_EQ(suspended, 0);
    EXPECT_EQ(perFrame, 1) << "per-frame work is released elsewhere";
    EXPECT_EQ(w.runtimeListeners(), 0u);
}

TEST_F(Wrappers, CancelRequestStopsEveryRequestInFlightAndFinishedOnesLeaveTheRegistry) {
    server->Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    auto& w = wrappers();
    int answered = 0;
    // The callback adds the result of ok(), so an answer that arrives with an error leaves the
    // counter at 0 and the wait below fails.
    w.request({.url = server.url("/ok")},
              {[&](const platform::HttpResponse& r) { answered += r.ok(); }, Owner::forever()});
    // The answer is not delivered inside request(), so the entry can still be seen here. It goes
    // once the loop has handed over the result.
    EXPECT_EQ(w.pendingRequests(), 1u);
    ASSERT_TRUE(until([&] { return answered == 1; }));
    EXPECT_EQ(w.pendingRequests(), 0u) << "the finished request was forgotten";

    int late = 0;
    w.request({.url = server.url("/ok")}, {[&](const auto&) { ++late; }, Owner::forever()});
    w.request({.url = server.url("/ok")}, {[&](const auto&) { ++late; }, Owner::forever()});
    w.cancelRequest();
    EXPECT_EQ(w.pendingRequests(), 0u);
    // The condition is never met, so this turns the loop until its limit and gives a cancelled
    // request the chance to answer wrongly. The return value has no meaning here.
    until([] { return false; }, 20);
    EXPECT_EQ(late, 0);
}

TEST_F(Wrappers, DownloadNamesThatLeaveTheFolderAreRefused) {
    server->Get("/x", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    // The names cover an absolute path, a step up, a climb hidden behind a folder, backslashes, no
    // name and a path ending at the folder itself. In "pic/../../outside" the first ".." undoes
    // "pic" and the second leaves the folder.
    for (const std::string name : {"/etc/passwd", "../outside", "pic/../../outside", "pic\\..\\x", "", "a/.."}) {
        int failed = 0, done = 0;
        wrappers().download(server.url("/x"), name, {[&] { ++failed; }, Owner::forever()},
                            {[&] { ++done; }, Owner::forever()});
        // A refusal is reported through the callback on a later frame, like any other failure, so
        // a caller may finish its own setup after download() returns.
        EXPECT_EQ(failed, 0) << "no failure inside the call: " << name;
        frames(2);
        EXPECT_EQ(failed, 1) << name;
        EXPECT_EQ(done, 0) << name;
    }
    EXPECT_EQ(wrappers().pendingRequests(), 0u);
    // Downloads are saved below dir/docs, so a name with one step up would land here.
    EXPECT_FALSE(std::filesystem::exists(dir / "outside"));
    EXPECT_TRUE(isSafeRelativeName("pic/gift_12.png"));
    // Two dots inside a file name are not a step up. Only a whole path part of ".." counts, so a
    // plain search for ".." would refuse too much.
    EXPECT_TRUE(isSafeRelativeName("universalItems/a..b.png"));
}

// An error page has a body too, and saved under the picture's name it would later be taken for the
// picture. The status decides, not the presence of content.
TEST_F(Wrappers, DownloadWithAnErrorStatusFailsAndLeavesNoFile) {
    server->Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("<html>not here</html>", "text/html");
    });
    server->Get("/pic", [](const httplib::Request&, httplib::Response& res) { res.set_content("PNG", "image/png"); });
    int failed = 0, done = 0;
    wrappers().download(server.url("/missing"), "pic/a.png", {[&] { ++failed; }, Owner::forever()},
                        {[&] { ++done; }, Owner::forever()});
    // Waiting for either callback ends the wait at once when the wrong one runs, and the next
    // check then reports it.
    ASSERT_TRUE(until([&] { return failed + done > 0; }));
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "docs/pic/a.png"));

    wrappers().download(server.url("/pic"), "pic/b.png", {[&] { ++failed; }, Owner::forever()},
                        {[&] { ++done; }, Owner::forever()});
    ASSERT_TRUE(until([&] { return done > 0; }));
    // The counter still holds the 1 from the missing picture, so this says that the second
    // download added no failure.
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "docs/pic/b.png"));
}

// Each file has its own width, so the width names the source. The sources are added from weaker to
// stronger, and "a.png" goes from 10 to 30 to 20 while its shipped file stays in place.
TEST_F(Wrappers, PicturesComeFromThePatchStoreThenPreloadedThenShippedThenDocuments) {
    writePng(dir / "res/a.png", 10, 10);
    writePng(dir / "docs/patcher/abc", 20, 20);
    writePng(dir / "res/preloaded/a.png", 30, 30);
    writePng(dir / "docs/only.png", 40, 40);
    auto& w = wrappers();
    EXPECT_EQ(w.newImage(stage, "a.png")->width(), 10) << "shipped";
    EXPECT_EQ(w.newImage(stage, "only.png")->width(), 40) << "the documents folder when nothing is shipped";

    // The key is the name a caller asks for, while the resource points at the file that really
    // holds the picture.
    w.textureData()["a.png"] = std::make_shared<platform::TextureResource>(&textures, "preloaded/a.png");
    EXPECT_EQ(w.newImage(stage, "a.png")->width(), 30) << "a preloaded texture wins over the shipped file";

    PatchFiles patch;
    // The patch table maps the asked name to a stored file name, here "abc" below docs/patcher,
    // which has no extension.
    patch.image["a.png"] = "abc";
    client->loaderMod().setPatchFiles(patch);
    EXPECT_EQ(w.newImage(stage, "a.png")->width(), 20) << "the patch store wins over everything";
    // The rectangle is drawn at 5 by 5 whatever the source, so the texture's own pixel width has
    // to be read to see which file was used.
    EXPECT_EQ(w.newImageRect(stage, "a.png", {5, 5})->texture()->pixelWidth(), 20);
    // A name found nowhere still gives an object that can be used, only without a picture.
    EXPECT_FALSE(w.newImage(stage, "absent.png")->hasPicture());
}

// The requested family is dropped while the other font options are kept, so bold must still reach
// the label.
TEST_F(Wrappers, ButtonsLabelInTheSystemFont) {
    auto button = ReLib::newButton(stage, {.label = "OK", .font = {.family = "Serif", .bold = true}});
    ASSERT_TRUE(button->labelText().exists());
    EXPECT_EQ(button->labelText()->font().family, "");
    EXPECT_TRUE(button->labelText()->font().bold);
}

TEST_F(Wrappers, ImageSheetsAreSharedForTenMilliseconds) {
    writePng(dir / "res/sheet.png", 20, 10);
    auto& w = wrappers();
    const auto grid = platform::gridSheet({20, 10}, 1, 2, 2);
    auto first = w.newImageSheet("sheet.png", grid);
    // No frame has run since the first call, so the clock has not moved and the same sheet comes
    // back. One frame is enough to pass the ten milliseconds.
    EXPECT_EQ(w.newImageSheet("sheet.png", grid), first);
    frames(1);
    EXPECT_NE(w.newImageSheet("sheet.png", grid), first);
}

TEST_F(Wrappers, AMissingGiftPictureIsDownloadedOnceForEveryPlaceholder) {
    int fetched = 0;
    std::string png;
    {
        // The picture is written to the temporary folder only to get valid PNG bytes into a string
        // that the server can send.
        writePng(dir / "tmp/gift.png", 12, 12);
        png = *folders.read("gift.png", BaseDir::Temporary);
    }
    server->Get("/pic/gift_7.png", [&](const httplib::Request&, httplib::Response& res) {
        ++fetched;
        res.set_content(png, "image/png");
    });
    Settings settings;
    settings.hosts.content = server.url("/");
    // The content host is part of the settings a client is made with, so the client is rebuilt.
    // Wrappers must be installed on the new one and fetched after this point, since a reference
    // taken earlier would belong to the destroyed client.
    client.reset();
    client = makeClient(settings);
    installOn(*client);
    writePng(dir / "res/assets/gift_1.png", 8, 8);
    auto& w = wrappers();
    auto box = platform::create<Group>(stage);
    auto a = w.newImage(box, "assets/gift_7.png");
    // Moved after creation and before the download ends, so the replacement has to copy the
    // position at the moment of the swap.
    a->x = 33;
    auto b = w.newImage(box, "assets/gift_7.png");
    EXPECT_EQ(a->width(), 8) << "the default gift picture stands in";
    // The placeholders are removed when the real picture takes over, so both handles going empty
    // marks the end of both swaps.
    ASSERT_TRUE(until([&] { return !a.exists() && !b.exists(); }));
    EXPECT_EQ(fetched, 1);
    ASSERT_EQ(box->numChildren(), 2);
    auto* first = dynamic_cast<Image*>(box->child(1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 12);
    EXPECT_EQ(first->x, 33) << "the picture takes the placeholder's place";
    EXPECT_EQ(w.newImage(stage, "assets/gift_7.png")->width(), 12) << "a downloaded gift is read from the folder";
}

// Loading a dictionary switches the direction for objects made afterwards by the same client, so
// each half creates its objects anew. Flipping goes by picture name: rank1 is turned, rank4 is
// not.
TEST_F(Wrappers, MirroredLanguageFlipsTheIconsWithWritingAndRightAlignsTexts) {
    client->dictionaries().load(dir / "res", "ar");
    auto& w = wrappers();
    EXPECT_EQ(w.newImage(stage, "assets/unpack/other/rank1.png")->xScale, -1);
    EXPECT_EQ(w.newImage(stage, "assets/unpack/other/rank4.png")->xScale, 1);
    auto text = w.newText({.parent = stage, .text = "مرحبا"});
    EXPECT_EQ(text->align(), platform::TextAlign::Right);
    EXPECT_EQ(text->xScale, -1);
    // An alignment given by the caller wins. Only a text without one is moved to the right.
    EXPECT_EQ(w.newText({.parent = stage, .text = "x", .align = platform::TextAlign::Center})->align(),
              platform::TextAlign::Center);

    client->dictionaries().load(dir / "res", "en");
    EXPECT_EQ(w.newImage(stage, "assets/unpack/other/rank1.png")->xScale, 1);
    auto plain = w.newText({.parent = stage, .text = "hello"});
    EXPECT_EQ(plain->align(), platform::TextAlign::Left);
    EXPECT_EQ(plain->xScale, 1);
}

}  // namespace
}  // namespace ost::frame::test
