// The teams of the team activities. Each server keeps a hall of teams per kind (feature state "teams" under the
// server's key): at least 40 teams of scripted captains, some open, some by application, some full and some at
// sea, beside the teams that roles create. A role's own part (feature state "team" by kind) holds its team id,
// its quit time, whether it ever created a team and the invitations waiting for it.
//
// Rules of this stand-in (the real server's are not ours):
// - A team holds at most `MemberLimit` members; `RemainJoinCount` starts at `JoinNumLimit` and falls with each join
//   (-1: no limit). A role leaves its team to join another; the leader leaving disbands the team.
// - Kicks count against `KickLimit` while a fleet is at sea and always in the horse race; a counted kick past the
//   limit costs `KickDiamond` gold; a kick in port is free and uncounted.
// - Creating costs `CreateDiamond` gold once the role has created a team of the kind before.
// - A team that takes applications has three scripted applicants waiting when it is created or switched over.
// - A teamless role whose activity is running gets one invitation from a scripted team of that kind.
// - Scores: the activities add points to the member's `Score`; ranks list teams and roles by score.

#include "standin/actions/teams.hpp"

#include <algorithm>

#include "standin/actions/activities.hpp"
#include "standin/actions/economy.hpp"
#include "standin/actions/social.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::teams {

namespace {

using game::done;
using game::refused;
using social::numberIn;
using social::textIn;

// Forty is twenty team words times the two patterns of a kind, which is as many teams as teamName
// can name without repeating: a 41st would be called like the first.
constexpr std::int64_t kHallSize = 40;
constexpr std::int64_t kScriptedRid = 890001;  // scripted captains and sailors: 890001 on
/// A name that the stand-in gives, in each of the client's languages.
struct Words {
    const char* zh;
    const char* en;
    const char* ar;
};

/// The scripted teams' names: a word of each, and what the team is to its activity.
constexpr Words kTeamWords[] = {
    {"海鸥", "Gull", "النورس"},    {"潮汐", "Tide", "المد"},     {"珊瑚", "Coral", "المرجان"},
    {"风暴", "Storm", "العاصفة"},  {"珍珠", "Pearl", "اللؤلؤ"},  {"铁锚", "Anchor", "المرساة"},
    {"彗星", "Comet", "المذنب"},   {"猎鹰", "Falcon", "الصقر"},  {"碧玉", "Jade", "اليشم"},
    {"垂柳", "Willow", "الصفصاف"}, {"青莲", "Lotus", "اللوتس"},  {"琥珀", "Amber", "الكهرمان"},
    {"雪松", "Cedar", "الأرز"},    {"港湾", "Harbor", "المرفأ"}, {"余烬", "Ember", "الجمر"},
    {"枫叶", "Maple", "القيقب"},   {"玄石", "Onyx", "العقيق"},   {"长河", "River", "النهر"},
    {"飞燕", "Swift", "السنونو"},  {"荆棘", "Thorn", "الشوك"}};
/// What a team is, by its activity and by the half of the hall it stands in, so that no two teams share a name.
constexpr Words kFleetKinds[] = {{"#船队", "# Crew", "طاقم #"}, {"#舰队", "# Fleet", "أسطول #"}};
constexpr Words kRaceKinds[] = {{"#骑队", "# Riders", "فرسان #"}, {"#马帮", "# Stable", "إسطبل #"}};

/// The scripted captains' and sailors' names: a family name and a given one.
constexpr Words kFamilyNames[] = {{"李", "Hale", "الحسن"},   {"王", "Moss", "الأمين"}, {"张", "Reed", "الخطيب"},
                                  {"赵", "Lane", "الشامي"},  {"陈", "Ford", "القاسم"}, {"刘", "Cole", "النجار"},
                                  {"孙", "Ward", "الحداد"},  {"周", "Shaw", "الصالح"}, {"吴", "Blake", "الرشيد"},
                                  {"郑", "Grant", "الهاشمي"}};
constexpr Words kGivenNames[] = {{"云舟", "Ada", "سالم"},  {"明远", "Ben", "ليلى"}, {"若兰", "Clara", "يوسف"},
                                 {"子墨", "Dan", "مريم"},  {"青山", "Eva", "خالد"}, {"晓月", "Finn", "هدى"},
                                 {"长风", "Grace", "عمر"}, {"星河", "Hugo", "نور"}, {"清泉", "Iris", "زياد"},
                                 {"听雪", "Jonah", "سلمى"}};

std::string wordIn(const Call& call, const Words& w) { return call.say(w.zh, w.en, w.ar); }

/// `pattern` with its "#" replaced by `word`.
std::string filled(std::string pattern, const std::string& word) {
    // Replaces the first "#" and leaves a pattern without one unchanged. The pattern decides where
    // the word goes, since it stands before the noun in some languages and after it in others.
    if (const auto at = pattern.find('#'); at != std::string::npos) pattern.replace(at, 1, word);
    return pattern;
}

/// The name of the hall's `i`th team (from 1), stored in each language.
json::object teamName(std::int64_t kind, std::int64_t i) {
    // The index picks the word by remainder and the pattern by quotient. For the fleet kind, team
    // 1 is "Gull Crew", team 20 "Thorn Crew", team 21 "Gull Fleet" and team 40 "Thorn Fleet". `i`
    // must be at least 1, as the unsigned index would wrap below that.
    const auto n = std::size(kTeamWords);
    const auto at = std::size_t(i - 1);
    const auto& kinds = kind == kFleet ? kFleetKinds : kRaceKinds;
    const auto& how = kinds[at / n % std::size(kinds)];
    const auto& word = kTeamWords[at % n];
    return {{"zh", filled(how.zh, word.zh)}, {"en", filled(how.en, word.en)}, {"ar", filled(how.ar, word.ar)}};
}

/// Whether a team bears `name` in any of its languages.
bool namedAs(const json::object& team, const std::string& name) {
    const auto& stored = team.at("TeamName");
    // A team made by a role stores its name as plain text, a scripted one as an object by
    // language. Both forms are compared, so create also refuses a name that other clients see in
    // another language.
    if (stored.is_string()) return stored.get_string() == name;
    if (!stored.is_object()) return false;
    for (const auto& form : stored.get_object())
        if (form.value().is_string() && form.value().get_string() == name) return true;
    return false;
}

/// A scripted player's name in the client's language.
std::string scriptedName(const Call& call, std::int64_t rid) {
    // The last digit of the offset picks the family name and the digit before it the given one.
    // Rid 890013 is offset 12, hence family 2 and given 1: "Ben Reed", or the family name first in
    // Chinese. Names repeat after 100 ids. The rid must not lie below kScriptedRid, which
    // memberCard ensures by asking scripted first.
    const auto at = std::size_t(rid - kScriptedRid);
    const auto family = wordIn(call, kFamilyNames[at % std::size(kFamilyNames)]);
    const auto given = wordIn(call, kGivenNames[at / std::size(kFamilyNames) % std::size(kGivenNames)]);
    return call.chinese() ? family + given : given + " " + family;
}

struct Rule {
    // These defaults hold for a kind without a row in TcTeamCfg. A joinLimit of -1 means that
    // joins are not counted down.
    std::int64_t createDiamond = 0, kickDiamond = 0, memberLimit = 4, joinCd = 7200, kickLimit = 2, joinLimit = -1;
};

Rule ruleOf(const Call& call, std::int64_t kind) {
    Rule r;
    for (const auto& value : call.tables.rows("TcTeamCfg")) {
        const auto& row = value.as_object();
        // The loop does not stop at a match, so if the table has several rows for a kind the last
        // one decides.
        if (numberIn(row, "ActivityType") != kind) continue;
        r = Rule{numberIn(row, "CreateDiamond"), numberIn(row, "KickDiamond"), numberIn(row, "MemberLimit"),
                 numberIn(row, "JoinCD"),        numberIn(row, "KickLimit"),   numberIn(row, "JoinNumLimit")};
    }
    return r;
}

// Whatever is not the fleet kind gets the horse race's name, so a kind taken from a request has to
// pass validKind first, as open sees to.
const char* activityName(std::int64_t kind) { return kind == kFleet ? "PirateActivity" : "HorseRaceActivity"; }
bool validKind(std::int64_t kind) { return kind == kFleet || kind == kHorseRace; }
std::string kindKey(std::int64_t kind) { return std::to_string(kind); }
// Halls live in the same store as the roles' states. A negative key, -1003 for server 3, cannot
// meet a role's id.
std::int64_t serverKey(std::int64_t serverId) { return -1000 - serverId; }

/// Scripted captains and sailors have ids of their own, below the roles' (from 1000001).
bool scripted(std::int64_t rid) { return rid >= kScriptedRid && rid < kScriptedRid + 100000; }

// The varying values follow from the rid by remainder, so a sailor looks the same in each answer
// without being stored. Rid 890005 has level 7, VIP level 1 and power 80000; levels run from 3 to
// 9 and powers from 20000 to 80000.
json::object scriptedMember(const Call& call, std::int64_t rid) {
    return {{"Rid", rid},         {"Nickname", scriptedName(call, rid)},
            {"Lv", 3 + rid % 7},  {"VipLv", rid % 4},
            {"ChatAvatar", "1"},  {"DressList", json::array{}},
            {"Figure", 1},        {"TotalPower", 20000 + (rid % 13) * 5000},
            {"AllianceName", ""}, {"LastLoginUTC", 0}};
}

/// The hall of a server: kind -> {Teams: {id: team}, NextId}.
json::object hallOf(const Call& call, std::int64_t serverId, std::int64_t kind) {
    // Returns a copy of the stored hall, or builds the first one. A built hall is not saved here;
    // until a caller saves it, the next call builds the same teams again, since they depend on the
    // index, the kind and its rule alone.
    auto state = call.store.featureState(serverKey(serverId), "teams").value_or(json::object{});
    auto& hall = state[kindKey(kind)];
    if (hall.is_object()) return hall.get_object();
    json::object teams;
    const Rule rule = ruleOf(call, kind);
    for (std::int64_t i = 1; i <= kHallSize; ++i) {
        // Integer division keeps the kind's ten-thousands, so a kind of 30001 would number its
        // teams from 300001. NextId starts 500 past the base, which keeps the teams that roles
        // create clear of the forty scripted ones.
        const std::int64_t id = kind / 10000 * 100000 + i;
        // Captains stand four ids apart and their sailors follow directly, so no sailor is in two
        // teams as long as MemberLimit is at most 4. Team 7 has captain 890029 and one sailor,
        // 890030.
        const std::int64_t leader = kScriptedRid + i * 4;
        json::array members{leader};
        // Each fifth team is full; the others have one to three members by the remainder, which
        // leaves a place free when the limit is 4.
        const std::int64_t count = i % 5 == 0 ? rule.memberLimit : 1 + i % 3;
        for (std::int64_t m = 1; m < count; ++m) members.push_back(leader + m);
        // The first entry of Members is the leader, and the code below relies on that order. The
        // remainders mix the states: each third team takes applications, and among fleets each
        // fourth is at sea and each seventh asks for a power of 999999999.
        teams[std::to_string(id)] = json::object{
            {"TeamId", id},
            {"TeamName", teamName(kind, i)},
            {"Declaration", kind == kFleet
                                ? json::object{{"zh", "与我们同航！"}, {"en", "Sail with us!"}, {"ar", "أبحر معنا!"}}
                                : json::object{{"zh", "与我们同骑！"}, {"en", "Ride with us!"}, {"ar", "اركب معنا!"}}},
            {"PowerRequire", kind == kFleet && i % 7 == 0 ? 999999999 : 0},
            {"RecruitStatus", i % 3 == 0 ? 1 : 0},
            {"VoyageStatus", kind == kFleet && i % 4 == 0 ? 1 : 0},
            {"KickCount", 0},
            {"RemainJoinCount", rule.joinLimit},
            {"Members", std::move(members)},
            {"Scores", json::object{}},
            {"Applicants", json::array{}},
            {"Invited", json::array{}}};
    }
    return {{"Teams", std::move(teams)}, {"NextId", kind / 10000 * 100000 + 500}};
}

void saveHall(const Call& call, std::int64_t serverId, std::int64_t kind, const json::object& hall) {
    // Reads the server's whole state again and replaces this kind alone, so the other kind's hall
    // survives. Within the kind the hall is replaced as a whole, so a copy loaded before another
    // save must not be written after it.
    auto state = call.store.featureState(serverKey(serverId), "teams").value_or(json::object{});
    state[kindKey(kind)] = hall;
    call.store.setFeatureState(serverKey(serverId), "teams", state);
}

json::object ownOf(const Call& call, const Role& role, std::int64_t kind) {
    // A role with no part for this kind gets one with an empty Invites list and no TeamId, which
    // is how a teamless role looks to the handlers.
    const auto state = game::stateOf(call, role, "team");
    const auto* own = state.if_contains(kindKey(kind));
    return own && own->is_object() ? own->get_object() : json::object{{"Invites", json::array{}}};
}

void saveOwn(const Call& call, const Role& role, std::int64_t kind, const json::object& own) {
    auto state = game::stateOf(call, role, "team");
    state[kindKey(kind)] = own;
    call.store.setFeatureState(role.roleId, "team", state);
}

json::object memberCard(const Call& call, std::int64_t rid, std::int64_t serverId) {
    // Scripted ids are answered by arithmetic, the rest through senderOf. A role's card carries a
    // power of 0 and the current time as its last login, so the team power that listRow adds up
    // comes from the scripted members.
    if (scripted(rid)) return scriptedMember(call, rid);
    auto card = social::senderOf(call, rid, serverId);
    return {{"Rid", rid},
            {"Nickname", card["Nickname"]},
            {"Lv", card["Lv"]},
            {"VipLv", 0},
            {"ChatAvatar", card["ChatAvatar"]},
            {"DressList", json::array{}},
            {"Figure", 1},
            {"TotalPower", 0},
            {"AllianceName", ""},
            {"LastLoginUTC", call.now}};
}

bool holds(const json::value& list, std::int64_t rid) {
    const auto& a = list.as_array();
    return std::any_of(a.begin(), a.end(), [rid](const json::value& v) { return v.to_number<std::int64_t>() == rid; });
}
void drop(json::value& list, std::int64_t rid) {
    auto& a = list.as_array();
    a.erase(
        std::remove_if(a.begin(), a.end(), [rid](const json::value& v) { return v.to_number<std::int64_t>() == rid; }),
        a.end());
}

std::int64_t scoreIn(const json::object& team, std::int64_t rid) {
    const auto* scores = team.at("Scores").if_object();
    return scores ? numberIn(*scores, std::to_string(rid)) : 0;
}

json::array memberList(const Call& call, const json::object& team, std::int64_t serverId) {
    json::array out;
    // Follows the order of Members, so the leader's card comes first.
    for (const auto& m : team.at("Members").as_array()) {
        const auto rid = m.to_number<std::int64_t>();
        auto card = memberCard(call, rid, serverId);
        card["Score"] = scoreIn(team, rid);
        out.push_back(std::move(card));
    }
    return out;
}

// The stored name is resolved for the calling client, and the applicants shrink to a yes or no;
// the leader fetches the list itself with 12812.
json::object myTeamRecord(const Call& call, const json::object& team, std::int64_t serverId) {
    return {{"TeamId", team.at("TeamId")},
            {"TeamName", call.nameIn(team, "TeamName")},
            {"MemberList", memberList(call, team, serverId)},
            {"VoyageStatus", team.at("VoyageStatus")},
            {"RecruitStatus", team.at("RecruitStatus")},
            {"KickCount", team.at("KickCount")},
            {"RemainJoinCount", team.at("RemainJoinCount")},
            {"IsHaveApply", team.at("Applicants").as_array().empty() ? 0 : 1}};
}

json::object listRow(const Call& call, const json::object& team, std::int64_t serverId, std::int64_t rid) {
    // A team needs at least one member, because the front one is read as its leader. That holds
    // here: kick refuses the leader's own rid, and a leader who leaves takes the team out of the
    // hall.
    const auto& members = team.at("Members").as_array();
    const auto leader = memberCard(call, members.front().to_number<std::int64_t>(), serverId);
    std::int64_t power = 0;
    for (const auto& m : members)
        power += numberIn(memberCard(call, m.to_number<std::int64_t>(), serverId), "TotalPower");
    return {{"TeamId", team.at("TeamId")},
            {"Name", call.nameIn(team, "TeamName")},
            {"MemberCount", std::int64_t(members.size())},
            {"LeaderName", leader.at("Nickname")},
            {"LeaderRid", leader.at("Rid")},
            {"Declaration", call.nameIn(team, "Declaration")},
            {"TotalPower", power},
            {"PowerRequire", team.at("PowerRequire")},
            {"IsApply", holds(team.at("Applicants"), rid) ? 1 : 0},
            {"RecruitStatus", team.at("RecruitStatus")},
            {"VoyageStatus", team.at("VoyageStatus")}};
}

/// What every team action needs: the role, its kind, the hall and the role's own part.
struct Ctx {
    Role role;
    std::int64_t kind = 0;
    Rule rule;
    // The hall and the own part are working copies. Handlers change them freely and nothing lasts
    // until save, so a handler that returns early without saving leaves the store as it was.
    json::object hall;
    json::object own;
    json::object& teams() { return hall["Teams"].as_object(); }
    // Gives a pointer into the hall, or null for an unknown id. It must not be used after that
    // team is erased or another team is added, since either can invalidate it.
    json::object* team(std::int64_t id) {
        auto* t = teams().if_contains(std::to_string(id));
        return t && t->is_object() ? &t->get_object() : nullptr;
    }
    json::object* mine() { return own.contains("TeamId") ? team(numberIn(own, "TeamId")) : nullptr; }
};

// Fills the context and returns the answer to send when something fails, or nothing when the
// handler may go on. Handlers therefore call it first and pass a returned answer straight on.
std::optional<json::object> open(Call& call, Ctx& c) {
    auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    c.role = *role;
    c.kind = call.number("ActivityType");
    if (!validKind(c.kind)) return refused(call, "活动不存在", "No such team activity.");
    c.rule = ruleOf(call, c.kind);
    c.hall = hallOf(call, role->serverId, c.kind);
    c.own = ownOf(call, *role, c.kind);
    // A team id whose team has left the hall is dropped, so past this point TeamId is present
    // exactly when mine() finds a team. The change reaches the store with the handler's next save.
    if (c.own.contains("TeamId") && !c.mine()) c.own.erase("TeamId");
    return std::nullopt;
}

void save(const Call& call, Ctx& c) {
    // Membership is written down twice, in the team's Members and in the role's TeamId, so both
    // copies are stored together.
    saveHall(call, c.role.serverId, c.kind, c.hall);
    saveOwn(call, c.role, c.kind, c.own);
}

json::object status(std::int64_t s, json::object more = {}) {
    // The numbers have no common meaning across actions: 2 is an unknown team in join and a full
    // one in accept.
    more["Status"] = s;
    return done(std::move(more));
}

void addApplicants(json::object& team) {
    auto& list = team["Applicants"];
    // A list in which someone waits already is left alone. The three ids, 890901 to 890903, lie
    // above those of the hall's crews, which end at 890164 when MemberLimit is 4.
    if (!list.as_array().empty()) return;
    for (std::int64_t rid : {kScriptedRid + 900, kScriptedRid + 901, kScriptedRid + 902})
        list.as_array().push_back(rid);
}

/// Puts a role or scripted player into a team, using one of its joins.
void enter(json::object& team, std::int64_t rid) {
    // Appending keeps the leader at the front. The caller must have tested for a full team and for
    // a RemainJoinCount of 0, since neither is refused here. A count of 5 becomes 4, while -1
    // stays as it is.
    team["Members"].as_array().push_back(rid);
    drop(team["Applicants"], rid);
    const std::int64_t remain = numberIn(team, "RemainJoinCount");
    if (remain > 0) team["RemainJoinCount"] = remain - 1;
}

std::string nickname(const Call& call, const Role& role) {
    return textIn(social::senderOf(call, role.roleId, role.serverId), "Nickname");
}

bool full(const Ctx& c, const json::object& team) {
    return std::int64_t(team.at("Members").as_array().size()) >= c.rule.memberLimit;
}

// 12801
json::object create(Call& call) {
    Ctx c;
    if (auto no = open(call, c)) return *no;
    if (c.mine()) return status(2);
    const std::string name = call.text("TeamName");
    // The length is counted in bytes: 48 allows 48 Latin letters, but about 16 Chinese characters,
    // which mostly take three bytes each in UTF-8. Status 4 stands for a bad name, 1 for one in
    // use and 2 for a role that has a team.
    if (name.empty() || name.size() > 48) return status(4);
    for (const auto& kv : c.teams())
        if (namedAs(kv.value().as_object(), name)) return status(1);
    json::array remain;
    // The first team is free because HasCreated is not set yet. Payment comes after the other
    // checks, so a refused name costs nothing, and a failed payment returns before the hall is
    // touched.
    if (numberIn(c.own, "HasCreated") && !economy::spend(call, c.role, 1, c.rule.createDiamond, remain))
        return refused(call, "元宝不足", "Not enough gold.");
    const std::int64_t id = numberIn(c.hall, "NextId");
    c.hall["NextId"] = id + 1;
    json::object team{{"TeamId", id},
                      {"TeamName", name},
                      {"Declaration", call.text("Declaration")},
                      {"PowerRequire", call.number("PowerRequired")},
                      {"RecruitStatus", call.number("RecruitStatus") == 1 ? 1 : 0},
                      {"VoyageStatus", 0},
                      {"KickCount", 0},
                      {"RemainJoinCount", c.rule.joinLimit},
                      {"Members", json::array{c.role.roleId}},
                      {"Scores", json::object{}},
                      {"Applicants", json::array{}},
                      {"Invited", json::array{}}};
    // Done before the team is copied into the hall, so the applicants are stored with it and the
    // record below reports them.
    if (numberIn(team, "RecruitStatus") == 1) addApplicants(team);
    c.teams()[std::to_string(id)] = team;
    c.own["TeamId"] = id;
    c.own["HasCreated"] = 1;
    // Invitations of this kind are of no use to a role that has a team, so the list is emptied as
    // it is in join and acceptInvite.
    c.own["Invites"] = json::array{};
    save(call, c);
    const auto record = myTeamRecord(call, team, c.role.serverId);
    social::postTeamNotice(call, c.role.serverId, c.kind, record,
                           {{"OprType", 1}, {"NickName", nickname(call, c.role)}, {"Name", name}});
    return status(0, {{"MyTeam", record}, {"RemainList", std::move(remain)}});
}

// With a JoinCD of 7200 and a quit at 1000 the role has to wait until 8200; at 8200 itself it may
// join.
bool coolingDown(const Ctx& c, const Call& call) { return numberIn(c.own, "QuitTime") + c.rule.joinCd > call.now; }

// 12802
json::object join(Call& call) {
    Ctx c;
    if (auto no = open(call, c)) return *no;
    // Status 3 hands back the team the role is in. After it, 2 stands for an unknown team, 1 for a
    // full one and 4 for one whose joins are used up.
    if (auto* mine = c.mine()) return status(3, {{"MyTeam", myTeamRecord(call, *mine, c.role.serverId)}});
    auto* team = c.team(call.number("TeamId"));
    if (!team) return status(2);
    if (full(c, *team)) return status(1);
    if (numberIn(*team, "RemainJoinCount") == 0) return status(4);
    if (coolingDown(c, call)) return refused(call, "离队冷却中", "You left a team too recently.");
    if (numberIn(*team, "RecruitStatus") == 1) {
        // Applying does not make the role a member: its rid waits in Applicants, its own part gets
        // no TeamId, and RecruitStatus 1 in the answer tells the client so. Applying again adds no
        // second entry.
        if (!holds(team->at("Applicants"), c.role.roleId)) (*team)["Applicants"].as_array().push_back(c.role.roleId);
        save(call, c);
        return status(0, {{"RecruitStatus", 1}});
    }
    enter(*team, c.role.roleId);
    c.own["TeamId"] = team->at("TeamId");
    c.own["Invites"] = json::array{};
    save(call, c);
    const auto record = myTeamRecord(call, *team, c.role.serverId);
    social::postTeamNotice(
        call, c.role.serverId, c.kind, record,
        {{"OprType", 2}, {"Name", nickname(call, c.role)}, {"Fleet", call.nameIn(*team, "TeamName")}});
    return status(0, {{"RecruitStatus", 0}, {"MyTeam", record}});
}

std::optional<json::object> leaderTeam(Call& call, Ctx& c, json::object*& team) {
    // Hands the role's team back through `team`. The id in the request must be that of the role's
    // own team, so a request about a former team is not applied to the present one, and the role
    // must be the front member.
    team = c.mine();
    if (!team || numberIn(*team, "TeamId") != call.number("TeamId"))
        return refused(call, "你不在该队伍中", "You are not in that team.");
    if (team->at("Members").as_array().front().to_number<std::int64_t>() != c.role.roleId)
        return refused(call, "只有队长可以操作", "Only the leader may do that.");
    return std::nullopt;
}

// 12803: a scripted applicant may have been taken by another team meanwhile (every fourth one).
json::object accept(Call& call) {
    Ctx c;
    if (auto no = open(call, c)) return *no;
    json::object* team = nullptr;
    if (auto no = leaderTeam(call, c, team)) return *no;
    const std::int64_t rid = call.number("MemberRid");
    // A rid that is not waiting gives 3. A full team gives 2 with its present members, and one
    // without joins left gives 4; in both cases the applicant stays in the list.
    if (!holds(team->at("Applicants"), rid)) return status(3);
    if (full(c, *team)) return status(2, {{"MemberList", memberList(call, *team, c.role.serverId)}});
    if (numberIn(*team, "RemainJoinCount") == 0) return status(4);
    enter(*team, rid);
    save(call, c);
    return status(0, {{"MemberList", memberList(call, *team, c.role.serverId)}});
}

// 12804
json::object invite(Call& call) {
    Ctx c;
    if (auto no = open(call, c)) return *no;
    json::object* team = nullptr;
    if (auto no = leaderTeam(call, c, team)) return *no;
    if (full(c, *team)) return status(4);
    if (numberIn(*team, "RemainJoinCount") == 0) return status(5);
    const std::int64_t rid = call.number("MemberRid");
    if (holds(team->at("Members"), rid)) return status(3);
    // Invited is the team's own note, which candidates turns into IsInvited. An invitation takes
    // up no place in the team and uses none of its joins.
    if (!holds(team->at("Invited"), rid)) (*team)["Invited"].as_array().push_back(rid);
    if (!scripted(rid) && rid != c.role.roleId) {
        if (auto other = call.store.featureState(rid, "role")) {
            Role invitee{.roleId = rid, .serverId = c.role.serverId};
            auto theirs = ownOf(call, invitee, c.kind);
            if (!holds(theirs["Invites"], numberIn(*team, "TeamId")))
                theirs["Invites"].as_array().push_back(
                    json::object{{"TeamId", team->at("TeamId")}, {"From", c.role.roleId}});
            saveOwn(call, invitee, c.kind, theirs);
        }
    }
    save(call, c);
    return status(0);
}

// 12805
json::object acceptInvite(Call& call) {
    Ctx c;
    if (auto no = open(call, c)) return *no;
    // Status 1 means the role has a team, 3 that the team is unknown, 2 that it is full and 6 that
    // its joins are used up.
    if (c.mine()) return status(1);
    auto* team = c.team(call.number("TeamId"));
    if (!team) return status(3);
    if (full(c, *team)) return status(2);
    if (numberIn(*team, "RemainJoinCount") == 0) return status(6);
    // The role enters at once whatever RecruitStatus says. All its waiting invitations of this
    // kind are then cleared, not just the one for this team.
    enter(*team, c.role.roleId);
    c.own["TeamId"] = team->at("TeamId");
    c.own["Invites"] = json::array{};
    save(call, c);
    return status(0);
}

// 12806
json::object kick(Call& call) {
    Ctx c;
    if (auto no = open(call, c)) return *no;
    json::object* team = nullptr;
    if (auto no = leaderTeam(call, c, team)) return *no;
    const std::int64_t rid = call.number("MemberRid");
    if (rid == c.role.roleId || !holds(team->at("Members"), rid)) return refused(call, "成员不存在", "No such member.");
    const bool counted = c.kind == kHorseRace || numberIn(*team, "VoyageStatus") == 1;
    json::array remain;
    // With a KickLimit of 2 the first two counted kicks are free and the third is paid. The
    // payment stands last in the condition, so gold is spent only when the kick counts and the
    // limit is reached; if it fails, the member stays.
    if (counted && numberIn(*team, "KickCount") >= c.rule.kickLimit &&
        !economy::spend(call, c.role, 1, c.rule.kickDiamond, remain))
        return refused(call, "元宝不足", "Not enough gold.");
    drop((*team)["Members"], rid);
    if (counted) (*team)["KickCount"] = numberIn(*team, "KickCount") + 1;
    // A kicked role's own part has to change too, or it would go on naming this team. QuitTime
    // starts its cooldown as if it had left by itself. The part is saved apart because c.own
    // belongs to the leader.
    if (!scripted(rid)) {
        Role member{.roleId = rid, .serverId = c.role.serverId};
        auto theirs = ownOf(call, member, c.kind);
        theirs.erase("TeamId");
        theirs["QuitTime"] = call.now;
        saveOwn(call, member, c.kind, theirs);
    }
    save(call, c);
    return done({{"MemberList", memberList(call, *team, c.role.serverId)}, {"RemainList", std::move(remain)}});
}

json::object leave(Call& call, bool leader) {
    Ctx c;
    if (auto no = open(call, c)) return *no;
    auto* team = c.mine();
    if (!team || numberIn(*team, "TeamId") != call.number("TeamId"))
        return refused(call, "你不在该队伍中", "You are not in that team.");
    // A role that sends the action meant for the other rank is refused, so a leader cannot go the
    // member's way and leave the team standing.
    const bool isLeader = team->at("Members").as_array().front().to_number<std::int64_t>() == c.role.roleId;
    if (isLeader != leader) return refused(call, "操作不符", "Wrong leave action.");
    // Score and name are read now because disbanding erases the team, after which the pointer may
    // no longer be used.
    const std::int64_t score = scoreIn(*team, c.role.roleId);
    const auto fleet = call.nameIn(*team, "TeamName");
    if (leader) {
        // The other roles of a disbanded team lose their TeamId but get no QuitTime, so disbanding
        // starts no cooldown for them; the leader gets one below. The team is erased after the
        // loop, since the loop walks its members.
        for (const auto& m : team->at("Members").as_array()) {
            const auto rid = m.to_number<std::int64_t>();
            if (rid == c.role.roleId || scripted(rid)) continue;
            Role member{.roleId = rid, .serverId = c.role.serverId};
            auto theirs = ownOf(call, member, c.kind);
            theirs.erase("TeamId");
            saveOwn(call, member, c.kind, theirs);
        }
        c.teams().erase(std::to_string(numberIn(*team, "TeamId")));
    } else {
        drop((*team)["Members"], c.role.roleId);
    }
    // The members who stay read that the player left.
    std::optional<json::object> stays;
    // Built after the member was dropped, so the record lists those who remain. For a disbanded
    // team there is nobody to tell and no team left to read.
    if (!leader) stays = myTeamRecord(call, *team, c.role.serverId);
    c.own.erase("TeamId");
    c.own["QuitTime"] = call.now;
    save(call, c);
    if (stays)
        social::postTeamNotice(call, c.role.serverId, c.kind, *stays,
                               {{"OprType", 3}, {"Name", nickname(call, c.role)}, {"Fleet", fleet}});
    return done({{"MyScore", score}, {"QuitTime", call.now}});
}

json::object leaderLeaves(Call& call) { return leave(call, true); }
json::object memberLeaves(Call& call) { return leave(call, false); }

// 12809
json::object reject(Call& call) {
    Ctx c;
    if (auto no = open(call, c)) return *no;
    json::object* team = nullptr;
    if (auto no = leaderTeam(call, c, team)) return *no;
    // IsAll empties the list in one go; otherwise a rid that is not waiting changes nothing.
    if (call.number("IsAll") == 1)
        (*team)["Applicants"] = json::array{};
    else
        drop((*team)["Applicants"], call.number("MemberRid"));
    save(call, c);
    return done();
}

bool passes(const json::object& row, const json::value* filters) {
    // Without a filter list each row passes. Several filters must hold together, so 2 and 3 at
    // once let nothing through, and ids other than 1 to 4 are ignored.
    const auto* list = filters ? filters->if_array() : nullptr;
    if (!list) return true;
    for (const auto& f : *list) {
        const auto id = f.to_number<std::int64_t>();
        if (id == 1 && numberIn(row, "PowerRequire") == 0) return false;
        if (id == 2 && numberIn(row, "RecruitStatus") != 0) return false;
        if (id == 3 && numberIn(row, "RecruitStatus") != 1) return false;
        if (id == 4 && numberIn(row, "MemberCount") >= 4) return false;
    }
    return true;
}

// 12810: filters 1 a power requirement is set, 2 open teams, 3 teams by application, 4 teams with free places.
json::object page(Call& call) {
    Ctx c;
    if (auto no = open(call, c)) return *no;
    std::vector<json::object> rows;
    for (const auto& kv : c.teams()) {
        auto row = listRow(call, kv.value().as_object(), c.role.serverId, c.role.roleId);
        if (passes(row, call.data.if_contains("SortList"))) rows.push_back(std::move(row));
    }
    // Highest id first puts the teams made by roles, numbered from 500 past the base, above the
    // scripted ones.
    std::stable_sort(rows.begin(), rows.end(), [](const json::object& a, const json::object& b) {
        return numberIn(a, "TeamId") > numberIn(b, "TeamId");
    });
    // StartIndex counts from 1 over the filtered rows: 16 with a TeamCount of 15 gives rows 16 to
    // 30. The count is held between 1 and 50, and a start past the end gives an empty list.
    const std::int64_t from = std::max<std::int64_t>(1, call.number("StartIndex", 1));
    const std::int64_t count = std::clamp<std::int64_t>(call.number("TeamCount", 15), 1, 50);
    json::array list;
    for (std::int64_t i = from; i < from + count && i <= std::int64_t(rows.size()); ++i)
        list.push_back(rows[std::size_t(i - 1)]);
    // Looking at the list also stores the hall, so one that was built for this call is kept from
    // now on.
    save(call, c);
    return done({{"TeamList", std::move(list)}, {"QuitTime", numberIn(c.own, "QuitTime")}});
}

// 12811
json::object mine(Call& call) {
    Ctx c;
    if (auto no = open(call, c)) return *no;
    auto* team = c.mine();
    // A teamless role gets a successful answer without MyTeam, not a refusal.
    if (!team) return done();
    return done({{"MyTeam", myTeamRecord(call, *team, c.role.serverId)}});
}

// 12812
json::object applicants(Call& call) {
    Ctx c;
    if (auto no = open(call, c)) return *no;
    json::object* team = nullptr;
    if (auto no = leaderTeam(call, c, team)) return *no;
    json::array list;
    for (const auto& a : team->at("Applicants").as_array())
        list.push_back(memberCard(call, a.to_number<std::int64_t>(), c.role.serverId));
    return done({{"ApplyList", std::move(list)}});
}

// 12813: friends are the role's friends and the scripted players; the stand-in has no alliances.
json::object candidates(Call& call) {
    Ctx c;
    if (auto no = open(call, c)) return *no;
    json::object* team = nullptr;
    if (auto no = leaderTeam(call, c, team)) return *no;
    json::array list;
    // Types other than 1 give an empty list. Friends come first in their own order, and a scripted
    // player is added unless already among them, so none of them is listed twice.
    if (call.number("Type") == 1) {
        std::vector<std::int64_t> rids;
        if (auto circle = call.store.featureState(c.role.roleId, "friends"))
            if (const auto* f = circle->if_contains("Friends"); f && f->is_array())
                for (const auto& r : f->get_array()) rids.push_back(r.to_number<std::int64_t>());
        for (const auto& p : social::scriptedPlayers())
            if (std::find(rids.begin(), rids.end(), p.rid) == rids.end()) rids.push_back(p.rid);
        for (auto rid : rids) {
            if (holds(team->at("Members"), rid)) continue;
            json::object card;
            if (const auto* p = social::scriptedPlayer(rid)) {
                // scriptedMember works a name out of the distance to kScriptedRid, so it gets that
                // first id as a pattern, and the player's own rid, name, level and power are put
                // over the result.
                card = scriptedMember(call, kScriptedRid);
                card["Rid"] = rid;
                card["Nickname"] = p->nickname(call);
                card["Lv"] = p->lv;
                card["TotalPower"] = p->power;
            } else {
                card = memberCard(call, rid, c.role.serverId);
            }
            card["IsInvited"] = holds(team->at("Invited"), rid) ? 1 : 0;
            list.push_back(std::move(card));
        }
    }
    return done({{"List", std::move(list)}});
}

// 12814: the ranks of roles and teams by score (the stand-in keeps scores within teams only).
json::object ranks(Call& call) {
    Ctx c;
    if (auto no = open(call, c)) return *no;
    std::vector<std::pair<std::int64_t, json::object>> teamRows;
    for (const auto& kv : c.teams()) {
        const auto& t = kv.value().as_object();
        std::int64_t sum = 0;
        // The sum runs over the present members, so the points of someone who left or was kicked
        // no longer count for the team.
        for (const auto& m : t.at("Members").as_array()) sum += scoreIn(t, m.to_number<std::int64_t>());
        teamRows.push_back({sum, {{"Name", call.nameIn(t, "TeamName")}, {"Score", sum}}});
    }
    std::stable_sort(teamRows.begin(), teamRows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    json::array teamList;
    std::int64_t myTeamRank = 0, myTeamScore = 0;
    auto* mineTeam = c.mine();
    // The list stops at 50 teams, and the role's team is looked for within it; outside it, rank
    // and score stay 0.
    for (std::size_t i = 0; i < teamRows.size() && i < 50; ++i) {
        auto row = teamRows[i].second;
        row["Rank"] = std::int64_t(i + 1);
        // The rows carry no team id, so the role's team is recognised by its name. This relies on
        // create refusing a name that is in use.
        if (mineTeam && row["Name"] == json::value(call.nameIn(*mineTeam, "TeamName")))
            myTeamRank = std::int64_t(i + 1), myTeamScore = teamRows[i].first;
        teamList.push_back(std::move(row));
    }
    // For a teamless role the points come from MyScore, where addScore puts them while there is no
    // team.
    const std::int64_t myScore = mineTeam ? scoreIn(*mineTeam, c.role.roleId) : numberIn(c.own, "MyScore");
    json::array roleList;
    // The role list holds the asking role alone; RoleRank in the answer stays 0 until it has
    // points.
    roleList.push_back(json::object{{"Name", c.role.name}, {"Score", myScore}, {"Rank", 1}});
    return done({{"RankData", json::object{{"RoleRankList", std::move(roleList)},
                                           {"RoleScore", myScore},
                                           {"RoleRank", myScore > 0 ? 1 : 0},
                                           {"GetRoleAward", numberIn(c.own, "GotRoleAward")},
                                           {"TeamRankList", std::move(teamList)},
                                           {"TeamScore", myTeamScore},
                                           {"TeamRank", myTeamRank},
                                           {"GetTeamAward", numberIn(c.own, "GotTeamAward")}}}});
}

// 12815: a rank award, once the activity's award period has begun.
json::object claimRank(Call& call) {
    Ctx c;
    if (auto no = open(call, c)) return *no;
    if (actions::activityWindows::phaseOf(call, c.role, activityName(c.kind)) != "award")
        return refused(call, "尚未到领奖时间", "Awards come when the event ends.");
    // The two awards are marked apart, so claiming one leaves the other open. RankType 1 is the
    // team's, and other values are taken as the role's.
    const char* key = call.number("RankType") == 1 ? "GotTeamAward" : "GotRoleAward";
    if (numberIn(c.own, key)) return refused(call, "已领取", "Already claimed.");
    // The mark is set on the working copy and stored by the save after the grant; a second claim
    // then ends at the test above.
    c.own[key] = 1;
    json::array remain;
    economy::grant(call, c.role, {{.itemId = 1, .num = 100}}, remain);
    save(call, c);
    return done({{"RemainList", std::move(remain)}});
}

// 12816
json::object voyage(Call& call) {
    Ctx c;
    if (auto no = open(call, c)) return *no;
    // Answers for a team of the hall whether or not the role belongs to it; an unknown id reads as
    // 0, the same as a team in port.
    auto* team = c.team(call.number("TeamId"));
    return done({{"VoyageStatus", team ? numberIn(*team, "VoyageStatus") : 0}});
}

void dropInvite(json::object& own, std::int64_t teamId) {
    auto& list = own["Invites"];
    // A list that is missing or not an array is replaced, so that as_array below has an array to
    // work on.
    if (!list.is_array()) list = json::array{};
    auto& a = list.as_array();
    a.erase(std::remove_if(a.begin(), a.end(),
                           [teamId](const json::value& v) { return numberIn(v.as_object(), "TeamId") == teamId; }),
            a.end());
}

// 12817
json::object decline(Call& call) {
    Ctx c;
    if (auto no = open(call, c)) return *no;
    dropInvite(c.own, call.number("TeamId"));
    // This mark stops scriptedInvite for the kind from then on, whichever team's invitation was
    // declined.
    c.own["Declined"] = 1;
    save(call, c);
    return done();
}

/// A teamless role of a running team activity is invited once by a scripted team.
void scriptedInvite(const Call& call, const Role& role, std::int64_t kind) {
    if (actions::activityWindows::phaseOf(call, role, activityName(kind)) != "running") return;
    auto own = ownOf(call, role, kind);
    // A role that has a team, has declined once or has had the scripted invitation is passed over.
    // ScriptedInvite is set below even if the role lets the invitation lie, so the next poll does
    // not add it again.
    if (own.contains("TeamId") || numberIn(own, "Declined") || numberIn(own, "ScriptedInvite")) return;
    auto hall = hallOf(call, role.serverId, kind);
    // This is the hall's first team, and the sender is its captain: kScriptedRid + 4 is 890005,
    // the leader that hallOf gives team 1.
    const std::int64_t id = kind / 10000 * 100000 + 1;
    if (!hall["Teams"].as_object().contains(std::to_string(id))) return;
    own["Invites"].as_array().push_back(json::object{{"TeamId", id}, {"From", kScriptedRid + 4}});
    own["ScriptedInvite"] = 1;
    // Stores the hall as well, so that the team named in the invitation is kept and not just built
    // for this call.
    saveHall(call, role.serverId, kind, hall);
    saveOwn(call, role, kind, own);
}

// 12818: `ActivityType` comes as text.
json::object invitations(Call& call) {
    Ctx c;
    if (auto no = open(call, c)) return *no;
    json::array list;
    auto& invites = c.own["Invites"];
    if (!invites.is_array()) invites = json::array{};
    for (const auto& inv : invites.as_array()) {
        const auto& i = inv.as_object();
        auto* team = c.team(numberIn(i, "TeamId"));
        // An invitation whose team has gone is left out of the answer but stays in the role's
        // stored list, as this action saves nothing.
        if (!team) continue;
        auto row = memberCard(call, numberIn(i, "From"), c.role.serverId);
        row["Avatar"] = row["ChatAvatar"];
        row["TeamId"] = team->at("TeamId");
        row["TeamName"] = call.nameIn(*team, "TeamName");
        row["MemberCount"] = std::int64_t(team->at("Members").as_array().size());
        // The card came with the inviter's power; here it is replaced by the sum over the whole
        // team.
        row["TotalPower"] = listRow(call, *team, c.role.serverId, c.role.roleId).at("TotalPower");
        list.push_back(std::move(row));
    }
    return done({{"InviteList", std::move(list)}, {"QuitTime", numberIn(c.own, "QuitTime")}});
}

// 12819
json::object recruit(Call& call) {
    Ctx c;
    if (auto no = open(call, c)) return *no;
    json::object* team = nullptr;
    if (auto no = leaderTeam(call, c, team)) return *no;
    const std::int64_t s = call.number("RecruitStatus");
    // Status 1 means a value other than 0 and 1, and the team keeps its setting.
    if (s != 0 && s != 1) return status(1);
    (*team)["RecruitStatus"] = s;
    // Switching to applications brings in the scripted three if the list is empty. Switching back
    // to open teams leaves those who wait in the list, where the leader can still accept them.
    if (s == 1) addApplicants(*team);
    save(call, c);
    return status(0);
}

void poll(Call& call, const Role& role, json::object& keys) {
    json::object invites;
    for (std::int64_t kind : {kFleet, kHorseRace}) {
        // The own part is read after scriptedInvite may have written it, so a new invitation shows
        // in the same poll. TeamInvite maps a kind to its number of invitations; a kind without
        // one is left out, and so is the key when neither kind has one.
        scriptedInvite(call, role, kind);
        const auto own = ownOf(call, role, kind);
        const auto* list = own.if_contains("Invites");
        if (list && list->is_array() && !list->get_array().empty())
            invites[kindKey(kind)] = std::int64_t(list->get_array().size());
    }
    if (!invites.empty()) keys["TeamInvite"] = std::move(invites);
}

}  // namespace

std::optional<json::object> myTeamOf(const Call& call, const Role& role, std::int64_t kind) {
    const auto own = ownOf(call, role, kind);
    // Unlike open, this does not clean up a TeamId whose team is gone; it reports no team and
    // leaves the store as it is.
    if (!own.contains("TeamId")) return std::nullopt;
    auto hall = hallOf(call, role.serverId, kind);
    const auto* team = hall["Teams"].as_object().if_contains(std::to_string(numberIn(own, "TeamId")));
    if (!team) return std::nullopt;
    return myTeamRecord(call, team->as_object(), role.serverId);
}

std::int64_t quitTimeOf(const Call& call, const Role& role, std::int64_t kind) {
    return numberIn(ownOf(call, role, kind), "QuitTime");
}

bool hasCreated(const Call& call, const Role& role, std::int64_t kind) {
    return numberIn(ownOf(call, role, kind), "HasCreated") != 0;
}

std::int64_t addScore(const Call& call, const Role& role, std::int64_t kind, std::int64_t points) {
    auto own = ownOf(call, role, kind);
    auto hall = hallOf(call, role.serverId, kind);
    auto* team = hall["Teams"].as_object().if_contains(std::to_string(numberIn(own, "TeamId")));
    // Points earned without a team, or under a TeamId whose team is gone, go to MyScore in the
    // role's own part; otherwise they go to the team's Scores. The result is the new total of the
    // place that was written: 20 points on top of 30 return 50.
    if (!own.contains("TeamId") || !team) {
        own["MyScore"] = numberIn(own, "MyScore") + points;
        saveOwn(call, role, kind, own);
        return numberIn(own, "MyScore");
    }
    auto& scores = team->as_object()["Scores"].as_object();
    const std::string key = std::to_string(role.roleId);
    scores[key] = numberIn(scores, key) + points;
    const std::int64_t now = numberIn(scores, key);
    saveHall(call, role.serverId, kind, hall);
    return now;
}

void setVoyage(const Call& call, const Role& role, std::int64_t kind, std::int64_t status) {
    const auto own = ownOf(call, role, kind);
    auto hall = hallOf(call, role.serverId, kind);
    auto* team = hall["Teams"].as_object().if_contains(std::to_string(numberIn(own, "TeamId")));
    // Without a team there is nothing to mark and nothing is saved. The status has an effect
    // beyond display: while a fleet's is 1, kick counts against the limit.
    if (!own.contains("TeamId") || !team) return;
    team->as_object()["VoyageStatus"] = status;
    saveHall(call, role.serverId, kind, hall);
}

}  // namespace ost::standin::teams

namespace ost::standin::actions {

void teams(Registry& registry) {
    using namespace ost::standin::teams;
    // The poll share lets invitations reach a role that has not asked for them. Among the actions
    // below, 12807 and 12808 both lead to leave and differ in the rank they expect.
    registry.pollShare("teams", poll);
    registry.actions(
        game::kService,
        {
            {"12801", create},       {"12802", join},        {"12803", accept},       {"12804", invite},
            {"12805", acceptInvite}, {"12806", kick},        {"12807", leaderLeaves}, {"12808", memberLeaves},
            {"12809", reject},       {"12810", page},        {"12811", mine},         {"12812", applicants},
            {"12813", candidates},   {"12814", ranks},       {"12815", claimRank},    {"12816", voyage},
            {"12817", decline},      {"12818", invitations}, {"12819", recruit},
        });
}

}  // namespace ost::standin::actions
