/*
 * Works out from two counters in the login record's ExtraData which login award waits, and from
 * the announced client versions whether the update prize is due. SevenDaysMod keeps no copy of its
 * own: its queries re-read ExtraData, and `addLoginWealf` writes a claim into that same live
 * record, so the next query sees it. UpdatePrizeMod instead works its result out once, holds it in
 * its flags and `prize_`, and drops it in `init`.
 */
#include "modules/economy/welfareMod.hpp"

#include <algorithm>
#include <cmath>

#include "frame/client.hpp"
#include "modules/economy/economyHooks.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"

namespace ost::modules {

namespace {

constexpr session::ActionId kWelfare = 12601;
constexpr session::ActionId kPrize = 17601;

struct WelfareRow {
    std::int64_t Day = 0;
    json::value Award;
};
JSON_FIELDS(WelfareRow, Day, Award)

/// Whole tenths of a version number.
std::int64_t tenths(double version) { return std::int64_t(std::floor(version * 10)); }

// An empty UpdateInfo stands in when the hook is not provided, so callers need no null check.
UpdateInfo updateInfoOf(const frame::Client& client) {
    const auto* hooks = client.provided<EconomyHooks>();
    return hooks && hooks->updateInfo ? hooks->updateInfo() : UpdateInfo{};
}

/// This client's version (a number or numeric text) as a number.
double clientVersion(const frame::Client& client) {
    double version = 0;
    jsondetail::readNumber(json::value(session::netServices(client).hooks.identity().ver), version);
    return version;
}

}  // namespace

std::optional<WelfareCounters> SevenDaysMod::counters() const {
    const auto extra = mod<session::DataMod>().getTbData<json::value>("ExtraData");
    const auto* fields = extra ? extra->if_object() : nullptr;
    if (!fields) return std::nullopt;
    WelfareCounters c;
    if (const auto* v = fields->if_contains("lwReceiveNum")) jsondetail::readInteger(*v, c.lwReceiveNum);
    // A missing or null LoginWelfare stays nullopt rather than 0, because `getLoginDay` and
    // `getLoginWealf` branch on its presence.
    if (const auto* v = fields->if_contains("LoginWelfare"); v && !v->is_null())
        c.LoginWelfare = fromJson<std::int64_t>(*v);
    return c;
}

bool SevenDaysMod::isActivity() const {
    const auto extra = mod<session::DataMod>().getTbData<json::value>("ExtraData");
    const auto* fields = extra ? extra->if_object() : nullptr;
    return fields && fields->contains("lwReceiveNum");
}

// Tests presence, not value: with lwReceiveNum 2 and LoginWelfare 2 the day is 3, so an award
// waits; without LoginWelfare both getters give 2 and none does.
std::int64_t SevenDaysMod::getLoginDay() const {
    const auto c = counters().value_or(WelfareCounters{});
    return c.LoginWelfare ? c.lwReceiveNum + 1 : c.lwReceiveNum;
}

std::int64_t SevenDaysMod::getLoginWealf() const {
    const auto c = counters().value_or(WelfareCounters{});
    return c.LoginWelfare.value_or(c.lwReceiveNum);
}

std::optional<bool> SevenDaysMod::isRedPoint() const {
    if (!counters()) return std::nullopt;
    return getLoginDay() != getLoginWealf();
}

// A missing counter starts from 0. A missing ExtraData is left missing, so `isRedPoint` keeps
// answering nullopt.
void SevenDaysMod::addLoginWealf() {
    auto& record = mod<session::DataMod>().liveTbData();
    auto* extra = record.if_contains("ExtraData");
    if (!extra || !extra->is_object()) return;
    auto& fields = extra->as_object();
    std::int64_t n = 0;
    if (const auto* v = fields.if_contains("LoginWelfare")) jsondetail::readInteger(*v, n);
    fields["LoginWelfare"] = n + 1;
}

std::vector<AwardPair> SevenDaysMod::getAward(std::int64_t day) {
    // Day 9 looks up row 7; a day without a row gives an empty list.
    const std::int64_t wanted = std::min(day, kDays);
    for (const auto& row : mod<session::DataMod>().getTcData<WelfareRow>("TcLWelfareAwards")) {
        if (row.Day != wanted) continue;
        if (auto single = readAwardPair(row.Award)) return {*single};  // the row of day 0 holds one pair
        return readAwardPairs(row.Award);
    }
    return {};
}

void SevenDaysMod::action12601(const json::value& request, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(kWelfare, request, std::move(done));
}

void UpdatePrizeMod::init() {
    isSet_ = isShow_ = false;
    prize_ = {};
}

std::pair<bool, double> UpdatePrizeMod::isCrossVersion() const {
    const UpdateInfo info = updateInfoOf(client());
    std::vector<double> versions;
    if (auto parsed = parseJson(info.ForceUpdateInfo.Version)) readJson(*parsed, versions);
    const double newest = versions.empty() ? 0 : *std::max_element(versions.begin(), versions.end());
    // Both versions are cut to whole tenths first: client 1.29 against 1.31 gives 13 - 12 = 1 and
    // counts, client 1.21 against 1.29 gives 0 and does not.
    return {tenths(newest) - tenths(clientVersion(client())) >= 1, newest};
}

bool UpdatePrizeMod::isShow() {
    if (isSet_) return isShow_;
    // From here on `isShow_` is returned as it stands, so a later `setShow(false)` holds until
    // `init`, while a `setShow` before this first call is overwritten.
    isSet_ = true;
    const std::int64_t state = mod<session::DataMod>().getTbData<std::int64_t>("UpdateVersionAward").value_or(0);
    const auto [cross, newest] = isCrossVersion();
    // State 1 shows the dialog whatever the versions say; a higher state needs a newer announced
    // version.
    isShow_ = (cross && state > 0) || state == 1;
    const UpdateInfo info = updateInfoOf(client());
    const auto& server = session::sessionHooks(client()).currentServer;
    const auto current = server ? server() : std::nullopt;
    // Filled even when the dialog is not due.
    prize_ = {.url = info.ForceUpdateInfo.UpdateUrl,
              .version = state == 1 ? clientVersion(client()) : newest,
              .tItems = readAwardPairs(info.VersionAward),
              .state = state,
              .server = current ? current->name : ""};
    return isShow_;
}

void UpdatePrizeMod::action17601(Callback<> done) {
    mod<session::NetProtocol>().action<json::value>(kPrize, kNoFields,
                                                    {[done](const json::value&) { done(); }, owner()});
}

}  // namespace ost::modules
