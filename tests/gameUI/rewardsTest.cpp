/*
 * Plays the item-use popups, reward prompts, result boxes, star rows and the fight dialog on a
 * simulated screen and clock, and checks their layout, their listeners and what is left once they
 * go. The helpers at the top build reward items and search the object tree for a type, a button
 * label or a text, so that tests find parts by what they show. Some builders take a `parent`;
 * others return an object that the test must insert into `parent` before time runs. Closing is
 * checked by counting listener calls, often with more time run afterwards to catch a second call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/module.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/figures/ministerBadges.hpp"
#include "gameUI/parts/commaText.hpp"
#include "gameUI/popups/fightMinisters.hpp"
#include "gameUI/popups/itemUsePopup.hpp"
#include "gameUI/rewards/awardBoxes.hpp"
#include "gameUI/rewards/battleResult.hpp"
#include "gameUI/rewards/rewardPrompt.hpp"
#include "gameUiFixture.hpp"
#include "modules/economy/itemMod.hpp"

namespace ost::gameUI::test {
namespace {

using namespace gameUi;

IconItem rewardItem(std::int64_t id, std::int64_t num) {
    return IconItem(modules::ItemRecord{.ItemId = id, .Num = num});
}

// The amount of 10 matters only in that it is not 0: the reward prompt leaves out records whose
// `Num` is 0.
std::vector<IconItem> items(std::initializer_list<std::int64_t> ids) {
    std::vector<IconItem> out;
    for (auto id : ids) out.push_back(rewardItem(id, 10));
    return out;
}

// Walks the tree breadth first, the root included, and returns the first object of type T that
// satisfies `match`; with no `match` the type alone decides. The loop goes by index because `walk`
// grows inside it. The pointer is not owning and is good only while the tree keeps the object.
template <class T>
T* findIn(platform::Object& root, const std::function<bool(T&)>& match = {}) {
    std::vector<platform::Object*> walk{&root};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (auto* t = dynamic_cast<T*>(walk[i]); t && (!match || match(*t))) return t;
        if (auto* g = dynamic_cast<platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
    }
    return nullptr;
}

// The label must be the whole of one of the button's texts. Only the button's own `isVisible` is
// asked, not that of the groups around it. The result is nullptr when there is no such button, so
// a caller that dereferences it relies on the button being there.
toolkit::myWidget::Button* shownButtonWith(platform::Object& root, const std::string& label) {
    return findIn<toolkit::myWidget::Button>(root, [&](toolkit::myWidget::Button& b) {
        const auto texts = GameUiFixture::textsIn(b);
        return b.isVisible && std::find(texts.begin(), texts.end(), label) != texts.end();
    });
}

// Compares whole texts, so "5" is not found in "5/5".
bool shows(const platform::Object& root, const std::string& text) {
    const auto texts = GameUiFixture::textsIn(root);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

struct RewardsTest : GameUiFixture {
    platform::Ref<platform::Group> parent = platform::create<platform::Group>(platform::Parent(screen));
    std::vector<std::string> heard;
    // Looks the key up at each call, so labels should be fetched after `restart` has changed the
    // language, not before.
    std::string tr(std::string_view key) { return toolkit::ui().langFile(key); }
};

// ---- Item use

TEST_F(RewardsTest, TheUseSliderStopsAtItsCapUnderARealDrag) {
    std::vector<std::int64_t> used;
    // Twelve are held but the limit is 5, so the slider's upper end must come from the limit.
    auto popup = itemUsePopup({.item = rewardItem(508, 12),
                               .limite_count = 5,
                               .listener = [&](std::int64_t n) { used.push_back(n); },
                               .parent = parent});
    ms(300);
    EXPECT_TRUE(shows(*popup, "1/5"));
    auto& handle = *popup->slideBar->handlerGroup;
    const Rect r = handle.contentBounds();
    const Vec2 from{(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
    // The drag starts at the middle of the handle, where a finger would take it, and runs 900 to
    // the right. The count must stop at 5 on the way and not go on to the 12 held.
    drag(from, {from.x + 900, from.y}, 12);
    EXPECT_EQ(popup->count(), 5);
    EXPECT_TRUE(shows(*popup, "5/5"));
    tapOn(*shownButtonWith(*popup, tr("Public_Use")));
    EXPECT_EQ(used, std::vector<std::int64_t>{5});
    EXPECT_FALSE(popup.exists());
    expectNothingLeft("slider popup");
}

// The item box's name, description and source end above the use button in every language; in Arabic, whose lines
// are taller, a description on two rows ran under it.
TEST_F(RewardsTest, TheItemBoxesLinesEndAboveItsButtonInEveryLanguage) {
    for (const char* lang : {"en", "zh-cn", "ar"}) {
        restart(lang);
        auto holder = platform::create<platform::Group>(platform::Parent(screen));
        frame::reverseUI::reverseUI(*holder);  // as the screens that open it are, on right-to-left screens
        auto box = showUseItemBox({.item = rewardItem(512, 4), .parent = holder, .listener = [](PopupBox&) {}});
        ms(600);
        const auto* use = shownButtonWith(*box, tr("Public_Use"));
        ASSERT_NE(use, nullptr) << lang;
        const double buttonTop = use->contentBounds().yMin;
        int lines = 0;
        // The name, description and source are recognised by their x of exactly -150. The count of
        // 3 below guards this: if the column were moved, no line would match and the comparison
        // with the button would never run.
        for (const auto& child : box->gOther->children())
            if (const auto* t = dynamic_cast<const platform::Text*>(child.get()); t && t->x == -150) {
                ++lines;
                EXPECT_LE(t->contentBounds().yMax, buttonTop) << lang << ": \"" << t->text() << "\"";
            }
        EXPECT_EQ(lines, 3) << lang;
        holder.remove();
        ms(100);
    }
}

// With `minNum` 3 the popup opens at 3, and using it without touching the slider sends 3. The "12"
// can only be the icon's count, since the slider's text reads "3/10".
TEST_F(RewardsTest, TheStartingCountIsTheMinimumAndTheCountOnTheIconIsOnUnlessPassed) {
    std::vector<std::int64_t> used;
    auto popup = itemUsePopup({.item = rewardItem(508, 12),
                               .limite_count = 10,
                               .minNum = 3,
                               .listener = [&](std::int64_t n) { used.push_back(n); },
                               .parent = parent});
    ms(300);
    EXPECT_TRUE(shows(*popup, "3/10"));
    EXPECT_TRUE(shows(*popup, "12"));  // the icon's count
    tapOn(*shownButtonWith(*popup, tr("Public_Use")));
    EXPECT_EQ(used, std::vector<std::int64_t>{3});
    auto hidden = itemUsePopup({.item = rewardItem(508, 12), .parent = parent, .isShowNum = false});
    EXPECT_FALSE(shows(*hidden, "12"));
}

TEST_F(RewardsTest, MultiBuyShowsPointsOrTheCostOnItsButtonAndBuysTheChosenCount) {
    std::vector<std::int64_t> bought;
    auto points = itemUsePopup({.item = rewardItem(102, 10),
                                .listener = [&](std::int64_t n) { bought.push_back(n); },
                                .parent = parent,
                                .isMulBuy = true});
    // The first argument chooses where the price goes: true shows a line of points, false puts the
    // cost on the buy button. The mode is set before `update`, because the amount shown is the
    // count times the 20 given here: 4 times 20 makes the 80 beside the 500 held.
    points->setMulBuyMode(true, {.ItemId = 36, .Num = 500}, 20);
    points->update(4);
    EXPECT_TRUE(shows(*points, "Points: 500/80"));
    ms(300);
    tapOn(*points->btnBuy);
    EXPECT_EQ(bought, std::vector<std::int64_t>{4});

    auto gold = itemUsePopup({.item = rewardItem(101, 10), .parent = parent, .isMulBuy = true});
    gold->setMulBuyMode(false, {.ItemId = 1, .Num = 900}, 20);
    gold->update(3);
    // Three at 20 each make 60, shown against the 900 held.
    EXPECT_TRUE(shows(*gold->btnBuy, "900/60"));
    // Passes if no visible button bears the use label, or if the one found is the buy button
    // itself; a separate use button beside it is what must not appear.
    EXPECT_FALSE(shownButtonWith(*gold, tr("Public_Use")) &&
                 shownButtonWith(*gold, tr("Public_Use")) != gold->btnBuy.get());
}

// The limit is tried from both sides. At 999 the OK listener runs within the call and nothing is
// added to `parent`; at 1000 the question appears and no listener runs until a button is tapped.
TEST_F(RewardsTest, ASpendingIsConfirmedFromAThousandOnAndEitherButtonClosesTheQuestion) {
    confirmWhetherToUse({.costNum = 999, .gParent = parent, .okListener = [&] { heard.push_back("ok"); }});
    EXPECT_EQ(heard, std::vector<std::string>{"ok"});
    EXPECT_EQ(parent->numChildren(), 0);
    for (const auto* key : {"Public_Cancel", "Ui_GameUi_CreateTipPrompt_Btn_Determine"}) {
        heard.clear();
        confirmWhetherToUse({.costNum = 1000,
                             .gParent = parent,
                             .okListener = [&] { heard.push_back("ok"); },
                             .cancelListener = [&] { heard.push_back("cancel"); }});
        ms(300);
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(shows(*parent, "Spend 1000 gold?"));
        tapOn(*shownButtonWith(*parent, tr(key)));
        EXPECT_EQ(heard.size(), 1u);
        // The key is turned into a string because `==` between two C strings would compare their
        // addresses.
        EXPECT_EQ(heard[0], std::string(key) == "Public_Cancel" ? "cancel" : "ok");
        expectNothingLeft(key);
    }
}

// ---- Reward prompts

TEST_F(RewardsTest, ARewardPromptClosesOnceByBackKeyTapOrTimer) {
    enum Road { byBackKey, byTap, byTimer };
    // The timer is switched off for the back key, so only the key can have closed that prompt. For
    // the tap it stays on, which lets the later wait show whether the timer still fires after the
    // prompt has gone.
    for (const Road road : {byBackKey, byTap, byTimer}) {
        int closed = 0;
        auto prompt = createRewardPrompt(
            {.awardData = items({1, 2, 3}), .isTimer = road != byBackKey, .listener = [&] { ++closed; }});
        parent->insert(prompt.lock());
        ms(100);
        EXPECT_EQ(closed, 0);
        if (road == byBackKey) backKey();
        if (road == byTap) tap({10, 10});
        if (road == byTimer) ms(3000);
        EXPECT_EQ(closed, 1) << road;
        EXPECT_FALSE(prompt.exists());
        ms(3500);  // a timer that outlived the prompt would fire here
        EXPECT_EQ(closed, 1) << road;
        expectNothingLeft("reward prompt");
    }
}

// The icons stand 150 apart and come into view one after another: the first at once, the third
// within 210 ms. With seven rewards the banner is 150 higher, 407 in place of 257, and `item_list`
// stays empty, so it cannot be used to reach the icons there.
TEST_F(RewardsTest, ARewardPromptLaysOutItsIconsAndRevealsThemInTurn) {
    auto three = createRewardPrompt({.awardData = items({1, 2, 3})});
    parent->insert(three.lock());
    ASSERT_EQ(three->item_list.size(), 3u);
    EXPECT_DOUBLE_EQ(three->item_list[1]->x - three->item_list[0]->x, 150);
    EXPECT_DOUBLE_EQ(three->banner->height(), 257);
    EXPECT_TRUE(three->item_list[0]->isVisible);
    EXPECT_FALSE(three->item_list[2]->isVisible);
    ms(210);
    EXPECT_TRUE(three->item_list[2]->isVisible);
    three->removeSelf();

    auto seven = createRewardPrompt({.awardData = items({1, 2, 3, 5, 6, 7, 8})});
    parent->insert(seven.lock());
    EXPECT_DOUBLE_EQ(seven->banner->height(), 257 + 150);
    EXPECT_TRUE(seven->item_list.empty());
    seven->removeSelf();

    // Of the four records, `deleteList` removes both with id 2, whatever their amounts, and id 3
    // falls out because its amount is 0. Only id 5 is left.
    auto filtered = createRewardPrompt(
        {.awardData = std::vector<IconItem>{rewardItem(2, 5), rewardItem(2, 7), rewardItem(3, 0), rewardItem(5, 1)},
         .deleteList = {2}});
    parent->insert(filtered.lock());
    ASSERT_EQ(filtered->item_list.size(), 1u);
    EXPECT_EQ(filtered->item_list[0]->record->ItemId, 5);
    filtered->removeSelf();

    // A list that was passed but is empty stays empty, even though an extra item is given. It is
    // not replaced by the default rewards.
    auto empty = createRewardPrompt({.awardData = std::vector<IconItem>{}, .extraItem = items({1})});
    parent->insert(empty.lock());
    EXPECT_TRUE(empty->item_list.empty());
    empty->removeSelf();
    expectNothingLeft("reward layouts");
}

// Without `awardData` the prompt takes the list held by `ItemMod` and changes it there: id 3 with
// amount 0 is dropped and the extra id 5 is added, so {2, 3} becomes {2, 5}. Code that reads that
// list afterwards sees the changed one.
TEST_F(RewardsTest, TheDefaultRewardsArePreparedInPlace) {
    // Must be a reference; a copy would not show what the prompt does to the module's list.
    auto& list = frame::mod<modules::ItemMod>().tempItemData();
    list = {{.ItemId = 2, .Num = 10}, {.ItemId = 3, .Num = 0}};
    auto prompt = createRewardPrompt({.extraItem = items({5})});
    parent->insert(prompt.lock());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].ItemId, 2);
    EXPECT_EQ(list[1].ItemId, 5);
}

// ---- Result displays

TEST_F(RewardsTest, TheResultBoxCountdownFollowsItsOnUnlessPresentFlags) {
    int closed = 0;
    // `isShowCountdown` hides only the text. The box still closes by itself, some time after 1100
    // ms and by 2100 ms.
    auto hidden = createBattleEndBox({.isShowCountdown = false, .listener = [&] { ++closed; }});
    parent->insert(hidden.lock());
    EXPECT_FALSE(hidden->countdownText->isVisible);
    ms(1100);
    EXPECT_EQ(closed, 0);
    ms(1000);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(hidden.exists());

    // `isCountdown` false stops the closing itself: the box is still open at 2500 ms, when the
    // first one had long gone, and shows a fixed line. The back key then closes it, which brings
    // the shared count to 2.
    auto open = createBattleEndBox({.isCountdown = false, .listener = [&] { ++closed; }});
    parent->insert(open.lock());
    ms(2500);
    EXPECT_TRUE(open.exists());
    EXPECT_TRUE(shows(*open, tr("DailyTaskScene_DailyTaskScene_RewardDescription")));
    backKey();
    EXPECT_EQ(closed, 2);
    expectNothingLeft("result boxes");
}

// `onremove` may be called directly and more than once, but the listener runs only the first time.
// Removing the parent is not a close: the second box goes without calling its listener, so the
// count stays at 1.
TEST_F(RewardsTest, ADirectOnremoveOrARemovedParentLeavesNoEntryBehind) {
    int closed = 0;
    auto box = createBattleEndBox({.listener = [&] { ++closed; }});
    parent->insert(box.lock());
    box->onremove();
    box->onremove();
    EXPECT_EQ(closed, 1);
    expectNothingLeft("direct onremove");

    auto other = createBattleEndBox({.listener = [&] { ++closed; }});
    parent->insert(other.lock());
    ms(100);
    parent->removeSelf();
    EXPECT_EQ(closed, 1);
    expectNothingLeft("removed parent");
}

TEST_F(RewardsTest, ManyRewardsTakeAScrollingGridOfSix) {
    auto six = createBattleEndBox({.item_list = std::vector<IconItem>(6, rewardItem(1, 1)), .isManyItems = true});
    auto seven = createBattleEndBox({.item_list = std::vector<IconItem>(7, rewardItem(1, 1)), .isManyItems = true});
    auto nineteen = createBattleEndBox({.item_list = std::vector<IconItem>(19, rewardItem(1, 1)), .isManyItems = true});
    // A row takes 154 * 0.65 + 20 = 120.1. Six icons fill one row and seven need two, hence the
    // difference of one cell.
    const double cell = 154 * 0.65 + 20;
    EXPECT_DOUBLE_EQ(seven->bg->height() - six->bg->height(), cell);
    // Nineteen icons need four rows, but the box grows for three only: 360.3 + 20 + 390 = 770.3.
    // The last icon starts the fourth row, three cells below the first, and is reached by
    // scrolling.
    EXPECT_DOUBLE_EQ(nineteen->bg->height(), 3 * cell + 20 + 390);
    EXPECT_DOUBLE_EQ(nineteen->icons[18]->y - nineteen->icons[0]->y, 3 * cell);
}

// After the text is typed out the strip pauses and then finishes by itself. A tap in that pause
// finishes it early, and the pause's own end must not call the listener again; the last wait of
// 1000 ms runs well past it.
TEST_F(RewardsTest, ABossStripTappedAfterTypingClosesOnce) {
    int finished = 0;
    auto panel =
        createBossBottomPanel({.parent = parent, .text = "Hold the pass.", .textFinishListener = [&] { ++finished; }});
    ms(14 * 30 + 100);  // typed, within the 500 ms pause
    tap({20, 20});
    ms(250);
    EXPECT_EQ(finished, 1);
    ms(1000);
    EXPECT_EQ(finished, 1);
    expectNothingLeft("boss strip");
}

// The second press follows at once, with no time run between them, and must not count again.
TEST_F(RewardsTest, TheGuessFailureClosesByBackKey) {
    int closed = 0;
    auto box = drawGuessFailure({.sTxt = "Not this time.", .listener = [&] { ++closed; }});
    parent->insert(box.lock());
    backKey();
    backKey();
    EXPECT_EQ(closed, 1);
    expectNothingLeft("guess failure");
}

// ---- Badges and the fight dialog

TEST_F(RewardsTest, AStarRowShowsTiersOfFive) {
    auto row = ministerUI::getStars({.parent = parent});
    // One row object goes through all the cases, so `update` must also clear the stars of the case
    // before. For 1 to 25 the number of stars is (n - 1) % 5 + 1: 6 starts a new tier with one
    // star, 25 ends a tier with five. Both 0 and 26 hide the row, but the return value tells them
    // apart.
    const struct {
        int n;
        ministerUI::StarsShown shown;
        std::size_t stars;
    } cases[] = {{5, ministerUI::StarsShown::row, 5},
                 {6, ministerUI::StarsShown::row, 1},
                 {25, ministerUI::StarsShown::row, 5},
                 {0, ministerUI::StarsShown::none, 0},
                 {26, ministerUI::StarsShown::beyondRange, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(row->update(c.n), c.shown) << c.n;
        EXPECT_EQ(row->stars.size(), c.stars) << c.n;
        EXPECT_EQ(row->isVisible, c.shown == ministerUI::StarsShown::row) << c.n;
    }
    auto halo = ministerUI::getHaloIcon({.counsellorType = 1, .haloNum = 1, .parent = parent});
    const auto* picture = dynamic_cast<const platform::Image*>(halo->picture.get());
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->hasPicture()) << "the halo is a frame of the minister pack";
    // Unlike the star row, the halo stays visible at 0 and is hidden only beyond the range.
    halo->update(0);
    EXPECT_TRUE(halo->isVisible);
    halo->update(26);
    EXPECT_FALSE(halo->isVisible);
}

TEST_F(RewardsTest, TheBeautiesStarRowCentresItsStarsAroundTheGroupsPlace) {
    struct Case {
        int num;
        std::vector<double> xs;
    };
    for (const auto& c : {Case{3, {-5, 0, 5}}, Case{2, {-2.5, 2.5}}, Case{0, {}}}) {
        auto row = createStar({.num = c.num, .scale = 0.5, .x = 40, .y = 7});
        std::vector<double> xs;
        for (const auto& star : row->children()) {
            xs.push_back(star->x);
            EXPECT_DOUBLE_EQ(star->xScale, 0.5);
        }
        EXPECT_EQ(xs, c.xs) << c.num;
        EXPECT_DOUBLE_EQ(row->x, 40);
        EXPECT_DOUBLE_EQ(row->y, 7);
        row.remove();
    }
}

// The labels and values are matched by key, not by position. An update changes only the keys it
// names: key 1 becomes "7" while key 2 keeps its "0".
TEST_F(RewardsTest, MemberInfoShowsZerosUntilUpdated) {
    auto info = createMemberInfo(platform::Parent(parent), {{1, {0, 0}}, {2, {0, 40}}}, {{1, "Rank:"}, {2, "Power:"}},
                                 300, 1001, 1004);
    EXPECT_EQ(info->txtRight[1]->text(), "0");
    info->updateMemberInfo({{1, "7"}});
    EXPECT_EQ(info->txtRight[1]->text(), "7");
    EXPECT_EQ(info->txtRight[2]->text(), "0");
}

// The sort listener returns an empty optional, meaning it supplies no new list, and the dialog
// must flip its order and its button's label by itself. Minister 2 offers recovery in place of
// selection, so the select button can only belong to minister 1, in whichever order the cards
// stand.
TEST_F(RewardsTest, TheFightDialogFlipsItsOrderAndSendsTheChosenMinister) {
    std::vector<std::int64_t> chosen;
    std::vector<bool> flags;
    const std::vector<FightMinister> list{{.CounsellorId = 1},
                                          {.CounsellorId = 2, .state = BattleState::foughtMayRecover}};
    auto dialog = craeteFightMinistersDialog(
        {.counsellors = list,
         .counsellorDispatched = list[1],
         .sortListener =
             [&](bool flag) {
                 flags.push_back(flag);
                 return std::optional<std::vector<FightMinister>>{};
             },
         .battleListener = [&](const FightMinister& m) { chosen.push_back(m.CounsellorId); }});
    parent->insert(dialog.lock());
    ms(300);
    EXPECT_TRUE(shows(*dialog, tr("Ui_GameUi_CraeteFightMinistersDialog_Txt_Dispatch")));
    EXPECT_TRUE(shownButtonWith(*dialog, tr("Ui_GameUi_CraeteFightMinistersDialog_Btn_Recover")));
    tapOn(*dialog->btnSort);
    EXPECT_EQ(flags, std::vector<bool>{true});
    EXPECT_TRUE(shows(*dialog->btnSort, tr("Public_PowerLow")));
    ms(100);
    tapOn(*shownButtonWith(*dialog, tr("Ui_GameUi_CraeteFightMinistersDialog_Btn_Select")));
    EXPECT_EQ(chosen, std::vector<std::int64_t>{1});
    ms(100);
    EXPECT_FALSE(dialog.exists());
    expectNothingLeft("fight dialog");
}

TEST_F(RewardsTest, InArabicEachCardsPowerStandsBesideItsIconNotUnderIt) {
    restart("ar");
    const std::vector<FightMinister> list{{.CounsellorId = 1}, {.CounsellorId = 2}};
    auto dialog = craeteFightMinistersDialog({.counsellors = list});
    parent->insert(dialog.lock());
    parent->xScale = -1, parent->x = 750;  // mirrored with its screen
    ms(300);
    // Counts the number and icon pairs that were compared. It must reach 2, one for each minister,
    // or the search has missed a card.
    int strips = 0;
    std::vector<const platform::Object*> walk{dialog.get()};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const auto* g = dynamic_cast<const platform::Group*>(walk[i]);
        if (!g) continue;
        const auto& children = g->children();
        for (std::size_t k = 0; k < children.size(); ++k) {
            walk.push_back(children[k].get());
            const auto* power = dynamic_cast<const platform::Text*>(children[k].get());
            // The next sibling is read below, so a text that is the last child is skipped. Empty
            // texts are excluded by name because `all_of` is true for an empty range.
            if (!power || power->text().empty() || k + 1 == children.size() ||
                !std::all_of(power->text().begin(), power->text().end(), ::isdigit))
                continue;
            // The power icon, a small picture, follows its number on the strip.
            const Rect number = power->contentBounds(), icon = children[k + 1]->contentBounds();
            // A number followed by something wider than 30 is some other figure on the card, not
            // the power.
            if (icon.xMax - icon.xMin > 30) continue;
            // Either side will do, since mirroring may put the icon left or right of its number;
            // what must not happen is an overlap.
            EXPECT_TRUE(number.xMin >= icon.xMax || number.xMax <= icon.xMin) << power->text();
            ++strips;
        }
    }
    EXPECT_EQ(strips, 2);
}

}  // namespace
}  // namespace ost::gameUI::test
