#pragma once
// The network log: reports requests that failed in transport and answers slower than a threshold to the
// distribution service (action 9100), within a daily quota, holding back undelivered failure reports to send them
// along with the next one. The server switches it on and sets the threshold in its server-list answer. The counters
// live in "netMonitor.json".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "frame/module.hpp"
#include "session/net/netRecords.hpp"

namespace ost::session {

/// What a caller reports.
struct NetLogInfo {
    ActionId actionId = 0;
    double useTime = 0;  ///< milliseconds
    bool isErrorLog = false;
    bool ignoreDelay = false;
    std::string errMsg;
    int stateCode = 0;
    std::string url;
};

/// One report of `LogInfo`.
struct NetLogReport {
    std::int64_t LogType = 1;  ///< 2 transport failure, 1 slow answer or region-test time
    std::string Time;          ///< UTC+8 wall clock, "%Y-%m-%d %H:%M:%S"
    std::string ActId;
    std::int64_t Cost = 0;
    std::optional<std::int64_t> ErrCode;
    std::optional<std::string> ErrMsg;
    std::int64_t AppId = 0;
    std::string ServerId;
    std::string UId;
    std::string Url;
};
JSON_FIELDS(NetLogReport, LogType, Time, ActId, Cost, ErrCode, ErrMsg, AppId, ServerId, UId, Url)

/// The saved record.
struct NetMonitorRecord {
    std::int64_t todayLogNum = 0;
    std::int64_t recordDay = 0;
    std::vector<NetLogReport> tRecordErr;
};
JSON_FIELDS(NetMonitorRecord, todayLogNum, recordDay, tRecordErr)

class NetMonitor : public frame::Module {
public:
    static constexpr ActionId uploadCmd = kNetLog;
    static constexpr std::int64_t maxLogPerDay = 200;
    static constexpr std::size_t maxSavedLogNum = 10;
    static constexpr const char* fileName = "netMonitor.json";

    /// Sends a report when the rules allow.
    void tryUploadNetLog(const NetLogInfo& info);
    static bool isNetMonitorCmd(ActionId id) { return id == uploadCmd; }

    /// From the server-list answer: `IsSentClientLog` switches the log (off when absent), `SentLogTime`, when
    /// present, sets the threshold.
    void setFromServerList(std::optional<std::int64_t> IsSentClientLog, std::optional<double> SentLogTime) {
        isOpen_ = IsSentClientLog.value_or(0);
        if (SentLogTime) limitDelay_ = *SentLogTime;
    }
    void setIsOpen(std::int64_t isOpen) { isOpen_ = isOpen; }
    void setLimitDelay(double ms) { limitDelay_ = ms; }
    double limitDelay() const { return limitDelay_; }
    std::int64_t timeDiff8() const { return timeDiff8_; }
    const NetMonitorRecord& getSavedData() const { return savedData_; }

    void initData();
    void saveDataToLocal();

protected:
    void onCreate() override;
    void onLogout() override { saveDataToLocal(); }

private:
    NetLogReport packSingleInfo(const NetLogInfo& info) const;
    void onReportAnswer(const NetLogReport& report, bool isErrorLog, const json::value& answer);
    /// Keeps an undelivered failure report, the oldest going once ten are kept.
    void recordErrMsg(const NetLogReport& report);
    /// Counts a report and writes the file every fifth one.
    void addTodayLogNum();
    std::int64_t localDayOfMonth() const;

    std::int64_t isOpen_ = 0;
    double limitDelay_ = 1000;
    std::int64_t timeDiff8_ = 0;
    std::int64_t nowDay_ = 1;
    std::int64_t logRecordNumWhenSave_ = 0;
    NetMonitorRecord savedData_;
};

/// "%Y-%m-%d %H:%M:%S" of a stamp read as UTC.
std::string utcDateText(std::int64_t stamp);

}  // namespace ost::session
