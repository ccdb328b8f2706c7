// The harem's ranks and the vigor of random calls.

#include <algorithm>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "modules/court/wivesMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

/// A VIP level's caps (`TcVIP`).
struct VipRow {
    std::int64_t Level = 0;
    std::int64_t MaxVigor = 0;
};
JSON_FIELDS(VipRow, Level, MaxVigor)

std::int64_t countAt(const PositionTable& table, std::int64_t level) {
    auto it = table.find(level);
    return it == table.end() || it->second.empty() ? 0 : it->second.front();
}

}  // namespace

const TcBeautyPositionRow* WivesMod::get_wives_position(std::int64_t level) {
    return mod<session::DataMod>().findTcRow<TcBeautyPositionRow>("TcBeautyPosition", {{"LV", level}});
}

// The search starts behind slot 0, because the head count there could equal an id: in {2, 11, 12}
// a search for beauty 2 must find nothing.
std::optional<std::int64_t> WivesMod::getWivesPosition(std::int64_t beautyId) const {
    for (const auto& [level, list] : positions_)
        if (list.size() > 1 && std::find(list.begin() + 1, list.end(), beautyId) != list.end()) return level;
    return std::nullopt;
}

std::optional<std::string> WivesMod::getWivesPositionName(std::int64_t beautyId) {
    const auto level = getWivesPosition(beautyId);
    const auto* row = level ? get_wives_position(*level) : nullptr;
    return row ? std::optional(row->PositionName) : std::nullopt;
}

// Looks one level above the present one; where the table has no such row, the answer is no. Charm
// and intimacy may just equal their needs, but a level filled to its Limit refuses: at Limit 3
// with three inside, nobody moves up.
bool WivesMod::canUpPos(std::int64_t beautyId) {
    const auto* r = get_wives_info(beautyId);
    if (!r) return false;
    const auto* next = get_wives_position(r->position() + 1);
    return next && next->NeedCharm <= r->charm() && next->NeedIntimacy <= r->intimacy() &&
           countAt(positions_, r->position() + 1) != next->Limit;
}

bool WivesMod::getWivesPositionRed() {
    // Without a table countAt gives 0 for the next level, and canUpPos could then report a free
    // place that no data bears out.
    if (positions_.empty()) return false;
    for (const auto* r : get_wives_unlock())
        if (canUpPos(r->BeautyId)) return true;
    return false;
}

// Multiplies a level's head count by its row's addition and sums the levels: two beauties at 5 and
// one at 8 give 18. A level without a row adds nothing.
std::int64_t WivesMod::getWivesHaloAdd() {
    std::int64_t sum = 0;
    for (const auto& [level, list] : positions_)
        if (const auto* row = get_wives_position(level)) sum += countAt(positions_, level) * row->AllChildrenaddition;
    return sum;
}

// The first number comes from this beauty's own rank and is 0 if she or her row is unknown; the
// second is the sum over the whole harem and does not depend on her.
std::pair<std::int64_t, std::int64_t> WivesMod::getWivesAdd(std::int64_t beautyId) {
    const auto* r = get_wives_info(beautyId);
    const auto* row = r ? get_wives_position(r->position()) : nullptr;
    return {row ? row->AddChildAttributes : 0, getWivesHaloAdd()};
}

HighestPosition WivesMod::highestPosition() {
    const PositionTable table = positions_;
    HighestPosition out;
    for (const auto& [level, list] : table) {
        for (std::size_t i = 1; i < list.size() && !out.promotableLevel; ++i) {
            if (!canUpPos(list[i])) continue;
            out.promotableLevel = level;
            // The place counts from 1 and includes the head count's slot, so the first beauty of a
            // level has place 2.
            out.place = std::int64_t(i) + 1;
        }
        if (out.promotableLevel) break;
    }
    // Starts from the number of entries, which relies on levels numbered from 1 without gaps. A
    // level that is missing counts 0 and is passed over.
    for (auto level = std::int64_t(table.size()); level >= 1; --level) {
        if (countAt(table, level) != 0) {
            out.highestLevel = level;
            break;
        }
    }
    return out;
}

// The level is the one she moves to, and the direction tells where she came from: up to 4 leaves 4
// - 1 = 3, down to 2 leaves 2 + 1 = 3.
void WivesMod::setWivesPosition(int direction, std::int64_t level, std::int64_t beautyId) {
    if (direction != 1 && direction != -1) return;
    auto& from = positions_[level - direction];
    // The count slot must exist before the search, as begin() + 1 and front() are undefined on an
    // empty list.
    if (from.empty()) from.push_back(0);
    if (auto at = std::find(from.begin() + 1, from.end(), beautyId); at != from.end()) from.erase(at);
    from.front() -= 1;
    auto& to = positions_[level];
    if (to.empty()) to.push_back(0);
    to.push_back(beautyId);
    to.front() += 1;
}

std::int64_t WivesMod::vigorCd() {
    // A cool-down of 0 would divide by zero; a point a second is the least that still counts.
    return std::max<std::int64_t>(1, mod<session::DataMod>().getEnvCfg<std::int64_t>("VigorCd").value_or(1));
}

std::int64_t WivesMod::vigorTime() { return mod<session::RoleMod>().number("VigorTimeUnix"); }

void WivesMod::setVigorTime(std::int64_t value) { mod<session::RoleMod>().setRoleData("VigorTimeUnix", value); }

std::int64_t WivesMod::get_max_vigor() {
    const auto vip = mod<session::RoleMod>().getRoleVIPLv();
    const auto* row = mod<session::DataMod>().findTcRow<VipRow>("TcVIP", {{"Level", vip}});
    return row ? row->MaxVigor : 0;
}

// Vigor is not stored but worked out from the time stamp: with a stamp of 1000, a cool-down of 60
// and now at 1190, 190 / 60 gives 3 points. Time past the cap earns nothing.
std::int64_t WivesMod::getCallTimes() {
    const auto now = mod<session::DataMod>().getNowTime();
    return std::min(floorDiv(now - vigorTime(), vigorCd()), get_max_vigor());
}

// Shared by the successive timer steps, which raise the count in place; the captured pointer keeps
// it alive between them.
struct WivesMod::VigorCountdown {
    std::int64_t start = 0, cd = 1, max = 0, count = 0;
    Callback<std::int64_t, std::int64_t> refreshBtn;
    Callback<std::int64_t, std::int64_t> refreshVigorValue;
};

void WivesMod::setVigorCdTimes(Callback<std::int64_t, std::int64_t> refreshBtn,
                               Callback<std::int64_t, std::int64_t> refreshVigorValue) {
    auto& deadlines = client().timerListener();
    // A second call replaces the running countdown, so the callbacks of the earlier call are not
    // served any longer.
    deadlines.removeListenerByKey("wivesCall");
    auto countdown = std::make_shared<VigorCountdown>();
    countdown->start = vigorTime();
    countdown->cd = vigorCd();
    countdown->max = get_max_vigor();
    countdown->count = getCallTimes();
    countdown->refreshBtn = std::move(refreshBtn);
    countdown->refreshVigorValue = std::move(refreshVigorValue);
    const auto now = mod<session::DataMod>().getNowTime();
    countdown->refreshBtn(countdown->count, countdown->start + countdown->cd - now);
    armVigorStep(std::move(countdown));
}

// Sets the deadline of the next point: start 1000, cool-down 60 and 2 points held give 1180. The
// step arms its successor under the same key until the cap is reached.
void WivesMod::armVigorStep(std::shared_ptr<VigorCountdown> c) {
    const double at = double(c->start + c->cd * (c->count + 1));
    client().timerListener().addListenerByKey(
        at, "wivesCall",
        {[this, c] {
             c->count = std::min(c->count + 1, c->max);
             c->refreshBtn(c->count, c->start + c->cd * (c->count + 1) - mod<session::DataMod>().getNowTime());
             if (c->count < c->max) armVigorStep(c);
         },
         owner()},
        {[this, c] {
             if (c->count == 0) c->refreshVigorValue(0, c->start + c->cd - mod<session::DataMod>().getNowTime());
         },
         owner()});
}

void WivesMod::loginTimeDataHandler(const std::string& timerKey) {
    // The moment of full vigor: a stamp of 1000, a cool-down of 60 and a cap of 5 give 1300.
    const auto full = vigorTime() + vigorCd() * get_max_vigor();
    const auto announce = [this] {
        session::RedBallEvent e;
        e.key = "harem";
        client().events().dispatchEvent("updateRedBall", e);
    };
    if (full <= mod<session::DataMod>().getNowTime()) {
        vigorFull_ = true;
    } else {
        vigorFull_ = false;
        client().timerListener().addListenerByKey(double(full), timerKey,
                                                  {[this, announce] {
                                                       // The flag is set before the event goes out, so a
                                                       // listener that reads it sees the new state.
                                                       vigorFull_ = true;
                                                       announce();
                                                   },
                                                   owner()});
    }
    announce();
}

}  // namespace ost::modules
