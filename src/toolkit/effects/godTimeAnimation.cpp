/*
 * Assembles a celebration from a title, two light sprites and, for the popup, a board around them,
 * and animates it all with tweens on one scheduler. new_ fills a fresh group through addTitle and
 * addLights. new1 records its board in `group`, adds the mask, pictures and texts, then calls new_
 * in the looping form, after which `group` refers to the burst inside the board. The board's state
 * owns its close handler, while the mask and the back key reach it through a weak pointer.
 */
#include "toolkit/effects/godTimeAnimation.hpp"

#include <memory>

#include "platform/display/image.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit {

using platform::Group;
using platform::Ref;
using platform::Tween;

namespace {

constexpr double kTitleY = 140, kTitleSize = 70, kTitleFromScale = 3;
constexpr int kTitleColour = 5;
constexpr Rgb kTitleTop{255, 232, 153}, kTitleBottom{249, 250, 252};
constexpr double kTitleWaitMs = 300, kTitleDropMs = 200;
constexpr double kLoopFadeMs = 1000, kOneShotFadeMs = 200, kBurstHoldMs = 1500, kBurstFadeMs = 1000;
constexpr double kWorshipSize = 48, kWorshipInset = 20, kLineSize = 28, kLineInset = 30;
constexpr int kWorshipColour = 11;

Tween tween(double time, double delay = 0) {
    Tween t;
    t.time = time;
    t.delay = delay;
    return t;
}

}  // namespace

// Both references are kept, so the scheduler and the sprites must outlive this object. The light
// and close handlers also hold the scheduler's address, so it must outlive them too.
GodTimeAnimation::GodTimeAnimation(platform::Scheduler& scheduler, MySprite& sprites)
    : scheduler_(scheduler), sprites_(sprites) {}

platform::TransitionHandle GodTimeAnimation::to(const Ref<platform::Object>& target, Tween t) {
    return scheduler_.to(target, std::move(t));
}

Ref<Group> GodTimeAnimation::new_(GodTimeOptions o) {
    // new1 stores its board in `group` just before it asks for a looping burst; removing here in
    // that case would tear down the board being built.
    if (!o.isLoop) group.remove();
    auto burst = o.parent ? platform::create<Group>(o.parent) : platform::create<Group>(ui().stage());
    group = burst;
    ui().play("common", "miracle");
    addTitle(burst);
    addLights(burst, o.isLoop);
    return burst;
}

void GodTimeAnimation::addTitle(const Ref<Group>& burst) {
    auto title = myUi::strokeText({.str = ui().langFile(kTitle),
                                   .size = kTitleSize,
                                   .color1 = kTitleColour,
                                   .gradient = true,
                                   .gradientColor1 = kTitleTop,
                                   .gradientColor2 = kTitleBottom},
                                  platform::Parent(burst));
    title->x = ui().HALF_W(), title->y = kTitleY;
    title->xScale = title->yScale = kTitleFromScale;
    title->alpha = 0;
    // A 1 ms tween serves as a delayed switch: the title stays invisible for 300 ms, then appears
    // at once at full size. The drop starts at the same moment but takes 200 ms, so the title has
    // settled at 500 ms.
    Tween show = tween(1, kTitleWaitMs);
    show.alpha = 1;
    to(title, std::move(show));
    Tween drop = tween(kTitleDropMs, kTitleWaitMs);
    drop.xScale = drop.yScale = 1;
    to(title, std::move(drop));
}

void GodTimeAnimation::addLights(const Ref<Group>& burst, bool isLoop) {
    const auto make = [&](const char* name, bool autoRemove) {
        auto sprite = sprites_.createSprite({.sprName = name, .autoRemove = autoRemove}).as<FrameSprite>();
        if (auto s = sprite.lock()) burst->insert(s);
        sprite->anchorX = 0.5, sprite->anchorY = 0;
        sprite->x = ui().HALF_W(), sprite->y = 0;
        // Stretches the light to the full screen width, keeping its proportions: a 320 wide sprite
        // on a 960 wide screen gets scale 3. The test avoids dividing by a zero width.
        if (sprite->width() > 0) sprite->xScale = sprite->yScale = ui().SCREEN_W() / sprite->width();
        return sprite;
    };
    auto light = make("light", false);  // stays on its last frame when it ends
    auto light3 = make("light3", true);
    light3->alpha = 0;
    light->play();
    // In the loop light3 fades in over the first second but starts to play only when the first
    // light ends and begins to fade, so one takes over from the other.
    if (isLoop) {
        Tween in = tween(kLoopFadeMs);
        in.alpha = 1;
        to(light3, std::move(in));
        light->onComplete = [sched = &scheduler_, light, light3](const platform::SpriteEvent&) {
            Tween out = tween(kLoopFadeMs);
            out.alpha = 0;
            sched->to(light, std::move(out));
            light3->play();
        };
        return;
    }
    light->onComplete = [sched = &scheduler_, light](const platform::SpriteEvent&) {
        Tween out = tween(kOneShotFadeMs);
        out.alpha = 0;
        sched->to(light, std::move(out));
    };
    // This fade works on the whole group, so the title and lights go together, whatever stage the
    // light's own short fade has reached.
    Tween away = tween(kBurstFadeMs, kBurstHoldMs);
    away.alpha = 0;
    away.onComplete = [burst] { burst.remove(); };
    to(burst, std::move(away));
}

Ref<Group> GodTimeAnimation::new1(GodTimeBoardOptions o) {
    Ui& u = ui();
    // A given parent is itself the board: its anchors, position and scale are overwritten below,
    // and closing removes it.
    auto board = o.parent ? o.parent : platform::create<Group>(u.stage());
    board->anchorChildren = true;  // the children, anchored together at their centre
    board->anchorX = board->anchorY = 0.5;
    board->x = u.HALF_W(), board->y = u.HALF_H();
    group.remove();
    group = board;

    // The close handler lives with the board; the mask and the back key only reach it while the board stands.
    auto close = std::make_shared<std::function<void()>>();
    board->state<std::shared_ptr<std::function<void()>>>() = close;
    const std::weak_ptr<std::function<void()>> closer = close;
    // The mask is built before the handler has a body, so a call must find both a living pointer
    // and a filled function; otherwise it does nothing.
    const auto runClose = [closer] {
        if (auto c = closer.lock(); c && *c) (*c)();
    };
    auto mask = myUi::createMaskLayer({.x = 0,
                                       .y = 0,
                                       .width = 3 * u.SCREEN_W(),
                                       .height = 3 * u.SCREEN_H(),
                                       .parent = platform::Parent(board),
                                       .maskListener = runClose});
    auto bg = platform::create<platform::Image>(board, kBoard);
    // The board's origin is its centre, so a picture 600 high spans -300 to 300. The heading then
    // hangs from -280 and the foot line stands on 270.
    const double top = -bg->height() / 2, bottom = bg->height() / 2;
    for (double y : {top, bottom}) {
        auto ornament = platform::create<platform::Image>(board, kOrnament);
        ornament->anchorY = 1;
        ornament->y = y;
        // The ornament is anchored at its lower edge and sits on top of the board; flipped about
        // that anchor, the same picture hangs below the bottom edge.
        if (y == bottom) ornament->yScale = -1;
    }
    u.play("common", "miracle");
    auto worship =
        common::newText({.parent = platform::Parent(board), .text = u.langFile(kWorship), .size = kWorshipSize});
    common::setNewFontColorId(*worship, kWorshipColour);
    worship->anchorY = 0;
    worship->y = top + kWorshipInset;
    if (o.str) {
        auto line = common::newText({.parent = platform::Parent(board), .text = *o.str, .size = kLineSize});
        line->anchorY = 1;
        line->y = bottom - kLineInset;
    }
    auto burst = new_({.parent = board, .isLoop = true});
    // The burst is laid out in screen coordinates, while the board's origin is at the screen
    // centre. Shifting by half a screen puts the title's x of HALF_W at 0, the middle of the
    // board.
    burst->x = -u.HALF_W(), burst->y = -u.HALF_H();
    if (auto b = burst.lock()) board->insert(worship->index(), b);  // behind the texts

    // The close handler needs the token that addEvent returns only later, so the two share it.
    auto backEntry = std::make_shared<Token>();
    *close = [sched = &scheduler_, u = &u, board, burst, mask, backEntry, o, closed = std::make_shared<bool>(false)] {
        // The mask and the back key can both ask to close, also during the hide tween; only the
        // first request counts.
        if (*closed) return;
        *closed = true;
        u->back().removeEvent(*backEntry);
        mask->isVisible = false;
        Tween hide = tween(o.timeHide);
        hide.xScale = hide.yScale = o.hideScale;
        hide.tag = o.tagTrans;
        const auto remove = [board, burst] {
            burst.remove();
            board.remove();
        };
        // Cancelling the hide tween, for instance by its tag, must still take the board away, so
        // both outcomes run the same removal.
        hide.onComplete = remove;
        hide.onCancel = remove;
        sched->to(board, std::move(hide));
    };
    *backEntry = u.back().addEvent(runClose, board->owner());
    board->xScale = board->yScale = o.showScale;
    Tween show = tween(o.timeShow);
    show.xScale = show.yScale = 1;
    show.easing = o.transType;
    show.tag = o.tagTrans;
    to(board, std::move(show));
    return board;
}

}  // namespace ost::toolkit
