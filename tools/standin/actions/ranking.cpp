// The rankings and the daily worship: three ranks of the own server (power, campaign stage, intimacy) and three
// cross-server ranks (power, alliance power, intimacy) of the role among scripted players, and the day each rank was
// last worshipped, kept in the feature state "ranking" {Worship: {rank name: "YYYY-MM-DD hh:mm:ss"}}. A role that
// never worshipped an own-server rank counts as having worshipped it yesterday; a cross rank never worshipped has no
// time. A worship pays silver once a server day and rank. The role's place in the cross power rank follows its power.

#include "standin/actions/economy.hpp"
#include "standin/actions/social.hpp"
#include "standin/game.hpp"

namespace ost::standin::actions {

namespace {

using game::done;
using game::refused;

constexpr std::int64_t kDay = 86400;
constexpr const char* kRanks[] = {"PowerRank", "SectionRank", "IntimacyRank"};
/// Cross rank type k (1 to 3) is worship type k + 10, and its list's name in the 11004 answer.
constexpr const char* kCrossRanks[] = {"CrossPower", "CrossAlliance", "CrossIntimacy"};
constexpr const char* kCrossLists[] = {"CrossPower", "CrossAlliancePower", "CrossIntimacy"};
constexpr std::int64_t kCrossOffset = 10;
constexpr const char* kLists[] = {"RolePower", "RoleSection", "BeautyIntimacy"};
constexpr std::int64_t kWorshipSilver = 1000;

struct Ranked {
    const char* name;
    const char* zh;  ///< the name a Chinese client reads
    const char* ar;  ///< the name an Arabic client reads
    std::int64_t power, section, intimacy;
    std::int64_t rid = 0;  ///< a scripted player of the chat, whose card tells the same power
};
constexpr std::int64_t kLadyWen = 880001;
constexpr Ranked kPlayers[] = {{"Lady Wen", "温婉儿", "السيدة ون", 0, 5300, 9800, kLadyWen},
                               {"Lord Qin", "秦侯", "اللورد تشين", 760000, 4205, 9100},
                               {"Duke Zhao", "赵国公", "الدوق تشاو", 540000, 3215, 4300}};
/// The scripted players of the cross ranks: their server and alliance.
struct CrossRanked {
    Ranked who;
    std::int64_t serverId;
    const char* serverName;
    const char* alliance;
    const char* allianceZh;
    const char* allianceAr;
};
constexpr CrossRanked kCrossPlayers[] = {
    {{"Prince Li", "李亲王", "الأمير لي", 1450000, 0, 12000}, 7, "S7", "Jade Gate", "玉门", "بوابة اليشم"},
    {{"Lady Wen", "温婉儿", "السيدة ون", 0, 0, 9800, kLadyWen}, 1, "S1", "Red Cliff", "赤壁", "الجرف الأحمر"},
    {{"Lord Qin", "秦侯", "اللورد تشين", 760000, 0, 9100}, 1, "S1", "Red Cliff", "赤壁", "الجرف الأحمر"}};

/// A ranked player's power: a scripted player of the chat has one power, in the ranks and on the card.
std::int64_t powerOf(const Ranked& p) {
    const auto* scripted = p.rid ? social::scriptedPlayer(p.rid) : nullptr;
    return scripted ? scripted->power : p.power;
}

json::object worship(const Call& call, const Role& role) {
    const auto st = game::stateOf(call, role, "ranking");
    json::object out;
    if (const auto* w = st.if_contains("Worship"); w && w->is_object()) out = w->get_object();
    const auto yesterday = economy::serverDateText(call.now - kDay);
    for (const char* r : {"PowerRank", "SectionRank"})
        if (!out.contains(r)) out[r] = yesterday;
    return out;
}

std::string worshipName(std::int64_t type) {
    if (type >= 0 && type < std::int64_t(std::size(kRanks))) return kRanks[type];
    const std::int64_t k = type - kCrossOffset;
    if (k >= 1 && k <= std::int64_t(std::size(kCrossRanks))) return kCrossRanks[k - 1];
    return {};
}

std::int64_t rolePower(const Call& call, const Role& role) {
    std::int64_t power = 0;
    const auto record = game::roleRecord(call, role);
    if (const auto* v = record.at("RoleData").as_object().if_contains("power")) jsondetail::readInteger(*v, power);
    return power;
}

void loginShare(Call& call, const Role& role, json::object& record) { record["RankWorshipTime"] = worship(call, role); }

json::array listOf(const Call& call, std::size_t which) {
    json::array out;
    std::int64_t rank = 0;
    for (const auto& p : kPlayers) {
        const std::int64_t value = which == 0 ? powerOf(p) : which == 1 ? p.section : p.intimacy;
        out.push_back(json::object{{"Rank", ++rank}, {"NickName", call.say(p.zh, p.name, p.ar)}, {"Value", value}});
    }
    return out;
}

// 11001: the three ranks, the role's places and the worship days.
json::object ranks(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    json::object out;
    for (std::size_t i = 0; i < std::size(kLists); ++i) out[kLists[i]] = listOf(call, i);
    // The role's power place comes after every listed player above it; the role holds no stage or intimacy rank.
    const std::int64_t power = rolePower(call, *role);
    std::int64_t above = 0;
    for (const auto& p : kPlayers) above += powerOf(p) > power ? 1 : 0;
    out["RankSelf"] = json::object{{"PowerRank", above + 1}, {"SectionRank", 0}, {"IntimacyRank", 0}};
    out["RankWorshipTime"] = worship(call, *role);
    return done(std::move(out));
}

// 11002: worships a rank, once a server day.
json::object worshipRank(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    std::int64_t type = -1;
    if (const auto* v = call.data.if_contains("WorshipType")) jsondetail::readInteger(*v, type);
    const auto name = worshipName(type);
    if (name.empty()) return refused(call, "没有这个排行", "There is no such rank.", "لا يوجد ترتيب كهذا.");
    auto times = worship(call, *role);
    if (const auto* last = times.if_contains(name);
        last && last->is_string() &&
        economy::serverDayOfText(std::string(last->get_string())) == economy::serverDay(call.now))
        return refused(call, "今天已经膜拜过了", "You have worshipped today.", "قدّمت الولاء اليوم بالفعل.");
    times[name] = economy::serverDateText(call.now);
    auto st = game::stateOf(call, *role, "ranking");
    st["Worship"] = times;
    call.store.setFeatureState(role->roleId, "ranking", st);
    economy::countDone(call, *role, economy::kRankWorshipped);
    json::array remain;
    economy::grant(call, *role, {{.itemId = 2, .num = kWorshipSilver}}, remain);
    return done({{"RemainList", std::move(remain)}});
}

// 11005: the cross-server entrance: the first of this server and of all servers.
json::object crossEntrance(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto top = [&call](const Ranked& p) {
        return json::object{{"Name", call.say(p.zh, p.name, p.ar)}, {"Power", powerOf(p)}, {"Lv", 20}, {"Avatar", 1}};
    };
    return done({{"IsCrossRankOpen", 1}, {"Top1", top(kPlayers[0])}, {"CrossTop1", top(kCrossPlayers[0].who)}});
}

// 11004: one cross-server rank {RankType: k + 10}, with the role's place and the day it last worshipped it.
json::object crossRank(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const std::int64_t k = call.number("RankType") - kCrossOffset;
    if (k < 1 || k > std::int64_t(std::size(kCrossLists)))
        return refused(call, "没有这个排行", "There is no such rank.", "لا يوجد ترتيب كهذا.");
    json::array rows;
    std::int64_t guid = 0;
    for (const auto& p : kCrossPlayers) {
        const bool alliance = k == 2;
        const auto name = call.say(p.who.zh, p.who.name, p.who.ar);
        rows.push_back(json::object{{"Name", alliance ? call.say(p.allianceZh, p.alliance, p.allianceAr) : name},
                                    {"VIP", 3},
                                    {k == 3 ? "Intimacy" : "Power", k == 3 ? p.who.intimacy : powerOf(p.who)},
                                    {"ServerId", p.serverId},
                                    {"ServerName", p.serverName},
                                    {"RoleId", 880100 + ++guid},
                                    {"Lv", 20},
                                    {"FlagId", alliance ? 2 : 0},
                                    {"Leader", alliance ? name : ""},
                                    {"Guid", std::to_string(guid)}});
    }
    std::int64_t place = 0;
    if (k == 1) {
        // The role ranks by its power among the scripted players.
        const auto power = rolePower(call, *role);
        place = 1;
        for (const auto& p : kCrossPlayers)
            if (powerOf(p.who) >= power) ++place;
    }
    const auto times = worship(call, *role);
    const auto* when = times.if_contains(kCrossRanks[k - 1]);
    return done({{"RankWorshipTime", when ? *when : json::value("")},
                 {"SelfRank", place},
                 {kCrossLists[k - 1], std::move(rows)}});
}

}  // namespace

void ranking(Registry& registry) {
    registry.loginShare("ranking", loginShare);
    registry.action(game::kService, "11001", ranks);
    registry.action(game::kService, "11002", worshipRank);
    registry.action(game::kService, "11004", crossRank);
    registry.action(game::kService, "11005", crossEntrance);
}

}  // namespace ost::standin::actions
