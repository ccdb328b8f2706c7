/*
 * Builds the chapter map out of layers and drives each attack from the tap on a castle to its
 * outcome. Creation lays the picture and castles in one movable group, then the title board, the
 * back key and the bottom bar. A tap passes through a check of the campaign state to either the
 * attack dialog or the boss path, and both end in one attack routine that opens the battle screen
 * and hands it a callback. That callback refreshes the markers and, depending on the stored
 * result, passes the tap handler on, changes the chapter or disables the castles. Much of this
 * runs later, after clouds, replies or intros, so the callbacks check that their group still
 * exists.
 */
#include "scene/chapterScene/chapterScene.hpp"

#include <fmt/format.h>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/shortage.hpp"
#include "gameUI/router/screenJump.hpp"
#include "gameUI/story/story.hpp"
#include "platform/display/shapes.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/chapterScene/armyLayout.hpp"
#include "scene/chapterScene/artilleryDialog.hpp"
#include "scene/chapterScene/attackDialog.hpp"
#include "scene/chapterScene/battleDialog.hpp"
#include "scene/chapterScene/bossDuel.hpp"
#include "scene/chapterScene/chapterSceneIntro.hpp"
#include "scene/chapterScene/worldMap.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/music/musicMod.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chapterScene {

using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr int kBossPosition = 6;
constexpr double kButtonInset = 60, kButtonAbove = 74, kLabelBelow = 50;
// Each label keeps this far from the screen's side and foot. Our words run wider than the two characters that the
// bar was laid out for, and lower where they have descenders.
constexpr double kLabelRoom = 6;

/// Sets a bottom bar's label smaller about its centre, which stays in place, where its box would otherwise come nearer
/// than `kLabelRoom` to the screen's side or foot; a label that fits keeps its size.
void fitFootLabel(Object& label) {
    // The room to the side is 60 - 6 = 54 and the room below is 74 - 50 - 6 = 18. A label reaching
    // 72 to one side gets 54 / 72 = 0.75, and one reaching 24 below gets 18 / 24 = 0.75. The
    // smallest of the factors wins, and the 1.0 in the list means a label is never enlarged. The
    // wider side counts, as the box need not be symmetric about the origin.
    const Rect box = label.localBounds();
    const double halfW = std::max(-box.xMin, box.xMax), below = box.yMax;
    const double scale = std::min({1.0, halfW > 0 ? (kButtonInset - kLabelRoom) / halfW : 1.0,
                                   below > 0 ? (kButtonAbove - kLabelBelow - kLabelRoom) / below : 1.0});
    label.xScale *= scale, label.yScale *= scale;
}

modules::StageMod& campaign() { return frame::mod<modules::StageMod>(); }

// Takes the text for a language key and puts the arguments into it by the rules of the current
// language.
std::string fill(std::string_view key, const frame::TextArgs& args) {
    auto& c = *frame::Client::current();
    return frame::sharpReplace(ui().langFile(key), args, c.langCode(), &c.log());
}

// Starts one step of a guide chain. The listener may be left empty when nothing has to follow the
// step.
void showGuide(const std::string& chain, std::int64_t step, std::function<void()> listener = {}) {
    gameUI::guide::createGuide(
        {.guideType = gameUI::guide::kNoviceGuide, .stepName = chain, .step = step, .listener = std::move(listener)});
}

std::string guideChain() { return frame::mod<session::RoleMod>().getStatus().first; }

// Plays at half volume while a guide layer is up, judged at the moment of the call; a layer that
// appears later does not change music already started here.
void playMusic(std::string name) {
    frame::mod<session::MusicMod>().play(
        {.kind = "bgm", .name = std::move(name), .volume = gameUI::guide::hasLayer() ? 0.5 : 1.0});
}

// May give nullptr when the client provides no physics, so callers test the pointer before using
// it.
platform::Physics* physics() { return frame::Client::current()->provided<platform::Physics>(); }

}  // namespace

// --- Creation.

void ChapterScene::onCreate(Group& view) {
    // Set back here because leaveScene does its work only while this flag is false.
    left_ = false;
    mainGroup = platform::create<Group>(Parent(view));
    // The flag records that this scene did the starting, so that leaveScene stops physics only in
    // that case.
    if (auto* p = physics()) p->start(), physicsStarted_ = true;
    // A sibling of mainGroup rather than a child. The phase battles receive it as their pool, so
    // it outlasts the single battle's holder.
    poolGroup = platform::create<Group>(Parent(view));
    // Without a row for the chapter chapterCfg stays empty; the title then comes from a default
    // row and the picture from id 0.
    if (const auto* row = campaign().getChapterData(campaign().getStageData().Chapter)) chapterCfg = *row;
    createMapGroup();
    if (ui().isReverse()) frame::reverseUI::reverseUI(*gMove);
    const auto& cfg = chapterCfg.value_or(modules::TcChapterCfgRow{});
    board = gameUI::gameUi::createBoardBg(
        {.title = gameUI::gameUi::BoardTitle{.strs = frame::reverseUI::getStageTitle(cfg.ChapterId, cfg.Name)},
         .group = platform::create<Group>(Parent(mainGroup)),
         .isSource = gameUI::gameUi::IsSource::bar,
         .isLine = gameUI::gameUi::IsLine::rule,
         .ruleId = std::int64_t(4),
         .rulePopParent = mainGroup,  // over the bottom bar, whose buttons the rules' mask must cover
         .isMask = false,
         .isShadow = true,
         .isYellowShadow = false,
         .closeListener = [this](const platform::TouchEvent*) { leaveScene(); },
         .notAutoDelete = true});
    // The token is kept because leaveScene needs it to take the handler off again.
    back_ = ui().back().addEvent([this] { leaveScene(); }, view.owner());
    createBottomBar();
    // Comes last, when the castles, board and bottom bar it may point to have been built.
    if (gameUI::guide::hasLayer()) showGuide(guideChain(), 2);
}

void ChapterScene::onShow(platform::ScenePhase phase) {
    // The world map is opened before the scene is shown when the caller asked for it. Closing it
    // then leaves the scene altogether, unlike the same dialog opened from the bottom bar, which
    // just closes.
    if (phase == platform::ScenePhase::Will) {
        if (params().stageMap.value_or(false)) openMapDialog([this] { leaveScene(); });
        return;
    }
    if (ui().isReverse()) frame::reverseUI::reverseUI(*view());
    playMusic("chapter_scene");
}

void ChapterScene::onHide(platform::ScenePhase phase) {
    if (phase == platform::ScenePhase::Did) frame::mod<session::MusicMod>().play({.kind = "bgm", .name = "map"});
}

void ChapterScene::leaveScene() {
    // The board's button, the back key and the world map's close listener all lead here, so a
    // second call must not open another screen or run the caller's callback twice.
    if (left_) return;
    left_ = true;
    auto& army = frame::mod<ArmyLayoutMod>();
    army.setImageSheet(nullptr);
    army.setDustImageSheet(nullptr);
    army.cleanArmyPool();
    if (physicsStarted_) {
        if (auto* p = physics()) p->stop();
        physicsStarted_ = false;
    }
    // Copied to locals, along with the choice of target, before the next screen is opened, since
    // the callback runs after that and should not depend on this scene's parameters by then.
    const auto callBack = params().callBackFunc;
    const bool withMap = params().stageMap.value_or(false);
    const auto* scenes = frame::reLib().scenes();
    // Both conditions are needed: an open type in the parameters and the daily-task scene as the
    // previous one. Anything else leads to the main map.
    const bool toDaily = params().openType && scenes && scenes->previousName() == kDailyTaskScene;
    ui().back().removeEvent(back_);
    gameUI::openScreen({.name = toDaily ? kDailyTaskScene : kMainScene});
    if (withMap && callBack) callBack();
}

// --- The map.

void ChapterScene::createMapGroup() {
    // gMove carries the picture group and, after it, the castles, so the castles lie over the
    // picture and the two move or mirror together. changeChapter relies on this split when it
    // replaces them one by one.
    gMove = platform::create<Group>(Parent(mainGroup));
    gMap = platform::create<Group>(Parent(gMove));
    addChapterPicture();
    createCastleGroup();
}

void ChapterScene::addChapterPicture() {
    const auto id = chapterCfg ? chapterCfg->BgImgId : 0;
    auto picture = frame::newImage(Parent(gMap), fmt::format("assets/unpack/bg/stage/chapter/{}.jpg", id));
    // Anchored by its lower edge to the foot of the screen, so a picture taller than the screen
    // loses its top and not its bottom.
    picture->anchorY = 1;
    picture->x = ui().HALF_W(), picture->y = ui().SCREEN_H();
    imgMapNow = picture;
}

// Almost transparent, so the player sees no change while touches are held back. The caller must
// keep the reference and remove the layer, or the map stays blocked.
Ref<Object> ChapterScene::layBlocker() {
    return toolkit::myUi::createMaskLayer({.alpha = 0.01, .parent = Parent(mainGroup)});
}

void ChapterScene::changeChapter() {
    // Laid before the clouds start and removed as the last step of the swap, so no castle can be
    // tapped while the old ones are being replaced.
    auto blocker = layBlocker();
    auto clouds = gameUI::gameUi::animations().cloudSceneChange([this, blocker, view = view()] {
        if (!view.exists()) return;
        imgMapNow.remove();
        gCastle.remove();
        // Cleared first, so that a chapter without a row does not keep the previous chapter's
        // data. The current chapter is read here, inside the callback, and not when the clouds set
        // off.
        chapterCfg.reset();
        if (const auto* row = campaign().getChapterData(campaign().getStageData().Chapter)) chapterCfg = *row;
        addChapterPicture();
        imgMapNow->toBack();
        if (board.exists() && board->titleText.exists() && chapterCfg) {
            const auto title = frame::reverseUI::getStageTitle(chapterCfg->ChapterId, chapterCfg->Name);
            board->titleText->setText(title);
            board->titleText->setSize(
                toolkit::common::reduceFontSize({.label = title, .size = 30, .limitWidth = 236, .reduceNum = 2}));
        }
        // Needs no reordering: the new group joins gMove after gMap and so lies above the picture.
        createCastleGroup();
        blocker.remove();
    });
    if (auto* c = clouds.get()) mainGroup->insert(c->shared_from_this());
}

// --- The castles.

void ChapterScene::createCastleGroup() {
    // Positions and castle data are two lists matched by index, and the loop stops at the shorter
    // one. Index 0 is position 1, the numbering that CastleGroup::at and the tap handlers use.
    auto& s = campaign();
    const auto chapter = s.getStageData().Chapter, section = s.getStageData().Section;
    const auto points = s.getAllSectionPosition(chapter);
    const auto cfgs = castleCfgs(s, chapter);
    gCastle = platform::create<CastleGroup>(Parent(gMove));
    const bool guide = s.getIsGuide();
    for (std::size_t i = 0; i < points.size() && i < cfgs.size(); ++i) {
        const auto position = std::int64_t(i + 1);
        auto marker = newCastle(cfgs[i]);
        gCastle->insert(marker.lock());
        marker->x = points[i].x, marker->y = points[i].y;
        // The raw pointer is held by a closure stored in the very marker it points to. The handler
        // is only prepared here; calling it is what makes the castle tappable.
        marker->addTouchListener = [this, m = marker.get(), position] { addTouchListener(*m, position); };
        marker->attack = [this](int target) { attack(target); };
        gCastle->castle.push_back(marker);
        // In the scripted battle the ids are negative, so id -2 belongs to position 2; otherwise
        // the current section names the castle. In section 3, marker 3 becomes tappable at once,
        // but only if its status is 2.
        const bool current = guide ? position == std::abs(cfgs[i].sId) : position == section;
        if (current && cfgs[i].status == 2) marker->addTouchListener();
    }
    // Brings the freshly built markers to the stored state without animation, since nothing has
    // just happened that should be played.
    gCastle->updateStatus(std::nullopt, true);
}

void ChapterScene::addTouchListener(CastleMarker& marker, std::int64_t position) {
    marker.enabled = true;
    // Read when the handler is attached and kept by it. A castle gets its handler when it becomes
    // current, so this is the section it stands for.
    const auto section = campaign().getStageData().Section;
    // An older handler is taken off first, otherwise attaching twice would make one tap count
    // twice.
    toolkit::common::removeTouch(marker);
    toolkit::common::touchDelegate({.target = Ref<Object>(std::static_pointer_cast<Object>(marker.shared_from_this())),
                                    .onRelease = [this, m = &marker, position, section](const platform::TouchEvent&) {
                                        if (!m->enabled) return ui().play("common", "button_grey");
                                        castleReleased(position, section);
                                    }});
}

// Decides what a tap starts. The position only finds the marker, while the attack target comes
// from the section: in section 3 with soldiers left, the dialog opens with target 3. With no
// soldiers the shortage strip appears instead. Section 6 skips both the soldier check and the
// dialog and goes to the boss.
void ChapterScene::castleReleased(std::int64_t position, std::int64_t section) {
    auto& s = campaign();
    auto* marker = gCastle->at(position);
    if (!marker) return;
    if (s.getIsGuide()) {
        if (marker->cfg.sId == -1) return openAttackDialog(*marker, -1);
        // Covers the map until the duel opens, where attack removes it again.
        maskGroup = layBlocker();
        return attack(-2);
    }
    if (section < kBossPosition) {
        if (frame::mod<session::RoleMod>().getRoleSoldier() == 0) {
            auto strip = gameUI::gameUi::showShortResDialog({.resType = gameUI::gameUi::ResType::soldiers});
            mainGroup->insert(strip.lock());
            return;
        }
        return openAttackDialog(*marker, int(section));
    }
    // With PlayAnimation still 0 the interlude runs first, then action 10204 is sent, and the boss
    // attack starts from its reply. With any other value the fight starts directly.
    if (s.getStageData().PlayAnimation == 0) {
        gameUI::story::story().new_(
            {.dialogConfig = "TcSectionInterlude",
             .configNum = s.getConfigNum(),
             .listener = {[this] {
                              campaign().action10204({[this] { bossAttack(kBossPosition); }, mainGroup->owner()});
                          },
                          mainGroup->owner()}});
        return;
    }
    bossAttack(kBossPosition);
}

void ChapterScene::bossAttack(int target) {
    // Stored in maskGroup because attack clears that member, and not maskLayer, on the boss path.
    maskGroup = layBlocker();
    attack(target);
}

void ChapterScene::openAttackDialog(CastleMarker& marker, int target) {
    // Held as a reference and not a pointer, because the dialog may open only after a server reply
    // and the marker can be gone by then, for instance after a chapter change.
    auto open = [this, m = Ref<CastleMarker>(std::static_pointer_cast<CastleMarker>(marker.shared_from_this())),
                 target] {
        if (!m.exists()) return;
        auto dialog = showAttackDialog({.attack =
                                            [this, target] {
                                                // Blocks the map from the moment the attack is
                                                // chosen until the clouds have covered it, when
                                                // attack removes the layer.
                                                maskLayer = layBlocker();
                                                attack(target);
                                            },
                                        .castle = m->cfg,
                                        .castles = gCastle,
                                        .resultParent = mainGroup});
        mainGroup->insert(dialog.lock());
        if (target < 0 && gameUI::guide::hasLayer()) showGuide("stage", 3);
    };
    // Under this compatibility setting the dialog opens at once; otherwise the one-key push data
    // is requested first and the dialog waits for the reply.
    if (frame::mod<session::CompatibleMod>().getIsCompatible("stageOneKeyPush")) return open();
    campaign().action10209({[open](const modules::OneKeyPushCfg&) { open(); }, mainGroup->owner()});
}

// --- Attacks and outcomes.

void ChapterScene::attack(int target) {
    // Each attack gets its own group for the battle screen. If it goes during the intro or the
    // clouds, the later callbacks find it missing and open nothing.
    auto holder = platform::create<Group>(Parent(mainGroup));
    auto callBack = [this, target] { battleCallBack(target); };
    // Both boss fights, scripted and real, take this way and use no clouds.
    if (target == -2 || target == kBossPosition) {
        gameUI::guide::setLayerVisible(false);
        auto openDuel = [this, holder, callBack] {
            if (!holder.exists()) return;
            // The tap's blocker goes only now, so with an intro it stays until the intro has
            // ended.
            maskGroup.remove();
            auto duel = bossBattleDialog::new_({.callBack = callBack});
            holder->insert(duel.lock());
        };
        if (campaign().getIsFirstTime()) return showBossIntro(openDuel);
        return openDuel();
    }
    // The guide's listener is set up before the battle dialog exists. Both closures share this
    // holder, so the reference filled in behind the clouds is the one the listener later starts.
    auto dialogRef = std::make_shared<Ref<BattleDialog>>();
    if (gameUI::guide::hasLayer()) {
        showGuide("stage", 4, [dialogRef] {
            showGuide("stage", 7);
            gameUI::guide::setLayerVisible(false);
            if (dialogRef->exists()) (*dialogRef)->startGuideBattle();
        });
        gameUI::guide::setLayerVisible(false);
    }
    auto clouds = gameUI::gameUi::animations().cloudSceneChange([this, holder, target, callBack, dialogRef] {
        if (!holder.exists()) return;
        maskLayer.remove();
        auto dialog = battleDialog::new_({.isGuide = target < 0, .callBack = callBack, .gPool = poolGroup});
        if (!dialog) return;  // a battle is already on show
        holder->insert(dialog.lock());
        *dialogRef = dialog;
    });
    if (auto* c = clouds.get()) mainGroup->insert(c->shared_from_this());
}

void ChapterScene::battleCallBack(int target) {
    // The outcome may arrive when the castles have already been removed; there is then nothing to
    // update.
    if (!gCastle.exists()) return;
    gCastle->updateStatus(target, false);
    auto& s = campaign();
    // The first scripted battle counts as a won section whatever is stored. Otherwise the stored
    // result decides, with -1 standing in when there is none.
    int result = target == -1 ? modules::BattleResult::kSectionWon : s.getStageData().BattleResult.value_or(-1);
    using namespace modules::BattleResult;
    if (result == kSectionWon || result == kBossSectionOpens) {
        // The first enabled marker is the castle just beaten. Index 2 is position 3, so its
        // successor is at(2 + 2), position 4; after the last castle at gives nullptr. The break is
        // essential: the handler enables the next marker, and a loop that went on would disable it
        // again and pass the turn further.
        for (std::size_t i = 0; i < gCastle->castle.size(); ++i) {
            auto* marker = gCastle->castle[i].get();
            if (!marker || !marker->enabled) continue;
            marker->enabled = false;
            if (auto* next = gCastle->at(std::int64_t(i) + 2); next && next->addTouchListener) next->addTouchListener();
            break;
        }
    } else if (result == kBossBeaten) {
        pollRedPoints();
        changeChapter();
    } else if (result == kCampaignComplete) {
        pollRedPoints();
        for (auto& m : gCastle->castle)
            if (m) m->enabled = false;
    }
}

void ChapterScene::pollRedPoints() {
    // The badge is captured as a reference and tested before the scene is touched, so a reply that
    // comes after the bar is gone does nothing.
    frame::mod<session::LoginMod>().action15000([badge = mapBadge, this] {
        if (badge.exists()) updateMapRedBall();
    });
}

// --- Bottom bar and dialogs.

void ChapterScene::createBottomBar() {
    auto& u = ui();
    // The layout's offset shifts the buttons, and the shade below grows by the same amount so that
    // it still reaches behind them.
    const double bottom = u.SCREEN_H() + frame::Client::current()->layout().BOTTOM_MOVE_Y;
    auto bar = platform::create<Group>(Parent(mainGroup));
    gameUI::gameUi::newButtomShade(Parent(bar), {.height = 94 + frame::Client::current()->layout().BOTTOM_MOVE_Y});
    struct Spec {
        const char* frame;
        const char* label;
        bool right;
    };
    const Spec specs[] = {{"button_6", "ChapterScene_BattleDialog_ButtonText_Map", false},
                          {"button_5", "ChapterScene_BattleDialog_ButtonText_Canon", true}};
    for (const auto& s : specs) {
        const double x = s.right ? u.SCREEN_W() - kButtonInset : kButtonInset;
        const double y = bottom - kButtonAbove;
        auto plate = frame::newImage(Parent(bar), "assets/unpack/other/other97.png");
        plate->x = x, plate->y = y + 20;
        // One plate picture serves both sides, mirrored for the right.
        if (s.right) plate->xScale = -1;
        auto icon = toolkit::packImg::create(std::nullopt, "stage", s.frame);
        auto face = gameUI::gameUi::getButtonImage(
            {.action = icon ? Ref<Object>(icon->picture) : Ref<Object>(), .typ = gameUI::gameUi::FaceTyp::plain});
        auto btn = toolkit::myWidget::newButton(
            {.parent = bar, .default_ = Ref<Object>(face), .x = x, .y = y, .onRelease = [this, right = s.right] {
                 if (right)
                     openCannonDialog();
                 else
                     openMapDialog();
             }});
        auto label = toolkit::myUi::strokeText({.str = u.langFile(s.label),
                                                .size = 30,
                                                .color1 = 5,
                                                .difxy = 3,
                                                .gradient = true,
                                                .gradientColor1 = 36,
                                                .gradientColor2 = 3},
                                               Parent(bar));
        label->x = x, label->y = y + kLabelBelow;
        fitFootLabel(*label);
        if (!s.right) {
            // Only the world map button on the left carries a badge; its visibility is settled
            // once the bar is complete.
            mapBadge = gameUI::gameUi::playSprite(*bar, "up_lv", 0.75, 0);
            if (auto* b = mapBadge.get()) b->x = x + 35, b->y = y - 35;
        }
        (void)btn;
    }
    updateMapRedBall();
}

void ChapterScene::updateMapRedBall() {
    if (auto* badge = mapBadge.get()) badge->isVisible = frame::mod<session::RedPointMod>().getRedPoint("cityAward");
}

void ChapterScene::openCannonDialog() {
    const auto unlock = frame::mod<session::DataMod>().getEnvCfg<std::int64_t>("ArtilleryUnlockChapter").value_or(0);
    // The unlocking chapter itself is still too early: with a setting of 2, chapter 2 shows the
    // hint and chapter 3 opens the dialog. A missing setting counts as 0.
    if (campaign().getStageData().Chapter <= unlock) {
        toolkit::common::prompt(fill("ChapterScene_ChapterScene_TipsText_CannonUnlock", frame::TextArg(unlock)));
        return;
    }
    cannonDialog::insertInto(*mainGroup);
}

void ChapterScene::openMapDialog(std::function<void()> closeListener) {
    // The dialog may report back after the bar has gone, hence the test of the badge before the
    // update.
    auto map = mapDialog::new_({.updateMapRedBall =
                                    [this, badge = mapBadge] {
                                        if (badge.exists()) updateMapRedBall();
                                    },
                                .closeListener = std::move(closeListener)});
    mainGroup->insert(map.lock());
}

// --- The boss intro.

void ChapterScene::showBossIntro(std::function<void()> done) {
    // Built on the stage first, then moved into mainGroup so that it goes when the scene's content
    // goes.
    auto intro = createBossIntro(std::move(done));
    mainGroup->insert(intro.lock());
}

}  // namespace ost::scene::chapterScene
