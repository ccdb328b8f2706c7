// "error.log": its entries and soft limit, and the two-step upload that deletes it.

#include <gtest/gtest.h>

#include "sdkFixture.hpp"

namespace ost::sdks::test {
namespace {

// Empty optional when the file does not exist, but an empty string when it exists without content.
// The deletion tests depend on that difference.
std::optional<std::string> logFile(const Installation& inst) {
    return inst.folders.read("error.log", platform::BaseDir::Documents);
}

TEST(SdkErrorLog, EntriesCarryTheLocalTimeAndTheInfo) {
    Installation inst;
    SdkWorld world(inst);  // 1700000000 is 22:13:20 UTC; the zone is one hour east
    world.core.errFile.writeMsg("boom", " at f()");
    // The info applies to entries written from now on: the first has nothing between its time and
    // the line break, the second has "role 42" there.
    world.core.state.setErrorLogInfo("role 42");
    world.core.errFile.writeMsg("bang", "");
    EXPECT_EQ(logFile(inst), "\n[2023-11-14 23:13:20]\nboom at f()\n[2023-11-14 23:13:20]role 42\nbang");
}

TEST(SdkErrorLog, AFullFileIsEmptiedBeforeTheNextEntry) {
    Installation inst;
    SdkWorld world(inst);
    const std::string entryLength(40, 'x');
    // One byte under the limit, so the next entry is still appended. It takes 23 characters of
    // line breaks and time plus 40 of text, which brings the file to 62 bytes over the limit.
    inst.folders.write("error.log", std::string(ErrFile::kSoftLimit - 1, 'a'));
    world.core.errFile.writeMsg(entryLength, "");
    const auto grown = logFile(inst)->size();
    EXPECT_GT(grown, ErrFile::kSoftLimit);  // the entry went in whole
    // The size is checked before writing, so this call finds the oversized file, drops all of it
    // and leaves only its own entry.
    world.core.errFile.writeMsg("next", "");
    EXPECT_EQ(logFile(inst), "\n[2023-11-14 23:13:20]\nnext");
}

/// A log agent: `check` and `upload` are the replies of the two steps.
std::function<Reply(const Seen&)> agent(Reply check, Reply upload) {
    // The replies are captured by value because the gateway calls this function long after agent()
    // has returned.
    return [check, upload](const Seen& s) {
        // An act_id that cannot be read as an integer leaves 0 here and gets the upload's reply.
        std::int64_t act = 0;
        jsondetail::readInteger(s.data.at("act_id"), act);
        return act == 1402 ? check : upload;
    };
}

TEST(SdkErrorLog, TheLogIsUploadedInTwoStepsAndThenDeleted) {
    Installation inst;
    inst.gateway.setAnswer(agent(delivered(json::object{{"stat", 1402}}), delivered(json::object{{"stat", 1}})));
    SdkWorld world(inst);
    world.core.errFile.writeMsg("boom", "trace");
    // Read before the upload, since a successful one removes the file and the text could no longer
    // be compared.
    const auto text = *logFile(inst);
    world.core.errAction.upLoadErrorMsg();
    // The file disappears only after the second reply, so its absence marks the end of both steps.
    ASSERT_TRUE(world.pumpUntil([&] { return !logFile(inst); }));
    const auto seen = inst.gateway.seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/log/distribute");
    EXPECT_EQ(seen[0].act(), "sdk_err_agent");
    EXPECT_EQ(seen[0].data.at("act_id"), 1402);
    EXPECT_EQ(seen[0].data.at("client_version"), "1.0");
    EXPECT_EQ(seen[1].data.at("act_id"), 1400);
    EXPECT_EQ(seen[1].data.at("stack_info").as_string(), text);
    EXPECT_EQ(seen[1].data.at("device_os"), "Linux");
    EXPECT_TRUE(seen[1].data.contains("lang"));
}

TEST(SdkErrorLog, OnlyASuccessfulUploadDeletesTheLog) {
    struct Case {
        const char* name;
        Reply check, upload;
        bool deleted;
    };
    // Every case but the last must keep the log: a refusal at either step, or a body that is not
    // JSON. In the last one the status stands at the top level with no data inside, and 1402
    // counts as success for both steps.
    const std::vector<Case> cases{
        {"refused check", delivered(json::object{{"stat", 0}}), delivered(json::object{{"stat", 1}}), false},
        {"refused upload", delivered(json::object{{"stat", 1}}), delivered(json::object{{"stat", 9}}), false},
        {"garbage", {"<html>"}, {"<html>"}, false},
        {"outer 1402 without data", {R"({"stat":1402})"}, {R"({"stat":1402})"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Installation inst;
        inst.gateway.setAnswer(agent(c.check, c.upload));
        SdkWorld world(inst);
        inst.folders.write("error.log", "");  // an empty log counts
        world.core.errAction.upLoadErrorMsg();
        // Waits for the traffic to end rather than for the deletion, which most of these cases
        // must never reach.
        ASSERT_TRUE(world.settle());
        EXPECT_EQ(!logFile(inst).has_value(), c.deleted);
    }
}

TEST(SdkErrorLog, NoLogSendsNothingAndACrashTextLeavesTheLogAlone) {
    Installation inst;
    inst.gateway.setAnswer(agent(delivered(json::object{{"stat", 1}}), delivered(json::object{{"stat", 1}})));
    SdkWorld world(inst);
    world.core.errAction.upLoadErrorMsg();
    ASSERT_TRUE(world.settle());
    // Without a file not even the first step is sent.
    EXPECT_EQ(inst.gateway.count(), 0u);

    inst.folders.write("error.log", "kept");
    std::optional<json::object> answer;
    // The text is passed in directly and takes the same two steps; the callback reports the end.
    // Both replies are successes, so "kept" survives because the log was not the source of the
    // upload, not because the upload failed.
    world.core.errAction.upCrashLog("native crash", {[&](const json::object& a) { answer = a; }, Owner::forever()});
    ASSERT_TRUE(world.pumpUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(inst.gateway.seen().back().data.at("stack_info"), "native crash");
    EXPECT_EQ(logFile(inst), "kept");
}

TEST(SdkErrorLog, TheUploadIsPackedWhenTheNativeSideOffersGzip) {
    Installation inst;
    // Offered before the upload, as the native side's abilities decide the form of the text;
    // without this the same text travels plain, as in the test above.
    inst.bridge.offer("gzipCompress");
    inst.gateway.setAnswer(agent(delivered(json::object{{"stat", 1}}), delivered(json::object{{"stat", 1}})));
    SdkWorld world(inst);
    bool done = false;
    world.core.errAction.upCrashLog("native crash", {[&](const json::object&) { done = true; }, Owner::forever()});
    ASSERT_TRUE(world.pumpUntil([&] { return done; }));
    const auto sent = inst.gateway.seen().back().data.at("stack_info").as_string();
    // Unpacking with the same bridge checks the content without fixing the compressed bytes.
    EXPECT_EQ(inst.bridge.gzipDecompress(sent), "native crash");
}

}  // namespace
}  // namespace ost::sdks::test
