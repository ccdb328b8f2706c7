// The tribute countries: the server's records, the tribute state, the computed awards and the waiting maids.

#include "modules/campaign/tributeMod.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "frame/client.hpp"
#include "frame/tools/translate.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

constexpr std::int64_t kTributesPerPeriod = 3;
constexpr std::int64_t kBaseAmount = 10000;

struct CountryRequest {
    std::int64_t CountryId = 0;
};
JSON_FIELDS(CountryRequest, CountryId)

struct MaidRequest {
    std::int64_t CountryId = 0;
    std::int64_t BeautyId = 0;
};
JSON_FIELDS(MaidRequest, CountryId, BeautyId)

struct UseRequest {
    std::int64_t CountryId = 0;
    std::int64_t UseNum = 0;
};
JSON_FIELDS(UseRequest, CountryId, UseNum)

double decimalOf(const std::string& text) {
    // `from_chars` writes nothing when it fails, so this 0 is the result for empty or non-numeric
    // text, and the award then falls back to the base amount. Parsing ignores the locale and stops
    // at the first character that does not fit: "0.5x" gives 0.5.
    double out = 0;
    const auto* end = text.data() + text.size();
    std::from_chars(text.data(), end, out);
    return out;
}

/// The attribute whose total sets the tribute of a resource: silver by intelligence, food by politics, soldiers by
/// charm.
std::optional<int> attributeOfResource(std::int64_t itemId) {
    // The item ids 2 to 4 double as attribute numbers, so the id is passed on unchanged. Another
    // id yields nullopt, which makes `getAwardItem` keep the configured amount.
    if (itemId >= 2 && itemId <= 4) return int(itemId);
    return std::nullopt;
}

}  // namespace

// Replaces the country table and drops the records and maid data held so far. Pointers handed out
// earlier by `getDataForIndex` and `judgeIsMaid` must not be used after this.
void TributeMod::init() {
    auto& data = mod<session::DataMod>();
    countries_ = data.getTcData<TcCountryRow>("TcCountry");
    records_.clear();
    maid_ = MaidData{};
    unlocked_ = data.getTbData<std::int64_t>("Lifanyuan").value_or(0);
}

std::int64_t TributeMod::getMaxTribute() {
    return mod<session::DataMod>().getEnvCfg<std::int64_t>("MaxTributeTimes").value_or(0);
}

// Without a configured value the cooldown is 0, and `judgeIsTribute` then reports ready as soon as
// the refresh time is reached.
std::int64_t TributeMod::getCdTime() {
    return mod<session::DataMod>().getEnvCfg<std::int64_t>("TributeCD").value_or(0);
}

const TcCountryRow* TributeMod::getDataForIndex(std::int64_t id) const {
    for (const auto& row : countries_)
        if (row.Id == id) return &row;
    return nullptr;
}

// The limit of a period is the number 3; "MaxTributeTimes" is only shown.
std::pair<int, std::int64_t> TributeMod::judgeIsTribute(std::int64_t countryId) {
    const auto it = records_.find(countryId);
    // A country without a record counts as spent, so nothing is ready before `action12001` has
    // stored its records.
    if (it == records_.end()) return {TributeState::kSpent, 0};
    if (it->second.TributeTimes == kTributesPerPeriod) return {TributeState::kSpent, 0};
    // Remaining wait, in the unit of the server time. With a last refresh at 1000 and a cooldown
    // of 600, time 1300 leaves 300 and reports waiting; from 1600 on it is ready and the wait is
    // given as 0, not as a negative number.
    const std::int64_t left = it->second.LastTributeRefrshTimeUnix + getCdTime() - mod<session::DataMod>().getNowTime();
    if (left <= 0) return {TributeState::kReady, 0};
    return {TributeState::kWaiting, left};
}

// Changes one field of a stored record in place. An unknown country or key is ignored, and no
// record is created here.
void TributeMod::setServerDatas(std::int64_t countryId, std::string_view key, std::int64_t value) {
    const auto it = records_.find(countryId);
    if (it == records_.end()) return;
    auto& r = it->second;
    if (key == "TributeTimes")
        r.TributeTimes = value;
    else if (key == "LastTributeRefrshTimeUnix")
        r.LastTributeRefrshTimeUnix = value;
    else if (key == "Flag")
        r.Flag = value;
    else if (key == "HasMaidNum")
        r.HasMaidNum = value;
}

const CountryRecord* TributeMod::judgeIsMaid() const {
    for (const auto& [id, r] : records_)
        if (r.Flag != 0) return &r;
    return nullptr;
}

std::vector<std::vector<std::int64_t>> TributeMod::getAwardItem(const TcCountryRow& row) {
    const double rate = decimalOf(row.AwardRate);
    auto& role = mod<session::RoleMod>();
    // Works on a copy, so the table row keeps its configured amounts and the awards can be
    // computed again when the attributes change.
    std::vector<std::vector<std::int64_t>> out = row.AwardItem;
    for (auto& pair : out) {
        if (pair.size() < 2) continue;
        // The computed amount replaces the configured one. With a rate of 0.5 and an attribute
        // total of 2501 it is 10000 + floor(1250.5) = 11250.
        if (const auto attribute = attributeOfResource(pair[0]))
            pair[1] = kBaseAmount + std::int64_t(std::floor(rate * double(role.getRolePower(*attribute))));
    }
    return out;
}

std::string TributeMod::numConvert(double fraction) {
    return frame::sharpReplace(client().dictionaries().langFile("Public_Percent_Type"),
                               frame::TextArgMap{{"num", frame::TextArg(fraction * 100)}}, client().langCode());
}

// An empty key resets the whole maid data and ignores the value. For a known key, nullopt clears
// that field alone.
void TributeMod::setMaidData(std::string_view key, std::optional<std::int64_t> value) {
    if (key.empty()) {
        maid_ = MaidData{};
    } else if (key == "HasMaidNum") {
        maid_.HasMaidNum = value;
    } else if (key == "TotalCharm") {
        maid_.TotalCharm = value;
    }
}

std::vector<MaidPlace> TributeMod::getMaidPosCfg() const {
    // An absent count is treated as 0, and more than three maids still yield three places: a count
    // of 5 gives 3.
    const std::int64_t waiting = std::min<std::int64_t>(maid_.HasMaidNum.value_or(0), 3);
    if (waiting <= 0) return {};
    if (waiting == 1) return {{0, 0, 1}};
    if (waiting == 2) return {{-150, 0, 1}, {150, 0, 1}};
    return {{-180, -100, 0.85}, {180, -100, 0.85}, {0, 0, 1}};
}

void TributeMod::action12001(Callback<const CountryListAnswer&> done) {
    mod<session::NetProtocol>().action<CountryListAnswer>(
        12001, json::value(json::object{}),
        {[this, done = std::move(done)](const CountryListAnswer& a) {
             // Merges by country: a repeated one is overwritten, and one the answer leaves out
             // keeps its earlier record.
             for (const auto& r : a.Countrys) records_[r.Country] = r;
             if (const CountryRecord* waiting = judgeIsMaid()) {
                 // Older servers count every waiting maid as one.
                 const bool older = mod<session::CompatibleMod>().getIsCompatible("tribeOneKey");
                 // A non-zero `Flag` marks a waiting maid and also carries the charm total.
                 maid_.TotalCharm = waiting->Flag;
                 maid_.HasMaidNum = older ? 1 : waiting->HasMaidNum;
             }
             done(a);
         },
         owner()});
}

void TributeMod::action12002(std::int64_t countryId, Callback<const TributeAnswer&> done) {
    mod<session::NetProtocol>().action<TributeAnswer>(12002, CountryRequest{countryId},
                                                      {[this, done = std::move(done)](const TributeAnswer& a) {
                                                           // `NowMaid` is the charm, with 0 for no maid: 80
                                                           // gives a count of 1 and a total of 80. The
                                                           // country's record is left alone, so
                                                           // `judgeIsTribute` sees the new tribute only after
                                                           // `setServerDatas` or another `action12001`.
                                                           maid_.HasMaidNum = a.NowMaid == 0 ? 0 : 1;
                                                           maid_.TotalCharm = a.NowMaid;
                                                           done(a);
                                                       },
                                                       owner()});
}

void TributeMod::action12003(std::int64_t countryId, std::int64_t beautyId, Callback<const json::value&> done) {
    // Hands the raw answer straight to the caller; neither the maid data nor the records change
    // here.
    mod<session::NetProtocol>().action<json::value>(12003, MaidRequest{countryId, beautyId}, std::move(done));
}

void TributeMod::action12004(std::int64_t countryId, std::int64_t useNum, Callback<const MaidAnswer&> done) {
    mod<session::NetProtocol>().action<MaidAnswer>(12004, UseRequest{countryId, useNum},
                                                   {[this, done = std::move(done)](const MaidAnswer& a) {
                                                        // Both values are stored before `done` runs, so the
                                                        // callback can already call `getMaidPosCfg` for the
                                                        // maids that remain.
                                                        maid_.HasMaidNum = a.HasMaidNum;
                                                        maid_.TotalCharm = a.TotalCharm;
                                                        done(a);
                                                    },
                                                    owner()});
}

}  // namespace ost::modules
