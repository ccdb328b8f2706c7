#pragma once
// What the economy's files of actions share: granting and spending items with the `RemainList` that tells the
// client the new totals, award pairs of the design tables, the server's day, and the counters of what a role did
// (today and in all), which daily tasks and achievements read.

#include <cstdint>
#include <string>
#include <vector>

#include "standin/registry.hpp"
#include "standin/store.hpp"

namespace ost::standin::economy {

struct Award {
    std::int64_t itemId = 0;
    std::int64_t num = 0;
    std::int64_t holder = 0;  ///< the minister or wife that a bound item belongs to; 0 for none
};

/// The pairs of a design table's award list ([[id, num], ...]); a list holding one such list is read through.
std::vector<Award> awardsOf(const json::value& list);
/// Adds the awards to the role's holdings and appends each new total to `remain`.
void grant(const Call& call, const Role& role, const std::vector<Award>& awards, json::array& remain);
/// Takes `num` of an item; false (and nothing taken) when the role holds fewer.
bool spend(const Call& call, const Role& role, std::int64_t itemId, std::int64_t num, json::array& remain);
/// Takes the items of a cost list {item id, count}, adding each new total to `remain`; false, and nothing taken,
/// when one is short.
bool pay(const Call& call, const Role& role, const std::vector<std::vector<std::int64_t>>& items, json::array& remain);

/// The day number of the server's zone.
std::int64_t serverDay(std::int64_t now);
/// "YYYY-MM-DD hh:mm:ss" in the server's zone.
std::string serverDateText(std::int64_t now);
/// The day number of such a text; -1 when it holds no date.
std::int64_t serverDayOfText(const std::string& text);

/// Kinds of what a role does, counted for daily tasks and achievements.
inline constexpr const char* kAffairSettled = "affair";
inline constexpr const char* kSignedIn = "signIn";
inline constexpr const char* kTaskClaimed = "task";
inline constexpr const char* kMailClaimed = "mail";
inline constexpr const char* kRankWorshipped = "rankWorship";  ///< ranks worshipped, own server or cross

void countDone(const Call& call, const Role& role, const std::string& kind, std::int64_t n = 1);
/// Today's count of a kind.
std::int64_t doneToday(const Call& call, const Role& role, const std::string& kind);
std::int64_t doneInAll(const Call& call, const Role& role, const std::string& kind);

/// Puts a new unread mail without attachments, written now, in the role's mailbox.
void deliverMail(const Call& call, const Role& role, const std::string& title, const std::string& content);

/// The refusal of a request made before the login.
json::object notLoggedIn(const Call& call);

/// A field of the role's `RoleData`, kept in its role record, so that the login record carries it.
void setRoleData(const Call& call, const Role& role, const std::string& key, json::value value);
/// Adds the field with `value` when the role record lacks it.
void addRoleData(const Call& call, const Role& role, const std::string& key, json::value value);

/// Money recharged in all, in currency units; the VIP level follows it.
double rechargeTotal(const Call& call, const Role& role);
/// Makes an order known to the order check (11510) of a role, which then credits it once: its product row and its
/// amount in currency units. An order known already is left as it is.
void knowOrder(const Call& call, std::int64_t roleId, const std::string& orderId, std::int64_t row, double amount);
/// The VIP level of a recharge total.
std::int64_t vipLevelOf(const Call& call, double total);
/// Whether a stage of the VIP welfare ladder is reached and not yet claimed.
bool vipAwardWaits(const Call& call, const Role& role);

/// A card's deadline key ("MonthDeadline", "SuperMonthDeadline", "YearDeadline") moved on by `days` from the later
/// of now and its running deadline; gives the new deadline text.
std::string extendCard(const Call& call, const Role& role, const std::string& deadlineKey, std::int64_t days);

}  // namespace ost::standin::economy
