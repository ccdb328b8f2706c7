// Alliances: each server's alliances with their members, applicants, fortune, levels and trade voyages, the role's
// own share (contribution, the daily exchange, the last leave), and the scripted players who lead the server's first
// alliances, apply to a new one, send their ministers on its voyages and fight its bosses. Alliance events reach the
// members by push (message type 16); a test pushes one with the control op "allianceEvent", or has a scripted leader
// act on the role with "allianceLeaderActs".

#include <algorithm>

#include "standin/actions/allianceCash.hpp"
#include "standin/actions/courtPower.hpp"
#include "standin/actions/economy.hpp"
#include "standin/actions/social.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {

namespace {

using game::done;
using game::refused;
using social::numberIn;
using social::textIn;

constexpr std::int64_t kPushType = 16;
// The two seeded alliances take 1001 and 1002, so NextId starts at 1003. sampleMember rebuilds the
// first one's guid from this number.
constexpr std::int64_t kFirstAllianceId = 1001;
// Ends the climb in addExp even if the level table had a further row.
constexpr std::int64_t kMaxLevel = 10;
constexpr std::int64_t kFirstFlag = 1001, kLastFlag = 1006;

/// The server-wide alliance state lives under the negative server id, where no role can be.
std::int64_t serverKey(std::int64_t serverId) { return -serverId; }

// Keeps the order of the remaining elements. They shift, however, so a pointer or reference into
// the list taken before the call, such as `me` or `alliance`, must not be used afterwards.
template <class Pred>
void eraseIf(json::array& list, Pred pred) {
    list.erase(std::remove_if(list.begin(), list.end(), pred), list.end());
}

/// Server state {NextId, Alliances: [alliance]}, seeded with the scripted players' alliances on first use.
json::object serverState(const Call& call, std::int64_t serverId) {
    // This is a copy. Callers change it through the pointers and references that the helpers below
    // give out, and must hand the same object to saveServerState for the changes to last.
    auto state = call.store.featureState(serverKey(serverId), "alliance").value_or(json::object{});
    // The key's presence marks the seeding, so a server whose alliances have all been dissolved
    // keeps its empty list and is not seeded again.
    if (state.contains("Alliances")) return state;
    const auto seeded = [&](std::int64_t id, const char* zh, const char* en, const char* ar, std::int64_t leader,
                            std::int64_t needCheck, std::int64_t lv, std::int64_t exp) {
        // Every field that allianceData and listEntry read with `at` has to be set both here and
        // in create, since `at` throws on a missing key. The guid joins server and alliance id, as
        // in "g3-1001" for server 3, and Position 4 makes the scripted player the leader.
        return json::object{{"AllianceId", id},
                            {"AllianceGuid", "g" + std::to_string(serverId) + "-" + std::to_string(id)},
                            {"Name", json::object{{"zh", zh}, {"en", en}, {"ar", ar}}},
                            {"AllianceLv", lv},
                            {"AllianceExp", exp},
                            {"AllianceFortune", 500},
                            {"FlagId", 1002},
                            {"NeedCheck", needCheck},
                            {"InsideNotice", ""},
                            {"OutsideNotice", ""},
                            {"FaceBook", ""},
                            {"Members", json::array{json::object{{"RoleId", leader}, {"Position", 4}}}},
                            {"Applicants", json::array()},
                            {"Trades", json::object()}};
    };
    state["NextId"] = kFirstAllianceId + 2;
    // The first alliance takes members at once (NeedCheck 0) and the second wants approval (1), so
    // both paths of join can be followed on a newly seeded server.
    state["Alliances"] =
        json::array{seeded(kFirstAllianceId, "凌云阁", "Cloud Pavilion", "جناح السحاب", 880002, 0, 2, 5000),
                    seeded(kFirstAllianceId + 1, "丝路商会", "Silk Road Guild", "نقابة طريق الحرير", 880003, 1, 1, 0)};
    return state;
}
void saveServerState(const Call& call, std::int64_t serverId, const json::object& state) {
    call.store.setFeatureState(serverKey(serverId), "alliance", state);
}

json::array& alliancesOf(json::object& state) { return state["Alliances"].as_array(); }

// Null when no alliance has the guid. The result points into `state`, so the state must outlive
// it, and adding or erasing an alliance can leave it dangling.
json::object* allianceByGuid(json::object& state, const std::string& guid) {
    for (auto& a : alliancesOf(state))
        if (a.is_object() && textIn(a.get_object(), "AllianceGuid") == guid) return &a.get_object();
    return nullptr;
}

json::array& membersOf(json::object& alliance) { return alliance["Members"].as_array(); }

// Doubles as the membership test, with null for a role that is not a member. Besides RoleId and
// Position, the entry carries Donate and DonateTime once the member has donated.
json::object* memberOf(json::object& alliance, std::int64_t rid) {
    for (auto& m : membersOf(alliance))
        if (m.is_object() && numberIn(m.get_object(), "RoleId") == rid) return &m.get_object();
    return nullptr;
}

/// The alliance that a role belongs to.
json::object* allianceOfRole(json::object& state, std::int64_t rid) {
    // The first match is returned, so a role must be in one alliance at most. create, join and
    // answerApplicant make this same lookup before they add a member, to keep it so.
    for (auto& a : alliancesOf(state))
        if (a.is_object() && memberOf(a.get_object(), rid)) return &a.get_object();
    return nullptr;
}

std::string nameOf(const Call& call, const json::object& alliance) { return call.nameIn(alliance); }

/// True when the alliance is called `name` in any of the languages its name is written in.
bool namedAs(const json::object& alliance, std::string_view name) {
    // The seeded alliances hold an object with one name per language, while founded or renamed
    // ones hold a plain string. Both forms are compared exactly, upper and lower case included.
    const auto* stored = alliance.if_contains("Name");
    if (!stored) return false;
    if (stored->is_string()) return stored->get_string() == name;
    if (!stored->is_object()) return false;
    return std::ranges::any_of(stored->get_object(), [&](const auto& form) {
        return form.value().is_string() && form.value().get_string() == name;
    });
}

// Goes through senderOf, so scripted players and real roles are named the same way and callers
// need not tell them apart.
std::string nickOf(const Call& call, std::int64_t rid, std::int64_t serverId) {
    return textIn(social::senderOf(call, rid, serverId), "Nickname");
}

std::int64_t lvOf(const Call& call, std::int64_t rid, std::int64_t serverId) {
    return numberIn(social::senderOf(call, rid, serverId), "Lv");
}

/// A member's total power: a player's is the sum of the four attribute totals of the court, as the client reckons
/// its own power.
std::int64_t powerOf(const Call& call, std::int64_t rid) {
    // Scripted players come first because their power is a fixed figure and not a court's total.
    // An id that the store does not know counts as 0 below, so it adds nothing to an alliance's
    // power.
    if (const auto* p = social::scriptedPlayer(rid)) return p->power;
    const auto role = call.store.roleById(rid);
    if (!role) return 0;
    const auto totals = court::attributeTotals(call, court::courtOf(call, *role));
    return static_cast<std::int64_t>(totals[0] + totals[1] + totals[2] + totals[3]);
}

/// The row of a design table whose field equals `value`; null when none.
const json::object* rowOf(const Call& call, const std::string& table, std::string_view field, std::int64_t value) {
    // The first matching row wins. The pointer leads into the tables held by `call`, so callers
    // use it within the request and do not keep it.
    for (const auto& r : call.tables.rows(table))
        if (r.is_object() && numberIn(r.get_object(), field) == value) return &r.get_object();
    return nullptr;
}

std::int64_t memberLimit(const Call& call, std::int64_t lv) {
    const auto* row = rowOf(call, "TcAllianceLvCfg", "AllianceLv", lv);
    // Ten places when the table has no row for the level.
    return row ? numberIn(*row, "TopMemberLimit") : 10;
}

/// Adds experience and raises the level while the next level's NeedExp is reached.
void addExp(const Call& call, json::object& alliance, std::int64_t exp) {
    // AllianceExp is a running total that a new level does not reduce, so NeedExp is compared with
    // the whole sum.
    alliance["AllianceExp"] = numberIn(alliance, "AllianceExp") + exp;
    // One gain can cross several levels. If levels 2 and 3 need 100 and 300, an alliance at level
    // 1 with 50 that gains 300 has 350 and passes through the loop twice, to level 3. The loop
    // ends when the next need is not met, its row is absent or level 10 is reached.
    for (;;) {
        const auto lv = numberIn(alliance, "AllianceLv");
        const auto* next = lv < kMaxLevel ? rowOf(call, "TcAllianceLvCfg", "AllianceLv", lv + 1) : nullptr;
        if (!next || numberIn(alliance, "AllianceExp") < numberIn(*next, "NeedExp")) return;
        alliance["AllianceLv"] = lv + 1;
    }
}

/// Whether a date text of the server's zone lies on the server's day of `now`.
bool onToday(const Call& call, const std::string& date) {
    // An empty text, meaning never, is not today. Otherwise day numbers are compared, so a daily
    // limit ends at the server's midnight and not 24 hours after its use.
    return !date.empty() && economy::serverDayOfText(date) == economy::serverDay(call.now);
}

/// The role's own share: {QuitTime, ContributionNum, ContributionTop, ContributionType, ContributionTime,
/// ExchangeItems, LastExchangeTime, TaskClaimed, TaskClaimTime}; the exchange counts and the daily task's claimed
/// stages of an earlier day are dropped.
json::object roleShare(const Call& call, const Role& role) {
    // The daily resets are made on this copy at reading time and reach the store only when a
    // caller saves the share. ExchangeItems and TaskClaimed are present in every result, which
    // lets callers use `at` and as_array on them without a check.
    auto s = game::stateOf(call, role, "alliance");
    if (const auto last = textIn(s, "LastExchangeTime");
        !last.empty() && economy::serverDayOfText(last) < economy::serverDay(call.now))
        s["ExchangeItems"] = json::object();
    if (!s.contains("ExchangeItems")) s["ExchangeItems"] = json::object();
    // A share that has never claimed has no TaskClaimTime, so it gets its empty list here as well.
    if (!onToday(call, textIn(s, "TaskClaimTime"))) s["TaskClaimed"] = json::array();
    return s;
}

/// The daily task's count of a member: 1 once the member has donated on this server day (DonateTime), else 0.
std::int64_t donatedToday(const Call& call, const json::value& member) {
    // Counts the member and not the amount given, so the sum over the members is the number of
    // today's donors.
    return member.is_object() && onToday(call, textIn(member.get_object(), "DonateTime")) ? 1 : 0;
}
void saveRoleShare(const Call& call, const Role& role, const json::object& s) {
    call.store.setFeatureState(role.roleId, "alliance", s);
}

// The role's view of its own alliance, which joins the alliance's shared record with the role's
// private share. refresh, create and join send it; the Position is 0 if the role is not among the
// members.
json::object allianceData(const Call& call, const Role& role, json::object& alliance) {
    const auto share = roleShare(call, role);
    const auto* me = memberOf(alliance, role.roleId);
    std::int64_t leader = 0;
    // Position 4 marks the leader; the id stays 0 if no member holds it.
    for (const auto& m : membersOf(alliance))
        if (m.is_object() && numberIn(m.get_object(), "Position") == 4) leader = numberIn(m.get_object(), "RoleId");
    std::int64_t power = 0;
    for (const auto& m : membersOf(alliance))
        if (m.is_object()) power += powerOf(call, numberIn(m.get_object(), "RoleId"));
    json::object d{{"AllianceId", alliance.at("AllianceId")},
                   {"AllianceGuid", alliance.at("AllianceGuid")},
                   {"AllianceName", nameOf(call, alliance)},
                   {"AllianceLv", alliance.at("AllianceLv")},
                   {"AllianceExp", alliance.at("AllianceExp")},
                   {"AllianceFortune", alliance.at("AllianceFortune")},
                   {"AllianceLeader", nickOf(call, leader, role.serverId)},
                   {"AlliancePower", power},
                   {"AllianceMemberNum", std::int64_t(membersOf(alliance).size())},
                   {"Position", me ? numberIn(*me, "Position") : 0},
                   {"ContributionType", numberIn(share, "ContributionType")},
                   {"ContributionTime", textIn(share, "ContributionTime")},
                   {"ContributionNum", numberIn(share, "ContributionNum")},
                   {"ContributionTop", numberIn(share, "ContributionTop")},
                   {"InsideNotice", textIn(alliance, "InsideNotice")},
                   {"OutsideNotice", textIn(alliance, "OutsideNotice")},
                   {"FaceBook", textIn(alliance, "FaceBook")},
                   {"IsOpenBoss", 0},
                   {"ApplyNum", std::int64_t(alliance["Applicants"].as_array().size())},
                   {"NeedCheck", alliance.at("NeedCheck")},
                   {"ExchangeItems", share.at("ExchangeItems")},
                   {"FlagId", alliance.at("FlagId")}};
    // The two dates are left out, not sent as empty text, when there has been no exchange or no
    // leave yet.
    if (const auto last = textIn(share, "LastExchangeTime"); !last.empty()) d["LastExchangeTime"] = last;
    if (const auto quit = textIn(share, "QuitTime"); !quit.empty()) d["QuitTime"] = quit;
    return d;
}

// The outsider's view: it carries the public notice and the member limit, but neither InsideNotice
// nor anything from a role's share. list, detail and ranking all build on it, so a field added
// here shows up in the three answers.
json::object listEntry(const Call& call, std::int64_t serverId, json::object& alliance) {
    std::int64_t leader = 0, power = 0;
    for (const auto& m : membersOf(alliance)) {
        if (!m.is_object()) continue;
        const auto rid = numberIn(m.get_object(), "RoleId");
        power += powerOf(call, rid);
        if (numberIn(m.get_object(), "Position") == 4) leader = rid;
    }
    return {{"AllianceId", alliance.at("AllianceId")},
            {"AllianceGuid", alliance.at("AllianceGuid")},
            {"AllianceName", nameOf(call, alliance)},
            {"AllianceLv", alliance.at("AllianceLv")},
            {"AllianceLeader", nickOf(call, leader, serverId)},
            {"AllianceMemberNum", std::int64_t(membersOf(alliance).size())},
            {"MemberLimit", memberLimit(call, numberIn(alliance, "AllianceLv"))},
            {"AlliancePower", power},
            {"NeedCheck", alliance.at("NeedCheck")},
            {"FlagId", alliance.at("FlagId")},
            {"OutsideNotice", textIn(alliance, "OutsideNotice")}};
}

/// Runs `body` on the role's alliance; refuses when the role has none.
template <class Body>
json::object withAlliance(Call& call, Body body) {
    // The frame of most requests below. It finds the role, its alliance and its member entry and
    // passes them to `body` as references into one copy of the server state, so a body changes
    // them in place and does not save them itself.
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = serverState(call, role->serverId);
    auto* alliance = allianceOfRole(state, role->roleId);
    if (!alliance) return refused(call, "陛下尚未加入联盟", "You are not in an alliance.");
    // Not null, since allianceOfRole found the alliance through this same entry.
    auto* me = memberOf(*alliance, role->roleId);
    auto answer = body(*role, state, *alliance, *me);
    // Only an answer with Code 0 stores the server state, so a refusal drops whatever the body
    // changed in it. What the body stored or sent on its own, such as a role share, spent items or
    // a push, is not undone by this, so checks belong before those steps.
    if (numberIn(answer, "Code") == 0) saveServerState(call, role->serverId, state);
    return answer;
}

bool joinCooling(const Call& call, const json::object& share) {
    const auto quit = textIn(share, "QuitTime");
    // A role that never left an alliance has no quit text and may join at once.
    if (quit.empty()) return false;
    const auto cd = call.tables.constant("AllianceJoinCD");
    std::int64_t seconds = 0;
    jsondetail::readInteger(cd, seconds);
    const auto day = economy::serverDayOfText(quit);
    // A text whose day cannot be read is treated as no cooldown at all.
    if (day < 0) return false;
    // The quit moment from its text: the day's start in the server's zone plus the time of day.
    const auto at = [&] {
        // The time of day is the eight characters from index 11 of the 19-character date text; a
        // shorter text counts as midnight.
        const auto hms = quit.size() >= 19 ? quit.substr(11, 8) : std::string("00:00:00");
        const auto h = std::stoll(hms.substr(0, 2)), m = std::stoll(hms.substr(3, 2)), s = std::stoll(hms.substr(6, 2));
        // Adding the zone before taking the remainder gives the seconds since local midnight. With
        // a zone of 28800 and `now` at 100000, that is 128800 % 86400 = 42400, so the day began at
        // 57600.
        const auto todayStart = call.now - ((call.now + zoneSeconds()) % 86400);
        return todayStart - (economy::serverDay(call.now) - day) * 86400 + h * 3600 + m * 60 + s;
    }();
    // A quit at 23:00 yesterday lies 3600 seconds before today's start. With a cooldown of 7200
    // seconds the sum falls 3600 seconds after it, so the role may join again from 01:00 on, that
    // second included.
    return call.now < at + seconds;
}

// Checks neither the member limit nor whether the role is in already; callers do that first. The
// push can move the array, so a member pointer taken earlier has to be fetched again afterwards.
void addMember(json::object& alliance, std::int64_t rid, std::int64_t position) {
    membersOf(alliance).push_back(json::object{{"RoleId", rid}, {"Position", position}});
}

// Only records the moment in the role's own share, which starts the cooldown that joinCooling
// reads. Taking the entry out of the member list is the caller's work, and the contribution points
// in the share are kept.
void leave(const Call& call, const Role& role) {
    auto share = roleShare(call, role);
    share["QuitTime"] = economy::serverDateText(call.now);
    saveRoleShare(call, role, share);
}

// MsgData is JSON text inside the message and not a nested object. Without a push function the
// event is dropped and the request goes on.
json::object pushTo(const Call& call, std::int64_t rid, const json::object& data) {
    if (call.pushToRole) call.pushToRole(rid, {{"MsgType", kPushType}, {"MsgData", dumpJson(data)}});
    return {};
}

// 11601: the role's alliance, or only its last leave when it has none.
json::object refresh(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = serverState(call, role->serverId);
    // Saved although nothing else has changed, so that alliances seeded by this first look are
    // kept.
    saveServerState(call, role->serverId, state);
    auto* alliance = allianceOfRole(state, role->roleId);
    if (!alliance) {
        json::object d;
        if (const auto quit = textIn(roleShare(call, *role), "QuitTime"); !quit.empty()) d["QuitTime"] = quit;
        return done({{"AllianceData", d}});
    }
    return done({{"AllianceData", allianceData(call, *role, *alliance)}, {"AllianceWarOpen", 0}});
}

// 11602: founds an alliance led by the role; the scripted Lady Wen applies to it at once.
json::object create(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = serverState(call, role->serverId);
    // Answered as a success with AlreadyJoin 1, where join refuses the same case.
    if (allianceOfRole(state, role->roleId)) return done({{"AlreadyJoin", 1}});
    const std::string name = call.text("Name");
    if (name.empty()) return refused(call, "请输入联盟名称", "Give the alliance a name.");
    // The name is compared with every language form of each alliance, so the Chinese name of a
    // seeded one is taken for an English player too.
    for (const auto& a : alliancesOf(state))
        if (a.is_object() && namedAs(a.get_object(), name))
            return refused(call, "该联盟名称已被使用", "That alliance name is taken.");
    // NextId only goes up, so the id of a dissolved alliance, and the guid made from it, is not
    // given out again.
    const auto id = numberIn(state, "NextId");
    state["NextId"] = id + 1;
    // The name is kept as plain text, in the founder's wording. Approval is on unless the request
    // says otherwise, which sends later joiners to Applicants first.
    json::object alliance{{"AllianceId", id},
                          {"AllianceGuid", "g" + std::to_string(role->serverId) + "-" + std::to_string(id)},
                          {"Name", name},
                          {"AllianceLv", 1},
                          {"AllianceExp", 0},
                          {"AllianceFortune", 0},
                          {"FlagId", call.number("FlagId", 1001)},
                          {"NeedCheck", call.number("NeedCheck", 1)},
                          {"InsideNotice", call.text("InsideNotice")},
                          {"OutsideNotice", call.text("OutsideNotice")},
                          {"FaceBook", call.text("FaceBook")},
                          {"Members", json::array()},
                          {"Applicants", json::array{social::scriptedPlayers().front().rid}},
                          {"Trades", json::object()}};
    addMember(alliance, role->roleId, 4);
    // push_back stores a copy, so the local `alliance` is not the entry in the list. The lookup by
    // guid below fetches that entry, which the notice and the answer then use.
    alliancesOf(state).push_back(alliance);
    saveServerState(call, role->serverId, state);
    auto* held = allianceByGuid(state, textIn(alliance, "AllianceGuid"));
    social::postAllianceNotice(call, role->serverId, *held,
                               {{"OprType", 1}, {"Name", nickOf(call, role->roleId, role->serverId)}});
    return done({{"AlreadyJoin", 0}, {"AllianceData", allianceData(call, *role, *held)}});
}

// 11603: joins an alliance that needs no approval, or applies to one that does.
json::object join(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = serverState(call, role->serverId);
    if (allianceOfRole(state, role->roleId)) return refused(call, "陛下已有联盟", "You are in an alliance already.");
    // Checked before the alliance is looked up, so the cooldown holds for applications as well as
    // for joining directly.
    if (joinCooling(call, roleShare(call, *role)))
        return refused(call, "退出联盟后需等待一段时间才能加入", "You left an alliance too recently to join another.");
    auto* alliance = allianceByGuid(state, call.text("AllianceGuid"));
    if (!alliance) return refused(call, "该联盟不存在", "There is no such alliance.");
    // A full alliance takes no applications either. Applying does not reserve a place, which is
    // why answerApplicant tests the limit again.
    if (std::int64_t(membersOf(*alliance).size()) >= memberLimit(call, numberIn(*alliance, "AllianceLv")))
        return refused(call, "该联盟人数已满", "That alliance is full.");
    if (numberIn(*alliance, "NeedCheck") == 1) {
        auto& applicants = (*alliance)["Applicants"].as_array();
        // A repeated application gets the same answer but leaves a single entry in the list.
        if (std::find(applicants.begin(), applicants.end(), json::value(role->roleId)) == applicants.end())
            applicants.push_back(role->roleId);
        saveServerState(call, role->serverId, state);
        return done({{"IsApply", 1}});
    }
    // Position 1 is the plain member's.
    addMember(*alliance, role->roleId, 1);
    saveServerState(call, role->serverId, state);
    social::postAllianceNotice(call, role->serverId, *alliance,
                               {{"OprType", 2}, {"Name", nickOf(call, role->roleId, role->serverId)}});
    return done({{"AllianceData", allianceData(call, *role, *alliance)}});
}

// 11617: the alliances of the server; 11618: those whose guid, id or name is the text given.
json::object list(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = serverState(call, role->serverId);
    saveServerState(call, role->serverId, state);
    // One handler serves both requests: an empty text lists every alliance, and anything else has
    // to equal a guid, a decimal id or a whole name in some language. Part of a name finds
    // nothing.
    const std::string wanted = call.text("AllianceGuid");
    json::array out;
    for (auto& a : alliancesOf(state)) {
        if (!a.is_object()) continue;
        auto& o = a.get_object();
        if (!wanted.empty() && textIn(o, "AllianceGuid") != wanted &&
            std::to_string(numberIn(o, "AllianceId")) != wanted && !namedAs(o, wanted))
            continue;
        out.push_back(listEntry(call, role->serverId, o));
    }
    return done({{"AllianceList", out}});
}

// 11607: another alliance by its number id: its list entry with its public notice, and its members.
json::object detail(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = serverState(call, role->serverId);
    for (auto& a : alliancesOf(state)) {
        // Membership is not needed here: a role may look at any alliance of its own server.
        if (!a.is_object() || numberIn(a.get_object(), "AllianceId") != call.number("AllianceId")) continue;
        auto& alliance = a.get_object();
        json::array members;
        for (const auto& m : membersOf(alliance)) {
            if (!m.is_object()) continue;
            const auto rid = numberIn(m.get_object(), "RoleId");
            members.push_back(json::object{{"RoleId", rid},
                                           {"NickName", nickOf(call, rid, role->serverId)},
                                           {"Position", numberIn(m.get_object(), "Position")},
                                           {"TotalPower", powerOf(call, rid)}});
        }
        // The leader comes first, and the stable sort keeps members of equal position in the order
        // in which they joined.
        std::stable_sort(members.begin(), members.end(), [](const json::value& x, const json::value& y) {
            return numberIn(x.get_object(), "Position") > numberIn(y.get_object(), "Position");
        });
        return done({{"AllianceData", listEntry(call, role->serverId, alliance)}, {"MemberList", members}});
    }
    return refused(call, "该联盟不存在", "There is no such alliance.");
}

// 11629: the server's alliances ranked by power, then level, then id, highest first.
json::object ranking(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = serverState(call, role->serverId);
    std::vector<json::object> ranked;
    for (auto& a : alliancesOf(state))
        if (a.is_object()) ranked.push_back(listEntry(call, role->serverId, a.get_object()));
    std::stable_sort(ranked.begin(), ranked.end(), [](const json::object& x, const json::object& y) {
        // The first key on which the two differ decides: equal power falls back to the level, and
        // equal level to the id. Ids are distinct within a server, so no two alliances tie.
        for (const char* key : {"AlliancePower", "AllianceLv", "AllianceId"})
            if (numberIn(x, key) != numberIn(y, key)) return numberIn(x, key) > numberIn(y, key);
        return false;
    });
    return done({{"AllianceList", json::array(ranked.begin(), ranked.end())}});
}

// Positions are 1 for a member, 2 for an elite, 3 for a deputy leader and 4 for the leader, so
// this admits the last two.
bool manages(const json::object& me) { return numberIn(me, "Position") >= 3; }

/// 1 once the alliance's mail to every member has gone out today, else 0.
std::int64_t mailSentToday(const Call& call, const json::object& alliance) {
    // The date is kept on the alliance and not on the sender, so the leader and the deputies share
    // the one mail of the day.
    return onToday(call, textIn(alliance, "MailSent")) ? 1 : 0;
}

// 11606: the applicants.
json::object applicants(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object&, json::object& alliance, json::object&) {
        json::array out;
        // Any member may read this list; answering it needs `manages`. Applicants holds bare role
        // ids, so name, level and power are looked up on each call and are current, not those of
        // the day of applying.
        for (const auto& a : alliance["Applicants"].as_array()) {
            std::int64_t rid = 0;
            jsondetail::readInteger(a, rid);
            out.push_back(json::object{{"Rid", rid},
                                       {"NickName", nickOf(call, rid, role.serverId)},
                                       {"Lv", lvOf(call, rid, role.serverId)},
                                       {"Power", powerOf(call, rid)}});
        }
        return done({{"ApplyMember", out}});
    });
}

// 11609: accepts or refuses one applicant.
json::object answerApplicant(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object& state, json::object& alliance, json::object& me) {
        if (!manages(me)) return refused(call, "权限不足", "Your position does not allow this.");
        const auto rid = call.number("ApplyRid");
        auto& applicants = alliance["Applicants"].as_array();
        auto it = std::find(applicants.begin(), applicants.end(), json::value(rid));
        if (it == applicants.end()) return refused(call, "该申请已失效", "That application is gone.");
        applicants.erase(it);
        // Refusing takes no more than the removal above, which withAlliance stores with this
        // answer.
        if (call.number("IsAgree") != 1) return done({});
        // The applicant may have founded or joined an alliance since applying, and a second
        // membership would break the one-alliance rule that allianceOfRole depends on.
        if (allianceOfRole(state, rid))
            return refused(call, "对方已加入其他联盟", "That player joined another alliance.");
        // Places may have been filled since the application was made, so the limit of the present
        // level is tested at the moment of joining.
        if (std::int64_t(membersOf(alliance).size()) >= memberLimit(call, numberIn(alliance, "AllianceLv")))
            return refused(call, "联盟人数已满", "The alliance is full.");
        addMember(alliance, rid, 1);
        social::postAllianceNotice(call, role.serverId, alliance,
                                   {{"OprType", 2}, {"Name", nickOf(call, rid, role.serverId)}});
        // A scripted player gets no push; a real one is told that the application went through.
        if (!social::scriptedPlayer(rid)) {
            const auto name = nameOf(call, alliance);
            pushTo(call, rid, {{"Type", 2}, {"Name", name}});
        }
        return done({});
    });
}

// 11610: refuses every applicant.
json::object refuseAll(Call& call) {
    return withAlliance(call, [&](const Role&, json::object&, json::object& alliance, json::object& me) {
        if (!manages(me)) return refused(call, "权限不足", "Your position does not allow this.");
        // No push goes out: the applications are simply forgotten, and the same players can apply
        // again.
        alliance["Applicants"] = json::array();
        return done({});
    });
}

// 11611: appoints a member to a position below the role's own, or expels one (Position 0).
json::object appoint(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object&, json::object& alliance, json::object& me) {
        const auto target = call.number("OperateId"), position = call.number("Position");
        auto* other = memberOf(alliance, target);
        if (!other || target == role.roleId) return refused(call, "该成员不存在", "There is no such member.");
        const auto mine = numberIn(me, "Position");
        // The role must outrank both the member's present position and the new one. A deputy (3)
        // can therefore set 1 or 2 or expel, and only the leader (4) can name a deputy. Position 4
        // is excluded for everybody, as the leadership changes hands through transfer.
        if (mine < 3 || numberIn(*other, "Position") >= mine || position >= mine || position < 0 || position > 3)
            return refused(call, "权限不足", "Your position does not allow this.");
        if (position == 0) {
            // Built before the erase, because `other` points into the member list and its Position
            // could not be read afterwards.
            const json::object notice{{"OprType", 5},
                                      {"Name", nickOf(call, role.roleId, role.serverId)},
                                      {"OprName", nickOf(call, target, role.serverId)},
                                      {"Position", numberIn(*other, "Position")}};
            eraseIf(membersOf(alliance), [target](const json::value& m) {
                return m.is_object() && numberIn(m.get_object(), "RoleId") == target;
            });
            social::postAllianceNotice(call, role.serverId, alliance, notice);
            return done({});
        }
        // Only the elite and deputy places are counted here; plain members are bounded by the
        // member limit at joining.
        if (position >= 2) {
            const auto* lvRow = rowOf(call, "TcAllianceLvCfg", "AllianceLv", numberIn(alliance, "AllianceLv"));
            // Without a row for the alliance's level, each of the two positions has one place.
            const auto cap = lvRow ? numberIn(*lvRow, position == 3 ? "DeputyLeaderLimit" : "EliteNumLimit") : 1;
            const auto held =
                std::count_if(membersOf(alliance).begin(), membersOf(alliance).end(), [position](const json::value& m) {
                    return m.is_object() && numberIn(m.get_object(), "Position") == position;
                });
            if (held >= cap) return refused(call, "该职位人数已满", "That position is full.");
        }
        (*other)["Position"] = position;
        social::postAllianceNotice(
            call, role.serverId, alliance,
            {{"OprType", 6}, {"Name", nickOf(call, target, role.serverId)}, {"NewPosition", position}});
        return done({});
    });
}

// 11612: leaves the alliance; the leader hands it over or dissolves it instead.
json::object quit(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object&, json::object& alliance, json::object& me) {
        if (numberIn(me, "Position") == 4)
            return refused(call, "盟主不能退出联盟", "The leader cannot leave the alliance.");
        // After this `me` no longer refers to the role's entry, so the rest works from `role`.
        eraseIf(membersOf(alliance), [&](const json::value& m) {
            return m.is_object() && numberIn(m.get_object(), "RoleId") == role.roleId;
        });
        leave(call, role);
        social::postAllianceNotice(call, role.serverId, alliance,
                                   {{"OprType", 3}, {"Name", nickOf(call, role.roleId, role.serverId)}});
        return done({});
    });
}

// 11613: the leader dissolves the alliance; every member's join cooldown starts.
json::object dissolve(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object& state, json::object& alliance, json::object& me) {
        if (numberIn(me, "Position") != 4)
            return refused(call, "只有盟主可以解散联盟", "Only the leader can dissolve it.");
        if (call.text("Password").empty()) return refused(call, "请输入联盟密码", "Enter the alliance password.");
        // Guid, name and member ids are copied out first. `alliance` and `me` refer to an element
        // of the list that the erase below destroys, so neither may be touched after it.
        const auto guid = textIn(alliance, "AllianceGuid");
        const auto name = nameOf(call, alliance);
        std::vector<std::int64_t> others;
        for (const auto& m : membersOf(alliance))
            if (m.is_object()) others.push_back(numberIn(m.get_object(), "RoleId"));
        eraseIf(alliancesOf(state),
                [&](const json::value& a) { return a.is_object() && textIn(a.get_object(), "AllianceGuid") == guid; });
        leave(call, role);
        for (const auto rid : others)
            if (rid != role.roleId && !social::scriptedPlayer(rid)) {
                // Only ids are at hand for the other members, so a stored share is patched through
                // the raw feature state instead of roleShare. The rest of the share, contribution
                // points included, stays as it was.
                if (auto r = call.store.featureState(rid, "alliance")) {
                    (*r)["QuitTime"] = economy::serverDateText(call.now);
                    call.store.setFeatureState(rid, "alliance", *r);
                }
                pushTo(call, rid, {{"Type", 5}, {"Name", name}, {"QuitTime", economy::serverDateText(call.now)}});
            }
        return done({});
    });
}

// 11626: the leader hands the leadership to a member and becomes a deputy leader; the members hear of it by push.
json::object transfer(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object&, json::object& alliance, json::object& me) {
        if (numberIn(me, "Position") != 4)
            return refused(call, "只有盟主可以转让", "Only the leader can hand over the leadership.");
        if (call.text("Password").empty()) return refused(call, "请输入联盟密码", "Enter the alliance password.");
        const auto heir = call.number("TransferRid");
        auto* other = memberOf(alliance, heir);
        if (!other || heir == role.roleId) return refused(call, "该成员不存在", "There is no such member.");
        // The heir cannot be the role itself, so `me` and `other` are different entries and these
        // two writes leave exactly one leader.
        me["Position"] = 3;
        (*other)["Position"] = 4;
        // The old and the new leader are members too, so a player in either place also gets the
        // push.
        for (const auto& m : membersOf(alliance))
            if (m.is_object() && !social::scriptedPlayer(numberIn(m.get_object(), "RoleId")))
                pushTo(call, numberIn(m.get_object(), "RoleId"),
                       {{"Type", 6},
                        {"RoleId", heir},
                        {"OldLeader", nickOf(call, role.roleId, role.serverId)},
                        {"NewLeader", nickOf(call, heir, role.serverId)}});
        return done({{"Position", 3}});
    });
}

// 11614: the members.
json::object members(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object&, json::object& alliance, json::object&) {
        json::array out;
        for (const auto& m : membersOf(alliance)) {
            if (!m.is_object()) continue;
            const auto rid = numberIn(m.get_object(), "RoleId");
            // ContributionNum is filled here from the member entry's Donate, which grows with each
            // donation in this alliance. The role share's field of the same name is a balance that
            // goes down again through exchange.
            out.push_back(json::object{{"RoleId", rid},
                                       {"NickName", nickOf(call, rid, role.serverId)},
                                       {"Lv", lvOf(call, rid, role.serverId)},
                                       {"Position", numberIn(m.get_object(), "Position")},
                                       {"TotalPower", powerOf(call, rid)},
                                       {"ContributionNum", numberIn(m.get_object(), "Donate")}});
        }
        return done({{"MemberList", out},
                     {"BatchSendingStatus", mailSentToday(call, alliance)},
                     {"NoticeChangeFreeTimes", 1},
                     {"NoticeChangePrice", 100}});
    });
}

// 11635: a leader or deputy mails every member, once a server day; each player among them finds it in the mailbox.
json::object mailAll(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object&, json::object& alliance, json::object& me) {
        if (!manages(me)) return refused(call, "权限不足", "Your position does not allow this.");
        const std::string text = call.text("Text");
        if (text.empty()) return refused(call, "请输入邮件内容", "Write the mail first.");
        if (mailSentToday(call, alliance) == 1)
            return refused(call, "今日已发送过全盟邮件", "The alliance's mail has gone out today already.");
        const auto title = call.say("联盟邮件：", "Alliance mail: ") + nameOf(call, alliance);
        const auto from = nickOf(call, role.roleId, role.serverId);
        // Scripted members and ids that the store does not know are passed over. Each of the
        // others, the sender included, gets a mail of its own with the sender's name in front of
        // the text.
        for (const auto& m : membersOf(alliance)) {
            if (!m.is_object()) continue;
            const auto rid = numberIn(m.get_object(), "RoleId");
            if (social::scriptedPlayer(rid)) continue;
            if (const auto member = call.store.roleById(rid))
                economy::deliverMail(call, *member, title, from + call.say("：", ": ") + text);
        }
        // Set after the loop and stored by withAlliance; the next attempt today meets it in
        // mailSentToday.
        alliance["MailSent"] = economy::serverDateText(call.now);
        return done({{"BatchSendingStatus", 1}});
    });
}

// 11605: the notices.
json::object notices(Call& call) {
    return withAlliance(call, [&](const Role&, json::object&, json::object& alliance, json::object& me) {
        if (!manages(me)) return refused(call, "权限不足", "Your position does not allow this.");
        // All three texts are replaced on every call, not just the one that was edited.
        for (const char* key : {"FaceBook", "OutsideNotice", "InsideNotice"}) alliance[key] = call.text(key);
        return done({{"NoticeChangeFreeTimes", 0}, {"IsNeedPopup", 0}});
    });
}

// 11608: the approval switch.
json::object approval(Call& call) {
    return withAlliance(call, [&](const Role&, json::object&, json::object& alliance, json::object& me) {
        if (!manages(me)) return refused(call, "权限不足", "Your position does not allow this.");
        // Reduced to 0 or 1 because join tests for exactly 1. Turning approval off leaves those
        // already waiting in Applicants, where they still need an answer.
        alliance["NeedCheck"] = call.number("NeedCheck") == 0 ? 0 : 1;
        return done({});
    });
}

// 11615: a contribution of one kind, once a server day; the alliance's scripted members follow with the smallest.
json::object contribute(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object&, json::object& alliance, json::object& me) {
        // The kind selects the whole bargain: price, fortune, experience and personal points all
        // come from this row.
        const auto* row = rowOf(call, "TcAllianceContribution", "ContributionType", call.number("ContributionType"));
        if (!row) return refused(call, "捐献类型错误", "There is no such donation.");
        auto share = roleShare(call, role);
        // The date is in the role's share and not in the member entry, so moving to another
        // alliance on the same day does not allow a second donation.
        if (onToday(call, textIn(share, "ContributionTime")))
            return refused(call, "今日已捐献", "You have donated today.");
        // ConsumeItem is a single entry, wrapped in an array because awardsOf takes a list.
        const auto price = economy::awardsOf(json::array{row->at("ConsumeItem")});
        json::array remain;
        // Payment comes after the other checks and before any gain, so a role that cannot pay
        // changes neither the fortune, the experience nor its share.
        for (const auto& p : price)
            if (!economy::spend(call, role, p.itemId, p.num, remain))
                return refused(call, "元宝不足", "You do not have enough gold.");
        alliance["AllianceFortune"] = numberIn(alliance, "AllianceFortune") + numberIn(*row, "GainFortune");
        addExp(call, alliance, numberIn(*row, "GainExp"));
        const auto gain = numberIn(*row, "GainPersonalDonate");
        // ContributionNum is the balance that exchange spends; ContributionTop rises by the same
        // gain but is not lowered by an exchange. A role that earns 50 and spends 20 has 30 and
        // 50.
        share["ContributionNum"] = numberIn(share, "ContributionNum") + gain;
        share["ContributionTop"] = numberIn(share, "ContributionTop") + gain;
        share["ContributionType"] = numberIn(*row, "ContributionType");
        share["ContributionTime"] = economy::serverDateText(call.now);
        saveRoleShare(call, role, share);
        // This part lies in the alliance and is stored when the body returns, whereas the role's
        // share was saved separately above.
        me["Donate"] = numberIn(me, "Donate") + gain;
        social::postAllianceNotice(call, role.serverId, alliance,
                                   {{"OprType", 4},
                                    {"Name", nickOf(call, role.roleId, role.serverId)},
                                    {"ContributionType", numberIn(*row, "ContributionType")},
                                    {"AddExp", numberIn(*row, "GainExp")},
                                    {"AddFortune", numberIn(*row, "GainFortune")},
                                    {"PersonalDonate", gain}});
        me["DonateTime"] = share.at("ContributionTime");
        // The scripted members add 10 points each and take the same time, so they count among
        // today's donors. One donation in an alliance with two of them brings the daily task to 3.
        for (auto& m : membersOf(alliance))
            if (m.is_object() && social::scriptedPlayer(numberIn(m.get_object(), "RoleId"))) {
                m.get_object()["Donate"] = numberIn(m.get_object(), "Donate") + 10;
                m.get_object()["DonateTime"] = share.at("ContributionTime");
            }
        return done({{"ContributionTime", share.at("ContributionTime")},
                     {"ContributionNum", share.at("ContributionNum")},
                     {"ContributionTop", share.at("ContributionTop")},
                     {"AllianceExp", alliance.at("AllianceExp")},
                     {"AllianceLv", alliance.at("AllianceLv")},
                     {"AllianceFortune", alliance.at("AllianceFortune")},
                     {"RemainList", remain}});
    });
}

// 11616: buys one item of the daily exchange with contribution points.
json::object exchange(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object&, json::object& alliance, json::object&) {
        const auto itemId = call.number("ItemId");
        const json::object* row = nullptr;
        // A row has to be for exactly the alliance's present level; an item listed only for a
        // lower one is not offered.
        for (const auto& r : call.tables.rows("TcAllianceExchange"))
            if (r.is_object() && numberIn(r.get_object(), "AllianceLv") == numberIn(alliance, "AllianceLv") &&
                numberIn(r.get_object(), "ItemId") == itemId)
                row = &r.get_object();
        if (!row) return refused(call, "该物品暂未开放兑换", "That item is not offered at this level.");
        auto share = roleShare(call, role);
        // A reference into `share`, so the raised count is saved with it. roleShare has already
        // dropped the counts of an earlier day, which makes NumLimit a daily limit.
        auto& counts = share["ExchangeItems"].as_object();
        const auto key = std::to_string(itemId);
        const auto bought = numberIn(counts, key);
        if (bought >= numberIn(*row, "NumLimit"))
            return refused(call, "今日兑换次数已用完", "No exchanges of it are left today.");
        const auto price = numberIn(*row, "Consume");
        if (numberIn(share, "ContributionNum") < price) return refused(call, "贡献不足", "Not enough contribution.");
        share["ContributionNum"] = numberIn(share, "ContributionNum") - price;
        counts[key] = bought + 1;
        // This date is what tells roleShare on a later day to empty the counts.
        share["LastExchangeTime"] = economy::serverDateText(call.now);
        // The points are stored as spent and the purchase as counted before the item is handed
        // out.
        saveRoleShare(call, role, share);
        json::array remain;
        economy::grant(call, role, {{.itemId = itemId, .num = 1}}, remain);
        return done({{"ExchangeItems", share.at("ExchangeItems")},
                     {"ContributionNum", share.at("ContributionNum")},
                     {"LastExchangeTime", share.at("LastExchangeTime")},
                     {"RemainList", remain}});
    });
}

// Trade voyages. A voyage gathers its points on a running clock: PointNum points over Minutes minutes.

struct Voyage {
    // `points` is what has been gathered so far, `next` the seconds until the next point (0 when
    // full), and `value` the summed power of all the ministers aboard.
    std::int64_t points = 0, next = 0, value = 0;
};

// Works the voyage out from its opening time on each call. No progress is stored, so the answer
// depends only on OpenAt, the route's row and the present moment.
Voyage voyageOf(const Call& call, const json::object& trade) {
    const auto* row = rowOf(call, "TcAllianceTrade", "Lv", numberIn(trade, "TradeLv"));
    const auto pointNum = row ? numberIn(*row, "PointNum") : 1;
    // Seconds per point: 60 minutes for 12 points make 300. The inner max keeps a PointNum of 0
    // from dividing by zero, and the outer one keeps the step from being 0 where it divides below.
    // Without a row the voyage counts as 1 point in 30 minutes.
    const auto step =
        std::max<std::int64_t>(1, (row ? numberIn(*row, "Minutes") : 30) * 60 / std::max<std::int64_t>(1, pointNum));
    const auto elapsed = std::max<std::int64_t>(0, call.now - numberIn(trade, "OpenAt"));
    Voyage v;
    // With a step of 300 and 1000 seconds gone, 3 points are in and the next one comes in 300 -
    // 100 = 200 seconds. min holds the count at PointNum however long the boat then waits to be
    // collected.
    v.points = std::min(pointNum, elapsed / step);
    v.next = v.points >= pointNum ? 0 : step - elapsed % step;
    // Boats is nested: role id to an object of minister id to power, with both ids as text. The
    // value sums every minister of every role and does not depend on the time sailed.
    if (const auto* boats = trade.if_contains("Boats"); boats && boats->is_object())
        for (const auto& b : boats->get_object())
            if (b.value().is_object())
                for (const auto& c : b.value().get_object()) {
                    std::int64_t p = 0;
                    jsondetail::readInteger(c.value(), p);
                    v.value += p;
                }
    return v;
}

// openVoyage compares the result with the route's number, so this count serves as the highest
// number that may be opened.
std::int64_t openRoutes(const Call& call, std::int64_t lv) {
    const auto& rows = call.tables.rows("TcAllianceTrade");
    std::int64_t exact = 0, upTo = 0;
    for (const auto& r : rows) {
        if (!r.is_object()) continue;
        const auto u = numberIn(r.get_object(), "UnlockAllianceLv");
        if (u == lv) exact = 1;
        if (u <= lv) ++upTo;
    }
    return exact ? upTo : std::int64_t(rows.size());
}

json::object routeOf(const Call& call, const json::object& trade, std::int64_t rid) {
    const auto v = voyageOf(call, trade);
    std::int64_t mine = 0;
    // A role without a boat on this voyage has 0 ministers aboard; for the others the number of
    // keys is the number of ministers.
    if (const auto* boats = trade.if_contains("Boats"); boats && boats->is_object())
        if (const auto* own = boats->get_object().if_contains(std::to_string(rid)); own && own->is_object())
            mine = std::int64_t(own->get_object().size());
    return {{"TradeLv", trade.at("TradeLv")},
            {"TradeId", trade.at("TradeId")},
            {"TradeValue", v.value},
            {"Point", v.points},
            {"Status", 0},
            {"TroubleId", 0},
            {"NextPointSeconds", v.next},
            {"SelfCounsellorNum", mine},
            {"OpenTime", trade.at("OpenTime")}};
}

// Merges the role's ministers from all voyages of the alliance into one {minister id: power}
// object. board looks a minister up in it, which keeps each one on a single voyage at a time.
json::object tradeCounsellors(const json::object& alliance, std::int64_t rid) {
    json::object out;
    if (const auto* trades = alliance.if_contains("Trades"); trades && trades->is_object())
        for (const auto& t : trades->get_object())
            if (const auto* boats = t.value().as_object().if_contains("Boats"); boats && boats->is_object())
                if (const auto* own = boats->get_object().if_contains(std::to_string(rid)); own && own->is_object())
                    for (const auto& c : own->get_object()) out[c.key()] = c.value();
    return out;
}

json::array tradeData(const Call& call, const json::object& alliance, std::int64_t rid) {
    json::array out;
    if (const auto* trades = alliance.if_contains("Trades"); trades && trades->is_object())
        for (const auto& t : trades->get_object())
            if (t.value().is_object()) out.push_back(routeOf(call, t.value().get_object(), rid));
    return out;
}

// 11619: the voyages of the alliance.
json::object trades(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object&, json::object& alliance, json::object&) {
        const auto share = roleShare(call, role);
        return done({{"TradeData", tradeData(call, alliance, role.roleId)},
                     {"TradeCounsellors", tradeCounsellors(alliance, role.roleId)},
                     {"TradeLevels", openRoutes(call, numberIn(alliance, "AllianceLv"))},
                     {"ContributionNum", numberIn(share, "ContributionNum")},
                     {"ContributionTop", numberIn(share, "ContributionTop")}});
    });
}

// 11620: opens a voyage on a route of the alliance's level, paid with fortune or gold; the scripted members board it.
json::object openVoyage(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object& state, json::object& alliance, json::object&) {
        const auto lv = call.number("TradeLv");
        const auto* row = rowOf(call, "TcAllianceTrade", "Lv", lv);
        if (!row || lv > openRoutes(call, numberIn(alliance, "AllianceLv")))
            return refused(call, "该航线尚未开放", "That route is not open yet.");
        // Trades is keyed by the route's number as text, so a route holds one boat at a time;
        // collect erases the key to free it.
        auto& trades = alliance["Trades"].as_object();
        const auto key = std::to_string(lv);
        if (trades.contains(key)) return refused(call, "该航线已有商船", "A boat is already on that route.");
        json::array remain;
        // Gold is item 1 and comes from the role, while fortune comes from the alliance's common
        // fund. Either is paid before the voyage is made, so a role that cannot pay leaves no boat
        // behind.
        if (call.number("UseGold") == 1) {
            if (!economy::spend(call, role, 1, numberIn(*row, "NeedGold"), remain))
                return refused(call, "元宝不足", "You do not have enough gold.");
        } else {
            const auto price = numberIn(*row, "NeedFortune");
            if (numberIn(alliance, "AllianceFortune") < price)
                return refused(call, "联盟财富不足", "The alliance lacks the fortune.");
            alliance["AllianceFortune"] = numberIn(alliance, "AllianceFortune") - price;
        }
        // Counted on the server state and not per alliance, so a TradeId is not repeated among the
        // server's alliances.
        const auto id = numberIn(state, "NextTradeId") + 1;
        state["NextTradeId"] = id;
        // Each scripted member boards with one minister under the id 1, worth that player's whole
        // power, so the voyage can have a value before any player boards.
        json::object boats;
        for (const auto& m : membersOf(alliance))
            if (m.is_object())
                if (const auto* p = social::scriptedPlayer(numberIn(m.get_object(), "RoleId")))
                    boats[std::to_string(p->rid)] = json::object{{"1", p->power}};
        // OpenAt is the number that the clock in voyageOf runs on; OpenTime is the same moment as
        // text for the answers.
        trades[key] = json::object{{"TradeLv", lv},
                                   {"TradeId", id},
                                   {"OpenAt", call.now},
                                   {"OpenTime", economy::serverDateText(call.now)},
                                   {"Boats", boats}};
        return done({{"TradeId", id}, {"AllianceFortune", alliance.at("AllianceFortune")}, {"RemainList", remain}});
    });
}

// Requests name a voyage by TradeId while Trades is keyed by route, hence the search. The pointer
// goes bad once the entry is erased.
json::object* tradeById(json::object& alliance, std::int64_t id) {
    for (auto& t : alliance["Trades"].as_object())
        if (t.value().is_object() && numberIn(t.value().get_object(), "TradeId") == id) return &t.value().get_object();
    return nullptr;
}

// 11621: the boats of one voyage.
json::object boats(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object&, json::object& alliance, json::object&) {
        auto* trade = tradeById(alliance, call.number("TradeId"));
        if (!trade) return refused(call, "商船不存在", "There is no such voyage.");
        json::array out;
        for (const auto& b : (*trade)["Boats"].as_object()) {
            std::int64_t rid = 0, value = 0;
            // The boat's key is the role id as text, turned back into a number for the name lookup
            // and the answer.
            jsondetail::readInteger(json::value(b.key()), rid);
            for (const auto& c : b.value().as_object()) {
                std::int64_t p = 0;
                jsondetail::readInteger(c.value(), p);
                value += p;
            }
            const auto sender = social::senderOf(call, rid, role.serverId);
            out.push_back(json::object{{"RoleId", rid},
                                       {"NickName", textIn(sender, "Nickname")},
                                       {"Avatar", 1},
                                       {"VipLv", 0},
                                       {"TradeValue", value},
                                       {"CounsellorJoin", b.value()}});
        }
        return done({{"TradeJoinData", out}});
    });
}

// 11622: sends one of the role's ministers aboard, adding its combat power to the voyage.
json::object board(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object&, json::object& alliance, json::object&) {
        auto* trade = tradeById(alliance, call.number("TradeId"));
        if (!trade) return refused(call, "商船不存在", "There is no such voyage.");
        const auto cid = call.number("CounsellorId");
        const auto court = court::courtOf(call, role);
        // The minister must be in the role's own court; the entry found here also supplies the
        // power below.
        const auto found = court.Counsellors.find(cid);
        if (found == court.Counsellors.end()) return refused(call, "门客不存在", "You have no such minister.");
        // Looks across all voyages of the alliance and not only the one being boarded.
        if (tradeCounsellors(alliance, role.roleId).contains(std::to_string(cid)))
            return refused(call, "该门客已在船上", "That minister is aboard already.");
        const auto* row = rowOf(call, "TcAllianceTrade", "Lv", numberIn(*trade, "TradeLv"));
        // Boarding ends when the points are full, so the value that collect compares with the
        // target can no longer grow after that.
        if (row && voyageOf(call, *trade).points >= numberIn(*row, "PointNum"))
            return refused(call, "商船已返航", "That voyage is over.");
        // The power is taken at boarding and stored, so a minister who grows stronger later adds
        // nothing more to this voyage.
        const auto power = std::int64_t(court::fightOf(call, court, found->second));
        // operator[] adds a null entry for the role's first minister on this voyage, which the
        // next line turns into an object. Later ministers join the same object.
        auto& own = (*trade)["Boats"].as_object()[std::to_string(role.roleId)];
        if (!own.is_object()) own = json::object();
        own.as_object()[std::to_string(cid)] = power;
        // Worked out after the minister is aboard, so the value sent includes the new power.
        const auto route = routeOf(call, *trade, role.roleId);
        return done({{"TradeValue", route.at("TradeValue")},
                     {"Point", route.at("Point")},
                     {"Status", route.at("Status")},
                     {"NextPointSeconds", route.at("NextPointSeconds")},
                     {"TradeLevels", openRoutes(call, numberIn(alliance, "AllianceLv"))},
                     {"TradeCounsellors", tradeCounsellors(alliance, role.roleId)}});
    });
}

// 11623: a voyage whose points are full comes into port: each player with a boat aboard gets the route's awards
// (the full ones when the trade value reached the target), contribution and the alliance experience, and the route
// is free for the next voyage.
json::object collect(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object&, json::object& alliance, json::object&) {
        auto* trade = tradeById(alliance, call.number("TradeId"));
        if (!trade) return refused(call, "商船不存在", "There is no such voyage.");
        const auto* row = rowOf(call, "TcAllianceTrade", "Lv", numberIn(*trade, "TradeLv"));
        const auto v = voyageOf(call, *trade);
        // The row has to exist, since the awards and the gains below are read from it.
        if (!row || v.points < numberIn(*row, "PointNum"))
            return refused(call, "商船尚未返航", "The boat is still at sea.");
        // With a target of 4000, a value of 4000 earns the complete awards and 3999 the lesser
        // ones. The reference leads into the table row and not into the trade, so it is still good
        // for the answer after the trade is erased.
        const auto& awards =
            row->at(v.value >= numberIn(*row, "TargetTradeValue") ? "CompleteAwards" : "NoCompleteAwards");
        const auto gain = numberIn(*row, "GainContribution");
        json::array remain;
        // Whoever collects, every player with a boat aboard is paid at once. Payment follows the
        // boats and not the present member list.
        for (const auto& b : (*trade)["Boats"].as_object()) {
            std::int64_t rid = 0;
            jsondetail::readInteger(json::value(b.key()), rid);
            const auto member = social::scriptedPlayer(rid) ? std::nullopt : call.store.roleById(rid);
            if (!member) continue;
            json::array theirs;
            // Only the caller's own remainders belong in this answer. What the other members'
            // grants report goes to a local list and is dropped.
            economy::grant(call, *member, economy::awardsOf(awards), member->roleId == role.roleId ? remain : theirs);
            auto share = roleShare(call, *member);
            share["ContributionNum"] = numberIn(share, "ContributionNum") + gain;
            share["ContributionTop"] = numberIn(share, "ContributionTop") + gain;
            saveRoleShare(call, *member, share);
        }
        addExp(call, alliance, numberIn(*row, "GainAllianceExp"));
        // This comes last because `trade` points to the entry being erased. Removing it also frees
        // the ministers aboard for another voyage.
        alliance["Trades"].as_object().erase(std::to_string(numberIn(*trade, "TradeLv")));
        return done({{"Awards", awards}, {"RemainList", remain}});
    });
}

// 11648: the store; 11647: an alliance pack bought by a leader with fortune. Cash packs are bought with money
// (product rows 11 and 12); each purchase leaves a gift that every member claims once (11645, 11646).
struct CashPack {
    // `row` is the product row sent as IapIndex, `gold` goes to the buyer and `giftGold` to each
    // member who claims the gift. Pack 402, for example, is row 11 at price 6 with a limit of 3;
    // it pays 60 gold and leaves a gift of 10.
    std::int64_t id, row, price, limit, gold, giftGold;
};
constexpr CashPack kCashPacks[] = {{401, 12, 30, 1, 300, 30}, {402, 11, 6, 3, 60, 10}};

// Null for an unknown id, otherwise a pointer into the constant table, which stays valid for the
// whole run.
const CashPack* cashPackOf(std::int64_t id) {
    for (const auto& p : kCashPacks)
        if (p.id == id) return &p;
    return nullptr;
}

// A copy, so a change has to be written back to CashBought, as allianceCash::bought does. An
// alliance without purchases gives an empty object.
json::object cashBought(const json::object& alliance) {
    const auto* v = alliance.if_contains("CashBought");
    return v && v->is_object() ? v->get_object() : json::object();
}

json::object storePacks(Call& call) {
    return withAlliance(call, [&](const Role&, json::object&, json::object& alliance, json::object&) {
        json::object cash;
        std::int64_t place = 1;
        // The key is the place in the list, counted from 1 and written as text, and not the pack's
        // id.
        for (const auto& p : kCashPacks)
            cash[std::to_string(place++)] = json::object{{"Id", p.id},
                                                         {"Price", p.price},
                                                         {"PurchaseLimit", p.limit},
                                                         {"AllianceLvLimit", 1},
                                                         {"ClaimTimesLimit", 10},
                                                         {"IapIndex", p.row},
                                                         {"Award", json::array{json::array{1, p.gold}}}};
        // buyPack repeats these figures and does not read this object: price 200, limit 2, level 1
        // and item 535 for pack 1, and 800, 1, 3 and 538 for pack 2. A change here has to be made
        // there too, or the store shows terms that the purchase does not follow.
        json::object packs{{"1", json::object{{"Id", 1},
                                              {"Price", 200},
                                              {"PurchaseLimit", 2},
                                              {"AllianceLvLimit", 1},
                                              {"Award", json::array{json::array{535, 1}}}}},
                           {"2", json::object{{"Id", 2},
                                              {"Price", 800},
                                              {"PurchaseLimit", 1},
                                              {"AllianceLvLimit", 3},
                                              {"Award", json::array{json::array{538, 1}}}}}};
        const auto* bought = alliance.if_contains("Bought");
        return done({{"CashPackCfg", cash},
                     {"AlliancePackCfg", packs},
                     {"PurchaseCreditNeed", 0},
                     {"CashPackClaimNeed", 0},
                     {"AlliancePackClaimNeed", 0},
                     {"CurrentPurchasedNum",
                      json::object{{"CashPack", cashBought(alliance)},
                                   {"AlliancePack", bought && bought->is_object() ? *bought : json::object()}}}});
    });
}

json::object buyPack(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object&, json::object& alliance, json::object& me) {
        if (!manages(me)) return refused(call, "权限不足", "Your position does not allow this.");
        const auto id = call.number("PackageId");
        // A price of 0 marks an unknown id, and the refusal below relies on it. The limit and
        // level chosen for such an id therefore do not matter.
        const std::int64_t price = id == 1 ? 200 : id == 2 ? 800 : 0;
        const std::int64_t limit = id == 1 ? 2 : 1;
        const std::int64_t minLv = id == 2 ? 3 : 1;
        if (price == 0) return refused(call, "礼包不存在", "There is no such pack.");
        if (numberIn(alliance, "AllianceLv") < minLv)
            return refused(call, "联盟等级不足", "The alliance level is too low.");
        if (!alliance.contains("Bought") || !alliance["Bought"].is_object()) alliance["Bought"] = json::object();
        // Counted on the alliance, so the leader and the deputies share the limit.
        auto& bought = alliance["Bought"].as_object();
        const auto key = std::to_string(id);
        if (numberIn(bought, key) >= limit) return refused(call, "已达购买上限", "The pack is sold out.");
        if (numberIn(alliance, "AllianceFortune") < price)
            return refused(call, "联盟财富不足", "The alliance lacks the fortune.");
        alliance["AllianceFortune"] = numberIn(alliance, "AllianceFortune") - price;
        bought[key] = numberIn(bought, key) + 1;
        json::array remain;
        // The common fund pays, but the item goes to the role that buys.
        economy::grant(call, role, {{.itemId = id == 1 ? 535 : 538, .num = 1}}, remain);
        return done(
            {{"Status", 1},
             {"AllianceFortune", alliance.at("AllianceFortune")},
             {"CurrentPurchasedNum", json::object{{"CashPack", cashBought(alliance)}, {"AlliancePack", bought}}},
             {"RemainList", remain}});
    });
}

// 11649: the store entry that the role looks at, by its place in the list; kept as the role's last look.
json::object storeEntry(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object&, json::object&, json::object&) {
        const auto index = call.number("Index");
        if (index < 1) return refused(call, "礼包不存在", "There is no such pack.");
        auto share = roleShare(call, role);
        share["StoreEntry"] = index;
        // The look is kept in the role's share, so the body has to save it itself; withAlliance
        // stores only the server state.
        saveRoleShare(call, role, share);
        return done({});
    });
}

/// The alliance's gifts: {GiftId, TagId (the cash pack), Nickname (its buyer), Claimed: [role ids]}.
json::array& giftsOf(json::object& alliance) {
    // Creates the list when it is missing, so even a reader needs a mutable alliance. Where the
    // state is not saved afterwards, as in giftWaits, the new empty list is simply lost.
    if (!alliance.contains("Gifts") || !alliance["Gifts"].is_array()) alliance["Gifts"] = json::array();
    return alliance["Gifts"].as_array();
}

bool claimedBy(const json::object& gift, std::int64_t rid) {
    const auto* list = gift.if_contains("Claimed");
    // A gift without a Claimed list counts as not yet claimed by anyone.
    if (!list || !list->is_array()) return false;
    return std::any_of(list->get_array().begin(), list->get_array().end(),
                       [rid](const json::value& v) { return v.is_int64() && v.get_int64() == rid; });
}

json::object giftEntry(const json::object& gift, std::int64_t rid) {
    // The amount is looked up by TagId on each call and not stored with the gift; an unknown tag
    // shows 0 gold. claimPack uses the same lookup, so the amount shown is the amount paid.
    const auto* pack = cashPackOf(numberIn(gift, "TagId"));
    return {{"GiftId", gift.at("GiftId")},
            {"Status", claimedBy(gift, rid) ? "CLAIMED" : "NORMAL"},
            {"TagId", gift.at("TagId")},
            {"Nickname", textIn(gift, "Nickname")},
            {"Award", json::array{json::array{1, pack ? pack->giftGold : 0}}}};
}

// 11645: the gifts of the alliance, each as the role sees it.
json::object claimPacks(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object&, json::object& alliance, json::object&) {
        json::array list;
        for (const auto& g : giftsOf(alliance))
            if (g.is_object()) list.push_back(giftEntry(g.get_object(), role.roleId));
        return done({{"PackCfg", std::move(list)}});
    });
}

// 11646: claims one gift once; the answer tells the statuses of the gifts the client holds and adds the newer ones.
json::object claimPack(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object&, json::object& alliance, json::object&) {
        const auto giftId = call.number("GiftId");
        std::vector<std::int64_t> held;
        // Entries that are not readable as integers are left out. Without the list the client is
        // taken to hold no gifts, and the answer brings it all of them.
        if (const auto* list = call.data.if_contains("GiftList"); list && list->is_array())
            for (const auto& v : list->get_array()) {
                std::int64_t id = 0;
                if (jsondetail::readInteger(v, id)) held.push_back(id);
            }
        // This answer stands when no gift has the id asked for; nothing is granted then.
        std::string status = "CANNOT_CLAIM";
        json::array remain;
        for (auto& g : giftsOf(alliance)) {
            if (!g.is_object() || numberIn(g.get_object(), "GiftId") != giftId) continue;
            auto& gift = g.as_object();
            // Set before the test below, so a repeated claim is also answered with CLAIMED but
            // breaks off before the grant.
            status = "CLAIMED";
            if (claimedBy(gift, role.roleId)) break;
            if (!gift.contains("Claimed") || !gift["Claimed"].is_array()) gift["Claimed"] = json::array();
            // The role is entered in the gift itself, so the other members can still claim theirs
            // from the same gift.
            gift["Claimed"].as_array().push_back(role.roleId);
            const auto* pack = cashPackOf(numberIn(gift, "TagId"));
            economy::grant(call, role, {{.itemId = 1, .num = pack ? pack->giftGold : 0}}, remain);
        }
        json::object current;
        json::array added;
        // A second pass, made after the claim so that the statuses are the new ones. If the client
        // holds gifts 1 and 2 and claims 2 while 3 has arrived, 3 goes whole into AddPackCfg, 1
        // goes into CurrentPackStatus, and 2 is told by Status alone.
        for (const auto& g : giftsOf(alliance)) {
            if (!g.is_object()) continue;
            const auto entry = giftEntry(g.get_object(), role.roleId);
            const auto id = numberIn(entry, "GiftId");
            if (std::find(held.begin(), held.end(), id) == held.end())
                added.push_back(entry);
            else if (id != giftId)
                current[std::to_string(id)] = entry.at("Status");
        }
        return done({{"Status", status},
                     {"CurrentPackStatus", std::move(current)},
                     {"AddPackCfg", std::move(added)},
                     {"RemainListCfg", remain},
                     {"RemainList", remain}});
    });
}

// 11624 and 11625: the boss instance's state and the records of those who fought a boss, newest first. No player
// opens a boss here; the alliance's scripted members fight one when a test has them (control "allianceBossFight").
json::object bossState(Call& call) {
    return withAlliance(call, [&](const Role&, json::object&, json::object&, json::object&) {
        return done({{"bossLv", call.number("bossLv")}, {"IsOpen", 0}});
    });
}
// Returns a copy of one boss level's list, empty when there is none. A writer has to put its
// changed copy back, as scriptedBossFight does.
json::array bossRecordsOf(json::object& alliance, std::int64_t bossLv) {
    const auto* all = alliance.if_contains("BossRecords");
    const auto* list = all && all->is_object() ? all->get_object().if_contains(std::to_string(bossLv)) : nullptr;
    return list && list->is_array() ? list->get_array() : json::array();
}
json::object bossRecords(Call& call) {
    return withAlliance(call, [&](const Role&, json::object&, json::object& alliance, json::object&) {
        return done({{"recordList", bossRecordsOf(alliance, call.number("bossLv"))}});
    });
}

// 11640 to 11642: the alliance's daily task (the members who donated this server day), its stage claims and who did
// what; both start again on the next server day.
json::object tasks(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object&, json::object& alliance, json::object&) {
        std::int64_t total = 0;
        // Counted anew from each member's DonateTime, so there is no stored counter to reset at
        // the change of day. A member who leaves takes a donation out of the count.
        for (const auto& m : membersOf(alliance)) total += donatedToday(call, m);
        const auto share = roleShare(call, role);
        return done({{"AllianceTaskInfo",
                      json::array{json::object{
                          {"TaskId", 5}, {"TaskType", 5}, {"Num", total}, {"Claimed", share.at("TaskClaimed")}}}}});
    });
}
json::object taskClaim(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object&, json::object& alliance, json::object&) {
        const auto stage = call.number("Stage");
        const json::object* row = nullptr;
        // Type 5 is the one task that `tasks` reports, and the stage picks the row with its need
        // and its awards.
        for (const auto& r : call.tables.rows("TcAllianceDailyTaskCfg"))
            if (r.is_object() && numberIn(r.get_object(), "TaskType") == 5 &&
                numberIn(r.get_object(), "TaskStage") == stage)
                row = &r.get_object();
        if (!row) return refused(call, "阶段不存在", "There is no such stage.");
        std::int64_t total = 0;
        for (const auto& m : membersOf(alliance)) total += donatedToday(call, m);
        // The alliance's donors are compared with the need, so a stage that requires 3 stays
        // closed with 2 donors, even for a role that has donated itself.
        if (total < numberIn(*row, "RequireNum")) return refused(call, "任务尚未完成", "The stage is not reached yet.");
        auto share = roleShare(call, role);
        auto& claimed = share["TaskClaimed"].as_array();
        if (std::find(claimed.begin(), claimed.end(), json::value(stage)) != claimed.end())
            return refused(call, "奖励已领取", "You have claimed it.");
        claimed.push_back(stage);
        // Without this date roleShare would take the claims for an earlier day's and empty the
        // list on the next read, and the stage could be claimed again.
        share["TaskClaimTime"] = economy::serverDateText(call.now);
        saveRoleShare(call, role, share);
        json::array remain;
        economy::grant(call, role, economy::awardsOf(row->at("AwardItem")), remain);
        return done({{"RemainList", remain}});
    });
}
json::object taskDetail(Call& call) {
    return withAlliance(call, [&](const Role& role, json::object&, json::object& alliance, json::object&) {
        json::array out;
        for (const auto& m : membersOf(alliance))
            if (m.is_object()) {
                const auto rid = numberIn(m.get_object(), "RoleId");
                // Num is 1 or 0 for each member, and these add up to the Num that `tasks` sends.
                out.push_back(json::object{
                    {"RoleId", rid}, {"NickName", nickOf(call, rid, role.serverId)}, {"Num", donatedToday(call, m)}});
            }
        return done({{"TaskDetail", out}});
    });
}

// 11604: the leader renames the alliance; the name must be free.
json::object rename(Call& call) {
    return withAlliance(call, [&](const Role&, json::object& state, json::object& alliance, json::object& me) {
        if (numberIn(me, "Position") != 4) return refused(call, "只有盟主可以改名", "Only the leader can rename it.");
        const std::string name = call.text("NewName");
        if (name.empty()) return refused(call, "请输入联盟名称", "Give the alliance a name.");
        // The role's own alliance is among those compared, so its present name is refused as well.
        for (const auto& a : alliancesOf(state))
            if (a.is_object() && namedAs(a.get_object(), name))
                return refused(call, "该联盟名称已被使用", "That alliance name is taken.");
        // Plain text replaces the per-language names of a seeded alliance, which from then on has
        // one name for all languages.
        alliance["Name"] = name;
        return done({});
    });
}

// 11628: the leader sets a new password. The stand-in keeps no password, so it checks only the lengths.
json::object password(Call& call) {
    return withAlliance(call, [&](const Role&, json::object&, json::object&, json::object& me) {
        if (numberIn(me, "Position") != 4)
            return refused(call, "只有盟主可以修改密码", "Only the leader can change the password.");
        // The starting 6 is the minimum when the table's constant gives no number.
        std::int64_t least = 6;
        jsondetail::readInteger(call.tables.constant("MinAlliancePasswordLength"), least);
        if (std::int64_t(call.text("NewPassword").size()) < least)
            return refused(call, "密码长度不足", "The new password is too short.");
        // An old password is demanded only when the request carries the field; a request without
        // it passes this test.
        if (call.data.contains("OldPassword") && call.text("OldPassword").empty())
            return refused(call, "请输入原密码", "Enter the old password.");
        return done({});
    });
}

// 11631 and 11632: the leader or a deputy hoists another flag.
json::object flag(Call& call) {
    return withAlliance(call, [&](const Role&, json::object&, json::object& alliance, json::object& me) {
        if (!manages(me)) return refused(call, "陛下没有此权限", "You have no right to do that.");
        const auto id = call.number("FlagId");
        // Both ends of the range are allowed, so 1001 and 1006 pass.
        if (id < kFirstFlag || id > kLastFlag) return refused(call, "没有这面旗帜", "There is no such flag.");
        alliance["FlagId"] = id;
        return done({});
    });
}

// 11627: an event acknowledged.
json::object acknowledge(Call& call) {
    if (!game::roleOf(call)) return economy::notLoggedIn(call);
    return done({});
}

// Test control: pushes an alliance event {Type, ...} to every connection of every server.
json::object pushEvent(Call& call) {
    json::object data = call.data;
    // What is left after taking out the control word is the event itself, sent on just as it came.
    data.erase("op");
    if (!call.pushToServer) return {{"ok", false}};
    int reached = 0;
    for (const auto& s : call.store.servers())
        reached += call.pushToServer(s.id, {{"MsgType", kPushType}, {"MsgData", dumpJson(data)}});
    return {{"ok", true}, {"reached", reached}};
}

/// The scripted leader of a role's alliance, or 0 when the alliance is led by a player.
std::int64_t scriptedLeader(json::object& alliance) {
    for (const auto& m : membersOf(alliance))
        if (m.is_object() && numberIn(m.get_object(), "Position") == 4) {
            const auto rid = numberIn(m.get_object(), "RoleId");
            // The first member with Position 4 settles the answer. Callers also get 0 when nobody
            // leads, so 0 means that no scripted leader can act.
            return social::scriptedPlayer(rid) ? rid : 0;
        }
    return 0;
}

/// Pushes an event to every member of the alliance who is a player.
void pushToMembers(const Call& call, json::object& alliance, const json::object& data) {
    for (const auto& m : membersOf(alliance))
        if (m.is_object() && !social::scriptedPlayer(numberIn(m.get_object(), "RoleId")))
            pushTo(call, numberIn(m.get_object(), "RoleId"), data);
}

// Test control {act, toRole, ...}: the scripted leader of the role's alliance acts on it, as a leader may, and the
// event reaches the members by push. "accept" takes the role's application to a scripted leader's alliance (the
// event of 11609); "appoint" {Position} moves the role (Type 3); "expel" (Type 4) and "dissolve" (Type 5) take it
// out; "handOver" (Type 6) and "autoHandOver" (Type 7) pass the leadership to the role ({"to": "role"}) or to the
// first scripted player who is not the leader, who joins for it.
json::object leaderActs(Call& call) {
    const auto role = call.store.roleById(call.number("toRole"));
    if (!role) return {{"ok", false}};
    auto state = serverState(call, role->serverId);
    const auto act = call.text("act");
    const auto now = economy::serverDateText(call.now);
    // Handled before the membership lookup, because an applicant is not in the alliance yet. The
    // other acts need a role that is already inside one led by a scripted player.
    if (act == "accept") {
        for (auto& a : alliancesOf(state)) {
            if (!a.is_object() || !scriptedLeader(a.get_object())) continue;
            auto& applicants = a.get_object()["Applicants"].as_array();
            auto it = std::find(applicants.begin(), applicants.end(), json::value(role->roleId));
            // The role may have applied elsewhere, so the search goes on; the first alliance with
            // a scripted leader that holds the application takes the role.
            if (it == applicants.end()) continue;
            applicants.erase(it);
            addMember(a.get_object(), role->roleId, 1);
            // Stored before the push, so a client that asks again on hearing of the event finds
            // the new membership. The acts below keep the same order.
            saveServerState(call, role->serverId, state);
            pushTo(call, role->roleId, {{"Type", 2}, {"Name", nameOf(call, a.get_object())}});
            return {{"ok", true}};
        }
        return {{"ok", false}};
    }
    auto* alliance = allianceOfRole(state, role->roleId);
    const auto leader = alliance ? scriptedLeader(*alliance) : 0;
    if (!leader) return {{"ok", false}};
    auto* me = memberOf(*alliance, role->roleId);
    const auto leaderName = nickOf(call, leader, role->serverId);
    // The role's own part of leaving: it starts the join cooldown with the same text that the push
    // carries as QuitTime.
    const auto quitNow = [&] {
        auto share = roleShare(call, *role);
        share["QuitTime"] = now;
        saveRoleShare(call, *role, share);
    };
    if (act == "appoint") {
        // Held within 1 to 3, so 0 becomes 1 and 9 becomes 3; this act neither expels the role nor
        // makes it leader.
        const auto position = std::clamp<std::int64_t>(call.number("Position", 1), 1, 3);
        const auto old = numberIn(*me, "Position");
        (*me)["Position"] = position;
        saveServerState(call, role->serverId, state);
        pushTo(call, role->roleId, {{"Type", 3}, {"Position", position}, {"OldPosition", old}});
    } else if (act == "expel") {
        // `me` is not valid after this, so the lines below go by `role` and the leader's name
        // taken earlier.
        eraseIf(membersOf(*alliance), [&](const json::value& m) {
            return m.is_object() && numberIn(m.get_object(), "RoleId") == role->roleId;
        });
        saveServerState(call, role->serverId, state);
        quitNow();
        pushTo(call, role->roleId, {{"Type", 4}, {"Name", leaderName}, {"Position", 4}, {"QuitTime", now}});
    } else if (act == "dissolve") {
        const auto name = leaderName;
        // A copy, like the guid: the erase destroys the alliance that the references lead into,
        // while the pushes still need its members.
        auto members = membersOf(*alliance);
        const auto guid = textIn(*alliance, "AllianceGuid");
        eraseIf(alliancesOf(state),
                [&](const json::value& a) { return a.is_object() && textIn(a.get_object(), "AllianceGuid") == guid; });
        saveServerState(call, role->serverId, state);
        quitNow();
        for (const auto& m : members)
            if (m.is_object() && !social::scriptedPlayer(numberIn(m.get_object(), "RoleId")))
                pushTo(call, numberIn(m.get_object(), "RoleId"), {{"Type", 5}, {"Name", name}, {"QuitTime", now}});
    } else if (act == "handOver" || act == "autoHandOver") {
        auto heir = role->roleId;
        if (call.text("to") != "role") {
            for (const auto& p : social::scriptedPlayers())
                if (p.rid != leader) {
                    heir = p.rid;
                    break;
                }
            // Adding the heir can move the member list, so `me` must not be used from here on; the
            // heir is looked up again below.
            if (!memberOf(*alliance, heir)) addMember(*alliance, heir, 1);
        }
        // The old leader steps down before the heir is raised. The other way round, this loop
        // would find the heir at 4 as well and demote both.
        for (auto& m : membersOf(*alliance))
            if (m.is_object() && numberIn(m.get_object(), "Position") == 4) m.get_object()["Position"] = 3;
        (*memberOf(*alliance, heir))["Position"] = 4;
        saveServerState(call, role->serverId, state);
        pushToMembers(call, *alliance,
                      {{"Type", act == "handOver" ? 6 : 7},
                       {"RoleId", heir},
                       {"OldLeader", leaderName},
                       {"NewLeader", nickOf(call, heir, role->serverId)}});
    } else {
        return {{"ok", false}};
    }
    return {{"ok", true}};
}

/// The gift that a purchase of the first cash pack by `buyer` leaves the alliance's members.
void leaveFirstPackGift(json::object& alliance, const std::string& buyer) {
    // allianceCash::bought draws on the same NextGiftId, so the ids of both kinds of gift stay
    // distinct within the alliance. claimPack needs that, as it finds a gift by its id.
    const auto next = numberIn(alliance, "NextGiftId") + 1;
    alliance["NextGiftId"] = next;
    giftsOf(alliance).push_back(
        json::object{{"GiftId", next}, {"TagId", kCashPacks[0].id}, {"Nickname", buyer}, {"Claimed", json::array()}});
}

// Test control {toRole, from}: the scripted player `from` (a role id) buys the first cash pack for the role's
// alliance, which leaves its members a gift, as a member's purchase does.
json::object scriptedGift(Call& call) {
    const auto role = call.store.roleById(call.number("toRole"));
    const auto* buyer = social::scriptedPlayer(call.number("from"));
    if (!role || !buyer) return {{"ok", false}};
    auto state = serverState(call, role->serverId);
    auto* alliance = allianceOfRole(state, role->roleId);
    if (!alliance) return {{"ok", false}};
    // Only the gift is made: no purchase is entered in CashBought and the scripted buyer gets no
    // gold.
    leaveFirstPackGift(*alliance, buyer->nickname(call));
    saveServerState(call, role->serverId, state);
    return {{"ok", true}};
}

// Test control {toRole, bossLv, damage}: the first scripted member of the role's alliance, who joins for it, fights
// the boss and leaves a record.
json::object scriptedBossFight(Call& call) {
    const auto role = call.store.roleById(call.number("toRole"));
    if (!role) return {{"ok", false}};
    auto state = serverState(call, role->serverId);
    auto* alliance = allianceOfRole(state, role->roleId);
    if (!alliance) return {{"ok", false}};
    const auto& fighter = social::scriptedPlayers().front();
    if (!memberOf(*alliance, fighter.rid)) addMember(*alliance, fighter.rid, 1);
    const auto lv = call.number("bossLv", 1);
    // A copy of the level's list. It is written back below, once BossRecords is sure to be an
    // object.
    auto records = bossRecordsOf(*alliance, lv);
    // Inserting at the front gives the newest-first order that bossRecords sends on unchanged.
    records.insert(records.begin(), json::object{{"RoleId", fighter.rid},
                                                 {"NickName", fighter.nickname(call)},
                                                 {"Damage", call.number("damage", 1000)},
                                                 {"Time", economy::serverDateText(call.now)}});
    if (!alliance->contains("BossRecords") || !(*alliance)["BossRecords"].is_object())
        (*alliance)["BossRecords"] = json::object();
    (*alliance)["BossRecords"].as_object()[std::to_string(lv)] = records;
    saveServerState(call, role->serverId, state);
    return {{"ok", true}};
}

// Test control {toRole}: every voyage of the role's alliance sailed its whole time, so that its points are full.
json::object voyagesInPort(Call& call) {
    const auto role = call.store.roleById(call.number("toRole"));
    if (!role) return {{"ok", false}};
    auto state = serverState(call, role->serverId);
    auto* alliance = allianceOfRole(state, role->roleId);
    // An alliance without a voyage answers ok false, which tells a test that there was nothing to
    // move.
    if (!alliance || (*alliance)["Trades"].as_object().empty()) return {{"ok", false}};
    for (auto& t : (*alliance)["Trades"].as_object()) {
        auto& trade = t.value().as_object();
        const auto* row = rowOf(call, "TcAllianceTrade", "Lv", numberIn(trade, "TradeLv"));
        // Moves the start back by the route's whole time, so a 60-minute route gets now - 3600 and
        // voyageOf finds its points full. The 30 minutes used without a row match the fallback
        // there and have to stay equal to it. OpenTime keeps its old text.
        trade["OpenAt"] = call.now - (row ? numberIn(*row, "Minutes") : 30) * 60;
    }
    saveServerState(call, role->serverId, state);
    return {{"ok", true}};
}

// The catalogue's sample role: the role `toRole` becomes a member of the server's first alliance ("Cloud Pavilion"),
// unless it is in one already, with a pack of its leader's waiting, so that the boards that ask only inside an
// alliance have something to show.
json::object sampleMember(Call& call) {
    const auto role = call.store.roleById(call.number("toRole"));
    if (!role) return {{"ok", false}};
    auto state = serverState(call, role->serverId);
    // A role that is already a member gets neither a second entry nor another gift, so the control
    // can be sent again without piling them up.
    if (!allianceOfRole(state, role->roleId)) {
        auto* first =
            allianceByGuid(state, "g" + std::to_string(role->serverId) + "-" + std::to_string(kFirstAllianceId));
        // The first alliance can be gone, since its leader may have dissolved it and the seeding
        // does not repeat.
        if (!first) return {{"ok", false}};
        addMember(*first, role->roleId, 1);
        // The leader's cash pack waits for the newcomer, as after a member's purchase.
        if (const auto* buyer = social::scriptedPlayer(scriptedLeader(*first)))
            leaveFirstPackGift(*first, buyer->nickname(call));
    }
    saveServerState(call, role->serverId, state);
    return {{"ok", true}};
}

void loginShare(Call& call, const Role& role, json::object& record) {
    auto state = serverState(call, role.serverId);
    const auto* alliance = allianceOfRole(state, role.roleId);
    // The field is set in either case, with empty text for a role without an alliance.
    record["AllianceGuid"] = alliance ? textIn(*alliance, "AllianceGuid") : std::string();
}

}  // namespace

namespace allianceCash {

// Accepts a product row or a pack id: the rows 11 and 12 cannot be mistaken for the ids 401 and
// 402. The result is 0 when neither matches.
std::int64_t packOfRow(std::int64_t row) {
    for (const auto& p : kCashPacks)
        if (p.row == row || p.id == row) return p.id;
    return 0;
}

// Counts the purchase, leaves the members their gift and pays the buyer. For an unknown pack or a
// role without an alliance it returns false, with nothing stored or granted.
bool bought(const Call& call, const Role& role, std::int64_t packId, json::array& remain) {
    const auto* pack = cashPackOf(packId);
    auto state = serverState(call, role.serverId);
    // Null for an unknown pack as well, so the one test below also guards the use of pack->gold at
    // the end.
    auto* alliance = pack ? allianceOfRole(state, role.roleId) : nullptr;
    if (!alliance) return false;
    auto counts = cashBought(*alliance);
    const auto key = std::to_string(packId);
    counts[key] = numberIn(counts, key) + 1;
    (*alliance)["CashBought"] = counts;
    const auto next = numberIn(*alliance, "NextGiftId") + 1;
    (*alliance)["NextGiftId"] = next;
    giftsOf(*alliance).push_back(json::object{{"GiftId", next},
                                              {"TagId", packId},
                                              {"Nickname", nickOf(call, role.roleId, role.serverId)},
                                              {"Claimed", json::array()}});
    // Count and gift are stored together before the buyer's gold is granted. That gold is the
    // pack's own; the smaller giftGold is paid by claimPack.
    saveServerState(call, role.serverId, state);
    economy::grant(call, role, {{.itemId = 1, .num = pack->gold}}, remain);
    return true;
}

bool giftWaits(const Call& call, const Role& role) {
    // Only reads, so nothing is saved. The buyer counts like any other member, and a gift left by
    // its own purchase keeps the answer true until it claims that one too.
    auto state = serverState(call, role.serverId);
    auto* alliance = allianceOfRole(state, role.roleId);
    if (!alliance) return false;
    for (const auto& g : giftsOf(*alliance))
        if (g.is_object() && !claimedBy(g.get_object(), role.roleId)) return true;
    return false;
}

}  // namespace allianceCash

void alliance(Registry& registry) {
    registry.loginShare("alliance", loginShare);
    registry.controlOp("allianceEvent", pushEvent);
    registry.controlOp("allianceLeaderActs", leaderActs);
    registry.controlOp("allianceGift", scriptedGift);
    registry.controlOp("allianceBossFight", scriptedBossFight);
    registry.controlOp("allianceVoyagesInPort", voyagesInPort);
    registry.controlOp("allianceSampleMember", sampleMember);
    // Two handlers serve two codes each: 11617 and 11618 go to list, and 11631 and 11632 to flag.
    // A change in either handler therefore reaches both requests.
    registry.actions(game::kService,
                     {{"11601", refresh},     {"11602", create},     {"11603", join},        {"11604", rename},
                      {"11605", notices},     {"11606", applicants}, {"11608", approval},    {"11609", answerApplicant},
                      {"11610", refuseAll},   {"11611", appoint},    {"11612", quit},        {"11613", dissolve},
                      {"11614", members},     {"11615", contribute}, {"11616", exchange},    {"11617", list},
                      {"11618", list},        {"11619", trades},     {"11620", openVoyage},  {"11621", boats},
                      {"11622", board},       {"11624", bossState},  {"11625", bossRecords}, {"11626", transfer},
                      {"11627", acknowledge}, {"11628", password},   {"11631", flag},        {"11632", flag},
                      {"11640", tasks},       {"11641", taskClaim},  {"11642", taskDetail},  {"11645", claimPacks},
                      {"11646", claimPack},   {"11647", buyPack},    {"11648", storePacks},  {"11607", detail},
                      {"11629", ranking},     {"11635", mailAll},    {"11623", collect},     {"11649", storeEntry}});
}

}  // namespace ost::standin::actions
