/*
 * Builds the screens for the scrolling and paging views: a zoomable map, a list with fold-out
 * details, input boxes, three carousels, and a banner pager above a scrolling list. views() lists
 * them in order. Each builder calls ground() first, then creates the view and fills it. Some views
 * take their items complete, as vectors of objects built beforehand on the stage, while others are
 * filled afterwards through a content group or insertInto(). Opening an entry or starting an entry
 * effect comes last, once the items are in.
 */
#include "toolkit/samples/viewSamples.hpp"

#include <string>

#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/CustomScrollView.hpp"
#include "toolkit/widgets/InputBox.hpp"
#include "toolkit/widgets/ListView.hpp"
#include "toolkit/widgets/PictureScrollView.hpp"
#include "toolkit/widgets/RotateView.hpp"
#include "toolkit/widgets/SlideView.hpp"
#include "toolkit/widgets/SlideView1.hpp"
#include "toolkit/widgets/ZoomScrollView.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::toolkit::samples {

using platform::Group;
using platform::Object;
using platform::Ref;

namespace {

constexpr std::string_view kCard = "assets/unpack/other/card.png";
// The users index this with i % std::size(kPortraits), so pictures can be added or taken away
// without touching any loop.
constexpr std::string_view kPortraits[] = {"assets/unpack/other/minister.png", "assets/unpack/other/consort.png",
                                           "assets/unpack/other/general.png", "assets/unpack/other/scholar.png",
                                           "assets/unpack/other/eunuch.png"};

std::string tr(std::string_view key) { return ui().langFile(key); }
// Needed because the views' options hold a shared parent. The group has to be owned by a shared
// pointer before this is called.
Ref<Group> self(Group& g) { return Ref<Group>(std::static_pointer_cast<Group>(g.shared_from_this())); }

// Has to run before the sample adds its views: the rectangle must be the lowest child, and the
// mirroring is set on the group that will hold them.
void ground(Group& screen) {
    auto bg = platform::create<platform::Rectangle>(platform::Parent(screen), ui().SCREEN_W(), ui().SCREEN_H());
    bg->x = ui().HALF_W(), bg->y = ui().HALF_H();
    common::setNewFontColorId(*bg, 310);
    // A screen reads from right to left in Arabic: mirrored whole, its texts flipped back where they are made.
    frame::reverseUI::reverseUI(screen, false, ui().isReverse(), ui().SCREEN_W());
}

void caption(const Ref<Group>& parent, const std::string& text, double x, double y, double size = 24,
             Colour colour = 315, double anchorX = 0) {
    txtWgt::newText(
        {.parent = parent, .text = text, .x = x, .y = y, .fontSize = size, .anchorX = anchorX, .color = colour});
}

// Takes an index from 0 and shows a number from 1, so index 0 reads as row 1. The number is put
// into the translated pattern, and so stands where each language wants it.
std::string rowTitle(int i) {
    return frame::sharpReplace(tr("Toolkit_Sample_List_Row"), frame::TextArg(i + 1), ui().langCode());
}

/// A card of the sample's paper with a portrait: a page of the carousels.
Ref<Group> card(int i, platform::Stage& stage) {
    // The card is created on the stage and has no view as parent; the carousel that gets it in
    // .objects takes it from there. Positions inside are relative to the card's own origin: the
    // paper at 0, the portrait 30 above, the title 70 below and centred by its anchor of 0.5.
    auto g = platform::create<Group>(stage);
    platform::create<platform::Image>(platform::Parent(g), kCard);
    // The remainder lets the index run past the list: card 5 has the first portrait again, card 6
    // the second. The index must not be negative.
    auto face = platform::create<platform::Image>(platform::Parent(g), kPortraits[i % std::size(kPortraits)]);
    face->y = -30;
    caption(g, rowTitle(i), 0, 70, 20, 1012, 0.5);
    return g;
}

}  // namespace

const std::vector<Sample>& views() {
    static const std::vector<Sample> list{
        {"toolkit.zoomScroll", sampleZoomScroll}, {"toolkit.listViews", sampleListViews},
        {"toolkit.input", sampleInput},           {"toolkit.carousels", sampleCarousels},
        {"toolkit.effects", sampleEffects},
    };
    return list;
}

void sampleZoomScroll(Group& screen) {
    ground(screen);
    auto map = myWidget::newScrollView({.parent = self(screen), .zoom = true});
    // The scroll view as a plain Group handle, which is the type caption() and the parent
    // arguments below expect.
    auto m = Ref<Group>(map);
    auto land = platform::create<platform::Rectangle>(platform::Parent(m), 1500, 2400);
    // With its top left corner at the content's origin, the land covers 0 to 1500 across and 0 to
    // 2400 down, so the coordinates in places can be read directly as points on the map.
    land->anchorX = land->anchorY = 0;
    common::setNewFontColorId(*land, 206);
    const struct {
        const char* key;
        double x, y;
    } places[] = {{"Toolkit_Sample_Map_Hall", 420, 420},
                  {"Toolkit_Sample_Map_Garden", 260, 820},
                  {"Toolkit_Sample_Map_Market", 560, 1180}};
    for (const auto& p : places) {
        auto plot = platform::create<platform::Rectangle>(platform::Parent(m), 220, 150);
        plot->x = p.x, plot->y = p.y;
        common::setNewFontColorId(*plot, 104);
        // The name stands on the same point as the plot, centred by the anchor of 0.5, and is
        // added after it so as to be drawn on top.
        caption(m, tr(p.key), p.x, p.y, 26, 310, 0.5);
    }
    // Starts the map away from its corner: the point (60, 120) of the land comes to the screen's
    // top left.
    map->x = -60, map->y = -120;
    // Added to the screen and not to the map, so the title stays put while the map is dragged, and
    // added last, so the map does not cover it.
    caption(self(screen), tr("Toolkit_Sample_Title_ZoomScroll"), 40, 80);
}

void sampleListViews(Group& screen) {
    ground(screen);
    caption(self(screen), tr("Toolkit_Sample_Title_Lists"), 40, 80);
    auto list = myWidget::newListView({.parent = self(screen), .x = 25, .y = 140, .width = 700, .height = 1100});
    // Two parallel lists: a row and its details share an index. Only the last row goes without,
    // which leaves six rows and five details with every index still matching; skipping a row in
    // the middle would shift all the details after it.
    std::vector<Ref<Object>> rows, subs;
    for (int i = 0; i < 6; ++i) {
        auto row = platform::create<Group>(screen.stage());
        auto bar = platform::create<platform::Rectangle>(platform::Parent(row), 700, 110);
        bar->anchorX = bar->anchorY = 0;
        common::setNewFontColorId(*bar, i % 2 ? 103 : 104);
        caption(row, rowTitle(i), 30, 55, 28, 310);
        // A row is 110 high and the step is 120, which leaves a gap of 10.
        row->y = i * 120;
        rows.push_back(row);
        if (i == 5) continue;  // the last row has no details
        auto sub = platform::create<Group>(screen.stage());
        auto panel = platform::create<platform::Rectangle>(platform::Parent(sub), 660, 140);
        panel->anchorX = panel->anchorY = 0;
        common::setNewFontColorId(*panel, 301);
        caption(sub, tr("Toolkit_Sample_List_Detail"), 30, 70, 24, 1012);
        // The details begin 5 below the bottom of their row. For i = 2 the row covers 240 to 350
        // and the panel 355 to 495, which overlaps the closed place of the next row at 360. A
        // change to the step or to the bar's height has to be carried over here.
        sub->x = 20, sub->y = i * 120 + 115;
        subs.push_back(sub);
    }
    list->insertItems(rows, subs);
    // Opens one entry from the start so that the details can be seen. It must follow
    // insertItems(), as the list has nothing to open before that.
    list->showSubItem(2, true);
}

void sampleInput(Group& screen) {
    ground(screen);
    caption(self(screen), tr("Toolkit_Sample_Title_Input"), 40, 80);
    auto bg = platform::create<platform::Image>(platform::Parent(screen), "assets/unpack/image9/inputBg.png");
    // The picture is placed before it is handed over. The input box gets no coordinates of its own
    // in these calls, only the picture it belongs to.
    bg->x = 375, bg->y = 300;
    myWidget::createCommonInputBox(
        {.parent = self(screen), .imgChat = bg, .align = "center", .defaultPrompt = tr("Toolkit_Sample_Input_Prompt")});
    auto bg2 = platform::create<platform::Image>(platform::Parent(screen), "assets/unpack/image9/inputBg.png");
    bg2->x = 375, bg2->y = 420;
    // This box starts with a text already filled in, where the one above shows only a prompt.
    myWidget::createCommonInputBox(
        {.parent = self(screen), .imgChat = bg2, .defaultText = tr("Toolkit_Sample_Input_Name")});
}

void sampleCarousels(Group& screen) {
    ground(screen);
    caption(self(screen), tr("Toolkit_Sample_Title_Carousels"), 40, 80);
    std::vector<Ref<Object>> ring;
    for (int i = 0; i < 5; ++i) ring.push_back(card(i, screen.stage()));
    // Five places for five cards, so the two counts should change together. The first place is the
    // front one, in the middle and at full values; the second mirrors the fifth (210 and -210) and
    // the third mirrors the fourth (110 and -110).
    auto wheel = myWidget::createRotateView(
        {.parent = self(screen),
         .tPositionCfg =
             {{0, 60, 1, 1}, {210, -10, 0.7, 0.8}, {110, -80, 0.5, 0.5}, {-110, -80, 0.5, 0.5}, {-210, -10, 0.7, 0.8}},
         .objects = ring,
         .width = 700,
         .height = 360});
    wheel->x = 375, wheel->y = 330;

    std::vector<Ref<Object>> pages;
    // Starts one card further on than the ring, so the pages use cards 1 to 5: the first shows
    // number 2 and the last comes round to the first portrait.
    for (int i = 0; i < 5; ++i) pages.push_back(card(i + 1, screen.stage()));
    auto slide = myWidget::newSlideView({.parent = self(screen), .objects = pages, .height = 320});
    slide->y = 560;

    std::vector<Ref<Object>> items;
    for (int i = 0; i < 5; ++i) items.push_back(card(i + 2, screen.stage()));
    auto scaled = myWidget::newSlideView1({.parent = self(screen), .objects = items, .increaseX = 170});
    scaled->x = 375, scaled->y = 1100;
    scaled->setShowPage(2);
}

void sampleEffects(Group& screen) {
    ground(screen);
    caption(self(screen), tr("Toolkit_Sample_Title_Effects"), 40, 80);
    auto banners = myWidget::createPictureScrollView({.parent = self(screen),
                                                      .imgInfo = {{"assets/unpack/other/banner1.png", {}},
                                                                  {"assets/unpack/other/banner2.png", {}},
                                                                  {"assets/unpack/other/banner3.png", {}}},
                                                      .scX = 75,
                                                      .scY = 130,
                                                      .scWidth = 600,
                                                      .scHeight = 280});
    // The banners' pictures carry no words: each name is a text on a plaque, read in the player's language.
    for (int i = 0; i < 3; ++i) {
        // The middle of each picture in the pager's content: 300, 900 and 1500. The 600 is the
        // pager's scWidth, and the 300 is half of it, so both follow if that width changes.
        const double x = i * 600 + 300;
        auto plaque = platform::create<platform::Rectangle>(platform::Parent(banners->scrollView->content()), 420, 56);
        plaque->x = x, plaque->y = 48;
        common::setNewFontColorId(*plaque, 310);
        // The keys are counted from 1, so picture 0 takes Toolkit_Sample_Banner_1. Like the
        // plaque, the text goes into the scrolled content and therefore moves with its picture.
        caption(banners->scrollView->content(), tr("Toolkit_Sample_Banner_" + std::to_string(i + 1)), x, 48, 28, 315,
                0.5);
    }
    auto list = myWidget::customScrollView(
        {.left = 25, .top = 450, .width = 700, .height = 800, .hideBackground = true}, self(screen));
    for (int i = 0; i < 8; ++i) {
        auto row = platform::create<Group>(screen.stage());
        auto bar = platform::create<platform::Rectangle>(platform::Parent(row), 700, 110);
        bar->anchorX = bar->anchorY = 0;
        common::setNewFontColorId(*bar, i % 2 ? 103 : 104);
        auto face = platform::create<platform::Image>(platform::Parent(row), kPortraits[i % std::size(kPortraits)]);
        face->x = 70, face->y = 55, face->xScale = face->yScale = 0.8;
        caption(row, rowTitle(i), 150, 55, 28, 310);
        // Eight rows at a step of 120 end at 7 * 120 + 110 = 950, more than the list's height of
        // 800, so there is something to scroll.
        row->y = i * 120;
        list->insertInto(row);
    }
    // Called after the loop, when all eight rows are in the list, so that the effect has every one
    // of them to work on.
    list->enterEffect();
}

}  // namespace ost::toolkit::samples
