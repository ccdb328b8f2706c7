// The cross-server war module against answers that the tests write: the stages and their flags, the poster, the
// battlefield's troops, shields and prices, the attack lines, cheering and achievements, the feast's seats and the
// line-up's swaps; and the rules that the stand-in shares.

#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/crossWar/crossServiceActivityMod.hpp"
#include "modules/crossWar/crossWarJson.hpp"
#include "modules/crossWar/crossWarMod.hpp"
#include "modules/crossWar/crossWarRules.hpp"
#include "offlineLogin.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginMod.hpp"

namespace ost::modules::test {
namespace {

using crossWar::CrossWarMod;
using crossWar::CrossWarTroop;

// The own side in the tests below: alliance "g1" and role 7. A troop sent with guid "g1" is
// therefore a friendly one, and Rid or PlayerId 7 is the player.
constexpr const char* kCrossWarRecord = R"({"TimeZone": 8, "AllianceGuid": "g1", "RoleData": {"Lv": 5, "Gold": 500},
    "RoleBase": {"Rid": 7, "Nickname": "Mei"}})";

// Lends the login hooks and links the texts before the record starts, then sets the runtime's role
// id by hand to the record's Rid. The tests drive the module by calling an action and then writing
// the server's answer to it, so a check placed before the answer would still see the older data.
struct CrossWarTest : RecordFixture {
    session::LoginHooks login;
    CrossWarTest() {
        fillOfflineLogin(login, "device-war");
        client->provide(login);
        linkTexts(dir / "res");
        start(kCrossWarRecord);
        client->runtime().rid = 7;
    }
    CrossWarMod& war() { return mod<CrossWarMod>(); }
    // Fetches the war's state with a start 100 seconds ago and an end 36000 seconds ahead, so the
    // war counts as started. The extra text is pasted in just before the closing brace and must
    // therefore begin with its own comma.
    void state(std::int64_t stage, std::string extra = "") {
        war().action18412({[] {}, Owner::forever()});
        answer(R"({"Stage": )" + std::to_string(stage) + R"(, "IsJoin": 1, "StartTime": )" +
               std::to_string(kNow - 100) + R"(, "EndTime": )" + std::to_string(kNow + 36000) + extra + "}");
    }
    // Dereferences the war record without a check, so call it only after a state has been
    // answered.
    const crossWar::WarRecord& w() { return *war().getData().tWar; }
    /// A field of troops {gate, slot, hp, distance, revive, guid}.
    void field(const std::string& teams) {
        // Puts the player in troop 2 of alliance "g1", with two attack ministers: 1 with 500 and 2
        // with 900. Both purchase counts begin at 0, which the purchase test relies on. The teams
        // must be a whole JSON array, brackets included.
        war().action18401(true, {[] {}, Owner::forever()});
        answer(R"({"RoleInfo": {"AllianceGuid": "g1", "TroopId": 2, "AttackCounsellor": [[1, 500], [2, 900]],
                  "SilverCount": 0, "DiamondCount": 0, "GetDefendIndex": 0}, "TeamList": )" +
               teams + "}");
    }
    static std::string troop(int gate, int slot, double hp, std::int64_t distance, int revive, const char* guid,
                             int troopId = 1) {
        // Health is a percentage and distance is what is left to march, so 2160000 is a troop that
        // has just set out and 0 one that stands at the gate. The troop id matters only together
        // with the guid: "g1" with id 2 is the player's own troop, "g1" with another id an allied
        // one.
        return R"({"ChooseGate": )" + std::to_string(gate) + R"(, "Locate": )" + std::to_string(slot) +
               R"(, "HpPercent": )" + formatNumber(hp) + R"(, "Distance": )" + std::to_string(distance) +
               R"(, "InGateReviveTime": )" + std::to_string(revive) + R"(, "AllianceGuid": ")" + guid +
               R"(", "AllianceName": "A", "TroopId": )" + std::to_string(troopId) + R"(, "ServerId": 12})";
    }
    // Looks the troop up anew on each call, so a check made after an answer reads the field as
    // that answer left it.
    const CrossWarTroop& at(std::int64_t gate, std::int64_t slot) {
        return war().getData().tField.tTroop.at(gate).at(slot);
    }
};

// Runs each stage twice. The first answer has a start in the past and fixes the flags, the button
// and the cheer status; the second moves the start ahead, because the settlement index is filled
// only before the war begins.
TEST_F(CrossWarTest, EachStageGivesItsFlagsButtonAndSettlement) {
    struct Case {
        std::int64_t stage;
        bool warTime, feastTime, round1, troops;
        std::int64_t btnIndex;
        std::optional<std::int64_t> settleBeforeStart;
        const char* cheer;
    };
    // War time holds in stages 3 and 6 alone, while troops exist from 3 through 6. The first round
    // covers stages 3 and 4, and the second-round flag is its plain opposite, so it is set even in
    // stages 1 and 2, before any fighting. The settlement is 1 for stage 3 and 2 for stages 4 and
    // 7; the other stages have none.
    for (const Case c :
         {Case{1, false, true, false, false, 4, {}, "WINNER"},
          Case{2, false, false, false, false, 1, {}, "CANNOT_CHEER"}, Case{3, true, false, true, true, 2, 1, "CHEER"},
          Case{4, false, false, true, true, 4, 2, "CANNOT_CHEER"},
          Case{5, false, false, false, true, 4, {}, "CANNOT_CHEER"}, Case{6, true, false, false, true, 2, {}, "CHEER"},
          Case{7, false, true, false, false, 4, 2, "WINNER"}}) {
        state(c.stage);
        EXPECT_EQ(w().isWarTime, c.warTime) << c.stage;
        EXPECT_EQ(w().isFeastTime, c.feastTime) << c.stage;
        EXPECT_EQ(w().isRound1, c.round1) << c.stage;
        EXPECT_EQ(w().isRound2, !c.round1) << c.stage;
        EXPECT_EQ(w().isTroop, c.troops) << c.stage;
        EXPECT_EQ(w().btnIndex, c.btnIndex) << c.stage;
        EXPECT_FALSE(w().settleIndex) << "the war has started: " << c.stage;
        EXPECT_EQ(war().getCheerStatus(), c.cheer) << c.stage;
        // The same stage is asked for again with its start ten seconds ahead. Only the settlement
        // index is checked here, since this answer leaves IsJoin and EndTime out.
        war().action18412({[] {}, Owner::forever()});
        answer(R"({"Stage": )" + std::to_string(c.stage) + R"(, "StartTime": )" + std::to_string(kNow + 10) + "}");
        EXPECT_EQ(w().settleIndex, c.settleBeforeStart) << c.stage;
    }
}

TEST_F(CrossWarTest, AnAllianceWithoutRivalsIsNotInTheWarAndIsTold) {
    // The helper still sends IsJoin 1, so this shows that AllianceNoOne overrides it. The button
    // becomes 3 instead of the 2 that stage 3 otherwise gives, and each of the two flags adds its
    // own prompt key, in this order.
    state(3, R"(, "AllianceNoOne": 1, "AllAllianceNoOne": 1)");
    EXPECT_FALSE(w().isJoin);
    EXPECT_EQ(w().btnIndex, 3);
    EXPECT_EQ(w().tTipKey, (std::vector<std::string>{"CrossWarScene_CrossWarScene_Prompt_AllianceNoOne",
                                                     "CrossWarScene_CrossWarScene_Prompt_AllAllianceNoOne"}));
    // A plain stage 5 answer without the two extra fields. The two fight checks differ here:
    // getIsFight is false between the rounds, while getIsFight2 still holds.
    state(5);
    EXPECT_FALSE(war().getIsFight());
    EXPECT_TRUE(war().getIsFight2());
    EXPECT_EQ(war().getData().tCfg->Distance, 2160000);
}

// Follows three logins: one without a poster, one with it, and one without it again. The last must
// leave nothing of what the second one gathered.
TEST_F(CrossWarTest, ThePosterComesWithTheLoginAndWhatBelongsToAnAccountGoesWithIt) {
    EXPECT_FALSE(war().getIsShowEntrance());
    // With no poster in the login record the time point falls back to the current time.
    EXPECT_EQ(war().getPosterTimeData().TimePoint, kNow);
    start(R"({"AllianceGuid": "g1", "CrossWarPoster": {"IsShowPost": true, "PlayerType": 3, "CrossWarId": 9,
              "IsOpenChat": true, "TimePerid": {"Period": "FIRST_WAR", "TimePoint": 5}}})");
    EXPECT_TRUE(war().getIsShowEntrance());
    EXPECT_TRUE(war().isShowIconInMain());
    EXPECT_EQ(war().isShowCrossWar(), 2);
    EXPECT_EQ(war().getPosterTimeData().tips, "CrossWarScene_PosterDialog_BottomText4");
    EXPECT_EQ(war().getNeedReqPoster(), 1);
    // Marks the poster of the war at hand as requested, which turns the 1 above into 0.
    war().setNeedReqPoster();
    EXPECT_EQ(war().getNeedReqPoster(), 0) << "a war's poster is asked for once";

    war().setWinnerPoster(json::value(json::object{{"AllianceName", "Jade"}}));
    war().setIsShowPoster(true);
    EXPECT_EQ(war().getWinnerPoster("isShow"), json::value(true));
    war().setCheerData(crossWar::CheerRecord{});
    // The hall's winner carries the guid of the record's alliance, and that match is what makes
    // the player a winner.
    war().setMainSceneFeast(crossWar::FeastHall{.WinnerAlliance = crossWar::WinnerAllianceInfo{.allianceGuid = "g1"}});
    EXPECT_EQ(war().getIsWinner(), true);
    war().setScrollPosition(30, 40);
    EXPECT_EQ(war().getScrollPosition("x"), 30);
    EXPECT_EQ(war().getScrollPosition("y"), 40);
    // The new login keeps alliance "g1" on purpose. The winner check below can then fail only
    // because the hall is gone, not because the alliance differs.
    start(R"({"AllianceGuid": "g1"})");
    EXPECT_TRUE(war().getWinnerPoster().is_null()) << "another account must not see the winner poster";
    EXPECT_FALSE(war().getCheerData());
    EXPECT_FALSE(war().getIsWinner()) << "nor the hall of the last one";
    EXPECT_FALSE(war().getIsShowEntrance());
    EXPECT_EQ(war().getScrollPosition(), (std::pair<double, double>{0, 0}));

    war().setWinnerPoster(json::value(json::object{{"AllianceName", "Jade"}}));
    // Turning the poster off also drops the stored one, so the getter gives null instead of a
    // poster marked as hidden.
    war().setIsShowPoster(false);
    EXPECT_TRUE(war().getWinnerPoster().is_null());
}

// A prompt's mark is kept in the local data as a date, and it counts only while that date is the
// server's current day. Prompt 3 is stored under crossWarTroop1Win, and marking it leaves prompt 4
// alone.
TEST_F(CrossWarTest, APromptMarkedTodayHoldsUntilTheServerDateChanges) {
    war().setPromptStatus(3, true);
    EXPECT_TRUE(war().getPromptStatus(3));
    EXPECT_FALSE(war().getPromptStatus(4));
    auto& local = mod<session::ArchiveMod>().getLocalData();
    // Overwrites the stored date with a past one, which is how a mark made on an earlier day
    // looks. The key is still there but no longer counts; only setting the prompt to false removes
    // it.
    local["crossWarTroop1Win"] = "2020-01-01";
    EXPECT_FALSE(war().getPromptStatus(3));
    war().setPromptStatus(3, false);
    EXPECT_FALSE(local.contains("crossWarTroop1Win"));
}

TEST_F(CrossWarTest, TheServerListPutsTheOwnServerFirstOnce) {
    const auto sid = mod<session::LoginMod>().getData().sid;
    // Four entries go in and three come out. The own server appears twice: its first entry moves
    // to the front, and the later one, recognisable by its extra field, is dropped. The others
    // keep their order, so "12" comes next.
    war().setServerList(json::array{json::object{{"ServerId", "12"}}, json::object{{"ServerId", sid}},
                                    json::object{{"ServerId", sid}, {"second", 1}}, json::object{{"ServerId", "13"}}});
    ASSERT_EQ(war().getServerList().size(), 3u);
    EXPECT_EQ(war().getServerList()[0].at("ServerId"), json::value(sid));
    EXPECT_FALSE(war().getServerList()[0].as_object().contains("second"));
    EXPECT_EQ(war().getServerList()[1].at("ServerId"), json::value("12"));
}

TEST_F(CrossWarTest, TheSharedRulesReadTheConstantsAsGiven) {
    const auto& rows = mod<session::DataMod>().getTcData<crossWar::CrossWarCheerRow>("TcCrossWarCheer");
    // A bonus applies from its threshold on: 99 cheers give nothing and 100 give 8, 29999 give 72
    // and 30000 give 80. The pairs sit on both sides of such a step, to catch a comparison that is
    // off by one.
    for (const auto& [cheers, bonus] : std::vector<std::pair<std::int64_t, std::int64_t>>{
             {0, 0}, {99, 0}, {100, 8}, {29999, 72}, {30000, 80}, {999998, 80}, {999999, 100}})
        EXPECT_EQ(crossWar::cheerBonus(rows, cheers), bonus) << cheers;
    // The time is the distance divided by the health percentage, which never counts as less than
    // the floor: 2160000 / 100 = 21600 and 2160000 / 90 = 24000. At 50 per cent the divisor is 67,
    // and 32238.8 becomes 32239 whole seconds.
    EXPECT_EQ(crossWar::troopSeconds(2160000, 100, 67), 21600);
    EXPECT_EQ(crossWar::troopSeconds(2160000, 90, 67), 24000);
    EXPECT_EQ(crossWar::troopSeconds(2160000, 50, 67), 32239) << "under 67 per cent a troop marches at 67";
    EXPECT_EQ(crossWar::troopFigures(0), 4);
    EXPECT_EQ(crossWar::troopFigures(100), 12);
    const std::vector<std::int64_t> gold{50, 50, 50, 100, 100, 100, 200};
    // The count of purchases already made is the index into the list, starting at 0. After three
    // purchases at 50 the fourth costs 100, and a count past the end keeps the last price instead
    // of reading outside the list.
    EXPECT_EQ(crossWar::nextPrice(gold, 3), 100);
    EXPECT_EQ(crossWar::nextPrice(gold, 40), 200);
}

// Five windows of 7200 seconds follow each other from the start, and a shield can be claimed in
// the first 1800 seconds of each. The last argument, 1, says that the first window's shield is
// taken. While a claim is open shieldTime is when it closes; otherwise it is when the next one
// opens.
TEST_F(CrossWarTest, AShieldIsClaimableInTheFirstHalfHourOfEachWindowOnce) {
    const std::vector<std::int64_t> lengths(5, 7200);
    const std::vector<std::string> labels{"12:00", "14:00", "16:00", "18:00", "20:00"};
    const std::int64_t s = 1000;
    // 100 seconds into the second window: the claim is open until 1800 seconds after that window
    // began, and the label is the second one, 14:00.
    auto w = crossWar::shieldWindow(s, s + 7200 + 100, lengths, 1800, labels, 1);
    EXPECT_EQ(w.isTime, true);
    EXPECT_EQ(w.shieldTime, s + 7200 + 1800);
    EXPECT_EQ(w.time2, "14:00");
    // 1900 seconds into the same window the half hour is over, so the time now points at the start
    // of the third window.
    w = crossWar::shieldWindow(s, s + 7200 + 1900, lengths, 1800, labels, 1);
    EXPECT_EQ(w.isTime, false);
    EXPECT_EQ(w.shieldTime, s + 2 * 7200);
    w = crossWar::shieldWindow(s, s + 100, lengths, 1800, labels, 1);
    EXPECT_EQ(w.isTime, false) << "the first window's shield is claimed already";
    EXPECT_EQ(w.shieldTime, s + 7200);
    // 5 * 7200 = 36000, the first second after the last window. No shield is left to wait for, so
    // the time is empty and the label returns to the first one.
    w = crossWar::shieldWindow(s, s + 36000, lengths, 1800, labels, 1);
    EXPECT_FALSE(w.shieldTime);
    EXPECT_EQ(w.time2, "12:00");
}

TEST_F(CrossWarTest, TroopsMarchRankAndOccupyAsSent) {
    state(3);
    // One gate with four kinds of troop: the player's alliance just setting out, a rival on the
    // march at half health, a rival at the gate without health, and a living rival at the gate.
    // Only the last may hold it.
    field("[" + troop(1, 1, 100, 2160000, 0, "g1") + "," + troop(1, 2, 50, 2160000, 0, "x") + "," +
          troop(1, 3, 0, 0, 30, "x") + "," + troop(1, 4, 80, 0, 30, "y") + "]");
    EXPECT_EQ(at(1, 1).time, 21600);
    EXPECT_EQ(at(1, 1).linePer, 0);
    EXPECT_EQ(at(1, 1).leftNum, 12);
    EXPECT_TRUE(at(1, 1).isMy);
    EXPECT_EQ(at(1, 2).time, 32239);
    EXPECT_FALSE(at(1, 3).isOccupy) << "a troop without health holds no gate";
    EXPECT_EQ(at(1, 3).leftNum, 4);
    EXPECT_EQ(at(1, 3).rank, 4) << "the defeated come after every living troop";
    EXPECT_TRUE(at(1, 4).isOccupy);
    EXPECT_EQ(war().getData().tField.tTroopGate.at(1).slot, 4);
    EXPECT_EQ(war().getData().tField.tGate.index, 1);
    // Slot 2 at 50 per cent is chosen over slot 4 at 80. The troop without health is passed over,
    // although 0 would be the lowest figure.
    EXPECT_EQ(war().getWeakestTroop(1), (std::pair<std::int64_t, std::optional<std::int64_t>>{1, 2}));
    EXPECT_TRUE(war().canAttack());
    // Three of the four troops have health left; the friendly one is counted too.
    EXPECT_EQ(war().getLeftTroopNum().at(1), 3);
    // One call takes one second off the march: 21600 becomes 21599.
    war().reduceTime();
    EXPECT_EQ(at(1, 1).time, 21599);

    // The occupier falls in a refresh: its gate is free again.
    war().action18404({[] {}, Owner::forever()});
    answer("{\"TeamList\": [" + troop(1, 4, 0, 0, 30, "y") + "]}");
    EXPECT_FALSE(at(1, 4).isOccupy);
    EXPECT_FALSE(war().getData().tField.tTroopGate.contains(1)) << "a fallen occupier does not hold the gate";
}

TEST_F(CrossWarTest, TheWeakestTargetIsNeverAtFullHealth) {
    state(3);
    field("[" + troop(2, 1, 100, 0, 0, "x") + "," + troop(2, 2, 100, 0, 0, "y") + "]");
    // The gate number is returned even when there is no target; only the slot is empty. Callers
    // must check the slot before they use it.
    EXPECT_EQ(war().getWeakestTroop(2), (std::pair<std::int64_t, std::optional<std::int64_t>>{2, std::nullopt}));
}

TEST_F(CrossWarTest, TheOwnTroopComesFirstThenTheAllianceThenTheRestByHealth) {
    state(3);
    // The own troop is sent last and from gate 3, so neither the order sent nor the gate can
    // explain its first place. Expected are 60 for the own troop, 70 for the ally, then the rivals
    // from high to low, 90 before 40, though 90 is above both friendly figures.
    field("[" + troop(1, 1, 40, 0, 0, "x") + "," + troop(1, 2, 70, 0, 0, "g1", 1) + "," + troop(2, 1, 90, 0, 0, "y") +
          "," + troop(3, 1, 60, 0, 0, "g1", 2) + "]");
    std::vector<double> order;
    for (const auto& t : war().getAllTroop()) order.push_back(t.bloodPer);
    EXPECT_EQ(order, (std::vector<double>{60, 70, 90, 40}));
}

TEST_F(CrossWarTest, AnAttackLineIsKeyedByStatusAndBag) {
    // The real English texts are needed because the test also reads the finished line, not only
    // its key.
    client->dictionaries().load(std::filesystem::path(OST_BUILD_DIR) / "resources", "en");
    state(3);
    field("[" + troop(1, 1, 100, 0, 0, "g1", 2) + "," + troop(1, 2, 80, 0, 0, "x") + "]");
    struct Case {
        std::int64_t status, bag;
        const char* key;
        bool minister2;
        const char* effect = nullptr;  ///< the bag's Effect in the bag table, for the bags whose line tells it
    };
    // A bag decides the key by its own number, whatever the status: 702 gives FightInfo_1_702.
    // Without a bag the status decides, so 2 gives 1_1, 3 gives 1_2 and 5 gives FightInfo_2. Only
    // status 3 without a bag names no second minister.
    for (const Case c :
         {Case{3, 0, "AllianceWarScene_FightInfo_1_2", false}, Case{1, 702, "AllianceWarScene_FightInfo_1_702", true},
          Case{2, 703, "AllianceWarScene_FightInfo_1_703", true, "300"},
          Case{3, 704, "AllianceWarScene_FightInfo_1_704", true, "800"},
          Case{7, 707, "AllianceWarScene_FightInfo_1_707", true, "1"}, Case{5, 0, "AllianceWarScene_FightInfo_2", true},
          Case{2, 0, "AllianceWarScene_FightInfo_1_1", true}}) {
        // Starts at -1 so that a callback which passes an empty status can be told from one that
        // never ran; the latter would leave -1 and fail the check below.
        std::optional<std::int64_t> got{-1};
        war().action18402(at(1, 2), {[&](std::optional<std::int64_t> s) { got = s; }, Owner::forever()});
        answer(R"({"Status": )" + std::to_string(c.status) + R"(, "BagId": )" + std::to_string(c.bag) +
               R"(, "MinisterId": 1, "BloodBefore": 1000, "BloodAfter": 600, "HpPercent": 60, "Hurt": 400})");
        EXPECT_FALSE(got) << c.key;
        const auto& r = *war().getData().tField.tResult;
        EXPECT_EQ(r.textKey, c.key);
        EXPECT_EQ(r.args.contains("minister2"), c.minister2) << c.key;
        if (c.effect) {
            // A missing effect is compared as an empty text, so the case fails with its key shown
            // and the map's at() is not reached.
            EXPECT_EQ(r.args.contains("effect") ? r.args.at("effect") : "", c.effect) << c.key;
        } else {
            EXPECT_FALSE(r.args.contains("effect")) << c.key;
        }
        // Every line of an attack is shipped, and its placeholders are all filled.
        const auto line = war().fightText(r);
        // Placeholders in the texts are marked with '#', so one left in the line means an argument
        // that the result did not supply.
        EXPECT_EQ(line.find('#'), std::string::npos) << c.key << ": " << line;
        ASSERT_TRUE(r.args.contains("alliance"));
        EXPECT_NE(line.find(r.args.at("alliance")), std::string::npos) << c.key << ": " << line;
        if (c.effect) {
            EXPECT_NE(line.find(c.effect), std::string::npos) << c.key << ": " << line;
        }
        // Blood falls from 1000 to 600, and 400 over two ministers gives 200 each.
        EXPECT_EQ(r.blood, 200) << "the fall is shared by the two attack ministers";
        EXPECT_EQ(r.tMinister[0].id, 2) << "the strongest minister attacks";
    }
    EXPECT_EQ(war().getData().tField.tResult->resultKey, std::nullopt);
    EXPECT_EQ(at(1, 2).bloodPer, 60);
    std::optional<std::int64_t> got;
    // Here the callback does receive the status: with 6 there is no fight line to show, but the
    // answer's Defend and Vitality still replace the target's shields and the player's strength.
    war().action18402(at(1, 2), {[&](std::optional<std::int64_t> s) { got = s; }, Owner::forever()});
    answer(R"({"Status": 6, "Defend": 2, "Vitality": 1})");
    EXPECT_EQ(got, 6);
    EXPECT_EQ(at(1, 2).shieldNum, 2);
    EXPECT_EQ(war().getData().tField.strength, 1);
}

// The callback's flag has three values. False is an ordinary purchase, true marks the one that
// changes what can be bought next, and an empty value means that nothing was bought.
TEST_F(CrossWarTest, SilverPurchasesStopAtTheLimitAndGoldPricesRise) {
    state(3);
    field("[]");
    std::vector<std::optional<bool>> silver, gold;
    // The fifth purchase reaches the limit and reports true. The sixth still runs its callback,
    // hence six entries, but with an empty value, and the count stays at 5.
    for (int i = 0; i < 6; ++i) {
        war().action18403(1, {[&](std::optional<bool> f) { silver.push_back(f); }, Owner::forever()});
        answer(R"({"Vitality": 1})");
    }
    EXPECT_EQ(silver, (std::vector<std::optional<bool>>{false, false, false, false, true, std::nullopt}));
    EXPECT_EQ(war().getData().tField.tPrice.silverCount, 5);
    // True comes with the third and sixth purchases, after which the next costs more. This fits a
    // list of 50 three times, 100 three times and then 200, where the price stays for every later
    // purchase.
    for (int i = 0; i < 8; ++i) {
        war().action18403(2, {[&](std::optional<bool> f) { gold.push_back(f); }, Owner::forever()});
        answer(R"({"Vitality": 1})");
    }
    EXPECT_EQ(gold, (std::vector<std::optional<bool>>{false, false, true, false, false, true, false, false}));
    EXPECT_EQ(war().getData().tField.tPrice.diamondPrice, 200);
}

TEST_F(CrossWarTest, AnAchievementShowsItsNextStage) {
    // The alliance's records are passed first and the personal ones second, but the lists come
    // back the other way round: personal under 1, alliance under 2.
    war().setAchievementData(json::object{{"4", json::object{{"ReceiveStage", 3}, {"Count", 5000}}}},
                             json::object{{"1", json::object{{"ReceiveStage", 1}, {"Count", 15}}}});
    const auto& lists = *war().getAchievementData();
    const auto& personal = lists.at(1);
    ASSERT_FALSE(personal.empty());
    EXPECT_EQ(personal[0].achievementId, 1) << "the claimable first";
    EXPECT_EQ(personal[0].statusIndex, 1);
    // Stage 1 is received, so stage 2 is on show. Its target is 10 and the count is 15, which
    // makes it claimable, status 1.
    EXPECT_EQ(personal[0].awardNum1, 2);
    EXPECT_EQ(personal[0].num2, 15);
    EXPECT_EQ(personal[0].awardNum2, 10);
    const auto& missing = personal[1];
    EXPECT_EQ(missing.num1, 0);
    EXPECT_EQ(missing.statusIndex, 2) << "an achievement the server left out is in progress";
    const auto& alliance = lists.at(2);
    // Searched by id, because the list is ordered by status and a finished entry has no fixed
    // place.
    const auto done =
        std::find_if(alliance.begin(), alliance.end(), [](const auto& v) { return v.achievementId == 4; });
    ASSERT_NE(done, alliance.end());
    EXPECT_EQ(done->statusIndex, 3);
    // The count sent is 5000, but the entry shows 2000, the cap of its last stage. That stage, 3,
    // stays on show because no later one follows.
    EXPECT_EQ(done->num2, 2000);
    EXPECT_EQ(done->awardNum1, 3);
}

TEST_F(CrossWarTest, TheRankAwardsAndPrizesPutTheCurrentWarFirst) {
    // Stage 6 lies in the second round, so the second war's list comes at index 0 and the first
    // war's at index 1. In the first round the current war is the other one, so the index alone
    // does not say which war a list belongs to.
    state(6);
    const auto damage = war().getScoreOrDamageAwardByIndex(2);
    ASSERT_EQ(damage.size(), 2u);
    EXPECT_EQ(damage[0].size(), 7u) << "the second war's list first, without ranks 51 to 100";
    EXPECT_EQ(damage[1].back().Ranks, (std::pair<std::int64_t, std::int64_t>{51, 100}));
    const auto prizes = war().getPromotionAward();
    ASSERT_EQ(prizes[0].size(), 21u);
    // The closing prizes come in the order 412, 414, 413; they are not sorted by item id.
    EXPECT_EQ(prizes[0][18].itemId, 412);
    EXPECT_EQ(prizes[0][19].itemId, 414);
    EXPECT_EQ(prizes[0][20].itemId, 413);
}

TEST_F(CrossWarTest, APersonalRankOfZeroReadsAsOutsideTheList) {
    state(3);
    // The rank is stored under the request's kind less one: 3 is read back at 2, and 2 at 1. Only
    // the personal rank turns a 0 into the text "999+"; the alliance's stays the number 0, so
    // readers must accept both types.
    war().action18410(3, {[] {}, Owner::forever()});
    answer(R"({"PersonalRank": {"RankList": [], "SelfRank": {"Rank": 0}}})");
    EXPECT_EQ(war().getData().tMyAlliance->tMyRank.at(2).rank, json::value("999+"));
    war().action18410(2, {[] {}, Owner::forever()});
    answer(R"({"AllianceRank": {"RankList": [], "SelfRank": {"Rank": 0}}})");
    EXPECT_EQ(war().getData().tMyAlliance->tMyRank.at(1).rank, json::value(0));
}

TEST_F(CrossWarTest, FeastSeatsPagesAndJoinStatus) {
    crossWar::SeatMap seats;
    // The guests have no name or id. A seat counts as taken because it is in the map, whatever its
    // entry holds, which is why seat 4 is the first one free.
    for (std::int64_t s : {1, 2, 3}) seats[s] = {};
    war().initCurrentFeastData();
    war().addGuestData(seats);
    EXPECT_EQ(war().getRandomSeat(1), 4);
    // The fifty seats fill 25 pages in the first layout, two to a page. In the second they go four
    // to a page: twelve pages hold 48, so page 13 shows just seats 49 and 50.
    EXPECT_EQ(war().getMaxPage(1), 25);
    EXPECT_EQ(war().getMaxPage(2), 13);
    const auto last = war().getGuestDataByPIndex(13, 2);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[1].seatId, 50);
    EXPECT_TRUE(war().getGuestDataByPIndex(1, 1)[0].haveGuest);
    war().setCurrentFeastData(2);
    EXPECT_EQ(war().getCurrentFeastData().JoinStatus.status, "NOT_CLAIM");
    EXPECT_TRUE(war().getCurrentFeastData().JoinStatus.canJoin);
    war().setCurrentFeastData(3);
    EXPECT_FALSE(war().getCurrentFeastData().JoinStatus.canJoin);
    EXPECT_EQ(war().getMaxAllianceMember(), 37);

    war().action18421({[] {}, Owner::forever()});
    answer(R"({"GuestList": {"1": {"Name": "Lead", "Rid": 3}, "5": {"Name": "Me", "Rid": 7}}, "FeastEndTime": 9})");
    const auto members = war().getMainSceneMemberData();
    // Two guests were sent, but the map also has the empty seats. It is keyed by seat number, so
    // the guest sent under "5" is found at 5.
    EXPECT_EQ(members.size(), 36u);
    EXPECT_EQ(crossWar::cwjson::textOf(members.at(5).Name), "Me");
    EXPECT_TRUE(war().getIsAldOpen());
}

// Ids arrive as numbers or as texts, and both forms must lead to the same role in the line-up,
// among the cheer winners and at the feast.
TEST_F(CrossWarTest, TheOwnRoleIsFoundWhetherItsIdIsSentAsANumberOrAText) {
    for (const char* own : {"7", "\"7\""}) {
        SCOPED_TRACE(own);
        war().action18431(1, 1, {[] {}, Owner::forever()});
        // The own member is sent last, behind one whose id is a text and one with no id at all,
        // and still has to come first. The missing id must neither match nor stop the reading.
        answer(std::string(R"({"MemberList": [{"Rid": "9", "Name": "B"}, {"Name": "Nobody"}, {"Rid": )") + own +
               R"(, "Name": "Me"}]})");
        EXPECT_EQ(war().getData().tDispatch.tTroop.tMember.at(0).name, "Me");

        war().action18420({[] {}, Owner::forever()});
        answer(std::string(R"({"WinnerList": [{"PlayerId": 9}, {"PlayerId": )") + own + "}]}");
        EXPECT_EQ(war().getCheerWinnerStatus(), "NOT_CLAIMED");
        // The own entry was sent second and is moved to the front of the winners.
        EXPECT_EQ(war().getCheerData()->WinnerList->at(0).PlayerId, 7);

        const auto guest = fromJsonText<crossWar::FeastGuest>(std::string(R"({"Rid": )") + own + "}");
        EXPECT_TRUE(war().getIsMine(guest));
    }
    EXPECT_FALSE(war().getIsMine(crossWar::FeastGuest{})) << "an empty seat is nobody's";
    // "70" begins with the own id, so this fails if only a part of the text is compared.
    EXPECT_FALSE(war().getIsMine(fromJsonText<crossWar::FeastGuest>(R"({"Rid": "70"})")));
}

// A refused swap must change nothing that the next request is built from; an accepted one moves
// the two ministers and works out the totals again.
TEST_F(CrossWarTest, ARefusedSwapLeavesTheLineUpAsShown) {
    war().action18431(1, 1, {[] {}, Owner::forever()});
    answer(R"({"TroopIndex": 1, "Addition": 10, "Attack": 150, "Defend": 200, "MemberList": [
        {"Rid": 9, "Name": "B", "AttackList": [[21, 500]], "DefendList": []},
        {"Rid": 7, "Name": "Me", "AttackList": [[11, 50]], "DefendList": [[12, 200, 705]]},
        {"Rid": 8, "Name": "C", "AttackList": [[31, 700]], "DefendList": []}]})");
    const auto& d = war().getData().tDispatch;
    ASSERT_EQ(d.tTroop.tMember.size(), 3u);
    // The player comes first whatever the figures; the others follow by attack, C with 700 before
    // B with 500.
    EXPECT_EQ(d.tTroop.tMember[0].name, "Me");
    EXPECT_EQ(d.tTroop.tMember[1].name, "C");
    EXPECT_EQ(d.tTroop.num, 3);
    // A copy, because it has to keep the ids from before the swap, while d above is a reference
    // that follows every change.
    const auto ids = war().getData().tIdList;

    war().action18432(11, 12, {[] {}, Owner::forever()});
    // Answers the request directly with Code 1, a refusal, and then lets two frames pass so that
    // it is handled before the check.
    http.answer(http.sent.size() - 1,
                session::test::NetFixture::answerText(json::object{{"Code", 1}, {"Sess", "sess-1"}, {"Info", "no"}}));
    frames(2);
    EXPECT_EQ(war().getData().tIdList, ids) << "the next swap must send the line-up on show";

    // The first id enters the attack and the second leaves it. The request already carries the new
    // line-up, with 12 as the only attacker.
    war().action18432(12, 11, {[] {}, Owner::forever()});
    EXPECT_EQ(lastRequest().at("AttackList"), (json::array{12}));
    answer(R"({"RemainList": []})");
    EXPECT_EQ(d.attack, 300) << "150 + 200 entered - 50 left";
    // 200 - 200 for the minister who left + 50 for the one who came. Blood follows this fall of
    // 150, raised by the Addition of 10 per cent: -150 * 1.1 = -165.
    EXPECT_EQ(d.defend, 50);
    EXPECT_DOUBLE_EQ(d.blood, -150 * 1.1);
    EXPECT_EQ(d.tMinister[0][0].bagId, std::nullopt) << "the bag stays behind";
    EXPECT_EQ(d.tMinister[1][0].bagId, 0);
}

}  // namespace
}  // namespace ost::modules::test

namespace ost::modules::test {
namespace {

using crossWar::Competition;
using crossWar::CrossServiceActivityMod;

// Adds the competitions to the war's fixture and login. Each one built here is already on display
// but starts in ten seconds, so a test that needs another moment changes the times itself.
struct CompetitionTest : CrossWarTest {
    CrossServiceActivityMod& contest() { return mod<CrossServiceActivityMod>(); }
    static Competition competition(std::int64_t id, std::int64_t kind, std::int64_t servers) {
        return {.ActivityId = id,
                .ActivityType = kind,
                .ServerNum = servers,
                .DisPlayTime = kNow,
                .StartTime = kNow + 10,
                .EndTime = kNow + 20,
                .DisappearTime = kNow + 30};
    }
};

// A stage begins on the very second of its boundary: running from StartTime, results from EndTime,
// and from DisappearTime back to stage 1. The display window is a separate rule, which still
// counts its last second.
TEST_F(CompetitionTest, StagesAndTheDisplayWindowIncludeTheirEnds) {
    const json::object times{{"StartTime", kNow}, {"EndTime", kNow + 10}, {"DisappearTime", kNow + 20}};
    EXPECT_EQ(contest().getActivityStage(times), 2) << "at its start it runs";
    json::object early = times;
    early["StartTime"] = kNow + 1;
    EXPECT_EQ(contest().getActivityStage(early), 1);
    json::object results = times;
    results["StartTime"] = kNow - 10, results["EndTime"] = kNow;
    EXPECT_EQ(contest().getActivityStage(results), 3) << "at its end the results show";
    results["DisappearTime"] = kNow;
    EXPECT_EQ(contest().getActivityStage(results), 1) << "at its disappearance it counts as not started";

    // Disappears exactly now and is still shown, although the stage for that second is already 1.
    // The second check asks for a kind that no competition has.
    auto last = competition(2, 1, 2);
    last.DisPlayTime = kNow - 30, last.DisappearTime = kNow;
    contest().updateActivity({last});
    EXPECT_TRUE(contest().onActivity(1));
    EXPECT_FALSE(contest().onActivity(5));
}

TEST_F(CompetitionTest, TheIconAndTitleFollowTheKindAndTheNumberOfServers) {
    // One competition of kind 5 gives its own icon, and four servers give title type 2. Below, the
    // same kind with two servers gives type 1, so the type follows the number of servers.
    contest().updateActivity({competition(7, 5, 4)});
    EXPECT_EQ(contest().getActivityNum(), 1);
    EXPECT_EQ(contest().getLogoId(), 6);
    EXPECT_EQ(contest().getActivityTyp(), 2) << "among more than two servers";
    contest().updateActivity({competition(7, 5, 2), competition(8, 1, 2)});
    EXPECT_EQ(contest().getActivityNum(), 2);
    EXPECT_EQ(crossWar::cwjson::textOf(contest().getMainData().ActivityId), "7") << "the first shown is the main one";
    EXPECT_EQ(contest().getLogoId(), 0) << "two at once have no single icon";
    EXPECT_EQ(contest().getActivityName(), "CrossServiceActivity_002_TitleName") << "the row of two servers";
    EXPECT_EQ(contest().getActivityTyp(), 1);
}

TEST_F(CompetitionTest, AwardListsAreAskedForOncePerCompetition) {
    contest().updateActivity({competition(7, 1, 2)});
    // The result is dropped; as in the test above, the call is made before anything about the main
    // competition is read.
    contest().getActivityNum();
    contest().action11918(std::nullopt, {[](const json::value&) {}, Owner::forever()});
    EXPECT_EQ(lastRequest().at("NeedAwardCfg"), json::value(1));
    // This answer fills the store for competition 7: the lists are kept under its id, and
    // FirstAward is read back as FirstReward.
    answer(R"({"SelfAwardList": [{"Rank": [1, 1], "Award": [[529, 3]]}, {"Rank": [2, 10], "Award": [[529, 1]]}],
               "ServerAwardList": [{"Award": [[303, 2]]}, {"Award": [[303, 1]]}],
               "FirstAward": [{"itemId": 1000, "num": 1, "CounsellorId": 12}], "IsRuleShown": 1})");
    EXPECT_EQ(contest().getRuleDialogTag(), json::value(1));
    EXPECT_TRUE(contest().getActivityData().contains("FirstReward"));
    contest().action11912({[](const json::value&) {}, Owner::forever()});
    // A different action, yet it sends 0: the lists are held per competition, not per request.
    EXPECT_EQ(lastRequest().at("NeedAwardCfg"), json::value(0));
    answer(R"({"ReturnList": [{"ServerPlace": 2}, {"ServerPlace": 1}], "ServerRank": 2})");
    // The ranking is sorted by place on arrival, since place 2 was sent first.
    EXPECT_EQ(contest().serverRanking().at("ReturnList").as_array()[0].at("ServerPlace"), json::value(1));
    EXPECT_FALSE(contest().serverRanking().at("SelfAwardList").as_array().empty()) << "the cached lists are given";

    const auto& config = contest().getAwardData().at("7");
    // The server list has no ranges, so place 2 takes its second entry. The personal list is
    // searched by range: 5 lies in 2 to 10, while 11 lies in none and gives null, not the last
    // award.
    EXPECT_EQ(CrossServiceActivityMod::getAwardList(config, 1, json::object{{"ServerPlace", 2}}),
              parseJson("[[303, 1]]").value());
    EXPECT_EQ(CrossServiceActivityMod::getAwardList(config, 2, json::object{{"SelfPlace", 5}}),
              parseJson("[[529, 1]]").value());
    EXPECT_TRUE(CrossServiceActivityMod::getAwardList(config, 2, json::object{{"SelfPlace", 11}}).is_null());
}

}  // namespace
}  // namespace ost::modules::test
