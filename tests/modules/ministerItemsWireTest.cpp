// Attribute items used on a minister through the real wire against the stand-in: the points reach the minister's
// record and the role's power, the items are spent once, and a use that the bag cannot pay changes nothing.

#include <gtest/gtest.h>

#include "courtFixture.hpp"
#include "modules/economy/itemMod.hpp"
#include "standin/store.hpp"

namespace ost::modules::test {
namespace {

struct MinisterItemsWireTest : CourtWireFixture {
    MinisterMod& ministers() { return mod<MinisterMod>(); }
    const RoleCounsellor& minister(std::int64_t id) { return *ministers().get_minister_info(id); }

    void giveItems(const json::object& bag) {
        server.withStore([&](standin::Store& store) {
            const auto role = store.roleOf(std::stoll(rec.me.uid), kServer);
            ASSERT_TRUE(role);
            store.setFeatureState(role->roleId, "bag", bag);
        });
    }
    bool use(std::int64_t minister, std::int64_t item, std::int64_t count) {
        bool answered = false;
        mod<ItemMod>().action10302(minister, item, count, {[&](const ItemUseAnswer&) { answered = true; }});
        settle();
        return answered;
    }
};

TEST_F(MinisterItemsWireTest, ItemsRaiseTheirAttributesOnceAndAnUnpaidUseChangesNothing) {
    ministers();
    login();
    giveItems({{"201", {{"ItemId", 201}, {"Num", 3}}}, {"205", {{"ItemId", 205}, {"Num", 1}}}});
    login();
    const auto before = minister(2);
    const auto power = mod<session::RoleMod>().getRolePower();
    ASSERT_TRUE(use(2, 201, 3));  // force only
    EXPECT_EQ(minister(2).PillAdd, (std::vector<std::int64_t>{3, 0, 0, 0}));
    EXPECT_EQ(minister(2).attribute(1), before.attribute(1) + 3);
    EXPECT_EQ(minister(2).attribute(2), before.attribute(2));
    EXPECT_GT(mod<session::RoleMod>().getRolePower(), power);
    ASSERT_TRUE(use(2, 205, 1));  // every attribute
    EXPECT_EQ(minister(2).PillAdd, (std::vector<std::int64_t>{4, 1, 1, 1}));

    EXPECT_FALSE(use(2, 201, 1)) << "none left";
    EXPECT_FALSE(use(2, 502, 1)) << "a book item is no attribute item";
    EXPECT_FALSE(use(40, 201, 1)) << "a minister the role does not have";
    login();
    EXPECT_EQ(minister(2).PillAdd, (std::vector<std::int64_t>{4, 1, 1, 1})) << "the server kept what was credited";
}

}  // namespace
}  // namespace ost::modules::test
