// The Ramadan festival: its day, tent and cauldron windows, held lists, rounds with their grades and critical rounds,
// and the red point.

#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "modules/activities/ramadanMod.hpp"
#include "serverClockText.hpp"
#include "session/redPoint/redPointMod.hpp"

namespace ost::modules::test {
namespace {

// The festival's clock rules, rounds, cooking, dish lists and market are checked against canned
// answers. The fixture logs in, festival() feeds a configuration and at() moves the server clock,
// because what is open depends on both. Requests then go through the action methods, and their
// answers are merged into one activity record that the tests read with getActServerData() and
// getIngredientNum(). Some answers replace a part of that record, some leave it alone when a field
// is absent, and some changes are worked out by the client; much of the checking is about which of
// these applies.
constexpr std::int64_t kRamadanDay = 86400;
constexpr std::int64_t kRamadanZero = kNow - kNow % kRamadanDay;  // the server day of kNow, in UTC
constexpr std::int64_t kBeginHour = 5;                            // RamadanDayBeginHour of the shipped constants

struct RamadanTest : RecordFixture {
    // The clock helpers are put in place before start(), so that the login already finds them.
    RamadanTest() {
        lent.secToDate = dateText;
        lent.dateToSec = secondsOfText;
        // The second modulo keeps the remainder positive for times before the epoch: for t = -1 it
        // is 86399, which gives -86400 and not 0.
        lent.getZeroTime = [](std::int64_t t) { return t - ((t % kRamadanDay) + kRamadanDay) % kRamadanDay; };
        start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}})");
    }
    RamadanMod& ram() { return mod<RamadanMod>(); }
    // Runs for ten days from `start`, visible one day before and one day after.
    void festival(std::int64_t start, json::object extra = {}) {
        json::object cfg{{"ActivityId", 6101},
                         {"DisplayTime", start - kRamadanDay},
                         {"StartTime", start},
                         {"EndTime", start + 10 * kRamadanDay},
                         {"DisappearTime", start + 11 * kRamadanDay}};
        // Entries of `extra` come last, so they can also override the times above.
        for (auto& kv : extra) cfg[kv.key()] = kv.value();
        ram().initData(json::object{{"6101", cfg}});
    }
    void at(std::int64_t t) { client->serverClock().sync(t); }
};

TEST_F(RamadanTest, FestivalDaysBeginAtTheBeginHour) {
    const std::int64_t begin = kRamadanZero + kBeginHour * 3600;
    // The start lies at 03:00, two hours before the begin hour. Day 1 therefore lasts only those
    // two hours, and day 2 begins at 05:00 on the same date; one second before the start there is
    // no day.
    festival(begin - 2 * 3600);
    const struct {
        std::int64_t t;
        std::optional<std::int64_t> day;
    } cases[] = {{begin - 2 * 3600 - 1, std::nullopt},
                 {begin - 1, 1},
                 {begin, 2},
                 {begin + kRamadanDay - 1, 2},
                 {begin + kRamadanDay, 3}};
    for (const auto& c : cases) {
        at(c.t);
        EXPECT_EQ(ram().judgeDayNum(), c.day) << dateText(c.t);
    }
    festival(begin);
    at(begin + kRamadanDay - 1);
    EXPECT_EQ(ram().judgeDayNum(), 1) << "a start at the begin hour makes day 1 a whole day";
}

TEST_F(RamadanTest, TentsOpenInTheirDailyWindowOnlyWhileRunning) {
    const struct {
        const char *from, *to;
        std::int64_t t;
        // A window includes its first second and excludes its last bound. When the end is earlier
        // than the start it runs over midnight, so 01:00 of the next date is still open for 22:00
        // to 02:00.
        bool open;
    } cases[] = {{"20:00:00", "22:00:00", 20 * 3600, true},  {"20:00:00", "22:00:00", 22 * 3600 - 1, true},
                 {"20:00:00", "22:00:00", 22 * 3600, false}, {"20:00:00", "22:00:00", 20 * 3600 - 1, false},
                 {"22:00:00", "02:00:00", 23 * 3600, true},  {"22:00:00", "02:00:00", kRamadanDay + 3600, true},
                 {"22:00:00", "02:00:00", 10 * 3600, false}};
    for (const auto& c : cases) {
        // Starting two days back puts each tested moment well inside the run, so only the daily
        // window decides.
        festival(kRamadanZero - 2 * kRamadanDay, {{"TentStartTime", c.from}, {"TentEndTime", c.to}});
        at(kRamadanZero + c.t);
        EXPECT_EQ(ram().judgeTentOpen(), c.open) << c.from << "-" << c.to << " at " << dateText(kRamadanZero + c.t);
    }
    // The festival starts tomorrow and is only on display today. The window covers almost the
    // whole day, so the preview alone must keep the tent closed.
    festival(kRamadanZero + kRamadanDay, {{"TentStartTime", "00:00:00"}, {"TentEndTime", "23:59:59"}});
    at(kRamadanZero + 3600);
    EXPECT_FALSE(ram().judgeTentOpen()) << "closed in the preview";
    // The stew's start is an absolute time in seconds, not a time of day as for the tents, and it
    // is open from that very second.
    festival(kRamadanZero - 2 * kRamadanDay, {{"StewStartTime", kRamadanZero + 100}});
    at(kRamadanZero + 100);
    EXPECT_TRUE(ram().judgeCauldronOpen());
    at(kRamadanZero - 2 * kRamadanDay + 10 * kRamadanDay);
    EXPECT_FALSE(ram().judgeCauldronOpen()) << "closed at the end exactly";
}

TEST_F(RamadanTest, GradesFollowTheLevelsBands) {
    const struct {
        int place, kind;
        // The bands depend on place and kind: a score of 250 is grade 3 for kind 3 but grade 1 for
        // kind 2. In place 1, kind 1, grade 4 begins at 260 and has no upper end.
        std::int64_t score, grade;
    } cases[] = {{1, 1, 259, 3}, {1, 1, 260, 4}, {1, 1, 1000000, 4}, {1, 3, 250, 3},
                 {1, 2, 250, 1}, {2, 2, 800, 4}, {2, 1, 0, 1},       {1, 1, 164, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(ram().getGradeByScore(c.place, c.kind, c.score), c.grade)
            << c.place << "/" << c.kind << ": " << c.score;
    // Six pieces of 20101 and four of 20102 score 164, which falls in the grade 2 band as in the
    // last case above.
    EXPECT_EQ(ram().getScoreAndGrade(1, 1, {{20101, 6}, {20102, 4}}),
              std::make_pair(std::int64_t(164), std::int64_t(2)));
    // The speed goes by bands of waves, with one edge between 19 and 20. Here it grows with the
    // wave, while in place 1 below the number falls from 800 to 600.
    EXPECT_DOUBLE_EQ(ram().getMoveSpeed(2, 3, 19), 0.15);
    EXPECT_DOUBLE_EQ(ram().getMoveSpeed(2, 3, 20), 0.18);
    EXPECT_DOUBLE_EQ(ram().getMoveSpeed(2, 3, 48), 0.21);
    for (auto [wave, speed] : {std::pair{1, 800.0}, std::pair{3, 800.0}, std::pair{4, 700.0}, std::pair{8, 600.0}})
        EXPECT_DOUBLE_EQ(ram().getMoveSpeed(1, 1, wave), speed) << wave;
    EXPECT_EQ(ram().getConsumeTicketsNum(2, 2), 3);
    EXPECT_EQ(ram().getTotalWave(1, 3), 12);
    EXPECT_EQ(ram().getTotalWave(1, 0), 8) << "kind 0 reads the common round";
}

TEST_F(RamadanTest, AFinishedFarmRoundAddsItsPiecesAndScoreAndEveryFourthRoundIsCritical) {
    // Day 1 ends at 05:00 on the start date, so noon two dates later is day 4.
    festival(kRamadanZero - 2 * kRamadanDay);
    at(kRamadanZero + 12 * 3600);
    json::value data;
    ram().action18705({[&](const json::value& a) { data = a; }, life.owner()});
    answer(
        R"({"Type": 0, "HasPlayCommonRound": 0, "RaiseScore": 100, "IngredientsList": [{"ItemId": 20101, "Num": 2}]})");
    ASSERT_TRUE(data.is_object());
    EXPECT_EQ(dumpJson(data.at("RoundAnimal")), "[[20101,0],[20102,0],[20103,0],[20104,0]]")
        << "day 4 offers meats 1 and 2";
    EXPECT_EQ(ram().getActServerData("IsFarmCrit")->to_number<int>(), 0);
    // The round is a shared object because the module writes the pieces of each answer into it,
    // and the checks below read them there.
    auto round = std::make_shared<json::object>(data.as_object());
    for (int r = 1; r <= 3; ++r) {
        ram().action18707(round, 1, {[](const json::value&) {}, life.owner()});
        EXPECT_EQ(lastRequest().at("OpenType").to_number<int>(), 1);
        answer(R"({"Type": 1, "RoundAnimal": [[20102, 0], [20101, 0]], "AnimalType": 1})");
        // The answer names 20102 first; the round keeps the pieces in ascending order of id.
        EXPECT_EQ(dumpJson(round->at("RoundAnimal")), "[[20101,0],[20102,0]]");
        ram().action18706(round, 1, 3, {[](const json::value&) {}, life.owner()});
        answer(R"({"RoundAnimal": [[20101, 3], [20102, 1]], "AnimalType": 2})");
        EXPECT_EQ(ram().getIngredientNum(20101), 2 + (r - 1) * 6) << "a wave without rewards changes nothing";
        ram().action18706(round, 8, 3, {[](const json::value&) {}, life.owner()});
        // The reward list marks the end of the round, even though its only entry has a count of 0.
        // The pieces are then added from RoundAnimal, six and four each time, so 20101 goes 2, 8,
        // 14, 20.
        answer(R"({"RoundAnimal": [[20101, 6], [20102, 4]], "RemainList": [{"ItemId": 20101, "Num": 0}]})");
        EXPECT_EQ(ram().getIngredientNum(20101), 2 + r * 6);
        EXPECT_EQ(ram().getIngredientNum(20102), r * 4);
        // Each finished round adds 164 to the 100 from the first answer: 264, 428, 592.
        EXPECT_EQ(ram().getActServerData("RaiseScore")->to_number<int>(), 100 + r * 164);
    }
    EXPECT_EQ(ram().getOtherData("farmRoundNum")->to_number<int>(), 3);
    // Three common rounds are done, so the coming fourth one is critical.
    EXPECT_TRUE(ram().judgeIsCrit(RamadanMod::kFarm));
    // A level 2 round leaves the counter alone.
    ram().action18707(round, 2, {[](const json::value&) {}, life.owner()});
    answer(R"({"Type": 2, "RoundAnimal": [[20101, 0]]})");
    ram().action18706(round, 12, 1, {[](const json::value&) {}, life.owner()});
    answer(R"({"RoundAnimal": [[20101, 1]], "RemainList": [{"ItemId": 2, "Num": 5}]})");
    EXPECT_EQ(ram().getOtherData("farmRoundNum")->to_number<int>(), 3);
    ram().action18705({[&](const json::value& a) { data = a; }, life.owner()});
    // With three common rounds reported the module sets the flag itself; with 0 in the first
    // answer it stayed 0.
    answer(R"({"Type": 0, "HasPlayCommonRound": 3})");
    EXPECT_EQ(ram().getActServerData("IsFarmCrit")->to_number<int>(), 1);
}

TEST_F(RamadanTest, HeldListsSortHeldFirstAndRoundListsCountEachPiece) {
    festival(kRamadanZero - 2 * kRamadanDay);
    auto rows = ram().dealIngredientsList();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].ItemId, 20102) << "meat before vegetables, fine first";
    EXPECT_EQ(rows[6].ItemId, 20108);
    // A single held vegetable moves ahead of all the meats, since holding a piece outranks both
    // kind and quality.
    ram().setIngredientNum(20111, 1);
    EXPECT_EQ(ram().dealIngredientsList()[0].ItemId, 20111);
    const auto dishes = ram().dealDishList();
    EXPECT_EQ(dishes.front().ItemId, 20121);
    EXPECT_EQ(dishes.back().ItemId, 20113);
    EXPECT_EQ(ram().getIngredientTypTwoNames().size(), 6u);
    RoundList list{{20101, 0}, {20102, 0}};
    // 20102 occurs twice and counts 2. 20199 has no row in the list and is ignored, not appended.
    RamadanMod::updateRoundVegetable({20102, 20102, 20199}, list);
    EXPECT_EQ(list, (RoundList{{20101, 0}, {20102, 2}}));
    at(kRamadanZero - 2 * kRamadanDay + 6 * kRamadanDay + 3600);  // the seventh day of the cycle
    EXPECT_EQ(ram().dealPreviewItemCfg().meat.size(), 6u);
}

TEST_F(RamadanTest, TheRedPointTakesRanksFirstAndTheTentOnlyWhileItIsOpen) {
    EXPECT_FALSE(ram().isRedPoint()) << "no record";
    festival(kRamadanZero - 2 * kRamadanDay, {{"TentStartTime", "20:00:00"}, {"TentEndTime", "22:00:00"}});
    at(kRamadanZero + 12 * 3600);
    auto& points = mod<session::RedPointMod>();
    points.setRedPoint("RamadanTentOpen", 1);
    // The flag is set, but noon is outside the window from 20:00 to 22:00, so it has no effect
    // yet.
    EXPECT_FALSE(ram().isRedPoint());
    at(kRamadanZero + 21 * 3600);
    EXPECT_TRUE(ram().isRedPoint());
    points.setRedPoint("RamadanTentOpen", 0);
    points.setRedPoint("RamadanPop", 1);
    // Back at noon the tent is closed and its flag is cleared, so the point can only come from the
    // rank flag.
    at(kRamadanZero + 12 * 3600);
    EXPECT_TRUE(ram().isRedPoint());
}

TEST_F(RamadanTest, RecipesNameTheirIngredientsAndGradeTheDish) {
    festival(kRamadanZero - 2 * kRamadanDay);
    // The two results run in parallel: needs[i] holds the amount for ids[i], here two meats and
    // then two vegetables.
    const auto [needs, ids] = ram().getDetailIngredientList(20117);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{20103, 20104, 20109, 20110})) << "the meat kind first";
    ASSERT_EQ(needs.size(), 4u);
    EXPECT_EQ(needs[0].second, 1) << "the meat amount of RamadanMakeFoodRate";
    EXPECT_EQ(needs[3].second, 1) << "the vegetable amount";
    EXPECT_TRUE(ram().getDetailIngredientList(99999).second.empty());
    const struct {
        std::vector<std::int64_t> ids;
        std::int64_t grade;
        bool named;
    } grades[] = {{{20101, 20107}, 1, true}, {{20102, 20107}, 2, true}, {{20102, 20108}, 3, true}, {{20101}, 0, false}};
    for (const auto& g : grades) {
        const auto [grade, name] = ram().getQualityGradeAndName(g.ids);
        EXPECT_EQ(grade, g.grade);
        EXPECT_EQ(name.empty(), !g.named) << g.grade;
    }
    EXPECT_EQ(ram().getMakeScore(2), std::make_pair(std::int64_t(360), std::int64_t(360)));
    EXPECT_EQ(ram().getTasteScore(3), std::make_pair(std::int64_t(20), std::int64_t(20)));
    // Grade 4 does not exist for dishes and scores nothing instead of failing.
    EXPECT_EQ(ram().getMakeScore(4), std::make_pair(std::int64_t(0), std::int64_t(0)));
}

TEST_F(RamadanTest, CookingNeedsAMeatAndAVegetableAndADoneMenuIsCleared) {
    festival(kRamadanZero - 2 * kRamadanDay);
    at(kRamadanZero + 12 * 3600);
    ram().setActServerData("MenuTyp", 0);
    EXPECT_TRUE(ram().isCookRed()) << "no menu chosen";
    ram().action18721(20113, {[](const json::value&) {}, life.owner()});
    EXPECT_EQ(lastRequest().at("MenuTyp").to_number<int>(), 20113);
    // The answer carries no menu, so the choice of 20113 stands or falls with the client; what the
    // red point lacks now is a vegetable.
    answer(R"({"IngredientsList": [{"ItemId": 20102, "Num": 3}]})");
    EXPECT_FALSE(ram().isCookRed()) << "a meat without a vegetable";
    ram().action18720({[](const json::value&) {}, life.owner()});
    answer(R"({"MenuTyp": 20113, "IngredientsList": [{"ItemId": 20102, "Num": 3}, {"ItemId": 20108, "Num": 1}]})");
    EXPECT_TRUE(ram().isCookRed());
    ram().action18722(20102, 20108, 1, {[](const json::value&) {}, life.owner()});
    EXPECT_EQ(lastRequest().at("AnimalId").to_number<int>(), 20102);
    // The list names only 20102, and an ingredient left out of a list is no longer held. That is
    // why 20108 drops from 1 to 0.
    answer(R"({"Status": 0, "IngredientsList": [{"ItemId": 20102, "Num": 2}]})");
    EXPECT_EQ(ram().getActServerData("MenuTyp")->to_number<int>(), 20113) << "status 0 keeps the menu";
    EXPECT_EQ(ram().getIngredientNum(20102), 2);
    EXPECT_EQ(ram().getIngredientNum(20108), 0) << "the held map is rebuilt from the answer";
    ram().action18722(20102, 20108, 1, {[](const json::value&) {}, life.owner()});
    // Status 1 finishes the menu: MenuTyp goes back to 0, and the configuration sent along
    // replaces the held one.
    answer(R"({"Status": 1, "MenuCfg": {"Next": 1}, "IngredientsList": []})");
    EXPECT_EQ(ram().getActServerData("MenuTyp")->to_number<int>(), 0);
    EXPECT_EQ(dumpJson(*ram().getActServerData("MenuCfg")), R"({"Next":1})");
    ram().setActServerData("MenuTyp", 12345);
    EXPECT_FALSE(ram().isCookRed()) << "a menu that names no recipe";
}

TEST_F(RamadanTest, TheStewKeepsItsProgressAndTastings) {
    festival(kRamadanZero - 2 * kRamadanDay);
    ram().action18714({[](const json::value&) {}, life.owner()});
    answer(R"({"RemainEatTimes": 2, "ProgressNum": 20, "PopScore": 50, "PopRank": 3,
               "IngredientsList": [{"ItemId": 20101, "Num": 4}]})");
    EXPECT_EQ(ram().getIngredientNum(20101), 4);
    ram().action18716(20101, 1, {[](const json::value&) {}, life.owner()});
    EXPECT_EQ(lastRequest().at("IngredientId").to_number<int>(), 20101);
    answer(R"({"PopScore": 58, "ProgressNum": 21, "RemainEatTimes": 2})");
    EXPECT_EQ(ram().getActServerData("PopScore")->to_number<int>(), 58);
    EXPECT_EQ(ram().getIngredientNum(20101), 4) << "held counts change only with a list";
    ram().action18715({[](const json::value&) {}, life.owner()});
    // RemainEatTimes was 2 and is missing here, which this request takes as none left; the held
    // ingredients above, by contrast, survive a missing list.
    answer(R"({"ProgressNum": 21})");
    EXPECT_EQ(ram().getActServerData("RemainEatTimes")->to_number<int>(), 0);
}

// Builds a dish list as the server would send it, in the order of the ids given.
json::value dishes(std::initializer_list<int> ids, int remain = 3) {
    json::array out;
    for (int id : ids) out.push_back(json::object{{"DishId", id}, {"ItemId", 20113}, {"RemainTimes", remain}});
    return out;
}
// Reads the ids in held order, so a comparison checks position as well as content. The list must
// exist and be an array.
std::vector<int> heldIds(const json::value* list) {
    std::vector<int> out;
    for (const auto& e : list->get_array()) out.push_back(e.at("DishId").to_number<int>());
    return out;
}

TEST_F(RamadanTest, TheDishListReplacesForANewViewAndMergesMoreOfTheSame) {
    festival(kRamadanZero - 2 * kRamadanDay);
    const auto none = [](const json::value&) {};
    // Only the view is given; the count of 12 and the 0 for tasting data are the request's
    // defaults.
    ram().action18723({.showId = 7}, {none, life.owner()});
    const auto req = lastRequest();
    EXPECT_EQ(req.at("DishCount").to_number<int>(), 12);
    EXPECT_EQ(req.at("IsNeedEatenData").to_number<int>(), 0);
    EXPECT_EQ(req.at("ShowId").to_number<int>(), 7);
    answer(R"({"ShowId": 7, "DishList": [{"DishId": 1, "RemainTimes": 3}, {"DishId": 2, "RemainTimes": 3}],
               "RemainTentEatTimes": 5, "RemainBuyEatTimes": 4, "IsHaveCat": 1, "PopScore": 10, "PopRank": 2,
               "EatenData": [{"Quality": 1, "EatenTimes": 5}, {"Quality": 3, "EatenTimes": 2}]})");
    EXPECT_EQ(heldIds(ram().getActServerData("DishList")), (std::vector<int>{1, 2}));
    EXPECT_EQ(ram().getOtherData("dishListShowId")->to_number<int>(), 7);
    EXPECT_EQ(ram().getActServerData("EatenData")->at(0).at("Quality").to_number<int>(), 3) << "best first";
    // 80 fits two tastings of quality 3 at 20 each, as getTasteScore(3) gives, plus five of
    // quality 1 at 8 each.
    EXPECT_EQ(ram().getTotalEatenScore(), std::make_pair(std::int64_t(80), std::int64_t(80)));
    EXPECT_EQ(ram().getCatchCatScore(), std::make_pair(std::int64_t(20), std::int64_t(20)));

    // More of the same view: a held dish is replaced in place, new ones are appended.
    ram().action18723({.showId = 7, .isGetMore = true}, {none, life.owner()});
    json::object more{{"ShowId", 7}};
    json::array list = dishes({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}).get_array();
    // Dish 2 comes first in the answer with one tasting left. It must keep its second place in the
    // held list and only take the new count.
    list.insert(list.begin(), json::object{{"DishId", 2}, {"RemainTimes", 1}});
    more["DishList"] = std::move(list);
    answer(dumpJson(more));
    const auto* held = ram().getActServerData("DishList");
    EXPECT_EQ(heldIds(held), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(held->at(1).at("RemainTimes").to_number<int>(), 1);
    // Pages hold twelve dishes, so the thirteen held ones make one full page and a page with a
    // single dish.
    const auto pages = ram().pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 12u);
    EXPECT_EQ(pages[1].size(), 1u);
    EXPECT_EQ(ram().getActServerData("pageList")->as_array().size(), 2u);
    EXPECT_TRUE(ram().getActServerData("EatenData")->as_array().empty()) << "absent tasting records are none";

    // A new view without dishes keeps the held view id; without more the list empties.
    ram().action18723({.showId = 8}, {none, life.owner()});
    answer(R"({"ShowId": 8, "DishList": []})");
    EXPECT_EQ(ram().getOtherData("dishListShowId")->to_number<int>(), 7);
    EXPECT_TRUE(ram().getActServerData("DishList")->as_array().empty());
    EXPECT_TRUE(ram().pages().empty());
}

TEST_F(RamadanTest, TwoRequestsForANewViewBothReplaceTheList) {
    festival(kRamadanZero - 2 * kRamadanDay);
    const auto none = [](const json::value&) {};
    // Neither request has an answer when the second is sent, so at that moment no view "a" is
    // held. The module has to decide about merging from the view at sending time, not from the one
    // held when the answer comes.
    ram().action18723({.showId = "a"}, {none, life.owner()});
    ram().action18723({.showId = "a", .isGetMore = true}, {none, life.owner()});
    ASSERT_EQ(http.sent.size(), 2u);
    // Answers are given by the index of the request here, because two are open at once; frames()
    // then lets the client handle each one.
    http.answer(
        0, session::test::NetFixture::ok(parseJson(R"({"ShowId": "a", "DishList": [{"DishId": 1}]})")->get_object()));
    frames(2);
    http.answer(
        1, session::test::NetFixture::ok(parseJson(R"({"ShowId": "a", "DishList": [{"DishId": 2}]})")->get_object()));
    frames(2);
    EXPECT_EQ(heldIds(ram().getActServerData("DishList")), (std::vector<int>{2}))
        << "the second was asked before the view changed: it replaces rather than merges";
}

TEST_F(RamadanTest, TastingAndTheCatUpdateTheRecordAndTheScreensEntry) {
    festival(kRamadanZero - 2 * kRamadanDay);
    const auto none = [](const json::value&) {};
    ram().action18723({.showId = 1}, {none, life.owner()});
    // The dish id arrives as text, while the calls below pass the number 5; both have to name the
    // same dish.
    answer(R"({"ShowId": 1, "DishList": [{"DishId": "5", "RemainTimes": 3}], "RemainTentEatTimes": 4,
               "RemainBuyEatTimes": 3})");
    // This is a copy of the page's entry, as a screen would hold it. The module therefore has to
    // update the record and this object separately.
    auto shown = std::make_shared<json::object>(ram().pages()[0][0]);
    ram().action18724(shown, 5, {none, life.owner()});
    EXPECT_EQ(lastRequest().at("DishId").to_number<int>(), 5);
    answer(R"({"Status": 0, "RemainTimes": 2, "PopScore": 30, "IsHaveCat": 1})");
    const json::object* both[] = {&ram().getActServerData("DishList")->at(0).as_object(), shown.get()};
    for (const auto* e : both) {
        EXPECT_TRUE(e->at("isOpen").as_bool());
        EXPECT_TRUE(e->at("isNotShowEmpty").as_bool());
        EXPECT_EQ(e->at("RemainTimes").to_number<int>(), 2);
    }
    EXPECT_EQ(ram().pages()[0][0].at("RemainTimes").to_number<int>(), 2) << "the pages follow the record";
    // The answer does not say how many tastings remain; the client takes one off, 4 - 1 = 3.
    EXPECT_EQ(ram().getActServerData("RemainTentEatTimes")->to_number<int>(), 3);

    ram().action18724(shown, 5, {none, life.owner()});
    // Any tasting left in the answer is overruled by status 2: the dish shows 0 although
    // RemainTimes says 2, and no tasting is charged.
    answer(R"({"Status": 2, "RemainTimes": 2})");
    EXPECT_EQ(shown->at("RemainTimes").to_number<int>(), 0) << "nothing left to taste";
    EXPECT_EQ(ram().getActServerData("RemainTentEatTimes")->to_number<int>(), 3) << "the tastings left stay";

    ram().action18725(shown, 5, {none, life.owner()});
    // The cat's request does not send the dish; its id only serves to find the entry to mark.
    EXPECT_FALSE(lastRequest().contains("DishId"));
    answer(R"({"Status": 0, "PopScore": 50, "PopRank": 1})");
    EXPECT_TRUE(ram().getActServerData("DishList")->at(0).at("isCatchCat").as_bool());
    EXPECT_TRUE(shown->at("isCatchCat").as_bool());
    // A caught cat uses up a tasting as well, 3 - 1 = 2.
    EXPECT_EQ(ram().getActServerData("RemainTentEatTimes")->to_number<int>(), 2);

    // An entry of an earlier view is updated on the screen only.
    auto gone = std::make_shared<json::object>(json::object{{"DishId", 99}});
    ram().action18724(gone, 99, {none, life.owner()});
    answer(R"({"Status": 1, "RemainTimes": 1})");
    EXPECT_EQ(gone->at("RemainTimes").to_number<int>(), 0);
    // The unknown dish 99 must not be added to the record.
    EXPECT_EQ(ram().getActServerData("DishList")->as_array().size(), 1u);

    ram().action18729(2, {none, life.owner()});
    EXPECT_EQ(lastRequest().at("BuyNum").to_number<int>(), 2);
    answer(R"({"RemainTentEatTimes": 4})");
    EXPECT_EQ(ram().getActServerData("RemainTentEatTimes")->to_number<int>(), 4);
    // The tastings left are taken from the answer, but the purchases left are counted down by the
    // client: 3 - 2 = 1.
    EXPECT_EQ(ram().getActServerData("RemainBuyEatTimes")->to_number<int>(), 1);
}

TEST_F(RamadanTest, MarketOffersAndAcceptancesMoveTheHeldCountsAtTheRatio) {
    festival(kRamadanZero - 2 * kRamadanDay);
    const auto none = [](const json::value&) {};
    // RamadanExchangeRate of the shipped constants: {2 vegetable, 1 meat}.
    const struct {
        // `a` pieces of the sale kind go for `b` of the target kind. One meat is worth two
        // vegetables, so the pair turns round with the direction, and pieces of the same kind
        // trade one for one.
        std::int64_t sale, target, a, b;
    } ratios[] = {{20101, 20103, 1, 1}, {20101, 20107, 1, 2}, {20107, 20101, 2, 1}, {20107, 20108, 1, 1}};
    for (const auto& r : ratios)
        EXPECT_EQ(ram().getExchangeRatio(r.sale, r.target), std::make_pair(r.a, r.b)) << r.sale << "->" << r.target;

    ram().action18708({}, {none, life.owner()});
    auto req = lastRequest();
    // With no options given, a request asks for ten offers from time 0 and of any kind.
    EXPECT_EQ(req.at("DataCount").to_number<int>(), 10);
    EXPECT_EQ(req.at("LatestTime").to_number<int>(), 0);
    EXPECT_TRUE(req.at("FoodTypeList").as_array().empty());
    answer(R"({"MarketList": [{"ExchangeId": 1}], "IngredientsList": [{"ItemId": 20101, "Num": 10},
               {"ItemId": 20107, "Num": 10}]})");
    EXPECT_EQ(ram().getIngredientNum(20101), 10);
    EXPECT_EQ(ram().getActServerData("MarketList")->as_array().size(), 1u);
    ram().action18708({.latestTime = 500, .foodTypeList = std::vector<std::int64_t>{1}}, {none, life.owner()});
    answer(R"({"MarketList": []})");
    EXPECT_EQ(ram().getIngredientNum(20101), 10) << "a later page leaves the held counts";

    ram().action18710(20101, 20107, 3, {none, life.owner()});
    req = lastRequest();
    EXPECT_EQ(req.at("SaleNum").to_number<int>(), 3);
    // The empty answer carries no counts, so the client itself takes the offered pieces off: 10 -
    // 3 = 7. The offer to a friend below does the same, 7 - 2 = 5.
    answer("{}");
    EXPECT_EQ(ram().getIngredientNum(20101), 7);
    ram().action18711(20101, 20107, 2, 42, {none, life.owner()});
    EXPECT_EQ(lastRequest().at("FriendRid").to_number<int>(), 42);
    answer("{}");
    EXPECT_EQ(ram().getIngredientNum(20101), 5);

    // Accepting an offer of meat for vegetables: 2 meat come in for 4 vegetables.
    ram().action18712("x1", 2, 20101, 20107, {none, life.owner()});
    req = lastRequest();
    EXPECT_EQ(req.at("ExchangeId").as_string(), "x1");
    EXPECT_FALSE(req.contains("SaleId"));
    // Num is the amount of the sale kind. Two meats come in, 5 + 2 = 7, and at one to two they
    // cost four vegetables, 10 - 4 = 6.
    answer(R"({"Status": 0, "Num": 2})");
    EXPECT_EQ(ram().getIngredientNum(20101), 7);
    EXPECT_EQ(ram().getIngredientNum(20107), 6);
    ram().action18712("x2", 2, 20101, 20107, {none, life.owner()});
    // The answer still carries an amount, so the status has to be checked before any count moves.
    answer(R"({"Status": 1, "Num": 2})");
    EXPECT_EQ(ram().getIngredientNum(20101), 7) << "a refused acceptance moves nothing";

    ram().action18719({none, life.owner()});
    answer(R"({"IngredientsList": [{"ItemId": 20102, "Num": 1}]})");
    // The full list replaces the held counts, so the seven pieces of 20101 are gone because the
    // list does not name them.
    EXPECT_EQ(ram().getIngredientNum(20101), 0);
    EXPECT_EQ(ram().getIngredientNum(20102), 1);
    ram().action18709(std::nullopt, std::nullopt, {none, life.owner()});
    answer(R"({"InfoList": [{"Id": 1}, {"Id": 2}]})");
    EXPECT_EQ(ram().getActServerData("InfoList")->as_array().size(), 2u);
}

}  // namespace
}  // namespace ost::modules::test
