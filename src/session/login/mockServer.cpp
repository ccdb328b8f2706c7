/*
 * Answers selected game actions from a fixed table, so that screens can run without a server.
 * mockAnswer writes the action id into a copy of the request and takes the clock and role id from
 * the client; handle then looks up the id and runs the matching builder, and the result goes back
 * as JSON text. The builders ignore the request's contents and depend only on the context, so the
 * same clock and role give the same answer. Nothing is remembered between calls: an attack doesn't
 * change what the next overview shows.
 */
#include "session/login/mockServer.hpp"

#include <functional>
#include <map>

#include "frame/client.hpp"

namespace ost::session {

namespace {

using Canned = std::function<json::object(const json::object& request, const MockContext& context)>;

// Shared by boss() and announcements(), so that an announcement refers to a boss that is in the
// list.
constexpr std::int64_t kBossId = 1;
// Added to the server clock, so the boss always has an hour left at the time of the answer: a
// clock of 1000 gives a DieTime of 4600.
constexpr std::int64_t kBossDieInSeconds = 3600;

json::object award(std::int64_t itemId, std::int64_t count) { return {{"ItemId", itemId}, {"Count", count}}; }

json::array awardList() { return {award(1, 100), award(501, 1)}; }

// Counts from 1, so the generated ids start just after the player's own and never equal it. With
// role id 10 and a count of 4, the ids are 11 to 14, the damage 1000 to 4000 and the avatars 2 to
// 5. The avatar number wraps within 1 to 5, so player 5 gets avatar 1. A count of 0 gives an empty
// list.
json::array sameBuffPlayers(int count, const MockContext& context) {
    json::array players;
    for (int i = 1; i <= count; ++i)
        players.push_back(json::object{{"RoleId", context.rid + i},
                                       {"Nickname", "Player " + std::to_string(i)},
                                       {"Damage", 1000 * i},
                                       {"Avatar", 1 + i % 5}});
    return players;
}

json::array preAwardLists(int count) {
    json::array lists;
    for (int i = 0; i < count; ++i) lists.push_back(awardList());
    return lists;
}

// Gives one entry of each of the two shapes: Typ 1 carries a boss and its awards, Typ 2 a
// nickname.
json::array announcements(const MockContext& context) {
    return {json::object{{"Typ", 1}, {"BossId", kBossId}, {"AwardList", awardList()}, {"Time", context.now}},
            json::object{{"Typ", 2}, {"Nickname", "Player 1"}, {"Time", context.now}}};
}

json::object sixRedPoints() {
    return {{"arena", 1}, {"boss", 1}, {"visit", 1}, {"achievement", 1}, {"lifanyuan", 1}, {"dailyTask", 1}};
}

json::object treasureUpgrade(const json::object&, const MockContext& context) {
    return {{"SysTime", context.now},    {"Cost", 55},
            {"AptitudeExp", 0},          {"TalentLv", 7},
            {"Probability", 107},        {"RemainList", json::array{json::object{{"ItemId", 501}, {"Num", 3}}}},
            {"RedPoint", sixRedPoints()}};
}

// RefreshTime is fixed text and doesn't follow the clock, unlike SysTime.
json::object marriageRefresh(const json::object&, const MockContext& context) {
    return {{"SysTime", context.now},      {"RefreshTime", "2026-01-01 00:00:00"}, {"RefreshNum", 3},
            {"RemainList", json::array{}}, {"WaitMarryChildren", json::array{}},   {"RedPoint", sixRedPoints()}};
}

// The boss fields that the overview and the attack dialog share. The boss stands at half its
// blood, 50 of 100.
json::object boss(const MockContext& context) {
    return {{"BossId", kBossId}, {"CurBlood", 50}, {"MaxBlood", 100}, {"DieTime", context.now + kBossDieInSeconds}};
}

// The eight army entries are identical, BossId included, because boss() takes no index. A screen
// can't tell them apart by id.
json::object bossOverview(const json::object&, const MockContext& context) {
    json::array army;
    for (int i = 0; i < 8; ++i) army.push_back(boss(context));
    return {{"ActivityCfg", json::object{}},
            {"Rank", 1},
            {"Score", 1},
            {"ArmyList", std::move(army)},
            {"AnnouncementList", announcements(context)}};
}

// Extends the object from boss(). insert leaves existing keys alone, so a name that boss() already
// sets can't be overridden here; none of the added names is one of those. The 101 listed players
// and SameBuffNum of 999 are set independently, so the list is shorter than the stated number.
json::object bossAttackDialog(const json::object&, const MockContext& context) {
    json::object answer = boss(context);
    answer.insert({{"BuffType", 1},
                   {"BuffEndTime", context.now + 600},
                   {"Rank", 1},
                   {"Score", 1},
                   {"AnnouncementList", announcements(context)},
                   {"LastRecoveryTime", context.now},
                   {"Vitality", 150},
                   {"KillRoleId", context.rid},
                   {"KillNickname", "Player 1"},
                   {"TotalDamage", 5000},
                   {"ExtraAward", awardList()},
                   {"SameBuffList", sameBuffPlayers(101, context)},
                   {"SameBuffNum", 999},
                   {"PreAwardList", preAwardLists(102)}});
    return answer;
}

// Written out without boss(), so BossId and MaxBlood are absent. A role id of 12 gives a
// KillRoleId of "12a", which is text and can't equal the player's own id.
json::object bossAttackResult(const json::object&, const MockContext& context) {
    // The kill goes to another player, so that the result screen shows someone else's name.
    return {{"BuffType", 3},
            {"BuffEndTime", context.now + 600},
            {"CurBlood", 40},
            {"DieTime", context.now + kBossDieInSeconds},
            {"Rank", 1},
            {"Score", 2},
            {"Vitality", 10},
            {"KillRoleId", std::to_string(context.rid) + "a"},
            {"KillAward", awardList()},
            {"TotalDamage", 6000},
            {"ExtraAward", awardList()},
            {"SameBuffList", sameBuffPlayers(4, context)},
            {"SameBuffNum", 3},
            {"RemainList", json::array{json::object{{"ItemId", 1}, {"Num", 100}}}},
            {"PreAwardList", preAwardLists(5)}};
}

json::object appointmentAccepted(const json::object&, const MockContext&) { return {{"Status", 1}}; }

// Built once, on the first call, and shared afterwards. The keys are text, so handle has to bring
// the action id into that form before looking it up. A new canned action needs a builder and an
// entry here.
const std::map<std::string, Canned, std::less<>>& cannedAnswers() {
    static const std::map<std::string, Canned, std::less<>> table{
        {"10022", appointmentAccepted}, {"10023", appointmentAccepted}, {"10102", treasureUpgrade},
        {"11702", marriageRefresh},     {"18501", bossOverview},        {"18502", bossAttackDialog},
        {"18503", bossAttackResult},
    };
    return table;
}

}  // namespace

// A request without an action id and an id without an entry both give nullopt, which is different
// from an empty object as an answer.
std::optional<json::object> handle(const json::object& request, const MockContext& context) {
    const auto* id = request.if_contains("actionid");
    if (!id) return std::nullopt;
    std::string key;
    jsondetail::readString(*id, key);
    const auto& table = cannedAnswers();
    auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    return it->second(request, context);
}

std::optional<std::string> mockAnswer(frame::Client& client, std::int64_t actionId, const json::object& request) {
    json::object marked = request;
    // Overwrites any actionid the request already had, so the parameter decides which answer is
    // chosen.
    marked["actionid"] = actionId;
    // Before a role is known, the id counts as 0, and the generated players then start at id 1.
    const MockContext context{.now = client.serverClock().getNowTime(), .rid = client.runtime().rid.value_or(0)};
    auto answer = handle(marked, context);
    if (!answer) return std::nullopt;
    return dumpJson(*answer);
}

}  // namespace ost::session
