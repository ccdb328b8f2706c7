#pragma once
// The player's mailbox as paged in so far, the mail opened last and the mailbox's expiry days. The mail reader pages
// the list in (12111), opens a mail (12112) and claims its attachments (12113); the "mail" red point clears once
// nothing is left to read or claim.
//
// A refused request changes nothing and never calls back. The mailbox belongs to one login: a new login empties it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "frame/module.hpp"
#include "modules/economy/itemRecords.hpp"

namespace ost::modules {

struct Mail {
    std::int64_t MailId = 0;
    std::string Title;
    std::int64_t TimeUnix = 0;
    std::int64_t IsRead = 0;
    std::int64_t HasAttachment = 0;
    std::int64_t IsReceive = 0;
    /// Something is left to do: unread, or attachments still to claim.
    bool waiting() const { return IsRead == 0 || (HasAttachment == 1 && IsReceive == 0); }
};
JSON_FIELDS(Mail, MailId, Title, TimeUnix, IsRead, HasAttachment, IsReceive)

/// An attachment as the reward views take it: the holder id goes to `CounsellorId` or `BeautyId` by item.
struct MailAward {
    std::int64_t ItemId = 0;
    std::int64_t Num = 0;
    std::optional<std::int64_t> CounsellorId;
    std::optional<std::int64_t> BeautyId;
};
JSON_FIELDS(MailAward, ItemId, Num, CounsellorId, BeautyId)

struct MailContent {
    std::int64_t MailId = 0;
    std::string Content;
    json::value Attachment;
    std::vector<MailAward> Awards;
};
JSON_FIELDS(MailContent, MailId, Content, Attachment)

struct MailPage {
    std::vector<Mail> MailList;
    std::optional<std::int64_t> MailExpireDay;
};
JSON_FIELDS(MailPage, MailList, MailExpireDay)

struct MailClaim {
    json::value RemainList;
};
JSON_FIELDS(MailClaim, RemainList)

class MailMod : public frame::Module {
public:
    static constexpr std::int64_t kPageSize = 16;
    static constexpr std::int64_t kDefaultExpireDays = 30;

    /// One page (0 first); `done` gets the mails of the page that were new to the list, in the answer's order. An
    /// answer to page 0 replaces the list.
    void action12111(std::int64_t pageIndex, Callback<const std::vector<Mail>&> done = {});
    void action12112(std::int64_t mailId, Callback<const MailContent&> done = {});
    /// Claims a mail's attachments; the gains reach the bag before `done` runs.
    void action12113(std::int64_t mailId, Callback<const MailClaim&> done = {});

    std::vector<Mail>& getMailList() { return mails_; }
    const MailContent& getMailContent() const { return content_; }
    std::int64_t getMailExpireDay() const { return expireDays_; }
    /// Marks the mail at `index` (from 1) read and clears the red point when nothing is left to do.
    void setMailRead(std::size_t index);
    void setMailReceive(std::size_t index);
    bool isRedPoint() const;

    /// `Awards` of an attachment list.
    static std::vector<MailAward> awardsOf(const json::value& attachment);

protected:
    void onLogin(frame::Event&) override;

private:
    /// Adds the mails not held yet and gives them in the answer's order.
    std::vector<Mail> addPage(std::int64_t pageIndex, const MailPage& page);
    Mail* at(std::size_t index);

    std::vector<Mail> mails_;
    MailContent content_;
    std::int64_t expireDays_ = kDefaultExpireDays;
};

}  // namespace ost::modules
