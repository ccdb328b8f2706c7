#pragma once
// The month, super-month and year cards: sold for real money, each runs until a deadline and pays a daily award
// that the player claims once a day. The module keeps the deadlines, the last claim times and the stages, buys a
// card through the recharge module at the price of the SDK's product list, and answers the card red point.
//
// Cards are named by kind text ("monthCard", "supermonthCard", "yearCard"), by card number (1 month, 2 super-month,
// 3 year) and by product row of the SDK's list (7 month, 8 super-month as an upgrade of a running month card,
// 9 super-month, 10 year).
//
// What callers may rely on: the record comes from the login record on every login, with every stage 2 (not owned)
// until `action11504` answers; a refused action changes nothing and never calls back.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.hpp"
#include "frame/module.hpp"
#include "modules/economy/itemRecords.hpp"

namespace ost::modules {

/// A card's stage: owned with today's award waiting, not owned, or (any other value) owned and claimed.
namespace cardStage {
inline constexpr std::int64_t kClaimable = 0;
inline constexpr std::int64_t kClaimed = 1;
inline constexpr std::int64_t kNotOwned = 2;
}  // namespace cardStage

struct CardRecord {
    /// Deadlines and last claims, server-zone date texts; nullopt for a card never bought or never claimed.
    std::optional<std::string> MonthDeadline, SuperMonthDeadline, YearDeadline;
    std::optional<std::string> GetMonthAwardTime, GetSuperMonthAwardTime, GetYearAwardTime;
    std::array<std::int64_t, 3> CardStage{cardStage::kNotOwned, cardStage::kNotOwned, cardStage::kNotOwned};
};

/// What a card costs, from its row of the SDK's product list.
struct CardPrice {
    double amount = 0;
    std::int64_t row = 0;
    std::string priceText;  ///< the store's localised price once fetched
    std::string storeProductId;
};

/// A bonus row of the card screen.
struct MiracleRow {
    std::string label;
    std::string effect;
    std::int64_t num = 0;  ///< the tier
};

class WelfCardMod : public frame::Module {
public:
    static constexpr int kMonth = 1, kSuperMonth = 2, kYear = 3;
    static constexpr std::int64_t kMonthRow = 7, kUpgradeRow = 8, kSuperMonthRow = 9, kYearRow = 10;

    /// The three stages, by card number.
    void action11504(Callback<const json::value&> done = {});
    /// Claims the daily award of card `card`.
    void action11505(int card, Callback<const json::value&> done = {});

    CardRecord& getCardDatas() { return record_; }
    /// A deadline key ("MonthDeadline", "SuperMonthDeadline", "YearDeadline"): the new deadline, which also makes
    /// the card's award claimable (a super-month card also brings a month card that is not owned).
    void setCardDatas(std::string_view key, const std::string& deadline);
    /// The key "CardStage": the stage of card `card`.
    void setCardDatas(std::string_view key, std::int64_t stage, int card);
    /// nullopt for an unknown kind.
    std::optional<CardPrice> getCardPrice(std::string_view kind) const;
    /// Buys the card; `done` runs once the order has been credited.
    void rechargeCard(std::string_view kind, Callback<> done = {});
    /// "YYYY-MM-DD" of the card's deadline; "" when it has none.
    std::string showDeadLineTime(int card) const;
    std::vector<MiracleRow> getMiracleCfg();
    /// Whether a running card's award is still to be claimed today.
    bool isRedPoint();
    void setCardRedPoint();
    void updateCardTime(int card);
    std::int64_t stage(int card) const;

    void init();

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    void setStage(int card, std::int64_t stage);
    double zoneHours() const;

    CardRecord record_;
};

}  // namespace ost::modules
