// The campaign position, its tables and the derived lists of the chapter map and the world map.

#include "modules/campaign/stageMod.hpp"

#include <algorithm>
#include <cmath>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/tools/number.hpp"
#include "frame/tools/translate.hpp"
#include "modules/court/ministerMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

// Answers the questions of the chapter map, the world map and the boss duel from stage_, the
// stored answers and DataMod's tables. onCreate counts the chapters and init takes the chapter
// from the login record; section and phase come with the stage load. While guide_ is set, the map
// and phase getters answer from the two scripted castles in guideData_ instead. The minister list
// is built by buildMinisterList, marked from the sets of takeFightSets and ordered by
// sortMinisters, in that order. The one-key push texts switch from the phase to pushCfg_ when
// getIsCheckClick holds.
constexpr std::int64_t kStepsPerChapter = 41;
constexpr std::int64_t kPhasesPerSection = 8;
// The boss section is counted in, so section 6 is the boss's.
constexpr std::int64_t kSectionsPerChapter = 6;
constexpr double kDesignHeight = 1334;
constexpr int kFightVoices = 7;

struct RoleSectionRecord {
    std::optional<std::int64_t> ChapterId;
    std::optional<std::int64_t> SectionId;
};
JSON_FIELDS(RoleSectionRecord, ChapterId, SectionId)

MapPoint pointOf(const TablePoint& p) { return {p.size() > 0 ? p[0] : 0, p.size() > 1 ? p[1] : 0}; }

// Rounds up, and gives 0 for a at or below 0: ceilDiv(8, 8) is 1 and ceilDiv(9, 8) is 2.
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return a <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

void StageMod::onCreate() {
    // resultCode compares chapter ids with this count, so the table's ids have to run from 1
    // without gaps.
    chapterCount_ = std::int64_t(mod<session::DataMod>().getTcData<TcChapterCfgRow>("TcChapterCfg").size());
    sortFlag_ = true;
    firstTime_ = true;
    setFightVoice();
    init();
}

void StageMod::init() {
    const auto section = mod<session::DataMod>().getTbData<RoleSectionRecord>("RoleSection");
    // Drops the whole position; only the chapter is filled in below, 1 without a record, and the
    // load brings the rest.
    stage_ = StageData{};
    stage_.Chapter = section && section->ChapterId ? *section->ChapterId : 1;
    sortFlag_ = true;
    sortMinisters();
    resetGuideData();
}

void StageMod::setFightVoice() {
    const auto& random = session::sessionHooks(client()).random;
    // Adds 1 to the draw so that voices start at 1, which is also the voice without a random hook.
    fightVoice_ = random ? int(random(kFightVoices)) + 1 : 1;
}

std::tuple<std::int64_t, std::int64_t, std::int64_t> StageMod::getThreeId() const {
    return {stage_.Chapter, stage_.Section, stage_.Phase};
}

// Chapter 3, section 2 gives 2 * 6 + 2 = 14.
std::int64_t StageMod::getConfigNum() const { return (stage_.Chapter - 1) * kSectionsPerChapter + stage_.Section; }

std::pair<std::int64_t, std::int64_t> StageMod::getSectionRecord() const {
    const auto section = mod<session::DataMod>().getTbData<RoleSectionRecord>("RoleSection");
    // Without a record this is 0, 0, unlike init, which falls back to chapter 1.
    if (!section) return {0, 0};
    return {section->ChapterId.value_or(0), section->SectionId.value_or(0)};
}

std::optional<PhaseCfg> StageMod::getPhaseData() {
    if (guide_) {
        const Castle& c = guideData_.castles[0];
        return PhaseCfg{.Force = c.Force, .Soldiers = c.Soldiers, .SoldierDead = c.SoldierDead, .Name = c.Name};
    }
    if (!phase_) return std::nullopt;
    // Worked on as a copy: the table's name replaces the answer's in what is returned, while
    // phase_ stays as it came. Without a row the answer's name remains.
    PhaseCfg out = *phase_;
    if (const auto* row = mod<session::DataMod>().findTcRow<TcPhaseCfgRow>("TcPhaseCfg", {{"PhaseId", stage_.Phase}}))
        out.Name = row->Name;
    return out;
}

const TcChapterCfgRow* StageMod::getChapterData(std::int64_t chapterId) {
    for (const auto& row : mod<session::DataMod>().getTcData<TcChapterCfgRow>("TcChapterCfg"))
        if (row.ChapterId == chapterId) return &row;
    return nullptr;
}

const TcSectionCfgRow* StageMod::getScetionData(std::int64_t chapterId, std::int64_t sectionId) {
    for (const auto& row : mod<session::DataMod>().getTcData<TcSectionCfgRow>("TcSectionCfg"))
        if (row.ChapterId == chapterId && row.SectionId == sectionId) return &row;
    return nullptr;
}

// A chapter is 41 steps, five sections of 8 phases and one more: step 10 gives {1, 2} and step 50
// gives {2, 2}. Step 41 leaves a rest of 0 and gives {1, 0}. The chapter is at least 1, and the
// double remainder keeps the rest from going below 0 for a negative n.
std::pair<std::int64_t, std::int64_t> StageMod::getChapterFestival(std::int64_t n) {
    const std::int64_t chapter = std::max<std::int64_t>(ceilDiv(n, kStepsPerChapter), 1);
    const std::int64_t rest = ((n % kStepsPerChapter) + kStepsPerChapter) % kStepsPerChapter;
    return {chapter, ceilDiv(rest, kPhasesPerSection)};
}

std::vector<MapPoint> StageMod::getAllSectionPosition(std::int64_t chapterId) {
    std::vector<MapPoint> out;
    if (guide_) {
        out = {guideData_.castles[0].pos, guideData_.castles[1].pos};
    } else {
        std::vector<const TcSectionCfgRow*> rows;
        for (const auto& row : mod<session::DataMod>().getTcData<TcSectionCfgRow>("TcSectionCfg"))
            if (row.ChapterId == chapterId) rows.push_back(&row);
        // Sections go by id whatever the table's order, and the boss point is added after them, so
        // it comes last.
        std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->SectionId < b->SectionId; });
        for (const auto* row : rows) out.push_back(pointOf(row->SectionCoordinate));
        if (const auto* chapter = getChapterData(chapterId)) out.push_back(pointOf(chapter->BossCoordinate));
    }
    // Adds the height beyond 1334 to each y: at a SCREEN_H of 1534 a y of 400 becomes 600. The
    // guide's points are moved too.
    const double lift = client().layout().SCREEN_H - kDesignHeight;
    for (auto& p : out) p.y += lift;
    return out;
}

std::vector<Castle> StageMod::getCastleImgCfg(std::int64_t chapterId) {
    if (guide_) return {guideData_.castles[0], guideData_.castles[1]};
    std::vector<Castle> out;
    std::int64_t n = 0;
    for (const auto& row : mod<session::DataMod>().getTcData<TcSectionCfgRow>("TcSectionCfg")) {
        if (row.ChapterId != chapterId) continue;
        // n counts the chapter's rows as the table has them, so these have to stand in section
        // order. At section 3 the first two get 1 (passed), the third 2 (current) and the rest 0.
        ++n;
        const int status = n == stage_.Section ? 2 : n < stage_.Section ? 1 : 0;
        out.push_back(Castle{.status = status, .name = row.Name, .cid = row.CastleImgId});
    }
    const auto* chapter = getChapterData(chapterId);
    if (chapter && chapter->CastleImgId != 0) {
        // The boss castle stays at 0 until section 6, then is 2 while BossBlood is above 0 and 1
        // after that.
        const bool bossSection = stage_.Section == kSectionsPerChapter;
        const int status = !bossSection ? 0 : stage_.BossBlood <= 0 ? 1 : 2;
        out.push_back(Castle{.status = status, .name = chapter->BossBuilding, .cid = chapter->CastleImgId});
    }
    return out;
}

// --- The scripted first battle.

void StageMod::resetGuideData() {
    const auto& texts = client().dictionaries();
    Castle& first = guideData_.castles[0];
    // name is the castle's own label, while Name is the enemy's name that getPhaseData returns, so
    // the two are not interchangeable.
    first = Castle{.status = 2,
                   .name = std::string(texts.langFile("Modules_StageMod_GuideData_Name1")),
                   .cid = 1,
                   .Name = std::string(texts.langFile("Modules_StageMod_GuideData_Name3")),
                   .sId = -1,
                   .pos = {280, 750},
                   .Soldiers = 3824277,
                   .Force = 102,
                   .SoldierDead = "LIGHT"};
    Castle& boss = guideData_.castles[1];
    boss = Castle{.status = 0,
                  .name = std::string(texts.langFile("Modules_StageMod_GuideData_Name2")),
                  .cid = 6,
                  .sId = -2,
                  .pos = {550, 400},
                  .BossImgId = 3,
                  .BossName = std::string(texts.langFile("Modules_StageMod_GuideData_BossName")),
                  .CurBlood = 40000,
                  .BossBlood = 40000,
                  .BattleResult = BattleResult::kNotFought};
    guideData_.myData = GuideSide{};
}

const Castle* StageMod::getGuideData(int index) const {
    return index == 1 || index == 2 ? &guideData_.castles[index - 1] : nullptr;
}

void StageMod::setGuideData(int index, std::string_view key, const json::value& value) {
    if (index != 1 && index != 2) return;
    Castle& c = guideData_.castles[index - 1];
    // Keys are case-sensitive, with name and Name two separate fields, and a key not listed is
    // ignored.
    if (key == "status")
        c.status = fromJson<int>(value);
    else if (key == "CurBlood")
        c.CurBlood = fromJson<double>(value);
    else if (key == "BossBlood")
        c.BossBlood = fromJson<double>(value);
    else if (key == "BattleResult")
        c.BattleResult = fromJson<int>(value);
    else if (key == "Soldiers")
        c.Soldiers = fromJson<double>(value);
    else if (key == "Force")
        c.Force = fromJson<double>(value);
    else if (key == "SoldierDead")
        c.SoldierDead = fromJson<std::string>(value);
    else if (key == "name")
        c.name = fromJson<std::string>(value);
    else if (key == "Name")
        c.Name = fromJson<std::string>(value);
}

void StageMod::updateGuide(int step) {
    if (step == 1) {
        guideData_.castles[0].status = 1;
        guideData_.castles[1].status = 2;
    } else if (step == 2) {
        guideData_.castles[1].status = 1;
    }
}

// --- The boss-duel minister list.

void StageMod::buildMinisterList() {
    auto& ministers = mod<MinisterMod>();
    ministers_.clear();
    for (auto& record : ministers.get_minister_UnLock()) {
        // Read before the next line moves the record away. The power is a snapshot, so a later
        // change shows only after the next build.
        const std::int64_t power = ministers.get_minister_fight(record.CounsellorId);
        ministers_.push_back(BattleMinister{.record = std::move(record), .battleNum = power});
    }
}

void StageMod::takeFightSets(const SectionRecord& record) {
    const auto counsellors = record.Counsellors.value_or(std::vector<std::int64_t>{});
    const auto orders = record.HasUsedOrder.value_or(std::vector<std::int64_t>{});
    // Replaces both sets; a list missing from the record empties its set.
    fought_ = {counsellors.begin(), counsellors.end()};
    restored_ = {orders.begin(), orders.end()};
}

void StageMod::sortMinisters() {
    if (ministers_.empty()) return;
    const bool descending = sortFlag_;
    // Sorted by power first and by BattleState last; both sorts are stable, so each state keeps
    // the order by power. Descending, A with 500 in state 2, B with 300 and C with 400 in state 0
    // end as C, B, A.
    std::stable_sort(ministers_.begin(), ministers_.end(), [descending](const auto& a, const auto& b) {
        return descending ? a.battleNum > b.battleNum : a.battleNum < b.battleNum;
    });
    for (auto& m : ministers_) {
        const std::int64_t id = m.record.CounsellorId;
        // 0 is not fought, 1 fought, 2 fought and restored; an id found only in restored_ still
        // gets 0.
        m.BattleState = !fought_.count(id) ? 0 : !restored_.count(id) ? 1 : 2;
    }
    std::stable_sort(ministers_.begin(), ministers_.end(),
                     [](const auto& a, const auto& b) { return a.BattleState < b.BattleState; });
}

void StageMod::setSortFlag(bool flag) {
    sortFlag_ = flag;
    sortMinisters();
}

const BattleMinister* StageMod::getUnlockMinister() const {
    // The list is kept sorted, so in descending order the first match is the strongest minister
    // who has not fought.
    for (const auto& m : ministers_) {
        const std::int64_t id = m.record.CounsellorId;
        if (!fought_.count(id) && !restored_.count(id)) return &m;
    }
    return nullptr;
}

// --- The one-key push.

bool StageMod::getIsUnlockOnePush() {
    const auto unlock = mod<session::DataMod>().getEnvCfg<std::int64_t>("UnlockStageOnePush");
    // The named chapter must be passed: a setting of 5 opens the push at chapter 6. Without the
    // setting it is open from chapter 1.
    return stage_.Chapter > unlock.value_or(0);
}

bool StageMod::getIsCheckClick() { return getIsUnlockOnePush() && oneKeyPush_ == 1; }

std::string StageMod::getEnemyName(const PhaseCfg& phase, const Castle& castle) {
    return getIsCheckClick() ? castle.name : phase.Name;
}

std::string StageMod::getPower(const PhaseCfg& phase) {
    const auto& texts = client().dictionaries();
    const std::string cur = frame::number::dealNumber(texts, phase.Force);
    if (!getIsCheckClick()) return cur;
    // Shows 0 until a preview from action10209 has been stored.
    const std::string last = frame::number::dealNumber(texts, pushCfg_ ? pushCfg_->Force : 0);
    return frame::sharpReplace(texts.langFile("ChapterScene_ChapterScene_OnePush1"),
                               frame::TextArgMap{{"cur", frame::TextArg{cur}}, {"last", frame::TextArg{last}}},
                               client().langCode());
}

std::string StageMod::getDamage(const PhaseCfg& phase) {
    if (getIsCheckClick()) return pushCfg_ ? pushCfg_->SoldierDead : std::string();
    return phase.SoldierDead;
}

std::optional<int> StageMod::getDamageColor(std::string_view grade) {
    if (grade == "LIGHT") return 1007;
    if (grade == "MIDDLE") return 1009;
    if (grade == "SERIOUS") return 1015;
    if (grade == "HEAVY") return 1008;
    return std::nullopt;
}

std::string StageMod::getSoldier(const PhaseCfg& phase) {
    const double soldiers = getIsCheckClick() ? (pushCfg_ ? pushCfg_->Soldiers : 0) : phase.Soldiers;
    return frame::number::dealNumber(client().dictionaries(), soldiers);
}

// --- City awards and artillery.

std::vector<TcCityRow> StageMod::getCityCfg() {
    // A copy, so sorting leaves DataMod's table in its own order.
    auto cities = mod<session::DataMod>().getTcData<TcCityRow>("TcCity");
    std::stable_sort(cities.begin(), cities.end(), [](const auto& a, const auto& b) { return a.CityId < b.CityId; });
    return cities;
}

std::vector<CityAwardRow> StageMod::getCityAwardData(std::int64_t cityId) {
    auto& data = mod<session::DataMod>();
    const TcCityRow* city = nullptr;
    for (const auto& row : data.getTcData<TcCityRow>("TcCity"))
        if (row.CityId == cityId) city = &row;
    std::vector<CityAwardRow> out;
    // An unknown city, or a range without both ends, has no awards.
    if (!city || city->ChapterRange.size() < 2) return out;
    const std::int64_t first = city->ChapterRange[0], last = city->ChapterRange[1];
    for (const auto& row : data.getTcData<TcCountryAwardsRow>("TcCountryAwards")) {
        if (row.Chapter < first || row.Chapter > last) continue;
        const bool got = std::find(cityAwardsGot_.begin(), cityAwardsGot_.end(), row.Chapter) != cityAwardsGot_.end();
        out.push_back(CityAwardRow{row.Chapter, row.Rewards, row.CountryUnlock, got ? 1 : 0});
    }
    return out;
}

void StageMod::sortCityAwardsData(std::vector<CityAwardRow>& list) {
    std::stable_sort(list.begin(), list.end(), [](const CityAwardRow& a, const CityAwardRow& b) {
        if (a.isGet != b.isGet) return a.isGet < b.isGet;
        return a.Chapter < b.Chapter;
    });
}

std::map<std::int64_t, int> StageMod::isMapCityRed() {
    std::map<std::int64_t, int> out;
    const std::int64_t chapter = stage_.Chapter;
    for (const auto& city : mod<session::DataMod>().getTcData<TcCityRow>("TcCity")) {
        // Each city gets an entry, also one that is skipped below.
        out[city.CityId] = 0;
        if (city.ChapterRange.size() < 2) continue;
        const std::int64_t first = city.ChapterRange[0], last = city.ChapterRange[1];
        const bool reached = last < chapter || (first <= chapter && chapter <= last);
        if (!reached) continue;
        // The current chapter is not cleared yet, so its award does not count: for a city of
        // chapters 5 to 8 at chapter 7, untaken awards of 5 and 6 set the mark and that of 7 does
        // not.
        for (const auto& award : getCityAwardData(city.CityId))
            if (award.isGet == 0 && award.Chapter < chapter) out[city.CityId] = 1;
    }
    return out;
}

std::optional<std::int64_t> StageMod::isExceedLimit() {
    const CannonData cannon = stage_.CannonData.value_or(CannonData{});
    std::int64_t remaining = 0;
    for (const auto& row : mod<session::DataMod>().getTcData<TcArtilleryCfgRow>("TcArtilleryCfg"))
        if (row.Lv >= cannon.ArtilleryLv) remaining += row.ConsumeSilver;
    // What is left to pay from the current level on, less the silver already put in: at level 3
    // with 50 in, costs of 100 for level 3 and 200 for level 4 leave 250.
    remaining -= cannon.ArtilleryNowSilver;
    // Strictly less: a role with 300 silver gets 250 back, one with exactly 250 gets nullopt.
    if (remaining < mod<session::RoleMod>().getRoleSilver()) return remaining;
    return std::nullopt;
}

}  // namespace ost::modules
