/*
 * Answers the relic hunt's questions from the activity record: which phase of the day it is, which
 * grids are open, crowded or hold a boss, where the counsellor stands and which ministers are
 * available. judgeActStateAndPhase is the hub: it turns the day's clock texts into timestamps,
 * stores them as other data and sets phase_, and the checks that depend on the phase call it
 * first. judgeIsHotGrid reads gridList_ instead, a sorted copy that is only as fresh as the last
 * rebuildGridList.
 */
#include "modules/activities/exploreMysteryMod.hpp"

#include <algorithm>
#include <cmath>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "frame/tools/number.hpp"
#include "frame/tools/translate.hpp"
#include "modules/activities/activityMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

constexpr const char* kDayTimes[] = {"BeginDayTime", "FirstCircleTime", "SecondCircleTime", "EndDayTime"};

using fields::num;

}  // namespace

void ExploreMysteryMod::init() {
    ActivityModule::init();
    phase_ = 0;
    fight_ = RelicFight{};
    effectThreshold_ = 0;
    gridList_.clear();
    setOtherData("gridNumIsVisible", false);
    setOtherData("marqueeData", json::object{{"list", json::array{}}, {"index", 1}});
}

// Reads the timestamp that judgeActStateAndPhase stored, so the value is only current after that
// has run while the activity is running.
std::int64_t ExploreMysteryMod::dayTime(std::string_view key) const { return num(getOtherData(key)); }

// Phases 1, 3 and 5 are the open stretches, 2 and 4 the shrinks between them, and 0 means outside
// the day's hours or not running. Without a record the last known state and phase are returned
// unchanged.
std::pair<int, int> ExploreMysteryMod::judgeActStateAndPhase() {
    if (!hasRecord()) return {actState(), phase_};
    const int state = judgeActState();
    if (state != kActRunning) {
        phase_ = 0;
        return {state, phase_};
    }
    const auto& zeroOf = session::sessionHooks(client()).getZeroTime;
    const std::int64_t t = now();
    const std::int64_t zero = zeroOf ? zeroOf(t) : t - t % 86400;
    std::int64_t times[4] = {};
    for (int i = 0; i < 4; ++i) {
        std::string text;
        if (const auto* v = getActServerData(kDayTimes[i])) jsondetail::readString(*v, text);
        times[i] = zero + clockSeconds(text);
        // A time not later than the one before it belongs to the next day. Clock texts of 20:00,
        // 22:00, 00:00 and 02:00 become 72000, 79200, 86400 and 93600 seconds after midnight.
        if (i > 0 && times[i] <= times[i - 1]) times[i] += 86400;
        setOtherData(kDayTimes[i], times[i]);
    }
    const std::int64_t shrink = num(getActServerData("ShrinkSecond"));
    const std::int64_t bounds[6] = {times[0], times[1], times[1] + shrink, times[2], times[2] + shrink, times[3]};
    phase_ = 0;
    for (int i = 0; i < 5; ++i)
        if (bounds[i] <= t && t < bounds[i + 1]) {
            phase_ = i + 1;
            break;
        }
    return {state, phase_};
}

std::optional<bool> ExploreMysteryMod::dealHintData(const json::value* hint) {
    if (!hint || !hint->is_object()) return std::nullopt;
    RelicHint e;
    e.hint = *hint;
    client().events().dispatchEvent("hintTip", e);
    return false;
}

void ExploreMysteryMod::setActData(std::string_view key, std::string_view field, json::value value) {
    if (!hasRecord()) return;
    sub(key)[field] = std::move(value);
}

// Needs a record, which setActData checks for first. A member that is not an object is replaced by
// an empty one. Adding further members to the record may invalidate the returned reference.
json::object& ExploreMysteryMod::sub(std::string_view key) {
    auto& v = (*recordSlot())[key];
    if (!v.is_object()) v.emplace_object();
    return v.get_object();
}

std::int64_t ExploreMysteryMod::subNum(std::string_view key, std::string_view field) const {
    const auto* v = getActServerData(key);
    return v && v->is_object() ? num(v->get_object(), field) : 0;
}

std::string ExploreMysteryMod::getDisplayTimeStr2(std::int64_t seconds) const {
    const auto& secToDate = session::sessionHooks(client()).secToDate;
    const std::string date = secToDate ? secToDate(seconds) : std::string();
    // For a date written as year-month-day hour:minute:second, skipping 5 characters and taking 11
    // leaves month, day, hour and minute. An unset hook or a short result gives an empty string.
    return date.size() > 5 ? date.substr(5, 11) : std::string();
}

// Counts calendar days, not spans of 24 hours, since both ends are cut to midnight first: with a
// start at 23:00, 01:00 the next morning is already day 2.
std::int64_t ExploreMysteryMod::judgeDayNum() const {
    const auto& zeroOf = session::sessionHooks(client()).getZeroTime;
    const auto zero = [&](std::int64_t t) { return zeroOf ? zeroOf(t) : t - t % 86400; };
    const std::int64_t start = zero(num(getActServerData("StartTime")));
    return (zero(now()) - start) / 86400 + 1;
}

// The result tells the caller why play is closed: 1 outside the hours, 2 during a shrink, nothing
// while a stretch is open. It is returned even when no prompt hook is set.
std::optional<int> ExploreMysteryMod::notActTimePrompt() {
    const int p = judgeActStateAndPhase().second;
    const auto& prompt = session::sessionHooks(client()).prompt;
    if (p == 0) {
        std::string begin;
        if (const auto* v = getActServerData("BeginDayTime")) jsondetail::readString(*v, begin);
        const std::string text(client().dictionaries().langFile("ExploreMysteryScene_ExploreMysteryScene_Tip7"));
        if (prompt) prompt(frame::sharpReplace(text, frame::TextArgMap{{"time", begin}}, client().langCode()));
        return 1;
    }
    if (p == 2 || p == 4) {
        if (prompt)
            prompt(std::string(client().dictionaries().langFile("ExploreMysteryScene_ExploreMysteryScene_Tip14")));
        return 2;
    }
    return std::nullopt;
}

bool ExploreMysteryMod::judgeGridValid(std::int64_t gridId) {
    const int p = judgeActStateAndPhase().second;
    if (p == 0) return false;
    // Gives 1 for phase 1, 2 for phases 2 and 3, and 3 for phases 4 and 5, so a grid whose
    // CloseCycle is 1 is already invalid while the first shrink runs.
    const auto cycle = std::int64_t(std::ceil(p / 2.0 + 0.5));
    for (const auto& row : mod<session::DataMod>().getTcData<RelicGridRow>("TcRelicGrid"))
        if (row.Id == gridId) return cycle <= row.CloseCycle;
    return false;
}

std::optional<std::int64_t> ExploreMysteryMod::getConsellorGrid() const {
    const auto* c = getActServerData("CounsellorData");
    if (!c || !c->is_object() || !c->get_object().contains("GridId")) return std::nullopt;
    return num(c->get_object(), "GridId");
}

void ExploreMysteryMod::setConsellorGrid() {
    const auto grid = getConsellorGrid();
    if (!grid) return;
    const int p = judgeActStateAndPhase().second;
    const auto* cfg = getActServerData("GridCfg");
    if ((p != 2 && p != 4) || !cfg || !cfg->is_object()) return;
    // A copy: writing the counsellor's record below may move the members of the record that holds the grids.
    const auto* shrink = cfg->get_object().if_contains(p == 2 ? "1" : "2");
    const json::value ring = shrink ? *shrink : json::value();
    auto& counsellor = sub("CounsellorData");
    // Written even when the ring has no entry for this grid; GridId then stays equal to it. A
    // second call in the same shrink starts from the grid the first one moved to.
    counsellor["oldGridId"] = *grid;
    if (!ring.is_object()) return;
    if (const auto* to = ring.get_object().if_contains(std::to_string(*grid))) counsellor["GridId"] = num(to);
}

std::pair<std::int64_t, std::int64_t> ExploreMysteryMod::judgeIsHaveBossAndAlly(std::int64_t gridId) const {
    const auto* grids = getActServerData("GridData");
    if (!grids || !grids->is_object()) return {0, 0};
    const auto* g = grids->get_object().if_contains(std::to_string(gridId));
    if (!g || !g->is_object()) return {0, 0};
    return {num(g->get_object(), "BossCount"), num(g->get_object(), "AllianceCount")};
}

bool ExploreMysteryMod::getIsBossExist() const {
    const auto* grids = getActServerData("GridData");
    if (!grids || !grids->is_object()) return false;
    for (const auto& kv : grids->get_object())
        if (kv.value().is_object() && num(kv.value().get_object(), "BossCount") > 0) return true;
    return false;
}

// Copies the grids out of the record, so it has to run again after GridData changes. The stable
// sort keeps grids with equal player counts in record order, which decides their rank in
// judgeIsHotGrid.
void ExploreMysteryMod::rebuildGridList() {
    gridList_.clear();
    json::array list;
    if (const auto* grids = getActServerData("GridData"); grids && grids->is_object()) {
        for (const auto& kv : grids->get_object()) {
            if (!kv.value().is_object()) continue;
            json::object entry = kv.value().get_object();
            std::int64_t id = 0;
            jsondetail::keyToInteger(kv.key(), id);
            entry["GridId"] = id;
            gridList_.push_back(std::move(entry));
        }
    }
    std::stable_sort(gridList_.begin(), gridList_.end(), [](const json::object& a, const json::object& b) {
        return num(a, "PlayerCount") > num(b, "PlayerCount");
    });
    for (const auto& e : gridList_) list.push_back(e);
    setOtherData("newGridData", std::move(list));
}

std::optional<int> ExploreMysteryMod::judgeIsHotGrid(std::int64_t gridId) const {
    for (std::size_t i = 0; i < gridList_.size() && i < 3; ++i) {
        if (num(gridList_[i], "PlayerCount") <= 0) break;
        if (num(gridList_[i], "GridId") == gridId) return int(i + 1);
    }
    return std::nullopt;
}

std::optional<bool> ExploreMysteryMod::judgeIsBattleGrid(std::int64_t gridId) const {
    const auto* battles = getActServerData("GridBattle");
    if (!battles || !battles->is_object()) return std::nullopt;
    return num(battles->get_object().if_contains(std::to_string(gridId))) == 1;
}

std::vector<std::int64_t> ExploreMysteryMod::getAwardBox() {
    const auto grid = getConsellorGrid();
    const int p = judgeActStateAndPhase().second;
    auto& data = mod<session::DataMod>();
    std::int64_t type = 0;
    for (const auto& row : data.getTcData<RelicGridRow>("TcRelicGrid"))
        if (grid && row.Id == *grid) type = row.Type;
    const std::int64_t cycle = p == 3 ? 2 : p == 5 ? 3 : 1;
    std::vector<std::int64_t> qualities;
    for (const auto& row : data.getTcData<RelicBoxWeightRow>("TcRelicBoxWeight"))
        if (row.Cycle == cycle && row.Type == type)
            for (const auto& w : row.Weight)
                if (!w.empty()) qualities.push_back(w[0]);
    std::sort(qualities.begin(), qualities.end());
    std::vector<std::int64_t> out;
    // Keeps the two highest qualities before 5 is added: {1, 2, 3, 4} ends as {3, 4, 5}. With no
    // matching row the result is just {5}.
    if (qualities.size() > 2) qualities.erase(qualities.begin(), qualities.end() - 2);
    out = qualities;
    out.push_back(5);
    return out;
}

std::vector<RelicMinister> ExploreMysteryMod::getMinister() {
    std::optional<std::int64_t> busy;
    if (num(getActServerData("FightCounsellorHp")) > 0 && getActServerData("FightCounsellorId"))
        busy = num(getActServerData("FightCounsellorId"));
    const auto* infos = getActServerData("CounsellorInfo");
    auto& ministers = mod<MinisterMod>();
    std::vector<RelicMinister> out;
    for (const auto& m : ministers.get_minister_UnLock()) {
        if (m.Lv < kMinCounsellorLv || (busy && m.CounsellorId == *busy)) continue;
        RelicMinister e{.id = m.CounsellorId, .lv = m.Lv};
        e.powerNum = ministers.get_minister_fight(m.CounsellorId);
        e.power = frame::number::dealNumber(client().dictionaries(), double(e.powerNum));
        if (infos && infos->is_object())
            for (const auto& kv : infos->get_object()) {
                std::int64_t id = 0;
                if (!jsondetail::keyToInteger(kv.key(), id) || id != e.id || !kv.value().is_object()) continue;
                const auto& info = kv.value().get_object();
                e.count = num(info, "Count");
                // A count of 2 or more wins over the revive flag. The flag gives status 2 only
                // when it is present and 0, so a missing IsRevive reads as status 1.
                e.status = e.count >= 2 ? 3 : (info.contains("IsRevive") && num(info, "IsRevive") == 0) ? 2 : 1;
            }
        out.push_back(std::move(e));
    }
    // Lowest count first, then highest power; the id settles ties, so the order does not depend on
    // the unlock list.
    std::stable_sort(out.begin(), out.end(), [](const RelicMinister& a, const RelicMinister& b) {
        if (a.count != b.count) return a.count < b.count;
        if (a.powerNum != b.powerNum) return a.powerNum > b.powerNum;
        return a.id < b.id;
    });
    return out;
}

std::int64_t ExploreMysteryMod::getAwardCouncellorId() const { return num(getActServerData("AwardCounsellorId")); }

double ExploreMysteryMod::dealHp(double hp, double maxHp) {
    // A maximum that is 0 or not yet received gives no share rather than a division by zero.
    if (!(maxHp > 0)) return 0;
    // Rounds to a thousandth of a percent: 1 of 3 gives 33.333. One hp of a million would round to
    // 0, so the next line lifts it to 0.001 and remaining hp is never shown as none.
    double out = std::round(hp / maxHp * 100000) / 100000 * 100;
    if (hp != 0 && out == 0) out = 0.001;
    return out;
}

bool ExploreMysteryMod::isShowGuide(const std::string& stage) {
    const auto* map = mod<session::ArchiveMod>().getLocalDataBykey("relicGuid");
    if (!map || !map->is_object()) return true;
    const auto* v = map->get_object().if_contains(stage);
    return v && num(v) == 0;
}

void ExploreMysteryMod::saveGuidStage(const std::string& stage) {
    auto& archive = mod<session::ArchiveMod>();
    auto& local = archive.getLocalData();
    auto& map = local["relicGuid"];
    if (!map.is_object()) map.emplace_object();
    map.get_object()[stage] = 1;
    archive.save();
}

bool ExploreMysteryMod::settlementDue() {
    // Called for its side effect: for a running activity it refreshes EndDayTime, which the next
    // line reads.
    judgeActStateAndPhase();
    const std::int64_t end = dayTime("EndDayTime");
    const std::int64_t t = now();
    // Before the end on the first day no day has closed yet, so nothing is due even though no
    // accounted time is stored.
    if (judgeDayNum() == 1 && t < end) return false;
    const auto* accounted = getOtherData("exploreMysteryAccountedTime");
    if (!accounted || accounted->is_null()) return true;
    // Due once the end has passed and the accounted time is not after it. With an end at 22:00, at
    // 22:10 a time from yesterday makes it due again, while one from 22:05 today does not.
    return num(accounted) <= end && end < t;
}

}  // namespace ost::modules
