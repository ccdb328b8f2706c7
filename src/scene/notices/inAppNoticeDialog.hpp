#pragma once
// The notices that the hub can show one after another when the player arrives on the map: the in-game
// announcements (one fold-out row each, one open at a time), the open cash gift, the activities whose items will be
// cleared, and the payment that is not verified yet.
//
// What callers may rely on:
// - Each dialog calls its `listener` exactly once when the player dismisses it, or hands it on to the screen that its
//   button opens, which calls it when the player leaves that screen. Removed with its parent, a dialog calls nothing.
// - The countdowns ("noticeCashGift", and one per leftover-item row) end with their dialog however it goes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "modules/economy/itemRecords.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/widgets/scrollList.hpp"

namespace ost::scene::placeMap::inAppNoticeDialog {

inline constexpr const char* kCashGiftKey = "noticeCashGift";
inline constexpr const char* kCashGiftView = "storeScene.cashGift";
inline constexpr const char* kRechargeView = "rechargeScene.rechargeScene";

struct Announcement {
    std::string Title;
    std::string Content;
};
JSON_FIELDS(Announcement, Title, Content)

/// The 12701 answer as the notices read it.
struct NoticeAnswer {
    std::optional<std::vector<Announcement>> Announcements;
    json::value RedPoint;  ///< `order` is set while a payment waits for its check
    bool hasOrder() const;
};
JSON_FIELDS(NoticeAnswer, Announcements, RedPoint)

/// An activity whose items will be cleared.
struct LeftoverEntry {
    std::string Name;
    std::int64_t RemainTime = 0;  ///< seconds
    std::vector<modules::ItemRecord> AttackItems;
    std::string activity;  ///< the kind, "BoardActivity", "MailActivity", ...
    std::int64_t ActivityId = 0;
    std::int64_t Index = 0;
};
JSON_FIELDS(LeftoverEntry, Name, RemainTime, AttackItems, activity, ActivityId, Index)

// ---- The announcements

class AnnouncementRow : public platform::Group {
public:
    explicit AnnouncementRow(platform::Stage& stage) : Group(stage) {}
    int index = 0;  ///< from 1
    bool isOpen = false;
    platform::Ref<platform::Object> header, arrow, content;
    platform::Ref<platform::Text> title;
};

class AnnouncementDialog : public platform::Group {
public:
    explicit AnnouncementDialog(platform::Stage& stage) : Group(stage) {}
    platform::Ref<toolkit::myWidget::ScrollList> list;
    std::vector<Announcement> announcements;
    /// The row open now (from 1), 0 for none.
    int openIndex = 0;
    /// The list's scrollable height as the rows' folding has left it.
    double scrollExtent = 0;

    void openSelect(int index);
    void setOpen(int index);
    void setClose(int index);
    AnnouncementRow* row(int index) const;
    /// How far the rows after an open content box are pushed down.
    double shiftOf(const AnnouncementRow& row) const;

private:
    /// Slides every row under the header, or the open content box, of the row before it.
    void slideRows();
    void growScroll(double by);
};

struct NewOptions {
    NoticeAnswer respond;
    std::function<void()> listener;
};
/// The announcement dialog; the caller inserts it. The first announcement opens at once.
platform::Ref<platform::Group> new_(NewOptions options);

/// Inserts a notice dialog into `host`. The dialog mirrors its own box on right-to-left screens; inside a host that
/// shows mirrored already (the map's view) it is turned over once more, so that it reads as written.
void insertInto(platform::Group& host, const platform::Ref<platform::Group>& dialog);

/// The rows' scrolled position that shows announcement `index` at the top.
double announcementScrollY(int index);

// ---- The cash gift, the leftover items, the unverified payment

struct CashGiftOptions {
    platform::Ref<platform::Group> parent;
    std::function<void()> listener;
};
/// The open cash gift with its cheapest gear, buy limit and countdown; its button refreshes the buy records and
/// opens the cash-gift view, which calls `listener` when left.
void cashGiftDialog(CashGiftOptions options);

struct ItemDialogOptions {
    std::vector<LeftoverEntry> data;
    std::function<void()> listener;
};
/// The dialog sizes of one, two, and three or more entries.
struct ItemDialogSize {
    double height = 0, ornamentY = 0;
    bool scrolls = false;
};
ItemDialogSize itemDialogSize(std::size_t entries);
/// The leftover-item dialog; the caller inserts it.
platform::Ref<platform::Group> itemDialog(ItemDialogOptions options);
/// The deadline key of leftover-item row `k` (from 1).
std::string leftoverKey(const LeftoverEntry& entry, std::size_t k);

struct UnverifiedOptions {
    platform::Ref<platform::Group> parent;
    NoticeAnswer respond;
    std::function<void()> listener;
};
/// The unverified-payment notice when `order` is set in the answer's red points; else `listener` at once.
void unverifiedDialog(UnverifiedOptions options);

}  // namespace ost::scene::placeMap::inAppNoticeDialog
