// The plain screens' own rules: which bag page an item belongs to, the page a jump opens on, the days of the
// sign-in cycle on screen, what is left of a store good and where a daily task stands.

#include <gtest/gtest.h>

#include "gameUI/gameUiFixture.hpp"
#include "modules/economy/itemMod.hpp"
#include "scene/dailyTaskScene/dailyTaskScene.hpp"
#include "scene/knapsackScene/itemComposeDialog.hpp"
#include "scene/knapsackScene/knapsackScene.hpp"
#include "scene/settingScene/settingScene.hpp"
#include "scene/signScene/signScene.hpp"
#include "scene/storeScene/storeScene.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/music/musicMod.hpp"
#include "support/named_object.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/slider.hpp"

namespace ost::scene::test {
namespace {

// Fixture for the tests that need a logged-in player; the rules that are pure functions of their
// arguments use plain TEST instead and start no client.
struct PlainScreensTest : gameUI::test::GameUiFixture {
    // `items` is spliced into the record as raw JSON, so it must be the text of a whole array,
    // "[]" for an empty bag. DataMod is filled before "__login" is dispatched, so that a listener
    // reading the record during the event finds this player's data.
    void login(const std::string& items) {
        auto record = parseJson(R"({"SysTime": 1800000000, "RoleItem": )" + items + R"(, "RoleData": {"Lv": 1}})");
        client->mod<session::DataMod>().init(std::move(record->as_object()));
        client->events().dispatchEvent("__login");
    }
};

TEST_F(PlainScreensTest, APouchBelongsToThePageOfTheOneResourceItYields) {
    EXPECT_EQ(knapsackScene::resourceOf(601), 2);             // silver
    EXPECT_EQ(knapsackScene::resourceOf(603), 3);             // food
    EXPECT_EQ(knapsackScene::resourceOf(604), 4);             // soldiers
    EXPECT_EQ(knapsackScene::resourceOf(302), std::nullopt);  // a chest of gold is no resource page's
    EXPECT_EQ(knapsackScene::resourceOf(301), std::nullopt);  // mixed outcomes
    EXPECT_EQ(knapsackScene::resourceOf(508), std::nullopt);  // no box at all
    EXPECT_TRUE(knapsackScene::isBox(301));
    EXPECT_FALSE(knapsackScene::isBox(508));

    // The list tries both reasons for leaving an item out: 508 is held zero times, and 2 is itself
    // a resource, the one that pouch 601 yields. It is also out of id order, so the expected 301,
    // 601, 604 shows that the page does not simply repeat the record's order.
    login(R"([{"ItemId": 601, "Num": 2}, {"ItemId": 604, "Num": 1}, {"ItemId": 301, "Num": 3},
              {"ItemId": 508, "Num": 0}, {"ItemId": 2, "Num": 900}])");
    // Reduces a page to its ids in page order. itemsOf takes only the page and reads the bag from
    // the session, so login has to come first.
    const auto ids = [](int page) {
        std::vector<std::int64_t> out;
        for (const auto& r : knapsackScene::itemsOf(page)) out.push_back(r.ItemId);
        return out;
    };
    EXPECT_EQ(ids(knapsackScene::kAll), (std::vector<std::int64_t>{301, 601, 604}));  // no resource, nothing empty
    EXPECT_EQ(ids(knapsackScene::kSilver), (std::vector<std::int64_t>{601}));
    EXPECT_EQ(ids(knapsackScene::kSoldiers), (std::vector<std::int64_t>{604}));
    EXPECT_TRUE(ids(knapsackScene::kFood).empty());
}

// A jump's item type is numbered differently from the resources: type 2 opens the soldiers' page,
// though soldiers are resource 4. No type, or one outside 1 to 3, falls back to the page of
// everything.
TEST(PlainScreenRules, TheJumpsItemTypeChoosesTheBagPage) {
    EXPECT_EQ(knapsackScene::pageOf(std::nullopt), knapsackScene::kAll);
    EXPECT_EQ(knapsackScene::pageOf(1), knapsackScene::kSilver);
    EXPECT_EQ(knapsackScene::pageOf(2), knapsackScene::kSoldiers);
    EXPECT_EQ(knapsackScene::pageOf(3), knapsackScene::kFood);
    EXPECT_EQ(knapsackScene::pageOf(0), knapsackScene::kAll);
    EXPECT_EQ(knapsackScene::pageOf(4), knapsackScene::kAll);
}

TEST(PlainScreenRules, TheSignInCycleOnScreenMovesOnTheDayAfterItsLastSignIn) {
    struct Case {
        std::int64_t signedCount, day;
        bool signedToday;
        std::int64_t count;
    };
    // Each row gives the sign-ins so far, a day of the 21-day cycle and whether today is signed,
    // then the running count that day stands for. With 21 signed today, day 21 is still count 21;
    // once today is unsigned, day 1 is 21 + 1 = 22. Likewise 42 signed today keeps the second
    // cycle, where day 21 is 21 + 21 = 42.
    const Case cases[] = {
        {0, 1, false, 1},   {5, 1, true, 1},    {5, 6, false, 6},   {21, 21, true, 21},  // the finished cycle
        {21, 1, false, 22},                                                              // the next day: a new one
        {22, 1, true, 22},  {43, 1, false, 43}, {42, 21, true, 42},
    };
    for (const auto& c : cases)
        EXPECT_EQ(signScene::countOfDay(c.signedCount, c.day, c.signedToday), c.count)
            << c.signedCount << " day " << c.day;
}

TEST(PlainScreenRules, ADailyTaskIsClaimableFromItsCountUntilClaimed) {
    modules::DailyTask t{.RequireNum = 10, .CurrentNum = 9};
    EXPECT_EQ(dailyTaskScene::stateOf(t), dailyTaskScene::TaskState::InProgress);
    // Reaching the required number exactly is enough, and going past it, as 14 of 10 does below,
    // changes nothing.
    t.CurrentNum = 10;
    EXPECT_EQ(dailyTaskScene::stateOf(t), dailyTaskScene::TaskState::Claimable);
    t.CurrentNum = 14;
    EXPECT_EQ(dailyTaskScene::stateOf(t), dailyTaskScene::TaskState::Claimable);
    // The claimed mark outranks the count, which still stands at 14 here.
    t.IsGetAward = 1;
    EXPECT_EQ(dailyTaskScene::stateOf(t), dailyTaskScene::TaskState::Claimed);
}

TEST_F(PlainScreensTest, AStoreGoodHasItsLimitLessWhatWasBoughtAndNeverBelowNothing) {
    login("[]");
    auto& store = client->mod<modules::StoreMod>();
    // A Limit of 0 means unlimited, reported as nullopt, which keeps it apart from the 0 of a good
    // that is bought out.
    const modules::StoreItem limited{.StoreItemId = 2, .Limit = 5}, free{.StoreItemId = 1, .Limit = 0};
    EXPECT_EQ(storeScene::leftToBuy(limited, 9001), 5);
    // Three of good 2 bought in sale 9001 leave 5 - 3 = 2. The record is kept by sale and good
    // together, so sale 9101 still has all 5.
    store.setRoleBuyRecord(9001, 2, 3);
    EXPECT_EQ(storeScene::leftToBuy(limited, 9001), 2);
    EXPECT_EQ(storeScene::leftToBuy(limited, 9101), 5);  // another sale counts apart
    // The purchases now exceed the limit of 5, and the remainder stops at 0 instead of going
    // negative.
    store.setRoleBuyRecord(9001, 2, 7);
    EXPECT_EQ(storeScene::leftToBuy(limited, 9001), 0);
    EXPECT_EQ(storeScene::leftToBuy(free, 9001), std::nullopt);
}

/// The button below `root` whose label reads `label`.
toolkit::myWidget::Button* buttonLabelled(platform::Object& root, const std::string& label) {
    // The search is depth first and tests `root` itself before its children. The label must equal
    // one of the button's texts in full. The pointer returned owns nothing and is good only while
    // the tree holds the button.
    if (auto* b = dynamic_cast<toolkit::myWidget::Button*>(&root)) {
        const auto texts = gameUI::test::GameUiFixture::textsIn(*b);
        if (std::find(texts.begin(), texts.end(), label) != texts.end()) return b;
    }
    if (auto* g = dynamic_cast<platform::Group*>(&root))
        for (const auto& c : g->children())
            if (auto* found = buttonLabelled(*c, label)) return found;
    return nullptr;
}

TEST_F(PlainScreensTest, TheShortItemDialogReportsBackOnlyWhenTheItemWasObtained) {
    login("[]");
    // The dialog's listeners capture these counters by reference, and the counts run on through
    // all three dialogs below.
    int obtained = 0, followed = 0;
    const auto open = [&](std::int64_t item) {
        auto box = itemComposeDialog::showShortItemDialog(
            {.parent = screen, .itemId = item, .listener = [&] { ++obtained; }, .clickListener = [&] { ++followed; }});
        ms(300);
        return box;
    };
    auto box = open(508);
    box->onClose();
    ms(300);
    EXPECT_FALSE(box.exists());
    EXPECT_EQ(obtained, 0);  // closed empty-handed

    box = open(508);
    // The item arrives while the dialog is open; closing it with the back key then leaves exactly
    // one report, where the first dialog left none.
    client->mod<modules::ItemMod>().saveAward({.ItemId = 508, .Num = 1});
    backKey();
    ms(300);
    EXPECT_FALSE(box.exists());
    EXPECT_EQ(obtained, 1);

    box = open(583);  // sold as a jump: its way out is a button
    auto* way = buttonLabelled(*box, "Endless war");
    // Stops the test here if the button is missing, since the next line dereferences it.
    ASSERT_NE(way, nullptr);
    way->release();
    ms(300);
    EXPECT_EQ(followed, 1);
    EXPECT_FALSE(box.exists());
}

TEST_F(PlainScreensTest, OpeningTheSettingsKeepsTheStoredVolumes) {
    login("[]");
    auto& archive = client->mod<session::ArchiveMod>();
    // Both volumes are stored before the board is built, because the test is about what opening
    // does to existing values. They differ, so a mix-up of the two would show.
    archive.set(settingScene::kMusicVolume, 0.6);
    archive.set(settingScene::kVoiceVolume, 0.25);
    auto board = settingScene::new_();
    screen->insert(board.lock());
    ms(100);
    auto& music = client->mod<session::MusicMod>();
    // A volume that was never set reads as -1, which cannot match an expected value.
    EXPECT_DOUBLE_EQ(music.getVolume(settingScene::kMusicVolume).value_or(-1), 0.6);
    EXPECT_DOUBLE_EQ(music.getVolume(settingScene::kVoiceVolume).value_or(-1), 0.25);
}

TEST_F(PlainScreensTest, APressOfPlusOrMinusMovesAVolumeByATenth) {
    login("[]");
    auto& archive = client->mod<session::ArchiveMod>();
    archive.set(settingScene::kMusicVolume, 0.6);
    archive.set(settingScene::kVoiceVolume, 0.3);
    auto board = settingScene::new_();
    screen->insert(board.lock());
    ms(100);
    // Each slider carries its volume's key as its name. A missing object or one of another type
    // gives null, which the assertions below catch before use.
    auto* musicSlider =
        dynamic_cast<toolkit::common::QuantitySlider*>(ost::test::named(*board.lock(), settingScene::kMusicVolume));
    auto* voiceSlider =
        dynamic_cast<toolkit::common::QuantitySlider*>(ost::test::named(*board.lock(), settingScene::kVoiceVolume));
    ASSERT_NE(musicSlider, nullptr);
    ASSERT_NE(voiceSlider, nullptr);
    // Read before the tap, as the last check measures how far the knob has travelled from here.
    const double knobBefore = musicSlider->handlerGroup->x;
    tapOn(*musicSlider->btnPlus);
    ms(50);
    tapOn(*voiceSlider->btnReduce);
    ms(50);
    auto& music = client->mod<session::MusicMod>();
    // Compared with a tolerance because tenths are not exact in binary: 0.3 - 0.1 gives slightly
    // less than 0.2.
    EXPECT_NEAR(music.getVolume(settingScene::kMusicVolume).value_or(-1), 0.7, 1e-9);
    EXPECT_NEAR(music.getVolume(settingScene::kVoiceVolume).value_or(-1), 0.2, 1e-9);
    EXPECT_GE(musicSlider->handlerGroup->x - knobBefore, 15) << "the knob moves far enough to be seen";
}

}  // namespace
}  // namespace ost::scene::test
