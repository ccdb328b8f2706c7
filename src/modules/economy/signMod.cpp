/*
 * Holds the sign-in state of one login and decides from it whether the red point shows. `init`
 * fills the record from the login data, the first `action11501` replaces it with the server's, and
 * the answers to a sign-in or a claim update it. The cycle day and the claim flags are also kept
 * apart from the record, because `isRedPoint` works on those copies. Day comparisons go through
 * the server zone's day numbers, not elapsed time.
 */
#include "modules/economy/signMod.hpp"

#include "frame/client.hpp"
#include "modules/economy/itemMod.hpp"
#include "modules/economy/serverDate.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

constexpr session::ActionId kState = 11501;
constexpr session::ActionId kSignIn = 11502;
constexpr session::ActionId kClaim = 11507;
// The everyday sign-in types that a new day may present.
constexpr std::int64_t kEverydayTypes[] = {9, 10};

struct StateAnswer {
    SignRecord CheckInfo;
};
JSON_FIELDS(StateAnswer, CheckInfo)

struct ClaimRequest {
    std::int64_t CumuDay = 0;
};
JSON_FIELDS(ClaimRequest, CumuDay)

}  // namespace

void SignMod::init() {
    const auto& data = mod<session::DataMod>();
    record_ = {};
    loaded_ = false;
    record_.CheckInDay = data.getTbData<std::int64_t>("CheckInDay");
    record_.CheckInReFreshTime = data.getTbData<std::string>("CheckInReFreshTime").value_or("");
    record_.CumulativeList = data.getTbData<std::vector<std::int64_t>>("CumulativeList");
    // Without a list there are no flags, so `isRedPoint` finds no cumulative award to offer.
    cumulative_ = record_.CumulativeList.value_or(std::vector<std::int64_t>{});
    cycleDay_ = cycleDay(record_.CheckInDay.value_or(0));
}

std::int64_t SignMod::cycleDay(std::int64_t count) {
    const std::int64_t d = count % kCycleDays;
    // A full cycle shows as its last day instead of 0: 21 and 42 give 21, 22 gives 1, and only a
    // count of 0 stays 0.
    return count > 0 && d == 0 ? kCycleDays : d;
}

std::int64_t SignMod::getSignDay(std::int64_t count) const { return cycleDay(record_.CheckInDay.value_or(count)); }

double SignMod::zoneHours() const { return mod<session::DataMod>().record().TimeZone.value_or(0); }

bool SignMod::signedBeforeToday() const {
    // Only the day counts: a sign-in at 23:59 is already before today one minute later.
    const auto last = serverDayOfText(record_.CheckInReFreshTime);
    const std::int64_t today = serverDayOf(mod<session::DataMod>().getNowTime(), zoneHours());
    return !last || *last < today;
}

void SignMod::refreshSignTime() {
    // Once signed in today, the type that the server gave must stay as it is.
    if (!signedBeforeToday()) return;
    const auto& random = session::sessionHooks(client()).random;
    // Without a random hook the choice is the first type, 9.
    record_.CheckTypeId = kEverydayTypes[random ? random(2) % 2 : 0];
}

bool SignMod::isRedPoint() {
    // A pending daily sign-in is enough; the cumulative awards matter only after it.
    if (signedBeforeToday()) return true;
    const auto& rows = mod<session::DataMod>().getTcData<SignCumulativeRow>("TcSignInCumulativeRewards");
    // Flags and rows pair by position, up to the end of the shorter list. For a row of 7 days with
    // flag 0, cycle day 6 stays dark and day 7 lights the point.
    for (std::size_t i = 0; i < cumulative_.size() && i < rows.size(); ++i)
        if (cycleDay_ >= rows[i].CumulativeDays && cumulative_[i] == 0) return true;
    return false;
}

void SignMod::action11501(Callback<> done) {
    // Later calls in the same login send nothing and call `done` before returning; until today's
    // sign-in each may draw another type.
    if (loaded_) {
        refreshSignTime();
        done();
        return;
    }
    mod<session::NetProtocol>().action<StateAnswer>(kState, kNoFields,
                                                    {[this, done](const StateAnswer& answer) {
                                                         loaded_ = true;
                                                         record_ = answer.CheckInfo;
                                                         done();
                                                     },
                                                     owner()});
}

void SignMod::action11502(Callback<const SignInAnswer&> done) {
    mod<session::NetProtocol>().action<SignInAnswer>(
        kSignIn, kNoFields,
        {[this, done](const SignInAnswer& answer) {
             // The answer has no sign-in time, so the server clock is written in the form that
             // `serverDayOfText` reads. From here `signedBeforeToday` is false until the server's
             // day changes.
             record_.CheckInReFreshTime = serverDateText(mod<session::DataMod>().getNowTime(), zoneHours());
             record_.CheckInDay = answer.CheckInDay;
             record_.CumulativeList = answer.CumulativeList;
             record_.CheckTypeId = answer.CheckTypeId;
             record_.Award = mod<ItemMod>().getTempItemData();
             cycleDay_ = cycleDay(answer.CheckInDay);
             cumulative_ = answer.CumulativeList;
             auto& records = record_.CheckInRecords;
             // Makes room before the insert: with 30 records held, the one at index 29 goes and
             // the new one at the front brings the list back to 30.
             if (records.size() >= kMaxRecords) records.erase(records.begin() + (kMaxRecords - 1));
             if (!answer.CheckInRecord.empty()) records.insert(records.begin(), answer.CheckInRecord.front());
             done(answer);
         },
         owner()});
}

void SignMod::action11507(std::int64_t days, Callback<const CumulativeAnswer&> done) {
    mod<session::NetProtocol>().action<CumulativeAnswer>(kClaim, ClaimRequest{days},
                                                         {[this, done](const CumulativeAnswer& answer) {
                                                              // The answer brings the whole flag list, so both
                                                              // copies are replaced before `done` runs and a
                                                              // caller that asks for the red point there sees the
                                                              // claim.
                                                              record_.CumulativeList = answer.CumulativeList;
                                                              cumulative_ = answer.CumulativeList;
                                                              done(answer);
                                                          },
                                                          owner()});
}

}  // namespace ost::modules
