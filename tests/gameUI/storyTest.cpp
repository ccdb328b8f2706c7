// The story player and the prompt dialogues on the shipped scripts: typing, taps, closing, portraits and the
// answer buttons, with real touches.

#include <gtest/gtest.h>

#include "frame/client.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/story/promptDialogs.hpp"
#include "gameUI/story/story.hpp"
#include "gameUI/story/storyScripts.hpp"
#include "gameUiFixture.hpp"

namespace ost::gameUI::test {
namespace {

using story::StoryLayer;

// Plays scripts through the shared story player and watches the two places that hold its state:
// the player's layer, and the global group's isGuiding and storyGroup. `heard` counts calls of the
// listener that play() attaches, so tests that need another listener, or none, call new_()
// themselves.
struct StoryTest : GameUiFixture {
    StoryTest() { loadStory(); }
    // Kept apart from the constructor because a test that calls restart() for another language has
    // to load the dictionary again before it plays anything.
    void loadStory() { client->globalGroup().loadStoryDictionary(); }
    frame::GlobalGroup& root() { return client->globalGroup(); }
    story::Story& player() { return story::story(); }
    int heard = 0;

    // Hands back the result of new_(): true for an entry that does not exist, false for a dialogue
    // that starts and also for one that closes at once because `index` lies past its last line.
    // Lines count from 1, and an empty parent puts the dialogue over the whole game.
    bool play(std::string_view table, std::int64_t entry, std::int64_t index = 1,
              platform::Ref<platform::Group> parent = {}) {
        return player().new_({.dialogConfig = std::string(table),
                              .configNum = entry,
                              .index = index,
                              .listener = {[this] { ++heard; }, screen->owner()},
                              .parent = parent});
    }
    // For use while a dialogue is on screen; tests of a closed one ask player().layer() instead.
    // Fetch it anew after a tap, since the tap may have closed the dialogue.
    StoryLayer& layer() {
        auto l = player().layer();
        EXPECT_TRUE(l) << "no dialogue on screen";
        return *l;
    }
    // Rejects a text that starts with an underscore or reads "noLanguage". Otherwise a failed
    // lookup here could equal the same failed lookup on screen and the comparison would pass.
    std::string storyText(std::string_view key) {
        const std::string text(client->dictionaries().storyFile(key));
        EXPECT_NE(text.find('_'), 0u);
        EXPECT_NE(text, "noLanguage") << key;
        return text;
    }
    void tapScreen() {
        tap({375, 500});
        ms(100);
    }
    /// Completes the line being typed, if any, and shows the next one.
    void nextLine() {
        // A line still typing needs two taps, one to complete it and one to lead on, while a
        // finished line needs one. `typed` is tested first because it is empty when a line was
        // shown whole.
        if (layer().typed && layer().typed->isPlaying()) tapScreen();
        tapScreen();
    }
    /// Presses the button that shows the interface text of `key`.
    void press(std::string_view key) {
        const std::string label = toolkit->langFile(key);
        // The walk starts at the global group, so it finds the button wherever the dialogue was
        // inserted. Hidden texts are passed over.
        std::vector<platform::Object*> walk{client->globalGroup().group().get()};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (auto* g = dynamic_cast<platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
            if (auto* t = dynamic_cast<platform::Text*>(walk[i]); t && t->text() == label && t->isVisible) {
                tapOn(*t);
                // Return at once after the tap: it may have removed objects that the raw pointers
                // in `walk` still name.
                return;
            }
        }
        ADD_FAILURE() << "no button " << label;
    }
};

TEST_F(StoryTest, ATypewriterLineTypesAtItsPaceAndATapCompletesIt) {
    EXPECT_FALSE(play(story::kSectionInterlude, 2));
    EXPECT_TRUE(root().isGuiding);
    EXPECT_EQ(root().storyGroup.get(), player().layer().get());
    const std::string first = storyText("StageStory_3002_Dialog");
    // The pace is 17 ms per byte of the text. A line of 100 bytes takes 1700 ms, so it is checked
    // at 1640 ms, still typing, and at 1760 ms, done.
    const double typing = 17.0 * double(first.size());
    ms(typing - 60);
    EXPECT_TRUE(layer().typed->isPlaying());
    EXPECT_FALSE(layer().arrow->isVisible);
    ms(120);
    EXPECT_FALSE(layer().typed->isPlaying());
    EXPECT_TRUE(layer().arrow->isVisible);
    EXPECT_EQ(layer().line, 2);

    tap({375, 500});  // line 2 starts typing; a tap while it types shows it whole
    EXPECT_TRUE(layer().typed->isPlaying());
    // tap() is used in place of tapScreen(), whose extra 100 ms would let the line type on between
    // the two touches.
    tap({375, 500});
    // A line cut short by a tap loses its typing object and the plain text takes over. After
    // typing to its own end, as checked above, the object was still there.
    EXPECT_FALSE(layer().typed);
    EXPECT_TRUE(layer().text->isVisible);
    EXPECT_EQ(layer().text->text(), storyText("StageStory_3003_Dialog"));
    EXPECT_EQ(layer().line, 3);
    EXPECT_EQ(heard, 0);

    // Entry 2 has two lines, so this tap finds no third one and closes: the listener runs once,
    // and the global group drops both its flag and its reference.
    tapScreen();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(player().layer());
    EXPECT_FALSE(root().isGuiding);
    EXPECT_FALSE(root().storyGroup);
    expectNothingLeft("closed dialogue");
}

TEST_F(StoryTest, ChineseTypesThreeTimesAsLongPerCharacter) {
    restart("zh-cn");
    loadStory();
    play(story::kSectionInterlude, 1);
    const std::string text = storyText("StageStory_3001_Dialog");
    // size() counts bytes, and a Chinese character takes three in UTF-8, hence 3 × 17 = 51 ms.
    // Twenty characters make 60 bytes and 1020 ms, checked at 960 and 1080.
    ms(17.0 * double(text.size()) - 60);
    EXPECT_TRUE(layer().typed->isPlaying()) << "a Chinese character takes 51 ms";
    ms(120);
    EXPECT_FALSE(layer().typed->isPlaying());
}

TEST_F(StoryTest, AMissingSectionEntryIsAnEmptyDialogue) {
    // True tells the caller that there was no dialogue to show. The listener runs all the same, so
    // whatever waits for the end of the dialogue goes on.
    EXPECT_TRUE(play(story::kSectionInterlude, 999));
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(player().layer());
    EXPECT_FALSE(root().isGuiding);
}

TEST_F(StoryTest, AStartPastTheLastLineClosesAtOnce) {
    // Unlike a missing entry, this one exists and the result is false, yet the listener still runs
    // once.
    EXPECT_FALSE(play(story::kOtherInterlude, 3, 5));
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(root().isGuiding);
    expectNothingLeft("empty start");
}

TEST_F(StoryTest, ANewDialogueReplacesTheOldWithoutItsListener) {
    play(story::kSectionInterlude, 2);
    // Opened without a listener, so any count in `heard` could come only from the dialogue being
    // replaced.
    player().new_({.dialogConfig = std::string(story::kSectionInterlude), .configNum = 1});
    EXPECT_EQ(heard, 0);
    // Long enough for the single line to finish typing. Were it still typing, the tap below would
    // complete it instead of closing the dialogue, and isGuiding would stay set.
    ms(2000);
    tapScreen();
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(root().isGuiding);
    expectNothingLeft("replaced dialogue");
}

TEST_F(StoryTest, RemovingTheParentMidLineLeavesNothing) {
    auto view = platform::create<platform::Group>(platform::Parent(screen));
    play(story::kStoryInterlude, 1, 1, view);
    ms(300);
    ASSERT_TRUE(layer().typed->isPlaying());
    // Checked without any wait: removing the parent must itself clear the flag. It is not a normal
    // close, so the listener does not run.
    view->removeSelf();
    EXPECT_FALSE(root().isGuiding);
    EXPECT_EQ(heard, 0);
    expectNothingLeft("removed mid-line");
}

// In Arabic a dialogue mirrors itself as a screen does; played inside a screen that is mirrored already (a feature's
// own dialogue), it reads the same as over the whole game: no text of it turns back to front.
TEST_F(StoryTest, ADialogueInsideAMirroredScreenReadsAsOnTheRoot) {
    restart("ar");
    loadStory();
    auto mirrored = platform::create<platform::Group>(platform::Parent(screen));
    // Flipping about x = 0 and moving by 750 maps x to 750 - x: a point at 100 lands at 650, so
    // the content stays on the screen.
    mirrored->xScale = -1, mirrored->x = 750;
    for (const bool inside : {false, true}) {
        SCOPED_TRACE(inside ? "inside the mirrored screen" : "on the root");
        play(story::kOtherInterlude, 14, 1, inside ? mirrored : platform::Ref<platform::Group>{});
        ms(3000);
        std::vector<const platform::Object*> walk{&layer()};
        int texts = 0;
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
            const auto* t = dynamic_cast<const platform::Text*>(walk[i]);
            if (!t || t->text().empty()) continue;
            ++texts;
            // `a` is the horizontal part of the transform from the text to the screen. Two
            // mirrored ancestors give -1 × -1 = 1 and the text reads normally; an odd number of
            // flips gives a negative value.
            EXPECT_GT(t->contentTransform().a, 0) << t->text();
        }
        // Guards the loop above, which would pass without checking anything if no text were found.
        EXPECT_GE(texts, 4) << "the speaker, the line and the two answers";
    }
}

TEST_F(StoryTest, TypedLinesShowWholeWhenPlayedAgain) {
    play(story::kOtherInterlude, 3);
    ms(3000);
    tapScreen();
    ASSERT_EQ(heard, 1);
    // The entry has one line, finished and closed by the single tap above. Played again, it has no
    // typing object and its arrow shows at once, with no time passed.
    play(story::kOtherInterlude, 3);
    EXPECT_FALSE(layer().typed);
    EXPECT_TRUE(layer().text->isVisible);
    EXPECT_TRUE(layer().arrow->isVisible);
}

TEST_F(StoryTest, NarrationHasNoPortraitNameOrShadeAndStandsHigher) {
    play(story::kSectionInterlude, 2);  // a minister speaks
    // The height of the box with a named speaker is the baseline. y grows downwards, so 40 less in
    // the narration means 40 higher.
    const double named = layer().area->y;
    EXPECT_EQ(layer().portraits->numChildren(), 1);
    EXPECT_TRUE(layer().divider->isVisible);
    EXPECT_TRUE(layer().shade->isVisible);
    play(story::kSectionInterlude, 1);  // narration
    EXPECT_EQ(layer().portraits->numChildren(), 0);
    EXPECT_FALSE(layer().divider->isVisible);
    EXPECT_FALSE(layer().shade->isVisible);
    EXPECT_EQ(layer().name->text(), "");
    EXPECT_DOUBLE_EQ(layer().area->y, named - 40);
}

// Where each speaker stands: x after the entrance, and whether the figure is mirrored.
TEST_F(StoryTest, SpeakersTakeTheirSides) {
    struct Case {
        std::string_view table;
        std::int64_t entry;
        int taps;  ///< lines shown before the one checked
        double x;
        bool mirrored;
        const char* what;
    };
    // The side depends on who speaks: in the visit plot the wife stands at 200, the player at 620
    // and the wife at 200 again. Mirroring is separate from the side, as wives 1 and 11 both stand
    // on the left but only the first is flipped.
    const Case cases[] = {
        {story::kOtherInterlude, 13, 0, 200, false, "wife 20 first: left, her own facing"},
        {story::kVisitPlot, 1, 0, 200, true, "wife 1 first: left, drawn mirrored"},
        {story::kVisitPlot, 1, 1, 620, true, "the player: right, mirrored"},
        {story::kVisitPlot, 1, 2, 200, true, "a wife after the player: left"},
        {story::kSectionInterlude, 2, 0, 150, false, "a minister: left"},
        {story::kOtherInterlude, 5, 0, 200, false, "wife 11 on the left is not mirrored"},
    };
    for (const auto& c : cases) {
        play(c.table, c.entry);
        // The same entry is played several times, so some lines type and others show whole;
        // nextLine() copes with both.
        for (int k = 0; k < c.taps; ++k) nextLine();
        // Lets the entrance end. Earlier, x and alpha would be values from the middle of the
        // animation, and the previous speaker might still be fading out.
        ms(400);
        ASSERT_EQ(layer().portraits->numChildren(), 1) << c.what;
        const auto& p = *layer().portraits->children().front();
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.what;
        EXPECT_EQ(p.xScale < 0, c.mirrored) << c.what;
        EXPECT_DOUBLE_EQ(p.alpha, 1) << c.what;
    }
}

// Every speaker of the opening story and of the guide's first talk stands in view above the dialogue box; the opening
// story's court figures stand about as tall as the ruler: they were drawn as small tokens whose feet the box hid. (The
// ministers of the guide stand higher and smaller, at the scale the ministers' story table gives.)
TEST_F(StoryTest, EverySpeakerStandsInViewAboveTheBoxAsTallAsTheRuler) {
    const double boxTop = toolkit->SCREEN_H() - 300;  // the box is 300 high, centred 150 above the bottom
    for (const std::int64_t entry : {1, 2}) {
        play(story::kStoryInterlude, entry);
        double rulerHeight = 0;
        std::vector<std::pair<std::string, Rect>> figures;
        // The dialogue ends the loop by closing after its last line. The limit of 20 keeps a
        // dialogue that does not advance from looping forever.
        for (int line = 0; player().layer() && line < 20; ++line) {
            ms(400);
            // Lines without a portrait, such as narration, have nothing to measure.
            if (layer().portraits->numChildren() == 1) {
                const auto r = layer().portraits->children().front()->contentBounds();
                const std::string who = layer().name->text();
                if (layer().oldData && layer().oldData->roleType == -1)  // the ruler
                    rulerHeight = r.yMax - r.yMin;
                else
                    figures.emplace_back(who, r);
            }
            nextLine();
        }
        ASSERT_GT(rulerHeight, 0) << "entry " << entry;
        ASSERT_FALSE(figures.empty()) << "entry " << entry;
        for (const auto& [who, r] : figures) {
            const double height = r.yMax - r.yMin;
            // For a ruler 600 high, each figure of the opening story must be at least 400. Entry 2
            // is exempt because its ministers are drawn smaller on purpose.
            if (entry == 1) {
                EXPECT_GE(height, rulerHeight * 2 / 3) << who << " in entry " << entry;
            }
            // yMin is the top edge of the figure. One that is 400 high must rise at least 300
            // above the box, so no more than a quarter of it may be covered.
            EXPECT_GE(boxTop - r.yMin, height * 3 / 4) << who << " in entry " << entry << " is hidden by the box";
            EXPECT_GE(r.xMin, 0) << who;
            EXPECT_LE(r.xMax, toolkit->SCREEN_W()) << who;
        }
    }
}

// A minister whom the ministers' story table scales stands at its scale; the others at 0.7.
TEST_F(StoryTest, AMinisterStandsAtTheScaleOfTheMinistersStoryTable) {
    auto* script = frame::mod<story::StoryScripts>().entry(story::kOtherInterlude, 16);
    ASSERT_NE(script, nullptr);
    // A reference into the loaded script, not a copy: the id written in the loop is what the
    // player reads on the next play. The original id is put back at the end.
    auto& line = script->dialog.front();
    ASSERT_EQ(line.roleType, story::minister);
    const auto spoken = line.id;
    for (const auto& [id, scale] : {std::pair<std::int64_t, double>{53, 0.8}, {7, 0.7}}) {
        line.id = id;
        play(story::kOtherInterlude, 16);
        ms(400);
        ASSERT_EQ(layer().portraits->numChildren(), 1);
        const auto shown = layer().portraits->children().front()->contentBounds();
        // Draws the same minister outside the dialogue at the expected scale, so that heights are
        // compared between two real figures and no pixel size has to be written down here.
        auto alone = gameUi::draw_minister(
            {.id = id, .drawType = "full", .isSkeleton = root().ISOPENSKELETON, .imgScale = 1, .skeletonScale = scale});
        const auto drawn = alone->contentBounds();
        // Within the sway of the figure's idle motion; the two scales lie 14% apart.
        const double height = drawn.yMax - drawn.yMin;
        EXPECT_NEAR(shown.yMax - shown.yMin, height, height * 0.03) << "minister " << id;
        alone.remove();
    }
    line.id = spoken;
}

TEST_F(StoryTest, TheSameSpeakerKeepsThePortrait) {
    play(story::kOtherInterlude, 11);  // minister 2, then the player, ...
    // Replaces the dialogue before it, so the portrait kept below belongs to this entry.
    play(story::kOtherInterlude, 6);   // wife 1 three times
    ms(400);
    const auto* first = layer().portraits->children().front().get();
    tapScreen();
    tapScreen();
    // Comparing addresses tells a kept portrait from a new one of the same wife. The full alpha
    // right after the taps shows that no second entrance began.
    EXPECT_EQ(layer().portraits->children().front().get(), first);
    EXPECT_DOUBLE_EQ(first->alpha, 1);
}

TEST_F(StoryTest, TheOpeningStoryChangesBackgroundsWithTheirWeather) {
    play(story::kStoryInterlude, 1);
    // A handle that turns empty once the group is removed, which is how the end of the fade is
    // seen below.
    auto bg = layer().bg;
    EXPECT_EQ(bg->numChildren(), 3) << "picture, lightning and rain";
    for (int k = 0; k < 4; ++k) {
        tapScreen();
        tapScreen();
    }
    EXPECT_NE(layer().bg.get(), bg.get());
    EXPECT_EQ(layer().bg->numChildren(), 5) << "picture and four leaves";
    // The last tap already ran 100 ms, so the old background is looked for 350 ms after the change
    // and must be gone at 750 ms.
    ms(250);
    EXPECT_TRUE(bg) << "the old background fades out";
    ms(400);
    EXPECT_FALSE(bg);
}

TEST_F(StoryTest, PromptsWaitForTheirButtons) {
    play(story::kOtherInterlude, 5);
    ms(500);
    // Two taps would complete a typing line and lead on; with answer buttons showing, the second
    // one must do nothing.
    tapScreen();
    tapScreen();
    EXPECT_EQ(layer().line, 2) << "taps do not lead on";
    EXPECT_EQ(layer().area->height(), 150);
    press("Public_Satisfied");
    EXPECT_EQ(layer().text->text(), storyText("PraiseGuideStory_3_Dialog"));
    // The box area is 150 high while it holds the buttons and shrinks to 65 for the reply.
    EXPECT_EQ(layer().area->height(), 65);
    int icons = 0;
    std::vector<platform::Object*> walk{player().layer().get()};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (auto* g = dynamic_cast<platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
        icons += dynamic_cast<gameUi::ItemIcon*>(walk[i]) ? 1 : 0;
    }
    EXPECT_EQ(icons, 2) << "the rewards of the rating";
}

// The hook captures `this`, so an object of this type must stay where it was made: a copy's hook
// would still write to the list of the original.
struct GuideHooks {
    std::vector<std::pair<std::string, std::int64_t>> started;
    story::StoryHooks hooks{
        .createGuide = [this](const std::string& chain, std::int64_t step) { started.emplace_back(chain, step); }};
};

TEST_F(StoryTest, TheFeastInvitation) {
    GuideHooks guide;
    client->provide(guide.hooks);
    // Calls new_() without a listener of its own, so the one stored in the global group is the one
    // at stake: accepting leaves it uncalled, and declining calls it once the reply is closed.
    root().storyListener = {[this] { ++heard; }, screen->owner()};
    player().new_({.dialogConfig = std::string(story::kOtherInterlude), .configNum = 14});
    press("FeastGuide_Btn_Ok");
    EXPECT_FALSE(player().layer());
    EXPECT_EQ(heard, 0) << "no listener";
    // Accepting starts the guide chain at step 2 in place of telling the listener.
    EXPECT_EQ(guide.started, (std::vector<std::pair<std::string, std::int64_t>>{{"feastGuide", 2}}));

    player().new_({.dialogConfig = std::string(story::kOtherInterlude), .configNum = 14});
    press("FeastGuide_Btn_No");
    EXPECT_EQ(layer().text->text(), storyText("FeastGuideStory_2_Dialog"));
    tapScreen();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(root().isGuiding);
    expectNothingLeft("feast declined");
}

TEST_F(StoryTest, TheRamadanInvitationLetsGoOfTheBackKey) {
    auto guideLayer = platform::create<platform::Group>(platform::Parent(root().group()));
    root().guideGroup = guideLayer;
    root().storyListener = {[this] { ++heard; }, screen->owner()};
    player().new_({.dialogConfig = std::string(story::kOtherInterlude), .configNum = 15});
    press("FeastGuide_Btn_No");
    // Here a refusal closes at once, without the reply that the feast invitation shows. It also
    // clears the stored listener after calling it and removes the guide's group.
    EXPECT_FALSE(player().layer());
    EXPECT_FALSE(root().isGuiding);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(root().storyListener);
    EXPECT_FALSE(guideLayer);

    int next = 0;
    root().nextGuideListener = {[&] { ++next; }, screen->owner()};
    player().new_({.dialogConfig = std::string(story::kOtherInterlude), .configNum = 15});
    press("FeastGuide_Btn_Ok");
    EXPECT_EQ(next, 1);
    EXPECT_TRUE(root().nextGuideListener) << "the field stays set";
    // The player leaves this field set, so the test clears it to reach the last case: accepting
    // with no guide waiting just closes the dialogue.
    root().nextGuideListener = {};
    player().new_({.dialogConfig = std::string(story::kOtherInterlude), .configNum = 15});
    press("FeastGuide_Btn_Ok");
    EXPECT_FALSE(player().layer());
    EXPECT_FALSE(root().isGuiding);
    expectNothingLeft("Ramadan invitation");
}

TEST_F(StoryTest, BirdsStopWithTheirGroup) {
    auto birds = player().flyBird(2);
    screen->insert(birds.lock());
    EXPECT_EQ(birds->numChildren(), 1);
    // The first flock is there from the start and the next comes after a varying interval. 31
    // seconds exceeds the longest one, so exactly one more must have been added.
    ms(31000);
    EXPECT_EQ(birds->numChildren(), 2) << "a second flock within the longest interval";
    // Removing the group must also end the wait for the next flock.
    birds->removeSelf();
    expectNothingLeft("birds");
}

}  // namespace
}  // namespace ost::gameUI::test
