/*
 * Fetches the mailbox page by page, opens and claims single mails, and keeps the list from which
 * the mail red point is judged. Pages pass through addPage, which drops mails already held and
 * appends the others in display order. Opening a mail fills one shared content record, replaced by
 * the next opening. Read and received marks are not set by the requests; callers set them by
 * position in the list.
 */
#include "modules/economy/mailMod.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "session/net/netProtocol.hpp"
#include "session/redPoint/redPointMod.hpp"

namespace ost::modules {

namespace {

constexpr session::ActionId kPage = 12111;
constexpr session::ActionId kOpen = 12112;
constexpr session::ActionId kClaim = 12113;

struct PageRequest {
    std::int64_t PageIndex = 0;
    std::int64_t PageSize = 0;
};
JSON_FIELDS(PageRequest, PageIndex, PageSize)

struct MailRequest {
    // Opening and claiming send the same body; only the action number differs.
    std::int64_t MailId = 0;
};
JSON_FIELDS(MailRequest, MailId)

bool ministerBound(std::int64_t id) { return id == 1000 || id == 1006 || id == 1007; }
bool wifeBound(std::int64_t id) { return id == 1100 || id == 1101 || id == 1102; }

}  // namespace

void MailMod::onLogin(frame::Event&) {
    // Another account may log in next: nothing of this mailbox may show to it.
    mails_.clear();
    content_ = {};
    expireDays_ = kDefaultExpireDays;
}

void MailMod::action12111(std::int64_t pageIndex, Callback<const std::vector<Mail>&> done) {
    mod<session::NetProtocol>().action<MailPage>(kPage, PageRequest{pageIndex, kPageSize},
                                                 {[this, pageIndex, done](const MailPage& page) {
                                                      // The callback gets only the mails not held before,
                                                      // in the order the server sent them, while mails_
                                                      // holds them sorted.
                                                      const auto fresh = addPage(pageIndex, page);
                                                      done(fresh);
                                                  },
                                                  owner()});
}

std::vector<Mail> MailMod::addPage(std::int64_t pageIndex, const MailPage& page) {
    // The first page replaces the list only once it has arrived, so that a refused request leaves it as it was.
    if (pageIndex == 0) mails_.clear();
    std::vector<Mail> fresh, waiting, settled;
    for (const auto& m : page.MailList) {
        const auto same = [&](const Mail& h) { return h.MailId == m.MailId; };
        // Checks the held list and this page's earlier mails, so a mail that comes again on a
        // later page, or twice in one page, is kept once.
        if (std::any_of(mails_.begin(), mails_.end(), same) || std::any_of(fresh.begin(), fresh.end(), same)) continue;
        fresh.push_back(m);
        (m.waiting() ? waiting : settled).push_back(m);
    }
    const auto newestFirst = [](const Mail& a, const Mail& b) { return a.TimeUnix > b.TimeUnix; };
    // Only the new page is sorted: waiting mails first, then the settled ones, newest first in
    // both, with ties in server order. Pages already held are not reordered, so positions callers
    // use stay valid when a later page is added.
    std::stable_sort(waiting.begin(), waiting.end(), newestFirst);
    std::stable_sort(settled.begin(), settled.end(), newestFirst);
    mails_.insert(mails_.end(), waiting.begin(), waiting.end());
    mails_.insert(mails_.end(), settled.begin(), settled.end());
    expireDays_ = page.MailExpireDay.value_or(kDefaultExpireDays);
    return fresh;
}

void MailMod::action12112(std::int64_t mailId, Callback<const MailContent&> done) {
    mod<session::NetProtocol>().action<MailContent>(kOpen, MailRequest{mailId},
                                                    {[this, mailId, done](const MailContent& answer) {
                                                         content_ = answer;
                                                         // The id and the awards are filled in after the
                                                         // assignment, which replaces the whole record and
                                                         // would wipe them.
                                                         content_.MailId = mailId;
                                                         content_.Awards = awardsOf(answer.Attachment);
                                                         done(content_);
                                                     },
                                                     owner()});
}

void MailMod::action12113(std::int64_t mailId, Callback<const MailClaim&> done) {
    mod<session::NetProtocol>().action<MailClaim>(kClaim, MailRequest{mailId}, std::move(done));
}

// The third number of a pair becomes a minister or a wife depending on the item id: [1006, 50, 12]
// gives CounsellorId 12, [1101, 50, 12] gives BeautyId 12, and [2, 50, 12] gives neither.
std::vector<MailAward> MailMod::awardsOf(const json::value& attachment) {
    std::vector<MailAward> out;
    for (const auto& pair : readAwardPairs(attachment)) {
        MailAward award{.ItemId = pair.itemId, .Num = pair.num};
        if (pair.holderId && ministerBound(pair.itemId)) award.CounsellorId = pair.holderId;
        if (pair.holderId && wifeBound(pair.itemId)) award.BeautyId = pair.holderId;
        out.push_back(award);
    }
    return out;
}

// Positions count from 1; 0 or a position past the end gives nullptr, and the setters then mark
// nothing.
Mail* MailMod::at(std::size_t index) { return index >= 1 && index <= mails_.size() ? &mails_[index - 1] : nullptr; }

void MailMod::setMailRead(std::size_t index) {
    if (Mail* mail = at(index)) mail->IsRead = 1;
    auto& points = mod<session::RedPointMod>();
    // The point is cleared only when no loaded mail is waiting any more. The mark is set before
    // this test so that it counts, and the event is sent in either case with the point's current
    // state.
    if (!isRedPoint()) points.setRedPoint("mail", 0);
    session::RedBallEvent changed;
    changed.key = "mail";
    changed.isShow = points.getRedPoint("mail");
    client().events().dispatchEvent("updateRedBall", changed);
}

void MailMod::setMailReceive(std::size_t index) {
    if (Mail* mail = at(index)) mail->IsReceive = 1;
}

// Judges only the pages loaded so far; an empty list gives false.
bool MailMod::isRedPoint() const {
    return std::any_of(mails_.begin(), mails_.end(), [](const Mail& m) { return m.waiting(); });
}

}  // namespace ost::modules
