// The paid and marshal minister offers: which window is current and running, the store's red points, the display
// records of ministers, and the exchange's answer.

#include <gtest/gtest.h>

#include "courtFixture.hpp"
#include "modules/court/ministerOffers.hpp"

namespace ost::modules::test {
namespace {

// Time windows are fed to the paid and marshal offers, and the tests ask which one is current,
// whether a red point shows and what an exchange hands on. start() loads ministers from a login
// record, and the bag is then set directly, so no request is needed except in the exchange test.
// Paid offers take their times as text, which at() builds from the login's clock, while marshal
// offers take plain seconds. Both depend on the minister module, which decides who is already
// acquired.
struct OffersTest : CourtRecordFixture {
    PaidMinisterMod& paid() { return mod<PaidMinisterMod>(); }
    MarshalMinisterMod& marshal() { return mod<MarshalMinisterMod>(); }
    /// The server's wall-clock text of `seconds` after the login's clock.
    static std::string at(std::int64_t seconds) {
        // The text is eight hours ahead of UTC. Shifting first and then using gmtime_r keeps the
        // host's own time zone out of it: a moment at 08:00 UTC is written as 16:00:00.
        const std::time_t t = std::time_t(kNow + seconds + 8 * 3600);
        std::tm tm{};
        gmtime_r(&t, &tm);
        char out[32];
        std::strftime(out, sizeof out, "%Y-%m-%d %H:%M:%S", &tm);
        return out;
    }
};

constexpr const char* kMinisterOffersRecord = R"({"RoleData": {"Power": 0, "VipLv": 0},
    "RoleCounsellor": [{"CounsellorId": 1, "IsLock": 0}, {"CounsellorId": 14, "IsLock": 0,
        "Talent": [[19, 7], [23, 1], [55, 1], [63, 1]]}, {"CounsellorId": 15,
        "Talent": [[6, 1], [26, 1], [46, 1], [76, 1], [19, 3]]}]})";

TEST_F(OffersTest, TheCurrentOfferIsTheEarliestThatHasNotEnded) {
    start(kMinisterOffersRecord);
    EXPECT_FALSE(paid().isActivity(3)) << "nothing fed yet";
    // For type 3 the first window has ended, the second is running and the third is yet to come.
    // Type 2 starts exactly now, and type 9 must not disturb the others.
    paid().updateData({{.ActivityType = 3, .StartTime = at(-7200), .EndTime = at(-3600)},
                       {.ActivityType = 3, .StartTime = at(-60), .EndTime = at(3600)},
                       {.ActivityType = 3, .StartTime = at(600), .EndTime = at(7200)},
                       {.ActivityType = 2, .StartTime = at(0), .EndTime = at(3600)},
                       {.ActivityType = 9, .StartTime = at(-60), .EndTime = at(3600)}});
    EXPECT_TRUE(paid().isActivity(3)) << "the ended one is passed over";
    EXPECT_EQ(paid().getEndTime(3), kNow + 3600);
    EXPECT_FALSE(paid().isActivity(2)) << "a start equal to now has not begun";
    // The first ten characters are the day, and positions 4 and 7 hold its dashes, which are shown
    // as dots.
    EXPECT_EQ(paid().getDate(3), at(-60).substr(0, 10).replace(4, 1, ".").replace(7, 1, ".") + " to " +
                                     at(3600).substr(0, 10).replace(4, 1, ".").replace(7, 1, "."));
    ASSERT_TRUE(paid().getOptions(2));
    EXPECT_EQ(paid().getOptions(2)->itemIcon, "assets/unpack/icon/props/icon/533.png");
    EXPECT_FALSE(paid().getOptions(4));

    // The running window is listed second, behind one that starts in ten seconds, so being first
    // in the list is not enough. Unlike the paid offers, a marshal offer has begun at its very
    // start second.
    marshal().updateActivity({{.StartDate = kNow + 10, .EndDate = kNow + 20, .CounsellorIdList = {17}},
                              {.StartDate = kNow, .EndDate = kNow + 20, .CounsellorIdList = {18, 19}}});
    EXPECT_TRUE(marshal().onActivity()) << "a start equal to now counts";
    EXPECT_EQ(marshal().getActivityData().CounsellorIdList, (std::vector<std::int64_t>{18, 19}));

    start(kMinisterOffersRecord);
    EXPECT_FALSE(paid().isActivity(3)) << "a login empties the offers";
    EXPECT_FALSE(marshal().onActivity());
}

TEST_F(OffersTest, RedPointsNeedTenItemsAndALockedMinister) {
    start(kMinisterOffersRecord);
    bag[533] = 10;
    EXPECT_TRUE(paid().isRedPoint(2)) << "11, 12, 13 and 16 are locked";
    bag[533] = 9;
    EXPECT_FALSE(paid().isRedPoint(2));
    bag[533] = 10;
    // Despite the field's name, 1 marks a minister as acquired here. The ten items are back in the
    // bag, so only the missing locked minister can switch the point off.
    for (std::int64_t id = 11; id <= 16; ++id) mod<MinisterMod>().setMinisterInfo(id, "IsLock", 1);
    EXPECT_FALSE(paid().isRedPoint(2)) << "every minister of group 2 acquired";

    EXPECT_FALSE(marshal().isRedPoint()) << "no exchange list";
    bag[534] = 10;
    // Minister 14 is in the login record and 18 is not; one locked minister in the list is enough.
    marshal().updateActivity({{.StartDate = kNow, .EndDate = kNow + 20, .CounsellorIdList = {14, 18}}});
    ASSERT_TRUE(marshal().onActivity());
    EXPECT_EQ(marshal().getItemNum().need, 10);
    EXPECT_TRUE(marshal().isRedPoint()) << "18 is locked";
}

TEST_F(OffersTest, DisplayRecordsOfATypeKeepEachMinistersBookLevels) {
    start(kMinisterOffersRecord);
    const auto list = paid().getMinisterData(2);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list.front().id, 11) << "ascending ids";
    // The six ids run from 11 to 16, so index 3 is minister 14 and index 4 is minister 15.
    const auto& niko = list[3];
    const auto& orin = list[4];
    ASSERT_EQ(niko.id, 14);
    EXPECT_EQ(niko.specialty, "Force, Politics, Charm");
    EXPECT_EQ(orin.specialty, "");
    EXPECT_EQ(niko.dialogue, "Command me as you will.") << "the shorter line";
    EXPECT_EQ(niko.tBook.front().row.Id, 19);
    // Both ministers own book 19, at level 7 and level 3, so a level looked up by book id alone
    // would be wrong for one of them.
    EXPECT_EQ(niko.tBook.front().lv, 7);
    EXPECT_EQ(orin.tBook.back().row.Id, 19);
    EXPECT_EQ(orin.tBook.back().lv, 3) << "the shared book at its own level";
    // A book's value is its star level times its own level.
    EXPECT_EQ(niko.tBook.front().value, niko.tBook.front().row.StarLevel * 7);
    EXPECT_EQ(niko.isAcquired, true) << "every minister of the login record is unlocked";
    EXPECT_FALSE(list[2].isAcquired) << "13 is not";
    EXPECT_NE(niko.totalCapacity.find("Total aptitude: "), std::string::npos);

    const auto one = paid().getMinisterData(99, 15);
    ASSERT_EQ(one.size(), 1u) << "with an id the type is not used";
    EXPECT_EQ(one.front().id, 15);
}

TEST_F(OffersTest, TheExchangeHandsOnTheFirstRewardWithoutAMinister) {
    start(kMinisterOffersRecord);
    std::optional<session::RemainItem> got;
    int calls = 0;
    paid().action11908({{"CounsellorId", 16}}, {[&](const std::optional<session::RemainItem>& e) {
                                                    got = e;
                                                    ++calls;
                                                },
                                                life.owner()});
    EXPECT_EQ(lastRequest().at("CounsellorId"), json::value(16)) << "the request goes unchanged";
    EXPECT_FALSE(mod<MinisterMod>().get_minister_info(16)->unlocked());
    // The first entry names a minister and is passed over, so the callback gets item 533. Both
    // entries still go through the record, which is why minister 16 is unlocked once the callback
    // has run.
    answer(R"({"RemainList": [{"ItemId": 1000, "Num": 1, "CounsellorId": 16}, {"ItemId": 533, "Num": 2}]})");
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->ItemId, 533);
    EXPECT_TRUE(mod<MinisterMod>().get_minister_info(16)->unlocked()) << "the reward list unlocked it first";
}

}  // namespace
}  // namespace ost::modules::test
