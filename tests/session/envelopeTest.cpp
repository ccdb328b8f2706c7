// The request record, the three envelopes and what rides on every answer.
#include <gtest/gtest.h>

#include "base/crypto.hpp"
#include "base/rc4.hpp"
#include "netFixture.hpp"
#include "session/net/dataNetMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/net/netSendMod.hpp"

namespace ost::session::test {
namespace {

// Takes the text of sent requests apart and checks it member by member, then feeds answers back
// and watches what changes in the client. Some tests call buildEnvelope directly with a record and
// a context, others send through NetProtocol, which fills in the common fields first. record()
// gives a callback that counts the answers and keeps the latest value in last.
struct EnvelopeTest : NetFixture {
    int answers = 0;
    json::value last;
    NetProtocol& net() { return client->mod<NetProtocol>(); }
    AnswerCallback record() {
        return [this](const json::value& v) {
            ++answers;
            last = v;
        };
    }
    json::object requestText(std::size_t i) const {
        return parseJson(http.body(i).at("data").as_string())->as_object();
    }
};

TEST_F(EnvelopeTest, TheTokenRidesInsideOnlyTheLoginsText) {
    const SendContext release{.release = true, .sessionKey = "k", .clientId = "c"};
    for (ActionId id : {ActionId(10000), ActionId(9010), ActionId(12000)}) {
        SCOPED_TRACE(id);
        NetRequest r;
        r.data = {{"actionid", id}, {"Token", "tok"}, {"serverId", 3}, {"appId", 1024}, {"Gold", 5}};
        const auto body = parseJson(*buildEnvelope(r, release))->as_object();
        // Each id carries the token outside the cipher as jwt; the text inside repeats it for a
        // login alone.
        EXPECT_EQ(body.at("jwt"), "tok");
        EXPECT_EQ(body.at("version"), "1.8");
        // RC4 is its own inverse, so the same call with the same key deciphers. Unlike an inner
        // answer on the release wire, a request is not packed with gzip.
        const auto text = frame::rc4::crypt("k", *crypto::base64Decode(body.at("data").as_string()));
        const auto inner = parseJson(text)->as_object();
        EXPECT_EQ(inner.contains("Token"), isLoginAction(id));
        EXPECT_EQ(inner.at("Gold"), 5);
        EXPECT_EQ(r.data.at("Token"), "tok") << "the table keeps its token for retries";
    }
    NetRequest r;
    r.data = {{"actionid", 12000}};
    // Without a key the result is empty rather than a plain body, so a caller has to check it
    // before sending.
    EXPECT_FALSE(buildEnvelope(r, {.release = true}).has_value()) << "no session key";
}

TEST_F(EnvelopeTest, SessionBodiesCarryOnlyTheirMembers) {
    NetRequest r;
    r.data = {{"actionid", 9999}, {"c_pub", "pub"}, {"serverId", 3}, {"Token", "uc"},
              {"user_id", "u1"},  {"appId", 1024},  {"Gold", 1}};
    // Comparing the whole object shows that Gold is left out and how the rest is named: Token goes
    // out as jwt, and the number 9999 becomes the text "9999" in act_id.
    auto body = parseJson(*buildEnvelope(r, {}))->as_object();
    EXPECT_EQ(body, (json::object{{"version", "1.8"},
                                  {"c_pub", "pub"},
                                  {"server_id", 3},
                                  {"act_id", "9999"},
                                  {"jwt", "uc"},
                                  {"user_id", "u1"},
                                  {"app_id", 1024}}));
    r.data["actionid"] = 9998;
    body = parseJson(*buildEnvelope(r, {}))->as_object();
    EXPECT_FALSE(body.contains("user_id"));
    EXPECT_EQ(body.at("act_id"), "9998");
}

TEST_F(EnvelopeTest, HeadersAndTimeOutsOfAPost) {
    client->runtime().jwt = "tok";
    net().action(12000, {}, record());
    const auto& req = http.sent.at(0).request;
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.url, "http://game.test/frontend/forward");
    EXPECT_EQ(req.timeoutMs, 20000);
    // The token set above appears in none of the headers, since the whole list is compared.
    EXPECT_EQ(req.headers,
              (platform::HttpHeaders{
                  {"Content-Type", "application/json"}, {"Accept-Language", "zh-CN"}, {"X-Client-ID", "client-1"}}));
    net().action(kTokenRefresh, {}, record());
    EXPECT_EQ(http.sent.at(1).request.url, "http://game.test/frontend/jwt_action");
}

TEST_F(EnvelopeTest, CommonFieldsAndTheSessionIdOfTheLastAnswer) {
    client->runtime().jwt = "tok";
    client->serverClock().sync(1700000000);
    // The caller gives a Ver of its own here, and the common fields win: the text carries 1.001.
    net().action(kLogin, {{"Ver", "overwritten"}}, record());
    auto text = requestText(0);
    EXPECT_FALSE(text.contains("Sess")) << "the login of a new session has none yet";
    EXPECT_EQ(text.at("actionid"), 10000);
    EXPECT_EQ(text.at("ActId"), 10000);
    EXPECT_EQ(text.at("Ver"), 1.001);
    EXPECT_EQ(text.at("serverId"), 3);
    EXPECT_EQ(text.at("appId"), 1024);
    EXPECT_EQ(text.at("Token"), "tok");
    EXPECT_EQ(text.at("Lang"), "en");
    EXPECT_EQ(text.at("T"), 1700000000);
    EXPECT_EQ(text.at("RetailId"), 9);
    http.answer(0, ok({{"SysTime", 1700000100}}));
    // The first answer brings the session id that later requests carry, and its SysTime moves the
    // server clock on by 100 seconds.
    EXPECT_EQ(client->runtime().Sess, "sess-1");
    EXPECT_EQ(client->serverClock().getNowTime(), 1700000100);

    net().action(12000, {}, record());
    EXPECT_EQ(requestText(1).at("Sess"), "sess-1");
}

TEST_F(EnvelopeTest, DistributionRequestsGoPlainWithoutSession) {
    client->runtime().jwt = "tok";
    client->mod<NetProtocol>().actionForDistribute({.actionId = 9004, .callBackFunc = record()});
    const auto& req = http.sent.at(0).request;
    EXPECT_EQ(req.url, "http://game.test/frontend/distribute");
    const auto body = http.body(0);
    EXPECT_EQ(body.at("data"), R"({"ActionId":9004})");
    EXPECT_EQ(body.at("act_id"), "qorn_route_1024");
    EXPECT_EQ(body.at("app_id"), 1024);
    EXPECT_EQ(body.at("version"), "1.8");
    // Although runtime holds a token, it is left out, and the text above carries the action id
    // without the common fields.
    EXPECT_FALSE(body.contains("jwt"));
    EXPECT_FALSE(body.contains("Token"));
    // Its answer is plain too; its session id is not kept.
    http.answer(0, answerText(json::object{{"Code", 0}, {"Sess", "x"}, {"Data", json::object{{"Servers", 2}}}}));
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(last.at("Servers"), 2);
    EXPECT_FALSE(client->runtime().Sess.has_value());
}

struct Partial {
    std::int64_t Gold = 0;
    std::string Name;
};
JSON_FIELDS(Partial, Gold, Name)

TEST_F(EnvelopeTest, TypedFormReadsTheAnswerLeniently) {
    Partial got;
    net().action<Partial>(12114, Partial{.Gold = 3}, Callback<const Partial&>([&got](const Partial& p) { got = p; }));
    EXPECT_EQ(requestText(0).at("Gold"), 3);
    // Gold comes as text and lands in an integer member as 42, which a strict reader would refuse.
    http.answer(0, ok({{"Gold", "42"}, {"Name", "Li"}}));
    EXPECT_EQ(got.Gold, 42);
    EXPECT_EQ(got.Name, "Li");
}

TEST_F(EnvelopeTest, WhatRidesOnEveryAnswerArrivesInOrderBeforeTheCallback) {
    // inner is a copy taken while the lambda is built, before the assignment replaces the hook. A
    // capture by reference would make the hook call itself without end.
    services.hooks.setCurrRewardData =
        [this, inner = services.hooks.setCurrRewardData](const std::vector<RemainItem>& items) {
            EXPECT_EQ(answers, 0) << "holdings are up to date before the callback";
            inner(items);
        };
    net().action(12000, {}, record());
    rec.calls.clear();
    http.answer(0, ok({{"RemainList", json::array{json::object{{"ItemId", 1}, {"Num", 9}},
                                                  json::object{{"ItemId", 2}, {"Num", 1}, {"ActivityId", 5}}}},
                       {"Extra", json::object{{"beauty", json::array{4, 5}}, {"mainTask", 6}}},
                       {"DayOnlineDuration", 100}}));
    const std::vector<std::string> expected{"setCurrRewardData", "refreshRedPoint",         "check_red_dot",
                                            "setWivesInfo 2",    "checkMainTaskComplete 6", "setMainTaskServerData",
                                            "setOnlineTime 100"};
    std::vector<std::string> parts;
    // The loading and back key calls are left out, so the comparison fixes the order of the others
    // alone.
    for (const auto& c : rec.calls)
        if (c.rfind("removeLoading", 0) != 0 && c != "enableBack") parts.push_back(c);
    EXPECT_EQ(parts, expected);
    ASSERT_EQ(rec.rewards.size(), 1u) << "activity items stay with their activity";
    EXPECT_EQ(rec.rewards[0].Num, 9);
    EXPECT_TRUE(rec.redPoints.points.empty()) << "no RedPoint still refreshes, with an empty map";
    EXPECT_EQ(answers, 1);
}

TEST_F(EnvelopeTest, TheLoginSkipsTheCommonParts) {
    net().action(kLogin, {}, record());
    rec.calls.clear();
    // The answer does carry a RedPoint, so the missing refresh is due to the login's id and not to
    // an answer without one.
    http.answer(0, ok({{"RedPoint", json::object{{"Mail", 1}}}}));
    EXPECT_FALSE(rec.saw("refreshRedPoint"));
    EXPECT_EQ(answers, 1);
}

TEST_F(EnvelopeTest, AForcedUpdateEndsTheSessionExceptOnTheVersionQuery) {
    rec.updateState = 2;
    net().action(12000, {}, record());
    http.answer(0, ok({{"FUV", "[10086,10090]"}}));
    EXPECT_TRUE(rec.saw("netErrorBox 2 -1004"));
    EXPECT_EQ(answers, 0);

    net().actionForDistribute({.actionId = kVersionQuery, .callBackFunc = record()});
    http.answer(1, ok({{"FUV", "[10086]"}}));
    EXPECT_EQ(answers, 1);
}

TEST_F(EnvelopeTest, ActivityConfigurationsAreAcknowledgedUntilAnAnswerWithoutThem) {
    // The members of ActivityCfgsRP are lists of configurations, except the image address, which
    // is a plain string and yields no code.
    const json::object cfgs{
        {"ActivityCfgsRP", json::object{{"7", json::array{json::object{{"Id", 1}, {"Version", 2}, {"CfgCode", "c1"}}}},
                                        {"UniversalActivityImgUrl", "http://img"}}}};
    net().action(12000, {}, record());
    http.answer(0, ok(cfgs));
    EXPECT_TRUE(rec.saw("settingsCacheStart"));
    EXPECT_EQ(answers, 0) << "the callback waits for the settings cache";
    rec.cacheDone();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(client->mod<DataNetMod>().pendingCfgCodes(), (json::array{"c1"}));

    net().action(kSettingsRefresh, {}, record());
    EXPECT_EQ(requestText(1).at("CfgCodeStr"), (json::array{"c1"}));
    auto more = cfgs;
    // c2 is new and c1 comes twice more, once in list 7 and once in list 8. Each code is kept
    // once, in the order in which it first came, which gives c1, c2.
    more["ActivityCfgsRP"].as_object()["8"] =
        json::array{json::object{{"CfgCode", "c2"}}, json::object{{"CfgCode", "c1"}}};
    http.answer(1, ok(more));
    EXPECT_EQ(answers, 2) << "the settings refresh itself calls back at once";
    EXPECT_EQ(client->mod<DataNetMod>().pendingCfgCodes(), (json::array{"c1", "c2"}));

    // The answer without configurations is what empties the list, so codes are repeated until one
    // comes. The request after it has no CfgCodeStr at all rather than an empty one.
    net().action(12000, {}, record());
    http.answer(2, ok());
    EXPECT_TRUE(client->mod<DataNetMod>().pendingCfgCodes().empty());
    net().action(12000, {}, record());
    EXPECT_FALSE(requestText(3).contains("CfgCodeStr"));
}

TEST_F(EnvelopeTest, LoopTimersEndWithTheNetworkCleanUp) {
    int ticks = 0;
    net().cancelLoopAction();  // nothing started: nothing happens
    net().actionForLoop(
        1000, [&ticks] { ++ticks; }, -1);
    // Ticks fall at 1, 2 and 3 seconds; the extra 0.1 keeps the third off the edge of the time
    // span.
    seconds(3.1);
    EXPECT_EQ(ticks, 3);
    client->mod<DataNetMod>().cleanNetWork();
    seconds(2);
    EXPECT_EQ(ticks, 3);
    net().actionForLoop(
        1000, [&ticks] { ++ticks; }, -1);
    // The timer cancelled by the clean-up is no longer counted, and a new one can start
    // afterwards.
    EXPECT_EQ(net().loopTimers(), 1u);
}

TEST(Credentials, NeverReachTheLog) {
    // Credentials lie at the top, in a nested object and in an object within a list, and one jwt
    // is a number: removal goes by name, not by type or depth, and the other members stay in
    // place.
    const auto v =
        parseJson(R"({"Token":"t","jwt":"j","Gold":1,"Data":{"Sess":"s","SK":"k","List":[{"jwt":1,"A":2}]}})");
    EXPECT_EQ(dumpJson(withoutCredentials(*v)), R"({"Gold":1,"Data":{"List":[{"A":2}]}})");
}

TEST(Hooks, EveryHookIsNamedWhenMissing) {
    NetHooks empty;
    // A hook added to NetHooks raises this count, and RecordingHooks then has to supply it too, or
    // the second check fails.
    EXPECT_EQ(missingHooks(empty).size(), 28u);
    RecordingHooks rec;
    EXPECT_TRUE(missingHooks(rec.make()).empty());
}

}  // namespace
}  // namespace ost::session::test
