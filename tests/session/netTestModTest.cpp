// The region test: the fastest open address wins, a fast answer ends the test, closed regions are retried.
#include <gtest/gtest.h>

#include "base/codings.hpp"
#include "netFixture.hpp"
#include "session/net/netProtocol.hpp"
#include "session/net/netTestMod.hpp"
#include "session/net/urlTools.hpp"

namespace ost::session::test {
namespace {

// Builds the answer with its inner part as JSON text. The recommendation is left out altogether
// when none is given, which is not the same as recommending region 0.
std::string probeAnswer(std::int64_t open, std::optional<std::int64_t> recommend = {}) {
    json::object data{{"IsOpen", open}, {"IsWarnPrivacy", 0}};
    if (recommend) data["RecommendRegionAppId"] = *recommend;
    return dumpJson(json::object{{"data", dumpJson(json::object{{"Code", 0}, {"Data", data}})}});
}

struct NetTestModTest : NetFixture {
    // Two regions with three addresses. A full test probes them in this order, so requests 0 and 1
    // belong to the first region and request 2 to the second.
    NetRegions regions{{NetRegion{.urls = {"https://a1/frontend/", "https://a2/frontend/"}, .appId = 1024},
                        NetRegion{.urls = {"https://b1/frontend/"}, .appId = 2048}}};
    int done = 0;
    NetTestModTest() { client->provide(regions); }
    NetTestMod& test() { return client->mod<NetTestMod>(); }
    void launch() {
        test().launchTest([this] { ++done; });
    }
};

TEST_F(NetTestModTest, FirstRunPicksTheFastestOpenAddressThenFollowsTheRecommendation) {
    launch();
    ASSERT_EQ(http.sent.size(), 3u);
    EXPECT_EQ(http.sent[0].request.url, "https://a1/frontend/distribute");
    EXPECT_EQ(http.sent[0].request.timeoutMs, 4000);
    EXPECT_EQ(http.body(0).at("act_id"), "qorn_route_1024");
    EXPECT_EQ(http.body(0).at("data"), R"({"ActionId":9002})");
    EXPECT_TRUE(rec.saw("waiting"));
    frames(6);  // 100 ms: not fast enough to end the test
    // The second address answers first and recommends application 2048, which is the second
    // region.
    http.answer(1, probeAnswer(1, 2048));
    frames(2);
    http.answer(0, probeAnswer(1));
    // The test ends with this answer, because no probe is left waiting. The second region reports
    // itself closed, yet the recommendation still leads to it.
    http.answer(2, probeAnswer(0));
    EXPECT_EQ(done, 1);
    // Region and address indexes in the record count from 1, while positions in `testRecoder`
    // count from 0.
    EXPECT_EQ(test().getInUseRegionIndex(), 2) << "the recommended region, which has a test result";
    EXPECT_FALSE(test().getSavedData().isFirstTest);
    EXPECT_EQ(test().getSavedData().isNeedPrivacy, 0);
    EXPECT_TRUE(rec.saw("waiting off"));

    // Without the recommendation the second address of the first region would have won.
    const auto& first = test().getSavedData().testRecoder.at(0);
    EXPECT_EQ(first.urlIndex, 2);
    EXPECT_EQ(first.openState, 1);
    // Read back from the file, to show that the choice was saved and does not live in memory
    // alone.
    const auto saved = fromJsonText<NetTestRecord>(*client->files().readFile("netTest.json"));
    EXPECT_EQ(saved.inUseRegionIndex, 2);
}

TEST_F(NetTestModTest, AFastAnswerEndsTheTestAtOnce) {
    launch();
    // About 33 ms at 60 frames a second. That is fast enough to end the test, while the 100 ms of
    // the test above is not.
    frames(2);
    http.answer(1, probeAnswer(1));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(http.waiting(), 0u) << "the other probes are cancelled";
    EXPECT_EQ(test().getInUseRegionIndex(), 1);
    EXPECT_EQ(test().getBestPoolUrl(), "https://a2/frontend/");
    // The address tools take the test's choice, so later game requests go to the address that won.
    EXPECT_EQ(client->mod<UrlTools>().getUrl(), "https://a2/frontend/");
    EXPECT_EQ(test().getSavedData().testRecoder.at(1).openState, 0) << "unanswered addresses are not open";
}

TEST_F(NetTestModTest, NothingOpenOffersARetry) {
    launch();
    // The retry is offered only after the last of the three probes has failed.
    for (std::size_t i = 0; i < 3; ++i) http.fail(i);
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(rec.saw("netTestRetry"));
    rec.lastButton();
    EXPECT_EQ(http.sent.size(), 6u) << "the full test runs anew";
    // The second round added requests 3 to 5, so index 5 is the second region's address again. Its
    // immediate answer ends the test.
    http.answer(5, probeAnswer(1));
    EXPECT_EQ(done, 1);
}

TEST_F(NetTestModTest, LaterRunsProbeTheRegionInUseTwiceWhenClosed) {
    // Must be written before the first access to the module. It marks the first run as done and
    // names region 2, so a single address is probed.
    client->files().writeFile("netTest.json", R"({"isFirstTest":false,"inUseRegionIndex":2,"inUseUrlIndex":1})");
    launch();
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(http.sent[0].request.url, "https://b1/frontend/distribute");
    http.answer(0, probeAnswer(0));
    ASSERT_EQ(http.sent.size(), 2u) << "a second pass";
    http.answer(1, probeAnswer(0));
    // Two closed answers finish the test and keep the region, so a returning player is not held up
    // here.
    EXPECT_EQ(done, 1) << "the second pass goes on whatever the state";
    EXPECT_EQ(test().getInUseRegionIndex(), 2);
}

TEST_F(NetTestModTest, AnUnreadableRecordStartsOverWithTheFullTest) {
    client->files().writeFile("netTest.json", "{broken");
    launch();
    EXPECT_EQ(http.sent.size(), 3u);
    // Goes just past the 4000 ms allowed for a probe, with no answer given to any of them.
    seconds(4.1);
    EXPECT_EQ(http.waiting(), 0u) << "the whole test ends after 4 s";
}

struct UrlToolsTest : NetFixture {
    UrlToolsTest() {
        auto s = devSettings();
        s.ISTEST = 2;
        s.hosts.cdn = {"cdn1.test", "cdn2.test", "cdn3.test"};
        s.hosts.resource = "https://res.test/";
        s.hosts.share = "https://share.test";
        s.hosts.social = {{"en", "https://social/en"}, {"ru", "https://social/ru"}};
        // The client receives its settings when it is made, so changed hosts need a new client.
        remake(s);
    }
    UrlTools& urls() { return client->mod<UrlTools>(); }
};

TEST_F(UrlToolsTest, UpdateHostsWrapAndTheTestApplicationHasItsOwnPath) {
    EXPECT_EQ(urls().getUpdateUrl(), "https://cdn1.test/update/");
    EXPECT_EQ(urls().getUpdateUrl(1), "https://cdn2.test/update/");
    // The index wraps at the number of hosts: 3 % 3 is 0, the first one.
    EXPECT_EQ(urls().getUpdateUrl(3), "https://cdn1.test/update/");
    rec.me.appId = 1021;
    EXPECT_EQ(urls().getUpdateUrl(2), "https://cdn3.test/updatetest/");
}

TEST_F(UrlToolsTest, NoticeMusicSocialAndShareAddresses) {
    clock.ms = 5;
    // The file name joins application, retail id and language. The number after the question mark
    // keeps a cached copy from being used; a clock of 5 ms appears there as 5000.
    EXPECT_EQ(urls().getNoticeUrl(), "http://content.test/site/notice/out_game_notice/1024_9_en.json?5000");
    EXPECT_EQ(urls().musicUrl(), "https://res.test/");
    // The login's address takes precedence over the resource host as soon as it is there.
    rec.musicUrl = "https://music.from.login/";
    EXPECT_EQ(urls().musicUrl(), "https://music.from.login/");
    EXPECT_EQ(urls().getFBUrl(), "https://social/en");
    rec.me.langCode = "ru";
    EXPECT_EQ(urls().getFBUrl(), "https://social/ru");
    // A language without a page of its own falls back to the English one.
    rec.me.langCode = "ja";
    EXPECT_EQ(urls().getFBUrl(), "https://social/en");

    EXPECT_EQ(urls().getShareUrl(1, "42"), "https://share.test/?heroid=42&lang=0");
    EXPECT_FALSE(urls().getShareUrl(3).has_value());
    const auto invite = urls().getShareUrl(2);
    ASSERT_TRUE(invite);
    // The text after `p=` is base64 around the encoded JSON, so undoing the base64 must give
    // exactly what `shareUrlEncode` returns. In it the server is the id and the name joined, 3 and
    // Jade.
    const auto coded = *crypto::base64Decode(invite->substr(std::string("https://share.test/?p=").size()));
    EXPECT_EQ(coded, shareUrlEncode(R"({"username":"Li Wei","server":"3Jade","codes":"AB12","lang":0})"));
    // A space becomes a plus, and a letter outside ASCII is escaped byte by byte. The underscore
    // is escaped too, while the dot and the hyphen stay as they are.
    EXPECT_EQ(shareUrlEncode("a b/\xC3\xA9.-_"), "a+b%2F%C3%A9.-%5F");
}

TEST_F(NetTestModTest, ADistributionRequestMayNameItsRegion) {
    // The region index counts from 1, so 2 selects the second region. Its application id 2048
    // replaces the 1024 of the identity in the body and in the route name.
    client->mod<NetProtocol>().actionForDistribute({.actionId = 9005, .RegionId = 2});
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(http.sent[0].request.url, "https://b1/frontend/distribute");
    EXPECT_EQ(http.body(0).at("app_id"), 2048);
    EXPECT_EQ(http.body(0).at("act_id"), "qorn_route_2048");
}

}  // namespace
}  // namespace ost::session::test
