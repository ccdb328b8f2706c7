// The minister panel's growth buttons over the game server's wire: the peerage dialog sends its promotion and, once
// the answer is stored, the celebration shows and the list's card takes the new frame; a refusal leaves the panel as
// it was.

#include <gtest/gtest.h>

#include "modules/court/ministerMod.hpp"
#include "netScreensFixture.hpp"
#include "scene/ministerScene/ministerInfo.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "support/keep_gl_loaded.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::ministerScene::test {
namespace {

// Presses the panel's real buttons and answers the recorded requests by hand, so each test can
// look at the state between sending and answering. Minister 1 serves the promotion and minister 2
// the refused level-up. Frames must run after each press and each answer before the results are
// read.
struct MinisterGrowthScreensTest : scene::test::CourtScreensFixture {
    MinisterGrowthScreensTest() {
        // Minister 1 at the first step's cap, with the items of the next step in the bag.
        login(R"({"SysTime": 1800000000, "RoleData": {"Lv": 1, "Silver": 0, "power": 0, "Exp": 0},
            "RoleItem": [{"ItemId": 535, "Num": 1}, {"ItemId": 536, "Num": 1}, {"ItemId": 537, "Num": 1}],
            "RoleCounsellor": [{"CounsellorId": 1, "IsLock": 0, "Lv": 100}, {"CounsellorId": 2, "IsLock": 0}]})");
    }
    modules::MinisterMod& ministers() { return client->mod<modules::MinisterMod>(); }
    // Searches breadth first, so the match nearest the root wins; null if there is none. The list
    // grows during the walk, which is why it goes by index: an iterator would not survive a
    // reallocation.
    static platform::Object* named(const platform::Object& root, const std::string& name) {
        std::vector<const platform::Object*> walk{&root};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (walk[i]->name == name) return const_cast<platform::Object*>(walk[i]);
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
        }
        return nullptr;
    }
    // Compares whole texts and ignores visibility, so a hidden text counts as shown.
    static bool shows(const platform::Object& root, const std::string& text) {
        std::vector<const platform::Object*> walk{&root};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
            if (const auto* t = dynamic_cast<const platform::Text*>(walk[i]); t && t->text() == text) return true;
        }
        return false;
    }
};

TEST_F(MinisterGrowthScreensTest, APromotionSendsOnceAndCelebratesOnlyAfterTheAnswer) {
    ASSERT_EQ(ministers().getButtonStatusById(1), 3);
    auto info = newInfo({.counsellorId = 1, .popType = std::string("knighted")});
    screen->insert(info.lock());
    frames(30);
    // Counted after the panel has opened, so earlier requests stay out of it; the same number is
    // then the index of the promotion's request.
    const auto before = http.sent.size();
    // The dialog is found below the panel. The cast gives null both for a missing object and for
    // one that is no button.
    auto* button = dynamic_cast<toolkit::myWidget::Button*>(named(*info, "promote"));
    ASSERT_NE(button, nullptr);
    button->release();
    frames(30);
    ASSERT_EQ(http.sent.size(), before + 1);
    EXPECT_EQ(request(before).at("CounsellorId").as_int64(), 1);
    const std::string celebration = toolkit::ui().langFile("MinisterScene_MiniSterDialog_Txt_TxtSuccess");
    // Checked while the request is still open: a celebration started by the press alone would fail
    // here.
    EXPECT_FALSE(shows(*info, celebration));
    answer({{"Peerages", 2}});
    frames(10);
    EXPECT_EQ(ministers().get_minister_info(1)->Peerages, 2);
    EXPECT_TRUE(shows(*info, celebration));
    // The status was 3 before the promotion; the stored answer alone moves it to 1 and brings the
    // level-up button into view.
    EXPECT_EQ(ministers().getButtonStatusById(1), 1);
    EXPECT_TRUE(info->btnUpLever && info->btnUpLever->isVisible);
}

TEST_F(MinisterGrowthScreensTest, ARefusedLevelUpLeavesThePageAsItWas) {
    // Level 2 costs 100 silver, so 500 covers it and the request really goes out; the refusal then
    // comes from the answer, not from a check in the client.
    client->mod<session::RoleMod>().setRoleSilver(500);
    auto info = newInfo({.counsellorId = 2});
    screen->insert(info.lock());
    frames(2);
    const auto cost = info->costText->text();
    const auto before = http.sent.size();
    info->btnUpLever->release();
    frames(5);
    ASSERT_EQ(http.sent.size(), before + 1);
    http.answer(http.sent.size() - 1, session::test::NetFixture::answerText(json::object{
                                          {"Code", 1}, {"Sess", "sess-1"}, {"Info", "Not enough silver."}}));
    frames(5);
    // A level or cost raised ahead of the answer and not taken back would show up in these two
    // values.
    EXPECT_EQ(ministers().get_minister_info(2)->Lv, 1);
    EXPECT_EQ(info->costText->text(), cost);
}

}  // namespace
}  // namespace ost::scene::ministerScene::test
