/*
 * Builds the achievement list from the design tables and lays the server's progress over it. The
 * init method fills in names and texts, action11201 copies the claimed stage and the count into
 * known entries, and action11202 moves one entry's stage after a claim. Both answers then run
 * recompute, which derives each state and sorts the list again before the caller's callback runs.
 * That sort moves entries within list_, so a pointer from getDataByAId may point at another
 * achievement after an answer.
 */
#include "modules/economy/achieveMod.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "modules/economy/itemRecords.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"

namespace ost::modules {

namespace {

constexpr session::ActionId kProgress = 11201;
constexpr session::ActionId kClaim = 11202;

struct ProgressAnswer {
    std::vector<AchievementProgress> AchievementData;
};
JSON_FIELDS(ProgressAnswer, AchievementData)

struct ClaimRequest {
    std::int64_t AchievementId = 0;
    std::int64_t GetAwardStage = 0;
};
JSON_FIELDS(ClaimRequest, AchievementId, GetAwardStage)

}  // namespace

// Starting from an empty list lets this run at creation and again at login without doubling
// entries. Stages and counts begin at zero and isCompleted stays absent until recompute runs.
void AchieveMod::init() {
    list_.clear();
    for (const auto& row : mod<session::DataMod>().getTcData<AchievementNameRow>("TcAchievementName"))
        list_.push_back({.AchievementId = row.AchievementId,
                         .AchievementName = row.AchievementName,
                         .AchievementDescribe = row.AchievementDescribe,
                         .ImgId = row.ImgID});
}

Achievement* AchieveMod::getDataByAId(std::int64_t id) {
    const auto it =
        std::find_if(list_.begin(), list_.end(), [id](const Achievement& a) { return a.AchievementId == id; });
    return it == list_.end() ? nullptr : &*it;
}

// An absent isCompleted never equals Claimable, so nothing is flagged before the first progress
// answer.
bool AchieveMod::getIsRedShow() const {
    return std::any_of(list_.begin(), list_.end(),
                       [](const Achievement& a) { return a.isCompleted == AchieveStatus::Claimable; });
}

// Keeps table order, on which recompute depends: it takes the last row as the final stage and uses
// the claimed stage as an index.
std::vector<const AchievementAwardRow*> AchieveMod::stagesOf(std::int64_t id) {
    std::vector<const AchievementAwardRow*> out;
    for (const auto& row : mod<session::DataMod>().getTcData<AchievementAwardRow>("TcAchievementAward"))
        if (row.AchievementId == id) out.push_back(&row);
    return out;
}

void AchieveMod::recompute() {
    for (auto& a : list_) {
        const auto stages = stagesOf(a.AchievementId);
        // Without award rows the last stage is 0, so an achievement with nothing claimed counts as
        // Done at once.
        const std::int64_t last = stages.empty() ? 0 : stages.back()->Stage;
        if (a.GetAwardStage == last) {
            a.isCompleted = AchieveStatus::Done;
            continue;
        }
        // With rows for stages 1, 2, 3, the number of the claimed stage is also the index of the
        // next row: after stage 1, stages[1] is stage 2.
        const auto next = std::size_t(a.GetAwardStage);
        // The range tests must come before the row is read, since a negative stage turns into a
        // huge index. If the stages require 10, 50 and 100 and stage 1 is claimed, a count of 60
        // is claimable and 40 is still in progress.
        const bool open = a.GetAwardStage >= 0 && a.GetAwardStage < last && next < stages.size() &&
                          stages[next]->RequireNum <= a.CurrentNum;
        a.isCompleted = open ? AchieveStatus::Claimable : AchieveStatus::InProgress;
    }
    // Orders by the numeric values of AchieveStatus, so renumbering that enum changes the display.
    // Ids settle ties.
    std::stable_sort(list_.begin(), list_.end(), [](const Achievement& x, const Achievement& y) {
        const auto sx = x.isCompleted.value_or(AchieveStatus::InProgress),
                   sy = y.isCompleted.value_or(AchieveStatus::InProgress);
        if (sx != sy) return sx < sy;
        return x.AchievementId < y.AchievementId;
    });
}

std::vector<AchievementAwardRow> AchieveMod::getStageDataById(std::int64_t id) {
    const Achievement* a = getDataByAId(id);
    // An unknown id counts as nothing claimed. With five stages and stage 2 claimed, the three
    // passes give 3, 4, 5, 1, 2.
    const std::int64_t g = a ? a->GetAwardStage : 0;
    const auto stages = stagesOf(id);
    std::vector<AchievementAwardRow> out;
    for (const auto* row : stages)
        if (row->Stage == g + 1) out.push_back(*row);
    for (const auto* row : stages)
        if (row->Stage > g + 1) out.push_back(*row);
    for (const auto* row : stages)
        if (row->Stage <= g) out.push_back(*row);
    return out;
}

void AchieveMod::action11201(Callback<> done) {
    mod<session::NetProtocol>().action<ProgressAnswer>(kProgress, kNoFields,
                                                       {[this, done](const ProgressAnswer& answer) {
                                                            // Achievements missing from the answer keep their
                                                            // earlier numbers, and ids missing from the list are
                                                            // skipped.
                                                            for (const auto& p : answer.AchievementData) {
                                                                if (Achievement* a = getDataByAId(p.AchievementId)) {
                                                                    a->GetAwardStage = p.GetAwardStage;
                                                                    a->CurrentNum = p.CurrentNum;
                                                                }
                                                            }
                                                            recompute();
                                                            done();
                                                        },
                                                        owner()});
}

void AchieveMod::action11202(std::int64_t achievementId, std::int64_t getAwardStage, Callback<> done) {
    mod<session::NetProtocol>().action<json::value>(kClaim, ClaimRequest{achievementId, getAwardStage},
                                                    {[this, achievementId, getAwardStage, done](const json::value&) {
                                                         // The stage stored is the one the caller passed in;
                                                         // the body of the answer is not read.
                                                         if (Achievement* a = getDataByAId(achievementId))
                                                             a->GetAwardStage = getAwardStage;
                                                         recompute();
                                                         done();
                                                     },
                                                     owner()});
}

}  // namespace ost::modules
