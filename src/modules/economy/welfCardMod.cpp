/*
 * Tracks the month, super-month and year cards, each by a stage, a deadline text and a last claim
 * time. init loads the texts but no stages; those come from action11504. A purchase makes a card
 * claimable through rechargeCard or setCardDatas, and action11505 takes over the new stage and
 * stamps the claim time. isRedPoint judges by the texts and the current time, whereas
 * setCardRedPoint and the super-month price go by the stages and so depend on these being up to
 * date.
 */
#include "modules/economy/welfCardMod.hpp"

#include <fmt/format.h>

#include <chrono>

#include "frame/client.hpp"
#include "modules/economy/economyHooks.hpp"
#include "modules/economy/rechargeMod.hpp"
#include "modules/economy/serverDate.hpp"
#include "sdks/tobrinAPIs.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

constexpr session::ActionId kStages = 11504;
constexpr session::ActionId kClaim = 11505;

struct CardEndTime {
    std::optional<std::string> MonthDeadline, SuperMonthDeadline, YearDeadline;
};
JSON_FIELDS(CardEndTime, MonthDeadline, SuperMonthDeadline, YearDeadline)

struct CardAwardTime {
    std::optional<std::string> GetMonthAwardTime, GetSuperMonthAwardTime, GetYearAwardTime;
};
JSON_FIELDS(CardAwardTime, GetMonthAwardTime, GetSuperMonthAwardTime, GetYearAwardTime)

struct StagesAnswer {
    // The stages sit one level down in the answer, under CardAward, in card order: the first entry
    // belongs to card 1.
    struct Award {
        std::vector<std::int64_t> CardStage;
    };
    Award CardAward;
};
JSON_FIELDS(StagesAnswer::Award, CardStage)
JSON_FIELDS(StagesAnswer, CardAward)

struct ClaimRequest {
    std::int64_t Card = 0;
};
JSON_FIELDS(ClaimRequest, Card)

struct ClaimAnswer {
    // Optional, so that an answer without a stage can be told from one that carries stage 0.
    std::optional<std::int64_t> CardStage;
};
JSON_FIELDS(ClaimAnswer, CardStage)

template <class Record>
auto& deadlineOf(Record& r, int card) {
    // Any number other than kMonth and kSuperMonth ends at the year field, so callers make sure of
    // the card first.
    return card == WelfCardMod::kMonth        ? r.MonthDeadline
           : card == WelfCardMod::kSuperMonth ? r.SuperMonthDeadline
                                              : r.YearDeadline;
}

// Returns a reference into the record: updateCardTime assigns through it, and a const record gives
// a const one. Unknown cards fall through to the year field here too.
template <class Record>
auto& claimTimeOf(Record& r, int card) {
    return card == WelfCardMod::kMonth        ? r.GetMonthAwardTime
           : card == WelfCardMod::kSuperMonth ? r.GetSuperMonthAwardTime
                                              : r.GetYearAwardTime;
}

// Guards the array access in stage and setStage, which use card - 1 as the index.
bool knownCard(int card) { return card >= WelfCardMod::kMonth && card <= WelfCardMod::kYear; }

// The bonus rows of the card screen: label and effect texts.
constexpr std::pair<const char*, const char*> kMiracleTexts[] = {
    {"WelfareCardScene_CardScene_Label_TenTimesSilver", "WelfareCardScene_CardScene_Txt_MircleEffect1"},
    {"WelfareCardScene_CardScene_Label_ContinuousUpgrade", "WelfareCardScene_CardScene_Txt_MircleEffect4"},
    {"WelfareCardScene_CardScene_Label_Hongfu", "WelfareCardScene_CardScene_Txt_MircleEffect7"},
};

}  // namespace

void WelfCardMod::init() {
    const auto& data = mod<session::DataMod>();
    // A missing record is read as one without any deadline, and isRedPoint skips such cards.
    const auto end = data.getTbData<CardEndTime>("CardEndTime").value_or(CardEndTime{});
    const auto claimed = data.getTbData<CardAwardTime>("CardAwardTime").value_or(CardAwardTime{});
    // Replaces the whole record, so the stages of an earlier login fall back to their defaults as
    // well.
    record_ = {.MonthDeadline = end.MonthDeadline,
               .SuperMonthDeadline = end.SuperMonthDeadline,
               .YearDeadline = end.YearDeadline,
               .GetMonthAwardTime = claimed.GetMonthAwardTime,
               .GetSuperMonthAwardTime = claimed.GetSuperMonthAwardTime,
               .GetYearAwardTime = claimed.GetYearAwardTime};
}

// A login record without a time zone is treated as offset 0.
double WelfCardMod::zoneHours() const { return mod<session::DataMod>().record().TimeZone.value_or(0); }

std::int64_t WelfCardMod::stage(int card) const {
    // An unknown card reads as not owned, and setStage ignores it, so neither reaches outside the
    // array.
    return knownCard(card) ? record_.CardStage[std::size_t(card - 1)] : cardStage::kNotOwned;
}

void WelfCardMod::setStage(int card, std::int64_t stage) {
    if (knownCard(card)) record_.CardStage[std::size_t(card - 1)] = stage;
}

void WelfCardMod::action11504(Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(kStages, kNoFields,
                                                    {[this, done](const json::value& answer) {
                                                         const auto stages = fromJson<StagesAnswer>(answer);
                                                         const auto& list = stages.CardAward.CardStage;
                                                         // Entries past the third are dropped. A shorter list
                                                         // leaves the remaining stages as they were.
                                                         for (std::size_t i = 0; i < list.size() && i < 3; ++i)
                                                             record_.CardStage[i] = list[i];
                                                         // Callers get the raw answer, not the parsed stages,
                                                         // and get it after the record has been updated.
                                                         done(answer);
                                                     },
                                                     owner()});
}

void WelfCardMod::action11505(int card, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(kClaim, ClaimRequest{card},
                                                    {[this, card, done](const json::value& answer) {
                                                         const auto claimed = fromJson<ClaimAnswer>(answer);
                                                         // Without a stage in the answer the old one stays,
                                                         // but the claim time below is stamped all the same.
                                                         if (claimed.CardStage) setStage(card, *claimed.CardStage);
                                                         updateCardTime(card);
                                                         done(answer);
                                                     },
                                                     owner()});
}

// A new deadline means the card was bought or extended, so its stage becomes claimable at once
// without asking the server. Other keys change nothing.
void WelfCardMod::setCardDatas(std::string_view key, const std::string& deadline) {
    if (key == "MonthDeadline") {
        record_.MonthDeadline = deadline;
        setStage(kMonth, cardStage::kClaimable);
    } else if (key == "SuperMonthDeadline") {
        record_.SuperMonthDeadline = deadline;
        setStage(kSuperMonth, cardStage::kClaimable);
        // The super-month card brings the month card along when none runs.
        if (stage(kMonth) == cardStage::kNotOwned) {
            // The month card takes the same deadline, so both end together. A month card already
            // owned keeps its own deadline and stage.
            record_.MonthDeadline = deadline;
            setStage(kMonth, cardStage::kClaimable);
        }
    } else if (key == "YearDeadline") {
        record_.YearDeadline = deadline;
        setStage(kYear, cardStage::kClaimable);
    }
}

// This overload takes only the "CardStage" key; deadlines go through the text one.
void WelfCardMod::setCardDatas(std::string_view key, std::int64_t stage, int card) {
    if (key == "CardStage") setStage(card, stage);
}

// Gives nullopt only for an unknown kind. When the SDK or its entry for the row is missing, the
// result still carries the row, with the other fields at their defaults.
std::optional<CardPrice> WelfCardMod::getCardPrice(std::string_view kind) const {
    std::int64_t row = 0;
    if (kind == "monthCard") {
        row = kMonthRow;
    } else if (kind == "yearCard") {
        row = kYearRow;
    } else if (kind == "supermonthCard") {
        // The super-month card has two price rows: the full one when no month card is owned, the
        // upgrade one otherwise. A stale month stage would therefore pick the wrong row.
        row = stage(kMonth) == cardStage::kNotOwned ? kSuperMonthRow : kUpgradeRow;
    } else {
        return std::nullopt;
    }
    CardPrice price{.row = row};
    const auto* hooks = client().provided<EconomyHooks>();
    auto* sdk = hooks && hooks->sdk ? hooks->sdk() : nullptr;
    if (!sdk) return price;
    const auto list = sdk->getRemoteIAPList();
    const auto it = list.find(row);
    if (it == list.end()) return price;
    // A list entry may have fewer cells than are read here; a missing one becomes empty text
    // instead of an access past the end.
    const auto cell = [&](std::size_t i) { return i < it->second.size() ? it->second[i] : std::string(); };
    double amount = 0;
    jsondetail::readNumber(json::value(cell(2)), amount);
    price.amount = amount;
    price.priceText = cell(5);
    price.storeProductId = cell(1);
    return price;
}

void WelfCardMod::rechargeCard(std::string_view kind, Callback<> done) {
    const auto price = getCardPrice(kind);
    // An unknown kind ends here: nothing is paid and done does not run.
    if (!price) return;
    // The last case can only be "supermonthCard", since getCardPrice has already turned away other
    // kinds.
    const int card = kind == "monthCard" ? kMonth : kind == "yearCard" ? kYear : kSuperMonth;
    mod<RechargeMod>().pay(price->amount, price->row, price->storeProductId, std::to_string(price->row),
                           {[this, card, done](const RechargeResult&) {
                                // Only stages change here; the deadlines come through
                                // setCardDatas. As there, a super-month purchase also makes an
                                // unowned month card claimable.
                                setStage(card, cardStage::kClaimable);
                                if (card == kSuperMonth && stage(kMonth) == cardStage::kNotOwned)
                                    setStage(kMonth, cardStage::kClaimable);
                                done();
                            },
                            owner()});
}

std::string WelfCardMod::showDeadLineTime(int card) const {
    if (!knownCard(card)) return "";
    const auto& deadline = deadlineOf(record_, card);
    // A missing deadline and one that cannot be read as a date both end in empty text.
    const auto day = deadline ? serverDayOfText(*deadline) : std::nullopt;
    if (!day) return "";
    // The day number counts from the Unix epoch, so day 31 prints as 1970-02-01.
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(*day))};
    return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::vector<MiracleRow> WelfCardMod::getMiracleCfg() {
    const std::int64_t vip = mod<session::RoleMod>().getRoleVIPLv();
    // VIP 0 and 1 give tier 1, 2 and 3 give tier 2, and 4 upwards tier 3; the rows all share the
    // one tier.
    const std::int64_t tier = vip <= 1 ? 1 : vip <= 3 ? 2 : 3;
    const auto& texts = client().dictionaries();
    std::vector<MiracleRow> rows;
    for (const auto& [label, effect] : kMiracleTexts)
        rows.push_back({std::string(texts.langFile(label)), std::string(texts.langFile(effect)), tier});
    return rows;
}

// True when some running card has not been claimed today. Whole days in the server's zone are
// compared, not elapsed hours: with today as day 101, a last claim on day 100 lights the point and
// one on day 101 does not.
bool WelfCardMod::isRedPoint() {
    const std::int64_t now = mod<session::DataMod>().getNowTime();
    const std::int64_t today = serverDayOf(now, zoneHours());
    for (int card = kMonth; card <= kYear; ++card) {
        const auto& deadline = deadlineOf(record_, card);
        if (!deadline) continue;
        const auto end = serverSecondsOfText(*deadline, zoneHours());
        // An unreadable deadline counts as expired, and so does one that falls exactly on the
        // current second.
        if (!end || *end <= now) continue;
        // A card bought in this login has not been claimed yet: it has no claim time.
        const auto& claimed = claimTimeOf(record_, card);
        const auto lastDay = claimed ? serverDayOfText(*claimed) : std::nullopt;
        if (!lastDay || *lastDay < today) return true;
    }
    return false;
}

void WelfCardMod::setCardRedPoint() {
    bool open = false;
    // One claimable card is enough; the point is also set to 0 when there is none, which clears an
    // earlier 1.
    for (const auto s : record_.CardStage) open = open || s == cardStage::kClaimable;
    mod<session::RedPointMod>().setRedPoint("card", open ? 1 : 0);
}

void WelfCardMod::updateCardTime(int card) {
    if (!knownCard(card)) return;
    // Written in the same zone isRedPoint uses for today, so the card counts as claimed until that
    // zone's day changes.
    claimTimeOf(record_, card) = serverDateText(mod<session::DataMod>().getNowTime(), zoneHours());
}

}  // namespace ost::modules
