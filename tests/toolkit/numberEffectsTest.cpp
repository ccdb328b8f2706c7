// The number roll-ups: what the counters show on the way and at the end, how they read a shown text, and that they
// stop quietly when what they write to goes away.

#include <algorithm>

#include "effectsFixture.hpp"
#include "platform/display/image.hpp"
#include "platform/text/text.hpp"

namespace ost::toolkit::test {
namespace {

// Records what a counter writes to a live label, so tests can check the intermediate texts as well
// as the last one.
struct NumberEffects : EffectsFixture {
    platform::Ref<platform::Text> label = platform::create<platform::Text>(screen, platform::TextOptions{});
    std::vector<std::string> shown;

    TextTarget target(std::string text = "") {
        // Sets the starting text on the label directly, past the recording setter, so it never
        // appears in shown.
        label->setText(std::move(text));
        return {.object = label,
                .getText = [this] { return label->text(); },
                .setText =
                    [this](std::string s) {
                        // Stores a copy first, because the next line moves the string away.
                        shown.push_back(s);
                        label->setText(std::move(s));
                    }};
    }
};

TEST_F(NumberEffects, WholeNumbersRollToTheExactEndValueInThirtySteps) {
    int listened = 0, ended = 0, onEnd = 0;
    anim.numEffect({.target = target(),
                    .endNum = 100,
                    .beginNum = 0,
                    .isIntChange = true,
                    .listener = [&] { ++listened; },
                    .endListener = [&] { ++ended; },
                    .onEnd = [&](const TextTarget&) { ++onEnd; }});
    wait(1000);
    ASSERT_GE(shown.size(), 30u);
    // A step is 100 / 30 = 3.33, and the running values 3.33, 6.67 and 10 are cut, not rounded, to
    // 3, 6 and 10.
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3), (std::vector<std::string>{"3", "6", "10"}));
    EXPECT_EQ(shown.back(), "100");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "99"), 0) << "thirty steps of 100/30 must reach 100";
    // The listener runs once for each write, the final one included.
    EXPECT_EQ(listened, int(shown.size()));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(onEnd, 1);
    // A finished counter must take its handler off the frame list, or it would go on running for
    // the life of the stage.
    EXPECT_EQ(stage.everyFrame.size(), 0u);
}

TEST_F(NumberEffects, ACountDownNeverPassesItsEnd) {
    anim.numEffect({.target = target(), .endNum = 40, .beginNum = 100, .time = 300, .isIntChange = true});
    wait(600);
    // A last step that overshot would show a value below 40, so the whole run is checked and not
    // just its end.
    for (const auto& s : shown) EXPECT_GE(std::stod(s), 40) << s;
    EXPECT_EQ(shown.back(), "40");
}

// With no beginNum the counter looks for a number in the current text and keeps what surrounds it.
// "x12y" rolling to 42 starts at 12, steps by 30 / 30 = 1 and shows "x13y". A text without digits,
// such as "none", counts from 0 and gives way to the stated prefix.
TEST_F(NumberEffects, TheStartValueIsReadFromTheShownText) {
    struct Case {
        const char* text;
        std::optional<std::string> prefix;
        double end;
        const char* first;  // start + one step of (end - start) / 30
    };
    // In the "12.5" case the step is 29.5 / 30 = 0.983, so the value is 13.483 and is shown with
    // one decimal as 13.5, even though isIntChange is set.
    const Case cases[] = {
        {"x12y", {}, 42, "x13y"}, {"Lv12", {}, 42, "Lv13"}, {"Lv1", {}, 31, "Lv2"},
        {"12.5", {}, 42, "13.5"}, {"7", {}, 37, "8"},       {"none", "+", 30, "+1"},
    };
    for (const auto& c : cases) {
        shown.clear();
        anim.numEffect({.target = target(c.text), .endNum = c.end, .prefix = c.prefix, .isIntChange = true});
        frame();
        ASSERT_FALSE(shown.empty()) << c.text;
        EXPECT_EQ(shown.front(), c.first) << c.text;
        // Gives this counter time to run out, since the next case uses the same label and the same
        // list.
        wait(600);
    }
}

// Equal begin and end values with zero time make the counter write once, which isolates the
// formatting. Trailing zeros are dropped unless notDealNum is set: 2.5 at precision 2 gives "2.5"
// or "2.50". With isIntChange as well, 3 stays "3".
TEST_F(NumberEffects, ValuesAreFormattedByPrecisionAndAbbreviation) {
    struct Case {
        double value;
        int precision;
        bool notDealNum, isIntChange;
        const char* text;
    };
    const Case cases[] = {
        {2.5, 2, false, false, "2.5"}, {2.5, 2, true, false, "2.50"}, {3, 2, true, false, "3.00"},
        {3, 2, true, true, "3"},       {100, 0, false, false, "100"},
    };
    for (const auto& c : cases) {
        shown.clear();
        anim.numEffect({.target = target(),
                        .endNum = c.value,
                        .beginNum = c.value,
                        .time = 0,
                        .precision = c.precision,
                        .isIntChange = c.isIntChange,
                        .notDealNum = c.notDealNum});
        frames(2);
        // Two frames have passed, so a size of one also shows that the second frame wrote nothing
        // more.
        ASSERT_EQ(shown.size(), 1u) << c.text;
        EXPECT_EQ(shown.front(), c.text);
    }
    shown.clear();
    anim.numEffect({.target = target(), .endNum = 12345, .beginNum = 0, .time = 100});
    wait(300);
    // rfind with position 0 is a starts-with test, so whatever follows 12.345 in the abbreviated
    // text is left open.
    EXPECT_EQ(shown.back().rfind("12.345", 0), 0u) << shown.back();
}

// Two counters write to one label and are ended in different ways: the second by the function it
// returned, the first by the removal of its label. Neither counts as a finish, so no endListener
// may run.
TEST_F(NumberEffects, TextCountersStopQuietlyWhenTheirTextIsRemovedOrStopped) {
    int ended = 0;
    anim.numEffect({.target = target(), .endNum = 100, .beginNum = 0, .endListener = [&] { ++ended; }});
    auto stop = anim.newNumEffect(
        {.target = target(), .beginNum = 0, .endNum = 10, .allTime = 300, .endListener = [&] { ++ended; }});
    frames(5);
    stop();
    label.remove();
    // Taken after both endings, so a single late write would make the sizes differ.
    const auto before = shown.size();
    wait(1000);
    EXPECT_EQ(shown.size(), before);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(stage.everyFrame.size(), 0u);
}

TEST_F(NumberEffects, ACounterWithoutTargetLogsAndDoesNothing) {
    std::vector<std::string> logged;
    // A separate library instance is needed to catch the log lines; it shares the stage, so the
    // frame list below still tells whether a handler was added.
    Animations lib{{.stage = stage, .scheduler = scheduler, .root = root, .log = [&](std::string_view line) {
                        logged.emplace_back(line);
                    }}};
    auto stop = lib.numEffect({.endNum = 10});
    frames(3);
    // Even without a target the returned function has to be callable.
    stop();
    EXPECT_EQ(logged, (std::vector<std::string>{"ERROR:CALL[numEffect]: target is nil"}));
    EXPECT_EQ(stage.everyFrame.size(), 0u);
}

TEST_F(NumberEffects, TheSimpleCounterStepsEvery30MsAtMostOnceAFrame) {
    int ended = 0;
    anim.newNumEffect(
        {.target = target(), .beginNum = 0, .endNum = 10, .allTime = 300, .suf = "s", .endListener = [&] { ++ended; }});
    wait(400);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "10s");
    EXPECT_EQ(ended, 1);
    EXPECT_LE(shown.size(), 19u);  // one write a frame at most, 18 frames in 300 ms, and the end
    // Ten units in 300 ms make one unit per 30 ms, so the writes read 1s, 2s, 3s and so on without
    // gaps or repeats. The last entry is left out here because it is the end write, checked above.
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) EXPECT_EQ(shown[i], std::to_string(i + 1) + "s");
}

// Replaces the atlas lookup with blank images named after their frame, so the digit images can be
// recognised by name without loading a picture.
struct DigitCounter : EffectsFixture {
    DigitCounter() {
        digits = std::make_unique<Animations>(AnimationServices{
            .stage = stage,
            .scheduler = scheduler,
            .root = root,
            .packImage = [](const platform::Ref<platform::Group>& parent, std::string_view, std::string_view frame) {
                auto img = platform::create<platform::Image>(parent);
                img->name = std::string(frame);
                return ObjectRef(img);
            }});
    }
    /// The digits on show, slot by slot from the left ("_" for an empty slot).
    static std::string visible(const platform::Group& g, double spaceX = 25) {
        // A slot holds ten images, one per digit, so 30 children mean three slots. The x position
        // divided by the spacing gives the slot: 50 / 25 = 2, the third from the left. The last
        // character of the name is the digit.
        std::string out(std::size_t(g.numChildren() / 10), '_');
        for (const auto& c : g.children())
            if (c->isVisible) out[std::size_t(c->x / spaceX)] = c->name.back();
        return out;
    }
    std::unique_ptr<Animations> digits;
};

TEST_F(DigitCounter, DigitsAreRightAlignedAndEndOnTheEndValue) {
    int ended = 0;
    auto g = digits->imgNumEffect({.beginNum = 99, .endNum = 100, .onEnd = [&] { ++ended; }});
    // The slot count follows the longer number: 100 needs three, so 99 starts with an empty slot
    // on its left.
    EXPECT_EQ(g->numChildren(), 30);
    frame();
    EXPECT_EQ(visible(*g), "_99");
    wait(1200);
    EXPECT_EQ(visible(*g), "100");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(stage.everyFrame.size(), 0u);
}

TEST_F(DigitCounter, SevenDigitsAreScaledToTheWidestAndEqualValuesShowNothing) {
    auto wide = digits->imgNumEffect({.beginNum = 1000000, .endNum = 1000010});
    // Seven digits at 25 apart take 175, which is scaled down to fit 154, a factor of 0.88.
    EXPECT_DOUBLE_EQ(wide->xScale, 154.0 / 175);
    int ended = 0;
    // 4.6 and 5.4 both round to 5, so there is nothing to roll: no images are made and onEnd is
    // not called.
    auto same = digits->imgNumEffect({.beginNum = 4.6, .endNum = 5.4, .onEnd = [&] { ++ended; }});
    wait(1500);
    EXPECT_EQ(same->numChildren(), 0);
    EXPECT_EQ(ended, 0);
}

TEST_F(DigitCounter, ARemovedGroupStopsWithoutItsEnd) {
    int ended = 0;
    auto g = digits->imgNumEffect({.beginNum = 0, .endNum = 500, .onEnd = [&] { ++ended; }});
    frames(10);
    // Removal partway counts as an abort, so onEnd stays silent and the frame handler goes away by
    // itself.
    g.remove();
    wait(1500);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(stage.everyFrame.size(), 0u);
}

}  // namespace
}  // namespace ost::toolkit::test
