// The Culture and Aword tabs of the minister info panel: the minister's books, each opening the book upgrade pop-up,
// and the attribute items held, each used on the minister through the item-use action.

#include <fmt/format.h>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/number.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/figures/attributeDisplays.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/itemUsePopup.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "scene/ministerScene/ministerComponent.hpp"
#include "scene/ministerScene/ministerDialog.hpp"
#include "scene/ministerScene/ministerInfo.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/music/musicMod.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::ministerScene {

using gameUI::gameUi::selfOf;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// Two tiles a row; the guide's hole fixes the first tile at (200, SCREEN_H - 305).
constexpr double kHeadingRow = 430, kViewTop = 400, kViewBottom = 45, kArrowRow = 28;
// The tile positions are centres. At a width of 340 the columns cover 30 to 370 and 380 to 720,
// and a pitch of 180 for a height of 170 leaves the same gap of 10 between rows. Changing one of
// these numbers alone makes the tiles overlap or drift apart.
constexpr double kTileX1 = 200, kTileX2 = 550, kFirstTileRow = 305, kTileW = 340, kTileH = 170, kTilePitch = 180;
constexpr const char* kTileBg = "assets/unpack/image9/image6.png";
constexpr const char* kArrow = "assets/unpack/other/arrow_down.png";
constexpr const char* kRedDot = "assets/unpack/other/red.png";

modules::MinisterMod& ministers() { return frame::mod<modules::MinisterMod>(); }

// What addTile needs to place a tile: the scroll view and the centre of its first row, measured
// from the view's own top and not from the screen's.
struct PageGrid {
    Ref<platform::ScrollView> view;
    double firstRowInView = 0;
};

/// The scroll view of a page's tiles and the arrow hint under it.
PageGrid addGrid(Group& page, std::size_t count) {
    // The view's top edge lies 400 above the screen's bottom and its height is 400 - 45 = 355, so
    // it ends 45 above the bottom, which leaves room for the arrow at 28.
    auto& u = ui();
    const double H = u.SCREEN_H(), top = H - kViewTop;
    PageGrid g;
    g.view = platform::create<platform::ScrollView>(Parent(page), platform::ScrollViewOptions{
                                                                      .left = 0,
                                                                      .top = top,
                                                                      .width = u.SCREEN_W(),
                                                                      .height = kViewTop - kViewBottom,
                                                                      .horizontalScrollDisabled = true,
                                                                      .hideBackground = true,
                                                                      .hideScrollBar = true,
                                                                  });
    // Turns the first row from screen into view coordinates. The screen height cancels out: (H -
    // 305) - (H - 400) = 95 on every screen.
    g.firstRowInView = (H - kFirstTileRow) - top;
    // Rows are rounded up, so five tiles need three. The height is then 95 + 3 * 180 - 85 = 550:
    // the last row's centre is at 95 + 360 = 455, its lower edge at 540, and the usual gap of 10
    // remains below it.
    g.view->setScrollHeight(g.firstRowInView + double((count + 1) / 2) * kTilePitch - kTileH / 2);
    // The arrow appears from the third row on. Two rows need 95 + 360 - 85 = 370, only 15 more
    // than the view shows, so four tiles get no hint.
    if (count > 4) {
        auto arrow = frame::newImage(Parent(page), kArrow);
        arrow->x = u.HALF_W(), arrow->y = H - kArrowRow;
        gameUI::gameUi::animations().arrowMoveEffect({.target = arrow});
    }
    return g;
}

// Places a tile by its index alone, even ones left and odd ones right. Index 3 lands at x 550 and
// y 95 + 180 = 275. The group's origin is the tile's centre, so children use negative offsets to
// go left and up.
Ref<Group> addTile(const PageGrid& g, std::size_t index) {
    auto tile = platform::create<Group>(ui().stage());
    tile->x = index % 2 == 0 ? kTileX1 : kTileX2;
    tile->y = g.firstRowInView + double(index / 2) * kTilePitch;
    auto bg = gameUI::gameUi::createNinePatchImgWithType(
        {.imgPath = kTileBg, .cornerWidth = 40, .cornerHeight = 40, .width = kTileW, .height = kTileH});
    tile->insert(bg.lock());
    g.view->insert(tile.lock());
    return tile;
}

// ---- Culture

/// The star row under a tile's book picture: half-size stars side by side, drawn smaller when there are more than
/// fit between the tile's left frame and the texts (six stars would cross the frame).
Ref<Group> bookStars(int num) {
    constexpr double kStarScale = 0.5, kStarPitch = 20, kRowMaxWidth = 100;
    // Five stars take 5 * 20 = 100 and keep their size. Six would take 120, so scale and pitch
    // both shrink by 100 / 120: the pitch becomes about 16.7 and the row is 100 wide again. With
    // no stars the test fails, so nothing is divided by zero.
    const double fit = num * kStarPitch > kRowMaxWidth ? kRowMaxWidth / (num * kStarPitch) : 1.0;
    auto stars = createStar({.num = num, .scale = kStarScale * fit, .dis = kStarPitch * fit, .x = -105, .y = 55});
    stars->name = "bookStars";
    return stars;
}

// The two texts of a tile that change when its book rises. It is kept in a shared pointer, because
// the tile's update function needs it after buildCulturePage has returned.
struct BookTileView {
    Ref<platform::Text> lvText, aptText;
};

// The aptitude shown is star level times book level: a book of 4 stars at level 30 gives 120.
std::string bookAptitudeLine(const modules::TcTalentRow& book, std::int64_t level) {
    return trFill("Public_NameNLv",
                  frame::TextArgMap{{"name", tr(attributeKey(book.TalentType))}, {"lv", book.StarLevel * level}});
}

// Serves both the first drawing and the update after a book rose, so the two cannot differ. The
// heading is passed as a handle and skipped when it no longer exists.
void refreshCultureHeading(MinisterInfo& info, Ref<platform::Text> heading) {
    if (heading)
        heading->setText(trFill("MinisterScene_MiniSterInfo_CharacterTalent_TxtTotalTalent",
                                frame::TextArg(ministers().get_treasure_aptitude(info.ministerId).total)));
}

// ---- Aword

void flyGains(MinisterInfo& info) {
    // Takes a copy of the item module's temporary gains, so the texts still to come don't depend
    // on what that list holds later. The copy and the position live in shared pointers, because
    // the timer's function goes on using them after this function has returned.
    auto gains = std::make_shared<std::vector<modules::RewardEntry>>(frame::mod<modules::ItemMod>().getTempItemData());
    if (gains->empty()) return;
    auto next = std::make_shared<std::size_t>(0);
    auto target = info.gCharacter;
    // One run of the timer handles one gain, hence as many iterations as there are entries; an
    // empty list has already returned above. The timer's handle is kept in the panel, and the
    // panel's owner is passed along with it.
    info.awordAnima = frame::reLib().delayedCall(
        0,
        [gains, next, target] {
            if (*next >= gains->size()) return;
            const auto& gain = (*gains)[(*next)++];
            const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(gain.ItemId);
            // The position has already moved on at this point, so an entry without a configuration
            // or of another type uses up its run without showing a text.
            if (!cfg || cfg->Type1 != 101) return;
            gameUI::gameUi::animations().show_fly_text(
                {.text = trFill("MinisterScene_MiniSterInfo_GetCharacterAword_TxtFlyText",
                                frame::TextArgMap{{"itemName", cfg->Name}, {"effectNum", gain.Num}}),
                 .fontSize = 30,
                 .group = target,
                 .startPos = Vec2{ui().HALF_W(), ui().HALF_H()}});
        },
        {.iterations = int(gains->size()), .owner = info.owner()});
}

}  // namespace

// Draws one tile per book of the minister's record and gives each tile an update function, which
// the upgrade pop-up receives. That function changes the texts in place, so the list is not built
// again after an upgrade.
void buildCulturePage(MinisterInfo& info) {
    namespace guide = gameUI::guide;
    // At most one guide moves on here, and the book guide goes first if both are showing. This
    // happens before the record is checked, so it does not depend on there being any books.
    if (guide::isShowing("mainTaskMinisterBookGuide"))
        guide::createGuide({.guideType = guide::kOtherGuide, .stepName = "mainTaskMinisterBookGuide", .step = 2});
    else if (guide::isShowing("mainTaskPowerUpGuide"))
        guide::createGuide({.guideType = guide::kOtherGuide, .stepName = "mainTaskPowerUpGuide", .step = 3});
    auto& u = ui();
    auto& page = *info.page;
    const auto* record = ministers().get_minister_info(info.ministerId);
    if (!record) return;
    // The heading starts out empty and is filled by the next call, so that its text is put
    // together in one place.
    auto heading = toolkit::common::createText(Parent(page), "", u.HALF_W(), u.SCREEN_H() - kHeadingRow, 26, 1010);
    refreshCultureHeading(info, heading);
    const auto books = record->Talent;
    auto grid = addGrid(page, books.size());
    auto self = selfOf(info);
    for (std::size_t i = 0; i < books.size(); ++i) {
        // An entry holds the book id and then the level; shorter entries and unknown books are
        // skipped. The grid is still sized for all entries and the tile keeps index i, so a
        // skipped book leaves a gap and the others keep their places.
        if (books[i].size() < 2) continue;
        const std::int64_t bookId = books[i][0], level = books[i][1];
        const auto* book = ministers().get_treasure_cfg(bookId);
        if (!book) continue;
        auto tile = addTile(grid, i);
        auto pic = frame::newImage(Parent(tile), fmt::format("assets/unpack/icon/book/{}.png", book->ImgId));
        pic->xScale = pic->yScale = 0.8;
        pic->x = -105, pic->y = -15;
        tile->insert(bookStars(int(book->StarLevel)).lock());
        auto name = toolkit::common::createText(Parent(tile), book->Name, -40, -50, 24, 1010, 1);
        // Long names get a smaller font, so that they stay within 200 and do not run over the
        // tile's right edge.
        name->setFontSize(toolkit::common::reduceFontSize({.textObj = name.get(), .size = 24, .limitWidth = 200}));
        auto view = std::make_shared<BookTileView>();
        view->lvText = toolkit::common::createText(
            Parent(tile),
            trFill("MinisterScene_MinisterInfo_GetCharacterTalent_CreateItemRender_Txt_Lv", frame::TextArg(level)), -40,
            0, 22, 1001, 1);
        auto icon = gameUI::gameUi::getMinisterAttriIcon(int(book->TalentType));
        tile->insert(icon.lock());
        icon->xScale = icon->yScale = 0.6;
        icon->x = -25, icon->y = 48;
        view->aptText = toolkit::common::createText(Parent(tile), bookAptitudeLine(*book, level), 0, 48, 22, 1001, 1);
        auto dot = frame::newImage(Parent(tile), kRedDot);
        dot->x = kTileW / 2 - 15, dot->y = -kTileH / 2 + 15;
        // The dot starts hidden and is entered in the panel's red_list under its book id; nothing
        // in this function shows it.
        dot->isVisible = false;
        info.red_list[bookId] = dot;
        // The book's position counted from 1, as the pop-up receives it. The code below therefore
        // subtracts 1 before it looks into Talent.
        const int sort = int(i) + 1;
        // `updateInfo` of the tile: the book pop-up calls it after a book rose.
        auto updateInfo = [self, view, heading, bookId, sort](int) {
            auto* s = self.get();
            if (!s) return;
            // The two parts of the card are refreshed first, so they are brought up to date even
            // if the checks below end the function early.
            s->updateCard("Talent");
            s->updateCard("Attribute");
            // Record and book are looked up again instead of being captured as pointers, because
            // the new level is only in the current data. The position is checked against the
            // current list, which need not be as long as it was when the tile was built.
            const auto* rec = ministers().get_minister_info(s->ministerId);
            const auto* b = ministers().get_treasure_cfg(bookId);
            if (!rec || !b || std::size_t(sort) > rec->Talent.size() || rec->Talent[std::size_t(sort - 1)].size() < 2)
                return;
            const std::int64_t lv = rec->Talent[std::size_t(sort - 1)][1];
            // The tile's texts may be gone by the time the pop-up reports back, so each handle is
            // tested before it is used.
            if (view->lvText)
                view->lvText->setText(trFill("MinisterScene_MinisterInfo_GetCharacterTalent_CreateItemRender_Txt_Lv",
                                             frame::TextArg(lv)));
            if (view->aptText) view->aptText->setText(bookAptitudeLine(*b, lv));
            refreshCultureHeading(*s, heading);
            s->updataRed(2);
        };
        toolkit::common::touchDelegate(
            {.target = tile,
             .view = grid.view,
             .onRelease = [self, bookId, sort, updateInfo](const platform::TouchEvent&) {
                 auto* s = self.get();
                 if (!s) return;
                 if (guide::isShowing("mainTaskMinisterBookGuide"))
                     guide::createGuide(
                         {.guideType = guide::kOtherGuide, .stepName = "mainTaskMinisterBookGuide", .step = 3});
                 // The level is read at the moment of the tap, since the book may have risen since
                 // the tile was drawn. If the entry can no longer be found, the pop-up opens with
                 // level 1.
                 const auto* rec = ministers().get_minister_info(s->ministerId);
                 std::int64_t lv = 1;
                 if (rec && std::size_t(sort) <= rec->Talent.size() && rec->Talent[std::size_t(sort - 1)].size() >= 2)
                     lv = rec->Talent[std::size_t(sort - 1)][1];
                 // The pop-up gets the tile's own update function as itemBtn, which links an
                 // upgrade back to exactly this tile. It is inserted into the panel and not into
                 // the tile, so it stands outside the scroll view and does not move with it.
                 auto popup = ministerDialog::createBookUpGrade({.id = s->ministerId,
                                                                 .parent = selfOf(static_cast<Group&>(*s)),
                                                                 .aptiId = bookId,
                                                                 .aptiLv = lv,
                                                                 .sort = sort,
                                                                 .itemBtn = updateInfo});
                 s->insert(popup.lock());
             }});
    }
}

void buildAwordPage(MinisterInfo& info) {
    namespace guide = gameUI::guide;
    // This is the guide's fifth step; its listener records in the archive that the power-up guide
    // is complete.
    if (guide::isShowing("mainTaskPowerUpGuide"))
        guide::createGuide(
            {.guideType = guide::kOtherGuide, .stepName = "mainTaskPowerUpGuide", .step = 5, .listener = [] {
                 frame::mod<session::ArchiveMod>().set("isPowerUpGuideComplete", true);
             }});
    auto& u = ui();
    auto& page = *info.page;
    auto heading = toolkit::common::createText(Parent(page),
                                               trFill("MinisterScene_MiniSterInfo_CharacterAword_TxtPropsNum",
                                                      frame::TextArg(ministers().getAwordItemAllNum())),
                                               u.HALF_W(), u.SCREEN_H() - kHeadingRow, 26, 1010);
    const auto items = ministers().getAwordItem();
    // Without items the page consists of the heading and a tip; no grid, arrow or touch handler is
    // made.
    if (items.empty()) {
        toolkit::common::createText(Parent(page), tr("MinisterScene_MinisterInfo_GetCharacterAword_Txt_TipNoItem"),
                                    u.HALF_W(), u.SCREEN_H() - 230, 26, 1001);
        return;
    }
    auto grid = addGrid(page, items.size());
    auto self = selfOf(info);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The item is copied, because the touch handler keeps it after the list has gone out of
        // scope.
        const auto item = items[i];
        auto tile = addTile(grid, i);
        auto icon = gameUI::gameUi::getItemImage(
            {.item = gameUI::gameUi::IconItem(modules::ItemRecord{.ItemId = item.ItemId, .Num = item.Num}),
             .isShowNum = true});
        tile->insert(icon.lock());
        icon->xScale = icon->yScale = 0.75;
        icon->x = -95;
        const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(item.ItemId);
        // An item without a configuration still gets its tile, with an empty name.
        auto name = toolkit::common::createText(Parent(tile), cfg ? cfg->Name : "", -10, -40, 24, 1010, 1);
        name->setFontSize(toolkit::common::reduceFontSize({.textObj = name.get(), .size = 24, .limitWidth = 170}));
        auto attr = gameUI::gameUi::getMinisterAttriIcon(modules::MinisterMod::getItemBookAddAttr(item.ItemId));
        tile->insert(attr.lock());
        attr->xScale = attr->yScale = 0.6;
        attr->x = 5, attr->y = 25;
        toolkit::common::createText(
            Parent(tile), trFill("MinisterScene_MiniSterInfo_CharacterAword_Txt_AddNum", frame::TextArg(item.addNum)),
            30, 25, 22, 1001, 1);
        // The number still held is shared between the tap handler and the answer of the use
        // action. With a plain copy in each, a second tap would go by the number from the time the
        // page was built.
        auto held = std::make_shared<std::int64_t>(item.Num);
        // Uses n of the item on the minister the panel shows at this moment. Both the direct tap
        // and the pop-up end here, so everything that follows a use is written once.
        auto use = [self, icon, tile, heading, held, itemId = item.ItemId](std::int64_t n) {
            auto* s = self.get();
            if (!s) return;
            const auto id = s->ministerId;
            frame::mod<modules::ItemMod>().action10302(
                id, itemId, n,
                {[self, icon, tile, heading, held, itemId, id](const modules::ItemUseAnswer&) {
                     // The voice and the new count come before the panel check, because the answer
                     // is tied to no owner that ends with the panel. The id was captured when the
                     // request was sent, so the voice belongs to the minister who received the
                     // item.
                     frame::mod<session::MusicMod>().playSpecialVoice("servant", id);
                     *held = frame::mod<modules::ItemMod>().getItemCount(itemId);
                     auto* panel = self.get();
                     // From here on the panel is changed, so it must still exist and show the same
                     // minister.
                     if (!panel || panel->ministerId != id) return;
                     // A used-up item keeps its tile in a changed colour. Removing it would shift
                     // nothing by itself, but would leave a hole in the grid, whose places are
                     // fixed by index.
                     if (*held <= 0 && tile) toolkit::common::setFillColor(*tile);
                     if (icon && icon->txt_num) {
                         // The number is written in abbreviated form and can change its width, so
                         // the plate behind it is fitted after the text has been set.
                         icon->txt_num->setText(
                             frame::number::getAbbreviationNumber(ui().client().dictionaries(), double(*held)));
                         icon->fitNumPlate();
                     }
                     // The gains are read from the item module's temporary data, so the texts can
                     // start only now that the answer is in.
                     flyGains(*panel);
                     // The heading counts all attribute items together, so it is asked for again
                     // and not derived from this tile's count.
                     if (heading)
                         heading->setText(trFill("MinisterScene_MiniSterInfo_CharacterAword_TxtPropsNum",
                                                 frame::TextArg(ministers().getAwordItemAllNum())));
                     panel->updateCard("Attribute");
                 },
                 Owner::forever()});
        };
        // The pop-up gets the whole panel as its parent, not the tile that was tapped.
        auto root = selfOf(static_cast<Group&>(info));
        toolkit::common::touchDelegate(
            {.target = tile, .view = grid.view, .onRelease = [use, held, root, item](const platform::TouchEvent&) {
                 // The shared count decides what a tap does: at 0 it only prompts, from 1 to 4 it
                 // uses a single item at once, and from 5 on it opens the pop-up to choose a
                 // number. With 5 held, one use through the pop-up leaves 4, and the next tap uses
                 // one directly.
                 if (*held <= 0) {
                     toolkit::common::prompt(tr("MinisterScene_MiniSterDialog_Prompt_NoAwordProp"));
                     return;
                 }
                 if (*held < 5) return use(1);
                 // The pop-up is given the current count both as the item's number and as its
                 // limit, not the number from the time the page was built. Its listener is the
                 // same use function as for a direct tap.
                 auto popup = gameUI::gameUi::itemUsePopup(
                     {.item = gameUI::gameUi::IconItem(modules::ItemRecord{.ItemId = item.ItemId, .Num = *held}),
                      .limite_count = *held,
                      .listener = use,
                      .parent = root});
                 (void)popup;
             }});
    }
}

}  // namespace ost::scene::ministerScene
