// The school: its seats as the server lists them, collecting finished studies, and the ministers offered for seats.

#include <gtest/gtest.h>

#include "modules/court/schoolMod.hpp"
#include "sideModesFixture.hpp"

namespace ost::modules::test {
namespace {

// Only minister 1 begins with aptitude experience. The gains checked later are differences from
// that 100, so changing it changes their expected values.
constexpr const char* kSchoolRecord = R"({"RoleData": {"StudyArray": []},
    "RoleCounsellor": [{"CounsellorId": 1, "AptitudeExp": 100}, {"CounsellorId": 2}, {"CounsellorId": 3},
                       {"CounsellorId": 4}]})";

// Starts each test with four ministers and no seats loaded, then plays the server by hand: an
// action sends its request, and answer() supplies the reply that changes the seats. Seats and
// finished studies are two separate lists, so tests mark a study with setCompleteData() before
// collecting it, and check both lists afterwards.
struct SchoolTest : SideModesRecordFixture {
    SchoolTest() { start(kSchoolRecord); }
    SchoolMod& school() { return mod<SchoolMod>(); }
    // The ids keep the order of the seats, so comparisons through this helper check the order as
    // well as the members.
    std::vector<std::int64_t> seated() {
        std::vector<std::int64_t> ids;
        for (const auto& s : school().getschoolInfo()) ids.push_back(s.CounsellorId);
        return ids;
    }
    // The request has to be sent before answer() can reply to it. The ASSERT ends only this helper
    // on failure, so a test would go on with seats that were not loaded.
    void load(std::string_view seats) {
        bool loaded = false;
        school().requireAcademy({[&] { loaded = true; }, life.owner()});
        answer(seats);
        ASSERT_TRUE(loaded);
    }
};

TEST_F(SchoolTest, RequireAcademyReloadsTheSeatsAndForgetsFinishedStudies) {
    // The mark is set before loading on purpose: the load has to clear it, as the empty study data
    // below shows.
    school().setCompleteData(3);
    load(R"({"Capacity": 4, "DataList": [{"CounsellorId": 2, "StudyPosition": 3, "STUnix": 1799999000},
                                         {"CounsellorId": 1, "StudyPosition": 1, "STUnix": 1799999500}]})");
    EXPECT_EQ(school().getCapacityLimit(), 4);
    EXPECT_EQ(seated(), (std::vector<std::int64_t>{2, 1}));
    ASSERT_TRUE(school().selectschoolInfo(2));
    // The server's STUnix is kept as the seat's StudyTime.
    EXPECT_EQ(school().selectschoolInfo(2)->StudyTime, 1799999000);
    EXPECT_FALSE(school().selectschoolInfo(4));
    EXPECT_TRUE(school().getStudyData().empty());

    // A second load replaces the seats and the capacity instead of adding to them, so an empty
    // list empties the school.
    load(R"({"Capacity": 2, "DataList": []})");
    EXPECT_TRUE(seated().empty());
    EXPECT_EQ(school().getCapacityLimit(), 2);
}

TEST_F(SchoolTest, SeatingAddsSeatsOfOneMomentAndMovesTheSeatedToTheEndOfTheOffer) {
    load(R"({"Capacity": 3, "DataList": []})");
    // The first offer is saved and later compared by position, so the test does not depend on how
    // the ministers are ranked.
    const auto before = school().getDispathInfo();
    ASSERT_EQ(before.size(), 4u);

    std::size_t seatedCount = 0;
    school().action10901(
        {{.MinisterId = before[0].CounsellorId, .Position = 1}, {.MinisterId = before[2].CounsellorId, .Position = 2}},
        {[&](const std::vector<SeatChoice>& list) { seatedCount = list.size(); }, life.owner()});
    EXPECT_EQ(lastRequest().at("PositionAndMinisterId").as_array().size(), 2u);
    answer("{}");
    EXPECT_EQ(seatedCount, 2u);
    ASSERT_EQ(school().getschoolInfo().size(), 2u);
    // Ministers seated by one request share a single start time.
    EXPECT_EQ(school().getschoolInfo()[0].StudyTime, school().getschoolInfo()[1].StudyTime);
    EXPECT_EQ(school().getschoolInfo()[1].StudyPosition, 2);

    const auto after = school().getDispathInfo();
    std::vector<std::int64_t> order;
    for (const auto& m : after) order.push_back(m.CounsellorId);
    // With offers 0 and 2 seated, the free ones keep their order and come first, then the seated
    // ones in theirs: 1, 3, 0, 2.
    EXPECT_EQ(order, (std::vector<std::int64_t>{before[1].CounsellorId, before[3].CounsellorId, before[0].CounsellorId,
                                                before[2].CounsellorId}));
}

TEST_F(SchoolTest, CollectingOneStudyNeedsItFinishedAndRemovesOnlyItsSeat) {
    load(
        R"({"Capacity": 3, "DataList": [{"CounsellorId": 2, "StudyPosition": 1}, {"CounsellorId": 1, "StudyPosition": 2},
                                         {"CounsellorId": 3, "StudyPosition": 3}]})");
    std::vector<std::string> prompts;
    lent.promptKey = [&](const std::string& k) { prompts.push_back(k); };
    // Counting the requests before the call shows that the refusal happens on the client: the
    // count does not change and only the prompt appears.
    const auto sent = http.sent.size();
    school().action10902(1, {[](std::int64_t, std::int64_t, bool, bool) {}, life.owner()});
    EXPECT_EQ(http.sent.size(), sent) << "nothing is sent for a study still running";
    EXPECT_EQ(prompts, std::vector<std::string>{"Modules_SchoolMod_Action10902_Prompt_Time"});

    school().setCompleteData(1);
    std::vector<std::int64_t> gains;
    bool skillUp = false;
    school().action10902(1, {[&](std::int64_t skill, std::int64_t book, bool, bool up) {
                                 gains = {skill, book};
                                 skillUp = up;
                             },
                             life.owner()});
    EXPECT_EQ(lastRequest().at("CounsellorId"), 1);
    answer(R"({"BookExp": 130, "SkillExp": 44, "SkillLv": 2, "SkillExpAdd": 9, "SkillUp": true})");
    // The skill gain is SkillExpAdd itself, 9, not the new total of 44. The book gain is worked
    // out as the new total less the one held, 130 - 100 = 30, so it has to be taken before the
    // minister's record is overwritten.
    EXPECT_EQ(gains, (std::vector<std::int64_t>{9, 30}));
    EXPECT_TRUE(skillUp);
    const auto* m = mod<MinisterMod>().get_minister_info(1);
    EXPECT_EQ(m->AptitudeExp, 130);
    EXPECT_EQ(m->SkillExp, 44);
    EXPECT_EQ(m->SkillLv, 2);
    // Seats were listed as 2, 1, 3; taking out minister 1 leaves the others in their order.
    EXPECT_EQ(seated(), (std::vector<std::int64_t>{2, 3}));
    EXPECT_TRUE(school().getStudyData().empty());
}

TEST_F(SchoolTest, CollectingEveryStudyCarriesTheLatestMiracle) {
    load(
        R"({"Capacity": 3, "DataList": [{"CounsellorId": 1, "StudyPosition": 1}, {"CounsellorId": 2, "StudyPosition": 2},
                                         {"CounsellorId": 3, "StudyPosition": 3}, {"CounsellorId": 4, "StudyPosition": 4}]})");
    std::vector<std::string> prompts;
    lent.promptKey = [&](const std::string& k) { prompts.push_back(k); };
    // With no study marked as finished there is nothing to collect, and the player gets a prompt
    // instead.
    school().action10903({[](const StudyGain&, const std::vector<CompletedStudy>&) {}, life.owner()});
    EXPECT_EQ(prompts, std::vector<std::string>{"Modules_SchoolMod_Action10903_Prompt_NoMinister"});

    // Minister 4 is left unmarked, so the one seat that remains at the end is theirs.
    for (std::int64_t id : {1, 2, 3}) school().setCompleteData(id);
    std::vector<StudyGain> gains;
    // One answer calls this callback three times, once for each collected study, so the gains have
    // to be gathered in a list.
    school().action10903(
        {[&](const StudyGain& g, const std::vector<CompletedStudy>&) { gains.push_back(g); }, life.owner()});
    answer(R"({"CompleteCounsellors": [
        {"CounsellorId": 1, "BookExp": 110, "SkillExp": 5, "SkillLv": 1, "SkillExpAdd": 5},
        {"CounsellorId": 2, "BookExp": 20, "SkillExp": 5, "SkillLv": 1, "SkillExpAdd": 5, "MiracleTrigger": true},
        {"CounsellorId": 3, "BookExp": 10, "SkillExp": 5, "SkillLv": 1, "SkillExpAdd": 5}]})");
    ASSERT_EQ(gains.size(), 3u);
    EXPECT_FALSE(gains[0].miracleTrigger);
    EXPECT_FALSE(gains[0].miracleCounsellor);
    EXPECT_TRUE(gains[1].miracleTrigger);
    EXPECT_EQ(gains[1].miracleCounsellor, 2u);
    // The third study has no miracle of its own but carries on the one from the second; the first,
    // handled earlier, knows nothing of it. The second study has both id 2 and place 2, so the
    // number alone does not tell which of them is carried.
    EXPECT_TRUE(gains[2].miracleTrigger);
    EXPECT_EQ(gains[2].miracleCounsellor, 2u);
    EXPECT_EQ(gains[0].increaseAptlExp, 10) << "110 over the 100 held";
    EXPECT_EQ(gains[2].studyPosition, 3);
    EXPECT_EQ(gains[2].index, 3u);
    EXPECT_EQ(seated(), std::vector<std::int64_t>{4});
    EXPECT_TRUE(school().getStudyData().empty());
    frames(30);  // the three sounds play apart without leaving anything behind
}

TEST_F(SchoolTest, SeatsStudyArraysAndTheServersChoice) {
    load(R"({"Capacity": 1, "DataList": []})");
    school().action10904({[] {}, life.owner()});
    answer(R"({"Capacity": 2})");
    EXPECT_EQ(school().getCapacityLimit(), 2);

    school().action10906(json::array{1, 2});
    // The array goes out with the request, and the role's StudyArray is read only after the answer
    // has arrived.
    EXPECT_EQ(lastRequest().at("StudyArray"), (json::array{1, 2}));
    answer("{}");
    EXPECT_EQ(mod<session::RoleMod>().getRoleData<json::value>("StudyArray"), json::value(json::array{1, 2}));

    std::size_t count = 0;
    school().action10907({[&](const std::vector<ServerSeat>& list) { count = list.size(); }, life.owner()});
    answer(R"({"DataList": [{"CounsellorId": 3, "StudyPosition": 1}, {"CounsellorId": 4, "StudyPosition": 2}]})");
    EXPECT_EQ(count, 2u);
    // The server's choice fills the seats directly, without a separate load.
    EXPECT_EQ(seated(), (std::vector<std::int64_t>{3, 4}));

    // A new seat is added empty and then filled field by field through its index. Removing
    // minister 3 from 3, 4, 1 then leaves 4, 1, so setSchoolInfo() takes a minister's id and not a
    // position.
    const auto index = school().increaseInfo();
    school().setOneschoolInfo(index, "CounsellorId", 1);
    school().setOneschoolInfo(index, "StudyPosition", 5);
    school().setSchoolInfo(3);
    EXPECT_EQ(seated(), (std::vector<std::int64_t>{4, 1}));
}

}  // namespace
}  // namespace ost::modules::test
