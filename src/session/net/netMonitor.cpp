/*
 * Decides which finished requests are worth reporting, sends them through the distribution path of
 * `NetProtocol`, and keeps the daily count and the undelivered failures in a JSON file. `onCreate`
 * loads that file. From then on `tryUploadNetLog` filters and packs a report, and `onReportAnswer`
 * updates the shared `savedData_` once the upload is answered.
 */
#include "session/net/netMonitor.hpp"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "frame/client.hpp"
#include "session/net/netProtocol.hpp"
#include "session/net/netServices.hpp"

namespace ost::session {

namespace {
constexpr std::int64_t kUtc8 = 28800;
constexpr std::int64_t kWriteEvery = 5;
}  // namespace

// Splits the stamp into whole days and the seconds left over: 90061 is day 1 plus 3661 seconds,
// "1970-01-02 01:01:01". `floor` rounds down, so a stamp before 1970 still gets a time of day that
// is not negative.
std::string utcDateText(std::int64_t stamp) {
    using namespace std::chrono;
    const sys_seconds t{seconds(stamp)};
    const auto day = floor<days>(t);
    const year_month_day date{day};
    const hh_mm_ss time{t - day};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

void NetMonitor::onCreate() {
    initData();
    client().events().addEventListener(
        "__applicationExit", [this] { saveDataToLocal(); }, owner());
}

std::int64_t NetMonitor::localDayOfMonth() const {
    const std::int64_t now = client().clock().wallSeconds();
    // Adding the zone offset first lets the UTC calendar give the local day: 20:00 UTC on the 1st
    // with an offset of 28800 is 04:00 on the 2nd.
    const std::int64_t local = now + netServices(client()).zone.offsetAt(now);
    using namespace std::chrono;
    const year_month_day date{floor<days>(sys_seconds{seconds(local)})};
    return unsigned(date.day());
}

void NetMonitor::initData() {
    const std::int64_t now = client().clock().wallSeconds();
    timeDiff8_ = netServices(client()).zone.offsetAt(now) - kUtc8;
    const auto& files = client().files();
    if (!files.isFileExist(fileName)) files.writeFile(fileName, dumpJson(toJson(NetMonitorRecord{})));
    // Defaults go in first, so a file that cannot be read or holds no object leaves an empty
    // record.
    savedData_ = NetMonitorRecord{};
    if (auto text = files.readFile(fileName)) {
        if (auto parsed = parseJson(*text); parsed && parsed->is_object())
            savedData_ = fromJson<NetMonitorRecord>(*parsed);
    }
    nowDay_ = localDayOfMonth();
    // A changed day restores the quota but leaves `tRecordErr` alone, so undelivered failures
    // carry over.
    if (nowDay_ != savedData_.recordDay) {
        savedData_.todayLogNum = 0;
        savedData_.recordDay = nowDay_;
    }
    logRecordNumWhenSave_ = savedData_.todayLogNum;
    saveDataToLocal();
}

void NetMonitor::saveDataToLocal() { client().files().writeFile(fileName, dumpJson(toJson(savedData_))); }

NetLogReport NetMonitor::packSingleInfo(const NetLogInfo& info) const {
    NetLogReport r;
    r.LogType = info.isErrorLog ? 2 : 1;
    // The device clock read in its own zone, shifted by `timeDiff8`: the wall clock of UTC+8.
    r.Time = utcDateText(client().clock().wallSeconds() + kUtc8);
    r.ActId = actionText(info.actionId);
    r.Cost = std::int64_t(std::floor(info.useTime));
    if (info.isErrorLog) {
        r.ErrCode = info.stateCode;
        r.ErrMsg = info.errMsg;
    }
    const auto id = netServices(client()).hooks.identity();
    r.AppId = id.appId;
    r.ServerId = std::to_string(id.sid);
    r.UId = id.uid;
    r.Url = info.url;
    return r;
}

void NetMonitor::tryUploadNetLog(const NetLogInfo& info) {
    // The upload's own action is refused, otherwise a failed upload would be logged by yet another
    // upload.
    if (isNetMonitorCmd(info.actionId) || isOpen_ == 0 || savedData_.todayLogNum >= maxLogPerDay) return;
    const double cost = std::floor(info.useTime);
    // Only slow answers face the threshold, in whole milliseconds: with a limit of 1000, 999.9
    // counts as 999 and is dropped, while 1000 is sent.
    if (!info.ignoreDelay && !info.isErrorLog && cost < limitDelay_) return;
    const NetLogReport report = packSingleInfo(info);
    json::array logInfo;
    for (const auto& held : savedData_.tRecordErr) logInfo.push_back(toJson(held));
    logInfo.push_back(toJson(report));
    const bool isError = info.isErrorLog;
    mod<NetProtocol>().actionForDistribute(
        {.actionId = uploadCmd,
         .data = json::object{{"LogInfo", std::move(logInfo)}},
         .callBackFunc = AnswerCallback(
             [this, report, isError](const json::value& answer) { onReportAnswer(report, isError, answer); },
             owner())});
}

void NetMonitor::onReportAnswer(const NetLogReport& report, bool isErrorLog, const json::value& answer) {
    const auto* obj = answer.if_object();
    const bool netError = obj && obj->if_contains("isNetError");
    // Counted whether or not the upload got through, so failed uploads use up the quota too.
    savedData_.todayLogNum += 1;
    if (!netError)
        savedData_.tRecordErr.clear();  // they went along with this report
    else if (isErrorLog)
        recordErrMsg(report);
    addTodayLogNum();
}

void NetMonitor::recordErrMsg(const NetLogReport& report) {
    if (savedData_.tRecordErr.size() >= maxSavedLogNum) savedData_.tRecordErr.erase(savedData_.tRecordErr.begin());
    savedData_.tRecordErr.push_back(report);
}

void NetMonitor::addTodayLogNum() {
    // With 3 counted at the last write, counts 4 to 7 return here and 8 writes the file.
    if (savedData_.todayLogNum - logRecordNumWhenSave_ < kWriteEvery) return;
    saveDataToLocal();
    logRecordNumWhenSave_ = savedData_.todayLogNum;
}

}  // namespace ost::session
