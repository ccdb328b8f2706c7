// Visits: the record, the people and dialogues of an answer, and the recovery countdowns.

#include "modules/court/findMod.hpp"

#include <algorithm>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "frame/tools/translate.hpp"
#include "modules/court/wivesMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

// The columns of the VIP table that visits use: the vitality maximum and the transfers allowed,
// one row per level.
struct VipVisitRow {
    std::int64_t Level = 0;
    std::int64_t MaxVitality = 0;
    std::int64_t TransferNum = 0;
};
JSON_FIELDS(VipVisitRow, Level, MaxVitality, TransferNum)

constexpr std::int64_t kJoinItem = 1100;
// In an answer, the item id decides how an entry's `Num` is read: for the join item it is a favour
// value that selects a table row, for the favour item it selects a dialogue.
constexpr std::int64_t kIntimacyItem = 1101;
constexpr std::int64_t kFavourItem = 1104;
// A `Num` of the favour item, not an item id. It must be tested before `Num` serves as a dialogue
// position, since -1 + 1 = 0 lies before the first text.
constexpr std::int64_t kFirstMeeting = -1;

/// The text at `position` (from 1) of a text column; empty when there is none.
std::vector<std::string> textAt(const json::value& column, std::int64_t position) {
    const auto all = textsOf(column);
    // The lower bound comes first, so the cast to unsigned never sees a negative number. With
    // three texts, positions 0 and 4 both give an empty list.
    if (position < 1 || std::size_t(position) > all.size()) return {};
    return {all[std::size_t(position - 1)]};
}

}  // namespace

// A text column may hold one string or an array. Entries that are not strings are dropped and
// later ones move up, so a, 5, b yields a and b with b at position 2. Any other kind of value,
// null included, gives an empty list.
std::vector<std::string> textsOf(const json::value& column) {
    if (column.is_string()) return {std::string(column.get_string())};
    std::vector<std::string> out;
    if (column.is_array())
        for (const auto& v : column.get_array())
            if (v.is_string()) out.emplace_back(v.get_string());
    return out;
}

std::int64_t FindMod::now() const { return mod<session::DataMod>().getNowTime(); }

// Looks for the row of exactly the role's level; a level without a row gives 0, not the value of
// the nearest lower one.
std::int64_t FindMod::vipRowValue(bool transfers) const {
    const std::int64_t vip = mod<session::RoleMod>().getRoleVIPLv();
    for (const auto& row : mod<session::DataMod>().getTcData<VipVisitRow>("TcVIP"))
        if (row.Level == vip) return transfers ? row.TransferNum : row.MaxVitality;
    return 0;
}

std::int64_t FindMod::transfersLeft(std::int64_t used) const {
    // Never below zero: 7 used of 5 allowed leaves 0, not -2.
    return std::max<std::int64_t>(vipRowValue(true) - used, 0);
}

bool FindMod::getIsUnlockOneKey() const { return mod<session::RoleMod>().getRoleVIPLv() >= 2; }

// Caps the value at the VIP maximum; the actions that store a server value write the record
// directly and skip this cap.
void FindMod::setVitality(std::int64_t value) { record_.vitality = std::min(value, maxVitality()); }

// An unknown beauty yields an empty name, so dialogues are still built, just without a name.
std::string FindMod::beautyName(std::int64_t beautyId) const {
    const auto* row = mod<WivesMod>().get_wives_setting(beautyId);
    return row ? row->Name : std::string();
}

// Kind 1 is looked up among the beauties, every other kind among the visit people. Only a beauty's
// card carries an unlock text and the beauty flag; an unknown id gives nullopt.
std::optional<VisitPersonCard> FindMod::get_data(std::int64_t kind, std::int64_t id) {
    if (kind == 1) {
        const auto* row = mod<WivesMod>().get_wives_setting(id);
        if (!row) return std::nullopt;
        return VisitPersonCard{.id = id,
                               .name = row->Name,
                               .post = row->Title,
                               .describe = row->Describe,
                               .unlock_text = row->UnlockText,
                               .isbeauty = true};
    }
    for (const auto& row : mod<session::DataMod>().getTcData<TcVisitPeopleRow>("TcVisitPeople"))
        if (row.Id == id)
            return VisitPersonCard{.id = id, .name = row.Name, .post = row.Post, .describe = row.Describe};
    return std::nullopt;
}

// The first row in table order wins if several hold the person. The result points at the table's
// row, and null means that no building holds it.
const TcVisitBuildingRow* FindMod::buildingHolding(std::int64_t kind, std::int64_t id) {
    for (const auto& row : mod<session::DataMod>().getTcData<TcVisitBuildingRow>("TcVisitBuilding"))
        if (row.holds(kind, id)) return &row;
    return nullptr;
}

const TcVisitFavorRow* FindMod::favorRow(std::int64_t favor) {
    for (const auto& row : mod<session::DataMod>().getTcData<TcVisitFavorRow>("TcVisitFavor"))
        if (row.Favor == favor) return &row;
    return nullptr;
}

// Returns up to two lines: none when the favour has no row, and one or two depending on how many
// texts the row holds.
std::vector<std::string> FindMod::getDialogByData(std::int64_t favor, std::int64_t beautyId, std::int64_t buildingId) {
    const auto* row = favorRow(favor);
    if (!row) return {};
    const auto content = textsOf(row->MarriedContent);
    // Stays empty when no building has the id; the first line is then filled with an empty
    // building name.
    std::string building;
    for (const auto& b : mod<session::DataMod>().getTcData<TcVisitBuildingRow>("TcVisitBuilding"))
        if (b.Id == buildingId) building = b.BuildingName;
    const std::string npc = beautyName(beautyId), role = mod<session::RoleMod>().getNickName();
    const std::string lang = client().langCode();
    std::vector<std::string> out;
    if (!content.empty())
        out.push_back(frame::sharpReplace(content[0],
                                          frame::TextArgMap{{"npc", npc}, {"role", role}, {"building", building}}, lang,
                                          &client().log()));
    // Only the first text receives the building; a building placeholder in this one would have no
    // argument.
    if (content.size() > 1)
        out.push_back(
            frame::sharpReplace(content[1], frame::TextArgMap{{"npc", npc}, {"role", role}}, lang, &client().log()));
    return out;
}

BeautyVisitCfg FindMod::getCfgWhenFindWives(const VisitAnswer& answer) {
    // Only the first entry is examined, so the result describes one beauty even if the answer
    // lists more. An empty list gives the default result.
    if (answer.RemainList.empty()) return {};
    const auto& entry = answer.RemainList.front();
    const std::int64_t beautyId = entry.BeautyId.value_or(0);
    BeautyVisitCfg out{.name = beautyName(beautyId), .num = entry.Num};
    const auto* beauty = mod<WivesMod>().get_wives_setting(beautyId);
    if (entry.ItemId == kJoinItem) {
        out.musicId = 3;
        // The `Num` of a join entry is the favour key here, so the text comes from the favour
        // table and not from the beauty's own row.
        if (const auto* row = favorRow(entry.Num)) out.texts = textsOf(row->MarriedDialog);
    } else if (entry.ItemId == kIntimacyItem) {
        out.musicId = 1;
        if (beauty) out.texts = textsOf(beauty->VisitDialog);
    } else if (entry.ItemId == kFavourItem && entry.Num == kFirstMeeting) {
        out.musicId = 2;
        if (beauty) out.texts = textsOf(beauty->FirstDialog);
    } else if (entry.ItemId == kFavourItem) {
        out.musicId = 3;
        // `Num` counts from 0 and `textAt` from 1: a `Num` of 2 takes the third text.
        if (beauty) out.texts = textAt(beauty->FavorDialog, entry.Num + 1);
    }
    return out;
}

// Splits the awards into dialogues and flying entries, both in the answer's order. Every award
// gives one flying entry, and only join and favour items add a dialogue: an award without item,
// one of item 1101 and one of 1104 make three entries and one dialogue.
std::pair<std::vector<VisitDialogue>, std::vector<VisitFlyEntry>> FindMod::sortFindRespond(const VisitAnswer& answer) {
    std::vector<VisitDialogue> dialogues;
    std::vector<VisitFlyEntry> fly;
    for (const auto& award : answer.AwardList) {
        if (!award.ItemId) {
            fly.push_back({.EmptyEvent = true});
            continue;
        }
        const std::int64_t beautyId = award.BeautyId.value_or(0);
        fly.push_back(
            {.item = session::RemainItem{.ItemId = *award.ItemId, .Num = award.Num, .BeautyId = award.BeautyId}});
        // Must come after the flying entry is stored, since other items still fly although nobody
        // speaks.
        if (*award.ItemId != kJoinItem && *award.ItemId != kFavourItem) continue;
        const auto* building = buildingHolding(1, beautyId);
        // A beauty that no building holds is placed in building 1, so the dialogue always has a
        // house.
        VisitDialogue d{.numFavor = award.Num,
                        .nameRole = beautyName(beautyId),
                        .personId = beautyId,
                        .houseId = building ? building->Id : 1,
                        .isMarry = *award.ItemId == kJoinItem ? 1 : 0};
        const auto* beauty = mod<WivesMod>().get_wives_setting(beautyId);
        if (*award.ItemId == kJoinItem) {
            d.musicId = 3;
            if (const auto* row = favorRow(award.Num)) d.tDialogue = textsOf(row->MarriedDialog);
        } else if (award.Num == kFirstMeeting) {
            d.musicId = 2;
            if (beauty) d.tDialogue = textsOf(beauty->FirstDialog);
        } else {
            d.musicId = 3;
            if (beauty) d.tDialogue = textAt(beauty->FavorDialog, award.Num + 1);
        }
        dialogues.push_back(std::move(d));
    }
    return {std::move(dialogues), std::move(fly)};
}

std::pair<std::optional<std::int64_t>, std::int64_t> FindMod::buildingOf(const VisitAnswer& answer) {
    auto building = [this](std::int64_t kind, std::int64_t id) -> std::optional<std::int64_t> {
        const auto* row = buildingHolding(kind, id);
        return row ? std::optional<std::int64_t>(row->Id) : std::nullopt;
    };
    switch (answer.EventType) {
        case 0: {
            const auto& rows = mod<session::DataMod>().getTcData<TcVisitNothingEventRow>("TcVisitNothingEvent");
            const auto& random = session::sessionHooks(client()).random;
            // Has to precede the pick: with no rows, `rows.size() - 1` would wrap around to a huge
            // index.
            if (rows.empty()) return {std::nullopt, 1};
            // The bound keeps the index inside the table whatever the hook returns: with 4 rows a
            // result of 4 becomes 3. Without a random hook the first row is taken.
            const std::size_t pick = random ? std::min(random(rows.size()), rows.size() - 1) : 0;
            return {rows[pick].BuildingId, 1};
        }
        case 1: {
            // An answer without entries looks up person 0, and the building is nullopt unless a
            // row holds that id.
            const std::int64_t person = answer.RemainList.empty() ? 0 : answer.RemainList[0].BeautyId.value_or(0);
            return {building(1, person), person};
        }
        case 2:
            return {building(2, answer.VisitPeople), answer.VisitPeople};
        default:
            // For the remaining events the type itself serves as the kind of the building lookup,
            // always with id 1.
            return {building(answer.EventType, 1), 1};
    }
}

// --- Countdowns.

std::int64_t FindMod::PointClock::take(std::int64_t now) {
    // The points lie at the moments where the remaining time is a whole number of cool-downs; count those passed.
    const std::int64_t rem = std::max<std::int64_t>(full - now, 0);
    // Rounds up, so a partly elapsed cool-down still counts as a missing point. The divisor must
    // be positive; both starters raise the cool-down to at least 1.
    const auto ceilDiv = [this](std::int64_t a) { return floorDiv(a + cd - 1, cd); };
    // With a cool-down of 60 and 180 seconds left at the last look, 130 left gives 3 - 3 = 0
    // points and 120 left gives 3 - 2 = 1.
    const std::int64_t passed = std::max<std::int64_t>(ceilDiv(lastRem) - ceilDiv(rem), 0);
    // Keeps the smallest remainder seen, so a clock that steps back does not grant the same point
    // twice.
    lastRem = std::min(lastRem, rem);
    return passed;
}

void FindMod::startVitalityTime(Callback<std::int64_t> tick) {
    const std::int64_t cd =
        std::max<std::int64_t>(mod<session::DataMod>().getEnvCfg<std::int64_t>("VitalityCD").value_or(1), 1);
    const std::int64_t max = maxVitality(), vitality = record_.vitality.value_or(0);
    const std::int64_t over = record_.vitalityOverTime.value_or(0);
    const std::int64_t start = now();
    // The next point needs the rest of the running cool-down, each further one a whole cool-down.
    // With cool-down 60, maximum 10, vitality 7 and 20 seconds elapsed at moment 1000, the full
    // moment is 1000 + 2 * 60 + 40 = 1160.
    vitalityClock_ = {.full = start + (max - vitality - 1) * cd + (cd - over), .cd = cd};
    // Starts from the last point, not from now: in the same example 1160 - 980 = 180, three points
    // to come. If more than a cool-down has already elapsed, the first tick credits the overdue
    // points.
    vitalityClock_.lastRem = vitalityClock_.full - (start - over);  // the moment of the last point
    auto onTick = [this, max, tick] {
        const std::int64_t gained = vitalityClock_.take(now());
        // A vitality already at or above the maximum is left as it is, not cut down. The maximum
        // is the one read at the start, so a new VIP level counts only after a restart.
        if (gained > 0 && record_.vitality.value_or(0) < max)
            record_.vitality = std::min(record_.vitality.value_or(0) + gained, max);
        // The seconds to the next point: 130 left with a cool-down of 60 gives 10. Exactly on a
        // point, and once full, the remainder 0 is shown as a whole cool-down.
        std::int64_t r = floorMod(std::max<std::int64_t>(vitalityClock_.full - now(), 0), vitalityClock_.cd);
        if (r == 0) r = vitalityClock_.cd;
        tick(r);
    };
    // Run once before the listener is added, so overdue points and the first display do not wait
    // for a tick.
    onTick();
    // The list runs the tick every second and ends the countdown itself at the full moment.
    client().timerListener().addListenerByKey(double(vitalityClock_.full), kVitalityKey, {[] {}, owner()},
                                              {onTick, owner()});
}

void FindMod::stopVitalityTime() { client().timerListener().removeListenerByKey(kVitalityKey); }

void FindMod::startFateTime(Callback<> tick) {
    auto& data = mod<session::DataMod>();
    const std::int64_t cd = std::max<std::int64_t>(data.getEnvCfg<std::int64_t>("FateCD").value_or(900), 1);
    const std::int64_t cap = data.getEnvCfg<std::int64_t>("CommonMaxFate").value_or(0);
    const auto& dateToSec = session::sessionHooks(client()).dateToSec;
    const std::int64_t clockStart = dateToSec ? dateToSec(record_.fate_time.value_or("")) : 0;
    // Counts from the stored start of the fate clock. With start 1000, cool-down 900, cap 10 and
    // fate 8 it is full at 2800; at moment 2000, 800 seconds remain and one point has been earned.
    fateClock_ = {.full = clockStart + (cap - record_.fate.value_or(0)) * cd, .cd = cd};
    fateClock_.lastRem = fateClock_.full - clockStart;
    auto step = [this, cap, tick](bool first) {
        const std::int64_t gained = fateClock_.take(now());
        const bool raised = gained > 0 && record_.fate.value_or(0) < cap;
        if (raised) record_.fate = std::min(record_.fate.value_or(0) + gained, cap);
        // Unlike the vitality countdown, which reports the seconds at each tick, this one calls
        // back only at the start and when the fate rises.
        if (raised || first) tick();
    };
    step(true);
    auto onTick = [step] { step(false); };
    client().timerListener().addListenerByKey(double(fateClock_.full), kFateKey, {[] {}, owner()}, {onTick, owner()});
}

// The two countdowns have separate keys, so stopping one leaves the other running; the record
// keeps the points gained so far.
void FindMod::stopFateTime() { client().timerListener().removeListenerByKey(kFateKey); }

}  // namespace ost::modules
