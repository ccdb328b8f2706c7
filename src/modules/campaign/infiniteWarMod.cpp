// The infinite war's figures: forces and soldiers of the strongholds, losses, the one-key reach, the band lookups,
// spoils boxes and the log lines.

#include "modules/campaign/infiniteWarMod.hpp"

#include <algorithm>
#include <cmath>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "frame/tools/translate.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

constexpr const char* kForceKey = "InfiniteBattleGenerateForce";
constexpr const char* kSoldierKey = "InfiniteBattleGenerateSoldier";
// Bounds the one-key search, which would otherwise not end when losses are 0, as they are when the
// soldier constant is missing.
constexpr int kMaxOneKeySteps = 100000;
constexpr double kCutScale = 10000;

/// force / playerForce cut (not rounded) after the fourth decimal place; the product is exact below 1e15.
double cutRatio(double force, double playerForce) {
    // Multiplying before the division keeps four decimals through the floor: 1 against 3 gives
    // 3333.33, cut to 3333, so 0.3333.
    return double(std::floor(static_cast<long double>(force) * kCutScale / playerForce) / kCutScale);
}

}  // namespace

// Leaves StrongholdInfo empty. pairOf supplies placeholder pairs until action18301 brings the real
// ones.
void InfiniteWarMod::init() {
    server_ = {};
    other_.clear();
}

// The pointer leads into the map itself, so it must not be kept across init, which clears the map.
const json::value* InfiniteWarMod::getOtherData(const std::string& key) const {
    const auto it = other_.find(key);
    return it == other_.end() ? nullptr : &it->second;
}

std::vector<double> InfiniteWarMod::generating(const char* key) {
    auto values = mod<session::DataMod>().getEnvCfg<std::vector<double>>(key).value_or(std::vector<double>{});
    // Pads a missing or short constant with zeros, so that `generated` can index all four values.
    values.resize(4, 0);
    return values;
}

// Computes floor(a + b * c^id), with the whole sum multiplied by m on track 1 before the floor.
// With {100, 50, 2, 1.5} and id 3 that is 100 + 50 * 8 = 500 on track 0 and 750 on track 1.
double InfiniteWarMod::generated(const char* key, std::int64_t type, std::int64_t id) {
    const auto g = generating(key);
    const double v = g[0] + g[1] * std::pow(g[2], double(id));
    return type > 0 ? std::floor(v * g[3]) : std::floor(v);
}

double InfiniteWarMod::getStrongholdForce(std::int64_t type, std::int64_t id) { return generated(kForceKey, type, id); }

double InfiniteWarMod::getStrongholdMaxSoldier(std::int64_t type, std::int64_t id) {
    return generated(kSoldierKey, type, id);
}

// Accepts a track or a level, as any positive value selects track 1. Before the first 18301 answer
// it creates both pairs at stronghold 1 with 0 soldiers, so the returned reference is valid even
// on an empty record.
StrongholdPair& InfiniteWarMod::pairOf(std::int64_t type) {
    auto& info = server_.StrongholdInfo;
    if (info.size() < 2) info.resize(2, StrongholdPair{1, 0});
    return info[type > 0 ? 1 : 0];
}

// With the pair at {7, 350}, stronghold 7 has 350 left, 8 and above still have their full
// soldiers, and 6 and below are taken and give 0.
double InfiniteWarMod::getStrongholdRemainSoldier(std::int64_t type, std::int64_t id) {
    const auto& pair = pairOf(type);
    if (id == pair.id) return pair.soldiers;
    return id > pair.id ? getStrongholdMaxSoldier(type, id) : 0;
}

// Compares the stronghold's force with the player's power. The power is raised to at least 1 to
// avoid dividing by zero, and the ratio never falls below kLeastRatio.
LossRatio InfiniteWarMod::getLossRatio(std::int64_t type, std::int64_t id) {
    const double force = double(std::max<std::int64_t>(mod<session::RoleMod>().getRolePower(1), 1));
    LossRatio out{.ratio = std::max(cutRatio(getStrongholdForce(type, id), force), kLeastRatio)};
    const auto bounds = mod<session::DataMod>()
                            .getEnvCfg<std::vector<double>>("InfiniteBattleLossDevide")
                            .value_or(std::vector<double>{25, 50, 100, 300});
    // The loop does not stop at the first match, so the last bound reached sets the level, which
    // needs the bounds in rising order. With 25, 50, 100, 300 a ratio of 0.6 passes two bounds and
    // gives level 2.
    for (std::size_t i = 0; i < bounds.size(); ++i)
        if (out.ratio >= bounds[i] / 100) out.level = int(i + 1);
    return out;
}

// Soldiers lost by clearing what is left of the stronghold: 1001 enemies at ratio 0.6 cost 600.
// Strongholds already taken cost 0.
double InfiniteWarMod::getVictoryLoss(std::int64_t type, std::int64_t id) {
    return std::floor(getStrongholdRemainSoldier(type, id) * getLossRatio(type, id).ratio);
}

// Sums from the current stronghold to lastId inclusive, each loss rounded down on its own. It is 0
// when lastId lies before the current stronghold.
double InfiniteWarMod::getTotalVictoryLoss(std::int64_t type, std::int64_t lastId) {
    double total = 0;
    for (std::int64_t n = pairOf(type).id; n <= lastId; ++n) total += getVictoryLoss(type, n);
    return total;
}

// Returns track 0's reach, then track 1's. Each is computed against the player's full soldiers, so
// the two are alternatives and do not share one budget.
std::pair<OneKeyReach, OneKeyReach> InfiniteWarMod::getOneKeyMaxStrongholdInfo() {
    const double soldiers = double(mod<session::RoleMod>().getRoleSoldier());
    auto reach = [this, soldiers](std::int64_t type) {
        // Starting one before the current stronghold means that an unchanged `last` stands for no
        // stronghold in reach.
        OneKeyReach r{.last = pairOf(type).id - 1};
        for (int step = 0; step < kMaxOneKeySteps; ++step) {
            const double loss = getVictoryLoss(type, r.last + 1);
            // Spending exactly all soldiers is allowed. With 1000 soldiers at stronghold 7 and
            // losses of 300, 400 and 500, the reach ends at 8 with 700 spent.
            if (r.spent + loss > soldiers) break;
            r.spent += loss;
            ++r.last;
        }
        return r;
    };
    const bool top = server_.LastRank >= 1 && server_.LastRank <= 3;
    // Outside the top three, track 1 reports no reach and nothing spent.
    return {reach(0), top ? reach(1) : OneKeyReach{.last = pairOf(1).id - 1}};
}

// Rises by 1 every 20 strongholds: 1 to 20 give 5, and 21 gives 6.
std::int64_t InfiniteWarMod::getStrongholdExp(std::int64_t id) { return floorDiv(id + 19, 20) + 4; }

bool InfiniteWarMod::judgeIsHaveSpoils(std::int64_t id) {
    const std::int64_t every =
        mod<session::DataMod>().getEnvCfg<std::int64_t>("InfiniteBattleDropSpoilsInterval").value_or(0);
    // Testing the interval first also keeps floorMod from dividing by 0 when the constant is
    // missing.
    return every > 0 && floorMod(id, every) == 0;
}

namespace {

/// The band of `id` among rows whose first stronghold is `first`: the first row i with first(i) <= id < first(i + 1),
/// else the last.
template <class Row>
std::optional<std::size_t> bandOf(const std::vector<const Row*>& rows, std::int64_t id) {
    if (rows.empty()) return std::nullopt;
    // Needs rows in rising order. With rows starting at 1, 11 and 31, id 15 falls in the second.
    // An id of 31 or more matches no pair of neighbours and takes the last row, as does an id
    // below the first start.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i]->StrongholdId <= id && id < rows[i + 1]->StrongholdId) return i;
    return rows.size() - 1;
}

}  // namespace

std::vector<std::vector<std::int64_t>> InfiniteWarMod::getStrongholdAwardCfg(std::int64_t level, std::int64_t id) {
    std::vector<const TcInfiniteBattleAwardRow*> rows;
    // Rows are filtered by level before the band search, because the bands of different levels
    // would otherwise mix. The loop variable must stay a reference, since its address is kept.
    for (const auto& row : mod<session::DataMod>().getTcData<TcInfiniteBattleAwardRow>("TcInfiniteBattleAwardCfg"))
        if (row.StrongholdType == level) rows.push_back(&row);
    const auto band = bandOf(rows, id);
    return band ? rows[*band]->Awards : std::vector<std::vector<std::int64_t>>{};
}

std::pair<const TcInfiniteBattleSpoilsRow*, std::size_t> InfiniteWarMod::getStrongholdSpoilsCfg(std::int64_t id) {
    std::vector<const TcInfiniteBattleSpoilsRow*> rows;
    for (const auto& row : mod<session::DataMod>().getTcData<TcInfiniteBattleSpoilsRow>("TcInfiniteBattleSpoilsCfg"))
        rows.push_back(&row);
    const auto band = bandOf(rows, id);
    // The number is the index plus 1, so 0 is free to mean that there is no row. The row pointer
    // belongs to the table, not to the caller.
    return band ? std::pair{rows[*band], *band + 1} : std::pair<const TcInfiniteBattleSpoilsRow*, std::size_t>{};
}

std::string InfiniteWarMod::getStrongholdName(std::int64_t type, std::int64_t id) {
    const auto& rows =
        mod<session::DataMod>().getTcData<TcInfiniteBattleStrongholdNameRow>("TcInfiniteBattleStrongholdName");
    if (rows.empty()) return {};
    // Here StrongholdId is the last stronghold of a name's range, not the first as in bandOf. With
    // rows 10 and 20, id 10 takes the first name, 11 the second, and 25 falls back to the last
    // row.
    auto row = std::find_if(rows.begin(), rows.end(), [id](const auto& r) { return id <= r.StrongholdId; });
    if (row == rows.end()) row = rows.end() - 1;
    const std::string text(client().dictionaries().langFile("Public_Name_Sub_Num"));
    return frame::sharpReplace(text, frame::TextArgMap{{"name", type > 0 ? row->Name2 : row->Name1}, {"num", id}},
                               client().langCode(), &client().log());
}

// Only the item id is compared. Callers that care about the count check it themselves, as
// fillClaims does.
std::optional<std::size_t> InfiniteWarMod::judgeIsPreciousItem(const std::vector<ItemPairRow>& pairs,
                                                               std::int64_t itemId) {
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (!pairs[i].empty() && pairs[i][0] == itemId) return i + 1;
    return std::nullopt;
}

int InfiniteWarMod::getIsBoxOpen(const SpoilsRenderData& box) {
    // Checked first, so an emptied box shows as 2 even when the player is among its claimers.
    if (box.RemainClaimNum <= 0) return 2;
    return box.IsHaveClaimed == 1 ? 1 : 0;
}

// Rebuilds the claim state from scratch, so it can run repeatedly on the same box. It relies on
// box.StrongholdId to find the spoils row.
void InfiniteWarMod::fillClaims(SpoilsRenderData& box, const std::vector<SpoilsClaim>& claims) {
    const auto [row, number] = getStrongholdSpoilsCfg(box.StrongholdId);
    // Ids are compared as text because a claim's Rid may be an empty string.
    const std::string me = std::to_string(mod<session::RoleMod>().getRid());
    box.ClaimAwardsId.clear();
    box.IsHaveClaimed = 0;
    for (const auto& claim : claims) {
        std::string rid;
        jsondetail::readString(claim.Rid, rid);
        // Comes before the skip below, so the player's own claim is noticed even without a spoils
        // row.
        if (rid == me) box.IsHaveClaimed = 1;
        if (!row || rid.empty()) continue;
        const auto at = judgeIsPreciousItem(row->PreciousItem, claim.Item.ItemId);
        const auto& pair = at ? row->PreciousItem[*at - 1] : ItemPairRow{};
        // A claim is listed only if the count matches as well: for a precious pair {7, 3}, a claim
        // of item 7 with count 1 is left out.
        if (at && pair.size() >= 2 && pair[1] == claim.Item.Num)
            box.ClaimAwardsId.emplace_back(claim.Item.ItemId, claim.Nickname);
    }
    // Each claim uses up one place, including those skipped above. With MaxClaim 10, four claims
    // leave 6. Without a row the result is 0, which getIsBoxOpen reports as emptied.
    box.RemainClaimNum = std::max<std::int64_t>((row ? row->MaxClaim : 0) - std::int64_t(claims.size()), 0);
}

std::string InfiniteWarMod::stageTitle(std::int64_t strongholdLv) const {
    // The text keys run against the levels: level 3 uses Name1, level 1 uses Name3 and level 0
    // uses Name4.
    const std::string key = "InfiniteWarScene_InfiniteWarScene_Name" + std::to_string(4 - strongholdLv);
    return std::string(client().dictionaries().langFile(key));
}

// Returns the text with its placeholders still in place, so that the caller can colour the values
// while inserting them.
std::pair<std::string, std::map<std::string, LogTextValue>> InfiniteWarMod::getLogTextCfg(const InfiniteLogEntry& entry,
                                                                                          std::int64_t color2) {
    const std::string text(
        client().dictionaries().langFile("InfiniteWarScene_InfiniteWarScene_Log" + std::to_string(entry.Type)));
    const std::string items = mod<ItemMod>().getItemNameAndNum(entry.Award);
    const auto [spoils, number] = getStrongholdSpoilsCfg(entry.StrongholdId);
    std::map<std::string, LogTextValue> values{{"title", {stageTitle(entry.StrongholdLv)}}};
    if (entry.Type == 2) {
        // The two names swap places here: the text's first nickname is the entry's second.
        values["nickname1"] = {entry.Nickname2};
        values["nickname2"] = {entry.Nickname1};
        values["spoils"] = {spoils ? spoils->Name : ""};
        values["items"] = {items, color2};
    } else {
        values["nickname"] = {entry.Nickname1};
        values["strongholdName"] = {getStrongholdName(entry.StrongholdLv, entry.StrongholdId)};
        // The box name is put before the items only when this stronghold drops a box and a spoils
        // row exists, so the pointer is not read when null.
        const bool box = judgeIsHaveSpoils(entry.StrongholdId) && spoils;
        values["spoilsAndItems"] = {box ? spoils->Name + ", " + items : items, color2};
    }
    return {text, std::move(values)};
}

// True when a progress award waits, or when a top three player has not yet touched track 1,
// meaning stronghold 1 with full soldiers.
bool InfiniteWarMod::judgeIsNeedBtnEffect() {
    if (mod<session::RedPointMod>().getRedPoint("InfiniteBattleProgressAward")) return true;
    if (server_.LastRank < 1 || server_.LastRank > 3) return false;
    const auto& pair = pairOf(1);
    // The exact comparison of doubles works because action18301 fills a pair that was not sent
    // with this same computed value.
    return pair.id == 1 && pair.soldiers == getStrongholdMaxSoldier(1, 1);
}

}  // namespace ost::modules
