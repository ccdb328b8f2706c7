// A minister's growth through the real wire against the stand-in: attribute items, books and the group halo each
// reach the minister's record, are paid once, and change nothing when the bag cannot pay.

#include <gtest/gtest.h>

#include "courtFixture.hpp"
#include "modules/economy/itemMod.hpp"
#include "standin/store.hpp"

namespace ost::modules::test {
namespace {

struct MinisterGrowthWireTest : CourtWireFixture {
    MinisterMod& ministers() { return mod<MinisterMod>(); }
    const RoleCounsellor& minister(std::int64_t id) { return *ministers().get_minister_info(id); }

    // Replaces the role's whole bag on the server. The ASSERT leaves only the lambda, so without a
    // role nothing is stored and the test goes on to its next step.
    void giveItems(const json::object& bag) {
        server.withStore([&](standin::Store& store) {
            const auto role = store.roleOf(std::stoll(rec.me.uid), kServer);
            ASSERT_TRUE(role);
            store.setFeatureState(role->roleId, "bag", bag);
        });
    }
    bool use(std::int64_t minister, std::int64_t item, std::int64_t count) {
        bool answered = false;
        mod<ItemMod>().action10302(minister, item, count,
                                   {[&](const ItemUseAnswer&) { answered = true; }, life.owner()});
        // The callback writes to a local by reference, so the answer must be in before this method
        // returns.
        settle();
        return answered;
    }
};

TEST_F(MinisterGrowthWireTest, ItemsRaiseTheirAttributesOnceAndAnUnpaidUseChangesNothing) {
    ministers();
    login();
    giveItems({{"201", {{"ItemId", 201}, {"Num", 3}}}, {"205", {{"ItemId", 205}, {"Num", 1}}}});
    login();
    // minister() returns a reference into the live record; `auto` takes a copy, which keeps the
    // old values for comparison.
    const auto before = minister(2);
    const auto power = mod<session::RoleMod>().getRolePower();
    ASSERT_TRUE(use(2, 201, 3));  // force only
    EXPECT_EQ(minister(2).PillAdd, (std::vector<std::int64_t>{3, 0, 0, 0}));
    EXPECT_EQ(minister(2).attribute(1), before.attribute(1) + 3);
    EXPECT_EQ(minister(2).attribute(2), before.attribute(2));
    EXPECT_GT(mod<session::RoleMod>().getRolePower(), power);
    ASSERT_TRUE(use(2, 205, 1));  // every attribute
    // Item 205 adds one point to each of the four attributes, on top of the three force points
    // from item 201.
    EXPECT_EQ(minister(2).PillAdd, (std::vector<std::int64_t>{4, 1, 1, 1}));

    EXPECT_FALSE(use(2, 201, 1)) << "none left";
    EXPECT_FALSE(use(2, 502, 1)) << "a book item is no attribute item";
    EXPECT_FALSE(use(40, 201, 1)) << "a minister the role does not have";
    login();
    EXPECT_EQ(minister(2).PillAdd, (std::vector<std::int64_t>{4, 1, 1, 1})) << "the server kept what was credited";
}

TEST_F(MinisterGrowthWireTest, ABookRisesOnceForItsItemAndIsRefusedWithoutIt) {
    ministers();
    login();
    giveItems({{"501", {{"ItemId", 501}, {"Num", 1}}}});
    login();
    const auto level = [&] {
        for (const auto& book : minister(2).Talent)
            if (book.size() >= 2 && book[0] == 2) return book[1];
        // Zero means that book 2 is missing, which the check for level 1 below would catch.
        return std::int64_t(0);
    };
    ASSERT_EQ(level(), 1);
    std::int64_t answered = 0;
    ministers().action10102(2, 2, 1, {[&](std::int64_t lv, std::int64_t) { answered = lv; }, life.owner()});
    settle();
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(bag[501], 0) << "the force book was spent";
    answered = 0;
    // Both requests go out before one settle() and share `answered`, so it stays 0 only if neither
    // is accepted.
    ministers().action10102(2, 2, 1, {[&](std::int64_t lv, std::int64_t) { answered = lv; }, life.owner()});
    ministers().action10102(2, 2, 3,
                            {[&](std::int64_t lv, std::int64_t) { answered = lv; }, life.owner()});  // no experience
    settle();
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(level(), 2);
}

TEST_F(MinisterGrowthWireTest, AHaloRisesALevelForItsItemsAndIsRefusedWhenShort) {
    ministers();
    login();
    server.withStore([&](standin::Store& store) {
        const auto role = store.roleOf(std::stoll(rec.me.uid), kServer);
        ASSERT_TRUE(role);
        // This is a copy of the stored court, so the added minister counts only after
        // setFeatureState() writes it back. The dereference needs a court state to exist already.
        auto court = *store.featureState(role->roleId, "court");
        court["Counsellors"].as_object()["11"] = {{"CounsellorId", 11}, {"Lv", 1}, {"Talent", json::array{}}};
        store.setFeatureState(role->roleId, "court", court);
        store.setFeatureState(role->roleId, "bag", {{"533", {{"ItemId", 533}, {"Num", 15}}}});
    });
    login();
    ASSERT_TRUE(minister(11).unlocked());
    std::optional<std::int64_t> halo;
    const auto raise = [&] {
        // Clearing the value first keeps an earlier success from hiding a refusal.
        halo.reset();
        ministers().action10105(11, {[&](std::int64_t lv, const std::vector<session::RemainItem>&) {
                                         halo = lv;
                                         // The callback puts the level into the client's record
                                         // itself; the login at the end shows that the server
                                         // holds the same level.
                                         ministers().setMinisterInfo(11, "HaloLv", lv);
                                     },
                                     life.owner()});
        settle();
    };
    raise();
    EXPECT_EQ(halo, 1);
    EXPECT_EQ(minister(11).HaloLv, 1);
    // One level costs ten: 15 - 10 = 5, too few for a second.
    EXPECT_EQ(bag[533], 5);
    raise();
    EXPECT_FALSE(halo) << "ten items a level, five held";
    login();
    EXPECT_EQ(minister(11).HaloLv, 1);
}

}  // namespace
}  // namespace ost::modules::test
