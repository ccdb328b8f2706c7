// Visits to the city: vitality and fate that recover with the server's clock, one visit at a time or all at once,
// vitality bought back with gold and fate raised by the gold relief. A visit finds nothing, one of the city's
// people, or the player's first beauty, whose intimacy then grows by one.

#include <algorithm>
#include <cstdio>

#include "base/numbers.hpp"
#include "standin/actions/court.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

// The counts and their clocks are stored under this key. `contextOf` loads them and applies the
// recovery due by `call.now`; handlers then check, change and `save`. A refusal skips `save` and
// loses no recovery, since the next request works it out again from the older stored clock.
constexpr const char* kFeature = "visits";
constexpr std::int64_t kRestoreGold = 20;
constexpr std::int64_t kOneKeyVip = 2;
constexpr std::int64_t kPeople = 15;
constexpr std::int64_t kVisitedBeauty = 1;
constexpr std::int64_t kIntimacyItem = 1101;

// Each count is paired with the moment from which its next point is reckoned, so the two must
// change together. `Visited` is a running number of visits that decides what the next one finds.
struct Visits {
    std::int64_t Vitality = -1;  ///< -1 until the first visit request: a new role starts full
    std::int64_t VitalityUnix = 0;
    std::int64_t Fate = -1;
    std::int64_t FateUnix = 0;
    std::int64_t Visited = 0;
    std::int64_t Transfers = 0;
};
JSON_FIELDS(Visits, Vitality, VitalityUnix, Fate, FateUnix, Visited, Transfers)

struct VipRow {
    std::int64_t Level = 0;
    std::int64_t MaxVitality = 5;
};
JSON_FIELDS(VipRow, Level, MaxVitality)

struct ReliefRow {
    std::vector<std::int64_t> FateRegion;
    std::int64_t Consume = 0;
    std::int64_t AddFate = 0;
};
JSON_FIELDS(ReliefRow, FateRegion, Consume, AddFate)

std::int64_t constantOf(const Call& call, const std::string& key, std::int64_t fallback) {
    // The fallback is only the starting value. The floor of 1 matters for the recovery periods,
    // which `recover` divides by.
    std::int64_t n = fallback;
    jsondetail::readInteger(call.tables.constant(key), n);
    return std::max<std::int64_t>(n, 1);
}

std::int64_t vipOf(const Call& call, const Role& role) {
    std::int64_t vip = 0;
    const auto record = game::roleRecord(call, role);
    if (const auto* v = record.at("RoleData").as_object().if_contains("VipLv")) jsondetail::readInteger(*v, vip);
    return vip;
}

// The limit comes from the row of the role's VIP level; a level without a row gets 5.
std::int64_t maxVitality(const Call& call, const Role& role) {
    const std::int64_t vip = vipOf(call, role);
    for (const auto& row : call.tables.read<VipRow>("TcVIP"))
        if (row.Level == vip) return row.MaxVitality;
    return 5;
}

/// Adds the points that the clock has brought since the last request; a full count keeps its clock at now.
void recover(std::int64_t& value, std::int64_t& clock, std::int64_t cap, std::int64_t cd, std::int64_t now) {
    // A value above the cap is left as it is, which lets fate raised by `raiseFate` stay higher
    // than its recovery would bring it.
    if (value >= cap) {
        clock = now;
        return;
    }
    // Only whole periods count, and a clock ahead of `now` gives 0 instead of taking points away.
    const std::int64_t gained = std::max<std::int64_t>(floorDiv(now - clock, cd), 0);
    value = std::min(value + gained, cap);
    // The clock advances by the periods used, not to `now`, so the remainder still counts. With
    // value 2, cap 5, a period of 600 and 1500 elapsed, the value becomes 4 and the clock moves
    // 1200, leaving 300 towards the next point.
    clock = value >= cap ? now : clock + gained * cd;
}

// `v` is the part that gets saved; the limits and periods are worked out afresh for each request.
// `fateCap` bounds recovery only, while `raiseFate` has its own ceiling.
struct Context {
    Role role;
    Visits v;
    std::int64_t maxVitality = 0;
    std::int64_t vitalityCd = 1;
    std::int64_t fateCap = 0;
    std::int64_t fateCd = 1;
};

Context contextOf(const Call& call, const Role& role) {
    Context c{.role = role, .v = fromJson<Visits>(game::stateOf(call, role, kFeature))};
    c.maxVitality = maxVitality(call, role);
    c.vitalityCd = constantOf(call, "VitalityCD", 600);
    c.fateCap = constantOf(call, "CommonMaxFate", 90);
    c.fateCd = constantOf(call, "FateCD", 900);
    // A negative vitality marks a role without stored visits, and the whole record is replaced:
    // both counts start full and `Visited` starts at 0.
    if (c.v.Vitality < 0)
        c.v = {.Vitality = c.maxVitality, .VitalityUnix = call.now, .Fate = c.fateCap, .FateUnix = call.now};
    recover(c.v.Vitality, c.v.VitalityUnix, c.maxVitality, c.vitalityCd, call.now);
    recover(c.v.Fate, c.v.FateUnix, c.fateCap, c.fateCd, call.now);
    return c;
}

void save(const Call& call, const Context& c) {
    call.store.setFeatureState(c.role.roleId, kFeature, toJson(c.v).as_object());
}

/// The server's wall-clock text of a moment.
std::string dateText(std::int64_t stamp) {
    // The zone shift applies to the text alone; stored stamps stay unshifted. `floorDiv` keeps
    // `rest` within 0 to 86399 even for moments before 1970.
    const std::int64_t local = stamp + zoneSeconds(), day = floorDiv(local, 86400), rest = local - day * 86400;
    // Civil date from days since 1970 (proleptic Gregorian).
    const std::int64_t z = day + 719468, era = floorDiv(z, 146097), doe = z - era * 146097;
    // Years are counted from March here, so a leap day falls at the year's end. For day 0, `doe`
    // is 135080 and `yoe` comes to 369.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
    // January and February belong to the March year before, hence the added 1. Day 0 goes on with
    // `doy` 306 and `mp` 10, giving day 1, month 1 and year 369 + 1600 + 1 = 1970.
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1, m = mp < 10 ? mp + 3 : mp - 9, y = yoe + era * 400 + (m <= 2);
    char text[128];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld", (long long)y, (long long)m,
                  (long long)d, (long long)(rest / 3600), (long long)(rest / 60 % 60), (long long)(rest % 60));
    return text;
}

// The two clocks are told differently: vitality as the time elapsed towards its next point, 0 when
// full, and fate as the text of its clock's moment. Call it after the last change to the context,
// or the answer will tell older values.
void clockFields(const Call& call, const Context& c, json::object& out) {
    out["Vitality"] = c.v.Vitality;
    out["VitalityTime"] = c.v.Vitality < c.maxVitality ? call.now - c.v.VitalityUnix : 0;
    out["Fate"] = c.v.Fate;
    out["FateTime"] = dateText(c.v.FateUnix);
}

/// One visit's finding: nothing, a person, or the first beauty's intimacy (whose new total rides in `RemainList`).
json::object visitOnce(Call& call, Context& c, json::array& remain) {
    // Recovery starts with the visit that takes vitality below full. Below that the clock is left
    // alone, so progress towards the next point survives further visits.
    if (c.v.Vitality >= c.maxVitality) c.v.VitalityUnix = call.now;
    // Callers must make sure that at least 1 is left. A drop to -1 would be read by `contextOf` as
    // a new role and refill everything.
    --c.v.Vitality;
    const std::int64_t n = c.v.Visited++;
    json::object event;
    const auto meetPerson = [&] {
        event["EventType"] = 2;
        // The person changes every three visits and stays within 1 to 15: visit number 2 gives 1,
        // number 5 gives 2, number 44 gives 15 and number 47 starts again at 1.
        event["VisitPeople"] = 1 + n / 3 % kPeople;
    };
    // The first visit, the guided one, meets someone, as the steward promises before it: the beauty, or a person of
    // the city while the court has no beauty yet. Then nothing, then a person, and so on.
    switch (n % 3) {
        case 1:
            event["EventType"] = 0;
            break;
        case 2:
            meetPerson();
            break;
        default: {
            // The court is read and saved within the visit, so a later visit in the same
            // `visitAll` builds on the raised intimacy. The visit's own counts wait for the
            // caller's `save`.
            auto court = court::courtOf(call, c.role);
            auto it = court.Beauties.find(kVisitedBeauty);
            if (it == court.Beauties.end()) {
                meetPerson();
                break;
            }
            ++it->second.Intimacy;
            court::saveCourt(call, c.role, court);
            const json::object entry{
                {"ItemId", kIntimacyItem}, {"Num", it->second.Intimacy}, {"BeautyId", kVisitedBeauty}};
            remain.push_back(entry);
            event["EventType"] = 1;
            event["Award"] = entry;
        }
    }
    return event;
}

std::optional<Context> loggedIn(Call& call, json::object& refusal) {
    const auto role = game::roleOf(call);
    if (!role) {
        refusal = economy::notLoggedIn(call);
        return std::nullopt;
    }
    return contextOf(call, *role);
}

json::object visit(Call& call) {
    json::object refusal;
    auto c = loggedIn(call, refusal);
    if (!c) return refusal;
    if (c->v.Vitality < 1) return refused(call, "体力不足", "Not enough vitality");
    json::array remain;
    json::object out = visitOnce(call, *c, remain);
    // The single visit tells the new intimacy through `RemainList`; `Award` serves `visitAll`.
    // Erasing it does nothing when the visit brought none.
    out.erase("Award");
    save(call, *c);
    clockFields(call, *c, out);
    out["RemainList"] = remain;
    return done(out);
}

json::object visitData(Call& call) {
    json::object refusal;
    auto c = loggedIn(call, refusal);
    if (!c) return refusal;
    // Saving here stores the recovered counts, and for a new role its full start, even though the
    // request only reads.
    save(call, *c);
    json::object data;
    clockFields(call, *c, data);
    data["TransferNum"] = c->v.Transfers;
    return done({{"VisitData", data}});
}

json::object restoreVitality(Call& call) {
    json::object refusal;
    auto c = loggedIn(call, refusal);
    if (!c) return refusal;
    const std::int64_t gold = game::itemCount(call, c->role, 1);
    // Gold is never taken for a restore that adds nothing.
    if (c->v.Vitality >= c->maxVitality) return refused(call, "体力已满", "Your vitality is already full.");
    if (gold < kRestoreGold) return refused(call, "元宝不足", "Not enough gold");
    json::array remain{game::setItemCount(call, c->role, 1, gold - kRestoreGold)};
    // The price is the same however many points are missing. Resetting the clock along with the
    // count keeps time from before the refill from counting towards a later point.
    c->v.Vitality = c->maxVitality;
    c->v.VitalityUnix = call.now;
    save(call, *c);
    return done({{"RecoverVitality", c->v.Vitality}, {"RemainList", remain}});
}

json::object visitAll(Call& call) {
    json::object refusal;
    auto c = loggedIn(call, refusal);
    if (!c) return refusal;
    if (vipOf(call, c->role) < kOneKeyVip) return refused(call, "VIP2开启一键寻访", "One-key visits open at VIP 2");
    if (c->v.Vitality < 1) return refused(call, "体力不足", "Not enough vitality");
    json::array remain, awards;
    // All remaining vitality is spent, with one award entry for each visit and an empty object
    // where it brought no intimacy. Five visits from a fresh start, with the beauty in the court,
    // fill entries 1 and 4 and put two rising totals in `RemainList`.
    while (c->v.Vitality > 0) {
        const auto event = visitOnce(call, *c, remain);
        awards.push_back(event.contains("Award") ? event.at("Award") : json::object{});
    }
    save(call, *c);
    json::object out;
    clockFields(call, *c, out);
    out["AwardList"] = awards;
    out["RemainList"] = remain;
    return done(out);
}

json::object raiseFate(Call& call) {
    json::object refusal;
    auto c = loggedIn(call, refusal);
    if (!c) return refusal;
    // A missing or smaller `Num` counts as one step. Steps left over once fate reaches `top` are
    // not charged.
    const std::int64_t times = std::max<std::int64_t>(call.number("Num"), 1);
    const std::int64_t top = constantOf(call, "GoldReliefMaxFate", 100);
    std::int64_t gold = game::itemCount(call, c->role, 1);
    for (std::int64_t i = 0; i < times && c->v.Fate < top; ++i) {
        const auto rows = call.tables.read<ReliefRow>("TcVisitGoldRelief");
        // The row is sought anew for each step, as the raised fate may fall into another region
        // with another price. Both ends of a region belong to it.
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const ReliefRow& r) {
            return r.FateRegion.size() == 2 && r.FateRegion[0] <= c->v.Fate && c->v.Fate <= r.FateRegion[1];
        });
        // Gold and fate have changed only in local copies so far, so a refusal at a later step
        // undoes the earlier ones too.
        if (row == rows.end() || gold < row->Consume) return refused(call, "元宝不足", "Not enough gold");
        gold -= row->Consume;
        // The last step may add less than its row says: with a top of 100, fate 95 and a gain of
        // 10, it ends at 100.
        c->v.Fate = std::min(c->v.Fate + row->AddFate, top);
    }
    json::array remain{game::setItemCount(call, c->role, 1, gold)};
    // At or above the recovery cap the clock restarts now; below it, the progress towards the next
    // point is kept.
    if (c->v.Fate >= c->fateCap) c->v.FateUnix = call.now;
    save(call, *c);
    return done({{"Fate", c->v.Fate}, {"TransferNum", c->v.Transfers}, {"RemainList", remain}});
}

// The choice is checked and acknowledged, but nothing is stored.
json::object praiseChoice(Call& call) {
    if (!game::roleOf(call)) return economy::notLoggedIn(call);
    const std::int64_t status = call.number("Status");
    if (status != 3 && status != 4) return refused(call, "参数错误", "Unknown choice");
    return done();
}

json::object impressions(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto court = court::courtOf(call, *role);
    json::array list;
    if (const auto* ids = call.data.if_contains("WivesIdList"); ids && ids->is_array())
        for (const auto& v : ids->get_array()) {
            std::int64_t id = 0;
            jsondetail::readInteger(v, id);
            const auto it = court.Beauties.find(id);
            // Each requested id gets an entry in the order asked, repeats included, and a beauty
            // outside the court gets 0.
            list.push_back({{"BeautyId", id}, {"Impression", it == court.Beauties.end() ? 0 : it->second.Intimacy}});
        }
    return done({{"WivesImpressionList", list}});
}

}  // namespace

void courtVisits(Registry& registry) {
    registry.actions(game::kService, {{"10601", visit},
                                      {"10602", visitData},
                                      {"10603", restoreVitality},
                                      {"10604", visitAll},
                                      {"10605", raiseFate},
                                      {"10606", praiseChoice},
                                      {"10607", impressions}});
}

}  // namespace ost::standin::actions
