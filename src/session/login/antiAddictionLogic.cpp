/*
 * Derives a minor's play-time level from two inputs, the online seconds in the shared record and
 * the server clock, and computes it afresh on each query. antiAddictTimer starts a tick that adds
 * a second to the record and then lets the screens react. What has already been shown or started
 * is also kept in the record, which belongs to PlaceMapMod, so this class holds only the timer and
 * the screen callbacks.
 */
#include "session/login/antiAddictionLogic.hpp"

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginHooks.hpp"
#include "session/sessionHooks.hpp"
#include "session/system/loginProcessMod.hpp"

namespace ost::session {

namespace {

// Hours in ascending order; getLevel tests them from the last to the first and depends on that
// order.
constexpr double kNormalHours[] = {0.5, 1, 1.5};
constexpr double kFestivalHours[] = {1, 2, 3};
constexpr std::int64_t kDay = 86400;

constexpr const char* kAllowanceMessage = "国王，您的账号已被纳入防沉迷系统管理。";
constexpr const char* kWarningMessage =
    "根据未成年人防沉迷新规，每日22点至次日8点为非健康游戏时间，进入非健康游戏时段后，您会被强制退出游戏，请合理安排游"
    "戏时间。";
constexpr const char* kCurfewMessage = "已进入非健康游戏时段，游戏将在10秒后自动登出，请您合理安排游戏时间";

}  // namespace

AntiAddictionRecord& AntiAddictionLogic::record() const { return mod<PlaceMapMod>().antiAddtionData(); }

std::int64_t AntiAddictionLogic::now() const { return client().serverClock().getNowTime(); }

// Without the hook or the account info the player does not count as a minor, and the timer will
// not start.
bool AntiAddictionLogic::getIsYoung() const {
    const auto& account = loginHooks(client()).getAccountInfo;
    const auto info = account ? account() : std::nullopt;
    return info && info->IsAdult == kMinor;
}

// The set chosen matters: 1.6 hours online is level 3 on a normal day but level 1 on a festival
// day.
AntiAddictionLogic::Thresholds AntiAddictionLogic::thresholds() const {
    const auto& festival = mod<DataMod>().record().IsFestival;
    const auto& h = festival ? kFestivalHours : kNormalHours;
    return {h[0], h[1], h[2]};
}

// Without the hook, the stamp is rounded down to midnight: 100000 gives 86400, and the curfew is
// 86400 + 79200 = 165600. The second modulo keeps the remainder from being negative.
std::int64_t AntiAddictionLogic::curfewOf(std::int64_t stamp) const {
    const auto& zero = sessionHooks(client()).getZeroTime;
    // Without the server's calendar the day is taken in UTC, as the server clock itself is.
    const std::int64_t midnight = zero ? zero(stamp) : stamp - ((stamp % kDay) + kDay) % kDay;
    return midnight + kCurfewHour * 3600;
}

AntiAddictionLogic::Level AntiAddictionLogic::getLevel() const {
    const double h = double(getOnlineTime()) / 3600;
    const auto t = thresholds();
    Level result;
    if (h >= t.t3) {
        result = {3, t.t3};
    } else if (h >= t.t2) {
        result = {2, t.t2};
    } else if (h >= t.t1) {
        result = {1, t.t1};
    }
    // The curfew replaces the level but leaves `hour` as the online time set it, which
    // judgeIsNeedPop relies on. With a curfew at 165600, level 4 runs from 165000 to 165599 and
    // level 5 starts at 165600.
    const std::int64_t at = now(), curfew = curfewOf(at);
    if (at >= curfew - kCurfewWarning && at < curfew) {
        result.level = 4;
        result.end = curfew;
    } else if (at >= curfew) {
        result.level = 5;
    }
    return result;
}

AntiAddictionLogic::DetailTime AntiAddictionLogic::getDetailTimeData() const {
    const double allowance = thresholds().t3;
    // Now plus what is left of the allowance: after 1800 s online with 1.5 hours allowed, it is
    // now + 3600. Once the allowance is used up, the moment lies in the past.
    return {allowance, now() - getOnlineTime() + std::int64_t(allowance * 3600)};
}

std::string AntiAddictionLogic::isGetAntiAddictionStatus() const {
    const int level = getLevel().level;
    if (level == 0) return {};
    const auto& shown = record().tStageVlaue;
    // Stages are keyed by the level as text. This only reads the mark, so the same answer comes
    // back until the mark is set elsewhere.
    if (auto it = shown.find(std::to_string(level)); it != shown.end() && it->second) return {};
    return frame::globalGroup().antiAddictPop ? "refresh" : "draw";
}

bool AntiAddictionLogic::getIsKick() const { return record().isKick.value_or(false); }
void AntiAddictionLogic::setIsKick() { record().isKick = true; }

bool AntiAddictionLogic::judgeIsNeedKick() const {
    if (getIsKick()) return false;
    const int level = getLevel().level;
    return level == 3 || level == 5;
}

double AntiAddictionLogic::getAddRatio() const {
    if (!getIsYoung()) return 0;
    // Works from the hours and not from getLevel, whose levels 4 and 5 would hide how long the
    // player has been online.
    const double h = double(getOnlineTime()) / 3600;
    const auto t = thresholds();
    if (h >= t.t3) return -1;
    if (h >= t.t2) return -0.5;
    return 0;
}

bool AntiAddictionLogic::judgeIsNeedPop() const {
    if (!getIsYoung()) return false;
    const auto pop = getPopHour();
    // Nothing stored yet means the first pop-up is due, even at hour 0. After setPopHour stored
    // 0.5, the next is due when the 1 hour threshold is reached.
    if (!pop) return true;
    return *pop < getLevel().hour;
}

std::optional<double> AntiAddictionLogic::getPopHour() const { return record().popHour; }

void AntiAddictionLogic::setPopHour() { record().popHour = getLevel().hour; }

std::int64_t AntiAddictionLogic::getOnlineTime() const { return record().DayOnlineDuration.value_or(0); }
void AntiAddictionLogic::setOnlineTime(std::int64_t seconds) { record().DayOnlineDuration = seconds; }

void AntiAddictionLogic::antiAddictTimer(AntiAddictionScreens screens) {
    if (!getIsYoung()) return;
    screens_ = std::move(screens);
    // Cancels the earlier tick, as two running together would count each second twice.
    client().scheduler().cancel(timer_);
    timer_ = client().scheduler().timer(1000, [this] { tick(); }, {.count = 0, .owner = owner()});
}

void AntiAddictionLogic::tick() {
    // Counted first, so the panel and the kick check below see the new total.
    setOnlineTime(getOnlineTime() + 1);
    if (screens_.dealwithAntiAddiction) screens_.dealwithAntiAddiction();
    // The flag is not set here, so kickOutPop is called every second until setIsKick has been
    // called.
    if (judgeIsNeedKick() && screens_.kickOutPop) screens_.kickOutPop();
}

// The level alone picks the text; any level other than 4 and 5, including 0, gets the allowance
// message.
AntiAddictionLogic::Message AntiAddictionLogic::getTextCfgByTime(int level, double) {
    if (level == 4) return {kWarningMessage};
    if (level == 5) return {kCurfewMessage};
    return {kAllowanceMessage};
}

}  // namespace ost::session
