// The phase battle's artillery: counting the shots on the fire button, the fire animation, and the volley that
// thins the enemy formation before the armies meet.

#include <algorithm>
#include <cmath>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/effects/battleEffects.hpp"
#include "gameUI/effects/motion.hpp"
#include "scene/chapterScene/armyLayout.hpp"
#include "scene/chapterScene/phaseBattle.hpp"
#include "session/login/dataMod.hpp"
#include "session/music/musicMod.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/ui/numberImage.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chapterScene {

namespace {

constexpr double kCannonFadeMs = 300, kDamageMs = 800, kDamageRise = 120;
// The damage rises between the two panels of the top bar, clear of the enemy's formation, large enough to read.
constexpr double kDamageY = 270, kDamageScale = 1.6;
constexpr int kShakeLoops = 4;

modules::StageMod& stageMod() { return frame::mod<modules::StageMod>(); }
session::MusicMod& music() { return frame::mod<session::MusicMod>(); }

// Reads 0 when the setting is absent.
std::int64_t shotLimit() {
    return frame::mod<session::DataMod>().getEnvCfg<std::int64_t>("ArtilleryUseNumLimit").value_or(0);
}

// Returns a copy, with default values when the stage data holds no cannon, so callers can read its
// fields without a check.
modules::CannonData cannon() { return stageMod().getStageData().CannonData.value_or(modules::CannonData{}); }

// Gives the share of the enemy that one shot takes at this level, used as a factor on both the
// figures and the number shown; 0 when the table has no row for the level.
double effectOf(std::int64_t level) {
    for (const auto& row : frame::mod<session::DataMod>().getTcData<modules::TcArtilleryCfgRow>("TcArtilleryCfg"))
        if (row.Lv == level) return row.Effect;
    return 0;
}

}  // namespace

// Counts the shots of this battle; the first press turns the empty count into 1. Shots used
// earlier, held in the cannon data, count against the same limit: with a limit of 5 and 3 used
// before, the second press makes 2 + 3 = 5 and switches the button off. Pressing only restarts the
// animation; the shots themselves follow when it ends.
void PhaseBattle::pressFire() {
    const std::int64_t limit = shotLimit();
    if (!artilleryUseNum)
        artilleryUseNum = 1;
    else if (*artilleryUseNum < limit)
        ++*artilleryUseNum;
    else
        setButtonEnable(false);
    if (*artilleryUseNum + cannon().ArtilleryUseNum == limit) setButtonEnable(false);
    updateShotsLeft();
    startFireAnimation();
}

void PhaseBattle::startFireAnimation() {
    // From here until the animation has faded out, `inFire` is set and the back button is grey and
    // disabled.
    inFire = true;
    gBottom.back->setGray(true);
    gBottom.back->setEnabled(false);
    gEffect.remove();
    gEffect = platform::create<platform::Group>(platform::Parent(dialog));
    const auto& u = toolkit::ui();
    music().play("common", "minister_use_skill");
    platform::Ref<platform::Object> picture;
    if (auto cut = toolkit::packImg::create(platform::Parent(gEffect), "stage", "cannon")) picture = cut->picture;
    picture->x = u.HALF_W(), picture->y = u.HALF_H();
    picture->alpha = 0;
    platform::Tween in;
    in.alpha = 1, in.time = kCannonFadeMs;
    frame::reLib().to(picture, std::move(in));
    // Held by the callbacks to recognise their own animation. After three quick presses `gEffect`
    // is the third group, so the first two callbacks stop at the comparison and the third fires
    // all three shots together.
    platform::Ref<platform::Group> effect = gEffect;
    auto sweep = gameUI::effects::skillEffect({.listener = [this, picture, effect] {
        platform::Tween out;
        out.alpha = 0, out.time = kCannonFadeMs, out.tag = "cannonFire";
        out.onComplete = [this, picture, effect] {
            picture.remove();
            // A newer press replaced this animation: that one fires the shots.
            if (effect != gEffect) return;
            inFire = false;
            // If the army is still marching in, nothing is fired from here; only `inFire` is
            // cleared.
            if (isInPosition) fireShots();
        };
        frame::reLib().to(picture, std::move(out));
    }});
    if (sweep) {
        gEffect->insert(sweep.lock());
        sweep->x = u.HALF_W(), sweep->y = u.HALF_H();
    }
}

void PhaseBattle::fireShots() {
    frame::mod<ArmyLayoutMod>().setIsPlayCannon();
    // The number is fixed now and passed to each shot, so that every hit agrees on which shot is
    // the last one.
    const int shots = artilleryUseNum.value_or(0);
    for (int i = 1; i <= shots; ++i) {
        // The first shot leaves at once, the others one gap apart: three shots start at 0, 1 and 2
        // times kShotGapMs. The handles are kept and the timers tied to the owner, so that they
        // can be ended with the battle.
        shotTimers_.push_back(frame::reLib().delayedCall(
            (i - 1) * kShotGapMs,
            [this, i, shots] {
                music().play("common", "cannon_shoot");
                platform::Ref<platform::Group> parent(
                    std::static_pointer_cast<platform::Group>(dialog.shared_from_this()));
                gameUI::effects::cannonFireAnimation({.parent = parent,
                                                      .cLv = cannon().ArtilleryLv,
                                                      .listener = [this, i, shots] { shotHit(i, shots); }});
            },
            {.owner = owner()}));
    }
}

void PhaseBattle::shotHit(int shot, int shots) {
    // A hit is reported by the end of an animation, which can come after the dialog has closed;
    // nothing of the field may be touched then.
    if (closed) return;
    platform::Ref<platform::Object> self(dialog.shared_from_this());
    gameUI::gameUi::animations().apply22({.target = self, .loop = kShakeLoops});
    const double effect = effectOf(cannon().ArtilleryLv);
    if (auto& foes = gArmy->data) {
        // The size is read anew for each hit, so every shot works on the figures the previous ones
        // left. With an effect of 0.05 and 30 figures, k is 1.5 rounded up to 2, and positions 30,
        // 29 and 28 fall; the next shot starts from 27. Going downwards keeps the positions still
        // to be visited unchanged by the erase.
        const int n = int(foes->size());
        const int k = int(std::ceil(effect * n));
        // Positions n down to n - k, as far as they exist.
        for (int p = n; p >= std::max(1, n - k); --p) {
            // The reference is taken before the erase, which drops the list's own, so that the
            // figure can still be told to die.
            auto figure = (*foes)[p - 1];
            foes->erase(foes->begin() + (p - 1));
            if (figure) figure->dead();
        }
    }
    const auto& u = toolkit::ui();
    // The number comes from the shown enemy strength, not from the figures removed: 0.05 of 12345
    // is 617.25, shown as 618. `enemyShown` is not lowered here.
    const std::string damage = "-" + formatNumber(std::ceil(effect * enemyShown));
    auto number = toolkit::myUi::numberUsingImage({.index = 2, .str = damage}, platform::Parent(dialog));
    number->x = u.HALF_W(), number->y = kDamageY;
    number->xScale = number->yScale = kDamageScale;
    platform::Tween rise;
    rise.y = number->y - kDamageRise, rise.alpha = 0, rise.time = kDamageMs, rise.tag = "cannonDamage";
    rise.onComplete = [number] { number.remove(); };
    frame::reLib().to(number, std::move(rise));
    // Only the last shot starts the battle, and only if no request has gone out yet and the army
    // stands in position; otherwise an early hit could start it before the volley is over.
    if (shot == shots && !requested && isInPosition) frame::Client::current()->events().dispatchEvent("battleStart");
}

}  // namespace ost::scene::chapterScene
