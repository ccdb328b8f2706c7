/*
 * Turns raw touch events into presses, drags, releases and cancellations, shows red-point badges
 * and shrinks texts to fit. touchDelegate puts one listener on the target or on a polygon laid
 * over it, and the press flags live in the Pressable of that object. A press takes the focus; a
 * drag may then pass the touch to a scroller, which ends the press without a release. The badge
 * follows events from the client's dispatcher, and the text functions are independent of both.
 */
#include "toolkit/ui/touch.hpp"

#include <algorithm>
#include <cmath>

#include "platform/controls/touch_hand_over.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/markup.hpp"

namespace ost::toolkit::common {

using platform::Object;
using platform::TouchEvent;
using platform::TouchPhase;

Pressable& pressable(Object& target) { return target.state<Pressable>(); }

namespace {

// The settings of one installed listener. Its methods are const because what changes during a
// touch is kept in the Pressable of the touched object.
struct Delegate {
    TouchDelegateOptions o;
    std::string sound;

    Object* hit() const { return o.target ? pressable(*o.target).hit.get() : nullptr; }
    Pressable& marks(Object& h) const { return pressable(h); }

    // Looks through all ancestors, not just the parent, and also accepts an explicit `view`.
    bool hasScroller(const Object& h) const {
        for (auto* g = h.parent(); g; g = g->parent())
            if (dynamic_cast<platform::TouchTaker*>(g)) return true;
        return o.view.exists();
    }

    // Hands the touch to the enclosing scroller, else to `view`. True when one took it.
    bool handOver(Object& h, const TouchEvent& e) const {
        if (platform::handOverTouch(h, e)) return true;
        auto* view = o.view.get();
        if (!view) return false;
        // A view that is a TouchTaker may refuse the touch. Any other object is simply given the
        // focus and counts as having taken it.
        if (auto* taker = dynamic_cast<platform::TouchTaker*>(view)) return taker->takeFocus(e);
        h.stage().setFocus(view->shared_from_this(), e.id);
        return true;
    }

    // Disabled elements report no state change, so they do not look pressed.
    void state(const Pressable& m, int pressed) const {
        if (m.enabled && o.onStateChange) o.onStateChange(pressed);
    }

    void began(Object& h, const TouchEvent& e) const {
        if (platform::claimedByTaker(h, e)) return;  // the view around still moves: the finger only stops it
        // Binds this touch id to the object, so that the moves and the end still arrive after the
        // finger has left it.
        h.stage().setFocus(h.shared_from_this(), e.id);
        auto& m = marks(h);
        m.isFocus = m.isTouch = true;
        state(m, 1);
        if (m.enabled && o.onBegan) o.onBegan(e);
    }

    void moved(Object& h, const TouchEvent& e) const {
        auto& m = marks(h);
        // handOver stays last in the condition because it really moves the focus. If nobody takes
        // the touch, the move goes on as an ordinary one.
        if (hasScroller(h) && platform::movedPastHandOver(e) && handOver(h, e)) {
            // With isFocus cleared, handle ignores the rest of this touch, so neither onRelease
            // nor onEnded follows a hand-over.
            m.isTouch = m.isFocus = false;
            state(m, 0);
            if (o.onCancelled) {
                ui().scheduler().cancelTagged(kCancelMoveMapTag);
                o.onCancelled(e);
            }
            return;
        }
        const bool outside = !h.contentBounds().contains({e.x, e.y});
        if (outside) {
            // Nothing sets this again before the next press: a finger that slides out and comes
            // back no longer counts as a click.
            m.isTouch = false;
            state(m, 0);
        }
        if (m.enabled && o.onMoved) o.onMoved(e, outside);
    }

    void ended(Object& h, const TouchEvent& e) const {
        auto& m = marks(h);
        h.stage().setFocus(nullptr, e.id);
        m.isFocus = false;
        state(m, 0);
        // Read before the flag is cleared, since it decides between a click and a touch that left
        // the element.
        const bool inside = m.isTouch;
        m.isTouch = false;
        // A click on an enabled element plays its sound and calls onRelease; on a disabled one
        // only the grey sound plays. After the finger has left, onEnded is called whether or not
        // the element is enabled.
        if (inside && m.enabled) {
            if (!sound.empty()) ui().play("common", sound);
            if (o.onRelease) o.onRelease(e);
        } else if (inside) {
            ui().play("common", "button_grey");
        } else if (o.onEnded) {
            o.onEnded(e);
        }
    }

    bool handle(Object& h, const TouchEvent& e) const {
        if (e.phase == TouchPhase::Began) {
            began(h, e);
        } else if (marks(h).isFocus) {
            if (e.phase == TouchPhase::Moved)
                moved(h, e);
            else
                ended(h, e);
        }
        // Events that are ignored, such as moves without a press, are reported as handled too.
        return true;
    }
};

platform::Ref<Object> makePolygon(Object& target, const TouchDelegateOptions& o) {
    auto* parent = target.parent();
    if (!parent) return {};
    const Size s{target.width() * std::abs(target.xScale), target.height() * std::abs(target.yScale)};
    // The default offset leads from the centre of the target to its top-left corner: a 100 by 40
    // target at scale 1 gives (-50, -20). A target anchored elsewhere needs verticesOffsetXY.
    const Vec2 offset = o.verticesOffsetXY.value_or(Vec2{-s.width / 2, -s.height / 2});
    // Made in the target's own parent, so both share the coordinates used below.
    auto poly = platform::create<platform::Polygon>(platform::Parent(*parent), o.vertices);
    poly->anchorX = 0, poly->anchorY = o.polygonAnchorY;
    poly->x = target.x + offset.x, poly->y = target.y + offset.y;
    poly->alpha = o.clickAreaAlpha;
    // The handlers read `enabled` from the polygon's record, not the target's, so the value is
    // carried over here.
    pressable(*poly).enabled = pressable(target).enabled;
    return poly;
}

}  // namespace

void touchDelegate(TouchDelegateOptions options) {
    auto* target = options.target.get();
    if (!target) return;
    auto& marks = pressable(*target);
    // Must come before the options are moved into the delegate. A target without a parent gets no
    // polygon, and then no listener is installed.
    marks.hit = options.vertices.empty() ? options.target : makePolygon(*target, options);
    auto* hit = marks.hit.get();
    if (!hit) return;
    Delegate d{std::move(options), {}};
    // An explicit name wins over isTabSound, and an empty one silences the click.
    d.sound = d.o.musicName ? *d.o.musicName : d.o.isTabSound ? "tab_switch" : "button";
    const auto weakHit = marks.hit;
    marks.listener = hit->addTouch([d = std::move(d), weakHit](const TouchEvent& e) {
        auto* h = weakHit.get();
        return h ? d.handle(*h, e) : true;
    });
}

// Takes the object given as `target` to touchDelegate, not the polygon, because the token and the
// hit object are stored on the target.
void removeTouch(Object& target) {
    auto& marks = pressable(target);
    if (auto* h = marks.hit.get()) h->removeListener(marks.listener);
    marks.listener = {};
}

// ---- Hint dot

void HintDot::build(HintOptions options) {
    options_ = std::move(options);
    isVisible = options_.initShow;
    dot = platform::create<platform::Image>(platform::Parent(*this), options_.other_hint);
    dot->x = options_.x, dot->y = options_.y;
    // The token is kept for onRemove, which needs it to stop listening.
    token_ = ui().client().events().addEventListener<RedBallEvent>(
        options_.hintEventName, [this](RedBallEvent& e) { hear(e); }, owner());
    // The text is created only in hear, so a first event is sent out. It reaches this badge when
    // hintEventName is "updateRedBall", and also any other listener of that event.
    if (options_.isTxt && options_.getTxtStr) {
        RedBallEvent first;
        first.key = options_.hintkey.value_or("");
        first.isShow = options_.initShow;
        ui().client().events().dispatchEvent("updateRedBall", first);
    }
}

void HintDot::hear(RedBallEvent& e) {
    if (!exists()) return;
    // Without a hintkey the badge follows every event; with one, only events of that key.
    if (!options_.hintkey || e.key == *options_.hintkey) isVisible = e.isShow;
    if (options_.isTxt && options_.getTxtStr && options_.hintkey && e.key == *options_.hintkey) {
        txtPoint.remove();
        txtPoint = platform::create<platform::Text>(platform::Parent(*this),
                                                    platform::TextOptions{.text = options_.getTxtStr(), .size = 22});
        txtPoint->x = options_.x, txtPoint->y = options_.y;
    }
    // Called for every event heard, whatever its key, so the listener must check the key itself.
    if (options_.listener) options_.listener(e);
}

void HintDot::onRemove() {
    ui().client().events().removeEventListener(options_.hintEventName, token_);
    removeSelf();
}

platform::Ref<HintDot> createHint(HintOptions options, std::optional<platform::Parent> parent) {
    auto dot = platform::create<HintDot>(parent ? *parent : platform::Parent(ui().stage()));
    if (auto* d = dot.get()) d->build(std::move(options));
    return dot;
}

// ---- Text fitting

double reduceFontSize(const ReduceFontSizeOptions& o) {
    if (!o.textObj && !o.label) return o.size;
    const std::string label = o.textObj ? o.textObj->text() : *o.label;
    const bool rows = o.limitRow || o.limitHeight;
    const double limitWidth = o.limitWidth.value_or(ui().SCREEN_W());
    // A limit on rows or height gets a tolerance of 5 when none is given.
    const double deviation = rows && o.deviation == 0 ? 5 : o.deviation;
    const auto fits = [&](Size s, double size) {
        if (s.width > limitWidth + deviation) return false;
        // The height allowed is that of the unwrapped label at this size times limitRow. When both
        // limits are set, limitRow wins and limitHeight is not looked at.
        if (o.limitRow) return s.height <= measureText(label, size).height * *o.limitRow + deviation;
        if (o.limitHeight) return s.height <= *o.limitHeight + deviation;
        return true;
    };
    const auto measure = [&](double size) { return measureText(label, size, rows ? limitWidth : 0); };
    // The first test takes the object as it stands; the steps then count down from `size`.
    double size = o.size;
    bool ok = o.textObj ? fits(o.textObj->size(), o.textObj->fontSize()) : fits(measure(size), size);
    while (!ok) {
        size -= o.reduceNum;
        // The minimum is returned unmeasured, so the text may still not fit. From 14 in steps of 2
        // with a minimum of 1, the sizes tried end at 2. reduceNum must be positive for the loop
        // to end.
        if (size <= o.minSize) return o.minSize;
        ok = fits(measure(size), size);
    }
    return size;
}

double adaptText(const AdaptTextOptions& o) {
    return txtWgtUtils::getAdaptSize({.textObj = o.textObj,
                                      .text = o.text,
                                      .fontSize = o.textObj ? o.textObj->fontSize() : o.size,
                                      .width = o.width,
                                      .height = o.height,
                                      .row = o.row,
                                      .deviation = o.deviation});
}

void setTextSize(platform::Text& textObj, double limit, bool byHeight) {
    platform::Text* const one[] = {&textObj};
    setTextSize(one, limit, byHeight);
}

void setTextSize(std::span<platform::Text* const> texts, double limit, bool byHeight) {
    if (texts.empty()) return;
    const auto over = [&] {
        double total = 0;
        // By height the tallest text counts, by width the sum of all.
        for (const auto* t : texts) total = byHeight ? std::max(total, t->height()) : total + t->width();
        return total > limit;
    };
    while (texts.front()->fontSize() > 1 && over()) {
        // The first text sets the size for all: 24 and 30 both become 23 after one step. A size of
        // 1.5 goes to 1, not below.
        const double size = std::max(1.0, texts.front()->fontSize() - 1);
        for (auto* t : texts) t->setFontSize(size);
    }
}

}  // namespace ost::toolkit::common
