// The typewriter label's reveal, guard and operations, and the barrage message's content and bubble.

#include "effectsFixture.hpp"
#include "platform/display/image.hpp"
#include "platform/text/text.hpp"
#include "toolkit/effects/typewriterLabel.hpp"

namespace ost::toolkit::test {
namespace {

using TextEffects = EffectsFixture;

// The step callback notes the time and the text at each tick, so the spacing of the steps can be
// measured. The label is emptied as soon as the reveal starts, and false is the answer of a play
// that went ahead.
TEST_F(TextEffects, AFiveCharacterRevealStepsEvery400MsAndIsDoneAfterTheFourth) {
    auto label = anim.txtShowEffect({.text = "Hello"});
    std::vector<std::pair<double, std::string>> shown;
    double doneAt = -1;
    EXPECT_FALSE(label->play(
        true, [&] { doneAt = clock.nowMs(); }, [&] { shown.emplace_back(clock.nowMs(), label->text()); }));
    EXPECT_EQ(label->text(), "");
    wait(3000);
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(label->text(), "Hello");
    EXPECT_NEAR(shown[1].first - shown[0].first, 400, 17);
    // onStep runs before the step is shown: the fourth character shows at the fourth tick.
    EXPECT_NEAR(doneAt - shown[3].first, 500, 17);
    // The timer has to be gone once the text is complete.
    EXPECT_FALSE(label->playTimer);
}

// True means the call was turned down. The refused call at 2900 ms does not prolong the guard,
// since the one at 3100 ms is accepted. Forcing skips the guard but does not restart a reveal that
// is under way.
TEST_F(TextEffects, PlayIsGuardedForThreeSecondsUnlessForced) {
    auto label = anim.txtShowEffect({.text = "Tax"});
    EXPECT_TRUE(label->play());
    wait(2900);
    EXPECT_TRUE(label->play());
    wait(200);
    EXPECT_FALSE(label->play());
    EXPECT_TRUE(label->play(true)) << "a reveal is running";
}

TEST_F(TextEffects, SetTextKeepsARevealOfTheSameTextAndStopsItForANewOne) {
    auto label = anim.txtShowEffect({.text = "皇帝万岁"});
    // Steps are cut by character, not by byte: each of these characters takes three bytes in
    // UTF-8, yet four characters give four steps.
    EXPECT_EQ(label->steps(), (std::vector<std::string>{"皇", "皇帝", "皇帝万", "皇帝万岁"}));
    label->play(true);
    wait(600);
    // True reports that the running reveal was kept. A different text answers false, ends the
    // timer and is shown in full at once.
    EXPECT_TRUE(label->setText("皇帝万岁"));
    EXPECT_TRUE(label->playTimer);
    EXPECT_FALSE(label->setText("New text"));
    EXPECT_FALSE(label->playTimer);
    EXPECT_EQ(label->text(), "New text");
    label->setShowTextIndex(3);
    EXPECT_EQ(label->text(), "New");
    // The text has 8 steps, so 99 is out of range and the label keeps what it showed.
    label->setShowTextIndex(99);
    EXPECT_EQ(label->text(), "New");
    label->setShowTextAll();
    EXPECT_EQ(label->text(), "New text");
}

// The shortest reveal has no second character to wait for, but must still report its end exactly
// once and leave no timer behind.
TEST_F(TextEffects, AOneCharacterRevealFinishes) {
    auto label = anim.txtShowEffect({.text = "A"});
    int done = 0;
    label->play(true, [&] { ++done; });
    wait(3000);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(label->playTimer);
    EXPECT_EQ(scheduler.liveTimers(), 0u);
}

TEST_F(TextEffects, ARemovedLabelEndsItsRevealQuietly) {
    auto label = anim.txtShowEffect({.text = "Farewell"});
    int steps = 0, done = 0;
    label->play(
        true, [&] { ++done; }, [&] { ++steps; });
    wait(600);
    label.remove();
    // Taken after the removal, so a single late tick would make the counts differ.
    const int before = steps;
    wait(3000);
    EXPECT_EQ(steps, before);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(scheduler.liveTimers(), 0u);
}

// Has its own Animations whose random source returns the lowest value, which makes the messages
// repeatable. The message source records which list was asked for and answers with one line, so
// the text shown reveals the choice.
struct Barrage : EffectsFixture {
    std::vector<bool> asked;
    Animations lib{{.stage = stage,
                    .scheduler = scheduler,
                    .root = root,
                    .random = [](int lo, int) { return lo; },
                    .barrageMsg =
                        [this](bool woman) {
                            asked.push_back(woman);
                            return std::vector<std::string>{woman ? "She" : "He"};
                        }}};
    /// The message's text object.
    const platform::Text* text() const {
        // Children count from 1, so this is the newest message on the root.
        const auto* g = dynamic_cast<const platform::Group*>(root->child(root->numChildren()));
        for (const auto& c : g->children())
            if (auto* t = dynamic_cast<const platform::Text*>(c.get())) return t;
        return nullptr;
    }
};

// Speaker 4 asks for the woman's list and speaker 2 for the man's. The third message brings its
// own text, stays hidden until its start even with a delay of 0, and calls its listener once when
// it has crossed.
TEST_F(Barrage, TheSpeakerChoosesTheListAndTheMessageCrossesAndGoes) {
    lib.barrageEffect({.masterId = 4});
    lib.barrageEffect({.masterId = 2});
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
    ASSERT_NE(text(), nullptr);
    EXPECT_EQ(text()->text(), "He");
    int done = 0;
    lib.barrageEffect({.listener = [&] { ++done; }, .time = 1000, .delay = 0, .strMsg = "Hail"});
    const platform::Object* third = root->child(3);
    EXPECT_FALSE(third->isVisible);
    frames(2);
    EXPECT_TRUE(third->isVisible);
    wait(4600);  // the random choices give the longest crossing, 4500 ms
    EXPECT_EQ(done, 1);
    // All three messages have left by now, not just the one with a listener.
    EXPECT_EQ(root->numChildren(), 0);
}

TEST_F(Barrage, ALongTextStretchesTheBubble) {
    // Sixty wide letters make the text long enough to force the bubble to stretch.
    lib.barrageEffect({.strMsg = std::string(60, 'W'), .boxImgId = 2});
    const auto* g = dynamic_cast<const platform::Group*>(root->child(1));
    const platform::Image* bubble = nullptr;
    for (const auto& c : g->children())
        if (auto* i = dynamic_cast<const platform::Image*>(c.get())) bubble = i;
    ASSERT_NE(bubble, nullptr);
    ASSERT_GT(text()->width(), 0);
    // The bubble follows the measured text: a text 900 wide needs a bubble of 970.
    EXPECT_DOUBLE_EQ(bubble->width(), text()->width() + 70);
}

}  // namespace
}  // namespace ost::toolkit::test
