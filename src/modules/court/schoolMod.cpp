// The school's seats, finished studies and server actions 10901 to 10907.

#include "modules/court/schoolMod.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "modules/court/ministerMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/music/musicMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

// Spaces the sounds that action10903 plays: three studies sound at 0, 200 and 400 ms rather than
// all at once.
constexpr double kLearnSoundGapMs = 200;

using Empty = session::NoFields;

struct SeatRequest {
    std::vector<SeatChoice> PositionAndMinisterId;
};
JSON_FIELDS(SeatRequest, PositionAndMinisterId)

struct CollectRequest {
    std::int64_t CounsellorId = 0;
};
JSON_FIELDS(CollectRequest, CounsellorId)

struct CollectAllAnswer {
    std::vector<CompletedStudy> CompleteCounsellors;
};
JSON_FIELDS(CollectAllAnswer, CompleteCounsellors)

struct CapacityAnswer {
    std::int64_t Capacity = 0;
};
JSON_FIELDS(CapacityAnswer, Capacity)

struct SeatsAnswer {
    std::vector<ServerSeat> DataList;
    std::int64_t Capacity = 0;
};
JSON_FIELDS(SeatsAnswer, DataList, Capacity)

struct StudyArrayRequest {
    json::value StudyArray;
};
JSON_FIELDS(StudyArrayRequest, StudyArray)

}  // namespace

void SchoolMod::prompt(const char* key) const {
    if (const auto& show = session::sessionHooks(client()).promptKey) show(key);
}

// Scans from the front and gives the first match. The pointer leads into seats_, so use it before
// a seat is added or removed; either can leave it dangling.
const StudySeat* SchoolMod::selectschoolInfo(std::int64_t ministerId) const {
    for (const auto& seat : seats_)
        if (seat.CounsellorId == ministerId) return &seat;
    return nullptr;
}

// The new size doubles as the index, from 1, of the seat just added, ready for setOneschoolInfo.
std::size_t SchoolMod::increaseInfo() {
    seats_.emplace_back();
    return seats_.size();
}

void SchoolMod::setOneschoolInfo(std::size_t index, std::string_view field, std::int64_t value) {
    // Indexes run from 1, so 0 must stop here: index - 1 would wrap round to a huge unsigned
    // number. With two seats, 1 and 2 pass and 3 is ignored.
    if (index < 1 || index > seats_.size()) return;
    auto& seat = seats_[index - 1];
    if (field == "CounsellorId") seat.CounsellorId = value;
    if (field == "StudyPosition") seat.StudyPosition = value;
    if (field == "StudyTime") seat.StudyTime = value;
}

void SchoolMod::setSchoolInfo(std::int64_t ministerId) {
    // Seats behind the removed one move down by one, so an index kept from increaseInfo may name
    // another seat afterwards. A minister without a seat changes nothing.
    std::erase_if(seats_, [ministerId](const StudySeat& s) { return s.CounsellorId == ministerId; });
}

std::vector<RoleCounsellor> SchoolMod::getDispathInfo() {
    auto list = mod<MinisterMod>().get_minister_UnLockBySumAptitude();
    // The partition has to be stable, as both groups keep the aptitude order they came in. With
    // aptitudes 900 (seated), 800 and 700 the result is 800, 700, 900.
    std::stable_partition(list.begin(), list.end(),
                          [this](const RoleCounsellor& m) { return selectschoolInfo(m.CounsellorId) == nullptr; });
    return list;
}

void SchoolMod::requireAcademy(Callback<> done) {
    // Both are emptied before the request goes out, so until the answer arrives the school looks
    // unoccupied and nothing counts as finished, while capacity_ still holds the former number.
    seats_.clear();
    finished_.clear();
    action10905({[this, done = std::move(done)](const std::vector<ServerSeat>& list, std::int64_t capacity) {
                     for (const auto& s : list)
                         seats_.push_back(
                             {.CounsellorId = s.CounsellorId, .StudyPosition = s.StudyPosition, .StudyTime = s.STUnix});
                     capacity_ = capacity;
                     done();
                 },
                 owner()});
}

std::int64_t SchoolMod::collect(const CompletedStudy& study) {
    auto& ministers = mod<MinisterMod>();
    const auto* before = ministers.get_minister_info(study.CounsellorId);
    // The server sends the new total, so the gain is the difference: 500 held and 620 answered
    // gives 120. It must be worked out before the setMinisterInfo calls below, which replace the
    // old total. For a minister without a record the whole total counts as gain.
    const std::int64_t gained = study.BookExp - (before ? before->AptitudeExp : 0);
    ministers.setMinisterInfo(study.CounsellorId, "SkillExp", study.SkillExp);
    ministers.setMinisterInfo(study.CounsellorId, "SkillLv", study.SkillLv);
    ministers.setMinisterInfo(study.CounsellorId, "AptitudeExp", study.BookExp);
    return gained;
}

void SchoolMod::action10901(std::vector<SeatChoice> list, Callback<const std::vector<SeatChoice>&> done,
                            session::RefusalCallback onError) {
    // The request takes its own copy, because the list itself is moved into the callback, which
    // still needs it once the answer comes.
    SeatRequest request{list};
    mod<session::NetProtocol>().action<json::value>(
        10901, request,
        {[this, list = std::move(list), done = std::move(done)](const json::value&) {
             // The answer's content is not read, so the start of study is the clock time at its
             // arrival, one value for the whole list.
             const std::int64_t now = mod<session::DataMod>().getNowTime();
             for (const auto& c : list)
                 seats_.push_back({.CounsellorId = c.MinisterId, .StudyPosition = c.Position, .StudyTime = now});
             done(list);
         },
         owner()},
        std::move(onError));
}

void SchoolMod::action10902(std::int64_t ministerId, Callback<std::int64_t, std::int64_t, bool, bool> done) {
    if (!finished_.contains(ministerId)) {
        prompt("Modules_SchoolMod_Action10902_Prompt_Time");
        return;
    }
    mod<session::NetProtocol>().action<CompletedStudy>(10902, CollectRequest{ministerId},
                                                       {[this, ministerId, done = std::move(done)](CompletedStudy a) {
                                                            // collect finds the minister by this id, so it is
                                                            // set from the request instead of relying on the
                                                            // answer to carry it.
                                                            a.CounsellorId = ministerId;
                                                            const std::int64_t gained = collect(a);
                                                            // Seat and finished mark go before done runs, so the
                                                            // callback already sees the seat as free.
                                                            setSchoolInfo(ministerId);
                                                            finished_.erase(ministerId);
                                                            done(a.SkillExpAdd, gained, a.MiracleTrigger, a.SkillUp);
                                                        },
                                                        owner()});
}

void SchoolMod::action10903(Callback<const StudyGain&, const std::vector<CompletedStudy>&> perMinister) {
    if (finished_.empty()) {
        prompt("Modules_SchoolMod_Action10903_Prompt_NoMinister");
        return;
    }
    mod<session::NetProtocol>().action<CollectAllAnswer>(
        10903, Empty{},
        {[this, perMinister = std::move(perMinister)](const CollectAllAnswer& a) {
             // Cleared as a whole, whichever studies the answer lists; perMinister already sees an
             // empty set.
             finished_.clear();
             std::optional<std::size_t> miracle;
             for (std::size_t k = 0; k < a.CompleteCounsellors.size(); ++k) {
                 const auto& study = a.CompleteCounsellors[k];
                 // The mark stays set for the studies that follow. With a miracle at study 2 of 4,
                 // study 1 reports none and studies 2 to 4 report index 2, unless a later miracle
                 // replaces it.
                 if (study.MiracleTrigger) miracle = k + 1;
                 const std::int64_t gained = collect(study);
                 // The seat can still be found because seats are dropped only after this loop;
                 // dropping them earlier would turn the reported positions into 0.
                 const auto* seat = selectschoolInfo(study.CounsellorId);
                 perMinister({.increaseSkillExp = study.SkillExpAdd,
                              .increaseAptlExp = gained,
                              .studyPosition = seat ? seat->StudyPosition : 0,
                              .index = k + 1,
                              .miracleTrigger = miracle.has_value(),
                              .miracleCounsellor = miracle},
                             a.CompleteCounsellors);
             }
             for (std::size_t k = 0; k < a.CompleteCounsellors.size(); ++k)
                 client().scheduler().timer(double(k) * kLearnSoundGapMs,
                                            [this] { mod<session::MusicMod>().play("common", "minister_learn_over"); },
                                            {.count = 1, .owner = owner()});
             for (const auto& study : a.CompleteCounsellors) setSchoolInfo(study.CounsellorId);
         },
         owner()});
}

void SchoolMod::action10904(Callback<> done) {
    mod<session::NetProtocol>().action<CapacityAnswer>(10904, Empty{},
                                                       {[this, done = std::move(done)](const CapacityAnswer& a) {
                                                            capacity_ = a.Capacity;
                                                            done();
                                                        },
                                                        owner()});
}

void SchoolMod::action10905(Callback<const std::vector<ServerSeat>&, std::int64_t> done) {
    mod<session::NetProtocol>().action<SeatsAnswer>(
        10905, Empty{}, {[done = std::move(done)](const SeatsAnswer& a) { done(a.DataList, a.Capacity); }, owner()});
}

void SchoolMod::action10906(json::value studyArray, Callback<> done, session::RefusalCallback onError) {
    // Copied before the move into the callback, which writes the array to the role record only
    // after the server has accepted it.
    StudyArrayRequest request{studyArray};
    mod<session::NetProtocol>().action<json::value>(
        10906, request,
        {[this, studyArray = std::move(studyArray), done = std::move(done)](const json::value&) {
             mod<session::RoleMod>().setRoleData("StudyArray", studyArray);
             done();
         },
         owner()},
        std::move(onError));
}

void SchoolMod::action10907(Callback<const std::vector<ServerSeat>&> done) {
    mod<session::NetProtocol>().action<SeatsAnswer>(
        10907, Empty{},
        {[this, done = std::move(done)](const SeatsAnswer& a) {
             // These seats join the held ones instead of replacing them as in requireAcademy, and
             // their study time is the arrival time, not the STUnix of the answer.
             const std::int64_t now = mod<session::DataMod>().getNowTime();
             for (const auto& s : a.DataList)
                 seats_.push_back({.CounsellorId = s.CounsellorId, .StudyPosition = s.StudyPosition, .StudyTime = now});
             done(a.DataList);
         },
         owner()});
}

}  // namespace ost::modules
