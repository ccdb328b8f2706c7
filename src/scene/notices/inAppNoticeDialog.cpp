/*
 * Builds the announcement popup, a scrolling column of header bars of which one at a time unfolds
 * a text box. new_ lays out the popup, lets the list make its rows with buildRow and opens the
 * first one if there is any. From then on a touch goes through openSelect to setClose and setOpen,
 * which change the state at once but leave the box, the row positions and the scroll extent to the
 * end of the arrow's turn. The dialog object holds the shared state, with rows counted from 1;
 * callbacks reach it through a Ref and stop when get() gives null.
 */
#include "scene/notices/inAppNoticeDialog.hpp"

#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/popups.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::placeMap::inAppNoticeDialog {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// The popup: its body grows with the screen; the list sits inside it.
constexpr double kBodyWidth = 728, kBodyLess = 692, kListWidth = 700, kListLess = 780, kListTop = 50;
constexpr double kCloseRaise = 5;
// A row: the header bar, its title and the arrow.
constexpr const char* kHeaderPath = "assets/unpack/image9/image156.png";
constexpr Size kHeader{670, 66};
// The bar's centre within its row. It spans y 17 to 83, so with rows 66 apart each bar begins
// where the one before it ends.
constexpr double kHeaderCorner = 15, kHeaderX = 350, kHeaderY = 50;
constexpr double kTitleIn = 35, kTitleSize = 30, kArrowIn = 50;
// The arrow: the small face ("btn5") under the icon "up_2" of the face icons, as high as the header less a margin
// above and below, so that it stands on the bar and clear of its rounded end.
constexpr double kArrowMargin = 6;
constexpr const char* kArrowIcon = "up_2";
// The content box under an open header.
constexpr const char* kBoxPath = "assets/unpack/image9/base1.png";
// kBoxBase is the box height without the content text. The content starts at 36 + 48 = 84, which
// leaves 105 - 84 = 21 below it.
constexpr double kBoxWidth = 642, kBoxCorner = 15, kBoxOverlap = 10, kBoxTextIn = 35, kBoxTitleTop = 36;
constexpr double kBoxTitleSize = 34, kBoxContentSize = 26, kBoxContentGap = 48, kBoxBase = 105;
// Motion.
constexpr double kFoldMs = 50, kScrollMs = 100;
// The list grows only when the rows would not fit any more.
constexpr double kRowEstimate = 70, kRoomLess = 800;

std::string tr(std::string_view key) { return ui().langFile(key); }

// The face goes into a group of its own, so scale, place and rotation apply to the button and its
// icon together.
Ref<platform::Object> newArrow(Group& row) {
    auto face =
        gameUI::gameUi::getButtonImage({.action = std::string(kArrowIcon), .typ = gameUI::gameUi::FaceTyp::small});
    auto arrow = platform::create<Group>(Parent(row));
    arrow->insert(face.lock());
    // Only a face higher than 66 - 2 x 6 = 54 is scaled, a lower one keeps its size. A height of
    // 72 gives 54 / 72 = 0.75 on both axes.
    if (const double h = face->height(); h > kHeader.height - 2 * kArrowMargin)
        arrow->xScale = arrow->yScale = (kHeader.height - 2 * kArrowMargin) / h;
    arrow->x = kHeaderX + kHeader.width / 2 - kArrowIn, arrow->y = kHeaderY;
    arrow->rotation = 180;  // pointing down while closed
    return arrow;
}

// The index must have an entry in announcements; new_ ensures this by giving the list the same
// count. The row starts closed and without a content box.
Ref<platform::Object> buildRow(AnnouncementDialog& dialog, int index, platform::ScrollView& view) {
    auto row = platform::create<AnnouncementRow>(Parent(ui().stage()));
    row->index = index;
    const auto& a = dialog.announcements[std::size_t(index - 1)];
    auto header = gameUI::gameUi::createNinePatchImgWithType({.imgPath = kHeaderPath,
                                                              .cornerWidth = kHeaderCorner,
                                                              .cornerHeight = kHeaderCorner,
                                                              .width = kHeader.width,
                                                              .height = kHeader.height},
                                                             Parent(row));
    header->x = kHeaderX, header->y = kHeaderY;
    row->header = header;
    row->title = toolkit::common::createText(Parent(row), a.Title, kHeaderX - kHeader.width / 2 + kTitleIn, kHeaderY,
                                             kTitleSize, 1004, 1);
    row->arrow = newArrow(*row);
    Ref<AnnouncementDialog> self(std::static_pointer_cast<AnnouncementDialog>(dialog.shared_from_this()));
    // The target is the header, not the whole row, so the content box takes no part in the
    // folding. The handler keeps the row's number and the row is looked up anew on each release.
    toolkit::common::touchDelegate(
        {.target = Ref<platform::Object>(header),
         .view = Ref<platform::Object>(std::static_pointer_cast<platform::Object>(view.shared_from_this())),
         .onRelease = [self, index](const platform::TouchEvent&) {
             if (auto* d = self.get()) d->openSelect(index);
         }});
    return row;
}

// The box can be sized only once the content text is laid out, so the background starts at the
// base height and is stretched afterwards.
Ref<platform::Object> buildContent(AnnouncementRow& row, const Announcement& a) {
    auto box = platform::create<Group>(Parent(row));
    auto bg = gameUI::gameUi::createNinePatchImgWithType({.imgPath = kBoxPath,
                                                          .cornerWidth = kBoxCorner,
                                                          .cornerHeight = kBoxCorner,
                                                          .width = kBoxWidth,
                                                          .height = kBoxBase},
                                                         Parent(box));
    toolkit::common::setFillColor(*bg, toolkit::Colour(306));
    const double left = kHeaderX - kBoxWidth / 2 + kBoxTextIn;
    toolkit::txtWgt::newText({.parent = box,
                              .text = a.Title,
                              .x = left,
                              .y = kBoxTitleTop,
                              .fontSize = kBoxTitleSize,
                              .anchorX = 0,
                              .anchorY = 0,
                              .color = 1010});
    auto content = toolkit::txtWgt::newText({.parent = box,
                                             .text = a.Content,
                                             .x = left,
                                             .y = kBoxTitleTop + kBoxContentGap,
                                             .width = kBoxWidth - 60,
                                             .fontSize = kBoxContentSize,
                                             .anchorX = 0,
                                             .anchorY = 0});
    // A content text 120 high gives 105 + 120 = 225, and a centre at 112.5 puts the background's
    // top edge at 0 of the box.
    const double height = kBoxBase + content->height();
    bg->resetHeight(height);
    bg->x = kHeaderX, bg->y = height / 2;
    // The box starts under the header, over its lower edge.
    box->y = kHeaderY + kHeader.height / 2 - kBoxOverlap;
    // The box starts at 50 + 33 - 10 = 73 while the bar ends at 83; sent to the back, it has those
    // 10 units covered by the bar.
    box->toBack();
    return box;
}

}  // namespace

// Row 1 gives 66 - 83 = -17, row 2 gives -100, row 3 gives -183.
double announcementScrollY(int index) {
    // The header's y (50) and height (66) place announcement i at -i x 50 - 66 x ((i - 1) x 0.5 - 0.5).
    return kHeader.height - 83.0 * index;
}

// Null when there is no list yet, when the index is outside 1 to the number of rows, or when the
// item is gone or of another type. The other methods rely on this as their range check.
AnnouncementRow* AnnouncementDialog::row(int index) const {
    if (!list || index < 1 || index > int(list->tItems.size())) return nullptr;
    return dynamic_cast<AnnouncementRow*>(list->tItems[std::size_t(index - 1)].get());
}

// The overlap is taken off because that part lies under the row's own header. A box 225 high gives
// 215: the next row moves from 66 to 281, its bar starts at 281 + 17 = 298, and the box ends at 73
// + 225 = 298.
double AnnouncementDialog::shiftOf(const AnnouncementRow& r) const {
    const auto* box = r.content.get();
    return box ? box->height() - kBoxOverlap : 0;
}

// A touch on the open row folds it. Otherwise the open row is closed first, since setClose resets
// openIndex and setOpen then sets it to the new row.
void AnnouncementDialog::openSelect(int index) {
    if (!row(index)) return;
    if (openIndex == index) return setClose(index);
    if (openIndex != 0) setClose(openIndex);
    setOpen(index);
}

// Computes all positions afresh from the boxes present now instead of moving rows by a difference.
// When one row closes while another opens, both call this, and the later call leaves the right
// layout whichever comes first. The list must exist; callers have already got a row from it.
void AnnouncementDialog::slideRows() {
    double y = 0;
    for (int k = 1; k <= int(list->tItems.size()); ++k) {
        auto& r = list->tItems[std::size_t(k - 1)];
        // A slide still running would go on pulling the row to its old position.
        frame::reLib().cancelTransitions(frame::TransitionTarget(r));
        frame::reLib().to(r, {.y = y, .time = kFoldMs});
        y += kHeader.height;
        // With row 1 open and its box 225 high, the rows go to 0, 281 and 347.
        if (const auto* open = row(k); open && open->content) y += shiftOf(*open);
    }
}

void AnnouncementDialog::growScroll(double by) {
    auto* view = list ? list->list.get() : nullptr;
    // The test uses the size of the change without its sign, so a box that was counted on opening
    // is taken off again on closing. With a screen height of 1280 the limit is 480: three rows and
    // a shift of 215 give 425 and change nothing, four give 495 and do.
    if (!view) return;
    // A short list keeps its extent: the rows fit whatever opens.
    if (kRowEstimate * double(list->tItems.size()) + std::abs(by) <= ui().SCREEN_H() - kRoomLess) return;
    scrollExtent += by;
    view->setScrollHeight(scrollExtent);
}

// Does nothing for a row that is already open. isOpen and openIndex are set before the animation,
// so a second touch during the turn already counts as a request to close.
void AnnouncementDialog::setOpen(int index) {
    auto* r = row(index);
    if (!r || r->isOpen) return;
    r->isOpen = true;
    openIndex = index;
    frame::reLib().cancelTransitions(frame::TransitionTarget(r->arrow));
    Ref<AnnouncementDialog> self(std::static_pointer_cast<AnnouncementDialog>(shared_from_this()));
    frame::reLib().to(r->arrow, {.rotation = 0, .time = kFoldMs, .onComplete = [self, index] {
                                     auto* d = self.get();
                                     auto* open = d ? d->row(index) : nullptr;
                                     // The row may have been closed again during the turn, or
                                     // reopened before its old box was removed. In the second case
                                     // the box and the shifted rows are still there and must not
                                     // be counted twice.
                                     if (!open || !open->isOpen || open->content) return;
                                     open->content = buildContent(*open, d->announcements[std::size_t(index - 1)]);
                                     d->slideRows();
                                     // The content has to be assigned before this, as shiftOf is 0
                                     // without it, and the extent has to grow before the list is
                                     // told to scroll.
                                     d->growScroll(d->shiftOf(*open));
                                     if (auto* view = d->list->list.get())
                                         view->scrollToPosition({.y = announcementScrollY(index), .time = kScrollMs});
                                 }});
}

// The box stays until the arrow has turned back; reopening the row before then keeps it.
void AnnouncementDialog::setClose(int index) {
    auto* r = row(index);
    if (!r || !r->isOpen) return;
    r->isOpen = false;
    if (openIndex == index) openIndex = 0;
    frame::reLib().cancelTransitions(frame::TransitionTarget(r->arrow));
    Ref<AnnouncementDialog> self(std::static_pointer_cast<AnnouncementDialog>(shared_from_this()));
    frame::reLib().to(r->arrow, {.rotation = 180, .time = kFoldMs, .onComplete = [self, index] {
                                     auto* d = self.get();
                                     auto* closed = d ? d->row(index) : nullptr;
                                     if (!closed || closed->isOpen || !closed->content) return;
                                     // Measured before the box is removed, because afterwards
                                     // shiftOf gives 0 and the extent would keep the lost height.
                                     const double shift = d->shiftOf(*closed);
                                     closed->content.remove();
                                     closed->content = {};
                                     d->slideRows();
                                     d->growScroll(-shift);
                                 }});
}

void insertInto(Group& host, const Ref<Group>& dialog) {
    auto view = dialog.lock();
    if (!view) return;
    host.insert(view);
    frame::reverseUI::keepOwnMirroring(*view);
}

// An answer without announcements gives an empty popup that can still be closed.
Ref<Group> new_(NewOptions options) {
    auto& u = ui();
    const double bodyHeight = u.SCREEN_H() - kBodyLess;
    auto body = platform::create<Group>(Parent(u.stage()));
    auto dialog = platform::create<AnnouncementDialog>(Parent(u.stage()));
    dialog->name = "inAppNoticeDialog";
    dialog->announcements = options.respond.Announcements.value_or(std::vector<Announcement>{});
    auto box = gameUI::gameUi::createPopupBoxBgAdd({.parent = dialog,
                                                    .bottom_bg = {.width = kBodyWidth, .height = bodyHeight},
                                                    .other_bg = body,
                                                    .title = tr("PlaceMap_inAppNoticeDialog_Title_Notice"),
                                                    .closeListener =
                                                        [self = Ref<Group>(dialog), listener = options.listener] {
                                                            self.remove();
                                                            if (listener) listener();
                                                        },
                                                    .imgType = gameUI::gameUi::ImgType::popup});
    if (auto* close = box->otherBox ? box->otherBox->btnClose.get() : nullptr) close->y -= kCloseRaise;

    Ref<AnnouncementDialog> self = dialog;
    const int count = int(dialog->announcements.size());
    dialog->list = toolkit::myWidget::drawScrollList(
        {.top = kListTop - bodyHeight / 2,
         .left = -kListWidth / 2,
         .width = kListWidth,
         .height = u.SCREEN_H() - kListLess,
         .totalMember = count,
         .drawViewG = [self](int i, platform::ScrollView& view, std::optional<int>) -> Ref<platform::Object> {
             auto* d = self.get();
             return d ? buildRow(*d, i, view) : Ref<platform::Object>();
         },
         .rowHeight = kHeader.height,
         .addY = 0,
         .delayRow = count,
         .backgroundColor = {0, 0, 0, 0}});
    body->insert(dialog->list.lock());
    // This is the lower edge of the last bar: row n ends at 66n + 17, so three rows give 215.
    dialog->scrollExtent = count * kHeader.height + kHeaderY - kHeader.height / 2;
    frame::reverseUI::reverseUI(*box, true);
    // setOpen finds the row through the list, so this has to come after the list is drawn and
    // assigned.
    if (count > 0) dialog->setOpen(1);
    return dialog;
}

}  // namespace ost::scene::placeMap::inAppNoticeDialog
