/*
 * Builds the chapter map's sample list and registers the chapter scene with the scene manager and
 * the catalogue. Each list entry is an instance of `inScene`, which mirrors the given group in a
 * right-to-left layout and then calls one builder. Builders that depend on the campaign's state go
 * through `withStage`, so their dialog is made in the answer to `requestStageData`; the others
 * build at once. What a builder makes ends up inside the group it was given.
 */
#include "scene/chapterScene/chapterSceneSamples.hpp"

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/screenCatalogue.hpp"
#include "frame/tools/reverseUI.hpp"
#include "platform/display/shapes.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/chapterScene/attackDialog.hpp"
#include "scene/chapterScene/battleEnd.hpp"
#include "scene/chapterScene/bossDuel.hpp"
#include "scene/chapterScene/castleGroup.hpp"
#include "scene/chapterScene/chapterScene.hpp"
#include "scene/chapterScene/chapterSceneIntro.hpp"
#include "scene/chapterScene/worldMap.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chapterScene {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

modules::StageMod& campaign() { return frame::mod<modules::StageMod>(); }

// Works only for a group that a shared pointer already holds, because it goes through
// `shared_from_this`. The result can be kept in a callback and tested with `exists` later.
Ref<Group> self(Group& g) { return Ref<Group>(std::static_pointer_cast<Group>(g.shared_from_this())); }

// The castles of the current chapter on a plain ground, as the attack dialog's push refreshes them.
Ref<CastleGroup> castlesOn(Group& screen) {
    auto castles = platform::create<CastleGroup>(Parent(screen));
    const auto chapter = campaign().getStageData().Chapter;
    const auto points = campaign().getAllSectionPosition(chapter);
    const auto cfgs = castleCfgs(campaign(), chapter);
    // Stops at the shorter list: with 8 positions and 6 castle rows it makes 6 markers. Index i
    // therefore means the same castle in `points`, `cfgs` and `castles->castle`.
    for (std::size_t i = 0; i < points.size() && i < cfgs.size(); ++i) {
        auto marker = newCastle(cfgs[i]);
        castles->insert(marker.lock());
        marker->x = points[i].x, marker->y = points[i].y;
        castles->castle.push_back(marker);
    }
    castles->updateStatus(std::nullopt, true);
    // As on the chapter map, the castles keep their drawn orientation in a mirrored screen.
    if (ui().isReverse()) frame::reverseUI::reverseUI(*castles);
    return castles;
}

void buildCastles(Group& screen) {
    auto ground = platform::create<platform::Rectangle>(Parent(screen), ui().SCREEN_W(), ui().SCREEN_H());
    ground->x = ui().HALF_W(), ground->y = ui().HALF_H();
    ground->setFillColor({0.55f, 0.45f, 0.3f, 1});
    auto castles = castlesOn(screen);
    // One of each state, the last one conquered with its animation.
    for (std::size_t i = 0; i < castles->castle.size(); ++i)
        if (auto* m = castles->castle[i].get()) m->updateStatus(i < 2 ? 1 : i == 2 ? 2 : 0, true);
    // With five castles the loop above has given the statuses 1, 1, 2, 0, 0. The second one is
    // then set again with the flag false, and the size check keeps a chapter with a single castle
    // from being indexed at 1.
    if (castles->castle.size() > 1) castles->castle[1]->updateStatus(1, false);
}

// The campaign as the server has it: the samples that show its state load it first.
void withStage(Group& screen, void (*build)(Group&)) {
    // The answer can arrive after the sample was closed, so the callback holds a reference and
    // builds only if the group still exists.
    auto shown = self(screen);
    campaign().requestStageData({[shown, build] {
                                     if (shown.exists()) build(*shown);
                                 },
                                 screen.owner()});
}

// Reads the chapter and its castles from the campaign, so it must run from `withStage`, after the
// stage data has come.
void buildAttackDialogNow(Group& screen) {
    auto castles = castlesOn(screen);
    const auto cfgs = castleCfgs(campaign(), campaign().getStageData().Chapter);
    // A chapter without castle rows gets a default `CastleCfg`, since `front` of an empty list is
    // undefined. The dialog's results are shown in the sample's own group.
    auto dialog = showAttackDialog(
        {.castle = cfgs.empty() ? CastleCfg{} : cfgs.front(), .castles = castles, .resultParent = self(screen)});
    screen.insert(dialog.lock());
}

void buildAttackDialog(Group& screen) { withStage(screen, buildAttackDialogNow); }

void buildWin(Group& screen) { screen.insert(battleEndDialog::showWinView().lock()); }
void buildFailure(Group& screen) { screen.insert(battleEndDialog::showFailureView().lock()); }
void buildPushFailure(Group& screen) { screen.insert(battleEndDialog::showOnePushFailureView().lock()); }
void buildDuel(Group& screen) {
    // `withStage` takes a plain function pointer, so this lambda must stay without captures; it
    // gets the group as its argument.
    withStage(screen, [](Group& g) { g.insert(bossBattleDialog::new_({}).lock()); });
}
void buildIntro(Group& screen) {
    withStage(screen, [](Group& g) { g.insert(createBossIntro({}).lock()); });
}
void buildWorldMap(Group& screen) {
    withStage(screen, [](Group& g) { g.insert(mapDialog::new_({}).lock()); });
}

void buildCityPopup(Group& screen) {
    withStage(screen, [](Group& g) {
        // The map goes into the screen before its popup opens, as the popup is parented to the
        // map. City 1 would not do here: it is the capital, which the map gives no tap.
        auto map = mapDialog::new_({});
        g.insert(map.lock());
        map->showCountryPopup(2);
    });
}

void buildEnvoy(Group& screen) {
    // Needs no `withStage` for the popup: the envoy's name, speech and figure come from the
    // country table, not from the stage data.
    auto map = mapDialog::new_({});
    screen.insert(map.lock());
    map->showEnvoyPopup(1);
}

// The chapter map mirrors its whole view in a right-to-left language; its dialogs are drawn for that.
template <void (*Build)(Group&)>
void inScene(Group& screen) {
    // The builder is a template argument, so each instance is a plain function that fits
    // `Sample::build`; a lambda capturing the builder would not convert.
    if (ui().isReverse()) frame::reverseUI::reverseUI(screen);
    Build(screen);
}

}  // namespace

const std::vector<Sample>& samples() {
    // Built at the first call and kept, so the returned reference stays valid. The names are
    // string views: list only strings that live as long as the program.
    static const std::vector<Sample> list{
        {"scene.chapterScene.castle", inScene<buildCastles>},
        {AttackDialog::kName, inScene<buildAttackDialog>},
        {"scene.chapterScene.battleEndDialog.win", inScene<buildWin>},
        {"scene.chapterScene.battleEndDialog.failure", inScene<buildFailure>},
        {"scene.chapterScene.battleEndDialog.onePushFailure", inScene<buildPushFailure>},
        {BossDuel::kName, inScene<buildDuel>},
        {"scene.chapterScene.chapterScene.bossIntro", inScene<buildIntro>},
        {WorldMap::kName, inScene<buildWorldMap>},
        {"scene.chapterScene.mapDialog.countryPopup", inScene<buildCityPopup>},
        {"scene.chapterScene.mapDialog.envoy", inScene<buildEnvoy>},
    };
    return list;
}

void defineChapterScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    scenes.define(ChapterScene::kName, [] { return std::make_unique<ChapterScene>(); });
    // The same `openType` that the CHAPTER_SCENE jump passes to this scene.
    catalogue.add<gameUI::skipScene::JumpParams>(ChapterScene::kName, frame::ScreenKind::Scene,
                                                 [] { return gameUI::skipScene::JumpParams{.openType = 1}; });
}

}  // namespace ost::scene::chapterScene
