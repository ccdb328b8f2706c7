/*
 * Builds short-lived display objects over a fight and ties their clean-up to tweens, delayed calls
 * and finalizers. Most of the work happens after the call has returned, so the callbacks hold
 * shared state or object references and look up the parent again before they draw in it. The boss
 * fireballs have the longest chain: a curve carries the ball, its end calls `land`, the damage
 * number rises, and `finishHit` releases the input blocker and reports the end. The announcement
 * reuses the skill band, laid flat beneath its text and figure.
 */
#include "gameUI/effects/battleEffects.hpp"

#include <cmath>
#include <memory>
#include <numbers>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "modules/campaign/campaignTables.hpp"
#include "platform/display/sprite.hpp"
#include "platform/text/text.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/numberImage.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::effects {

using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr std::string_view kFireball = "assets/unpack/other/other4.png";
constexpr int kBandCopies = 8;
// Neighbouring images share this much width, so each copy steps left by its width less 300. A 1000
// wide image gives right edges at x0, x0 - 700, x0 - 1400 and so on.
constexpr double kBandOverlap = 300;
constexpr double kBandTravel = 5500;

/// A frame animation of the sprite registry inserted into `parent` at `pos`, playing once.
Ref<platform::Object> playSprite(Group& parent, std::string_view name, Vec2 pos, double scale = 1) {
    auto sprite = gameUi::mySprite().createSprite({.sprName = std::string(name)});
    // Without an object there is nothing to place or play, and the reference goes back as it came.
    if (auto obj = sprite.lock()) {
        parent.insert(obj);
        obj->x = pos.x, obj->y = pos.y;
        obj->xScale = obj->yScale = scale;
        if (auto* s = dynamic_cast<platform::Sprite*>(obj.get())) s->play();
    }
    return sprite;
}

Ref<platform::Image> fireball(Group& parent, Vec2 pos) {
    auto ball = frame::reLib().newImage(platform::Parent(parent), kFireball);
    ball->x = pos.x, ball->y = pos.y;
    return ball;
}

}  // namespace

// ---- The skill band

Ref<SkillBand> skillEffect(SkillEffectOptions o) {
    auto& u = ui();
    auto band = platform::create<SkillBand>(u.stage());
    // The sweep moves this inner group and leaves the outer band's own position to the caller.
    // `instanceGlobalEffect` depends on that when it places and fades the band while the sweep is
    // still running.
    band->imgGroup = platform::create<Group>(platform::Parent(band));
    auto& inner = *band->imgGroup;
    const double x0 = u.SCREEN_W() - 100, y0 = u.HALF_H() + 400;
    for (int i = 0; i < kBandCopies; ++i) {
        auto img = frame::reLib().newImage(platform::Parent(inner), o.bgPath);
        // Anchored by the right edge, the copies trail off to the left, and the sweep to the right
        // brings them past one after another.
        img->anchorX = 1, img->anchorY = 0;
        img->x = x0 - i * (img->size().width - kBandOverlap), img->y = y0;
    }
    inner.yScale = 0.5, inner.rotation = o.rotation;
    if (auto mask = frame::reLib().newMask("assets/unpack/other/mask/mask26.jpg")) {
        mask->x = x0 - u.SCREEN_W() - 1700, mask->y = y0 + 200;
        mask->xScale = 3, mask->yScale = 7;
        inner.mask = *mask;
    }
    platform::Tween sweep;
    sweep.time = o.time;
    sweep.x = inner.x + kBandTravel;
    // The climb follows the slant, so the band travels along its own length. At the default -20
    // degrees it is 5500 * tan(20), about 2002 up for 5500 across; at 0 the y does not change.
    sweep.y = inner.y - kBandTravel * std::tan(std::abs(o.rotation) * std::numbers::pi / 180);
    // The mask has a target of its own and slides back by 1000 within the group; there is one to
    // move only if the mask picture was loaded above.
    if (inner.mask) sweep.maskX = inner.mask->x - 1000;
    const Ref<SkillBand> self = band;
    // The removal comes last, so both callbacks run while the band can still be reached.
    sweep.onComplete = [self, listener = std::move(o.listener)] {
        if (auto* b = self.get(); b && b->onComplete) b->onComplete();
        if (listener) listener();
        self.remove();
    };
    frame::reLib().to(band->imgGroup, std::move(sweep));
    return band;
}

// ---- The cannon volley

const std::vector<FireShot>& firePattern(std::int64_t pattern) {
    // Each entry is a position, a scale and a delay. The entries are not in order of time: pattern
    // 1 fires its second shot at 0, its third at 50 and its first at 200.
    static const std::vector<FireShot> kPatterns[] = {
        {{{358, 355}, 0.72, 200}, {{501, 406}, 0.55, 0}, {{399, 502}, 0.65, 50}},
        {{{406, 407}, 0.5, 50}, {{546, 497}, 0.6, 300}, {{424, 509}, 0.68, 200}, {{296, 422}, 0.77, 0}},
        {{{374, 371}, 0.63, 50},
         {{557, 487}, 0.76, 200},
         {{418, 512}, 0.68, 300},
         {{233, 450}, 0.72, 0},
         {{269, 339}, 0.37, 150}},
        {{{374, 370}, 0.63, 50},
         {{557, 487}, 0.76, 250},
         {{418, 512}, 0.68, 300},
         {{233, 450}, 0.72, 80},
         {{269, 339}, 0.37, 150},
         {{432, 241}, 0.6, 200},
         {{557, 339}, 0.4, 0}},
        {{{374, 371}, 0.63, 50},
         {{571, 496}, 0.56, 350},
         {{418, 512}, 0.68, 0},
         {{233, 450}, 0.72, 200},
         {{269, 339}, 0.37, 100},
         {{432, 241}, 0.6, 150},
         {{557, 339}, 0.4, 50},
         {{601, 624}, 0.56, 0},
         {{649, 386}, 0.79, 50},
         {{148, 260}, 0.79, 150}},
    };
    static const std::vector<FireShot> kNone;
    // Patterns count from 1 and the array from 0. Both results are static, so the returned
    // reference stays valid after the call.
    return pattern >= 1 && pattern <= 5 ? kPatterns[pattern - 1] : kNone;
}

void cannonFireAnimation(CannonFireOptions o) {
    const auto& rows = frame::mod<session::DataMod>().getTcData<modules::TcArtilleryCfgRow>("TcArtilleryCfg");
    // Stays 0 when no row has the level, and `firePattern` answers 0 with an empty list. The loops
    // below then schedule nothing and the listener is not called.
    std::int64_t pattern = 0;
    for (const auto& row : rows)
        if (row.Lv == o.cLv) {
            pattern = row.FireEffect;
            break;
        }
    const auto& shots = firePattern(pattern);
    // Shared by the delayed calls of one volley, which run after `cannonFireAnimation` has
    // returned.
    struct Volley {
        std::vector<bool> fired;
        bool finished = false;
        std::function<void()> listener;
    };
    auto volley = std::make_shared<Volley>(Volley{std::vector<bool>(shots.size()), false, std::move(o.listener)});
    // Must refer to a living group at the time of the call, because its owner is read for every
    // shot scheduled.
    const auto parent = o.parent;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const FireShot shot = shots[i];
        // Bound to the parent: a volley whose parent is gone stops without drawing or calling back.
        frame::reLib().delayedCall(
            shot.delay,
            [volley, parent, shot, i] {
                auto* p = parent.get();
                if (!p) return;
                playSprite(*p, "cannon_fire", shot.pos, shot.scale);
                volley->fired[i] = true;
                // The end is found by flags and not by index, since the last entry need not fire
                // last. In pattern 1 the shot with index 0 is the one that completes the volley,
                // at 200.
                if (volley->finished || std::ranges::find(volley->fired, false) != volley->fired.end()) return;
                volley->finished = true;
                if (volley->listener) volley->listener();
            },
            {.owner = parent->owner()});
    }
}

// ---- The boss fireballs

Vec2 fireballControlPoint(double x, double halfW) {
    // The pull towards the side grows with the distance from the centre. With halfW 320, x = 120
    // gives 256 - 0.3 * 200 = 196, and x = 520 gives 495 - 0.3 * 200 = 435.
    if (x <= halfW) return {256 - 0.3 * (halfW - x), 256};
    return {495 + 0.3 * (halfW - x), 257};
}

namespace {

/// One `globalBossFightEffect` call; the blocker is released once, by the first finished hit or by the removal of
/// every ball with its parent.
struct BossFight : std::enable_shared_from_this<BossFight> {
    // Kept for the whole fight, because the parent, the positions and the listeners are read again
    // when the balls land.
    BossFightOptions o;
    bool blocking = true;
    // Goes down only for balls that are removed before they arrive; a ball that lands leaves it
    // alone and releases the blocker through `finishHit`.
    int ballsLeft = 0;

    // Can be called for every hit: the flag lets only the first call through, so the single
    // `show_mask` is paired with a single `hide_mask`.
    void release() {
        if (!blocking) return;
        blocking = false;
        toolkit::ui().client().globalGroup().hide_mask();
    }
    void land(std::size_t k, Vec2 end);
    void finishHit(std::size_t k, const Ref<platform::Object>& number);
};

void BossFight::finishHit(std::size_t k, const Ref<platform::Object>& number) {
    number.remove();
    release();
    // Goes by the attacker's index, not by a count of finished hits. With three attackers the
    // blocker is released by the first hit to finish, while the listener waits for the one with k
    // = 2. The release stands before the listener, which therefore runs with input open again.
    if (k + 1 == o.ourPos.size() && o.finishListener) o.finishListener();
}

void BossFight::land(std::size_t k, Vec2 end) {
    auto* parent = o.parent.get();
    // The parent may have been removed during the flight; the hit then draws nothing and calls no
    // listener.
    if (!parent) return;
    playSprite(*parent, "global_boss_hurt", end);
    if (o.isNotShowDamage) {
        // With no number to wait for, the hit finishes at once, so for the last attacker
        // `finishListener` runs before `midlistener`. With a number shown it is the other way
        // round, as the rise takes 800.
        finishHit(k, {});
    } else {
        auto number = toolkit::myUi::numberUsingImage({.index = 2, .str = o.damage}, platform::Parent(*parent));
        number->x = o.enemyPos.x, number->y = o.enemyPos.y;
        platform::Tween rise;
        // A target position in the parent, not a distance: the number ends at y = 120 +
        // `damage_offsetY` wherever the boss stands.
        rise.y = 120 + o.damage_offsetY, rise.time = 800;
        rise.tag = !o.tag.empty() ? o.tag : "fight_effect";
        auto self = shared_from_this();
        rise.onComplete = [self, k, number] { self->finishHit(k, number); };
        frame::reLib().to(number, std::move(rise));
    }
    if (o.midlistener) o.midlistener();
}

}  // namespace

void globalBossFightEffect(BossFightOptions o) {
    auto* parent = o.parent.get();
    // Checked before the blocker goes up, since with no balls nothing would ever take it down.
    if (!parent || o.ourPos.empty()) return;
    auto& u = ui();
    u.client().globalGroup().show_mask();
    // Has to be owned by a shared pointer, because `land` calls `shared_from_this`. The callbacks
    // of the balls and numbers keep it alive once this function has returned.
    auto fight = std::make_shared<BossFight>();
    fight->o = std::move(o);
    const auto& f = fight->o;
    fight->ballsLeft = int(f.ourPos.size());
    for (std::size_t k = 0; k < f.ourPos.size(); ++k) {
        const Vec2 from = f.ourPos[k];
        auto ball = fireball(*parent, from);
        const Size natural = ball->size();
        // Set through the size, so that the scale is still 1 when the shrink starts. A ball 100
        // wide is drawn at 80 and ends at 80 * 0.3 = 24.
        ball->setSize({natural.width * 0.8, natural.height * 0.8});
        playSprite(*parent, "fire", from, 2);
        // A list shorter than the attackers is allowed: those beyond its end aim at the boss.
        const Vec2 end = f.attackPos && k < f.attackPos->size() ? (*f.attackPos)[k] : f.enemyPos;
        // One flag per ball, shared by its finalizer and its landing, to tell a ball that landed
        // from one that was lost on the way.
        auto arrived = std::make_shared<bool>(false);
        // A ball that goes before it lands (its parent removed) must not keep the whole screen blocked.
        ball->onFinalize([fight, arrived] {
            if (!*arrived && --fight->ballsLeft == 0) fight->release();
        });
        Ref<platform::Object> ballRef = ball;
        gameUi::animations().curve({.target = ball,
                                    .posT = {fireballControlPoint(from.x, u.HALF_W()), end},
                                    .time = f.dtTime,
                                    .listener =
                                        [fight, arrived, ballRef, k, end] {
                                            *arrived = true;
                                            if (!fight->o.parent) return;
                                            // The finalizer above must find `arrived` already set
                                            // when this removal triggers it, or the landed ball
                                            // would be counted as lost.
                                            ballRef.remove();
                                            fight->land(k, end);
                                        },
                                    .isRotate = true});
        platform::Tween shrink;
        shrink.xScale = shrink.yScale = 0.3, shrink.time = f.dtTime;
        // Takes as long as the flight, with most of the shrinking near its end, so the ball seems
        // to drop away just before it hits.
        shrink.easing = platform::ease::inExpo;
        frame::reLib().to(ball, std::move(shrink));
    }
}

// ---- The boss ship fireball

void globalBossBoatEffect(BossBoatOptions o) {
    auto* parent = o.parent.get();
    if (!parent) return;
    auto ball = fireball(*parent, o.ourPos);
    ball->xScale = ball->yScale = o.fireScale;
    playSprite(*parent, "fire", o.ourPos, o.fireScale);
    platform::Tween fall;
    fall.time = 700, fall.easing = platform::ease::outBack, fall.tag = o.tag;
    // The x has no target, so the ball moves straight up or down and the hurt effect is later
    // played at the x it started from.
    fall.xScale = fall.yScale = 0.01, fall.y = o.enemyPos;
    Ref<platform::Object> ballRef = ball;
    fall.onComplete = [ballRef, o] {
        auto* p = o.parent.get();
        // If the ball or the parent has gone, the effect ends without the hurt animation and
        // without the listener.
        if (!ballRef || !p) return;
        ballRef.remove();
        playSprite(*p, "global_boss_hurt", {o.ourPos.x, o.enemyPos});
        if (o.finishListener) o.finishListener();
    };
    frame::reLib().to(ball, std::move(fall));
}

// ---- The announcement

namespace {

constexpr std::string_view kAnnouncements[] = {"Tools_Animations_InstanceGlobalEffect01",
                                               "Tools_Animations_InstanceGlobalEffect02",
                                               "Tools_Animations_InstanceGlobalEffect03"};

// One row per announcement type, in the order of types 1 to 4. The mask values adjust the figure's
// own mask.
struct FigureRow {
    Vec2 offset;  // from the screen's centre
    double maskY, maskYScale;
};
constexpr FigureRow kFigures[] = {
    {{150, 0}, -320, 1}, {{230, -100}, 200, 0.3}, {{180, 170}, -100, 1}, {{180, 300}, -250, 0.8}};

// `typ` must be 1 to 4, because it also picks the row in `kFigures`; `instanceGlobalEffect` sees
// to that. The figures of types 1 and 4 are made without the layer and join it at the common
// insert below.
Ref<platform::Object> announcementFigure(int typ, Group& layer) {
    auto& u = ui();
    Ref<platform::Object> figure;
    switch (typ) {
        case 1: {
            auto m = gameUi::draw_minister({.id = 47, .isSkeleton = true});
            m->xScale = m->yScale = 0.5;
            figure = m;
            break;
        }
        case 2:
            figure = frame::reLib().newImage(platform::Parent(layer), "assets/unpack/character/stage/boss/9.png");
            break;
        case 3: {
            auto guard = gameUi::skeletonAnim().newFigure(platform::Parent(layer), {.atlasFile = "guard_3"});
            guard->setAnimation(0, "Idle", true);
            guard->play();
            figure = guard;
            break;
        }
        default: {
            auto role = gameUi::createRoleAndCloth();
            const double h = role->contentBounds().yMax - role->contentBounds().yMin;
            // Brings the figure to half the screen's height: 1200 high with a HALF_H of 480 gives
            // a scale of 0.4. The check avoids dividing by zero when the bounds are empty.
            if (h > 0) role->xScale = role->yScale = u.HALF_H() / h;
            figure = role;
        }
    }
    if (auto obj = figure.lock()) {
        layer.insert(obj);
        // For type 4 on a screen with half sizes 320 and 480 the figure stands at 320 + 180 = 500
        // and 480 + 300 = 780.
        const auto& row = kFigures[typ - 1];
        obj->x = u.HALF_W() + row.offset.x, obj->y = u.HALF_H() + row.offset.y;
        if (auto mask = frame::reLib().newMask("assets/unpack/other/mask/mask25.jpg")) {
            mask->y = row.maskY, mask->yScale = row.maskYScale;
            obj->mask = *mask;
        }
    }
    return figure;
}

void fade(const Ref<platform::Object>& target, double alpha, double time, double delay, const std::string& tag) {
    platform::Tween t;
    t.alpha = alpha, t.time = time, t.delay = delay, t.tag = tag;
    frame::reLib().to(target, std::move(t));
}

}  // namespace

// The text layer and the band carry the fades that were given the announcement's tag; both are
// cancelled while their targets still exist, before the group goes.
void InstanceAnnouncement::clean() {
    frame::reLib().cancelTransitions(Ref<platform::Object>(textLayer));
    frame::reLib().cancelTransitions(Ref<platform::Object>(band));
    removeSelf();
}

Ref<InstanceAnnouncement> instanceGlobalEffect(InstanceEffectOptions o) {
    auto& u = ui();
    // Any other value becomes 1, which keeps the index into `kFigures` within range.
    const int typ = o.typ >= 1 && o.typ <= 4 ? o.typ : 1;
    auto a = platform::create<InstanceAnnouncement>(u.stage());
    a->tag = o.tag;
    a->band = skillEffect({.rotation = 0});
    // The order of insertion is the order of drawing: the band lies at the bottom, then the text,
    // then the figure.
    a->insert(a->band.lock());
    a->band->x = u.HALF_W(), a->band->y = 30;
    a->textLayer = platform::create<Group>(platform::Parent(a));
    a->figureLayer = platform::create<Group>(platform::Parent(a));
    // Both layers start invisible. The figure fades in from 0 to 1000, and the text from 500 to
    // 1000 while the band fades out. The band's sweep runs on unseen until 1700 and then removes
    // the band.
    a->textLayer->alpha = 0, a->figureLayer->alpha = 0;
    announcementFigure(typ, *a->figureLayer);
    fade(a->figureLayer, 1, 1000, 0, {});

    const std::string text = o.str.value_or(u.langFile(kAnnouncements[0]));
    auto gradient = frame::reLib().newImage(platform::Parent(a->textLayer), "assets/unpack/other/gradient/1.png");
    gradient->x = u.HALF_W(), gradient->y = u.HALF_H() + 60;
    gradient->setHeight(gradient->size().height * 1.2);
    // Only the player's figure has its text fitted, starting from 30 with one row of 320 as the
    // limit; the other types keep 30.
    double size = 30;
    if (typ == 4)
        size = toolkit::common::reduceFontSize(
            {.label = text, .size = 30, .limitWidth = 320, .limitRow = 1, .reduceNum = 1});
    auto label = frame::reLib().newText(
        {.parent = platform::Parent(a->textLayer), .text = text, .width = u.HALF_W(), .fontSize = size});
    // Its left end at 40; a text made for a right-to-left screen is turned round and keeps that end by its anchor.
    frame::reverseUI::setTextAnchorX(*label, 0);
    label->anchorY = 0.5;
    label->x = 40, label->y = gradient->y;
    fade(a->textLayer, 1, 500, 500, o.tag);
    fade(a->band, 0, 500, 500, o.tag);
    return a;
}

}  // namespace ost::gameUI::effects
