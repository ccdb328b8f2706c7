#include "modules/alliance/allianceWarMod.hpp"

#include <algorithm>
#include <cmath>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "frame/tools/number.hpp"
#include "frame/tools/translate.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/net/netServices.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules::alliance {

namespace {

constexpr const char* kDialoguePrefix = "AllianceWarScene_AllianceWarScene_Dialogue_";
constexpr std::int64_t kFirstBag = 701;
constexpr std::int64_t kLastBag = 709;
constexpr std::int64_t kCounterBag = 707;
constexpr std::int64_t kDefaultFlag = 1001;

template <class T>
T answerAs(const json::value& v) {
    return fromJson<T>(v);
}

const json::object& objectOf(const json::value& v) {
    static const json::object kEmpty;
    return v.is_object() ? v.get_object() : kEmpty;
}

std::int64_t numIn(const json::object& o, std::string_view key, std::int64_t fallback = 0) {
    std::int64_t n = fallback;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, n);
    return n;
}
std::string textIn(const json::object& o, std::string_view key) {
    std::string s;
    if (const auto* v = o.if_contains(key)) jsondetail::readString(*v, s);
    return s;
}

/// A value that may come as JSON text inside the answer.
json::value unwrapText(const json::value& v) {
    if (const auto* s = v.if_string()) return parseJson(*s).value_or(json::value());
    return v;
}

bool inColumns12(std::int64_t slot) { return slot % 4 == 1 || slot % 4 == 2; }

void sortReserve(std::vector<BattleMinister>& list) {
    std::stable_sort(list.begin(), list.end(), [](const BattleMinister& a, const BattleMinister& b) {
        if (a.power != b.power) return a.power > b.power;
        return a.id < b.id;
    });
}

std::optional<std::int64_t> positionIn(const std::vector<std::string>& guids, const std::string& guid) {
    for (std::size_t i = 0; i < guids.size(); ++i)
        if (guids[i] == guid) return std::int64_t(i + 1);
    return std::nullopt;
}

}  // namespace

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
    if (stage < 1 || stage > 12) return {};
    const auto& r = kRows[std::size_t(stage - 1)];
    WarStageRow row{.period = r[0], .warTime = r[2] == 1, .awardLevel = r[3], .guessState = r[4]};
    if (r[1] != 0) row.raceIndex = r[1];
    return row;
}

void AllianceWarMod::init() {
    state_ = WarState{};
    setAwardList();
}

void AllianceWarMod::send(std::int64_t id, json::object request, std::function<void(const json::value&)> onAnswer,
                          std::function<void()> onRefused, bool notLoading) {
    if (notLoading) request["notLoading"] = true;
    session::RefusalCallback refusal;
    if (onRefused) refusal = session::RefusalCallback([f = std::move(onRefused)](const auto&) { f(); }, owner());
    mod<session::NetProtocol>().action(id, std::move(request), session::AnswerCallback(std::move(onAnswer), owner()),
                                       std::move(refusal));
}

void AllianceWarMod::handOn(std::int64_t id, json::object request, Callback<const json::value&> done) {
    send(id, std::move(request), [done](const json::value& answer) { done(answer); });
}

std::int64_t AllianceWarMod::warId() const { return state_.tWar ? state_.tWar->id : 0; }

json::object AllianceWarMod::idRequest() const { return {{"Id", warId()}}; }

json::object AllianceWarMod::stageRequest() const {
    return {{"AllianceGuid", state_.allianceData.AllianceGuid.value_or("")},
            {"Id", warId()},
            {"Stage", state_.tWar ? state_.tWar->stage : 0}};
}

DispatchEntry* AllianceWarMod::getDispatchData(std::int64_t roleId) {
    if (!state_.tDispatch) return nullptr;
    const auto it = state_.tDispatch->find(roleId);
    return it == state_.tDispatch->end() ? nullptr : &it->second;
}

// The war state.

void AllianceWarMod::action11651(Callback<> done) {
    // The new reading is built aside: until it is answered the screens keep reading the last one whole.
    auto next = std::make_shared<WarState>();
    next->allianceData = mod<AllianceMod>().getAllianceData();
    for (auto& m : mod<MinisterMod>().get_minister_UnLock()) {
        if (m.Lv < kEnrollLevel) continue;
        next->tMinister60.push_back(m);
    }
    const bool enrol = next->tMinister60.size() >= kEnrollMinisters;
    send(11651, {{"AllianceGuid", next->allianceData.AllianceGuid.value_or("")}},
         [this, next, enrol, done](const json::value& answer) {
             WarInfo war;
             if (enrol) war.isEnroll = true;
             fillWar(war, answerAs<WarAnswer>(answer));
             auto& archive = mod<session::ArchiveMod>();
             if (const auto* kept = archive.getLocalDataBykey("tWarCrusade"); kept && war.raceIndex) {
                 const auto round = kept->is_object() ? numIn(kept->get_object(), "raceIndex") : 0;
                 if (round != *war.raceIndex) archive.getLocalData().erase("tWarCrusade");
             }
             state_ = std::move(*next);
             state_.tWar = std::move(war);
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
    if (!a.WarUTC.empty()) w.startTime = a.WarUTC[0];
    if (a.WarUTC.size() > 1) w.endTime = a.WarUTC[1];
    w.numTotal = data.getEnvCfg<std::int64_t>("AllianceWarTotalNum").value_or(0);
    w.bufferTime = data.getEnvCfg<std::int64_t>("AllianceWarBufferTime").value_or(5) * 60;
    w.isJoin = a.IsJoin;
    w.isSignIn = a.IsSignIn;
    w.isOver = a.Stage == 12;
    w.notIn = a.IsJoin == 0 || a.IsSignIn == 0;
    const auto row = warStageRow(a.Stage);
    w.period = a.IsSuspend == 1 ? 6 : row.period;
    w.btnId = w.period == 1 ? 1 : (w.notIn ? 3 : 2);
    w.isWarTime = row.warTime;
    const auto now = data.getNowTime();
    const bool inBuffer = w.startTime - w.bufferTime < now && now < w.startTime;
    const auto s = a.Stage;
    if (inBuffer && (s == 2 || s == 3 || s == 6 || s == 9 || s == 12)) {
        w.periodSettling = s == 2 ? 2 : 3;
        if (s == 2) w.btnId = 1;
    }
    w.raceIndex = row.raceIndex;
    if (w.raceIndex) {
        w.num2 = std::int64_t(std::llround(std::pow(3.0, double(5 - *w.raceIndex))));
        w.num1 = 3 * *w.num2;
    }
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
            if (h.AddCrossScore) award.tItem.push_back({17, *h.AddCrossScore});
            list.push_back(std::move(award));
        }
        std::stable_sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return x.level < y.level; });
        w.tAward = std::move(list);
    }
    w.isBtn4Cd = inBuffer && (s == 2 || s == 3 || s == 6 || s == 9);
}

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
    if (const auto* net = client().provided<session::NetServices>()) offset = net->zone.offsetAt(now);
    const auto t = frame::utcTable(now + offset);
    const int weekday = t.wday == 1 ? 7 : t.wday - 1;  // Monday 1 to Sunday 7
    return double(weekday) + double(t.hour) / 24.0 < 2.5;
}

std::int64_t AllianceWarMod::getGroupId() {
    if (!state_.tWar) return 0;
    const auto& w = *state_.tWar;
    if (w.raceIndex == 4) return 1;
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
    if (kind == 1 || kind == 2) return (s == 3 || s == 6 || s == 9 || s == 12) && started ? 1 : 0;
    if (s == 1) return 0;
    if (s == 2 || s == 3) return started ? 1 : 0;
    return 2;
}

std::int64_t AllianceWarMod::getGuessState() const {
    return state_.tWar ? warStageRow(state_.tWar->stage).guessState : 3;
}

// The award lists.

void AllianceWarMod::setAwardList() {
    auto& data = mod<session::DataMod>();
    const auto firstRank = [](const WarAwardEntry& e) { return e.Ranks.empty() ? 0 : e.Ranks.front(); };
    const auto build = [&](const char* table, std::optional<std::int64_t> level) {
        std::vector<WarAwardEntry> out;
        for (const auto& row : data.getTcData<WarAwardRow>(table))
            if (!level || row.Level == *level) out.push_back({row.Rank, readAwardPairs(row.Award)});
        std::stable_sort(out.begin(), out.end(),
                         [&](const auto& a, const auto& b) { return firstRank(a) < firstRank(b); });
        return out;
    };
    for (auto& kind : awards_) kind.clear();
    for (auto& kind : awardLevels_) kind.clear();
    for (std::int64_t lv = 1; lv <= 4; ++lv) {
        for (auto& e : build(kWarAwardTable, lv)) awards_[0].push_back(std::move(e)), awardLevels_[0].push_back(lv);
        for (auto& e : build(kWarPersonAwardTable, lv))
            awards_[1].push_back(std::move(e)), awardLevels_[1].push_back(lv);
    }
    awards_[2] = build(kWarDiamondRankTable, std::nullopt);
    awards_[3] = build(kWarFoodRankTable, std::nullopt);
}

const std::vector<WarAwardEntry>& AllianceWarMod::getAwardList(int kind) const {
    static const std::vector<WarAwardEntry> kNone;
    return kind >= 1 && kind <= 4 ? awards_[std::size_t(kind - 1)] : kNone;
}

std::vector<WarAwardEntry> AllianceWarMod::getAwardListOfLevel(int kind, std::int64_t level) const {
    std::vector<WarAwardEntry> out;
    if (kind != 1 && kind != 2) return out;
    const auto& all = awards_[std::size_t(kind - 1)];
    const auto& levels = awardLevels_[std::size_t(kind - 1)];
    for (std::size_t i = 0; i < all.size() && i < levels.size(); ++i)
        if (levels[i] == level) out.push_back(all[i]);
    return out;
}

bool AllianceWarMod::checkInAwardList(int kind, std::int64_t rank) const {
    const auto& list = getAwardList(kind);
    if (list.empty() || list.back().Ranks.empty()) return false;
    return rank > 0 && rank <= list.back().Ranks.back();
}

// Enrolment and line-ups.

void AllianceWarMod::buildDispatch(const std::vector<LineupRecord>& records) {
    const auto me = mod<session::RoleMod>().getRid();
    std::map<std::int64_t, DispatchEntry> out;
    for (const auto& r : records) {
        DispatchEntry e;
        const auto rows = unwrapText(r.BattleArry);
        for (const auto& [rowKey, ids] : fromJson<std::map<std::int64_t, std::vector<std::int64_t>>>(rows)) {
            for (std::size_t p = 0; p < ids.size(); ++p) {
                const auto slot = (rowKey - 1) * 4 + std::int64_t(p + 1);
                const auto key = std::to_string(ids[p]);
                const auto power = r.FightList.find(key);
                const auto bag = r.ItemList.find(key);
                e.tDispatched[slot] = {ids[p], power == r.FightList.end() ? 0 : power->second,
                                       bag == r.ItemList.end() ? 0 : bag->second};
                e.tDispatchedId[slot] = ids[p];
            }
        }
        e.isMine = r.RoleId == me;
        if (e.isMine) {
            auto& items = mod<ItemMod>();
            for (std::int64_t id = kFirstBag; id <= kLastBag; ++id) {
                const auto n = items.getItemCount(id);
                e.tBag.push_back({id, n, n > 0 ? 1 : 2});
            }
            std::stable_sort(e.tBag.begin(), e.tBag.end(), [](const WarBag& a, const WarBag& b) {
                return a.sortId != b.sortId ? a.sortId < b.sortId : a.bagId < b.bagId;
            });
            auto& court = mod<MinisterMod>();
            for (const auto& m : state_.tMinister60) {
                const bool placed = std::any_of(e.tDispatchedId.begin(), e.tDispatchedId.end(),
                                                [&](const auto& s) { return s.second == m.CounsellorId; });
                if (!placed) e.tAlternative.push_back({m.CounsellorId, court.get_minister_fight(m.CounsellorId), 0});
            }
            sortReserve(e.tAlternative);
        }
        out[r.RoleId] = std::move(e);
    }
    state_.tDispatch = std::move(out);
}

std::vector<std::string> AllianceWarMod::buildEnrollReport(const std::vector<ContributionReport>& reports) const {
    if (reports.empty()) return {""};
    const auto& texts = client().dictionaries();
    const auto lang = client().langCode();
    std::vector<std::string> out;
    for (const auto& r : reports) {
        const auto pair = fromJson<std::vector<std::int64_t>>(unwrapText(r.ItemList));
        const auto item = pair.empty() ? 0 : pair[0];
        const auto count = pair.size() > 1 ? pair[1] : 0;
        const bool diamonds = item == 1;
        const bool added = r.Addition != 0;
        const std::string key = std::string("AllianceWarScene_AllianceWarScene_Text_EnrollReport") +
                                (diamonds ? "Diamond" : "Grain") + (added ? "Addition" : "Short");
        frame::TextArgMap args{{"player", r.NickName},
                               {"consume", frame::number::getAbbreviationNumber(texts, double(count), 8)}};
        if (added)
            args.insert_or_assign("addition", frame::TextArg(r.Addition));
        else
            args.insert_or_assign("short",
                                  frame::TextArg(frame::number::getAbbreviationNumber(texts, double(r.Short), 8)));
        out.push_back(frame::sharpReplace(texts.langFile(key), args, lang));
    }
    return out;
}

void AllianceWarMod::fillEnroll(EnrollData& e, const EnrollAnswer& a, bool joined) {
    auto& data = mod<session::DataMod>();
    const auto& blood = data.getTcData<WarBloodRow>(kWarBloodTable);
    const auto rowOf = [&](std::int64_t stage) -> const WarBloodRow* {
        for (const auto& r : blood)
            if (r.Stage == stage) return &r;
        return nullptr;
    };
    const auto* cur = rowOf(joined ? a.ResourceStage : 2);
    const auto* next = rowOf(joined ? a.ResourceStage + 1 : 2);
    e.grainLv = a.ResourceStage;
    e.hasGrain = a.TotalFood;
    e.needGrain = next ? next->ResourceRequireNum : 0;
    e.grainAddition = next && cur ? next->ResourceCumulativeAddition - cur->ResourceCumulativeAddition : 0;
    e.diamondLv = a.DiamondStage;
    e.hasDiamond = a.TotalDiamond;
    e.needDiamond = 200 + floorDiv(a.DiamondStage, 10) * 100;
    e.diamondAddition = data.getEnvCfg<std::int64_t>("AllianceWarDiamondAddition").value_or(0);
    auto& role = mod<session::RoleMod>();
    e.myGrain = role.getRoleFood();
    e.myDiamond = role.getRoleGold();
    e.leastGrain = data.getEnvCfg<std::int64_t>("AllianceWarLeastGrain").value_or(0);
    e.leastDiamond = data.getEnvCfg<std::int64_t>("AllianceWarLeastDiamond").value_or(0);
    e.levelAdd = data.getEnvCfg<std::int64_t>("AllianceWarLevelAdd").value_or(0);
    e.diamondAdd = data.getEnvCfg<std::int64_t>("AllianceWarDiamondAdd").value_or(0);
    e.warStatus = state_.warStatus = a.WarStatus;
    e.tReport = buildEnrollReport(a.ContributionReports);
}

namespace {

std::int64_t bloodWith(std::int64_t basic, double addition) {
    return std::int64_t(std::llround(double(basic) * (1 + addition / 100)));
}

}  // namespace

void AllianceWarMod::action11655(Callback<> done) {
    send(11655, stageRequest(), [this, done](const json::value& answer) {
        const auto a = answerAs<EnrollAnswer>(answer);
        EnrollData e;
        e.addition = double(a.ResourceAddition + a.DiamondAddition);
        buildDispatch(a.BattleArrayList);
        const auto me = mod<session::RoleMod>().getRid();
        std::optional<EnrollMember> mine;
        std::vector<EnrollMember> others;
        for (std::size_t k = 0; k < a.BattleArrayList.size(); ++k) {
            const auto& r = a.BattleArrayList[k];
            EnrollMember m{.lv = r.Lv,
                           .name = r.Name,
                           .rid = r.RoleId,
                           .vipLv = r.VipLv,
                           .avatar = r.ChatAvatar,
                           .dressList = r.DressList,
                           .figure = r.Figure,
                           .totalPower = r.TotalFight,
                           .basicBlood = r.BaseBlood,
                           .totalBlood = bloodWith(r.BaseBlood, e.addition),
                           .isMine = r.RoleId == me,
                           .k = std::int64_t(k + 1)};
            if (m.isMine)
                mine = m;
            else
                others.push_back(m);
        }
        std::stable_sort(others.begin(), others.end(), [](const auto& x, const auto& y) {
            return x.totalPower != y.totalPower ? x.totalPower > y.totalPower : x.k < y.k;
        });
        if (mine) e.tJoin.push_back(*mine);
        e.tJoin.insert(e.tJoin.end(), others.begin(), others.end());
        for (const auto& m : e.tJoin)
            e.totalPower += m.totalPower, e.basicBlood += m.basicBlood, e.totalBlood += m.totalBlood;
        e.numJoin = std::int64_t(a.BattleArrayList.size());
        e.isEnoughMember = e.numJoin >= kLeastMembers;
        e.allianceLv = state_.allianceData.AllianceLv.value_or(1);
        for (const auto& row : mod<session::DataMod>().getTcData<AllianceLvRow>(kLvTable))
            if (row.AllianceLv == e.allianceLv) e.numLimit = row.TopMemberLimit;
        if (mine) e.isJoin = true;
        fillEnroll(e, a, mine.has_value());
        state_.tEnroll = std::move(e);
        done();
    });
}

namespace {

struct ContributionAnswer {
    std::int64_t NowResourceNum = 0, NowStage = 0;
    std::optional<double> TotalAddition;
    double NowResourceAddition = 0;
    std::vector<ContributionReport> ContributionReports;
};
JSON_FIELDS(ContributionAnswer, NowResourceNum, NowStage, TotalAddition, NowResourceAddition, ContributionReports)

}  // namespace

void AllianceWarMod::action11653(const WarContribution& c, Callback<> done) {
    auto request = stageRequest();
    request.erase("AllianceGuid");
    request["ItemId"] = c.itemId;
    request["Num"] = c.num;
    send(11653, std::move(request), [this, item = c.itemId, done](const json::value& answer) {
        if (!state_.tEnroll) return done();
        const auto a = answerAs<ContributionAnswer>(answer);
        auto& e = *state_.tEnroll;
        auto& role = mod<session::RoleMod>();
        if (item == 1) {
            e.myDiamond = role.getRoleGold();
            e.hasDiamond = a.NowResourceNum;
            e.diamondLv = a.NowStage;
            e.needDiamond = 200 + floorDiv(a.NowStage, 10) * 100;
        } else {
            e.myGrain = role.getRoleFood();
            e.hasGrain = a.NowResourceNum;
            e.grainLv = a.NowStage;
            const auto& blood = mod<session::DataMod>().getTcData<WarBloodRow>(kWarBloodTable);
            const WarBloodRow *cur = nullptr, *next = nullptr;
            for (const auto& r : blood) {
                if (r.Stage == a.NowStage) cur = &r;
                if (r.Stage == a.NowStage + 1) next = &r;
            }
            e.needGrain = next ? next->ResourceRequireNum : 0;
            e.grainAddition = next && cur ? next->ResourceCumulativeAddition - cur->ResourceCumulativeAddition : 0;
        }
        e.addition = a.TotalAddition ? *a.TotalAddition : e.addition + a.NowResourceAddition;
        e.totalBlood = 0;
        for (auto& m : e.tJoin) {
            m.totalBlood = bloodWith(m.basicBlood, e.addition);
            e.totalBlood += m.totalBlood;
        }
        e.tReport = buildEnrollReport(a.ContributionReports);
        done();
    });
}

void AllianceWarMod::action11673(Callback<> done) {
    send(11673, stageRequest(), [this, done](const json::value& answer) {
        const auto& o = objectOf(answer);
        auto record = o.contains("BattleArrayList") ? fromJson<LineupRecord>(o.at("BattleArrayList")) : LineupRecord{};
        // The player's own line-up comes without its RoleId.
        record.RoleId = mod<session::RoleMod>().getRid();
        state_.warStatus = numIn(o, "WarStatus");
        if (state_.tEnroll) state_.tEnroll->warStatus = state_.warStatus;
        buildDispatch({record});
        done();
    });
}

json::object AllianceWarMod::lineupRows(const std::map<std::int64_t, std::int64_t>& slots) {
    json::object rows;
    json::array row;
    const auto last = slots.empty() ? 0 : slots.rbegin()->first;
    for (std::int64_t slot = 1; slot <= last; ++slot) {
        if (const auto it = slots.find(slot); it != slots.end()) row.push_back(it->second);
        if (slot % 4 == 0) {
            rows[std::to_string(slot / 4)] = std::move(row);
            row = json::array();
        }
    }
    // A last row that is not full is sent as it is.
    if (!row.empty()) rows[std::to_string(last / 4 + 1)] = std::move(row);
    return rows;
}

void AllianceWarMod::action11652(const LineupSwap& swap, Callback<> done) {
    auto* entry = getDispatchData(mod<session::RoleMod>().getRid());
    if (!entry || swap.idA == swap.idB) return;
    const auto slotOf = [&](std::int64_t id) -> std::optional<std::int64_t> {
        for (const auto& [slot, m] : entry->tDispatched)
            if (m.id == id) return slot;
        return std::nullopt;
    };
    const auto a = slotOf(swap.idA);
    if (!a) return;
    // Kept so that a refused save leaves the line-up as the server has it.
    auto before = std::make_shared<DispatchEntry>(*entry);
    auto copyA = entry->tDispatched.at(*a);
    if (const auto b = slotOf(swap.idB)) {
        auto copyB = entry->tDispatched.at(*b);
        if (inColumns12(*a) && !inColumns12(*b))
            copyA.bagId = 0;
        else if (inColumns12(*b) && !inColumns12(*a))
            copyB.bagId = 0;
        entry->tDispatched[*a] = copyB;
        entry->tDispatched[*b] = copyA;
        entry->tDispatchedId[*a] = copyB.id;
        entry->tDispatchedId[*b] = copyA.id;
    } else {
        auto& reserve = entry->tAlternative;
        const auto k = std::find_if(reserve.begin(), reserve.end(), [&](const auto& m) { return m.id == swap.idB; });
        if (k == reserve.end()) return;
        auto in = *k;
        in.bagId = 0;
        copyA.bagId = 0;
        *k = copyA;
        entry->tDispatched[*a] = in;
        entry->tDispatchedId[*a] = in.id;
        sortReserve(reserve);
    }
    auto request = stageRequest();
    request.erase("AllianceGuid");
    request["BattleArry"] = dumpJson(lineupRows(entry->tDispatchedId));
    const bool first = state_.warStatus == 0;
    if (first) request["WarStatus"] = 1;
    const auto rid = mod<session::RoleMod>().getRid();
    send(
        11652, std::move(request),
        [this, first, done](const json::value& answer) {
            const auto& o = objectOf(answer);
            if (const auto* remain = o.if_contains("RemainList")) setBagCounts(*remain);
            if (first) {
                state_.warStatus = 1;
                if (state_.tEnroll) state_.tEnroll->warStatus = 1;
            }
            done();
        },
        [this, rid, before] {
            if (auto* held = getDispatchData(rid)) {
                held->tDispatched = before->tDispatched;
                held->tDispatchedId = before->tDispatchedId;
                held->tAlternative = before->tAlternative;
            }
        });
}

void AllianceWarMod::setBagCounts(const json::value& remainList) {
    auto* entry = getDispatchData(mod<session::RoleMod>().getRid());
    if (!entry || !remainList.is_array()) return;
    for (const auto& e : remainList.get_array()) {
        const auto& o = objectOf(e);
        for (auto& bag : entry->tBag)
            if (bag.bagId == numIn(o, "ItemId")) bag.num = numIn(o, "Num");
    }
}

void AllianceWarMod::action11654(const WarBagUse& use, Callback<const json::value&> done) {
    auto request = stageRequest();
    request.erase("AllianceGuid");
    request["CounsellorId"] = use.counsellorId;
    request["ItemId"] = use.itemId;
    request["Level"] = use.level;
    send(11654, std::move(request), [this, done](const json::value& answer) {
        const auto* remain = objectOf(answer).if_contains("RemainList");
        if (remain) setBagCounts(*remain);
        done(remain ? *remain : json::value());
    });
}

void AllianceWarMod::action11676(Callback<> done) {
    send(11676, {{"WarStatus", 2}}, [this, done](const json::value&) {
        state_.warStatus = 2;
        if (state_.tEnroll) state_.tEnroll->warStatus = 2;
        done();
    });
}

// The battlefield.

namespace {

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

std::int64_t AllianceWarMod::restorePrice(std::int64_t type, std::int64_t count) const {
    for (const auto& r : mod<session::DataMod>().getTcData<WarRestoreRow>(kWarRestoreTable))
        if (r.Type == type && r.Count == count) return r.ConsumeNum;
    return 0;
}

void AllianceWarMod::fillMinisterPrices(FieldMinister& m) const {
    m.reachSilverLimit = m.silverCount >= m.silverLimit;
    m.numSilver = restorePrice(1, std::min<std::int64_t>(m.silverCount + 1, 5));
    m.numDiamond = restorePrice(2, m.diamondCount + 1 > 6 ? 0 : m.diamondCount + 1);
}

void AllianceWarMod::action11661(std::optional<std::int64_t> groupId, bool notLoading, Callback<> done) {
    const auto group = groupId ? *groupId : (state_.tWar ? state_.tWar->groupId : 0);
    auto request = stageRequest();
    request["Group"] = group;
    send(
        11661, std::move(request),
        [this, group, done](const json::value& answer) {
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
            const auto* former = state_.tField ? &state_.tField->tFortress : nullptr;
            for (std::size_t i = 0; i < a.GroupData.size(); ++i) {
                const auto& g = a.GroupData[i];
                f.tGuid.push_back(g.AllianceGuid);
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
                if (t.isMine) f.cityId = t.cityId, f.percent = t.percent, f.alliance = t.name;
                f.tFortress.push_back(std::move(t));
            }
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
                m.actionTime = dateToSec && !c.ActionTime.empty() ? dateToSec(c.ActionTime) : 0;
                m.endTime = m.actionTime + kActionWindowSeconds;
                fillMinisterPrices(m);
                f.tMinister.push_back(m);
            }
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
            const auto now = data.getNowTime();
            for (const auto& r : a.InvasionRecord) {
                WarCrusade c{.endTime = (r.UTC + kCrusadeSeconds - now) * 1000,
                             .index1 = positionIn(f.tGuid, r.Guid),
                             .time = r.UTC};
                f.tCrusadeRaw.push_back(c);
                if (!isCrusadeShown(c)) f.tCrusade.push_back(c);
            }
            state_.tField = std::move(f);
            done();
        },
        {}, notLoading);
}

void AllianceWarMod::action11663(std::int64_t restoreType, std::int64_t ministerId, Callback<bool> done) {
    auto request = stageRequest();
    request["RestoreType"] = restoreType;
    request["CounsellorId"] = ministerId;
    send(11663, std::move(request), [this, restoreType, ministerId, done](const json::value& answer) {
        if (!state_.tField) return;
        auto& list = state_.tField->tMinister;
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

void AllianceWarMod::action11665(std::int64_t ministerId, const std::string& fortressGuid, Callback<> done) {
    if (!state_.tField) return;
    const auto& field = *state_.tField;
    const auto m =
        std::find_if(field.tMinister.begin(), field.tMinister.end(), [&](const auto& x) { return x.id == ministerId; });
    const auto t = std::find_if(field.tFortress.begin(), field.tFortress.end(),
                                [&](const auto& x) { return x.allianceGuid == fortressGuid; });
    if (m == field.tMinister.end() || t == field.tFortress.end()) return;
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
        f.zeroIndex = a.ShouldRefresh;
        f.isUseBuf = a.UseBuf == 1;
        f.fightState = a.IsBreak == 1 ? 3 : (a.EndBloodPer == 0 ? 2 : 1);
        if (f.isUseBuf && f.bagId == kCounterBag) {
            for (const auto& r : mod<session::DataMod>().getTcData<WarBufRow>(kWarBufTable))
                if (r.BufId == kCounterBag) f.strength = r.Effect;
        }
        state_.tFight = std::move(f);
        done();
    });
}

void AllianceWarMod::action11674(std::int64_t counsellorId, Callback<std::int64_t, std::optional<WarCrusade>> done) {
    json::object request{{"AllianceGuid", state_.allianceData.AllianceGuid.value_or("")},
                         {"CounsellorId", counsellorId},
                         {"Group", state_.tWar ? state_.tWar->groupId : 0},
                         {"Id", warId()}};
    send(11674, std::move(request), [this, done](const json::value& answer) {
        const auto& o = objectOf(answer);
        const auto refresh = numIn(o, "ShouldRefresh");
        if (refresh != 0) return done(refresh, std::nullopt);
        static const json::value kNoInfo;
        const auto* attackInfo = o.if_contains("AttackInfo");
        const auto& info = objectOf(attackInfo ? *attackInfo : kNoInfo);
        const auto utc = numIn(info, "UTC");
        WarCrusade c{.endTime = (utc + kCrusadeSeconds - mod<session::DataMod>().getNowTime()) * 1000, .time = utc};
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

std::string AllianceWarMod::resultText(bool attack, std::int64_t result, std::int64_t bagId) const {
    const auto& texts = client().dictionaries();
    const std::string kind = attack ? "Attack" : "Defend";
    const std::string prefix = "AllianceWarScene_AllianceWarScene_Text_Report" + kind;
    const std::string plain(texts.langFile(prefix + "Result" + std::to_string(result)));
    if (bagId == 0) return plain;
    const auto lang = client().langCode();
    if (bagId == kCounterBag) {
        std::int64_t effect = 0;
        for (const auto& r : mod<session::DataMod>().getTcData<WarBufRow>(kWarBufTable))
            if (r.BufId == kCounterBag) effect = r.Effect;
        return frame::sharpReplace(texts.langFile(prefix + "707"),
                                   frame::TextArgMap{{"num", effect}, {"result", plain}}, lang);
    }
    return frame::sharpReplace(texts.langFile(prefix + std::to_string(bagId)), frame::TextArgMap{{"result", plain}},
                               lang);
}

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
        for (std::size_t k = 0; k < a.DefendList.size(); ++k) {
            const auto& m = a.DefendList[k];
            d.tMinister.push_back({m.CounsellorId, m.Role, m.Lv, m.Blood, m.TotalBlood, m.BufId, m.BreakLv, m.Peerages,
                                   std::int64_t(k + 1)});
        }
        std::stable_sort(d.tMinister.begin(), d.tMinister.end(), [](const auto& x, const auto& y) {
            if (x.curBlood != y.curBlood) return x.curBlood > y.curBlood;
            if (x.lv != y.lv) return x.lv > y.lv;
            return x.k < y.k;
        });
        for (const auto& r : a.DefendData)
            d.tDefend.push_back({.alliance = r.AttackAlliance,
                                 .player = r.Role.empty() ? "AI" : r.Role,
                                 .damage = r.Damage,
                                 .bagId = r.BufId,
                                 .result = r.Result + 1,
                                 .resultText = resultText(false, r.Result + 1, r.BufId)});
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
            const auto* setting = r.CounsellorId == 0 ? nullptr : court.get_minister_setting(r.CounsellorId);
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
        std::stable_sort(g.tGroup.begin(), g.tGroup.end(),
                         [](const auto& x, const auto& y) { return x.groupId < y.groupId; });
        state_.tGroup = std::move(g);
        done();
    });
}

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
double AllianceWarMod::crusadeKey(const WarCrusade& c) { return double(c.time) + double(c.index1.value_or(0)) / 10; }

bool AllianceWarMod::isReportRead(const FieldReport& report) const {
    const auto key = reportKey(report);
    return std::find(state_.tReportHistory.begin(), state_.tReportHistory.end(), key) != state_.tReportHistory.end();
}

void AllianceWarMod::logReport(const FieldReport& report) { state_.tReportHistory.push_back(reportKey(report)); }

bool AllianceWarMod::isCrusadeShown(const WarCrusade& crusade) {
    const auto* kept = mod<session::ArchiveMod>().getLocalDataBykey("tWarCrusade");
    if (!kept || !kept->is_object()) return false;
    const auto* history = kept->get_object().if_contains("tHistory");
    if (!history || !history->is_array()) return false;
    const auto key = crusadeKey(crusade);
    for (const auto& v : history->get_array()) {
        double d = 0;
        if (jsondetail::readNumber(v, d) && d == key) return true;
    }
    return false;
}

void AllianceWarMod::logCrusade(const WarCrusade& crusade) {
    auto& local = mod<session::ArchiveMod>().getLocalData();
    auto& kept = local["tWarCrusade"];
    if (!kept.is_object())
        kept = json::object{{"tHistory", json::array()},
                            {"raceIndex", state_.tWar && state_.tWar->raceIndex ? json::value(*state_.tWar->raceIndex)
                                                                                : json::value(nullptr)}};
    auto& history = kept.get_object()["tHistory"];
    if (!history.is_array()) history = json::array();
    history.get_array().push_back(crusadeKey(crusade));
}

// Guessing.

void AllianceWarMod::buildGuessData(const json::object& a, std::int64_t guessStage) {
    GuessData g;
    g.guessStage = guessStage;
    g.leftGuessInfo = a.contains("LeftGuessInfo") ? a.at("LeftGuessInfo") : json::value();
    if (guessStage == 0) {
        guess_ = std::move(g);
        return;
    }
    g.leftScore = a.contains("LeftScore") ? a.at("LeftScore") : json::value();
    if (const auto* votes = a.if_contains("VotesNumbers"); votes && votes->is_object())
        for (int k = 1; k <= 3; ++k) g.votesNumbers[std::size_t(k - 1)] = numIn(votes->get_object(), std::to_string(k));
    const auto* bets = a.if_contains("BetInformation");
    const auto betAt = [&](const std::string& key) -> const json::object* {
        if (!bets) return nullptr;
        if (const auto* o = bets->if_object()) {
            const auto* v = o->if_contains(key);
            return v ? v->if_object() : nullptr;
        }
        std::int64_t i = 0;
        if (const auto* arr = bets->if_array();
            arr && jsondetail::keyToInteger(key, i) && i >= 1 && std::size_t(i) <= arr->size())
            return (*arr)[std::size_t(i - 1)].if_object();
        return nullptr;
    };
    if (guessStage == 1) {
        const auto add = [&](const json::value& v) {
            if (const auto* o = v.if_object()) g.guessInfo[numIn(*o, "Group")].push_back(*o);
        };
        if (bets && bets->is_array())
            for (const auto& v : bets->get_array()) add(v);
        else if (bets && bets->is_object())
            for (const auto& kv : bets->get_object()) add(kv.value());
    } else if (const auto* ranking = a.if_contains("Ranking"); ranking && ranking->is_object()) {
        for (const auto& kv : ranking->get_object()) {
            std::int64_t slot = 0;
            if (!jsondetail::readInteger(kv.value(), slot)) continue;
            if (const auto* bet = betAt(std::string(kv.key()))) g.guessInfo[slot] = {*bet};
        }
    }
    guess_ = std::move(g);
}

void AllianceWarMod::action11656(std::optional<std::int64_t> groupId, Callback<const std::vector<json::object>&> done) {
    json::object request = idRequest();
    if (groupId) request["Group"] = *groupId;
    send(11656, std::move(request), [this, groupId, done](const json::value& answer) {
        const auto& o = objectOf(answer);
        if (groupId) {
            std::vector<json::object> list;
            if (const auto* bets = o.if_contains("BetInformation"); bets && bets->is_object())
                for (const auto& kv : bets->get_object())
                    if (const auto* b = kv.value().if_object()) {
                        auto entry = *b;
                        entry["id"] = kv.key();
                        list.push_back(std::move(entry));
                    }
            std::stable_sort(list.begin(), list.end(),
                             [](const auto& x, const auto& y) { return numIn(x, "Index") < numIn(y, "Index"); });
            if (guess_.guessStage == 2) picks().allianceList = list;
            return done(list);
        }
        const auto stage = numIn(o, "GuessStage");
        if (stage != 0) picks_[warId()] = GuessPicks{};
        buildGuessData(o, stage);
        done({});
    });
}

void AllianceWarMod::action11657(const GuessPlacement& guess, Callback<const json::value&> done) {
    json::object request{{"Group", guess.groupId},
                         {"Stage", guess.stage + 2},
                         {"ItemId", guess.itemId},
                         {"Num", guess.num},
                         {"Id", warId()}};
    if (guess.data) {
        json::object message;
        auto& p = picks();
        if (guess.data->empty()) {
            for (std::size_t slot = 1; slot <= 3; ++slot) {
                const auto& list = p.byRank[slot - 1];
                if (list.empty()) continue;
                const auto pos = list.front();
                if (pos >= 1 && std::size_t(pos) <= p.allianceList.size())
                    message[textIn(p.allianceList[std::size_t(pos - 1)], "id")] = std::int64_t(slot);
            }
        } else if (guess.groupId >= 1 && guess.groupId <= 3) {
            auto& list = p.byGroup[std::size_t(guess.groupId - 1)];
            std::sort(list.begin(), list.end());
            for (std::size_t k = 0; k < list.size(); ++k) {
                const auto pos = list[k];
                if (pos >= 1 && std::size_t(pos) <= guess.data->size())
                    message[textIn((*guess.data)[std::size_t(pos - 1)], "id")] = std::int64_t(k + 1);
            }
        }
        request["Message"] = std::move(message);
    }
    send(11657, std::move(request), [this, stage = guess.stage, done](const json::value& answer) {
        buildGuessData(objectOf(answer), stage);
        done(answer);
    });
}

void AllianceWarMod::action11659(std::int64_t storeId, std::int64_t itemIndex, std::int64_t itemCount,
                                 Callback<const json::value&> done) {
    auto request = idRequest();
    request["StoreId"] = storeId;
    request["Index"] = itemIndex;
    request["ItemCount"] = itemCount;
    handOn(11659, std::move(request), std::move(done));
}

std::vector<std::int64_t>& AllianceWarMod::pickList(std::int64_t guessStage, std::int64_t index) {
    auto& p = picks();
    auto& lists = guessStage == 2 ? p.byRank : p.byGroup;
    return lists[std::size_t(std::clamp<std::int64_t>(index, 1, 3) - 1)];
}

int AllianceWarMod::setTempData(std::int64_t guessStage, std::int64_t value, std::int64_t group, std::int64_t slot) {
    auto& list = pickList(guessStage, guessStage == 2 ? slot : group);
    const std::size_t limit = guessStage == 2 ? 1 : 3;
    if (const auto it = std::find(list.begin(), list.end(), value); it != list.end()) {
        list.erase(it);
        return 1;
    }
    if (list.size() >= limit) return 0;
    list.push_back(value);
    return 2;
}

const std::vector<std::int64_t>& AllianceWarMod::getTempData(std::int64_t guessStage, std::int64_t group,
                                                             std::int64_t slot) {
    return pickList(guessStage, slot != 0 ? slot : group);
}

void AllianceWarMod::copyTempData(std::int64_t guessStage, std::int64_t index) {
    savedPicks_ = pickList(guessStage, index);
}

void AllianceWarMod::setTempDataLast(std::int64_t guessStage, std::int64_t index, bool apply) {
    if (!apply) {
        pickList(guessStage, index) = savedPicks_;
        return;
    }
    auto& p = picks();
    for (std::int64_t slot = 1; slot <= 3; ++slot) {
        const auto& list = pickList(guess_.guessStage, slot);
        auto& info = guess_.guessInfo[slot];
        info.clear();
        if (!list.empty() && list.front() >= 1 && std::size_t(list.front()) <= p.allianceList.size())
            info.push_back(p.allianceList[std::size_t(list.front() - 1)]);
    }
}

std::vector<json::value> AllianceWarMod::resetMyGuessData(const std::vector<json::value>& order,
                                                          std::vector<json::value> list, std::int64_t guessStage) {
    if (guessStage == 2) return list;
    std::vector<json::value> out;
    for (const auto& want : order) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (*it != want) continue;
            out.push_back(*it);
            list.erase(std::next(it).base());
            break;
        }
    }
    out.insert(out.end(), list.begin(), list.end());
    return out;
}

}  // namespace ost::modules::alliance
