// What the court answers for the layers below: unlocks that ride on answers, the unlock counts, the role's power with
// the children's share, the archive's flags, and the names of hooks left empty.

#include <gtest/gtest.h>

#include "courtFixture.hpp"
#include "frame/featureRegistry.hpp"
#include "session/registries/rankSortParts.hpp"
#include "session/registries/unlockCounts.hpp"

namespace ost::modules::test {
namespace {

struct CourtHooksTest : CourtRecordFixture {
    /// The count that the unlock rules read for `kind`.
    std::int64_t unlocked(int kind) {
        // An absent count reads as -1, so a kind that nobody counts cannot pass for a count of 0.
        return frame::registered<session::UnlockCounts>(*client).count(kind).value_or(-1);
    }
};

TEST_F(CourtHooksTest, AnswersUnlockBeautiesAndTheCountsReachTheUnlockRules) {
    start(R"({"RoleData": {"power": 0}, "RoleCounsellor": [{"CounsellorId": 1}, {"CounsellorId": 2}]})");
    EXPECT_EQ(unlocked(2), 2);
    EXPECT_EQ(unlocked(4), 0);
    mod<MinisterMod>().action10104(1, 1, {[] {}, life.owner()});
    // The request just sent is the last one, hence size() - 1. The unlock rides in Extra beside
    // the action's own answer, although the action belongs to a minister.
    http.answer(http.sent.size() - 1, ok({{"Figure", 1}, {"Extra", json::object{{"beauty", json::array{3}}}}}));
    frames(2);
    EXPECT_TRUE(mod<WivesMod>().get_wives_info(3)->unlocked()) << "the answer's Extra unlocked her";
    EXPECT_EQ(unlocked(4), 1);
    // This path unlocks a beauty without any answer, and the count of kind 4 must still rise, from
    // 1 to 2.
    lent.unlockWife(5);
    EXPECT_EQ(unlocked(4), 2);
}

TEST_F(CourtHooksTest, ThePowerCountsTheChildrenAfterTheirLoginStep) {
    std::vector<std::string> order;
    // Both hooks are set before start because the login calls them; they append to the local list
    // by reference.
    court.resetChildren = [&] { order.push_back("children"); };
    court.getChildrenAttribute = [&] {
        order.push_back("children's attributes");
        session::AttributeTotals t;
        // The total of 40 differs from the single attribute of 10, so a power that read the wrong
        // one would fail below.
        t.total = 40;
        t.attrs[0] = 10;
        return t;
    };
    start(R"({"RoleData": {"power": 0}, "RoleCounsellor": [{"CounsellorId": 1}]})");
    // Comparing the whole list also catches a repeated call, not just a wrong order.
    EXPECT_EQ(order, (std::vector<std::string>{"children", "children's attributes"}));
    const auto ministers = mod<MinisterMod>().get_all_attribute();
    EXPECT_EQ(mod<session::RoleMod>().getRolePower(), ministers.total + 40);
    // The argument counts attributes from 1, so 1 reads attrs[0].
    EXPECT_EQ(mod<session::RoleMod>().getRolePower(1), ministers.attrs[0] + 10);
}

TEST_F(CourtHooksTest, TheArchiveKeepsTheCourtsFlags) {
    start(R"({"RoleData": {"power": 0}})");
    session::RankSort stored;
    // No other field is stored, so the sort condition and the wives' flag must come back as their
    // defaults, 1 and 0.
    stored.checkFlagUpgradeTen = json::value(1);
    frame::registered<session::RankSortParts>(*client).restore(stored);
    EXPECT_EQ(mod<MinisterMod>().getMinistersSortCondition(), 1) << "a missing sort condition gives 1";
    EXPECT_EQ(mod<MinisterMod>().getCheckFlag(), 1);
    EXPECT_EQ(mod<WivesMod>().getCheckFlag(), 0);
    mod<MinisterMod>().setMinistersSortCondition(3);
    mod<WivesMod>().setCheckFlag(1);
    const auto saved = frame::registered<session::RankSortParts>(*client).collect();
    EXPECT_EQ(saved.ministerSorte, 3);
    EXPECT_EQ(dumpJson(*saved.checkFlagOneKeyLove), "1");
}

TEST(CourtHooks, EmptyHooksAreNamed) {
    CourtHooks hooks;
    EXPECT_EQ(missingHooks(hooks).size(), 9u);
    // A hook counts as filled once it is set, even though this one returns 0.
    hooks.getItemCount = [](std::int64_t) { return std::int64_t(0); };
    const auto missing = missingHooks(hooks);
    EXPECT_EQ(missing.size(), 8u);
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "getItemCount"), 0);
}

}  // namespace
}  // namespace ost::modules::test
