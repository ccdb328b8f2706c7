/*
 * Places, anchors, colours and removes display objects for the toolkit's screens, asking ui() for
 * the screen height and for mirrored layout. Single-object colouring picks the setter by the
 * object's dynamic type and ignores types it does not know. Tree-wide colouring walks down to the
 * leaves and applies a colour or an effect to those that have a fill.
 */
#include "toolkit/ui/common.hpp"

#include "frame/tools/reverseUI.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/render/effects.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::common {

using platform::Object;

void setXY(Object& obj, std::optional<double> x, std::optional<double> y, XYOptions opts) {
    double yy = y.value_or(0);
    // Adapted y values are written for a screen 1334 high: 667 on a screen 1600 high becomes 800.
    // x is never scaled, and a missing coordinate becomes 0 rather than keeping the old one.
    if (opts.isAdapt) yy = yy / 1334 * ui().SCREEN_H();
    obj.x = x.value_or(0);
    obj.y = yy;
}

void setTextAnchorX(Object& obj, double ax) { frame::reverseUI::setTextAnchorX(obj, ax, ui().isReverse()); }

// Only the horizontal anchor depends on mirroring. A missing ay takes ax as it was passed, and
// anchorChildren has an effect only on groups.
void setAnchor(Object& obj, double ax, std::optional<double> ay, bool anchorChildren) {
    setTextAnchorX(obj, ax);
    obj.anchorY = ay.value_or(ax);
    if (anchorChildren)
        if (auto* g = dynamic_cast<platform::Group*>(&obj)) g->anchorChildren = true;
}

platform::Ref<platform::Text> newText(PlainText o) {
    const bool reverse = ui().isReverse();
    auto align = o.align;
    // In mirrored layout every alignment but centre becomes right.
    if (reverse && align != platform::TextAlign::Center) align = platform::TextAlign::Right;
    auto text = platform::create<platform::Text>(std::move(o.parent), platform::TextOptions{.text = std::move(o.text),
                                                                                            .font = std::move(o.font),
                                                                                            .size = o.size,
                                                                                            .width = o.width,
                                                                                            .height = o.height,
                                                                                            .align = align});
    if (reverse) setTextAnchorX(*text, 0.5);
    return text;
}

platform::Ref<platform::Text> createText(platform::Parent parent, std::string_view text, double x, double y,
                                         double size, Colour colour, int anchorMode) {
    auto t = newText({.parent = std::move(parent), .text = std::string(text), .size = size});
    t->x = x, t->y = y;
    setNewFontColorId(*t, colour);
    // Mode 1 anchors at the left middle and mode 2 at the right middle, both subject to mirroring;
    // any other mode keeps the anchors that newText left.
    if (anchorMode == 1) setAnchor(*t, 0, 0.5);
    if (anchorMode == 2) setAnchor(*t, 1, 0.5);
    return t;
}

void setNewFontColorId(Object& obj, const Colour& colour) {
    const Color c = toColor(colour);
    if (auto* t = dynamic_cast<platform::Text*>(&obj)) return t->setFillColor(c);
    if (auto* s = dynamic_cast<platform::Shape*>(&obj)) return s->setFillColor(c);
    if (auto* i = dynamic_cast<platform::Image*>(&obj)) return i->setFillColor(c);
}

void setNewLineColorId(Object& obj, const Colour& colour) {
    const Color c = toColor(colour);
    if (auto* l = dynamic_cast<platform::Line*>(&obj)) return l->setStrokeColor(c);
    if (auto* s = dynamic_cast<platform::Shape*>(&obj)) return s->setStrokeColor(c);
}

namespace {

// Tells which leaves can be coloured; lines and other types without a fill are passed over by the
// tree walks.
bool hasFill(const Object& o) {
    return dynamic_cast<const platform::Text*>(&o) || dynamic_cast<const platform::Shape*>(&o) ||
           dynamic_cast<const platform::Image*>(&o);
}

// Every leaf, every call: a walk that skips nothing, whatever an earlier walk left on the objects.
template <class F>
void eachLeaf(Object& node, F&& f) {
    if (auto* g = dynamic_cast<platform::Group*>(&node)) {
        const auto kids = g->children();
        for (const auto& c : kids) eachLeaf(*c, f);
        return;
    }
    f(node);
}

}  // namespace

bool isGreyed(const Object& leaf) { return leaf.effect && leaf.effect->kind() == platform::EffectKind::Grey; }

// The optional has three cases: absent makes a new grey effect, a null pointer clears the effect,
// and anything else is applied as given. All leaves of one call share the same effect object, so
// changing a parameter later through one leaf changes them all.
void fillGrey(Object& root, std::optional<std::shared_ptr<platform::Effect>> effect,
              const std::map<std::string, double>& params) {
    auto e = effect ? *effect : platform::Effect::grey();
    if (e)
        for (const auto& [name, value] : params) e->set(name, value);
    eachLeaf(root, [&](Object& leaf) {
        if (hasFill(leaf)) leaf.effect = e;
    });
}

// No colour means grey out. A colour changes only the fill and leaves effects alone, so a greyed
// leaf stays grey until cancelFillColor.
void setFillColor(Object& root, std::optional<Colour> colour) {
    if (!colour) return fillGrey(root);
    eachLeaf(root, [&](Object& leaf) {
        if (hasFill(leaf)) setNewFontColorId(leaf, *colour);
    });
}

// Clears whatever effect a filled leaf has, not just grey.
void cancelFillColor(Object& root) { fillGrey(root, std::shared_ptr<platform::Effect>{}); }

namespace {

// Children go from last to first, with the count read again each round and the group checked for
// still existing. A group at depth 0 is emptied but kept, while nested groups have depth 1 or more
// and are removed too.
void removeTree(Object& obj, int depth) {
    if (auto* g = dynamic_cast<platform::Group*>(&obj)) {
        while (g->exists() && g->numChildren() > 0) removeTree(*g->child(g->numChildren()), depth + 1);
        if (depth > 0) g->removeSelf();
        return;
    }
    obj.removeSelf();
}

}  // namespace

platform::Ref<Object> cleanGroups(const platform::Ref<Object>& obj, int depth) {
    auto* o = obj.get();
    if (!o) return {};
    removeTree(*o, depth);
    // An emptied root group is handed back for reuse at depth 0. With a greater depth, or when the
    // root is not a group, the object is gone and the result is null.
    return o->exists() ? obj : platform::Ref<Object>{};
}

bool isExist(const platform::Ref<Object>& obj) { return obj.exists(); }

}  // namespace ost::toolkit::common
