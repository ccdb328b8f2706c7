#include "scene/homeScene/homeScene.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/screenCatalogue.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/court/manageAssetsMod.hpp"
#include "modules/economy/governmentMod.hpp"
#include "platform/display/shapes.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/homeScene/governmentScene.hpp"
#include "scene/homeScene/homeSceneHooks.hpp"
#include "scene/homeScene/levyEffects.hpp"
#include "scene/homeScene/newHomeScene.hpp"
#include "session/music/musicMod.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::homeScene {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

struct FigureSpec {
    const char* npc;
    double scale, touchScale;
    const char* nameKey;
    const char* bubbleKey;
    Vec2 feet;  ///< y counts up from the screen's bottom
    bool mirrored;
    /// How far right of the feet the figure's words hang: the two figures stand about as tall, so their words stand
    /// side by side, clear of each other and of the bodyguard's plate.
    double bubbleRight;
};
constexpr FigureSpec kFigures[2] = {
    {"3",
     0.71,
     0.46,
     "HomeScene_HomeScene_Role_name_1",
     "HomeScene_HomeScene_Dialog_Chamberlain",
     {130, 135},
     false,
     30},
    {"4", 0.67, 0.65, "HomeScene_HomeScene_Role_name_2", "HomeScene_HomeScene_Dialog_BodyGuard", {440, 110}, true, 60},
};

constexpr double kPlateWidth = 300, kPlateMargin = 10;
/// The residence's light turns behind the figures, this far above the screen's bottom.
constexpr double kLightScale = 2.23, kLightAboveBottom = 610;

/// Where a figure's plate stands: over the figure, moved in as far as it takes to keep it whole on the screen, and the
/// bodyguard's moved on as far as it takes to stand clear of the chamberlain's.
double plateCentre(int which, double screenWidth) {
    const double x = std::clamp(kFigures[which].feet.x, kPlateWidth / 2 + kPlateMargin,
                                screenWidth - kPlateWidth / 2 - kPlateMargin);
    if (which == 0) return x;
    return std::max(x, plateCentre(0, screenWidth) + kPlateWidth + kPlateMargin);
}

bool figureReady(int which) {
    if (which == 0) return frame::mod<modules::ManageAssetsMod>().getManageSingleCd().value_or(false);
    return frame::mod<modules::GovernmentMod>().getGovernmentSingleCd();
}

void figureTapped(int which) {
    if (which == 0) {
        if (const auto& skip = homeSceneHooks().skip) skip("MANAGEASSETS_DIALOG");
        return;
    }
    frame::reLib().showOverlay(HomeScene::kGovernmentScene, {.isModal = true});
}

}  // namespace

void HomeScene::onCreate(Group& view) { content_ = platform::create<Group>(Parent(view)); }

void HomeScene::onShow(platform::ScenePhase phase) {
    if (phase != platform::ScenePhase::Did) return;
    build();
    redBall_ = frame::Client::current()->events().addEventListener<session::RedBallEvent>(
        "updateRedBall",
        [this](session::RedBallEvent& e) {
            if (e.key != "home" || !e.subKey || (*e.subKey != 1 && *e.subKey != 2)) return;
            const int which = int(*e.subKey) - 1;
            if (bubbles[which].exists()) bubbles[which]->isVisible = figureReady(which);
        },
        group_->owner());
    if (auto* music = &frame::mod<session::MusicMod>()) music->play("bgm", "home");
    // The novice guide explains the residence when it arrives here.
    if (gameUI::guide::hasLayer())
        gameUI::guide::createGuide({.guideType = gameUI::guide::kNoviceGuide, .stepName = "collectGuide", .step = 2});
}

void HomeScene::onHide(platform::ScenePhase phase) {
    if (phase == platform::ScenePhase::Will) frame::mod<session::MusicMod>().stopVoice();
    if (phase == platform::ScenePhase::Did)
        frame::Client::current()->events().removeEventListener("updateRedBall", redBall_);
}

void HomeScene::refreshBubbles() {
    for (int i = 0; i < 2; ++i)
        if (bubbles[i].exists()) bubbles[i]->isVisible = figureReady(i);
}

void HomeScene::build() {
    auto& u = ui();
    const bool rtl = u.isReverse();
    group_ = platform::create<Group>(Parent(content_));
    gameUI::gameUi::createBoardBg(
        {.title = gameUI::gameUi::BoardTitle{.strs = u.langFile("PlaceMap_MainScene_Text_HomeName")},
         .group = group_,
         .isMask = false,
         .isShadow = true,
         .isYellowShadow = false,
         .closeListener = [](const platform::TouchEvent*) { frame::reLib().gotoScene(kMainScene); },
         .notAutoDelete = true});
    auto bg = frame::reLib().newImageRect(Parent(group_), "assets/unpack/bg/bg256.jpg", {750, 1624});
    bg->x = u.HALF_W(), bg->y = u.SCREEN_H() + 200 - 812;
    if (rtl) bg->xScale = -1;
    auto light = gameUI::gameUi::playSprite(*group_, "light11", kLightScale, {}, false);
    light->x = u.HALF_W(), light->y = u.SCREEN_H() - kLightAboveBottom;
    light->toBack();
    bg->toBack();
    for (int which = 0; which < 2; ++which) addFigure(which);
    auto front = frame::newImage(Parent(group_), "assets/unpack/system/home/bg1.png");
    front->x = u.HALF_W(), front->y = u.SCREEN_H() + 190 - front->height() / 2;
    if (rtl) front->xScale = -1;
    for (auto& b : bubbles) b->toFront();
    if (rtl) frame::reverseUI::reverseUI(*group_);
}

void HomeScene::addFigure(int which) {
    auto& u = ui();
    const auto& spec = kFigures[which];
    const double s = u.SCREEN_H() / 1334;
    auto figure = gameUI::gameUi::createNPC({.nId = spec.npc,
                                             .isSkeleton = true,
                                             .imgScale = spec.scale * s,
                                             .isFlip = true,
                                             .isBlinking = true,
                                             .listener = [which] { figureTapped(which); }});
    group_->insert(figure.lock());
    figure->x = spec.feet.x;
    // The figure stands on its feet where they are given: its drawing reaches down to its bottom edge, wherever the
    // figure's own origin lies (a skeleton stands on its root).
    const double feet = u.SCREEN_H() - spec.feet.y;
    figure->y = 0;
    figure->y = feet - figure->contentBounds().yMax;
    figures[which] = figure;
    plates[which] = figure->createTouchBtn({.npcName = u.langFile(spec.nameKey),
                                            .x = plateCentre(which, u.SCREEN_W()),
                                            .y = u.SCREEN_H() - spec.feet.y - 750 * s,
                                            .width = kPlateWidth});
    const double head = feet - figure->height();
    bubbles[which] = addSpeech(*group_, u.langFile(spec.bubbleKey), {spec.feet.x + spec.bubbleRight, head - 30 - 68},
                               {306, 136}, spec.mirrored);
    gameUI::gameUi::changeImageState({.target = bubbles[which], .yOffSet = 10});
    bubbles[which]->isVisible = figureReady(which);
}

void defineHomeScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue,
                      gameUI::skipScene::JumpViews& views) {
    // The residence and the asset management both open as the levy view in place.
    views.define("homeScene.newHomeScene", [](const gameUI::skipScene::JumpParams&) {
        return platform::Ref<platform::Group>(newHomeScene::new_());
    });
    scenes.define(HomeScene::kName, [] { return std::make_unique<HomeScene>(); });
    catalogue.add(HomeScene::kName, frame::ScreenKind::Scene);
    scenes.define(GovernmentScene::kName, [] { return std::make_unique<GovernmentScene>(); });
    catalogue.add(GovernmentScene::kName, frame::ScreenKind::Overlay);
}

}  // namespace ost::scene::homeScene
