/*
 * Builds four reward displays: a congratulation box whose icons flash in one by one, a stage award
 * box with two sections, a popup with a grid of awards, and a ranking banner that scales in and
 * out. The first three work out their rows and heights from the number of items and place their
 * parts from those figures. All but the popup put up a tap layer and end by handing it to
 * closeOnTapAndBack, which gives the tap and the back key one shared close. Without items of their
 * own, the congratulation box and the banner show ItemMod's temporary rewards, so that list must
 * be filled before the call.
 */
#include "gameUI/rewards/awardBoxes.hpp"

#include <algorithm>
#include <cmath>

#include "frame/module.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/figures/attributeDisplays.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/router/backKey.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/sprite.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// Gap between neighbouring icons: icon 3 shows after 300 ms, and a row of six takes 600 ms, the
// same step that the automatic scroll of showAwardBox counts in.
constexpr double kFlashStepMs = 100;

std::string tr(std::string_view key) { return ui().langFile(key); }

// Reads the list at the moment of the call and keeps only id and number, so a box already built
// doesn't follow later changes to it.
std::vector<IconItem> currentRewards() {
    std::vector<IconItem> out;
    for (const auto& r : frame::mod<modules::ItemMod>().getTempItemData())
        out.push_back(IconItem(modules::ItemRecord{r.ItemId, r.Num}));
    return out;
}

std::vector<IconItem> fromPairs(const std::vector<modules::AwardPair>& pairs) {
    std::vector<IconItem> out;
    for (const auto& p : pairs) out.push_back(IconItem(modules::ItemRecord{p.itemId, p.num}));
    return out;
}

/// The box closes once: by a release on `layer` or by the back key; the entry goes with the box in any case.
void closeOnTapAndBack(Group& box, const TapLayer& layer, std::function<void()> close) {
    // Shared, because the closure below is copied into both the tap layer and the back-key entry,
    // and the copies must see the same flag.
    auto closed = std::make_shared<bool>(false);
    // The token gets its value only after `once` has been built, so the closure holds the pointer
    // and reads the token when it closes.
    auto entry = std::make_shared<Token>();
    auto once = [closed, entry, close = std::move(close)] {
        // The flag is raised before `close` runs, so a close that leads back here, or a tap
        // followed by a back press, does the work only once.
        if (*closed) return;
        *closed = true;
        // The entry goes first, so a listener run by `close` that opens another dialog no longer
        // finds this one's entry.
        ui().back().removeEvent(*entry);
        close();
    };
    *layer.onTap = once;
    *entry = ui().back().addEvent(once, box.owner());
}

/// An icon and its flash, both hidden until `at` ms after now; the timer is bound to `owner`.
void appearLater(Group& holder, const Ref<ItemIcon>& icon, double at, const platform::Object& owner) {
    icon->isVisible = false;
    auto flash = playSprite(holder, "light2", 3, 1);
    if (auto* f = flash.get()) {
        // The position is copied once, so the caller must place the icon before this call, and in
        // the same holder, or the flash appears elsewhere.
        f->x = icon->x, f->y = icon->y, f->isVisible = false;
        // Paused while hidden, so that the animation doesn't run before the flash can be seen.
        if (auto* s = dynamic_cast<platform::Sprite*>(f)) s->pause();
    }
    // May run much later, so both references are looked up again; either object can be gone by
    // then.
    const auto show = [icon, flash] {
        if (auto* i = icon.get()) i->isVisible = true;
        if (auto* f = flash.get()) {
            f->isVisible = true;
            if (auto* s = dynamic_cast<platform::Sprite*>(f)) s->play();
        }
    };
    // The first icon has a delay of 0 and shows at once, without a timer.
    if (at <= 0)
        show();
    else
        ui().scheduler().timer(at, show, {.owner = owner.owner()});
}

Ref<platform::Image> ornament(Group& parent, double x, double y, bool flipped) {
    auto o = frame::newImage(Parent(parent), "assets/unpack/other/other3.png");
    o->x = x, o->y = y;
    // A negative scale mirrors the picture upside down, so one image serves both the upper and the
    // lower edge.
    if (flipped) o->yScale = -1;
    return o;
}

}  // namespace

// ---- The congratulation box

void showAwardBox(AwardBoxOptions o) {
    auto& u = ui();
    u.play("common", "get_lf");
    // The argument of value_or is evaluated even when the caller passes items, so the temporary
    // list is read either way.
    const auto items = o.tItems.value_or(currentRewards());
    const int n = int(items.size());
    // Six icons to a row, rounded up: 14 items give 3 rows and 6 columns. At most 4 rows are
    // visible, and an empty list still gets the height of one.
    const int rows = (n + 5) / 6, columns = std::min(n, 6), visibleRows = std::clamp(rows, 1, 4);
    auto box = platform::create<Group>(o.parent ? Parent(o.parent) : Parent(u.stage()));
    auto mask = createTapLayer({.parent = Parent(box)});
    // Each visible row after the first adds 100: 3 rows give 500, and the list below then gets
    // 390, ending 10 above the lower line.
    const double height = 300 + (visibleRows - 1) * 100;
    const double cy = u.HALF_H() - 50, top = cy - height / 2;
    auto banner = createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image35.png",
                                              .cornerWidth = 10,
                                              .cornerHeight = 10,
                                              .width = u.SCREEN_W(),
                                              .height = height},
                                             Parent(box));
    banner->x = u.HALF_W(), banner->y = cy;
    ornament(*box, u.HALF_W(), top - 20, false);
    ornament(*box, u.HALF_W(), top + height + 20, true);
    auto title = toolkit::myUi::strokeText({.str = tr("WivesScene_WivesOnekey_TitleText_Congras"),
                                            .size = 40,
                                            .gradient = true,
                                            .gradientColor1 = 103,
                                            .gradientColor2 = 104},
                                           Parent(box));
    title->x = u.HALF_W(), title->y = top + 40;
    for (double y : {top + 75, top + height - 15}) {
        auto line = frame::newImage(Parent(box), "assets/unpack/other/line/line3.png");
        line->x = u.HALF_W(), line->y = y;
    }
    auto hint = colouredText(*box, tr("DailyTaskScene_DailyTaskScene_RewardDescription"), 30, 1002);
    hint->x = u.HALF_W(), hint->y = top + height + 60;
    const double listTop = top + 85, listHeight = height - 110;
    auto view = platform::create<platform::ScrollView>(Parent(box), platform::ScrollViewOptions{
                                                                        .top = listTop,
                                                                        .width = u.SCREEN_W(),
                                                                        .height = listHeight,
                                                                        .bottomPadding = -70,
                                                                        .horizontalScrollDisabled = true,
                                                                        .hideBackground = true,
                                                                    });
    auto grid = platform::create<Group>(u.stage());
    // Centres the first row at a spacing of 100: 4 columns start 150 left of the middle and end
    // 150 right of it. A shorter last row stays aligned left.
    const double left = u.HALF_W() - (columns - 1) * 50.0;
    for (int i = 0; i < n; ++i) {
        auto icon = getItemImage({.item = items[std::size_t(i)], .isShowNum = true, .isShowDetail = true});
        grid->insert(icon.lock());
        icon->xScale = icon->yScale = 0.5;
        icon->x = left + (i % 6) * 100, icon->y = 50 + (i / 6) * 100;
        // Called after the icon is placed, since the flash takes over its position. The timers
        // belong to the box rather than the grid, so closing early drops the icons still waiting.
        appearLater(*grid, icon, i * kFlashStepMs, *box);
    }
    view->insert(grid.lock());
    if (n > 24) {
        // Rows beyond the 24 icons that fit in four rows, rounded up: 31 items give m = 2, so the
        // list moves by 200 in 1800. It starts while icons are still appearing, and its 600 per
        // row matches their pace.
        const int m = (n - 24 + 5) / 6;
        u.scheduler().timer(1500,
                            [view, m] {
                                if (auto* v = view.get())
                                    v->scrollToPosition({.y = -m * 100.0, .time = (m + 1) * 600.0});
                            },
                            {.owner = box->owner()});
    }
    closeOnTapAndBack(*box, mask, [box] { box.remove(); });
}

// ---- The stage award box

Ref<Group> showStageAward(StageAwardOptions o) {
    auto& u = ui();
    const int rows1 = int(o.tAward1.size() + 5) / 6, rows2 = int(o.tAward2.size() + 5) / 6, total = rows1 + rows2;
    // Extra height in rows of 100, levelling off at 2. Sections of 1 and 2 rows give total 3 and
    // step 1: the box is 700 high and the list 485, enough for contents of 176 + 276 = 452. With
    // more than 4 rows the list is unlocked to scroll.
    const int step = total > 4 ? 2 : total - 2;
    auto box = platform::create<Group>(u.stage());
    auto mask = createTapLayer({.parent = Parent(box)});
    const double height = 600 + step * 100, top = u.HALF_H() - height / 2;
    auto banner = createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image35.png",
                                              .cornerWidth = 50,
                                              .cornerHeight = 50,
                                              .width = u.SCREEN_W(),
                                              .height = height},
                                             Parent(box));
    banner->x = u.HALF_W(), banner->y = u.HALF_H();
    ornament(*box, u.HALF_W(), top - 20, false);
    ornament(*box, u.HALF_W(), top + height + 20, true);
    auto title = toolkit::common::newText({.parent = Parent(box), .text = tr(o.title), .size = 46});
    toolkit::common::adaptText({.textObj = title.get(), .size = 46, .width = 384});
    toolkit::myUi::gradientText(*title, 103, 104);
    title->x = u.HALF_W(), title->y = top + 45;
    auto line = frame::newImage(Parent(box), "assets/unpack/other/line/line8.png");
    line->setWidth(u.SCREEN_W() - 150);
    line->alpha = 0.6, line->x = u.HALF_W(), line->y = top + 80;
    auto t1 = colouredText(*box, o.text1, 22, 1001, 564);
    toolkit::common::adaptText({.textObj = t1.get(), .size = 22, .width = 564, .row = 2});
    t1->x = u.HALF_W(), t1->y = top + 110;
    auto header = getAttributeCompo(
        {.text = tr(o.title2), .colorId = 1010, .imgPatternUrl = "assets/unpack/other/pattern/4.png", .isLine = true});
    box->insert(header.lock());
    header->y = top + 175 - 80;
    const double listTop = top + 210, listHeight = 385 + step * 100;
    auto view = platform::create<platform::ScrollView>(Parent(box), platform::ScrollViewOptions{
                                                                        .top = listTop,
                                                                        .width = u.SCREEN_W(),
                                                                        .height = listHeight,
                                                                        .bottomPadding = 40,
                                                                        .horizontalScrollDisabled = true,
                                                                        .isLocked = total <= 4,
                                                                        .hideBackground = true,
                                                                    });
    auto content = platform::create<Group>(u.stage());
    double y = 0;
    // Both calls share `y`, the running top edge inside the scroll content, so the order of the
    // calls is the order on screen. Each call leaves `y` at the place where the next section
    // starts.
    const auto section = [&](const std::string& text, const std::vector<modules::AwardPair>& awards, int rows) {
        auto t = toolkit::common::newText({.parent = Parent(content), .text = text, .size = 22});
        toolkit::common::adaptText({.textObj = t.get(), .size = 22, .width = 564});
        toolkit::common::setNewFontColorId(*t, 1001);
        // Anchored at its left edge, the heading lines up with the panel, whose left edge is also
        // 303 from the middle (606 / 2).
        frame::reverseUI::setTextAnchorX(*t, 0);
        t->x = u.HALF_W() - 303, t->y = y + 15;
        y += 40;
        // A section without awards still gets a panel one row high; 3 rows give 316.
        const double panelH = 116 + (std::max(rows, 1) - 1) * 100;
        auto panel = createNinePatchImgWithType({.imgPath = "assets/unpack/image9/base6.png",
                                                 .cornerWidth = 10,
                                                 .cornerHeight = 10,
                                                 .width = 606,
                                                 .height = panelH},
                                                Parent(content));
        toolkit::common::setFillColor(*panel, toolkit::Colour(1002));
        panel->alpha = 0.1;
        panel->x = u.HALF_W(), panel->y = y + panelH / 2;
        const auto items = fromPairs(awards);
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto icon = getItemImage({.item = items[i], .isShowNum = true, .isShowDetail = true});
            content->insert(icon.lock());
            icon->xScale = icon->yScale = 0.5;
            // Six columns at a spacing of 96 run from -240 to 240 around the middle. The 58 is
            // half of a one-row panel, which centres a single row in it.
            icon->x = u.HALF_W() - 240 + double(i % 6) * 96, icon->y = y + 58 + double(i / 6) * 100;
        }
        y += panelH + 20;
    };
    section(o.text2, o.tAward1, rows1);
    section(o.text3, o.tAward2, rows2);
    view->insert(content.lock());
    // The listener is copied into the closure, as the options end with this function. It runs
    // after the box has been removed, so it must not count on the box.
    closeOnTapAndBack(*box, mask, [box, listener = o.closeListener] {
        box.remove();
        if (listener) listener();
    });
    return box;
}

// ---- The award pair popup

Ref<PopupBox> showRewardItemPopup(RewardItemPopupOptions o) {
    auto& u = ui();
    // A maxCol of 0 or less becomes 1, as it is used as a divisor below.
    const int n = int(o.data.size()), maxCol = std::max(o.maxCol, 1);
    // Rounded up, and at least one row so that empty data keeps a panel: 7 awards with maxCol 5
    // give 2 rows and a height of 456.
    const int rows = std::max(1, (n + maxCol - 1) / maxCol);
    const double height = 346 + (rows - 1) * 110;
    auto content = platform::create<Group>(u.stage());
    auto box =
        createPopupBoxBgAdd({.parent = o.parent, .bottom_bg = {.width = 740, .height = height}, .other_bg = content});
    // Positions in `content` are measured from the middle of the box, so the upper edge is
    // negative.
    const double top = -height / 2;
    auto picture = frame::newImage(Parent(content), o.boxPath);
    picture->xScale = picture->yScale = o.boxScale;
    picture->y = top + 70;
    auto text = colouredText(*content, o.text.value_or(tr("DailyTaskScene_DailyTaskRewardDialog_Description")), 24, 4);
    text->y = top + 150;
    const double panelH = 128 + (rows - 1) * 110;
    auto panel = createNinePatchImgWithType({.imgPath = "assets/unpack/image9/base2.png",
                                             .cornerWidth = 10,
                                             .cornerHeight = 10,
                                             .width = 662,
                                             .height = panelH},
                                            Parent(content));
    toolkit::common::setFillColor(*panel, toolkit::Colour(204));
    // Puts the panel's lower edge 30 above that of the box: with 2 rows, 228 - 30 - 119 = 79.
    panel->y = height / 2 - 30 - panelH / 2;
    const auto items = fromPairs(o.data);
    const int columns = std::min(n, maxCol);
    for (int i = 0; i < n; ++i) {
        auto icon = getItemImage({.item = items[std::size_t(i)], .isShowNum = true, .isShowDetail = true});
        content->insert(icon.lock());
        icon->xScale = icon->yScale = 0.6;
        // Centred on the widest row: 5 columns lie at -200 to 200, and awards 6 and 7 of a second
        // row start again at -200. The rows are spread around the panel's middle in the same way,
        // here at -55 and 55.
        icon->x = ((i % maxCol) - (columns - 1) / 2.0) * 100;
        icon->y = panel->y + ((i / maxCol) - (rows - 1) / 2.0) * 110;
    }
    return box;
}

// ---- The ranking banner

Ref<RankingReward> createRankingReward(RankingRewardOptions o) {
    auto& u = ui();
    auto group = platform::create<RankingReward>(u.stage());
    group->x = u.HALF_W(), group->y = u.HALF_H();
    // The layer is a child of the group and scales with it, hence three times the screen size: at
    // a scale of 0.5 it still spans one and a half screens.
    auto mask = createTapLayer(
        {.x = 0, .y = 0, .width = u.SCREEN_W() * 3, .height = u.SCREEN_H() * 3, .parent = Parent(group)});
    createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image35.png", .width = o.width, .height = o.height},
                               Parent(group));
    ornament(*group, 0, -o.height / 2 - 20, false);
    ornament(*group, 0, o.height / 2 + 20, true);
    auto title = colouredText(*group, o.title.value_or(tr("RankingScene_RankingScene_BottomTxt_Worship")), 48, 11);
    title->y = -o.height / 2 + 40;
    const auto items = o.item.value_or(currentRewards());
    // Only the first item is shown. With no items, gItem, imgIcon and txtNum are not filled in
    // here, so callers must check them before use.
    if (!items.empty()) {
        const auto& first = items.front();
        group->gItem = platform::create<Group>(Parent(group));
        auto icon = frame::newImage(Parent(group->gItem),
                                    "assets/unpack/icon/props/icon/" + std::to_string(first.ItemId) + ".png");
        icon->xScale = icon->yScale = 0.6;
        // The icon's right edge and the number's left edge meet at x = 0, so the pair keeps its
        // seam when the number gets longer.
        icon->anchorX = 1;
        group->imgIcon = icon;
        group->txtNum =
            colouredText(*group->gItem,
                         frame::sharpReplace(tr("Public_Plus_Type"), frame::TextArg(first.Num), u.langCode()), 40, 18);
        frame::reverseUI::setTextAnchorX(*group->txtNum, 0);
        // The check for an empty list also protects the index below, where size() - 1 would wrap
        // round to a huge number.
        if (o.isRank && !o.text.empty()) {
            constexpr std::int64_t kAmounts[] = {10, 20, 50};
            const auto at = std::find(std::begin(kAmounts), std::end(kAmounts), first.Num);
            const std::size_t index = at == std::end(kAmounts) ? 0 : std::size_t(at - std::begin(kAmounts));
            auto line = colouredText(*group, o.text[std::min(index, o.text.size() - 1)], 26, 5, 680);
            line->setFontSize(toolkit::common::reduceFontSize(
                {.textObj = line.get(), .size = 26, .limitWidth = 680, .limitRow = 1, .reduceNum = 1}));
            line->y = 70;
        }
    }
    group->xScale = group->yScale = o.showScale;
    u.scheduler().to(group, {.xScale = 1, .yScale = 1, .time = o.timeShow, .easing = o.transType, .tag = o.tagTrans});
    // The options are captured by value because the closing scale, time and tag are needed long
    // after this function has returned.
    closeOnTapAndBack(*group, mask, [group, mask = mask.layer, o] {
        auto& ui_ = ui();
        if (auto* m = mask.get()) m->isVisible = false;
        // The banner's own back entry is already removed at this point, so without this a press
        // during the shrink would go on to whatever else handles the key.
        ui_.back().disableBack();
        // The key comes back whether the shrink completes, is cut short, or the banner goes with its parent.
        auto locked = std::make_shared<bool>(true);
        if (auto* g = group.get())
            g->onFinalize([locked] {
                if (*locked) enableBackKey();
            });
        // Serves both completion and cancellation, so a shrink cut short still removes the banner.
        // The flag is cleared before the removal; otherwise the finalize handler would enable the
        // key a second time.
        const auto finish = [group, locked] {
            *locked = false;
            enableBackKey();
            group.remove();
        };
        ui_.scheduler().to(group, {.xScale = o.hideScale,
                                   .yScale = o.hideScale,
                                   .time = o.timeHide,
                                   .tag = o.tagTrans,
                                   .onComplete = finish,
                                   .onCancel = finish});
    });
    return group;
}

}  // namespace ost::gameUI::gameUi
