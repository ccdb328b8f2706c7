// The battlefield: fortresses, restores, attacks, crusades, the own alliance's fortress and the reports.

#include <algorithm>
#include <cmath>

#include "frame/client.hpp"
#include "frame/tools/translate.hpp"
#include "modules/alliance/allianceWarJson.hpp"
#include "modules/alliance/allianceWarMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules::alliance {

using namespace warjson;

namespace {

// Sends the battlefield requests and turns the answers into the state_ members that hold the
// field, the last fight, the own alliance, the group list and the group reports. An answer is
// decoded into plain wire structs first, then a new value is built and moved into state_ before
// the callback runs. action11661 should come first: it fills state_.tField, which action11663
// changes in place and action11665 needs to send anything at all. It needs state_.tWar in turn.
// The methods at the end remember which reports and crusades were already handled, by a number
// made of time and position.
constexpr std::int64_t kCounterBag = 707;
// Replaces a FlagId of 0 when a fortress is built.
constexpr std::int64_t kDefaultFlag = 1001;

// Counts from 1, so the second guid gives 2 and no valid position is 0. A guid that is not in the
// list gives nullopt, and of duplicates the first one counts.
std::optional<std::int64_t> positionIn(const std::vector<std::string>& guids, const std::string& guid) {
    for (std::size_t i = 0; i < guids.size(); ++i)
        if (guids[i] == guid) return std::int64_t(i + 1);
    return std::nullopt;
}

}  // namespace

namespace {

// Raw form of one fortress. A 0 in FlagId or LastWinner means that there is none, and action11661
// then falls back to fixed values.
struct FortressWire {
    std::string AllianceGuid, Name;
    std::int64_t Rank = 0, IsAI = 0, BloodPer = 0, FlagId = 0, LastWinner = 0;
};
JSON_FIELDS(FortressWire, AllianceGuid, Name, Rank, IsAI, BloodPer, FlagId, LastWinner)

struct CounsellorWire {
    std::int64_t CounsellorId = 0, Fight = 0, Action = 0, ActionSilverTimes = 0, ActionGoldTimes = 0;
    std::string ActionTime;
};
JSON_FIELDS(CounsellorWire, CounsellorId, Fight, Action, ActionSilverTimes, ActionGoldTimes, ActionTime)

struct AttackRecordWire {
    std::string Role, Alliance, DefendAlliance, Guid, DefendGuid;
    std::int64_t Damage = 0, Result = 0, IsInvasion = 0, UTC = 0;
};
JSON_FIELDS(AttackRecordWire, Role, Alliance, DefendAlliance, Guid, DefendGuid, Damage, Result, IsInvasion, UTC)

struct InvasionWire {
    std::string Guid;
    std::int64_t UTC = 0;
};
JSON_FIELDS(InvasionWire, Guid, UTC)

struct FieldAnswer {
    std::vector<FortressWire> GroupData;
    std::vector<CounsellorWire> CounsellorData;
    std::vector<AttackRecordWire> AttackRecord;
    std::vector<InvasionWire> InvasionRecord;
};
JSON_FIELDS(FieldAnswer, GroupData, CounsellorData, AttackRecord, InvasionRecord)

}  // namespace

// The first row that matches both type and count gives the price. Without such a row the result is
// 0, which callers can't tell from a price of 0.
std::int64_t AllianceWarMod::restorePrice(std::int64_t type, std::int64_t count) const {
    for (const auto& r : mod<session::DataMod>().getTcData<WarRestoreRow>(kWarRestoreTable))
        if (r.Type == type && r.Count == count) return r.ConsumeNum;
    return 0;
}

// Prices are those of the next purchase, hence the + 1. Silver stays at the fifth step: a
// silverCount of 7 still looks up 5. Diamonds stop after the sixth: a diamondCount of 5 looks up
// 6, but 6 looks up count 0, which costs 0 unless the table has such a row.
void AllianceWarMod::fillMinisterPrices(FieldMinister& m) const {
    m.reachSilverLimit = m.silverCount >= m.silverLimit;
    m.numSilver = restorePrice(1, std::min<std::int64_t>(m.silverCount + 1, 5));
    m.numDiamond = restorePrice(2, m.diamondCount + 1 > 6 ? 0 : m.diamondCount + 1);
}

// Loads the field of the given group, or of the war's own group if none is given, and replaces
// state_.tField as a whole. Ministers, reports and crusades are derived from the same answer, so
// their positions fit the fortress order stored with them.
void AllianceWarMod::action11661(std::optional<std::int64_t> groupId, bool notLoading, Callback<> done) {
    const auto group = groupId ? *groupId : (state_.tWar ? state_.tWar->groupId : 0);
    auto request = stageRequest();
    request["Group"] = group;
    send(
        11661, std::move(request),
        [this, group, done](const json::value& answer) {
            // The war can be gone by the time the answer arrives. Nothing is stored then and done
            // is not called.
            if (!state_.tWar) return;
            const auto a = answerAs<FieldAnswer>(answer);
            const auto& w = *state_.tWar;
            auto& data = mod<session::DataMod>();
            const auto myGuid = state_.allianceData.AllianceGuid.value_or("");
            FieldData f{.num1 = w.num1,
                        .num2 = w.num2,
                        .raceIndex = w.raceIndex,
                        .endTime = w.endTime,
                        .isWarTime = w.isWarTime,
                        .isMine = !w.notIn,
                        .groupId = group};
            // Points into the field that is still stored, so it may be read only until
            // state_.tField is replaced below.
            const auto* former = state_.tField ? &state_.tField->tFortress : nullptr;
            // This loop must finish before reports and crusades are read: positionIn looks their
            // guids up in the tGuid list filled here.
            for (std::size_t i = 0; i < a.GroupData.size(); ++i) {
                const auto& g = a.GroupData[i];
                f.tGuid.push_back(g.AllianceGuid);
                // cityId is chosen in order: an AI fortress gets 5 even if it has a LastWinner,
                // otherwise a nonzero LastWinner is used, and 4 is left for the rest. IsAI 0 with
                // LastWinner 2 gives 2.
                FieldFortress t{.allianceGuid = g.AllianceGuid,
                                .name = g.Name,
                                .rank = g.Rank,
                                .isAI = g.IsAI,
                                .percent = g.BloodPer,
                                .flagId = std::to_string(g.FlagId == 0 ? kDefaultFlag : g.FlagId),
                                .cityId = g.IsAI == 1 ? 5 : (g.LastWinner != 0 ? g.LastWinner : 4),
                                .isMine = g.AllianceGuid == myGuid};
                // The former rank is that of the same alliance: another group's field says nothing of it.
                if (former && i < former->size() && (*former)[i].allianceGuid == g.AllianceGuid)
                    t.formerRank = (*former)[i].rank;
                // Lifts the own fortress to field level, where action11664 reads cityId and
                // action11665 reads the alliance name without searching again. A field without the
                // own alliance leaves these members unset here.
                if (t.isMine) f.cityId = t.cityId, f.percent = t.percent, f.alliance = t.name;
                f.tFortress.push_back(std::move(t));
            }
            // A missing setting falls back to 0 for strength and crusade, but to 5 for the silver
            // limit.
            const auto strengthAll = data.getEnvCfg<std::int64_t>("AllianceWarStrengthLimit").value_or(0);
            const auto silverLimit = data.getEnvCfg<std::int64_t>("AllianceWarSilverLimit").value_or(5);
            const auto crusade = data.getEnvCfg<std::int64_t>("AllianceWarDiamondCrusade").value_or(0);
            const auto& dateToSec = session::sessionHooks(client()).dateToSec;
            for (const auto& c : a.CounsellorData) {
                FieldMinister m{.id = c.CounsellorId,
                                .power = c.Fight,
                                .strengthCur = c.Action,
                                .strengthAll = strengthAll,
                                .silverCount = c.ActionSilverTimes,
                                .diamondCount = c.ActionGoldTimes,
                                .silverLimit = silverLimit,
                                .diamondCrusade = crusade};
                // The hook may be unset and the time may be empty; both give 0, and endTime is
                // then just the window length.
                m.actionTime = dateToSec && !c.ActionTime.empty() ? dateToSec(c.ActionTime) : 0;
                m.endTime = m.actionTime + kActionWindowSeconds;
                // Needs the counts and silverLimit set above, as the prices and the limit flag are
                // computed from them.
                fillMinisterPrices(m);
                f.tMinister.push_back(m);
            }
            // Result is moved to another numbering: 0 becomes 1, 1 becomes 2, and 2 becomes 4. An
            // attacker without a role is shown as AI, and a guid outside this group leaves its
            // index empty.
            for (const auto& r : a.AttackRecord)
                f.tReport.push_back({.player = r.Role.empty() ? "AI" : r.Role,
                                     .alliance = r.Alliance,
                                     .enemy = r.DefendAlliance,
                                     .damage = r.Damage,
                                     .status = r.Result == 2 ? 4 : r.Result + 1,
                                     .index1 = positionIn(f.tGuid, r.Guid),
                                     .index2 = positionIn(f.tGuid, r.DefendGuid),
                                     .isInvasion = r.IsInvasion == 1,
                                     .time = r.UTC});
            // Read once, so that all crusades of this answer are measured against the same moment.
            const auto now = data.getNowTime();
            for (const auto& r : a.InvasionRecord) {
                // Here endTime is the time left in milliseconds, not a point in time: with 90
                // seconds to go it is 90000, and it turns negative once the crusade is over.
                WarCrusade c{.endTime = (r.UTC + kCrusadeSeconds - now) * 1000,
                             .index1 = positionIn(f.tGuid, r.Guid),
                             .time = r.UTC};
                // tCrusadeRaw keeps each crusade of the answer, while tCrusade leaves out those
                // that logCrusade has already recorded.
                f.tCrusadeRaw.push_back(c);
                if (!isCrusadeShown(c)) f.tCrusade.push_back(c);
            }
            // Comes last because former still points into the old field. The ranks stored now are
            // what the next load compares with.
            state_.tField = std::move(f);
            done();
        },
        {}, notLoading);
}

// Restores a minister's strength. Type 1 pays with silver and any other type counts as diamonds.
// Strength is taken from the answer, but the purchase count is raised locally and the next price
// is looked up from it. done receives true only if the next diamond price went up.
void AllianceWarMod::action11663(std::int64_t restoreType, std::int64_t ministerId, Callback<bool> done) {
    auto request = stageRequest();
    request["RestoreType"] = restoreType;
    request["CounsellorId"] = ministerId;
    send(11663, std::move(request), [this, restoreType, ministerId, done](const json::value& answer) {
        if (!state_.tField) return;
        auto& list = state_.tField->tMinister;
        // Looked up by id when the answer arrives, since a reload in between may have replaced the
        // whole list. A pointer taken before sending could dangle.
        const auto it = std::find_if(list.begin(), list.end(), [&](const auto& m) { return m.id == ministerId; });
        if (it == list.end()) return;
        auto& m = *it;
        m.strengthCur = numIn(objectOf(answer), "ActionNum");
        bool rose = false;
        if (restoreType == 1) {
            ++m.silverCount;
            m.reachSilverLimit = m.silverCount >= m.silverLimit;
            m.numSilver = restorePrice(1, std::min<std::int64_t>(m.silverCount + 1, 5));
        } else {
            ++m.diamondCount;
            // The old price is kept to be compared with the new one. When the sixth purchase is
            // done, the lookup goes to count 0; if that yields 0, the price has not risen and done
            // gets false.
            const auto old = m.numDiamond;
            m.numDiamond = restorePrice(2, m.diamondCount + 1 > 6 ? 0 : m.diamondCount + 1);
            rose = old < m.numDiamond;
        }
        done(rose);
    });
}

namespace {

struct FightWire {
    std::string DefendRole;
    std::int64_t DefendCounsellorId = 0, DefendBufId = 0, BeginBloodPer = 0, EndBloodPer = 0, Damage = 0,
                 ShouldRefresh = 0, UseBuf = 0, IsBreak = 0;
};
JSON_FIELDS(FightWire, DefendRole, DefendCounsellorId, DefendBufId, BeginBloodPer, EndBloodPer, Damage, ShouldRefresh,
            UseBuf, IsBreak)

}  // namespace

// Attacks a fortress of the loaded field with one of its ministers. If the field, the minister or
// the fortress can't be found, nothing is sent and done is never called.
void AllianceWarMod::action11665(std::int64_t ministerId, const std::string& fortressGuid, Callback<> done) {
    if (!state_.tField) return;
    const auto& field = *state_.tField;
    const auto m =
        std::find_if(field.tMinister.begin(), field.tMinister.end(), [&](const auto& x) { return x.id == ministerId; });
    const auto t = std::find_if(field.tFortress.begin(), field.tFortress.end(),
                                [&](const auto& x) { return x.allianceGuid == fortressGuid; });
    if (m == field.tMinister.end() || t == field.tFortress.end()) return;
    // Copied before sending, so the result shows names, power and strength as they were at the
    // attack, even if the field is reloaded meanwhile. strengthCur is therefore the value before
    // the fight.
    FightData base{.alliance = t->name,
                   .allianceMy = field.alliance.value_or(""),
                   .ministerMy = m->id,
                   .power = m->power,
                   .strengthCur = m->strengthCur,
                   .strengthAll = m->strengthAll};
    auto request = stageRequest();
    request["CounsellorId"] = ministerId;
    request["DefendAlliance"] = fortressGuid;
    send(11665, std::move(request), [this, base, done](const json::value& answer) {
        const auto a = answerAs<FightWire>(answer);
        FightData f = base;
        if (a.DefendRole.empty()) {
            // No role means no player defended, so a numbered name is made up: a random result of
            // 41 gives AI42. Without the hook the name is AI1.
            const auto& random = session::sessionHooks(client()).random;
            f.name = "AI" + std::to_string(random ? std::int64_t(random(100)) + 1 : 1);
        } else {
            f.name = a.DefendRole;
        }
        f.ministerId = a.DefendCounsellorId;
        f.bagId = a.DefendBufId;
        f.beginBloodPer = a.BeginBloodPer;
        f.endBloodPer = a.EndBloodPer;
        f.damage = a.Damage;
        // Handed on as it came. Unlike action11674, a nonzero value does not end the handling
        // here, so the caller has to look at it.
        f.zeroIndex = a.ShouldRefresh;
        f.isUseBuf = a.UseBuf == 1;
        // A break wins over the blood check: IsBreak 1 gives 3 even when EndBloodPer is 0. Without
        // a break, 0 blood left gives 2 and anything else gives 1.
        f.fightState = a.IsBreak == 1 ? 3 : (a.EndBloodPer == 0 ? 2 : 1);
        // The strength is looked up only if this bag was really used in the fight; otherwise the
        // member is left untouched.
        if (f.isUseBuf && f.bagId == kCounterBag) f.strength = warBagEffect(mod<session::DataMod>(), kCounterBag);
        state_.tFight = std::move(f);
        done();
    });
}

// Starts a crusade and reports back in either case: a nonzero ShouldRefresh goes to done with no
// crusade, while 0 comes with the new one. The crusade is only handed over; tCrusade and
// tCrusadeRaw stay as they are until the field is loaded again.
void AllianceWarMod::action11674(std::int64_t counsellorId, Callback<std::int64_t, std::optional<WarCrusade>> done) {
    json::object request{{"AllianceGuid", state_.allianceData.AllianceGuid.value_or("")},
                         {"CounsellorId", counsellorId},
                         {"Group", state_.tWar ? state_.tWar->groupId : 0},
                         {"Id", warId()}};
    send(11674, std::move(request), [this, done](const json::value& answer) {
        const auto& o = objectOf(answer);
        const auto refresh = numIn(o, "ShouldRefresh");
        if (refresh != 0) return done(refresh, std::nullopt);
        // Static because info may refer into it after the statement ends; a temporary would
        // already be destroyed.
        static const json::value kNoInfo;
        const auto* attackInfo = o.if_contains("AttackInfo");
        const auto& info = objectOf(attackInfo ? *attackInfo : kNoInfo);
        const auto utc = numIn(info, "UTC");
        WarCrusade c{.endTime = (utc + kCrusadeSeconds - mod<session::DataMod>().getNowTime()) * 1000, .time = utc};
        // The position needs the guid list of a loaded field. Without one index1 stays empty,
        // which crusadeKey counts as 0.
        if (state_.tField) c.index1 = positionIn(state_.tField->tGuid, textIn(info, "Guid"));
        done(0, c);
    });
}

namespace {

struct DefenderWire {
    std::int64_t CounsellorId = 0;
    std::string Role;
    std::int64_t Lv = 0, Blood = 0, TotalBlood = 0, BufId = 0, BreakLv = 0, Peerages = 0;
};
JSON_FIELDS(DefenderWire, CounsellorId, Role, Lv, Blood, TotalBlood, BufId, BreakLv, Peerages)

struct WarRecordWire {
    std::string AttackAlliance, DefendAlliance, Role;
    std::int64_t Damage = 0, Position = 0, BufId = 0, Result = 0;
};
JSON_FIELDS(WarRecordWire, AttackAlliance, DefendAlliance, Role, Damage, Position, BufId, Result)

struct MyAllianceWire {
    std::int64_t Blood = 0, TotalBlood = 0, Addition = 0, Damage = 0, Rank = 0;
    std::vector<DefenderWire> DefendList;
    std::vector<WarRecordWire> DefendData, AttackData;
};
JSON_FIELDS(MyAllianceWire, Blood, TotalBlood, Addition, Damage, Rank, DefendList, DefendData, AttackData)

}  // namespace

// Puts the text key together from side, result and bag. An attack with result 2 and no bag ends in
// ReportAttackResult2. With bag 12 that text is inserted as {result} into the one ending in
// ReportAttack12. The result must already be raised by 1, as action11664 does.
std::string AllianceWarMod::resultText(bool attack, std::int64_t result, std::int64_t bagId) const {
    const auto& texts = client().dictionaries();
    const std::string kind = attack ? "Attack" : "Defend";
    const std::string prefix = "AllianceWarScene_AllianceWarScene_Text_Report" + kind;
    const std::string plain(texts.langFile(prefix + "Result" + std::to_string(result)));
    if (bagId == 0) return plain;
    const auto lang = client().langCode();
    // This bag's text has a second placeholder for the effect, which is shown as 0 when no effect
    // is found.
    if (bagId == kCounterBag) {
        const auto effect = warBagEffect(mod<session::DataMod>(), kCounterBag).value_or(0);
        return frame::sharpReplace(texts.langFile(prefix + "707"),
                                   frame::TextArgMap{{"num", effect}, {"result", plain}}, lang);
    }
    return frame::sharpReplace(texts.langFile(prefix + std::to_string(bagId)), frame::TextArgMap{{"result", plain}},
                               lang);
}

// Loads the own alliance's fortress with its defenders and both record lists. It works without a
// war or field in state_, but cityId is copied only if a field has been loaded.
void AllianceWarMod::action11664(Callback<> done) {
    json::object request{{"AllianceGuid", state_.allianceData.AllianceGuid.value_or("")}, {"Id", warId()}};
    send(11664, std::move(request), [this, done](const json::value& answer) {
        const auto a = answerAs<MyAllianceWire>(answer);
        MyAllianceData d{.curBlood = a.Blood,
                         .totalBlood = a.TotalBlood,
                         .addition = a.Addition,
                         .totalDamage = a.Damage,
                         .bloodRanking = a.Rank};
        if (state_.tField) d.cityId = state_.tField->cityId;
        // The place in the answer is stored as k, counted from 1, because the sort below loses it.
        for (std::size_t k = 0; k < a.DefendList.size(); ++k) {
            const auto& m = a.DefendList[k];
            d.tMinister.push_back({m.CounsellorId, m.Role, m.Lv, m.Blood, m.TotalBlood, m.BufId, m.BreakLv, m.Peerages,
                                   std::int64_t(k + 1)});
        }
        // Most blood first, then the higher level, then the order of the answer. Blood 500 at
        // level 3, 500 at level 5 and 0 at level 9 come out as level 5, level 3, level 9.
        std::stable_sort(d.tMinister.begin(), d.tMinister.end(), [](const auto& x, const auto& y) {
            if (x.curBlood != y.curBlood) return x.curBlood > y.curBlood;
            if (x.lv != y.lv) return x.lv > y.lv;
            return x.k < y.k;
        });
        // The other side is the attacker here. Result is simply raised by 1, so 2 becomes 3,
        // unlike the status in action11661, where it becomes 4.
        for (const auto& r : a.DefendData)
            d.tDefend.push_back({.alliance = r.AttackAlliance,
                                 .player = r.Role.empty() ? "AI" : r.Role,
                                 .damage = r.Damage,
                                 .bagId = r.BufId,
                                 .result = r.Result + 1,
                                 .resultText = resultText(false, r.Result + 1, r.BufId)});
        // The other side is now the defender, and an empty role is kept instead of being replaced
        // by AI.
        for (const auto& r : a.AttackData)
            d.tAttack.push_back({.alliance = r.DefendAlliance,
                                 .player = r.Role,
                                 .damage = r.Damage,
                                 .position = r.Position,
                                 .bagId = r.BufId,
                                 .result = r.Result + 1,
                                 .resultText = resultText(true, r.Result + 1, r.BufId)});
        state_.tAlliance = std::move(d);
        done();
    });
}

namespace {

struct GroupRecordWire {
    std::string AttackRole, AttackAlliance, DefendAlliance, RecordTime;
    std::int64_t Position = 0, Damage = 0, IsInvasion = 0, CounsellorId = 0;
};
JSON_FIELDS(GroupRecordWire, AttackRole, AttackAlliance, DefendAlliance, RecordTime, Position, Damage, IsInvasion,
            CounsellorId)

struct GroupListWire {
    std::int64_t Group = 0, Alive = 0;
    std::string Alliance, Leader;
};
JSON_FIELDS(GroupListWire, Group, Alive, Alliance, Leader)

}  // namespace

// Loads the reports of the current group and replaces state_.tReport. Order is that of the answer,
// without sorting.
void AllianceWarMod::action11666(Callback<> done) {
    json::object request{
        {"AllianceGuid", state_.allianceData.AllianceGuid.value_or("")}, {"Group", getGroupId()}, {"Id", warId()}};
    send(11666, std::move(request), [this, done](const json::value& answer) {
        const auto& o = objectOf(answer);
        const auto list =
            fromJson<std::vector<GroupRecordWire>>(o.contains("RecordList") ? o.at("RecordList") : json::value());
        auto& court = mod<MinisterMod>();
        std::vector<GroupReportEntry> out;
        for (const auto& r : list) {
            // Id 0 means no minister and skips the lookup. An id without a setting also ends in an
            // empty name instead of reading through a null pointer.
            const auto* setting = r.CounsellorId == 0 ? nullptr : court.get_minister_setting(r.CounsellorId);
            // Here Position 0 marks the AI, not an empty role. The time drops its first five
            // characters and keeps at most eleven of the rest, so ABCDE12345 gives 12345; the size
            // check is needed because substr throws when it starts past the end.
            out.push_back({.name = r.Position == 0 ? "AI" : r.AttackRole,
                           .alliance = r.AttackAlliance,
                           .position = r.Position,
                           .enemy = r.DefendAlliance,
                           .damage = r.Damage,
                           .time = r.RecordTime.size() > 5 ? r.RecordTime.substr(5, 11) : std::string(),
                           .isInvasion = r.IsInvasion == 1,
                           .minister = setting ? setting->Name : std::string()});
        }
        state_.tReport = std::move(out);
        done();
    });
}

// Loads the list of groups. The header values are copied from state_.tWar when the answer arrives,
// so without a war nothing is stored and done is not called.
void AllianceWarMod::action11672(Callback<> done) {
    json::object request{{"AllianceGuid", state_.allianceData.AllianceGuid.value_or("")}, {"Id", warId()}};
    send(11672, std::move(request), [this, done](const json::value& answer) {
        if (!state_.tWar) return;
        const auto& o = objectOf(answer);
        GroupListData g{
            .num1 = state_.tWar->num1, .num2 = state_.tWar->num2, .id = state_.tWar->id, .stage = state_.tWar->stage};
        for (const auto& e :
             fromJson<std::vector<GroupListWire>>(o.contains("GroupList") ? o.at("GroupList") : json::value()))
            g.tGroup.push_back({e.Group, e.Alive, 9, e.Alliance, e.Leader});
        // Brings the alliances of a group together; within a group the order of the answer stays.
        std::stable_sort(g.tGroup.begin(), g.tGroup.end(),
                         [](const auto& x, const auto& y) { return x.groupId < y.groupId; });
        state_.tGroup = std::move(g);
        done();
    });
}

// Fills no state of its own: the caller gets the answer as raw JSON.
void AllianceWarMod::action11662(Callback<const json::value&> done) {
    auto request = stageRequest();
    request["Group"] = getGroupId();
    handOn(11662, std::move(request), std::move(done));
}

void AllianceWarMod::action11671(std::int64_t rankStyle, Callback<const json::value&> done) {
    auto request = stageRequest();
    request["RankStyle"] = rankStyle;
    handOn(11671, std::move(request), std::move(done));
}

// An absent position counts as 0, so that the key is still a number.
double AllianceWarMod::reportKey(const FieldReport& r) { return double(r.time) + double(r.index2.value_or(0)) / 10; }
// Joins time and position in one number: time 1000 and position 3 give 1000.3. This needs
// positions below 10, since position 10 would give the same key as position 0 one second later.
double AllianceWarMod::crusadeKey(const WarCrusade& c) { return double(c.time) + double(c.index1.value_or(0)) / 10; }

// Exact comparison of doubles works because both sides come from reportKey with the same inputs. A
// change to that formula would make entries logged before it unfindable.
bool AllianceWarMod::isReportRead(const FieldReport& report) const {
    const auto key = reportKey(report);
    return std::find(state_.tReportHistory.begin(), state_.tReportHistory.end(), key) != state_.tReportHistory.end();
}

void AllianceWarMod::logReport(const FieldReport& report) { state_.tReportHistory.push_back(reportKey(report)); }

// True means that logCrusade has recorded this crusade, and action11661 then keeps it out of
// tCrusade. An archive entry that is missing or has another shape counts as nothing recorded.
bool AllianceWarMod::isCrusadeShown(const WarCrusade& crusade) {
    const auto* kept = mod<session::ArchiveMod>().getLocalDataBykey("tWarCrusade");
    if (!kept || !kept->is_object()) return false;
    const auto* history = kept->get_object().if_contains("tHistory");
    if (!history || !history->is_array()) return false;
    const auto key = crusadeKey(crusade);
    for (const auto& v : history->get_array()) {
        double d = 0;
        // Entries that can't be read as numbers are passed over, so one bad value doesn't hide the
        // others.
        if (jsondetail::readNumber(v, d) && d == key) return true;
    }
    return false;
}

// Adds the crusade to the local archive that isCrusadeShown reads. raceIndex is written only when
// the entry is created, so it names the race in which the history began, or null if none was known
// then.
void AllianceWarMod::logCrusade(const WarCrusade& crusade) {
    auto& local = mod<session::ArchiveMod>().getLocalData();
    auto& kept = local["tWarCrusade"];
    if (!kept.is_object())
        kept = json::object{{"tHistory", json::array()},
                            {"raceIndex", state_.tWar && state_.tWar->raceIndex ? json::value(*state_.tWar->raceIndex)
                                                                                : json::value(nullptr)}};
    // Indexing adds the key if it is absent, and the check below turns anything but an array into
    // an empty one. raceIndex survives this repair.
    auto& history = kept.get_object()["tHistory"];
    if (!history.is_array()) history = json::array();
    history.get_array().push_back(crusadeKey(crusade));
}

}  // namespace ost::modules::alliance
