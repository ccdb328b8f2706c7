#pragma once
// The foreign countries that the campaign's city awards unlock: each pays tribute at intervals and may send a maid
// (actions 12001 to 12004). The tribute screen reads the country table, the server's country records, the tribute
// state and the computed award amounts from here.
//
// What callers may rely on:
// - Country records are only added or replaced by 12001, never removed; a login empties them.
// - The unlocked-country count starts from the login record's `Lifanyuan` and rises by one with every city award
//   that unlocks a country.
// - A refused action stores nothing and calls no callback.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "modules/campaign/campaignTables.hpp"

namespace ost::modules {

/// The server's record of a country.
struct CountryRecord {
    std::int64_t Country = 0;
    std::int64_t TributeTimes = 0;               ///< tributes taken in the current period
    std::int64_t LastTributeRefrshTimeUnix = 0;  ///< the last refresh; the next tribute is ready "TributeCD" later
    std::int64_t Flag = 0;                       ///< charm of the maid waiting at the country, 0 when none
    std::int64_t HasMaidNum = 0;
};
JSON_FIELDS(CountryRecord, Country, TributeTimes, LastTributeRefrshTimeUnix, Flag, HasMaidNum)

struct MaidData {
    std::optional<std::int64_t> HasMaidNum;
    std::optional<std::int64_t> TotalCharm;
};
JSON_FIELDS(MaidData, HasMaidNum, TotalCharm)

struct CountryListAnswer {
    std::vector<CountryRecord> Countrys;
};
JSON_FIELDS(CountryListAnswer, Countrys)

struct TributeAnswer {
    std::int64_t NowMaid = 0;
    json::value RemainList;
};
JSON_FIELDS(TributeAnswer, NowMaid, RemainList)

struct MaidAnswer {
    std::int64_t HasMaidNum = 0;
    std::int64_t TotalCharm = 0;
};
JSON_FIELDS(MaidAnswer, HasMaidNum, TotalCharm)

/// The tribute state of a country.
namespace TributeState {
inline constexpr int kSpent = 1;    ///< no tribute is left in this period
inline constexpr int kReady = 2;    ///< the tribute can be taken
inline constexpr int kWaiting = 3;  ///< ready after the seconds given with it
}  // namespace TributeState

/// Where a waiting maid stands, relative to the middle.
struct MaidPlace {
    double x = 0;
    double y = 0;
    double scale = 1;
};

class TributeMod : public frame::Module {
public:
    const std::vector<TcCountryRow>& getCountryDatas() const { return countries_; }
    const std::map<std::int64_t, CountryRecord>& getServerDatas() const { return records_; }
    std::int64_t getUnlockCountryNum() const { return unlocked_; }
    void setUnlockCountryNum(std::int64_t n) { unlocked_ = n; }
    std::int64_t getMaxTribute();
    /// Seconds between two tributes of a country.
    std::int64_t getCdTime();
    const TcCountryRow* getDataForIndex(std::int64_t id) const;
    /// (state, seconds left); seconds are 0 unless the state is `kWaiting`. Needs a held record.
    std::pair<int, std::int64_t> judgeIsTribute(std::int64_t countryId);
    /// 1 when a record of the country is held, else 0.
    int judgeCountryIsUnlock(std::int64_t countryId) const { return records_.count(countryId) ? 1 : 0; }
    /// Sets a field of a held country record by name; an unknown field or country changes nothing.
    void setServerDatas(std::int64_t countryId, std::string_view key, std::int64_t value);
    /// The first held record with a waiting maid; nullptr when none.
    const CountryRecord* judgeIsMaid() const;
    /// The row's award with the amounts of silver, food and soldiers computed from the role's attributes.
    std::vector<std::vector<std::int64_t>> getAwardItem(const TcCountryRow& row);
    std::string numConvert(double fraction);
    const MaidData& getMaidData() const { return maid_; }
    /// Sets "HasMaidNum" or "TotalCharm"; an empty key drops the record.
    void setMaidData(std::string_view key, std::optional<std::int64_t> value);
    /// Places for the waiting maids (at most 3); empty while none waits.
    std::vector<MaidPlace> getMaidPosCfg() const;

    void action12001(Callback<const CountryListAnswer&> done);
    void action12002(std::int64_t countryId, Callback<const TributeAnswer&> done);
    void action12003(std::int64_t countryId, std::int64_t beautyId, Callback<const json::value&> done);
    void action12004(std::int64_t countryId, std::int64_t useNum, Callback<const MaidAnswer&> done);

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    void init();

    std::vector<TcCountryRow> countries_;
    std::map<std::int64_t, CountryRecord> records_;
    std::int64_t unlocked_ = 0;
    MaidData maid_;
};

}  // namespace ost::modules
