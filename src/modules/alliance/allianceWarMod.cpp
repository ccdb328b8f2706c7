// The war state: the stage table, the reading of 11651 and the flags and adviser lines derived from it.

#include "modules/alliance/allianceWarMod.hpp"

#include <algorithm>
#include <cmath>

#include "frame/client.hpp"
#include "frame/tools/translate.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/alliance/allianceWarJson.hpp"
#include "modules/court/ministerMod.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/net/netServices.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules::alliance {

using namespace warjson;

namespace {

// getDialogue appends period and status to it, as in "2_1_" for period 2 and status 1, or one of
// the fixed endings used while settling.
constexpr const char* kDialoguePrefix = "AllianceWarScene_AllianceWarScene_Dialogue_";

}  // namespace

// Stage 7, for example, gives period 4, round 3, no war time, award level 3 and guess state 1.
WarStageRow warStageRow(std::int64_t stage) {
    // Period, round, war time, award level and guess state of stages 1 to 12.
    static constexpr std::array<std::array<std::int64_t, 5>, 12> kRows{{{1, 0, 0, 0, 3},
                                                                        {2, 1, 1, 1, 3},
                                                                        {3, 2, 0, 1, 3},
                                                                        {5, 2, 0, 2, 3},
                                                                        {2, 2, 1, 2, 3},
                                                                        {3, 3, 0, 2, 3},
                                                                        {4, 3, 0, 3, 1},
                                                                        {2, 3, 1, 3, 2},
                                                                        {3, 4, 0, 3, 3},
                                                                        {4, 4, 0, 4, 1},
                                                                        {2, 4, 1, 4, 2},
                                                                        {3, 0, 0, 4, 3}}};
    // A stage outside the table, such as the 0 of a missing war, gets the defaults: period 1, no
    // round and guess state 3.
    if (stage < 1 || stage > 12) return {};
    const auto& r = kRows[std::size_t(stage - 1)];
    WarStageRow row{.period = r[0], .warTime = r[2] == 1, .awardLevel = r[3], .guessState = r[4]};
    // Round 0 in the table means no round, so raceIndex stays empty for stages 1 and 12.
    if (r[1] != 0) row.raceIndex = r[1];
    return row;
}

// Runs on creation and on login. It drops the whole war state but leaves guess_ and picks_ alone.
void AllianceWarMod::init() {
    state_ = WarState{};
    setAwardList();
}

// The common way to the server for this module: both callbacks are tied to owner(), and the
// details of a refusal are dropped before onRefused runs.
void AllianceWarMod::send(std::int64_t id, json::object request, std::function<void(const json::value&)> onAnswer,
                          std::function<void()> onRefused, bool notLoading) {
    if (notLoading) request["notLoading"] = true;
    session::RefusalCallback refusal;
    if (onRefused) refusal = session::RefusalCallback([f = std::move(onRefused)](const auto&) { f(); }, owner());
    mod<session::NetProtocol>().action(id, std::move(request), session::AnswerCallback(std::move(onAnswer), owner()),
                                       std::move(refusal));
}

// Passes the raw answer to the caller and leaves the war state untouched.
void AllianceWarMod::handOn(std::int64_t id, json::object request, Callback<const json::value&> done) {
    send(id, std::move(request), [done](const json::value& answer) { done(answer); });
}

std::int64_t AllianceWarMod::warId() const { return state_.tWar ? state_.tWar->id : 0; }

json::object AllianceWarMod::idRequest() const { return {{"Id", warId()}}; }

// Built from the state at the time of the call; before a reading the id and stage are 0. Callers
// whose request has no guid erase it.
json::object AllianceWarMod::stageRequest() const {
    return {{"AllianceGuid", state_.allianceData.AllianceGuid.value_or("")},
            {"Id", warId()},
            {"Stage", state_.tWar ? state_.tWar->stage : 0}};
}

// Besides the war itself, a reading collects the ministers from which buildDispatch later forms
// the reserve.
void AllianceWarMod::action11651(Callback<> done) {
    // The new reading is built aside: until it is answered the screens keep reading the last one whole.
    auto next = std::make_shared<WarState>();
    next->allianceData = mod<AllianceMod>().getAllianceData();
    for (auto& m : mod<MinisterMod>().get_minister_UnLock()) {
        if (m.Lv < kEnrollLevel) continue;
        next->tMinister60.push_back(m);
    }
    // At least 16 ministers of level 60 or more are needed; 15 leave isEnroll at its default.
    const bool enrol = next->tMinister60.size() >= kEnrollMinisters;
    send(11651, {{"AllianceGuid", next->allianceData.AllianceGuid.value_or("")}},
         [this, next, enrol, done](const json::value& answer) {
             WarInfo war;
             if (enrol) war.isEnroll = true;
             fillWar(war, answerAs<WarAnswer>(answer));
             auto& archive = mod<session::ArchiveMod>();
             // Kept crusade notices belong to one round: those of round 2 are erased when round 3
             // is reported. A stored value that is not an object counts as round 0 and is erased
             // as well. A stage without a round leaves them in place.
             if (const auto* kept = archive.getLocalDataBykey("tWarCrusade"); kept && war.raceIndex) {
                 const auto round = kept->is_object() ? numIn(kept->get_object(), "raceIndex") : 0;
                 if (round != *war.raceIndex) archive.getLocalData().erase("tWarCrusade");
             }
             state_ = std::move(*next);
             state_.tWar = std::move(war);
             // Must follow the two assignments above, because getDialogue reads the period and
             // status from state_.tWar.
             state_.tWar->tDialogue = getDialogue();
             state_.tReportHistory.clear();
             done();
         });
}

void AllianceWarMod::fillWar(WarInfo& w, const WarAnswer& a) const {
    auto& data = mod<session::DataMod>();
    w.id = a.Id;
    w.stage = a.Stage;
    w.groupId = a.Group;
    w.numJoin = a.AllianceJoinNum;
    w.attackInfo = a.AttackInfo;
    w.defendInfo = a.DefendInfo;
    // The first time is the start and the second the end; a missing one leaves the default.
    if (!a.WarUTC.empty()) w.startTime = a.WarUTC[0];
    if (a.WarUTC.size() > 1) w.endTime = a.WarUTC[1];
    w.numTotal = data.getEnvCfg<std::int64_t>("AllianceWarTotalNum").value_or(0);
    // The config value is in minutes and bufferTime in seconds, so the default of 5 becomes 300.
    w.bufferTime = data.getEnvCfg<std::int64_t>("AllianceWarBufferTime").value_or(5) * 60;
    w.isJoin = a.IsJoin;
    w.isSignIn = a.IsSignIn;
    w.isOver = a.Stage == 12;
    w.notIn = a.IsJoin == 0 || a.IsSignIn == 0;
    const auto row = warStageRow(a.Stage);
    // A suspended war shows period 6 whatever its stage, and the button and status below follow
    // from that.
    w.period = a.IsSuspend == 1 ? 6 : row.period;
    w.btnId = w.period == 1 ? 1 : (w.notIn ? 3 : 2);
    w.isWarTime = row.warTime;
    const auto now = data.getNowTime();
    // Both ends are excluded: with a start of 10000 and a buffer of 300, the times 9701 to 9999
    // count.
    const bool inBuffer = w.startTime - w.bufferTime < now && now < w.startTime;
    const auto s = a.Stage;
    // While settling, period keeps its value and periodSettling is set beside it; getDialogue
    // tests that first. Stage 2 also goes back to button 1.
    if (inBuffer && (s == 2 || s == 3 || s == 6 || s == 9 || s == 12)) {
        w.periodSettling = s == 2 ? 2 : 3;
        if (s == 2) w.btnId = 1;
    }
    w.raceIndex = row.raceIndex;
    if (w.raceIndex) {
        // Round 1 gives 3^4 = 81 and num1 = 243, round 4 gives 3 and 9. The rounding guards
        // against pow returning a value just below the whole number.
        w.num2 = std::int64_t(std::llround(std::pow(3.0, double(5 - *w.raceIndex))));
        w.num1 = 3 * *w.num2;
    }
    // In period 1 the status tells signed in (1) from not (2). Later it is 1 for those who joined
    // and 2 for the others, except that in periods 2 and 3 those who did not sign in either get 3.
    w.status = 1;
    if (w.period == 1) {
        w.status = a.IsSignIn == 1 ? 1 : 2;
    } else if (a.IsJoin == 0) {
        w.status = 2;
        if (w.period == 2 || w.period == 3) w.status = a.IsSignIn == 0 ? 3 : 2;
    }
    if (a.AwardHint) {
        std::vector<WarAward> list;
        for (const auto& h : *a.AwardHint) {
            WarAward award{.level = h.Level, .rank = h.Rank, .tItem = {{12, h.AddExp}, {13, h.AddFortune}}};
            // Item 17 is listed only when the hint carries a cross score; items 12 and 13 are
            // listed for every hint.
            if (h.AddCrossScore) award.tItem.push_back({17, *h.AddCrossScore});
            list.push_back(std::move(award));
        }
        std::stable_sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return x.level < y.level; });
        w.tAward = std::move(list);
    }
    // Stage 12 is left out here, although it does count as settling above.
    w.isBtn4Cd = inBuffer && (s == 2 || s == 3 || s == 6 || s == 9);
}

// Works on the war held in state_, so it is empty before the first reading.
std::vector<std::string> AllianceWarMod::getDialogue() const {
    if (!state_.tWar) return {};
    const auto& w = *state_.tWar;
    const auto& texts = client().dictionaries();
    std::vector<std::string> out;
    if (w.periodSettling) {
        for (const char* key : {"1_1_3", "1_1_4", "2_3_2", "2_3_3"})
            out.emplace_back(texts.langFile(std::string(kDialoguePrefix) + key));
        return out;
    }
    const auto lines = texts.langSeries(std::string(kDialoguePrefix) + std::to_string(w.period) + "_" +
                                        std::to_string(w.status) + "_");
    const auto lang = client().langCode();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto n = i + 1;
        // In period 2 with status 1 the second line names the alliance from defendInfo and the
        // third the attacker from attackInfo. Without that information the line is dropped, so no
        // unfilled placeholder is shown.
        if (w.period == 2 && w.status == 1 && n == 2) {
            if (w.defendInfo)
                out.push_back(
                    frame::sharpReplace(lines[i], frame::TextArgMap{{"alliance", w.defendInfo->Alliance}}, lang));
            continue;
        }
        if (w.period == 2 && w.status == 1 && n == 3) {
            if (w.attackInfo)
                out.push_back(frame::sharpReplace(
                    lines[i], frame::TextArgMap{{"player", w.attackInfo->Role}, {"alliance", w.attackInfo->Alliance}},
                    lang));
            continue;
        }
        out.push_back(lines[i]);
    }
    return out;
}

bool AllianceWarMod::isBtnWar() const {
    if (!mod<session::RedPointMod>().getRedPoint("allianceWar")) return false;
    const auto now = client().clock().wallSeconds();
    std::int64_t offset = 0;
    // Adding the zone offset before the UTC split yields the zone's own weekday and hour; without
    // NetServices the offset stays 0.
    if (const auto* net = client().provided<session::NetServices>()) offset = net->zone.offsetAt(now);
    const auto t = frame::utcTable(now + offset);
    // The table counts Sunday as 1, so Sunday becomes 7 and Monday, its 2, becomes 1.
    const int weekday = t.wday == 1 ? 7 : t.wday - 1;  // Monday 1 to Sunday 7
    // True from Monday until Tuesday noon: Tuesday 11 gives about 2.46, Tuesday 12 gives exactly
    // 2.5 and fails. Minutes play no part.
    return double(weekday) + double(t.hour) / 24.0 < 2.5;
}

std::int64_t AllianceWarMod::getGroupId() {
    if (!state_.tWar) return 0;
    const auto& w = *state_.tWar;
    // Round 4 is answered with group 1 before the archive or the war's own group is looked at.
    if (w.raceIndex == 4) return 1;
    // A player outside the war gets the group kept in the archive, if there is one; otherwise the
    // war's groupId is used.
    if (w.notIn) {
        if (const auto* kept = mod<session::ArchiveMod>().getLocalDataBykey("tAllianceWarGroup");
            kept && kept->is_object() && kept->get_object().contains("groupId"))
            return numIn(kept->get_object(), "groupId");
    }
    return w.groupId;
}

std::int64_t AllianceWarMod::getAwardStage() const {
    return state_.tWar ? warStageRow(state_.tWar->stage).awardLevel : 0;
}

std::int64_t AllianceWarMod::checkAwardState(int kind) const {
    if (!state_.tWar) return 0;
    const auto s = state_.tWar->stage;
    const bool started = mod<session::DataMod>().getNowTime() >= state_.tWar->startTime;
    // Kinds 1 and 2 give 1 only in the settlement stages 3, 6, 9 and 12, once the start time is
    // reached. At stage 7 they give 0, while other kinds give 2 there.
    if (kind == 1 || kind == 2) return (s == 3 || s == 6 || s == 9 || s == 12) && started ? 1 : 0;
    if (s == 1) return 0;
    if (s == 2 || s == 3) return started ? 1 : 0;
    return 2;
}

std::int64_t AllianceWarMod::getGuessState() const {
    // Without a war the answer is 3, the same as the default of WarStageRow.
    return state_.tWar ? warStageRow(state_.tWar->stage).guessState : 3;
}

}  // namespace ost::modules::alliance
