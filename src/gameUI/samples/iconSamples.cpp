/*
 * Shows the icon, portrait and figure factories with fixed ids and amounts, one builder per
 * family. Each builder paints a plain ground and then passes what the factories return to `place`,
 * which inserts, positions and scales it; the item icons go into a scroll view instead. The ids
 * are constants, so a sample asks for the same content each time. The table at the end gives the
 * builders their catalogue names.
 */
#include "gameUI/samples/iconSamples.hpp"

#include <fmt/format.h>

#include "frame/reLib.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/icons/itemImageValues.hpp"
#include "gameUI/icons/resourceBar.hpp"
#include "gameUI/parts/checkBox.hpp"
#include "gameUI/parts/slideTab.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::samples {

using platform::Group;
using platform::Object;
using platform::Ref;
using toolkit::ui;
namespace common = toolkit::common;
namespace gu = gameUi;

using toolkit::samples::mirrored;

namespace {

// Has to run first in a sample, as the rectangle covers the whole screen and would hide anything
// inserted before it.
void ground(Group& screen) {
    auto bg = platform::create<platform::Rectangle>(screen, ui().SCREEN_W(), ui().SCREEN_H());
    bg->x = ui().HALF_W(), bg->y = ui().HALF_H();
    common::setNewFontColorId(*bg, 310);
}

// The left margin is fixed at 40, so a caller chooses only the text and its height.
void caption(Group& screen, std::string_view key, double y) {
    common::createText(screen, ui().langFile(key), 40, y, 24, 315, 1);
}

// A template because the factories return references to different types. An empty reference is
// skipped, which leaves a gap in the sample rather than ending it.
template <class T>
void place(Group& screen, const Ref<T>& obj, double x, double y, double scale = 1) {
    if (auto p = obj.lock()) {
        screen.insert(p);
        p->x = x, p->y = y;
        // Multiplies instead of assigning, so a scale that the factory has already set survives:
        // 0.5 placed with 0.9 becomes 0.45.
        p->xScale *= scale, p->yScale *= scale;
    }
}

/// An item that only a mail names: it has a picture but no configuration.
constexpr std::int64_t kEnvoyLetter = 4001;

// Fills only the id and the amount. Callers that need a minister or a beauty on the item set that
// field on the returned copy.
gu::IconItem item(std::int64_t id, std::int64_t num) {
    gu::IconItem i;
    i.ItemId = id, i.Num = num;
    return i;
}

void resourceBar(Group& screen) {
    ground(screen);
    // The height comes from the bar's own constant, so the sample follows if the bar changes.
    place(screen, gu::getResourceBar({}, true), 0, gu::ResourceBar::kShowHeight);
    // One box for each state, ticked and unticked.
    const std::pair<std::string_view, bool> boxes[] = {{"GameUiIcons_Sample_CheckBox", true},
                                                       {"GameUiIcons_Sample_CheckBoxTen", false}};
    double y = 200;
    for (const auto& [key, checked] : boxes) {
        place(screen, gu::createCheckBox({.isCheck = checked}), 70, y);
        common::createText(screen, ui().langFile(key), 110, y, 26, 1001, 1);
        // Puts the boxes at 200 and 280, above the buy buttons at 420.
        y += 80;
    }
    // `buyNum` is text, not a number, so the two buttons can show a count with a prefix and a bare
    // figure.
    place(screen, gu::getBuyBtn({.ItemId = 503, .buyNum = "x 5"}), 200, 420);
    place(screen, gu::getBuyBtn({.ItemId = 509, .buyNum = "120"}), 520, 420);
    // The value is formatted by the caller, separators included, as is the "30K" of the next
    // piece.
    place(screen,
          gu::show_image_image_value({.iconId = std::int64_t{4},
                                      .value = "1,200",
                                      .bg = gu::ValueRoundBg{.width = 220, .height = 44, .radius = 22, .alpha = 0.6}}),
          180, 520);
    place(screen,
          gu::show_text_image_value({.strs = ui().langFile("GameUiIcons_Sample_CheckBoxTen"),
                                     .icon = frame::newImage(ui().stage(), gu::resourceIconPath(2)),
                                     .value = "30K",
                                     .size = 24}),
          60, 600);
}

void itemIcons(Group& screen) {
    ground(screen);
    caption(screen, "GameUiIcons_Sample_Bag", 60);
    // Leaves 20 units free on the left and right, 100 above for the caption and 40 below. Only
    // vertical scrolling is on.
    auto list =
        platform::create<platform::ScrollView>(screen, platform::ScrollViewOptions{.left = 20,
                                                                                   .top = 100,
                                                                                   .width = ui().SCREEN_W() - 40,
                                                                                   .height = ui().SCREEN_H() - 140,
                                                                                   .horizontalScrollDisabled = true,
                                                                                   .hideBackground = true});
    // Amounts of three to seven digits, to show the number label at different lengths.
    std::vector<gu::IconItem> shown{item(1, 520), item(2, 123456), item(3, 99999), item(4, 4500000)};
    for (std::int64_t id : {101, 113, 203, 209, 214, 218, 305, 501,  505,  509,  513,   523,   525,  530,
                            544, 551, 564, 601, 701, 751, 781, 1001, 1104, 1201, 20105, 20117, 30001}) {
        // Gives each icon a repeatable amount from 1 to 17; id 101, for example, leaves 16 and
        // shows 17.
        shown.push_back(item(id, (id % 17) + 1));
    }
    auto minister = item(1000, 1);
    // The same kind of item can be tied to a person: this one to minister 7, the next to beauty 4.
    minister.CounsellorId = 7;
    shown.push_back(minister);
    auto wife = item(1100, 1);
    wife.BeautyId = 4;
    shown.push_back(wife);
    // Reaches an item of the same id by the other path, from an award with a holder, so both ways
    // of building it can be compared.
    shown.push_back(gu::IconItem::fromAward({.itemId = 1000, .num = 1, .holderId = 12}));
    constexpr int kColumns = 4;
    constexpr double kCell = 170, kScale = 0.95;
    // The list holds 34 items, which makes nine rows with the last one centred at 1445, so the
    // view has to scroll on shorter screens.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Backgrounds cycle through 1 to 6, so icon 6 starts again at 1. That icon, item 203, is
        // also the one with the light.
        auto icon = gu::getItemImage({.item = shown[i],
                                      .bgId = std::int64_t(i % 6) + 1,
                                      .isShowNum = true,
                                      .isShowDetail = true,
                                      .isShowLight = i == 6});
        list->insert(icon.lock());
        // Half a cell, 85, puts each icon in the middle of its cell. The row relies on the integer
        // division inside the cast: icon 5 is in column 1, row 1, at 255 by 255.
        icon->x = 85 + double(i % kColumns) * kCell, icon->y = 85 + double(i / kColumns) * kCell;
        icon->xScale = icon->yScale = kScale;
        // Greys one icon, item 218, after it is built, for comparison with its coloured
        // neighbours.
        if (i == 9) icon->setGray(true);
    }
}

// The tips are placed at the origin because their height is given through `itemDetailBg_y`. The
// values 300, 600 and 900 keep the three from lying on one another; moving one with `place` as
// well would shift it twice.
void itemDetails(Group& screen) {
    ground(screen);
    place(screen, gu::showItemDetails({.Item = item(509, 3), .itemDetailBg_y = 300}), 0, 0);
    place(screen, gu::showItemDetails({.Item = item(546, 12), .itemDetailBg_y = 600}), 0, 0);
    // An item the design tables do not know, described by the caller.
    place(screen,
          gu::showItemDetails({.Item = item(kEnvoyLetter, 1),
                               .itemCfg = modules::ItemCfg{.Name = ui().langFile("GameUiIcons_Sample_LetterName"),
                                                           .Describe = ui().langFile("GameUiIcons_Sample_LetterAbout")},
                               .itemDetailBg_y = 900}),
          0, 0);
}

// Covers the drawing types in turn: half portraits with many of the extras on, then small heads,
// then two ministers with no type given and `isUnlock` set.
void ministerPortraits(Group& screen) {
    ground(screen);
    place(screen,
          gu::draw_minister({.id = 5,
                             .drawType = "half",
                             .isShowBg = true,
                             .isBottomBg = true,
                             .bottomBg = {220, 92},
                             .isGem = true,
                             .isShowLv = true,
                             .isShowIcon = true,
                             .isShowBtmInfo = true,
                             .btmText = "★★★"}),
          190, 260);
    // A second half portrait for the halo and the mask, which the first one leaves off.
    place(screen,
          gu::draw_minister(
              {.id = 53, .drawType = "half", .isShowBg = true, .isShowIcon = true, .isShowHalo = true, .isMask = true}),
          520, 260);
    place(screen, gu::draw_minister({.id = 12, .drawType = "head"}), 120, 560);
    place(screen, gu::draw_minister({.id = 40, .drawType = "head"}), 260, 560);
    place(screen, gu::draw_wives({.wivesId = 6, .drawType = "head"}), 400, 560);
    place(screen, gu::draw_minister({.id = 3, .isUnlock = 1}), 200, 1000);
    place(screen, gu::draw_minister({.id = 52, .isUnlock = 1}), 520, 1000);
}

void playerFigures(Group& screen) {
    ground(screen);
    const std::int64_t ranks[] = {1, 6, 12};
    // Pairs ranks 1, 6 and 12 with avatars 1, 2 and 3, at x 130, 370 and 610. The row below uses
    // the same three columns.
    for (std::size_t i = 0; i < std::size(ranks); ++i)
        place(screen, gu::createRoleAndCloth({.lv = ranks[i], .avatar = json::value(std::int64_t(i + 1))}),
              130 + double(i) * 240, 470, 0.9);
    // Dressed from a list of dress entries instead of a rank; the outer braces are the list, the
    // inner ones its single entry.
    place(screen, gu::createRoleAndCloth({.fashionId = std::vector<modules::DressEntry>{{701}}}), 130, 900, 0.9);
    // `figure` is a JSON value and may hold a number or a string, so this and the next line show
    // one of each.
    place(screen, gu::createRoleAndCloth({.figure = json::value(std::int64_t{9})}), 370, 900);
    place(screen, gu::createRoleAndCloth({.figure = json::value("B9")}), 610, 900);
    // Mixes numeric and string avatars for the same reason. The explicit 64-bit casts choose the
    // number type of the JSON value.
    const json::value heads[] = {json::value(std::int64_t{1}), json::value(std::int64_t{4}), json::value("C12"),
                                 json::value("B3")};
    for (std::size_t i = 0; i < std::size(heads); ++i)
        place(screen, gu::createUserHead({.avatar = heads[i], .lv = 5}), 100 + double(i) * 150, 1080, 0.9);
    // `ctype` chooses the kind of avatar, and each entry sets only the fields it gives a value
    // for, leaving the rest at their defaults.
    const gu::AvatarOptions kinds[] = {{.ctype = "baby"},
                                       {.ctype = "adult", .cid = 2, .gender = json::value(std::int64_t{0})},
                                       {.ctype = "envoy", .cid = 1},
                                       {.ctype = "sea_king", .cid = 2}};
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        place(screen, gu::createAvatar(kinds[i]), 100 + double(i) * 150, 1230, 0.9);
}

// Used both for drawing the head and for the tab options, so the two cannot drift apart.
constexpr double kTabX = 120, kTabY = 65;  ///< a head's centre in its slot

void slideTab(Group& screen) {
    ground(screen);
    place(screen,
          gu::createSlideTab({.tabNum = 8,
                              .tabRender =
                                  [](int i) {
                                      // Tabs count from 1, and there are eight tabs for five
                                      // avatars: tabs 1 to 5 show avatars 1 to 5, and tabs 6 to 8
                                      // show 1 to 3 again.
                                      auto head =
                                          gu::createAvatar({.ctype = "user",
                                                            .avatar = json::value(std::int64_t((i - 1) % 5 + 1)),
                                                            .figure = json::value(std::int64_t{0}),
                                                            .maskId = 2});
                                      // The wrapper group keeps the head's offset within the slot,
                                      // so the tab can position the returned object without
                                      // overwriting it.
                                      auto face = platform::create<Group>(ui().stage());
                                      face->insert(head.lock());
                                      head->x = kTabX, head->y = kTabY;
                                      head->xScale = head->yScale = 0.8;
                                      return Ref<Object>(face);
                                  },
                              .tabX = kTabX,
                              .tabY = kTabY,
                              .overTabImage = {"assets/unpack/other/head_bg/head_bg_5.png"},
                              .defaultScale = 0.9,
                              .isShadow = true}),
          0, 300);
}

void npc(Group& screen) {
    ground(screen);
    // The first figure has a listener and gets touch parts below; the second has neither and shows
    // the flipped pose.
    auto cook = gu::createNPC({.nId = "1", .listener = [] {}});
    place(screen, cook, 250, 700);
    cook->createTouchImg({}, {}, 1);
    // The button shares the figure's x and stands 220 units higher, at 480 against 700. Move both
    // together.
    cook->createTouchBtn({.npcName = ui().langFile("GameUiIcons_Sample_Npc"), .x = 250, .y = 480});
    auto guard = gu::createNPC({.nId = "3", .isFlip = true});
    place(screen, guard, 560, 700);
}

}  // namespace

// The list is created on the first call and then shared, so the returned reference stays valid.
const std::vector<Sample>& iconSamples() {
    // The details tips mirror themselves, since they stand above every screen.
    static const std::vector<Sample> list{{"resourceBar", mirrored<resourceBar>},
                                          {"itemIcons", mirrored<itemIcons>},
                                          {"itemDetails", itemDetails},
                                          {"ministerPortraits", mirrored<ministerPortraits>},
                                          {"playerFigures", mirrored<playerFigures>},
                                          {"slideTab", mirrored<slideTab>},
                                          {"npc", mirrored<npc>}};
    return list;
}

}  // namespace ost::gameUI::samples
