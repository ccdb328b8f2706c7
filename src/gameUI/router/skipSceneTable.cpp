// The table of jumps: one entry per jump id, built once and never changed. Each data request is bound to its feature
// module's operation; a feature whose module is not part of this build has no request here, and its screen name opens
// the shared board that stands for it.

#include <array>

#include "frame/client.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/campaign/bossInstanceMod.hpp"
#include "modules/campaign/duelMod.hpp"
#include "modules/campaign/infiniteWarMod.hpp"
#include "modules/campaign/stageMod.hpp"
#include "modules/campaign/tributeMod.hpp"
#include "modules/court/childrenMod.hpp"
#include "modules/court/findMod.hpp"
#include "modules/court/schoolMod.hpp"
#include "modules/court/wifeCompeteMod.hpp"
#include "modules/court/wivesMod.hpp"
#include "modules/economy/achieveMod.hpp"
#include "modules/economy/dailyTaskMod.hpp"
#include "modules/economy/signMod.hpp"
#include "modules/economy/storeMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::gameUI::skipScene {

namespace {

using frame::mod;
using Done = std::function<void(std::any)>;

/// A request whose module calls back without a value.
template <class M, void (M::*Action)(Callback<>)>
DataRequest plain() {
    return [](Done done) { (mod<M>().*Action)([done = std::move(done)] { done({}); }); };
}

/// A request whose answer goes on to the screen.
template <class M, class A, void (M::*Action)(Callback<const A&>)>
DataRequest answered() {
    return [](Done done) { (mod<M>().*Action)([done = std::move(done)](const A& a) { done(a); }); };
}

// The harem fetches its beauties' data only once six of them are unlocked; before that it opens at once.
constexpr std::int64_t kHaremDataRule = 11;

DataRequest haremRequest() {
    return [](Done done) {
        if (!mod<session::RoleMod>().unlockRule(kHaremDataRule).first) return done({});
        mod<modules::WivesMod>().action10410([done = std::move(done)](const json::value& a) { done(a); });
    };
}

DataRequest storeRequest() {
    return [](Done done) { mod<modules::StoreMod>().netStoreData(false, [done = std::move(done)] { done({}); }); };
}

DataRequest signRequest() {
    return [](Done done) { mod<modules::SignMod>().action11501([done = std::move(done)] { done({}); }); };
}

DataRequest infiniteWarRequest() {
    return [](Done done) {
        mod<modules::InfiniteWarMod>().action18301([done = std::move(done)](const json::object& a) { done(a); });
    };
}

JumpParams opened(int type) { return {.openType = type}; }

struct Row {
    int id;
    std::string_view name;
    JumpEntry entry;
};

std::vector<Row> buildTable() {
    using O = OpenType;
    using namespace modules;
    std::vector<Row> t;
    auto add = [&t](int id, std::string_view name, JumpEntry e) { t.push_back({id, name, std::move(e)}); };
    add(WORSHIP_SCENE, "WORSHIP_SCENE", {"scene.worshipScene.worshipScene", O::Scene, "palace", {}, JumpParams{}, {}});
    add(SCHOOL_SCENE, "SCHOOL_SCENE",
        {"scene.schoolScene.schoolScene",
         O::Overlay,
         "academy",
         plain<SchoolMod, &SchoolMod::requireAcademy>(),
         opened(2),
         {}});
    add(CHAPTER_SCENE, "CHAPTER_SCENE",
        {"scene.chapterScene.chapterScene",
         O::Scene,
         "campaign chapters",
         plain<StageMod, &StageMod::requestStageData>(),
         opened(1),
         {}});
    add(HOME_SCENE, "HOME_SCENE", {"homeScene.newHomeScene", O::View, "residence", {}, {}, {}});
    add(COURTMAIN_SCENE, "COURTMAIN_SCENE",
        {"scene.courtScene.courtMainScene", O::Overlay, "drill ground", plain<CourtMod, &CourtMod::netCourtData>(),
         opened(2), 7});
    // The rankings' requests belong to the rankings module, which this build lacks; their screens stand as boards.
    add(RANKENTRANCE_DIALOG, "RANKENTRANCE_DIALOG",
        {"rankingScene.rankEntranceDialog", O::View, "rankings", {}, {}, {}});
    add(TRIBUTE_SCENE, "TRIBUTE_SCENE",
        {"scene.tributeScene.tributeScene",
         O::Overlay,
         "tribute office",
         answered<TributeMod, CountryListAnswer, &TributeMod::action12001>(),
         {},
         8});
    add(FIND_SCENE, "FIND_SCENE",
        {"scene.findScene.findScene", O::Overlay, "visits", plain<FindMod, &FindMod::action10602>(),
         JumpParams{.previousScene = 2}, 4});
    add(MANAGEASSETS_DIALOG, "MANAGEASSETS_DIALOG",
        {"homeScene.newHomeScene", O::View, "residence, managing assets", {}, {}, {}});
    add(GOVERNMENT_SCENE, "GOVERNMENT_SCENE",
        {"scene.governmentScene.governmentScene", O::Overlay, "government affairs", {}, opened(2), {}});
    add(CHILDREN_SCENE, "CHILDREN_SCENE",
        {"scene.childrenScene.childrenScene", O::Overlay, "children", plain<ChildrenMod, &ChildrenMod::action11400>(),
         opened(2), 2});
    add(WIVE_SCENE, "WIVE_SCENE",
        {"scene.wivesScene.wivesScene", O::Overlay, "beauties", plain<WivesMod, &WivesMod::action10408>(), opened(2),
         1});
    add(MINISTER_SCENE, "MINISTER_SCENE", {"ministerScene.ministerScene", O::View, "ministers", {}, {}, {}});
    add(KNAPSACK_SCENE, "KNAPSACK_SCENE", {"knapsackScene.knapsackScene", O::View, "bag", {}, {}, {}});
    add(DAILYTASK_SCENE, "DAILYTASK_SCENE",
        {"scene.dailyTaskScene.dailyTaskScene",
         O::Overlay,
         "daily tasks",
         plain<DailyTaskMod, &DailyTaskMod::action11301>(),
         {},
         {}});
    add(ACHIEVE_SCENE, "ACHIEVE_SCENE",
        {"scene.achieveScene.achieveScene",
         O::Overlay,
         "achievements",
         plain<AchieveMod, &AchieveMod::action11201>(),
         opened(2),
         {}});
    add(STORE_SCENE, "STORE_SCENE", {"storeScene.storeScene", O::View, "store", storeRequest(), opened(3), {}});
    add(UPOFFICER_SCENE, "UPOFFICER_SCENE",
        {"scene.character.upOfficerScene", O::Overlay, "rank promotion", {}, opened(2), {}});
    add(MARRIAGE_SCENE, "MARRIAGE_SCENE",
        {"scene.marriageScene.marriageScene",
         O::Overlay,
         "marriage",
         answered<ChildrenMod, MarriageQueryAnswer, &ChildrenMod::action11708>(),
         {},
         3});
    add(WELFARE_SCENE, "WELFARE_SCENE", {"scene.welfareScene.welfareScene", O::Overlay, "welfare", {}, opened(2), {}});
    add(ALLIANCE_SCENE, "ALLIANCE_SCENE",
        {"scene.allianceScene.allianceScene", O::Overlay, "alliance", {}, opened(2), 6});
    add(SIGN_SCENE, "SIGN_SCENE", {"signScene.signScene", O::View, "sign-in", signRequest(), opened(3), {}});
    add(INSTANCE_SCENE, "INSTANCE_SCENE",
        {"scene.instanceScene.instanceScene",
         O::Scene,
         "boss instance",
         plain<InstanceMod, &InstanceMod::netGetInstanceInfo>(),
         opened(2),
         {}});
    add(HAREM_SCENE, "HAREM_SCENE", {"scene.haremScene.haremScene", O::Scene, "harem", haremRequest(), {}, 1});
    add(ENTRANCE, "ENTRANCE",
        {"wifeCompeteScene.entrance",
         O::View,
         "wife competition courtyard",
         answered<WifeCompeteMod, CourtyardAnswer, &WifeCompeteMod::action18104>(),
         {},
         12});
    add(FEASTSCENE_COMPONENT, "FEASTSCENE_COMPONENT",
        {"feastScene.feastSceneComponent", O::View, "feast store", {}, {}, 5});
    add(CASHGIFT, "CASHGIFT",
        {"storeScene.cashGift", O::View, "cash gift packs", plain<StoreMod, &StoreMod::action11103>(), {}, {}});
    add(INSTANCECREDITS_DIALOG, "INSTANCECREDITS_DIALOG",
        {"instanceScene.instanceCreditsDialog",
         O::View,
         "boss-instance credits store",
         answered<InstanceMod, json::value, &InstanceMod::netStroeList>(),
         {},
         {}});
    add(ALLIANCEWAR_SCENE, "ALLIANCEWAR_SCENE",
        {"scene.allianceWarScene.allianceWarScene", O::Scene, "alliance war", {}, {}, 6});
    add(FEAST_SCENE, "FEAST_SCENE", {"scene.feastScene.feastScene", O::Scene, "feast", {}, {}, 5});
    add(INFINITEWAR_SCENE, "INFINITEWAR_SCENE",
        {"scene.infiniteWarScene.infiniteWarScene", O::Overlay, "endless war", infiniteWarRequest(), {}, 15});
    add(CROSSALLIANCEWAR_SCENE, "CROSSALLIANCEWAR_SCENE",
        {"scene.crossWarScene.crossWarScene", O::Scene, "cross-server alliance war", {}, {}, 6});
    add(CROSSFEAST_SCENE, "CROSSFEAST_SCENE",
        {"scene.crossWarScene.crossWarScene", O::Scene, "cross-server war feast", {}, {}, 6});
    return t;
}

/// Built on first use; read-only from then on.
const std::vector<Row>& table() {
    static const std::vector<Row> rows = buildTable();
    return rows;
}

const Row* rowOf(int id) {
    for (const auto& r : table())
        if (r.id == id) return &r;
    return nullptr;
}

}  // namespace

const JumpEntry* entryOf(int jumpId) {
    const auto* r = rowOf(jumpId);
    return r ? &r->entry : nullptr;
}

std::vector<int> jumpIds() {
    std::vector<int> ids;
    for (const auto& r : table()) ids.push_back(r.id);
    return ids;
}

std::string_view jumpName(int jumpId) {
    const auto* r = rowOf(jumpId);
    return r ? r->name : std::string_view{};
}

std::string_view screenOf(int jumpId) {
    const auto* e = entryOf(jumpId);
    return e ? std::string_view(e->path) : std::string_view{};
}

}  // namespace ost::gameUI::skipScene
