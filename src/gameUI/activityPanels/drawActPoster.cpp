/*
 * Builds an activity poster as one group that holds a popup. drawActPoster lays the title,
 * introduction, time span and reward list on a sheet whose origin is its centre, then hands that
 * sheet to the popup as its background. The list asks groupRow for one captioned plate of item
 * icons per reward group, sized by posterRows and posterPlateHeight. The callbacks hold the
 * options and the list's data through shared pointers, since they can run after the build has
 * returned.
 */
#include "gameUI/activityPanels/drawActPoster.hpp"

#include <memory>

#include "frame/reLib.hpp"
#include "gameUI/activityPanels/rankParts.hpp"
#include "gameUI/figures/attributeDisplays.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/popups.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/scrollList.hpp"

namespace ost::gameUI::activityUi {

using gameUi::IconItem;
using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kSheetHeight = 808, kAboveMiddle = 120;
constexpr double kIntroWidth = 610, kIntroHeight = 130, kIntroWrap = 600;
constexpr double kListWidth = 710, kListHeight = 450, kGroupGap = 20;
constexpr double kItemPitch = 95, kRowPitch = 100, kItemScale = 0.5, kCaptionHeight = 40;
constexpr int kPerRow = 6;

std::string text(const std::string& key) { return ui().langFile(key); }

// The row's own origin is its top left corner: the caption takes the first 40 units and the plate
// with the icons follows. An empty group still gets its caption and a plate one row high.
Ref<Object> groupRow(const std::vector<std::int64_t>& items, const std::string& caption) {
    auto row = platform::create<Group>(Parent(ui().stage()));
    row->name = "posterGroup";
    const double cx = kListWidth / 2;
    toolkit::common::createText(Parent(*row), caption, cx, kCaptionHeight / 2, 24, toolkit::Colour(1001))->name =
        "posterCaption";
    const int rows = posterRows(items.size());
    const double h = posterPlateHeight(rows);
    auto plate = platform::create<platform::Rectangle>(Parent(*row), kListWidth - 20, h);
    toolkit::common::setFillColor(*plate, toolkit::Colour(1001));
    plate->alpha = 0.05;
    plate->x = cx, plate->y = kCaptionHeight + h / 2;
    plate->name = "posterPlate";
    // Centres six columns on the row: 355 - 2.5 x 95 = 117.5 for the first icon and 592.5 for the
    // sixth. A shorter last row starts at the same left edge and isn't centred.
    const double left = cx - double(kPerRow - 1) / 2 * kItemPitch;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The groups list bare item ids without amounts, so each record is given a count of 1.
        auto icon = gameUi::getItemImage(
            {.item = IconItem(modules::ItemRecord{.ItemId = items[i], .Num = 1}), .isShowDetail = true});
        row->insert(icon.lock());
        icon->name = "posterItem";
        icon->xScale = icon->yScale = kItemScale;
        // The eighth icon, i = 7, lands in column 1 of row 1: x = 117.5 + 95 = 212.5 and y = 40 +
        // 57 + 100 = 197. The 57 is half the height of a one-row plate.
        icon->x = left + double(i % kPerRow) * kItemPitch;
        icon->y = kCaptionHeight + 57 + double(i / kPerRow) * kRowPitch;
    }
    // A fully transparent rectangle stretches the row's bounds to the whole 710 by 40 + h, 154
    // high for one row of icons, since the plate is 20 narrower than the list.
    auto sizer = platform::create<platform::Rectangle>(Parent(*row), kListWidth, kCaptionHeight + h);
    sizer->setFillColor({0, 0, 0, 0});
    sizer->x = cx, sizer->y = (kCaptionHeight + h) / 2;
    sizer->toBack();
    return row;
}

}  // namespace

// Rounds up by adding five before the division: 6 items give 11 / 6 = 1 row, 7 give 12 / 6 = 2. No
// items give 0, which the maximum raises to 1.
int posterRows(std::size_t items) { return std::max(1, int((items + kPerRow - 1) / kPerRow)); }

// One row needs 114 and each further row adds 103, so two rows take 217 and three 320.
double posterPlateHeight(int rows) { return 114.0 * rows - 11.0 * (rows - 1); }

Ref<Group> drawActPoster(ActPosterOptions options) {
    auto o = std::make_shared<ActPosterOptions>(std::move(options));
    // Only an absent list gets the two default captions; a given list is kept even when it is
    // empty or shorter than the groups.
    if (!o->tTitle)
        o->tTitle = {"UniversalActivitiesScene_UniversalActivitiesScene_CreateAwordPreview_Txt_Ordinary",
                     "UniversalActivitiesScene_UniversalActivitiesScene_CreateAwordPreview_Txt_Rare"};
    auto group = platform::create<Group>(Parent(ui().stage()));
    group->name = "actPoster";
    // The sheet with everything on it, handed over as the popup's background: it holds no taps back, so a tap on
    // it outside the scrolling areas and the icons closes the poster.
    auto sheet = platform::create<Group>(Parent(ui().stage()));
    const double w = ui().SCREEN_W();
    gameUi::createNinePatchImgWithType({.imgPath = "assets/unpack/image9/base3.png",
                                        .cornerWidth = 9,
                                        .cornerHeight = 9,
                                        .width = w,
                                        .height = kSheetHeight},
                                       Parent(*sheet));
    for (const double y : {-kSheetHeight / 2, kSheetHeight / 2}) {
        auto ornament = frame::newImage(Parent(*sheet), "assets/unpack/other/line/line7.png");
        ornament->setWidth(w - 40), ornament->setHeight(6);
        ornament->y = y;
    }
    const double top = -kSheetHeight / 2;
    auto title = gameUi::rankParts::headingText(
        *sheet, text("UniversalActivitiesScene_UniversalActivitiesScene_CreateAwordPreview_Txt_Title"), 40);
    title->y = top + 50;
    title->name = "posterTitle";
    auto line = frame::newImage(Parent(*sheet), "assets/unpack/other/line/line3.png");
    line->y = top + 85;
    auto intro = platform::create<platform::ScrollView>(Parent(*sheet),
                                                        platform::ScrollViewOptions{.left = -kIntroWidth / 2,
                                                                                    .top = top + 100,
                                                                                    .width = kIntroWidth,
                                                                                    .height = kIntroHeight,
                                                                                    .horizontalScrollDisabled = true,
                                                                                    .hideBackground = true,
                                                                                    .hideScrollBar = true});
    intro->name = "posterIntro";
    auto introText = toolkit::common::newText(
        {.parent = Parent(*intro->content()), .text = o->introductionStr, .size = 22, .width = kIntroWrap});
    toolkit::common::setNewFontColorId(*introText, toolkit::Colour(1001));
    toolkit::common::setAnchor(*introText, 0, 0);
    introText->x = 5, introText->y = 0;
    auto time = toolkit::common::createText(
        Parent(*sheet),
        toolkit::langFill("UniversalActivitiesScene_UniversalActivitiesScene_CreateActivityPanel_Txt_ActiveTime",
                          {{"startDate", o->startDate}, {"endDate", o->endDate}}),
        0, top + 255, 22, toolkit::Colour(1006));
    time->name = "posterTime";
    // Hiding the time leaves its space empty: the positions below it are fixed.
    time->isVisible = !o->hideTime;
    auto caption = gameUi::getAttributeCompo({.text = text("Public_Rewards"), .colorId = 104, .isLine = true});
    sheet->insert(caption.lock());
    // The strip lays itself out around (half the screen width, 80); the sheet's origin is its centre.
    caption->x = -ui().HALF_W(), caption->y = top + 300 - 80;
    caption->name = "posterRewards";
    const auto awards = std::make_shared<std::vector<std::vector<std::int64_t>>>(o->awardItemCfg);
    const auto titles = std::make_shared<std::vector<std::string>>(*o->tTitle);
    // The list runs from -404 + 335 = -69 to 381, which leaves 23 above the sheet's lower edge at
    // 404.
    auto list = toolkit::myWidget::drawScrollList(
        {.top = top + 335,
         .left = -kListWidth / 2,
         .width = kListWidth,
         .height = kListHeight,
         .totalMember = int(awards->size()),
         .drawViewG = [awards, titles](int i, platform::ScrollView&, std::optional<int>) -> Ref<Object> {
             // Members are numbered from 1, so member 1 is group 0. A group beyond the titles gets
             // an empty caption, and its plate still starts 40 down.
             const std::size_t k = std::size_t(i - 1);
             return groupRow((*awards)[k], k < titles->size() ? text((*titles)[k]) : std::string());
         },
         .addY = kGroupGap,
         .backgroundColor = {0, 0, 0, 0},
         .rightPadding = 0});
    list->name = "posterGroups";
    sheet->insert(list.lock());
    auto popup = gameUi::createPopupBoxNotCloseBtn({.parent = group,
                                                    .yBox = ui().HALF_H() - kAboveMiddle,
                                                    .bgAlpha = 0.01,
                                                    .popupBg = Ref<Object>(sheet),
                                                    .closeListener = [o, group] {
                                                        // The caller's listener runs first, while the poster
                                                        // group still exists; the group is removed after it,
                                                        // with or without a listener.
                                                        if (o->closeListener) o->closeListener();
                                                        group.remove();
                                                    }});
    popup->name = "posterPopup";
    return group;
}

}  // namespace ost::gameUI::activityUi
