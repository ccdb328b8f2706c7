// The wife competition from given answers: the room window and its pages under forward and front loads, expiry,
// log texts and colours, and the feature-introduction report.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "campaignFixture.hpp"
#include "modules/court/wifeCompeteMod.hpp"
#include "modules/economy/itemMod.hpp"

namespace ost::modules::test {
namespace {

struct WifeCompeteTest : CampaignRecordFixture {
    WifeCompeteMod& compete() { return mod<WifeCompeteMod>(); }
    const CompeteWindow& window() { return compete().window(); }

    /// Rooms with ids `first` to `first + n - 1`, opened at `created`.
    static std::string rooms(std::int64_t first, std::int64_t n, std::int64_t created = kNow, std::int64_t type = 1) {
        // The owner is 100 plus the room id, so room 5 belongs to role 105, the one that logs in
        // below. Keep this in mind when a test is about the role's own room.
        std::string out;
        for (std::int64_t id = first; id < first + n; ++id)
            out += fmt::format(R"({}{{"Id": {}, "Type": {}, "RoleId": {}, "CreateTime": {}}})", out.empty() ? "" : ",",
                               id, type, 100 + id, created);
        return "[" + out + "]";
    }
    std::vector<std::int64_t> ids() {
        std::vector<std::int64_t> out;
        // The list is keyed by position and walked in that order, so the ids come out as the
        // player would page through them.
        for (const auto& [i, room] : window().roomList) out.push_back(room.Id);
        return out;
    }
    void enter(const std::string& list) {
        compete().action18104({[](const CourtyardAnswer&) {}, life.owner()});
        answer(R"({"DayBtyVsTimes": 2, "RoomList": )" + list + R"(, "LogList": [{"Id": 1}, {"Id": 9}]})");
    }
    void loadAt(std::int64_t start, const std::string& list) {
        compete().action18106(start, {[] {}, life.owner()});
        // Positions count from 1 here and from 0 on the wire: loading at 19 sends 18.
        EXPECT_EQ(lastRequest().at("StartIndex"), start - 1);
        answer(R"({"RoomList": )" + list + "}");
    }
};

constexpr const char* kCourtWifeCompeteRole = R"({"RoleData": {"power": 0, "SysGuid": 6}, "RoleBase": {"Rid": 105}})";

TEST_F(WifeCompeteTest, ForwardLoadsKeepTheLastSeventyTwoRooms) {
    start(kCourtWifeCompeteRole);
    enter(rooms(1, 18));
    EXPECT_EQ(window().roomListStartIndex, 1);
    EXPECT_EQ(window().roomListEndIndex, 18);
    // Eighteen rooms make three pages of six, with rooms 13 to 18 on the third.
    EXPECT_EQ(window().pageList.size(), 3u);
    EXPECT_EQ(window().pageList.at(3).size(), 6u);
    EXPECT_EQ(compete().getServerData("DayBtyVsTimes"), json::value(2));
    // The three batches start at 19, 37 and 55, which fills the window to exactly 72 rooms without
    // dropping one.
    for (std::int64_t batch = 1; batch <= 3; ++batch) loadAt(18 * batch + 1, rooms(18 * batch + 1, 18));
    EXPECT_EQ(window().roomListEndIndex, 72);
    // Ninety rooms exceed the limit of 72, so positions 1 to 18 go and 19 to 90 stay. Positions
    // are not renumbered, and the pages follow them: position 19 opens page 4 and position 90
    // closes page 15.
    loadAt(73, rooms(73, 18));
    EXPECT_EQ(window().roomListStartIndex, 19);
    EXPECT_EQ(window().roomListEndIndex, 90);
    EXPECT_EQ(window().roomList.size(), 72u);
    EXPECT_EQ(window().roomList.begin()->second.Id, 19) << "the first 18 rooms are gone";
    EXPECT_EQ(window().pageListStartIndex, 4);
    EXPECT_EQ(window().pageListEndIndex, 15);

    loadAt(91, "[]");
    EXPECT_EQ(window().roomListEndIndex, 90) << "an empty batch changes nothing";
}

TEST_F(WifeCompeteTest, AFrontLoadPushesNewRoomsInAheadAndUpdatesKnownOnes) {
    start(kCourtWifeCompeteRole);
    enter(rooms(1, 70));
    const auto front = parseJson(rooms(500, 3))->as_array();
    // The merge is called directly, with position 1 as the place where the batch begins. Three new
    // rooms ahead of 70 make 73, one more than the window holds, so the excess leaves at the back
    // and not at the front.
    compete().mergeRooms({front.begin(), front.end()}, 1);
    EXPECT_EQ(window().roomListEndIndex, 72);
    const auto list = ids();
    EXPECT_EQ((std::vector<std::int64_t>(list.begin(), list.begin() + 4)),
              (std::vector<std::int64_t>{500, 501, 502, 1}));
    EXPECT_EQ(list.back(), 69) << "room 70 fell off the back";

    // Room 501 already sits at position 2. It must be updated in place, with its new type and
    // owner, and the owner 105 is the logged-in role, which makes the room its own.
    auto again = parseJson(R"([{"Id": 501, "Type": 3, "RoleId": 105, "CreateTime": 5}])")->as_array();
    compete().mergeRooms({again.begin(), again.end()}, 1);
    EXPECT_EQ(window().roomList.size(), 72u) << "a room met again is never doubled";
    EXPECT_EQ(window().roomList.at(2).Type, 3);
    EXPECT_TRUE(compete().judgeIsMyRoom({window().roomList.at(2)}));
    EXPECT_TRUE(window().haveRoom);
}

TEST_F(WifeCompeteTest, RoomsExpireWhenTheirTimeIsOver) {
    start(kCourtWifeCompeteRole);
    // These two rooms are exactly 7200 s old and the next two are one second younger. An age equal
    // to the lifetime already counts as over, so the cleaning separates them.
    enter(rooms(1, 2, kNow - 7200, 2) + "");
    loadAt(3, rooms(3, 2, kNow - 7199, 2));
    compete().cleanAllExpiredRoom();
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{3, 4})) << "rooms of type 2 live 7200 s";
    // The gap closes after the cleaning: room 3 moves from position 3 to position 1, and the end
    // index falls to 2.
    EXPECT_EQ(window().roomListEndIndex, 2);
    EXPECT_EQ(window().roomList.at(1).Id, 3);
}

TEST_F(WifeCompeteTest, LogEntriesReadAsTextsInTheRoomsColours) {
    start(kCourtWifeCompeteRole);
    // The expected minutes are derived from the item's AddNum in seconds, so the test holds when
    // the table changes that value.
    const auto* protect = mod<ItemMod>().getItemCfg(572);
    ASSERT_NE(protect, nullptr);
    CompeteRoom room{.Id = 1, .Type = 2, .RoleId = 7};
    const auto minutes = [](std::int64_t seconds) { return std::to_string(seconds / 60); };
    // Three protections multiply the time by 3. The acting role 7 also owns the room, which
    // decides the colour.
    const auto four = compete().getLogTextCfg({.Type = 4, .RoleId = 7, .ProtectCount = 3}, room);
    ASSERT_TRUE(four);
    EXPECT_NE(four->text.find(minutes(3 * protect->AddNum) + " minutes"), std::string::npos) << four->text;
    EXPECT_EQ(four->colorId, 1006) << "by the room's owner";
    // Role 8 does not own the room, so this entry gets another colour than the one above.
    const auto six = compete().getLogTextCfg({.Type = 6, .RoleId = 8}, room, 2);
    EXPECT_NE(six->text.find(minutes(protect->AddNum) + " minutes"), std::string::npos);
    EXPECT_EQ(six->colorId, 1004);
    // With no room and a beauty id of 0 the entry still has to read as a full sentence, with no #
    // left over from a placeholder.
    const auto three = compete().getLogTextCfg({.Type = 3, .RoleId = 7, .BeautyId = 0}, std::nullopt);
    EXPECT_EQ(three->colorId, 1015);
    EXPECT_EQ(three->text.find('#'), std::string::npos) << "every placeholder filled: " << three->text;
    EXPECT_NE(compete().getLogTextCfg({.Type = 2}, room)->text.find("Flower Contest"), std::string::npos);
    // A log type without a text gives an empty result, so callers have to test it before use.
    EXPECT_FALSE(compete().getLogTextCfg({.Type = 7}, room));
}

TEST_F(WifeCompeteTest, AnIntroductionReportNeverLowersTheStoredBits) {
    start(kCourtWifeCompeteRole);
    compete().action18100(3);
    // The stored value is 6, and 4 lacks one of its bits, so taking the answer as it is would lose
    // that bit. The later answer of 14 contains all bits of 6 and may replace it.
    answer(R"({"SysGuid": 4})");
    EXPECT_EQ(mod<session::RoleMod>().number("SysGuid"), 6);
    compete().action18100(4);
    answer(R"({"SysGuid": 14})");
    EXPECT_EQ(mod<session::RoleMod>().number("SysGuid"), 14);
}

TEST_F(WifeCompeteTest, TheRoomActionsSendTheirFieldsAndPassTheAnswersOn) {
    start(kCourtWifeCompeteRole);
    int answered = 0;
    // One callback serves all five actions, so the final count of 5 shows that none of them
    // dropped its answer.
    const Callback<const json::value&> count([&](const json::value&) { ++answered; }, Owner::forever());
    struct Sent {
        std::function<void()> send;
        const char* field;
        std::int64_t value;
    };
    // The lambdas refer to the local callback, so they must run before the test ends. Each case
    // checks the one field it names, which guards against swapped arguments: Pos is the third
    // argument of action18108 but the second of action18110.
    const Sent cases[] = {
        {[&] { compete().action18105(2, 9, count); }, "RoomType", 2},
        {[&] { compete().action18108(5, 9, 3, 1, count); }, "Pos", 3},
        {[&] { compete().action18109(5, 2, count); }, "ProCount", 2},
        {[&] { compete().action18110(5, 4, count); }, "Pos", 4},
        {[&] { compete().action18111(777, count); }, "ShowId", 777},
    };
    for (const auto& c : cases) {
        c.send();
        EXPECT_EQ(lastRequest().at(c.field), c.value) << c.field;
        answer(R"({"Result": 1})");
    }
    EXPECT_EQ(answered, 5);

    std::vector<std::int64_t> logIds;
    compete().action18107(5, 0, true,
                          {[&](const CourtyardAnswer& a) {
                               for (const auto& e : a.LogList) logIds.push_back(e.Id);
                           },
                           life.owner()});
    EXPECT_EQ(lastRequest().at("notLoading"), true);
    // The ids arrive as 3, 8, 5. Neither this order nor its reverse equals the expected one, so
    // the list must really have been sorted by id.
    answer(R"({"LogList": [{"Id": 3}, {"Id": 8}, {"Id": 5}]})");
    EXPECT_EQ(logIds, (std::vector<std::int64_t>{8, 5, 3})) << "newest first";
}

}  // namespace
}  // namespace ost::modules::test
