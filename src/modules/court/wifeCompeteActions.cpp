// The wife competition's server actions, and the report of a finished feature introduction.

#include <algorithm>

#include "frame/client.hpp"
#include "modules/court/wifeCompeteMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

// Rooms asked for at a time: three pages of the six rooms that rebuildPages puts on a page.
constexpr std::int64_t kBatch = 18;

struct SysRequest {
    std::int64_t SysId = 0;
};
JSON_FIELDS(SysRequest, SysId)

struct SysAnswer {
    // Optional so that an answer without it can be told from 0.
    std::optional<std::int64_t> SysGuid;
};
JSON_FIELDS(SysAnswer, SysGuid)

struct RoomsRequest {
    // Counted from 0, whereas the room window counts from 1.
    std::int64_t StartIndex = 0;
    std::int64_t RoomCount = kBatch;
};
JSON_FIELDS(RoomsRequest, StartIndex, RoomCount)

struct OpenRequest {
    std::int64_t RoomType = 0;
    std::int64_t BeautyId = 0;
};
JSON_FIELDS(OpenRequest, RoomType, BeautyId)

struct LogRequest {
    std::int64_t RoomId = 0;
    std::int64_t LogId = 0;
    bool notLoading = false;
};
JSON_FIELDS(LogRequest, RoomId, LogId, notLoading)

struct SeatRequest {
    std::int64_t RoomId = 0;
    std::int64_t BeautyId = 0;
    std::int64_t Pos = 0;
    std::int64_t Method = 0;
};
JSON_FIELDS(SeatRequest, RoomId, BeautyId, Pos, Method)

struct ProtectRequest {
    std::int64_t RoomId = 0;
    std::int64_t ProCount = 0;
};
JSON_FIELDS(ProtectRequest, RoomId, ProCount)

struct ActRequest {
    std::int64_t RoomId = 0;
    std::int64_t Pos = 0;
};
JSON_FIELDS(ActRequest, RoomId, Pos)

struct LookupRequest {
    std::int64_t ShowId = 0;
};
JSON_FIELDS(LookupRequest, ShowId)

struct CourtyardFields {
    std::optional<std::int64_t> DayBtyVsTimes;
    std::vector<json::value> RoomList;
    std::vector<CompeteLog> LogList;
};
JSON_FIELDS(CourtyardFields, DayBtyVsTimes, RoomList, LogList)

/// The answer with its log newest first.
CourtyardAnswer courtyardOf(const json::value& raw) {
    // Only three fields are read out; the whole answer travels along as raw, so callers can still
    // reach the rest.
    const auto fields = fromJson<CourtyardFields>(raw);
    CourtyardAnswer out{fields.DayBtyVsTimes, fields.RoomList, fields.LogList, raw};
    // A higher Id is taken as newer. The sort is stable, so entries with the same Id keep the
    // server's order.
    std::stable_sort(out.LogList.begin(), out.LogList.end(), [](const auto& a, const auto& b) { return a.Id > b.Id; });
    return out;
}

}  // namespace

void WifeCompeteMod::action18100(std::int64_t SysId, Callback<> done) {
    mod<session::NetProtocol>().action<SysAnswer>(18100, SysRequest{SysId},
                                                  {[this, done = std::move(done)](const SysAnswer& a) {
                                                       auto& role = mod<session::RoleMod>();
                                                       const std::int64_t held = role.number("SysGuid");
                                                       // This step can only raise the held value: with 5
                                                       // held, an answer of 7 is stored, while 3, 5 or none
                                                       // leaves 5. done runs in each case.
                                                       if (a.SysGuid && held < *a.SysGuid)
                                                           role.setRoleData("SysGuid", *a.SysGuid);
                                                       done();
                                                   },
                                                   owner()});
}

void WifeCompeteMod::action18104(Callback<const CourtyardAnswer&> done) {
    // Clears the window before the request goes out, so the answer is merged into an empty one and
    // its rooms take the indexes from 1. Without it, rooms of an earlier visit would mix with the
    // new ones.
    init();
    mod<session::NetProtocol>().action<json::value>(18104, RoomsRequest{0, kBatch},
                                                    {[this, done = std::move(done)](const json::value& raw) {
                                                         const CourtyardAnswer a = courtyardOf(raw);
                                                         // Tests for presence, not for a value above zero, so
                                                         // a count of 0 is stored too.
                                                         if (a.DayBtyVsTimes)
                                                             setServerData("DayBtyVsTimes", *a.DayBtyVsTimes);
                                                         // Index 1 here matches the offset 0 of the request.
                                                         mergeRooms(a.RoomList, 1);
                                                         done(a);
                                                     },
                                                     owner()});
}

void WifeCompeteMod::action18105(std::int64_t RoomType, std::int64_t BeautyId, Callback<const json::value&> done) {
    // The callback goes on as it came, with no step of this module between: the answer arrives raw
    // and is not merged into the room window. The same holds for 18108 to 18111.
    mod<session::NetProtocol>().action<json::value>(18105, OpenRequest{RoomType, BeautyId}, std::move(done));
}

void WifeCompeteMod::action18106(std::int64_t StartIndex, Callback<> done) {
    mod<session::NetProtocol>().action<json::value>(
        18106, RoomsRequest{StartIndex - 1, kBatch},
        {[this, StartIndex, done = std::move(done)](const json::value& raw) {
             // The same StartIndex tells mergeRooms the direction: past the current end the batch
             // is appended, otherwise its new rooms go in at the front.
             mergeRooms(courtyardOf(raw).RoomList, StartIndex);
             done();
         },
         owner()});
}

// The answer goes to done alone: its rooms are not merged and its DayBtyVsTimes is not stored,
// unlike in action18104.
void WifeCompeteMod::action18107(std::int64_t RoomId, std::int64_t LogId, bool notLoading,
                                 Callback<const CourtyardAnswer&> done) {
    mod<session::NetProtocol>().action<json::value>(
        18107, LogRequest{RoomId, LogId, notLoading},
        {[done = std::move(done)](const json::value& raw) { done(courtyardOf(raw)); }, owner()});
}

void WifeCompeteMod::action18108(std::int64_t RoomId, std::int64_t BeautyId, std::int64_t Pos, std::int64_t Method,
                                 Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(18108, SeatRequest{RoomId, BeautyId, Pos, Method}, std::move(done));
}

void WifeCompeteMod::action18109(std::int64_t RoomId, std::int64_t ProCount, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(18109, ProtectRequest{RoomId, ProCount}, std::move(done));
}

void WifeCompeteMod::action18110(std::int64_t RoomId, std::int64_t Pos, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(18110, ActRequest{RoomId, Pos}, std::move(done));
}

void WifeCompeteMod::action18111(std::int64_t ShowId, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(18111, LookupRequest{ShowId}, std::move(done));
}

}  // namespace ost::modules
