/*
 * Keeps the client's record of one feast and turns server answers into seats, grades, lists and
 * previews for the screens. Answers are stored by key in server_, while seats_ is a derived list
 * that setSeatInfo rebuilds from the host record and the answer's seat entries. The host record
 * under "HostList" drives most lookups, since its DinnerWay picks the config rows and its MaxSeat
 * sizes the seat list, so handlers store it before they build seats. Actions that change the
 * record pass through send, those that only relay an answer use passOn, and the exchange store is
 * delegated to store_.
 */
#include "modules/activities/feastMod.hpp"

#include <algorithm>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "modules/activities/activityMod.hpp"
#include "modules/activities/recordAnswer.hpp"
#include "modules/economy/itemMod.hpp"
#include "modules/economy/itemRecords.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/music/musicMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

using fields::num;

namespace {

// Seat type 4 is left out of the fixed seat count and is opened seat by seat. The EndIndex of its
// config row is also the upper limit for the whole feast.
constexpr std::int64_t kVipDesk = 4;
// Indexed by grade minus 1, so grade 5 is kGradeKeys[4].
constexpr const char* kGradeKeys[] = {
    "ValentineScene_ValentineScene_Text_Grade1", "ValentineScene_ValentineScene_Text_Grade2",
    "ValentineScene_ValentineScene_Text_Grade3", "ValentineScene_ValentineScene_Text_Grade4",
    "ValentineScene_ValentineScene_Text_Grade5"};

// Gives the display rank of a desk type: types 1, 2, 3 and 4 become ranks 1, 3, 4 and 2, which
// puts the VIP seats directly after type 1. An unknown type shares the VIP rank.
std::int64_t sortIdOf(std::int64_t deskType) {
    switch (deskType) {
        case 1:
            return 1;
        case 2:
            return 3;
        case 3:
            return 4;
        default:
            return 2;
    }
}

// Returns a reference into the given object, or to a shared empty array when the key is missing or
// holds something else. The object must therefore outlive the loop that uses the result.
const json::array& listOf(const json::object& o, std::string_view key) {
    static const json::array kEmpty;
    const auto* v = o.if_contains(key);
    return v && v->is_array() ? v->get_array() : kEmpty;
}

// Accepts a null pointer, so the result of if_contains can be passed in unchecked.
const json::object& objectOf(const json::value* v) {
    static const json::object kEmpty;
    return v && v->is_object() ? v->get_object() : kEmpty;
}

// The fallback covers only a missing key. A key that is present with a null value yields that
// null.
json::value valueOr(const json::object& o, std::string_view key, json::value fallback) {
    const auto* v = o.if_contains(key);
    return v ? *v : fallback;
}

}  // namespace

// The record and the client-side values.

void FeastMod::init() {
    server_.clear();
    other_.clear();
    seats_.clear();
    store_.clear();
}

// Changes one field and leaves the rest of the sub-record alone. A slot that is missing or is not
// an object is first replaced by an empty object, which discards a plain value held there.
void FeastMod::setServerData2(std::string_view key, std::string_view field, json::value value) {
    auto& slot = server_[key];
    if (!slot.is_object()) slot = json::object{};
    slot.as_object()[field] = std::move(value);
}

const json::object& FeastMod::host() const { return objectOf(getServerData("HostList")); }
std::int64_t FeastMod::hostNum(std::string_view key) const { return num(host(), key); }

json::value FeastMod::myShowId() const {
    const auto id = mod<session::RoleMod>().getRoleBase<json::value>("ShowId");
    return id ? *id : json::value("");
}

// Types, seats and identity.

const DinnerTypeRow* FeastMod::getFeastByType(std::int64_t dinnerType) {
    // The result points at the row inside the config table, so the caller does not own it and must
    // check for null on an unknown type.
    for (const auto& r : mod<session::DataMod>().getTcData<DinnerTypeRow>("TcDinnerRefactorCfg"))
        if (r.DinnerType == dinnerType) return &r;
    return nullptr;
}

// An unknown type adds nothing, so the start time itself comes back.
std::int64_t FeastMod::getFeastEndTime(std::int64_t startTime, std::int64_t dinnerType) {
    const auto* row = getFeastByType(dinnerType);
    return startTime + (row ? row->ContinuedSeconds : 0);
}

// Keeps the table's row order, which setSeatInfo depends on when it numbers the seats.
std::vector<const DinnerSeatRow*> FeastMod::seatRows(std::int64_t dinnerType) {
    std::vector<const DinnerSeatRow*> out;
    for (const auto& r : mod<session::DataMod>().getTcData<DinnerSeatRow>("TcDinnerRefactorSeatCfg"))
        if (r.DinnerType == dinnerType) out.push_back(&r);
    return out;
}

const DinnerSeatRow* FeastMod::seatRow(std::int64_t dinnerType, std::int64_t seatType) {
    for (const auto* r : seatRows(dinnerType))
        if (r->SeatType == seatType) return r;
    return nullptr;
}

// Both ends of a row's range count, hence the + 1: rows covering 1-2 and 3-10 give 2 + 8 = 10. VIP
// seats are excluded because how many are open depends on MaxSeat, not on the table.
std::int64_t FeastMod::getFeastSeatNum() {
    std::int64_t n = 0;
    for (const auto* r : seatRows(hostNum("DinnerWay")))
        if (r->SeatType != kVipDesk) n += r->EndIndex - r->StartIndex + 1;
    return n;
}

// Counts the seats of type 1 only, and gives 0 when the type has no such row.
std::int64_t FeastMod::getGuestNum(std::int64_t dinnerType) {
    const auto* r = seatRow(dinnerType, 1);
    return r ? r->EndIndex - r->StartIndex + 1 : 0;
}

std::int64_t FeastMod::seatLimit(std::int64_t dinnerType) {
    const auto* vip = seatRow(dinnerType, kVipDesk);
    return vip ? vip->EndIndex : 0;
}

// MaxSeat counts fixed and opened VIP seats together, so with a limit of 20 and a MaxSeat of 12
// there are 8 left to open.
std::int64_t FeastMod::getRemainVipNum() { return seatLimit(hostNum("DinnerWay")) - hostNum("MaxSeat"); }

// Derives the desk type from the position alone, using the current host's type. With rows 1-2,
// 3-10 and 11-20 in a feast of type 2, position 2 gives 1, position 5 gives 2, position 15 gives 3
// and position 21 gives 4.
std::int64_t FeastMod::getFeastTypByPosition(std::int64_t position) {
    const std::int64_t type = hostNum("DinnerWay");
    const auto* honoured = seatRow(type, 1);
    if (honoured && position <= honoured->EndIndex) return 1;
    // Must come before the test for type 3, because a VIP position also lies beyond the ordinary
    // row's end and would be taken for type 3.
    if (position > getFeastSeatNum()) return 4;
    const auto* ordinary = seatRow(type, 2);
    if (type == 2 && ordinary && position > ordinary->EndIndex) return 3;
    return 2;
}

// After this sort an element's index no longer tells its position, so code that indexes by
// position has to run before it.
void FeastMod::sortSeats() {
    std::stable_sort(seats_.begin(), seats_.end(), [](const FeastSeat& a, const FeastSeat& b) {
        if (a.SortId != b.SortId) return a.SortId < b.SortId;
        return a.Position < b.Position;
    });
}

// Rebuilds seats_ from nothing: first every seat as free, then the taken ones laid over them from
// the answer's SeatList. DinnerWay and MaxSeat are read from the stored host record, so callers
// must update that record first. An answer without a SeatList leaves all seats free.
void FeastMod::setSeatInfo(const json::object& answer) {
    const std::int64_t type = hostNum("DinnerWay");
    const std::int64_t fixed = getFeastSeatNum();
    // The server chooses MaxSeat; no feast has more seats than its type's seat table ends with.
    const std::int64_t maxSeat = std::clamp(hostNum("MaxSeat"), fixed, std::max(fixed, seatLimit(type)));
    // With 10 fixed seats and a limit of 20, a MaxSeat of 13 gives 3 VIP seats, 25 is cut to 20
    // and gives 10, and 4 is raised to 10 and gives none. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp requires.
    const std::int64_t vip = maxSeat - fixed;
    setOtherData("vipSeatNum", vip);
    seats_.clear();
    for (const auto* r : seatRows(type)) {
        if (r->SeatType == kVipDesk) continue;
        // The lookup below treats index + 1 as the position. That holds as long as the type's
        // rows, in table order, run on from 1 without gaps; a config change must keep this.
        for (std::int64_t p = r->StartIndex; p <= r->EndIndex; ++p)
            seats_.push_back({.Position = p, .DeskType = r->SeatType, .SortId = sortIdOf(r->SeatType)});
    }
    // VIP positions continue right after the fixed ones, so 10 fixed seats put the first VIP seat
    // at 11.
    for (std::int64_t i = 1; i <= vip; ++i)
        seats_.push_back({.Position = fixed + i, .DeskType = kVipDesk, .SortId = sortIdOf(kVipDesk)});
    for (const auto& e : listOf(answer, "SeatList")) {
        const auto* entry = e.if_object();
        if (!entry) continue;
        const std::int64_t position = num(*entry, "Position");
        if (position < 1 || position > std::int64_t(seats_.size())) continue;  // not a seat of this feast
        auto& seat = seats_[std::size_t(position - 1)];
        const std::int64_t desk = num(*entry, "DeskType");
        // Replaces the whole seat, so the desk type sent by the server overrides the one from the
        // table and its rank is worked out again.
        seat = {.Position = position, .DeskType = desk, .SortId = sortIdOf(desk), .entry = *entry};
    }
    // Has to stay last, since the overlay above still finds seats by index.
    sortSeats();
}

// Appends freshly opened VIP seats without rebuilding the list, so the taken seats stay as they
// are. The count is cut to what the limit leaves: with 12 seats and a limit of 14, a request for 5
// adds positions 13 and 14. A count of zero or less adds nothing.
void FeastMod::addVipSeat(std::int64_t count) {
    const auto n = std::int64_t(seats_.size());
    count = std::min(count, seatLimit(hostNum("DinnerWay")) - n);
    // IsAddVip marks seats opened since the last rebuild; setSeatInfo creates its seats without
    // the mark.
    for (std::int64_t i = 1; i <= count; ++i)
        seats_.push_back({.Position = n + i, .DeskType = kVipDesk, .SortId = sortIdOf(kVipDesk), .IsAddVip = true});
    sortSeats();
}

// Only a free seat of type 2 counts; a free seat of type 1, 3 or 4 does not make this true.
bool FeastMod::isRemainSeat() const {
    return std::any_of(seats_.begin(), seats_.end(), [](const FeastSeat& s) { return s.DeskType == 2 && !s.taken(); });
}

// Searches the stored server list rather than seats_, so it also works before the seats have been
// built.
bool FeastMod::isAttendFeast() {
    for (const auto& e : listOf(server_, "SeatList"))
        if (const auto* o = e.if_object(); o && isMySelfByRid(valueOr(*o, "Rid", nullptr))) return true;
    return false;
}

// Returns a copy of the player's own entry, or an empty object when the player has no seat.
json::object FeastMod::getSeatInfoInFeast() {
    for (const auto& e : listOf(server_, "SeatList"))
        if (const auto* o = e.if_object(); o && isMySelfByRid(valueOr(*o, "Rid", nullptr))) return *o;
    return {};
}

// Counts in the answer passed in, not in the stored record. The first number is for type 3 and the
// second for types 1 and 2 together; VIP desks count in neither. Desks 1, 2, 2, 3 and 4 give 1 and
// 3.
std::pair<std::int64_t, std::int64_t> FeastMod::getSeatTypNum(const json::value& answer) {
    std::pair<std::int64_t, std::int64_t> out{0, 0};
    if (!answer.is_object()) return out;
    for (const auto& e : listOf(answer.get_object(), "SeatList")) {
        const auto* o = e.if_object();
        if (!o) continue;
        const std::int64_t desk = num(*o, "DeskType");
        if (desk == 3) ++out.first;
        if (desk == 1 || desk == 2) ++out.second;
    }
    return out;
}

// Both ids must read as integers before they are compared, so an unreadable id on either side
// means it is not the player's feast.
bool FeastMod::getIsMyFeast(const json::value& showId) {
    const auto mine = myShowId();
    std::int64_t a = 0, b = 0;
    return jsondetail::readInteger(showId, a) && jsondetail::readInteger(mine, b) && a == b;
}

bool FeastMod::isMySelfByRid(const json::value& rid) {
    std::int64_t id = 0;
    return jsondetail::readInteger(rid, id) && id == mod<session::RoleMod>().getRid();
}

// Grades, awards, guests and dishes.

std::string FeastMod::getGradeByScore(std::int64_t dinnerType, std::int64_t score) {
    // The award table holds two sets of five grades: rows 1 to 5 serve the other types and rows 6
    // to 10 serve type 2. Grade 4 of a type 2 feast is therefore looked up in row 9.
    const std::int64_t offset = dinnerType == 2 ? 5 : 0;
    const auto& rows = mod<session::DataMod>().getTcData<DinnerFinishAwardRow>("TcDinnerRefactorFinishAward");
    auto rowOf = [&](std::int64_t id) -> const DinnerFinishAwardRow* {
        for (const auto& r : rows)
            if (r.Id == id + offset) return &r;
        return nullptr;
    };
    // The top grade has no upper bound, so its EndScore is not consulted and a very high score
    // still earns it.
    if (const auto* top = rowOf(5); top && score >= top->BeginScore) return kGradeKeys[4];
    // Grades 4 to 2 need the score inside their band, both ends included. A score that fits no
    // band, or whose row is missing, drops to grade 1 below.
    for (std::int64_t g = 4; g >= 2; --g)
        if (const auto* r = rowOf(g); r && score >= r->BeginScore && score <= r->EndScore)
            return kGradeKeys[std::size_t(g - 1)];
    return kGradeKeys[0];
}

FeastPreview FeastMod::getPreviewAwardData() {
    FeastPreview out;
    const std::int64_t type = hostNum("DinnerWay");
    for (const auto& r : mod<session::DataMod>().getTcData<DinnerFinishAwardRow>("TcDinnerRefactorFinishAward"))
        if (r.DinnerType == type) {
            // Both lists grow together, so the award at an index belongs to the score band at the
            // same index.
            out.awards.push_back(r.MasterAward);
            out.bands.emplace_back(r.BeginScore, r.EndScore);
        }
    return out;
}

// Gives a point in time, not a duration: the latest EndDishesTime among the stored seats. When no
// seat has a positive one, the configured end of the feast stands in.
std::int64_t FeastMod::getFullSeatRemainTime() {
    std::int64_t latest = 0;
    for (const auto& e : listOf(server_, "SeatList"))
        if (const auto* o = e.if_object()) latest = std::max(latest, num(*o, "EndDishesTime"));
    if (latest > 0) return latest;
    return getFeastEndTime(hostNum("StartTime"), hostNum("DinnerWay"));
}

std::string FeastMod::getStrName(const json::value& names) {
    if (!names.is_array()) return {};
    std::string out;
    for (const auto& n : names.get_array()) {
        std::string s;
        jsondetail::readString(n, s);
        // The separator goes in only once there is text before it, so two names A and B become A、B
        // with nothing at either end.
        if (!out.empty()) out += "、";
        out += s;
    }
    return out;
}

// Merges seat entries and log entries into one list of copies, latest AttendTime first. The sort
// is stable, so at equal times the seat entries stay ahead of the log entries.
std::vector<json::object> FeastMod::getFeastLogList() const {
    std::vector<json::object> out;
    for (const char* key : {"SeatList", "LogList"})
        for (const auto& e : listOf(server_, key))
            if (const auto* o = e.if_object()) out.push_back(*o);
    std::stable_sort(out.begin(), out.end(), [](const json::object& a, const json::object& b) {
        return num(a, "AttendTime") > num(b, "AttendTime");
    });
    return out;
}

std::optional<json::object> FeastMod::getGrabSeatData() {
    std::optional<json::object> out;
    // The loop does not stop at a match, so the last unread entry for this player wins. IsRead
    // must be present as well as 0, which keeps entries without that field from counting as
    // unread.
    for (const auto& e : listOf(server_, "LogList"))
        if (const auto* o = e.if_object();
            o && o->contains("IsRead") && num(*o, "IsRead") == 0 && isMySelfByRid(valueOr(*o, "RoleId", nullptr)))
            out = *o;
    return out;
}

std::vector<json::object> FeastMod::getSortRecord(const std::vector<json::object>& records) {
    // Ranks a record from 1 to 5: DinnerWay 4 first, then guests, VIPs, the remaining ways and
    // finally way 5. The flags are tested first, so a VIP record with way 4 ranks 3 and not 1, and
    // a record with both flags counts as VIP.
    auto keyOf = [](const json::object& r) -> std::int64_t {
        if (fields::on(r, "IsVip")) return 3;
        if (fields::on(r, "IsGuest")) return 2;
        const std::int64_t way = num(r, "DinnerWay");
        return way == 4 ? 1 : way == 5 ? 5 : 4;
    };
    auto out = records;
    std::stable_sort(out.begin(), out.end(), [&](const json::object& a, const json::object& b) {
        const auto ka = keyOf(a), kb = keyOf(b);
        if (ka != kb) return ka < kb;
        const auto wa = num(a, "DinnerWay"), wb = num(b, "DinnerWay");
        // Within one rank the higher DinnerWay comes first, and at the same way the earlier
        // AttendTime does.
        if (wa == wb) return num(a, "AttendTime") < num(b, "AttendTime");
        return wa > wb;
    });
    return out;
}

// Sorts the caller's own list in place and returns that same list, unlike getSortRecord, which
// works on a copy. Feasts still open come before those finished, waiting for a food choice or with
// a lost seat; within both groups the latest start leads.
std::vector<json::object>& FeastMod::getSortJoinFeastList(std::vector<json::object>& list) {
    auto done = [](const json::object& f) {
        return fields::on(f, "IsFinish") || fields::on(f, "CanChooseFood") || fields::on(f, "IsSeatLost");
    };
    std::stable_sort(list.begin(), list.end(), [&](const json::object& a, const json::object& b) {
        if (done(a) != done(b)) return !done(a);
        return num(a, "StartTime") > num(b, "StartTime");
    });
    return list;
}

// Keeps one record for each dish type, ordered by type. Records without a DishId, or with one the
// dish table does not know, are dropped.
std::vector<std::pair<std::int64_t, json::object>> FeastMod::getSortDishes(const std::vector<json::object>& list) {
    std::vector<std::pair<std::int64_t, json::object>> out;
    const auto& dishes = mod<session::DataMod>().getTcData<DinnerDishRow>("TcDinnerRefactorDishCfg");
    for (const auto& r : list) {
        if (!r.contains("DishId")) continue;
        const std::int64_t id = num(r, "DishId");
        auto row = std::find_if(dishes.begin(), dishes.end(), [id](const DinnerDishRow& d) { return d.Id == id; });
        if (row == dishes.end()) continue;
        auto slot = std::find_if(out.begin(), out.end(), [&](const auto& p) { return p.first == row->DishType; });
        // A later record replaces an earlier one of the same type, so for two main dishes the
        // second in the list is kept.
        if (slot != out.end())
            slot->second = r;
        else
            out.emplace_back(row->DishType, r);
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

bool FeastMod::isChooseFood(const json::object* entry) {
    if (!entry) return false;
    const auto* list = entry->if_contains("DishesId");
    return list && list->is_array() && !list->get_array().empty();
}

// The deadline second itself is still in time; only a later clock reading counts as over.
bool FeastMod::isOverSelesctTime(std::int64_t deadline) const {
    return mod<session::DataMod>().getNowTime() > deadline;
}

std::vector<const DinnerDishRow*> FeastMod::dishesOf(std::int64_t dinnerType, std::int64_t dishType) {
    std::vector<const DinnerDishRow*> out;
    for (const auto& r : mod<session::DataMod>().getTcData<DinnerDishRow>("TcDinnerRefactorDishCfg"))
        if (r.DinnerType == dinnerType && r.DishType == dishType) out.push_back(&r);
    return out;
}

// Guide and red point.

void FeastMod::setGuideData(bool clear) {
    if (clear) {
        setServerData("HostList", json::object{});
        return;
    }
    // Builds a sample feast of type 1 for the guide from local data alone, without a server
    // request. It overwrites the stored host, seat and log records.
    auto& role = mod<session::RoleMod>();
    setServerData("HostList", json::object{{"ShowId", myShowId()},
                                           {"StartTime", mod<session::DataMod>().getNowTime()},
                                           {"NickName", role.getNickName()},
                                           {"IsPublic", true},
                                           {"IsOpenPush", true},
                                           {"DinnerWay", 1},
                                           {"Score", 0},
                                           {"IsFamousFeast", 0},
                                           {"MaxSeat", 10}});
    // The empty answer leaves every seat free. The host record above must already be in place,
    // because the seat count is taken from it.
    setSeatInfo({});
    setServerData("LogList", json::array{});
    setServerData("SeatList", json::array{});
}

// A flag that was never saved counts as not yet seen, so the guide shows.
bool FeastMod::getIsShowFeastGuide() { return !mod<session::ArchiveMod>().get<bool>("feastGuide").value_or(false); }

void FeastMod::setFeastGuide() {
    auto& archive = mod<session::ArchiveMod>();
    archive.set("feastGuide", true);
    archive.save();
}

bool FeastMod::judgeFeastRedPoint() const {
    const auto& points = mod<session::RedPointMod>();
    return points.getRedPoint("DinnerSelf") || points.getRedPoint("DinnerAttend");
}

// Server actions.

void FeastMod::send(std::int64_t id, json::object req, Callback<const json::object&> handle) {
    sendForRecord(mod<session::NetProtocol>(), id, std::move(req), std::move(handle));
}

// For actions whose answer goes only to the caller; this class stores nothing from it.
void FeastMod::passOn(std::int64_t id, json::object req, Answer done) {
    sendPassOn(mod<session::NetProtocol>(), id, std::move(req), std::move(done));
}

// A list missing from the answer is stored as an empty one, so seats or logs of an earlier feast
// do not linger.
void FeastMod::storeSeatsAndLogs(const json::object& a) {
    setServerData("SeatList", valueOr(a, "SeatList", json::array{}));
    setServerData("LogList", valueOr(a, "LogList", json::array{}));
}

void FeastMod::action12450(Callback<> done) {
    // Taken before done is moved into the handler. The braces below are evaluated left to right,
    // so by the time the owner is needed there, done has already been moved from.
    const Owner who = done.owner();
    send(12450, {},
         {[this, done = std::move(done)](const json::object& a) {
              // Only keys present in the answer are copied, so an absent one keeps its earlier
              // value. Most other actions overwrite such a key with null.
              for (const char* key : {"SelfDinner", "Dinners", "IsFamous", "FamousTimes", "FinishData"})
                  if (const auto* v = a.if_contains(key)) setServerData(key, *v);
              if (const auto* famous = a.if_contains("Famous")) setServerData("FamousPush", *famous);
              const auto& finish = objectOf(a.if_contains("FinishData"));
              // Replaces the whole host record with just a ShowId, dropping the type, score and
              // seat count of the feast viewed before. The id is the finished feast's host when
              // there is a settlement, otherwise the player's own.
              setServerData("HostList",
                            json::object{{"ShowId", finish.empty() ? myShowId() : valueOr(finish, "HostShowId", "")}});
              const auto& famous = objectOf(a.if_contains("Famous"));
              if (const auto* fashion = famous.if_contains("WiseKingFashion"); fashion && fashion->is_object())
                  mod<ItemMod>().saveAward(fromJson<ItemRecord>(*fashion));
              done();
          },
          who});
}

void FeastMod::action12451(json::object request, Answer done) {
    // Reset before the request goes out, so it is already false while the answer is awaited.
    setOtherData("isOverFeast", false);
    const Owner who = done.owner();
    // These values are copied out now because the request is moved into send, yet the handler
    // still needs them to build the host record.
    const std::int64_t type = num(request, "DinnerType");
    const bool famous = num(request, "IsWiseKing") == 1;
    const bool isPublic = num(request, "IsPublic") == 1;
    const json::value wiseKing = valueOr(request, "IsWiseKing", nullptr);
    send(12451, std::move(request),
         {[this, type, famous, isPublic, wiseKing, done = std::move(done)](const json::object& a) {
              auto& role = mod<session::RoleMod>();
              setServerData("HostList", json::object{{"IsInviteVip", 0},
                                                     {"DinnerWay", type},
                                                     {"ShowId", myShowId()},
                                                     {"NickName", role.getNickName()},
                                                     {"IsFamousFeast", famous},
                                                     {"IsPublic", isPublic},
                                                     {"StartTime", mod<session::DataMod>().getNowTime()},
                                                     {"Score", 0},
                                                     {"IsOpenPush", isPublic}});
              setServerData("SeatList", json::array{});
              // getFeastSeatNum reads DinnerWay from the host record, so this cannot be folded
              // into the object above. A new feast starts with its fixed seats only.
              setServerData2("HostList", "MaxSeat", getFeastSeatNum());
              setServerData2("HostList", "DinnerId", valueOr(a, "DinnerId", nullptr));
              setServerData("LogList", json::array{});
              // The remaining count is lowered locally, as it is not read from this answer.
              if (famous) setServerData("FamousTimes", num(getServerData("FamousTimes")) - 1);
              setSeatInfo(a);
              setServerData("SelfDinner", json::object{{"DinnerId", valueOr(a, "DinnerId", nullptr)},
                                                       {"Nickname", role.getNickName()},
                                                       {"DinnerWay", type},
                                                       {"IsFamousFeast", wiseKing}});
              done(json::value(a));
          },
          who});
}

void FeastMod::action12452(Answer done) {
    const Owner who = done.owner();
    send(12452, {},
         {[this, done = std::move(done)](const json::object& a) {
              setServerData("Famous", valueOr(a, "Famous", json::object{}));
              // A key missing from the answer becomes null here, so an old feast list is not kept.
              for (const char* key : {"SelfFeast", "FamousFeastList", "TimeData"})
                  setServerData(key, valueOr(a, key, nullptr));
              done(json::value(a));
          },
          who});
}

void FeastMod::action12453(Answer done) {
    const Owner who = done.owner();
    send(12453, {},
         {[this, done = std::move(done)](const json::object& a) {
              setServerData("SelfFeast", valueOr(a, "SelfFeast", nullptr));
              done(json::value(a));
          },
          who});
}

void FeastMod::action12455(Callback<> done) {
    // Dropped before asking, so that the previous settlement cannot be read as the current one
    // while the answer is pending.
    server_.erase("FinishData");
    const Owner who = done.owner();
    send(12455, {{"DinnerId", valueOr(host(), "DinnerId", nullptr)}},
         {[this, done = std::move(done)](const json::object& a) {
              setServerData("FinishData", valueOr(a, "FinishData", nullptr));
              setServerData("SelfDinner", json::object{});
              done();
          },
          who});
}

void FeastMod::action12456(json::object request, Answer done) {
    const Owner who = done.owner();
    send(12456, std::move(request),
         {[this, done = std::move(done)](const json::object& a) {
              const std::int64_t status = num(a, "Status");
              // Status 0 and 1 both bring fresh seats and logs, while only 0 brings a new score
              // and reward. With another status the record stays untouched, but the caller still
              // gets the answer.
              if (status == 0 || status == 1) {
                  storeSeatsAndLogs(a);
                  setSeatInfo(a);
              }
              if (status == 0) {
                  setServerData2("HostList", "Score", num(a, "Score"));
                  setServerData("Reward", valueOr(a, "Reward", nullptr));
              }
              done(json::value(a));
          },
          who});
}

void FeastMod::action12457(const json::value& dinnerId, Answer done) {
    setOtherData("isOverFeast", false);
    const Owner who = done.owner();
    send(12457, {{"DinnerId", dinnerId}},
         {[this, dinnerId, done = std::move(done)](const json::object& a) {
              storeSeatsAndLogs(a);
              setServerData("InviteStatus", valueOr(a, "InviteStatus", nullptr));
              setServerData("FinishData", valueOr(a, "FinishData", nullptr));
              if (num(a, "Status") == 0) {
                  // The host record is replaced only on status 0. The DinnerId comes from the
                  // request, because later actions such as 12455, 12459 and 12467 read it from the
                  // host record.
                  json::object hostList = objectOf(a.if_contains("HostList"));
                  hostList["DinnerId"] = dinnerId;
                  setServerData("HostList", std::move(hostList));
                  setSeatInfo(a);
              }
              done(json::value(a));
          },
          who});
}

void FeastMod::action12458(const json::value& showId, Answer done) {
    passOn(12458, {{"ShowId", showId}}, std::move(done));
}

void FeastMod::action12459(const json::value& isUnionPush, const json::value& isServerPush, Answer done) {
    passOn(12459,
           {{"IsUnionPush", isUnionPush},
            {"IsServerPush", isServerPush},
            {"DinnerId", valueOr(host(), "DinnerId", nullptr)}},
           std::move(done));
}

void FeastMod::action12460(Answer done) {
    const Owner who = done.owner();
    send(12460, {},
         {[this, done = std::move(done)](const json::object& a) {
              setServerData("HostList", json::object{{"ShowId", myShowId()}});
              done(json::value(a));
          },
          who});
}

void FeastMod::action12461(std::int64_t openNum, Answer done) {
    const Owner who = done.owner();
    // Uses the player's own feast from SelfDinner, not the host record, which may describe a feast
    // being visited.
    const auto& self = objectOf(getServerData("SelfDinner"));
    send(12461, {{"DinnerId", valueOr(self, "DinnerId", nullptr)}, {"OpenNum", openNum}},
         {[this, openNum, done = std::move(done)](const json::object& a) {
              if (num(a, "Status") == 0) {
                  const auto extra =
                      mod<session::DataMod>().getTcData("TcDinnerRefactorConfig").entry("VipSeatOpenExtraScore");
                  // The seat total, the VIP count, the seat list and the score are moved on
                  // together without a rebuild. Opening 2 seats at an extra score of 50 each takes
                  // a MaxSeat of 10 to 12 and adds 100 to the score.
                  setServerData2("HostList", "MaxSeat", hostNum("MaxSeat") + openNum);
                  setOtherData("vipSeatNum", vipSeatNum() + openNum);
                  addVipSeat(openNum);
                  setServerData2("HostList", "Score", hostNum("Score") + num(extra) * openNum);
              }
              done(json::value(a));
          },
          who});
}

void FeastMod::action12462(const json::value& dinnerId, const json::value& isMasterAward, Answer done) {
    passOn(12462, {{"DinnerId", dinnerId}, {"IsMasterAward", isMasterAward}}, std::move(done));
}

void FeastMod::action12463(const json::value& dinnerId, Answer done) {
    passOn(12463, {{"DinnerId", dinnerId}}, std::move(done));
}

void FeastMod::action12467(const std::vector<std::int64_t>& dishes, Answer done) {
    const Owner who = done.owner();
    // The choices are numbered from 1 but sent from 0, so 3 and 1 go out as 2 and 0. A missing
    // choice is also sent as 0, the same as picking the first dish.
    json::object req{{"DinnerId", valueOr(host(), "DinnerId", nullptr)},
                     {"MainDish", dishes.empty() ? 0 : dishes[0] - 1},
                     {"Dessert", dishes.size() > 1 ? dishes[1] - 1 : 0}};
    send(12467, std::move(req),
         {[this, done = std::move(done)](const json::object& a) {
              if (num(a, "Status") == 0) {
                  storeSeatsAndLogs(a);
                  setSeatInfo(a);
                  setServerData2("HostList", "Score", num(a, "Score"));
              }
              // Stored whatever the status, and set to null when the answer has none, so an old
              // settlement does not survive this action.
              setServerData("FinishData", valueOr(a, "FinishData", nullptr));
              done(json::value(a));
          },
          who});
}

void FeastMod::action12820(std::int64_t inviteType, const json::value& inviteId, std::optional<std::int64_t> tabIndex,
                           Answer done) {
    // For types 1 and 2 the passed inviteId is ignored and the player's own DinnerId is sent. Only
    // then is the returned friend list stored; for other types it goes to the caller alone.
    const bool own = inviteType == 1 || inviteType == 2;
    const json::value id = own ? valueOr(objectOf(getServerData("SelfDinner")), "DinnerId", nullptr)
                               : (inviteId.is_null() ? json::value("") : inviteId);
    const Owner who = done.owner();
    // Without a tab the first one, 1, is requested.
    send(12820, {{"InviteType", inviteType}, {"InviteId", id}, {"TabIndex", tabIndex.value_or(1)}},
         {[this, own, done = std::move(done)](const json::object& a) {
              if (own) setServerData("FriendList", valueOr(a, "FriendList", nullptr));
              done(json::value(a));
          },
          who});
}

void FeastMod::action12821(const json::value& inviteType, const json::value& inviteId, const json::value& iRoleId,
                           const json::value& relation, Answer done) {
    passOn(12821, {{"InviteType", inviteType}, {"InviteId", inviteId}, {"IRoleId", iRoleId}, {"Relation", relation}},
           std::move(done));
}

// The exchange store.

void FeastMod::action12464(Callback<const json::value&> done) {
    // The store keeps its own state in store_; the actions here supply the modules and the message
    // number it needs.
    store_.fetch(mod<session::NetProtocol>(), 12464, std::move(done));
}

void FeastMod::action12465(Answer done) { store_.renew(mod<session::NetProtocol>(), 12465, std::move(done)); }

void FeastMod::action12466(std::int64_t itemIndex, Answer done) {
    store_.buy(mod<session::NetProtocol>(), mod<session::MusicMod>(), 12466, itemIndex, std::move(done));
}

std::int64_t FeastMod::getGoldFresh() { return store_.goldFresh(mod<session::DataMod>()); }

std::int64_t FeastMod::getFreshTime() { return dateSeconds(client(), store_.lastAuthRefreshTime()); }

// Passes the same refresh time that getFreshTime gives to callers, so the store data and the
// displayed time rest on one value.
FeastStoreData FeastMod::getStoreData() { return store_.data(mod<session::DataMod>(), getFreshTime()); }

}  // namespace ost::modules
