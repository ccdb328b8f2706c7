/*
 * Builds the three result boxes from shared pieces: an experience block, reward icons, a closing
 * tip and a pair of strengthening buttons. The win and one-push views read the reward list of the
 * last answer and the role's current figures, so both must already hold that answer. In these two
 * views the experience block has to come before the icons, because building it takes the soldiers
 * out of the stored list. The plain failure view leaves the rewards alone and shows a text with
 * the buttons.
 */
#include "scene/chapterScene/battleEnd.hpp"

#include <algorithm>
#include <string>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/number.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/display/container.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/progress.hpp"

namespace ost::scene::chapterScene::battleEndDialog {

using gameUI::gameUi::BattleEndBox;
using gameUI::gameUi::BattleEndBoxOptions;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// Item ids in the reward list. Soldiers are dropped from it; experience is read as the gain but
// stays in the list, so it still gets an icon.
constexpr std::int64_t kSoldiersItem = 4, kExpItem = 5;
// Shared by the bar's movement in expBlock and the cancel in withListener; the two must use the
// same tag, or closing the box would leave the bar moving.
constexpr const char* kExpTag = "expTransition";
constexpr double kBarWidth = 500, kHeadInset = 40, kHeadAbove = 20;
// Distance from the screen's centre line to each button's inner edge, so the space between the two
// buttons is twice this, 120.
constexpr double kButtonGap = 60;

std::string fill(std::string_view key, const frame::TextArgs& args) {
    auto& c = *frame::Client::current();
    return frame::sharpReplace(ui().langFile(key), args, c.langCode(), &c.log());
}

std::string shortNumber(std::int64_t n) {
    return frame::number::dealNumber(frame::Client::current()->dictionaries(), double(n));
}

// Takes the list as it stands, so it must run after takeRewards; before it, the soldiers would get
// an icon too.
std::vector<gameUI::gameUi::IconItem> rewardIcons() {
    std::vector<gameUI::gameUi::IconItem> icons;
    for (const auto& r : frame::mod<modules::ItemMod>().getTempItemData())
        icons.push_back(gameUI::gameUi::IconItem(modules::ItemRecord{r.ItemId, r.Num}));
    return icons;
}

// The player's head, office title and the experience bar that fills up with the gain.
Ref<Group> expBlock(double boxWidth) {
    auto& u = ui();
    // takeRewards works on the bag module's own list, not on a copy, so this line also changes
    // what rewardIcons finds later. Building a second view from the same answer is harmless: the
    // soldiers are gone already and the experience entry is still there to read.
    const auto info = expInfo(takeRewards(frame::mod<modules::ItemMod>().tempItemData()));
    auto block = platform::create<Group>(toolkit::ui().stage());
    auto frameImg = frame::newImage(Parent(block), "assets/unpack/other/head_bg/head_bg_7.png");
    // The block's x = 0 is the middle of the box. With a box 1080 wide the frame's left edge lies
    // at -540 + 40 = -500.
    const double left = -boxWidth / 2 + kHeadInset;
    frameImg->x = left + frameImg->width() / 2, frameImg->y = -kHeadAbove;
    // The container has the frame image's size and place, so the parts of the head that reach
    // beyond the frame are cut off.
    auto clip = platform::create<platform::Container>(Parent(block), frameImg->width(), frameImg->height());
    clip->x = frameImg->x, clip->y = frameImg->y;
    auto head = gameUI::gameUi::createAvatar(
        {.ctype = "user", .scale = 0.88, .maskId = 2, .maskX = 0, .maskY = -10, .maskScaleX = 0.78, .maskScaleY = 0.8});
    clip->insert(head.lock());
    head->y = 5;
    const double barLeft = frameImg->x + frameImg->width() / 2 + 20;
    auto bar = toolkit::myWidget::newProgress({.parent = block,
                                               .barPath = "assets/unpack/progress/progress4_over.png",
                                               .barWidth = kBarWidth,
                                               .bgPath = "assets/unpack/image9/base3.png",
                                               .cornerWidth = 9,
                                               .bgColorId = 1011});
    bar->anchorX = 0, bar->x = barLeft, bar->y = frameImg->y;
    // The stored experience already includes the gain, so the starting value is found by
    // subtraction. With exp 1200, gain 300 and need 1500 the bar starts at 900 / 1500 = 0.6 and
    // moves to 0.8, while the text counts from 900/1500 up to 1200/1500.
    const double before = double(info.exp - info.gain);
    // A need of 0 would divide by zero, so the bar is simply full then. The clamp covers
    // experience that already exceeds the need.
    bar->setBarScale(info.need > 0 ? std::clamp(before / double(info.need), 0.0, 1.0) : 1.0);
    const auto office = frame::mod<session::RoleMod>().getOffice(frame::mod<session::RoleMod>().number("Lv"));
    toolkit::common::createText(Parent(block), office, barLeft, bar->y - 40, 30, 1001, 1);
    toolkit::common::createText(Parent(block), u.langFile("ChapterScene_BattleEndDialog_Txt_EXP"), barLeft, bar->y + 40,
                                30, 1001, 1);
    const double right = barLeft + bar->width();
    // One text for the count and what it must reach, so that the pair reads "have/need" in either direction.
    const std::string need = "/" + shortNumber(info.need);
    auto expText = toolkit::common::createText(Parent(block), std::to_string(info.exp - info.gain) + need, right,
                                               bar->y + 40, 30, 1001, 2);
    // The count and the bar both take 500 ms, so they finish together. The setter adds the need
    // again at each step because the effect hands over the count alone.
    gameUI::gameUi::animations().numEffect(
        {.target = {.object = expText,
                    .setText = [expText, need](std::string s) { expText->setText(std::move(s) + need); }},
         .endNum = double(info.exp),
         .beginNum = before,
         .time = 500,
         .isIntChange = true,
         .notDealNum = true});
    // When the experience before the gain already reached the need, the bar was drawn full above
    // and has nowhere to move.
    if (info.exp - info.gain < info.need)
        bar->playMove(std::clamp(double(info.exp) / double(info.need), 0.0, 1.0), 500, kExpTag);
    return block;
}

// Hangs the tip by its lower edge 10 units above the bottom of the box's background: with the
// background centred at y 300 and 400 high, that is 490. A box without a background gets the tip
// 10 units above the bottom of the screen.
Ref<platform::Text> closeTip(BattleEndBox& box, const std::string& text) {
    auto* bg = box.boxBG.get();
    auto tip = toolkit::common::createText(Parent(box), text, ui().HALF_W(), 0, 22, 1001);
    tip->anchorY = 1;
    tip->y = bg ? bg->y + bg->height() / 2 - 10 : ui().SCREEN_H() - 10;
    return tip;
}

// The two ways to strengthen the army: the residence levies and the bag at the soldiers page. Each closes the box
// first, so the caller's listener runs before the target screen opens.
void addStrengthenButtons(BattleEndBox& box, double y) {
    auto& u = ui();
    struct Spec {
        const char* label;
        double side;
        gameUI::skipScene::JumpId jump;
    };
    const Spec specs[] = {
        {"ChapterScene_BattleDialog_ButtonText_Recruitment", -1, gameUI::skipScene::MANAGEASSETS_DIALOG},
        {"Public_Item", 1, gameUI::skipScene::KNAPSACK_SCENE},
    };
    Ref<BattleEndBox> self(std::static_pointer_cast<BattleEndBox>(box.shared_from_this()));
    for (const auto& s : specs) {
        auto btn = toolkit::myWidget::newButton({.parent = self,
                                                 .default_ = "assets/unpack/button/btn2.png",
                                                 .text = u.langFile(s.label),
                                                 .onRelease = [self, jump = s.jump] {
                                                     // The box may have gone by another way before the
                                                     // release arrives; then neither the close nor the
                                                     // jump may run.
                                                     if (!self.exists()) return;
                                                     self->onremove();
                                                     gameUI::skipScene::JumpParams params;
                                                     if (jump == gameUI::skipScene::KNAPSACK_SCENE) params.itemTyp = 2;
                                                     gameUI::skipScene::show(jump, std::move(params));
                                                 }});
        // The button's x is its centre, so half its width is added to the gap. A button 200 wide
        // sits 160 to the left or right of the middle.
        btn->x = u.HALF_W() + s.side * (kButtonGap + btn->width() / 2);
        btn->y = y;
    }
}

// Carries over the caller's listener and extra items, and leaves the layout to the view. With
// `cancelExp` the bar's transition is cancelled before the listener runs, so the listener starts
// with no bar movement pending. An empty listener is allowed.
BattleEndBoxOptions withListener(const ViewOptions& o, bool cancelExp) {
    BattleEndBoxOptions b;
    b.listener = [listener = o.listener, cancelExp] {
        if (cancelExp) frame::reLib().cancelTransitions(std::string(kExpTag));
        if (listener) listener();
    };
    b.add_item = o.add_item;
    b.isManyItems = o.isManyItems;
    return b;
}

}  // namespace

// Reads the gain and removes the soldiers in one pass over the caller's list; the order of the
// remaining entries is kept. Gains are not summed: with several experience entries the last one
// counts. For the entries {4, 100} and {5, 300} it returns 300 and leaves only {5, 300}.
std::int64_t takeRewards(std::vector<modules::RewardEntry>& rewards) {
    std::int64_t gain = 0;
    for (const auto& r : rewards)
        if (r.ItemId == kExpItem) gain = r.Num;
    std::erase_if(rewards, [](const modules::RewardEntry& r) { return r.ItemId == kSoldiersItem; });
    return gain;
}

ExpInfo expInfo(std::int64_t gain) {
    auto& role = frame::mod<session::RoleMod>();
    ExpInfo info{.gain = gain, .exp = role.number("Exp")};
    // The need belongs to the rank after the current one. At the top rank there is no such row,
    // and the need becomes the current experience: with exp 1200 and gain 300 the bar runs from
    // 0.75 to full instead of lacking a target.
    const auto* next = role.getOffcierCfg(role.number("Lv") + 1);
    info.need = next ? next->Exp : info.exp;
    return info;
}

Ref<BattleEndBox> showWinView(ViewOptions options) {
    auto o = withListener(options, true);
    o.height = 450, o.box_bg_offsetY = -12, o.title_offsetY = 55;
    o.isEffect = true, o.isLine = true, o.item_scale = 0.5, o.item_offsetY = 60;
    o.isShowCountdown = false, o.isTapDes = false;
    // Must stay ahead of rewardIcons below, since it strips the soldiers from the list that the
    // icons are made from.
    o.gOther = expBlock(ui().SCREEN_W());
    o.item_list = rewardIcons();
    auto box = gameUI::gameUi::createBattleEndBox(std::move(o));
    // The box's own countdown text is switched off above, and this tip names the 2 seconds
    // instead. `isCountdown` keeps its default here, whereas both failure views turn it off.
    closeTip(*box, fill("StageScene_BattleEndDialog_Text_CloseTips1", frame::TextArgMap{{"time", frame::TextArg(2)}}));
    return box;
}

Ref<BattleEndBox> showFailureView(ViewOptions options) {
    auto& u = ui();
    BattleEndBoxOptions o;
    // The listener goes in unwrapped because this view has no experience bar to cancel. The
    // caller's `add_item` and `isManyItems` are not used here.
    o.listener = options.listener;
    o.isSuccess = false, o.box_bg = "assets/unpack/other/other99.png", o.box_bg_offsetX = -60, o.box_bg_offsetY = -22;
    o.height = 420, o.title = u.langFile("InstanceScene_InstanceBattleEndDialog_Txt_PopTitle"), o.title_offsetY = 55;
    o.isCountdown = false, o.isTapDes = false;
    auto content = platform::create<Group>(toolkit::ui().stage());
    auto text = toolkit::common::newText({.parent = Parent(content),
                                          .text = u.langFile("ChapterScene_BattleEndDialog_Txt_Damage"),
                                          .size = 30,
                                          .width = 570,
                                          .align = platform::TextAlign::Center});
    toolkit::common::setNewFontColorId(*text, 1001);
    text->anchorY = 0, text->y = -30;
    o.gOther = content;
    auto box = gameUI::gameUi::createBattleEndBox(std::move(o));
    addStrengthenButtons(*box, u.HALF_H() + 140);
    return box;
}

Ref<BattleEndBox> showOnePushFailureView(ViewOptions options) {
    auto& u = ui();
    auto o = withListener(options, true);
    o.isSuccess = false, o.box_bg = "assets/unpack/other/other99.png", o.box_bg_offsetX = -60, o.box_bg_offsetY = -22;
    o.height = 450, o.title = u.langFile("InstanceScene_InstanceBattleEndDialog_Txt_PopTitle"), o.title_offsetY = 55;
    o.isEffect = true, o.isLine = true, o.item_scale = 0.5, o.item_offsetY = 60;
    o.isCountdown = false, o.isShowCountdown = false, o.isTapDes = false;
    // As in the win view, the block comes first so that the icons are made from the list without
    // soldiers.
    o.gOther = expBlock(u.SCREEN_W());
    o.item_list = rewardIcons();
    auto box = gameUI::gameUi::createBattleEndBox(std::move(o));
    closeTip(*box, u.langFile("StageScene_BattleEndDialog_Text_CloseTips3"));
    // Half the height of a button, added because y is the button's centre: its upper edge then
    // lies 307 below the middle of the screen and its centre 352.
    const double buttonHalf = 45;
    addStrengthenButtons(*box, u.HALF_H() + 307 + buttonHalf);
    return box;
}

}  // namespace ost::scene::chapterScene::battleEndDialog
