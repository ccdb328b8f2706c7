// Visits: the record that each answer leaves, what a visit shows, and the two recovery countdowns, which grant every
// point whose moment has passed even when the clock skips the exact second.

#include <gtest/gtest.h>

#include "frame/featureRegistry.hpp"
#include "modules/court/findMod.hpp"
#include "session/registries/rankSortParts.hpp"
#include "sideModesFixture.hpp"

namespace ost::modules::test {
namespace {

// VIP 2 sets the vitality cap of 5 and opens the one-key visits, and the nickname appears in the
// dialogue lines.
constexpr const char* kVisitsRecord = R"({"RoleData": {"VipLv": 2, "Gold": 100}, "RoleBase": {"Nickname": "Lu"}})";

// Each test begins logged in with the record above. One that needs another VIP level calls start()
// again, which leaves the check flag of the module as it was.
struct VisitsTest : SideModesRecordFixture {
    VisitsTest() { start(kVisitsRecord); }
    FindMod& visits() { return mod<FindMod>(); }
    // Returns a reference, so each call reads the record as the latest answer or countdown left
    // it.
    const VisitRecord& record() { return visits().getFindData(); }
    /// Stores a visit record through 10602.
    void visitData(std::string_view data) {
        // The request has to come before the answer, which is stored by the handler that 10602 set
        // up.
        visits().action10602({[] {}, life.owner()});
        answer(data);
    }
};

TEST_F(VisitsTest, TheVisitDataAnswerFillsTheRecordAndTransfersNeverFallBelowZero) {
    // With an allowance of 0, the 7 transfers sent here must show as 0 and not as -7. PraiseGuide
    // is sent as 0 to tell a present zero from a missing field.
    visitData(R"({"VisitData": {"Vitality": 4, "Fate": 60, "FateTime": "2027-01-15 08:00:00", "TransferNum": 7,
                  "VitalityTime": 120, "PraiseGuide": 0}})");
    EXPECT_EQ(record().vitality, 4);
    EXPECT_EQ(record().fate, 60);
    EXPECT_EQ(record().fate_time, "2027-01-15 08:00:00");
    EXPECT_EQ(record().transferNum, 0) << "the VIP row allows no transfer";
    EXPECT_EQ(record().vitalityOverTime, 120);
    EXPECT_TRUE(record().PraiseGuide.has_value()) << "a present 0 is kept";

    // Fate, the over-time and the rating flag are always replaced; the vitality and the clock only when sent.
    visitData(R"({"VisitData": {"TransferNum": 0}})");
    EXPECT_EQ(record().vitality, 4);
    EXPECT_EQ(record().fate_time, "2027-01-15 08:00:00");
    EXPECT_FALSE(record().fate);
    EXPECT_FALSE(record().vitalityOverTime);
    EXPECT_FALSE(record().PraiseGuide);
}

TEST_F(VisitsTest, OneKeyVisitsOpenAtVipTwoAndVitalityIsCappedByTheVipRow) {
    // Unlocking depends on the VIP level alone, while being open also needs the check flag.
    EXPECT_TRUE(visits().getIsUnlockOneKey());
    EXPECT_FALSE(visits().getIsOneKeyOpen()) << "the check flag was never set";
    visits().setCheckFlag(1);
    EXPECT_TRUE(visits().getIsOneKeyOpen());
    // The setter clamps what it is given: 20 becomes 5 at VIP 2, and 3 after the later login at
    // VIP 0.
    visits().setVitality(20);
    EXPECT_EQ(record().vitality, 5) << "VIP 2 holds 2 + 3";

    start(R"({"RoleData": {"VipLv": 1}})");
    EXPECT_FALSE(visits().getIsUnlockOneKey());
    EXPECT_EQ(visits().getCheckFlag(), 1) << "a login resets nothing";
    start(R"({"RoleData": {"VipLv": 0}})");
    visits().setVitality(20);
    EXPECT_EQ(record().vitality, 3);
}

TEST_F(VisitsTest, ASingleVisitShowsTheBuildingOfWhoWasMet) {
    struct Case {
        const char* answer;
        std::optional<std::int64_t> building;
        std::int64_t person;
    };
    // Each case gives the answer, the building expected and the person expected. Person 8 belongs
    // to building 5, while person 16 and the beauty belong to none. The unknown type 7 must still
    // call back, with no building and person 1.
    const Case cases[] = {
        {R"({"EventType": 0})", 9, 1},  // the random source picks the last of the four empty rows
        {R"({"EventType": 2, "VisitPeople": 8})", 5, 8},
        {R"({"EventType": 2, "VisitPeople": 16})", std::nullopt, 16},
        {R"({"EventType": 1, "RemainList": [{"ItemId": 1101, "Num": 12, "BeautyId": 1}]})", std::nullopt, 1},
        {R"({"EventType": 7})", std::nullopt, 1},
    };
    for (const auto& c : cases) {
        // The outer optional tells whether the callback ran and the inner one whether there was a
        // building. One level could not tell "never answered" from "no building", which is a
        // correct result here.
        std::optional<std::optional<std::int64_t>> building;
        std::int64_t person = 0;
        visits().action10601({[&](const VisitAnswer&, std::optional<std::int64_t> b, std::int64_t p) {
                                  building = b;
                                  person = p;
                              },
                              life.owner()});
        answer(c.answer);
        // Guards the reading of the outer optional below, which is valid only once the callback
        // has stored a value.
        ASSERT_TRUE(building) << c.answer;
        EXPECT_EQ(*building, c.building) << c.answer;
        EXPECT_EQ(person, c.person) << c.answer;
    }
    // Looking at the visit is not the whole effect: the entry of item 1101 with Num 12 is also
    // credited to beauty 1.
    EXPECT_EQ(mod<WivesMod>().get_wives_info(1)->intimacy(), 12) << "the reward list reached the beauty";
}

TEST_F(VisitsTest, AnEmptyVisitDrawsOneOfTheFourEmptyRows) {
    std::vector<std::int64_t> buildings;
    for (std::size_t pick = 0; pick < 4; ++pick) {
        // Replaces the random source for this round with a fixed pick. The min keeps the index
        // inside a list shorter than four, should the source be asked for one.
        lent.random = [pick](std::size_t n) { return std::min(pick, n - 1); };
        visits().action10601({[&](const VisitAnswer&, std::optional<std::int64_t> b, std::int64_t) {
                                  // A missing building is recorded as 0, which is not among the
                                  // expected numbers, so it fails the comparison below.
                                  buildings.push_back(b.value_or(0));
                              },
                              life.owner()});
        answer(R"({"EventType": 0})");
    }
    // Two of the four rows share building 1, so the repeated number is right. The last pick gives
    // 9, as in the single visit above.
    EXPECT_EQ(buildings, (std::vector<std::int64_t>{1, 1, 5, 9}));
}

TEST_F(VisitsTest, ABeautyVisitSaysTheLinesOfWhatHappened) {
    const auto* beauty = mod<WivesMod>().get_wives_setting(1);
    ASSERT_TRUE(beauty);
    const auto favour = textsOf(beauty->FavorDialog);
    // The cases below read favour[0] and favour[1], so the test must stop here if the table has
    // fewer lines.
    ASSERT_GE(favour.size(), 2u);
    struct Case {
        std::int64_t item, num;
        int music;
        std::vector<std::string> texts;
    };
    // The item chooses the kind of line: 1101 a visit, 1104 a meeting, 1100 joining the court. For
    // 1104 the number chooses further: -1 gives the lines of a first meeting, while 0 and 1 pick
    // the favour line at that index. The unknown item 1105 gives no music and no lines, though the
    // name is still filled in.
    const Case cases[] = {
        {1101, 5, 1, textsOf(beauty->VisitDialog)},
        {1104, -1, 2, textsOf(beauty->FirstDialog)},
        {1104, 0, 3, {favour[0]}},
        {1104, 1, 3, {favour[1]}},
        {1100, 2, 3, {"Meeting you was my good fortune.", "From now on I will stay at your side."}},
        {1105, 0, 0, {}},
    };
    for (const auto& c : cases) {
        VisitAnswer a;
        a.RemainList = {{.ItemId = c.item, .Num = c.num, .BeautyId = 1}};
        const auto cfg = visits().getCfgWhenFindWives(a);
        EXPECT_EQ(cfg.musicId, c.music) << c.item << " " << c.num;
        EXPECT_EQ(cfg.texts, c.texts) << c.item << " " << c.num;
        EXPECT_EQ(cfg.name, beauty->Name);
    }
    // The name Lu in both lines comes from the nickname of the login record.
    EXPECT_EQ(visits().getDialogByData(2, 1, 5),
              (std::vector<std::string>{"Lord Lu and " + beauty->Name + " talked happily at the Academy.",
                                        beauty->Name + " has lost her heart to Lord Lu and will join the court."}));
}

TEST_F(VisitsTest, SeveralVisitsGiveTheFlyListAndADialogueForEachMeeting) {
    bool answered = false;
    visits().action10604({[&](const VisitAnswer&) { answered = true; }, life.owner()});
    // The answer carries the new vitality and fate beside the awards, and both must be in the
    // record once the callback has run.
    answer(R"({"Vitality": 0, "VitalityTime": 30, "Fate": 61,
               "AwardList": [{}, {"ItemId": 1104, "Num": -1, "BeautyId": 1}, {"ItemId": 2, "Num": 500},
                             {"ItemId": 1100, "Num": 4, "BeautyId": 1}]})");
    ASSERT_TRUE(answered);
    EXPECT_EQ(record().vitality, 0);
    EXPECT_EQ(record().fate, 61);
    VisitAnswer a;
    // The same four awards are built by hand, because sortFindRespond is tested on its own and not
    // through the callback.
    a.AwardList = {{},
                   {.ItemId = 1104, .Num = -1, .BeautyId = 1},
                   {.ItemId = 2, .Num = 500},
                   {.ItemId = 1100, .Num = 4, .BeautyId = 1}};
    // The two lists differ in length. The fly list keeps one entry for each award in the same
    // order, so the empty award stays at index 0, marked and without an item. The dialogues come
    // from awards 1 and 3 only, so their indexes do not match those of the fly list.
    const auto [dialogues, fly] = visits().sortFindRespond(a);
    ASSERT_EQ(fly.size(), 4u);
    EXPECT_TRUE(fly[0].EmptyEvent);
    EXPECT_FALSE(fly[0].item);
    EXPECT_EQ(fly[2].item->Num, 500);
    ASSERT_EQ(dialogues.size(), 2u) << "only meetings and joinings speak";
    EXPECT_EQ(dialogues[0].musicId, 2);
    EXPECT_EQ(dialogues[0].numFavor, -1);
    // House 1 is the fallback, since a dialogue needs some house to be shown in.
    EXPECT_EQ(dialogues[0].houseId, 1) << "no building lists a beauty";
    EXPECT_EQ(dialogues[0].isMarry, 0);
    // Item 1100 means that she joins the court, which sets the marriage flag; the meeting before
    // it, item 1104, leaves it 0.
    EXPECT_EQ(dialogues[1].isMarry, 1);
    EXPECT_EQ(dialogues[1].tDialogue.size(), 2u);
}

TEST_F(VisitsTest, ThePersonCardsComeFromTheirTables) {
    // Kind 2 looks up a person and kind 1 a beauty. Id 16 of kind 2 has no card and gives an empty
    // result, although a visit may name that person.
    const auto person = visits().get_data(2, 8);
    ASSERT_TRUE(person);
    EXPECT_EQ(person->name, "Lin Ziqing");
    EXPECT_EQ(person->post, "young scholar");
    EXPECT_FALSE(person->isbeauty);
    const auto beauty = visits().get_data(1, 1);
    ASSERT_TRUE(beauty);
    EXPECT_TRUE(beauty->isbeauty);
    EXPECT_FALSE(beauty->unlock_text.empty());
    EXPECT_TRUE(beauty->imageurl.empty());
    EXPECT_FALSE(visits().get_data(2, 16));
}

TEST_F(VisitsTest, TheOtherActionsSendTheirFieldsAndStoreWhatTheyCarry) {
    // The starting values differ from those in the answers below, so that each check proves a
    // change.
    visitData(R"({"VisitData": {"Vitality": 1, "Fate": 20, "TransferNum": 0}})");
    visits().action10603({[] {}, life.owner()});
    answer(R"({"RecoverVitality": 5})");
    EXPECT_EQ(record().vitality, 5);

    std::optional<std::int64_t> fate;
    visits().action10605(2, {[&](const FateAnswer& a) { fate = a.Fate; }, life.owner()});
    EXPECT_EQ(lastRequest().at("Num"), 2);
    // Fate in this answer is the new total and not an amount to add: 20 becomes 40, not 60.
    answer(R"({"Fate": 40, "TransferNum": 0})");
    EXPECT_EQ(fate, 40);
    EXPECT_EQ(record().fate, 40);

    bool reported = false;
    visits().action10606(3, {[&] { reported = true; }, life.owner()});
    EXPECT_EQ(lastRequest().at("Status"), 3);
    answer("{}");
    EXPECT_TRUE(reported);

    json::value impressions;
    // The ids go out as a list under WivesIdList, and the request has no buildingId field. The
    // impressions reach the callback as the JSON array that was sent.
    visits().action10607(4, {1, 2}, {[&](const WivesImpressionList& l) { impressions = l; }, life.owner()});
    EXPECT_EQ(lastRequest().at("WivesIdList"), (json::array{1, 2}));
    EXPECT_FALSE(lastRequest().contains("buildingId"));
    answer(R"({"WivesImpressionList": [{"BeautyId": 1, "Impression": 3}]})");
    EXPECT_TRUE(impressions.is_array());
}

TEST_F(VisitsTest, TheVitalityCountdownGrantsEveryPointWhoseMomentHasPassed) {
    // Vitality 2 of 5, a point every 600 s and 100 s already run: points at 500, 1100 and 1700 s.
    visitData(R"({"VisitData": {"Vitality": 2, "VitalityTime": 100, "TransferNum": 0}})");
    std::vector<std::int64_t> shown;
    visits().startVitalityTime({[&](std::int64_t r) { shown.push_back(r); }, life.owner()});
    ASSERT_FALSE(shown.empty());
    // A point takes 600 s and 100 s have run, so 500 s remain. The countdown reports this at once,
    // before the clock moves.
    EXPECT_EQ(shown.front(), 500);
    EXPECT_EQ(record().vitality, 2) << "the starting moment is no point";
    stallTo(499);
    EXPECT_EQ(record().vitality, 2);
    // Points must follow from the time elapsed and not from hitting an exact second. At 502 s the
    // point of second 500 is granted late, and the next is due at 1100, which leaves 1100 - 502 =
    // 598 s.
    stallTo(502);  // the tick of second 500 never ran
    EXPECT_EQ(record().vitality, 3);
    EXPECT_NEAR(double(shown.back()), 598, 1) << "seconds to the next point";
    // The jump passes both 1100 and 1700, so 3 + 2 = 5, the cap of VIP 2.
    stallTo(1750);  // two points at once
    EXPECT_EQ(record().vitality, 5);
    // Gives the countdown frames in which to remove its listener, which would otherwise go on
    // ticking at a full count.
    frames(120);
    EXPECT_FALSE(client->timerListener().havaListenerByKey(FindMod::kVitalityKey)) << "a full count ends it";
}

TEST_F(VisitsTest, AVitalityCountdownWithNothingRunDoesNotAddAtItsFirstTick) {
    // An elapsed time of 0 is a multiple of 600, so a plain remainder test would grant a point at
    // the first tick. The full 600 s must pass first.
    visitData(R"({"VisitData": {"Vitality": 1, "VitalityTime": 0, "TransferNum": 0}})");
    std::vector<std::int64_t> shown;
    visits().startVitalityTime({[&](std::int64_t r) { shown.push_back(r); }, life.owner()});
    EXPECT_EQ(shown.front(), 600);
    frames(120);
    EXPECT_EQ(record().vitality, 1);
    visits().stopVitalityTime();
    // 700 s is past the point due at 600, so a countdown still running would have raised the
    // vitality to 2.
    stallTo(700);
    EXPECT_EQ(record().vitality, 1) << "a stopped countdown grants nothing";
}

TEST_F(VisitsTest, TheFateCountdownRaisesFateOnEachStepOfItsClock) {
    // The cap is 90 and a point takes 900 s: fate 87 at the clock's start reaches 88, 89 and 90.
    visitData(R"({"VisitData": {"Fate": 87, "FateTime": "2027-01-15 08:00:00", "TransferNum": 0}})");
    // Turns the moment at which the fate clock starts into seconds after the login's clock, the
    // measure that stallTo takes.
    const std::int64_t clockStart = utcOfText("2027-01-15 08:00:00") - kNow;
    int calls = 0;
    stallTo(clockStart);
    // Begins exactly at the clock's start: the callback runs once, but no step has passed and fate
    // stays at 87.
    visits().startFateTime({[&] { ++calls; }, life.owner()});
    EXPECT_EQ(calls, 1) << "called at once in any case";
    EXPECT_EQ(record().fate, 87);
    stallTo(clockStart + 905);
    EXPECT_EQ(record().fate, 88);
    // 2705 s is past the steps at 1800 and 2700, so fate goes from 88 to 90. The callback runs
    // once for the whole jump, which makes three calls with the one at the start and the one at
    // 905 s.
    stallTo(clockStart + 2705);
    EXPECT_EQ(record().fate, 90) << "two steps passed during the stall";
    EXPECT_EQ(calls, 3);
    frames(120);
    EXPECT_FALSE(client->timerListener().havaListenerByKey(FindMod::kFateKey));
}

TEST_F(VisitsTest, AFateCountdownStartedLateGrantsThePointsAlreadyDue) {
    visitData(R"({"VisitData": {"Fate": 87, "FateTime": "2027-01-15 08:00:00", "TransferNum": 0}})");
    const std::int64_t clockStart = utcOfText("2027-01-15 08:00:00") - kNow;
    // 1000 s after the clock's start one step of 900 s is over and the second is not. The start
    // itself must grant that point, 87 + 1 = 88, as no frames run before the check.
    stallTo(clockStart + 1000);
    visits().startFateTime({[] {}, life.owner()});
    EXPECT_EQ(record().fate, 88);
}

TEST_F(VisitsTest, TheArchiveKeepsTheOneKeyFlag) {
    visits().setCheckFlag(1);
    const auto& parts = frame::registered<session::RankSortParts>(*client);
    const auto sort = parts.collect();
    EXPECT_EQ(sort.checkFlagOneKeyFind, json::value(1));
    // The flag is cleared after the archive was collected, so the 1 found below can come only from
    // restore().
    visits().setCheckFlag(0);
    parts.restore(sort);
    EXPECT_EQ(visits().getCheckFlag(), 1);
}

}  // namespace
}  // namespace ost::modules::test
