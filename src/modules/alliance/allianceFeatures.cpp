// The alliance's features around the record: trade voyages, the store and the claim packs, the event tips, the
// contribution and the daily exchange, the boss instance and the daily tasks.

#include <algorithm>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/economy/serverDate.hpp"
#include "session/login/dataMod.hpp"
#include "session/music/musicMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules::alliance {

namespace {

// Accepts any JSON value, so an answer of the wrong shape reads like one without the field, and
// callers need no type check of their own.
const json::value* fieldAt(const json::value& v, std::string_view key) {
    const auto* o = v.if_object();
    return o ? o->if_contains(key) : nullptr;
}
// A missing field and one that cannot be read as an integer both give no value. Many callers use
// this to keep the old record entry unless the answer carries a new one.
std::optional<std::int64_t> numAt(const json::value& v, std::string_view key) {
    const auto* f = fieldAt(v, key);
    std::int64_t n = 0;
    if (!f || !jsondetail::readInteger(*f, n)) return std::nullopt;
    return n;
}
std::string textAt(const json::value& v, std::string_view key) {
    std::string s;
    if (const auto* f = fieldAt(v, key)) jsondetail::readString(*f, s);
    return s;
}
// Map keys arrive as text; wrapping the key as a JSON value lets the common integer reader convert
// it, so "12" becomes 12.
std::int64_t keyNumber(std::string_view key) {
    std::int64_t n = 0;
    jsondetail::readInteger(json::value(key), n);
    return n;
}

}  // namespace

const AllianceTradeRow* AllianceMod::tradeRow(std::int64_t lv) {
    const auto& rows = mod<session::DataMod>().getTcData<AllianceTradeRow>(kTradeTable);
    // The level is the row's position, so level 1 reads `rows[0]`; the table must list its levels
    // in order without gaps. The pointer refers to the table's own row, and callers must handle
    // null.
    if (lv < 1 || std::size_t(lv) > rows.size()) return nullptr;
    return &rows[std::size_t(lv - 1)];
}

// Trade voyages.

void AllianceMod::setRouteData(const json::value& list) {
    routes_.clear();
    // There are nine routes whatever the server sends, and the route of level n sits at index n -
    // 1; the other methods index `routes_` by that rule. Levels the server leaves out stay as
    // unopened routes, and a repeated level keeps its last entry.
    for (std::int64_t n = 1; n <= 9; ++n) routes_.push_back(TradeRoute{.TradeLv = n});
    if (const auto* a = list.if_array())
        for (const auto& e : *a) {
            auto route = fromJson<TradeRoute>(e);
            if (route.TradeLv >= 1 && route.TradeLv <= 9) routes_[std::size_t(route.TradeLv - 1)] = route;
        }
}

void AllianceMod::setBoatData(const json::value& list) {
    // Boats are replaced as a whole and split by role id, so `MyBoat` stays empty until the player
    // has a boat on this trade.
    boats_ = {};
    const auto rid = mod<session::RoleMod>().getRid();
    if (const auto* a = list.if_array())
        for (const auto& e : *a) {
            auto boat = fromJson<TradeBoat>(e);
            // The list repeats the join map with numeric ids. `action11622` adds to both, and a
            // change to one has to be made in the other.
            for (const auto& [id, power] : boat.CounsellorJoin) boat.CounsellorList.emplace_back(keyNumber(id), power);
            (boat.RoleId == rid ? boats_.MyBoat : boats_.OthersBoat).push_back(std::move(boat));
        }
}

// Rebuilds the unlocked ministers with their current power and marks those already sent. Just the
// keys of the map matter here; its values are ignored. The rebuild discards any order that
// `getMinistersData` had set.
void AllianceMod::setMinistersData(const json::value& tradeCounsellors) {
    ministers_.clear();
    std::vector<std::int64_t> sent;
    if (const auto* o = tradeCounsellors.if_object())
        for (const auto& kv : *o) sent.push_back(keyNumber(kv.key()));
    auto& court = mod<MinisterMod>();
    auto unlocked = court.get_minister_UnLock(1);
    for (const auto& m : unlocked) {
        TradeMinister t{.CounsellorId = m.CounsellorId};
        t.isTrade = std::find(sent.begin(), sent.end(), m.CounsellorId) != sent.end() ? 1 : 0;
        t.Power = court.get_minister_fight(m.CounsellorId);
        ministers_.push_back(t);
    }
}

std::vector<TradeMinister>& AllianceMod::getMinistersData(int order) {
    // Sorts the member list in place and returns it: 1 puts the strongest first, 0 the weakest,
    // and another value keeps the present order. The id breaks ties so that 0 is the exact reverse
    // of 1: powers 80 (id 5), 50 (id 3) and 50 (id 7) give 5, 3, 7 or 7, 3, 5.
    if (order == 1)
        std::sort(ministers_.begin(), ministers_.end(), [](const TradeMinister& a, const TradeMinister& b) {
            return a.Power != b.Power ? a.Power > b.Power : a.CounsellorId < b.CounsellorId;
        });
    else if (order == 0)
        std::sort(ministers_.begin(), ministers_.end(), [](const TradeMinister& a, const TradeMinister& b) {
            return a.Power != b.Power ? a.Power < b.Power : a.CounsellorId > b.CounsellorId;
        });
    return ministers_;
}

std::int64_t AllianceMod::getTradeOpenNum() {
    const auto& rows = mod<session::DataMod>().getTcData<AllianceTradeRow>(kTradeTable);
    const std::int64_t lv = record_.AllianceLv.value_or(0);
    const bool exact = std::any_of(rows.begin(), rows.end(), [lv](const auto& r) { return r.UnlockAllianceLv == lv; });
    // A level past the last unlock level matches no row, and the whole table then counts as open.
    if (!exact) return std::int64_t(rows.size());
    return std::int64_t(
        std::count_if(rows.begin(), rows.end(), [lv](const auto& r) { return r.UnlockAllianceLv <= lv; }));
}

std::vector<TradeRoute> AllianceMod::sortOpenTable() {
    // One level beyond the alliance's own is included, up to 9: at alliance level 4 the routes 1
    // to 5 are listed.
    const std::int64_t limit = std::min<std::int64_t>(record_.AllianceLv.value_or(0) + 1, 9);
    std::vector<TradeRoute> groups[4];
    for (auto route : routes_) {
        if (route.TradeLv > limit) continue;
        const auto* row = tradeRow(route.TradeLv);
        const std::int64_t target = row ? row->TargetTradeValue : 0;
        const std::int64_t points = row ? row->PointNum : 0;
        // Works on copies of the routes, so this mark reaches the returned list and not `routes_`.
        route.isComplete = route.TradeValue && *route.TradeValue == target ? 1 : 0;
        // The group decides the place in the list: 0 is an opened route below its target value, 1
        // a route not opened yet, 2 an opened route that is no longer below its target but still
        // lacks points, 3 one with its full points. The points are tested first, so a route with
        // full points is in group 3 whatever its value.
        int group = 1;
        if (route.TradeId) {
            if (route.Point >= points)
                group = 3;
            else if (route.TradeValue && *route.TradeValue < target)
                group = 0;
            else
                group = 2;
        }
        groups[group].push_back(route);
    }
    std::vector<TradeRoute> out;
    for (auto& g : groups) {
        // Within a group the lower trade level comes first.
        std::sort(g.begin(), g.end(), [](const auto& a, const auto& b) { return a.TradeLv < b.TradeLv; });
        out.insert(out.end(), g.begin(), g.end());
    }
    return out;
}

void AllianceMod::resetFastTrade(std::optional<std::int64_t> tradeLv, const json::value& respond, bool isRefresh) {
    fastTrade_.clear();
    // With a level, the flag depends on that route alone: it is set when the answer's Point equals
    // the row's PointNum. An answer without Point never matches.
    if (tradeLv) {
        const auto* row = tradeRow(*tradeLv);
        if (row && numAt(respond, "Point") == row->PointNum) fastTrade_[*tradeLv] = true;
        return;
    }
    // A load that is not a refresh just clears the flags, so routes that were already full are not
    // reported as news.
    if (!isRefresh) return;
    const auto* list = fieldAt(respond, "TradeData");
    if (!list || !list->is_array()) return;
    for (const auto& e : list->get_array()) {
        const auto lv = numAt(e, "TradeLv").value_or(0);
        const auto* row = tradeRow(lv);
        if (!row) continue;
        const auto point = numAt(e, "Point").value_or(0);
        // Compares with the points held before this answer. With PointNum 3, going from 2 to 3
        // sets the flag, while 3 to 3 does not. When no route is held, -1 makes full points count
        // as new. `tradeRow` has already ruled out levels below 1.
        const std::int64_t held = std::size_t(lv) <= routes_.size() ? routes_[std::size_t(lv - 1)].Point : -1;
        if (point == row->PointNum && point != held) fastTrade_[lv] = true;
    }
}

void AllianceMod::action11619(Callback<> done, bool isRefresh) {
    send(11619, guidRequest(), [this, done, isRefresh](const json::value& answer) {
        if (const auto* v = fieldAt(answer, "TradeLevels")) record_.TradeLevels = *v;
        if (auto n = numAt(answer, "ContributionNum")) record_.ContributionNum = n;
        if (auto n = numAt(answer, "ContributionTop")) record_.ContributionTop = n;
        const auto* counsellors = fieldAt(answer, "TradeCounsellors");
        // Unlike the numbers above, a missing map is stored as empty, so ministers sent earlier
        // become free again.
        record_.TradeCounsellors = counsellors && counsellors->is_object() ? *counsellors : json::object();
        // Must run before `setRouteData`, which overwrites the points that the comparison needs.
        resetFastTrade(std::nullopt, answer, isRefresh);
        const auto* data = fieldAt(answer, "TradeData");
        record_.TradeData = data ? *data : json::array();
        setRouteData(record_.TradeData);
        setMinistersData(record_.TradeCounsellors);
        // Empty or missing awards leave the earlier `gainAwards_` in place.
        if (const auto* awards = fieldAt(answer, "Awards");
            awards && awards->is_array() && !awards->get_array().empty())
            gainAwards_ = awards->get_array();
        done();
    });
}

void AllianceMod::action11620(std::int64_t tradeLv, std::int64_t useGold, Callback<> done) {
    auto request = guidRequest();
    request["TradeLv"] = tradeLv;
    request["UseGold"] = useGold;
    send(11620, std::move(request), [this, tradeLv, done](const json::value& answer) {
        if (auto n = numAt(answer, "AllianceFortune")) record_.AllianceFortune = n;
        // The answer brings the new trade's id; the rest of the route starts again from zero here,
        // so that the screen can show the opened route without another 11619.
        if (tradeLv >= 1 && std::size_t(tradeLv) <= routes_.size()) {
            const auto& data = mod<session::DataMod>();
            // Date texts are read as server-zone time, so the opening time is written in that zone too.
            routes_[std::size_t(tradeLv - 1)] =
                TradeRoute{.TradeLv = tradeLv,
                           .TradeId = numAt(answer, "TradeId"),
                           .TradeValue = 0,
                           .Point = 0,
                           .Status = 0,
                           .TroubleId = 0,
                           .SelfCounsellorNum = 0,
                           .OpenTime = serverDateText(data.getNowTime(), data.record().TimeZone.value_or(0)),
                           .TradeJoinData = json::array()};
        }
        // The boats held so far belong to whichever trade was looked at before, not to the one
        // just opened.
        boats_ = {};
        done();
    });
}

void AllianceMod::action11621(std::int64_t tradeId, Callback<> done) {
    auto request = guidRequest();
    request["TradeId"] = tradeId;
    send(11621, std::move(request), [this, done](const json::value& answer) {
        const auto* list = fieldAt(answer, "TradeJoinData");
        // An answer without the list clears the boats, so those of another trade do not remain.
        setBoatData(list ? *list : json::array());
        done();
    });
}

void AllianceMod::action11622(std::int64_t tradeId, std::int64_t counsellorId, std::int64_t useItem,
                              std::int64_t tradeLv, Callback<> done) {
    auto request = guidRequest();
    request["TradeId"] = tradeId;
    request["CounsellorId"] = counsellorId;
    request["UseItem"] = useItem;
    send(11622, std::move(request), [this, tradeLv, counsellorId, done](const json::value& answer) {
        // Replaces the earlier flags: at most this route is marked after a minister has been sent.
        resetFastTrade(tradeLv, answer, false);
        mod<session::MusicMod>().play("common", "join_alliance_voyage");
        if (tradeLv >= 1 && std::size_t(tradeLv) <= routes_.size()) {
            auto& route = routes_[std::size_t(tradeLv - 1)];
            if (auto v = numAt(answer, "TradeValue")) route.TradeValue = v;
            route.Point = numAt(answer, "Point").value_or(route.Point);
            if (const auto* s = fieldAt(answer, "Status")) route.Status = *s;
            if (const auto* s = fieldAt(answer, "NextPointSeconds")) route.NextPointSeconds = *s;
            // The number of own ministers on the route is counted here instead of being read from
            // the answer.
            route.SelfCounsellorNum += 1;
        }
        if (const auto* v = fieldAt(answer, "TradeLevels")) record_.TradeLevels = *v;
        if (const auto* v = fieldAt(answer, "TradeCounsellors"); v && v->is_object()) record_.TradeCounsellors = *v;
        // Rebuilt so that the minister just sent is shown as trading, provided the answer brought
        // the new map.
        setMinistersData(record_.TradeCounsellors);
        const std::int64_t power = mod<MinisterMod>().get_minister_fight(counsellorId);
        const std::string key = std::to_string(counsellorId);
        // The first minister creates the player's boat with the minister's power as its value;
        // later ones add to it. Sending powers 300 and then 200 leaves a value of 500 and two
        // entries in the list.
        if (boats_.MyBoat.empty()) {
            auto& role = mod<session::RoleMod>();
            TradeBoat own{.RoleId = role.getRid(),
                          .NickName = role.getNickName(),
                          .Avatar = role.getRoleBase<json::value>("Avatar").value_or(json::value()),
                          .VipLv = role.getRoleVIPLv(),
                          .TradeValue = power};
            own.CounsellorJoin[key] = power;
            own.CounsellorList.emplace_back(counsellorId, power);
            boats_.MyBoat.push_back(std::move(own));
        } else {
            auto& own = boats_.MyBoat.front();
            own.TradeValue += power;
            own.CounsellorJoin[key] = power;
            own.CounsellorList.emplace_back(counsellorId, power);
        }
        done();
    });
}

void AllianceMod::action11623(std::int64_t tradeId, Callback<> done) {
    auto request = guidRequest();
    request["TradeId"] = tradeId;
    // No record changes here; the caller learns that the request succeeded and has to load
    // anything new itself.
    send(11623, std::move(request), [done](const json::value&) { done(); });
}

// The store and the claim packs.

namespace {

std::vector<AllianceStorePack> packsOf(const json::value& map) {
    std::vector<AllianceStorePack> out;
    const auto* o = map.if_object();
    if (!o) return out;
    // Packs are keyed "1", "2", "3" and so on; reading stops at the first missing number, so
    // anything behind a gap is not loaded.
    for (std::size_t k = 1;; ++k) {
        const auto* e = o->if_contains(std::to_string(k));
        if (!e) break;
        AllianceStorePack p;
        // The id is taken from `Id`, then `PackageId`, then the key: an entry under "3" with
        // neither gets 3. It has to be fixed here because the sort below loses the key.
        if (e->is_object()) p.Id = numAt(*e, "Id").value_or(numAt(*e, "PackageId").value_or(std::int64_t(k)));
        p.Price = numAt(*e, "Price").value_or(0);
        p.PurchaseLimit = numAt(*e, "PurchaseLimit").value_or(0);
        p.AllianceLvLimit = numAt(*e, "AllianceLvLimit").value_or(0);
        p.IapIndex = numAt(*e, "IapIndex").value_or(0);
        if (const auto* v = fieldAt(*e, "ClaimTimesLimit")) p.ClaimTimesLimit = *v;
        if (const auto* v = fieldAt(*e, "Award")) p.Award = *v;
        out.push_back(std::move(p));
    }
    // Cheapest first, with equal prices in key order. A pack's place in the list is therefore not
    // its key, and purchase counts must be looked up by id.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.Price < b.Price; });
    return out;
}

ClaimPack claimPackOf(const json::value& e) {
    ClaimPack p;
    p.GiftId = numAt(e, "GiftId").value_or(0);
    p.Status = textAt(e, "Status");
    p.TagId = numAt(e, "TagId");
    p.Nickname = textAt(e, "Nickname");
    if (const auto* v = fieldAt(e, "Award")) p.Award = *v;
    return p;
}

}  // namespace

void AllianceMod::setStoreCfg(const std::string& key, json::value value) {
    // The configuration comes into being with its first entry; until then `getCurrentPuchaseNum`
    // reports 0.
    if (!storeCfg_) storeCfg_ = json::object();
    (*storeCfg_)[key] = std::move(value);
}

void AllianceMod::action11648(Callback<> done) {
    send(11648, guidRequest(), [this, done](const json::value& answer) {
        const auto* cash = fieldAt(answer, "CashPackCfg");
        const auto* own = fieldAt(answer, "AlliancePackCfg");
        cashPacks_ = packsOf(cash ? *cash : json::value());
        alliancePacks_ = packsOf(own ? *own : json::value());
        // Missing keys are stored as null, so no entry survives from an earlier load.
        for (const char* key : {"CashPackCfg", "AlliancePackCfg", "PurchaseCreditNeed", "CashPackClaimNeed",
                                "AlliancePackClaimNeed", "CurrentPurchasedNum"}) {
            const auto* v = fieldAt(answer, key);
            setStoreCfg(key, v ? *v : json::value());
        }
        done();
    });
}

void AllianceMod::action11647(std::int64_t packageId, Callback<const std::string&> done) {
    auto request = guidRequest();
    request["PackageId"] = packageId;
    send(11647, std::move(request), [this, done](const json::value& answer) {
        // Replaces the whole purchase map, which is where the bought counts are read from, so the
        // limits are current when the callback runs.
        if (const auto* v = fieldAt(answer, "CurrentPurchasedNum")) setStoreCfg("CurrentPurchasedNum", *v);
        if (auto n = numAt(answer, "AllianceFortune")) record_.AllianceFortune = n;
        std::string status;
        if (const auto* v = fieldAt(answer, "Status")) jsondetail::readString(*v, status);
        done(status);
    });
}

void AllianceMod::action11649(std::int64_t index, Callback<> done) {
    auto request = guidRequest();
    request["Index"] = index;
    send(11649, std::move(request), [done](const json::value&) { done(); });
}

std::int64_t AllianceMod::getCurrentPuchaseNum(int kind, std::int64_t packId) const {
    if (!storeCfg_) return 0;
    const auto* bought = storeCfg_->if_contains("CurrentPurchasedNum");
    if (!bought) return 0;
    // Kind 1 reads the cash packs, any other kind the alliance packs. With {"CashPack": {"12":
    // 2}}, kind 1 and id 12 give 2; a pack not listed there gives 0.
    const auto* list = fieldAt(*bought, kind == 1 ? "CashPack" : "AlliancePack");
    return list ? numAt(*list, std::to_string(packId)).value_or(0) : 0;
}

bool AllianceMod::getIsUnlockAlliancePack(std::size_t index, int kind) const {
    const auto& list = getStorePackCfg(kind);
    // The index counts from 1, as a list row does; 0 or an index past the end is reported as
    // locked.
    if (index < 1 || index > list.size()) return false;
    return list[index - 1].AllianceLvLimit <= record_.AllianceLv.value_or(0);
}

bool AllianceMod::getCanBuyByPosition() const {
    // An unknown position counts as 0 and may not buy.
    const auto p = record_.Position.value_or(0);
    return p == 3 || p == 4;
}

bool AllianceMod::getCanBuy(const AllianceStorePack& pack, int kind, std::int64_t packId) const {
    // With a limit of 3, two purchases still allow another and three do not. A limit of 0 refuses
    // the very first purchase.
    return getCurrentPuchaseNum(kind, packId) != pack.PurchaseLimit;
}

json::value AllianceMod::getClaimTimesLimit() const {
    // Read from the cheapest cash pack, since the list is sorted by price; null while no cash pack
    // is loaded.
    return cashPacks_.empty() ? json::value() : cashPacks_.front().ClaimTimesLimit;
}

void AllianceMod::action11645(Callback<> done) {
    send(11645, {}, [this, done](const json::value& answer) {
        std::vector<ClaimPack> list;
        if (const auto* cfg = fieldAt(answer, "PackCfg"); cfg && cfg->is_array())
            for (const auto& e : cfg->get_array()) list.push_back(claimPackOf(e));
        // Assigned even when empty: an empty list means loaded without packs, while an unset one
        // means not loaded, and `updatePackCfg` tells these apart.
        packs_ = std::move(list);
        done();
    });
}

void AllianceMod::action11646(std::int64_t giftId, Callback<const json::value&> onClaimed,
                              Callback<const std::string&> onFailure) {
    json::array gifts;
    // Sends the ids of the packs known at this moment, including those already claimed.
    if (packs_)
        for (const auto& p : *packs_) gifts.push_back(p.GiftId);
    json::object request{{"AllianceGuid", record_.AllianceGuid.value_or("")}, {"GiftId", giftId}, {"GiftList", gifts}};
    send(11646, std::move(request), [this, giftId, onClaimed, onFailure](const json::value& answer) {
        const std::string status = textAt(answer, "Status");
        if (packs_)
            for (auto& p : *packs_)
                if (p.GiftId == giftId) {
                    // The claimed pack's status is set first, so that a newer one in
                    // `CurrentPackStatus` below can still replace it.
                    p.Status = status;
                    break;
                }
        if (const auto* v = fieldAt(answer, "CurrentPackStatus")) updatePackCfg(*v);
        if (const auto* v = fieldAt(answer, "AddPackCfg")) addPackCfg(*v);
        // Computed after the updates and additions, so new packs count too. The flag stays on
        // while at least one pack is NORMAL or CANNOT_CLAIM.
        bool open = false;
        if (packs_)
            for (const auto& p : *packs_) open = open || p.Status == "NORMAL" || p.Status == "CANNOT_CLAIM";
        showPack_ = open;
        // Every other status, including an empty one, goes to `onFailure`; the pack list has been
        // updated in both cases.
        if (status == "CLAIMED") {
            const auto* remain = fieldAt(answer, "RemainListCfg");
            onClaimed(remain ? *remain : json::value());
        } else {
            onFailure(status);
        }
    });
}

std::pair<double, double> AllianceMod::getPackXY(std::size_t i, double screenW) const {
    const double half = screenW / 2, place = double(i) - 1;
    // The index counts from 1 and packs stand one screen width apart. At width 750, up to two
    // packs stand at x 375 and 1125; with more, the row starts at -375, which puts the second pack
    // in the middle. The middle one gets y 380, the others 230.
    if (getInitPackNum() <= 2) return {half + place * screenW, i == 1 ? 380.0 : 230.0};
    return {-half + place * screenW, i == 2 ? 380.0 : 230.0};
}

std::optional<double> AllianceMod::getSliderCfg(std::size_t i) const {
    auto it = sliders_.find(i);
    if (it == sliders_.end()) return std::nullopt;
    return it->second;
}

void AllianceMod::setSliderCfg(std::optional<std::size_t> i, double value) {
    // No index means forget all sliders; a single one cannot be removed.
    if (!i) {
        sliders_.clear();
        return;
    }
    sliders_[*i] = value;
}

std::optional<std::size_t> AllianceMod::getNextAvailableIndex(std::size_t i) const {
    const std::size_t n = getPackNum();
    // A pack that cannot be claimed yet still counts as long as no slider value is stored for its
    // index. This reads `packs_` directly, so it must not run before the check for an empty list
    // below.
    const auto available = [this](std::size_t j) {
        const auto& s = (*packs_)[j - 1].Status;
        return s == "NORMAL" || (s == "CANNOT_CLAIM" && !getSliderCfg(j));
    };
    if (n == 0) return std::nullopt;
    if (i == n) {
        for (std::size_t j = 1; j < n; ++j)
            if (available(j)) return j;
        return std::nullopt;
    }
    // Searches forward and then wraps to the start, never returning `i` itself: with four packs
    // and `i` 2, the order is 3, 4, 1.
    for (std::size_t j = i + 1; j <= n; ++j)
        if (available(j)) return j;
    for (std::size_t j = 1; j < i; ++j)
        if (available(j)) return j;
    return std::nullopt;
}

void AllianceMod::updatePackCfg(const json::value& statusMap) {
    const auto* o = statusMap.if_object();
    // Updates known packs; without a loaded list nothing is created, and ids that match no pack
    // are ignored.
    if (!o || !packs_) return;
    for (const auto& kv : *o) {
        const auto id = keyNumber(kv.key());
        std::string status;
        jsondetail::readString(kv.value(), status);
        for (auto& p : *packs_)
            if (p.GiftId == id) p.Status = status;
    }
}

void AllianceMod::addPackCfg(const json::value& list) {
    const auto* a = list.if_array();
    if (!a) return;
    if (!packs_) packs_.emplace();
    // New packs go to the end, so existing indexes, which are the keys of `sliders_`, keep
    // pointing at the same packs.
    for (const auto& e : *a) packs_->push_back(claimPackOf(e));
}

// The event tips: the record is brought up to date here, the screens show the dialogs.

void AllianceMod::showTip(std::int64_t type, json::object data, const std::string& event) {
    AllianceTipEvent e;
    e.Type = type;
    e.data = std::move(data);
    client().events().dispatchEvent(event, e);
}

void AllianceMod::handleHint(const json::value& answer, bool& stop) {
    // Without hint data `stop` keeps the value the caller gave it.
    const auto* hint = fieldAt(answer, "HintData");
    if (!hint || !hint->is_object()) return;
    const auto type = numAt(*hint, "Type").value_or(0);
    if (type == 4) record_.AllianceName = textAt(*hint, "allianceName");
    // Type 5 brings the alliance's new experience and level. The record is updated before the
    // event goes out, so a listener that reads it finds the new values.
    if (type == 5) {
        if (auto n = numAt(*hint, "AllianceExp")) record_.AllianceExp = n;
        if (auto n = numAt(*hint, "AllianceLv")) record_.AllianceLv = n;
    }
    if (type >= 1 && type <= 5) showTip(type, hint->get_object(), kHintEvent);
    // Types 1 to 3 tell the caller to stop; 4 and 5 update the record and let it continue.
    stop = type >= 1 && type <= 3;
}

void AllianceMod::tipDialog(const json::object& data) {
    const auto type = numAt(json::value(data), "Type").value_or(0);
    // Types outside 2 to 7 are dropped without an event.
    if (type < 2 || type > 7) return;
    showTip(type, data, kTipEvent);
}

void AllianceMod::action11627(std::int64_t oprType) {
    send(11627, {{"OprType", oprType}}, [](const json::value&) {});
}

// Contribution and the daily exchange.

void AllianceMod::action11615(std::int64_t contributionType, Callback<> done) {
    auto request = guidRequest();
    request["ContributionType"] = contributionType;
    send(11615, std::move(request), [this, contributionType, done](const json::value& answer) {
        const auto lv = numAt(answer, "AllianceLv");
        // Compared before the record takes the new level further down; afterwards the two would be
        // equal and no rise could be seen. An unknown level counts as 0.
        if (lv && *lv > record_.AllianceLv.value_or(0)) upgradeLv_ = 1;
        record_.ContributionType = contributionType;
        if (const auto* t = fieldAt(answer, "ContributionTime")) record_.ContributionTime = *t;
        if (auto n = numAt(answer, "ContributionNum")) record_.ContributionNum = n;
        if (auto n = numAt(answer, "ContributionTop")) record_.ContributionTop = n;
        if (auto n = numAt(answer, "AllianceExp")) record_.AllianceExp = n;
        if (lv) record_.AllianceLv = lv;
        record_.AllianceFortune = numAt(answer, "AllianceFortune");
        done();
    });
}

const std::vector<AllianceExchangeRow>& AllianceMod::getAllianceExchangeData() {
    const auto& rows = mod<session::DataMod>().getTcData<AllianceExchangeRow>(kExchangeTable);
    const std::int64_t lv = record_.AllianceLv.value_or(0);
    std::map<std::int64_t, std::int64_t> bought;
    // The record keys purchases by text, the table by number, hence the converted map.
    for (const auto& [key, count] : record_.ExchangeItems) bought[keyNumber(key)] = count;
    exchange_.clear();
    for (const auto& row : rows)
        if (row.AllianceLv == lv) {
            auto offer = row;
            auto it = bought.find(row.ItemId);
            // With a limit of 5 and 2 already exchanged, 3 remain; an item not exchanged yet keeps
            // its full limit.
            offer.RemainingNum = it == bought.end() ? row.NumLimit : row.NumLimit - it->second;
            exchange_.push_back(offer);
        }
    // Below level 10, items of the next level are appended as a preview unless they are already on
    // offer. Clearing their remaining number is what marks them as not yet available.
    if (lv < 10)
        for (const auto& row : rows)
            if (row.AllianceLv == lv + 1 && std::none_of(exchange_.begin(), exchange_.end(),
                                                         [&](const auto& o) { return o.ItemId == row.ItemId; })) {
                auto preview = row;
                preview.RemainingNum.reset();
                exchange_.push_back(preview);
            }
    return exchange_;
}

void AllianceMod::setAllianceExchangeData(std::size_t i) {
    if (i < 1 || i > exchange_.size()) return;
    auto& offer = exchange_[i - 1];
    // Lowers the count in the built list alone. The next `getAllianceExchangeData` rebuilds it
    // from `record_.ExchangeItems`, so the change lasts only if 11616 has updated that map.
    // Previews have no count and stay unchanged.
    if (offer.RemainingNum) *offer.RemainingNum -= 1;
}

void AllianceMod::action11616(std::int64_t itemId, Callback<> done) {
    auto request = guidRequest();
    request["ItemId"] = itemId;
    send(11616, std::move(request), [this, done](const json::value& answer) {
        // Emptied first, so that an item missing from the answer counts as not exchanged instead
        // of keeping its old number.
        record_.ExchangeItems.clear();
        if (const auto* v = fieldAt(answer, "ExchangeItems")) readJson(*v, record_.ExchangeItems);
        record_.ContributionNum = numAt(answer, "ContributionNum");
        if (const auto* t = fieldAt(answer, "LastExchangeTime")) {
            std::string s;
            if (jsondetail::readString(*t, s)) record_.LastExchangeTime = s;
        }
        done();
    });
}

// The boss instance and the daily tasks.

std::vector<AllianceInstanceRow> AllianceMod::getAllianceInstanceData() const {
    std::vector<AllianceInstanceRow> out;
    const std::int64_t lv = record_.AllianceLv.value_or(0);
    // A boss whose unlock level equals the alliance's level is already included.
    for (const auto& [bossLv, row] : bosses_)
        if (row.UnlockAllianceLv <= lv) out.push_back(row);
    return out;
}

void AllianceMod::action11624(std::int64_t bossLv, Callback<const BossState&> done) {
    // The state goes straight to the callback and is not kept, so each view of a boss asks again.
    send(11624, {{"allianceId", record_.AllianceId.value_or(0)}, {"bossLv", bossLv}},
         [done](const json::value& a) { done(fromJson<BossState>(a)); });
}

void AllianceMod::action11625(std::int64_t bossLv, Callback<const std::vector<BossRecord>&> done) {
    send(11625, {{"allianceId", record_.AllianceId.value_or(0)}, {"bossLv", bossLv}},
         [done](const json::value& a) { done(fields::objectsOf<BossRecord>(fieldAt(a, "recordList"))); });
}

std::vector<json::object> AllianceMod::getMinisters(bool descending) {
    auto& court = mod<MinisterMod>();
    std::vector<std::pair<std::int64_t, json::object>> list;
    for (const auto& m : court.get_minister_UnLock()) {
        auto o = toJson(m).as_object();
        auto it = battleState_.find(std::to_string(m.CounsellorId));
        // A minister without a stored battle state gets -1, which places it in the first group
        // below.
        o["battle_state"] = it == battleState_.end() ? -1 : it->second;
        list.emplace_back(court.get_minister_fight(m.CounsellorId), std::move(o));
    }
    std::stable_sort(list.begin(), list.end(), [descending](const auto& a, const auto& b) {
        return descending ? a.first > b.first : a.first < b.first;
    });
    std::vector<json::object> out;
    const auto stateOf = [](const json::object& o) { return numAt(json::value(o), "battle_state").value_or(-1); };
    // Groups by state while keeping the power order inside each group: states up to 0 come first,
    // then 1, then higher ones. Descending powers 90 (state 1), 70 (-1), 50 (2) and 30 (0) come
    // out as 70, 30, 90, 50.
    for (int group = 0; group < 3; ++group)
        for (const auto& [power, o] : list) {
            const auto s = stateOf(o);
            if ((group == 0 && s <= 0) || (group == 1 && s == 1) || (group == 2 && s > 1)) out.push_back(o);
        }
    return out;
}

void AllianceMod::action11640(Callback<> done) {
    send(11640, guidRequest(), [this, done](const json::value& answer) {
        // 11641 and 11642 take their task id from this list, so this request has to be answered
        // before them.
        record_.AllianceTaskInfo = fields::objectsOf<AllianceTask>(fieldAt(answer, "AllianceTaskInfo"));
        done();
    });
}

namespace {
json::value firstTaskId(const std::vector<AllianceTask>& info) {
    // Null when no tasks are loaded, and the request then goes out with a null TaskId.
    return info.empty() ? json::value() : info.front().TaskId;
}
}  // namespace

void AllianceMod::action11641(std::int64_t stage, Callback<> done) {
    auto request = guidRequest();
    request["Stage"] = stage;
    request["TaskId"] = firstTaskId(record_.AllianceTaskInfo);
    send(11641, std::move(request), [done](const json::value&) { done(); });
}

TaskDetail AllianceMod::taskDetailOf(const json::value& answer) {
    TaskDetail detail;
    if (const auto* list = fieldAt(answer, "TaskDetail"); list && list->is_array())
        for (const auto& e : list->get_array()) {
            const auto n = numAt(e, "Num").value_or(0);
            // Entries without a positive count are left out of both the list and the total: counts
            // 3, 0 and 2 give two entries and a total of 5.
            if (n <= 0) continue;
            detail.TaskDetail.push_back(e);
            detail.totalNum += n;
        }
    return detail;
}

void AllianceMod::action11642(Callback<const TaskDetail&> done) {
    auto request = guidRequest();
    request["TaskId"] = firstTaskId(record_.AllianceTaskInfo);
    // The detail is built from the answer alone and not stored in the module, so the callback must
    // copy what it wants to keep.
    send(11642, std::move(request), [done](const json::value& a) { done(taskDetailOf(a)); });
}

}  // namespace ost::modules::alliance
