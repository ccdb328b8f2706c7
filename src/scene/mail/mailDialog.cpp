/*
 * Builds the mailbox: a scroll list of mail rows, where a tap asks for a mail's content and
 * unfolds it under its row, one mail at a time. Rows follow the order of MailMod's list, so one
 * index, counted from 1, names both a mail and its row. Requests go out through MailMod, and the
 * view changes in their answers, which reach the reader through a checked Ref. openIndex and
 * addHeight say which row is open and how much room its detail takes; row places and content
 * heights derive from them, so they are set first.
 */
#include "scene/mail/mailDialog.hpp"

#include <cmath>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/utils/stringUtils.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/figures/ministerBadges.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/rewards/rewardPrompt.hpp"
#include "modules/court/beautyTables.hpp"
#include "modules/economy/mailMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/sessionHooks.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/promptWgt.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::placeMap::mailDialog {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// The list and the bar under it.
constexpr double kListBelowTop = 157, kListWidth = 750, kListEndSpace = 20, kRowGap = 12;
constexpr int kBatch = 9;  // ten rows every 50 ms
constexpr double kBarHeight = 90, kBarCorner = 38, kShadeHeight = 60, kEmptyBelowMiddle = 50;
constexpr const char* kBarPath = "assets/unpack/image9/image22.png";
// A row.
constexpr const char* kPanelPath = "assets/unpack/image9/base5.png";
constexpr double kPanelCorner = 12, kRowWidth = 740, kBandHeight = 48, kBandY = 35;
constexpr const char* kDotPath = "assets/unpack/other/red.png";
constexpr const char* kArrowPath = "assets/unpack/other/arrow/7.png";
constexpr const char* kCirclePath = "assets/unpack/other/circle/1.png";
constexpr const char* kUnclaimedPath = "assets/unpack/system/mail/1.png";
constexpr const char* kClaimedPath = "assets/unpack/system/mail/2.png";
constexpr Vec2 kDotAt{735, 9}, kTitleAt{24, 35}, kArrowAt{693, 35}, kDateAt{24, 116}, kBadgeAt{694, 100};
// A title is cut only when wider than 620, and then down to 600 before the dots are added, so one
// of 610 stays whole.
constexpr double kTitleSize = 30, kDateSize = 28, kCircleScale = 0.66, kTitleCutFrom = 620, kOmissionWidth = 600;
constexpr Color kCircleTint{187 / 255.f, 175 / 255.f, 156 / 255.f, 1};
// The detail.
constexpr Vec2 kDetailTitleAt{42, 180};
constexpr double kDetailWidth = 666, kDetailTitleSize = 28, kContentSize = 24, kContentGap = 30;
constexpr double kAttachGap = 118, kSignatureX = 670, kSignatureDown = 50, kSignNameRight = 600, kSignNameDown = 10;
constexpr double kSignNameSize = 30;
constexpr const char* kHeadFrame = "assets/unpack/other/head_bg/head_bg_1.png";
constexpr double kDetailBgWidth = 705, kIconScale = 0.6, kIconPitch = 109, kIconsPerLine = 6, kPanelWidth = 663;
constexpr Size kClaimButton{192, 66};
constexpr std::int64_t kSignatureWife = 1, kMinisterItem = 1000;
constexpr double kMoveMs = 100;

std::string tr(std::string_view key) { return ui().langFile(key); }

modules::MailMod& mail() { return frame::mod<modules::MailMod>(); }

// Without an attachment, reading settles a mail; with one, only claiming does. A mail that was
// read but whose attachment is still unclaimed therefore keeps its red dot.
bool unread(const modules::Mail& m) {
    return (m.HasAttachment == 0 && m.IsRead == 0) || (m.HasAttachment == 1 && m.IsReceive == 0);
}

// Looks a mail up by its index from 1; null when the index is out of range. The pointer leads into
// MailMod's list, so the callbacks here carry the index and look the mail up again instead of
// keeping the pointer while the list may grow.
const modules::Mail* mailAt(int index) {
    const auto& list = mail().getMailList();
    if (index < 1 || index > int(list.size())) return nullptr;
    return &list[std::size_t(index - 1)];
}

// Without a secToDate hook the raw stamp is shown.
std::string dateText(std::int64_t stamp) {
    const auto& format = session::sessionHooks(ui().client()).secToDate;
    return format ? format(stamp) : std::to_string(stamp);
}

// A nine-patch background in the given colour. Callers place it by its centre, which is why they
// add half the height to the upper edge.
Ref<platform::Object> panel(Group& parent, double width, double height, int colour) {
    auto p = gameUI::gameUi::createNinePatchImgWithType({.imgPath = kPanelPath,
                                                         .cornerWidth = kPanelCorner,
                                                         .cornerHeight = kPanelCorner,
                                                         .width = width,
                                                         .height = height},
                                                        Parent(parent));
    toolkit::common::setFillColor(*p, toolkit::Colour(colour));
    return p;
}

Ref<platform::Object> image(Group& parent, const std::string& path, Vec2 at) {
    auto img = frame::newImage(Parent(parent), path);
    img->x = at.x, img->y = at.y;
    return img;
}

// The width also picks the vertical anchor. Without one, y is the middle of a single line, as for
// a row's title on its band; with one, y is the upper edge and the text grows downwards, so
// buildDetail can add its height to find where the next part starts.
Ref<platform::Text> leftText(Group& parent, const std::string& text, Vec2 at, double size, int colour,
                             double width = 0) {
    auto t = toolkit::txtWgt::newText({.parent = Ref<Group>(std::static_pointer_cast<Group>(parent.shared_from_this())),
                                       .text = text,
                                       .x = at.x,
                                       .y = at.y,
                                       .width = width,
                                       .fontSize = size,
                                       .anchorX = 0,
                                       .anchorY = width > 0 ? 0 : 0.5,
                                       .color = colour});
    return t.object();
}

Ref<platform::Object> buildRow(MailReader& reader, int index, platform::ScrollView& view) {
    const auto* m = mailAt(index);
    auto row = platform::create<MailRow>(Parent(ui().stage()));
    // A missing mail still gives a row, though an empty one, so the list has an object for that
    // position.
    if (!m) return row;
    const double mid = ui().HALF_W();
    row->bg = panel(*row, kRowWidth, kRowHeight, 209);
    row->bg->x = mid, row->bg->y = kRowHeight / 2;
    auto band = panel(*row, kRowWidth, kBandHeight, 203);
    band->x = mid, band->y = kBandY;
    row->title = leftText(*row, m->Title, kTitleAt, kTitleSize, 1003);
    if (row->title->width() > kTitleCutFrom) getOmissionText(*row->title, m->Title);
    row->arrow = image(*row, kArrowPath, kArrowAt);
    row->date = leftText(*row, dateText(m->TimeUnix), kDateAt, kDateSize, 1004);
    if (m->HasAttachment == 1) {
        auto circle = image(*row, kCirclePath, kBadgeAt);
        circle->xScale = circle->yScale = kCircleScale;
        // image() returns a plain Object, and the tint needs the Image type.
        if (auto* img = dynamic_cast<platform::Image*>(circle.get())) img->setFillColor(kCircleTint);
        row->badge = image(*row, m->IsReceive == 0 ? kUnclaimedPath : kClaimedPath, kBadgeAt);
    }
    if (unread(*m)) row->dot = image(*row, kDotPath, kDotAt);
    // The tap handler holds the reader and the row as Refs and checks both, so a tap that arrives
    // after either is gone does nothing.
    Ref<MailReader> self(std::static_pointer_cast<MailReader>(reader.shared_from_this()));
    toolkit::common::touchDelegate(
        {.target = row->bg,
         .view = Ref<platform::Object>(std::static_pointer_cast<platform::Object>(view.shared_from_this())),
         .onRelease = [self, row = Ref<MailRow>(row)](const platform::TouchEvent&) {
             auto* r = self.get();
             if (!r || !row) return;
             // The row's position may have changed as pages arrived: find it again.
             for (int k = 1; k <= int(r->glist->tItems.size()); ++k)
                 if (r->glist->tItems[std::size_t(k - 1)].get() == row.get()) return r->tapRow(k);
         }});
    return row;
}

// Places the sender's head and name between the text and the attachments. With contentBottom 400
// the head stands at y 450 and the name at 460, while detailLayout starts the attachments at 518.
// Without a table row the name stays blank.
void addSignature(MailDetail& detail, double contentBottom) {
    const Vec2 at{kSignatureX, contentBottom + kSignatureDown};
    image(detail, kHeadFrame, at);
    auto head = gameUI::gameUi::createAvatar({.ctype = "wives", .cid = kSignatureWife, .maskId = 4});
    detail.insert(head.lock());
    head->x = at.x, head->y = at.y;
    const auto* row =
        frame::mod<session::DataMod>().findTcRow<modules::TcBeautyRow>("TcBeauty", {{"BeautyId", kSignatureWife}});
    toolkit::txtWgt::newText({.parent = Ref<Group>(std::static_pointer_cast<Group>(detail.shared_from_this())),
                              .text = row ? row->Name : "",
                              .x = kSignNameRight,
                              .y = at.y + kSignNameDown,
                              .fontSize = kSignNameSize,
                              .anchorX = 1});
}

// Carries over the fields the icons need; the detail and the reward prompt after a claim both draw
// from this.
std::vector<gameUI::gameUi::IconItem> iconsOf(const std::vector<modules::MailAward>& awards) {
    std::vector<gameUI::gameUi::IconItem> out;
    for (const auto& a : awards) {
        gameUI::gameUi::IconItem item;
        item.ItemId = a.ItemId, item.Num = a.Num, item.CounsellorId = a.CounsellorId, item.BeautyId = a.BeautyId;
        out.push_back(item);
    }
    return out;
}

// Needs a layout with at least one line: detailLayout sets the panel and button places only then.
void addAttachments(MailReader& reader, MailDetail& detail, const DetailLayout& layout, int index) {
    const auto* m = mailAt(index);
    const double mid = ui().HALF_W();
    auto back = panel(detail, kPanelWidth, layout.panelHeight, 321);
    back->x = mid, back->y = layout.panelY;
    const auto icons = iconsOf(mail().getMailContent().Awards);
    // j counts from 1, as attachmentAt expects.
    for (std::size_t j = 1; j <= icons.size(); ++j) {
        auto icon = gameUI::gameUi::getItemImage({.item = icons[j - 1], .isShowNum = true, .isShowDetail = true});
        detail.insert(icon.lock());
        const Vec2 at = attachmentAt(layout, j);
        icon->xScale = icon->yScale = kIconScale;
        icon->x = at.x, icon->y = at.y;
        detail.icons.push_back(icon);
    }
    Ref<MailReader> self(std::static_pointer_cast<MailReader>(reader.shared_from_this()));
    detail.claimButton = toolkit::myWidget::newButton(
        {.parent = Ref<Group>(std::static_pointer_cast<Group>(detail.shared_from_this())),
         .default_ = toolkit::myWidget::kBtn2,
         .width = kClaimButton.width,
         .height = kClaimButton.height,
         .x = mid,
         .y = layout.buttonY,
         .text = tr("Public_Claim"),
         .onRelease =
             [self, index] {
                 if (auto* r = self.get()) r->claim(index);
             },
         .view = Ref<platform::Object>(reader.glist ? reader.glist->list : Ref<platform::ScrollView>())});
    // A mail already claimed shows its button too, but disabled.
    if (m && m->IsReceive == 1) detail.claimButton->setDisabled(true);
}

// Builds the unfolded part of a mail from top to bottom, since each part starts where the measured
// one above it ends. The text and awards come from getMailContent(), which holds one mail's
// content, so this belongs in the answer to openMail's request. A missing mail gives an empty
// detail.
Ref<MailDetail> buildDetail(MailReader& reader, int index) {
    const auto* m = mailAt(index);
    auto detail = platform::create<MailDetail>(Parent(ui().stage()));
    if (!m) return detail;
    const auto& content = mail().getMailContent();
    detail->title = leftText(*detail, m->Title, kDetailTitleAt, kDetailTitleSize, 1010, kDetailWidth);
    const double contentTop = kDetailTitleAt.y + detail->title->height() + kContentGap;
    detail->content =
        leftText(*detail, content.Content, {kDetailTitleAt.x, contentTop}, kContentSize, 1001, kDetailWidth);
    const double contentBottom = contentTop + detail->content->height();
    // The mail's own flag decides: with HasAttachment other than 1 the awards count as none, even
    // if the content lists some.
    const auto layout = detailLayout(contentBottom, m->HasAttachment == 1 ? content.Awards.size() : 0);
    const double bgTop = kRowHeight;
    // The detail group sits at its row's y, so its background starts one row height down. The
    // height counted from there is what showOpened adds to the list to make room.
    detail->height = layout.bgBottom - bgTop;
    auto bg = panel(*detail, kDetailBgWidth, detail->height, 306);
    bg->x = ui().HALF_W(), bg->y = bgTop + detail->height / 2;
    // The background can be sized only after the texts are measured, so it is created after them
    // and has to be moved behind.
    bg->toBack();
    detail->bg = bg;
    addSignature(*detail, contentBottom);
    if (layout.lines > 0) addAttachments(reader, *detail, layout, index);
    return detail;
}

}  // namespace

// Works out the lower half of the detail. Example: contentBottom 400 with 7 attachments gives
// attachTop 518 and 2 lines, so panelHeight is 238, panelY 637, buttonY 806 and bgBottom 856. The
// panel's upper edge is then 637 - 119 = 518, exactly attachTop, and this holds for any number of
// lines.
DetailLayout detailLayout(double contentBottom, std::size_t attachments) {
    DetailLayout l;
    l.attachTop = contentBottom + kAttachGap;
    l.lines = int(std::ceil(double(attachments) / kIconsPerLine));
    // Without attachments the background ends at attachTop, just below the signature; the panel
    // and button fields are left untouched.
    if (l.lines == 0) {
        l.bgBottom = l.attachTop;
        return l;
    }
    const double r = l.lines;
    l.bgBottom = l.attachTop + r * kIconPitch + 120;
    l.buttonY = l.attachTop + 70 + r * kIconPitch;
    l.panelY = l.attachTop + 64.5 + (r - 1) * 54.5;
    l.panelHeight = r * kIconPitch + 20;
    return l;
}

Vec2 attachmentAt(const DetailLayout& layout, std::size_t j) {
    const double column = double((j - 1) % 6) + 1, line = std::ceil(double(j) / kIconsPerLine);
    return {ui().HALF_W() + (column - 3.5) * kIconPitch, layout.attachTop + 64.5 + (line - 1) * kIconPitch};
}

// Shortens by trial: it sets ever longer beginnings on the text object itself and measures them,
// since the width depends on the font. It steps by the pieces ustring returns, not by bytes. Text
// that fits within 600 stays as it is.
void getOmissionText(platform::Text& text, const std::string& str) {
    text.setText(str);
    if (text.width() <= kOmissionWidth) return;
    const auto chars = frame::stringUtils::ustring(str);
    std::string kept;
    for (const auto& c : chars) {
        text.setText(kept + c);
        if (text.width() > kOmissionWidth) break;
        kept += c;
    }
    // The loop leaves the last, too wide attempt on the object, so the kept part has to be set
    // again. The dots are not counted in the 600.
    text.setText(kept + "...");
}

// Null when there is no list, when the index is out of range or when the item is not a MailRow.
// Rows are added in batches, so a valid mail index may not have its row yet.
MailRow* MailReader::row(int index) const {
    if (!glist || index < 1 || index > int(glist->tItems.size())) return nullptr;
    return dynamic_cast<MailRow*>(glist->tItems[std::size_t(index - 1)].get());
}

platform::ScrollView* MailReader::view() const { return glist ? glist->list.get() : nullptr; }

// A tap on the open row folds it; a tap on another row opens that one directly, without passing
// through closeMail, so showOpened has to clear away the previous mail itself.
void MailReader::tapRow(int index) {
    if (index == openIndex) return closeMail(index);
    openMail(index);
}

// Only asks for the content; nothing unfolds until the answer calls showOpened, which checks the
// list and the mail again because time has passed.
void MailReader::openMail(int index) {
    const auto* m = mailAt(index);
    if (!m) return;
    Ref<MailReader> self(std::static_pointer_cast<MailReader>(shared_from_this()));
    mail().action12112(m->MailId, {[self, index](const modules::MailContent&) {
                                       if (auto* r = self.get()) r->showOpened(index);
                                   },
                                   owner()});
}

// Puts the rows at their regular places and moves those below the open one down by addHeight. With
// row 2 open and addHeight 300, rows 1 and 2 stay and row 3 stands at 2 * kRowPitch + 300. It
// reads glist without a check, so callers must have a list.
void MailReader::placeRows() {
    for (int k = 1; k <= int(glist->tItems.size()); ++k) {
        auto& r = glist->tItems[std::size_t(k - 1)];
        r->y = (k - 1) * kRowPitch + (openIndex != 0 && k > openIndex ? addHeight : 0);
    }
}

void MailReader::showOpened(int index) {
    auto* v = view();
    const auto* m = mailAt(index);
    if (!v || !m) return;
    // Opening settles only a mail without an attachment; one with an attachment keeps its dot
    // until claim() gets its answer.
    if (m->HasAttachment == 0 && m->IsRead == 0) {
        mail().setMailRead(std::size_t(index));
        if (auto* r = row(index)) r->dot.remove();
    }
    // Takes away the detail of a mail that was open before, so only one is ever unfolded.
    gMailDetail.remove();
    gMailDetail = buildDetail(*this, index);
    v->insert(gMailDetail.lock());
    gMailDetail->y = (index - 1) * kRowPitch;
    // addHeight and openIndex must both be set before placeRows, which reads them to shift the
    // rows below.
    addHeight = gMailDetail->height;
    openIndex = index;
    placeRows();
    cHeight = oHeight + addHeight;
    // The scroll height is never less than the visible height, even when the mails fill only part
    // of it.
    v->setScrollHeight(std::max(scrollHeight, cHeight));
    const double rowY = (index - 1) * kRowPitch;
    const double n = double(mail().getMailList().size());
    // Brings the opened row to the top if enough content lies below it: with 900 visible, 1500 of
    // content and the row at 500, 500 + 900 fits and y becomes -500. Otherwise the end of the list
    // goes to the bottom of the view. In that second sum the index cancels out, leaving
    // scrollHeight - kRowHeight - addHeight - (n - 1) * kRowPitch, so the last row's lower edge
    // meets the view's.
    if (rowY + scrollHeight <= cHeight)
        v->scrollToPosition({.y = -rowY, .time = kMoveMs});
    else if (scrollHeight <= cHeight)
        v->scrollToPosition(
            {.y = scrollHeight - kRowHeight - rowY - addHeight + (index - n) * kRowPitch, .time = kMoveMs});
    // Content shorter than the view goes to the top. Neither branch above applies in that case, so
    // only one scroll is started.
    if (cHeight < scrollHeight) v->scrollToPosition({.y = 0, .time = kMoveMs});
    // Turns every arrow, not just this one, because the row that was open before has to get its
    // arrow back.
    for (int k = 1; k <= int(glist->tItems.size()); ++k)
        if (auto* r = row(k); r && r->arrow) r->arrow->yScale = k == index ? -1 : 1;
}

// Folds the open mail and undoes what showOpened did, with the heights returning to those of the
// bare rows.
void MailReader::closeMail(int index) {
    auto* v = view();
    if (!v) return;
    gMailDetail.remove();
    gMailDetail = {};
    // Reset before placeRows, which would otherwise still leave the gap for the detail.
    openIndex = 0;
    addHeight = 0;
    placeRows();
    cHeight = oHeight;
    v->setScrollHeight(std::max(scrollHeight, cHeight));
    const double n = double(mail().getMailList().size());
    // Short content returns to the top. Otherwise the list moves only when the closed row is too
    // near the end to have a full view of content from it downwards; then the last row is set at
    // the bottom edge. In the remaining case the scroll position is left alone.
    if (cHeight < scrollHeight)
        v->scrollToPosition({.y = 0, .time = kMoveMs});
    else if ((index - 1) * kRowPitch + scrollHeight > cHeight)
        v->scrollToPosition({.y = scrollHeight - kRowHeight - (n - 1) * kRowPitch, .time = kMoveMs});
    if (auto* r = row(index); r && r->arrow) r->arrow->yScale = 1;
}

// Sends the claim; the marks, the badge and the reward prompt all wait for the answer, so a claim
// without an answer changes nothing here.
void MailReader::claim(int index) {
    const auto* m = mailAt(index);
    if (!m) return;
    Ref<MailReader> self(std::static_pointer_cast<MailReader>(shared_from_this()));
    mail().action12113(m->MailId, {[self, index](const modules::MailClaim& answer) {
                                       auto* r = self.get();
                                       if (!r) return;
                                       // The detail may have been folded by the time the answer
                                       // comes, so it is looked up again rather than captured.
                                       if (auto* d = r->gMailDetail.get(); d && d->claimButton)
                                           d->claimButton->setDisabled(true);
                                       mail().setMailReceive(std::size_t(index));
                                       mail().setMailRead(std::size_t(index));
                                       if (auto* row = r->row(index)) {
                                           row->dot.remove();
                                           // Swaps the unclaimed picture for the claimed one at
                                           // the same place; a row without a badge gets none.
                                           if (row->badge) {
                                               row->badge.remove();
                                               row->badge = image(*row, kClaimedPath, kBadgeAt);
                                           }
                                       }
                                       const auto& awards = mail().getMailContent().Awards;
                                       std::optional<std::int64_t> minister;
                                       // A minister counts only if the award has item id 1000 and
                                       // a CounsellorId that is set. If several match, the last
                                       // one wins.
                                       for (const auto& a : awards)
                                           if (a.ItemId == kMinisterItem && a.CounsellorId) minister = a.CounsellorId;
                                       auto remain = fromJson<std::vector<session::RemainItem>>(answer.RemainList);
                                       // The minister step hangs on the prompt's listener, so it
                                       // does not start along with the prompt. It works on copies
                                       // of the remainder and the minister id, which outlive this
                                       // answer.
                                       auto prompt = gameUI::gameUi::createRewardPrompt(
                                           {.awardData = iconsOf(awards), .listener = [self, remain, minister] {
                                                gameUI::ministerUI::ministerUnlockOrGuide(
                                                    {.parent = self, .data = remain, .ministerId = minister});
                                            }});
                                       r->insert(prompt.lock());
                                   },
                                   owner()});
}

void MailReader::onScroll(const platform::ScrollEvent& event) {
    auto* v = view();
    if (!v) return;
    // The view reports reaching its end once, on arrival; a pull that starts at the end goes on from there. So the
    // pull is measured on every move, once a touch.
    if (event.phase == platform::ScrollPhase::Began) pulled_ = false;
    // Two latches: pulled_ allows one load for each touch, and loading_ blocks further ones until
    // the answer, even across touches.
    if (pulled_ || loading_) return;
    if (event.phase != platform::ScrollPhase::LimitReached && event.phase != platform::ScrollPhase::Moved) return;
    // How far the content stands past its bottom end; the view lets it go at most `kPullToLoad`.
    const double past = v->scrollHeight() - scrollHeight + v->getContentPosition().y;
    // At the end of the list the content's y is the visible height less the scroll height, so
    // `past` is 0, and pulling further makes it negative. With 900 visible of 1500, y = -600 gives
    // 0 and y = -660 gives -60.
    if (past <= -kPullToLoad) {
        pulled_ = true;
        loadMore();
    }
}

// Asks for the next page and appends its rows. loading_ is set before the request goes out, so no
// scroll event in between can ask for the same page twice.
void MailReader::loadMore() {
    loading_ = true;
    Ref<MailReader> self(std::static_pointer_cast<MailReader>(shared_from_this()));
    mail().action12111(nextPage, {[self](const std::vector<modules::Mail>& fresh) {
                                      auto* r = self.get();
                                      if (!r) return;
                                      // Cleared before the check for an empty page; after the
                                      // early return below, no later pull could load anything.
                                      r->loading_ = false;
                                      if (fresh.empty()) {
                                          toolkit::common::prompt(tr("PlaceMap_MailDialog_New_TxtNoMore"));
                                          return;
                                      }
                                      // Counted up only when mails arrived, so after an empty page
                                      // the next pull asks for the same page again.
                                      ++r->nextPage;
                                      const int total = int(mail().getMailList().size());
                                      // Adds rows just for the mails that have none yet: with 20
                                      // rows and 30 mails, 21 to 30. The rows already there, and
                                      // an open detail, are kept.
                                      for (int k = int(r->glist->tItems.size()) + 1; k <= total; ++k)
                                          r->glist->addItem(k);
                                      // Must follow the adding, so that new rows below an open
                                      // mail are moved down by its height as well.
                                      r->placeRows();
                                      r->oHeight = total * kRowPitch;
                                      r->cHeight = r->oHeight + (r->openIndex ? r->addHeight : 0);
                                      if (auto* v = r->view())
                                          v->setScrollHeight(std::max(r->scrollHeight, r->cHeight));
                                      toolkit::common::prompt(tr("PlaceMap_MailDialog_New_TxtGetMore"));
                                  },
                                  owner()});
}

// Builds the reader for the mails already in MailMod; it sends no request itself. The list gets
// the height between `top` and the bar, so it ends exactly where the bar begins.
Ref<MailReader> new_(NewOptions options) {
    auto& u = ui();
    auto reader = platform::create<MailReader>(Parent(u.stage()));
    reader->name = "mailDialog";
    const int count = int(mail().getMailList().size());
    const double barHeight = kBarHeight - u.client().layout().BOTTOM_MOVE_Y;
    // Without a gTop the list is placed as if that stood at y 0.
    const double top = (options.gDiplo.gTop ? options.gDiplo.gTop->y : 0) + kListBelowTop;
    // The callbacks below go through this Ref and check it, as the list may still call them when
    // the reader is gone.
    Ref<MailReader> self = reader;
    // With no mails there is no list: glist stays empty, view() gives null, and the opening,
    // closing and scrolling methods return early on that.
    if (count > 0) {
        reader->glist = toolkit::myWidget::drawScrollList(
            {.top = top,
             .left = 0,
             .width = kListWidth,
             .height = u.SCREEN_H() - top - barHeight,
             .totalMember = count,
             .drawViewG = [self](int i, platform::ScrollView& view, std::optional<int>) -> Ref<platform::Object> {
                 auto* r = self.get();
                 return r ? buildRow(*r, i, view) : Ref<platform::Object>();
             },
             .rowHeight = kRowPitch,
             .addY = kRowGap,
             .delayRow = kBatch,
             .backgroundColor = {0, 0, 0, 0},
             .bottomPadding = kListEndSpace,
             .listener =
                 [self](const platform::ScrollEvent& e) {
                     if (auto* r = self.get()) r->onScroll(e);
                 }});
        reader->insert(reader->glist.lock());
        // oHeight is the height of the bare rows and cHeight that of the whole content, equal
        // while no mail is open. scrollHeight is the visible height, the measure for each scroll
        // decision.
        reader->oHeight = reader->cHeight = count * kRowPitch;
        reader->scrollHeight = u.SCREEN_H() - top - barHeight;
    } else {
        toolkit::promptWgt::EmptyPromptOptions empty;
        empty.style = 2;
        empty.textCfg.str = tr("PlaceMap_MailDialog_Empty_Tip");
        empty.y = u.HALF_H() + kEmptyBelowMiddle;
        empty.parent = reader;
        reader->emptyPrompt = toolkit::promptWgt::newEmptyPrompt(std::move(empty));
    }
    auto bar = gameUI::gameUi::createNinePatchImgWithType({.imgPath = kBarPath,
                                                           .cornerWidth = kBarCorner,
                                                           .cornerHeight = kBarCorner,
                                                           .width = kListWidth,
                                                           .height = barHeight},
                                                          Parent(reader));
    // The bar is placed by its centre, so half its height above the screen's lower edge makes it
    // end flush with it.
    bar->x = u.HALF_W(), bar->y = u.SCREEN_H() - barHeight / 2;
    gameUI::gameUi::newButtomShade(Parent(reader), {.y = u.SCREEN_H() - barHeight, .height = kShadeHeight});
    return reader;
}

}  // namespace ost::scene::placeMap::mailDialog
