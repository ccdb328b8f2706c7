/*
 * Shows ministers as cards in a scrolling grid and turns taps on them into calls of the listeners
 * kept in `o_`. `setup` builds the frame, the scroll view and the order button, then `fill` draws
 * the cards from `shown_`. A card's buttons lead to `select`, which takes the dialog away and
 * reports the minister, or to `recover`, which opens a confirm box over the standing dialog.
 * Button callbacks hold a handle from `selfOf` and test it, so a tap that arrives after the dialog
 * has gone does nothing.
 */
#include "gameUI/popups/fightMinisters.hpp"

#include <cmath>

#include "frame/module.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/figures/attributeDisplays.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/confirm.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/controls/scroll_view.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/scrollList.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;
using toolkit::myWidget::Button;

namespace {

constexpr double kBoxWidth = 740, kBoxHeight = 1007;
// The view shares the -10 offset of the middle background in `setup` and lies inside it: 680 by
// 810 within 690 by 830. Its top is -10 - 405 = -415 and its bottom 395, against -425 and 405 for
// the background, so change these numbers together.
constexpr double kViewWidth = 680, kViewHeight = 810, kViewY = -10;
constexpr double kCellWidth = 224, kCellHeight = 350, kCellGapX = 5, kCellGapY = 10;
constexpr Vec2 kListAt{110, 165};
constexpr double kSortButtonY = 450;
// Both are measured in a card's own coordinates, not in the dialog's.
constexpr double kPowerStripY = 172, kActionY = 123;
constexpr Vec2 kLevelAt{1, -143};

std::string tr(std::string_view key) { return ui().langFile(key); }

// Chooses only the label for a flag; the ordering itself is the work of `sortListener`.
std::string sortLabel(bool flag) { return tr(flag ? "Public_PowerLow" : "Public_PowerHigh"); }

// The records carry no battle state, so it stays at `mayFight` and the cards of this fallback list
// offer no Recover.
std::vector<FightMinister> unlockedMinisters() {
    std::vector<FightMinister> out;
    for (const auto& r : frame::mod<modules::MinisterMod>().get_minister_UnLock())
        out.push_back({.CounsellorId = r.CounsellorId, .Lv = r.Lv});
    return out;
}

// Draws the strip first so that number and icon, added later to the same card, lie on top of it.
void addPowerStrip(Group& card, std::int64_t ministerId) {
    auto strip = createNinePatchImgWithType({.imgPath = "assets/unpack/image9/base1.png",
                                             .cornerWidth = 12,
                                             .cornerHeight = 12,
                                             .width = 216,
                                             .height = 40},
                                            Parent(card));
    toolkit::common::setFillColor(*strip, toolkit::Colour(328));
    // Only the strip turns translucent: the number and the icon are its siblings, not its
    // children, and keep their full opacity.
    strip->alpha = 0.75;
    strip->y = kPowerStripY;
    auto power = toolkit::common::newText(
        {.parent = Parent(card),
         .text = std::to_string(frame::mod<modules::MinisterMod>().get_minister_fight(ministerId)),
         .size = 22});
    toolkit::myUi::gradientText(*power, 102, 101);
    auto icon = getMinisterAttriIcon(7);
    card.insert(icon.lock());
    icon->xScale = icon->yScale = 0.55;
    // Icon and number are centred on the strip together.
    const double iconW = 40 * 0.55, total = iconW + 25 + power->width();
    toolkit::common::setTextAnchorX(*power, 0);  // mirrored with the card in right-to-left mode
    // With the number's left edge as its x, a number 66 wide gives total = 22 + 25 + 66 = 113, so
    // the number starts at -56.5 + 47 = -9.5 and the icon sits at -34.5. The width is measured
    // from the finished text, so set text and size before this point.
    power->x = -total / 2 + iconW + 25, power->y = kPowerStripY;
    icon->x = power->x - 25, icon->y = kPowerStripY;
}

}  // namespace

// Meant to run once, straight after creation. The options are stored first because the later steps
// read them from `o_`, and the scroll view must exist before `fill`, which inserts the grid into
// it and passes it to the card buttons.
void FightMinistersDialog::setup(FightMinistersOptions options) {
    o_ = std::move(options);
    auto& u = ui();
    auto content = platform::create<Group>(u.stage());
    content_ = content;
    build({.bottom_bg = {.bgType = 20, .cornerWidth = 20, .cornerHeight = 20, .width = kBoxWidth, .height = kBoxHeight},
           .other_bg = content,
           .title = o_.title.value_or(tr("Ui_GameUi_CraeteFightMinistersDialog_Txt_Title")),
           .closeListener = o_.closeListener,
           .other_middle_bg = Size{690, 830},
           .middle_bg_offset = Vec2{0, -10}});
    addFrames();
    view_ = platform::create<platform::ScrollView>(Parent(content), platform::ScrollViewOptions{
                                                                        .left = -kViewWidth / 2,
                                                                        .top = kViewY - kViewHeight / 2,
                                                                        .width = kViewWidth,
                                                                        .height = kViewHeight,
                                                                        .horizontalScrollDisabled = true,
                                                                        .hideBackground = true,
                                                                        .hideScrollBar = true,
                                                                    });
    // The button outlives this call, so it gets a handle that can be tested instead of a bare
    // `this`.
    const auto self = selfOf(*this);
    btnSort = toolkit::myWidget::newButton({.parent = content,
                                            .default_ = toolkit::myWidget::kBtn2,
                                            .y = kSortButtonY,
                                            .text = sortLabel(o_.sortFlag),
                                            .onRelease = [self] {
                                                if (auto* d = self.get()) d->flipOrder();
                                            }});
    // Only an absent list falls back to the unlocked ministers; an empty one is respected and
    // gives an empty grid. The argument of `value_or` is evaluated in both cases, so the minister
    // module is queried even when a list was passed.
    fill(o_.counsellors.value_or(unlockedMinisters()));
}

// Replaces the whole grid instead of moving cards. The list is copied into `shown_` because the
// renderer reads from there and must not depend on the argument's lifetime.
void FightMinistersDialog::fill(const std::vector<FightMinister>& list) {
    shown_ = list;
    // The old cards go with their group. A recovery still waiting for its answer then finds its
    // `place` empty and leaves the new cards alone.
    grid.remove();
    auto holder = platform::create<Group>(ui().stage());
    const auto self = selfOf(*this);
    auto cards = toolkit::myWidget::newList({.parent = holder,
                                             .x = kListAt.x,
                                             .y = kListAt.y,
                                             .spaceX = kCellGapX,
                                             .spaceY = kCellGapY,
                                             .renderWidth = kCellWidth,
                                             .renderHeight = kCellHeight,
                                             .dataSourceSize = int(list.size()),
                                             .itemRender =
                                                 [self](int position, Vec2) {
                                                     auto* d = self.get();
                                                     if (!d || position < 1 || position > int(d->shown_.size()))
                                                         return Ref<platform::Object>{};
                                                     // Positions count from 1: position 4, the first card
                                                     // of the second row, reads `shown_[3]`. The check
                                                     // above turns a position outside the list into an
                                                     // empty handle instead of an out-of-range read.
                                                     return d->card(d->shown_[std::size_t(position - 1)]);
                                                 },
                                             .repeatX = 3});
    (void)cards;
    // The cards are children of `holder`, so the list handle is not needed any longer; `grid`
    // keeps the group for the next `fill` to remove.
    view_->insert(holder.lock());
    grid = holder;
}

// Builds the card from back to front: strip, portrait, level, then the action area, whose content
// depends on the dispatched minister and on the battle state.
Ref<platform::Object> FightMinistersDialog::card(const FightMinister& record) {
    auto& u = ui();
    auto card = platform::create<Group>(u.stage());
    addPowerStrip(*card, record.CounsellorId);
    auto portrait = draw_minister(
        {.id = record.CounsellorId, .drawType = "half", .isShowBg = true, .isBottomBg = true, .bottomBg = {220, 70}});
    card->insert(portrait.lock());
    auto level = colouredText(*card, std::to_string(record.Lv), 18, 1001);
    level->x = kLevelAt.x, level->y = kLevelAt.y;
    // Select, Recover and the state words share this group, so that `recover` can later find the
    // buttons among its children and play its effect there.
    auto place = platform::create<Group>(Parent(card));
    place->y = kActionY;
    // The callbacks below copy `record`: the reference points into `shown_`, which a later `fill`
    // overwrites.
    const auto self = selfOf(*this);
    auto selectBtn = toolkit::myWidget::newButton({.parent = place,
                                                   .default_ = toolkit::myWidget::kBtn2,
                                                   .width = 192,
                                                   .height = 66,
                                                   .defaultScale = 0.75,
                                                   .text = tr("Ui_GameUi_CraeteFightMinistersDialog_Btn_Select"),
                                                   .onRelease =
                                                       [self, record] {
                                                           if (auto* d = self.get()) d->select(record);
                                                       },
                                                   .view = view_});
    // Select is created on each card and merely hidden where it does not apply, because a
    // successful recovery finds it by this name and shows it again.
    selectBtn->name = "select";
    // Only the id is compared; the level and state inside `counsellorDispatched` play no part.
    const bool dispatched = o_.counsellorDispatched && o_.counsellorDispatched->CounsellorId == record.CounsellorId;
    if (dispatched) {
        selectBtn->isVisible = false;
        colouredText(*place, tr("Ui_GameUi_CraeteFightMinistersDialog_Txt_Dispatch"), 28, 1008);
    }
    // `mayFight` matches neither branch and leaves Select as the lines above set it.
    if (record.state == BattleState::foughtMayRecover) {
        selectBtn->isVisible = false;
        auto recoverBtn = toolkit::myWidget::newButton({.parent = place,
                                                        .default_ = toolkit::myWidget::kBtn47,
                                                        .defaultScale = 0.75,
                                                        .text = tr("Ui_GameUi_CraeteFightMinistersDialog_Btn_Recover"),
                                                        .onRelease =
                                                            [self, record, place] {
                                                                if (auto* d = self.get()) d->recover(record, place);
                                                            },
                                                        .view = view_});
        recoverBtn->name = "recover";
    } else if (record.state == BattleState::foughtFinally) {
        selectBtn->isVisible = false;
        auto mark = colouredText(*place, tr("Public_Fighted"), 28, 1008);
        // The word's length varies with the language, so its size goes down from 28 in steps of 2
        // to fit 170 by 50.
        mark->setFontSize(toolkit::common::reduceFontSize(
            {.textObj = mark.get(), .size = 28, .limitWidth = 170, .limitHeight = 50, .reduceNum = 2}));
    }
    return card;
}

void FightMinistersDialog::select(const FightMinister& record) {
    // Copied before the hiding starts, because that ends in `self.remove()` and `o_` belongs to
    // the dialog.
    const auto listener = o_.battleListener;
    animations().applyHidePopup(
        {.target = selfOf(*this), .time = 0, .finishListener = [self = selfOf(*this)] { self.remove(); }});
    if (listener) listener(record);
}

// Without a campaign order the player gets the shortage road or a toast and no box opens.
// Otherwise a confirm box asks for one order; the actual recovery is left to `recoverListener`,
// which reports success through `done`.
void FightMinistersDialog::recover(const FightMinister& record, const Ref<Group>& place) {
    auto& items = frame::mod<modules::ItemMod>();
    if (items.getItemCount(kCampaignOrderItem) <= 0) {
        if (o_.systemTyp) return items.action10307(kCampaignOrderItem);
        const auto* cfg = items.getItemCfg(kCampaignOrderItem);
        // An item without a configuration gives an empty name in the toast instead of a null
        // access.
        toolkit::common::prompt(frame::sharpReplace(tr("Ui_GameUi_CreateCounsellorSelectBox_Prompt_NoItem"),
                                                    frame::TextArg(cfg ? cfg->Name : ""), ui().langCode()));
        return;
    }
    // `done` has to close the box, but the box's handle exists only after `showConfirmBox`
    // returns, and that call already needs `done`. The shared slot breaks this circle: the lambda
    // captures it empty and it is filled below.
    auto cost = std::make_shared<Ref<PopupBox>>();
    const auto self = selfOf(*this);
    // Runs only when `recoverListener` calls it. Until then the confirm box stays open and the
    // card keeps its Recover button.
    const auto done = [self, cost, place] {
        // An existing `gelement` suppresses just the toast; the box and the card are updated
        // either way.
        if (!ui().gelement.exists()) toolkit::common::prompt(tr("Ui_GameUi_CraeteFightMinistersDialog_Prompt_Success"));
        // Comes before the test of `place`, so the box is removed even if the card has been
        // redrawn meanwhile.
        cost->remove();
        auto* p = place.get();
        if (!p) return;  // the card has gone
        for (const auto& child : p->children()) {
            // These names must equal the ones given in `card`; a mismatch would compile and leave
            // the old button showing.
            if (child->name == "recover") child->isVisible = false;
            if (child->name == "select") child->isVisible = true;
        }
        playSprite(*p, "use_green", 1, 1);
    };
    *cost = showConfirmBox({.text = tr("Ui_GameUi_CreateCounsellorSelectBox_Txt_CostTip"),
                            .confirmListener =
                                [listener = o_.recoverListener, id = record.CounsellorId, done] {
                                    // Listener and id were copied when the box opened, so nothing
                                    // is read from the dialog or the card at the time of
                                    // confirming.
                                    if (listener) listener(id, done);
                                },
                            .itemId = kCampaignOrderItem,
                            .num = "1",
                            .parent = selfOf(*this)});
}

void FightMinistersDialog::flipOrder() {
    o_.sortFlag = !o_.sortFlag;
    if (auto* b = btnSort.get()) b->setText(sortLabel(o_.sortFlag));
    // The dialog has no ordering of its own, so the cards are rebuilt only if a listener can
    // supply them.
    if (!o_.sortListener) return;
    // The listener's list comes first, then the list given at the start, then the unlocked
    // ministers. Starting from false, a tap asks for `sortListener(true)` and shows whatever it
    // returns, in that order.
    fill(o_.sortListener(o_.sortFlag).value_or(o_.counsellors.value_or(unlockedMinisters())));
}

// Construction takes only the stage; the dialog has no content until `setup` has run.
Ref<FightMinistersDialog> craeteFightMinistersDialog(FightMinistersOptions options) {
    auto dialog = platform::create<FightMinistersDialog>(ui().stage());
    dialog->setup(std::move(options));
    return dialog;
}

}  // namespace ost::gameUI::gameUi
