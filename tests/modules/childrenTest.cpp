// Children and marriage from a given login record: stages, seats, vitality and the dialogue condition, the red point,
// the design tables' rules, the education answers, the unmarried order and the proposal picker, and the answers of
// the marriage actions.

#include <gtest/gtest.h>

#include "courtFixture.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules::test {
namespace {

// Feeds the children module hand-written JSON, first a login record and then the answers to its
// actions, and compares what it stores, sorts and derives. startWith logs in anew, so one test can
// go through several situations. The two builders give a child still growing and one ready to
// marry. An action test sends the action, looks at lastRequest(), supplies the reply with answer()
// and reads the module again. Time is fixed around kNow and moves only with frames(). This
// constant is in seconds and must equal the table's value, or the vitality cases shift.
constexpr std::int64_t kChildrenCd = 600;  // ChildrenRecoveryVitalityCd of the shipped constants

struct ChildrenTest : CourtRecordFixture {
    ChildrenMod& children() { return mod<ChildrenMod>(); }
    // The id must exist, since the pointer is used unchecked. The reference is to the module's own
    // record, so it shows later changes; after another startWith it has to be fetched again.
    const Child& child(std::int64_t id) { return *children().get_children_info(id); }

    /// Logs in with these children (and partners), VIP level 0 and `seats` seats.
    void startWith(std::string_view childList, std::string_view partners = "[]", int seats = 2) {
        // VIP level 0 matters to the vitality tests, which count on its maximum of 2. Both lists
        // are pasted in as they are and must be complete JSON arrays.
        start(std::string(R"({"RoleData": {"Power": 0, "VipLv": 0, "ChildrenCapacity": )") + std::to_string(seats) +
              R"(}, "Children": )" + std::string(childList) + R"(, "OChildren": )" + std::string(partners) + "}");
    }
    std::vector<std::int64_t> ids(const std::vector<Child*>& list) {
        std::vector<std::int64_t> out;
        // A free seat is a null pointer and becomes 0, so {20, 10, 0, 0} reads as two children and
        // two free seats.
        for (const Child* c : list) out.push_back(c ? c->ChildId : 0);
        return out;
    }
};

/// A growing child of aptitude 10 with a full set of fields.
std::string growing(std::int64_t id, std::int64_t lv, std::int64_t born, std::int64_t clock = 0,
                    std::string_view name = "Bao") {
    // The four attributes are 10 each, 40 in all, and the top level is 10; several expected values
    // below rest on this. The name is inserted without escaping, so it must not contain quotes.
    return "{\"ChildId\": " + std::to_string(id) + ", \"Nickname\": \"" + std::string(name) +
           "\", \"Sex\": 1, \"Character\": 2, \"BeautyId\": 1, \"Lv\": " + std::to_string(lv) +
           ", \"MaxLv\": 10, \"Exp\": 0, \"Force\": 10, \"Intelligence\": 10, \"Politics\": 10, \"Charm\": 10, "
           "\"LastRefreshTimeUnix\": " +
           std::to_string(clock) + ", \"BornTimestamp\": " + std::to_string(born) + ", \"Degree\": 0, \"Married\": 0}";
}

TEST_F(ChildrenTest, StagesFollowTheAptitudeRow) {
    startWith("[" + growing(1, 1, 1) + "]");
    // The levels lie on both sides of the borders: baby up to 2, minor from 3 to 6, adult from 7.
    const struct {
        std::int64_t lv;
        const char* stage;
        const char* period;
    } cases[] = {{2, "baby", "Baby"}, {3, "minor", "Young"}, {6, "minor", "Young"}, {7, "adult", "Adult"}};
    for (const auto& c : cases) {
        // The level is changed in place. One getter then reads it from the record and the other
        // gets it with the aptitude as arguments, and both must name the same stage.
        children().setChildInfo(1, "Lv", c.lv);
        EXPECT_EQ(children().getChildType(child(1)), c.stage) << "level " << c.lv;
        EXPECT_EQ(children().getChildTime(c.lv, 10), c.period) << "level " << c.lv;
    }
    // The borders depend on the aptitude: level 12 is still young at 50, while at 10 a child is
    // adult from 7.
    EXPECT_EQ(children().getChildTime(12, 50), "Young") << "aptitude 50 turns minor at 12";
    children().setChildInfo(1, "Lv", 6);
    EXPECT_TRUE(children().getIsChangeChildImg(1, child(1))) << "adult at 7 lies within (5, 7]";
    EXPECT_FALSE(children().getIsChangeChildImg(0, child(1)));
}

TEST_F(ChildrenTest, SeatsGoInBirthOrderAndFillUpToTheCapacity) {
    // The later born child comes first in the record and has the lower id, so neither the record's
    // order nor the id's order could pass for birth order.
    startWith("[" + growing(10, 1, 500) + "," + growing(20, 1, 100) + "]", "[]", 4);
    EXPECT_EQ(ids(children().getYoungList()), (std::vector<std::int64_t>{20, 10})) << "the earlier born first";
    EXPECT_EQ(child(20).oindex, 1);
    // Before this call the list holds the children alone; the call fills it with empty seats up to
    // the capacity of 4 and sets each child's stage.
    children().updateDataSource();
    EXPECT_EQ(ids(children().getYoungList()), (std::vector<std::int64_t>{20, 10, 0, 0}));
    EXPECT_EQ(child(10).ctype, "baby");
    // Three outcomes: false if a child is seated, true if the seats are all empty, and no value
    // for a list without seats.
    EXPECT_EQ(ChildrenMod::isNotChildren(children().getYoungList()), false);
    EXPECT_EQ(ChildrenMod::isNotChildren({nullptr, nullptr}), true);
    EXPECT_FALSE(ChildrenMod::isNotChildren({}).has_value());
}

TEST_F(ChildrenTest, SeatPricesEndAtEightSeats) {
    const std::pair<int, std::optional<std::int64_t>> cases[] = {{2, 300}, {5, 2000}, {7, 4000}, {8, std::nullopt}};
    for (const auto& [seats, price] : cases) {
        // Logs in with no children at all, so the price can depend only on the number of seats
        // owned. It is the price of the next seat, and with 8 there is none to buy.
        startWith("[]", "[]", seats);
        EXPECT_EQ(children().get_seat_cost(), price) << seats << " seats";
    }
}

TEST_F(ChildrenTest, VitalityAndTheDialogueCondition) {
    EXPECT_EQ(children().get_max_energy(), 2) << "VIP 0";
    const struct {
        std::int64_t clock;
        std::int64_t lv;
        const char* name;
        std::int64_t vitality;
        const char* condition;
    } cases[] = {
        {kNow - kChildrenCd, 3, "Bao", 1, "Wait"},        // exactly one cool-down old
        {kNow - kChildrenCd + 1, 3, "Bao", 0, "RunOut"},  // a second short of it
        {kNow - 100 * kChildrenCd, 3, "Bao", 2, "Wait"},  // never above the VIP maximum
        {kNow - kChildrenCd, 10, "Bao", 1, "WaitInvestitive"},
        {kNow - kChildrenCd, 10, "", 1, "GiveName"},  // unnamed at the top level
    };
    // Vitality is the clock's age divided by 600, rounded down and capped at 2: 600 s give 1, 599
    // s give 0 and 60,000 s give 2 instead of 100. At the top level the condition changes, and a
    // missing name goes before the investiture.
    for (const auto& c : cases) {
        startWith("[" + growing(1, c.lv, 1, c.clock, c.name) + "]");
        EXPECT_EQ(children().getVitality(child(1)), c.vitality) << "clock " << kNow - c.clock << " s old";
        EXPECT_EQ(children().getChildCondition(child(1)), c.condition) << "clock " << kNow - c.clock << " s old";
    }
}

TEST_F(ChildrenTest, TheRedPointWaitsForFullVitalityOfTheGrowingSeats) {
    startWith("[]");
    // The key selects the handler that works out the deadline from the children now seated, so it
    // is called again after each login.
    children().loginTimeDataHandler("login_children_vitality");
    EXPECT_FALSE(children().getChildRed()) << "no seated child";

    // The one that refreshed last decides: full at its clock plus two cool-downs.
    startWith("[" + growing(1, 3, 1, kNow - 2 * kChildrenCd) + "," + growing(2, 3, 2, kNow - kChildrenCd) + "]");
    children().loginTimeDataHandler("login_children_vitality");
    EXPECT_FALSE(children().getChildRed());
    // Sixty frames make a second. The second child is full 600 s from now; this runs 599 s, and
    // the 120 frames after it bring the clock to 601 s.
    frames(60 * (kChildrenCd - 1));
    EXPECT_FALSE(children().getChildRed());
    frames(120);
    EXPECT_TRUE(children().getChildRed()) << "the deadline passed";

    // Its clock is kNow, so by the usual rule it would need 1200 s more. Counted from 0 its
    // deadline is long past, and the point shows at once.
    startWith("[" + growing(1, 10, 1, kNow) + "]");
    children().loginTimeDataHandler("login_children_vitality");
    EXPECT_TRUE(children().getChildRed()) << "a seated child at its top level counts from 0";
}

TEST_F(ChildrenTest, DesignTablesKeepTheirRules) {
    auto& data = mod<session::DataMod>();
    // Samples from the bands, among them the step from level 10 to 11, where the need rises from
    // 20 to 30. Level 1 costs nothing, and 50 is the last level with a row.
    const std::pair<std::int64_t, std::int64_t> steps[] = {{1, 0},   {2, 20},  {10, 20}, {11, 30}, {15, 40},
                                                           {21, 50}, {30, 60}, {45, 90}, {50, 100}};
    for (const auto& [lv, need] : steps) {
        const auto* row = data.findTcRow<TcChildrenLvUpgradeRow>("TcChildrenLvUpgradeCfg", {{"Lv", lv}});
        ASSERT_TRUE(row) << lv;
        EXPECT_EQ(row->NeedExp, need) << "level " << lv;
    }
    EXPECT_FALSE(data.findTcRow<TcChildrenLvUpgradeRow>("TcChildrenLvUpgradeCfg", {{"Lv", 51}}));
    EXPECT_FALSE(data.findTcRow<TcChildrenSeatRow>("TcChildrenSeatCfg", {{"SeatNum", 9}}));
    // Item 2 grows with the degree: 5000 for degree 1 and 7 x 5000 = 35000 for degree 7.
    EXPECT_EQ(children().getMarryAwardByDegree(1), (std::vector<ChildItem>{{2, 5000}, {507, 1}}));
    EXPECT_EQ(children().getMarryAwardByDegree(7).front().Num, 35000);

    // A record without the four attributes. The sum then has no value at all, which keeps a
    // partial sum from being shown as a real one.
    startWith(R"([{"ChildId": 5, "Sex": 0, "Degree": 3, "Lv": 10, "MaxLv": 10}])");
    const auto forms = children().get_children_degree_name(3);
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(children().getChildLevel(child(5)), forms[1]) << "a girl takes the second form";
    EXPECT_EQ(children().getChildrenFourAttribute(child(5)).degreeName, forms[1]);
    EXPECT_FALSE(children().getChildrenFourAttribute(child(5)).sum) << "the attributes are not all there";
    startWith("[" + growing(1, 3, 1) + "]");
    // Without a degree the text is the level over the top level.
    EXPECT_EQ(children().getChildLevel(child(1)), "3/10");
    // Asserted first because the next line dereferences it; an unknown stage such as "elder" gives
    // no value.
    ASSERT_TRUE(children().getChildrenDtPos("baby"));
    EXPECT_EQ(children().getChildrenDtPos("baby")->at(1).at(2), 500);
    EXPECT_EQ(children().getChildrenDtPos().size(), 3u);
    EXPECT_FALSE(children().getChildrenDtPos("elder"));
}

TEST_F(ChildrenTest, TheSetterWritesPresentFieldsAndPowerCountsPartners) {
    startWith("[" + growing(1, 3, 1) + R"(, {"ChildId": 2, "Lv": 1}])",
              R"([{"ChildId": 90, "MarryChildrenId": 1, "MarryTime": "2027-01-01 10:00:00",
                   "Force": 100, "Intelligence": 1, "Politics": 2, "Charm": 3}])");
    // Child 2 came with an id and a level only. The setter changes fields that the record holds,
    // so Charm stays unset; for the unknown id 99 the call does nothing.
    children().setChildInfo(2, "Charm", 50);
    EXPECT_FALSE(child(2).Charm) << "a field the record lacked is not created";
    children().setChildInfo(99, "Charm", 50);
    // Child 1 brings 10 in each attribute and the partner 100, 1, 2 and 3. Force is therefore 110
    // and the total 40 + 106 = 146.
    const auto totals = children().get_children_attribute();
    EXPECT_EQ(totals.attrs[0], 10 + 100);
    EXPECT_EQ(totals.total, 40 + 106);
    ASSERT_EQ(children().get_o_children().size(), 1u);
    // Compares addresses: the pair must point to the module's own child and not to a copy, or
    // later changes to the child would not show in the pair.
    EXPECT_EQ(children().get_o_children()[0].selfChild, &child(1));

    // Charm goes from 10 to 30, and the role's power must rise by the same 20.
    const auto before = mod<session::RoleMod>().getRolePower();
    children().setChildInfo(1, "Charm", 30);
    EXPECT_EQ(mod<session::RoleMod>().getRolePower(), before + 20) << "charm recomputes the power";
}

TEST_F(ChildrenTest, EducationReportsDifferencesAndTheAskedSeat) {
    startWith("[" + growing(1, 3, 1) + "," + growing(2, 4, 2) + "]");
    EducationChange one;
    // The reported changes are the reply minus the stored values, so they have to be taken before
    // the record is overwritten: level 4 - 3 = 1, force 20 - 10 = 10, charm 11 - 10 = 1.
    children().action11402(1, {[&](const EducationChange& c, bool) { one = c; }, life.owner()});
    answer(R"({"Child": {"Lv": 4, "Exp": 5, "Force": 20, "Intelligence": 13, "Politics": 10, "Charm": 11,
               "LastRefreshTimeUnix": 7}, "MiracleTrigger": false})");
    EXPECT_EQ(one.dLv, 1);
    EXPECT_EQ(one.dForce, 10);
    EXPECT_EQ(one.dCharm, 1);
    EXPECT_EQ(child(1).LastRefreshTimeUnix, 7);

    std::vector<EducationChange> all;
    // The callback runs once for each child of ours in the reply. Seat 2 was asked for, so child 2
    // reports force 15 - 10 = 5, while child 1 reports no force although its reply holds a new
    // value.
    children().action11403(2, {[&](const EducationChange& c, bool) { all.push_back(c); }, life.owner()});
    answer(R"({"Children": [{"ChildId": 1, "Lv": 5, "Force": 30}, {"ChildId": 2, "Lv": 5, "Force": 15},
                            {"ChildId": 77, "Lv": 9}]})");
    ASSERT_EQ(all.size(), 2u) << "a child that is not ours is skipped";
    EXPECT_EQ(all[0].index, 1);
    EXPECT_FALSE(all[0].dForce) << "only the asked seat carries attributes";
    EXPECT_EQ(all[1].index, 2);
    EXPECT_EQ(all[1].dForce, 5);
}

TEST_F(ChildrenTest, ARefusedNameIsNotStored) {
    startWith("[" + growing(1, 1, 1, 0, "") + "]");
    int named = 0;
    children().action11401(1, "Admin Bao", {[&] { ++named; }, life.owner()});
    // A reply that lists refused words counts as a failure: the callback stays silent, the name
    // stays empty and the words go to the player's notice.
    answer(R"({"SensitiveWord": ["admin"]})");
    EXPECT_EQ(named, 0);
    EXPECT_EQ(child(1).Nickname, "");
    EXPECT_EQ(refusedWords, (std::vector<std::string>{"admin"}));
    children().action11401(1, "Bao", {[&] { ++named; }, life.owner()});
    // The empty reply carries no name, so the one stored is the one that was asked for.
    answer("{}");
    EXPECT_EQ(named, 1);
    EXPECT_EQ(child(1).Nickname, "Bao");
}

/// Own children with a degree: id, sex, degree, attribute sum (all in force), proposal, refusal, birth.
std::string graduate(std::int64_t id, int sex, int degree, int sum, int applying, int reject, int born) {
    // The whole sum sits in force, but the other three are written as 0 and not left out, because
    // a missing attribute would leave the child without a sum.
    return "{\"ChildId\": " + std::to_string(id) + ", \"Sex\": " + std::to_string(sex) +
           ", \"Degree\": " + std::to_string(degree) + ", \"Force\": " + std::to_string(sum) +
           ", \"Intelligence\": 0, \"Politics\": 0, \"Charm\": 0, \"Married\": 0, \"IsApplying\": " +
           std::to_string(applying) + ", \"Reject\": " + std::to_string(reject) +
           ", \"BornTimestamp\": " + std::to_string(born) + ", \"Lv\": 10, \"MaxLv\": 10}";
}

TEST_F(ChildrenTest, TheUnmarriedOrder) {
    // A (degree 2, 900), B (degree 3, 500), C (degree 1, proposal open); D and E tie but for their birth.
    startWith("[" + graduate(1, 1, 2, 900, 0, 0, 1) + "," + graduate(2, 1, 3, 500, 0, 0, 1) + "," +
              graduate(3, 1, 1, 100, 1, 0, 1) + "," + graduate(4, 0, 2, 900, 0, 0, 5) + "," +
              graduate(5, 0, 1, 50, 1, 1, 1) + "]");
    // Children 5 and 3 have open proposals and lead, 5 first because it was refused. Child 2
    // follows with degree 3. Children 4 and 1 tie at degree 2 and sum 900, so the later birth, 5
    // against 1, puts 4 first.
    EXPECT_EQ(ids(children().get_children_unmarried()), (std::vector<std::int64_t>{5, 3, 2, 4, 1}))
        << "open proposals (refused first), then degree, sum and the later birth";
    // Index is the place in that order, counted from 1, and is written into the child when the
    // list is built.
    EXPECT_EQ(child(4).Index, 4);
    EXPECT_EQ(children().getAdultChildrenNum(), 5);
}

TEST_F(ChildrenTest, TheProposalPickerSortsTheListItself) {
    startWith("[" + graduate(1, 1, 3, 100, 0, 0, 1) + "," + graduate(2, 0, 3, 900, 0, 0, 1) + "," +
              graduate(3, 0, 3, 500, 0, 0, 1) + "," + graduate(4, 0, 3, 700, 1, 0, 1) + "," +
              graduate(5, 0, 2, 800, 0, 0, 1) + "]");
    // Child 4 drops out for its open proposal and child 5 for its degree. The third argument sets
    // the direction, 0 for largest first and 1 for smallest first.
    EXPECT_EQ(ids(children().filterSameSex(1, 3, 0)), (std::vector<std::int64_t>{2, 3}))
        << "girls of degree 3 without an open proposal, largest sum first";
    // The picker leaves its mark: the shared list is now ordered by sum alone, 900, 800, 700, 500,
    // 100. Code that relies on the usual order can't assume it after a pick.
    EXPECT_EQ(ids(children().get_children_unmarried()), (std::vector<std::int64_t>{2, 5, 4, 3, 1}));
    // Without a child to match, the result is empty, but the list is sorted all the same.
    EXPECT_TRUE(children().filterSameSex(std::nullopt, 3, 1).empty());
    EXPECT_EQ(ids(children().get_children_unmarried()).front(), 1) << "and still sorted, smallest first";

    startWith(R"([{"ChildId": 1, "Reject": 1, "IsApplying": 0}, {"ChildId": 2, "Reject": 1, "IsApplying": 0},
                  {"ChildId": 3, "Reject": 0}, {"ChildId": 4, "Reject": 1, "IsApplying": 2}])");
    std::vector<Child*> list;
    // The filters take pointers to mutable children while child() returns a const reference, hence
    // the cast. Children 1 and 2 are both dropped and stand side by side, which would expose a
    // filter that skips the element after a removed one.
    for (std::int64_t id : {1, 2, 3, 4}) list.push_back(const_cast<Child*>(&child(id)));
    std::vector<std::int64_t> kept;
    for (const auto& c : ChildrenMod::filterReject(list)) kept.push_back(c.ChildId);
    EXPECT_EQ(kept, (std::vector<std::int64_t>{3}));
    kept.clear();
    // This variant also keeps a refused child whose new proposal is open: child 4 has Reject 1 but
    // IsApplying 2.
    for (const auto& c : ChildrenMod::filterReject2(list)) kept.push_back(c.ChildId);
    EXPECT_EQ(kept, (std::vector<std::int64_t>{3, 4}));
}

TEST_F(ChildrenTest, MarryingStoresThePairAndCountsThePartner) {
    startWith("[" + graduate(1, 1, 2, 900, 0, 0, 1) + "," + graduate(2, 1, 1, 100, 0, 0, 1) + "]");
    const auto before = mod<session::RoleMod>().getRolePower();
    std::optional<std::int64_t> partner;
    // The last argument is the child's place in the unmarried list, so it must be read before the
    // marriage renumbers that list.
    children().action11703(1, 90, 1, child(1).Index,
                           {[&](const MarriedPair& p) { partner = p.oChild.ChildId; }, life.owner()});
    EXPECT_EQ(lastRequest().at("OChildId"), json::value(90));
    answer(R"({"OChild": {"ChildId": 90, "MarryChildId": 1, "MarryTime": "2027-01-01 10:00:00",
                          "Force": 40, "Intelligence": 0, "Politics": 0, "Charm": 0}})");
    EXPECT_EQ(partner, 90);
    EXPECT_TRUE(child(1).married());
    EXPECT_EQ(child(1).MarryChildId, 90);
    // Child 1 had the higher degree and stood first. Once it has left, child 2 moves from place 2
    // to place 1.
    EXPECT_EQ(ids(children().get_children_unmarried()), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(child(2).Index, 1) << "renumbered";
    // The time comes as text in the server's time zone; the module stores it in seconds as well,
    // which lets pairs be compared by time.
    EXPECT_EQ(children().get_o_children().front().oChild.marry_second, serverDateToSec("2027-01-01 10:00:00"));
    EXPECT_EQ(mod<session::RoleMod>().getRolePower(), before + 40);
}

TEST_F(ChildrenTest, ProposalAnswersWriteTheChildsState) {
    // Child 1 starts as refused, so that the clearing of the refusal can be seen: the reply to the
    // proposal does not mention Reject.
    startWith("[" + graduate(1, 1, 2, 900, 0, 1, 1) + "," + graduate(2, 0, 2, 800, 0, 0, 1) + "]");
    children().action11704(1, 1, json::value(4321), {[] {}, life.owner()});
    EXPECT_EQ(lastRequest().at("ShowId"), json::value(4321));
    answer(R"({"MarryApply": {"IsApplying": 1, "ApplyTime": "2027-01-01 10:00:00", "FatherName": "Lord Li"}})");
    EXPECT_EQ(child(1).IsApplying, 1);
    EXPECT_EQ(child(1).Reject, 0) << "a new proposal clears the refusal";
    EXPECT_EQ(child(1).OFatherNickname, "Lord Li");
    // The target is not in the reply either; the module keeps the value it sent.
    EXPECT_EQ(child(1).ApplyTargetId, json::value(4321));

    children().action11705(2, 2, json::value(true), {[] {}, life.owner()});
    EXPECT_EQ(lastRequest().at("DeviceId"), json::value("device-court"));
    EXPECT_EQ(lastRequest().at("IsPush"), json::value(true));
    answer(R"({"MarryApply": {"IsApplying": 2, "ApplyTime": "2027-01-01 11:00:00"}})");
    EXPECT_EQ(child(2).IsApplying, 2);

    children().action11711(1, {[] {}, life.owner()});
    EXPECT_EQ(lastRequest().at("ChildrenId"), json::value(1));
    // The list is keyed by child id. An id that is not ours, here 77, must be passed over. Child
    // 1's entry has no time, and the one stored by the proposal is emptied because the proposal is
    // over.
    answer(R"({"SelfApplyList": {"1": {"IsApplying": 0, "Reject": 1, "ApplyTargetId": 0},
                                 "2": {"IsApplying": 0, "Reject": 0}, "77": {"IsApplying": 1}}})");
    EXPECT_EQ(child(1).Reject, 1);
    EXPECT_TRUE(child(1).ApplyTime.is_null());
    EXPECT_EQ(child(2).IsApplying, 0);

    // Sent without a callback, so the returned items are read from the getter.
    children().action11713(1);
    answer(R"({"BackItem": [{"ItemId": 516, "Num": 1}]})");
    EXPECT_EQ(children().getSingleRejectedProps(), (std::vector<ChildItem>{{516, 1}}));
}

TEST_F(ChildrenTest, ARefusedMarriageStoresNothingAndReachesTheErrorCallback) {
    startWith("[" + graduate(1, 1, 2, 900, 0, 0, 1) + "]");
    int married = 0;
    std::string info;
    children().action11703(1, 90, 1, 1, {[&](const MarriedPair&) { ++married; }, life.owner()},
                           {[&](const session::ResponseBody& a) { info = a.Info; }, life.owner()});
    // The reply is put together by hand because it needs a Code other than success; it goes to the
    // newest request, the last one sent.
    http.answer(http.sent.size() - 1,
                answerText(json::object{{"Code", 1}, {"Sess", "sess-1"}, {"Info", "Not enough gold."}}));
    frames(2);
    EXPECT_EQ(married, 0);
    EXPECT_EQ(info, "Not enough gold.");
    // The child must stay available: a refusal that left it half married would take it out of the
    // list without a partner.
    EXPECT_FALSE(child(1).married());
    EXPECT_EQ(children().get_children_unmarried().size(), 1u);
}

TEST_F(ChildrenTest, ClosingAProposalOfAChildThatMarriedMeanwhile) {
    startWith("[" + graduate(1, 1, 2, 900, 1, 0, 1) + "]");
    int closed = 0;
    std::string message;
    children().action11707(
        1, {[&](const CloseApplyAnswer&) { ++closed; }, life.owner()},
        {[&](const std::string& text, const std::vector<MarriedPair>&) { message = text; }, life.owner()});
    // A filled AnimationList means that a marriage came before the closing. The second callback
    // then gets the message, and the pair is stored just as after an ordinary marriage.
    answer(R"({"AnimationList": [{"ChildId": 90, "MarryChildrenId": 1, "MarryTime": "2027-01-01 10:00:00"}]})");
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(message, "The child has married meanwhile; the proposal is over.");
    EXPECT_TRUE(child(1).married());
    EXPECT_TRUE(children().get_children_unmarried().empty());

    // The query that reports the same marriage again adds no second pair.
    MarriageQueryAnswer query;
    children().action11708({[&](const MarriageQueryAnswer& a) { query = a; }, life.owner()});
    answer(R"({"ApplyList": [], "ApplyCount": 4, "AnimationList": [
        {"ChildId": 90, "MarryChildrenId": 1, "MarryTime": "2027-01-01 10:00:00"},
        {"ChildId": 91, "MarryChildrenId": 1, "MarryTime": "2027-01-02 10:00:00"}]})");
    EXPECT_EQ(children().get_o_children().size(), 2u);
    // The result is keyed by the place in the reply, counted from 1. The known partner 90 held
    // place 1 and is left out, and 91 keeps place 2 without moving up.
    EXPECT_FALSE(query.animationList.count(1));
    EXPECT_EQ(query.animationList.at(2).oChild.ChildId, 91);
    EXPECT_EQ(children().getApplyCount(), 4);

    children().action11710({[] {}, life.owner()});
    // An empty reply is enough to reset both the number of proposals and the list of waiting
    // children.
    answer("{}");
    EXPECT_EQ(children().getApplyCount(), 0);
    EXPECT_TRUE(children().getWaitMarryChildren().empty());
}

TEST_F(ChildrenTest, AClosedProposalCarriesItsReturnedItem) {
    startWith("[" + graduate(1, 1, 2, 900, 1, 0, 1) + "]");
    // Optional, so that a callback that never ran differs from an answer without an item.
    std::optional<session::RemainItem> returnedItem;
    children().action11707(1, {[&](const CloseApplyAnswer& a) { returnedItem = a.table; }, life.owner()});
    // With an empty AnimationList the closing went through: the first callback runs, the state is
    // taken from SelfApply and the returned item from RemainList.
    answer(R"({"AnimationList": [], "SelfApply": {"IsApplying": 0, "Reject": 0, "ApplyTargetId": 0},
               "RemainList": [{"ItemId": 1, "Num": 150}]})");
    ASSERT_TRUE(returnedItem);
    EXPECT_EQ(returnedItem->ItemId, 1);
    EXPECT_EQ(child(1).IsApplying, 0);
    EXPECT_TRUE(child(1).ApplyTime.is_null());
}

}  // namespace
}  // namespace ost::modules::test
