// Red points: refreshes from the server, local values, short and universal-activity keys, and the right-hand list.
#include <gtest/gtest.h>

#include "frame/featureRegistry.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/registries/redPointChecks.hpp"
#include "sessionFixture.hpp"

namespace ost::session::test {
namespace {

// Drives RedPointMod on a test client and records the "updateRedBall" events as pairs of key and
// shown flag, in order of dispatch. The constructor registers two checks and the listener before a
// test reaches the module. refresh() empties the record first, so what shown() then finds comes
// from that refresh, while getRedPoint() is asked separately for the stored value.
struct RedPointTest : SessionFixture {
    std::vector<std::pair<std::string, bool>> heard;
    RedPointTest() {
        auto& checks = frame::registered<RedPointChecks>(*client);
        checks.add("Ram", [] { return true; });
        checks.add("Hor", [] { return false; });
        client->events().addEventListener<RedBallEvent>(
            "updateRedBall", [this](RedBallEvent& e) { heard.emplace_back(e.key, e.isShow); });
    }
    RedPointMod& points() { return client->mod<RedPointMod>(); }
    void refresh(std::string_view map) {
        heard.clear();
        points().refreshRedPoint(parseJson(map)->get_object());
    }
    // The last announcement of a key wins. A key that was not announced gives an empty optional,
    // so EXPECT_FALSE(shown(k)) demands silence, whereas EXPECT_EQ(shown(k), false) demands an
    // event that hides it.
    std::optional<bool> shown(const std::string& key) const {
        std::optional<bool> last;
        for (const auto& [k, v] : heard)
            if (k == key) last = v;
        return last;
    }
};

TEST_F(RedPointTest, AnEmptyRefreshHidesEveryFullNameKeyAndKeepsLocalValues) {
    points().setRedPoint("mail", 1);
    refresh("{}");
    // Counts events, not distinct keys, and includes those for the two checks added in the
    // constructor.
    EXPECT_EQ(heard.size(), 34u);
    EXPECT_EQ(shown("dailyTask"), false);
    EXPECT_EQ(shown("harem"), false);  // "marry" is announced for the harem building
    EXPECT_FALSE(shown("marry"));
    EXPECT_EQ(shown("Hor"), false);  // the horse race's own check
    EXPECT_EQ(shown("Ram"), true);   // Ramadan's own check
    EXPECT_TRUE(points().getRedPoint("mail"));
}

TEST_F(RedPointTest, PresenceShowsAKeyWhileOnlyTheValueOneTurnsItOn) {
    refresh(R"({"dailyTask": 0, "marry": 2, "vip": 0, "BarbarianKingVitalityFull": 1, "uni:7": 1, "Valentine1": 1})");
    EXPECT_EQ(shown("dailyTask"), true);
    EXPECT_FALSE(points().getRedPoint("dailyTask"));
    EXPECT_EQ(shown("harem"), true);
    EXPECT_EQ(shown("vip"), true);
    EXPECT_EQ(shown("Bar"), true);
    EXPECT_TRUE(points().getRedPoint("Bar"));
    EXPECT_EQ(shown("uni7"), true);
    EXPECT_EQ(shown("Val"), true);
    EXPECT_TRUE(points().getRedPoint("Val"));
    // Leaves Valentine1 out, so Val is now hidden, and sends uni:7 a second time to show that its
    // short name joins the full names just once.
    refresh(R"({"uni:7": 1})");
    EXPECT_EQ(std::count(points().fullNames().begin(), points().fullNames().end(), "uni7"), 1);
    EXPECT_EQ(shown("Val"), false);
}

TEST_F(RedPointTest, TheRightHandAggregateFollowsItsKeys) {
    points().setRedPoint("timeLimit", 1);
    // The key is announced before its aggregate. The assertion also guards the two index reads
    // below.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], std::make_pair(std::string("timeLimit"), true));
    EXPECT_EQ(heard[1], std::make_pair(std::string("RightRed"), true));
    EXPECT_TRUE(points().getListRedPoint());
    heard.clear();
    points().setRedPoint("timeLimit", 0);
    EXPECT_EQ(shown("RightRed"), false);
    EXPECT_FALSE(points().getListRedPoint());
}

TEST_F(RedPointTest, ACountIsKeptRawAndALoginStartsAfresh) {
    points().setRedPoint("mail", 3);
    EXPECT_FALSE(points().getRedPoint("mail"));
    // Only the value 1 counts as on, so 3 reads as off although it is stored. The null check must
    // end the test here, as the next line dereferences the pointer.
    ASSERT_NE(points().getRedPointLsit("mail"), nullptr);
    EXPECT_EQ(*points().getRedPointLsit("mail"), json::value(3));
    client->events().dispatchEvent("__login");
    EXPECT_EQ(points().getRedPointLsit("mail"), nullptr);
}

}  // namespace
}  // namespace ost::session::test
