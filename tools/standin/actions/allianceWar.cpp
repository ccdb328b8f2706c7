// The alliance war: one war a server, on a stage clock that a test sets (control op "allianceWarStage"), over the
// server's alliances in group 1 with two rebel camps held by no one. A member joins by saving his first line-up;
// his line-up ministers attack the other fortresses in the war stages, each attack costing one strength and taking
// ten points of the fortress's blood; strength is bought back with silver or gold by the war's restore table. The
// alliance's food and gold contributions raise its food and gold stages and with them the members' blood.
// The rankings are reckoned from the attack records and the contributions as they stand; a guess is settled once
// the war stage that it was placed for has ended, and its points buy from the guessing store.

#include <algorithm>

#include "standin/actions/court.hpp"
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

// The highest stage that setStage accepts. Reaching it keeps the war's winner, and it is also the
// stage at which guesses of guess stage 2 are settled.
constexpr std::int64_t kLastStage = 12;
// Counted in percent points of a fortress's blood, which starts at 100, so ten attacks bring a
// fortress down.
constexpr std::int64_t kDamagePerAttack = 10;
constexpr std::int64_t kEnrolLevel = 60;
// The size of the line-up that lineupOf makes up for a role: four rows of four. It has to agree
// with the bounds in saveLineup, which takes rows 1 to 4 with at most four ministers each.
constexpr std::size_t kLineup = 16;
// Both ends are included: useBag takes 701 and 709 and refuses 700 and 710.
constexpr std::int64_t kFirstBag = 701, kLastBag = 709;
constexpr const char* kCamps[][2] = {{"叛军营寨", "Rebel Camp"}, {"山贼寨", "Bandit Fort"}};

// Server-wide state lies in the store under the negated server id, so server 3 uses key -3. The
// alliance state is read under the same key, so changing the rule here would lose both the war and
// the list of alliances.
std::int64_t serverKey(std::int64_t serverId) { return -serverId; }

// The war stages are every third one from 2 on. The guessing hangs on the same numbers: guess
// stage 1 is open in 7 and 8 and settled from 9, guess stage 2 is open in 10 and 11 and settled at
// 12, so a change here must be carried into guessStageOf and settled.
bool warTime(std::int64_t stage) { return stage == 2 || stage == 5 || stage == 8 || stage == 11; }

/// The server's war {Id, Stage, IsSuspend, Start, End, Roles: {rid: share}, Blood: {guid: percent},
/// Stores: {guid: {TotalFood, TotalDiamond}}, Records: [...]}; a new war signs up and its war stage starts in an hour.
json::object warOf(const Call& call, std::int64_t serverId) {
    // The caller gets a copy, and what it changes is lost unless it passes the object to saveWar.
    // The presence of "Stage" marks a record as a complete war, so the fields set below can be
    // read with at() by the handlers.
    auto w = call.store.featureState(serverKey(serverId), "allianceWar").value_or(json::object{});
    if (w.contains("Stage")) return w;
    // The new war exists only in memory until a caller saves it. Its times are reckoned from this
    // call, one hour to the start and one more to the end, so they become fixed with the first
    // save. "Winners", "Invasions" and "GuessRecords" are not set here; the code that uses them
    // must cope with their absence.
    w = {{"Id", 1},
         {"Stage", 1},
         {"IsSuspend", 0},
         {"Start", call.now + 3600},
         {"End", call.now + 7200},
         {"Roles", json::object()},
         {"Blood", json::object()},
         {"Stores", json::object()},
         {"Records", json::array()},
         {"Guesses", json::object()}};
    return w;
}
// Replaces the whole record, so `w` must be the complete object that came from warOf and not a
// part of it.
void saveWar(const Call& call, std::int64_t serverId, const json::object& w) {
    call.store.setFeatureState(serverKey(serverId), "allianceWar", w);
}

// Returns the child object itself, not a copy, so writing through the result changes `o`. A
// missing key is created, and a value of another kind is replaced by an empty object, which means
// that even a plain lookup can add a key.
json::object& objectIn(json::object& o, std::string_view key) {
    auto& v = o[key];
    if (!v.is_object()) v = json::object();
    return v.get_object();
}

/// The server's alliances as the alliance feature keeps them.
json::array alliancesOf(const Call& call, std::int64_t serverId) {
    // Gives a copy, and an empty array when the server has no alliance state or its list is
    // malformed, so callers can loop without a check. The war only reads this state; nothing in
    // the war code writes it back.
    const auto state = call.store.featureState(serverKey(serverId), "alliance").value_or(json::object{});
    const auto* list = state.if_contains("Alliances");
    return list && list->is_array() ? list->get_array() : json::array();
}

std::string nameOf(const Call& call, const json::object& a) { return call.nameIn(a); }

// Searches every alliance's member list and returns the first that holds the role. Entries without
// a member array are passed over, and a role in no alliance gives nullopt. Membership is looked up
// anew on each call, so a role that changes alliance acts for the new one at once.
std::optional<json::object> allianceOfRole(const Call& call, std::int64_t serverId, std::int64_t rid) {
    for (const auto& a : alliancesOf(call, serverId)) {
        const auto* o = a.if_object();
        const auto* members = o ? o->if_contains("Members") : nullptr;
        if (!members || !members->is_array()) continue;
        for (const auto& m : members->get_array())
            if (m.is_object() && numberIn(m.get_object(), "RoleId") == rid) return *o;
    }
    return std::nullopt;
}

// One side of the war as reckoned for a single call; it is not stored. What lasts, such as blood
// and attack records, is keyed by `guid`. `members` keeps the order of the alliance's list, whose
// first entry is named as defender and as leader, and it stays empty for the camps.
struct Fortress {
    std::string guid, name;
    std::int64_t isAI = 0, flagId = 0;
    std::vector<std::int64_t> members;
};

/// Group 1: the server's alliances, then the camps.
std::vector<Fortress> fortressesOf(const Call& call, std::int64_t serverId) {
    // The order of this list carries meaning: it gives the Position in reports and the Index of a
    // bet, and it breaks ties when fortresses are sorted by blood. Alliances therefore come first
    // in stored order and the camps last.
    std::vector<Fortress> out;
    for (const auto& a : alliancesOf(call, serverId)) {
        const auto* o = a.if_object();
        if (!o) continue;
        Fortress f{.guid = textIn(*o, "AllianceGuid"), .name = nameOf(call, *o), .flagId = numberIn(*o, "FlagId")};
        if (const auto* members = o->if_contains("Members"); members && members->is_array())
            for (const auto& m : members->get_array())
                if (m.is_object()) f.members.push_back(numberIn(m.get_object(), "RoleId"));
        out.push_back(std::move(f));
        // At most seven alliances take part, which with the two camps makes nine fortresses. The
        // test follows the push, so the seventh is still included, and skipped malformed entries
        // do not count.
        if (out.size() == 7) break;
    }
    // The guids "camp1" and "camp2" are built from the position in kCamps, and the camps' blood is
    // stored under them. Reordering the table during a war would hand one camp's blood to the
    // other. Because the camps are added every time, the list is never empty.
    for (std::size_t i = 0; i < std::size(kCamps); ++i)
        out.push_back(
            {.guid = "camp" + std::to_string(i + 1), .name = call.say(kCamps[i][0], kCamps[i][1]), .isAI = 1});
    return out;
}

// A fortress has no blood entry until someone asks for it; the first look writes 100. That is why
// `w` must be changeable even in handlers that only read, and why an alliance founded in the
// middle of a war enters with full blood.
std::int64_t bloodOf(json::object& w, const std::string& guid) {
    auto& blood = objectIn(w, "Blood");
    if (!blood.contains(guid)) blood[guid] = 100;
    return numberIn(blood, guid);
}

// Creates an empty share for a role that has none, even when the caller only wants to look. A key
// in "Roles" therefore does not prove that the role takes part; joined has to be asked.
json::object& shareOf(json::object& w, std::int64_t rid) { return objectIn(objectIn(w, "Roles"), std::to_string(rid)); }

// The code relies on a missing WarStatus reading as 0, which means not joined. saveLineup sets 1
// and lockLineup sets 2, and both count as joined.
bool joined(json::object& w, std::int64_t rid) { return numberIn(shareOf(w, rid), "WarStatus") != 0; }

/// The role's ministers of level 60 or more with their power, strongest first.
std::vector<std::pair<std::int64_t, std::int64_t>> warMinisters(const Call& call, const Role& role) {
    // Reckoned from the role's court at each call, so levels and power are those of the moment and
    // not those at enrolment. A minister below the level is absent, and callers that look up a
    // saved id here must handle not finding it.
    const auto c = court::courtOf(call, role);
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    for (const auto& [id, m] : c.Counsellors)
        if (m.Lv >= kEnrolLevel) out.emplace_back(id, std::int64_t(court::fightOf(call, c, m)));
    // A stable sort keeps ministers of equal power in the court's order, so the line-up made from
    // this list does not change between calls without cause.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return out;
}

/// The role's line-up record: the one saved, else the 16 strongest war ministers in rows of four.
json::object lineupOf(const Call& call, const Role& role, json::object& w) {
    // This list serves twice: its first 16 entries fill a missing line-up, and the whole of it
    // gives the power figures below.
    const auto ministers = warMinisters(call, role);
    auto& share = shareOf(w, role.roleId);
    // The made-up line-up is written into the share, so once the call succeeds it is kept and no
    // longer follows the ministers' strength. It does not set WarStatus, so a role that merely
    // looks at its line-up has not joined.
    if (!share.contains("BattleArry")) {
        json::object rows;
        // Rows are keyed "1" to "4" by i / 4 + 1. With six ministers, places 0 to 3 go to row "1"
        // and places 4 and 5 to row "2"; with none, the line-up is an empty object.
        for (std::size_t i = 0; i < ministers.size() && i < kLineup; ++i) {
            auto& row = rows[std::to_string(i / 4 + 1)];
            if (!row.is_array()) row = json::array();
            row.get_array().push_back(ministers[i].first);
        }
        share["BattleArry"] = rows;
    }
    json::object fight, items;
    for (const auto& [id, power] : ministers) fight[std::to_string(id)] = power;
    if (const auto* bags = share.if_contains("ItemList"); bags && bags->is_object()) items = bags->get_object();
    // The total runs over all war ministers, also those left out of the line-up, and FightList
    // covers the same set. BaseBlood is ten times this total, the same factor that defendersOf
    // uses for a single minister.
    std::int64_t total = 0;
    for (const auto& [id, power] : ministers) total += power;
    const auto record = game::roleRecord(call, role);
    const auto* data = record.if_contains("RoleData");
    // The conditional yields a temporary object, a copy or an empty one, and binding it to a const
    // reference keeps it alive to the end of the function. Without RoleData the level fields are
    // read from the empty object.
    const auto& d = data && data->is_object() ? data->get_object() : json::object();
    return {{"RoleId", role.roleId},
            {"Name", textIn(social::senderOf(call, role.roleId, role.serverId), "Nickname")},
            {"Lv", numberIn(d, "Lv")},
            {"VipLv", numberIn(d, "VipLv")},
            {"TotalFight", total},
            {"BaseBlood", total * 10},
            {"BattleArry", dumpJson(share.at("BattleArry"))},
            {"FightList", fight},
            {"ItemList", items}};
}

// Flattens the saved rows into one list of ids; a share without a line-up gives an empty list, so
// every search in it fails. attack, restore, useBag and crusade use it to check that a minister is
// in the line-up.
std::vector<std::int64_t> lineupIds(const json::object& share) {
    std::vector<std::int64_t> ids;
    const auto* rows = share.if_contains("BattleArry");
    if (!rows || !rows->is_object()) return ids;
    // The row keys are text in JSON. Reading them into a map with number keys puts the rows in
    // numeric order, so a place in the result depends on row and column and not on the order in
    // which the keys were stored.
    for (const auto& [key, row] : fromJson<std::map<std::int64_t, std::vector<std::int64_t>>>(*rows))
        ids.insert(ids.end(), row.begin(), row.end());
    return ids;
}

/// Runs `body` on the server's war and the role's alliance. The readings of the war are open to a player outside
/// every alliance (he watches, with an empty alliance); the rest refuse him.
template <class Body>
json::object withWar(Call& call, Body body, bool watching = false) {
    // Each action on the war passes through here in the same order: role, alliance, war, body,
    // save. The body works on `w` in place and need not save it.
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto alliance = allianceOfRole(call, role->serverId, role->roleId);
    if (!alliance && !watching) return refused(call, "陛下尚未加入联盟", "You are not in an alliance.");
    // A watcher gets an alliance object without "Members", so bodies opened to watchers have to
    // check for that key before they loop over it.
    if (!alliance) alliance = json::object{{"AllianceGuid", ""}, {"Name", ""}};
    auto w = warOf(call, role->serverId);
    // A request that names a war must name the current one, which stops a client with an old war
    // on screen from acting on the new one. Requests without an Id are taken as they are.
    if (call.data.contains("Id") && call.number("Id") != numberIn(w, "Id"))
        return refused(call, "联盟战已更新，请重新进入", "The alliance war has moved on: enter it again.");
    auto answer = body(*role, *alliance, w);
    // Only an answer with Code 0 keeps the changes to `w`, readings included, since those may have
    // filled in blood or shares. A refusal drops them all. Silver, gold and items are changed
    // through other calls and are not undone by this, so a body must finish its checks before it
    // takes payment and must not refuse afterwards.
    if (numberIn(answer, "Code") == 0) saveWar(call, role->serverId, w);
    return answer;
}

// 11651: the war state.
json::object warState(Call& call) {
    return withWar(
        call,
        [&](const Role& role, const json::object& alliance, json::object& w) {
            const auto guid = textIn(alliance, "AllianceGuid");
            // True as soon as one member of the alliance has joined, while IsJoin speaks of the
            // caller alone. A role can thus see IsSignIn 1 with IsJoin 0.
            bool signedIn = false;
            if (const auto* members = alliance.if_contains("Members"); members && members->is_array())
                for (const auto& m : members->get_array())
                    if (m.is_object() && joined(w, numberIn(m.get_object(), "RoleId"))) signedIn = true;
            // Counts what fortressesOf lists, without the camps, so the number stops at seven
            // however many alliances the server has.
            std::int64_t alliances = 0;
            for (const auto& f : fortressesOf(call, role.serverId)) alliances += f.isAI ? 0 : 1;
            json::object answer{{"Id", w.at("Id")},
                                {"Stage", w.at("Stage")},
                                {"Group", 1},
                                {"AllianceJoinNum", alliances},
                                {"WarUTC", json::array{w.at("Start"), w.at("End")}},
                                {"IsJoin", joined(w, role.roleId) ? 1 : 0},
                                {"IsSignIn", signedIn ? 1 : 0},
                                {"IsSuspend", w.at("IsSuspend")}};
            // The last attack on the alliance, and the last attack made by it.
            for (const auto& r : w["Records"].as_array()) {
                // Records are appended as attacks happen, and each match overwrites the field set
                // by the one before, so the latest remains. With no match the field is left out of
                // the answer altogether.
                const auto& o = r.get_object();
                if (textIn(o, "DefendGuid") == guid)
                    answer["DefendInfo"] = json::object{{"Alliance", textIn(o, "Alliance")}};
                if (textIn(o, "Guid") == guid)
                    answer["AttackInfo"] =
                        json::object{{"Role", textIn(o, "Role")}, {"Alliance", textIn(o, "DefendAlliance")}};
            }
            return done(answer);
        },
        true);
}

/// The additions of an alliance's contributions: food stage and gold stage.
struct Stages {
    // An alliance that has given nothing stands at food stage 1 and gold stage 0, both without an
    // addition.
    std::int64_t food = 1, gold = 0;
    std::int64_t foodAddition = 0, goldAddition = 0;
};
// Works everything out from the two totals, so no stage is stored that could fall out of step with
// them. contribute calls it before and after adding a gift to find what the gift brought.
Stages stagesOf(const Call& call, json::object& store) {
    Stages s;
    const auto food = numberIn(store, "TotalFood");
    // Every row whose requirement is met overwrites the result, so the last such row wins. This
    // needs the table to be in rising order of requirement. The addition in a row is cumulative
    // and is taken over, not summed.
    for (const auto& r : call.tables.rows("TcAllianceWarBloodAddition")) {
        const auto& o = r.get_object();
        double need = 0;
        if (const auto* v = o.if_contains("ResourceRequireNum")) jsondetail::readNumber(*v, need);
        if (double(food) >= need)
            s.food = numberIn(o, "Stage"), s.foodAddition = numberIn(o, "ResourceCumulativeAddition");
    }
    // Each gold stage needs 200 more gold, 100 more for every ten stages passed.
    auto gold = numberIn(store, "TotalDiamond");
    // Spends the total stage by stage. 500 gold pays 200 twice and leaves 100, which gives stage
    // 2. The integer division comes before the multiplication, so stages 1 to 10 cost 200 each,
    // 2000 together, and the eleventh costs 300.
    for (;;) {
        const auto need = 200 + s.gold / 10 * 100;
        if (gold < need) break;
        gold -= need;
        ++s.gold;
    }
    std::int64_t perStage = 0;
    jsondetail::readInteger(call.tables.constant("AllianceWarDiamondAddition"), perStage);
    // Both additions are cut down to whole units. For gold the division comes after multiplying by
    // the stage so that fractions can add up: were the constant 50, three stages would give 150 /
    // 100 = 1, where dividing first would give 0.
    s.foodAddition /= 100;
    s.goldAddition = s.gold * perStage / 100;
    return s;
}

// Gives a copy, so contribute has to put the extended list back into the store; an alliance
// without gifts gets an empty list.
json::array reportsOf(json::object& store) {
    const auto* r = store.if_contains("Reports");
    return r && r->is_array() ? r->get_array() : json::array();
}

// 11655: the joined members of the alliance with their line-ups, and its contributions.
json::object enrolment(Call& call) {
    return withWar(call, [&](const Role&, const json::object& alliance, json::object& w) {
        json::array list;
        if (const auto* members = alliance.if_contains("Members"); members && members->is_array())
            for (const auto& m : members->get_array()) {
                const auto rid = numberIn(m.get_object(), "RoleId");
                // The member list comes from the alliance, so members who have not joined are
                // filtered out here, before their court is read. A joined member whose role is no
                // longer in the store is passed over as well.
                if (!joined(w, rid)) continue;
                const auto member = call.store.roleById(rid);
                if (member) list.push_back(lineupOf(call, *member, w));
            }
        // The alliance's store is created by the first reading or gift, keyed by guid. It belongs
        // to the alliance, so a member who leaves does not take the totals along.
        auto& store = objectIn(objectIn(w, "Stores"), textIn(alliance, "AllianceGuid"));
        const auto s = stagesOf(call, store);
        // withWar has already refused a caller without a role, so the result can be dereferenced
        // here.
        const auto rid = game::roleOf(call)->roleId;
        return done({{"BattleArrayList", list},
                     {"ResourceAddition", s.foodAddition},
                     {"DiamondAddition", s.goldAddition},
                     {"ResourceStage", s.food},
                     {"TotalFood", numberIn(store, "TotalFood")},
                     {"DiamondStage", s.gold},
                     {"TotalDiamond", numberIn(store, "TotalDiamond")},
                     {"WarStatus", numberIn(shareOf(w, rid), "WarStatus")},
                     {"ContributionReports", reportsOf(store)}});
    });
}

// 11653: gives food or gold to the alliance's war.
json::object contribute(Call& call) {
    return withWar(call, [&](const Role& role, const json::object& alliance, json::object& w) {
        if (!joined(w, role.roleId)) return refused(call, "请先布阵报名", "Save a line-up to join the war first.");
        // ItemId 1 means gold, and any other value is handled as food. The same choice decides the
        // minimum, the role's field, the store's total and the addition that is reported.
        const auto item = call.number("ItemId");
        const auto num = call.number("Num");
        std::int64_t least = 0;
        jsondetail::readInteger(call.tables.constant(item == 1 ? "AllianceWarLeastDiamond" : "AllianceWarLeastGrain"),
                                least);
        // The second test matters on its own: a negative amount would turn the deduction below
        // into a credit.
        if (num < least || num <= 0) return refused(call, "捐献数量不足", "Give at least the least amount.");
        const auto* field = item == 1 ? "Gold" : "Food";
        const auto record = game::roleRecord(call, role);
        const auto& d = record.at("RoleData").as_object();
        if (numberIn(d, field) < num) return refused(call, "资源不足", "You have not enough of it.");
        // The payment comes after the last refusal. From here on the body always succeeds, so what
        // the role pays and what the war records stay equal.
        economy::addRoleData(call, role, field, -num);
        auto& store = objectIn(objectIn(w, "Stores"), textIn(alliance, "AllianceGuid"));
        const auto before = stagesOf(call, store);
        const auto* total = item == 1 ? "TotalDiamond" : "TotalFood";
        store[total] = numberIn(store, total) + num;
        const auto after = stagesOf(call, store);
        // The difference made by this gift, not the alliance's whole addition. A gift that reaches
        // no new stage reports 0: going from 210 to 300 gold stays at gold stage 1.
        const auto added =
            item == 1 ? after.goldAddition - before.goldAddition : after.foodAddition - before.foodAddition;
        auto reports = reportsOf(store);
        reports.push_back(
            json::object{{"NickName", textIn(social::senderOf(call, role.roleId, role.serverId), "Nickname")},
                         {"ItemList", dumpJson(json::array{item, num})},
                         {"Addition", added},
                         {"Short", 0}});
        // `reports` is a copy, so the longer list must be stored again. ItemList is kept inside it
        // as JSON text, for example [1,500].
        store["Reports"] = reports;
        auto& share = shareOf(w, role.roleId);
        // The role's own sum, kept apart from the alliance's total. The rankings of gold and food
        // givers read it through roleGold and roleFood, under the same names "Gold" and "Food".
        share[field] = numberIn(share, field) + num;
        return done({{"NowResourceNum", numberIn(store, total)},
                     {"NowStage", item == 1 ? after.gold : after.food},
                     {"NowResourceAddition", added},
                     {"ContributionReports", reports}});
    });
}

// 11673: the role's own line-up.
json::object ownLineup(Call& call) {
    return withWar(call, [&](const Role& role, const json::object&, json::object& w) {
        // Open to a member who has not joined, so that he can see a proposed line-up first;
        // lineupOf then stores that proposal. WarStatus in the answer tells the two cases apart.
        auto record = lineupOf(call, role, w);
        record.erase("RoleId");
        return done({{"BattleArrayList", record}, {"WarStatus", numberIn(shareOf(w, role.roleId), "WarStatus")}});
    });
}

// 11652: saves the line-up; the first save joins the war.
json::object saveLineup(Call& call) {
    return withWar(call, [&](const Role& role, const json::object&, json::object& w) {
        // The line-up travels as JSON text inside the request but is stored parsed, since
        // lineupIds expects an object; lineupOf turns it back into text for the answer.
        const auto parsed = parseJson(call.text("BattleArry"));
        if (!parsed || !parsed->is_object()) return refused(call, "阵容有误", "That line-up cannot be read.");
        const auto rows = fromJson<std::map<std::int64_t, std::vector<std::int64_t>>>(*parsed);
        std::vector<std::int64_t> ids;
        for (const auto& [key, row] : rows) {
            // These bounds hold a line-up to 16 ministers, which also keeps the quadratic check
            // for doubles below small.
            if (key < 1 || key > 4 || row.size() > 4) return refused(call, "阵容有误", "That line-up cannot be read.");
            ids.insert(ids.end(), row.begin(), row.end());
        }
        const auto mine = warMinisters(call, role);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // Each id must belong to the role, be of the war level now and occur once. The check
            // is made only on saving, so a line-up can later hold a minister who is no longer
            // found, and such a one is shown with a power of 0.
            const bool known = std::any_of(mine.begin(), mine.end(), [&](const auto& m) { return m.first == ids[i]; });
            if (!known || std::count(ids.begin(), ids.end(), ids[i]) > 1)
                return refused(call, "阵容有误", "That line-up cannot be read.");
        }
        auto& share = shareOf(w, role.roleId);
        // Only the rows are replaced. Strength and bags are kept by minister id elsewhere in the
        // share, so taking a minister out and putting him back does not restore his strength.
        share["BattleArry"] = *parsed;
        // Joining needs WarStatus 1 in the request; without it the line-up is saved and the role
        // stays outside. The test for 0 keeps a later save from setting a locked line-up, status
        // 2, back to 1.
        if (numberIn(share, "WarStatus") == 0 && call.number("WarStatus") == 1) share["WarStatus"] = 1;
        return done({});
    });
}

// 11654: a war bag carried by a minister of the first two columns.
json::object useBag(Call& call) {
    return withWar(call, [&](const Role& role, const json::object&, json::object& w) {
        const auto item = call.number("ItemId");
        const auto id = call.number("CounsellorId");
        if (item < kFirstBag || item > kLastBag) return refused(call, "道具有误", "That is no war bag.");
        auto& share = shareOf(w, role.roleId);
        const auto ids = lineupIds(share);
        const auto at = std::find(ids.begin(), ids.end(), id);
        // The place is counted in the flattened line-up: remainders 0 and 1 pass, so places 0, 1,
        // 4 and 5 may carry a bag while 2, 3, 6 and 7 may not. An id outside the line-up is
        // refused by the first half of the test.
        if (at == ids.end() || (at - ids.begin()) % 4 >= 2)
            return refused(call, "只有前两列可携带锦囊", "Only the first two columns carry war bags.");
        json::array remain;
        // Spending is the last thing that can fail. It must stay after the checks, because an item
        // once spent would not come back with a refusal.
        if (!economy::spend(call, role, item, 1, remain)) return refused(call, "锦囊不足", "You have no such bag.");
        // One bag for each minister: a second one takes the place of the first, which is not
        // handed back. defendersOf shows it as BufId.
        objectIn(share, "ItemList")[std::to_string(id)] = item;
        return done(
            {{"RemainList", json::array{json::object{{"ItemId", item}, {"Num", game::itemCount(call, role, item)}}}}});
    });
}

// 11676: the line-up is locked.
json::object lockLineup(Call& call) {
    return withWar(call, [&](const Role& role, const json::object&, json::object& w) {
        shareOf(w, role.roleId)["WarStatus"] = 2;
        return done({});
    });
}

// A minister's strength record is made at the first touch, with full strength and no restores
// counted, so nothing has to be prepared when a line-up is saved. "Action" marks the record as set
// up. ActionTime is the time of that first touch; attacks and restores leave it alone.
json::object& counsellorShare(const Call& call, json::object& share, std::int64_t id) {
    auto& c = objectIn(objectIn(share, "Counsellors"), std::to_string(id));
    if (!c.contains("Action")) {
        std::int64_t limit = 0;
        jsondetail::readInteger(call.tables.constant("AllianceWarStrengthLimit"), limit);
        c["Action"] = limit;
        c["Silver"] = 0;
        c["Gold"] = 0;
        c["ActionTime"] = economy::serverDateText(call.now);
    }
    return c;
}

json::array counsellorData(const Call& call, const Role& role, json::object& w) {
    json::array out;
    // A role that has not joined gets an empty list, and no strength records are created for it.
    if (!joined(w, role.roleId)) return out;
    auto& share = shareOf(w, role.roleId);
    const auto mine = warMinisters(call, role);
    for (const auto id : lineupIds(share)) {
        const auto m = std::find_if(mine.begin(), mine.end(), [&](const auto& x) { return x.first == id; });
        auto& c = counsellorShare(call, share, id);
        out.push_back(json::object{{"CounsellorId", id},
                                   {"Fight", m == mine.end() ? 0 : m->second},
                                   {"Action", c.at("Action")},
                                   {"ActionSilverTimes", c.at("Silver")},
                                   {"ActionGoldTimes", c.at("Gold")},
                                   {"ActionTime", c.at("ActionTime")}});
    }
    return out;
}

/// The crusades of the last ten minutes.
json::array invasionsOf(const Call& call, json::object& w) {
    json::array out;
    // Old crusades are left out of the answer but stay in the war's record. The limit is strict:
    // after 599 seconds one still shows, at 600 it does not.
    if (const auto* list = w.if_contains("Invasions"); list && list->is_array())
        for (const auto& i : list->get_array())
            if (i.is_object() && call.now - numberIn(i.get_object(), "UTC") < 600) out.push_back(i);
    return out;
}

// 11661: the battlefield of a group.
json::object battlefield(Call& call) {
    return withWar(
        call,
        [&](const Role& role, const json::object&, json::object& w) {
            json::array group;
            std::int64_t rank = 0;
            auto forts = fortressesOf(call, role.serverId);
            // Sorts pairs of blood and list index rather than the fortresses, because the answer
            // keeps the fortress order and only carries the rank. With blood of 90, 100 and 100
            // the ranks come out as 3, 1 and 2; equal blood is ranked in list order.
            std::vector<std::pair<std::int64_t, std::size_t>> order;
            for (std::size_t i = 0; i < forts.size(); ++i) order.emplace_back(bloodOf(w, forts[i].guid), i);
            std::stable_sort(order.begin(), order.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            std::map<std::size_t, std::int64_t> rankOf;
            for (const auto& [blood, i] : order) rankOf[i] = ++rank;
            for (std::size_t i = 0; i < forts.size(); ++i)
                group.push_back(json::object{{"AllianceGuid", forts[i].guid},
                                             {"Name", forts[i].name},
                                             {"Rank", rankOf[i]},
                                             {"IsAI", forts[i].isAI},
                                             {"BloodPer", bloodOf(w, forts[i].guid)},
                                             {"FlagId", forts[i].flagId},
                                             {"LastWinner", 0}});
            json::array records;
            const auto& all = w["Records"].as_array();
            // Sends the last 20 records, oldest first: of 25 it starts at index 5. The size is
            // unsigned, so the comparison must come before the subtraction, or a short list would
            // give a huge start index.
            for (std::size_t i = all.size() > 20 ? all.size() - 20 : 0; i < all.size(); ++i) records.push_back(all[i]);
            return done({{"GroupData", group},
                         {"CounsellorData", counsellorData(call, role, w)},
                         {"AttackRecord", records},
                         {"InvasionRecord", invasionsOf(call, w)}});
        },
        true);
}

// Looks for the row of one kind of payment and one count; the first match decides, and without a
// match the price is 0.
std::int64_t restorePrice(const Call& call, std::int64_t type, std::int64_t count) {
    for (const auto& r : call.tables.rows("TcWarActionRestoreCfg")) {
        const auto& o = r.get_object();
        if (numberIn(o, "Type") == type && numberIn(o, "Count") == count) return numberIn(o, "ConsumeNum");
    }
    return 0;
}

// 11663: buys a minister's strength back, with silver (type 1) or gold (type 2).
json::object restore(Call& call) {
    return withWar(call, [&](const Role& role, const json::object&, json::object& w) {
        auto& share = shareOf(w, role.roleId);
        const auto id = call.number("CounsellorId");
        const auto ids = lineupIds(share);
        if (!joined(w, role.roleId) || std::find(ids.begin(), ids.end(), id) == ids.end())
            return refused(call, "该门客不在阵中", "That minister is not in your line-up.");
        std::int64_t limit = 0, silverLimit = 0;
        jsondetail::readInteger(call.tables.constant("AllianceWarStrengthLimit"), limit);
        jsondetail::readInteger(call.tables.constant("AllianceWarSilverLimit"), silverLimit);
        auto& c = counsellorShare(call, share, id);
        // Refused before any payment, as a restore sets strength to the limit and a full minister
        // would gain nothing.
        if (numberIn(c, "Action") >= limit) return refused(call, "体力已满", "That minister's strength is full.");
        // RestoreType 1 is silver and everything else is gold. Only silver has a highest number of
        // restores; gold is held back by its price alone.
        const bool silver = call.number("RestoreType") == 1;
        const auto times = numberIn(c, silver ? "Silver" : "Gold");
        if (silver && times >= silverLimit)
            return refused(call, "今日银两恢复次数已用完", "No more silver restores for that minister.");
        // The price follows the number of restores already made. Silver stays at the fifth row
        // from the fifth time on, so a seventh would look up min(7, 5) = 5. Gold uses rows 1 to 6
        // and then the row with count 0.
        const auto price = silver ? restorePrice(call, 1, std::min<std::int64_t>(times + 1, 5))
                                  : restorePrice(call, 2, times + 1 > 6 ? 0 : times + 1);
        const auto* field = silver ? "Silver" : "Gold";
        const auto record = game::roleRecord(call, role);
        if (numberIn(record.at("RoleData").as_object(), field) < price)
            return refused(call, silver ? "银两不足" : "元宝不足", silver ? "Not enough silver." : "Not enough gold.");
        economy::addRoleData(call, role, field, -price);
        // The silver and gold counts are separate, so buying with one does not raise the price of
        // the other.
        c[silver ? "Silver" : "Gold"] = times + 1;
        c["Action"] = limit;
        return done({{"ActionNum", limit}});
    });
}

// 11665: a minister attacks a fortress.
json::object attack(Call& call) {
    return withWar(call, [&](const Role& role, const json::object& alliance, json::object& w) {
        const auto stage = numberIn(w, "Stage");
        // The stage alone does not open the battle: the time must lie between Start, included, and
        // End, excluded, and the war must not be suspended.
        if (!warTime(stage) || call.now < numberIn(w, "Start") || call.now >= numberIn(w, "End") ||
            numberIn(w, "IsSuspend") == 1)
            return refused(call, "现在不是交战时间", "It is not the time of battle.");
        auto& share = shareOf(w, role.roleId);
        const auto id = call.number("CounsellorId");
        const auto ids = lineupIds(share);
        if (!joined(w, role.roleId) || std::find(ids.begin(), ids.end(), id) == ids.end())
            return refused(call, "该门客不在阵中", "That minister is not in your line-up.");
        auto& c = counsellorShare(call, share, id);
        if (numberIn(c, "Action") <= 0) return refused(call, "体力不足", "That minister has no strength left.");
        const auto target = call.text("DefendAlliance");
        const auto myGuid = textIn(alliance, "AllianceGuid");
        const auto forts = fortressesOf(call, role.serverId);
        // The target has to be in the current fortress list, which covers the camps too. Refusing
        // the own guid also ensures that no record has the same alliance on both sides.
        const auto f = std::find_if(forts.begin(), forts.end(), [&](const auto& x) { return x.guid == target; });
        if (f == forts.end() || target == myGuid)
            return refused(call, "无法攻打该城池", "You cannot attack that fortress.");
        const auto begin = bloodOf(w, target);
        // Checked before strength is taken, so an attack on a fallen fortress costs nothing.
        if (begin <= 0) return refused(call, "该城池已被攻破", "That fortress has fallen.");
        const auto end = std::max<std::int64_t>(0, begin - kDamagePerAttack);
        // Blood is kept once for each fortress. The defending ministers have no blood of their
        // own; defendersOf derives theirs from this percentage.
        objectIn(w, "Blood")[target] = end;
        c["Action"] = numberIn(c, "Action") - 1;
        const auto mine = warMinisters(call, role);
        // The power is that of the moment of attack and is fixed in the record through the damage.
        // A minister with 5000 power who takes 10 points deals (5000 + 1000) * 10 = 60000; one no
        // longer found counts as 0 and still deals 10000.
        const auto m = std::find_if(mine.begin(), mine.end(), [&](const auto& x) { return x.first == id; });
        // Every point of blood taken is worth the minister's power and a thousand more.
        const auto damage = ((m == mine.end() ? 0 : m->second) + 1000) * (begin - end);
        // The first member of the alliance is named as defender. Camps have no members, so the
        // name stays empty for them.
        std::string defender;
        if (!f->members.empty())
            defender = textIn(social::senderOf(call, f->members.front(), role.serverId), "Nickname");
        const auto record = game::roleRecord(call, role);
        // The rankings, the reports and the last attacks in the war state are all drawn from these
        // records. Names are stored as they read now, and a later change of name does not reach
        // them; matching is done by Guid, DefendGuid and RoleId. Result 2 marks the attack that
        // brought the fortress down.
        w["Records"].as_array().push_back(
            json::object{{"Role", textIn(social::senderOf(call, role.roleId, role.serverId), "Nickname")},
                         {"RoleId", role.roleId},
                         {"CounsellorId", id},
                         {"Alliance", nameOf(call, alliance)},
                         {"DefendAlliance", f->name},
                         {"Guid", myGuid},
                         {"DefendGuid", target},
                         {"Damage", damage},
                         {"Result", end == 0 ? 2 : 0},
                         {"IsInvasion", 0},
                         {"UTC", call.now}});
        return done({{"DefendRole", defender},
                     {"DefendCounsellorId", 0},
                     {"DefendBufId", 0},
                     {"BeginBloodPer", begin},
                     {"EndBloodPer", end},
                     {"Damage", damage},
                     {"ShouldRefresh", 0},
                     {"UseBuf", 0},
                     {"IsBreak", end == 0 ? 1 : 0}});
    });
}

// 11674: a member starts a crusade for gold; for ten minutes it shows on the field, and its card goes to the
// alliance channel.
json::object crusade(Call& call) {
    return withWar(call, [&](const Role& role, const json::object& alliance, json::object& w) {
        if (!warTime(numberIn(w, "Stage")) || call.now < numberIn(w, "Start") || call.now >= numberIn(w, "End"))
            return refused(call, "现在不是交战时间", "It is not the time of battle.");
        auto& share = shareOf(w, role.roleId);
        const auto ids = lineupIds(share);
        if (!joined(w, role.roleId) || std::find(ids.begin(), ids.end(), call.number("CounsellorId")) == ids.end())
            return refused(call, "该门客不在阵中", "That minister is not in your line-up.");
        std::int64_t price = 0;
        jsondetail::readInteger(call.tables.constant("AllianceWarDiamondCrusade"), price);
        const auto record = game::roleRecord(call, role);
        const auto& d = record.at("RoleData").as_object();
        if (numberIn(d, "Gold") < price) return refused(call, "元宝不足", "Not enough gold.");
        // Gold is taken once all checks have passed, and the rest of the body cannot refuse.
        economy::addRoleData(call, role, "Gold", -price);
        const auto guid = textIn(alliance, "AllianceGuid");
        // A new war has no "Invasions", so the first crusade creates the array. A crusade takes no
        // blood and adds no attack record; it only appears on the battlefield through invasionsOf.
        auto& invasions = w["Invasions"];
        if (!invasions.is_array()) invasions = json::array();
        invasions.as_array().push_back(json::object{{"Guid", guid}, {"UTC", call.now}});
        const json::object card{
            {"Type", 9},
            {"Msg", json::object{{"Alliance", nameOf(call, alliance)},
                                 {"NickName", textIn(social::senderOf(call, role.roleId, role.serverId), "Nickname")},
                                 {"stage", numberIn(w, "Stage")},
                                 {"Group", 1}}}};
        // The card goes out at once and is not part of `w`, so it belongs after the last refusal.
        social::postToAlliance(call, role, card, call.say("联盟征伐", "Alliance crusade"));
        return done({{"ShouldRefresh", 0}, {"AttackInfo", json::object{{"Guid", guid}, {"UTC", call.now}}}});
    });
}

/// The defenders of an alliance's fortress: the line-up ministers of its joined members, their blood falling with
/// the fortress's.
json::array defendersOf(const Call& call, const json::object& alliance, json::object& w, std::int64_t percent) {
    // Built from the alliance's present members: a joined role that has left the alliance no
    // longer defends. Ministers are listed member by member, each member's strongest first, and
    // not in the order of the rows.
    json::array out;
    const auto* members = alliance.if_contains("Members");
    if (!members || !members->is_array()) return out;
    for (const auto& m : members->get_array()) {
        const auto rid = numberIn(m.get_object(), "RoleId");
        const auto member = call.store.roleById(rid);
        if (!member || !joined(w, rid)) continue;
        const auto c = court::courtOf(call, *member);
        const auto name = textIn(social::senderOf(call, rid, member->serverId), "Nickname");
        auto& share = shareOf(w, rid);
        const auto* bags = share.if_contains("ItemList");
        for (const auto& [id, power] : warMinisters(call, *member)) {
            // warMinisters yields everyone who could fight, so those outside the saved line-up are
            // sorted out here. A minister in the line-up who no longer qualifies does not appear
            // at all.
            const auto ids = lineupIds(share);
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
            const auto held = c.Counsellors.find(id);
            // 0 stands for no bag.
            const auto bag = bags && bags->is_object() ? numberIn(bags->get_object(), std::to_string(id)) : 0;
            // Blood is the minister's full blood cut to the fortress's percentage. Power 5000
            // gives 50000 in full and 50000 * 70 / 100 = 35000 at 70 percent; multiplying before
            // dividing loses less to rounding.
            out.push_back(json::object{{"CounsellorId", id},
                                       {"Role", name},
                                       {"Lv", held == c.Counsellors.end() ? 0 : held->second.Lv},
                                       {"Blood", power * 10 * percent / 100},
                                       {"TotalBlood", power * 10},
                                       {"BufId", bag},
                                       {"BreakLv", 0},
                                       {"Peerages", 0}});
        }
    }
    return out;
}

// 11664: the alliance's own fortress.
json::object ownFortress(Call& call) {
    return withWar(call, [&](const Role& role, const json::object& alliance, json::object& w) {
        const auto guid = textIn(alliance, "AllianceGuid");
        json::array defend, attackList;
        std::int64_t damage = 0;
        for (const auto& r : w["Records"].as_array()) {
            const auto& o = r.get_object();
            // The same line serves both lists. As attack refuses the own fortress, a record lands
            // in one list at most, and fights between other alliances land in neither.
            const json::object line{{"AttackAlliance", textIn(o, "Alliance")},
                                    {"DefendAlliance", textIn(o, "DefendAlliance")},
                                    {"Role", textIn(o, "Role")},
                                    {"Damage", numberIn(o, "Damage")},
                                    {"Position", 0},
                                    {"BufId", 0},
                                    {"Result", numberIn(o, "Result")}};
            if (textIn(o, "DefendGuid") == guid) defend.push_back(line);
            if (textIn(o, "Guid") == guid) attackList.push_back(line), damage += numberIn(o, "Damage");
        }
        const auto percent = bloodOf(w, guid);
        // One more than the number of fortresses with strictly more blood, so equal ones share a
        // rank here. The battlefield and the group ranking give equal ones different ranks by list
        // order.
        std::int64_t rank = 1;
        for (const auto& f : fortressesOf(call, role.serverId))
            if (f.guid != guid && bloodOf(w, f.guid) > percent) ++rank;
        // Scaled to a total of 100000, so 70 percent is sent as 70000.
        return done({{"Blood", percent * 1000},
                     {"TotalBlood", 100000},
                     {"Addition", 0},
                     {"Damage", damage},
                     {"Rank", rank},
                     {"DefendList", defendersOf(call, alliance, w, percent)},
                     {"DefendData", defend},
                     {"AttackData", attackList}});
    });
}

// 11666: the group's attack records.
json::object groupReport(Call& call) {
    return withWar(
        call,
        [&](const Role& role, const json::object&, json::object& w) {
            json::array list;
            const auto forts = fortressesOf(call, role.serverId);
            for (const auto& r : w["Records"].as_array()) {
                const auto& o = r.get_object();
                // The attacker's place in the fortress list, counted from 1 and looked up by guid
                // now, not at the time of the attack. An alliance that has dropped out of the list
                // gives 0, though its record is still shown.
                const auto at = std::find_if(forts.begin(), forts.end(),
                                             [&](const auto& f) { return f.guid == textIn(o, "Guid"); });
                list.push_back(json::object{{"AttackRole", textIn(o, "Role")},
                                            {"AttackAlliance", textIn(o, "Alliance")},
                                            {"DefendAlliance", textIn(o, "DefendAlliance")},
                                            {"RecordTime", economy::serverDateText(numberIn(o, "UTC"))},
                                            {"Position", at == forts.end() ? 0 : at - forts.begin() + 1},
                                            {"Damage", numberIn(o, "Damage")},
                                            {"IsInvasion", numberIn(o, "IsInvasion")},
                                            {"CounsellorId", numberIn(o, "CounsellorId")}});
            }
            return done({{"RecordList", list}});
        },
        true);
}

// 11672: the groups of the war; everyone is in group 1.
json::object groups(Call& call) {
    return withWar(
        call,
        [&](const Role& role, const json::object&, json::object& w) {
            const auto forts = fortressesOf(call, role.serverId);
            std::int64_t alive = 0;
            // A fortress counts as alive until its blood reaches 0. Those not yet attacked count
            // too, since bloodOf starts them at 100.
            for (const auto& f : forts) alive += bloodOf(w, f.guid) > 0 ? 1 : 0;
            // front() has something to return even on a server without alliances, because
            // fortressesOf always adds the camps; the first camp is named then.
            return done({{"GroupList",
                          json::array{json::object{
                              {"Group", 1}, {"Alive", alive}, {"Alliance", forts.front().name}, {"Leader", ""}}}}});
        },
        true);
}

/// The guess stage of a war stage: picks per group before round 3's war, per rank before round 4's.
std::int64_t guessStageOf(std::int64_t stage) {
    // Guessing opens one stage before the war stage and stays open during it. Outside these stages
    // 0 means closed, which guess refuses.
    if (stage == 7 || stage == 8) return 1;
    if (stage == 10 || stage == 11) return 2;
    return 0;
}

// Offers every fortress for a bet, camps included. Index counts from 1 in list order and is not a
// rank.
json::object betsOf(const Call& call, const Role& role) {
    json::object bets;
    std::int64_t index = 0;
    for (const auto& f : fortressesOf(call, role.serverId))
        bets[f.guid] = json::object{{"Group", 1}, {"Index", ++index}, {"Name", f.name}};
    return bets;
}

// Declared ahead because guessing and guess need them, while the definitions stand with the
// guessing's records and store further down.
json::array& guessRecordsOf(json::object& w, std::int64_t rid);
std::int64_t guessScore(const Call& call, const Role& role, json::object& w);

// 11656: the guessing overview, or a group's alliances.
json::object guessing(Call& call) {
    return withWar(
        call,
        [&](const Role& role, const json::object&, json::object& w) {
            const auto stage = guessStageOf(numberIn(w, "Stage"));
            const auto& guesses = objectIn(w, "Guesses");
            const auto* mine = guesses.if_contains(std::to_string(role.roleId));
            // A copy of the guess placed last, or an empty object, so the answer does not depend
            // on a reference into `w` while guessScore may add to it.
            const json::value left = mine ? *mine : json::value(json::object());
            // The mere presence of "Group" asks for the short answer; its value is not read, as
            // there is one group.
            if (call.data.contains("Group")) return done({{"BetInformation", betsOf(call, role)}});
            if (stage == 0) return done({{"GuessStage", 0}, {"LeftGuessInfo", left}});
            return done({{"GuessStage", stage},
                         {"LeftGuessInfo", left},
                         {"LeftScore", guessScore(call, role, w)},
                         {"VotesNumbers", json::object()},
                         {"BetInformation", betsOf(call, role)},
                         {"Ranking", json::object()}});
        },
        true);
}

// 11657: places a guess; it is kept as given.
json::object guess(Call& call) {
    return withWar(call, [&](const Role& role, const json::object&, json::object& w) {
        const auto stage = guessStageOf(numberIn(w, "Stage"));
        // The request numbers its stage two higher than the guess stage: guess stage 1 must arrive
        // as 3 and guess stage 2 as 4. A guess for the wrong round is refused even while guessing
        // is open.
        if (stage == 0 || call.number("Stage") != stage + 2)
            return refused(call, "现在不能竞猜", "Guessing is not open.");
        const auto* message = call.data.if_contains("Message");
        if (!message || !message->is_object() || message->get_object().empty())
            return refused(call, "请选择联盟", "Pick an alliance first.");
        // Kept twice for two purposes. "Guesses" holds the latest guess alone, to be shown again,
        // while the record list with its guess stage is what the points are reckoned from.
        objectIn(w, "Guesses")[std::to_string(role.roleId)] = *message;
        guessRecordsOf(w, role.roleId)
            .push_back(json::object{{"GuessStage", stage}, {"Message", *message}, {"UTC", call.now}});
        return done({{"GuessStage", stage},
                     {"LeftGuessInfo", *message},
                     {"LeftScore", guessScore(call, role, w)},
                     {"VotesNumbers", json::object()},
                     {"BetInformation", betsOf(call, role)},
                     {"Ranking", json::object()}});
    });
}

// The rankings. Each answer is {RankList: [{Rank, Name, Alliance, Num, RoleId}], MyRank (0 when not ranked), MyNum}.

struct RankLine {
    // `key` finds the caller's own line and is not sent: a guid in the ranking of alliances, a
    // role id as text in those of roles. Lines of alliances leave `roleId` at 0.
    std::string key, name, alliance;
    std::int64_t num = 0, roleId = 0;
};

// Takes the lines by value so that it can sort them. Each line has its own rank, and equal numbers
// keep the order in which they came: 50, 80, 50 puts the 80 first and the two 50s second and
// third. If no line has the key `mine`, both own values stay 0.
json::object rankAnswer(std::vector<RankLine> lines, const std::string& mine) {
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.num > b.num; });
    json::array list;
    std::int64_t myRank = 0, myNum = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& l = lines[i];
        list.push_back(json::object{{"Rank", std::int64_t(i + 1)},
                                    {"Name", l.name},
                                    {"Alliance", l.alliance},
                                    {"Num", l.num},
                                    {"RoleId", l.roleId}});
        if (l.key == mine) myRank = std::int64_t(i + 1), myNum = l.num;
    }
    return done({{"RankList", list}, {"MyRank", myRank}, {"MyNum", myNum}});
}

std::string nicknameOf(const Call& call, std::int64_t rid, std::int64_t serverId) {
    return textIn(social::senderOf(call, rid, serverId), "Nickname");
}

/// The damage of the war's attacks summed by attacker: by alliance guid, or by role id for `byRole`.
std::map<std::string, std::int64_t> damageBy(json::object& w, bool byRole) {
    // Summed afresh from the records, so no running total has to be kept in step. A side that has
    // not attacked has no entry, and callers must read a missing one as 0. The role ids are turned
    // into text just as in the lines' keys.
    std::map<std::string, std::int64_t> out;
    for (const auto& r : w["Records"].as_array()) {
        const auto& o = r.get_object();
        out[byRole ? std::to_string(numberIn(o, "RoleId")) : textIn(o, "Guid")] += numberIn(o, "Damage");
    }
    return out;
}

// 11662: the group's fortresses ranked by the blood they keep, with the damage each dealt.
json::object groupRanks(Call& call) {
    return withWar(
        call,
        [&](const Role& role, const json::object& alliance, json::object& w) {
            const auto damage = damageBy(w, false);
            std::vector<std::pair<std::int64_t, Fortress>> forts;
            // Each fortress is copied next to its blood, so sorting moves both together. The rank
            // comes from blood alone; damage is only shown beside it.
            for (const auto& f : fortressesOf(call, role.serverId)) forts.emplace_back(bloodOf(w, f.guid), f);
            std::stable_sort(forts.begin(), forts.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            json::array list;
            std::int64_t myRank = 0;
            for (std::size_t i = 0; i < forts.size(); ++i) {
                const auto& [blood, f] = forts[i];
                const auto d = damage.find(f.guid);
                list.push_back(json::object{{"Rank", std::int64_t(i + 1)},
                                            {"AllianceGuid", f.guid},
                                            {"Name", f.name},
                                            {"BloodPer", blood},
                                            {"Damage", d == damage.end() ? 0 : d->second}});
                // The rank stays 0 when the caller's alliance is not among the listed fortresses.
                if (f.guid == textIn(alliance, "AllianceGuid")) myRank = std::int64_t(i + 1);
            }
            return done({{"RankList", list}, {"MyRank", myRank}});
        },
        true);
}

// 11667: the alliances of the war by the damage they dealt.
json::object allianceRanks(Call& call) {
    return withWar(
        call,
        [&](const Role& role, const json::object& alliance, json::object& w) {
            const auto damage = damageBy(w, false);
            std::vector<RankLine> lines;
            for (const auto& f : fortressesOf(call, role.serverId)) {
                // The camps do not attack, so they are left out rather than listed with 0.
                // Alliances without an attack do appear, at 0.
                if (f.isAI) continue;
                const auto d = damage.find(f.guid);
                lines.push_back({.key = f.guid, .name = f.name, .num = d == damage.end() ? 0 : d->second});
            }
            return rankAnswer(std::move(lines), textIn(alliance, "AllianceGuid"));
        },
        true);
}

/// The war's joined roles of the server, each with its alliance's name.
std::vector<std::pair<Role, std::string>> warRoles(const Call& call, std::int64_t serverId, json::object& w) {
    std::vector<std::pair<Role, std::string>> out;
    // joined may create a share, which would change this object during the loop. It does not here,
    // since the keys were written from role ids as text and each id read back finds its own entry.
    for (const auto& [key, share] : objectIn(w, "Roles")) {
        // The key is copied into a string because strtoll needs a terminating zero.
        const auto rid = std::strtoll(std::string(key).c_str(), nullptr, 10);
        const auto member = call.store.roleById(rid);
        if (!member || member->serverId != serverId || !joined(w, rid)) continue;
        // A role that has left its alliance since joining stays in the ranking, with an empty
        // alliance name.
        const auto a = allianceOfRole(call, serverId, rid);
        out.emplace_back(*member, a ? nameOf(call, *a) : std::string());
    }
    return out;
}

/// The joined roles ranked by what `numOf` gives for each.
template <class NumOf>
json::object roleRanks(Call& call, NumOf numOf, bool ownAlliance = false) {
    return withWar(
        call,
        [&](const Role& role, const json::object& alliance, json::object& w) {
            const auto ownName = nameOf(call, alliance);
            std::vector<RankLine> lines;
            // numOf is called once for each joined role with the war and the role id, so a new
            // ranking needs only another function of that form. Ranking the own alliance requires
            // being in one; the server-wide rankings are open to watchers as well.
            for (const auto& [member, allianceName] : warRoles(call, role.serverId, w)) {
                if (ownAlliance && allianceName != ownName) continue;
                lines.push_back({.key = std::to_string(member.roleId),
                                 .name = nicknameOf(call, member.roleId, member.serverId),
                                 .alliance = allianceName,
                                 .num = numOf(w, member.roleId),
                                 .roleId = member.roleId});
            }
            return rankAnswer(std::move(lines), std::to_string(role.roleId));
        },
        !ownAlliance);
}

// Sums all records again for each role asked about, so a ranking by damage costs the number of
// roles times the number of records.
std::int64_t roleDamage(json::object& w, std::int64_t rid) {
    const auto d = damageBy(w, true);
    const auto it = d.find(std::to_string(rid));
    return it == d.end() ? 0 : it->second;
}
std::int64_t roleGold(json::object& w, std::int64_t rid) { return numberIn(shareOf(w, rid), "Gold"); }
std::int64_t roleFood(json::object& w, std::int64_t rid) { return numberIn(shareOf(w, rid), "Food"); }

// 11668: the members of the war by their damage.
json::object personRanks(Call& call) { return roleRanks(call, roleDamage); }
// 11669: the members by the gold they gave.
json::object goldRanks(Call& call) { return roleRanks(call, roleGold); }
// 11670: the members by the food they gave.
json::object foodRanks(Call& call) { return roleRanks(call, roleFood); }

// 11671: the own alliance's members, by damage (RankStyle 1) or by all they gave (2).
json::object memberRanks(Call& call) {
    // Without a RankStyle the ranking is by damage. Style 2 adds gold and food one to one, so 100
    // gold and 300 food count as 400.
    const auto style = call.number("RankStyle", 1);
    if (style != 1 && style != 2) return refused(call, "排行类型有误", "There is no such ranking.");
    if (style == 1) return roleRanks(call, roleDamage, true);
    return roleRanks(
        call, [](json::object& w, std::int64_t rid) { return roleGold(w, rid) + roleFood(w, rid); }, true);
}

// 11675: the winners of the wars that ended, newest first.
json::object winners(Call& call) {
    // Goes round withWar: nothing is changed or saved, no alliance is needed and the request's war
    // Id is not compared.
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto w = warOf(call, role->serverId);
    json::array list;
    // keepWinner appends, so walking backwards puts the newest war first. Before any war has ended
    // the list is empty.
    if (const auto* kept = w.if_contains("Winners"); kept && kept->is_array())
        for (auto it = kept->get_array().rbegin(); it != kept->get_array().rend(); ++it) list.push_back(*it);
    return done({{"WinnerList", list}});
}

/// Keeps the winner of a war that reaches its last stage: the fortress with the most blood, once a war.
void keepWinner(const Call& call, std::int64_t serverId, json::object& w) {
    auto& kept = w["Winners"];
    if (!kept.is_array()) kept = json::array();
    // The war's Id is the guard: setting the last stage a second time finds the entry and adds
    // nothing, even if the blood has changed since.
    for (const auto& k : kept.get_array())
        if (k.is_object() && numberIn(k.get_object(), "Id") == numberIn(w, "Id")) return;
    std::optional<Fortress> best;
    // Starts below 0 so that an alliance whose fortress has fallen can still win when none did
    // better. The strict comparison gives a tie to the alliance listed first. Camps are passed
    // over even if they have the most blood.
    std::int64_t top = -1;
    for (const auto& f : fortressesOf(call, serverId))
        if (!f.isAI && bloodOf(w, f.guid) > top) top = bloodOf(w, f.guid), best = f;
    // A server without alliances keeps no winner.
    if (!best) return;
    std::string leader;
    if (!best->members.empty()) leader = nicknameOf(call, best->members.front(), serverId);
    kept.get_array().push_back(json::object{{"Id", w.at("Id")}, {"Alliance", best->name}, {"Leader", leader}});
}

// The guessing's record and store.

/// The guessing store: {Index, ItemId, Num, Price in guessing points, Limit a war}.
struct StoreRow {
    // `num` is how many items one purchase gives, `price` is for one purchase, and `limit` counts
    // purchases. Two purchases of a row with num 1 and price 100 cost 200 points and give two
    // items.
    std::int64_t index, itemId, num, price, limit;
};
constexpr std::int64_t kGuessStore = 1;
// The index is the key under which a role's purchases are counted, so renumbering the rows during
// a war would mix up the limits.
constexpr StoreRow kStoreRows[] = {{1, 701, 1, 100, 5}, {2, 705, 1, 150, 3}, {3, 720, 1, 300, 2}};
constexpr std::int64_t kPointsPerRightPick = 100;

/// Whether the war stage that a guess of this guess stage is for has ended.
bool settled(std::int64_t guessStage, std::int64_t stage) { return guessStage == 1 ? stage >= 9 : stage >= 12; }

/// The right picks of a guess: its alliances among the first three by blood (guess stage 1), or placed at their
/// own rank (guess stage 2).
std::int64_t rightPicks(const Call& call, std::int64_t serverId, json::object& w, const json::object& guess) {
    // Picks are compared with the blood as it stands at the call; no result is stored with the
    // guess. Equal blood is ranked in fortress order.
    auto forts = fortressesOf(call, serverId);
    std::stable_sort(forts.begin(), forts.end(),
                     [&](const auto& a, const auto& b) { return bloodOf(w, a.guid) > bloodOf(w, b.guid); });
    const auto* message = guess.if_contains("Message");
    if (!message || !message->is_object()) return 0;
    std::int64_t right = 0;
    // The message maps guids to numbers. A guid that is not among the fortresses is passed over
    // and counts neither way.
    for (const auto& [guid, value] : message->get_object()) {
        const auto at = std::find_if(forts.begin(), forts.end(), [&](const auto& f) { return f.guid == guid; });
        if (at == forts.end()) continue;
        const auto rank = at - forts.begin() + 1;
        std::int64_t slot = 0;
        jsondetail::readInteger(value, slot);
        // In guess stage 1 the number is ignored: a fortress ranked third is right, one ranked
        // fourth is wrong. In guess stage 2 the number must equal the rank, so the third fortress
        // guessed as 2 is wrong.
        if (numberIn(guess, "GuessStage") == 1 ? rank <= 3 : rank == slot) ++right;
    }
    return right;
}

json::array& guessRecordsOf(json::object& w, std::int64_t rid) {
    auto& v = objectIn(w, "GuessRecords")[std::to_string(rid)];
    if (!v.is_array()) v = json::array();
    return v.get_array();
}

/// The role's guessing points: those of its settled guesses less those spent in the store.
std::int64_t guessScore(const Call& call, const Role& role, json::object& w) {
    // No balance is stored, only what was spent. Two right picks in settled guesses earn 200, and
    // after a purchase for 150 the result is 50. Guesses still waiting add nothing.
    std::int64_t earned = 0;
    for (const auto& g : guessRecordsOf(w, role.roleId)) {
        const auto& o = g.get_object();
        if (settled(numberIn(o, "GuessStage"), numberIn(w, "Stage")))
            earned += rightPicks(call, role.serverId, w, o) * kPointsPerRightPick;
    }
    return earned - numberIn(shareOf(w, role.roleId), "GuessSpent");
}

// 11658: the role's guesses of this war: {GuessList: [{GuessStage, Message, UTC, Result (0 waiting, 1 right,
// 2 wrong), Score}], LeftScore}.
json::object guessRecord(Call& call) {
    return withWar(
        call,
        [&](const Role& role, const json::object&, json::object& w) {
            json::array list;
            for (const auto& g : guessRecordsOf(w, role.roleId)) {
                // A copy, so Result and Score go into the answer only and the stored guess stays
                // as it was placed.
                auto o = g.get_object();
                const bool done = settled(numberIn(o, "GuessStage"), numberIn(w, "Stage"));
                const auto right = done ? rightPicks(call, role.serverId, w, o) : 0;
                // One right pick is enough for result 1, however many were wrong; the score shows
                // how many were right.
                o["Result"] = !done ? 0 : right > 0 ? 1 : 2;
                o["Score"] = right * kPointsPerRightPick;
                list.push_back(o);
            }
            return game::done({{"GuessList", list}, {"LeftScore", guessScore(call, role, w)}});
        },
        true);
}

json::array storeList(json::object& share) {
    json::array list;
    // Purchases are counted in the role's share of the war, by row index as text, and the code
    // relies on a row not yet bought reading as 0.
    const auto& bought = objectIn(share, "GuessBought");
    for (const auto& r : kStoreRows)
        list.push_back(json::object{{"StoreId", kGuessStore},
                                    {"Index", r.index},
                                    {"ItemId", r.itemId},
                                    {"Num", r.num},
                                    {"Price", r.price},
                                    {"Limit", r.limit},
                                    {"Bought", numberIn(bought, std::to_string(r.index))}});
    return list;
}

// 11660: the guessing store {StoreList, LeftScore}.
json::object guessStore(Call& call) {
    return withWar(
        call,
        [&](const Role& role, const json::object&, json::object& w) {
            return done({{"StoreList", storeList(shareOf(w, role.roleId))}, {"LeftScore", guessScore(call, role, w)}});
        },
        true);
}

// 11659: buys from the guessing store with guessing points.
json::object guessBuy(Call& call) {
    return withWar(
        call,
        [&](const Role& role, const json::object&, json::object& w) {
            const auto index = call.number("Index");
            const auto count = call.number("ItemCount", 1);
            const auto row = std::find_if(std::begin(kStoreRows), std::end(kStoreRows),
                                          [&](const auto& r) { return r.index == index; });
            // A count below 1 has to be refused, because a negative one would lower both the
            // points spent and the purchases counted.
            if (call.number("StoreId") != kGuessStore || row == std::end(kStoreRows) || count < 1)
                return refused(call, "商品不存在", "There is no such goods.");
            auto& share = shareOf(w, role.roleId);
            auto& bought = objectIn(share, "GuessBought");
            const auto had = numberIn(bought, std::to_string(index));
            // Earlier purchases count: with a limit of 5 and 3 already bought, 2 more pass and 3
            // are refused. An order over the limit is refused whole and not cut down.
            if (had + count > row->limit) return refused(call, "已达购买上限", "You have bought all there is of it.");
            if (guessScore(call, role, w) < row->price * count)
                return refused(call, "竞猜积分不足", "Not enough guessing points.");
            share["GuessSpent"] = numberIn(share, "GuessSpent") + row->price * count;
            bought[std::to_string(index)] = had + count;
            json::array remain;
            // Handing out the items comes after the checks for limit and points, since a grant
            // would not be undone by a refusal.
            economy::grant(call, role, {{row->itemId, row->num * count}}, remain);
            return done(
                {{"RemainList", remain}, {"LeftScore", guessScore(call, role, w)}, {"StoreList", storeList(share)}});
        },
        true);
}

// Test control: sets the stage of every server's war {Stage, IsSuspend, StartIn, EndIn}; the times are seconds
// from now, by default a war stage that began a minute ago and lasts an hour.
json::object setStage(Call& call) {
    // Works without a role, since it acts on every server. Blood, records and contributions are
    // left as they are, so a test can step through the stages of one war.
    const auto stage = call.number("Stage", 1);
    if (stage < 1 || stage > kLastStage) return {{"ok", false}, {"error", "a stage is 1 to 12"}};
    for (const auto& s : call.store.servers()) {
        auto w = warOf(call, s.id);
        w["Stage"] = stage;
        // A call that leaves out IsSuspend lifts an earlier suspension.
        w["IsSuspend"] = call.number("IsSuspend", 0);
        w["Start"] = call.now + call.number("StartIn", -60);
        w["End"] = call.now + call.number("EndIn", 3600);
        // The winner is written into `w`, so this must come before the save.
        if (stage == kLastStage) keepWinner(call, s.id, w);
        saveWar(call, s.id, w);
    }
    return {{"ok", true}};
}

}  // namespace

// Ties each action number to its handler. A handler added above is not reachable until it is
// listed here, and the numbers must match those that the client sends.
void allianceWar(Registry& registry) {
    registry.controlOp("allianceWarStage", setStage);
    registry.actions(game::kService,
                     {{"11651", warState},      {"11652", saveLineup},  {"11653", contribute}, {"11654", useBag},
                      {"11655", enrolment},     {"11656", guessing},    {"11657", guess},      {"11661", battlefield},
                      {"11663", restore},       {"11664", ownFortress}, {"11665", attack},     {"11666", groupReport},
                      {"11672", groups},        {"11674", crusade},     {"11673", ownLineup},  {"11676", lockLineup},
                      {"11658", guessRecord},   {"11659", guessBuy},    {"11660", guessStore}, {"11662", groupRanks},
                      {"11667", allianceRanks}, {"11668", personRanks}, {"11669", goldRanks},  {"11670", foodRanks},
                      {"11671", memberRanks},   {"11675", winners}});
}

}  // namespace ost::standin::actions
