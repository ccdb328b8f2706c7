// Children and the minister offers through the real wire against the stand-in: a child is born to a beauty, named,
// educated to its top level, given a degree and married, and counts in the role's power, then and after the next
// login; every children's, marriage and offer action is answered and applied.

#include <gtest/gtest.h>

#include "courtFixture.hpp"
#include "modules/court/ministerOffers.hpp"
#include "standin/store.hpp"

namespace ost::modules::test {
namespace {

// Seconds of waiting that give back one education: the test waits two of these before
// `action11400` and one before the last education.
constexpr std::int64_t kChildrenWireCd = 600;

struct ChildrenWireTest : CourtWireFixture {
    ChildrenMod& children() { return mod<ChildrenMod>(); }
    std::int64_t power() { return mod<session::RoleMod>().getRolePower(); }
    // Beauties have no term of their own here, since their skills reach the power through the
    // attributes of the linked ministers.
    std::int64_t courtPower() {
        return mod<MinisterMod>().get_all_attribute().total + children().get_children_attribute().total;
    }

    /// Gives the role gold and items on the server, as an operator would.
    void grant(std::int64_t gold, const json::object& bagState) {
        // The role is looked up by the uid of the logged-in account, so a login has to come first.
        // The client's `bag` learns nothing here: a count shows up there once the reward list of a
        // later answer carries that item. A failed ASSERT leaves just this lambda, and the calling
        // test goes on.
        server.withStore([&](standin::Store& store) {
            const auto role = store.roleOf(std::stoll(rec.me.uid), kServer);
            ASSERT_TRUE(role);
            // A copy is edited and stored again, so the other fields of the role keep their
            // values; the bag's state, by contrast, comes whole from the caller.
            auto record = *store.featureState(role->roleId, "role");
            record["RoleData"].as_object()["Gold"] = gold;
            store.setFeatureState(role->roleId, "role", record);
            store.setFeatureState(role->roleId, "bag", bagState);
        });
    }
    /// Runs an action and settles; false when its callback did not run.
    template <class Send>
    bool run(Send&& send) {
        // `send` has to pass its `done` on into the action's callback. Checks written inside that
        // callback are silently skipped when it does not run, which is why callers wrap `run` in
        // ASSERT_TRUE; a refusal is tested with EXPECT_FALSE.
        bool ran = false;
        send([&ran] { ran = true; });
        settle();
        return ran;
    }
    bool educateOnce(std::int64_t id) {
        return run([&](auto done) {
            children().action11402(id, {[done](const EducationChange&, bool) { done(); }, life.owner()});
        });
    }
};

TEST_F(ChildrenWireTest, AChildIsBornEducatedMarriedAndCountsInThePower) {
    // Creates the module before the login so that the court takes part in it; the constructor of
    // the wire fixture does not do this.
    mod<MinisterMod>();
    login();
    // Covers the whole test: 300 of the gold goes on a seat, and two of the three items restore
    // vitality.
    grant(5000, {{"511", {{"ItemId", 511}, {"Num", 3}}}});
    EXPECT_EQ(children().get_current_seat(), 2);
    EXPECT_EQ(children().getChildrenNum(), 0);

    // A call to a beauty brings a child while a seat is free.
    json::value born;
    ASSERT_TRUE(run([&](auto done) {
        mod<WivesMod>().action10401({[&, done](std::int64_t, std::int64_t, const json::value& c, bool) {
                                         born = c;
                                         done();
                                     },
                                     life.owner()});
    }));
    // An ASSERT, because the next line dereferences `begin()`.
    ASSERT_EQ(children().getChildrenNum(), 1);
    const std::int64_t id = children().getAllChildren().begin()->first;
    EXPECT_EQ(fromJson<Child>(born).ChildId, id);
    EXPECT_EQ(children().getYoungList().front()->ChildId, id);
    EXPECT_EQ(power(), courtPower()) << "the newborn counts";
    EXPECT_EQ(children().getChildCondition(*children().get_children_info(id)), "GiveName");

    ASSERT_TRUE(run([&](auto done) { children().action11401(id, "Bao", {done, life.owner()}); }));
    EXPECT_EQ(children().get_children_info(id)->Nickname, "Bao");

    // Nine levels: two rested educations, then by every road that restores vitality.
    ASSERT_TRUE(educateOnce(id));
    ASSERT_TRUE(educateOnce(id));
    EXPECT_FALSE(educateOnce(id)) << "no vitality left: refused";
    now += 2 * kChildrenWireCd;
    ASSERT_TRUE(run([&](auto done) { children().action11400({done, life.owner()}); }));
    EXPECT_EQ(children().get_children_info(id)->LastRefreshTimeUnix, kNow) << "the clock that two educations moved";
    // Tally of the nine educations that lead from level 1 to 10: two rested, two here, two after
    // `action11404`, two after `action11405` and one after the final wait.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(run([&](auto done) {
            children().action11403(1, {[done](const EducationChange& c, bool) {
                                           EXPECT_EQ(c.index, 1);
                                           EXPECT_TRUE(c.dForce);
                                           done();
                                       },
                                       life.owner()});
        }));
    // This restoration names one child, while `action11405` below takes no id. Both spend one of
    // item 511, so 3 - 2 = 1 is left.
    ASSERT_TRUE(run([&](auto done) { children().action11404(id, {done, life.owner()}); }));
    ASSERT_TRUE(educateOnce(id));
    ASSERT_TRUE(educateOnce(id));
    ASSERT_TRUE(run([&](auto done) { children().action11405({done, life.owner()}); }));
    EXPECT_EQ(bag[511], 1) << "one item for each restoration";
    ASSERT_TRUE(educateOnce(id));
    ASSERT_TRUE(educateOnce(id));
    // One cool-down of 600 seconds is enough for the ninth education.
    now += kChildrenWireCd;
    ASSERT_TRUE(educateOnce(id));
    // A reference into the module's own record, not a copy: the checks below see the change made
    // by an action without a new lookup, and the pair is later compared with this address. It is
    // not read after the second login, which restores the children.
    const Child& grown = *children().get_children_info(id);
    EXPECT_EQ(grown.lv(), 10);
    EXPECT_EQ(children().getChildType(grown), "adult");
    EXPECT_EQ(children().getChildCondition(grown), "WaitInvestitive");
    EXPECT_EQ(power(), courtPower());

    // The degree comes before the marriage: the child is then listed as unmarried, and the
    // candidates further down are compared with this degree.
    ASSERT_TRUE(run([&](auto done) { children().action11407(id, {done, life.owner()}); }));
    EXPECT_GE(grown.degree(), 1);
    ASSERT_EQ(children().get_children_unmarried().size(), 1u);
    EXPECT_EQ(children().getAdultChildrenNum(), 1);

    // The third seat costs 300 gold, so the count of item 1, the gold, becomes 4700.
    ASSERT_TRUE(run([&](auto done) { children().action11406({done, life.owner()}); }));
    EXPECT_EQ(children().get_current_seat(), 3);
    EXPECT_EQ(bag[1], 5000 - 300);

    // Proposals: directed, their states, closed (the gold comes back), open, the screen's query and the lists.
    ASSERT_TRUE(run([&](auto done) { children().action11704(id, 1, json::value(12345), {done, life.owner()}); }));
    // `IsApplying` tells the proposals apart: 1 for a directed one, 2 for an open one, 0 once it
    // is closed.
    EXPECT_EQ(grown.IsApplying, 1);
    EXPECT_EQ(grown.OFatherNickname, "Lord Li");
    // Asking for the state of a pending proposal must leave it pending.
    ASSERT_TRUE(run([&](auto done) { children().action11711(id, {done, life.owner()}); }));
    EXPECT_EQ(grown.IsApplying, 1);
    ASSERT_TRUE(run([&](auto done) {
        children().action11707(id, {[done](const CloseApplyAnswer&) { done(); }, life.owner()});
    }));
    EXPECT_EQ(grown.IsApplying, 0);
    EXPECT_EQ(bag[1], 5000 - 300) << "the proposal's gold came back";
    ASSERT_TRUE(run([&](auto done) { children().action11705(id, 1, json::value(true), {done, life.owner()}); }));
    EXPECT_EQ(grown.IsApplying, 2);
    ASSERT_TRUE(run([&](auto done) {
        children().action11708({[done](const MarriageQueryAnswer& a) {
                                    EXPECT_EQ(a.ApplyList.size(), 1u);
                                    done();
                                },
                                life.owner()});
    }));
    // For this action and the next three the test checks only that the callback runs.
    ASSERT_TRUE(run([&](auto done) { children().action11709({done, life.owner()}); }));
    ASSERT_TRUE(run([&](auto done) { children().action11706(880000, 1, {done, life.owner()}); }));
    ASSERT_TRUE(run([&](auto done) { children().action11710({done, life.owner()}); }));
    ASSERT_TRUE(run([&](auto done) { children().action11713(id, {done, life.owner()}); }));
    // Closes the open proposal first, so that the marriage does not start with one pending.
    ASSERT_TRUE(run([&](auto done) {
        children().action11707(id, {[done](const CloseApplyAnswer&) { done(); }, life.owner()});
    }));

    // Filled by copy inside the callback, because the partner's id and attributes are still needed
    // after the action has ended.
    std::vector<MarryCandidate> candidates;
    ASSERT_TRUE(run([&](auto done) {
        children().action11702(id, 0,
                               {[&, done](const std::vector<MarryCandidate>& list, const json::value&, std::int64_t) {
                                    candidates = list;
                                    done();
                                },
                                life.owner()});
    }));
    ASSERT_EQ(candidates.size(), 3u);
    // A partner has the other sex and the same degree; a child without a recorded sex counts as 0
    // here.
    EXPECT_NE(candidates[0].Sex, grown.Sex.value_or(0));
    EXPECT_EQ(candidates[0].Degree, grown.degree());

    // Read before the marriage, so that afterwards the power must have grown by exactly the sum of
    // the partner's four attributes.
    const std::int64_t before = power();
    const std::int64_t partnerSum =
        candidates[0].Force + candidates[0].Intelligence + candidates[0].Politics + candidates[0].Charm;
    ASSERT_TRUE(run([&](auto done) {
        children().action11703(id, candidates[0].ChildId, 1, grown.Index,
                               {[done](const MarriedPair&) { done(); }, life.owner()});
    }));
    EXPECT_TRUE(grown.married());
    EXPECT_TRUE(children().get_children_unmarried().empty());
    ASSERT_EQ(children().get_o_children().size(), 1u);
    // Compares addresses: the pair points at the child's own record instead of holding a copy.
    EXPECT_EQ(children().get_o_children()[0].selfChild, &grown);
    EXPECT_EQ(power(), before + partnerSum) << "the partner counts in the power";
    EXPECT_EQ(bag[507], 1) << "the marriage's award";

    // The next login restores the children, the pair and the power.
    const std::int64_t total = power();
    // The default device brings back the same account, so the pair and the power read just before
    // must come out again.
    login();
    ASSERT_EQ(children().getChildrenNum(), 1);
    EXPECT_TRUE(children().getAllChildren().begin()->second.married());
    EXPECT_EQ(children().get_o_children().size(), 1u);
    EXPECT_EQ(power(), total);
}

TEST_F(ChildrenWireTest, AnOfferExchangeUnlocksItsMinister) {
    mod<MinisterMod>();
    login();
    // The exchange takes 10 of item 533, so 12 granted leave 2.
    grant(100, {{"533", {{"ItemId", 533}, {"Num", 12}}}});
    std::optional<session::RemainItem> spent;
    ASSERT_TRUE(run([&](auto done) {
        mod<PaidMinisterMod>().action11908({{"CounsellorId", 11}},
                                           {[&, done](const std::optional<session::RemainItem>& e) {
                                                spent = e;
                                                done();
                                            },
                                            life.owner()});
    }));
    EXPECT_TRUE(mod<MinisterMod>().get_minister_info(11)->unlocked());
    ASSERT_TRUE(spent);
    EXPECT_EQ(spent->ItemId, 533);
    EXPECT_EQ(bag[533], 2);
    EXPECT_EQ(power(), courtPower());
    // Run again with the same offer: the refusal shows as a callback that does not run.
    EXPECT_FALSE(run([&](auto done) {
        mod<PaidMinisterMod>().action11908(
            {{"CounsellorId", 11}}, {[done](const std::optional<session::RemainItem>&) { done(); }, life.owner()});
    })) << "a minister already held is refused";
}

}  // namespace
}  // namespace ost::modules::test
