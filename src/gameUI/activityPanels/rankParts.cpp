/*
 * Builds the modal shell of a rank board and draws one ranked list into it. buildChrome must run
 * first: it stacks panel, frame, title and close button, and records the child slot through which
 * insertBody later slips the page in. drawList then fills a group with column titles, a scroll
 * list, the bottom strip and the player's own row. The scroll list calls drawRow back by position,
 * and those calls read a shared copy of the options instead of the caller's object. List numbers,
 * positions and columns count from 1; shift and at turn them into vector indexes and answer 0 or
 * null for a missing entry, so a sparse options object draws less instead of failing.
 */
#include "gameUI/activityPanels/rankParts.hpp"

#include <memory>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/number.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/gameUiHooks.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/parts/frames.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/numberImage.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/promptWgt.hpp"
#include "toolkit/widgets/scrollList.hpp"

namespace ost::gameUI::gameUi::rankParts {

using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// The plate's y of -524 is half the default frame height of 1048, so its centre lies on the
// frame's top edge. It is fixed: a ChromeSpec with another frameHeight moves the close button but
// not the title.
constexpr double kTitlePlateY = -524, kTitleAbovePlate = 12, kTitlePlateScale = 0.87, kLaurelScale = 2.6;
constexpr Vec2 kLaurelAt{1, -79};
// The list is centred in the 750 wide content: 23 + 704 leaves 23 on the right.
constexpr double kListLeft = 23, kListWidth = 704, kRowWidth = 698, kTopPadding = 8;
constexpr double kStripY = 450, kOwnRowY = 480, kShadeHeight = 60, kLineWidth = 710;
constexpr double kNameWidth = 300, kServerWidth = 90, kTitleIconGap = 32;
constexpr double kTwoLineX = 283, kSecondLine = 30;
constexpr double kIconX = 578, kIconScoreX = 608, kIconScale = 0.35;
constexpr int kAbbreviateFrom = 8;

std::string text(const std::string& key) { return ui().langFile(key); }

// drawRow passes mode 1 where x has to be the text's left edge, as for two texts set end to end.
Ref<platform::Text> cell(Group& into, const std::string& s, double x, double y, double size, int colour,
                         int anchorMode = 0) {
    return toolkit::common::createText(Parent(into), s, x, y, size, toolkit::Colour(colour), anchorMode);
}

// Lowers the font size one unit at a time until the text fits. The floor of 1 ends the loop for a
// text that cannot fit, which then stays too wide. A text that already fits keeps its size.
void shrinkTo(platform::Text& t, double width) {
    while (t.width() > width && t.fontSize() > 1) t.setFontSize(t.fontSize() - 1);
}

// Extra x offset for a column of list k, both counted from 1. With offsetX = {{0, 12}}, list 1
// column 2 gives 12, while list 1 column 3 and list 2 give 0. The column has no lower check, so
// callers must pass 1 or more; here they pass 1 to 4.
double shift(const RankBoardOptions& o, int k, int column) {
    if (k < 1 || std::size_t(k) > o.offsetX.size()) return 0;
    const auto& shifts = o.offsetX[std::size_t(k - 1)];
    return std::size_t(column) <= shifts.size() ? shifts[std::size_t(column - 1)] : 0;
}

// Entry k, counted from 1, or null when k is out of range. The pointer leads into the vector
// itself, so it must not be kept across a change of that vector.
template <class T>
const T* at(const std::vector<T>& list, int k) {
    return k >= 1 && std::size_t(k) <= list.size() ? &list[std::size_t(k - 1)] : nullptr;
}

// One non-empty path is enough to switch the score column of the whole board to the icon layout. A
// list without a path of its own then gets the abbreviated score with no icon beside it.
bool withIcons(const RankBoardOptions& o) {
    for (const auto& p : o.iconPath)
        if (!p.empty()) return true;
    return false;
}

const std::vector<RankRow>* listOf(const RankBoardOptions& o, int k) {
    return o.tRankData ? at(*o.tRankData, k) : nullptr;
}

/// One row of list `k` at position `p`, laid out from its own top-left corner (the list's left edge).
Ref<Object> drawRow(const RankBoardOptions& o, int k, int p, platform::ScrollView& view) {
    const auto* rows = listOf(o, k);
    // An empty Ref answers a position outside the list or a list without data.
    if (!rows || p < 1 || std::size_t(p) > rows->size()) return {};
    const RankRow& r = (*rows)[std::size_t(p - 1)];
    auto row = platform::create<Group>(Parent(ui().stage()));
    const double cy = kRowHeight / 2;
    // Column constants count from the content's left edge, but a row starts at the list's left
    // edge, 23 further in: the rank column's 100 becomes 77 here.
    const auto x = [](double fromLeft) { return fromLeft - kListLeft; };
    // The id can arrive in either of two fields, and RId wins when both are set. With neither, the
    // row is drawn without a button.
    const std::optional<std::string> rid = r.RId ? r.RId : r.Rid;
    Ref<Group> face = row;
    if (rid) {
        // The whole row is the button: its area is the row's background.
        auto bg = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/base2.png",
                                                              .cornerWidth = 10,
                                                              .cornerHeight = 10,
                                                              .width = kRowWidth,
                                                              .height = kRowHeight});
        toolkit::common::setFillColor(*bg, toolkit::Colour(209));
        bg->x = kRowWidth / 2, bg->y = cy;
        auto parent = o.gInfoParent;
        // The handler holds its own copies of the parent, id and server, because a tap comes after
        // this call has ended and must not depend on the local reference to the record.
        auto button = toolkit::myWidget::newButton(
            {.parent = row,
             .default_ = Ref<Object>(bg),
             .actionScale = 1,
             .onRelease =
                 [parent, id = *rid, server = r.ServerId] {
                     // The hook is optional: while it is unset, a tap does nothing. Without a
                     // parent in the options the information opens in the global group.
                     if (const auto& show = gameUiHooks().showRoleInformation)
                         show(parent ? parent : frame::globalGroup().group(), id, server);
                 },
             .view = Ref<Object>(std::static_pointer_cast<Object>(view.shared_from_this()))});
        button->name = "rankRow";
    } else {
        // Same image, size and colour as the button's face, so rows with and without an id look
        // alike.
        auto bg = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/base2.png",
                                                              .cornerWidth = 10,
                                                              .cornerHeight = 10,
                                                              .width = kRowWidth,
                                                              .height = kRowHeight},
                                                             Parent(*row));
        toolkit::common::setFillColor(*bg, toolkit::Colour(209));
        bg->x = kRowWidth / 2, bg->y = cy;
    }
    // The rank shown is the position in the list, not a field of the record, so the data must come
    // already sorted.
    rankCell(*row, p, true, x(kRankX + shift(o, k, 1)), cy);
    const double nameX = x(kNameX + shift(o, k, 2));
    // An extra text for list k changes the layout of its every row: name above, label and leader
    // or alliance below, with no flag or title icon. The block starts at 32 - 15 = 17, which puts
    // the lines at 17 and 47, evenly about the row's middle.
    if (const auto* extra = at(o.tExtraTxt, k); extra && *extra) {
        auto block = platform::create<Group>(Parent(*row));
        block->x = x(kTwoLineX + shift(o, k, 2)), block->y = cy - kSecondLine / 2;
        cell(*block, r.Name.value_or(""), 0, 0, 24, 1004, 1);
        auto label = cell(*block, **extra, 0, kSecondLine, 20, 1003, 1);
        // Leader wins whenever it is set, even to an empty string; the alliance name is the
        // fallback. The text starts where the label ends, so the label has to exist first to be
        // measured.
        const std::string second = r.Leader ? *r.Leader : r.AllianceName.value_or("");
        cell(*block, second, label->width(), kSecondLine, 20, 1003, 1);
    } else {
        // The flag's x of 173 is fixed: the column shifts that move the name do not move it.
        if (r.AllianceFlagId)
            if (auto flag = toolkit::packImg::create(Parent(*row), "union", std::to_string(*r.AllianceFlagId), true);
                flag && flag->picture) {
                flag->picture->x = x(173), flag->picture->y = cy;
                flag->picture->xScale = flag->picture->yScale = 0.26;
            }
        auto name = cell(*row, r.Name.value_or(""), nameX, cy, 22, 1004);
        // Has to run before the title icon is placed, since that position uses the name's final
        // width. A name 200 wide and centred at 334 puts the icon at 334 + 100 + 32 = 466.
        shrinkTo(*name, kNameWidth);
        if (r.DressList) {
            const auto title = frame::mod<modules::ItemMod>().showTitleId(&*r.DressList);
            // ItemId 0 means there is no title to show.
            if (title.ItemId != 0) {
                auto icon = frame::newImage(Parent(*row),
                                            "assets/unpack/icon/props/icon/" + std::to_string(title.ItemId) + ".png");
                icon->xScale = icon->yScale = 0.4;
                icon->x = nameX + name->width() / 2 + kTitleIconGap, icon->y = cy;
            }
        }
    }
    // A missing score gives a blank cell, which keeps it distinct from a real score of 0.
    const std::string score = r.Score ? std::to_string(*r.Score) : std::string();
    // Here the score is abbreviated and runs rightwards from a fixed x next to the icon, so the
    // column 3 shift has no effect. The plain layout below centres the full number and does apply
    // the shift.
    if (withIcons(o)) {
        if (const auto* path = at(o.iconPath, k); path && !path->empty()) {
            auto icon = frame::newImage(Parent(*row), *path);
            icon->xScale = icon->yScale = kIconScale;
            icon->x = x(kIconX), icon->y = cy;
        }
        cell(*row,
             r.Score
                 ? frame::number::getAbbreviationNumber(ui().client().dictionaries(), double(*r.Score), kAbbreviateFrom)
                 : std::string(),
             x(kIconScoreX), cy, 22, 1004, 1);
    } else {
        cell(*row, score, x(kScoreX + shift(o, k, 3)), cy, 22, 1004);
    }
    // Depends on the record alone: a row shows its server even when the list is drawn without the
    // server title.
    if (r.ServerName) {
        auto server = cell(*row, *r.ServerName, x(kServerX + shift(o, k, 4)), cy, 22, 1004);
        shrinkTo(*server, kServerWidth);
    }
    return row;
}

}  // namespace

// Zero and negative ranks count as unranked. A real rank is written in full, so 1000 gives "1000"
// and not "999+".
std::string ownRankText(const OwnRankRecord& r) { return r.Ranking > 0 ? std::to_string(r.Ranking) : "999+"; }

// A missing name and an empty one differ: missing falls back to the player's own nickname, empty
// shows the "none" text.
std::string ownNameText(const OwnRankRecord& r) {
    if (!r.Name) return frame::mod<session::RoleMod>().getNickName();
    return r.Name->empty() ? text("Ui_ActivityUi_Text_None") : *r.Name;
}

// Medals need both the flag and a rank from 1 to 3; rank 4, or rank 2 without the flag, is drawn
// in digits. Scale and position are set the same way for both, so the caller need not know which
// it got.
Ref<Object> rankCell(Group& into, std::int64_t rank, bool medals, double x, double y) {
    Ref<Object> out;
    if (medals && rank >= 1 && rank <= 3) {
        out = frame::newImage(Parent(into), "assets/unpack/other/rank" + std::to_string(rank) + ".png");
        out->xScale = out->yScale = 0.95;
        out->name = "medal" + std::to_string(rank);
    } else {
        out = toolkit::myUi::numberUsingImage({.index = 1, .str = std::to_string(rank), .scale = 0.95}, Parent(into));
    }
    out->x = x, out->y = y;
    return out;
}

// Applies the same column shifts as the list, so the own row stays aligned with the columns above
// it. The rank is drawn directly as image digits, because "999+" is a string that rankCell's
// number could not carry; as a result the first three places get no medal here.
void drawOwnRow(Group& into, const RankBoardOptions& o, int k) {
    const OwnRankRecord* r = o.tMyRankData ? at(*o.tMyRankData, k) : nullptr;
    if (!r) return;
    auto rank = toolkit::myUi::numberUsingImage({.index = 1, .str = ownRankText(*r), .scale = 0.95}, Parent(into));
    rank->x = columnX(kRankX + shift(o, k, 1)), rank->y = kOwnRowY;
    rank->name = "ownRank";
    auto name = cell(into, ownNameText(*r), columnX(kNameX + shift(o, k, 2)), kOwnRowY, 30, 1010);
    name->name = "ownName";
    shrinkTo(*name, kNameWidth);
    auto score = cell(into, r->Score ? std::to_string(*r->Score) : std::string(), columnX(kScoreX + shift(o, k, 3)),
                      kOwnRowY, 30, 1010);
    score->name = "ownScore";
}

// Child order matters: the strip, its line and the own row are added after the list and so lie
// over its lower end.
void drawList(Group& into, const RankBoardOptions& o, int k, const ListPlace& place) {
    if (o.tListName)
        if (const auto* titles = at(*o.tListName, k)) {
            // In column order, so index c pairs with shift column c + 1. The server title comes
            // last, which lets the loop simply stop there when the place does not want it.
            const double xs[] = {kRankX, kNameX, kScoreX, kServerX};
            for (std::size_t c = 0; c < titles->size() && c < 4; ++c) {
                if (c == 3 && !place.withServerTitle) break;
                cell(into, (*titles)[c], columnX(xs[c] + shift(o, k, int(c) + 1)), place.titleY, 22, 1010);
            }
        }
    const auto* rows = listOf(o, k);
    const int total = rows ? int(rows->size()) : 0;
    auto holder = platform::create<Group>(Parent(into));
    holder->name = "rankList";
    // The scroll list can ask for rows after this function has returned, when `o` may be gone. The
    // shared copy lives as long as the callback does.
    auto options = std::make_shared<RankBoardOptions>(o);
    auto list = toolkit::myWidget::drawScrollList(
        {.top = place.listTop,
         .left = columnX(kListLeft),
         .width = kListWidth,
         .height = place.listHeight,
         .totalMember = total,
         .drawViewG = [options, k](int p, platform::ScrollView& view,
                                   std::optional<int>) { return drawRow(*options, k, p, view); },
         .rowHeight = kRowPitch,
         .delayRow = kRowsPerBatch - 1,
         .rightPadding = 0,
         .topPadding = kTopPadding});
    holder->insert(list.lock());
    // The scroll list is created even with no rows; the prompt is an addition, centred on the
    // list's height, and appears if a label is set for this list.
    if (total == 0)
        if (const auto* label = at(o.emptyLabels, k); label && *label)
            toolkit::promptWgt::newEmptyPrompt({.style = 2,
                                                .textCfg = {.str = **label},
                                                .x = 0,
                                                .y = place.listTop + place.listHeight / 2,
                                                .parent = holder});
    newButtomShade(Parent(into), {.x = 0, .y = kStripY, .width = place.shadeWidth, .height = kShadeHeight});
    auto line = frame::newImage(Parent(into), "assets/unpack/other/line/line7.png");
    line->setWidth(kLineWidth), line->setHeight(1);
    line->y = kStripY;
    // Three outcomes: the standard own row, whatever the listener returns, or nothing when the
    // standard row is off and there is no listener. The listener's object is inserted as it is, so
    // it must bring its own position.
    if (!o.isNotShowMyRank) {
        drawOwnRow(into, o, k);
    } else if (o.drawMyRankListener) {
        if (auto mine = o.drawMyRankListener(k).lock()) into.insert(mine);
    }
}

Chrome buildChrome(const ChromeSpec& spec) {
    auto& u = ui();
    Chrome c;
    c.board = platform::create<Group>(u.stage());
    c.board->name = "rankBoard";
    // The mask belongs to the board and not to the content, so the show and hide animations, which
    // target the content, do not act on it.
    toolkit::myUi::createMaskLayer({.alpha = 0.5, .color = 1011, .parent = Parent(*c.board)});
    c.content = platform::create<Group>(Parent(*c.board));
    c.content->x = u.HALF_W(), c.content->y = u.HALF_H();
    auto panel = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/base4.png",
                                                             .cornerWidth = 15,
                                                             .cornerHeight = 15,
                                                             .width = spec.panelWidth,
                                                             .height = spec.panelHeight},
                                                            Parent(*c.content));
    toolkit::common::setFillColor(*panel, toolkit::Colour(321));
    // Must be read before the frame is added. With the panel as sole child this gives 2, and a
    // body inserted there pushes the frame, title and close button up above itself.
    c.bodyAt = c.content->numChildren() + 1;  // 1-based: just above the panel
    createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image6.png",
                                .cornerWidth = 40,
                                .cornerHeight = 40,
                                .width = spec.frameWidth,
                                .height = spec.frameHeight},
                               Parent(*c.content));
    auto title = platform::create<Group>(Parent(*c.content));
    title->y = kTitlePlateY;
    // The laurel loops behind the plate, placed from the plate's centre.
    if (auto laurel = mySprite().createSprite({.sprName = "ranking", .loopCount = 0}).as<toolkit::FrameSprite>()) {
        title->insert(laurel.lock());
        laurel->x = kLaurelAt.x, laurel->y = kLaurelAt.y;
        laurel->xScale = laurel->yScale = kLaurelScale;
        laurel->play();
    }
    auto plate = frame::newImage(Parent(*title), "assets/unpack/other/other15.png");
    plate->xScale = plate->yScale = kTitlePlateScale;
    auto label = toolkit::myUi::strokeText({.str = spec.title,
                                            .size = 44,
                                            .color1 = toolkit::Colour(1001),
                                            .color2 = toolkit::Colour(1011),
                                            .gradient = true,
                                            .gradientColor1 = 103,
                                            .gradientColor2 = 104},
                                           Parent(*title));
    label->y = -kTitleAbovePlate;
    label->name = "title";
    auto face = getButtonImage({.action = std::string("close"), .color = FaceColor::red, .scale = 0.75});
    face->setIsClose(false);
    // Shared through a pointer so that copies of the handler see one flag. It blocks a second tap
    // during the hide animation, which would otherwise start it again and run onClosed twice.
    auto closing = std::make_shared<bool>(false);
    const Ref<Group> board = c.board, content = c.content;
    auto close = toolkit::myWidget::newButton({.parent = c.content,
                                               .default_ = Ref<Object>(face),
                                               .onRelease = [board, content, closing, onClosed = spec.onClosed] {
                                                   if (*closing) return;
                                                   *closing = true;
                                                   // The order is hide animation, onClosed, removal of
                                                   // the board, so the callback can still reach objects
                                                   // on the board.
                                                   animations().applyHidePopup(
                                                       {.target = content, .finishListener = [board, onClosed] {
                                                            if (onClosed) onClosed();
                                                            board.remove();
                                                        }});
                                               }});
    close->name = "close";
    // Puts the button's right edge 6 outside the frame and its top edge 12 above it: at 728 by
    // 1048 these are x 370 and y -536. The button must exist first, because its own size enters
    // the sum.
    close->x = spec.frameWidth / 2 + 6 - close->width() / 2;
    close->y = -spec.frameHeight / 2 - 12 + close->height() / 2;
    animations().applyShowPopup({.target = c.content});
    return c;
}

// Uses the recorded slot because a plain append would cover the frame and the close button. An
// empty body is ignored.
void insertBody(const Chrome& chrome, const Ref<Object>& body) {
    if (auto p = body.lock()) chrome.content->insert(chrome.bodyAt, p);
}

// With `gradient` false the gradient fields keep their defaults and the text takes its plain
// colours.
Ref<toolkit::myUi::OutlineText> headingText(Group& into, const std::string& text, double size, bool gradient) {
    toolkit::myUi::StrokeTextOptions o{
        .str = text, .size = size, .color1 = toolkit::Colour(1001), .color2 = toolkit::Colour(1011)};
    if (gradient) o.gradient = true, o.gradientColor1 = 103, o.gradientColor2 = 104;
    return toolkit::myUi::strokeText(o, Parent(into));
}

// Builds the group on the stage and hands it back for the caller to place. The plate's centre is
// the group's origin, and the crown goes in first so that the plate and heading lie over it.
// plateScale affects the plate alone.
Ref<Group> popupTitle(const PopupTitle& title) {
    auto group = platform::create<Group>(Parent(ui().stage()));
    if (title.crown) frame::newImage(Parent(*group), "assets/unpack/other/other20.png")->y = -100;
    auto plate = frame::newImage(Parent(*group), "assets/unpack/other/other15.png");
    plate->xScale = plate->yScale = title.plateScale;
    headingText(*group, title.text, title.size, title.gradient)->y = title.textY;
    return group;
}

}  // namespace ost::gameUI::gameUi::rankParts
