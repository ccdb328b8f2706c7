// The boss instance: windows, the current boss, the minister list and its next attacker, the store and rewards.

#include "modules/campaign/bossInstanceMod.hpp"

#include <algorithm>
#include <cmath>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "modules/campaign/creditsPrice.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

constexpr std::int64_t kDaySeconds = 86400;
constexpr std::int64_t kScoreItem = 10;
constexpr std::int64_t kCreditsItem = 9;
constexpr std::int64_t kExpItem = 5;

// Floor modulo keeps the result inside one day even when a zone offset pushes the sum below zero:
// -3600 becomes 82800 and prints as "23:00".
std::string hoursAndMinutes(std::int64_t wallSeconds) {
    const std::int64_t inDay = floorMod(wallSeconds, kDaySeconds);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", int(inDay / 3600), int(inDay / 60 % 60));
    return text;
}

}  // namespace

// Leaves the sort flags and the share listener as they were. The old boss values are zeroed too,
// so the first boss stored afterwards finds zeros to compare with.
void InstanceMod::reset() {
    data_ = {};
    boss_ = {};
    store_ = {};
    noticeGlobal_ = noticeSingle_ = true;
    show_ = {true, true, true};
}

std::int64_t InstanceMod::now() const { return mod<session::DataMod>().getNowTime(); }

void InstanceMod::restoreSortFlags(std::optional<bool> single, std::optional<bool> global) {
    // An empty optional compares unequal to false, so a flag that was never stored comes out true.
    sortSingle_ = single != false;
    sortGlobal_ = global != false;
}

// Each old value has to be saved before its field is overwritten. With 300 of 1000 hit points
// stored, an answer of BossHP 120 without a maximum leaves old_hp 300, cur_hp 120 and max_hp still
// 1000.
void InstanceMod::set_cur_enemy(const BossAnswer& a) {
    boss_.old_id = boss_.id;
    boss_.id = a.BossId.value_or(0);
    boss_.old_hp = boss_.cur_hp;
    boss_.cur_hp = a.BossHP.value_or(0);
    boss_.old_max_hp = boss_.max_hp;
    // A missing or zero maximum keeps the last one, while the id and the current hit points do
    // fall to 0.
    if (a.BossHPMax.value_or(0) != 0) boss_.max_hp = *a.BossHPMax;
    // Absent fields count as zero, so an answer carrying none of the three also marks the single
    // boss as complete.
    if (a.BossId.value_or(0) == 0 && a.BossHP.value_or(0) == 0 && a.BossHPMax.value_or(0) == 0)
        data_.bossSingleComplete = 1;
}

// Value 1 alone is restorable. With {7: 1, 9: 2} this gives {7}, while get_attacked_num counts
// both.
std::set<std::int64_t> InstanceMod::getRecoverList() const {
    std::set<std::int64_t> out;
    for (const auto& [id, value] : data_.counsellorAttackData)
        if (value == 1) out.insert(id);
    return out;
}

std::int64_t InstanceMod::get_attacked_num() const {
    return std::count_if(data_.counsellorAttackData.begin(), data_.counsellorAttackData.end(),
                         [](const auto& e) { return e.second >= 1; });
}

// Returns the first row of that stage, or null when the table has none, so callers must test the
// pointer.
const TcBossSingleRow* InstanceMod::get_normal_boss(std::int64_t stage) {
    for (const auto& row : mod<session::DataMod>().getTcData<TcBossSingleRow>("TcBossSingle"))
        if (row.Stage == stage) return &row;
    return nullptr;
}

// --- The minister list.

void InstanceMod::renewStates() {
    // The attack map is the source and BattleState a copy derived from it; a minister without an
    // entry, or with a value other than 1 or 2, is ready.
    for (auto& entry : data_.counsellors) {
        const auto it = data_.counsellorAttackData.find(entry.minister.CounsellorId);
        const std::int64_t value = it == data_.counsellorAttackData.end() ? 0 : it->second;
        entry.BattleState = value == 2 ? 2 : value == 1 ? 1 : 0;
    }
}

// For the single boss, picks the weakest ready minister whose power still covers the remaining hit
// points, so stronger ones are kept back. With 500 left and powers 900, 600 and 300 it takes 600;
// with 1000 left none fits and the first ready one in list order goes. The global boss takes that
// first one directly. With nobody ready the choice stays empty.
void InstanceMod::chooseAttacker(bool global) {
    data_.attacked_counsellor.reset();
    const InstanceMinister* first = nullptr;
    const InstanceMinister* fitting = nullptr;
    for (const auto& entry : data_.counsellors) {
        if (entry.BattleState != 0) continue;
        if (!first) first = &entry;
        if (!global && entry.BattleNum >= boss_.cur_hp && (!fitting || entry.BattleNum < fitting->BattleNum))
            fitting = &entry;
    }
    if (fitting)
        data_.attacked_counsellor = *fitting;
    else if (first)
        data_.attacked_counsellor = *first;
}

void InstanceMod::sort_counsellor(bool flag) {
    auto& list = data_.counsellors;
    std::stable_sort(list.begin(), list.end(), [flag](const InstanceMinister& a, const InstanceMinister& b) {
        if (a.BattleNum != b.BattleNum) return flag ? a.BattleNum > b.BattleNum : a.BattleNum < b.BattleNum;
        // The tie-break on the id turns round with the flag as well, so one direction is the exact
        // reverse of the other.
        return flag ? a.minister.CounsellorId < b.minister.CounsellorId
                    : a.minister.CounsellorId > b.minister.CounsellorId;
    });
    // Both partitions below read BattleState, so it must be refreshed from the attack map first.
    renewStates();
    // The first pass moves ready ministers to the front, the second moves state 2 to the back, and
    // both keep the power order inside each group: states 2, 0, 1, 0 become 0, 0, 2, 1 and then 0,
    // 0, 1, 2.
    std::stable_partition(list.begin(), list.end(), [](const InstanceMinister& m) { return m.BattleState == 0; });
    std::stable_partition(list.begin(), list.end(), [](const InstanceMinister& m) { return m.BattleState <= 1; });
    // Relies on the index that check_time stored last. When both windows run the index is 3, and
    // the single boss's rule applies.
    chooseAttacker(data_.activity_index == 4);
}

const std::vector<InstanceMinister>& InstanceMod::setSortFlag(bool flag, bool isGlobal) {
    (isGlobal ? sortGlobal_ : sortSingle_) = flag;
    // Both flags act on the same list, so it takes the order of whichever flag was set last.
    if (!data_.counsellors.empty()) sort_counsellor(flag);
    return data_.counsellors;
}

// Leaves the entries in the order received and with state 0; sort_counsellor must follow to set
// states, order and next attacker.
void InstanceMod::buildList() {
    auto& ministers = mod<MinisterMod>();
    data_.counsellors.clear();
    for (auto& m : ministers.get_minister_UnLock()) {
        // Read before the record is moved into the list.
        const std::int64_t power = ministers.get_minister_fight(m.CounsellorId);
        data_.counsellors.push_back({.minister = std::move(m), .BattleNum = power});
    }
}

// --- Windows.

std::pair<std::int64_t, std::int64_t> InstanceMod::getSortTime(const std::vector<std::int64_t>& pair) {
    // A lone value serves as both ends and an empty pair gives {0, 0}; either way the window has
    // no length and never counts as running.
    const std::int64_t a = pair.size() > 0 ? pair[0] : 0, b = pair.size() > 1 ? pair[1] : a;
    return {std::min(a, b), std::max(a, b)};
}

WindowState InstanceMod::isInActivity(const std::vector<std::int64_t>& pair, std::int64_t now) {
    const auto [start, end] = getSortTime(pair);
    // The start belongs to the window and the end does not.
    if (now < start) return {1, start - now};
    if (now < end) return {2, 0};
    // The window repeats daily, so this is the wait for tomorrow's start: 50000 seconds after the
    // start, 36400 remain. It holds while the start lies no more than a day back.
    return {3, kDaySeconds - (now - start)};
}

int InstanceMod::windowIndex(bool singleRuns, bool globalRuns) {
    if (singleRuns && globalRuns) return 3;
    if (globalRuns) return 4;
    if (singleRuns) return 2;
    return 1;
}

// Besides returning the result, stores the index that sort_counsellor uses to pick the attacker.
// The stored state is that of the single window.
std::tuple<int, std::int64_t, std::int64_t> InstanceMod::check_time() {
    const std::int64_t t = now();
    const auto single = isInActivity(data_.BossSingleUTC, t), global = isInActivity(data_.BossGlobalUTC, t);
    data_.activity_state = single.state;
    data_.activity_index = windowIndex(single.state == 2, global.state == 2);
    return {data_.activity_index, single.seconds, global.seconds};
}

// Takes the windows from the session's record instead of data_ and stores nothing, so it does not
// depend on the instance record being filled.
int InstanceMod::isShowInMain() {
    const auto& record = mod<session::DataMod>();
    const auto single =
        record.getTbData<std::vector<std::int64_t>>("BossSingleUTC").value_or(std::vector<std::int64_t>{});
    const auto global =
        record.getTbData<std::vector<std::int64_t>>("BossGlobalUTC").value_or(std::vector<std::int64_t>{});
    const std::int64_t t = now();
    const int index = windowIndex(isInActivity(single, t).state == 2, isInActivity(global, t).state == 2);
    return index == 4 ? 2 : index == 2 ? 1 : 0;
}

std::pair<std::string, std::string> InstanceMod::getInstanceTime() {
    // The server's zone is what turns its wall-clock text into a stamp; its offset is that of the epoch's text.
    const auto& dateToSec = session::sessionHooks(client()).dateToSec;
    // In a zone eight hours ahead of UTC the epoch's text gives -28800, so the offset is 28800 and
    // a stamp of 14400 prints as "12:00". Without the hook the times are in UTC.
    const std::int64_t offset = dateToSec ? -dateToSec("1970-01-01 00:00:00") : 0;
    auto text = [offset](const std::vector<std::int64_t>& pair) {
        const auto [start, end] = getSortTime(pair);
        return hoursAndMinutes(start + offset) + " - " + hoursAndMinutes(end + offset);
    };
    return {text(data_.BossSingleUTC), text(data_.BossGlobalUTC)};
}

// --- The credits store.

std::vector<TcBossExchangeRow> InstanceMod::getCreditsItemList(const std::vector<StoreServerEntry>& serverList) {
    auto rows = mod<session::DataMod>().getTcData<TcBossExchangeRow>("TcBossExchange");
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Rank < b.Rank; });
    // Items the server does not list keep an empty ExchangeTimes, which initStoreData reads as
    // nothing used yet.
    for (auto& row : rows)
        for (const auto& e : serverList)
            if (e.ItemId == row.ItemId) row.ExchangeTimes = e.ExchangeTimes;
    return rows;
}

const InstanceStore& InstanceMod::initStoreData(const std::vector<StoreServerEntry>& serverList, std::int64_t score) {
    const std::int64_t allowed =
        mod<session::DataMod>().getEnvCfg<std::int64_t>("BossCreditsExchangeTimes").value_or(0);
    store_ = {.score = score};
    for (const auto& row : getCreditsItemList(serverList)) {
        // The server's number is taken as exchanges left. With 5 allowed, 3 left, a starting price
        // of 100 and an increment of 1.5, the price is 100 * 1.5^2 = 225.
        const std::int64_t left = row.ExchangeTimes.value_or(allowed);
        store_.itemList.push_back(
            {row.ItemId, allowed, creditsPrice::next(row.InitNeed, row.Increment, allowed, left), left});
    }
    return store_;
}

void InstanceMod::upDateStoreData(const std::vector<std::int64_t>& entry, std::int64_t score) {
    // The entry replaces the whole row, so it must follow the order of InstanceStore::itemList. A
    // shorter one, or one for an unknown item, changes the score alone.
    if (entry.size() >= 4)
        for (auto& item : store_.itemList)
            if (item[0] == entry[0]) item = entry;
    store_.score = score;
}

// --- Rewards.

namespace {

/// Turns a total of a role-record counter into a gain and stores the total.
std::int64_t gainOf(session::RoleMod& role, const std::string& field, std::int64_t total) {
    // The old total must be read before it is replaced. With 120 stored, a total of 150 gains 30;
    // handling the same list again gains 0.
    const std::int64_t gain = total - role.number(field);
    role.setRoleData(field, total);
    return gain;
}

}  // namespace

// Score and credits arrive as totals, while other amounts come from the gains ItemMod has kept; an
// item without such a gain is left out.
InstanceAward InstanceMod::get_instance_award(const std::vector<session::RemainItem>& list) {
    auto& role = mod<session::RoleMod>();
    InstanceAward out;
    for (const auto& e : list) {
        if (e.ItemId == kScoreItem) {
            out.score = gainOf(role, "BossScore", e.Num);
        } else if (e.ItemId == kCreditsItem) {
            out.credits = gainOf(role, "BossCredits", e.Num);
        } else if (const auto* gained = mod<ItemMod>().getCurrRewardData(e.ItemId)) {
            out.items.push_back({.ItemId = gained->ItemId, .Num = gained->Num});
        }
    }
    return out;
}

// Reports score, credits and experience and passes over other items. An experience entry is listed
// even without a kept gain, then with 0.
InstanceAward InstanceMod::get_instance_award2(const std::vector<session::RemainItem>& list) {
    auto& role = mod<session::RoleMod>();
    InstanceAward out;
    for (const auto& e : list) {
        if (e.ItemId == kScoreItem) {
            out.score = gainOf(role, "BossScore", e.Num);
        } else if (e.ItemId == kCreditsItem) {
            out.credits = gainOf(role, "BossCredits", e.Num);
        } else if (e.ItemId == kExpItem) {
            // The reward road has already stored the new total, so the gain is the one it kept.
            const auto* gained = mod<ItemMod>().getCurrRewardData(kExpItem);
            role.setRoleData("Exp", e.Num);
            out.items.push_back({.ItemId = kExpItem, .Num = gained ? gained->Num : 0});
        }
    }
    return out;
}

// Filters by item id, whatever the amount: ids 5, 9 and 20 with 20 in the box leave 5 and 9.
// Without a box object nothing is removed.
std::vector<session::RemainItem> InstanceMod::getAwardData(const BossAnswer& answer) const {
    std::set<std::int64_t> boxItems;
    if (answer.BoxAward.is_object())
        for (const auto& e : fromJson<std::vector<session::RemainItem>>(
                 answer.BoxAward.get_object().contains("RemainList") ? answer.BoxAward.get_object().at("RemainList")
                                                                     : json::value()))
            boxItems.insert(e.ItemId);
    std::vector<session::RemainItem> out;
    for (const auto& e : answer.RemainList)
        if (!boxItems.contains(e.ItemId)) out.push_back(e);
    return out;
}

}  // namespace ost::modules
