/*
 * Loads one season record from the server and then patches it in place as the player raises the
 * medal, claims awards, turns cards and hands in tasks. `season` builds the record from the 19301
 * answer and the config table, so that load has to come first: without a record the later answers
 * write nothing, though their `done` still runs. Stages and levels count from 1 while their
 * containers count from 0, and `knownStage` and `entry` guard that step. Hand-ins go through
 * `handIn`, which opens awards and works out the stage's flag again.
 */
#include "modules/economy/medalPassMod.hpp"

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "modules/economy/itemRecords.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/redPoint/redPointMod.hpp"

namespace ost::modules {

namespace {

constexpr std::int64_t kDay = 86400;
// Eight hours in seconds: `seasonWindow` moves the UTC midnight back by this much.
constexpr std::int64_t kSeasonShift = 8 * 3600;
// The `Medal` value that lets claims and level-ups touch the legend track; with another value the
// elite track alone changes.
constexpr std::int64_t kLegendMedal = 2;
// The pass's red point: the short key under which the server's keys of the pass are stored.
constexpr const char* kRedPointKey = "Gro";

// A row's `Type` decides in `season` whether `Value` is read as an integer or kept as it came.
struct CfgRow {
    std::string Key;
    json::value Value;
    std::string Type;
};
JSON_FIELDS(CfgRow, Key, Value, Type)

struct SeasonFields {
    std::int64_t Medal = 0;
    std::int64_t Lv = 1;
    std::int64_t Exp = 0;
    std::vector<PassAward> EliteList;
    std::vector<PassAward> LegendList;
    std::int64_t StartTime = 0;
};
JSON_FIELDS(SeasonFields, Medal, Lv, Exp, EliteList, LegendList, StartTime)

struct RaiseAnswer {
    std::int64_t Status = 0;
    std::int64_t Medal = 0;
    std::vector<PassAward> LegendList;
    std::int64_t StartTime = 0;
};
JSON_FIELDS(RaiseAnswer, Status, Medal, LegendList, StartTime)

struct LevelRequest {
    std::int64_t Lv = 0;
};
JSON_FIELDS(LevelRequest, Lv)

struct StageRequest {
    std::int64_t Stage = 0;
    std::int64_t NeedSubmitList = 0;
};
JSON_FIELDS(StageRequest, Stage, NeedSubmitList)

struct StageAnswer {
    std::map<std::int64_t, PassTask> TaskMap;
    // Absent and empty differ: without the list the stage flags stay as they are, while an empty
    // list sets all of them to 0.
    std::optional<std::vector<std::int64_t>> SubmitList;
};
JSON_FIELDS(StageAnswer, TaskMap, SubmitList)

struct CardRequest {
    std::int64_t Stage = 0;
    std::int64_t Index = 0;
};
JSON_FIELDS(CardRequest, Stage, Index)

struct HandInRequest {
    std::int64_t TaskId = 0;
};
JSON_FIELDS(HandInRequest, TaskId)

struct HandInAnswer {
    std::int64_t Lv = 0;
    std::int64_t Exp = 0;
};
JSON_FIELDS(HandInAnswer, Lv, Exp)

struct LegendAnswer {
    std::int64_t HasLegendMedal = 0;
};
JSON_FIELDS(LegendAnswer, HasLegendMedal)

/// The entry of level `level` (from 1) of a track; nullptr outside it.
PassAward* entry(std::vector<PassAward>& track, std::int64_t level) {
    // The signed test comes before the cast, because level 0 or below would otherwise turn into a
    // huge index. The upper bound is the track's own size, not `kLevels`, as a track can come from
    // the server at another length.
    return level >= 1 && std::size_t(level) <= track.size() ? &track[std::size_t(level - 1)] : nullptr;
}

// Guards the fixed arrays of five stages: 1 to 5 pass and land at [0] to [4], while 0 and 6 are
// refused.
bool knownStage(std::int64_t stage) { return stage >= 1 && std::size_t(stage) <= PassTasks::kStages; }

}  // namespace

// A missing "GrowthFund" value does not equal 1, so the pass then counts as closed.
bool MedalPassMod::isActivity() const { return mod<session::DataMod>().getTbData<std::int64_t>("GrowthFund") == 1; }

bool MedalPassMod::isRedPoint() const { return mod<session::RedPointMod>().getRedPoint(kRedPointKey); }

PassTime MedalPassMod::seasonWindow(std::int64_t startTime) {
    // Cuts the start to its UTC midnight, then steps back eight hours. For 1700000000 the
    // remainder is 80000, so midnight is 1699920000, the window starts at 1699891200 and it ends
    // 1296000 seconds later, at 1701187200.
    const std::int64_t start = startTime - floorMod(startTime, kDay) - kSeasonShift;
    return {start, start + kSeasonSeconds};
}

// Builds a fresh record and leaves `tTask` at its defaults, so a season load also drops the cards
// and stage flags held before.
MedalPassState MedalPassMod::season(const json::object& answer) {
    MedalPassState s;
    // Rows typed "int" become integers here, so that readers of `tCfg` need not look at the type
    // again.
    for (const auto& row : mod<session::DataMod>().getTcData<CfgRow>("TcGrowthFundCfg"))
        s.tCfg[row.Key] = row.Type == "int" ? json::value(fromJson<std::int64_t>(row.Value)) : row.Value;
    const auto f = fromJson<SeasonFields>(answer);
    s.tMedal = {.Medal = f.Medal,
                .Lv = f.Lv,
                .Exp = f.Exp,
                .EliteList = f.EliteList,
                .LegendList = f.LegendList,
                .StartTime = f.StartTime,
                .answer = answer};
    // Without a medal the answer's tracks and level are set aside: both tracks become 16 locked
    // entries at level 1, which gives the screens a full track to draw.
    if (f.Medal == 0) {
        s.tMedal.EliteList.assign(kLevels, PassAward::Locked);
        s.tMedal.LegendList.assign(kLevels, PassAward::Locked);
        s.tMedal.Lv = 1;
    }
    s.tTime = seasonWindow(f.StartTime);
    return s;
}

void MedalPassMod::action19301(Callback<> done) {
    mod<session::NetProtocol>().action<json::value>(
        19301, kNoFields,
        {[this, done](const json::value& answer) {
             // An answer that is not an object is read as an empty one, which gives a record with
             // no medal and locked tracks rather than no record.
             state_ = season(answer.is_object() ? answer.get_object() : json::object{});
             done();
         },
         owner()});
}

void MedalPassMod::action19302(Callback<> done) {
    mod<session::NetProtocol>().action<RaiseAnswer>(19302, kNoFields,
                                                    {[this, done](const RaiseAnswer& a) {
                                                         // Status 0 leaves the record alone, but `done` runs
                                                         // either way, so callers must look at the record to
                                                         // learn whether the medal rose.
                                                         if (a.Status != 0 && state_) {
                                                             state_->tMedal.Medal = a.Medal;
                                                             state_->tMedal.LegendList = a.LegendList;
                                                             state_->tTime = seasonWindow(a.StartTime);
                                                         }
                                                         done();
                                                     },
                                                     owner()});
}

void MedalPassMod::action19303(std::int64_t index, Callback<> done) {
    mod<session::NetProtocol>().action<json::value>(19303, LevelRequest{index},
                                                    {[this, index, done](const json::value&) {
                                                         if (state_) {
                                                             auto& medal = state_->tMedal;
                                                             // The answer's body is not read: getting it is what
                                                             // marks the level claimed. Claiming level 3 writes
                                                             // [2] of the elite track, and of the legend track
                                                             // too when the legend medal is held. A level outside
                                                             // a track writes nothing.
                                                             if (auto* e = entry(medal.EliteList, index))
                                                                 *e = PassAward::Claimed;
                                                             if (auto* e = entry(medal.LegendList, index);
                                                                 e && medal.Medal == kLegendMedal)
                                                                 *e = PassAward::Claimed;
                                                         }
                                                         done();
                                                     },
                                                     owner()});
}

void MedalPassMod::action19304(std::int64_t stage, std::int64_t needSubmitList, Callback<> done) {
    mod<session::NetProtocol>().action<StageAnswer>(
        19304, StageRequest{stage, needSubmitList},
        {[this, stage, done](const StageAnswer& a) {
             if (state_ && knownStage(stage)) {
                 auto& cards = state_->tTask.tTaskList[std::size_t(stage - 1)];
                 // Merged by card index: cards the answer leaves out keep their last state.
                 for (const auto& [index, task] : a.TaskMap) cards[index] = task;
                 if (a.SubmitList) {
                     auto& flags = state_->tTask.tSubmitList;
                     // Cleared first so that a short list leaves no old flags behind: [1, 0] gives
                     // 1, 0, 0, 0, 0. Entries past the fifth are ignored.
                     flags.fill(0);
                     for (std::size_t i = 0; i < a.SubmitList->size() && i < flags.size(); ++i)
                         flags[i] = (*a.SubmitList)[i];
                 }
             }
             done();
         },
         owner()});
}

void MedalPassMod::action19305(std::int64_t stage, std::int64_t index, Callback<> done) {
    mod<session::NetProtocol>().action<PassTask>(19305, CardRequest{stage, index},
                                                 {[this, stage, index, done](const PassTask& task) {
                                                      if (state_ && knownStage(stage)) {
                                                          auto card = task;
                                                          // A turned card starts from zero, whatever progress
                                                          // or hand-in mark the answer carries; it replaces
                                                          // the card held at `index`.
                                                          card.Progress = 0;
                                                          card.IsSubmit = 0;
                                                          state_->tTask.tTaskList[std::size_t(stage - 1)][index] = card;
                                                      }
                                                      done();
                                                  },
                                                  owner()});
}

void MedalPassMod::action19306(std::int64_t stage, std::int64_t index, std::int64_t id, Callback<> done) {
    mod<session::NetProtocol>().action<HandInAnswer>(19306, HandInRequest{id},
                                                     {[this, stage, index, done](const HandInAnswer& a) {
                                                          // The request names the task by `id` alone, so
                                                          // `stage` and `index` are carried along to find the
                                                          // card in the record.
                                                          handIn(stage, index, a.Lv, a.Exp);
                                                          done();
                                                      },
                                                      owner()});
}

// Applies a hand-in answer, with `lv` and `exp` as the new totals rather than gains. The old level
// must stay in `medal.Lv` until the loop is done, since the loop starts from it. Going from level
// 3 to 5 opens awards 3 and 4; award 5 waits until level 5 is passed. If the level is unchanged,
// no award is touched.
void MedalPassMod::handIn(std::int64_t stage, std::int64_t index, std::int64_t lv, std::int64_t exp) {
    if (!state_) return;
    auto& medal = state_->tMedal;
    // The levels passed open their awards.
    for (std::int64_t level = medal.Lv; level < lv; ++level) {
        if (auto* e = entry(medal.EliteList, level)) *e = PassAward::Open;
        if (auto* e = entry(medal.LegendList, level); e && medal.Medal == kLegendMedal) *e = PassAward::Open;
    }
    if (knownStage(stage)) {
        auto& cards = state_->tTask.tTaskList[std::size_t(stage - 1)];
        // Marked before the scan below, so that the card just handed in no longer counts as
        // waiting.
        if (auto it = cards.find(index); it != cards.end()) it->second.IsSubmit = 1;
        auto& flag = state_->tTask.tSubmitList[std::size_t(stage - 1)];
        // Worked out again from all cards of the stage: one reached card not yet handed in is
        // enough to set it to 1.
        flag = 0;
        for (const auto& [i, task] : cards)
            if (task.isReach && task.IsSubmit == 0) flag = 1;
    }
    medal.Lv = lv;
    medal.Exp = exp;
}

// Passes the answer straight to `done` and leaves the season record as it is, so it can be asked
// before a season load.
void MedalPassMod::action19307(Callback<bool> done) {
    mod<session::NetProtocol>().action<LegendAnswer>(
        19307, kNoFields, {[done](const LegendAnswer& a) { done(a.HasLegendMedal == 1); }, owner()});
}

}  // namespace ost::modules
