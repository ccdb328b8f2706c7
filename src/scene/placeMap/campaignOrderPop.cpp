/*
 * Builds a tabbed pop-up whose pages are tall stacks of three pictures with captions laid over
 * them. `new_` makes the box, stores the item's name in the `PopState` that the box carries, and
 * lets `buildFrame` put up the frame, tabs, scroll view and tip line. Choosing a tab runs
 * `showTab`, which replaces the page with one from `illustration` and rewrites the tip. The scroll
 * view and the tip must exist by then, so `buildFrame` selects the first tab as its last step. The
 * figures on the pages are fixed examples, not the player's own.
 */
#include "scene/placeMap/campaignOrderPop.hpp"

#include <array>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/number.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/popups.hpp"
#include "modules/campaign/stageMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/CustomScrollView.hpp"
#include "toolkit/widgets/tabs.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::placeMap::campaignOrderPop {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kWidth = 720, kHeight = 908, kScrollHeight = 652, kPictureGap = 22, kFirstPictureY = 12;
constexpr double kBannerBelowTop = 50, kOrnamentAboveTop = 35, kTabsBelowBanner = 38, kSecondLine = 75;
constexpr double kScrollBelowBanner = 88, kTipAboveBottom = 38, kShadeLineAboveBottom = 75, kTipWidth = 678;
constexpr int kMinisterChapter = 4;
// One row for each tab, picture numbers from top to bottom. Tabs 1 to 3 end with the same picture,
// so one `ministerCaptions` layout serves them all.
constexpr std::array<std::array<int, 3>, 4> kPictures{{{1, 2, 3}, {4, 5, 3}, {6, 7, 3}, {8, 9, 10}}};

// Captions are placed by the screen's half width, pictures by the panel's. At a half width of 375
// the scroll view starts at 15 - 375 = -360, the panel's left edge, and halfW() - 15 = 360 is the
// middle of a page.
double halfW() { return ui().HALF_W(); }

struct PopState {
    Ref<toolkit::myWidget::TabBar> tabs;
    Ref<platform::Text> tip;
    Ref<toolkit::myWidget::CustomScrollView> scroll;
    // The page on show; `showTab` removes it before it builds the next, so pages do not pile up in
    // the scroll view.
    Ref<Group> page;
    // Has to be set before the first tab is selected, because the tip is filled from it; empty
    // when the item has no configuration.
    std::string itemName;
};

std::string fill(std::string_view key, const frame::TextArgs& args) {
    return frame::sharpReplace(ui().langFile(key), args, ui().langCode());
}

// `anchorX` is 0 for text that starts at x, 0.5 for centred and 1 for text that ends there; y is
// the middle of the line in each case. With `fitWidth` the size is reduced for that width, and
// without `colour` the text keeps the colour it was created with.
Ref<platform::Text> plain(Group& parent, const std::string& text, double size, std::optional<int> colour, double x,
                          double y, std::optional<double> fitWidth = {}, double anchorX = 0.5) {
    auto t = toolkit::common::newText({.parent = Parent(parent), .text = text, .size = size});
    if (fitWidth)
        t->setFontSize(toolkit::common::reduceFontSize({.label = text, .size = size, .limitWidth = *fitWidth}));
    if (colour) toolkit::common::setNewFontColorId(*t, toolkit::Colour(*colour));
    toolkit::common::setAnchor(*t, anchorX, 0.5);
    t->x = x, t->y = y;
    return t;
}

void stroked(Group& parent, const std::string& text, double size, double x, double y, toolkit::Colour face,
             toolkit::Colour outline, toolkit::Colour g1, toolkit::Colour g2, std::optional<double> fitWidth = {}) {
    // The size is settled first because the stroke text takes it at creation.
    const double fitted =
        fitWidth ? toolkit::common::reduceFontSize({.label = text, .size = size, .limitWidth = *fitWidth}) : size;
    toolkit::txtWgt::newStrokeText({.parent = gameUI::gameUi::selfOf(parent),
                                    .text = text,
                                    .x = x,
                                    .y = y,
                                    .fontSize = fitted,
                                    .color1 = face,
                                    .color2 = outline,
                                    .gradientColor1 = g1,
                                    .gradientColor2 = g2});
}

// Plate and caption share the group's origin, so x and y are the middle of the whole tag.
void nameTag(Group& page, const std::string& caption, double x, double y) {
    auto tag = platform::create<Group>(Parent(page));
    tag->name = "nameTag";
    tag->x = x, tag->y = y;
    auto plate = frame::newImage(Parent(tag), "assets/unpack/image9/image49.png");
    auto text = plain(*tag, caption, 24, {}, 0, 0, 126.0);
    // The plate reaches a little beyond its caption.
    const double need = text->width() + 24;
    // Only widens: a plate 120 wide under a caption of 126 needs 150 and is scaled by 1.25, while
    // a short caption leaves the plate at its own width.
    if (plate->width() < need) plate->xScale = need / plate->width();
}

void actionCaptions(Group& page, double y) {
    for (auto [key, x] : {std::pair{"InstanceScene_InstanceSingalBattleDialo_DrawBtmUi_Btn_Select", halfW() - 300},
                          std::pair{"InstanceScene_InstanceSingalBattleDialo_DrawBtmUi_Btn_Attack", halfW() + 270}})
        stroked(page, ui().langFile(key), 24, x, y, 105, 1011, 105, 106, 120.0);
}

// The two numbers of each column are placed from the right edge of its translated caption, so they
// shift with the language.
void ministerCaptions(Group& page, double y) {
    const std::array<std::pair<const char*, double>, 3> captions{
        {{"Ui_GameUi_CraeteFightMinistersDialog_Btn_Recover", halfW() - 225},
         {"Ui_GameUi_CraeteFightMinistersDialog_Btn_Select", halfW()},
         {"Ui_GameUi_CraeteFightMinistersDialog_Btn_Select", halfW() + 224}}};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const auto [key, x] = captions[i];
        auto caption = plain(page, ui().langFile(key), 28, {}, x - 15, y, 122.0);
        // The caption is centred, so half its width leads to its right edge. At a half width of
        // 375 the first caption stands at 150 - 15 = 135; if it is 100 wide, `right` is 185, the
        // "99" starts at 188 and the power at 195.
        const double right = caption->x + caption->width() / 2;
        plain(page, "99", 24, 105, right + 3, y - 260, {}, 0);
        auto power = plain(page, "99999", 22, {}, right + 15 - (i == 0 ? 5 : 0), y + 50, {}, 0);
        toolkit::txtWgtUtils::setGradient(*power, 102, 101);
    }
}

// `p2` and `p3` are the tops of the second and third pictures; every y here is an offset into one
// of them.
void allianceOverlays(Group& page, double p2, double p3) {
    stroked(page, ui().langFile("AllianceTrade_AllianceTrade_Text_Join"), 32, halfW() - 15, p2 + 320, 1001, 1011, 101,
            102);
    const auto& texts = ui().client().dictionaries();
    plain(page,
          fill("AllianceTrade_AllianceTrade_Text_Trade2",
               frame::TextArgMap{{"num", 0}, {"max", frame::number::getAbbreviationNumber(texts, 900000000)}}),
          22, {}, 140, p2 + 353, {}, 0);
    plain(page, fill("AllianceTrade_AllianceTrade_Text_Position", frame::TextArgMap{{"num", 15}, {"max", 30}}), 22, {},
          halfW() + 210, p2 + 353, {}, 1);
    // Two member rows, 178 apart, each with a name, a contribution line and a VIP mark at the same
    // offsets.
    for (double y : {p3 + 70, p3 + 248}) {
        plain(page, ui().langFile("CourtScene_CourtRankingDialog_Txt_Username"), 26, {}, 170, y, {}, 0);
        plain(page, fill("AllianceTrade_AllianceTrade_Text_Trade1", frame::TextArgMap{{"num", 99999}}), 22, 1010, 170,
              y + 50, {}, 0);
        toolkit::txtWgt::newStrokeText({.parent = gameUI::gameUi::selfOf(page),
                                        .text = "VIP8",
                                        .x = 90,
                                        .y = y + 70,
                                        .fontSize = 18,
                                        .color1 = 1001,
                                        .color2 = 1011});
    }
}

// `tab` must be 1 to 4, as it indexes `kPictures` unchecked; `showTab` sees to that. The page is
// created on the stage and stays there until the caller inserts it elsewhere.
Ref<Group> illustration(int tab) {
    auto page = platform::create<Group>(Parent(ui().stage()));
    std::array<double, 3> tops{};
    double y = kFirstPictureY;
    for (std::size_t i = 0; i < 3; ++i) {
        auto picture = frame::newImage(
            Parent(page), "assets/unpack/bg/maintask/" + std::to_string(kPictures[std::size_t(tab - 1)][i]) + ".jpg");
        toolkit::common::setAnchor(*picture, 0.5, 0);
        picture->x = kWidth / 2, picture->y = y;
        tops[i] = y;
        // The pictures' own heights decide the stacking: with a first picture 500 high the second
        // starts at 12 + 500 + 22 = 534. The captions use these tops, so they stay on their
        // pictures if a height changes.
        y += picture->height() + kPictureGap;
    }
    const double p2 = tops[1], p3 = tops[2];
    switch (tab) {
        case 1:
        case 2:
            nameTag(*page,
                    ui().langFile(tab == 1 ? "InstanceScene_InstanceScene_Btn_Pier"
                                           : "InstanceScene_InstanceScene_Btn_HuntingGrounds"),
                    tab == 1 ? 220 : halfW() + 160, tab == 1 ? 350 : 320);
            actionCaptions(*page, p2 + 450);
            plain(*page, "99999", 26, 105, halfW() - 5, p2 + 455);
            ministerCaptions(*page, p3 + 270);
            break;
        case 3: {
            const auto* chapter = frame::mod<modules::StageMod>().getChapterData(kMinisterChapter);
            // A missing chapter gives an empty tag rather than a failed page.
            nameTag(*page, chapter ? chapter->BossName : "", halfW() + 150, 300);
            plain(*page, ui().langFile("ChapterScene_BossBattleDialog_Text_Tips"), 20, {}, halfW() - 15, p2 + 220,
                  130.0);
            actionCaptions(*page, p2 + 350);
            plain(*page, "99999", 26, 105, halfW() - 5, p2 + 358);
            ministerCaptions(*page, p3 + 270);
            break;
        }
        default:
            nameTag(*page, ui().langFile("AllianceScene_AllianceJoin_Text_AllianceInstance"), 220, 350);
            allianceOverlays(*page, p2, p3);
            break;
    }
    return page;
}

void showTab(gameUI::gameUi::PopupBox& popup, int index) {
    auto* box = &popup;
    auto& state = box->state<PopState>();
    // Without a scroll view there is nowhere to put a page, so a selection made before
    // `buildFrame` has created it does nothing.
    if (!state.scroll || index < 1 || index > 4) return;
    state.page.remove();
    const std::string tip =
        fill(index == 4 ? "MaintaskScene_ZhengZhanLingPop_Tip2" : "MaintaskScene_ZhengZhanLingPop_Tip1",
             frame::TextArgMap{{"name", state.itemName}});
    state.tip->setText(tip);
    // Measured from 22 each time, so a long tip that had to shrink does not leave the next one
    // small.
    state.tip->setFontSize(toolkit::common::reduceFontSize({.label = tip, .size = 22, .limitWidth = kTipWidth}));
    state.page = illustration(index);
    state.scroll->insert(state.page.lock());
    // Returns to the top, so a new page does not open at the depth where the last one was left.
    state.scroll->scrollToPosition({.y = 0, .time = 100});
}

void buildFrame(gameUI::gameUi::PopupBox& box, PopState& state) {
    auto body = Ref<Group>(box.otherBox);
    for (auto [path, corner] :
         {std::pair{"assets/unpack/image9/image1.png", 20.0}, std::pair{"assets/unpack/image9/image6.png", 40.0}})
        gameUI::gameUi::createNinePatchImgWithType(
            {.imgPath = path, .cornerWidth = corner, .cornerHeight = corner, .width = kWidth, .height = kHeight},
            Parent(body));
    // The body's origin is its middle, so the edges are at -454 and 454; the banner stands at -404
    // and the tip at 416.
    const double top = -kHeight / 2, bottom = kHeight / 2;
    auto ornament = frame::newImage(Parent(body), "assets/unpack/other/other12.png");
    ornament->y = top - kOrnamentAboveTop;
    auto banner = frame::newImage(Parent(body), "assets/unpack/other/other81.png");
    banner->y = top + kBannerBelowTop;
    stroked(*body, ui().langFile("MaintaskScene_ZhengZhanLingPop_Title"), 32, 0, banner->y, 1001, 1011, 103, 104);
    // Tabs, lines and scroll view hang from the banner's lower edge. With a banner 60 high that
    // edge is -374, the lines lie at -374 and -299, the tabs between them at -336, and the scroll
    // view runs from -286 to 366.
    const double bannerBottom = banner->y + banner->height() / 2;
    for (double y : {bannerBottom, bannerBottom + kSecondLine}) {
        auto line = frame::reLib().newImageRect(Parent(body), "assets/unpack/other/line/line12.png", {kWidth, 1});
        line->y = y;
    }
    // The order of the labels is the index that `showTab` receives and must match the rows of
    // `kPictures`.
    auto tabs =
        toolkit::myWidget::newTab({.parent = body,
                                   .x = 0,
                                   .y = bannerBottom + kTabsBelowBanner,
                                   .labels = {ui().langFile("InstanceScene_InstanceScene_Btn_Pier"),
                                              ui().langFile("InstanceScene_InstanceScene_Btn_HuntingGrounds"),
                                              ui().langFile("PlaceMap_MainScene_Text_StageName"),
                                              ui().langFile("AllianceScene_AllianceJoin_Text_AllianceInstance")},
                                   .tabSizeType = 4,
                                   .selectFunc = [box = gameUI::gameUi::selfOf(box)](int i) {
                                       // The callback holds a reference that it checks here, so a
                                       // call after the box has gone does nothing.
                                       if (auto* b = box.get()) showTab(*b, i);
                                   }});
    state.tabs = tabs;
    state.scroll = toolkit::myWidget::customScrollView({.left = 15 - halfW(),
                                                        .top = bannerBottom + kScrollBelowBanner,
                                                        .width = kWidth,
                                                        .height = kScrollHeight,
                                                        .horizontalScrollDisabled = true,
                                                        .hideBackground = true,
                                                        .hideScrollBar = true},
                                                       body);
    auto shadeLine = frame::reLib().newImageRect(Parent(body), "assets/unpack/other/line/line3.png", {kWidth, 3});
    shadeLine->y = bottom - kShadeLineAboveBottom;
    // Added after the scroll view to lie over its lower end: 40 high and centred 20 above the line
    // at 379, it covers 339 to 379 and fades the page out there.
    auto shade = platform::create<platform::Rectangle>(Parent(body), 700, 40);
    shade->setFillGradient({0, 0, 0, 0}, {0, 0, 0, 1});  // transparent at the top, black at the line
    shade->y = shadeLine->y - 20;
    state.tip = plain(*body, "", 22, 1001, 0, bottom - kTipAboveBottom);
    // The frame's parts were added after the close button and would otherwise cover it.
    if (box.otherBox->btnClose) box.otherBox->btnClose->toFront();
    tabs->selectIndex(1);
}

}  // namespace

void selectTab(Group& popup, int index) {
    auto* box = dynamic_cast<gameUI::gameUi::PopupBox*>(&popup);
    if (!box || index < 1 || index > 4) return;
    // Goes through the tab bar instead of calling `showTab`, so the marked tab and the page agree.
    if (auto tabs = box->state<PopState>().tabs) tabs->selectIndex(index);
}

Ref<Group> new_(Group& parent) {
    const auto* item = frame::mod<modules::ItemMod>().getItemCfg(kCampaignOrder);
    auto box = gameUI::gameUi::createPopupBoxBg({.parent = gameUI::gameUi::selfOf(parent),
                                                 .bottom_bg = {.bgType = 20, .width = kWidth, .height = kHeight},
                                                 .btnCloseOffX = 30,
                                                 .btnCloseOffY = 0});
    box->name = kName;
    auto& state = box->state<PopState>();
    state.itemName = item ? item->Name : std::string();
    buildFrame(*box, state);
    return box;
}

}  // namespace ost::scene::placeMap::campaignOrderPop
