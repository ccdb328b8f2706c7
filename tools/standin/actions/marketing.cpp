// The holiday marketing activities: the check-in (a day's award once a server day), the turntable (a free draw a
// day, paid draws that VIP experience earns, grades) and the group buy (packages bought for gold whose buyer counts
// reach stages). Kept in the feature state "marketing" {CheckInDay, LastCheckIn, FreeDay, Draws, Grade, Bought: {id:
// n}, Stages: {id: stage claimed}}.

#include "standin/actions/activities.hpp"
#include "standin/actions/economy.hpp"
#include "standin/game.hpp"

namespace ost::standin::actions {

namespace {

using game::done;
using game::refused;

// `kDays` is the length of the check-in in days; `kDay` is one day in seconds.
constexpr std::int64_t kDays = 7, kDay = 86400;
constexpr std::int64_t kGold = 1, kSilver = 2, kFood = 3;
// Must stay in ascending order: `packageRecord` takes the last count reached as the stage and the
// first one not reached as the next goal.
constexpr std::int64_t kStageCounts[] = {10, 20, 50};
/// Other buyers of a package before the role.
constexpr std::int64_t kOtherBuyers = 9;

// `price` is in gold, `num` is how many of the item one purchase brings, and `limit` is how often
// one role may buy.
struct Package {
    std::int64_t id, price, itemId, num, limit;
};
// The ids are keys in the stored "Bought" and "Stages" maps, so changing one cuts a role off from
// its purchases.
constexpr Package kPackages[] = {{1, 100, kSilver, 20000, 3}, {2, 300, 201, 2, 2}};

// Absent and zero look alike here. The day fields are therefore also tested with `contains`, or a
// role that never checked in could pass for one that did so on day 0.
std::int64_t numberIn(const json::object& o, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

// Looks up a package's number in one of the two maps; 0 when the map or the entry is missing.
std::int64_t mapNumber(const json::object& st, std::string_view map, std::int64_t id) {
    const auto* m = st.if_contains(map);
    return m && m->is_object() ? numberIn(m->get_object(), std::to_string(id)) : 0;
}
// Creates the map on first use and changes only `st`; the caller has to save it.
void setMapNumber(json::object& st, std::string_view map, std::int64_t id, std::int64_t n) {
    auto& m = st[map];
    if (!m.is_object()) m = json::object{};
    m.as_object()[std::to_string(id)] = n;
}

json::object state(const Call& call, const Role& role) { return game::stateOf(call, role, "marketing"); }
void save(const Call& call, const Role& role, const json::object& st) {
    call.store.setFeatureState(role.roleId, "marketing", st);
}

// Only a JSON `true` counts; a number such as 1 or a text leaves the configuration out.
bool needCfg(const Call& call) {
    const auto* v = call.data.if_contains("IsNeedCfg");
    return v && v->is_bool() && v->get_bool();
}

// The client's award form is a list of [item, number] pairs, so a single award is still wrapped
// twice: [[2, 500]].
json::array award(std::int64_t itemId, std::int64_t num) { return json::array{json::array{itemId, num}}; }

// The check-in.

json::object checkIn(const Call& call, const json::object& st, bool withCfg) {
    // Compared with the stored "LastCheckIn", so the same function must have made both numbers.
    const std::int64_t today = economy::serverDay(call.now);
    const std::int64_t days = numberIn(st, "CheckInDay");
    // The next check-in is the next multiple of a day's seconds: at 100,000 it is (1 + 1) * 86,400
    // = 172,800. Exactly on a multiple it gives the following one.
    json::object out{{"CheckInDay", days},
                     {"IsCheckIn", st.contains("LastCheckIn") && numberIn(st, "LastCheckIn") == today},
                     {"NextCheckInTime", (call.now / kDay + 1) * kDay},
                     {"IsAllComplete", days >= kDays},
                     {"HistoricalReward", json::array{}}};
    if (withCfg) {
        json::array cfg;
        // Days 1 to 6 bring 1,000 silver times the day, day 7 brings 100 gold. `checkInToday`
        // works out its grant by the same rule on its own, so change both together.
        for (std::int64_t d = 1; d <= kDays; ++d)
            cfg.push_back(
                json::object{{"Day", d}, {"Award", award(d == kDays ? kGold : kSilver, d == kDays ? 100 : 1000 * d)}});
        out["AwardCfg"] = std::move(cfg);
    }
    return out;
}

json::object loginData(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    return done({{"LoginActivity", checkIn(call, state(call, *role), needCfg(call))}});
}

// Checks in once a server day, seven times in all. The state is updated and saved before the award
// is granted.
json::object checkInToday(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto st = state(call, *role);
    const std::int64_t today = economy::serverDay(call.now);
    if (st.contains("LastCheckIn") && numberIn(st, "LastCheckIn") == today)
        return refused(call, "今天已经签到过了", "You have checked in today.", "سجّلت حضورك اليوم بالفعل.");
    // Counts check-ins, not calendar days: a missed day neither resets nor skips anything. After
    // the seventh this gives 8, which is refused.
    const std::int64_t day = numberIn(st, "CheckInDay") + 1;
    if (day > kDays) return refused(call, "签到已全部完成", "Every day is checked in.", "سُجّل الحضور في كل الأيام.");
    st["CheckInDay"] = day;
    st["LastCheckIn"] = today;
    save(call, *role, st);
    json::array remain;
    economy::grant(call, *role, {{.itemId = day == kDays ? kGold : kSilver, .num = day == kDays ? 100 : 1000 * day}},
                   remain);
    // Built from the updated state, so "IsAllComplete" is already true in the answer to the
    // seventh check-in.
    auto out = checkIn(call, st, false);
    out.erase("CheckInDay");
    out.erase("IsCheckIn");
    out["RemainList"] = std::move(remain);
    return done(std::move(out));
}

// The turntable.

json::object lottery(const Call& call, const json::object& st, bool withCfg) {
    // Free when no free draw is stored or the stored one is from another server day.
    const bool freeToday = numberIn(st, "FreeDay") != economy::serverDay(call.now) || !st.contains("FreeDay");
    // "Draws" counts paid draws only, and nothing here lowers it, so the three run out for good
    // and do not return with a new day. The grade reads as at least 1, because a role that never
    // upgraded has none stored.
    json::object out{{"FreeTimes", freeToday ? 1 : 0},
                     {"NextFreeTime", (call.now / kDay + 1) * kDay},
                     {"RemainTimes", std::max<std::int64_t>(0, 3 - numberIn(st, "Draws"))},
                     {"HaveVipExp", 0},
                     {"LotteryNeedVipExp", 100},
                     {"NowTimes", numberIn(st, "Draws")},
                     {"NowGrade", std::max<std::int64_t>(1, numberIn(st, "Grade"))}};
    if (withCfg) {
        out["AwardCfg"] =
            json::array{json::object{{"Award", award(kSilver, 500)}}, json::object{{"Award", award(kFood, 500)}}};
        out["TurntableGradeCfg"] = json::array{json::object{{"Grade", 1}}, json::object{{"Grade", 2}}};
    }
    return out;
}

json::object turntableData(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    return done({{"TurntableLottery", lottery(call, state(call, *role), needCfg(call))}});
}

// The free draw goes first and leaves "Draws" alone. On a new role's first day that makes one free
// and three paid draws; the fifth is refused with nothing saved.
json::object draw(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto st = state(call, *role);
    // Asks `lottery` instead of repeating its rules, so a draw is allowed exactly when the
    // turntable shows one.
    const auto before = lottery(call, st, false);
    if (numberIn(before, "FreeTimes") > 0)
        st["FreeDay"] = economy::serverDay(call.now);
    else if (numberIn(before, "RemainTimes") > 0)
        st["Draws"] = numberIn(st, "Draws") + 1;
    else
        return refused(call, "抽奖次数不足", "No draws left.", "لم تبق سحبات.");
    save(call, *role, st);
    // The prize is fixed and grows with the grade: 500 silver at grade 1, 1,000 at grade 2.
    const std::int64_t grade = std::max<std::int64_t>(1, numberIn(st, "Grade"));
    json::array remain;
    economy::grant(call, *role, {{.itemId = kSilver, .num = 500 * grade}}, remain);
    // Worked out again after the change, so the answer shows the numbers left after this draw.
    auto after = lottery(call, st, false);
    return done({{"FreeTimes", after["FreeTimes"]},
                 {"RemainTimes", after["RemainTimes"]},
                 {"NextFreeTime", after["NextFreeTime"]},
                 {"NowTimes", after["NowTimes"]},
                 {"LogList", json::array{}},
                 {"LotteryList", json::array{json::object{{"Award", award(kSilver, 500 * grade)}}}},
                 {"RemainList", std::move(remain)}});
}

json::object upgrade(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto st = state(call, *role);
    const std::int64_t grade = std::max<std::int64_t>(1, numberIn(st, "Grade"));
    // The last grade is 2, as in the "TurntableGradeCfg" that `lottery` sends; a third grade has
    // to be added in both places.
    if (grade >= 2) return refused(call, "已是最高档", "The highest grade is reached.", "بلغت أعلى درجة.");
    st["Grade"] = grade + 1;
    save(call, *role, st);
    return done({{"NowTimes", numberIn(st, "Draws")}, {"UpgradeTimes", 1}, {"NowGrade", grade + 1}});
}

// The group buy.

const Package* packageOf(std::int64_t id) {
    // Points into the constant table, so the result stays valid; null means there is no such
    // package.
    for (const auto& p : kPackages)
        if (p.id == id) return &p;
    return nullptr;
}

// Works out a package as the role sees it, from its purchases and claimed stages. Nothing here is
// stored, so the list, a purchase, the progress and a claim all judge by the same numbers.
json::object packageRecord(const json::object& st, const Package& p) {
    // The other buyers stand at 9, so the role's first purchase makes 10 and reaches the first
    // stage.
    const std::int64_t bought = mapNumber(st, "Bought", p.id), total = kOtherBuyers + bought;
    const std::int64_t claimed = mapNumber(st, "Stages", p.id);
    // `reached` is the highest stage reached, from 1, and `next` the first count still ahead, or 0
    // past the last. One purchase gives a total of 10, so `reached` is 1 and `next` 20. With
    // nothing claimed a reward is waiting and "Stage" is 1; once claimed, none is waiting and
    // "Stage" is 2.
    std::int64_t next = 0, reached = 0;
    for (std::int64_t i = 0; i < std::int64_t(std::size(kStageCounts)); ++i) {
        if (total >= kStageCounts[i]) reached = i + 1;
        if (next == 0 && total < kStageCounts[i]) next = kStageCounts[i];
    }
    return {{"PackageId", p.id},
            {"Price", p.price},
            {"RemainTimes", p.limit - bought},
            {"NowBuyNum", total},
            {"NextStageNum", next},
            {"IsStageReward", reached > claimed},
            {"Stage", claimed + 1},
            {"Award", award(p.itemId, p.num)}};
}

json::object groupBuyList(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto st = state(call, *role);
    json::array list;
    for (const auto& p : kPackages) list.push_back(packageRecord(st, p));
    return done({{"GiftPackage", std::move(list)}});
}

json::object buy(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto* p = packageOf(numberIn(call.data, "PackageId"));
    if (!p) return refused(call, "礼包不存在", "There is no such package.", "لا توجد حزمة كهذه.");
    auto st = state(call, *role);
    const std::int64_t bought = mapNumber(st, "Bought", p->id);
    // Tested before the gold is spent, so a refused purchase costs nothing.
    if (bought >= p->limit) return refused(call, "已达购买上限", "No purchases left.", "لم تبق مشتريات.");
    json::array remain;
    // If the gold does not suffice, the function leaves before the purchase is counted.
    if (!economy::spend(call, *role, kGold, p->price, remain))
        return refused(call, "元宝不足", "Not enough gold.", "لا يكفي الذهب.");
    setMapNumber(st, "Bought", p->id, bought + 1);
    save(call, *role, st);
    // Goes into the same `remain` as the gold spent above, so the answer carries the result of
    // both.
    economy::grant(call, *role, {{.itemId = p->itemId, .num = p->num}}, remain);
    auto out = packageRecord(st, *p);
    out["RemainList"] = std::move(remain);
    return done(std::move(out));
}

// Looks at one package without changing anything; 13208 gives the same record for all of them.
json::object progress(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto* p = packageOf(numberIn(call.data, "PackageId"));
    if (!p) return refused(call, "礼包不存在", "There is no such package.", "لا توجد حزمة كهذه.");
    return done(packageRecord(state(call, *role), *p));
}

json::object stageReward(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto* p = packageOf(numberIn(call.data, "PackageId"));
    if (!p) return refused(call, "礼包不存在", "There is no such package.", "لا توجد حزمة كهذه.");
    auto st = state(call, *role);
    const auto record = packageRecord(st, *p);
    const std::int64_t stage = numberIn(call.data, "Stage");
    // Stages are paid one at a time and in order: the request must name the one after the last
    // claimed, the same number the record shows as "Stage". As a reward is waiting only while
    // `reached` is above `claimed`, that stage has been reached.
    if (!record.at("IsStageReward").as_bool() || stage != mapNumber(st, "Stages", p->id) + 1)
        return refused(call, "该阶段奖励不可领取", "This stage's reward cannot be claimed.",
                       "لا يمكن استلام جائزة هذه المرحلة.");
    // Keeps only the highest stage claimed, which is enough because none can be skipped.
    setMapNumber(st, "Stages", p->id, stage);
    save(call, *role, st);
    json::array remain;
    // 20 gold times the stage, so 20 for the first and 40 for the second.
    economy::grant(call, *role, {{.itemId = kGold, .num = 20 * stage}}, remain);
    return done({{"RemainList", std::move(remain)}});
}

}  // namespace

// 13200, 13202, 13208 and 13209 only read the state; the other five change it and save.
void marketing(Registry& registry) {
    registry.actions(game::kService, {{"13200", loginData},
                                      {"13201", checkInToday},
                                      {"13202", turntableData},
                                      {"13203", draw},
                                      {"13204", upgrade},
                                      {"13206", buy},
                                      {"13207", stageReward},
                                      {"13208", groupBuyList},
                                      {"13209", progress}});
}

}  // namespace ost::standin::actions
