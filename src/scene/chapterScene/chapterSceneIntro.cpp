/*
 * Plays the entrance before a boss duel: boss and player slide in from opposite sides, a blast
 * goes off between them, their names and powers appear, and a tap hands control back to the
 * caller. The steps form a chain of callbacks that share one state object. Each slide prepares its
 * own hidden text and reports its arrival, and the second arrival starts the blast. Only when the
 * closing animation ends is the tap accepted, which removes the intro and then runs the caller's
 * callback.
 */
#include "scene/chapterScene/chapterSceneIntro.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/number.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/figures/attributeDisplays.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "modules/campaign/stageMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "platform/display/shapes.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chapterScene {

using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// The slides take 500 ms each. The 550 ms count from the blast's start to its change into the
// flowing sequence.
constexpr double kSlideMs = 500, kFlowDelayMs = 550;
/// The backdrop is dimmed a little, so that the gold powers over it read.
constexpr toolkit::Rgb kBackdropTint{205, 205, 205};

// Held by shared pointer in every callback of the intro, so it lives as long as any of them is
// pending. The display references in it can go earlier, which is why callbacks test the intro
// first.
struct IntroState {
    int arrived = 0;
    Ref<Group> intro, stageGroup, bossInfo, playerInfo;
    Ref<Object> background;
    frame::BackHold hold;  ///< the key is off until the tap that starts the fight, or until the intro goes
    std::function<void()> done;
};

// Stacks up to three lines at heights 0, 40 and 80: name, power with its icon, and the extra text,
// which is left out when empty.
Ref<Group> infoLine(Group& parent, const std::string& name, const std::string& power, const std::string& extra) {
    auto info = platform::create<Group>(Parent(parent));
    // Stays hidden until both figures have arrived and the blast is over, so that the two blocks
    // appear together.
    info->isVisible = false;
    toolkit::common::createText(Parent(info), name, 0, 0, 28, 1001);
    auto icon = gameUI::gameUi::getMinisterAttriIcon(7);
    info->insert(icon.lock());
    icon->x = -50, icon->y = 40;
    auto value = toolkit::common::createText(Parent(info), power, -20, 40, 25, 1001, 1);
    toolkit::myUi::gradientText(*value, 2, 3);
    if (!extra.empty()) {
        auto count = toolkit::common::createText(Parent(info), extra, 0, 80, 25, 1001);
        toolkit::myUi::gradientText(*count, 2, 3);
    }
    return info;
}

// The blast between the two, then their lines and the tap hint.
void bothArrived(const std::shared_ptr<IntroState>& st) {
    auto& u = ui();
    // Not removed automatically, because the same sprite has to go on with the flowing sequence
    // after the explosion.
    auto blast = gameUI::gameUi::mySprite().createSprite({.sprName = "startFighting", .autoRemove = false});
    auto* sprite = dynamic_cast<toolkit::FrameSprite*>(blast.get());
    if (sprite) {
        st->intro->insert(sprite->shared_from_this());
        sprite->x = u.HALF_W(), sprite->y = u.HALF_H();
        sprite->xScale = sprite->yScale = 1.76;
        sprite->setSequence("explosion");
        sprite->play();
    }
    frame::delayedCall(kFlowDelayMs,
                       [st, blast] {
                           // Looked up again after the delay, since the sprite may be missing or
                           // gone; the rest of the intro carries on without it.
                           if (auto* s = dynamic_cast<toolkit::FrameSprite*>(blast.get()))
                               s->setSequence("flow"), s->play();
                           // An empty group at the centre of the screen. It draws nothing itself
                           // and serves as the target whose finished animation triggers the texts
                           // and the tap.
                           auto stamp = platform::create<Group>(Parent(st->intro));
                           stamp->x = ui().HALF_W(), stamp->y = ui().HALF_H();
                           gameUI::gameUi::animations().apply8(
                               {.target = stamp, .listener = [st] {
                                    if (!st->intro.exists()) return;
                                    // Both blocks exist by now, because each slide creates its own
                                    // before it reports its arrival.
                                    st->bossInfo->isVisible = st->playerInfo->isVisible = true;
                                    auto& ui_ = ui();
                                    auto light = frame::newImage(Parent(st->intro), "assets/unpack/other/light/7.png");
                                    light->x = ui_.HALF_W(), light->y = ui_.SCREEN_H() - 46;
                                    toolkit::common::createText(
                                        Parent(st->intro),
                                        ui_.langFile("ChapterScene_ChapterScene_CreateAttackTransitions_Txt_TapTip"),
                                        ui_.HALF_W(), light->y, 25, 18);
                                    // Attached only at this point, so a tap during the slides or
                                    // the blast cannot skip ahead.
                                    if (auto* bg = st->background.get())
                                        bg->addTap([st](const platform::TapEvent&) {
                                            st->hold.release();
                                            // Copied before the intro is removed, because removing
                                            // it takes away the backdrop whose tap handler is
                                            // running. The callback comes last, so the duel opens
                                            // with the intro gone and the back key released.
                                            auto done = st->done;
                                            st->intro.remove();
                                            if (done) done();
                                            return true;
                                        });
                                }});
                       },
                       {.owner = st->intro->owner()});
}

void arrive(const std::shared_ptr<IntroState>& st) {
    // Which figure lands first does not matter: the first raises the count to 1, the second to 2,
    // and only that one starts the blast.
    if (++st->arrived == 2) bothArrived(st);
}

}  // namespace

Ref<Group> createBossIntro(std::function<void()> done) {
    auto& u = ui();
    auto& s = frame::mod<modules::StageMod>();
    u.play("common", "boss_start_fight");
    auto st = std::make_shared<IntroState>();
    st->done = std::move(done);
    st->intro = platform::create<Group>(u.stage());
    u.back().holdBack(st->hold, *st->intro);
    auto bg = frame::newImage(Parent(st->intro), "assets/unpack/bg/stage/11.jpg");
    bg->x = u.HALF_W(), bg->y = u.HALF_H();
    toolkit::common::setFillColor(*bg, kBackdropTint);
    // The backdrop takes the tap that starts the fight, so on a tall screen it covers the tip at the bottom too.
    if (bg->width() > 0 && bg->height() > 0)
        bg->xScale = bg->yScale = std::max(1.0, std::max(u.SCREEN_W() / bg->width(), u.SCREEN_H() / bg->height()));
    // Until the tap is attached, the backdrop swallows every touch, so nothing beneath the intro
    // reacts.
    bg->isHitTestable = true;
    bg->addTouch([](const platform::TouchEvent&) { return true; });
    st->background = bg;
    st->stageGroup = platform::create<Group>(Parent(st->intro));
    st->stageGroup->x = u.HALF_W(), st->stageGroup->y = u.HALF_H();
    // Clips the two figures and their texts to the mask's shape; if it cannot be loaded they are
    // shown unclipped.
    if (auto mask = frame::reLib().newMask("assets/unpack/other/mask/mask17.jpg")) {
        mask->xScale = mask->yScale = 3.8;
        st->stageGroup->mask = *mask;
    }
    // Filled in two steps: the row of the recorded chapter, if there is one, then in the scripted
    // battle the picture, name and blood from guide record 2. The other fields keep the values
    // they had.
    modules::TcChapterCfgRow boss;
    if (const auto* row = s.getChapterData(s.getSectionRecord().first)) boss = *row;
    if (s.getIsGuide())
        if (const auto* g = s.getGuideData(2))
            boss.BossImgId = g->BossImgId, boss.BossName = g->BossName, boss.BossBlood = std::int64_t(g->BossBlood);
    auto bossImg = frame::newImage(Parent(st->stageGroup),
                                   fmt::format("assets/unpack/character/stage/boss/{}.png", boss.BossImgId));
    // Coordinates count from the screen's centre. The boss goes from -770 to -170 and the player
    // from 820 to 220, 600 each in the same time, so they close in at equal speed.
    bossImg->x = -770, bossImg->y = -330;
    auto& role = frame::mod<session::RoleMod>();
    auto player = gameUI::gameUi::createRoleAndCloth({.lv = role.number("Lv"), .fashionScale = 0.6});
    st->stageGroup->insert(player.lock());
    player->x = 820, player->y = 120;
    // The boss row is captured by value, as the local one is gone when the slide ends.
    frame::reLib().to(bossImg, {.x = -170, .time = kSlideMs, .onComplete = [st, boss] {
                                    if (!st->intro.exists()) return;
                                    const auto& dict = frame::Client::current()->dictionaries();
                                    st->bossInfo =
                                        infoLine(*st->stageGroup, boss.BossName,
                                                 frame::number::dealNumber(dict, double(boss.BossBlood)), "");
                                    st->bossInfo->x = -170, st->bossInfo->y = -80;
                                    arrive(st);
                                }});
    frame::reLib().to(
        player,
        {.x = 220, .time = kSlideMs, .onComplete = [st] {
             if (!st->intro.exists()) return;
             auto& c = *frame::Client::current();
             auto& ministers = frame::mod<modules::MinisterMod>();
             // The player's side shows the number of unlocked ministers and their combined power,
             // read when the slide ends and not when it begins.
             const auto count = std::int64_t(ministers.get_minister_UnLock().size());
             const auto text =
                 frame::sharpReplace(ui().langFile("ChapterScene_ChapterScene_CreateAttackTransitions_Txt_MinisterNum"),
                                     frame::TextArg(count), c.langCode(), &c.log());
             st->playerInfo = infoLine(
                 *st->stageGroup, frame::mod<session::RoleMod>().getNickName(),
                 frame::number::dealNumber(c.dictionaries(), double(ministers.getAllMinisterCombatPower())), text);
             st->playerInfo->x = 220, st->playerInfo->y = 230;
             arrive(st);
         }});
    return st->intro;
}

}  // namespace ost::scene::chapterScene
