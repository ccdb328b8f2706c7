// The chat's cooldowns, flood rule, shields and block list; the friends' limits, unread count and statuses; the
// player-card cache and the stage texts.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/social/chatMod.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "modules/social/rankingMod.hpp"
#include "modules/social/worshipMod.hpp"
#include "offlineLogin.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/redPoint/redPointMod.hpp"

namespace ost::modules::test {
namespace {

using social::ChatMod;
using social::DiplomacyMod;
using social::RankingMod;
using social::WorshipMod;

// Tests the social modules against hand-written answers: `start` logs in with a given record, a
// module call queues a request, `lastRequest` shows what was sent, and `answer` feeds the reply
// that runs the callback. Nothing comes back until `answer` is called, so a test can look at the
// state in between. An unchanged `http.sent.size()` proves that a call was served without the
// network. Prompts shown to the player are collected in `prompts`, where the tests read the
// latest. A second `start` in one test stands for a new login, which is how the resets are
// checked.
struct SocialTest : RecordFixture {
    std::vector<std::string> prompts;
    session::LoginHooks login;
    SocialTest() {
        lent.promptKey = [this](const std::string& key) { prompts.push_back(key); };
        fillOfflineLogin(login, "device-chat");
        client->provide(login);
    }
    ChatMod& chat() { return mod<ChatMod>(); }
    DiplomacyMod& friends() { return mod<DiplomacyMod>(); }
    std::int64_t lastAction() const { return fromJson<std::int64_t>(lastRequest().at("ActId")); }
};

// The four public channels use one slot and "p" another. A mark on "a" with 1 second gone leaves 3
// - 1 = 2 on each public channel; after 3 seconds the result is empty, not 0, so callers must test
// for a value.
TEST_F(SocialTest, PublicChannelsShareOneThreeSecondCooldownAndPrivateChatHasItsOwn) {
    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1}})");
    EXPECT_FALSE(chat().getCdTime("c")) << "a slot never marked has no cooldown";
    chat().setCdTime("a");
    seconds(1);
    EXPECT_EQ(chat().getCdTime("c"), 2) << "a mark of the alliance channel delays the world channel too";
    for (const char* ch : {"a", "g", "w", "t"}) EXPECT_EQ(chat().getCdTime(ch), 2) << ch;
    EXPECT_FALSE(chat().getCdTime("p"));
    seconds(2);
    EXPECT_FALSE(chat().getCdTime("c"));
    chat().setCdTime("p");
    EXPECT_EQ(chat().getCdTime("p"), 10);
}

TEST_F(SocialTest, TheTenthSendWithinTenSecondsIsAFloodAndAnElevenSecondPauseEndsIt) {
    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1}})");
    // `isCd` records a send as well as answering, so each call here counts towards the ten.
    for (int i = 1; i <= 9; ++i) EXPECT_FALSE(chat().isCd()) << "send " << i;
    EXPECT_TRUE(chat().isCd());
    seconds(11);
    EXPECT_FALSE(chat().isCd());
    // One send was already counted after the pause. Had the login kept it, the ninth call below
    // would be the tenth in the window and report a flood.
    client->events().dispatchEvent("__login");
    for (int i = 1; i <= 9; ++i) EXPECT_FALSE(chat().isCd()) << "a login starts the ring afresh";
}

// Checks what goes out when no shields are stored, and that messages are read in their looser
// forms.
TEST_F(SocialTest, TheNewestMessageSendsTheDefaultShieldsWithoutWritingTheArchive) {
    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1}})");
    std::optional<social::ChatRecord> got;
    auto& archive = mod<session::ArchiveMod>();
    // Removes whatever the archive holds, so that the request has to fall back on the default
    // shields.
    archive.getLocalData().erase("tChatShield");
    chat().action12311(std::nullopt, std::nullopt,
                       {[&](const std::optional<social::ChatRecord>& r) { got = r; }, Owner::forever()});
    const auto sent = lastRequest();
    EXPECT_EQ(dumpJson(sent.at("IsShieldMap")), R"({"Common":0,"Alliance":0,"Global":0,"CrossWar":0})");
    EXPECT_FALSE(sent.contains("Channel"));
    EXPECT_FALSE(archive.get<json::value>("tChatShield")) << "the default is sent, not written";
    answer(R"({"NewestMsg": {"MsgType": 1, "MsgData": "{\"Id\": \"77\", \"Rid\": 5, \"Text\": \"hi [3]\"}"},
               "ShareRemainSeconds": 100})");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->MsgData.Id, 77) << "a message given as JSON text and an id given as text are read";
    EXPECT_EQ(got->MsgData.Text, "hi [3]");
    // The share cooldown lasts 600 seconds and the server sends only what is left of it. With 100
    // left the last share was 500 seconds ago, which is kNow - 600 + 100.
    EXPECT_EQ(*chat().getLastShareTime(), kNow - 600 + 100);
}

// An empty query takes all its defaults: channel "c", no shielding, and messages from before the
// given time. The answer's system notice is kept as one line and replaces the empty text.
TEST_F(SocialTest, HistoryWithoutAChannelAsksTheWorldChannelUnshieldedAndKeepsTheSystemLine) {
    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1}})");
    EXPECT_EQ(chat().getSystemInfo(), "");
    chat().action12302({});
    const auto sent = lastRequest();
    EXPECT_EQ(sent.at("Channel").as_string(), "c");
    EXPECT_EQ(sent.at("IsShield").to_number<int>(), 0);
    EXPECT_EQ(sent.at("IsBeforeTime").to_number<int>(), 1);
    // The time goes out as text with a fraction, so a whole second still ends in ".0".
    EXPECT_TRUE(sent.at("Time").as_string().ends_with(".0"));
    answer(R"({"MsgList": [], "SystemInfo": {"Title": "Notice", "Content": "Be kind"}})");
    EXPECT_EQ(chat().getSystemInfo(), "[Notice]: Be kind");
}

// A history answer hands its cash-pack flag to the alliance: only false (or no flag) hides the claim button; 0 and
// "" are present values, and so count as true.
TEST_F(SocialTest, EveryHistoryAnswerHandsItsCashPackFlagToTheAlliance) {
    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1}})");
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {R"({"HaveCashPack": true})", true}, {R"({"HaveCashPack": false})", false}, {R"({"HaveCashPack": 0})", true},
        {R"({"HaveCashPack": ""})", true},   {R"({"MsgList": []})", std::nullopt},
    };
    for (const auto& [body, flag] : cases) {
        // Sets the opposite of what is expected first, so a value left from the case before cannot
        // pass. For the answer without a flag this means true, and the answer has to clear it to
        // empty.
        mod<alliance::AllianceMod>().setIsShowPack(!flag.value_or(false));
        chat().action12302({.channel = "a"});
        answer(body);
        EXPECT_EQ(mod<alliance::AllianceMod>().getIsShowPack(), flag) << body;
    }
}

// Covers both ways the list gets loaded: by a request when the login record lacks it, and from the
// login record itself.
TEST_F(SocialTest, TheBlockListStartsFromTheLoginRecordAndGrowsOnlyWhenLoaded) {
    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1}})");
    chat().action12307(9, {});
    answer("{}");
    EXPECT_FALSE(chat().blockList()) << "a block while the list is not loaded leaves it not loaded";
    std::optional<bool> blocked;
    // With no list to look in, the question waits for a request, and the callback runs once the
    // answer has filled the list.
    chat().isBlock(9, {[&](bool b) { blocked = b; }, Owner::forever()});
    EXPECT_TRUE(lastRequest().contains("notLoading"));
    answer(R"({"ShieldList": [{"Rid": 9}]})");
    EXPECT_EQ(blocked, true);

    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1}, "ShieldList": [{"Rid": 4}]})");
    // Counts the requests up to here; the two questions that follow must be settled from the list
    // in memory and send nothing.
    const auto before = http.sent.size();
    chat().isBlock(4, {[&](bool b) { blocked = b; }, Owner::forever()});
    EXPECT_EQ(blocked, true);
    chat().isBlock(5, {[&](bool b) { blocked = b; }, Owner::forever()});
    EXPECT_EQ(blocked, false);
    EXPECT_EQ(http.sent.size(), before) << "a loaded list answers at once";
    // Once the list is loaded, an accepted block adds the role to it, so the same question about 5
    // turns from false to true without a reload.
    chat().action12307(5, {});
    answer("{}");
    chat().isBlock(5, {[&](bool b) { blocked = b; }, Owner::forever()});
    EXPECT_EQ(blocked, true);
}

// The first letter decides the kind: "C" stands for a minister, "B" for a wife, and a bare number
// for a user portrait, which is drawn at the smaller scale. Each round logs in again, so the head
// must be rebuilt from the new record and not kept from the last.
TEST_F(SocialTest, TheChatHeadFollowsTheRoleAndClassifiesItsPortrait) {
    struct Case {
        const char* avatar;
        const char* type;
        double scale;
    };
    for (const auto& c : {Case{"C12", "minister", 1.2}, Case{"B3", "wives", 1.2}, Case{"3", "user", 0.7}}) {
        start(std::string(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1, "ChatAvatar": ")") + c.avatar + "\"}}");
        const auto& head = chat().getChatHead();
        EXPECT_EQ(head.ChatAvatar, c.avatar);
        EXPECT_EQ(head.cType, c.type);
        EXPECT_EQ(head.scale, c.scale);
    }
}

// The values fit 20 + 10 per level, held at 200: level 17 gives 190, level 18 reaches 200 exactly,
// and level 40 would give 420 without the cap. The cases stand on both sides of the point where
// the cap begins.
TEST_F(SocialTest, TheFriendLimitGrowsWithTheLevelUpTo200) {
    EXPECT_EQ(DiplomacyMod::friendLimitOf(1), 30);
    EXPECT_EQ(DiplomacyMod::friendLimitOf(17), 190);
    EXPECT_EQ(DiplomacyMod::friendLimitOf(18), 200);
    EXPECT_EQ(DiplomacyMod::friendLimitOf(40), 200);
}

// A caller that already knows the status passes it in, and the method goes straight to the prompt
// and the callback. Without one it asks the server and treats the answer's status in the same way.
TEST_F(SocialTest, AFriendRequestPromptsByStatusAndAGivenStatusSendsNothing) {
    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1}})");
    const auto before = http.sent.size();
    std::optional<std::int64_t> status;
    friends().action18112("42", 10, {[&](std::int64_t s) { status = s; }, Owner::forever()});
    EXPECT_EQ(http.sent.size(), before);
    EXPECT_EQ(status, 10);
    EXPECT_EQ(prompts.back(), "DiplomacyScene_DiplomacyScene_Prompt_HisFriendLocked");
    friends().action18112("42", std::nullopt, {[&](std::int64_t s) { status = s; }, Owner::forever()});
    EXPECT_EQ(lastRequest().at("ShowId").as_string(), "42");
    answer(R"({"Status": 11})");
    EXPECT_EQ(status, 11);
    EXPECT_EQ(prompts.back(), "DiplomacyScene_DiplomacyScene_Prompt_SuccessfullyFriends");
}

// Status 3 reaches the callback as 1, so callers need only one test for "is on the list", while
// status 5 is handed on unchanged. Each has a prompt of its own.
TEST_F(SocialTest, BlackListingCountsStatusThreeAsOneAndPromptsAFullList) {
    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1}})");
    std::optional<std::int64_t> status;
    friends().action18117(1, "7", false, {[&](std::int64_t s) { status = s; }, Owner::forever()});
    answer(R"({"Status": 3})");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(prompts.back(), "DiplomacyScene_DiplomacyScene_Prompt_AlreadyAddBlack");
    friends().action18117(1, "7", false, {[&](std::int64_t s) { status = s; }, Owner::forever()});
    answer(R"({"Status": 5})");
    EXPECT_EQ(status, 5);
    EXPECT_EQ(prompts.back(), "DiplomacyScene_DiplomacyScene_Prompt_ReachBlackLimit");
}

// The count is empty until the server has sent one, which is different from zero.
TEST_F(SocialTest, TheUnreadCountStartsAbsentNeverGoesBelowZeroAndCountsTheCustomerServiceOnce) {
    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1}, "RedPoint": {"customerResponse": 1}})");
    EXPECT_FALSE(friends().getUnreadNum());
    friends().action18129({});
    answer(R"({"Status": 1, "Unread": 3})");
    EXPECT_EQ(friends().getUnreadNum(), 4) << "the pending answer counts as one";
    // Read a second time on purpose: the pending customer answer makes 3 into 4 once, and reading
    // must not add it again.
    EXPECT_EQ(friends().getUnreadNum(), 4);
    // The total as a whole is held at zero: 4 - 9 gives 0, and the pending customer answer is not
    // added back on top.
    friends().changeUnreadNum(-9);
    EXPECT_EQ(friends().getUnreadNum(), 0);
}

// A refused message must neither reach the callback nor appear in the conversation, or the player
// would see a line that was not sent.
TEST_F(SocialTest, APrivateSendThatIsRefusedStopsBeforeTheCallbackAndAnAcceptedOneJoinsTheConversation) {
    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1}})");
    int calls = 0;
    friends().action18126("hello", {[&](const social::PrivateSendAnswer&) { ++calls; }, Owner::forever()});
    answer(R"({"Status": 4})");
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(friends().getMsgList().empty());
    friends().action18126("hello", {[&](const social::PrivateSendAnswer&) { ++calls; }, Owner::forever()});
    // Carries both a list and a single message with different ids, so the id of 5 below shows
    // which one was taken.
    answer(R"({"Status": 1, "MsgList": [{"Id": 5, "Rid": 1, "Text": "hello", "ext": {"Type": 1}}],
               "MsgData": {"Id": 6}})");
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(friends().getMsgList().size(), 1u) << "a list wins over a single message";
    EXPECT_EQ(friends().getMsgList()[0].msg.Id, 5);
}

// The server sends each page newest first, while the conversation is held oldest first. The first
// page 4, 3 is turned into 3, 4; the older page 2, 1 becomes 1, 2 and goes in front.
TEST_F(SocialTest, AnOlderPageOfAConversationGoesBeforeTheMessagesHeld) {
    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1}})");
    friends().action18122("9", 0, {});
    answer(R"({"ChatList": [{"id": 4, "role_id": 9, "text": "b"}, {"id": 3, "role_id": 1, "text": "a"}],
               "ChatRoleData": {"RoleId": 9, "Nickname": "Wen"}})");
    // This second answer has no partner record, so the nickname on its messages must come from the
    // one the first page brought.
    friends().action18122("9", 100, {});
    answer(R"({"ChatList": [{"id": 2, "role_id": 9, "text": "y"}, {"id": 1, "role_id": 9, "text": "x"}]})");
    std::vector<std::int64_t> ids;
    for (const auto& m : friends().getMsgList()) ids.push_back(m.msg.Id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(friends().getPlayer().name, "Wen");
    EXPECT_EQ(friends().getMsgList()[0].msg.Nickname, "Wen") << "the partner's record is merged in";
}

// The teams are sorted by time before the contacts follow, so the list reads team 2, team 1, Li,
// and a new contact joins after them.
TEST_F(SocialTest, ARecentContactStandsAfterTheTeamEntries) {
    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1}})");
    friends().action18121({});
    answer(R"({"TeamChat": [{"TeamId": 1, "Time": "2026-12-29 10:00:00"}, {"TeamId": 2, "Time": "2026-12-29 11:00:00"}],
               "RecentChatList": [{"RoleId": 8, "Nickname": "Li", "Text": "x", "ext": {"Type": 1}}]})");
    ASSERT_EQ(friends().getRecentList().size(), 3u);
    EXPECT_EQ(friends().getRecentList()[0].teamId, 2) << "teams newest first";
    social::ChatMsg msg{.Rid = 5, .Nickname = "Zhao", .Text = std::string("hey"), .ext = json::object{{"Type", 1}}};
    const auto [entry, position] = friends().setRecentMsg(msg, true);
    // The position counts from one: Zhao is fourth, at index 3 of the list.
    EXPECT_EQ(position, 4u);
    EXPECT_EQ(friends().getRecentList()[3].name, "Zhao");
    EXPECT_TRUE(entry.unread);
}

// A message is unread unless it comes from the partner whose conversation is open. The partner's
// id may arrive as a number or as text, and both forms must match the numeric sender.
TEST_F(SocialTest, ALineOfTheOpenPartnerIsReadWhetherTheirIdCameAsANumberOrAText) {
    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1}})");
    const social::ChatMsg fromNine{.Rid = 9, .Text = std::string("hey"), .ext = json::object{{"Type", 1}}};
    // Sender 90 begins with the same digit as 9, so a comparison that looks only at the start of
    // the text would wrongly count this line as read.
    const social::ChatMsg fromNinety{.Rid = 90, .Text = std::string("hey"), .ext = json::object{{"Type", 1}}};
    for (const char* roleId : {"9", "\"9\""}) {
        SCOPED_TRACE(roleId);
        friends().action18122("9", 0, {});
        answer(std::string(R"({"ChatList": [], "ChatRoleData": {"Nickname": "Wen", "RoleId": )") + roleId + "}}");
        EXPECT_TRUE(friends().getPlayer().isRole(9));
        EXPECT_FALSE(friends().setRecentMsg(fromNine, true).first.unread);
        EXPECT_TRUE(friends().setRecentMsg(fromNinety, true).first.unread);
    }
    // Closing the conversation must also forget the partner; otherwise later lines from role 9
    // would still be marked as read.
    friends().resetPalyer();
    EXPECT_TRUE(friends().setRecentMsg(fromNine, true).first.unread) << "no partner open";
    // The customer service is a partner without a role number of its own, and must not be mistaken
    // for role 0.
    EXPECT_FALSE(social::Partner{.rid = social::kCustomerServiceRid}.isRole(0));
}

// The first question goes to the server and the second is answered from the cache. The total power
// is worked out from the answer: Force 1 and Charm 2 give 3, with the absent attributes adding
// nothing.
TEST_F(SocialTest, ThePlayerCardCacheAnswersRepeatsAndIsEmptiedByALogin) {
    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1}})");
    auto& ranking = mod<RankingMod>();
    std::shared_ptr<social::RoleInformation> card;
    ranking.action11003("9", "",
                        {[&](const std::shared_ptr<social::RoleInformation>& c) { card = c; }, Owner::forever()});
    answer(R"({"RoleId": 9, "Nickname": "Wen", "IsFriend": 1, "Force": 1, "Charm": 2})");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->totalPower, 3);
    const auto before = http.sent.size();
    std::shared_ptr<social::RoleInformation> again;
    ranking.action11003("9", "",
                        {[&](const std::shared_ptr<social::RoleInformation>& c) { again = c; }, Owner::forever()});
    EXPECT_EQ(http.sent.size(), before);
    // Compares addresses, not contents: an equal copy would fail, since changes made to one card
    // would not reach the other.
    EXPECT_EQ(again.get(), card.get()) << "the same record, so the card's changes show when it opens again";
    // Logs in as another role, and `ranking` is used again afterwards to see that the cache was
    // emptied.
    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 2}})");
    EXPECT_EQ(ranking.cachedCards(), 0u) << "the next account must not see this account's friends and black list";
}

// The thousands give the chapter and the hundreds the section: 5300 is "5.(3)" and 3015 is
// "3.(0)", because a section of 0 is still written. A bare thousand such as 3000, or a number with
// no thousands such as 215, has no text, and the result is empty.
TEST_F(SocialTest, StageTextsWriteTheSectionDigitItself) {
    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1}})");
    auto& ranking = mod<RankingMod>();
    EXPECT_EQ(ranking.get_section(5300), "5.(3)");
    EXPECT_EQ(ranking.get_section(1200), "1.(2)");
    EXPECT_EQ(ranking.get_section(3015), "3.(0)");
    EXPECT_EQ(ranking.get_section(2915), "2.(9)");
    EXPECT_FALSE(ranking.get_section(3000));
    EXPECT_FALSE(ranking.get_section(215));
}

// Of the four times in the record only the own server's two survive the login. The cross flag goes
// back to 0 although the record says 1, so cross ranks stay closed until the entrance action
// reports them open.
TEST_F(SocialTest, TheLoginRecordLosesTheCrossRanksAndItsCrossFlag) {
    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1}, "IsCrossRankOpen": 1,
              "RankWorshipTime": {"PowerRank": "2026-12-28 10:00:00", "SectionRank": "2026-12-29 00:00:00",
                                  "IntimacyRank": "2026-12-01 10:00:00", "CrossPower": "2026-12-01 10:00:00"}})");
    const auto& times = mod<RankingMod>().worshipTimes();
    EXPECT_EQ(times.size(), 2u);
    EXPECT_TRUE(times.contains("PowerRank") && times.contains("SectionRank"));
    EXPECT_EQ(mod<session::DataMod>().getTbData<int>("IsCrossRankOpen"), 0);
}

// With both of the own server's ranks last worshipped yesterday the worship dot is lit; worshipping both (11002 with
// 0 and 1) puts it out, and it stays out to the server day's last second and comes back with the next day.
TEST_F(SocialTest, WorshippingBothRanksPutsTheDotOutUntilTheNextServerDay) {
    // The section rank was worshipped in the last second of the day before, the closest a time can
    // come to today without counting as today. The zone of 0 makes the server's day the UTC day.
    constexpr const char* kYesterday =
        R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1}, "TimeZone": 0,
            "RankWorshipTime": {"PowerRank": "2027-01-14 10:00:00", "SectionRank": "2027-01-14 23:59:59"}})";
    start(kYesterday);
    auto& ranking = mod<RankingMod>();
    ASSERT_TRUE(ranking.isRedPoint());
    // The check before each `answer` sees the dot lit both times. In the second round the power
    // rank is already done, so it shows that one worship alone is not enough.
    for (const std::int64_t type : {0, 1}) {
        ranking.action11002(type, {[](const json::value&) {}, Owner::forever()});
        EXPECT_EQ(lastRequest().at("WorshipType"), type);
        EXPECT_EQ(ranking.isRedPoint(), true) << "the dot waits for the answer, and for both ranks";
        answer("{}");
    }
    EXPECT_FALSE(ranking.isRedPoint());
    EXPECT_TRUE(ranking.worshippedToday("PowerRank") && ranking.worshippedToday("SectionRank"));
    // A copy, because the logins below replace the module's own times.
    const auto times = ranking.worshipTimes();
    // The same worship, read at later moments of the server's clock.
    const struct {
        // The server's day ends at 1'800'057'600, a multiple of 86400. The second before it still
        // belongs to the day of the worship; that second itself opens the next day and lights the
        // dot again.
        std::int64_t now;
        bool lit;
    } cases[] = {{kNow + 1, false}, {1'800'057'599, false}, {1'800'057'600, true}};
    for (const auto& c : cases) {
        // Each case logs in with `SysTime` set to its moment, which moves the server clock, and
        // hands back the times saved above as the server would.
        start(fmt::format(R"({{"RoleData": {{"Lv": 5}}, "RoleBase": {{"Rid": 1}}, "TimeZone": 0, "SysTime": {},
                                "RankWorshipTime": {}}})",
                          c.now, dumpJson(json::value(times))));
        EXPECT_EQ(mod<RankingMod>().isRedPoint(), c.lit) << "at " << c.now;
    }
}

// The entrance has to answer first: it fills the player's own line and the top players. Each list
// then adds its rows and the player's own rank under its type, without disturbing the other's.
TEST_F(SocialTest, CrossRanksStartFromTheEntranceAndEachListAddsItsOwnLineAndRows) {
    start(R"({"RoleData": {"Lv": 5, "VipLv": 2}, "RoleBase": {"Rid": 1, "Nickname": "Ruler"}})");
    auto& ranking = mod<RankingMod>();
    int calls = 0;
    ranking.action11005({[&] { ++calls; }, Owner::forever()});
    answer(R"({"IsCrossRankOpen": 1, "Top1": {"Name": "Wen", "Power": 900, "Lv": 7, "Dress": []}})");
    ASSERT_EQ(calls, 1);
    const auto& own = ranking.getCrossData();
    EXPECT_EQ(own.name, "Ruler");
    EXPECT_EQ(own.vip, 2);
    EXPECT_TRUE(own.isCrossRankOpen);
    const auto& tops = ranking.getPlayer();
    ASSERT_TRUE(tops[0]);
    EXPECT_EQ(tops[0]->power, 900);
    EXPECT_FALSE(tops[1]) << "a missing CrossTop1 leaves its slot empty";
    EXPECT_TRUE(ranking.getCrossRank(1).empty()) << "no rows before the list answered";

    // Power rows read Power, intimacy rows Intimacy; a flag of 0 is the default flag, a missing title an empty list.
    struct Case {
        int rankType;
        const char* list;
        const char* row;
        std::int64_t value3;
    };
    // The request's type is the rank type plus 10, so 1 goes out as 11 and 3 as 13. The two rows
    // also differ in their flags: 0 becomes "1001", while 12 is kept and turned into text.
    for (const Case& c : {Case{1, "CrossPower", R"({"Name": "A", "Power": 50, "FlagId": 0, "RoleId": 7})", 50},
                          Case{3, "CrossIntimacy", R"({"Name": "B", "Intimacy": 30, "FlagId": 12})", 30}}) {
        ranking.action11004(c.rankType, {[&] { ++calls; }, Owner::forever()});
        EXPECT_EQ(lastRequest().at("RankType"), c.rankType + 10);
        answer(fmt::format(R"({{"RankWorshipTime": "2026-12-29 08:00:00", "SelfRank": 4,
                                "SelfAlliance": {{"FlagId": 0, "Lv": 3, "Name": "Jade"}}, "{}": [{}]}})",
                           c.list, c.row));
        const auto& rows = ranking.getCrossRank(c.rankType);
        ASSERT_EQ(rows.size(), 1u) << c.list;
        EXPECT_EQ(rows[0].value3, c.value3);
        EXPECT_EQ(rows[0].flagId, c.rankType == 1 ? "1001" : "12");
        EXPECT_TRUE(rows[0].tTitle.is_array());
        ASSERT_TRUE(ranking.getCrossData().rank.contains(c.rankType));
        // The own rank is stored by rank type, while the alliance's name and flag are shared by
        // all types and taken from the latest answer.
        EXPECT_EQ(ranking.getCrossData().rank.at(c.rankType), 4);
        EXPECT_EQ(ranking.getCrossData().flagId, "1001");
    }
    // One call from the entrance and one from each of the two lists; a callback run twice or left
    // out would change the sum.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(ranking.getCrossData().nameAlliance, "Jade");
    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 2}})");
    // Type 2 was not asked for in this test, so it was empty before; types 1 and 3 held a row
    // each, and the login must have removed them.
    for (int k : {1, 2, 3}) EXPECT_TRUE(ranking.getCrossRank(k).empty()) << "a login empties the cross ranks";
}

// The palace worship's actions: each sends its own request and hands on what its answer carries; its card is not the
// rankings' cached one, and keeps the caller's id beside the answer's fields.
TEST_F(SocialTest, TheWorshipHallsActionsSendTheirRequestsAndHandOnTheirAnswers) {
    start(R"({"RoleData": {"Lv": 5}, "RoleBase": {"Rid": 1}})");
    auto& worship = mod<WorshipMod>();
    int worshipped = 0;
    worship.worship({[&] { ++worshipped; }, Owner::forever()});
    EXPECT_EQ(lastAction(), 10003);
    answer("{}");
    EXPECT_EQ(worshipped, 1);

    // Starts with a text no answer would give, so the comparison below can only hold if the
    // callback ran.
    json::value fashions = "unset";
    worship.getWorshipInfo({[&](const json::value& v) { fashions = v; }, Owner::forever()});
    EXPECT_EQ(lastAction(), 10016);
    answer(R"({"fashionDict": {"3": 1}})");
    EXPECT_EQ(fashions, *parseJson(R"({"3": 1})"));
    // The fashions of the first answer are still in the variable, so a null afterwards shows that
    // the callback ran again and overwrote them.
    worship.getWorshipInfo({[&](const json::value& v) { fashions = v; }, Owner::forever()});
    answer("{}");
    EXPECT_TRUE(fashions.is_null()) << "an answer without fashions hands on none";

    json::value princesses;
    worship.getPrincessList({[&](const json::value& v) { princesses = v; }, Owner::forever()});
    EXPECT_EQ(lastAction(), 10017);
    answer(R"({"List": [1, 2]})");
    EXPECT_EQ(princesses, *parseJson(R"({"List": [1, 2]})"));

    // Asks twice for the same player, since a cache could answer only from the second time on. The
    // card is new in each round, so the first result cannot stand in for the second.
    for (int round = 0; round < 2; ++round) {
        std::optional<social::WorshipCard> card;
        worship.action11003(json::value(4), "77", {[&](const social::WorshipCard& c) { card = c; }, Owner::forever()});
        EXPECT_EQ(lastAction(), 11003) << "round " << round << ": never served from the rankings' cache";
        EXPECT_EQ(lastRequest().at("QueryId"), "77");
        answer(R"({"RoleId": 77, "Nickname": "Wen", "Force": 5, "Intelligence": 6, "Politics": 7, "Charm": 8})");
        ASSERT_TRUE(card);
        // The caller's id 4 must survive, although the answer brings a `RoleId` of 77; the two
        // name different things, and only 77 goes into the request.
        EXPECT_EQ(card->id, json::value(4));
        EXPECT_EQ((std::array{card->Force, card->Intelligence, card->Politics, card->Charm}),
                  (std::array<std::int64_t, 4>{5, 6, 7, 8}));
        // The whole answer stays available beside the four attributes, so a field without a member
        // of its own, such as the nickname, can still be read.
        EXPECT_EQ(card->fields.at("Nickname"), "Wen");
    }
}

}  // namespace
}  // namespace ost::modules::test
