// The driver: reading scripts, input as real touches, what counts as on show, failures with the line and the texts,
// and monkey runs.
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/app/open_platform.hpp"
#include "platform/app/platform.hpp"
#include "platform/controls/text_field.hpp"
#include "platform/display/container.hpp"
#include "platform/display/headless_textures.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"
#include "support/temp_dir.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/sample_scene.hpp"

namespace ost::drive {
namespace {

using namespace platform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// ---- Reading scripts

template <class T>
T parsed(std::string_view line) {
    // The checks here are EXPECTs, which let the test run on, so a line that is not read or holds
    // another command must still yield a value: a default T. The test of `command` before each use
    // keeps an empty optional from being dereferenced.
    const auto command = parseLine(line);
    EXPECT_TRUE(command.has_value()) << line;
    EXPECT_TRUE(command && std::holds_alternative<T>(*command)) << line;
    return command && std::holds_alternative<T>(*command) ? std::get<T>(*command) : T{};
}

// Turns the outcome of a parse into a text to match. A line that is accepted gives "<read>", which
// contains none of the expected messages, so an accepted bad line fails its case instead of
// passing unnoticed.
std::string scriptError(std::string_view line) {
    try {
        parseLine(line);
    } catch (const ScriptError& e) {
        return e.what();
    }
    return "<read>";
}

TEST(DriveScript, ReadsEveryCommandWithItsArguments) {
    EXPECT_EQ(parsed<TapText>(R"(tap "Start game")").text, "Start game");
    EXPECT_EQ(parsed<TapText>("  tap Start").text, "Start");
    // Two words after tap are read as coordinates, one word as a text. They may be fractional or
    // negative.
    const auto at = parsed<TapAt>("tap 12.5 -3");
    EXPECT_EQ(at.at.x, 12.5);
    EXPECT_EQ(at.at.y, -3);
    const auto drag = parsed<Drag>("drag 1 2 3 4 250");
    EXPECT_EQ(drag.from.x, 1);
    EXPECT_EQ(drag.to.y, 4);
    EXPECT_EQ(drag.ms, 250);
    EXPECT_EQ(parsed<Type>(R"(type "say \"hi\"\\\n")").text, "say \"hi\"\\\n");
    EXPECT_EQ(parsed<Wait>("wait 100").ms, 100);
    EXPECT_EQ(parsed<Until>(R"(until "Ready")").limitMs, kDefaultUntilMs);
    EXPECT_EQ(parsed<Until>(R"(until "Ready" 2500)").limitMs, 2500);
    EXPECT_FALSE(parsed<Until>(R"(until "Ready")").area);
    // inside gives the same Until command as until, with a box added. The four numbers are X1 Y1
    // X2 Y2, so 0 10 750 1100 makes yMin 10 and xMax 750, and the optional fifth is the limit in
    // milliseconds.
    const auto inside = parsed<Until>(R"(inside "Ready" 0 10 750 1100 300)");
    ASSERT_TRUE(inside.area);
    EXPECT_EQ(inside.area->yMin, 10);
    EXPECT_EQ(inside.area->xMax, 750);
    EXPECT_EQ(inside.limitMs, 300);
    EXPECT_EQ(parsed<Until>(R"(inside "Ready" 0 0 1 1)").limitMs, kDefaultUntilMs);
    EXPECT_EQ(parsed<Absent>(R"(absent "")").text, "");
    EXPECT_FALSE(parsed<Absent>(R"(absent "1")").area);
    const auto absentAround = parsed<Absent>(R"(absent "1" 630 1210 670 1250)");
    ASSERT_TRUE(absentAround.area);
    EXPECT_EQ(absentAround.area->xMin, 630);
    EXPECT_EQ(absentAround.area->yMax, 1250);
    EXPECT_EQ(parsed<Open>("open scene.login").name, "scene.login");
    EXPECT_EQ(parsed<Jump>("jump 31").id, 31);
    EXPECT_EQ(parsed<Shot>("shot out/map.png").file, "out/map.png");
    const auto monkey = parsed<Monkey>("monkey 7 300");
    EXPECT_EQ(monkey.seed, 7u);
    EXPECT_EQ(monkey.count, 300);
    EXPECT_EQ(parsed<SetSoldiers>("soldiers 20").count, 20);
    EXPECT_FALSE(parsed<Restart>("restart").server);
    EXPECT_TRUE(parsed<Restart>("restart server").server);
    for (const char* bare : {"login", "back", "list", "texts", "stats"}) EXPECT_TRUE(parseLine(bare)) << bare;
    // Blank lines and comments are not errors: they give an empty optional, which a caller has to
    // tell apart from a ScriptError.
    EXPECT_FALSE(parseLine(""));
    EXPECT_FALSE(parseLine("   \t"));
    EXPECT_FALSE(parseLine("  # tap 1 2"));
}

TEST(DriveScript, RefusesWhatIsNotACommand) {
    // Each line is paired with a part of its message. The cases cover an unknown name, a wrong
    // number of arguments, numbers out of range or malformed, boxes with swapped corners, and
    // faulty quoting.
    const std::pair<const char*, const char*> cases[] = {
        {"leap", "unknown command \"leap\""},
        {"jump", "jump: wants jump ID"},
        {"jump 0", "\"0\" is not a whole number of at least 1"},
        {"jump feast", "\"feast\" is not a whole number"},
        {"tap", "tap: wants"},
        {"tap 1 2 3", "tap: wants"},
        {"tap 1 two", "\"two\" is not a number"},
        {"drag 1 2 3 4", "drag: wants drag X1 Y1 X2 Y2 MS"},
        {"wait -5", "cannot be negative"},
        {"wait soon", "\"soon\" is not a number"},
        {"wait inf", "\"inf\" is not a number"},
        {"monkey 1 -2", "\"-2\" is not a whole number"},
        {"monkey x 2", "\"x\" is not a whole number"},
        {"back now", "back: wants back"},
        {R"(inside "Ready" 0 0 750)", "inside: wants"},
        {R"(inside "Ready" 0 900 750 100)", "wants X1 <= X2 and Y1 <= Y2"},
        {R"(absent "1" 630 1210 670)", "absent: wants"},
        {R"(absent "1" 630 1250 670 1210)", "wants X1 <= X2 and Y1 <= Y2"},
        {"restart client", "restart: wants nothing or \"server\""},
        {R"(tap "open)", "not closed"},
        {R"(tap "a\q")", "unknown escape \\q"},
        {R"(tap "a"b)", "followed by a blank"},
    };
    for (const auto& [line, error] : cases) EXPECT_THAT(scriptError(line), HasSubstr(error)) << line;
}

TEST(DriveScript, QuotedTextsReadBackAsThemselves) {
    // Quoting must keep the word count as well as the characters: the empty text has to come back
    // as a second, empty word, and a text with spaces or line breaks as one word.
    for (std::string text : {"plain", "", "say \"hi\"", "back\\slash", "two\nlines", "tab\there", "中文"})
        EXPECT_THAT(splitWords("tap " + quoteText(text)), ElementsAre("tap", text)) << text;
}

// ---- A small demo scene

struct DemoLog {
    // The phases that reached the pad, by name and in order, so that a test can compare a whole
    // gesture at once.
    std::vector<std::string> touches;
    int taps = 0;
    // Makes the pad's listener throw on a move, to break a drag halfway. The move is logged first,
    // so it still shows in `touches`.
    bool throwOnMove = false;
};

// Returns the text so that the caller can hide it, fade it or change it later. The position given
// is the centre that the driver reports, as in 375 200 "Pad".
Ref<Text> label(Group& view, std::string text, Vec2 at) {
    auto t = create<Text>(view, TextOptions{.text = std::move(text), .size = 24});
    t->x = at.x, t->y = at.y;
    return t;
}

/// A button at `at` that runs `fn` on tap, with a label.
void button(Group& view, const std::string& text, Vec2 at, std::function<void()> fn) {
    // The rectangle takes the tap; the text laid over it has no listener, so a touch aimed at the
    // label's centre falls through to the rectangle.
    auto b = create<Rectangle>(view, 160, 60);
    b->x = at.x, b->y = at.y;
    b->addTap([fn = std::move(fn)](const TapEvent&) {
        fn();
        return true;
    });
    label(view, text, at);
}

// A screen with one example of each thing the driver has to deal with: a pad that logs touches, a
// text that appears late, a button that throws, a text field, a back listener, and texts hidden in
// different ways. It writes to a log owned by the test, which must outlive it.
class DemoScene : public Scene {
public:
    DemoScene(Platform& p, DemoLog& log) : platform_(p), log_(log) {}

protected:
    void onCreate(Group& view) override {
        // Positions are centres, so the pad covers x 275 to 475 and y 100 to 300. The drags of the
        // tests, from x 300 to 450, stay on it.
        auto pad = create<Rectangle>(view, 200, 200);
        pad->x = 375, pad->y = 200;
        pad->addTouch([this](const TouchEvent& e) {
            // Indexed by the value of the phase, so the names must keep the order of TouchPhase.
            static constexpr const char* kPhases[] = {"began", "moved", "ended", "cancelled"};
            log_.touches.push_back(kPhases[int(e.phase)]);
            if (log_.throwOnMove && e.phase == TouchPhase::Moved) throw std::runtime_error("the pad broke");
            return false;  // falls through to the tap stream's listener below
        });
        pad->addTap([this](const TapEvent&) {
            ++log_.taps;
            return true;
        });
        label(view, "Pad", {375, 200});
        // Hidden at first and shown by a timer after 500 ms. The timer belongs to the view, so it
        // goes when the screen is left; the lambda's own reference keeps the text alive until
        // then.
        auto later = label(view, "Later", {375, 400});
        later->isVisible = false;
        platform_.scheduler().timer(500, [later] { later->isVisible = true; }, {.owner = view.owner()});
        button(view, "Crash", {375, 500}, [] { throw std::runtime_error("the crash button"); });
        // The placeholder counts as a text on show, which lets a test focus the field by tapping
        // "Name".
        auto field = create<TextField>(view, TextFieldOptions{.width = 300, .height = 50, .placeholder = "Name"});
        field->x = 375, field->y = 600;
        // Starts empty, and an empty text is not listed as on show. It gets its words from the
        // back listener below.
        auto back = label(view, "", {375, 700});
        platform_.input().addBack(
            [back] {
                // The changed text is the proof that the key arrived; returning true marks the key
                // as handled.
                back->setText("Back pressed");
                return true;
            },
            view.owner());
        // Texts that are not on show.
        label(view, "Hidden", {100, 900})->isVisible = false;
        // Not quite zero, so a plain check for alpha 0 would wrongly count this text as on show.
        label(view, "Faint", {100, 950})->alpha = 0.001;
        label(view, "Far", {3000, 100});
        // The label inside is itself visible. It is off show because its parent is hidden, so the
        // parents have to be looked at too.
        auto hiddenGroup = create<Group>(view);
        hiddenGroup->isVisible = false;
        label(*hiddenGroup, "In a hidden group", {100, 1000});
        // The container is centred on y 1200 and 100 high, so it shows y 1150 to 1250. "Clipped
        // in" lies at 1200; "Clipped out" lies at 1200 + 150 = 1350, beyond the edge.
        auto clip = create<Container>(view, 200, 100);
        clip->x = 375, clip->y = 1200;
        label(*clip, "Clipped in", {0, 0});
        label(*clip, "Clipped out", {0, 150});
        // The same text twice: the later one is on top.
        label(view, "Twice", {100, 1100});
        label(view, "Twice", {600, 1100});
    }

private:
    Platform& platform_;
    DemoLog& log_;
};

// A plain screen with no timer and no listener, so after a change to it the counts must fall to
// zero and a back key finds nothing to answer it.
class OtherScene : public Scene {
protected:
    void onCreate(Group& view) override { label(view, "Other", {375, 300}); }
};

// The order of the members matters: they are destroyed in reverse, so the driver goes before the
// catalogue and platform it refers to, and the log outlives the scenes that write to it.
class Drive : public ::testing::Test {
protected:
    Drive() {
        // Members are built before this body runs, so the catalogue exists before the scenes are
        // defined. The tests rely on it listing them all the same.
        platform.scenes().define("demo", [this] { return std::make_unique<DemoScene>(platform, log); });
        platform.scenes().define<OtherScene>("demo.other");
    }
    // Runs a command and gives its failure message, or "<passed>". Other kinds of exception are
    // let through and fail the test, so this also checks that the driver reports its errors as
    // CommandFailed.
    std::string failure(const std::function<void()>& f) {
        try {
            f();
        } catch (const CommandFailed& e) {
            return e.what();
        }
        return "<passed>";
    }
    // Keeps the order of the driver's list, which the tests compare exactly.
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (const auto& t : driver.texts()) out.push_back(t.text);
        return out;
    }

    DemoLog log;
    Platform platform{PlatformOptions{.headless = true, .windowEvents = false}};
    SceneCatalogue catalogue{platform.scenes()};
    std::ostringstream out;
    Driver driver{platform, catalogue, out};
};

TEST_F(Drive, OpensByNameAndListsTheCatalogue) {
    EXPECT_THAT(driver.list(), ElementsAre("demo", "demo.other"));
    driver.open("demo.other");
    EXPECT_EQ(platform.scenes().currentName(), "demo.other");
    EXPECT_THAT(shown(), ElementsAre("Other"));
    EXPECT_EQ(failure([&] { driver.open("nowhere"); }), "no screen is named \"nowhere\"");
    // list() returns the names, while the List command prints them, one on each line.
    driver.run(List{});
    EXPECT_EQ(out.str(), "demo\ndemo.other\n");
}

TEST_F(Drive, OnlyTextsOnShowCount) {
    driver.open("demo");
    // The list follows the order in which the scene made the texts, so "Clipped in" comes before
    // both "Twice". The printed form below runs from top to bottom instead: y 1100 comes before y
    // 1200. "Later" is missing because its timer has not run out.
    EXPECT_THAT(shown(), ElementsAre("Pad", "Crash", "Name", "Clipped in", "Twice", "Twice"));
    driver.run(Texts{});
    EXPECT_EQ(out.str(),
              "375 200 \"Pad\"\n375 500 \"Crash\"\n375 600 \"Name\"\n100 1100 \"Twice\"\n600 1100 \"Twice\"\n"
              "375 1200 \"Clipped in\"\n");
    // Of two equal texts the one on top is found: the later one at x 600, not the one at x 100.
    const auto twice = findText(driver.texts(), "Twice");
    ASSERT_TRUE(twice);
    EXPECT_NEAR(twice->bounds.center().x, 600, 1);
}

TEST_F(Drive, TapsAreRealTouchesAtTheText) {
    driver.open("demo");
    driver.tap("Pad");
    // A tap sends no move between the two phases. The touch listener returns false, which is why
    // the tap listener still counts.
    EXPECT_THAT(log.touches, ElementsAre("began", "ended"));
    EXPECT_EQ(log.taps, 1);
    driver.tap(Vec2{375, 250});
    EXPECT_EQ(log.taps, 2);
    // A tap at a point is a plain touch and passes even when nothing is there. A tap at a text
    // fails unless that text is on show.
    driver.tap(Vec2{10, 10});  // on nothing
    EXPECT_EQ(log.taps, 2);
    EXPECT_EQ(failure([&] { driver.tap("Hidden"); }), "no text \"Hidden\" is on show");
}

TEST_F(Drive, DragsMoveOnceAFrame) {
    driver.open("demo");
    driver.drag({300, 200}, {450, 200}, 100);  // six frames at 60 Hz
    EXPECT_THAT(log.touches, ElementsAre("began", "moved", "moved", "moved", "moved", "moved", "moved", "ended"));
    EXPECT_EQ(log.taps, 0);  // it moved too far to be a tap
}

TEST_F(Drive, AGestureCutShortLiftsTheFinger) {
    driver.open("demo");
    // The first move throws, so the drag ends with the finger still down and no "ended" sent.
    log.throwOnMove = true;
    EXPECT_THAT(failure([&] { driver.drag({300, 200}, {450, 200}, 100); }), HasSubstr("the pad broke"));
    log.throwOnMove = false;
    driver.wait(0);
    driver.step();
    // One move was logged, then the throw. The pad must learn that the touch is over, and it hears
    // "cancelled" rather than "ended", so the broken gesture cannot count as a tap.
    EXPECT_THAT(log.touches, ElementsAre("began", "moved", "cancelled"));
    EXPECT_EQ(platform.input().activeTouches(), 0u);
    // A finger left down could disturb the next gesture; this tap counts, so the input is ready
    // for a new touch.
    driver.tap("Pad");
    EXPECT_EQ(log.taps, 1);
}

TEST_F(Drive, WaitsInVirtualTime) {
    driver.open("demo");
    // The wait that fails still uses up its 400 ms of virtual time. The text is due at 500 ms, so
    // the next limit of 200 ms, reaching to 600, is enough.
    EXPECT_EQ(failure([&] { driver.until("Later", 400); }), "no text \"Later\" is on show after 400 ms");
    driver.until("Later", 200);
    const double shownAt = platform.clock().nowMs();
    EXPECT_GE(shownAt, 500);
    // Time moves in whole frames, so the text may be seen a little after 500 ms; three frames,
    // about 50 ms, are allowed for that.
    EXPECT_LT(shownAt, 500 + 3 * kFrameMs);
    driver.until("Later", 0);  // on show already: no frame runs
    EXPECT_EQ(platform.clock().nowMs(), shownAt);
    EXPECT_EQ(failure([&] { driver.absent("Later"); }), "\"Later\" is on show");
    driver.absent("Hidden");
    driver.wait(1000);
    EXPECT_NEAR(platform.clock().nowMs(), shownAt + 1000, kFrameMs);
    // In a box, only a text whose centre lies in it counts.
    driver.until("Later", 0, Rect{300, 350, 450, 450});
    // The centre of "Later" is at 375,400. The box above, x 300 to 450 and y 350 to 450, holds it;
    // this one ends at y 300, so the wait runs out although the text is on show.
    EXPECT_EQ(failure([&] {
                  driver.until("Later", 100, Rect{0, 0, 750, 300});
              }),
              "no text \"Later\" is on show between 0,0 and 750,300 after 100 ms");
}

TEST_F(Drive, TypesIntoTheFocusedFieldOnly) {
    driver.open("demo");
    // Typing goes to whichever field has the focus. Without one the command fails, so a script
    // cannot lose its text silently.
    EXPECT_EQ(failure([&] { driver.type("Ada"); }), "no text field has the keyboard focus");
    driver.tap("Name");
    driver.type("Ada");
    // What has been typed counts as a text on show, for absent as well as for the list.
    EXPECT_THAT(shown(), ::testing::Contains("Ada"));
    EXPECT_EQ(failure([&] { driver.absent("Ada"); }), "\"Ada\" is on show");
}

TEST_F(Drive, BackPressesTheBackKey) {
    driver.open("demo");
    driver.back();
    // A limit of 0 runs no further frame, so the key must have been handled by the time back()
    // returns.
    driver.until("Back pressed", 0);
}

TEST_F(Drive, AnErrorThatEscapesTheGameFailsTheCommand) {
    driver.open("demo");
    // The button is tapped once for each half of the message, which also shows that a second throw
    // is reported like the first.
    EXPECT_THAT(failure([&] { driver.tap("Crash"); }), HasSubstr("unhandled error: "));
    EXPECT_THAT(failure([&] { driver.tap("Crash"); }), HasSubstr("the crash button"));
    driver.tap("Pad");  // the failure was reported once, and the game goes on
    EXPECT_EQ(log.taps, 1);
}

TEST_F(Drive, LoginNeedsTheGame) {
    // Login is done through a hook that the game sets. Without it the command fails with a clear
    // message rather than calling an empty function.
    EXPECT_EQ(failure([&] { driver.login(); }), "login: no game in this build");
    std::vector<bool> tutorials;
    driver.loginHook = [&](bool tutorial) { tutorials.push_back(tutorial); };
    driver.login();
    // A plain login() passes false for the tutorial; the command passes on its own flag.
    driver.run(Login{.tutorial = true});
    EXPECT_EQ(tutorials, (std::vector<bool>{false, true}));
}

TEST_F(Drive, AJumpGoesToTheGamesRouterWhichMustKnowTheId) {
    EXPECT_EQ(failure([&] { driver.jump(31); }), "jump: no game in this build");
    std::vector<int> asked;
    // The hook's result says whether the id is known. A false, as for 99, makes the command fail,
    // and the id has been passed to the hook by then, so both ids are in `asked`.
    driver.jumpHook = [&](int id) {
        asked.push_back(id);
        return id == 31;
    };
    driver.run(Jump{31});
    EXPECT_EQ(failure([&] { driver.jump(99); }), "jump: the game has no jump 99");
    EXPECT_EQ(asked, (std::vector<int>{31, 99}));
}

TEST_F(Drive, StatsCountTheSceneAndWhatLives) {
    // Before a screen is opened there is no name to print, and a dash stands in its place.
    driver.run(Stats{});
    EXPECT_THAT(out.str(), HasSubstr("scene -\n"));
    driver.open("demo");
    const StageStats before = driver.stats();
    EXPECT_EQ(before.scene, "demo");
    // The timer that will show "Later" is still pending.
    EXPECT_EQ(before.timers, 1u);
    EXPECT_EQ(before.listeners, 4u);  // the pad, the crash button, the field and the back key
    EXPECT_GT(before.objects, 10u);
    driver.open("demo.other");
    const StageStats after = driver.stats();
    EXPECT_EQ(after.timers, 0u);  // the demo's view owned its timer
    EXPECT_EQ(after.listeners, 0u);
    EXPECT_LT(after.objects, before.objects);
}

// Coverage counts what has been on show by its catalogue name, after any step, whatever opened it; `stats` ends with
// the count against the catalogue.
TEST_F(Drive, StatsNameTheScreensOpenedAndEndWithTheCatalogueCount) {
    driver.run(Stats{});
    EXPECT_THAT(out.str(), ::testing::EndsWith("listeners 0\ncatalogue 0 of 2\n"));
    driver.open("demo");
    driver.open("demo");  // twice counts once
    EXPECT_THAT(driver.coverage().opened, ElementsAre("demo"));
    platform.scenes().gotoScene("demo.other");  // not by the catalogue: the game's own change
    // Coverage is noted after a step, so a screen change that does not go through open() needs one
    // before it is counted.
    driver.step();
    // Empties the output, so that the next check sees the second report alone.
    out.str("");
    driver.run(Stats{});
    EXPECT_THAT(out.str(), ::testing::EndsWith("opened demo\nopened demo.other\ncatalogue 2 of 2\n"));
}

TEST_F(Drive, AScriptStopsAtItsFirstFailureWithTheLineAndTheTexts) {
    std::istringstream script("open demo\n# a comment\n\ntap \"Pad\"\ntap \"Missing\"\ntap \"Pad\"\n");
    std::ostringstream err;
    EXPECT_EQ(driver.runScript(script, "demo.drive", err), 1);
    EXPECT_EQ(log.taps, 1);
    EXPECT_THAT(err.str(), HasSubstr("demo.drive:5: tap \"Missing\"\nno text \"Missing\" is on show\n"));
    EXPECT_THAT(err.str(), HasSubstr("texts on show:\n375 200 \"Pad\"\n"));
}

TEST_F(Drive, AScriptThatCannotBeReadRunsNothing) {
    std::istringstream script("open demo\ntap \"Pad\"\nfly 3\n");
    std::ostringstream err;
    EXPECT_EQ(driver.runScript(script, "bad.drive", err), 1);
    EXPECT_EQ(platform.scenes().currentName(), "");
    EXPECT_THAT(err.str(), HasSubstr("bad.drive:3: fly 3\nunknown command \"fly\""));
}

TEST_F(Drive, AScriptThatPassesPrintsWhatItAsks) {
    std::istringstream script("open demo.other\ntexts\nwait 100\nabsent \"Pad\"\n");
    std::ostringstream err;
    EXPECT_EQ(driver.runScript(script, "ok.drive", err), 0) << err.str();
    // Of these commands texts alone prints something; a wait or an absent that passes stays
    // silent.
    EXPECT_EQ(out.str(), "375 300 \"Other\"\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(Drive, AShotNeedsAScreen) {
    // The fixture's platform is headless, so it has no screen to read pixels from.
    EXPECT_EQ(failure([&] { driver.shot("none.png"); }), "there is no screen to take a picture of");
}

TEST(DriveShot, WritesTheLastFrameAsAPicture) {
    // The last argument 0 keeps a video driver that the environment has already chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The GL driver stays loaded to the end of the run, so that LeakSanitizer sees its allocations in a known module.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_GL_LoadLibrary(nullptr);
    auto platform = openPlatform({.pixelWidth = 90, .pixelHeight = 160, .offscreen = true});
    defineSampleScenes(*platform);
    SceneCatalogue catalogue{platform->scenes()};
    std::ostringstream out;
    Driver driver{*platform, catalogue, out};
    driver.open(kSampleScene);
    ost::test::TempDir dir;
    // The test does not make the folder "shots", so the driver has to create it before it writes.
    driver.shot((dir / "shots/sample.png").string());
    std::ifstream png(dir / "shots/sample.png", std::ios::binary);
    // Eight bytes are the length of the PNG signature, which is enough to tell the format without
    // decoding the picture.
    std::string head(8, '\0');
    png.read(head.data(), 8);
    EXPECT_EQ(head, "\x89PNG\r\n\x1a\n");
    // The temporary stream closes at the end of this statement, so a plain file now stands where
    // the next shot needs a folder. That error must come out as CommandFailed too.
    std::ofstream(dir / "file") << "not a folder";
    EXPECT_THROW(driver.shot((dir / "file/sample.png").string()), CommandFailed);
}

TEST(DrivePictures, AMissingResourcePictureFailsUnlessItMayBeAbsent) {
    ost::test::TempDir dir;
    const Folders folders({dir.path(), dir / "documents", dir / "temporary"});
    HeadlessTextures textures(folders);
    Platform platform{PlatformOptions{.headless = true, .windowEvents = false}};
    // The stage gets a texture source of its own before a driver exists, so the last check can
    // tell whether the driver put it back. The source is declared before the platform and so
    // outlives it.
    platform.stage().setTextures(&textures);
    // Shows one picture, whose path and folder are set after construction; onCreate reads them
    // when the scene is opened.
    struct Pictures : Scene {
        std::string path;
        BaseDir base = BaseDir::Resource;
        void onCreate(Group& view) override { create<Image>(view, path, base); }
    };
    const auto define = [&](std::string name, std::string path, BaseDir base) {
        // Copies the path and the folder, because the scene is built when it is opened, long after
        // the arguments of `define` are gone.
        platform.scenes().define(std::move(name), [=] {
            auto scene = std::make_unique<Pictures>();
            scene->path = path, scene->base = base;
            return scene;
        });
    };
    // None of the three files exists. This one must fail its command, while the debug picture and
    // the one from the documents folder may be missing.
    define("absent", "icons/gold.png", BaseDir::Resource);
    define("debug", "debug/debug.png", BaseDir::Resource);
    define("download", "avatars/7.png", BaseDir::Documents);
    SceneCatalogue catalogue{platform.scenes()};
    std::ostringstream out;
    {
        // The inner block ends the driver's life before the check below, since its destructor is
        // what gives the texture source back.
        Driver driver{platform, catalogue, out};
        driver.open("debug");
        driver.open("download");
        try {
            driver.open("absent");
            ADD_FAILURE() << "a missing picture passed";
        } catch (const CommandFailed& e) {
            EXPECT_STREQ(e.what(), "the picture \"icons/gold.png\" is missing");
        }
    }
    EXPECT_EQ(platform.stage().textures(), &textures);  // the driver gave the stage its own source back
}

// ---- The monkey

std::string monkeyRun(std::uint64_t seed, int count, std::string& texts) {
    // Each run has a platform, a clock and a scene of its own, so nothing carries over from one
    // run to the next and the seed alone can make a difference.
    Platform platform{PlatformOptions{.headless = true, .windowEvents = false}};
    defineSampleScenes(platform);
    SceneCatalogue catalogue{platform.scenes()};
    std::ostringstream out;
    Driver driver{platform, catalogue, out};
    try {
        driver.open(kSampleScene);
        driver.monkey(seed, count);
    } catch (const CommandFailed& e) {
        return e.what();
    }
    // Filled when the run passes. The frame count is added because two runs could end with the
    // same texts and still have taken different times.
    texts = formatTexts(driver.texts()) + "at " + std::to_string(platform.frames());
    return "";
}

// A traced monkey run, played back as a script on a fresh platform, makes the same moves: the same texts at the same
// frame. The runner shortens failing runs by dropping lines of such traces.
TEST(DriveMonkey, ItsTraceReplaysTheSameRun) {
    for (const std::uint64_t seed : {5u, 21u}) {
        std::ostringstream trace;
        std::string traced, replayed;
        {
            Platform platform{PlatformOptions{.headless = true, .windowEvents = false}};
            defineSampleScenes(platform);
            SceneCatalogue catalogue{platform.scenes()};
            std::ostringstream out;
            Driver driver{platform, catalogue, out};
            // From here on the monkey writes its moves to this stream as script lines. The stream
            // is declared outside the block, so it outlives the driver and can be played back.
            driver.monkeyTrace = &trace;
            driver.open(kSampleScene);
            driver.monkey(seed, 120);
            traced = formatTexts(driver.texts()) + "at " + std::to_string(platform.frames());
        }
        // Makes sure that these seeds really produce drags and back keys; otherwise the replay
        // would prove nothing about them.
        EXPECT_THAT(trace.str(), HasSubstr("drag "));
        EXPECT_THAT(trace.str(), HasSubstr("back\n"));
        Platform platform{PlatformOptions{.headless = true, .windowEvents = false}};
        defineSampleScenes(platform);
        SceneCatalogue catalogue{platform.scenes()};
        std::ostringstream out, err;
        Driver driver{platform, catalogue, out};
        // Opened just as in the traced run, so that both runs start their moves from the same
        // state and frame.
        driver.open(kSampleScene);
        std::istringstream script(trace.str());
        ASSERT_EQ(driver.runScript(script, "trace", err), 0) << err.str();
        replayed = formatTexts(driver.texts()) + "at " + std::to_string(platform.frames());
        EXPECT_EQ(replayed, traced) << "seed " << seed;
    }
}

TEST(DriveMonkey, PlaysTheSampleCleanlyAndTheSameForTheSameSeed) {
    std::string first, again, other;
    EXPECT_EQ(monkeyRun(11, 150, first), "");
    EXPECT_EQ(monkeyRun(11, 150, again), "");
    EXPECT_EQ(monkeyRun(12, 150, other), "");
    EXPECT_EQ(first, again);
    // A different seed must end differently; without this check, a monkey that ignored its seed
    // would pass the line above.
    EXPECT_NE(first, other);
}

TEST_F(Drive, TheMonkeyStopsAtAnErrorAndSaysWhichMove) {
    driver.open("demo");
    // Centred on 375,667 and 2000 by 3000 in size, it covers x -625 to 1375 and y -833 to 2167. It
    // is added last and so lies on top, where the monkey's taps must meet it.
    auto trap = create<Rectangle>(*platform.scenes().view("demo"), 2000, 3000);
    trap->x = 375, trap->y = 667;
    // The return type is spelled out because the body only throws; it would otherwise be deduced
    // as void, which does not fit a tap listener.
    trap->addTap([](const TapEvent&) -> bool { throw std::runtime_error("trapped"); });
    const std::string failed = failure([&] { driver.monkey(3, 50); });
    EXPECT_THAT(failed,
                ::testing::MatchesRegex("monkey, move [0-9]+ \\(tap [0-9]+ [0-9]+\\): unhandled error: .*trapped"));
}

// A pad over the whole screen quits the client when tapped. Told that it is the quit question's confirm, the monkey
// never presses it; told nothing, its first tap there quits the client, and the command fails saying so.
TEST_F(Drive, TheMonkeyNeverConfirmsTheQuitQuestionAndAQuitFailsTheCommand) {
    driver.open("demo");
    auto confirm = create<Rectangle>(*platform.scenes().view("demo"), 2000, 3000);
    confirm->x = 375, confirm->y = 667;
    confirm->addTap([this](const TapEvent&) {
        platform.quit();
        return true;
    });
    // The area is worked out at each call, so it follows the object if that moves.
    driver.quitConfirmArea = [confirm] { return std::optional(confirm->contentBounds()); };
    driver.monkey(3, 50);
    EXPECT_FALSE(platform.quitting());
    // With the hook cleared, the same seed and count do quit the client, which shows that the pad
    // lies within the monkey's reach and that the first run passed because of the hook.
    driver.quitConfirmArea = nullptr;
    EXPECT_THAT(failure([&] { driver.monkey(3, 50); }), ::testing::HasSubstr("the client quit"));
}

// A screen that no back key leaves fails the monkey, unless the game says that its design holds the player there: then
// the moves go on, and the run says once which screen held it.
TEST_F(Drive, TheMonkeyFailsOnAScreenThatTheBackKeyCannotLeaveUnlessItsDesignHoldsThePlayer) {
    // This screen has no back listener, so a back key leaves it as it is.
    driver.open("demo.other");
    driver.backMustLeave = true;
    EXPECT_THAT(failure([&] { driver.monkey(5, 400); }), HasSubstr("the back key does not leave this screen"));
    int asked = 0;
    // Counts how often the driver asks, then names the held screen. The count shows below that the
    // screen was met repeatedly.
    driver.screenHeldByDesign = [&] { return ++asked, std::string("demo.other"); };
    EXPECT_EQ(failure([&] { driver.monkey(5, 400); }), "<passed>");
    EXPECT_GT(asked, 1) << "the screen was met more than once in 400 moves";
    const std::string said = out.str();
    // The pattern must match the whole output, so it also proves that the note was printed a
    // single time, though the hook was asked more than once, and that the failed run before it
    // printed nothing.
    EXPECT_THAT(said, ::testing::MatchesRegex("monkey, move [0-9]+ \\(back\\): demo.other answers no back key by its "
                                              "design; the moves go on\n"));
}

// A quit from a screen whose buttons quit by design ends the moves there, saying at which move; any other quit, and an
// error that escapes in the same step as a quit by design, still fail. Each case quits a client of its own.
TEST(DriveMonkey, AQuitThatTheScreensDesignPrescribesEndsTheMovesWithoutFailing) {
    struct Case {
        bool byDesign, throwing;
        std::string failure;  ///< what the monkey fails with; empty when it ends quietly
    };
    // The second case sets both flags: the quit is allowed by design, but the error thrown in the
    // same step must win and fail the command.
    for (const auto& c :
         {Case{false, false, "the client quit"}, Case{true, true, "broke while quitting"}, Case{true, false, ""}}) {
        DemoLog log;
        Platform platform{PlatformOptions{.headless = true, .windowEvents = false}};
        platform.scenes().define("demo", [&] { return std::make_unique<DemoScene>(platform, log); });
        SceneCatalogue catalogue{platform.scenes()};
        std::ostringstream out;
        Driver driver{platform, catalogue, out};
        driver.open("demo");
        auto pad = create<Rectangle>(*platform.scenes().view("demo"), 2000, 3000);
        pad->x = 375, pad->y = 667;
        // The quit comes before the throw, so both happen within one tap. `throwing` is copied,
        // while the platform is held by reference and outlives the pad.
        pad->addTap([&platform, throwing = c.throwing](const TapEvent&) -> bool {
            platform.quit();
            if (throwing) throw std::runtime_error("broke while quitting");
            return true;
        });
        // Left unset in the first case, so that quit has no design to excuse it and counts as a
        // failure.
        if (c.byDesign) driver.screenQuittingByDesign = [] { return std::string("demo"); };
        std::string failed;
        try {
            driver.monkey(3, 50);
        } catch (const CommandFailed& e) {
            failed = e.what();
        }
        // Names the case in the messages of the checks that follow, since all three share the same
        // lines.
        SCOPED_TRACE(c.failure);
        // Holds in all three cases: the client did quit, and what differs is whether the command
        // treats that as a failure.
        EXPECT_TRUE(platform.quitting());
        if (c.failure.empty()) {
            EXPECT_EQ(failed, "");
            EXPECT_THAT(out.str(), ::testing::MatchesRegex("monkey, move [0-9]+ \\(tap [0-9]+ [0-9]+\\): the client "
                                                           "quit from demo, whose buttons end it by design; the moves "
                                                           "end here\n"));
        } else {
            EXPECT_THAT(failed, HasSubstr(c.failure));
            // The note about a quit by design is for a quiet end; a failing run must not print it.
            EXPECT_EQ(out.str(), "");
        }
    }
}

}  // namespace
}  // namespace ost::drive
