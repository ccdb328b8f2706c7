/*
 * Lays out three closing displays in code and gathers the ways to close each one behind a closed
 * flag. The result box stores its options, works out its size, stacks the background pieces, then
 * adds title, texts, rewards and countdown, and only then accepts taps and the back key. The boss
 * strip chains typing, a short wait and removal through timers, while a skip takes a separate
 * route that holds the back key for a moment. The guess box has no class of its own, so its
 * closing state lives in shared pointers captured by one closure. Delayed callbacks in the two
 * classes look their object up again first, because it may be gone by the time they run.
 */
#include "gameUI/rewards/battleResult.hpp"

#include <algorithm>
#include <cmath>

#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/router/backKey.hpp"
#include "platform/controls/scroll_view.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/platformWrappers.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kIconSize = ItemIcon::kFrameSize;
constexpr int kGridColumns = 6, kGridVisibleRows = 3;
// The scroll view starts 40 below the line, so 390 - 295 - 40 = 55 units remain under the grid for
// the countdown text, which stands 30 above the bottom edge. Change these figures together.
constexpr double kManyItemsExtraHeight = 390, kManyItemsLineBelowTop = 295;
constexpr double kLineBelowCentre = 70, kCountdownAboveBottom = 30;
constexpr double kCountdownMs = 1000;
constexpr double kVictoryBgAbove = 40;
// The typing time counts bytes, not characters: in UTF-8 a three-byte character adds 90 ms and an
// ASCII letter 30 ms.
constexpr double kTypingMsPerByte = 30, kTypedCloseMs = 500, kBackLockMs = 200;

}  // namespace

// ---- The result box

void BattleEndBox::build(BattleEndBoxOptions options) {
    // The options are kept as a member because the steps below, and the listener call at closing,
    // read them after this function's argument is gone.
    o_ = std::move(options);
    auto& u = ui();
    const double n = double(o_.item_list.size() + o_.add_item.size());
    const double cell = kIconSize * o_.item_scale + 20;
    // Rows are rounded up and capped at three: 13 rewards give ceil(13 / 6) = 3 rows, and 20 give
    // 4, cut to 3 cells + 20, with the rest reached by scrolling. addRewards repeats this formula
    // for its scroll view, so the two must stay equal.
    const double gridHeight = std::min(std::ceil(n / kGridColumns) * cell + 20, kGridVisibleRows * cell + 20);
    // With many items the caller's height is ignored and the box grows with its grid.
    const double height = o_.isManyItems ? gridHeight + kManyItemsExtraHeight : o_.height;
    const double width = o_.width.value_or(u.SCREEN_W());
    if (!o_.isNotMask) {
        auto layer = createTapLayer({.alpha = o_.alpha, .parent = Parent(*this)});
        // Only the handler slot is kept here; enableClosing fills it later, so a tap during the
        // title effect does not close the box.
        mask = layer.layer, maskTap_ = layer.onTap;
    }
    const double top = u.HALF_H() - height / 2;
    bg = createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image" + std::to_string(o_.box_resPath) + ".png",
                                     .cornerWidth = o_.cornerWidth,
                                     .cornerHeight = o_.cornerHeight,
                                     .width = width,
                                     .height = height},
                                    Parent(*this));
    bg->x = u.HALF_W(), bg->y = u.HALF_H();
    boxBG = bg;
    // The order of the toBack calls sets the layers: the background goes back first, then the
    // victory light behind it, then the mask behind both. Moving the mask earlier would put the
    // light beneath the dim layer.
    bg->toBack();
    if (o_.isSuccess) addVictory(top);
    if (mask) mask->toBack();
    Ref<platform::Image> boxBg;
    if (!o_.box_bg.empty()) {
        boxBg = frame::newImage(Parent(*this), o_.box_bg);
        boxBg->x = u.HALF_W() + o_.box_bg_offsetX, boxBg->y = top + o_.box_bg_offsetY;
    }
    // The defeat pieces are placed from the picture's position and width, so without box_bg they
    // are left out.
    if (!o_.isSuccess && boxBg) addDefeat(boxBg);
    addTitle(top);
    // Must run before addRewards, which moves gOther again when there are many items.
    addTexts();
    addRewards(top);
    if (o_.isCountdown || o_.isTapDes) addCountdown(top + height);
    // Taps and the back key wait for the title effect to end. The countdown has already started
    // and does not wait, so it may close the box first; enableClosing checks for that.
    if (o_.isEffect && title) {
        animations().apply8({.target = title, .listener = [self = selfOf(*this)] {
                                 if (auto* box = self.get()) box->enableClosing();
                             }});
    } else {
        enableClosing();
    }
}

// Either sprite may come back empty; the box is then built without it.
void BattleEndBox::addVictory(double top) {
    auto& u = ui();
    // The light shines from behind the box; the burst stands over its top edge.
    if (auto light = playSprite(*this, "light9", 3); auto* l = light.get()) {
        l->x = u.HALF_W(), l->y = top + o_.box_bg_offsetY;
        l->toBack();
    }
    if (auto burst = playSprite(*this, "victory_bg", 1.25, 1, false); auto* b = burst.get())
        b->x = u.HALF_W(), b->y = top - kVictoryBgAbove;
}

void BattleEndBox::addDefeat(const Ref<platform::Image>& boxBg) {
    auto& s = ui().scheduler();
    auto first = frame::newImage(Parent(*this), "assets/unpack/other/other67.png");
    // Anchored at its top-left corner, so the turn of 15 degrees pivots there and the x and y read
    // for the second piece stay valid.
    first->anchorX = 0, first->anchorY = 0;
    first->x = boxBg->x + boxBg->width() / 2 - 50, first->y = boxBg->y + 6;
    s.to(first, {.rotation = 15, .time = 300});
    auto second = frame::newImage(Parent(*this), "assets/unpack/other/other68.png");
    second->anchorX = 0.5, second->anchorY = 0;
    second->x = first->x + 69, second->y = first->y + 43;
    // The slide lasts 300 ms; the turn starts after 100 ms and lasts 200, so both end together.
    s.to(second, {.x = second->x - 15, .y = second->y + 20, .time = 300});
    s.to(second, {.rotation = -8, .delay = 100, .time = 200});
}

void BattleEndBox::addTitle(double top) {
    auto& u = ui();
    auto text =
        toolkit::myUi::strokeText({.str = o_.title.value_or(u.langFile("Ui_GameUi_createBattleEndBox_Txt_Success")),
                                   .size = 50,
                                   .gradient = true,
                                   .gradientColor1 = 103,
                                   .gradientColor2 = o_.isSuccess ? 104 : 114},
                                  Parent(*this));
    // The title follows the picture's vertical offset but not its horizontal one. By default it
    // stands at top - 12 + 50, which is 38 below the box's top edge.
    text->x = u.HALF_W() + o_.title_offsetX, text->y = top + o_.box_bg_offsetY + o_.title_offsetY;
    title = text;
    if (!o_.title_effect.empty())
        if (auto emitter = toolkit::common::newEmitter({.filename = o_.title_effect, .parent = Parent(*this)}); emitter)
            emitter->x = text->x, emitter->y = text->y;
}

void BattleEndBox::addTexts() {
    auto& u = ui();
    for (const auto& p : o_.str_params) {
        auto t = colouredText(*this, p.str, p.size, p.color1.value_or(o_.color));
        t->anchorX = p.anchorX, t->anchorY = p.anchorY;
        t->x = p.x.value_or(u.HALF_W()), t->y = p.y.value_or(u.HALF_H());
        // Kept in the order of str_params, so a caller can reach a text by the index it passed.
        strArr.push_back(t);
    }
    if (auto* other = o_.gOther.get()) {
        insert(other->shared_from_this());
        // Any position the caller gave this object is overwritten with the screen's centre.
        other->x = u.HALF_W(), other->y = u.HALF_H();
    }
}

void BattleEndBox::addRewards(double top) {
    auto& u = ui();
    // Created even when isLine is false, because the icons and the grid take their position from
    // it; the flag only hides it.
    auto divider = frame::reLib().newImageRect(Parent(*this), "assets/unpack/other/line/line10.png", {700, 1});
    toolkit::common::setFillColor(*divider, toolkit::Colour(toolkit::Rgb{139, 122, 93}));
    divider->x = u.HALF_W(), divider->y = u.HALF_H() + kLineBelowCentre + o_.linePosY;
    divider->isVisible = o_.isLine;
    line = divider;
    std::vector<Ref<Object>> all;
    for (const auto& item : o_.item_list)
        all.push_back(getItemImage({.item = item, .isShowNum = true, .isShowDetail = o_.isShowDetail}));
    // Extra objects follow the items, so icons lists them after item_list, and empty references
    // are skipped.
    for (const auto& extra : o_.add_item)
        if (extra) all.push_back(extra);
    const double n = double(all.size());
    const double cell = kIconSize * o_.item_scale + 20;
    if (!o_.isManyItems) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            auto* icon = all[i].get();
            insert(icon->shared_from_this());
            icon->xScale = icon->yScale = o_.item_scale;
            // Centres the row: with three icons the factors are -1, 0 and 1, with two they are
            // -0.5 and 0.5. The step is the unscaled frame size, so a smaller item_scale widens
            // the gaps instead of drawing the icons together.
            icon->x = u.HALF_W() + (double(i) + 0.5 - n / 2) * kIconSize;
            icon->y = divider->y + o_.item_offsetY;
            icons.push_back(all[i]);
        }
        return;
    }
    // Replaces the position set above, so linePosY has no effect in this mode.
    divider->y = top + kManyItemsLineBelowTop;
    if (auto* other = o_.gOther.get()) other->y = divider->y - 50;
    const double gridHeight = std::min(std::ceil(n / kGridColumns) * cell + 20, kGridVisibleRows * cell + 20);
    auto view = platform::create<platform::ScrollView>(Parent(*this), platform::ScrollViewOptions{
                                                                          .top = divider->y + 40,
                                                                          .width = u.SCREEN_W(),
                                                                          .height = gridHeight,
                                                                          .bottomPadding = 40,
                                                                          .horizontalScrollDisabled = true,
                                                                          .hideBackground = true,
                                                                      });
    auto grid = platform::create<Group>(u.stage());
    // Icon centres run from 1 to 6 cells inside the grid, so shifting it left by 3.5 cells puts
    // them from -2.5 to 2.5 cells around the screen's centre.
    grid->x = u.HALF_W() - (kGridColumns + 1) * cell / 2, grid->y = 20;
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto* icon = all[i].get();
        grid->insert(icon->shared_from_this());
        icon->xScale = icon->yScale = o_.item_scale;
        // Index 7 falls in column 1 of row 1, which gives x = 2 cells and y = 1.5 cells.
        icon->x = double(i % kGridColumns + 1) * cell;
        icon->y = double(i / kGridColumns) * cell + cell / 2;
        icons.push_back(all[i]);
    }
    view->insert(grid.lock());
}

void BattleEndBox::addCountdown(double bottom) {
    auto& u = ui();
    // Without a countdown only the tap hint is shown and no timer starts, so the box stays until
    // something closes it.
    if (!o_.isCountdown) {
        countdownText = colouredText(*this, u.langFile("DailyTaskScene_DailyTaskScene_RewardDescription"), 30, 1001);
        countdownText->x = u.HALF_W(), countdownText->y = bottom - kCountdownAboveBottom;
        return;
    }
    const auto line = [&u](int left) {
        return frame::sharpReplace(u.langFile("Ui_GameUi_CreateBattleEndBox_Txt_DialogCloeseTip"), frame::TextArg(left),
                                   u.langCode());
    };
    auto text = colouredText(*this, line(1), 24, 1001);
    text->x = u.HALF_W(), text->y = bottom - kCountdownAboveBottom;
    // Hiding the text does not stop the timer; the box still closes on time.
    text->isVisible = o_.isShowCountdown;
    countdownText = text;
    auto ticks = std::make_shared<int>(0);
    // The text starts at 1, the first tick after 1000 ms sets it to 0, and the second at 2000 ms
    // closes the box. The counter is shared so that it keeps its value between ticks.
    t1 = u.scheduler().timer(kCountdownMs,
                             [self = selfOf(*this), text, ticks, line] {
                                 if (++*ticks == 1) {
                                     if (auto* t = text.get()) t->setText(line(0));
                                     return;
                                 }
                                 if (auto* box = self.get()) box->close();
                             },
                             {.count = 2, .owner = owner()});
}

void BattleEndBox::enableClosing() {
    // The title effect may end after the countdown has closed the box; registering a back-key
    // entry then would leave one for a box that is gone.
    if (closed_ || !exists()) return;
    const auto close = [self = selfOf(*this)] {
        if (auto* box = self.get()) box->close();
    };
    // With a mask, a tap on the layer closes the box; without one, only a tap on the background
    // does.
    if (maskTap_)
        *maskTap_ = close;
    else if (bg)
        toolkit::common::touchDelegate({.target = bg, .onRelease = [close](const platform::TouchEvent&) { close(); }});
    // The entry belongs to the box: it goes with the box, also when the box goes with its parent.
    backEntry_ = ui().back().addEvent(close, owner());
}

void BattleEndBox::close() {
    if (closed_) return;
    onremove();
}

void BattleEndBox::onremove() {
    if (closed_) return;
    // Set before the listener runs, so a listener that calls onremove again returns at once.
    closed_ = true;
    ui().back().removeEvent(backEntry_);
    ui().scheduler().cancel(t1);
    if (maskTap_) *maskTap_ = nullptr;
    // Runs while the box is still in the display; the boss strip's close does it the other way
    // round and removes itself first.
    if (o_.listener) o_.listener();
    removeSelf();
}

Ref<BattleEndBox> createBattleEndBox(BattleEndBoxOptions options) {
    auto box = platform::create<BattleEndBox>(ui().stage());
    box->build(std::move(options));
    return box;
}

// ---- The boss strip

void BossBottomPanel::build(BossBottomPanelOptions options) {
    o_ = std::move(options);
    auto& u = ui();
    // This needs a shared pointer that already owns the panel, so the work is done in build after
    // creation and cannot move into the constructor.
    if (auto* parent = o_.parent.get()) parent->insert(shared_from_this());
    auto layer = createTapLayer({.alpha = 0.01, .parent = Parent(*this)});
    const auto skipIt = [self = selfOf(*this)] {
        if (auto* panel = self.get()) panel->skip();
    };
    *layer.onTap = skipIt;
    backEntry_ = u.back().addEvent(skipIt, owner());
    const double x = o_.x.value_or(u.HALF_W()), y = o_.y.value_or(u.HALF_H());
    auto strip = createNinePatchImgWithType(
        {.imgPath = o_.bg, .cornerWidth = 50, .cornerHeight = 50, .width = 750, .height = o_.bgHeight}, Parent(*this));
    strip->x = x, strip->y = y;
    // A text of 40 bytes types for 1200 ms, and the strip closes 500 ms later, 1700 ms after the
    // start.
    txtTip = toolkit::myUi::createTxtShow({.text = o_.text,
                                           .size = 30,
                                           .width = o_.textWidth,
                                           .playTime = double(o_.text.size()) * kTypingMsPerByte,
                                           .colorId = 1001,
                                           .listener =
                                               [self = selfOf(*this)] {
                                                   auto* panel = self.get();
                                                   // After a skip the strip is already on its way out,
                                                   // so the end of typing must not start a second
                                                   // closing timer.
                                                   if (!panel || panel->closed_) return;
                                                   panel->timerTip =
                                                       ui().scheduler().timer(kTypedCloseMs,
                                                                              [self] {
                                                                                  if (auto* p = self.get()) p->close();
                                                                              },
                                                                              {.owner = panel->owner()});
                                               }},
                                          Parent(*this));
    // Through the mirroring helper, so that the typed text reads forwards once the screen is mirrored.
    frame::reverseUI::setTextAnchorX(*txtTip, 0);
    txtTip->anchorY = 0;
    // The strip is 750 wide, so the text begins 150 right of its left edge; with the default width
    // of 470 it ends 130 before the right edge.
    txtTip->x = x - 375 + 150, txtTip->y = y - o_.bgHeight / 2 + 45;
    txtTip->play();
}

// Shows the whole text, then holds the strip for 200 ms with the back key off, so that another
// press in that time does not reach the screen behind. The timer removes the strip and calls the
// listener itself, since close returns early once closed_ is set.
void BossBottomPanel::skip() {
    if (closed_) return;
    auto& u = ui();
    if (auto* t = txtTip.get()) t->setShowTextAll();
    u.back().removeEvent(backEntry_);
    u.back().disableBack();
    // Comes after the text is completed, so a closing timer started by the end of typing, before
    // or during that call, is cancelled as well.
    u.scheduler().cancel(timerTip);
    closed_ = true;
    // The key comes back on even when the strip goes before the pause ends.
    auto locked = std::make_shared<bool>(true);
    // The flag is shared with the timer: whichever comes first turns the key on, and clearing the
    // flag before removal keeps the finalizer from doing it a second time.
    onFinalize([locked] {
        if (*locked) enableBackKey();
    });
    timerTip = u.scheduler().timer(kBackLockMs,
                                   [self = selfOf(*this), locked] {
                                       *locked = false;
                                       enableBackKey();
                                       if (auto* p = self.get()) {
                                           p->removeSelf();
                                           if (p->o_.textFinishListener) p->o_.textFinishListener();
                                       }
                                   },
                                   {.owner = owner()});
}

// Reached only from the timer after typing; a tap or the back key goes through skip instead.
void BossBottomPanel::close() {
    if (closed_) return;
    closed_ = true;
    ui().back().removeEvent(backEntry_);
    removeSelf();
    if (o_.textFinishListener) o_.textFinishListener();
}

Ref<BossBottomPanel> createBossBottomPanel(BossBottomPanelOptions options) {
    auto panel = platform::create<BossBottomPanel>(ui().stage());
    panel->build(std::move(options));
    return panel;
}

// ---- The guess failure

Ref<Group> drawGuessFailure(GuessFailureOptions o) {
    auto& u = ui();
    auto box = platform::create<Group>(u.stage());
    auto mask = createTapLayer({.width = u.SCREEN_W() * 2, .height = u.SCREEN_H() * 2, .parent = Parent(box)});
    auto panel = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image35.png",
                                                             .cornerWidth = 20,
                                                             .cornerHeight = 20,
                                                             .width = u.SCREEN_W(),
                                                             .height = 312},
                                                            Parent(box));
    panel->x = u.HALF_W(), panel->y = u.HALF_H();
    // 156 is half the panel's height of 312; the light, the award picture, the plate and the title
    // hang from this edge, so both numbers must change together.
    const double top = u.HALF_H() - 156;
    auto light = frame::newImage(Parent(box), "assets/unpack/other/light/9.png");
    light->x = u.HALF_W(), light->y = top - 150;
    auto reward = frame::newImage(Parent(box), "assets/unpack/other/award_box/reward_effect.png");
    reward->x = u.HALF_W(), reward->y = top - 65;
    // The award picture is drawn in grey to show that nothing was won.
    toolkit::common::fillGrey(*reward);
    auto plate = frame::newImage(Parent(box), "assets/unpack/other/other77.png");
    plate->x = u.HALF_W(), plate->y = top + 10;
    auto title = toolkit::myUi::embossText({.text = o.titleText.value_or(u.langFile("Tools_Common_Text_Fail")),
                                            .fontSize = 40,
                                            .textColor = toolkit::Rgba{255, 255, 255, 0.4},
                                            .embossOffsetX = 0,
                                            .embossOffsetY = 4,
                                            .ShadowColor = {113, 13, 0},
                                            .ShadowAlpha = 1},
                                           Parent(box));
    title->x = u.HALF_W(), title->y = plate->y - 20;
    if (o.sTxt) {
        auto t = colouredText(*box, *o.sTxt, 28, 1001, 640);
        toolkit::common::adaptText({.textObj = t.get(), .size = 28, .width = 640, .row = 2});
        t->x = u.HALF_W(), t->y = u.HALF_H();
    }
    auto closed = std::make_shared<bool>(false);
    // The closure needs the token before addEvent has returned it, so it captures a shared slot
    // that is filled once the entry is registered.
    auto entry = std::make_shared<Token>();
    // The tap layer and the back key hold copies of this closure; the shared flag lets only the
    // first call reach the listener.
    const auto close = [box, closed, entry, listener = o.listener] {
        if (*closed) return;
        *closed = true;
        ui().back().removeEvent(*entry);
        if (listener) listener();
        box.remove();
    };
    *mask.onTap = close;
    *entry = u.back().addEvent(close, box->owner());
    return box;
}

}  // namespace ost::gameUI::gameUi
