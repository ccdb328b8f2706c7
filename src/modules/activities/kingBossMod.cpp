/*
 * Turns the answers to the king boss requests into one JSON record for the screens to read.
 * initData must have chosen a configuration first, because the requests take their ActivityId from
 * it and carry null without one. Opening a position with 18502 fills attackDialogData, and 18503
 * reads BuffType and BossGuid back from there, so an attack has to follow an opening. The record
 * is updated before the caller's callback runs, and an answer that is not an object leaves it as
 * it was.
 */
#include "modules/activities/kingBossMod.hpp"

#include <span>

#include "frame/client.hpp"
#include "modules/activities/activityMod.hpp"
#include "session/net/netProtocol.hpp"

namespace ost::modules {

namespace {

constexpr const char* kDialogFrom18502[] = {"BuffType",   "BuffEndTime",  "BossId",       "BossGuid",
                                            "CurBlood",   "MaxBlood",     "DieTime",      "LastRecoveryTime",
                                            "Vitality",   "KillRoleId",   "KillNickname", "TotalDamage",
                                            "ExtraAward", "SameBuffList", "SameBuffNum",  "PreAwardList"};
// BossId, BossGuid and MaxBlood are not in this list, so their values from 18502 survive an
// attack. Since copyDialog blanks a listed field that the answer lacks, adding BossGuid here could
// wipe the guid that the next attack has to send.
constexpr const char* kDialogFrom18503[] = {
    "BuffType",     "BuffEndTime", "CurBlood",    "DieTime",    "LastRecoveryTime", "Vitality",    "KillRoleId",
    "KillNickname", "KillAward",   "TotalDamage", "ExtraAward", "SameBuffList",     "SameBuffNum", "PreAwardList"};
constexpr const char* kBossFields[] = {"BossId", "BossGuid", "CurBlood", "MaxBlood", "DieTime"};

// Gives the object under the key, creating it when absent and replacing a value of another type.
// The reference points into the outer object, so use it before inserting anything else there.
json::object& objectAt(json::object& o, std::string_view key) {
    auto& v = o[key];
    if (!v.is_object()) v.emplace_object();
    return v.get_object();
}

// A field the answer lacks becomes an empty table, so that a reader meets a table rather than nothing.
void copyDialog(json::object& dialog, const json::object& answer, std::span<const char* const> keys) {
    // Keys outside the list keep their value. If an 18502 answer has no Vitality, the dialog then
    // holds an empty table there and not the previous boss's number.
    for (const char* key : keys) {
        const auto* v = answer.if_contains(key);
        dialog[key] = v ? *v : json::value(json::object{});
    }
}

}  // namespace

void KingBossMod::setData2(std::string_view key, std::string_view subKey, json::value value) {
    objectAt(record_, key)[subKey] = std::move(value);
}

// Null covers a missing field, a field that is not an object and a missing sub key. The pointer
// leads into the record, so read it before the record changes.
const json::value* KingBossMod::getData2(std::string_view key, std::string_view subKey) const {
    const auto* v = record_.if_contains(key);
    return v && v->is_object() ? v->get_object().if_contains(subKey) : nullptr;
}

// Runs at creation and at login. It also drops loginActCfg and ActivityCfg, so initData has to run
// again and the next 18501 asks for the configuration anew.
void KingBossMod::init() {
    record_ =
        json::object{{"actState", 3}, {"kingBossSceneData", json::object{}}, {"attackDialogData", json::object{}}};
}

// Erasing when no configuration is current makes hasActivity false and keeps an ended activity's
// id out of later requests.
void KingBossMod::initData(const json::object& cfgMap) {
    if (auto current = mod<ActivityMod>().getCurActCfg(cfgMap))
        record_["loginActCfg"] = std::move(current->second);
    else
        record_.erase("loginActCfg");
}

json::value KingBossMod::activityId() const {
    const auto* cfg = getData("loginActCfg");
    const auto* o = cfg ? cfg->if_object() : nullptr;
    const auto* id = o ? o->if_contains("ActivityId") : nullptr;
    return id ? *id : json::value(nullptr);
}

// A field missing from the answer keeps its last value here, unlike in copyDialog.
void KingBossMod::keepRankFields(const json::object& answer) {
    for (const char* key : {"AnnouncementList", "Rank", "Score"})
        if (const auto* v = answer.if_contains(key)) record_[key] = *v;
}

void KingBossMod::action18501(bool isNeedCfg, Callback<const json::value&> done) {
    // The configuration is requested on demand or while the record has none: a first call with
    // false still sends IsNeedCfg 1, and once ActivityCfg is stored the same call sends 0.
    const bool needCfg = isNeedCfg || !record_.contains("ActivityCfg");
    // Read the owner before done is moved into the lambda; afterwards done may no longer hold it.
    const Owner owner = done.owner();
    mod<session::NetProtocol>().action(18501, {{"IsNeedCfg", needCfg ? 1 : 0}, {"ActivityId", activityId()}},
                                       Callback<const json::value&>(
                                           [this, needCfg, done = std::move(done)](const json::value& answer) {
                                               if (const auto* a = answer.if_object()) {
                                                   if (const auto* cfg = a->if_contains("ActivityCfg"); needCfg && cfg)
                                                       record_["ActivityCfg"] = *cfg;
                                                   if (const auto* army = a->if_contains("ArmyList"))
                                                       objectAt(record_, "kingBossSceneData")["ArmyList"] = *army;
                                                   keepRankFields(*a);
                                               }
                                               done(answer);
                                           },
                                           owner));
}

void KingBossMod::action18502(std::int64_t posId, Callback<const json::value&> done) {
    const Owner owner = done.owner();
    mod<session::NetProtocol>().action(18502, {{"PosId", posId}, {"ActivityId", activityId()}},
                                       Callback<const json::value&>(
                                           [this, posId, done = std::move(done)](const json::value& answer) {
                                               if (const auto* a = answer.if_object()) {
                                                   copyDialog(objectAt(record_, "attackDialogData"), *a,
                                                              kDialogFrom18502);
                                                   // ArmyList is indexed by position id from 1.
                                                   auto& scene = objectAt(record_, "kingBossSceneData");
                                                   auto& army = scene["ArmyList"];
                                                   if (!army.is_array()) army.emplace_array();
                                                   auto& list = army.get_array();
                                                   // With posId 3 and a list of one entry, two empty
                                                   // objects are appended and list[2] is filled. A
                                                   // posId below 1 has no valid index, so the list is
                                                   // left alone, though the dialog has already been
                                                   // updated.
                                                   if (posId >= 1) {
                                                       while (list.size() < std::size_t(posId))
                                                           list.push_back(json::object{});
                                                       auto& entry = list[std::size_t(posId - 1)];
                                                       if (!entry.is_object()) entry.emplace_object();
                                                       for (const char* key : kBossFields) {
                                                           // An absent field is removed here, not turned into
                                                           // an empty table as in the dialog, so a former
                                                           // boss's DieTime does not linger beside the new
                                                           // BossGuid.
                                                           if (const auto* v = a->if_contains(key))
                                                               entry.get_object()[key] = *v;
                                                           else
                                                               entry.get_object().erase(key);
                                                       }
                                                   }
                                                   keepRankFields(*a);
                                               }
                                               done(answer);
                                           },
                                           owner));
}

void KingBossMod::action18503(std::int64_t attackCount, bool isBuffOver, bool isClose,
                              Callback<const json::value&> done) {
    // Both pointers lead into the record and serve only to build the request, before the answer's
    // handler changes the same table. After init and before any 18502 answer, both fields go out
    // as null.
    const auto* type = getData2("attackDialogData", "BuffType");
    const auto* guid = getData2("attackDialogData", "BossGuid");
    const Owner owner = done.owner();
    mod<session::NetProtocol>().action(18503,
                                       {{"AttackCount", attackCount},
                                        {"AttackType", type ? *type : json::value(nullptr)},
                                        {"BossGuid", guid ? *guid : json::value(nullptr)},
                                        {"ActivityId", activityId()},
                                        {"IsBuffOver", isBuffOver},
                                        {"notLoading", !isClose}},
                                       Callback<const json::value&>(
                                           [this, done = std::move(done)](const json::value& answer) {
                                               if (const auto* a = answer.if_object()) {
                                                   copyDialog(objectAt(record_, "attackDialogData"), *a,
                                                              kDialogFrom18503);
                                                   // keepRankFields would also take AnnouncementList;
                                                   // an attack's answer updates just these two.
                                                   if (const auto* v = a->if_contains("Rank")) record_["Rank"] = *v;
                                                   if (const auto* v = a->if_contains("Score")) record_["Score"] = *v;
                                               }
                                               done(answer);
                                           },
                                           owner));
}

}  // namespace ost::modules
