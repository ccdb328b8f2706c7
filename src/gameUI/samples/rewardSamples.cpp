/*
 * Builds the catalogue screens for item use, rewards, badges and battle results, with one function
 * to a screen. A sample receives a full-screen group, lays the court picture into it and then
 * opens its display there. Displays that are given a parent get the group as a Ref, and those
 * called without one are put in afterwards, through place or a direct insert. The item, items and
 * pairs helpers supply fixed ids and amounts, so the lists come out the same on each run.
 * rewardSamples ties the functions to their catalogue names.
 */
#include "gameUI/samples/rewardSamples.hpp"

#include <algorithm>

#include "frame/module.hpp"
#include "frame/reLib.hpp"
#include "gameUI/figures/attributeDisplays.hpp"
#include "gameUI/figures/ministerBadges.hpp"
#include "gameUI/parts/commaText.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/fightMinisters.hpp"
#include "gameUI/popups/itemUsePopup.hpp"
#include "gameUI/rewards/awardBoxes.hpp"
#include "gameUI/rewards/battleResult.hpp"
#include "gameUI/rewards/rewardPrompt.hpp"
#include "modules/court/ministerRecords.hpp"
#include "modules/economy/itemMod.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::samples {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;
using namespace gameUi;

using toolkit::samples::mirrored;

namespace {

// The text is looked up when a sample is built, not when the list of samples is made, since the
// list holds only functions.
std::string tr(std::string_view key) { return ui().langFile(key); }

Ref<Group> self(Group& g) { return selfOf(g); }

IconItem item(std::int64_t id, std::int64_t num) { return IconItem(modules::ItemRecord{.ItemId = id, .Num = num}); }

// Walks the id table, starting over at its end, with amounts rising by 100. The table has 30 ids,
// so items(3) gives ids 1, 2 and 3 with 100, 200 and 300, and a 31st item would be id 1 again with
// 3100.
std::vector<IconItem> items(std::size_t n) {
    static constexpr std::int64_t kIds[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  101, 102, 103,
                                            104, 105, 114, 113, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211};
    std::vector<IconItem> out;
    for (std::size_t i = 0; i < n; ++i) out.push_back(item(kIds[i % std::size(kIds)], std::int64_t(100 * (i + 1))));
    return out;
}

// The same list as items(n), cut down to id and amount: pairs(2) is id 1 with 100 and id 2 with
// 200.
std::vector<modules::AwardPair> pairs(std::size_t n) {
    std::vector<modules::AwardPair> out;
    for (const auto& r : items(n)) out.push_back({.itemId = r.ItemId, .num = r.Num});
    return out;
}

// A painted court behind the dialogs, as the screens that open them show.
void ground(Group& screen) {
    // Samples call this before anything else, because the picture shares the group with the
    // display and has to lie behind it.
    auto bg = frame::newImage(Parent(screen), "assets/unpack/bg/bg256.jpg");
    bg->x = ui().HALF_W(), bg->y = ui().HALF_H();
    adaptImg(*bg, ui().SCREEN_H());
}

// For displays that were built without a parent. A Ref that refers to nothing is passed over,
// which leaves just the background. insert takes a shared pointer while get gives a plain one,
// hence shared_from_this.
void place(Group& screen, const Ref<platform::Object>& object) {
    if (auto* o = object.get()) screen.insert(o->shared_from_this());
}

// ---- Item use

void sampleItemUse(Group& screen) {
    ground(screen);
    itemUsePopup({.item = item(508, 12), .limite_count = 5, .parent = self(screen), .title = tr("Public_Use")});
}

void sampleItemUseText(Group& screen) {
    ground(screen);
    itemUsePopup({.item = item(509, 3),
                  .parent = self(screen),
                  .text = tr("GameUiRewards_Sample_Use_Text"),
                  .isShowNum = false});
}

void sampleItemUseMulBuy(Group& screen) {
    ground(screen);
    auto popup = itemUsePopup({.item = item(101, 20), .parent = self(screen), .isMulBuy = true, .expandScale = 0.5});
    // The mode is a call on the finished popup, not one of its parameters. This form passes false
    // and an item without an amount; sampleItemUsePoints passes true and 500 of item 36.
    popup->setMulBuyMode(false, {.ItemId = 1}, 20);
}

void sampleItemUsePoints(Group& screen) {
    ground(screen);
    auto popup = itemUsePopup({.item = item(102, 10),
                               .parent = self(screen),
                               .btnText = tr("GameUiRewards_Sample_FixNum"),
                               .isMulBuy = true,
                               .imgType = ImgType::popup});
    popup->setMulBuyMode(true, {.ItemId = 36, .Num = 500}, 20);
}

void sampleItemUseFixNum(Group& screen) {
    ground(screen);
    place(screen, itemUsePopupFixNum({.item = item(508, 1), .itemPrice = 1, .buyNum = "200"}));
}

void sampleSingleItemUse(Group& screen) {
    ground(screen);
    // The popup is opened for an item the player holds.
    auto& bag = frame::mod<modules::ItemMod>();
    // saveAward changes the shared item module, and nothing here takes the six pieces back. The
    // check leaves an existing record as it is, so reopening the sample does not add six more
    // while that record lasts.
    if (!bag.getItemInfo(509)) bag.saveAward({.ItemId = 509, .Num = 6});
    place(screen, singleItemUsePopup({.itemId = 509}));
}

void sampleUseItemBox(Group& screen) {
    ground(screen);
    showUseItemBox({.item = item(512, 4),
                    .title = tr("Public_Use"),
                    .tip = tr("GameUiRewards_Sample_Use_Tip"),
                    .parent = self(screen),
                    .listener = [](PopupBox& box) { box.onClose(); }});
}

void sampleConfirmWhetherToUse(Group& screen) {
    ground(screen);
    confirmWhetherToUse({.costNum = 1200, .gParent = self(screen)});
}

void sampleRankUpOver(Group& screen) {
    ground(screen);
    promptRankUpOver({.parent = self(screen), .name = tr("GameUiRewards_Sample_Rank_First")});
}

// ---- Rewards

void sampleRewardPrompt(Group& screen) {
    ground(screen);
    place(screen, createRewardPrompt({.awardData = items(3)}));
}

void sampleRewardPromptMany(Group& screen) {
    ground(screen);
    place(screen, createRewardPrompt({.awardData = items(7), .isTimer = true, .countTime = 60000}));
}

void sampleAwardBox(Group& screen) {
    ground(screen);
    // Thirty is the length of the id table in items, so no id appears twice.
    showAwardBox({.parent = self(screen), .tItems = items(30)});
}

void sampleStageAward(Group& screen) {
    ground(screen);
    place(screen, showStageAward({.text1 = tr("GameUiRewards_Sample_Stage_Line"),
                                  .text2 = tr("GameUiRewards_Sample_Stage_First"),
                                  .text3 = tr("GameUiRewards_Sample_Stage_Star"),
                                  .tAward1 = pairs(4),
                                  .tAward2 = pairs(8)}));
}

void sampleRewardItemPopup(Group& screen) {
    ground(screen);
    showRewardItemPopup({.data = pairs(8), .parent = self(screen)});
}

void sampleRankingReward(Group& screen) {
    ground(screen);
    place(screen,
          createRankingReward({.item = std::vector<IconItem>{item(1, 20)},
                               .text = {tr("GameUiRewards_Sample_Rank_First"), tr("GameUiRewards_Sample_Rank_Second"),
                                        tr("GameUiRewards_Sample_Rank_Third")},
                               .isRank = true}));
}

void sampleRewardGrid(Group& screen) {
    ground(screen);
    rewardUI::newPrompt({.parent = self(screen), .awardData = items(9)});
}

void sampleAwardPreview(Group& screen) {
    ground(screen);
    rewardUI::showAwardPreview(
        {.parent = self(screen), .itemList = pairs(5), .str = tr("GameUiRewards_Sample_Stage_Star")});
}

// ---- Badges

void sampleMinisterBadges(Group& screen) {
    ground(screen);
    auto& u = ui();
    auto heading = getAttributeCompo({.text = tr("GameUiRewards_Sample_Heading"), .isHaveBg = true, .isLine = true});
    screen.insert(heading.lock());
    heading->y = 200;
    auto row = platform::create<Group>(Parent(screen));
    row->x = u.HALF_W() - 240, row->y = 390;
    int column = 0;
    // column advances once per entry, giving x of 0, 120, 240, 360 and 480 for the counts 3, 5, 6,
    // 13 and 25. The row starts 240 left of the middle, so the five positions are centred on the
    // screen.
    for (int n : {3, 5, 6, 13, 25}) {
        auto stars = ministerUI::getStars({.parent = row, .x = 120.0 * column++, .y = 0});
        stars->update(n);
    }
    auto halos = platform::create<Group>(Parent(screen));
    halos->x = u.HALF_W() - 240, halos->y = 500;
    // Types 1 to 5 get the values 4, 8, 12, 16 and 20. The x is set on the returned icon here,
    // whereas getStars and getPeerageIcon are given it as a parameter.
    for (int t = 1; t <= 5; ++t) {
        auto halo = ministerUI::getHaloIcon({.counsellorType = t, .haloNum = 1, .parent = halos});
        halo->x = 120.0 * (t - 1);
        halo->update(t * 4);
    }
    auto badges = platform::create<Group>(Parent(screen));
    badges->x = u.HALF_W() - 240, badges->y = 640;
    for (int p = 1; p <= 5; ++p) {
        auto badge = ministerUI::getPeerageIcon({.parent = badges, .x = 120.0 * (p - 1), .scale = 0.8});
        badge->update(modules::RoleCounsellor{.CounsellorId = 1, .Lv = 60 * p, .Peerages = p});
    }
    // The four-attribute panel writes its values dark on faint bars: the screens that show it stand it on a light
    // page, as the sample does.
    auto page = createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image150.png",
                                            .cornerWidth = 80,
                                            .cornerHeight = 80,
                                            .width = 620,
                                            .height = 170},
                                           Parent(screen));
    // The page is created before the attributes are inserted, so that it lies behind their values.
    page->x = u.HALF_W() - 40, page->y = 795;
    auto attributes = getMinisterAttribute({1520, 980, 1204, 760}, std::nullopt, false);
    screen.insert(attributes.lock());
    attributes->x = u.HALF_W() - 190, attributes->y = 760;
    auto power = getAttributeCompo(
        {.imgPatternUrl = "assets/unpack/other/pattern/4.png", .isShowPower = true, .textPower = "4468"});
    screen.insert(power.lock());
    power->x = u.HALF_W(), power->y = 920;
    // Positions, labels and the values set below are matched by the keys 1 to 3, so a new row
    // needs an entry in all three lists. Rows are 44 apart.
    auto info = createMemberInfo(Parent(screen), {{1, {0, 0}}, {2, {0, 44}}, {3, {0, 88}}},
                                 {{1, tr("GameUiRewards_Sample_Label_Level")},
                                  {2, tr("GameUiRewards_Sample_Label_Power")},
                                  {3, tr("GameUiRewards_Sample_Label_Alliance")}},
                                 360, 1001, 1010, 26);
    info->x = u.HALF_W() - 180, info->y = 1190;
    info->updateMemberInfo({{1, "7"}, {2, "1,268,400"}, {3, tr("GameUiRewards_Sample_AllianceName")}});
}

void sampleFightMinisters(Group& screen) {
    ground(screen);
    std::vector<FightMinister> list;
    // Levels are 20 + id * 7, from 27 for id 1 to 69 for id 7. id % 3 gives the states 1, 2, 0, 1,
    // 2, 0, 1, so the values 0 to 2 all appear.
    for (std::int64_t id = 1; id <= 7; ++id)
        list.push_back({.CounsellorId = id, .Lv = 20 + id * 7, .state = BattleState(id % 3)});
    // The listener captures its own copy of the list, since the local one is gone by the time the
    // dialog calls it.
    place(screen, craeteFightMinistersDialog(
                      {.counsellors = list, .counsellorDispatched = list[0], .sortListener = [list](bool high) {
                           // The list is already in rising level order, so reversing it is enough
                           // for the high order: id 7 with level 69 comes first. Working on a copy
                           // keeps the captured order for the next call.
                           auto sorted = list;
                           if (high) std::reverse(sorted.begin(), sorted.end());
                           return std::optional(sorted);
                       }}));
}

// ---- Battle results

void sampleBattleVictory(Group& screen) {
    ground(screen);
    place(screen, createBattleEndBox({.isCountdown = false,
                                      .str_params = {{.str = tr("GameUiRewards_Sample_BattleWinLine"),
                                                      .y = ui().HALF_H() - 20,
                                                      .color1 = toolkit::Colour(1001)}},
                                      .isLine = true,
                                      .linePosY = -30,
                                      .item_list = items(4)}));
}

void sampleBattleDefeat(Group& screen) {
    ground(screen);
    // Unlike the two victory samples, this one leaves isCountdown at its default and passes no
    // items.
    place(screen, createBattleEndBox({.isSuccess = false,
                                      .title = tr("GameUiRewards_Sample_Defeat"),
                                      .box_bg = "assets/unpack/other/other99.png",
                                      .str_params = {{.str = tr("GameUiRewards_Sample_BattleLoss"),
                                                      .color1 = toolkit::Colour(1001)}}}));
}

void sampleBattleManyItems(Group& screen) {
    ground(screen);
    place(screen,
          createBattleEndBox({.isCountdown = false, .isLine = true, .item_list = items(19), .isManyItems = true}));
}

void sampleBossPanel(Group& screen) {
    ground(screen);
    createBossBottomPanel(
        {.parent = self(screen), .y = ui().SCREEN_H() - 120, .text = tr("GameUiRewards_Sample_Boss")});
}

void sampleGuessFailure(Group& screen) {
    ground(screen);
    place(screen, drawGuessFailure({.sTxt = tr("GameUiRewards_Sample_Guess")}));
}

}  // namespace

const std::vector<toolkit::samples::Sample>& rewardSamples() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. A new sample needs an entry here to be listed, at the position where it should
    // appear.
    static const std::vector<toolkit::samples::Sample> list{
        {"gameUI.itemUsePopup", mirrored<sampleItemUse>},
        {"gameUI.itemUsePopupText", mirrored<sampleItemUseText>},
        {"gameUI.itemUseMulBuy", mirrored<sampleItemUseMulBuy>},
        {"gameUI.itemUsePoints", mirrored<sampleItemUsePoints>},
        {"gameUI.itemUsePopupFixNum", mirrored<sampleItemUseFixNum>},
        {"gameUI.singleItemUsePopup", mirrored<sampleSingleItemUse>},
        {"gameUI.useItemBox", mirrored<sampleUseItemBox>},
        {"gameUI.confirmWhetherToUse", mirrored<sampleConfirmWhetherToUse>},
        {"gameUI.rankUpOver", mirrored<sampleRankUpOver>},
        {"gameUI.rewardPrompt", mirrored<sampleRewardPrompt>},
        {"gameUI.rewardPromptMany", mirrored<sampleRewardPromptMany>},
        {"gameUI.awardBox", mirrored<sampleAwardBox>},
        {"gameUI.stageAward", mirrored<sampleStageAward>},
        {"gameUI.rewardItemPopup", mirrored<sampleRewardItemPopup>},
        {"gameUI.rankingReward", mirrored<sampleRankingReward>},
        {"gameUI.rewardGrid", mirrored<sampleRewardGrid>},
        {"gameUI.awardPreview", mirrored<sampleAwardPreview>},
        {"gameUI.ministerBadges", mirrored<sampleMinisterBadges>},
        {"gameUI.fightMinisters", mirrored<sampleFightMinisters>},
        {"gameUI.battleVictory", mirrored<sampleBattleVictory>},
        {"gameUI.battleDefeat", mirrored<sampleBattleDefeat>},
        {"gameUI.battleManyItems", mirrored<sampleBattleManyItems>},
        {"gameUI.bossPanel", mirrored<sampleBossPanel>},
        {"gameUI.guessFailure", mirrored<sampleGuessFailure>},
    };
    return list;
}

}  // namespace ost::gameUI::samples
