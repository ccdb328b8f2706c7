// Cheering for the own server, the war achievements, the ranks with their awards, and the report texts.

#include <algorithm>
#include <set>

#include "frame/client.hpp"
#include "frame/dictionaries.hpp"
#include "frame/tools/number.hpp"
#include "frame/tools/translate.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/crossWar/crossWarJson.hpp"
#include "modules/crossWar/crossWarMod.hpp"
#include "modules/crossWar/crossWarRules.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules::crossWar {

using namespace cwjson;

namespace {

// A missing field or one of another type gives an empty array, so callers can loop without a
// check. The result is a copy.
json::array arrayOf(const json::value& v, std::string_view key) {
    const auto* f = fieldOf(v, key);
    return f && f->is_array() ? f->get_array() : json::array{};
}

// Fills in the number at each mark, so "#N# of #N#" with 5 becomes "5 of 5". The search restarts
// from the beginning each time and still ends, because digits cannot form a new mark.
std::string replaceN(std::string text, std::int64_t n) {
    const std::string value = std::to_string(n);
    for (std::size_t at; (at = text.find("#N#")) != std::string::npos;) text.replace(at, 3, value);
    return text;
}

}  // namespace

const std::vector<CrossWarCheerRow>& CrossWarMod::cheerRows() {
    return mod<session::DataMod>().getTcData<CrossWarCheerRow>(kCheerTable);
}

std::int64_t CrossWarMod::cheerBonusOf(std::int64_t cheers) { return cheerBonus(cheerRows(), cheers); }

// ---- Cheering

std::string CrossWarMod::getCheerStatus() const {
    const auto stage = war().stage;
    // Stages 3 and 6 are open for cheering, 1 and 7 show the winners; other numbers, such as 2, 4
    // and 5, fall through to the refusal.
    if (stage == 3 || stage == 6) return "CHEER";
    if (stage == 1 || stage == 7) return "WINNER";
    return "CANNOT_CHEER";
}

// Ids are compared as text, because as JSON values a number and a string are never equal.
bool CrossWarMod::getIsMyServer(const json::value& serverId) const { return textOf(serverId) == textOf(serverInUse()); }

// There are two sources: for the lottery the record that 18420 stored, otherwise the own server's
// entry in the list of 18407 or 18409. Null means that nothing has arrived or the own server is
// not listed.
json::value CrossWarMod::getMyServerCheerData(bool fromLottery) const {
    if (!cheer_) return nullptr;
    if (fromLottery) return cheer_->MyServerCheerData;
    for (const auto& s : cheer_->ServerList)
        if (getIsMyServer(s.ServerId)) return toJson(s);
    return nullptr;
}

// The own server's entry decides alone: one of its alliance pairs must carry 1 in second position,
// so [["A", 0], ["B", 1]] allows cheering. No record, no entry or no alliance list refuses.
bool CrossWarMod::getCanCheer() const {
    if (!cheer_) return false;
    for (const auto& s : cheer_->ServerList) {
        if (!getIsMyServer(s.ServerId)) continue;
        const auto* list = s.JoinAlliance.if_array();
        if (!list) return false;
        return std::any_of(list->begin(), list->end(), [](const json::value& pair) {
            const auto* p = pair.if_array();
            return p && p->size() > 1 && fromJson<std::int64_t>((*p)[1]) == 1;
        });
    }
    return false;
}

std::int64_t CrossWarMod::getColorByIsJoined(const json::value& flag) {
    return fromJson<std::int64_t>(flag) == 1 ? 1004 : 114;
}

// The key follows the position in the list, counted from 1. A malformed entry is skipped without
// closing the gap, so a bad second of three leaves union1 and union3.
std::optional<std::map<std::string, ReportPart, std::less<>>> CrossWarMod::getJoinAllianceCfg(const json::value& list) {
    const auto* l = list.if_array();
    if (!l || l->empty()) return std::nullopt;
    std::map<std::string, ReportPart, std::less<>> out;
    for (std::size_t i = 0; i < l->size(); ++i) {
        const auto* p = (*l)[i].if_array();
        if (!p || p->empty()) continue;
        out["union" + std::to_string(i + 1)] = {.str = textOf((*p)[0]),
                                                .color = getColorByIsJoined(p->size() > 1 ? (*p)[1] : json::value())};
    }
    return out;
}

// Writes the flag into the held winner list, which exists only after an answer to 18420; before
// that the call does nothing.
void CrossWarMod::setClaimStatus(const json::value& flag) {
    if (!cheer_ || !cheer_->WinnerList) return;
    const auto rid = mod<session::RoleMod>().getRid();
    for (auto& w : *cheer_->WinnerList)
        if (w.PlayerId == rid) w.IsClaimed = flag;
}

std::string CrossWarMod::getCheerWinnerStatus() const {
    if (!cheer_ || !cheer_->WinnerList) return "NOT_WINNER";
    const auto rid = mod<session::RoleMod>().getRid();
    for (const auto& w : *cheer_->WinnerList)
        if (w.PlayerId == rid) {
            // The flag is raw JSON: null, false and 0 mean not yet claimed, and a different value
            // counts as claimed.
            const bool claimed =
                !w.IsClaimed.is_null() && w.IsClaimed != json::value(false) && w.IsClaimed != json::value(0);
            return claimed ? "CLAIMED" : "NOT_CLAIMED";
        }
    return "NOT_WINNER";
}

namespace {
// Updates in place: a field the answer does not carry keeps its old value, so a partial answer
// does not wipe the record. The cheer limit comes from the configuration, not from the answer.
void storeCheer(CheerRecord& c, const json::value& a, std::int64_t limit) {
    const auto keep = [&a](std::string_view key, json::value& field) {
        if (const auto* v = fieldOf(a, key)) field = *v;
    };
    if (fieldOf(a, "ServerList")) {
        c.ServerList = fromJson<std::vector<CheerServer>>(valueOf(a, "ServerList"));
        // The most cheered server comes first, and servers with equal cheers keep the order in
        // which they were sent.
        std::stable_sort(c.ServerList.begin(), c.ServerList.end(),
                         [](const auto& x, const auto& y) { return x.CheerNum > y.CheerNum; });
    }
    keep("RemainCheerTimes", c.RemainCheerTimes);
    keep("TotalCheerTimes", c.TotalCheerTimes);
    keep("CheerTimeCd", c.CheerTimeCd);
    keep("NormalAward", c.NormalAward);
    keep("GetAwardNumPerCheer", c.GetAwardNumPerCheer);
    keep("FinalAward", c.FinalAward);
    keep("FinalAwardPlayerNum", c.FinalAwardPlayerNum);
    c.MaxCheerTimes = limit;
}
}  // namespace

void CrossWarMod::action18407(Callback<> done) {
    send(18407, {}, [this, done](const json::value& answer) {
        // The record comes into being with the first answer, and the getters treat its absence as
        // "nothing known yet". The same holds for 18409 and 18420, whichever arrives first.
        if (!cheer_) cheer_ = CheerRecord{};
        storeCheer(*cheer_, answer, cfg().CheerLimit);
        state_.tField.cheerNum = numOf(answer, "RemainCheerTimes");
        state_.tField.cheerTime = numOf(answer, "CheerTimeCd");
        done();
    });
}

void CrossWarMod::action18409(Callback<> done) {
    send(18409, {}, [this, done](const json::value& answer) {
        if (!cheer_) cheer_ = CheerRecord{};
        storeCheer(*cheer_, answer, cfg().CheerLimit);
        // The remaining cheers and their cool-down are mirrored in state_, so both places have to
        // be written together.
        state_.tField.cheerNum = numOf(answer, "RemainCheerTimes");
        state_.tField.cheerTime = numOf(answer, "CheerTimeCd");
        done();
    });
}

void CrossWarMod::action18420(Callback<> done) {
    send(18420, {}, [this, done](const json::value& answer) {
        if (!cheer_) cheer_ = CheerRecord{};
        const auto rid = mod<session::RoleMod>().getRid();
        auto list = fromJson<std::vector<CheerWinner>>(valueOf(answer, "WinnerList"));
        // Brings the player's own entry to the front and keeps the order of the others, so winners
        // C, A, me become me, C, A.
        std::stable_partition(list.begin(), list.end(), [rid](const auto& w) { return w.PlayerId == rid; });
        cheer_->WinnerList = std::move(list);
        cheer_->FinalAward = valueOf(answer, "FinalAward");
        cheer_->MyServerCheerData = valueOf(answer, "MyServerCheerData");
        done();
    });
}

void CrossWarMod::action18427(Callback<> done) {
    send(18427, {}, [this, done](const json::value& answer) {
        // Marks the held entry, so getCheerWinnerStatus gives the new state inside the callback
        // without asking for the winner list again.
        setClaimStatus(valueOf(answer, "IsClaimed"));
        done();
    });
}

// ---- Achievements

void CrossWarMod::setAchievementData(const json::value& allianceMap, const json::value& personalMap) {
    const auto& rows = mod<session::DataMod>().getTcData<CrossWarAchievementRow>(kAchievementTable);
    std::map<int, std::vector<CrossWarAchievementView>> out;
    // Side 0 reads the personal map and is stored under key 1, side 1 reads the alliance map and
    // is stored under key 2.
    for (const int side : {0, 1}) {
        const auto& progressMap = side == 0 ? personalMap : allianceMap;
        // The table has a row per stage, so an achievement's id occurs several times. The set
        // leaves one of each, in rising order, and dataIndex later follows that order.
        std::set<std::int64_t> ids;
        for (const auto& r : rows)
            if (r.IsAlliance == side) ids.insert(r.AchievementId);
        std::vector<CrossWarAchievementView> list;
        std::int64_t dataIndex = 0;
        for (const auto id : ids) {
            std::vector<const CrossWarAchievementRow*> stages;
            for (const auto& r : rows)
                if (r.IsAlliance == side && r.AchievementId == id) stages.push_back(&r);
            // Progress is keyed by the id as text. An achievement the answer does not mention gets
            // a default-made record.
            const auto* sent = fieldOf(progressMap, std::to_string(id));
            const auto progress = sent ? fromJson<AchievementProgress>(*sent) : AchievementProgress{};
            const auto c = progress.Count, r = progress.ReceiveStage;
            const auto stageRow = [&stages](std::int64_t n) -> const CrossWarAchievementRow* {
                for (const auto* s : stages)
                    if (s->Stage == n) return s;
                return nullptr;
            };
            // The next stage is the one after the last received; a null here means that no stage
            // is left. With nothing received yet, the first stage also serves as the current one.
            const auto* next = stageRow(r + 1);
            const auto* current = r == 0 ? next : stageRow(r);
            CrossWarAchievementView v;
            v.achievementId = id;
            v.isSrv = side;
            v.num1 = c;
            v.getAward = r;
            // Status 1 is ready to claim, 2 still in progress, 3 finished. With needs of 10, 20
            // and 30, a count of 25 and one stage received, stage 2 needs 20 and the status is 1;
            // once that is received, stage 3 needs 30 and the status is 2.
            v.statusIndex = !next ? 3 : next->Require <= c ? 1 : 2;
            v.isCheck = v.statusIndex == 3;
            // A finished achievement has no next stage, so name and need then come from the last
            // one received.
            const auto* shown = next ? next : current;
            v.num2 = shown ? shown->Require : 0;
            v.name = shown ? replaceN(shown->Desc, shown->Require) : "";
            v.desc = current ? current->Desc : "";
            v.awardNum2 = std::int64_t(stages.size());
            // The stage number to show: the claimable one, or while in progress the first not yet
            // reached, or at the end the last received. A count of 25 against 10, 20 and 30
            // reaches two stages, which gives 3.
            if (v.statusIndex == 1)
                v.awardNum1 = r + 1;
            else if (v.statusIndex == 2)
                v.awardNum1 =
                    std::count_if(stages.begin(), stages.end(), [c](const auto* s) { return s->Require <= c; }) + 1;
            else
                v.awardNum1 = r;
            for (const auto* s : stages) {
                v.tRequireNum.push_back(s->Require);
                v.tTAwards.push_back(s->Awards);
                // This statusIndex belongs to a single stage and tells whether it was received (1)
                // or not (0); it is not the 1 to 3 of the whole view.
                v.tTDetail.push_back({.name = replaceN(s->Desc, s->Require),
                                      .num2 = s->Require,
                                      .statusIndex = s->Stage <= r ? 1 : 0,
                                      .tTAwards = s->Awards});
            }
            // Only the needs are sorted. tTAwards and tTDetail keep the table's order, so the
            // three agree index by index only while the table lists an achievement's stages by
            // rising need.
            std::sort(v.tRequireNum.begin(), v.tRequireNum.end());
            v.dataIndex = ++dataIndex;
            list.push_back(std::move(v));
        }
        // Claimable achievements come first, then those in progress, then the finished; within a
        // status the id order decides through dataIndex.
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return a.statusIndex != b.statusIndex ? a.statusIndex < b.statusIndex : a.dataIndex < b.dataIndex;
        });
        out[side == 0 ? 1 : 2] = std::move(list);
    }
    // Both sides are built aside and exchanged together, so none of the old views remains.
    achievements_ = std::move(out);
}

void CrossWarMod::action18437(Callback<> done) {
    send(18437, {}, [this, done](const json::value& answer) {
        setAchievementData(valueOf(answer, "AllianceAchievement"), valueOf(answer, "PersonalAchievement"));
        done();
    });
}

void CrossWarMod::action18438(std::int64_t achievementId, std::int64_t stage, Callback<const json::value&> done) {
    send(18438, {{"AchievementId", achievementId}, {"Stage", stage}}, [this, done](const json::value& answer) {
        // Both progress maps are read from this answer too, so the views are up to date before the
        // callback runs and need no further 18437.
        setAchievementData(valueOf(answer, "AllianceAchievement"), valueOf(answer, "PersonalAchievement"));
        done(answer);
    });
}

// ---- AwardList and ranks

std::vector<std::vector<RankAwardEntry>> CrossWarMod::getScoreOrDamageAwardByIndex(int index) {
    // Index 1 reads the score table, and any other index the damage table.
    const auto& rows =
        mod<session::DataMod>().getTcData<CrossWarRankAwardRow>(index == 1 ? kScoreRankTable : kDamageRankTable);
    const auto listOf = [&rows](std::int64_t step) {
        std::vector<const CrossWarRankAwardRow*> picked;
        for (const auto& r : rows)
            if (r.AwardStep == step) picked.push_back(&r);
        // The table's own order is not relied upon: the ranges are put in rising order of their
        // first rank.
        std::stable_sort(picked.begin(), picked.end(), [](auto* a, auto* b) { return a->StartRank < b->StartRank; });
        std::vector<RankAwardEntry> out;
        for (const auto* r : picked) out.push_back({.Ranks = {r->StartRank, r->EndRank}, .Awards = r->Award});
        return out;
    };
    auto first = listOf(1), second = listOf(2);
    // The list of the step being fought comes first: up to stage 4 that is step 1, from stage 5 on
    // step 2. Readers must therefore not take the first list for step 1.
    if (war().stage <= 4) return {std::move(first), std::move(second)};
    return {std::move(second), std::move(first)};
}

std::vector<AwardList> CrossWarMod::getPromotionAward() {
    // A copy of the rows: the palace prize has its titles appended.
    const auto rows = mod<session::DataMod>().getTcData<CrossWarGateAwardRow>(kGateAwardTable);
    AwardList gate, palace;
    for (const auto& r : rows) {
        // Type 2 is the gate prize and type 3 the palace prize; rows of other types are ignored.
        // If a type occurs twice, the later row replaces the earlier.
        if (r.Type == 2) gate = r.Rewards;
        if (r.Type == 3) {
            palace = r.Rewards;
            // One title of each sort joins the prize, namely the first of its list; an empty list
            // adds nothing.
            for (const auto* titles : {&r.BossTitle, &r.DamageMaxTitle, &r.MemberTitle})
                if (!titles->empty()) palace.push_back(titles->front());
        }
    }
    // The same turn as in getScoreOrDamageAwardByIndex: the prize of the present half of the war
    // stands first.
    if (war().stage <= 4) return {gate, palace};
    return {palace, gate};
}

void CrossWarMod::action18410(std::int64_t index, Callback<> done) {
    // One action serves three boards: 1 the troops, 2 the alliances, 3 the players. An answer
    // rewrites the board it was asked for and leaves the other two as they were.
    send(18410, {{"RankType", index}}, [this, done, index](const json::value& answer) {
        if (!state_.tMyAlliance) state_.tMyAlliance = MyAlliance{};
        auto& mine = *state_.tMyAlliance;
        const bool round2 = war().isRound2;
        if (index == 1) {
            // The map hands the gates out in rising order. In round 2 the troops all stand before
            // the palace and form a single group under key 1.
            std::map<std::int64_t, std::vector<RankTroop>> groups;
            const auto guid = allianceGuid();
            for (const auto& e : arrayOf(answer, "TroopRank")) {
                RankTroop t;
                t.allianceGuid = strOf(e, "AllianceGuid");
                const auto troopId = numOf(e, "TroopId");
                const auto server = strOf(e, "ServerId");
                t.alliance = strOf(e, "AllianceName") + "-" + std::to_string(troopId) + "(" + server + ")";
                t.allianceOccupy = strOf(e, "AllianceName") + "-" + std::to_string(troopId) + " " + server;
                t.flagId = strOf(e, "FlagId");
                const double hp = realOf(e, "HpPercent");
                // The percentage becomes a fraction, so 45 is held as 0.45.
                t.blood = hp / 100;
                // A troop holds the gate only while it still has blood; a revive time alone is not
                // enough.
                t.isOccupy = numOf(e, "InGateReviveTime") > 0 && hp > 0;
                t.chooseGate = numOf(e, "ChooseGate");
                t.gate = round2 ? text("CrossWarScene_BattlefieldDialog_Text_Palace") : gateText(t.chooseGate);
                t.troopId = troopId;
                // Sorts the occupier to the front, the living behind it and the defeated to the
                // end; Order settles the rest within such a class.
                t.sortId = t.isOccupy ? 1 : hp > 0 ? 2 : 3;
                t.Order = numOf(e, "Order");
                // Without the first test a player who has no alliance would own the troops whose
                // guid is empty as well.
                t.isMy = !guid.empty() && t.allianceGuid == guid;
                groups[round2 ? 1 : t.chooseGate].push_back(std::move(t));
            }
            state_.tRankT.clear();
            mine.tTroopMy.clear();
            mine.myIsOccupy = false;
            for (auto& [gate, list] : groups) {
                std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
                    return a.sortId != b.sortId ? a.sortId < b.sortId : a.Order < b.Order;
                });
                // After the sort an occupier can only be found at the front, so looking at the
                // first troop is enough.
                const bool leadOccupies = !list.empty() && list.front().isOccupy;
                for (std::size_t i = 0; i < list.size(); ++i) {
                    auto& t = list[i];
                    if (t.blood == 0) {
                        t.orderKey = "CrossWarScene_TroopRank_Text_Defeated";
                        t.order = text(t.orderKey);
                    } else if (t.isOccupy) {
                        t.order = t.gate;
                    } else {
                        t.orderKey = "CrossWarScene_BattlefieldDialog_Text_Order";
                        // The queue number leaves the occupier out: behind one, index 1 gives 1 +
                        // 1 - 1 = 1. Without an occupier, index 0 gives 1 as well.
                        t.orderNum = std::int64_t(i) + 1 - (leadOccupies ? 1 : 0);
                        t.order = frame::sharpReplace(text(t.orderKey), frame::TextArg(*t.orderNum),
                                                      client().langCode(), &client().log());
                    }
                    if (t.isMy) {
                        // The copy is made after the order text has been set; taken earlier, the
                        // own troops would lack it.
                        mine.tTroopMy.push_back(t);
                        mine.myIsOccupy = mine.myIsOccupy || t.isOccupy;
                    }
                }
                // A gate without troops leaves no list behind, so a position in tRankT is not a
                // gate number.
                state_.tRankT.push_back(std::move(list));
            }
            mine.GetGateStatus = valueOf(answer, "GetGateStatus");
        } else if (index == 2) {
            const auto part = valueOf(answer, "AllianceRank");
            state_.tRank.alliances.clear();
            for (const auto& e : arrayOf(part, "RankList"))
                state_.tRank.alliances.push_back({.flagId = strOf(e, "FlagId"),
                                                  .alliance = strOf(e, "Alliance") + "(" + strOf(e, "Server") + ")",
                                                  .score = valueOf(e, "Score"),
                                                  .damage = valueOf(e, "Damage"),
                                                  .blood = valueOf(e, "Blood"),
                                                  .tBloodPer = valueOf(e, "BloodPercent")});
            const auto self = valueOf(part, "SelfRank");
            // The conditional yields a temporary, and the const reference extends its life to the
            // end of this block. Without alliance data the name thus becomes empty.
            const auto& ally = state_.allianceData ? *state_.allianceData : alliance::AllianceRecord{};
            // An alliance without a rank is stored as 0, whereas the personal board writes "999+"
            // for an unranked player.
            mine.tMyRank[1] = {.rank = valueOf(self, "Rank").is_null() ? json::value(0) : valueOf(self, "Rank"),
                               .score = valueOf(self, "Score"),
                               .name = ally.AllianceName.value_or("")};
            mine.IsGetAllianceScoreAward = valueOf(answer, "IsGetAllianceScoreAward");
        } else if (index == 3) {
            const auto part = valueOf(answer, "PersonalRank");
            state_.tRank.players.clear();
            for (const auto& e : arrayOf(part, "RankList"))
                state_.tRank.players.push_back({.rid = valueOf(e, "Rid"),
                                                .player = valueOf(e, "Player"),
                                                .alliance = strOf(e, "Alliance") + "(" + strOf(e, "Server") + ")",
                                                .serverId = valueOf(e, "Server"),
                                                .damage = valueOf(e, "Damage")});
            const auto self = valueOf(part, "SelfRank");
            const auto rank = numOf(self, "Rank");
            // Rank 0 means unranked and becomes a text, so readers of this field must expect a
            // string as well as a number.
            mine.tMyRank[2] = {.rank = rank == 0 ? json::value("999+") : json::value(rank),
                               .score = valueOf(self, "Score"),
                               .name = mod<session::RoleMod>().getNickName()};
            mine.IsGetPersonalDamageAward = valueOf(answer, "IsGetPersonalDamageAward");
        }
        done();
    });
}

void CrossWarMod::action18411(std::int64_t rankType, Callback<const std::vector<AwardList>&> done) {
    send(18411, {{"RankType", rankType}}, [this, done](const json::value& answer) {
        AwardList gained;
        // The awards are not read from the answer but from the item module's temporary list, as it
        // stands when this answer is handled.
        for (const auto& e : mod<ItemMod>().getTempItemData()) gained.push_back({e.ItemId, e.Num});
        std::vector<AwardList> lists;
        // Two rewards arrive as one sum, so the amounts are halved and the list is handed over
        // twice: 10 of an item become 5 in either list.
        if (numOf(answer, "RewardCount") == 2) {
            for (auto& a : gained) a.num = floorDiv(a.num, 2);
            lists = {gained, gained};
        } else {
            lists = {gained};
        }
        done(lists);
    });
}

void CrossWarMod::action18414(std::int64_t index, Callback<> done) {
    send(18414, {{"Type", index}}, [this, done, index](const json::value& answer) {
        auto& info = state_.tAllianceInfo;
        if (index == 1) {
            info.tDefend.clear();
            const auto groups = valueOf(answer, "DefendList");
            // An empty group is dropped, so a position in tDefend does not tell the group's number
            // in the answer.
            const auto readGroup = [this, &info](const json::value& group) {
                const auto* list = group.if_array();
                if (!list || list->empty()) return;
                std::vector<Defender> out;
                for (const auto& d : *list) {
                    const auto id = numOf(d, "Id");
                    out.push_back({.id = id,
                                   .name = ministerName(id),
                                   .bagId = numOf(d, "BagId"),
                                   .bloodCur = realOf(d, "BloodCur"),
                                   .bloodAll = realOf(d, "BloodAll"),
                                   .lv = valueOf(d, "Lv"),
                                   .breakLv = valueOf(d, "BreakLv"),
                                   .peerages = valueOf(d, "Peerages")});
                }
                // The defenders with the most blood left come first.
                std::stable_sort(out.begin(), out.end(),
                                 [](const auto& a, const auto& b) { return a.bloodCur > b.bloodCur; });
                info.tDefend.push_back(std::move(out));
            };
            // The groups may come as an array or as an object; an object's keys are not kept. A
            // value can be only one of the two, so no group is read twice.
            if (const auto* arr = groups.if_array())
                for (const auto& g : *arr) readGroup(g);
            if (const auto* obj = groups.if_object())
                for (const auto& kv : *obj) readGroup(kv.value());
            info.tTroopInfo.clear();
            if (const auto* troops = fieldOf(answer, "TroopInfo"); troops && troops->is_object())
                for (const auto& kv : troops->get_object()) {
                    const auto& t = kv.value();
                    // An empty entry stands for no troop and is left out.
                    if (!t.is_object() || t.get_object().empty()) continue;
                    const double hp = realOf(t, "Hp"), maxHp = realOf(t, "MaxHp");
                    // The figures follow from the percentage of blood left: 300 of 1200 gives 25.
                    // A maximum of 0 gives 0 and avoids a division by zero. The troop's id is the
                    // key of the entry, kept as text.
                    info.tTroopInfo.push_back({.gate = valueOf(t, "Gate"),
                                               .order = valueOf(t, "Order"),
                                               .bloodCur = hp,
                                               .bloodAll = maxHp,
                                               .leftNum = troopFigures(maxHp > 0 ? 100 * hp / maxHp : 0),
                                               .troopId = std::string(kv.key())});
                }
        } else if (index == 2) {
            info.tAttackRank.clear();
            for (const auto& e : arrayOf(answer, "AttackRank"))
                info.tAttackRank.push_back({.player = valueOf(e, "Player"),
                                            .position = valueOf(e, "Position"),
                                            .damage = realOf(e, "Damage")});
            std::stable_sort(info.tAttackRank.begin(), info.tAttackRank.end(),
                             [](const auto& a, const auto& b) { return a.damage > b.damage; });
            const auto my = valueOf(answer, "MyRank");
            const auto rank = valueOf(my, "Rank");
            // A missing rank and a rank of 0 both read "999+", and missing damage reads 0, so the
            // own line can be shown even for a player who has not fought.
            info.tMyRankRecord =
                MyRank{.rank = rank.is_null() || rank == json::value(0) ? json::value("999+") : rank,
                       .score = valueOf(my, "Damage").is_null() ? json::value(0) : valueOf(my, "Damage"),
                       .name = mod<session::RoleMod>().getNickName()};
            // The position comes from the held alliance data, not from this answer, and is null
            // while that is missing.
            info.tMyRankPosition = state_.allianceData && state_.allianceData->Position
                                       ? json::value(*state_.allianceData->Position)
                                       : json::value();
            info.tReport.clear();
            auto reports = arrayOf(answer, "AttackReport");
            // The defence reports step in only when there are no attack reports; the two are not
            // mixed.
            if (reports.empty()) reports = arrayOf(answer, "DefendReport");
            for (const auto& r : reports) info.tReport.push_back(fromJson<CrossWarReport>(r));
        }
        done();
    });
}

void CrossWarMod::action18439(Callback<> done) {
    send(18439, {}, [this, done](const json::value& answer) {
        state_.tReportList.clear();
        for (const auto& r : arrayOf(answer, "ReportList")) state_.tReportList.push_back(fromJson<CrossWarReport>(r));
        done();
    });
}

// ---- Report texts

std::optional<json::value> CrossWarMod::warBufEffect(std::int64_t bagId) {
    // The bag table is the alliance war's, keyed by BufId.
    if (const auto effect = alliance::warBagEffect(mod<session::DataMod>(), bagId)) return json::value(*effect);
    return std::nullopt;
}

// Builds a text key from the report's kind and the values to fill into that text, as pairs of text
// and colour. A field the report lacks adds no value, so the set differs from report to report.
ReportText CrossWarMod::getTextAndValue(const CrossWarReport& report, bool plainDamage) {
    ReportText out;
    const auto kind = report.Typ.value_or(0);
    out.key = "CrossWarScene_BattlefieldDialog_Text_Report" + std::to_string(kind);
    const auto& texts = client().dictionaries();
    // The player comes either as a list of name and two further parts or as a plain value. The
    // parts are put in brackets only if both are there.
    if (const auto* p = report.Player.if_array(); p && !p->empty()) {
        std::string s = textOf((*p)[0]);
        if (p->size() > 2)
            s += "(" +
                 frame::sharpReplace(text("Public_Text_Space_Text"),
                                     frame::TextArgMap{{"text1", textOf((*p)[1])}, {"text2", textOf((*p)[2])}},
                                     client().langCode(), &client().log()) +
                 ")";
        out.values["player"] = {s, 1009};
        // Kind 7 also names the server by itself, taken from the third part of the same list.
        if (kind == 7 && p->size() > 2) out.values["server"] = {textOf((*p)[2]), 1009};
    } else if (!report.Player.is_null()) {
        out.values["player"] = {textOf(report.Player), 1009};
    }
    if (const auto* a = report.Alliance.if_array(); a && !a->empty()) {
        std::string s;
        for (const auto& pair : *a) {
            const auto* p = pair.if_array();
            if (!p || p->empty()) continue;
            // The comma depends on the text so far, not on the index, so a skipped first pair
            // leaves no comma at the front: the result reads "A(1), B(2)".
            if (!s.empty()) s += ", ";
            s += textOf((*p)[0]) + "(" + (p->size() > 1 ? textOf((*p)[1]) : "") + ")";
        }
        out.values["alliance"] = {s, 1009};
    }
    if (report.MinisterId) out.values["minister"] = {ministerName(*report.MinisterId), 0};
    if (report.Damage) {
        // Damage above 5000000000 gets a colour of its own, unless the caller asks for plain
        // damage; exactly that amount does not.
        const auto color = !plainDamage && *report.Damage > 5000000000.0 ? 1005 : 1015;
        out.values["damage"] = {frame::number::dealNumber(texts, *report.Damage), color};
    }
    if (report.Gate)
        out.values["gate"] = {
            *report.Gate == 5 ? text("CrossWarScene_BattlefieldDialog_Text_Palace") : gateText(*report.Gate), 1007};
    if (report.Num) out.values["num"] = {std::to_string(*report.Num), 1007};
    if (kind == 7 || kind == 8) {
        double percent = 0;
        if (kind == 8) {
            const auto& buff = cfg().GateBuff;
            // The buffs are listed by round, index 0 for the first. A missing entry leaves the
            // percentage at 0.
            const std::size_t at = war().isRound1 ? 0 : 1;
            if (at < buff.size() && !buff[at].empty()) percent = buff[at][0];
        } else {
            // The cheer bonus is held in tenths of a percent, so 25 becomes 2.5; the conversion to
            // double comes first to keep the fraction.
            percent = double(cheerBonusOf(report.Num.value_or(0))) / 10;
        }
        out.values["add"] = {frame::sharpReplace(text("Public_Percent_Type"), frame::TextArg(percent),
                                                 client().langCode(), &client().log()),
                             1007};
    }
    if (kind == 9) out.values["shield"] = {text("CrossWarScene_BattlefieldDialog_Text_Shield"), 1007};
    return out;
}

// The counterpart of getTextAndValue for the attack and defence records, which use Type instead of
// Typ. The side picks the family of text keys and also the form in which the alliance is read.
ReportText CrossWarMod::getAtkDfdReport(const CrossWarReport& report, bool isDefend) {
    ReportText out;
    const auto type = report.Type.value_or(0);
    const auto bag = report.BagId.value_or(0);
    out.key = std::string(isDefend ? "CrossWarScene_DefendInfo_" : "CrossWarScene_AttackInfo_") + std::to_string(type);
    std::int64_t r = 0;
    if (type == 1) {
        // A gate outweighs the kill mark: with a gate the result is 3, otherwise IsKill gives 1 or
        // 2, and 0 means no special result.
        r = report.Gate.value_or(0) > 0 ? 3 : report.IsKill == 1 ? 1 : report.IsKill == 2 ? 2 : 0;
        // The bag takes precedence in the key. An attack of type 1 with bag 703 gives
        // "CrossWarScene_AttackInfo_1_703"; without a bag but with IsKill 2 it ends in "_1_2".
        if (bag > 0)
            out.key += "_" + std::to_string(bag);
        else if (r > 0)
            out.key += "_" + std::to_string(r);
    }
    // For these bags the key already names the bag, so the result travels as a value. It is empty
    // where r is 0, which includes the types other than 1.
    if (bag >= 701 && bag <= 708)
        out.values["result"] = {
            r > 0 ? text(std::string(isDefend ? "CrossWarScene_DefendResult_" : "CrossWarScene_AttackResult_") +
                         std::to_string(r))
                  : "",
            0};
    if (!isDefend) out.values["player"] = {textOf(report.Player), 1003};
    if (const auto* a = report.Alliance.if_array(); a && !a->empty()) {
        // A defence report holds one alliance as a flat list of name and two further parts; an
        // attack report holds a list of pairs, of which the first is used.
        if (isDefend) {
            std::string s = textOf((*a)[0]);
            if (a->size() > 2)
                s += "(" +
                     frame::sharpReplace(text("Public_Text_Space_Text"),
                                         frame::TextArgMap{{"text1", textOf((*a)[1])}, {"text2", textOf((*a)[2])}},
                                         client().langCode(), &client().log()) +
                     ")";
            out.values["alliance"] = {s, 0};
        } else if (type != 3) {
            const auto* p = (*a)[0].if_array();
            if (p && !p->empty())
                out.values["alliance"] = {textOf((*p)[0]) + "(" + (p->size() > 1 ? textOf((*p)[1]) : "") + ")", 0};
        }
    }
    if (report.MinisterId) out.values["minister"] = {ministerName(*report.MinisterId), 0};
    if (const auto gate = report.Gate.value_or(0); gate > 0)
        out.values["gate"] = {gate == 5 ? text("CrossWarScene_BattlefieldDialog_Text_Palace") : gateText(gate), 0};
    if (type != 2 && report.Damage)
        out.values["damage"] = {frame::number::dealNumber(client().dictionaries(), *report.Damage), 1015};
    // Only these three bags show an effect, and the value is left out if the bag table has none
    // for them.
    if (bag == 703 || bag == 704 || bag == 707)
        if (auto effect = warBufEffect(bag)) out.values["effect"] = {textOf(*effect), 0};
    return out;
}

}  // namespace ost::modules::crossWar
