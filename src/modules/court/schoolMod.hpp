#pragma once
// The school: ministers sit in numbered seats and study; a finished study gives skill experience (sometimes a skill
// level) and book experience. The module keeps the seats, the number of open seats and the studies that the school
// screen has seen finish, and wraps the school's server actions.
//
// What callers may rely on:
// - The seats and the finished set are reloaded by `requireAcademy`; a login does not reset them.
// - A study counts as finished only once `setCompleteData` reported it; collecting without it is refused locally
//   with a prompt and sends nothing.
// - A refused request changes nothing; callbacks run only on success.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "modules/court/ministerRecords.hpp"
#include "session/net/netRecords.hpp"

namespace ost::modules {

struct StudySeat {
    std::int64_t CounsellorId = 0;
    std::int64_t StudyPosition = 0;
    std::int64_t StudyTime = 0;  ///< seconds of the server clock when the study began
};

/// A minister to seat: {`MinisterId`, `Position`}.
struct SeatChoice {
    std::int64_t MinisterId = 0;
    std::int64_t Position = 0;
};
JSON_FIELDS(SeatChoice, MinisterId, Position)

/// A seat as the server lists it.
struct ServerSeat {
    std::int64_t CounsellorId = 0;
    std::int64_t StudyPosition = 0;
    std::int64_t STUnix = 0;
};
JSON_FIELDS(ServerSeat, CounsellorId, StudyPosition, STUnix)

/// What one collected study gave.
struct StudyGain {
    std::int64_t increaseSkillExp = 0;
    std::int64_t increaseAptlExp = 0;  ///< book experience gained
    std::int64_t studyPosition = 0;
    std::size_t index = 0;  ///< from 1, in the answer's order
    bool miracleTrigger = false;
    std::optional<std::size_t> miracleCounsellor;  ///< the index of the latest miracle up to this one
};

/// A collected study as the server tells it.
struct CompletedStudy {
    std::int64_t CounsellorId = 0;
    std::int64_t BookExp = 0;
    std::int64_t SkillExp = 0;
    std::int64_t SkillLv = 0;
    std::int64_t SkillExpAdd = 0;
    bool MiracleTrigger = false;
    bool SkillUp = false;
};
JSON_FIELDS(CompletedStudy, CounsellorId, BookExp, SkillExp, SkillLv, SkillExpAdd, MiracleTrigger, SkillUp)

class SchoolMod : public frame::Module {
public:
    /// Reloads the seats and the capacity (10905), then done().
    void requireAcademy(Callback<> done);
    const std::vector<StudySeat>& getschoolInfo() const { return seats_; }
    const StudySeat* selectschoolInfo(std::int64_t ministerId) const;
    std::int64_t getCapacityLimit() const { return capacity_; }
    void setCapacityLimit(std::int64_t n) { capacity_ = n; }
    /// Appends an empty seat; its index from 1.
    std::size_t increaseInfo();
    /// Sets "CounsellorId", "StudyPosition" or "StudyTime" of the seat at `index` (from 1).
    void setOneschoolInfo(std::size_t index, std::string_view field, std::int64_t value);
    /// Drops the minister's seat; the others keep their order.
    void setSchoolInfo(std::int64_t ministerId);
    void setCompleteData(std::int64_t ministerId) { finished_[ministerId] = true; }
    const std::map<std::int64_t, bool>& getStudyData() const { return finished_; }
    /// The unlocked ministers by total aptitude descending (ties by id), the seated ones moved to the end.
    std::vector<RoleCounsellor> getDispathInfo();

    /// Seats the ministers at the positions; done(list).
    void action10901(std::vector<SeatChoice> list, Callback<const std::vector<SeatChoice>&> done,
                     session::RefusalCallback onError = {});
    /// Collects one finished study; done(skill experience added, book experience gained, miracle, skill level up).
    void action10902(std::int64_t ministerId, Callback<std::int64_t, std::int64_t, bool, bool> done);
    /// Collects every finished study; perMinister once per study, in the answer's order.
    void action10903(Callback<const StudyGain&, const std::vector<CompletedStudy>&> perMinister);
    /// Opens one more seat.
    void action10904(Callback<> done);
    void action10905(Callback<const std::vector<ServerSeat>&, std::int64_t> done);
    /// Saves the study array in the role record.
    void action10906(json::value studyArray, Callback<> done = {}, session::RefusalCallback onError = {});
    /// Seats ministers by the server's choice; done(the seats).
    void action10907(Callback<const std::vector<ServerSeat>&> done = {});

private:
    /// Stores what a study gave and gives the book experience gained.
    std::int64_t collect(const CompletedStudy& study);
    void prompt(const char* key) const;

    std::vector<StudySeat> seats_;
    std::int64_t capacity_ = 0;
    std::map<std::int64_t, bool> finished_;
};

}  // namespace ost::modules
