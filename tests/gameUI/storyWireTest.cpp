// The section interlude through the real wire against the in-process stand-in: the dialogue plays, and once it ends
// the interlude is recorded as seen (10204) before the battle goes on.

#include <gtest/gtest.h>

#include "frame/reLib.hpp"
#include "gameUI/story/sectionInterlude.hpp"
#include "gameUI/story/story.hpp"
#include "modules/campaign/stageMod.hpp"
#include "modules/campaignFixture.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::test {
namespace {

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
    ~StoryWireTest() override { client.reset(); }

    modules::StageMod& stageMod() { return mod<modules::StageMod>(); }
    /// Leads on as taps do until the dialogue has closed; the number of showings.
    int tapThrough() {
        int shown = 0;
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
    story::playSectionInterlude({[&] { ++battles; }});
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
    stageMod().requestStageData({[] {}});
    settle();
    EXPECT_EQ(stageMod().getStageData().PlayAnimation, 1) << "the server kept it";
    story::playSectionInterlude({[&] { ++battles; }});
    EXPECT_FALSE(story::story().layer());
    EXPECT_EQ(battles, 2);
}

}  // namespace
}  // namespace ost::gameUI::test
