/*
 * Joins two compiled tables, the language dictionaries and the registered adapters into one
 * configuration per team activity, and answers lookups and sends team requests from it.
 * `initTeamData` has to run first: until then every activity type is unknown, lookups give null or
 * nothing, and `teamCallActionFunc` sends nothing. Configurations are addressed by an index that
 * starts at 1, with 0 for an unknown type. A request sent through `actionTeam` lets the activity's
 * hint handler see the answer before the caller does.
 */
#include "modules/activities/teamActivity.hpp"

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

// The members from `txtBtn` onwards are dictionary keys that `initTeamData` turns into texts; the
// paths and score names before them are copied as they stand. Rows are filled by position, so a
// member added in the middle shifts every value after it.
struct EntryRow {
    std::int64_t activityType, ruleId;
    const char *bgPath, *chatIconPath, *iconPath, *teamScore, *personScore;
    bool ignoreVoyageStatus, isNeedPower, isShowPower;
    int txtType;
    const char *txtBtn, *awardTip, *defaultDec, *inviteTip, *inviteTip2, *inviteTip3, *powerText;
};

// The row order sets the index of each activity: 50000 gets 1 and 70000 gets 2.
constexpr EntryRow kEntries[] = {
    {50000, 32, "assets/unpack/card/fight_pirates/1.jpg", "card_15_4.png", "start_voyage", "icon3", "icon3", false,
     true, false, 2, "FightPirateScene_FightPirateScene_Btn4", "FightPirateScene_FightPirateScene_Tip8",
     "FightPirateScene_CreateTeamDialog_Tip4", "FightPirateScene_InviteListDialog_Txt2",
     "ChatScene_ChatDialog_Text_InviteFleet", "ChatScene_ChatDialog_Text_FleetInfo",
     "FightPirateScene_ApplyListDialog_Txt2"},
    {70000, 39, "assets/unpack/card/horserace/1.jpg", "card_15_5.png", "start_race", "icon9", "icon8", true, false,
     true, 1, "HorseRaceScene_MyTeamScene_Tip1", "HorseRaceScene_HorseRaceScene_Tip1",
     "HorseRaceScene_CreateTeamDialog_Tip1", "HorseRaceScene_InviteListDialog_Txt",
     "HorseRaceScene_InviteListDialog_Txt2", "HorseRaceScene_InviteListDialog_Txt3", "Public_Power"},
};

// Key of the team screens, then its dictionary key in set 1 (horse race) and in set 2 (fleet). There is no tip21.
constexpr const char* kTexts[][3] = {
    {"createTeam", "Public_Team_Create", "FightPirateScene_TeamListDialog_Btn1"},
    {"teamName", "Public_Team_Name", "FightPirateScene_CreateTeamDialog_Txt1"},
    {"declaration", "Public_Team_Declaration", "FightPirateScene_CreateTeamDialog_Txt2"},
    {"defaultName", "Public_Team_DefaultName", "FightPirateScene_CreateTeamDialog_Tip1"},
    {"titleName", "Public_Team_List", "FightPirateScene_FightPirateScene_Btn2"},
    {"txtMyTeam", "Public_Team_MyTeam", "FightPirateScene_FightPirateScene_Btn3"},
    {"tip1", "Public_Team_Tip1", "FightPirateScene_CreateTeamDialog_Tip2"},
    {"tip2", "Public_Team_Tip2", "FightPirateScene_CreateTeamDialog_Tip7"},
    {"tip3", "Public_Team_Tip3", "FightPirateScene_CreateTeamDialog_Tip8"},
    {"tip4", "Public_Team_Tip4", "FightPirateScene_TeamListDialog_Tip9"},
    {"tip5", "Public_Team_Tip5", "FightPirateScene_TeamListDialog_Tip1"},
    {"tip6", "Public_Team_Tip6", "FightPirateScene_TeamListDialog_Tip2"},
    {"tip7", "Public_Team_Tip7", "FightPirateScene_TeamListDialog_Tip7"},
    {"tip8", "Public_Team_Tip8", "FightPirateScene_InviteListDialog_Tip1"},
    {"tip9", "Public_Team_Tip9", "FightPirateScene_TeamListDialog_Txt3"},
    {"tip10", "Public_Team_Tip14", "FightPirateScene_TeamListDialog_Tip5"},
    {"tip11", "Public_Team_Tip15", "FightPirateScene_TeamListDialog_Tip6"},
    {"tip12", "Public_Team_Tip13", "FightPirateScene_MyTeamDialog_Tip6"},
    {"tip13", "Public_Team_Tip10", "FightPirateScene_MyTeamDialog_Tip8"},
    {"tip14", "Public_Team_Tip11", "FightPirateScene_MyTeamDialog_Tip9"},
    {"tip15", "Public_Team_Tip12", "FightPirateScene_MyTeamDialog_Tip11"},
    {"tip16", "Public_Team_Tip16", "FightPirateScene_MyTeamDialog_Tip12"},
    {"tip17", "Public_Team_Tip17", "FightPirateScene_MyTeamDialog_Tip13"},
    {"tip18", "Public_Team_Tip18", "FightPirateScene_MyTeamDialog_Tip14"},
    {"tip19", "Public_Team_Tip19", "FightPirateScene_InviteTip2"},
    {"tip20", "Public_Team_Tip20", "FightPirateScene_InviteTip5"},
    {"tip22", "Public_Team_Tip22", "FightPirateScene_InviteListDialog_Txt1"},
    {"tip23", "Public_Team_Tip23", "ChatScene_ChatDialog_Text_JoinFleet"},
    {"tip24", "Public_Team_Tip24", "ChatScene_ChatDialog_Text_LeaveFleet"},
    {"tip25", "Public_Team_Tip25", "ChatScene_ChatDialog_Text_CreateFleet"},
    {"tip26", "Public_Team_Tip26", "ChatScene_ChatDialog_Text_ClickToJoinFleet"},
    {"tip27", "Public_Team_Tip27", "Ui_ActivityUi_Text_Reward_Team"},
    {"tip28", "Public_Team_Tip28", "Ui_ActivityUi_Text_TeamRank"},
    {"tip29", "Public_Team_Tip29", "FightPirateScene_FightPirateScene_Tip4"},
    {"tip30", "Public_Team_Tip30", "FightPirateScene_FightPirateScene_Tip5"},
    {"tip31", "Public_Team_Tip31", "FightPirateScene_MyTeamDialog_Txt2"},
    {"tip32", "Public_Team_Tip32", "FightPirateScene_MyTeamDialog_Txt3"},
    {"tip33", "Public_Team_Tip33", "FightPirateScene_SeaAreaDetailDialog_Txt5"},
    {"tip34", "Public_Team_Tip34", "FightPirateScene_MyTeamDialog_Txt1"},
    {"tip35", "Public_Team_Tip35", "FightPirateScene_MyTeamDialog_Tip3"},
    {"tip36", "Public_Team_Tip36", "Public_Team_Tip36"},
    {"tip37", "Public_Team_Tip37", "Public_Team_Tip37"},
};

}  // namespace

// Covers both a null pointer and a value that cannot be read as an integer, so it can take the
// result of `teamField` directly.
std::int64_t teamNumber(const json::value* v, std::int64_t fallback) {
    std::int64_t n = 0;
    return v && jsondetail::readInteger(*v, n) ? n : fallback;
}

// Accepts null and returns null for a non-object or a missing key, so calls can be nested without
// checks in between. The result points into the value passed in and lives no longer than it.
const json::value* teamField(const json::value* v, std::string_view key) {
    const auto* o = v ? v->if_object() : nullptr;
    return o ? o->if_contains(key) : nullptr;
}

// Clears and rebuilds everything, so a repeated call leaves no doubled entries. The texts are
// copied in the language current at the time of the call and do not follow a later change by
// themselves.
void TeamActivityMod::initTeamData() {
    const auto& texts = client().dictionaries();
    const auto text = [&](const char* key) { return std::string(texts.langFile(key)); };
    for (int set = 0; set < 2; ++set) {
        txts_[set].clear();
        // Column 0 is the lookup key, so set 0 reads column 1 and set 1 reads column 2.
        for (const auto& row : kTexts) txts_[set][row[0]] = text(row[set + 1]);
    }
    const auto& adapters = frame::registered<TeamActivityKinds>(client()).byKind;
    cfgs_.clear();
    typeToIndex_.clear();
    for (const auto& row : kEntries) {
        TeamActivityCfg cfg;
        // Assigns just the adapter base of the configuration; the plain fields follow from the
        // table row. An activity with no registered adapters keeps the default ones, which is why
        // `actionTeam` tests the hint handler before calling it.
        if (auto it = adapters.find(row.activityType); it != adapters.end())
            static_cast<TeamActivityAdapters&>(cfg) = it->second(client());
        cfg.activityType = row.activityType;
        cfg.ruleId = row.ruleId;
        cfg.bgPath = row.bgPath;
        cfg.chatIconPath = row.chatIconPath;
        cfg.iconPath = row.iconPath;
        cfg.teamScore = row.teamScore;
        cfg.personScore = row.personScore;
        cfg.ignoreVoyageStatus = row.ignoreVoyageStatus;
        cfg.isNeedPower = row.isNeedPower;
        cfg.isShowPower = row.isShowPower;
        cfg.txtType = row.txtType;
        cfg.txtBtn = text(row.txtBtn);
        cfg.awardTip = text(row.awardTip);
        cfg.defaultDec = text(row.defaultDec);
        cfg.inviteTip = text(row.inviteTip);
        cfg.inviteTip2 = text(row.inviteTip2);
        cfg.inviteTip3 = text(row.inviteTip3);
        cfg.powerText = text(row.powerText);
        cfgs_.push_back(std::move(cfg));
        // Taken after the push, so the size is the new entry's index counted from 1, and 0 stays
        // free to mean unknown.
        typeToIndex_[std::to_string(row.activityType)] = int(cfgs_.size());
    }
}

// Index 1 is element 0. Zero and negative values are rejected before the cast to an unsigned type,
// where a negative one would turn into a huge number. The pointer is valid until `initTeamData`
// runs again.
const TeamActivityCfg* TeamActivityMod::entryAt(int index) const {
    return index >= 1 && std::size_t(index) <= cfgs_.size() ? &cfgs_[std::size_t(index - 1)] : nullptr;
}

int TeamActivityMod::indexOf(std::int64_t activityType) const {
    const auto it = typeToIndex_.find(std::to_string(activityType));
    return it == typeToIndex_.end() ? 0 : it->second;
}

// Needs no check of its own: an unknown type gives index 0, for which `entryAt` returns null.
const TeamActivityCfg* TeamActivityMod::entryOf(std::int64_t activityType) const {
    return entryAt(indexOf(activityType));
}

std::string TeamActivityMod::teamTxt(const TeamActivityCfg& cfg, std::string_view key) const {
    // `txtType` 2 picks the second set, and every other value falls back to the first.
    const auto& set = txts_[cfg.txtType == 2 ? 1 : 0];
    const auto it = set.find(key);
    return it == set.end() ? std::string() : it->second;
}

// `txtKey` takes precedence: when it is given, `teamKey` is not looked at, even if the text key is
// unknown. Unlike `teamTxt`, a missing key gives nullopt, so the caller can tell it from an empty
// text.
std::optional<std::string> TeamActivityMod::getTeamTxtByType(std::int64_t activityType,
                                                             std::optional<std::string_view> txtKey,
                                                             std::optional<std::string_view> teamKey) const {
    const auto* cfg = entryOf(activityType);
    if (!cfg) return std::nullopt;
    if (txtKey) {
        const auto& set = txts_[cfg->txtType == 2 ? 1 : 0];
        const auto it = set.find(*txtKey);
        if (it == set.end()) return std::nullopt;
        return it->second;
    }
    if (!teamKey) return std::nullopt;
    // Holds pointers, so that only the matching string is copied. Just the string members can be
    // asked for by name; numbers and booleans such as `ruleId` give nullopt.
    const std::pair<std::string_view, const std::string*> fields[] = {
        {"bgPath", &cfg->bgPath},         {"chatIconPath", &cfg->chatIconPath}, {"iconPath", &cfg->iconPath},
        {"teamScore", &cfg->teamScore},   {"personScore", &cfg->personScore},   {"txtBtn", &cfg->txtBtn},
        {"awardTip", &cfg->awardTip},     {"defaultDec", &cfg->defaultDec},     {"inviteTip", &cfg->inviteTip},
        {"inviteTip2", &cfg->inviteTip2}, {"inviteTip3", &cfg->inviteTip3},     {"powerText", &cfg->powerText},
    };
    for (const auto& [name, value] : fields)
        if (name == *teamKey) return *value;
    return std::nullopt;
}

const TcTeamCfgRow* TeamActivityMod::teamRule(std::int64_t activityType) {
    return mod<session::DataMod>().findTcRow<TcTeamCfgRow>("TcTeamCfg", {{"ActivityType", activityType}});
}

// Gives the seconds left until a player who quit may join again. With a wait of 7200, a quit at
// 1000 and the time now 5000, 3200 remain; zero or less means the wait is over. An activity
// without a rule row counts as having no wait.
std::int64_t TeamActivityMod::judgeJoinCd(std::int64_t activityType, std::int64_t quitTime) {
    const auto* rule = teamRule(activityType);
    const std::int64_t cd = rule ? rule->JoinCD : 0;
    return cd + quitTime - mod<session::DataMod>().getNowTime();
}

std::string TeamActivityMod::fill(std::string_view text, const frame::TextArgMap& args) const {
    return frame::sharpReplace(text, args, client().langCode(), &client().log());
}

std::string TeamActivityMod::joinCdText(const TeamActivityCfg& cfg, std::int64_t left) {
    const auto* rule = teamRule(cfg.activityType);
    // Integer division drops a started hour, so a wait of 5400 seconds is shown as 1.
    const std::int64_t hours = rule ? rule->JoinCD / 3600 : 0;
    // The hook may be unset, in which case the remaining time appears as a plain number of
    // seconds.
    const auto& formatTime = session::sessionHooks(client()).formatTime;
    return fill(teamTxt(cfg, "tip4"),
                frame::TextArgMap{{"num", hours}, {"time", formatTime ? formatTime(left, 48) : std::to_string(left)}});
}

// Puts the hint handler between the answer and `done`. The owner is read first because `done` is
// moved into the lambda, and the new callback must belong to the same owner.
void TeamActivityMod::actionTeam(std::int64_t actionId, json::object request, Answer done, TeamHintHandler hint) {
    const Owner owner = done.owner();
    mod<session::NetProtocol>().action(actionId, std::move(request),
                                       session::AnswerCallback(
                                           [hint = std::move(hint), done = std::move(done)](const json::value& answer) {
                                               // The handler gets null when the answer has no
                                               // `HintData`. Only a result of true ends the
                                               // handling here; false and nullopt both let the
                                               // answer through to `done`.
                                               if (hint && hint(teamField(&answer, "HintData")).value_or(false)) return;
                                               done(answer);
                                           },
                                           owner));
}

// Finds the hint handler from the request's own `ActivityType`, so callers need not pass one. The
// type has to be read before the request is moved on.
void TeamActivityMod::teamCallActionFunc(std::int64_t actionId, json::object request, Answer done) {
    std::int64_t type = 0;
    if (const auto* t = request.if_contains("ActivityType")) jsondetail::readInteger(*t, type);
    const auto* cfg = entryOf(type);
    // With a missing, unreadable or unknown type nothing is sent, and `done` is never called.
    if (!cfg) return;
    actionTeam(actionId, std::move(request), std::move(done), cfg->dealHintData);
}

// Goes straight to the network module, so this answer does not pass through the activity's hint
// handler. The same holds for `action12815` below, which adds the rank type to the request.
void TeamActivityMod::action12814(const json::value& activityId, std::int64_t activityType, Answer done) {
    mod<session::NetProtocol>().action(12814, {{"ActivityId", activityId}, {"ActivityType", activityType}},
                                       std::move(done));
}

void TeamActivityMod::action12815(const json::value& activityId, std::int64_t activityType, std::int64_t rankType,
                                  Answer done) {
    mod<session::NetProtocol>().action(
        12815, {{"ActivityId", activityId}, {"ActivityType", activityType}, {"RankType", rankType}}, std::move(done));
}

}  // namespace ost::modules
