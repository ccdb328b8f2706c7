// The campaign: fights of the phases and the boss, the stage load, restoring ministers with an order, the interlude
// stories, city awards, the artillery and the one-key push. A won phase leaves the player more than 0 soldiers, a
// lost one exactly 0; the boss's blood stays full until section 6, where a blow takes exactly the minister's power.

#include <algorithm>
#include <cmath>

#include "standin/actions/campaign.hpp"
#include "standin/actions/courtPower.hpp"
#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin {
namespace campaign {

namespace {

constexpr std::int64_t kPhases = 8;
constexpr std::int64_t kBossSection = 6;

struct ChapterRow {
    std::int64_t ChapterId = 0;
    double BossBlood = 0;
    json::value Prize;
};
JSON_FIELDS(ChapterRow, ChapterId, BossBlood, Prize)

double bossBloodOf(const Call& call, std::int64_t chapter) {
    for (const auto& row : call.tables.read<ChapterRow>("TcChapterCfg"))
        if (row.ChapterId == chapter) return row.BossBlood;
    return 0;
}

/// Enemy soldiers of a phase: they grow with the chapter and along it.
double enemySoldiers(std::int64_t chapter, std::int64_t section, std::int64_t phase) {
    return double(100 * chapter + 5 * ((section - 1) * kPhases + phase));
}

/// The enemy's power at a phase.
double enemyForce(std::int64_t chapter, std::int64_t section, std::int64_t phase) {
    return double(50 * chapter + (section - 1) * kPhases + phase);
}

}  // namespace

Position positionOf(const Call& call, const Role& role) {
    if (auto state = call.store.featureState(role.roleId, "campaign")) return fromJson<Position>(*state);
    Position p;
    p.BossBlood = bossBloodOf(call, 1);
    p.Soldiers = enemySoldiers(1, 1, 1);
    return p;
}

void savePosition(const Call& call, const Role& role, const Position& position) {
    call.store.setFeatureState(role.roleId, "campaign", toJson(position).as_object());
}

std::int64_t stepsWon(const Position& p) {
    const std::int64_t inChapter = p.Section >= kBossSection ? 40 : (p.Section - 1) * kPhases + (p.Phase - 1);
    return (p.Chapter - 1) * 41 + inChapter;
}

}  // namespace campaign

namespace actions {
namespace {

using campaign::Position;
using game::done;
using game::refused;

constexpr std::int64_t kPhases = 8;
constexpr std::int64_t kBossSection = 6;
constexpr std::int64_t kSoldier = 4;
constexpr std::int64_t kSilver = 2;
constexpr std::int64_t kExp = 5;
constexpr std::int64_t kOrder = 512;
constexpr std::int64_t kPhaseExp = 5;
constexpr std::int64_t kSectionExp = 10;

struct ArtilleryRow {
    std::int64_t Lv = 0;
    std::int64_t ConsumeSilver = 0;
    double Effect = 0;
    std::int64_t BaseProbability = 0;
};
JSON_FIELDS(ArtilleryRow, Lv, ConsumeSilver, Effect, BaseProbability)

struct AwardRow {
    std::int64_t Chapter = 0;
    json::value Rewards;
    std::vector<std::int64_t> CountryUnlock;
};
JSON_FIELDS(AwardRow, Chapter, Rewards, CountryUnlock)

std::int64_t chapterCount(const Call& call) { return std::int64_t(call.tables.rows("TcChapterCfg").size()); }

std::optional<ArtilleryRow> artilleryRow(const Call& call, std::int64_t lv) {
    for (const auto& row : call.tables.read<ArtilleryRow>("TcArtilleryCfg"))
        if (row.Lv == lv) return row;
    return std::nullopt;
}

std::int64_t envNumber(const Call& call, const std::string& key) {
    return fromJson<std::int64_t>(call.tables.constant(key));
}

/// The player's side: soldiers held and the force of the ministers.
struct Army {
    double soldiers = 0;
    double force = 1;
};

Army armyOf(const Call& call, const Role& role) {
    const auto totals = court::attributeTotals(call, court::courtOf(call, role));
    return {double(game::itemCount(call, role, kSoldier)), std::max(totals[0], 1.0)};
}

/// The soldiers the player loses against the enemy of the position: its soldiers weighed by the two forces; the
/// player's force counts at least 1.
double lossOf(const Position& p, const Army& army) {
    const double ratio = std::clamp(campaign::enemyForce(p.Chapter, p.Section, p.Phase) / army.force, 0.5, 3.0);
    return std::ceil(p.Soldiers * ratio);
}

std::string gradeOf(double loss, double soldiers) {
    const double share = soldiers > 0 ? loss / soldiers : 1;
    return share <= 0.1 ? "LIGHT" : share <= 0.3 ? "MIDDLE" : share <= 0.6 ? "SERIOUS" : "HEAVY";
}

json::object phaseCfgOf(const Call& call, const Role& role, const Position& p) {
    const Army army = armyOf(call, role);
    if (p.Section >= kBossSection) return {{"Force", p.BossBlood}, {"Soldiers", 0}, {"SoldierDead", "LIGHT"}};
    const double loss = lossOf(p, army);
    return {{"Force", campaign::enemyForce(p.Chapter, p.Section, p.Phase)},
            {"Soldiers", p.Soldiers},
            {"SoldierDead", gradeOf(loss, army.soldiers)}};
}

json::object sectionRecordOf(const Call& call, const Position& p) {
    const auto row = artilleryRow(call, p.ArtilleryLv);
    return {{"ChapterId", p.Chapter},
            {"SectionId", p.Section},
            {"PhaseId", p.Phase},
            {"BossBlood", p.BossBlood},
            {"Soldiers", p.Soldiers},
            {"PlayAnimation", p.PlayAnimation},
            {"ArtilleryLv", p.ArtilleryLv},
            {"ArtilleryAddPr", row ? row->BaseProbability : 0},
            {"ArtilleryUseNum", p.ArtilleryUseNum},
            {"ArtilleryNowSilver", p.ArtilleryNowSilver},
            {"Counsellors", toJson(p.Counsellors)},
            {"HasUsedOrder", toJson(p.HasUsedOrder)}};
}

json::object stageAnswer(const Call& call, const Role& role, const Position& p, json::array remain) {
    return done({{"SectionRecord", sectionRecordOf(call, p)},
                 {"PhaseCfg", phaseCfgOf(call, role, p)},
                 {"RemainList", std::move(remain)}});
}

void enterPhase(const Call& call, Position& p) {
    if (p.Section >= kBossSection) {
        p.Soldiers = 0;
    } else {
        p.Soldiers = campaign::enemySoldiers(p.Chapter, p.Section, p.Phase);
        p.BossBlood = campaign::bossBloodOf(call, p.Chapter);
    }
}

/// Moves past a won phase; a section's last phase opens the next castle and its interlude.
void advance(const Call& call, Position& p, std::vector<economy::Award>& gains) {
    gains.push_back({kExp, kPhaseExp});
    if (++p.Phase > kPhases) {
        p.Phase = 1;
        p.Section += 1;
        p.PlayAnimation = 0;
        gains.push_back({kExp, kSectionExp});
    }
    enterPhase(call, p);
}

/// One phase fought with what the player holds; true when won. Soldiers left go to `soldiers`.
bool fightPhase(const Call& call, Position& p, Army& army, std::vector<economy::Award>& gains) {
    const double loss = lossOf(p, army);
    if (loss < army.soldiers) {
        army.soldiers -= loss;
        advance(call, p, gains);
        return true;
    }
    // The enemy loses what the player's soldiers could take with them.
    const double ratio = std::max(loss / std::max(p.Soldiers, 1.0), 1e-9);
    p.Soldiers = std::max(1.0, p.Soldiers - std::floor(army.soldiers / ratio));
    army.soldiers = 0;
    return false;
}

/// Sets the soldiers and grants the gains, each new total in `remain`.
json::array settle(const Call& call, const Role& role, const Army& army, const std::vector<economy::Award>& gains) {
    json::array remain;
    remain.push_back(game::setItemCount(call, role, kSoldier, std::int64_t(army.soldiers)));
    economy::grant(call, role, gains, remain);
    return remain;
}

json::object fight(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    Position p = campaign::positionOf(call, *role);
    if (p.Section >= kBossSection) return refused(call, "请挑战首领", "Face the boss with a minister.");
    Army army = armyOf(call, *role);
    if (const std::int64_t shots = call.number("UseArtillery"); shots > 0) {
        const auto row = artilleryRow(call, p.ArtilleryLv);
        const double share = std::min(1.0, (row ? row->Effect : 0) * double(shots));
        p.Soldiers = std::max(1.0, std::floor(p.Soldiers * (1 - share)));
        p.ArtilleryUseNum += shots;
    }
    std::vector<economy::Award> gains;
    fightPhase(call, p, army, gains);
    campaign::savePosition(call, *role, p);
    economy::countDone(call, *role, campaign::kPhasesFought);
    return stageAnswer(call, *role, p, settle(call, *role, army, gains));
}

json::object load(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const Position p = campaign::positionOf(call, *role);
    auto answer = stageAnswer(call, *role, p, {});
    answer["Data"].as_object()["CityAwardGet"] = toJson(p.CityAwardGet);
    return answer;
}

bool holds(const std::vector<std::int64_t>& list, std::int64_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// 10203: a minister that has fought the boss may fight again once, for an order.
json::object restore(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    Position p = campaign::positionOf(call, *role);
    if (!call.data.contains("CounsellorId")) return stageAnswer(call, *role, p, {});
    const std::int64_t id = call.number("CounsellorId");
    if (!holds(p.Counsellors, id) || holds(p.HasUsedOrder, id))
        return refused(call, "该门客无需恢复", "This minister cannot be restored.");
    json::array remain;
    if (!economy::spend(call, *role, kOrder, 1, remain))
        return refused(call, "征战令不足", "You have no restoring order.");
    std::erase(p.Counsellors, id);
    p.HasUsedOrder.push_back(id);
    campaign::savePosition(call, *role, p);
    economy::countDone(call, *role, campaign::kOrdersUsed);
    return stageAnswer(call, *role, p, std::move(remain));
}

json::object storyShown(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    Position p = campaign::positionOf(call, *role);
    p.PlayAnimation = 1;
    campaign::savePosition(call, *role, p);
    return done();
}

/// A chapter behind the current one is cleared; so is the last one once its boss has fallen, since the position
/// stays on the last chapter when the whole campaign is won.
bool chapterCleared(const Call& call, const Position& p, std::int64_t chapter) {
    if (chapter < 1) return false;
    const auto last = std::int64_t(call.tables.rows("TcCountryAwards").size());  // the client's count of chapters
    return chapter < p.Chapter || (chapter == p.Chapter && chapter == last && p.BossBlood <= 0);
}

// 10205: the city award of a cleared chapter, once.
json::object cityAward(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    Position p = campaign::positionOf(call, *role);
    const std::int64_t chapter = call.number("ChapterId");
    if (!chapterCleared(call, p, chapter)) return refused(call, "尚未通关", "Clear the chapter first.");
    if (holds(p.CityAwardGet, chapter)) return refused(call, "已领取", "This award has been claimed.");
    for (const auto& row : call.tables.read<AwardRow>("TcCountryAwards")) {
        if (row.Chapter != chapter) continue;
        json::array remain;
        economy::grant(call, *role, economy::awardsOf(row.Rewards), remain);
        p.CityAwardGet.push_back(chapter);
        campaign::savePosition(call, *role, p);
        return done({{"UnlockCountry", toJson(row.CountryUnlock)}, {"RemainList", std::move(remain)}});
    }
    return refused(call, "没有该奖励", "This chapter has no city award.");
}

// 10206: silver invested in the artillery; each completed level goes up.
json::object invest(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    Position p = campaign::positionOf(call, *role);
    const std::int64_t silver = call.number("SilverNum");
    if (silver < 1) return refused(call, "请输入银两", "Invest some silver.");
    json::array remain;
    if (!economy::spend(call, *role, kSilver, silver, remain)) return refused(call, "银两不足", "Not enough silver.");
    p.ArtilleryNowSilver += silver;
    json::array records;
    for (auto row = artilleryRow(call, p.ArtilleryLv); row; row = artilleryRow(call, p.ArtilleryLv)) {
        if (p.ArtilleryNowSilver < row->ConsumeSilver || !artilleryRow(call, p.ArtilleryLv + 1)) {
            records.push_back(json::array{3, p.ArtilleryLv, p.ArtilleryLv});
            break;
        }
        p.ArtilleryNowSilver -= row->ConsumeSilver;
        records.push_back(json::array{1, p.ArtilleryLv, p.ArtilleryLv + 1});
        p.ArtilleryLv += 1;
    }
    campaign::savePosition(call, *role, p);
    const auto row = artilleryRow(call, p.ArtilleryLv);
    return done({{"ArtilleryLv", p.ArtilleryLv},
                 {"ArtilleryNowSilver", p.ArtilleryNowSilver},
                 {"ArtilleryAddPr", row ? row->BaseProbability : 0},
                 {"UpRecord", std::move(records)},
                 {"RemainList", std::move(remain)}});
}

/// A chapter's prize: its groups of {item id, amount, weight}, each group giving one entry. The stand-in gives the
/// heaviest entry (the first of equals), so that a fight's answer can be foretold; an amount of 0 gives nothing.
std::vector<economy::Award> prizeOf(const Call& call, std::int64_t chapter) {
    std::vector<economy::Award> out;
    for (const auto& row : call.tables.read<campaign::ChapterRow>("TcChapterCfg")) {
        if (row.ChapterId != chapter || !row.Prize.is_array()) continue;
        for (const auto& group : row.Prize.get_array()) {
            // The third number of an entry, kept by `awardsOf` as `holder`, is its weight here.
            const auto entries = economy::awardsOf(group);
            const auto best = std::max_element(entries.begin(), entries.end(),
                                               [](const auto& a, const auto& b) { return a.holder < b.holder; });
            if (best != entries.end() && best->num > 0) out.push_back({best->itemId, best->num});
        }
    }
    return out;
}

// 10207: a minister strikes the boss once with exactly its power.
json::object fightBoss(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    Position p = campaign::positionOf(call, *role);
    if (p.Section < kBossSection) return refused(call, "首领尚未出现", "The boss has not come out yet.");
    if (p.BossBlood <= 0) return refused(call, "战役已全部通关", "The whole campaign is won.");
    const std::int64_t id = call.number("CounsellorId");
    const auto court = court::courtOf(call, *role);
    const auto minister = court.Counsellors.find(id);
    if (minister == court.Counsellors.end()) return refused(call, "没有该门客", "You have no such minister.");
    if (holds(p.Counsellors, id)) return refused(call, "该门客已出战", "This minister has fought already.");
    p.BossBlood = std::max(0.0, p.BossBlood - court::fightOf(call, court, minister->second));
    p.Counsellors.push_back(id);
    economy::countDone(call, *role, campaign::kBossStrikes);
    json::array remain;
    if (p.BossBlood <= 0) {
        economy::grant(call, *role, prizeOf(call, p.Chapter), remain);
        if (p.Chapter < chapterCount(call)) {
            p = Position{.Chapter = p.Chapter + 1,
                         .ArtilleryLv = p.ArtilleryLv,
                         .ArtilleryNowSilver = p.ArtilleryNowSilver,
                         .ArtilleryUseNum = p.ArtilleryUseNum,
                         .CityAwardGet = p.CityAwardGet};
            enterPhase(call, p);
        }
    }
    campaign::savePosition(call, *role, p);
    return stageAnswer(call, *role, p, std::move(remain));
}

bool pushUnlocked(const Call& call, const Position& p) { return p.Chapter > envNumber(call, "UnlockStageOnePush"); }

// 10208: every phase left in the section, fought in a row until one is lost.
json::object push(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    Position p = campaign::positionOf(call, *role);
    if (!pushUnlocked(call, p)) return refused(call, "尚未解锁一键推进", "The one-key push is still locked.");
    if (p.Section >= kBossSection) return refused(call, "请挑战首领", "Face the boss with a minister.");
    Army army = armyOf(call, *role);
    std::vector<economy::Award> gains;
    const std::int64_t section = p.Section;
    std::int64_t fought = 1;
    while (p.Section == section && fightPhase(call, p, army, gains)) ++fought;
    campaign::savePosition(call, *role, p);
    // The loop's last phase is the one lost, or the first of the next section, which was not fought.
    economy::countDone(call, *role, campaign::kPhasesFought, p.Section == section ? fought : fought - 1);
    return stageAnswer(call, *role, p, settle(call, *role, army, gains));
}

// 10209: what the push would do, without doing it.
json::object preview(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    Position p = campaign::positionOf(call, *role);
    Army army = armyOf(call, *role);
    const double start = army.soldiers;
    double enemies = 0, force = 0;
    std::int64_t maxWin = 0;
    bool won = p.Section < kBossSection;
    std::vector<economy::Award> gains;
    for (const std::int64_t section = p.Section; won && p.Section == section;) {
        enemies += p.Soldiers;
        force = campaign::enemyForce(p.Chapter, p.Section, p.Phase);
        const std::int64_t phase = p.Phase;
        won = fightPhase(call, p, army, gains);
        if (won) maxWin = phase;
    }
    return done({{"OneKeyPushCfg",
                  {{"Force", force},
                   {"Soldiers", enemies},
                   {"SoldierDead", gradeOf(start - army.soldiers, start)},
                   {"IsWin", won},
                   {"MaxWinPhase", maxWin}}}});
}

void loginShare(Call& call, const Role& role, json::object& record) {
    const Position p = campaign::positionOf(call, role);
    record["RoleSection"] = json::object{{"ChapterId", p.Chapter}, {"SectionId", p.Section}};
}

/// Whether a cleared chapter's city award waits to be claimed.
bool cityAwardWaits(Call& call, const Role& role) {
    const Position p = campaign::positionOf(call, role);
    for (const auto& row : call.tables.read<AwardRow>("TcCountryAwards"))
        if (chapterCleared(call, p, row.Chapter) && !holds(p.CityAwardGet, row.Chapter)) return true;
    return false;
}

// The chapter map's world-map button carries the badge; the poll says both ways, since it only updates what it names.
void redPoints(Call& call, const Role& role, json::object& points) {
    if (cityAwardWaits(call, role)) points["cityAward"] = 1;
}

void pollShare(Call& call, const Role& role, json::object& keys) { keys["CityAward"] = cityAwardWaits(call, role); }

}  // namespace

void campaignStage(Registry& registry) {
    registry.loginShare("campaignStage", loginShare);
    registry.redPoints("campaignStage", redPoints);
    registry.pollShare("campaignStage", pollShare);
    registry.action(game::kService, "10201", fight);
    registry.action(game::kService, "10202", load);
    registry.action(game::kService, "10203", restore);
    registry.action(game::kService, "10204", storyShown);
    registry.action(game::kService, "10205", cityAward);
    registry.action(game::kService, "10206", invest);
    registry.action(game::kService, "10207", fightBoss);
    registry.action(game::kService, "10208", push);
    registry.action(game::kService, "10209", preview);
}

}  // namespace actions
}  // namespace ost::standin
