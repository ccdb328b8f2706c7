// The war's state, stages and poster, its guides, prompts, red points and server lists.

#include "modules/crossWar/crossWarMod.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "frame/dictionaries.hpp"
#include "frame/tools/translate.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/crossWar/crossWarJson.hpp"
#include "modules/economy/serverDate.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/redPoint/redPointMod.hpp"

namespace ost::modules::crossWar {

using namespace cwjson;

namespace {

// The login table's name for the poster. It differs from the archive key below only in its first
// letter, so the two must not be swapped.
constexpr const char* kPosterField = "CrossWarPoster";
constexpr const char* kPosterArchive = "crossWarPoster";
constexpr const char* kGuideArchive = "crossWarGuide";

// One step of the player's result. Gate and Rank stay raw JSON because they are passed on
// unchanged to the war record.
struct ResultInfoEntry {
    std::int64_t Step = 0;
    json::value Gate;
    json::value Rank;
    std::int64_t AddExp = 0, AddFortune = 0;
};
JSON_FIELDS(ResultInfoEntry, Step, Gate, Rank, AddExp, AddFortune)

struct WinInfo {
    std::string AllianceGuid;
    std::int64_t AllianceLv = 0;
    std::string AllianceName;
    // Kept raw since it may come as a number or a text; the state action turns it into text with
    // textOf.
    json::value FlagId;
    std::string Announcement;
    json::value ServerId;
    std::string Server;
    json::value Leader, Member, IsLeaderJoined;
};
JSON_FIELDS(WinInfo, AllianceGuid, AllianceLv, AllianceName, FlagId, Announcement, ServerId, Server, Leader, Member,
            IsLeaderJoined)

struct StateAnswer {
    std::int64_t Stage = 0;
    // Flags sent as numbers. The state action counts exactly 1 as true, so 0, a missing field or
    // any other number means no.
    std::int64_t IsJoin = 0, CanJoin = 0, KingWin = 0, HasFeast = 0;
    std::int64_t StartTime = 0, EndTime = 0, FeastEndTime = 0;
    std::vector<ResultInfoEntry> ResultInfo;
    // Without a winner in the answer this stays empty, and the new war record then has no winning
    // alliance either.
    std::optional<WinInfo> AllianceWinInfo;
    std::int64_t AllianceNoOne = 0, AllAllianceNoOne = 0;
    std::string ServerListStatus;
    // An answer without a poster, or with an empty one, leaves the stored poster as it was.
    std::optional<PosterData> Poster;
};
JSON_FIELDS(StateAnswer, Stage, IsJoin, CanJoin, KingWin, HasFeast, StartTime, EndTime, FeastEndTime, ResultInfo,
            AllianceWinInfo, AllianceNoOne, AllAllianceNoOne, ServerListStatus, Poster)

}  // namespace

// A module first used after a login starts from the stored login record.
void CrossWarMod::onCreate() { fromLoginRecord(); }
void CrossWarMod::onLogin(frame::Event&) { fromLoginRecord(); }

// Runs both on creation and on each login. init comes first because it drops the poster; loading
// the poster from the login record before it would lose it again.
void CrossWarMod::fromLoginRecord() {
    init();
    // What belongs to one account and server goes with its login.
    winnerPoster_ = nullptr;
    cheer_.reset();
    hall_.reset();
    // A new login lets the poster be offered again, even if it was shown during the session
    // before.
    posterShowed_ = false;
    // The login record carries the poster of the coming or running war.
    if (auto poster = mod<session::DataMod>().getTbData<PosterData>(kPosterField); poster && !poster->empty())
        poster_ = std::move(poster);
}

// Full reset of state, scroll position and poster. Dropping the state also drops the built
// constants, the war record and the alliance copy, which are then filled again by cfg() or the
// next state answer.
void CrossWarMod::init() {
    state_ = CrossWarState{};
    scroll_ = {0, 0};
    poster_.reset();
}

// Unlike init this keeps the poster, so the checks that read only the poster, such as
// getIsShowEntrance, go on working after it.
void CrossWarMod::cleanData() {
    state_ = CrossWarState{};
    scroll_ = {0, 0};
}

// False until both times are set. These are the state record's own times, not those inside the war
// record that action18412 builds.
bool CrossWarMod::isActivity() const {
    if (!state_.startTime || !state_.endTime) return false;
    const auto now = mod<session::DataMod>().getNowTime();
    // Both ends are excluded: with a start of 100 and an end of 200, the times 101 to 199 count,
    // while 100 and 200 do not.
    return *state_.startTime < now && now < *state_.endTime;
}

// No error callback: a refusal shows its Info and changes nothing. The silent refresh (18404) is among the
// network's actions without a loading mark.
void CrossWarMod::send(std::int64_t id, json::object request, std::function<void(const json::value&)> onAnswer) {
    mod<session::NetProtocol>().action(id, std::move(request), session::AnswerCallback(std::move(onAnswer), owner()));
}

// Builds the constants on first use, so callers need not wait for a state answer. The reference
// points into state_ and must not be kept across init, cleanData or a state answer, which replace
// the constants.
CrossWarCfg& CrossWarMod::cfg() {
    if (!state_.tCfg) state_.tCfg = buildCfg(mod<session::DataMod>().getTcData<CrossWarCfgRow>(kCfgTable));
    return *state_.tCfg;
}

// Gives an empty default record until a state answer has arrived, so callers can read its fields
// without a null check. Don't hold the reference across an answer, which puts a new record in
// place.
const WarRecord& CrossWarMod::war() const {
    static const WarRecord kNone;
    return state_.tWar ? *state_.tWar : kNone;
}

// Prefers the copy taken with the last state answer and falls back to the alliance module before
// there is one. The result is "" when neither knows an alliance.
std::string CrossWarMod::allianceGuid() const {
    if (state_.allianceData && state_.allianceData->AllianceGuid) return *state_.allianceData->AllianceGuid;
    return mod<alliance::AllianceMod>().getAllianceData().AllianceGuid.value_or("");
}

// Wrapped as JSON so that it can be compared directly with a ServerId field from an answer.
json::value CrossWarMod::serverInUse() const { return json::value(mod<session::LoginMod>().getData().sid); }

std::string CrossWarMod::text(std::string_view key) const { return std::string(client().dictionaries().langFile(key)); }

std::string CrossWarMod::gateText(std::int64_t gate) const {
    return text("CrossWarScene_CrossWarScene_Text_Gate") + std::to_string(gate);
}

// An id without a settings row gives "" instead of an error.
std::string CrossWarMod::ministerName(std::int64_t id) {
    const auto* row = mod<MinisterMod>().get_minister_setting(id);
    return row ? row->Name : "";
}

// ---- The state action

void CrossWarMod::action18412(Callback<> done) {
    // Everything is replaced inside the answer's callback, so until the answer comes the screens
    // still see the former record.
    send(18412, {}, [this, done](const json::value& answer) {
        const auto a = fromJson<StateAnswer>(answer);
        // Built anew on each answer, even if cfg() has already built it.
        state_.tCfg = buildCfg(mod<session::DataMod>().getTcData<CrossWarCfgRow>(kCfgTable));
        state_.allianceData = mod<alliance::AllianceMod>().getAllianceData();
        // Refers into state_, so state_.allianceData must not be reassigned while this callback
        // still reads it.
        const auto& ally = *state_.allianceData;
        MyAlliance mine;
        mine.alliance = ally.AllianceName.value_or("");
        const auto server = mod<session::LoginMod>().getData().getServerInfo;
        mine.server = server ? server->name : "";
        mine.flagId = ally.FlagId ? std::to_string(*ally.FlagId) : "";
        state_.tMyAlliance = std::move(mine);
        // Ranks and alliance info belong to the former state and are emptied; other actions have
        // to fill them again.
        state_.tRank = {};
        state_.tAllianceInfo = {};

        WarRecord w;
        // A step counts as won (1) when its Gate is a non-empty array: [3] gives 1, while [], null
        // or a plain number gives 2. The two gains become item pairs with the ids 12 and 13.
        for (const auto& r : a.ResultInfo) {
            const auto* gates = r.Gate.if_array();
            w.tResult.push_back({.index = r.Step,
                                 .result = gates && !gates->empty() ? 1 : 2,
                                 .tGate = r.Gate,
                                 .rank = r.Rank,
                                 .tItems = {{12, r.AddExp}, {13, r.AddFortune}}});
        }
        if (a.AllianceWinInfo) {
            const auto& win = *a.AllianceWinInfo;
            w.tAlliance = WinnerAllianceInfo{.allianceGuid = win.AllianceGuid,
                                             .allianceLv = win.AllianceLv,
                                             .alliance = win.AllianceName,
                                             .flagId = textOf(win.FlagId),
                                             .announcement = win.Announcement,
                                             .serverId = win.ServerId,
                                             .server = win.Server,
                                             .tLeader = win.Leader,
                                             .tMember = win.Member,
                                             .isLeaderJoined = win.IsLeaderJoined};
        }
        // The flags below derive from the stage number, so a new stage has to be added to each of
        // these lines, to btnIndex and to settleIndex.
        w.stage = a.Stage;
        w.isJoin = a.IsJoin == 1;
        w.canJoin = a.CanJoin == 1;
        w.isFirstWin = a.KingWin == 1;
        w.isWarTime = a.Stage == 3 || a.Stage == 6;
        // One test sets both flags: stages 1 and 7 count as feast time and as the time before a
        // war.
        w.isFeastTime = w.isPre = a.Stage == 1 || a.Stage == 7;
        w.isRound1 = a.Stage == 3 || a.Stage == 4;
        // Simply the opposite of isRound1, so it also holds in stages 1, 2 and 7. Code that needs
        // the second fight must check the stage, as getIsFight2 does.
        w.isRound2 = !w.isRound1;
        w.hasFeast = a.HasFeast == 1;
        w.isTroop = a.Stage >= 3 && a.Stage <= 6;
        w.startTime = a.StartTime;
        w.endTime = a.EndTime;
        // The setting is multiplied by 60, so 5 becomes 300; a missing setting gives 0.
        w.bufferTime = mod<session::DataMod>().getEnvCfg<std::int64_t>("AllianceWarBufferTime").value_or(0) * 60;
        w.allianceNoOne = a.AllianceNoOne == 1;
        w.allAllianceNoOne = a.AllAllianceNoOne == 1;
        w.feastEndTime = a.FeastEndTime;
        // Overrides the server's IsJoin and has to run before btnIndex is chosen. The tip goes to
        // the front, so it is the first one when the next check adds its own.
        if (w.allianceNoOne) {
            w.isJoin = false;
            w.tTipKey.insert(w.tTipKey.begin(), "CrossWarScene_CrossWarScene_Prompt_AllianceNoOne");
        }
        if (w.allAllianceNoOne) {
            w.isJoin = false;
            w.tTipKey.push_back("CrossWarScene_CrossWarScene_Prompt_AllAllianceNoOne");
        }
        // Stage 2 gives 1, stages 1, 4, 5 and 7 give 4, and the remaining ones, such as 3 and 6,
        // depend on joining. For example, stage 3 with IsJoin 1 but AllianceNoOne 1 ends at 3,
        // because isJoin was cleared above.
        if (w.stage == 2)
            w.btnIndex = 1;
        else if (w.stage == 4 || w.stage == 5 || w.isPre)
            w.btnIndex = 4;
        else
            w.btnIndex = w.isJoin ? 2 : 3;
        // settleIndex is set only while the start time still lies ahead: stage 3 gives 1, stages 4
        // and 7 give 2. Otherwise it keeps its default.
        const auto now = mod<session::DataMod>().getNowTime();
        if (now < w.startTime) {
            if (w.stage == 3) w.settleIndex = 1;
            if (w.stage == 4 || w.stage == 7) w.settleIndex = 2;
        }
        // The battlefield record starts afresh with each state answer; only its title is filled
        // here.
        state_.tField = FieldRecord{};
        state_.tField.title =
            w.stage == 1 ? "CrossWarScene_PosterDialog_Text_Title" : "CrossWarScene_BattlefieldDialog_Title_Palace";
        // The record is moved away here, so whatever reads w, like the title above, must come
        // before this line.
        state_.tWar = std::move(w);
        setServerListType(a.ServerListStatus);
        // A state answer that carries the poster refreshes it.
        if (a.Poster && !a.Poster->empty()) poster_ = a.Poster;
        // Called last, so that the listener finds the war record, the list type and the poster
        // already in place.
        done();
    });
}

// ---- The poster

bool CrossWarMod::getIsNeedShowPoster() const {
    // Needs a poster, the server's wish to show it, and that it has not been shown since the last
    // login or setIsPosterShowed(false).
    return poster_ && poster_->IsShowPost.value_or(false) && !posterShowed_;
}

PosterPeriod CrossWarMod::getPosterTimeData() const {
    // Without a poster to show, the result carries only the current time, and its other fields
    // keep their defaults.
    if (!poster_ || !poster_->IsShowPost.value_or(false)) return {.TimePoint = mod<session::DataMod>().getNowTime()};
    // A copy, so the line chosen below never changes the stored poster.
    PosterPeriod out = poster_->TimePerid.value_or(PosterPeriod{});
    const std::string period = out.Period.value_or("");
    // A missing player type becomes -1, so only the rows of a fitting type or of any type can
    // match.
    const std::int64_t type = poster_->PlayerType.value_or(-1);
    struct Row {
        const char* period;
        std::int64_t type;  // -1 any
        const char* key;
    };
    static constexpr Row kRows[] = {{"WARM_UP", -1, "CrossWarScene_PosterDialog_BottomText1"},
                                    {"GET_READY", kJoinedPlayer, "CrossWarScene_PosterDialog_BottomText2"},
                                    {"GET_READY", kNoJoinedPlayer, "CrossWarScene_PosterDialog_BottomText3"},
                                    {"FIRST_WAR", kSignUpPlayer, "CrossWarScene_PosterDialog_BottomText4"},
                                    {"FIRST_WAR", kNoSignUpPlayer, "CrossWarScene_PosterDialog_BottomText5"},
                                    {"SECOND_WAR", kSignUpPlayer, "CrossWarScene_PosterDialog_BottomText6"},
                                    {"SECOND_WAR", kNoSignUpPlayer, "CrossWarScene_PosterDialog_BottomText7"}};
    // Clears whatever tips came with the period, so that a period without a row, such as TRUCE,
    // shows none.
    out.tips.reset();
    for (const auto& row : kRows)
        if (period == row.period && (row.type == -1 || row.type == type)) out.tips = row.key;
    return out;
}

// The countdown text follows the period alone, whatever the player's type. cd is the ready-made
// time text put into the "cd" placeholder; both war rounds share one line.
std::optional<std::string> CrossWarMod::getCdText(const std::string& cd) const {
    const std::string period = poster_ && poster_->TimePerid ? poster_->TimePerid->Period.value_or("") : "";
    const char* key = period == "WARM_UP"                               ? "CrossWarScene_PosterDialog_BottomText8"
                      : period == "GET_READY"                           ? "CrossWarScene_PosterDialog_BottomText9"
                      : period == "FIRST_WAR" || period == "SECOND_WAR" ? "CrossWarScene_PosterDialog_BottomText10"
                                                                        : nullptr;
    // No poster, TRUCE or an unknown period has no countdown line, and the caller gets nullopt
    // instead of an empty text.
    if (!key) return std::nullopt;
    return frame::sharpReplace(text(key), frame::TextArgMap{{"cd", cd}}, client().langCode(), &client().log());
}

// The icon depends on period and player together: joined players see it in GET_READY, signed-up
// players in the two war rounds. In WARM_UP and TRUCE nobody does.
bool CrossWarMod::isShowIconInMain() const {
    if (!poster_ || !poster_->TimePerid) return false;
    const auto period = poster_->TimePerid->Period.value_or("");
    const auto type = poster_->PlayerType.value_or(-1);
    return (type == kJoinedPlayer && period == "GET_READY") ||
           (type == kSignUpPlayer && (period == "FIRST_WAR" || period == "SECOND_WAR"));
}

// Returns the period's place in the order below, counted from 1: GET_READY gives 1 and TRUCE gives
// 3. WARM_UP or an unknown period gives nullopt, so reordering the array changes the results.
std::optional<std::int64_t> CrossWarMod::isShowCrossWar() const {
    if (!poster_ || !poster_->TimePerid || !poster_->TimePerid->Period) return std::nullopt;
    static constexpr std::array<std::string_view, 4> kOrder{"GET_READY", "FIRST_WAR", "TRUCE", "SECOND_WAR"};
    for (std::size_t i = 0; i < kOrder.size(); ++i)
        if (*poster_->TimePerid->Period == kOrder[i]) return std::int64_t(i) + 1;
    return std::nullopt;
}

bool CrossWarMod::getIsShowEntrance() const { return poster_ && !poster_->empty(); }

// Unlike isShowIconInMain this ignores the player's type; only WARM_UP, TRUCE and unknown periods
// are left out.
bool CrossWarMod::getIsShowFire() const {
    if (!poster_ || !poster_->TimePerid) return false;
    const auto period = poster_->TimePerid->Period.value_or("");
    return period == "GET_READY" || period == "FIRST_WAR" || period == "SECOND_WAR";
}

// Works in three ways: no value clears the whole record, even when a key is given; a value without
// a key replaces the record; a value with a key sets that one field and keeps the others.
void CrossWarMod::setWinnerPoster(std::optional<json::value> value, std::optional<std::string> key) {
    if (!value) {
        winnerPoster_ = nullptr;
        return;
    }
    if (!key) {
        winnerPoster_ = std::move(*value);
        return;
    }
    // A field can only be set on an object, so null or any other kind of value is replaced by an
    // empty object first.
    if (!winnerPoster_.is_object()) winnerPoster_ = json::object{};
    winnerPoster_.get_object()[*key] = std::move(*value);
}

// Returns a copy. A missing key and a stored null look the same to the caller: both give null.
json::value CrossWarMod::getWinnerPoster(std::string_view key) const {
    const auto* o = winnerPoster_.if_object();
    const auto* v = o ? o->if_contains(key) : nullptr;
    return v ? *v : json::value();
}

// Not symmetrical: true adds isShow beside the other fields, while false drops the whole winner
// poster.
void CrossWarMod::setIsShowPoster(bool flag) {
    if (flag)
        setWinnerPoster(json::value(true), "isShow");
    else
        winnerPoster_ = nullptr;
}

// Notes in the archive that the poster of this war has been asked for, which getNeedReqPoster then
// reads. The notes are kept per war id, so a new war starts without one.
void CrossWarMod::setNeedReqPoster() {
    if (!poster_) return;
    auto& archive = mod<session::ArchiveMod>();
    auto& local = archive.getLocalData();
    auto* map = local.if_contains(kPosterArchive);
    // A missing or malformed entry is replaced by an empty object, and the pointer is then looked
    // up again, as the old one is null or refers to the value just overwritten.
    if (!map || !map->is_object()) {
        local[kPosterArchive] = json::object{};
        map = local.if_contains(kPosterArchive);
    }
    // textOf gives the id 7 and the text "7" the same key, so marking and looking up agree however
    // the id arrives.
    map->get_object()[textOf(poster_->CrossWarId)] = 1;
    archive.save();
}

// 1 means the poster of the current war still has to be asked for; 0 means that it was marked
// already or that there is no poster.
std::int64_t CrossWarMod::getNeedReqPoster() {
    if (!poster_) return 0;
    const auto* map = mod<session::ArchiveMod>().getLocalDataBykey(kPosterArchive);
    if (map && map->is_object() && map->get_object().contains(textOf(poster_->CrossWarId))) return 0;
    return 1;
}

// ---- Guides

json::object& CrossWarMod::guides() {
    auto& local = mod<session::ArchiveMod>().getLocalData();
    // The five guides start at 0, meaning not shown. The object is created on first use, which is
    // why the getters that call this are not const.
    auto* g = local.if_contains(kGuideArchive);
    if (!g || !g->is_object()) {
        local[kGuideArchive] = json::object{
            {"dispatchGuide", 0}, {"fightGuide", 0}, {"fightGuide2", 0}, {"watchGuide", 0}, {"feastGuide", 0}};
        g = local.if_contains(kGuideArchive);
    }
    return g->get_object();
}

namespace {
// A guide counts as unseen when its field is missing or reads as 0. A value that cannot be read as
// an integer counts as seen, so its guide stays hidden.
bool unseen(const json::object& guides, std::string_view field) {
    const auto* v = guides.if_contains(field);
    std::int64_t n = 0;
    return !v || (jsondetail::readInteger(*v, n) && n == 0);
}
}  // namespace

void CrossWarMod::markGuide(const std::string& field) {
    guides()[field] = 1;
    mod<session::ArchiveMod>().save();
}

// Depends on the archive alone, while the other guides also need their moment in the war.
bool CrossWarMod::getIsShowDispatchGuide() { return unseen(guides(), "dispatchGuide"); }
bool CrossWarMod::getIsFight() const { return war().isRound1 && war().isJoin; }
bool CrossWarMod::getIsShowFightGuide() { return getIsFight() && unseen(guides(), "fightGuide"); }
// Tests the stages itself, because isRound2 is also true outside the second round.
bool CrossWarMod::getIsFight2() const { return (war().stage == 5 || war().stage == 6) && war().isJoin; }
bool CrossWarMod::getIsShowFight2Guide() { return getIsFight2() && unseen(guides(), "fightGuide2"); }
bool CrossWarMod::getIsWatch() const { return !war().isJoin; }
bool CrossWarMod::getIsShowWatchGuide() { return getIsWatch() && unseen(guides(), "watchGuide"); }
// getIsWinner may have no answer yet, and that counts as not winning here.
bool CrossWarMod::getIsFeast() { return war().isFeastTime && getIsWinner().value_or(false); }
bool CrossWarMod::getIsShowFeastGuide() { return getIsFeast() && unseen(guides(), "feastGuide"); }
// The counterpart of getIsFeast during feast time. A winner not yet known also lands here, so this
// guide holds until the winner is known.
bool CrossWarMod::getIsBlockGuide() { return war().isFeastTime && !getIsWinner().value_or(false); }

// ---- Daily prompts

bool CrossWarMod::getPromptStatus(int index) {
    // The index counts from 1, so 1 to 6 are valid, while 0 or 7 gives false without touching the
    // archive.
    if (index < 1 || index > int(kPromptKeys.size())) return false;
    const auto stored = mod<session::ArchiveMod>().get<std::string>(kPromptKeys[std::size_t(index - 1)]);
    const auto& data = mod<session::DataMod>();
    // Compares the first ten characters of the server's date text with the stored ones. A mark
    // therefore lapses by itself once that text changes, and nothing has to clear it.
    const auto today = serverDateText(data.getNowTime(), data.record().TimeZone.value_or(0)).substr(0, 10);
    return stored && *stored == today;
}

void CrossWarMod::setPromptStatus(int index, bool flag) {
    if (index < 1 || index > int(kPromptKeys.size())) return;
    auto& local = mod<session::ArchiveMod>().getLocalData();
    const char* key = kPromptKeys[std::size_t(index - 1)];
    // Switching a prompt's mark off removes the key, so getPromptStatus finds nothing and returns
    // false.
    if (!flag) {
        local.erase(key);
        return;
    }
    const auto& data = mod<session::DataMod>();
    // Must cut the text in the same way and use the same time zone as getPromptStatus, or the two
    // would never match.
    local[key] = serverDateText(data.getNowTime(), data.record().TimeZone.value_or(0)).substr(0, 10);
}

// ---- Red points

bool CrossWarMod::redPoint(std::string_view key) const { return mod<session::RedPointMod>().getRedPoint(key); }

bool CrossWarMod::isShowRankRedPoint() const {
    return redPoint("CrossWarPersonalDamageRank") || redPoint("CrossWarAllianceScoreRank") ||
           redPoint("CrossWarGateAwardRank");
}
bool CrossWarMod::isShowAchieveRedPoint() const {
    return redPoint("CrossWarAchievementSingle") || redPoint("CrossWarAchievementAlliance");
}
bool CrossWarMod::isShowInspireOrAwardRedPoint() const {
    return redPoint("CrossWarCheerAward") || redPoint("CrossWarCheerFull");
}
// Includes the cheering points, so a new cheering point added to isShowInspireOrAwardRedPoint
// lights this button and the entrance as well.
bool CrossWarMod::isShowBtnRedPoint() const {
    return redPoint("CrossWar") || redPoint("CrossWarNewFeast") || redPoint("CrossWarFeastHasReward") ||
           redPoint("CrossWarVitalityFull") || isShowInspireOrAwardRedPoint();
}
// The entrance lights up when any of the three groups does. A point missing from all of them would
// show inside the war but not on its entrance.
bool CrossWarMod::isShowCorssWarEnter() const {
    return isShowRankRedPoint() || isShowAchieveRedPoint() || isShowBtnRedPoint();
}

// ---- Server and alliance lists

std::optional<std::string> CrossWarMod::getNameByServerListType(const std::string& type, std::string_view field) {
    // A known type with an unknown field falls through to the end and gives nullopt, just like an
    // unknown type.
    if (type == "CERTIFICATED") {
        if (field == "text") return "CrossWarScene_CrossWarScene_Btn_CertificatedList";
        if (field == "btn") return "btnCertificatedList";
        if (field == "tips") return "CrossWarScene_ServerListDialog_Text1";
    }
    if (type == "JOINED") {
        if (field == "text") return "CrossWarScene_CrossWarScene_Btn_MatchList";
        if (field == "btn") return "btnJoined_List";
        if (field == "tips") return "CrossWarScene_ServerListDialog_Text2";
    }
    return std::nullopt;
}

bool CrossWarMod::getIsOursServer(const json::value& entry) const {
    const auto* o = entry.if_object();
    const auto* id = o ? o->if_contains("ServerId") : nullptr;
    // Value and type alike: the server in use is held as text.
    return id && *id == serverInUse();
}

// Only object values count: {"1": {}, "2": null} gives 1.
std::int64_t CrossWarMod::countByServerData(const json::object& map) {
    return std::count_if(map.begin(), map.end(), [](const auto& kv) { return kv.value().is_object(); });
}

// Puts the player's own server first and keeps the order of the others. Given A, own, B, own, the
// result is own, A, B: a repeated own entry is left out. No list empties the stored one.
void CrossWarMod::setServerList(std::optional<json::array> list) {
    serverList_.clear();
    if (!list) return;
    bool ownFound = false;
    for (const auto& e : *list)
        if (getIsOursServer(e) && !ownFound) {
            serverList_.push_back(e);
            ownFound = true;
        }
    for (const auto& e : *list)
        if (!getIsOursServer(e)) serverList_.push_back(e);
}

// Replaces the server list and the own alliance's info together. A field that is missing or of the
// wrong kind empties its record, so nothing of an earlier answer remains.
void CrossWarMod::action18435(Callback<const json::value&> done) {
    send(18435, {}, [this, done](const json::value& answer) {
        const auto* o = answer.if_object();
        const auto* list = o ? o->if_contains("ServerList") : nullptr;
        setServerList(list && list->is_array() ? std::optional(list->get_array()) : std::nullopt);
        const auto* mine = o ? o->if_contains("MyAllianceInfo") : nullptr;
        setMyAllianceInfo(mine && mine->is_object() ? std::optional(mine->get_object()) : std::nullopt);
        // The listener gets the raw answer after both records are stored, so it may also read them
        // through the getters.
        done(answer);
    });
}

// Only the latest list is kept, without its server id, so asking for another server replaces it
// and the caller has to remember which one it asked for.
void CrossWarMod::action18436(const json::value& serverId, Callback<const json::value&> done) {
    send(18436, {{"SeeId", serverId}}, [this, done](const json::value& answer) {
        const auto* o = answer.if_object();
        const auto* list = o ? o->if_contains("AllianceList") : nullptr;
        setAllianceList(list && list->is_array() ? std::optional(list->get_array()) : std::nullopt);
        done(answer);
    });
}

}  // namespace ost::modules::crossWar
