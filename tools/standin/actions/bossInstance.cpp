// The boss instance, kept simple: the single boss window is open now and the global one later today; an attack
// takes one hit of the minister's level from the boss and marks the minister as having attacked; an item restores it.

#include <algorithm>

#include "modules/campaign/creditsPrice.hpp"
#include "standin/actions/court.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

// Key under which contextOf loads the boss state and save writes it back. Changing it separates
// the code from state already stored under the old key.
constexpr const char* kFeature = "bossInstance";
constexpr std::int64_t kHour = 3600;
// Hit points taken per minister level, so a level 12 minister takes 12 * 1000 = 12000 in one
// attack.
constexpr std::int64_t kHitPerLevel = 1000;
constexpr std::int64_t kCreditsItem = 9;
constexpr std::int64_t kScoreItem = 10;
constexpr std::int64_t kRestoreGold = 50;

// State kept between requests. Handlers get it through contextOf, change it in place and must call
// save for the change to last.
struct Boss {
    std::int64_t Stage = 1;
    std::int64_t HP = -1;  ///< -1 until the first request: the stage's full hit points
    // Minister id -> 1 once that minister has attacked. The attack check looks only at whether the
    // key is present, so restoring means erasing the entry, not setting it to 0.
    std::map<std::int64_t, std::int64_t> Attacked;
    // Spendable balance: attack adds to it and exchange takes from it. Score below gets the same
    // gain per attack but is never spent.
    std::int64_t Credits = 0;
    std::int64_t Score = 0;
    std::map<std::int64_t, std::int64_t> Exchanged;  ///< credits-store item -> exchanges made
};
JSON_FIELDS(Boss, Stage, HP, Attacked, Credits, Score, Exchanged)

struct ExchangeRow {
    std::int64_t ItemId = 0;
    // InitNeed and Increment go unchanged into the shared price function, which sets the cost of a
    // single exchange.
    double InitNeed = 0;
    double Increment = 1;
};
JSON_FIELDS(ExchangeRow, ItemId, InitNeed, Increment)

struct StageRow {
    std::int64_t Stage = 0;
    std::int64_t HP = 0;
};
JSON_FIELDS(StageRow, Stage, HP)

std::int64_t stageHp(const Call& call, std::int64_t stage) {
    for (const auto& row : call.tables.read<StageRow>("TcBossSingle"))
        if (row.Stage == stage) return row.HP;
    // Zero doubles as "no such stage"; attack and bossState rely on it to tell that the stages
    // have run out.
    return 0;
}

using Context = court::FeatureContext<Boss>;

// Common first step of the handlers that use boss state. On an empty result the reply to send is
// in refusal, and the caller returns that as it stands.
std::optional<Context> contextOf(Call& call, json::object& refusal) {
    auto c = court::featureOf<Boss>(call, kFeature, refusal);
    // Only a negative value means "not set yet". Zero must stay as it is, because that is what
    // attack stores when the next stage has no row.
    if (c && c->state.HP < 0) c->state.HP = stageHp(call, c->state.Stage);
    return c;
}

void save(Call& call, const Context& c) { court::saveFeature(call, kFeature, c); }

// Both windows are worked out from the time of the current call, so they move along with the clock
// and nothing about them is stored.
json::object windows(const Call& call) {
    return {{"BossSingleUTC", json::array{call.now + kHour, call.now - kHour}},
            {"BossGlobalUTC", json::array{call.now + 2 * kHour, call.now + 3 * kHour}}};
}

// Builds the boss part of the reply shared by state, attack and restore. When the stage has no
// table row, max is 0: id and hit points are then sent as 0 and BossSingleComplete as 1.
json::object bossState(const Call& call, const Context& c) {
    const std::int64_t max = stageHp(call, c.state.Stage);
    json::object attacks;
    // JSON object keys are strings, so the numeric minister ids are converted.
    for (const auto& [id, value] : c.state.Attacked) attacks[std::to_string(id)] = value;
    return {{"BossId", max ? c.state.Stage : 0},
            {"BossHP", max ? c.state.HP : 0},
            {"BossHPMax", max},
            {"CounsellorAttackData", attacks},
            {"DamageRank", json::array{}},
            {"KillerName", ""},
            {"RoleDamage", 0},
            {"RoleRank", 0},
            {"DamageRankAward", 0},
            {"BossGlobalDead", 0},
            {"KillRank", json::array{}},
            {"BossSingleComplete", max ? 0 : 1}};
}

json::object info(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    auto out = windows(call);
    out["BossSingleComplete"] = 0;
    out["DamageRankAward"] = 0;
    out["BossGlobalDead"] = 0;
    return done(out);
}

json::object state(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    // Keeps the hit points that contextOf may just have filled in on the first request.
    save(call, *c);
    return done(bossState(call, *c));
}

json::object attack(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    const std::int64_t id = call.number("CounsellorId");
    const auto court = court::courtOf(call, c->role);
    const auto minister = court.Counsellors.find(id);
    // Refuses both a minister the role doesn't have and one already marked; this must come before
    // minister is dereferenced below.
    if (minister == court.Counsellors.end() || c->state.Attacked.contains(id))
        return refused(call, "该门客不能出战", "That minister cannot attack");
    // No stage left to fight: the reply goes out before the minister is marked or any credits are
    // given.
    if (stageHp(call, c->state.Stage) == 0) return done({{"BossStasus", 1}});
    c->state.Attacked[id] = 1;
    // Clamped at 0, so surplus damage is lost and not carried over. With 2500 left, a level 3
    // minister deals 3000, the boss drops to 0 and the next stage starts at its full hit points.
    c->state.HP = std::max<std::int64_t>(c->state.HP - minister->second.Lv * kHitPerLevel, 0);
    if (c->state.HP == 0) {
        // The stage must go up before its hit points are looked up. The Attacked marks are left
        // alone, so ministers who have fought stay marked in the new stage.
        ++c->state.Stage;
        c->state.HP = stageHp(call, c->state.Stage);
    }
    c->state.Credits += 3;
    c->state.Score += 3;
    save(call, *c);
    auto out = bossState(call, *c);
    // Num holds the new totals, not the 3 just gained.
    out["RemainList"] = json::array{json::object{{"ItemId", kCreditsItem}, {"Num", c->state.Credits}},
                                    json::object{{"ItemId", kScoreItem}, {"Num", c->state.Score}}};
    return done(out);
}

json::object restore(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    const std::int64_t gold = game::itemCount(call, c->role, 1);
    // erase returns how many entries it removed, so 0 means this minister had not attacked. Both
    // refusals here return before save.
    if (!c->state.Attacked.erase(call.number("CounsellorId"))) return refused(call, "无需恢复", "Nothing to restore");
    if (gold < kRestoreGold) return refused(call, "元宝不足", "Not enough gold");
    // Gold is item 1. setItemCount takes the new total, hence the subtraction from the count read
    // above.
    json::array remain{game::setItemCount(call, c->role, 1, gold - kRestoreGold)};
    save(call, *c);
    auto out = bossState(call, *c);
    out["RemainList"] = remain;
    return done(out);
}

// Rank lists are empty and the role is always reported first; only the score and the role id come
// from real data.
json::object ranks(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    return done({{"ScoreRank", json::array{}},
                 {"KillRank", json::array{}},
                 {"RoleScore", c->state.Score},
                 {"RoleScoreRank", 1},
                 {"DamageRank", json::array{}},
                 {"RoleRank", 1},
                 {"Damage", 0},
                 {"RId", c->role.roleId}});
}

std::int64_t exchangesAllowed(const Call& call) {
    std::int64_t allowed = 0;
    // allowed starts at 0, so if the constant yields no number the store offers no exchanges and
    // exchange refuses every request.
    jsondetail::readInteger(call.tables.constant("BossCreditsExchangeTimes"), allowed);
    return allowed;
}

json::array storeItems(const Call& call, const Boss& state) {
    const std::int64_t allowed = exchangesAllowed(call);
    json::array list;
    for (const auto& row : call.tables.read<ExchangeRow>("TcBossExchange")) {
        const auto made = state.Exchanged.find(row.ItemId);
        const std::int64_t used = made == state.Exchanged.end() ? 0 : made->second;
        // Sends the exchanges left, not those made. The clamp keeps this from going negative if
        // the limit is lowered below what was already used.
        list.push_back(
            json::object{{"ItemId", row.ItemId}, {"ExchangeTimes", std::max<std::int64_t>(allowed - used, 0)}});
    }
    return list;
}

json::object storeList(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    // RoleScore carries the spendable credits here, whereas ranks puts the running score under the
    // same name.
    return done({{"RoleScore", c->state.Credits}, {"ItemList", storeItems(call, c->state)}});
}

// 11811: exchanges credits for a store item, one price at a time, each exchange dearer than the one before.
json::object exchange(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    const std::int64_t itemId = call.number("ItemId"), count = call.number("ItemCount");
    const auto rows = call.tables.read<ExchangeRow>("TcBossExchange");
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const ExchangeRow& r) { return r.ItemId == itemId; });
    if (row == rows.end() || count < 1) return refused(call, "没有这件商品", "There is no such item");
    const std::int64_t allowed = exchangesAllowed(call);
    // A reference into the map, created as 0 on an item's first exchange, so the increment further
    // down updates the state directly.
    std::int64_t& made = c->state.Exchanged[itemId];
    if (made + count > allowed) return refused(call, "兑换次数已用完", "No exchanges of this item are left");
    std::int64_t price = 0;
    // Prices each unit by the exchanges left before it. With 5 allowed, 2 made and a count of 2,
    // the price function is asked for 3 left and then 2 left, and the results are summed.
    for (std::int64_t k = 0; k < count; ++k)
        price += modules::creditsPrice::next(row->InitNeed, row->Increment, allowed, allowed - made - k);
    // The whole count is paid for or none of it; credits and the exchange count change only after
    // this check.
    if (c->state.Credits < price) return refused(call, "积分不足", "Not enough credits");
    c->state.Credits -= price;
    made += count;
    json::array remain{json::object{{"ItemId", kCreditsItem}, {"Num", c->state.Credits}},
                       game::setItemCount(call, c->role, itemId, game::itemCount(call, c->role, itemId) + count)};
    save(call, *c);
    // made already includes this purchase, so the example above would report 5 - 4 = 1 left.
    return done({{"RoleScore", c->state.Credits},
                 {"ItemId", itemId},
                 {"ExchangeTimes", allowed - made},
                 {"RemainList", std::move(remain)}});
}

// Needs only a logged-in role: it echoes the requested BoxId with fixed values and neither reads
// nor changes boss state.
json::object box(Call& call) {
    if (!game::roleOf(call)) return economy::notLoggedIn(call);
    return done(
        {{"BoxId", call.number("BoxId")}, {"IsFinish", 2}, {"HasReceivedByOthers", 0}, {"ClaimRecord", json::array{}}});
}

}  // namespace

void bossInstance(Registry& registry) {
    registry.loginShare("bossInstance", [](Call& call, const Role& role, json::object& record) {
        const auto w = windows(call);
        record["BossSingleUTC"] = w.at("BossSingleUTC");
        record["BossGlobalUTC"] = w.at("BossGlobalUTC");
        auto roleRecord = game::roleRecord(call, role);
        auto& data = roleRecord["RoleData"].as_object();
        // BossScore serves as the marker for both fields: once present, neither is reset at a
        // later login and the role record is not saved again.
        if (data.contains("BossScore")) return;
        data["BossScore"] = 0;
        data["BossCredits"] = 0;
        // data refers into the local roleRecord, so the new fields last only through this save.
        game::saveRoleRecord(call, role, roleRecord);
    });
    // Several action numbers share a handler and so the same stored Boss: an attack through 11806
    // marks the minister and lowers the hit points exactly as 11803 does.
    registry.actions(game::kService, {{"11801", info},
                                      {"11802", state},
                                      {"11803", attack},
                                      {"11804", restore},
                                      {"11805", state},
                                      {"11806", attack},
                                      {"11807", restore},
                                      {"11808", ranks},
                                      {"11809", ranks},
                                      {"11810", storeList},
                                      {"11811", exchange},
                                      {"11812", box},
                                      {"11813", [](Call&) { return done(); }},
                                      {"11814", box},
                                      {"11815", state},
                                      {"11816", [](Call&) {
                                           return done({{"DamageRank", json::array{}}});
                                       }}});
}

}  // namespace ost::standin::actions
