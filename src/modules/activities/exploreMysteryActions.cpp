// The relic hunt's server actions: the request guard, what each answer stores, the fight record and the award list.

#include <algorithm>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "frame/tools/translate.hpp"
#include "modules/activities/exploreMysteryLog.hpp"
#include "modules/activities/exploreMysteryMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

using fields::num;

// Steps 7 and 8 are the ones that turn a map action away. An answer without Step is let through.
bool refusedStep(const json::object& answer) {
    const std::int64_t step = num(answer, "Step");
    return answer.contains("Step") && (step == 7 || step == 8);
}

}  // namespace

// With no record or no ActivityId field the id is sent as JSON null, so the key is present in each
// request built from this one.
json::object ExploreMysteryMod::request() const {
    const auto* id = getActServerData("ActivityId");
    return {{"ActivityId", id ? *id : json::value(nullptr)}};
}

// The prompt hook may be unset, in which case only the text is skipped. The quitSearch event goes
// out either way, so listeners can leave the search whichever of the two checks in send refused
// the action.
void ExploreMysteryMod::refuseInShrink() {
    if (const auto& prompt = session::sessionHooks(client()).prompt)
        prompt(std::string(client().dictionaries().langFile("ExploreMysteryScene_ExploreMysteryScene_Tip14")));
    client().events().dispatchEvent("quitSearch", RelicQuitSearch{});
}

// Each action here passes through two gates: the state and phase before sending, and the Step of
// the answer afterwards. When either one refuses, handle does not run, and neither does the done
// inside it, so a caller must not wait on done to release something.
void ExploreMysteryMod::send(std::int64_t id, json::object req, Guard guard, Callback<const json::object&> handle) {
    // 18217 skips these checks. Caught by the settlement branch below, its handler would be
    // dropped, and exploreMysteryAccountedTime, which that handler stores, would not be set.
    if (id != 18217) {
        const auto [state, p] = judgeActStateAndPhase();
        // In phases 2 and 4 a map action is refused on the client and no request is sent. Actions
        // with Guard::None go on in these phases.
        if (guard == Guard::Map && (p == 2 || p == 4)) return refuseInShrink();
        if (state == kActRunning && p == 0 && settlementDue()) {
            // A finished day waits for its settlement: only the entry's answer goes on.
            if (id != 18201) {
                // The request still reaches the server, but its answer goes to an empty callback,
                // so nothing is stored. This callback belongs to the module, as the caller's own
                // one is not used.
                mod<session::NetProtocol>().action(session::ActionId(id), std::move(req),
                                                   Callback<const json::value&>([](const json::value&) {}, owner()));
                return;
            }
        }
    }
    // Taken before handle is moved into the lambda, so that the answer stays tied to the caller's
    // owner.
    const Owner who = handle.owner();
    mod<session::NetProtocol>().action(session::ActionId(id), std::move(req),
                                       Callback<const json::value&>(
                                           [this, guard, handle = std::move(handle)](const json::value& answer) {
                                               // An answer that is not an object is handed on as
                                               // this empty one, so handlers need no null check and
                                               // done still runs. It is static because handlers
                                               // receive a reference.
                                               static const json::object empty;
                                               const auto* a = answer.if_object();
                                               if (guard == Guard::Map && a && refusedStep(*a)) return refuseInShrink();
                                               handle(a ? *a : empty);
                                           },
                                           who));
}

// Merges the scores into RoleInfoData and leaves its other fields alone. Fields missing from the
// answer keep their value, except BossCount, which is written each time. Callers that report gains
// must save the old scores before this runs.
void ExploreMysteryMod::syncScore(const json::object& answer) {
    auto& role = sub("RoleInfoData");
    for (const char* k : {"Score", "BindScore"})
        if (const auto* v = answer.if_contains(k)) role[k] = *v;
    for (const char* k : {"RemainBox", "CurrentMembers"})
        if (const auto* v = answer.if_contains(k)) setActServerData(k, *v);
    setActServerData("BossCount", num(answer, "BossCount"));
    storeLog(answer);
}

void ExploreMysteryMod::storeLog(const json::object& answer) {
    const auto* list = answer.if_contains("AnnouncementList");
    // An answer without a list keeps the SimpleLog already held.
    if (!list || !list->is_array()) return;
    setActServerData("SimpleLog", json::value(dealAnnouncementList(client(), list->get_array(), 3)));
}

// Works out gains by comparing the scores saved before the request with those now in RoleInfoData,
// so it has to run after syncScore. With Score 120 before and 150 now it adds icon5 with Num 30. A
// score that fell or stayed the same adds no entry.
json::array ExploreMysteryMod::awardList(const json::object& answer, std::int64_t scoreBefore,
                                         std::int64_t bindBefore) const {
    json::array out;
    // RemainList only signals that there are items; the items themselves are read from ItemMod's
    // temporary data, and those with a count of 0 or less are skipped.
    if (answer.contains("RemainList"))
        for (const auto& r : mod<ItemMod>().getTempItemData())
            if (r.Num > 0) out.push_back(json::object{{"ItemId", r.ItemId}, {"Num", r.Num}});
    const std::int64_t score = subNum("RoleInfoData", "Score"), bind = subNum("RoleInfoData", "BindScore");
    if (score > scoreBefore) out.push_back(json::object{{"ItemId", "icon5"}, {"Num", score - scoreBefore}});
    if (bind > bindBefore) out.push_back(json::object{{"ItemId", "icon6"}, {"Num", bind - bindBefore}});
    return out;
}

void ExploreMysteryMod::action18201(bool isNeedCfg, Answer done) {
    // The configuration is requested even when the caller did not ask for it if none is held yet,
    // because RankNeedForEnroll is read from it below.
    const bool needCfg = isNeedCfg || !getActServerData("ActivityCfg");
    auto req = request();
    req["IsNeedCfg"] = needCfg ? 1 : 0;
    const Owner who = done.owner();
    send(18201, std::move(req), Guard::None,
         {[this, needCfg, done = std::move(done)](const json::object& a) {
              // Stored first, so that the rank comparison further down uses the configuration that
              // came with this same answer.
              if (const auto* cfg = a.if_contains("ActivityCfg"); needCfg && cfg) setActServerData("ActivityCfg", *cfg);
              dealHintData(a.if_contains("HintData"));
              for (const char* k : {"MyScore", "MyRank", "EnrollStatus", "MyEnrollRank", "EnrollRankChange"})
                  if (const auto* v = a.if_contains(k)) setActServerData(k, *v);
              if (num(a, "EnrollRankChange") != 0) {
                  const std::int64_t rank = num(a, "MyEnrollRank");
                  const std::int64_t need = subNum("ActivityCfg", "RankNeedForEnroll");
                  // The needed rank itself still counts as within the limit: with
                  // RankNeedForEnroll 100, rank 100 picks Tip4 and rank 101 picks Tip5. The rank
                  // then replaces num in the text.
                  const char* key = rank > need ? "ExploreMysteryScene_ExploreMysteryScene_Tip5"
                                                : "ExploreMysteryScene_ExploreMysteryScene_Tip4";
                  if (const auto& prompt = session::sessionHooks(client()).prompt)
                      prompt(frame::sharpReplace(std::string(client().dictionaries().langFile(key)),
                                                 frame::TextArgMap{{"num", rank}}, client().langCode()));
              }
              done(json::value(a));
          },
          who});
}

void ExploreMysteryMod::action18202(Answer done) {
    const Owner who = done.owner();
    send(18202, request(), Guard::None,
         {[this, done = std::move(done)](const json::object& a) {
              // Only Status 2 marks the player as enrolled in the record. With another status
              // nothing is stored, but done still receives the answer, so the caller has to look
              // at Status itself.
              if (num(a, "Status") == 2) {
                  setActServerData("EnrollStatus", 1);
                  if (const auto* v = a.if_contains("MyEnrollRank")) setActServerData("MyEnrollRank", *v);
              }
              done(json::value(a));
          },
          who});
}

void ExploreMysteryMod::action18203(Answer done) {
    const Owner who = done.owner();
    send(18203, request(), Guard::None,
         {[this, done = std::move(done)](const json::object& a) {
              // The first row of RankData is taken as the player's own. With an empty or missing
              // list the rank already held stays.
              if (const auto* list = a.if_contains("RankData"); list && list->is_array() && !list->get_array().empty())
                  if (const auto* first = list->get_array().front().if_object())
                      setActServerData("MyEnrollRank", num(*first, "Ranking"));
              done(json::value(a));
          },
          who});
}

void ExploreMysteryMod::action18210(Answer done) {
    auto req = request();
    // The grid configuration is asked for once: as soon as GridCfg is in the record, 0 is sent and
    // the held copy is used again.
    req["NeedGridCfg"] = getActServerData("GridCfg") ? 0 : 1;
    const Owner who = done.owner();
    send(18210, std::move(req), Guard::None,
         {[this, done = std::move(done)](const json::object& a) {
              // This answer is a full snapshot, so a missing part is stored as an empty object.
              // Keeping the old value, as most other handlers do, would leave a minister or grid
              // from an earlier state on the map.
              for (const char* k : {"RoleInfoData", "CounsellorData", "GridData", "BossProgress"}) {
                  const auto* v = a.if_contains(k);
                  setActServerData(k, v ? *v : json::value(json::object{}));
              }
              if (const auto* cfg = a.if_contains("GridCfg")) setActServerData("GridCfg", *cfg);
              // Runs after GridData and GridCfg are stored, so that the list is built from this
              // answer.
              rebuildGridList();
              // The total is the sum of both kinds of score: Score 120 and BindScore 30 give
              // MyScore 150.
              setActServerData("MyScore", subNum("RoleInfoData", "Score") + subNum("RoleInfoData", "BindScore"));
              done(json::value(a));
          },
          who});
}

// Puts the minister on the grid with full hp. The hp is not read from the answer: it is the fight
// power that MinisterMod gives, used for both Hp and MaxHp, which later serve as the base for the
// shares in action18219.
void ExploreMysteryMod::place(const Placement& at, const json::object&) {
    auto& c = sub("CounsellorData");
    const std::int64_t power = mod<MinisterMod>().get_minister_fight(at.ministerId);
    c["CounsellorId"] = at.ministerId;
    c["GridId"] = at.gridId;
    c["Hp"] = power;
    c["MaxHp"] = power;
}

void ExploreMysteryMod::action18211(Placement at, Answer done) {
    auto req = request();
    req["CounsellorId"] = at.ministerId;
    req["GridId"] = at.gridId;
    const Owner who = done.owner();
    send(18211, std::move(req), Guard::Map,
         {[this, at, done = std::move(done)](const json::object& a) {
              // The record is updated before done runs, so the caller already finds the minister
              // on the new grid.
              place(at, a);
              done(json::value(a));
          },
          who});
}

// Sends the same fields as action18211 and stores the result in the same way through place; only
// the action id differs.
void ExploreMysteryMod::action18215(Placement at, Answer done) {
    auto req = request();
    req["CounsellorId"] = at.ministerId;
    req["GridId"] = at.gridId;
    const Owner who = done.owner();
    send(18215, std::move(req), Guard::Map,
         {[this, at, done = std::move(done)](const json::object& a) {
              place(at, a);
              done(json::value(a));
          },
          who});
}

void ExploreMysteryMod::action18212(Callback<> done) {
    const Owner who = done.owner();
    send(18212, request(), Guard::Map,
         {[this, done = std::move(done)](const json::object& a) {
              for (const char* k : {"CounsellorInfo", "FightCounsellorId", "FightCounsellorHp"})
                  if (const auto* v = a.if_contains(k)) setActServerData(k, *v);
              done();
          },
          who});
}

void ExploreMysteryMod::action18213(Callback<> done) {
    const auto grid = getConsellorGrid();
    // Without a minister on the map there is no grid to act on: nothing is sent and done does not
    // run.
    if (!grid) return;
    auto req = request();
    req["GridId"] = *grid;
    const Owner who = done.owner();
    send(18213, std::move(req), Guard::Map,
         {[this, done = std::move(done)](const json::object& a) {
              syncScore(a);
              auto& role = sub("RoleInfoData");
              for (const char* k : {"Vitality", "LastResumeTime"})
                  if (const auto* v = a.if_contains(k)) role[k] = *v;
              setActServerData("Status", num(a, "Status"));
              if (const auto* v = a.if_contains("BossProgress")) setActServerData("BossProgress", *v);
              // An EventId of 0 is not stored, so the event known before remains in the record.
              // action18219 later reads this field to choose the enemy.
              if (num(a, "EventId") != 0) setActServerData("EventId", num(a, "EventId"));
              if (const auto* v = a.if_contains("EnemyData")) setActServerData("EnemyData", *v);
              if (const auto* v = a.if_contains("Hp")) setActData("CounsellorData", "Hp", *v);
              if (const auto* v = a.if_contains("BeKillData")) setActServerData("BeKillData", *v);
              // Status 1 opens an event that still has to be settled; the handlers of 18218 and
              // 18219 set IsComplete back to 1.
              if (num(a, "Status") == 1) setOtherData("IsComplete", 0);
              done();
          },
          who});
}

void ExploreMysteryMod::action18214(std::int64_t gridId, Callback<> done) {
    auto req = request();
    req["GridId"] = gridId;
    const Owner who = done.owner();
    send(18214, std::move(req), Guard::Map,
         {[this, done = std::move(done)](const json::object& a) {
              if (const auto* v = a.if_contains("BossProgress")) setActServerData("BossProgress", *v);
              storeLog(a);
              // Here a missing field means that the thing is gone, so it is erased from the
              // record. Without that, a minister who is no longer on the map would keep his
              // CounsellorData.
              for (const char* k : {"RoleInfoData", "CounsellorData", "CurrentMembers", "RemainBox"}) {
                  if (const auto* v = a.if_contains(k))
                      setActServerData(k, *v);
                  else if (auto& rec = recordSlot())
                      rec->erase(k);
              }
              setActServerData("BossCount", num(a, "BossCount"));
              // Complete is the default; only an event in EventData whose Status is neither 1 nor
              // 2 sets it back to 0 below.
              setOtherData("IsComplete", 1);
              const auto* ev = a.if_contains("EventData");
              if (ev && ev->is_object() && !ev->get_object().empty()) {
                  const auto& e = ev->get_object();
                  const auto* enemy = e.if_contains("EnemyData");
                  setActServerData("EnemyData", enemy ? *enemy : json::value(json::object{}));
                  setActServerData("EventId", num(e, "EventId"));
                  setActServerData("Status", num(e, "Status"));
                  const std::int64_t status = num(e, "Status");
                  setOtherData("IsComplete", status == 1 || status == 2 ? 1 : 0);
              } else {
                  // With no event on the grid the old enemy and event id must go, or enemyBefore
                  // would describe a fight from another grid.
                  setActServerData("EnemyData", json::object{});
                  if (auto& rec = recordSlot()) rec->erase("EventId");
              }
              if (const auto* v = a.if_contains("BeKillData")) setActServerData("BeKillData", *v);
              done();
          },
          who});
}

void ExploreMysteryMod::action18216(Placement at, Answer done) {
    auto req = request();
    req["CounsellorId"] = at.ministerId;
    req["GridId"] = at.gridId;
    const Owner who = done.owner();
    send(18216, std::move(req), Guard::Map,
         {[this, at, done = std::move(done)](const json::object& a) {
              const std::int64_t status = num(a, "Status");
              // With status 3 the minister is removed from the map, and BeKillData keeps the
              // record of who did it if the answer has one.
              if (status == 3) {
                  if (auto& rec = recordSlot()) rec->erase("CounsellorData");
                  if (const auto* v = a.if_contains("BeKillData")) setActServerData("BeKillData", *v);
              }
              // Status 2 leaves vitality and its clock as they were; with any other status the
              // values in the answer are taken.
              if (status != 2) {
                  auto& role = sub("RoleInfoData");
                  for (const char* k : {"Vitality", "LastResumeTime"})
                      if (const auto* v = a.if_contains(k)) role[k] = *v;
              }
              // Only status 1 commits the move. With other statuses the target grid is not written
              // to the record.
              if (status == 1) setActData("CounsellorData", "GridId", at.gridId);
              done(json::value(a));
          },
          who});
}

void ExploreMysteryMod::action18217(Answer done) {
    const Owner who = done.owner();
    send(18217, request(), Guard::None,
         {[this, done = std::move(done)](const json::object& a) {
              setOtherData("exploreMysteryAccountedTime", now());
              // The event is sent before MyScore is updated and before done runs. ConversionScore
              // is JSON null when the answer has no Score, so listeners must expect that.
              if (num(getActServerData("EnrollStatus")) == 2) {
                  RelicKickOut e;
                  const auto* score = a.if_contains("Score");
                  e.ConversionScore = score ? *score : json::value(nullptr);
                  client().events().dispatchEvent("exploreMysteryKickOut", e);
              }
              setActServerData("MyScore", num(a, "Score") + num(a, "BindScore"));
              done(json::value(a));
          },
          who});
}

void ExploreMysteryMod::action18218(Answer done) {
    const auto grid = getConsellorGrid();
    if (!grid) return;
    auto req = request();
    req["GridId"] = *grid;
    // Saved at sending time, because syncScore overwrites both scores before awardList compares
    // them.
    const std::int64_t score = subNum("RoleInfoData", "Score"), bind = subNum("RoleInfoData", "BindScore");
    const Owner who = done.owner();
    send(18218, std::move(req), Guard::Map,
         {[this, score, bind, done = std::move(done)](const json::object& a) {
              syncScore(a);
              if (const auto* v = a.if_contains("BossProgress")) setActServerData("BossProgress", *v);
              const std::int64_t status = num(a, "Status");
              setActServerData("Status", status);
              if (const auto* v = a.if_contains("Hp")) setActData("CounsellorData", "Hp", *v);
              if (status == 1 || status == 3 || status == 4) setOtherData("IsComplete", 1);
              if (const auto* v = a.if_contains("BeKillData")) setActServerData("BeKillData", *v);
              // The award list goes into a copy for the caller; neither the record nor the answer
              // itself holds it.
              json::object out = a;
              out["awardList"] = awardList(a, score, bind);
              done(json::value(std::move(out)));
          },
          who});
}

// Describes the enemy from what the record and tables hold before the fight. In the result percent
// and endPer are raw hp and maximum hp, not shares; action18219 converts them once the answer is
// in.
RelicFighter ExploreMysteryMod::enemyBefore(std::int64_t eventId) const {
    auto& data = mod<session::DataMod>();
    const auto awardName = [&](std::int64_t id) {
        for (const auto& row : data.getTcData<RelicAwardRow>("TcRelicAward"))
            if (row.Id == id) return row.Name;
        return std::string();
    };
    const auto hpOf = [&](const char* key) { return double(data.getEnvCfg<std::int64_t>(key).value_or(0)); };
    RelicFighter f{.id = 1, .name = " ", .headTyp = "minister"};
    switch (eventId) {
        case 100: {
            const auto* e = getActServerData("EnemyData");
            // A named empty object lets both sides of the choice below be references, so the enemy
            // record is not copied and a missing one needs no separate branch.
            const json::object empty;
            const auto& enemy = e && e->is_object() ? e->get_object() : empty;
            if (const auto* n = enemy.if_contains("NickName")) jsondetail::readString(*n, f.name);
            f.id = num(enemy, "CounsellorId");
            f.percent = double(num(enemy, "Hp"));
            f.endPer = double(num(enemy, "MaxHp"));
            return f;
        }
        case 6:
        case 7:
        case 8:
            // Events 6, 7 and 8 become ids 1, 2 and 3. These enemies start at full hp, so both
            // values come from one setting: RelicBossHp for 8, RelicDefendRobotHp for 6 and 7.
            f.id = eventId - 5;
            f.name = awardName(eventId);
            f.headTyp = "relic";
            f.percent = f.endPer = hpOf(eventId == 8 ? "RelicBossHp" : "RelicDefendRobotHp");
            return f;
        default:
            // An unlisted event gets hp 1 of 1, so the maximum used for the shares is not zero.
            f.percent = f.endPer = 1;
            return f;
    }
}

void ExploreMysteryMod::action18219(Answer done) {
    const auto grid = getConsellorGrid();
    if (!grid) return;
    auto req = request();
    req["GridId"] = *grid;
    const std::int64_t eventId = num(getActServerData("EventId"));
    // The enemy's hp before and its maximum ride in `percent` and `endPer` until the shares are worked out.
    const RelicFighter enemy = enemyBefore(eventId);
    // Like the enemy above, these are copied before sending, since the handler overwrites hp and
    // scores and the fight record needs the values from before.
    const std::int64_t hpBefore = subNum("CounsellorData", "Hp");
    const std::int64_t score = subNum("RoleInfoData", "Score"), bind = subNum("RoleInfoData", "BindScore");
    const Owner who = done.owner();
    send(18219, std::move(req), Guard::Map,
         {[this, enemy, eventId, hpBefore, score, bind, done = std::move(done)](const json::object& a) {
              if (const auto* v = a.if_contains("BossProgress")) setActServerData("BossProgress", *v);
              syncScore(a);
              if (const auto* v = a.if_contains("Hp")) setActData("CounsellorData", "Hp", *v);
              const std::int64_t status = num(a, "Status");
              setActServerData("Status", status);
              const bool hasEnemy = getActServerData("EnemyData") && getActServerData("EnemyData")->is_object();
              const std::int64_t enemyHp = num(a, "EnemyHp");
              // With status 3, 4 or 7 the stored enemy keeps its hp, and without an enemy record
              // none is created.
              if (status != 3 && status != 4 && status != 7 && hasEnemy) setActData("EnemyData", "Hp", enemyHp);
              if (status == 1 || status == 4 || status == 5 || status == 6 || status == 7)
                  setOtherData("IsComplete", 1);
              // Copied after the hp update, so BeKillData shows the enemy as the fight left it,
              // but before its Score is raised further down.
              const json::value enemyRecord = hasEnemy ? *getActServerData("EnemyData") : json::value(nullptr);
              // Status 7 counts as a defeat only if the minister has no hp left, which is why Hp
              // from the answer had to be stored first. With status 3 the killer comes from the
              // answer instead.
              if (status == 2 || (status == 7 && subNum("CounsellorData", "Hp") <= 0))
                  setActServerData("BeKillData", enemyRecord);
              else if (status == 3)
                  if (const auto* v = a.if_contains("BeKillData")) setActServerData("BeKillData", *v);
              json::object out = a;
              if (status == 1 || status == 2 || status == 7) {
                  const double maxHp = double(subNum("CounsellorData", "MaxHp"));
                  const std::int64_t hpAfter = subNum("CounsellorData", "Hp");
                  RelicFight f;
                  f.tPlayer[0] = {.id = subNum("CounsellorData", "CounsellorId"),
                                  .name = mod<session::RoleMod>().getNickName(),
                                  .percent = dealHp(double(hpBefore), maxHp) / 100,
                                  .endPer = dealHp(double(hpAfter), maxHp) / 100,
                                  .headTyp = "minister"};
                  f.tPlayer[1] = enemy;
                  // Both shares are worked out from the captured enemy, whose endPer is still the
                  // maximum hp; the endPer in tPlayer[1] is about to be overwritten with a share.
                  f.tPlayer[1].percent = dealHp(enemy.percent, enemy.endPer) / 100;
                  f.tPlayer[1].endPer = dealHp(double(enemyHp), enemy.endPer) / 100;
                  f.isWin = f.tPlayer[1].endPer == 0;
                  // The winner's damage is the enemy's whole hp, the loser's is his own. Own hp
                  // 800 against 500 with a win gives 500; own hp 500 against 800 with a loss also
                  // gives 500.
                  f.damage = f.isWin ? std::int64_t(enemy.percent) : hpBefore;
                  fight_ = f;
                  if (enemyHp > 0 && eventId == 100 && hasEnemy)
                      setActData("EnemyData", "Score", subNum("EnemyData", "Score") + score);
                  if (eventId == 100) {
                      const std::int64_t bindNow = subNum("RoleInfoData", "BindScore");
                      // After a win addNum is the rise in BindScore, so 30 before and 80 now give
                      // 50; after a loss it is the Score held before.
                      out["addNum"] = f.isWin ? bindNow - bind : score;
                  }
                  out["awardList"] = awardList(a, score, bind);
              }
              done(json::value(std::move(out)));
          },
          who});
}

void ExploreMysteryMod::action18220(std::int64_t boss, Answer done) {
    auto req = request();
    req["Boss"] = boss;
    const Owner who = done.owner();
    send(18220, std::move(req), Guard::Map,
         {[this, done = std::move(done)](const json::object& a) {
              for (const char* k : {"BossList", "BossProgress", "GridBattle"})
                  if (const auto* v = a.if_contains(k)) setActServerData(k, *v);
              const auto* grids = a.if_contains("GridData");
              // A missing GridData empties the grid, while the three fields above keep their last
              // value. The list is rebuilt afterwards so that it matches.
              setActServerData("GridData", grids ? *grids : json::value(json::object{}));
              rebuildGridList();
              done(json::value(a));
          },
          who});
}

namespace {

// Returns a copy of the answer in which only AnnouncementList is converted; without such a list
// the copy is unchanged. The record is not touched, so SimpleLog stays as storeLog left it.
json::value withLog(frame::Client& client, const json::object& a, int mode) {
    json::object out = a;
    if (const auto* list = a.if_contains("AnnouncementList"); list && list->is_array())
        out["AnnouncementList"] = dealAnnouncementList(client, list->get_array(), mode);
    return out;
}

}  // namespace

// Fetches one page of the log and passes the converted answer straight to done. Pages are not
// collected here, so joining them is up to the caller.
void ExploreMysteryMod::action18240(LogPage page, Answer done) {
    auto req = request();
    req["StartIndex"] = page.StartIndex;
    req["AnnouncementCount"] = page.AnnouncementCount;
    const Owner who = done.owner();
    send(18240, std::move(req), Guard::None,
         {[this, done = std::move(done)](const json::object& a) { done(withLog(client(), a, 1)); }, who});
}

// Pages in the same way as action18240, but has its list converted with mode 2 in place of 1.
void ExploreMysteryMod::action18241(LogPage page, Answer done) {
    auto req = request();
    req["StartIndex"] = page.StartIndex;
    req["AnnouncementCount"] = page.AnnouncementCount;
    const Owner who = done.owner();
    send(18241, std::move(req), Guard::None,
         {[this, done = std::move(done)](const json::object& a) { done(withLog(client(), a, 2)); }, who});
}

// Selects by TimeInterval and not by page, and converts with mode 4. Like the other two log
// requests it has Guard::None, so phases 2 and 4 do not block it.
void ExploreMysteryMod::action18242(std::int64_t timeInterval, Answer done) {
    auto req = request();
    req["TimeInterval"] = timeInterval;
    const Owner who = done.owner();
    send(18242, std::move(req), Guard::None,
         {[this, done = std::move(done)](const json::object& a) { done(withLog(client(), a, 4)); }, who});
}

}  // namespace ost::modules
