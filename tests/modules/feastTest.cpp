// The feasts: seat layouts and desk types from the seat table, VIP seats, grades, the dish choice, hosting, the hall,
// the exchange store, and the older feast's merged score and away summary.

#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "frame/dictionaries.hpp"
#include "modules/activities/feastMod.hpp"
#include "modules/activities/feastModOld.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "serverClockText.hpp"

namespace ost::modules::test {
namespace {

// The tests call a module's action, hand it a prepared JSON answer, then check the request sent
// and the records the module now holds. An answer has to follow its action, since the steps after
// it read the state it leaves behind. The helpers host() and openFeast() both leave a feast with
// DinnerId 900 in HostList, from which the seat, VIP, dish and grade checks go on. OldFeastTest
// builds on the same role and texts but drives FeastModOld, which is read through its own getters.
struct FeastTest : RecordFixture {
    FeastTest() {
        // The texts are linked into the directory that the next line loads from, so these two
        // steps cannot change places.
        linkTexts(dir / "res");
        client->dictionaries().load(dir / "res", "en");
        // Both clock conversions are lent before start(), so they are in place by the time the
        // role record is loaded.
        lent.secToDate = dateText;
        lent.dateToSec = secondsOfText;
        // Later checks lean on these values: Rid 7 marks the player's own seat, ShowId 4007 the
        // player's own feast, and Ann is the host's name in HostList.
        start(R"({"RoleData": {"Gold": 1000, "Lv": 5}, "RoleBase": {"Rid": 7, "ShowId": 4007, "Nickname": "Ann"}})");
    }
    FeastMod& feast() { return mod<FeastMod>(); }
    /// Hosts a feast of `type` that the server numbers 900.
    void host(std::int64_t type, std::int64_t wiseKing = 0) {
        feast().action12451({{"DinnerType", type}, {"IsWiseKing", wiseKing}, {"IsPublic", 1}},
                            {[](const json::value&) {}, life.owner()});
        // The answer holds nothing but the id, so the seat count, score and host name that tests
        // find in HostList come from the module itself.
        answer(R"({"DinnerId": 900})");
    }
    /// The layout as "position:desk" in its order.
    std::string layout() {
        // Seats are joined by blanks without a leading one, so positions 1 and 11 at desks 1 and 4
        // read "1:1 11:4".
        std::string out;
        for (const auto& s : feast().getSeatInfo())
            out += (out.empty() ? "" : " ") + std::to_string(s.Position) + ":" + std::to_string(s.DeskType);
        return out;
    }
    void openFeast(std::string_view data) {
        // The id goes in as the argument, because the answers used with this helper carry no
        // DinnerId.
        feast().action12457(json::value(900), {[](const json::value&) {}, life.owner()});
        answer(data);
    }
};

// The positions sit on both sides of the band edges: for type 2, seats up to 5 are desk 1, 6 to 30
// desk 2, 31 to 50 desk 3, and 51 is desk 4; type 1 changes after seats 1 and 10.
TEST_F(FeastTest, DeskTypesFollowTheSeatTable) {
    const struct {
        std::int64_t type, position, desk;
    } cases[] = {{2, 5, 1},  {2, 6, 2}, {2, 30, 2}, {2, 31, 3}, {2, 50, 3},
                 {2, 51, 4}, {1, 1, 1}, {1, 2, 2},  {1, 10, 2}, {1, 11, 4}};
    for (const auto& c : cases) {
        // The lookup takes a position and no type, so the feast type has to be put into HostList
        // first. MaxSeat stays 10 even for position 51, which shows that the desk type does not
        // depend on the seats now open.
        feast().setServerData("HostList", json::object{{"DinnerWay", c.type}, {"MaxSeat", 10}});
        EXPECT_EQ(feast().getFeastTypByPosition(c.position), c.desk) << c.type << "/" << c.position;
    }
    // The guest numbers equal the count of desk 1 seats: position 1 for type 1, positions 1 to 5
    // for type 2.
    EXPECT_EQ(feast().getGuestNum(1), 1);
    EXPECT_EQ(feast().getGuestNum(2), 5);
}

TEST_F(FeastTest, HostingATypeTwoFeastLaysFiftySeatsAndOpeningVipSeatsPlacesThemAfterTheHonouredOnes) {
    host(2);
    EXPECT_EQ(lastRequest().at("DinnerType").to_number<int>(), 2);
    const auto& hostList = feast().getServerData("HostList")->as_object();
    EXPECT_EQ(hostList.at("MaxSeat").to_number<int>(), 50);
    EXPECT_EQ(hostList.at("DinnerId").to_number<int>(), 900);
    EXPECT_EQ(hostList.at("NickName").as_string(), "Ann");
    EXPECT_EQ(feast().getSeatInfo().size(), 50u);
    int honoured = 0, ordinary = 0, free = 0;
    // The last counter takes any desk type other than 1 and 2, so the three sums must make up all
    // 50 seats: 5 + 25 + 20.
    for (const auto& s : feast().getSeatInfo()) (s.DeskType == 1 ? honoured : s.DeskType == 2 ? ordinary : free)++;
    EXPECT_EQ(std::tie(honoured, ordinary, free), std::make_tuple(5, 25, 20));
    // The table for type 2 ends at seat 55, which leaves 51 to 55 to be opened.
    EXPECT_EQ(feast().getRemainVipNum(), 5);
    EXPECT_EQ(feast().getServerData("SelfDinner")->as_object().at("DinnerId").to_number<int>(), 900);

    feast().action12461(2, {[](const json::value&) {}, life.owner()});
    EXPECT_EQ(lastRequest().at("OpenNum").to_number<int>(), 2);
    EXPECT_EQ(lastRequest().at("DinnerId").to_number<int>(), 900);
    answer(R"({"Status": 0})");
    // The record is fetched again after the answer, so the check does not rest on whether the
    // module changed the earlier object or put a new one in its place.
    const auto& after = feast().getServerData("HostList")->as_object();
    EXPECT_EQ(after.at("MaxSeat").to_number<int>(), 52);
    // Two opened seats bring 200 points, 100 for one seat, on top of a score of 0.
    EXPECT_EQ(after.at("Score").to_number<int>(), 200);
    EXPECT_EQ(feast().vipSeatNum(), 2);
    const auto& seats = feast().getSeatInfo();
    ASSERT_EQ(seats.size(), 52u);
    // The list is not in order of position: the five honoured seats fill indexes 0 to 4, the new
    // seats 51 and 52 come next, and the ordinary ones move back to start at index 7. Code that
    // takes index + 1 for the position fails here.
    EXPECT_EQ(seats[5].Position, 51);
    EXPECT_TRUE(seats[5].IsAddVip);
    EXPECT_EQ(seats[6].Position, 52);
    EXPECT_EQ(seats[7].DeskType, 2);

    feast().action12461(1, {[](const json::value&) {}, life.owner()});
    // A status other than 0 must leave the seat count alone; added before the status was looked
    // at, the seat would have made it 53.
    answer(R"({"Status": 3})");
    EXPECT_EQ(feast().getServerData("HostList")->as_object().at("MaxSeat").to_number<int>(), 52)
        << "a refused opening changes nothing";
}

TEST_F(FeastTest, ATypeOneFeastsVipSeatStandsSecondAndNoneIsLeft) {
    host(1);
    EXPECT_EQ(feast().getRemainVipNum(), 1);
    feast().action12461(1, {[](const json::value&) {}, life.owner()});
    answer(R"({"Status": 0})");
    // Type 1 has one honoured seat, so VIP seat 11 lands at index 1, ahead of seats 2 to 10.
    EXPECT_EQ(layout(), "1:1 11:4 2:2 3:2 4:2 5:2 6:2 7:2 8:2 9:2 10:2");
    EXPECT_EQ(feast().getRemainVipNum(), 0);
    EXPECT_EQ(feast().getServerData("HostList")->as_object().at("Score").to_number<int>(), 100);
}

TEST_F(FeastTest, AServerMaxSeatBeyondTheSeatTableIsClampedToItsLastVipSeat) {
    // The layout must be bounded by the seat table and not by the number sent, or this answer
    // would ask for a hundred million seats. Ten fixed seats and one VIP seat give 11.
    openFeast(R"({"Status": 0, "HostList": {"DinnerWay": 1, "MaxSeat": 100000000, "StartTime": 1}, "SeatList": []})");
    EXPECT_EQ(feast().getSeatInfo().size(), 11u) << "type 1 ends with VIP seat 11";
    EXPECT_EQ(feast().vipSeatNum(), 1);
    openFeast(R"({"Status": 0, "HostList": {"DinnerWay": 2, "MaxSeat": 9999}, "SeatList": []})");
    EXPECT_EQ(feast().getSeatInfo().size(), 55u);
    // The feast already holds 50 + 5 seats, so opening three more has no room and changes nothing.
    feast().addVipSeat(3);
    EXPECT_EQ(feast().getSeatInfo().size(), 55u) << "no seat is added past the table";
    // A negative count is raised to the fixed 50 seats, so the layout cannot come out empty or
    // short.
    openFeast(R"({"Status": 0, "HostList": {"DinnerWay": 2, "MaxSeat": -4}, "SeatList": []})");
    EXPECT_EQ(feast().getSeatInfo().size(), 50u) << "the fixed seats stay";
}

TEST_F(FeastTest, SeatedGuestsTakeTheirPlacesAndOnesOutsideTheLayoutAreLeftOut) {
    // Of the four guests only position 7 fits: 0 and -3 lie before the first seat, and 11 is the
    // VIP seat, which is not open while MaxSeat is 10.
    openFeast(R"({"Status": 0, "HostList": {"DinnerWay": 1, "MaxSeat": 10},
                  "SeatList": [{"Position": 7, "DeskType": 2, "Rid": 7, "Avatar": 3, "AttendTime": 5},
                               {"Position": 0, "DeskType": 2, "Rid": 8, "Avatar": 1},
                               {"Position": 11, "DeskType": 4, "Rid": 9, "Avatar": 1},
                               {"Position": -3, "DeskType": 1, "Rid": 10, "Avatar": 1}],
                  "LogList": [{"RoleId": 7, "IsRead": 0, "AttendTime": 9, "Kind": 1}]})");
    EXPECT_EQ(feast().getServerData("HostList")->as_object().at("DinnerId").to_number<int>(), 900);
    const auto& seats = feast().getSeatInfo();
    ASSERT_EQ(seats.size(), 10u);
    int taken = 0;
    // taken() counts as 0 or 1 here, so the sum is the number of occupied seats.
    for (const auto& s : seats) taken += s.taken();
    EXPECT_EQ(taken, 1);
    // With no VIP seat opened the index is the position less one, so seat 7 is at index 6.
    EXPECT_EQ(seats[6].Position, 7);
    EXPECT_TRUE(seats[6].taken());
    // Attendance is found through Rid 7, the player's own, among the seated guests.
    EXPECT_TRUE(feast().isAttendFeast());
    EXPECT_EQ(feast().getSeatInfoInFeast().at("Position").to_number<int>(), 7);
    EXPECT_TRUE(feast().isRemainSeat());
    ASSERT_TRUE(feast().getGrabSeatData());
    EXPECT_EQ(feast().getFeastLogList().front().at("AttendTime").to_number<int>(), 9) << "newest first";
    // An answer without a SeatList gives two zeros instead of failing.
    EXPECT_EQ(FeastMod::getSeatTypNum(parseJson(R"({"Status": 1})").value()), std::make_pair(0L, 0L));
    // Four desk types give 1 and 2, so the pair adds up to three and leaves one of the four seats
    // out.
    EXPECT_EQ(FeastMod::getSeatTypNum(parseJson(R"({"SeatList": [{"DeskType": 3}, {"DeskType": 1}, {"DeskType": 2},
                                                                  {"DeskType": 4}]})")
                                          .value()),
              std::make_pair(1L, 2L));
}

TEST_F(FeastTest, ScoresGradeByTheFinishAwardBands) {
    // Pairs such as 399 and 400 show that a band includes its lower bound. Type 2 needs 8000 for
    // grade 5 where type 1 needs 3000, and a negative score still gets grade 1.
    const struct {
        std::int64_t type, score;
        int grade;
    } cases[] = {{1, 399, 1}, {1, 400, 2}, {1, 2999, 4}, {1, 3000, 5}, {2, 7999, 4}, {2, 8000, 5}, {1, -5, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(feast().getGradeByScore(c.type, c.score),
                  "ValentineScene_ValentineScene_Text_Grade" + std::to_string(c.grade))
            << c.type << "/" << c.score;
}

TEST_F(FeastTest, DishesAreSentByTheirPlaceFromNought) {
    host(1);
    // Callers count dishes from one and the request from nought, so 2 is sent as 1, and the
    // dessert that was not given goes out as 0.
    feast().action12467({2}, {[](const json::value&) {}, life.owner()});
    EXPECT_EQ(lastRequest().at("MainDish").to_number<int>(), 1);
    EXPECT_EQ(lastRequest().at("Dessert").to_number<int>(), 0);
    EXPECT_EQ(lastRequest().at("DinnerId").to_number<int>(), 900);
    answer(R"({"Status": 2, "FinishData": {"Score": 1}})");
    EXPECT_TRUE(feast().getServerData("FinishData")->is_object()) << "kept whatever the status";
    // The Score inside FinishData is not carried over, so the host's own score stays 0.
    EXPECT_EQ(feast().getServerData("HostList")->as_object().at("Score").to_number<int>(), 0);
}

TEST_F(FeastTest, TheHallNamesTheFinishedFeastsHostOrThePlayer) {
    feast().action12450({[] {}, life.owner()});
    // FinishData is not empty but has no ShowId, so HostList gets an empty text and not the
    // player's 4007.
    answer(R"({"SelfDinner": {}, "Dinners": [], "FinishData": {"Score": 5}, "FamousTimes": 2})");
    EXPECT_EQ(dumpJson(*feast().getServerData("HostList")), R"({"ShowId":""})");
    feast().action12450({[] {}, life.owner()});
    // An empty FinishData counts as no finished feast, so the player is named. FamousTimes is
    // missing here, and the 2 from the first answer is kept for the next step.
    answer(R"({"Dinners": [], "FinishData": {}})");
    EXPECT_EQ(dumpJson(*feast().getServerData("HostList")), R"({"ShowId":4007})");
    // The second argument makes this a famous feast, which lowers the kept FamousTimes from 2 to
    // 1.
    host(1, 1);
    EXPECT_EQ(feast().getServerData("FamousTimes")->to_number<int>(), 1) << "a famous feast takes one";
    // The id is given as text while the record holds the number 4007; the comparison has to accept
    // both forms.
    EXPECT_TRUE(feast().getIsMyFeast(json::value("4007")));
    client->events().dispatchEvent("__login");
    EXPECT_EQ(feast().getServerData("HostList"), nullptr);
    EXPECT_TRUE(feast().getSeatInfo().empty());
}

TEST_F(FeastTest, TheStoreRowsFollowTheServersOrderAndRenewalsCostMore) {
    feast().action12464({[](const json::value&) {}, life.owner()});
    answer(R"({"DinnerPoint": 1500, "GoldRefreshNum": 0, "ItemList": [[215, 0, 8, 400], [105, 1, 10, 100]]})");
    auto data = feast().getStoreData();
    ASSERT_EQ(data.itemList.size(), 2u);
    // A server row [a, b, c, d] becomes {a, 1, d, b turned round, place from one, c}: [215, 0, 8,
    // 400] gives 215, 1, 400, 1, 1, 8.
    EXPECT_EQ(data.itemList[0], (std::array<std::int64_t, 6>{215, 1, 400, 1, 1, 8}));
    EXPECT_EQ(data.itemList[1], (std::array<std::int64_t, 6>{105, 1, 100, 0, 2, 10}));
    EXPECT_EQ(data.timeInfo.freshTime, 0) << "no automatic renewal yet";
    EXPECT_EQ(data.timeInfo.endTime, 7200);
    std::vector<std::int64_t> costs;
    for (int used = 0; used < 5; ++used) costs.push_back(FeastStore::freshCost(5, used));
    EXPECT_EQ(costs, (std::vector<std::int64_t>{10, 20, 30, 40, 100}));
    // A count past the last step keeps the last price of 100 and does not run off the list.
    EXPECT_EQ(FeastStore::freshCost(5, 5), 100);

    feast().action12466(1, {[](const json::value&) {}, life.owner()});
    EXPECT_EQ(lastRequest().at("ItemIndex").to_number<int>(), 0);
    answer(R"({"RemainScore": 1100})");
    // The kept points are replaced by RemainScore: 1500 less the first row's price of 400 is 1100.
    EXPECT_EQ(feast().getDinnerPoint(), 1100);
    feast().action12465({[](const json::value&) {}, life.owner()});
    answer(R"({"ItemList": [[216, 0, 10, 500]]})");
    // The renewal answer brings no count, so the module counts the renewal itself; one used leaves
    // 4, and the next costs the second step, 20.
    EXPECT_EQ(feast().getGoldFresh(), 4);
    EXPECT_EQ(feast().getStoreData().freshCost, 20);
}

TEST_F(FeastTest, GuestRecordsSortByWayGuestAndVip) {
    const auto sorted = FeastMod::getSortRecord(
        {parseJson(R"({"DinnerWay": 1, "IsVip": 1, "AttendTime": 1, "n": "vip"})")->as_object(),
         parseJson(R"({"DinnerWay": 4, "AttendTime": 2, "n": "way4"})")->as_object(),
         parseJson(R"({"DinnerWay": 5, "AttendTime": 3, "n": "way5"})")->as_object(),
         parseJson(R"({"DinnerWay": 2, "IsGuest": 1, "IsVip": 1, "AttendTime": 0, "n": "both"})")->as_object(),
         parseJson(R"({"DinnerWay": 2, "IsGuest": 1, "AttendTime": 4, "n": "guest"})")->as_object()});
    std::string order;
    for (const auto& r : sorted) order += std::string(r.at("n").as_string()) + " ";
    // Way 5 comes last although its number is the highest, so the way alone does not decide.
    // Within way 2 the later AttendTime, 4, stands before 0, even though the earlier record is
    // also marked VIP.
    EXPECT_EQ(order, "way4 guest both vip way5 ") << "equal keys of different ways: the higher way first";
    EXPECT_EQ(FeastMod::getStrName(parseJson(R"(["a", "b", "c"])").value()), "a、b、c");
    // A value that is not a list gives an empty text, so callers need not check the kind first.
    EXPECT_EQ(FeastMod::getStrName(json::value(3)), "");
}

TEST_F(FeastTest, PrivateChatPreviewsNameTheFeastByItsInvitationAndType) {
    // The names are read from the feast table, so this test fixes the wording around them and not
    // the names themselves.
    const std::string family = feast().getFeastByType(1)->Name, grand = feast().getFeastByType(2)->Name;
    const struct {
        const char* msg;
        std::string preview;
    } cases[] = {{R"({"DinnerType": 1, "InviteType": 2})", "Invited you to a " + family},
                 {R"({"DinnerType": 1, "InviteType": 1})", "Is hosting a " + family},
                 {R"({"DinnerType": 2, "InviteType": 3})", "Is hosting a " + grand + ": come and sit"}};
    for (const auto& c : cases) {
        social::ChatMsg m;
        // The message sits as an object under Msg beside its Type, and previewText has to pick the
        // phrase by InviteType and the name by DinnerType.
        m.ext = json::object{{"Type", 15}, {"Msg", *parseJson(c.msg)}};
        EXPECT_EQ(mod<social::DiplomacyMod>().previewText(m), c.preview) << c.msg;
    }
}

struct OldFeastTest : FeastTest {
    FeastModOld& old() { return mod<FeastModOld>(); }
};

TEST_F(OldFeastTest, AttendanceWaysAddScoreNeverBelowNoughtAndTheAwaySummaryCountsTroublemakers) {
    old().action12407(json::value(31), 1, {[](const json::value&) {}, life.owner()});
    EXPECT_EQ(lastRequest().at("DinnerId").to_number<int>(), 31);
    // The two ways together come to less than nought, so dinner_score is held at 0, while
    // dinner_point is kept apart and still shows 100.
    answer(R"({"DinnerList": [{"HavingDinnerWay": 4, "Seat": 1}, {"HavingDinnerWay": 1, "Seat": 2}]})");
    EXPECT_EQ(old().getNowDinnerData().dinner_score, 0);
    EXPECT_EQ(old().getNowDinnerData().dinner_point, 100);
    EXPECT_EQ(old().getNowDinnerData().dinner_id.to_number<int>(), 31);

    old().action12407(json::value(32), 1, {[](const json::value&) {}, life.owner()});
    answer(R"({"ShowId": 4007, "IsFinish": 0, "DinnerList": [
        {"HavingDinnerWay": 4, "OffLine": 0, "Seat": 1}, {"HavingDinnerWay": 4, "OffLine": 0, "Seat": 2},
        {"HavingDinnerWay": 2, "OffLine": 0, "Seat": 3}, {"HavingDinnerWay": 1, "OffLine": 1, "Seat": 4},
        {"HavingDinnerWay": 1, "Seat": 99, "GuestNickname": "Ann"}]})");
    EXPECT_EQ(old().getOffLineTroubleNum(), 2);
    // The away sum is not held at nought as dinner_score is, so a loss shows as a negative number.
    EXPECT_EQ(old().getOffLineAddScore(), -1500);
    EXPECT_EQ(old().getIsOnFeast(), 1);
    // The list has the type's ten places at index Seat - 1, so Seat 3 is at index 2, and Seat 10,
    // with no guest, has no HavingDinnerWay.
    const auto seats = old().getSeatInfo(1, old().getNowDinnerData().dinners);
    ASSERT_EQ(seats.size(), 10u) << "the guest of seat 99 is left out";
    EXPECT_TRUE(seats[2].contains("HavingDinnerWay"));
    EXPECT_FALSE(seats[9].contains("HavingDinnerWay"));

    old().action12409(1, {[](const json::value&) {}, life.owner()});
    EXPECT_EQ(lastRequest().at("ItemIndex").to_number<int>(), 0);
}

TEST_F(OldFeastTest, TheAttendedCountComesFromTheHallAndGrowsWhenThePlayerSits) {
    old().action12400({[](const json::value&) {}, life.owner()});
    answer(R"({"HavingDinnerNum": 2, "SelfDinner": [{"DinnerId": 5}], "OldDinnerCloseTime": "2027-01-01 00:00:00"})");
    EXPECT_EQ(old().getCanDinnerNum(), 3) << "DinnerHavingNum 5 less 2";
    // SelfDinner arrives as a list, and its first entry becomes the player's own dinner.
    EXPECT_EQ(old().getMyDinnerData().at("DinnerId").to_number<int>(), 5);
    old().action12405(json::value(5), 3, 1, 1, {[](const json::value&) {}, life.owner()});
    EXPECT_EQ(lastRequest().at("AttendDinnerType").to_number<int>(), 1);
    // This answer has no HavingDinnerNum, so the module itself raises the attended count from 2 to
    // 3, which leaves 5 - 3 = 2.
    answer(R"({"DinnerList": [{"HavingDinnerWay": 1, "Seat": 3, "ShowId": 4007}]})");
    EXPECT_EQ(old().getCanDinnerNum(), 2);
    old().action12401(2, {[](const json::value&) {}, life.owner()});
    answer(R"({"DinnerId": 77})");
    EXPECT_EQ(old().getNowDinnerData().dinner_way, 2);
    EXPECT_EQ(old().getNowDinnerData().dinner_id.to_number<int>(), 77);
    // The answer held just the id; the module sets IsAlliance itself when a type 2 feast is
    // hosted.
    EXPECT_EQ(old().getMyDinnerData().at("IsAlliance").to_number<int>(), 1);
}

}  // namespace
}  // namespace ost::modules::test
