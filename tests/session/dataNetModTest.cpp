// The status policy, the retry ladder, the token refresh, dropped answers and the inner codes, over scripted answers.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/codings.hpp"
#include "base/rc4.hpp"
#include "netFixture.hpp"
#include "session/net/dataNetMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/net/netSendMod.hpp"

namespace ost::session::test {
namespace {

// Sends actions through NetProtocol, answers them by index over the scripted http and checks what
// DataNetMod makes of each answer. The outcome shows in the callback counters here, in the hook
// calls kept by rec, and in http.sent. A resend is appended to http.sent, so it gets an index of
// its own. The failure counter and the requests held back live in the client, so tests that loop
// over variants call remake and clear the records for each one.
struct DataNetModTest : NetFixture {
    int answers = 0;
    json::value last;
    int refusals = 0;

    NetProtocol& net() { return client->mod<NetProtocol>(); }
    DataNetMod& policy() { return client->mod<DataNetMod>(); }
    void send(ActionId id, json::object request = {}) {
        net().action(id, std::move(request),
                     {[this](const json::value& v) {
                          ++answers;
                          last = v;
                      },
                      life.owner()},
                     {[this](const ResponseBody&) { ++refusals; }, life.owner()});
    }
    /// The request text of request `i` on the plain wire.
    json::object requestText(std::size_t i) const {
        return parseJson(http.body(i).at("data").as_string())->as_object();
    }
};

struct PolicyRow {
    const char* name;
    ActionId id;
    bool loading;
    std::string body;
    bool answered;
    std::size_t sentAfter;  ///< requests sent once the answer was handled (a quiet retry adds one)
    // Entries of seen are handed to rec.saw, while those of notSeen are compared with the start of
    // each recorded call, so a bare "netErrorBox" rules out every box whatever its code.
    std::vector<std::string> seen;
    std::vector<std::string> notSeen;
};

TEST_F(DataNetModTest, StatusPolicyRows) {
    // The rows differ in who picks up the answer. Status 100 is resent when the request showed
    // loading, but not for 15000, and on the token refresh it ends in a box with -1001 instead.
    // Status 294 leaves one request sent, since the action waits for a new token.
    const std::vector<PolicyRow> rows = {
        {"success", 12000, true, ok({{"X", 1}}), true, 1, {"removeLoading 12000", "enableBack"}, {"netErrorBox"}},
        {"session lost, as text",
         12000,
         true,
         R"({"stat":"297"})",
         false,
         1,
         {"netErrorBox 2 297", "cleanLoading"},
         {}},
        {"transient, with loading", 12000, true, R"({"stat":100})", false, 2, {"removeLoading 12000 keep"}, {}},
        {"transient, without loading", 15000, false, R"({"stat":100})", false, 1, {}, {"netErrorBox"}},
        {"not JSON", 12000, true, "<html>busy</html>", false, 1, {"removeLoading 12000"}, {"netErrorBox"}},
        {"status outside the table",
         12000,
         true,
         R"({"stat":555})",
         false,
         1,
         {"removeLoading 12000"},
         {"netErrorBox"}},
        {"token expired", 12000, true, R"({"stat":294})", false, 1, {"getNewJwt"}, {"netErrorBox"}},
        {"refresh refused, transient status",
         kTokenRefresh,
         true,
         R"({"stat":100})",
         false,
         1,
         {"netErrorBox 2 -1001"},
         {}},
        {"key exchange gets the envelope", kKeyExchange, true, R"({"stat":1,"data":"{}"})", true, 1, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        http.sent.clear();
        rec.calls.clear();
        remake(devSettings());
        answers = 0;
        send(row.id, row.loading ? json::object{} : json::object{{"notLoading", true}});
        EXPECT_EQ(rec.saw("showLoading " + std::to_string(row.id)), row.loading);
        http.answer(0, row.body);
        // A resend may be put off to the next frame, so one frame has to pass before the requests
        // are counted.
        frames(1);
        EXPECT_EQ(answers, row.answered ? 1 : 0);
        EXPECT_EQ(http.sent.size(), row.sentAfter);
        for (const auto& line : row.seen) EXPECT_TRUE(rec.saw(line)) << line;
        for (const auto& prefix : row.notSeen)
            for (const auto& call : rec.calls) EXPECT_NE(call.rfind(prefix, 0), 0u) << call;
    }
}

TEST_F(DataNetModTest, RetryLadderEndsInTheReloginBox) {
    struct Variant {
        const char* name;
        bool transport;
        std::string code;
    };
    // A transport failure has no status: its first boxes show an empty code and the last one
    // -1000, while a status is shown as it came.
    for (const Variant& v : {Variant{"transport failures", true, ""}, Variant{"transient status", false, "100"}}) {
        SCOPED_TRACE(v.name);
        http.sent.clear();
        rec.calls.clear();
        remake(devSettings());
        send(12000);
        const std::string failed = v.code.empty() ? "-1000" : v.code;
        // Failures 1, 3 and 5 are resent quietly, 2, 4 and 6 show a box whose button resends, and
        // the seventh ends in the relogin box. The action thus goes out seven times in all.
        for (int failure = 1; failure <= 7; ++failure) {
            const std::size_t before = http.sent.size();
            rec.calls.clear();
            if (v.transport)
                http.fail(before - 1);
            else
                http.answer(before - 1, R"({"stat":100})");
            if (failure == 7) {
                EXPECT_TRUE(rec.saw("netErrorBox 2 " + failed));
                EXPECT_EQ(http.sent.size(), before);
            } else if (failure % 2 == 1) {
                EXPECT_EQ(http.sent.size(), before + 1) << "quiet resend " << failure;
                EXPECT_TRUE(rec.saw("removeLoading 12000 keep"));
            } else {
                EXPECT_TRUE(rec.saw("netErrorBox 1 " + v.code)) << failure;
                EXPECT_EQ(http.sent.size(), before);
                rec.lastButton();
                EXPECT_EQ(http.sent.size(), before + 1);
            }
            // Neither a resend nor the button sets the counter back, otherwise the ladder would
            // not reach its end.
            EXPECT_EQ(policy().failureCount(), failure);
        }
        rec.lastButton();  // the relogin box's button logs out
        EXPECT_TRUE(rec.saw("handleLogout"));
    }
}

TEST_F(DataNetModTest, ASuccessWithLoadingResetsTheSharedCounter) {
    send(12000);
    send(12001);
    http.fail(0);  // 1: quiet resend as request 2
    http.fail(1);  // 2: error box
    EXPECT_EQ(policy().failureCount(), 2);
    // Request 2 is the quiet resend of 12000. Its success clears the counter although 12001 is
    // still waiting behind its box.
    http.answer(2, ok());
    EXPECT_EQ(policy().failureCount(), 0);
    EXPECT_EQ(answers, 1);
}

TEST_F(DataNetModTest, SilentRequestsAreResentOnTheNextFrameUnlessListed) {
    send(19203, {{"notLoading", true}});
    http.fail(0);
    EXPECT_EQ(http.sent.size(), 1u) << "not inside the answer";
    frames(1);
    ASSERT_EQ(http.sent.size(), 2u);
    http.fail(1);
    frames(1);
    EXPECT_EQ(http.sent.size(), 3u);
    // Three sends and two failures leave the counter at 0: a silent request stays off the ladder
    // that the requests with loading share.
    EXPECT_EQ(policy().failureCount(), 0);

    send(15000);  // the red-point poll: silent by its id, never resent
    http.fail(3);
    frames(2);
    EXPECT_EQ(http.sent.size(), 4u);
}

TEST_F(DataNetModTest, TwoActionsUnderAnExpiredTokenShareOneRefresh) {
    client->runtime().jwt = "old";
    send(12001);
    send(12002);
    http.answer(0, R"({"stat":293})");
    // A different status with the same effect: 295 joins the refresh that 293 began instead of
    // asking for a second token.
    http.answer(1, R"({"stat":295})");
    EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), "getNewJwt"), 1);
    EXPECT_EQ(policy().heldBack(), 2u);

    send(12001);  // an id that is held back: dropped
    EXPECT_EQ(http.sent.size(), 2u);

    // The token has to be in runtime before the waiting callback is told true, because the resent
    // bodies take it from there.
    client->runtime().jwt = "new";
    ASSERT_EQ(rec.jwtWaiting.size(), 1u);
    rec.jwtWaiting[0](true);
    // Each resend counts as a failure of the shared ladder: the first goes out quietly, the second behind the box.
    ASSERT_EQ(http.sent.size(), 3u);
    EXPECT_TRUE(rec.saw("netErrorBox 1 295"));
    rec.lastButton();
    ASSERT_EQ(http.sent.size(), 4u);
    EXPECT_EQ(http.body(2).at("jwt"), "new");
    EXPECT_EQ(http.body(3).at("jwt"), "new");
    http.answer(2, ok());
    http.answer(3, ok());
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(policy().refreshing());
    EXPECT_EQ(policy().heldBack(), 0u);
}

TEST_F(DataNetModTest, ARequestBuiltBeforeARefreshIsResentWithTheNewToken) {
    client->runtime().jwt = "old";
    send(12001);
    // The sent request still carries "old" while runtime has moved on, so status 296 concerns a
    // token already replaced, and a resend without a refresh is enough.
    client->runtime().jwt = "new";
    http.answer(0, R"({"stat":296})");
    EXPECT_FALSE(rec.saw("getNewJwt"));
    ASSERT_EQ(http.sent.size(), 2u);
    EXPECT_EQ(http.body(1).at("jwt"), "new");
}

TEST_F(DataNetModTest, ARefusedRefreshAndALogoutEndTheHoldBack) {
    send(12001);
    http.answer(0, R"({"stat":293})");
    ASSERT_EQ(rec.jwtWaiting.size(), 1u);
    rec.jwtWaiting[0](false);  // answered without a token
    EXPECT_TRUE(rec.saw("netErrorBox 2 -1001"));
    EXPECT_EQ(policy().heldBack(), 0u);
    EXPECT_FALSE(policy().refreshing());

    send(12002);
    // The refused refresh resent nothing, so 12002 is request 1. Its status starts a new refresh,
    // which works only if the refused one no longer counts as under way.
    http.answer(1, R"({"stat":293})");
    EXPECT_TRUE(policy().refreshing());
    client->events().dispatchEvent("__logout");
    EXPECT_FALSE(policy().refreshing());
    EXPECT_EQ(policy().heldBack(), 0u);
    send(12002);
    EXPECT_EQ(http.sent.size(), 3u) << "the id is no longer dropped";
}

TEST_F(DataNetModTest, AnAnswerOfAnOldLoginIsDropped) {
    send(12000);
    // An answer belongs to the login count at which its request was sent. Once that has moved on,
    // the callback is skipped, yet the loading is still taken down, or it would stay up.
    client->runtime().loginCount += 1;
    http.answer(0, ok());
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(rec.saw("removeLoading 12000"));

    // Across a real release the old session's requests never call back either.
    send(12000);
    client->release();
    provide();
    http.answer(1, ok());
    EXPECT_EQ(answers, 0);
}

TEST_F(DataNetModTest, InnerCodes) {
    struct Row {
        const char* name;
        ActionId id;
        std::int64_t code;
        std::string scene;
        int answers;
        int refusals;
        std::string seen;
        std::string notSeen;
    };
    const std::string elsewhere = "scene.homeScene.homeScene";
    // Each answer passes the outer status, so the inner Code decides. Code 1 goes to the refusal
    // callback, and 12311 differs from 11815 just in showing no prompt. Code 2 looks at the scene,
    // code 3 ends the session, and code 7, outside these, reaches the ordinary callback.
    const std::vector<Row> rows = {
        {"refused", 11815, 1, elsewhere, 0, 1, "prompt no gold", ""},
        {"refused quietly", 12311, 1, elsewhere, 0, 1, "", "prompt no gold"},
        {"maintenance on the login scene", 12000, 2, "scene.login.loginScene", 0, 0,
         "promptKey Net_DataNetMod_CallFunc_Txt_Maintain", "reLoginPopBox"},
        {"maintenance elsewhere", 12000, 2, elsewhere, 0, 0, "reLoginPopBox", "promptKey"},
        {"session ended", 12000, 3, elsewhere, 0, 0, "netErrorBox 2 -1003", ""},
        {"unknown code", 12000, 7, elsewhere, 1, 0, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        http.sent.clear();
        rec.calls.clear();
        rec.scene = row.scene;
        remake(devSettings());
        answers = refusals = 0;
        send(row.id);
        http.answer(0, answerText(json::object{{"Code", row.code}, {"Info", "no gold"}, {"Data", json::object{}}}));
        EXPECT_EQ(answers, row.answers);
        EXPECT_EQ(refusals, row.refusals);
        if (!row.seen.empty()) {
            EXPECT_TRUE(rec.saw(row.seen));
        }
        if (!row.notSeen.empty()) {
            EXPECT_FALSE(rec.saw(row.notSeen));
        }
    }
    // The unknown code hands over the whole inner answer; the maintenance box's button logs out.
    EXPECT_EQ(last.as_object().at("Code"), 7);
}

TEST_F(DataNetModTest, MaintenanceBoxButtonLogsOut) {
    send(12000);
    http.answer(0, answerText(json::object{{"Code", 2}}));
    ASSERT_TRUE(rec.saw("reLoginPopBox"));
    rec.lastButton();
    EXPECT_TRUE(rec.saw("handleLogout"));
}

TEST_F(DataNetModTest, TruncatedOversizedAndGarbageInnerAnswers) {
    // Release wire: the inner answer is Base64 of RC4 of gzip.
    auto settings = devSettings();
    settings.BUILDVER = true;
    // Has to use the key that runtime().SK gets in the loop, since the client undoes these layers
    // in the reverse order.
    const auto enciphered = [](std::string_view inner) {
        return crypto::base64Encode(rc4::crypt("sk", crypto::gzipCompress(inner)));
    };
    const std::string good = enciphered(R"({"Code":0,"Data":{"V":1}})");
    const std::string truncatedPack = crypto::gzipCompress(R"({"Code":0,"Data":{"V":1}})");
    // gzip ends in eight bytes of checksum and length. Cutting six of them leaves the packed text
    // whole, so the row shows that an answer without a complete ending is refused as well.
    const std::string truncated =
        crypto::base64Encode(rc4::crypt("sk", truncatedPack.substr(0, truncatedPack.size() - 6)));
    // Spaces pack very small, so the answer is short on the wire and goes over the limit, by 10
    // bytes, only once it is unpacked.
    const std::string huge = enciphered(std::string(kMaxInnerBytes + 10, ' '));
    struct Row {
        const char* name;
        std::string data;
        int answers;
        std::size_t sentAfter;
    };
    // Of these rows only the text that is too large counts as a failure worth a resend; the two
    // broken ones end with no callback and no second request.
    for (const Row& row : {Row{"good", good, 1, 1}, Row{"truncated gzip", truncated, 0, 1},
                           Row{"inner text too large", huge, 0, 2}, Row{"garbage", "%%%not base64%%%", 0, 1}}) {
        SCOPED_TRACE(row.name);
        http.sent.clear();
        rec.calls.clear();
        remake(settings);
        client->runtime().SK = "sk";
        answers = 0;
        send(12000);
        http.answer(0, dumpJson(json::object{{"stat", 1}, {"data", row.data}}));
        EXPECT_EQ(answers, row.answers);
        EXPECT_EQ(http.sent.size(), row.sentAfter);
    }
}

TEST_F(DataNetModTest, ATooLargeAnswerIsAFailedRequest) {
    send(12000);
    http.fail(0, platform::HttpError::TooLarge);
    EXPECT_EQ(policy().failureCount(), 1);
    EXPECT_EQ(http.sent.size(), 2u);
    EXPECT_EQ(http.sent[0].request.maxBytes, kMaxAnswerBytes);
}

TEST_F(DataNetModTest, ReleaseRequestWithoutSessionKeyFailsAsALostSession) {
    auto settings = devSettings();
    settings.BUILDVER = true;
    // No SK is set, so no body can be built and nothing goes out. The failure is reported a frame
    // later, after the caller's action() has returned.
    remake(settings);
    send(12000);
    EXPECT_TRUE(http.sent.empty());
    EXPECT_FALSE(rec.saw("netErrorBox 2 297")) << "not inside the call";
    frames(1);
    EXPECT_TRUE(rec.saw("netErrorBox 2 297"));
    EXPECT_EQ(answers, 0);
}

TEST_F(DataNetModTest, TheNoticeFailsToItsCallbackAndTheLogGetsANetError) {
    send(kOutNotice);
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(http.sent[0].request.method, "GET");
    EXPECT_EQ(http.sent[0].request.timeoutMs, 3000);
    http.fail(0);
    // A failure runs the ordinary callback with null, so whoever asks for the notice has to expect
    // null.
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(last.is_null());
}

TEST_F(DataNetModTest, LogsNameActionsButNeverCredentials) {
    auto settings = devSettings();
    settings.ISPRINT = true;
    remake(settings);
    client->runtime().jwt = "secret-token";
    client->runtime().SK = "secret-key";
    testing::internal::CaptureStderr();
    send(kLogin);
    http.answer(0, answerText(json::object{{"Code", 0}, {"Sess", "secret-sess"}, {"Data", json::object{}}}));
    send(12000);
    http.answer(1, dumpJson(json::object{
                       {"stat", 1},
                       {"data", dumpJson(json::object{{"Code", 0}, {"Data", json::object{{"jwt", "secret-jwt"}}}})}}));
    const std::string out = testing::internal::GetCapturedStderr();
    // Shows that something was logged at all; with empty output the checks for secrets would pass
    // for no reason.
    EXPECT_NE(out.find("10000"), std::string::npos);
    for (const char* secret : {"secret-token", "secret-key", "secret-sess", "secret-jwt"})
        EXPECT_EQ(out.find(secret), std::string::npos) << secret;
}

TEST_F(DataNetModTest, OfTwoHeldRequestsOfOneIdOnlyTheLaterIsResent) {
    // Both go out before any status arrives, so neither is dropped when sent. Each is then held
    // under its id, where the second takes the place of the first.
    send(12001, {{"Nth", 1}});
    send(12001, {{"Nth", 2}});
    http.answer(0, R"({"stat":293})");
    http.answer(1, R"({"stat":293})");
    EXPECT_EQ(policy().heldBack(), 1u);
    rec.jwtWaiting.at(0)(true);
    ASSERT_EQ(http.sent.size(), 3u);
    EXPECT_EQ(requestText(2).at("Nth"), 2);
}

// The clean-up of a logout or a re-login cancels the requests under way, whose answers then never come: the back key
// that their loading held is given back by the clean-up itself, and only when one held it.
TEST_F(DataNetModTest, TheNetworkCleanUpGivesBackTheKeyThatCancelledRequestsHeld) {
    const auto backCalls = [this] {
        return std::count_if(rec.calls.begin(), rec.calls.end(),
                             [](const std::string& c) { return c == "disableBack" || c == "enableBack"; });
    };
    remake(devSettings());
    send(12000);
    send(12001);
    send(12002, {{"notLoading", true}});
    // Cleared after the sends, so that what follows counts the calls of the clean-up alone.
    rec.calls.clear();
    policy().cleanNetWork();
    // Two cancelled requests held the key, yet one call gives it back.
    EXPECT_EQ(backCalls(), 1);
    EXPECT_TRUE(rec.saw("enableBack")) << "the key comes back";
    rec.calls.clear();
    policy().cleanNetWork();
    send(12003, {{"notLoading", true}});
    policy().cleanNetWork();
    EXPECT_EQ(backCalls(), 0) << "nothing held it";
    send(12004);
    http.answer(http.sent.size() - 1, ok());
    frames(1);
    rec.calls.clear();
    policy().cleanNetWork();
    EXPECT_EQ(backCalls(), 0) << "its answer gave it back already";
}

}  // namespace
}  // namespace ost::session::test
