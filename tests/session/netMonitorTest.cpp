// The network log: the switch, the threshold, the daily quota and the held-back failure reports.
#include <gtest/gtest.h>

#include "netFixture.hpp"
#include "session/net/netMonitor.hpp"

namespace ost::session::test {
namespace {

struct NetMonitorTest : NetFixture {
    NetMonitor& monitor() { return client->mod<NetMonitor>(); }
    // Two parses are needed, because `data` in the request body is itself JSON text.
    json::array logInfo(std::size_t i) const {
        const auto body = http.body(i);
        return parseJson(body.at("data").as_string())->as_object().at("LogInfo").as_array();
    }
    NetLogInfo slow(double ms) {
        return {.actionId = 12000, .useTime = ms, .url = "http://game.test/frontend/forward"};
    }
    // At 200 ms it lies below the thresholds used here, so a report of it is due to the error flag
    // alone.
    NetLogInfo failure() {
        return {.actionId = 12000, .useTime = 200, .isErrorLog = true, .errMsg = "refused", .stateCode = 0};
    }
};

TEST_F(NetMonitorTest, OffUntilTheServerListSwitchesItOn) {
    monitor().tryUploadNetLog(slow(5000));
    EXPECT_TRUE(http.sent.empty());
    // Without a threshold from the server the module uses its own: the tests below show 999.9 ms
    // held back and 2000 ms reported.
    monitor().setFromServerList(1, std::nullopt);
    monitor().tryUploadNetLog(slow(5000));
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(http.sent[0].request.url, "http://game.test/frontend/distribute");
    EXPECT_EQ(http.body(0).at("actionid"), 9100);
}

TEST_F(NetMonitorTest, SlowAnswersFromTheThresholdFailuresAlways) {
    monitor().setFromServerList(1, std::nullopt);
    monitor().tryUploadNetLog(slow(999.9));
    EXPECT_TRUE(http.sent.empty());
    monitor().setFromServerList(1, 3000);
    monitor().tryUploadNetLog(slow(2000));
    EXPECT_TRUE(http.sent.empty()) << "the server's threshold";
    monitor().setFromServerList(1, 1000);
    // 1000.4 reaches the threshold of 1000, and the report carries the cost without its fraction.
    monitor().tryUploadNetLog(slow(1000.4));
    ASSERT_EQ(http.sent.size(), 1u);
    const auto report = logInfo(0).at(0).as_object();
    EXPECT_EQ(report.at("LogType"), 1);
    EXPECT_EQ(report.at("Cost"), 1000);
    EXPECT_EQ(report.at("ActId"), "12000");
    EXPECT_EQ(report.at("ServerId"), "3");
    EXPECT_EQ(report.at("UId"), "u1");
    EXPECT_FALSE(report.contains("ErrCode"));
    monitor().tryUploadNetLog(failure());
    ASSERT_EQ(http.sent.size(), 2u);
    EXPECT_EQ(logInfo(1).at(0).at("LogType"), 2);
    EXPECT_EQ(logInfo(1).at(0).at("ErrMsg"), "refused");
    // Action 9100 is the upload itself. If it were logged, an upload that fails would cause the
    // next one.
    monitor().tryUploadNetLog({.actionId = 9100, .useTime = 9000, .isErrorLog = true});
    EXPECT_EQ(http.sent.size(), 2u) << "the log's own action is never logged";
}

TEST_F(NetMonitorTest, TheNewestTenUndeliveredFailuresGoAlongWithTheNextReport) {
    monitor().setFromServerList(1, std::nullopt);
    for (int i = 0; i < 11; ++i) {
        auto info = failure();
        // The codes 0 to 10 number the failures. Eleven do not fit into ten places, so code 0 is
        // dropped and code 1 becomes the front.
        info.stateCode = i;
        monitor().tryUploadNetLog(info);
        // Fails the upload just made, which puts its record on the held-back list.
        http.fail(http.sent.size() - 1);
    }
    ASSERT_EQ(monitor().getSavedData().tRecordErr.size(), 10u);
    EXPECT_EQ(monitor().getSavedData().tRecordErr.front().ErrCode, 1);
    monitor().saveDataToLocal();
    const auto file = client->files().readFile("netMonitor.json");
    ASSERT_TRUE(file);
    EXPECT_EQ(fromJsonText<NetMonitorRecord>(*file).tRecordErr.size(), 10u);

    monitor().tryUploadNetLog(slow(2000));
    const auto sent = logInfo(http.sent.size() - 1);
    // Ten held-back failures go first and the new slow answer last, at index 10.
    ASSERT_EQ(sent.size(), 11u);
    EXPECT_EQ(sent.at(10).at("LogType"), 1);
    http.answer(http.sent.size() - 1, ok());
    EXPECT_TRUE(monitor().getSavedData().tRecordErr.empty());
    // The quota counts uploads, not records: eleven that failed and one that arrived make 12.
    EXPECT_EQ(monitor().getSavedData().todayLogNum, 12);
}

TEST_F(NetMonitorTest, TheDailyQuotaAndTheDayOfTheMonth) {
    // A file of an earlier day resets the count; today's keeps it, and the 201st report is not sent.
    clock.ms = 0;  // 1970-01-01, local day 1 at UTC+3
    // The file has to exist before the module is first asked for. Its day 2 differs from the local
    // day 1, so the 150 is dropped.
    client->files().writeFile("netMonitor.json", R"({"todayLogNum":150,"recordDay":2,"tRecordErr":[]})");
    EXPECT_EQ(client->mod<NetMonitor>().getSavedData().todayLogNum, 0);
    // Releasing makes the next access build the record from the file again; the services are lent
    // anew for it.
    client->release();
    provide();
    client->files().writeFile("netMonitor.json", R"({"todayLogNum":200,"recordDay":1,"tRecordErr":[]})");
    monitor().setFromServerList(1, std::nullopt);
    EXPECT_EQ(monitor().getSavedData().todayLogNum, 200);
    // The count already stands at 200, so even a failure, which no threshold holds back, is not
    // sent.
    monitor().tryUploadNetLog(failure());
    EXPECT_TRUE(http.sent.empty());
    // The local offset minus that of UTC+8: 10800 - 28800 = -18000 seconds.
    EXPECT_EQ(monitor().timeDiff8(), 3 * 3600 - 8 * 3600);
}

TEST(NetMonitorTime, ReportsShowTheWallClockOfUtcPlusEight) {
    EXPECT_EQ(utcDateText(0), "1970-01-01 00:00:00");
    // The function adds no zone itself, so the caller adds the 8 hours: 22:13:20 UTC becomes
    // 06:13:20 on the next day.
    EXPECT_EQ(utcDateText(1700000000 + 28800), "2023-11-15 06:13:20");
}

}  // namespace
}  // namespace ost::session::test
