/*
 * Turns raw relic-hunt announcements into display entries, then works out the placeholder values
 * for the text of each. dealAnnouncementList picks a newType from the mode, the entry's type and
 * who won, and may add streak and shut-down copies. getLogTextCfg takes one such entry, maps its
 * newType to a group and lets a LogTexts helper fill the values. A newType added in the first half
 * therefore needs a place in groupOf and a case in the switch.
 */
#include "modules/activities/exploreMysteryLog.hpp"

#include <algorithm>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "modules/activities/exploreMysteryMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/login/dataMod.hpp"

namespace ost::modules {

namespace {

using fields::num;
using fields::textOf;

// Both sides are copied out before either is written, because operator[] may insert a key and move
// the members. A missing side becomes null, which LogTexts::player reads as an empty player.
void swapPlayers(json::object& e) {
    json::value a = e.contains("AttackPlayer") ? e["AttackPlayer"] : json::value(nullptr);
    json::value d = e.contains("DefendPlayer") ? e["DefendPlayer"] : json::value(nullptr);
    e["AttackPlayer"] = std::move(d);
    e["DefendPlayer"] = std::move(a);
}

// A copy with the winner as the attacker; `suffix` goes on its `LogId` when it has one.
json::object copyOf(const json::object& e, bool attackerWon, std::string_view suffix, std::int64_t type) {
    json::object c = e;
    if (!attackerWon) swapPlayers(c);
    if (const auto* id = e.if_contains("LogId"); id && !id->is_null()) {
        std::string text;
        if (id->is_string())
            text = std::string(id->get_string());
        else
            text = std::to_string(num(e, "LogId"));
        // Keeps the copy's id apart from its source's: a numeric LogId of 57 becomes the string
        // "57_1" for a streak and "57_2" for a shut-down. A missing or null id stays as it is.
        c["LogId"] = text + std::string(suffix);
    }
    c["newType"] = type;
    return c;
}

}  // namespace

int relicStreakLevel(const std::vector<std::int64_t>& kills, std::int64_t count) {
    int level = 0;
    // The loop does not stop at a match, so the last threshold reached sets the level, which is
    // why the list must ascend. With {3, 5, 8}, a count of 6 gives 2 and a count of 9 gives 3.
    for (std::size_t i = 0; i < kills.size(); ++i)
        if (count >= kills[i]) level = int(i + 1);
    return level;
}

json::array dealAnnouncementList(const json::array& list, int mode, const std::vector<std::int64_t>& continueKill,
                                 std::int64_t shutDownKill) {
    json::array out;
    // A streak is due when a threshold is hit exactly, or at any count from the last one on. With
    // {3, 5, 8}, 5 wins are due, 6 and 7 are not, 8 and 9 are. The empty check comes first because
    // back() needs an element.
    const auto streakDue = [&](std::int64_t wins) {
        if (continueKill.empty()) return false;
        return wins >= continueKill.back() ||
               std::find(continueKill.begin(), continueKill.end(), wins) != continueKill.end();
    };
    for (const auto& v : list) {
        if (!v.is_object()) continue;
        json::object e = v.get_object();
        const std::int64_t type = num(e, "Type");
        const bool attackerWon = num(e, "IsAttackWin") == 1;
        const std::int64_t wins = num(e, "WinKillNum");
        const int level = relicStreakLevel(continueKill, wins);
        const bool streak = streakDue(wins);
        const bool shutDown = e.contains("LoseKillNum") && num(e, "LoseKillNum") >= shutDownKill;
        // Mode 3 makes no copies. A fight is turned round in place so that the winner stands as
        // the attacker, which lets type 31 serve both outcomes.
        if (mode == 3) {
            if (type == 2) {
                e["newType"] = 31;
                if (!attackerWon) swapPlayers(e);
            } else if (type == 1) {
                e["newType"] = 32;
            }
            out.push_back(std::move(e));
            continue;
        }
        if (mode == 2) {
            if (type != 2) {
                if (type == 1) e["newType"] = 20;
                if (type == 3) e["newType"] = 30;
                out.push_back(std::move(e));
                continue;
            }
            const bool mine = num(e, "IsMyAttack") == 1;
            const bool zero = num(e, "Score") == 0;
            const bool playerWon = mine == attackerWon;
            // The entry is not turned round here, so the type must tell the player's side: 14 to
            // 16 when attacking, 17 to 19 when defending. A lost attack with Score 0 is 16,
            // otherwise 15; a repelled one is 19 or 18 in the same way.
            e["newType"] = mine ? (attackerWon ? 14 : zero ? 16 : 15) : (attackerWon ? 17 : zero ? 19 : 18);
            json::object keep = e;
            out.push_back(std::move(e));
            // Level 1 gives type 21, and level 7 or above stays at 27, which keeps streaks clear
            // of the shut-down types 28 and 29.
            if (playerWon && streak)
                out.push_back(copyOf(keep, attackerWon, "_1", std::min<std::int64_t>(20 + level, 27)));
            if (shutDown) out.push_back(copyOf(keep, attackerWon, "_2", playerWon ? 28 : 29));
            continue;
        }
        // Modes 1 and 4.
        if (type == 2) {
            e["newType"] = attackerWon ? 2 : 3;
            json::object keep = e;
            // Mode 4 leaves out a failed attack itself, but the streak and shut-down copies below
            // are still made from it.
            if (mode != 4 || attackerWon) out.push_back(std::move(e));
            if (streak) out.push_back(copyOf(keep, attackerWon, "_1", std::min<std::int64_t>(3 + level, 10)));
            if (shutDown) out.push_back(copyOf(keep, attackerWon, "_2", 11));
            continue;
        }
        if (type == 1) e["newType"] = 1;
        if (type == 3) e["newType"] = 12;
        if (type == 4) e["newType"] = 13;
        out.push_back(std::move(e));
    }
    return out;
}

json::array dealAnnouncementList(frame::Client& client, const json::array& list, int mode) {
    auto& data = client.mod<session::DataMod>();
    const auto kills =
        data.getEnvCfg<std::vector<std::int64_t>>("RelicContinueKill").value_or(std::vector<std::int64_t>{});
    const auto shutDown = data.getEnvCfg<std::int64_t>("RelicShutDownKill").value_or(0);
    return dealAnnouncementList(list, mode, kills, shutDown);
}

namespace {

// Collects the placeholder values for one entry. It holds references to the client and the entry,
// so it must not outlive either; getLogTextCfg uses it as a local and moves `values` out at the
// end.
struct LogTexts {
    frame::Client& client;
    const json::object& e;
    LogTextColours colours;
    json::object values;

    std::string text(std::string_view key) const { return std::string(client.dictionaries().langFile(key)); }
    std::string sep() const { return client.langCode() == "th" ? " " : ", "; }

    void put(std::string_view key, std::string value) { values[key] = json::object{{"str", std::move(value)}}; }
    void putColoured(std::string_view key, std::string value, std::int64_t colour) {
        values[key] = json::object{{"str", std::move(value)}, {"fontFamily", json::object{{"color", colour}}}};
    }
    json::object player(std::string_view side) const {
        const auto* p = e.if_contains(side);
        return p && p->is_object() ? p->get_object() : json::object{};
    }
    void names(std::string_view nick, std::string_view alliance, std::string_view side) {
        const auto p = player(side);
        put(nick, textOf(p, "Nickname"));
        const std::string a = textOf(p, "AllianceName");
        put(alliance, a.empty() ? std::string() : "(" + a + ")");
    }
    const RelicAwardRow* award(std::int64_t id) const {
        for (const auto& row : client.mod<session::DataMod>().getTcData<RelicAwardRow>("TcRelicAward"))
            if (row.Id == id) return &row;
        return nullptr;
    }
    const RelicAwardRow* box() const { return award(e.contains("BoxQuality") ? num(e, "BoxQuality") : 5); }
    // Bosses read the same award table at an offset of 5: BossType 1 reads id 6, and a missing
    // BossType reads id 8, the same as type 3.
    const RelicAwardRow* enemy() const { return award(e.contains("BossType") ? num(e, "BossType") + 5 : 8); }
    // The second score is shown when it is above 0 or when there is nothing else to show. So 20
    // and 5 give both parts, 20 and 0 only the first, and 0 and 0 the second name with "*0".
    std::string scoreText(std::int64_t first, std::int64_t second) const {
        std::string out;
        if (first > 0) out = text("ExploreMysteryScene_ScoreName") + "*" + std::to_string(first);
        if (second > 0 || out.empty()) {
            if (!out.empty()) out += sep();
            out += text("ExploreMysteryScene_UnbindScoreName") + "*" + std::to_string(second);
        }
        return out;
    }
    void score(const RelicAwardRow* row) {
        putColoured("integralNameAndNum", row ? scoreText(row->LockScore, row->Score) : scoreText(0, 0),
                    colours.color2);
    }
    void fightScore() { putColoured("integralNameAndNum", scoreText(num(e, "Score"), 0), colours.color1); }
    void items() {
        std::vector<ItemRecord> records;
        const auto* a = e.if_contains("Award");
        if (!a) {
            values["itemNameAndNum"] = json::object{{"fontFamily", json::object{{"color", colours.color2}}}};
            return;
        }
        readJson(*a, records);
        putColoured("itemNameAndNum", client.mod<ItemMod>().getItemNameAndNum(records), colours.color2);
    }
    void boxName() {
        const auto* row = box();
        put("boxName", row ? text(row->Name) : std::string());
    }
    void bossName() {
        const auto* row = enemy();
        put("bossName", row ? text(row->Name) : std::string());
    }
    void minister() {
        if (!e.contains("CounsellorId")) {
            values["ministerName"] = json::object{};
            return;
        }
        const auto* row = client.mod<MinisterMod>().get_minister_setting(num(e, "CounsellorId"));
        put("ministerName", row ? row->Name : std::string());  // the table row holds the name in the player's language
    }
    void grid() { put("latticeId", std::to_string(num(e, "GridId"))); }
};

// The ranges mirror the types that dealAnnouncementList hands out. Anything else, such as an entry
// that got no newType, falls to 0, for which getLogTextCfg returns no values.
int groupOf(std::int64_t t) {
    if (t == 1) return 1;
    if (t == 2 || t == 3) return 2;
    if (t >= 4 && t <= 11) return 3;
    if (t == 12) return 4;
    if (t == 13) return 5;
    if (t >= 14 && t <= 16) return 6;
    if (t >= 17 && t <= 19) return 7;
    if (t == 20) return 8;
    if (t >= 21 && t <= 28) return 9;
    if (t == 29) return 10;
    if (t == 30) return 11;
    if (t == 31) return 12;
    if (t == 32) return 13;
    return 0;
}

}  // namespace

std::pair<json::object, std::int64_t> getLogTextCfg(frame::Client& client, const json::object& entry,
                                                    LogTextColours colours) {
    LogTexts t{client, entry, colours, {}};
    const std::int64_t type = num(entry, "newType");
    switch (groupOf(type)) {
        case 1:
            t.names("nickname1", "allianceName1", "AttackPlayer");
            t.boxName();
            t.score(t.box());
            t.items();
            break;
        case 2:
            t.names("nickname1", "allianceName1", "AttackPlayer");
            t.names("nickname2", "allianceName2", "DefendPlayer");
            t.fightScore();
            break;
        case 3:
            t.names("nickname1", "allianceName1", "AttackPlayer");
            t.names("nickname2", "allianceName2", "DefendPlayer");
            break;
        case 4:
            t.names("nickname1", "allianceName1", "AttackPlayer");
            t.grid();
            t.bossName();
            t.score(t.enemy());
            t.items();
            break;
        case 5:
            t.grid();
            t.bossName();
            break;
        case 6:
        case 7:
            t.minister();
            // Names the opponent. These entries keep their real sides, so that is the defender
            // when the player attacked (group 6) and the attacker when the player defended.
            t.names("nickname", "allianceName", groupOf(type) == 6 ? "DefendPlayer" : "AttackPlayer");
            if (num(entry, "Score") > 0) t.fightScore();
            break;
        case 8:
            t.boxName();
            t.score(t.box());
            t.items();
            break;
        case 9:
            t.minister();
            // copyOf has made the winner the attacker. For 21 to 28 that is the player, so the
            // opponent is the defender; for 29 the player lost, so the next group names the
            // attacker.
            t.names("nickname", "allianceName", "DefendPlayer");
            break;
        case 10:
            t.minister();
            t.names("nickname", "allianceName", "AttackPlayer");
            t.fightScore();
            break;
        case 11:
            t.minister();
            t.grid();
            t.bossName();
            t.score(t.enemy());
            t.items();
            break;
        case 12:
            t.names("name1", "alliance1", "AttackPlayer");
            t.names("name2", "alliance2", "DefendPlayer");
            break;
        case 13:
            t.names("name", "alliance", "AttackPlayer");
            t.boxName();
            break;
        default:
            break;
    }
    return {std::move(t.values), type};
}

}  // namespace ost::modules
