// The rank-up competitions: while the window "RankUpActivity" runs, a power competition is under way and an intimacy
// competition ended an hour ago, inside its bonus window, with a rank award for the role to receive. What the role
// received is kept in the feature state "rankUp" {Received: [activity ids]}.

#include <algorithm>

#include "standin/actions/activities.hpp"
#include "standin/actions/economy.hpp"
#include "standin/game.hpp"

namespace ost::standin::actions {

namespace {

using game::done;
using game::refused;

// Two fixed competitions, timed relative to the moment of each call, feed everything here. One
// function fills the activity window's answer with their configurations and the ids still open for
// claiming, while the actions serve the role's rank, the ranking list and the award. Claims and
// the window share the feature state "rankUp": a claim adds the competition's id there, and the
// next window answer leaves that id out. The role's rank is a constant of the table, so nothing
// the role does changes its place or its score.
constexpr std::int64_t kDay = 86400, kHour = 3600;

struct Competition {
    std::int64_t id;
    std::int64_t type;
    // Offsets in seconds from the current time, negative for the past. Since they move with the
    // clock, the first competition always has two days left and the second always ended an hour
    // ago.
    std::int64_t startFromNow, endFromNow;
    std::int64_t rank;  ///< the role's rank in it
};
constexpr Competition kCompetitions[] = {
    {6401, 1, -kDay, 2 * kDay, 5},
    {6402, 5, -3 * kDay, -kHour, 2},
};
struct Tier {
    // Both bounds are inclusive: rank 10 earns 300 gold, rank 11 earns 100, and a rank past 50
    // matches no tier.
    std::int64_t from, to, gold;
};
constexpr Tier kTiers[] = {{1, 1, 500}, {2, 10, 300}, {11, 50, 100}};

// The pointer leads into the constant table, so it stays valid and is not to be freed; an unknown
// id gives null, which callers must check.
const Competition* competitionOf(std::int64_t id) {
    for (const auto& c : kCompetitions)
        if (c.id == id) return &c;
    return nullptr;
}

// A missing key gives 0, which is no competition's id, so such a request ends in the "no such
// event" refusal.
std::int64_t numberIn(const json::object& o, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

// A state without a "Received" array counts as nothing received, and entries that don't read as
// integers are skipped.
bool received(const json::object& st, std::int64_t id) {
    const auto* list = st.if_contains("Received");
    if (!list || !list->is_array()) return false;
    return std::any_of(list->get_array().begin(), list->get_array().end(), [&](const json::value& v) {
        std::int64_t n = 0;
        return jsondetail::readInteger(v, n) && n == id;
    });
}

json::object configOf(const Call& call, const Competition& c) {
    json::array tiers;
    // Each range goes out under two key spellings. The award is a list of [item id, amount] pairs,
    // and its item 1 must stay the item that the award action grants.
    for (const auto& t : kTiers)
        tiers.push_back(json::object{{"RankRange", json::array{t.from, t.to}},
                                     {"rank_range", json::array{t.from, t.to}},
                                     {"Award", json::array{json::array{1, t.gold}}}});
    return {{"Id", c.id},
            {"ActivityType", c.type},
            {"StartTime", economy::serverDateText(call.now + c.startFromNow)},
            {"EndTime", economy::serverDateText(call.now + c.endFromNow)},
            {"AwardCfg", std::move(tiers)}};
}

// Only the sign of the end offset counts; no closing time for the bonus window is checked.
bool inBonus(const Competition& c) { return c.endFromNow < 0; }

json::array rankList(const Call& call, const Competition& c) {
    const char* names[] = {"Lady Wen", "Lord Qin", "Duke Zhao", "Lady Su", "Lord Han"};
    const char* chinese[] = {"温婉儿", "秦侯", "赵国公", "苏夫人", "韩侯"};
    const char* arabic[] = {"السيدة ون", "اللورد تشين", "الدوق تشاو", "السيدة سو", "اللورد هان"};
    json::array out;
    // The loop's five rows must match the length of the name arrays. The role replaces the
    // scripted name at its own rank, so in 6402 it stands second instead of Lord Qin; a rank past
    // 5 would leave it out of the list.
    for (std::int64_t r = 1; r <= 5; ++r)
        out.push_back(json::object{{"Rank", r},
                                   {"Name", r == c.rank ? call.say("陛下", "You", "أنت")
                                                        : call.say(chinese[r - 1], names[r - 1], arabic[r - 1])},
                                   {"Score", 100000 - 10000 * r}});
    return out;
}

// 11906: the role's rank in each competition.
json::object selfData(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    json::object info;
    // The score formula must agree with the one in the ranking list: rank 2 gives 100000 - 20000 =
    // 80000 in both.
    for (const auto& c : kCompetitions)
        info[std::to_string(c.id)] = json::object{{"Rank", c.rank}, {"Score", 100000 - 10000 * c.rank}};
    return done({{"RankInfo", std::move(info)}});
}

// 11907 and 11909: the ranking of a competition, under way or final.
json::object rankData(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto* c = competitionOf(numberIn(call.data, "ActivityId"));
    if (!c) return refused(call, "活动不存在", "There is no such event.", "لا توجد فعالية كهذه.");
    return done({{"RankList", rankList(call, *c)}, {"SelfRank", c->rank}});
}

// 11905: the rank award of a competition in its bonus window, once.
json::object award(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto* c = competitionOf(numberIn(call.data, "ActivityId"));
    if (!c) return refused(call, "活动不存在", "There is no such event.", "لا توجد فعالية كهذه.");
    if (!inBonus(*c))
        return refused(call, "活动尚未结束", "The competition has not ended yet.", "لم تنته المسابقة بعد.");
    auto st = game::stateOf(call, *role, "rankUp");
    if (received(st, c->id)) return refused(call, "已经领取过了", "Already claimed.", "استُلمت بالفعل.");
    // Picks the first tier that holds the rank; rank 2 falls in 2 to 10, hence 300 gold.
    const auto* tier = std::find_if(std::begin(kTiers), std::end(kTiers),
                                    [&](const Tier& t) { return t.from <= c->rank && c->rank <= t.to; });
    if (tier == std::end(kTiers))
        return refused(call, "没有可领取的奖励", "No award to receive.", "لا جائزة للاستلام.");
    // Indexing creates a null entry on the first claim, so it is turned into an array before the
    // id is appended.
    auto& list = st["Received"];
    if (!list.is_array()) list = json::array{};
    list.as_array().push_back(c->id);
    // The claim is stored before the gold is granted, and a repeated request then stops at the
    // received check above.
    call.store.setFeatureState(role->roleId, "rankUp", st);
    json::array remain;
    economy::grant(call, *role, {{.itemId = 1, .num = tier->gold}}, remain);
    return done({{"RemainList", std::move(remain)}});
}

}  // namespace

namespace activityWindows {

void rankUpAnswer(const Call& call, const Role& role, json::object& answer) {
    json::object cfgs;
    json::array receive, known;
    const auto st = game::stateOf(call, role, "rankUp");
    for (const auto& c : kCompetitions) {
        cfgs[std::to_string(c.id)] = configOf(call, c);
        known.push_back(json::object{{"Id", c.id}});
        // The same two tests as in the award action, so the ids offered here are the ones it
        // accepts.
        if (inBonus(c) && !received(st, c.id)) receive.push_back(c.id);
    }
    answer["RankUpActivityCfg"] = std::move(cfgs);
    answer["RankUpActivityReceive"] =
        json::object{{"CompetitionRankReceive", std::move(receive)}, {"CompetitionRank", std::move(known)}};
}

}  // namespace activityWindows

void rankUp(Registry& registry) {
    registry.action(game::kService, "11905", award);
    registry.action(game::kService, "11906", selfData);
    registry.action(game::kService, "11907", rankData);
    registry.action(game::kService, "11909", rankData);
}

}  // namespace ost::standin::actions
