/*
 * Shows the artillery board and carries out the investing of silver into it. new_ lays out the
 * panel and the rows, fills them through upgrade with isFirst set, and adds the title bar last. An
 * investment runs from the button to invest, through the amount popup to action10206, and its
 * answer comes back to progressMove and upgrade, which redraw the same widgets. Level and silver
 * are read from StageMod each time and costs from TcArtilleryCfg, so the dialog itself keeps only
 * its widgets, lineY and the timers of the pending replays.
 */
#include "scene/chapterScene/artilleryDialog.hpp"

#include <algorithm>
#include <cmath>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/figures/attributeDisplays.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/itemUsePopup.hpp"
#include "gameUI/popups/shortage.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/sprite.hpp"
#include "session/login/dataMod.hpp"
#include "session/music/musicMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chapterScene {

namespace {

constexpr double kPanelH = 460, kInnerH = 450;
// Distances down from lineY, the panel's top edge, except kButtonDy, which counts from the bar.
// The button thus stands 320 + 80 = 400 below the edge, inside the 460 of kPanelH.
constexpr double kLevelDy = 140, kEffectDy = 200, kSilverDy = 300, kBarDy = 320, kButtonDy = 80;
constexpr double kColumnX = 200;  ///< the level columns' distance from the centre
constexpr double kBarWidth = 650;
// Replays start every 400 ms but each tip lives 800 ms, so neighbouring attempts overlap on screen
// by half their length.
constexpr double kStepMs = 400, kFillMs = 150, kTipMs = 800, kTipRise = 60, kSpriteUp = 400;
constexpr std::int64_t kSilverItem = 2;
// The smallest investment offered, unless the player holds less or less is missing; investBounds
// applies it.
constexpr std::int64_t kLowerLimit = 50000;
constexpr std::int64_t kRuleId = 23;

modules::StageMod& stageMod() { return frame::mod<modules::StageMod>(); }

std::string text(std::string_view key, const frame::TextArgs& args = {}) {
    auto& client = *frame::Client::current();
    return frame::sharpReplace(toolkit::ui().langFile(key), args, client.langCode(), &client.log());
}

// Returns a copy, or a default CannonData while the stage data has none, so callers need no check
// of their own but see a snapshot that later answers do not change.
modules::CannonData cannonData() { return stageMod().getStageData().CannonData.value_or(modules::CannonData{}); }

platform::Ref<platform::Text> plain(platform::Group& parent, double x, double y, double size, int colour) {
    auto t = toolkit::common::newText(
        {.parent = platform::Parent(parent), .size = size, .align = platform::TextAlign::Center});
    t->x = x, t->y = y;
    toolkit::common::setNewFontColorId(*t, toolkit::Colour{colour});
    return t;
}

// The strip is centred on the screen, and its low alpha lets the panel behind it show through. No
// handle is kept by the callers, as nothing changes a strip after it is built.
platform::Ref<platform::Rectangle> band(platform::Group& parent, double y, double h, int colour) {
    auto r = platform::create<platform::Rectangle>(platform::Parent(parent), 700.0, h);
    r->x = toolkit::ui().HALF_W(), r->y = y;
    toolkit::common::setNewFontColorId(*r, toolkit::Colour{colour});
    r->alpha = 0.35;
    return r;
}

}  // namespace

namespace cannonDialog {

// Scans the table for an exact match and does not rely on row order. An empty result for level + 1
// is how upgrade recognises the top level, so a gap in the table would look like the end of it.
std::optional<modules::TcArtilleryCfgRow> levelRow(std::int64_t lv) {
    for (const auto& row : frame::mod<session::DataMod>().getTcData<modules::TcArtilleryCfgRow>("TcArtilleryCfg"))
        if (row.Lv == lv) return row;
    return std::nullopt;
}

// The factor is applied before formatting, so an Effect of 0.125 becomes 12.5; the percent sign
// comes from the language text.
std::string percentText(double effect) { return formatNumber(effect * 100); }

// Without a remaining amount the silver held is the maximum. Holding 120000 with 30000 missing
// gives {30000, 30000}; with 400000 missing it gives {400000, 50000}; holding 20000 with no
// remaining amount gives {20000, 20000}. The minimum therefore never exceeds the maximum or the
// silver held.
std::pair<std::int64_t, std::int64_t> investBounds(std::int64_t held, std::optional<std::int64_t> remaining) {
    const std::int64_t maximum = remaining.value_or(held);
    return {maximum, std::min({held, kLowerLimit, maximum})};
}

}  // namespace cannonDialog

// Puts the icon 16 to the left of the centred amount text. It measures the text as it is now, so
// it has to run again after each change of amount: at a width of 200 the icon lands 116 left of
// the text's centre.
void CannonDialog::placeSilverIcon() {
    silverIcon->x = amount->x - amount->width() / 2 - 16;
    silverIcon->y = amount->y;
}

void CannonDialog::progressMove(const modules::CannonData& data, const modules::TcArtilleryCfgRow& row) {
    amount->setText(text("Public_Proportion_Type",
                         frame::TextArgMap{{"have", data.ArtilleryNowSilver}, {"need", row.ConsumeSilver}}));
    placeSilverIcon();
    // No silver in the current level is shown as a level just completed: the bar runs to full
    // first and then drops to empty for the new level. With nothing more to pay it stays full.
    if (data.ArtilleryNowSilver == 0) {
        const bool more = row.ConsumeSilver != 0;
        // The callback takes its own handle on the bar, so it does not reach through the dialog
        // when the animation ends.
        platform::Ref<toolkit::myWidget::ProgressBar> bar = progress;
        progress->playMove(1, kFillMs, "exp", [bar, more] {
            if (more) bar->setBarScale(0);
        });
        return;
    }
    // A cost of 0 counts as fully paid, which also avoids the division. With 30000 of 120000
    // invested the share is 0.25.
    const double share = row.ConsumeSilver > 0 ? double(data.ArtilleryNowSilver) / double(row.ConsumeSilver) : 1;
    progress->playMove(std::min(1.0, share), kFillMs, "exp");
}

// Serves both the first fill and the refresh after an answer. The first fill sets the bar at once,
// while later calls leave bar and amount to progressMove, which invest runs just before.
void CannonDialog::upgrade(bool isFirst, const modules::CannonData& data, const modules::TcArtilleryCfgRow& row,
                           const modules::ArtilleryAnswer* answer) {
    const auto& u = toolkit::ui();
    const auto next = cannonDialog::levelRow(data.ArtilleryLv + 1);
    // nameCompo is stored as a plain Group, so the cast is needed to reach updateText; if it fails
    // the title keeps its old text.
    if (auto* compo = dynamic_cast<gameUI::gameUi::AttributeCompo*>(nameCompo.get()))
        compo->updateText(text("ChapterScene_CannonDialog_NameText_Cannon", frame::TextArg(data.ArtilleryLv)));
    curLv->setText(text("ChapterScene_CannonDialog_Text_Lv", frame::TextArg(data.ArtilleryLv)));
    curEffect->setText(text("ChapterScene_CannonDialog_Text_Percentage", cannonDialog::percentText(row.Effect)));
    // At the top level there is nothing to compare with, so the right column, the arrow, the label
    // and the chance are hidden and the current values move to the centre in the colour used for
    // the next level.
    if (!next) {
        // The casts give the list one element type, since the widgets are of different classes.
        for (auto* o : {static_cast<platform::Object*>(arrow.get()), static_cast<platform::Object*>(attackLabel.get()),
                        static_cast<platform::Object*>(nextLv.get()), static_cast<platform::Object*>(nextEffect.get()),
                        static_cast<platform::Object*>(success.get())})
            if (o) o->isVisible = false;
        curLv->x = curEffect->x = u.HALF_W();
        toolkit::common::setNewFontColorId(*curLv, toolkit::Colour{1007});
        toolkit::common::setNewFontColorId(*curEffect, toolkit::Colour{1007});
        // The shift is relative, so it is tied to the first fill: repeated on each refresh it
        // would push the bar and the amount further up every time. The icon follows through
        // placeSilverIcon at the end.
        if (isFirst) progress->y -= 20, amount->y -= 20;
    } else {
        nextLv->setText(text("ChapterScene_CannonDialog_Text_Lv", frame::TextArg(data.ArtilleryLv + 1)));
        nextEffect->setText(text("ChapterScene_CannonDialog_Text_Percentage", cannonDialog::percentText(next->Effect)));
        success->setText(text("ChapterScene_CannonDialog_Text_Success", frame::TextArg(data.ArtilleryAddPr)));
    }
    if (isFirst) {
        // A cost of 0 means the level takes no more silver: full bar, no amount text, and further
        // down a grey button.
        if (row.ConsumeSilver != 0) {
            progress->setBarScale(std::min(1.0, double(data.ArtilleryNowSilver) / double(row.ConsumeSilver)));
            amount->setText(text("Public_Proportion_Type",
                                 frame::TextArgMap{{"have", data.ArtilleryNowSilver}, {"need", row.ConsumeSilver}}));
        } else {
            progress->setBarScale(1);
            amount->setText("");
        }
    } else if (answer) {
        // Each record holds a kind, the old level and the new level. Short records are skipped
        // before those fields are read.
        for (std::size_t k = 0; k < answer->UpRecord.size(); ++k) {
            const auto& attempt = answer->UpRecord[k];
            if (attempt.size() < 3) continue;
            // Kind 3 is announced at once and gets no animation.
            if (attempt[0] == 3) {
                toolkit::common::prompt(text("ChapterScene_CannonDialog_Txt_TipNoEnough"));
                continue;
            }
            const int kind = int(attempt[0]);
            const std::int64_t oldLv = attempt[1], newLv = attempt[2];
            // The delay depends on the position in the record, so a skipped entry leaves its slot
            // empty: with the second of three attempts skipped, the others play at 400 and 1200
            // ms. The callbacks hold a bare this, so the handles are kept for close to cancel.
            pgradeTip.push_back(frame::reLib().delayedCall(
                double(k + 1) * kStepMs, [this, kind, oldLv, newLv] { playAttempt(kind, oldLv, newLv); },
                {.owner = owner()}));
        }
    }
    if (row.ConsumeSilver == 0) {
        btnPromote->setGray(true);
        btnPromote->setEnabled(false);
    }
    // Runs last because the amount's text and height may both have changed above.
    placeSilverIcon();
}

// Plays one attempt as a sound, a one-shot animation and a rising tip, all 400 above the panel's
// edge. Kind 2 selects the sound, sprite and colours of a failure; kind 1 selects the success
// wording, which takes the levels as arguments.
void CannonDialog::playAttempt(int kind, std::int64_t oldLv, std::int64_t newLv) {
    const auto& u = toolkit::ui();
    const bool failed = kind == 2;
    frame::mod<session::MusicMod>().play("common", failed ? "cannon_upgrade_fail" : "cannon_upgrade_success");
    const double y = lineY - kSpriteUp;
    auto sprite = gameUI::gameUi::mySprite().createSprite(
        {.sprName = failed ? "upgrade_cannon_fail" : "upgrade_cannon", .time = kTipMs, .loopCount = 1});
    // If no sprite comes back, the tip below still tells the result.
    if (auto obj = sprite.lock()) {
        insert(obj);
        obj->x = u.HALF_W(), obj->y = y;
        obj->xScale = obj->yScale = 1.8;
        if (auto* s = dynamic_cast<platform::Sprite*>(obj.get())) s->play();
    }
    auto tip = toolkit::common::newText(
        {.parent = platform::Parent(*this),
         .text = text(kind == 1 ? "ChapterScene_CannonDialog_Txt_TipSuccess" : "ChapterScene_CannonDialog_Txt_TipFail",
                      frame::TextArgMap{{"oldLv", oldLv}, {"newLv", newLv}}),
         .size = 36,
         .align = platform::TextAlign::Center});
    tip->x = u.HALF_W(), tip->y = y;
    if (failed)
        toolkit::myUi::gradientText(*tip, toolkit::Rgb{218, 210, 194}, toolkit::Rgb{249, 250, 252});
    else
        toolkit::myUi::gradientText(*tip, toolkit::Rgb{193, 147, 73}, toolkit::Rgb{255, 237, 130});
    tip->alpha = 0.2;
    // Movement and opacity are two tweens because only the opacity uses the looping easing. Both
    // last 800 ms, and the end of the rise removes the tip, so overlapping attempts each clean up
    // their own.
    platform::Tween rise;
    rise.y = y - kTipRise, rise.time = kTipMs;
    rise.onComplete = [tip] { tip.remove(); };
    frame::reLib().to(tip, std::move(rise));
    platform::Tween glow;
    glow.alpha = 1, glow.time = kTipMs, glow.easing = platform::ease::continuousLoop;
    frame::reLib().to(tip, std::move(glow));
}

void CannonDialog::invest() {
    const std::int64_t held = frame::mod<session::RoleMod>().getRoleSilver();
    // With no silver there is no valid amount to choose, so the popup is not opened at all.
    if (held <= 0) {
        insert(gameUI::gameUi::showShortResDialog({.resType = gameUI::gameUi::ResType::silver}).lock());
        return;
    }
    // isExceedLimit supplies the silver still missing, or nothing, in which case the silver held
    // becomes the limit.
    const auto [maximum, minimum] = cannonDialog::investBounds(held, stageMod().isExceedLimit());
    gameUI::gameUi::IconItem item;
    item.ItemId = kSilverItem, item.Num = held;
    platform::Ref<CannonDialog> self(std::static_pointer_cast<CannonDialog>(shared_from_this()));
    auto popup = gameUI::gameUi::itemUsePopup(
        {.item = item,
         .limite_count = maximum,
         .minNum = minimum,
         .lowerLimit = double(kLowerLimit),
         .listener =
             [self](std::int64_t count) {
                 stageMod().action10206(
                     count, {[self](const modules::ArtilleryAnswer& answer) {
                                 // The answer comes later, and the player may have closed the
                                 // board by then.
                                 if (!self) return;
                                 // The state is read again from StageMod, since the answer is used
                                 // only for its attempts. This relies on StageMod having taken in
                                 // the new state before the callback runs.
                                 const auto data = cannonData();
                                 const auto row =
                                     cannonDialog::levelRow(data.ArtilleryLv).value_or(modules::TcArtilleryCfgRow{});
                                 self->progressMove(data, row);
                                 self->upgrade(false, data, row, &answer);
                             },
                             self->owner()});
             },
         .parent = self});
    // Starts from the computed minimum, which falls below 50000 when the player holds less or less
    // is missing.
    popup->update(minimum);
}

void CannonDialog::close() {
    // The timers go before the board does, because their callbacks would otherwise call
    // playAttempt on a removed dialog.
    for (auto timer : pgradeTip) frame::reLib().cancel(timer);
    pgradeTip.clear();
    removeSelf();
}

namespace cannonDialog {

namespace {

// Must run before buildRows, which places everything from the lineY set here.
void buildPanel(CannonDialog& d) {
    const auto& u = toolkit::ui();
    const double bottom = std::abs(u.client().layout().BOTTOM_MOVE_Y);
    toolkit::myUi::createMaskLayer({.parent = platform::Parent(d)});
    auto bg = frame::reLib().newImage(platform::Parent(d), "assets/unpack/bg/stage/5.jpg");
    bg->x = u.HALF_W(), bg->y = u.HALF_H();
    // The panel grows by the size of the bottom offset while its lower edge stays on the screen's.
    // An offset of 40 gives a height of 500, a centre 250 above the bottom and lineY 500 above it.
    const double panelH = kPanelH + bottom;
    auto outer = gameUI::gameUi::createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image3.png",
                                                             .cornerWidth = 18,
                                                             .cornerHeight = 15,
                                                             .width = u.SCREEN_W(),
                                                             .height = panelH},
                                                            platform::Parent(d));
    outer->x = u.HALF_W(), outer->y = u.SCREEN_H() - panelH / 2;
    auto inner = gameUI::gameUi::createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image150.png",
                                                             .cornerWidth = 80,
                                                             .cornerHeight = 80,
                                                             .width = u.SCREEN_W() - 10,
                                                             .height = kInnerH + bottom},
                                                            platform::Parent(d));
    inner->x = u.HALF_W(), inner->y = outer->y;
    d.lineY = u.SCREEN_H() - panelH;
    auto line = frame::reLib().newImage(platform::Parent(d), "assets/unpack/other/line/line2.png");
    line->x = u.HALF_W(), line->y = d.lineY;
}

void buildRows(CannonDialog& d) {
    const auto& u = toolkit::ui();
    const double y0 = d.lineY;
    // A blank placeholder; upgrade writes the real title with the level.
    auto compo = gameUI::gameUi::getAttributeCompo({.text = std::string(" "), .isHaveBg = true});
    d.insert(compo.lock());
    compo->y = y0;
    d.nameCompo = compo;
    d.curLv = plain(d, u.HALF_W() - kColumnX, y0 + kLevelDy, 30, 1004);
    d.arrow = frame::reLib().newImage(platform::Parent(d), "assets/unpack/other/arrow/12.png");
    d.arrow->x = u.HALF_W(), d.arrow->y = y0 + kLevelDy;
    d.nextLv = plain(d, u.HALF_W() + kColumnX, y0 + kLevelDy, 30, 1007);
    band(d, y0 + kEffectDy, 49, 1001);
    d.attackLabel = plain(d, u.HALF_W(), y0 + kEffectDy, 26, 1004);
    d.attackLabel->setText(text("ChapterScene_CannonDialog_Text_Attack"));
    d.curEffect = plain(d, u.HALF_W() - kColumnX, y0 + kEffectDy, 26, 1004);
    d.nextEffect = plain(d, u.HALF_W() + kColumnX, y0 + kEffectDy, 26, 1007);
    band(d, y0 + kSilverDy, 102, 202);
    d.success = plain(d, u.HALF_W(), y0 + kSilverDy - 30, 26, 1004);
    d.progress = toolkit::myWidget::newProgress(
        {.parent = platform::Ref<platform::Group>(std::static_pointer_cast<platform::Group>(d.shared_from_this())),
         .barPath = "assets/unpack/progress/progress2_over.png",
         .barWidth = kBarWidth,
         .leftWidth = 5});
    // The bar is placed by its left edge, so half its full width is taken off to centre it,
    // whereas the amount over it is centred by its own anchor.
    d.progress->x = u.HALF_W() - d.progress->fullWidth() / 2, d.progress->y = y0 + kBarDy;
    d.amount = toolkit::myUi::strokeText({.size = 22, .color1 = 1001, .color2 = 1011}, platform::Parent(d));
    d.amount->x = u.HALF_W(), d.amount->y = y0 + kBarDy;
    d.silverIcon = frame::reLib().newImage(platform::Parent(d), "assets/unpack/icon/props/icon/2.png");
    d.silverIcon->xScale = d.silverIcon->yScale = 0.25;
    platform::Ref<CannonDialog> self(std::static_pointer_cast<CannonDialog>(d.shared_from_this()));
    d.btnPromote = toolkit::myWidget::newButton({.parent = self,
                                                 .default_ = toolkit::myWidget::kBtn2,
                                                 .x = u.HALF_W(),
                                                 .y = y0 + kBarDy + kButtonDy,
                                                 .text = u.langFile("ChapterScene_CannonDialog_ButtonText_Promote"),
                                                 .onRelease = [self] { self->invest(); }});
}

}  // namespace

platform::Ref<CannonDialog> new_() {
    auto d = platform::create<CannonDialog>(platform::Parent(toolkit::ui().stage()));
    buildPanel(*d);
    buildRows(*d);
    const auto data = cannonData();
    // The first fill needs every widget from buildRows, as upgrade writes to them without checking
    // most of them.
    d->upgrade(true, data, levelRow(data.ArtilleryLv).value_or(modules::TcArtilleryCfgRow{}));
    platform::Ref<CannonDialog> self = d;
    gameUI::gameUi::createBoardBg(
        {.title = gameUI::gameUi::BoardTitle{.strs = text("ChapterScene_CannonDialog_TitleText_Cannon")},
         .group = self,
         .isLine = gameUI::gameUi::IsLine::rule,
         .ruleId = gameUI::gameUi::RuleId{kRuleId},
         .isMask = false,
         .isShadow = true,
         .isYellowShadow = false,
         .closeListener = [self](const platform::TouchEvent*) { self->close(); }});
    // The board is a screen of its own: it mirrors itself, and its texts were made for that.
    if (toolkit::ui().isReverse()) frame::reverseUI::reverseUI(*d);
    return d;
}

platform::Ref<CannonDialog> insertInto(platform::Group& host) {
    auto d = new_();
    host.insert(d.lock());
    if (auto* c = d.get()) frame::reverseUI::keepOwnMirroring(*c);
    return d;
}

}  // namespace cannonDialog

}  // namespace ost::scene::chapterScene
