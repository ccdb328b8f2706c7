// The school: seats that ministers study in, a study that ends after `StudyCd`, and its gains of book and skill
// experience written into the court. The gains are told in the answers' own fields, never again in `RemainList`.

#include <algorithm>

#include "standin/actions/court.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

// Seats live under this feature key, while ministers' experience lives in the court. Requests that
// change either load both into a `Context`, alter it in memory and write it back with `save`, so a
// refusal returned before `save` leaves the stored state as it was.
constexpr const char* kFeature = "school";
constexpr std::int64_t kBookExpGain = 10;
constexpr std::int64_t kSkillExpGain = 5;
constexpr std::int64_t kTopCapacity = 10;

// One occupied seat. `STUnix` is the `call.now` at which the study began, and `finish` measures
// the elapsed time from it.
struct Seat {
    std::int64_t CounsellorId = 0;
    std::int64_t StudyPosition = 0;
    std::int64_t STUnix = 0;
};
JSON_FIELDS(Seat, CounsellorId, StudyPosition, STUnix)

struct SeatChoice {
    // These names follow the request's entries and differ from the stored `Seat`, so `seat` copies
    // them across field by field.
    std::int64_t MinisterId = 0;
    std::int64_t Position = 0;
};
JSON_FIELDS(SeatChoice, MinisterId, Position)

struct School {
    // `Capacity` counts the open seats, numbered from 1, while `DataList` holds only the occupied
    // ones. A free seat is therefore a position that no entry names.
    std::int64_t Capacity = 1;
    std::vector<Seat> DataList;
};
JSON_FIELDS(School, Capacity, DataList)

struct PriceRow {
    std::int64_t Capacity = 0;
    std::int64_t NeedGold = 0;
};
JSON_FIELDS(PriceRow, Capacity, NeedGold)

struct Context {
    Role role;
    School school;
    court::Court court;
};

// On nullopt `refusal` holds the answer to send, so callers return it untouched. The context is a
// copy, and changes to it last only through `save`.
std::optional<Context> contextOf(Call& call, json::object& refusal) {
    const auto role = game::roleOf(call);
    if (!role) {
        refusal = economy::notLoggedIn(call);
        return std::nullopt;
    }
    return Context{*role, fromJson<School>(game::stateOf(call, *role, kFeature)), court::courtOf(call, *role)};
}

// Both halves are written together because `finish` removes a seat and adds experience to the
// minister. Storing one alone would lose the reward or let the same study pay twice.
void save(Call& call, const Context& c) {
    call.store.setFeatureState(c.role.roleId, kFeature, toJson(c.school).as_object());
    court::saveCourt(call, c.role, c.court);
}

bool seated(const School& s, std::int64_t id) {
    return std::any_of(s.DataList.begin(), s.DataList.end(), [id](const Seat& x) { return x.CounsellorId == id; });
}

bool positionTaken(const School& s, std::int64_t position) {
    return std::any_of(s.DataList.begin(), s.DataList.end(),
                       [position](const Seat& x) { return x.StudyPosition == position; });
}

std::int64_t studyCd(const Call& call) {
    std::int64_t cd = 600;
    jsondetail::readInteger(call.tables.constant("StudyCd"), cd);
    return cd;
}

/// Ends the minister's study and gives what it taught; nullopt when it has not ended.
std::optional<json::object> finish(const Call& call, Context& c, std::int64_t id) {
    // Both lookups come before any change: an id without a seat, or one missing from the court,
    // gives nullopt with the context untouched.
    const auto seat = std::find_if(c.school.DataList.begin(), c.school.DataList.end(),
                                   [id](const Seat& s) { return s.CounsellorId == id; });
    const auto minister = c.court.Counsellors.find(id);
    if (seat == c.school.DataList.end() || minister == c.court.Counsellors.end()) return std::nullopt;
    // Reaching the exact duration counts as finished. With a study of 600 begun at 1000, a call at
    // 1599 gets nullopt and one at 1600 collects.
    if (call.now - seat->STUnix < studyCd(call)) return std::nullopt;
    // Erasing invalidates `seat`, so it is not used below. `minister` points into the court and
    // stays valid.
    c.school.DataList.erase(seat);
    auto& m = minister->second;
    m.AptitudeExp += kBookExpGain;
    m.SkillExp += kSkillExpGain;
    // `BookExp` and `SkillExp` are the new totals, whereas `SkillExpAdd` is the gain alone.
    return json::object{{"CounsellorId", id},   {"BookExp", m.AptitudeExp},     {"SkillExp", m.SkillExp},
                        {"SkillLv", m.SkillLv}, {"SkillExpAdd", kSkillExpGain}, {"MiracleTrigger", false},
                        {"SkillUp", false}};
}

json::object seat(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    const auto* list = call.data.if_contains("PositionAndMinisterId");
    if (!list || !list->is_array()) return refused(call, "参数错误", "No ministers given");
    // Each accepted entry joins `DataList` at once, so later entries are checked against it too.
    // Naming one minister or one position twice in a request is refused, and the refusal drops the
    // entries before it because nothing has been saved yet.
    for (const auto& entry : list->get_array()) {
        const auto choice = fromJson<SeatChoice>(entry);
        if (!c->court.Counsellors.contains(choice.MinisterId) || seated(c->school, choice.MinisterId) ||
            choice.Position < 1 || choice.Position > c->school.Capacity || positionTaken(c->school, choice.Position))
            return refused(call, "无法入学", "That minister cannot take that seat");
        c->school.DataList.push_back({choice.MinisterId, choice.Position, call.now});
    }
    save(call, *c);
    return done();
}

json::object collectOne(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    auto gained = finish(call, *c, call.number("CounsellorId"));
    if (!gained) return refused(call, "学习尚未结束", "The study has not finished");
    save(call, *c);
    return done(*gained);
}

json::object collectAll(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    json::array list;
    // The loop walks a copy because `finish` erases from `DataList`, which would invalidate the
    // iterators of a loop over the original.
    const auto seats = c->school.DataList;
    for (const auto& s : seats)
        if (auto gained = finish(call, *c, s.CounsellorId)) list.push_back(*gained);
    // An empty list means that no call to `finish` changed anything, so there is nothing to save.
    if (list.empty()) return refused(call, "没有学成的门客", "No study has finished");
    save(call, *c);
    return done({{"CompleteCounsellors", list}});
}

json::object addSeat(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    if (c->school.Capacity >= kTopCapacity) return refused(call, "席位已满", "Every seat is open");
    std::int64_t price = 0;
    // The price sits in the row of the capacity being bought, not the current one: with 3 seats
    // open, the row for 4 is read.
    for (const auto& row : call.tables.read<PriceRow>("TcSchool"))
        if (row.Capacity == c->school.Capacity + 1) price = row.NeedGold;
    const std::int64_t gold = game::itemCount(call, c->role, 1);
    // Gold equal to the price is enough. A price of 50 against 50 gold passes and leaves 0.
    if (gold < price) return refused(call, "元宝不足", "Not enough gold");
    json::array remain{game::setItemCount(call, c->role, 1, gold - price)};
    ++c->school.Capacity;
    save(call, *c);
    return done({{"Capacity", c->school.Capacity}, {"RemainList", remain}});
}

json::object seats(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    return done(toJson(c->school).as_object());
}

// The array goes into the role record as sent, apart from the school's own state, and seats
// nobody. A request without the field stores an empty array. `RoleData` must already be an object,
// since `as_object` does not create one.
json::object saveStudyArray(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto record = game::roleRecord(call, *role);
    record["RoleData"].as_object()["StudyArray"] =
        call.data.contains("StudyArray") ? call.data.at("StudyArray") : json::value(json::array{});
    game::saveRoleRecord(call, *role, record);
    return done();
}

json::object seatByServer(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    json::array added;
    // Each unseated minister gets the lowest free position, and the entry just added counts as
    // taken for the next. With 3 seats and seat 2 occupied, two ministers get 1 and 3, and a third
    // ends the loop.
    for (const auto& [id, minister] : c->court.Counsellors) {
        if (seated(c->school, id)) continue;
        std::int64_t position = 1;
        while (position <= c->school.Capacity && positionTaken(c->school, position)) ++position;
        if (position > c->school.Capacity) break;
        c->school.DataList.push_back({id, position, call.now});
        added.push_back({{"CounsellorId", id}, {"StudyPosition", position}});
    }
    save(call, *c);
    // Only the new seats are told here, so a full school answers with an empty list, not a
    // refusal.
    return done({{"DataList", added}});
}

void loginShare(Call& call, const Role& role, json::object&) {
    // The role record carries the last saved study array.
    auto record = game::roleRecord(call, role);
    auto& data = record["RoleData"].as_object();
    // An array that is already there is kept. Without this return, each login would wipe what
    // `saveStudyArray` stored.
    if (data.contains("StudyArray")) return;
    data["StudyArray"] = json::array{};
    game::saveRoleRecord(call, role, record);
}

}  // namespace

void courtSchool(Registry& registry) {
    registry.loginShare("courtSchool", loginShare);
    registry.actions(game::kService, {{"10901", seat},
                                      {"10902", collectOne},
                                      {"10903", collectAll},
                                      {"10904", addSeat},
                                      {"10905", seats},
                                      {"10906", saveStudyArray},
                                      {"10907", seatByServer}});
}

}  // namespace ost::standin::actions
