// The beauty courtyard (18104 to 18111), one for each server. A player opens a room of a type with that type's
// invitation (`CostItem` of `TcBeautyRoom`) and one of her beauties, who takes the first of its six seats; the room
// stays open `Time` seconds. Other players place beauties on its seats: an empty seat is taken, a held one is won
// when the newcomer's charm and intimacy together pass those of the beauty on it. The owner shields the room with
// item 572 (`AddNum` seconds each, no seat of it can be won or cleared meanwhile); item 573 sees a guest out of a
// seat, and a player may leave her own seat. Every event is written to the room's log, newest with the highest id.

#include <algorithm>

#include "standin/actions/court.hpp"
#include "standin/actions/economy.hpp"
#include "standin/actions/social.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using court::Beauty;
using game::done;
using game::refused;

// A seat is stored only while a beauty is on it; a free seat has no entry, so seatAt returns null
// for it. Strength is fixed at the moment of seating: a beauty who grows stronger afterwards still
// defends with the old figure.
struct Seat {
    std::int64_t Pos = 0;
    std::int64_t RoleId = 0;
    std::string NickName;
    std::int64_t BeautyId = 0;
    std::int64_t Position = 1;
    std::int64_t Strength = 0;  ///< charm and intimacy when seated
};
JSON_FIELDS(Seat, Pos, RoleId, NickName, BeautyId, Position, Strength)

struct LogEntry {
    // Taken from the courtyard's NextLogId, which all rooms share. Ids therefore rise within one
    // room but may have gaps, which is enough for logsOf to pick the entries after a given id.
    std::int64_t Id = 0;
    std::int64_t Type = 0;
    std::int64_t RoleId = 0;
    // BeautyId and Position describe the newcomer and are filled for kLogBeaten entries; the other
    // kinds leave them 0.
    std::int64_t BeautyId = 0;
    std::int64_t Position = 0;
    // The beaten beauty, again for kLogBeaten. BeNickName below is also set by kLogSeenOut, where
    // it names the guest who was sent away.
    std::int64_t BeBeautyId = 0;
    std::int64_t BePosition = 0;
    std::string BeNickName;
    // How many shield items one request spent, not the seconds they gave.
    std::int64_t ProtectCount = 0;
    std::int64_t Time = 0;
};
JSON_FIELDS(LogEntry, Id, Type, RoleId, BeautyId, Position, BeBeautyId, BePosition, BeNickName, ProtectCount, Time)

struct Room {
    std::int64_t Id = 0;
    std::int64_t Type = 1;
    std::int64_t RoleId = 0;
    std::string NickName;
    // No end time is stored. The end is worked out from this and the `Time` of the type's row, so
    // changing the table also moves the end of rooms that are already open.
    std::int64_t CreateTime = 0;
    // 0 until the first shield; the room counts as shielded while the clock is below this.
    std::int64_t ProtectEndTime = 0;
    // Kept in order of Pos: place sorts after adding, and removing a seat keeps the order of the
    // rest.
    std::vector<Seat> Seats;
    std::vector<LogEntry> Logs;
};
// shown() removes the log by the key "Logs", so renaming that member means changing shown() as
// well.
JSON_FIELDS(Room, Id, Type, RoleId, NickName, CreateTime, ProtectEndTime, Seats, Logs)

struct Courtyard {
    // Stays true after the scripted rooms have expired, so a stored courtyard gets them once.
    bool Seeded = false;
    // The next free ids. They keep counting up when rooms expire, so an old room's id does not
    // come back for a new one.
    std::int64_t NextRoomId = 1;
    std::int64_t NextLogId = 1;
    std::vector<Room> Rooms;
};
JSON_FIELDS(Courtyard, Seeded, NextRoomId, NextLogId, Rooms)

/// What one player did today.
struct Today {
    // Whole days of the clock, call.now / 86400; a stored value from another day makes todayOf
    // start again from zero.
    std::int64_t Day = 0;
    // Counts every completed placing: on an empty seat, won or lost. Refused requests are not
    // counted.
    std::int64_t DayBtyVsTimes = 0;
};
JSON_FIELDS(Today, Day, DayBtyVsTimes)

struct RoomRow {
    std::int64_t Type = 0;
    std::int64_t Time = 0;
    std::vector<std::vector<std::int64_t>> CostItem;
};
JSON_FIELDS(RoomRow, Type, Time, CostItem)

struct ItemRow {
    std::int64_t Id = 0;
    std::int64_t AddNum = 0;
};
JSON_FIELDS(ItemRow, Id, AddNum)

constexpr const char* kFeature = "wifeCompete";
// Valid seats run from 1 to kSeats. kBatch is how many rooms are listed when the client sends no
// RoomCount.
constexpr std::int64_t kSeats = 6, kDay = 86400, kBatch = 18;
constexpr std::int64_t kShieldItem = 572, kUsherItem = 573;
constexpr std::int64_t kLogOpened = 1, kLogBeaten = 3, kLogShielded = 4, kLogSeenOut = 5;

/// The courtyard lives under the negative server id, where no role can be.
std::int64_t serverKey(std::int64_t serverId) { return -serverId; }

// Returns nothing for a type without a row. open then refuses the request, and live treats a
// stored room of that type as over.
std::optional<RoomRow> roomRow(const Call& call, std::int64_t type) {
    for (const auto& r : call.tables.read<RoomRow>("TcBeautyRoom"))
        if (r.Type == type) return r;
    return std::nullopt;
}

// The last second is excluded: a room made at 1000 with a Time of 3600 is live at 4599 and gone at
// 4600.
bool live(const Call& call, const Room& room) {
    const auto row = roomRow(call, room.Type);
    return row && call.now < room.CreateTime + row->Time;
}

/// Two rooms of the scripted players, opened shortly before the courtyard was first visited.
void seed(const Call& call, Courtyard& c) {
    const auto seeded = [&](std::int64_t type, std::int64_t roleId, const char* name, std::int64_t beauty,
                            std::int64_t strength, std::int64_t minutesAgo) {
        Room room{.Id = c.NextRoomId++,
                  .Type = type,
                  .RoleId = roleId,
                  .NickName = name,
                  .CreateTime = call.now - minutesAgo * 60,
                  .Seats = {{.Pos = 1, .RoleId = roleId, .NickName = name, .BeautyId = beauty, .Strength = strength}}};
        // The entry bears the room's own creation time, not the present, and must read it before
        // the room is moved into the list on the next line.
        room.Logs.push_back({.Id = c.NextLogId++, .Type = kLogOpened, .RoleId = roleId, .Time = room.CreateTime});
        c.Rooms.push_back(std::move(room));
    };
    // The older room goes in first because roomsFrom takes the end of the list as the newest.
    // courtyardOf drops expired rooms after seeding, so this one, 2400 seconds old, survives only
    // if its type lasts longer than that.
    seeded(2, 880002, "General Li", 4, 60, 40);
    seeded(1, 880003, "Merchant Zhao", 5, 45, 10);
    c.Seeded = true;
}

/// The scripted players' names in the client's language: the courtyard was stored once, in whichever language its
/// first visitor spoke.
void nameScripted(const Call& call, Courtyard& c) {
    // Leaves the name alone when the id is not a scripted player's, so real players keep the name
    // they were stored with.
    const auto byRole = [&](std::int64_t roleId, std::string& name) {
        if (const auto* p = social::scriptedPlayer(roleId)) name = p->nickname(call);
    };
    const auto byName = [&](std::string& name) {  // a log keeps the beaten holder's name only
        for (const auto& p : social::scriptedPlayers())
            if (name == p.zh || name == p.en || name == p.ar) name = p.nickname(call);
    };
    for (auto& room : c.Rooms) {
        byRole(room.RoleId, room.NickName);
        for (auto& seat : room.Seats) byRole(seat.RoleId, seat.NickName);
        for (auto& entry : room.Logs) byName(entry.BeNickName);
    }
}

// Loads, seeds if needed, translates names and drops expired rooms, all in memory. Nothing is
// written here: a caller that changes the courtyard must call save, or the changes are lost, the
// seeding included.
Courtyard courtyardOf(const Call& call, const Role& role) {
    auto c = fromJson<Courtyard>(call.store.featureState(serverKey(role.serverId), kFeature).value_or(json::object{}));
    if (!c.Seeded) seed(call, c);
    nameScripted(call, c);
    std::erase_if(c.Rooms, [&](const Room& r) { return !live(call, r); });
    return c;
}

// Replaces the whole courtyard of the server, so it has to be given the object that courtyardOf
// returned, with the changes made in it.
void save(const Call& call, const Role& role, const Courtyard& c) {
    call.store.setFeatureState(serverKey(role.serverId), kFeature, toJson(c).as_object());
}

// The reset for a new day happens in memory; place stores it when it counts a placing.
Today todayOf(const Call& call, const Role& role) {
    auto t = fromJson<Today>(game::stateOf(call, role, kFeature));
    if (t.Day != call.now / kDay) t = {.Day = call.now / kDay};
    return t;
}

/// A room as the client reads it: everything but the log.
json::object shown(const Room& room) {
    // The log can be long and travels separately as LogList.
    auto o = toJson(room).as_object();
    o.erase("Logs");
    return o;
}

/// The open rooms, newest first, from `start` (from 0).
json::array roomsFrom(const Courtyard& c, std::int64_t start, std::int64_t count) {
    json::array list;
    const auto n = std::int64_t(c.Rooms.size());
    // With 5 rooms and start 3 the loop begins at index 1 and gives rooms 1 and 0. A start at or
    // past the end gives an empty list, and a negative one counts as 0.
    for (std::int64_t i = n - 1 - std::max<std::int64_t>(start, 0); i >= 0 && count > 0; --i, --count)
        list.push_back(shown(c.Rooms[std::size_t(i)]));
    return list;
}

// Entries are stored oldest first and sent newest first. `after` is exclusive, and since ids begin
// at 1, passing 0 returns the full log.
json::array logsOf(const Room& room, std::int64_t after) {
    json::array list;
    for (auto it = room.Logs.rbegin(); it != room.Logs.rend(); ++it)
        if (it->Id > after) list.push_back(toJson(*it));
    return list;
}

// The pointer leads into c.Rooms and is valid until that vector changes. Expired rooms were
// already removed by courtyardOf, so null also means that the gathering is over.
Room* roomById(Courtyard& c, std::int64_t id) {
    const auto it = std::ranges::find(c.Rooms, id, &Room::Id);
    return it == c.Rooms.end() ? nullptr : &*it;
}

// The first match is enough, since open refuses a second room while the player still has a live
// one.
Room* ownRoom(Courtyard& c, std::int64_t roleId) {
    const auto it = std::ranges::find(c.Rooms, roleId, &Room::RoleId);
    return it == c.Rooms.end() ? nullptr : &*it;
}

Seat* seatAt(Room& room, std::int64_t pos) {
    const auto it = std::ranges::find(room.Seats, pos, &Seat::Pos);
    return it == room.Seats.end() ? nullptr : &*it;
}

json::object enter(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto c = courtyardOf(call, *role);
    // Saving on entry fixes the seeded rooms and their opening times; without it the next request
    // would seed them afresh.
    save(call, *role, c);
    json::array logs;
    if (auto* mine = ownRoom(c, role->roleId)) logs = logsOf(*mine, 0);
    return done({{"DayBtyVsTimes", todayOf(call, *role).DayBtyVsTimes},
                 {"RoomList", roomsFrom(c, call.number("StartIndex"), call.number("RoomCount", kBatch))},
                 {"LogList", std::move(logs)}});
}

// Further pages of the list. It only reads, so pruned rooms stay in the store until some other
// request saves.
json::object load(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto c = courtyardOf(call, *role);
    return done({{"RoomList", roomsFrom(c, call.number("StartIndex"), call.number("RoomCount", kBatch))}});
}

json::object open(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const std::int64_t type = call.number("RoomType");
    const auto row = roomRow(call, type);
    if (!row) return refused(call, "没有这种宴会", "There is no such gathering.");
    const auto court = court::courtOf(call, *role);
    const auto b = court.Beauties.find(call.number("BeautyId"));
    if (b == court.Beauties.end()) return refused(call, "尚未结识这位红颜", "You have not met this beauty.");
    auto c = courtyardOf(call, *role);
    if (ownRoom(c, role->roleId)) return refused(call, "您已有一场宴会", "You already hold a gathering.");
    json::array remain;
    // Paying is the last step that can refuse. Every other check comes before it, so a refused
    // request costs no invitation and uses up no room id.
    if (!economy::pay(call, *role, row->CostItem, remain))
        return refused(call, "请帖不足", "You have no invitation for it.");
    Room room{
        .Id = c.NextRoomId++, .Type = type, .RoleId = role->roleId, .NickName = role->name, .CreateTime = call.now};
    room.Seats.push_back({.Pos = 1,
                          .RoleId = role->roleId,
                          .NickName = role->name,
                          .BeautyId = b->first,
                          .Position = b->second.Position,
                          .Strength = b->second.Charm + b->second.Intimacy});
    room.Logs.push_back({.Id = c.NextLogId++, .Type = kLogOpened, .RoleId = role->roleId, .Time = call.now});
    // Copied rather than moved, because the answer below still reads `room`.
    c.Rooms.push_back(room);
    save(call, *role, c);
    return done({{"BeautyRoom", shown(room)}, {"RemainList", std::move(remain)}});
}

json::object roomLog(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto c = courtyardOf(call, *role);
    auto* room = roomById(c, call.number("RoomId"));
    if (!room) return refused(call, "宴会已散", "That gathering is over.");
    // LogId is the highest id the client already has; it gets the newer entries alone.
    return done({{"BeautyRoom", shown(*room)}, {"LogList", logsOf(*room, call.number("LogId"))}});
}

bool shielded(const Call& call, const Room& room) { return call.now < room.ProtectEndTime; }

json::object place(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto c = courtyardOf(call, *role);
    auto* room = roomById(c, call.number("RoomId"));
    if (!room) return refused(call, "宴会已散", "That gathering is over.");
    const std::int64_t pos = call.number("Pos");
    if (pos < 1 || pos > kSeats) return refused(call, "没有这个座位", "There is no such seat.");
    // One seat per player in each room. The owner took seat 1 when opening, so this also stops her
    // from placing a second beauty in her own room.
    if (std::ranges::find(room->Seats, role->roleId, &Seat::RoleId) != room->Seats.end())
        return refused(call, "您已在席上", "You already have a seat here.");
    const auto court = court::courtOf(call, *role);
    const auto b = court.Beauties.find(call.number("BeautyId"));
    if (b == court.Beauties.end()) return refused(call, "尚未结识这位红颜", "You have not met this beauty.");
    const Beauty& beauty = b->second;
    const Seat newcomer{.Pos = pos,
                        .RoleId = role->roleId,
                        .NickName = role->name,
                        .BeautyId = b->first,
                        .Position = beauty.Position,
                        .Strength = beauty.Charm + beauty.Intimacy};
    // Stays true when the seat is empty, so taking a free seat is reported as a win.
    bool won = true;
    if (auto* held = seatAt(*room, pos)) {
        // The shield is tested for a held seat alone; an empty seat can be taken while the room is
        // shielded.
        if (shielded(call, *room)) return refused(call, "宴会受保护中", "The gathering is shielded.");
        // A tie goes to the holder: against 55 a newcomer with 55 loses and one with 56 wins.
        won = newcomer.Strength > held->Strength;
        if (won) {
            // Written before the seat is overwritten, since the entry needs the beaten beauty and
            // her player's name. A lost attempt leaves no entry.
            room->Logs.push_back({.Id = c.NextLogId++,
                                  .Type = kLogBeaten,
                                  .RoleId = role->roleId,
                                  .BeautyId = newcomer.BeautyId,
                                  .Position = newcomer.Position,
                                  .BeBeautyId = held->BeautyId,
                                  .BePosition = held->Position,
                                  .BeNickName = held->NickName,
                                  .Time = call.now});
            *held = newcomer;
        }
    } else {
        room->Seats.push_back(newcomer);
        std::ranges::sort(room->Seats, {}, &Seat::Pos);
    }
    auto today = todayOf(call, *role);
    ++today.DayBtyVsTimes;
    // The day's count lies under the role's own id, while the courtyard uses the same feature name
    // under the negative server id.
    call.store.setFeatureState(role->roleId, kFeature, toJson(today).as_object());
    const auto answer = shown(*room);
    save(call, *role, c);
    return done({{"Win", won ? 1 : 0}, {"BeautyRoom", answer}, {"DayBtyVsTimes", today.DayBtyVsTimes}});
}

// Returns 0 if the table has no row for the item.
std::int64_t shieldSeconds(const Call& call) {
    for (const auto& r : call.tables.read<ItemRow>("TcItem"))
        if (r.Id == kShieldItem) return r.AddNum;
    return 0;
}

json::object shield(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto c = courtyardOf(call, *role);
    auto* room = roomById(c, call.number("RoomId"));
    if (!room) return refused(call, "宴会已散", "That gathering is over.");
    if (room->RoleId != role->roleId)
        return refused(call, "只能保护自己的宴会", "You can shield only your own gathering.");
    const std::int64_t count = call.number("ProCount");
    if (count < 1) return refused(call, "数量有误", "Choose how many to use.");
    json::array remain;
    if (!economy::spend(call, *role, kShieldItem, count, remain))
        return refused(call, "道具不足", "You have too few of them.");
    // Shields add up: at 1000 with an end of 1600, two items of 300 seconds give 2200. If the old
    // shield ended at 400, counting starts from now and gives 1600.
    room->ProtectEndTime = std::max(room->ProtectEndTime, call.now) + shieldSeconds(call) * count;
    room->Logs.push_back(
        {.Id = c.NextLogId++, .Type = kLogShielded, .RoleId = role->roleId, .ProtectCount = count, .Time = call.now});
    const auto answer = shown(*room);
    save(call, *role, c);
    return done({{"BeautyRoom", answer}, {"RemainList", std::move(remain)}});
}

/// A seat cleared: the player's own seat is left freely, another's costs one usher (573). The owner's seat stays.
json::object clearSeat(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto c = courtyardOf(call, *role);
    auto* room = roomById(c, call.number("RoomId"));
    if (!room) return refused(call, "宴会已散", "That gathering is over.");
    const std::int64_t pos = call.number("Pos");
    auto* seat = seatAt(*room, pos);
    if (!seat) return refused(call, "座位是空的", "That seat is empty.");
    if (pos == 1) return refused(call, "主人的座位不能撤", "The host's seat cannot be cleared.");
    json::array remain;
    // Leaving one's own seat skips the shield check, the cost and the log entry, and RemainList is
    // then empty.
    if (seat->RoleId != role->roleId) {
        // Tested before the item is spent, so a shielded room does not cost an usher.
        if (shielded(call, *room)) return refused(call, "宴会受保护中", "The gathering is shielded.");
        if (!economy::spend(call, *role, kUsherItem, 1, remain))
            return refused(call, "道具不足", "You have too few of them.");
        room->Logs.push_back({.Id = c.NextLogId++,
                              .Type = kLogSeenOut,
                              .RoleId = role->roleId,
                              .BeNickName = seat->NickName,
                              .Time = call.now});
    }
    // `seat` points into this vector and must not be used after the removal; the log entry above
    // has already copied the name.
    std::erase_if(room->Seats, [pos](const Seat& s) { return s.Pos == pos; });
    const auto answer = shown(*room);
    save(call, *role, c);
    return done({{"BeautyRoom", answer}, {"RemainList", std::move(remain)}});
}

// ShowId is the role id of a room's owner, not a room id. No live room gives an empty list rather
// than a refusal.
json::object lookUp(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto c = courtyardOf(call, *role);
    json::array list;
    if (auto* room = ownRoom(c, call.number("ShowId"))) list.push_back(shown(*room));
    return done({{"RoomList", std::move(list)}});
}

}  // namespace

void courtWifeCompete(Registry& registry) {
    // load, roomLog and lookUp leave the store untouched; the other requests save the courtyard
    // when they succeed.
    registry.actions(game::kService, {{"18104", enter},
                                      {"18105", open},
                                      {"18106", load},
                                      {"18107", roomLog},
                                      {"18108", place},
                                      {"18109", shield},
                                      {"18110", clearSeat},
                                      {"18111", lookUp}});
}

}  // namespace ost::standin::actions
