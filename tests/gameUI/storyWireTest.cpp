// The section interlude through the real wire against the in-process stand-in: the dialogue plays, and once it ends
// the interlude is recorded as seen (10204) before the battle goes on.

#include <gtest/gtest.h>

#include "frame/reLib.hpp"
#include "gameUI/story/sectionInterlude.hpp"
#include "gameUI/story/story.hpp"
#include "modules/campaign/stageMod.hpp"
#include "modules/campaignFixture.hpp"
#include "modules/economy/economyHooks.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::test {
namespace {

std::vector<std::string> textsOf(const platform::Object& root) {
    std::vector<std::string> out;
    std::vector<const platform::Object*> walk{&root};
    // The vector grows inside the loop, so it is walked by index: push_back may move the storage,
    // which would invalidate an iterator. Parents come before their children, level by level.
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
        if (const auto* t = dynamic_cast<const platform::Text*>(walk[i])) out.push_back(t->text());
    }
    return out;
}

struct StoryWireTest : modules::test::CampaignWireFixture {
    frame::BackUtils back;
    std::unique_ptr<toolkit::Ui> ui;

    StoryWireTest() {
        client->install(std::make_unique<frame::ReLib>(*client, frame::ReLibServices{.stage = stage}));
        ui = std::make_unique<toolkit::Ui>(*client, toolkit::UiServices{.stage = stage, .back = back});
        client->provide<toolkit::Ui>(*ui);
        ui->setRoot(client->globalGroup().group());
        client->globalGroup().loadStoryDictionary();
    }
    ~StoryWireTest() override {
        // The listeners in these tests are bound to life, so it ends before the client that could
        // call them. Members are destroyed only after this body, so ui still exists while the
        // client it was provided to goes down.
        life.end();
        client.reset();
    }

    /// Releases the answer button that shows the interface text of `key`, as a tap on it does.
    void press(std::string_view key) {
        const std::string label = ui->langFile(key);
        std::vector<platform::Object*> walk{story::story().layer().get()};
        // With no dialogue open the list holds a single null pointer; the check on walk.front()
        // then skips the loop and the press is reported as a failure.
        for (std::size_t i = 0; i < walk.size() && walk.front(); ++i) {
            if (auto* g = dynamic_cast<platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
            auto* button = dynamic_cast<toolkit::myWidget::Button*>(walk[i]);
            if (!button) continue;
            // The walk holds raw pointers into a tree that the release may change, so it returns
            // at the first match and touches none of them afterwards.
            for (const auto& t : textsOf(*button))
                if (t == label) return button->release();
        }
        ADD_FAILURE() << "no button " << label;
    }
    std::string lineText() { return story::story().layer() ? story::story().layer()->text->text() : ""; }
    std::string storyText(std::string_view key) { return std::string(client->dictionaries().storyFile(key)); }

    modules::StageMod& stageMod() { return mod<modules::StageMod>(); }
    /// Leads on as taps do until the dialogue has closed; the number of showings.
    int tapThrough() {
        int shown = 0;
        // The limit of 50 ends the loop for a dialogue that never closes, so the test goes on to
        // its checks instead of hanging.
        while (story::story().layer() && shown < 50) {
            frames(120);
            story::story().showContent();
            ++shown;
        }
        return shown;
    }
};

TEST_F(StoryWireTest, AnInterludePlaysOnceAndIsRecordedAsSeen) {
    login();
    ASSERT_EQ(stageMod().getStageData().PlayAnimation, 0) << "a new role has not seen its first interlude";
    int battles = 0;
    story::playSectionInterlude({[&] { ++battles; }, life.owner()});
    ASSERT_TRUE(story::story().layer());
    EXPECT_TRUE(client->globalGroup().isGuiding);
    EXPECT_EQ(battles, 0);
    EXPECT_GE(tapThrough(), 1);
    EXPECT_FALSE(client->globalGroup().isGuiding);
    EXPECT_EQ(battles, 0) << "the battle waits for the server";
    settle();
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(stageMod().getStageData().PlayAnimation, 1);

    login();
    // Asking for the stage data again makes the next check read the server's answer and not a
    // value left from the first showing.
    stageMod().requestStageData({[] {}, life.owner()});
    settle();
    EXPECT_EQ(stageMod().getStageData().PlayAnimation, 1) << "the server kept it";
    // For an interlude already seen the continuation runs within the call itself: battles goes
    // from 1 to 2 with no settle() and no layer.
    story::playSectionInterlude({[&] { ++battles; }, life.owner()});
    EXPECT_FALSE(story::story().layer());
    EXPECT_EQ(battles, 2);
}

}  // namespace
}  // namespace ost::gameUI::test

namespace ost::gameUI::test {
namespace {

TEST_F(StoryWireTest, TheRatingPromptLeadsOnFromTheServersAnswer) {
    login();
    int declined = 0, rewards = 0;
    // Set once for all three rounds. It runs at the end of each, whichever answer was given, so
    // declined counts endings and goes 1, 2, 3.
    client->globalGroup().storyListener = {[&] { ++declined; }, life.owner()};
    modules::EconomyHooks economy;
    economy.createRewardPrompt = [&](std::function<void()> next) {
        ++rewards;
        next();
    };
    client->provide(economy);
    const auto rating = [&] {
        story::story().new_({.dialogConfig = std::string(story::kOtherInterlude), .configNum = 5});
        frames(2);
    };

    rating();
    press("Public_NotSatisfied");
    EXPECT_EQ(lineText(), storyText("PraiseGuideStory_1_Dialog")) << "waits for the answer";
    settle();
    EXPECT_EQ(lineText(), storyText("PraiseGuideStory_2_Dialog"));
    tapThrough();
    EXPECT_EQ(declined, 1);

    rating();
    press("Public_Satisfied");
    EXPECT_EQ(lineText(), storyText("PraiseGuideStory_3_Dialog")) << "no server action";
    press("PraiseGuide_Btn_Refuse");
    settle();
    EXPECT_EQ(lineText(), storyText("PraiseGuideStory_4_Dialog"));
    tapThrough();
    EXPECT_EQ(declined, 2);

    rating();
    press("Public_Satisfied");
    press("PraiseGuide_Btn_Accept");
    // Still 0 before settle(): the reward prompt follows the server's answer, not the tap.
    EXPECT_EQ(rewards, 0);
    settle();
    EXPECT_EQ(lineText(), storyText("PraiseGuideStory_5_Dialog"));
    EXPECT_EQ(rewards, 1);
    tapThrough();
    EXPECT_EQ(declined, 3) << "the last line ends with the same listener";
    EXPECT_FALSE(client->globalGroup().isGuiding);
}

TEST_F(StoryWireTest, TheDeveloperSkipLetsGoOfEverything) {
    login();  // a role past the opening story
    // The test keeps its own handle on the guide layer, so the later check sees whether the group
    // itself is gone, not merely whether guideGroup was cleared.
    auto guideLayer = platform::create<platform::Group>(platform::Parent(client->globalGroup().group()));
    client->globalGroup().guideGroup = guideLayer;
    int heard = 0;
    story::story().new_({.dialogConfig = std::string(story::kOtherInterlude),
                         .configNum = 11,
                         .listener = {[&] { ++heard; }, life.owner()}});
    story::story().developerSkip();
    EXPECT_FALSE(story::story().layer());
    EXPECT_FALSE(guideLayer);
    EXPECT_FALSE(client->globalGroup().isGuiding) << "the back key is free again";
    EXPECT_EQ(heard, 0) << "the listener is not called";
}

}  // namespace
}  // namespace ost::gameUI::test
