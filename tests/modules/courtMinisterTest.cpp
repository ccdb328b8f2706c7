// Ministers from a given login record: the attribute, power and cost formulas with their worked values, peerage steps
// and button states, the setter's rules, sorting, and the growth actions' answers.

#include <gtest/gtest.h>

#include "courtFixture.hpp"

namespace ost::modules::test {
namespace {

struct MinisterTest : CourtRecordFixture {
    MinisterMod& ministers() { return mod<MinisterMod>(); }
    // The lookup gives null for an id outside the table, as 999 shows further down, so pass only
    // ids that the table holds.
    const RoleCounsellor& record(std::int64_t id) { return *ministers().get_minister_info(id); }
    std::int64_t power() { return mod<session::RoleMod>().getRolePower(); }
};

// A type-2 minister at level 10 with force aptitude 6 (book 3, star 3, at level 2) and intelligence aptitude 3 (book
// 23, star 3), 20 force points from items, halo level 4, halo break 2, and three type-2 ministers unlocked.
constexpr const char* kWorkedExample = R"({"RoleData": {"power": 0, "Silver": 1000},
    "RoleCounsellor": [{"CounsellorId": 11, "Lv": 10, "Talent": [[3, 2], [23, 1]], "PillAdd": [20, 0, 0, 0],
                        "HaloLv": 4, "HaloBreakLv": 2},
                       {"CounsellorId": 12, "Talent": []}, {"CounsellorId": 13, "Talent": []}]})";

TEST_F(MinisterTest, TheWorkedExampleGivesItsAttributesAndCombatPower) {
    start(kWorkedExample);
    const auto& m = record(11);
    // Level 10 multiplies aptitude by 20.8. Force: 6 * 20.8 = 124.8, floored to 124, plus 20 from
    // items and 117 from the halo gives 261. Intelligence: 3 * 20.8 = 62.4, floored to 62, plus 13
    // from the halo gives 75.
    EXPECT_EQ(m.AttributeValue, (std::vector<std::int64_t>{261, 75, 0, 0}));
    EXPECT_EQ(m.HaloAdd, (std::vector<std::int64_t>{117, 13, 0, 0}));
    // The result is 300000 above the force value of 261, so a change to the force formula moves
    // this number too.
    EXPECT_EQ(ministers().get_minister_fight(11), 300261);
    // Ministers 12 and 13 have empty book lists and add 0 here, yet they still count as unlocked
    // members of type 2 in the next but one check.
    EXPECT_EQ(power(), 261 + 75) << "the role's power sums the unlocked ministers' attributes";
    EXPECT_EQ(ministers().get_minister_amount(2).first, 3);
}

TEST_F(MinisterTest, TheAptitudeMultiplierFollowsTheLevel) {
    // Book 1 is a force book of star 1: aptitude 1 at book level 1, so the force value is the multiplier, floored.
    const std::pair<int, std::int64_t> cases[] = {{1, 10}, {2, 10}, {3, 11}, {10, 20}};
    for (const auto& [level, force] : cases) {
        // Each round logs in with a fresh record, so no level carries over from the round before.
        start(R"({"RoleData": {"power": 0}, "RoleCounsellor": [{"CounsellorId": 1, "Lv": )" + std::to_string(level) +
              R"(, "Talent": [[1, 1]]}]})");
        EXPECT_EQ(record(1).AttributeValue[0], force) << "level " << level;
    }
    // Level 2 gives 10.4 and level 10 gives 20.8: ten books of aptitude show the fraction.
    start(R"({"RoleData": {"power": 0}, "RoleCounsellor": [{"CounsellorId": 1, "Lv": 2, "Talent": [[1, 10]]}]})");
    // Aptitude 10 times 10.4 gives 104. Flooring the multiplier before multiplying would give 100,
    // so the fraction has to survive until the product is made.
    EXPECT_EQ(record(1).AttributeValue[0], 104);
}

TEST_F(MinisterTest, GrowthRulesGiveTheirWorkedValues) {
    start(R"({"RoleData": {"power": 0}})");
    const struct {
        std::int64_t level;
        double probability;
        std::int64_t damage;
    } skills[] = {{1, 0.35, 100}, {569, 99.75, 952}, {600, 100, 1042}};
    // From level 1 to 569 the probability grows by 99.4 and the damage by 852, which over 568
    // levels is 0.175 and 1.5 a level. At that pace level 600 would pass 100, so its row pins the
    // cap on the probability while the damage keeps growing.
    for (const auto& c : skills) {
        const auto [p, d] = MinisterMod::getHurtAndProbability(c.level);
        EXPECT_DOUBLE_EQ(p, c.probability) << c.level;
        EXPECT_EQ(d, c.damage) << c.level;
    }
    const std::pair<std::int64_t, std::int64_t> needs[] = {{1, 2}, {2, 2}, {3, 3}, {10, 7}};
    for (const auto& [level, need] : needs) EXPECT_EQ(MinisterMod::getSkillLvExp(level), need) << level;
    // The icons do not follow the order of the item ids, and two items may share one: 221 and 201
    // both give 1.
    const std::pair<std::int64_t, int> icons[] = {{205, 6}, {223, 5}, {221, 1}, {201, 1}, {219, 4}};
    for (const auto& [item, icon] : icons) EXPECT_EQ(MinisterMod::getItemBookAddAttr(item), icon) << item;
    // The argument is the level to be reached, not the present one: 2 gives the 100 silver that
    // the step from level 1 to 2 costs. Level 501 has no cost, so a caller has to test the result
    // before using it.
    EXPECT_EQ(ministers().get_minister_upgrade(49), 62328);
    EXPECT_EQ(ministers().get_minister_upgrade(2), 100);
    EXPECT_EQ(ministers().get_minister_upgrade(501), std::nullopt);
}

TEST_F(MinisterTest, PeerageStepsButtonStatesAndCardFrames) {
    start(R"({"RoleData": {"power": 0}, "RoleCounsellor": [
        {"CounsellorId": 1, "Lv": 100, "Peerages": 1}, {"CounsellorId": 2, "Lv": 400, "Peerages": 7},
        {"CounsellorId": 3, "Lv": 500, "Peerages": 12, "BreakLv": 500}, {"CounsellorId": 4, "Lv": 400, "Peerages": 8,
         "BreakLv": 405}, {"CounsellorId": 5, "Lv": 57, "Peerages": 1}]})");
    auto& m = ministers();
    EXPECT_EQ(m.getButtonStatusById(1), 3) << "at the cap below the peerage limit: promote";
    EXPECT_EQ(m.getButtonStatusById(2), 2) << "at the peerage limit without a break: break";
    EXPECT_EQ(m.getButtonStatusById(3), 4) << "on the last step";
    // Level 57 is still below the first step's cap of 100, so plain levelling, state 1, is what
    // remains.
    EXPECT_EQ(m.getButtonStatusById(5), 1);
    // The index is a place among the 27 steps and not the peerage itself. Peerage 7 happens to be
    // step 7, but minister 3 with peerage 12 and break level 500 stands on step 27, because some
    // peerages span several steps.
    EXPECT_EQ(m.getIndexByMInfo(record(2)), 7);
    EXPECT_EQ(m.getIndexByMInfo(record(4)), 8);
    EXPECT_EQ(m.getIndexByMInfo(record(3)), 27);
    const auto steps = m.get_setting_peerages();
    // This has to stop the test on a mismatch, since the loop below indexes into the list.
    ASSERT_EQ(steps.size(), 27u);
    // Steps count from 1 and the list from 0. These four share peerage 9 and differ by their
    // limits: step 14 allows level 425 + 5 * 2 = 435 and book level 375 + 5 * 2 = 385.
    for (int step = 12; step <= 15; ++step) {
        EXPECT_EQ(steps[step - 1].Peerages, 9);
        EXPECT_EQ(steps[step - 1].LvLimit, 425 + 5 * (step - 12));
        EXPECT_EQ(steps[step - 1].TalentLvLimit, 375 + 5 * (step - 12));
    }
    // The award matches the 200 book experience that reaching peerage 2 brings in the promotion
    // test. Minister 3 is already on step 27, so no step follows and the next lookup gives null.
    EXPECT_EQ(m.get_peerages(record(1), 2)->Award, (std::vector<std::int64_t>{1006, 200}));
    EXPECT_EQ(m.get_peerages(record(3), 2), nullptr);
    EXPECT_EQ(m.getBgNumByPeerages(3, 150), 3);
    EXPECT_EQ(m.getBgNumByPeerages(7, 400), 7);
    EXPECT_EQ(m.getBgNumByPeerages(8, 400, 405), 8);
    // The frame number is not simply the peerage: peerage 10 at level 460 still shows frame 9.
    EXPECT_EQ(m.getBgNumByPeerages(10, 460), 9);
    // Level 400 itself already allows a break, so the bound is inclusive.
    EXPECT_TRUE(m.getIsBreakableByLv(400));
    EXPECT_FALSE(m.getIsBreakableByLv(399));
}

TEST_F(MinisterTest, TheSetterUnlocksForGoodRecomputesTheGroupAndCreatesNoField) {
    start(R"({"RoleData": {"power": 0}, "RoleCounsellor": [{"CounsellorId": 17}, {"CounsellorId": 18}]})");
    auto& m = ministers();
    // This is a copy, so it keeps the old halo when the setter recomputes the group.
    const auto before = record(17).HaloAdd;
    // Minister 19 is not in the login record but has a locked record all the same, which is what
    // the setter changes here.
    m.setMinisterInfo(19, "IsLock", 1);
    EXPECT_TRUE(record(19).unlocked()) << "the value given does not matter: unlocking is one-way";
    EXPECT_GT(record(17).HaloAdd[0], before[0]) << "a new type-3 member raises the group halo of the others";
    EXPECT_EQ(m.get_minister_amount(3).first, 3);

    const auto powerBefore = power();
    // The last argument picks the attribute and counts from 1, so 2 writes the second slot and
    // leaves the other three alone.
    m.setMinisterInfo(17, "PillAdd", 7, 2);
    EXPECT_EQ(record(17).PillAdd, (std::vector<std::int64_t>{0, 7, 0, 0}));
    EXPECT_EQ(power(), powerBefore + 7) << "the group halo of type 3 leaves intelligence alone";

    m.setMinisterInfo(17, "IsShowSprite", true);
    EXPECT_FALSE(record(17).IsShowSprite) << "only types 6 and 7 hold the field";
    // An unknown field and an unknown minister are both ignored without an error, and the lookup
    // after them shows that no record for 999 came into being.
    m.setMinisterInfo(17, "NoSuchField", 3);
    m.setMinisterInfo(999, "Lv", 3);
    EXPECT_EQ(m.get_minister_info(999), nullptr);
    // The login entry had no break level. Unlike IsShowSprite, this field may be filled later,
    // whatever the type of the minister.
    m.setMinisterInfo(17, "BreakLv", 405);
    EXPECT_EQ(record(17).BreakLv, 405) << "a break level is always stored";
}

TEST_F(MinisterTest, ALoginEntryKeepsDefaultsForWhatItLacks) {
    start(R"({"RoleData": {"power": 0}, "RoleCounsellor": [{"CounsellorId": 52, "Lv": 3}]})");
    const auto& m = record(52);
    EXPECT_EQ(m.HaloBreakLv, 0);
    EXPECT_EQ(m.NowSilver, 0);
    // An absent break level stays empty instead of becoming 0, so readers must allow for both an
    // empty and a set value.
    EXPECT_EQ(m.BreakLv, std::nullopt);
    EXPECT_EQ(m.Talent.size(), ministers().get_minister_setting(52)->Talent.size()) << "books at level 1";
    EXPECT_EQ(m.IsShowSprite, false);
    ministers().action10101(52, false, {[](bool, std::int64_t) {}, life.owner()});
    // The level stays at 3, so the silver did not pay for a whole level, and the 40 paid so far
    // arrives as the new NowSilver.
    answer(R"({"CounsellorLv": 3, "CounsellorSilver": 40})");
    EXPECT_EQ(record(52).NowSilver, 40) << "the part payment is kept although the login entry lacked the field";
}

TEST_F(MinisterTest, HaloTextsEffectsAndUnlockRewards) {
    start(R"({"RoleData": {"power": 0}, "RoleCounsellor": [{"CounsellorId": 11, "HaloBreakLv": 25},
        {"CounsellorId": 12}, {"CounsellorId": 53, "HaloLv": 4}, {"CounsellorId": 52, "HaloLv": 1}]})");
    auto& m = ministers();
    using Texts = std::optional<std::pair<std::string, std::string>>;
    // Without a flag the texts show the present break, and with true the next one. Each break adds
    // 0.2 and 4 points, so minister 11 with 25 breaks reads 5 + 25 * 0.2 = 10 and 100 + 25 * 4 =
    // 200.
    EXPECT_EQ(m.getHaloBreakData(12), (Texts{{"+5%", "+100%"}}));
    EXPECT_EQ(m.getHaloBreakData(12, true), (Texts{{"+5.2%", "+104%"}}));
    EXPECT_EQ(m.getHaloBreakData(11), (Texts{{"+10%", "+200%"}}));
    EXPECT_EQ(m.getHaloBreakData(11, true), std::nullopt) << "past the last break";
    EXPECT_TRUE(m.getIsHaloBreakComplete(11));
    EXPECT_EQ(m.getIsShowBreakSprite(record(11)), std::nullopt);
    // This is exactly the cost of the first break, so having just enough must pass.
    bag[533] = 15;
    EXPECT_EQ(m.getIsShowBreakSprite(record(12)), "btn_blue") << "break 1 costs 15 of item 533";
    EXPECT_EQ(m.getHaloLvAddEffect(53), 60);
    EXPECT_EQ(m.getHaloLvAddEffect(52), 0);
    EXPECT_TRUE(m.getCanHaloBreak(12));
    EXPECT_FALSE(m.getCanHaloBreak(53));

    // The hook gives the same name for any item, so the tip below shows where the name comes from
    // and not which item was looked up.
    court.getItemCfg = [](std::int64_t) { return CourtItemCfg{.Name = "Jade Seal"}; };
    std::vector<session::RemainItem> rewards(2);
    rewards[0].ItemId = 1000;
    rewards[0].CounsellorId = 7;
    rewards[1].ItemId = 567;
    // The first reward names minister 7 and therefore enters the list. The second names no
    // minister and adds nothing to it.
    const auto data = m.getHaloMinisterData(rewards, 50);
    EXPECT_EQ(data.tMinisterId, (std::vector<std::int64_t>{7}));
    EXPECT_EQ(data.ministerId, 50);
    EXPECT_EQ(data.textTip, "Jade Seal unlocks its minister");
}

TEST_F(MinisterTest, RedPointsAndAttributeItems) {
    // Minister 1's books: 2 (star 2, 400 book experience a try) at the first step's book cap, 39 (star 6, 1200),
    // 55 and 75 (star 1, 200).
    start(R"({"RoleData": {"power": 0}, "RoleCounsellor": [{"CounsellorId": 1, "AptitudeExp": 500,
        "Talent": [[2, 50], [39, 1], [55, 1], [75, 1]]},
        {"CounsellorId": 11, "HaloLv": 19}, {"CounsellorId": 12, "HaloLv": 20}]})");
    auto& m = ministers();
    // With 500 book experience, book 39 fails on its cost of 1200. Book 2 would be affordable at
    // 400 and is left out because of its level alone, so the two books test separate rules.
    EXPECT_EQ(m.checkAptitudeExp(1), (std::map<std::int64_t, bool>{{55, true}, {75, true}}))
        << "books 55 and 75 are of star 1 and cost 200";
    EXPECT_FALSE(m.checkAptitudeExp(1).count(2)) << "book 2 is at the first step's book cap";
    bag[533] = 10;
    EXPECT_TRUE(m.checkHalo(11));
    EXPECT_FALSE(m.checkHalo(12)) << "at the top level";
    EXPECT_FALSE(m.checkHalo(1)) << "type 1 has no halo";
    EXPECT_EQ(m.halo_point(11), 1);

    court.getItemCfg = [](std::int64_t id) { return CourtItemCfg{.AddNum = id == 223 ? 1 : 5}; };
    // This replaces the whole bag, including the item 533 set above.
    bag = {{206, 2}, {201, 1}, {223, 4}, {221, 9}};
    const auto items = m.getAwordItem();
    ASSERT_EQ(items.size(), 3u) << "item 221 is no attribute item";
    // The larger AddNum comes first: 201 and 206 give 5 each and precede 223, which gives 1. The
    // id decides only between equals.
    EXPECT_EQ(items[0].ItemId, 201) << "equal AddNum by item id";
    EXPECT_EQ(items[1].ItemId, 206);
    EXPECT_EQ(items[2].ItemId, 223);
    // The sum is over amounts, not kinds: 1 + 2 + 4 = 7, and the nine of item 221 are left out.
    EXPECT_EQ(m.getAwordItemAllNum(), 7);
    // The result is the id of the promotion item found in the list, or 0 when the list holds none.
    EXPECT_EQ(m.getKnightedId({{535, 1}, {201, 1}}), 535);
    EXPECT_EQ(m.getKnightedId({{201, 1}}), 0);
}

TEST_F(MinisterTest, SpecialityTypes) {
    start(R"({"RoleData": {"power": 0}})");
    using Flags = std::vector<std::int64_t>;
    // One flag gives its place counted from 1. Three flags give 5, or their places if a list is
    // wanted. All four give 6 even when a list is wanted, and none gives 7. The variant also
    // compares the kind of result, so a list holding one number would not equal that number.
    const struct {
        Flags flags;
        bool wantList;
        std::variant<int, std::vector<int>> type;
    } cases[] = {{{1, 1, 1, 0}, false, 5},
                 {{1, 1, 1, 0}, true, std::vector<int>{1, 2, 3}},
                 {{1, 1, 1, 1}, true, 6},
                 {{0, 0, 0, 0}, false, 7},
                 {{0, 0, 1, 0}, false, 3}};
    for (const auto& c : cases) EXPECT_EQ(ministers().getSpecialityType(1, c.wantList, c.flags), c.type);
    // Without flags the answer comes from the minister's own setting.
    EXPECT_EQ(ministers().getSpecialityType(2), (std::variant<int, std::vector<int>>(1)));
    EXPECT_EQ(ministers().getSpecialityBg(1), 5);
}

TEST_F(MinisterTest, SortOrdersBreakTiesById) {
    start(R"({"RoleData": {"power": 0}, "RoleCounsellor": [{"CounsellorId": 4, "Lv": 5}, {"CounsellorId": 2, "Lv": 5},
        {"CounsellorId": 3, "Lv": 9}]})");
    const auto ids = [](const std::vector<RoleCounsellor>& list) {
        std::vector<std::int64_t> out;
        for (const auto& r : list) out.push_back(r.CounsellorId);
        return out;
    };
    // Level 9 goes first, then the two at level 5 by id. The login record lists 4 before 2, so
    // keeping the order of arrival would fail here.
    EXPECT_EQ(ids(ministers().ministerSorte("grade")), (std::vector<std::int64_t>{3, 2, 4}));
    EXPECT_EQ(ids(ministers().ministerSorte("id")), (std::vector<std::int64_t>{2, 3, 4}));
    // No sort order belongs to 9, and the result is an empty list and not a fallback order.
    ministers().setMinistersSortCondition(9);
    EXPECT_TRUE(ministers().getSortData().empty());
    // Minister 1 is in the table but locked here, so sorting by id alone would put it in front.
    EXPECT_EQ(ids(ministers().getCfdMinisterInfo()).front(), 2) << "unlocked first";
    EXPECT_EQ(ministers().getCheckFlag(), 0);
}

TEST_F(MinisterTest, BookAnswersAndPromotionAward) {
    start(R"({"RoleData": {"power": 0}, "RoleCounsellor": [{"CounsellorId": 1, "Lv": 100, "AptitudeExp": 50}]})");
    auto& m = ministers();
    std::optional<std::pair<std::int64_t, std::int64_t>> got;
    // The way of upgrading is not sent as given: 2 here goes out as UpgradeType 3.
    m.action10102(1, 39, 2, {[&](std::int64_t lv, std::int64_t p) { got = {lv, p}; }, life.owner()});
    EXPECT_EQ(lastRequest().at("UpgradeType").as_int64(), 3) << "scrolls";
    // The answer carries an experience of 0, which must not overwrite the 50, because scrolls paid
    // for this try.
    answer(R"({"TalentLv": 2, "Probability": 100, "AptitudeExp": 0})");
    EXPECT_EQ(record(1).AptitudeExp, 50) << "only book experience replaces the experience";
    // Each entry holds the book id, its level and its probability, and book 39 is the second book
    // of minister 1.
    EXPECT_EQ(record(1).Talent[1], (TalentEntry{39, 2, 100}));
    m.action10102(1, 77, 1, {[&](std::int64_t lv, std::int64_t p) { got = {lv, p}; }, life.owner()});
    // The earlier answer left 2 and 100 in got, so finding 5 and 20 proves that this second
    // callback ran.
    answer(R"({"TalentLv": 5, "Probability": 20})");
    EXPECT_EQ(got, (std::pair<std::int64_t, std::int64_t>{5, 20})) << "a book the minister lacks still calls back";

    m.action10103(1, {[] {}, life.owner()});
    // The answer brings only the new peerage. The client adds the award itself: 50 + 200 = 250.
    answer(R"({"Peerages": 2})");
    EXPECT_EQ(record(1).Peerages, 2);
    EXPECT_EQ(record(1).AptitudeExp, 250) << "reaching peerage 2 gives 200 book experience";
}

}  // namespace
}  // namespace ost::modules::test
