#include "platform/display/object.hpp"

#include <algorithm>
#include <cmath>

namespace ost::platform {

Object::Object(Stage& stage) : stage_(&stage) {}

Object::~Object() = default;

void Object::markRemoved() {
    if (removed_) return;
    removed_ = true;
    finalize_.dispatch();
    finalize_.clear();
    touch_.clear();
    tap_.clear();
    lifetime_.end();
    states_.clear();
}

void Object::removeSelf() {
    if (removed_) return;
    // Every descendant hears of the removal at once, deepest first, before anything is detached.
    std::vector<Object*> walk{this};
    for (std::size_t i = 0; i < walk.size(); ++i)
        if (walk[i]->isGroup())
            for (auto& c : static_cast<Group*>(walk[i])->children_) walk.push_back(c.get());
    std::shared_ptr<Object> keep = shared_from_this();
    for (auto it = walk.rbegin(); it != walk.rend(); ++it) (*it)->markRemoved();
    if (parent_) parent_->detach(*this);
    stage_->retire(std::move(keep));
}

void Object::toFront() {
    if (!parent_ || removed_) return;
    auto keep = shared_from_this();
    parent_->insert(keep);
}

void Object::toBack() {
    if (!parent_ || removed_) return;
    auto keep = shared_from_this();
    parent_->insert(1, keep);
}

int Object::index() const {
    if (!parent_) return 0;
    const auto& kids = parent_->children_;
    for (std::size_t i = 0; i < kids.size(); ++i)
        if (kids[i].get() == this) return int(i) + 1;
    return 0;
}

Rect Object::localBounds() const {
    const Size s = size();
    return Rect::fromSize({-anchorX * s.width, -anchorY * s.height}, s);
}

Affine Object::localTransform() const {
    // Translate, rotate and scale, multiplied out: this runs for every object in every frame.
    Affine t = Affine::rotate(rotation);
    return {t.a * xScale, t.b * xScale, t.c * yScale, t.d * yScale, x, y};
}

Affine Object::contentTransform() const {
    Affine t = localTransform();
    for (const Group* p = parent_; p; p = p->parent_) t = p->localTransform() * Affine::translate(p->childOffset()) * t;
    return t;
}

void Object::contentQuad(const Affine& toContent, Vec2 (&out)[4]) const {
    const Rect r = localBounds();
    const Vec2 local[4] = {{r.xMin, r.yMin}, {r.xMax, r.yMin}, {r.xMax, r.yMax}, {r.xMin, r.yMax}};
    for (int i = 0; i < 4; ++i) out[i] = toContent.apply(local[i] + corners[std::size_t(i)]);
}

Token Object::addTouch(std::function<bool(const TouchEvent&)> fn) {
    const Token t{nextListener_++};
    touch_.emplace_back(t, std::make_shared<std::function<bool(const TouchEvent&)>>(std::move(fn)));
    return t;
}

Token Object::addTap(std::function<bool(const TapEvent&)> fn) {
    const Token t{nextListener_++};
    tap_.emplace_back(t, std::make_shared<std::function<bool(const TapEvent&)>>(std::move(fn)));
    return t;
}

void Object::removeListener(Token token) {
    std::erase_if(touch_, [token](const auto& e) { return e.first == token; });
    std::erase_if(tap_, [token](const auto& e) { return e.first == token; });
}

namespace {
// Calls a snapshot of the listeners, so that one may add or remove listeners, or remove the object, as it runs.
template <class Event, class List>
bool dispatchTo(Object& self, List& list, const Event& e) {
    auto keep = self.shared_from_this();
    const auto snapshot = list;
    for (const auto& [token, fn] : snapshot) {
        if (!self.exists()) return true;
        const bool stillThere =
            std::any_of(list.begin(), list.end(), [t = token](const auto& l) { return l.first == t; });
        if (stillThere && (*fn)(e)) return true;
    }
    return false;
}
}  // namespace

bool Object::dispatchTouch(const TouchEvent& e) {
    TouchEvent copy = e;
    copy.target = this;
    return dispatchTo(*this, touch_, copy);
}

bool Object::dispatchTap(const TapEvent& e) {
    TapEvent copy = e;
    copy.target = this;
    return dispatchTo(*this, tap_, copy);
}

bool Object::hitsPoint(Vec2 contentPoint) const {
    const Vec2 p = contentToLocal(contentPoint);
    return localBounds().contains(p);
}

Token Object::onFinalize(std::function<void()> fn) { return finalize_.add(std::move(fn), Owner::forever()); }

namespace {
// Whether a rectangle, transformed, reaches into the visible area: its centre and half extents, which is cheaper
// than transforming its corners (this runs for every leaf in every frame).
bool reaches(const Affine& t, const Rect& r, const Rect& visible) {
    if (r.empty()) return false;
    const double hw = (r.xMax - r.xMin) / 2, hh = (r.yMax - r.yMin) / 2;
    const Vec2 c = t.apply(r.center());
    const double ex = std::abs(t.a) * hw + std::abs(t.c) * hh, ey = std::abs(t.b) * hw + std::abs(t.d) * hh;
    return c.x + ex >= visible.xMin && c.x - ex <= visible.xMax && c.y + ey >= visible.yMin && c.y - ey <= visible.yMax;
}
}  // namespace

void Object::renderAt(DrawContext& ctx, const Affine& toContent) const {
    if (!isVisible || removed_ || alpha <= 0) return;
    if (!isGroup() && !reaches(toContent, localBounds(), ctx.visibleContentRect())) return;
    const bool ownAlpha = alpha < 1;  // most objects are opaque: spare them the push and the pop
    if (ownAlpha) ctx.pushAlpha(float(alpha));
    if (mask && mask->texture) {
        const Affine maskAt = toContent * Affine::translate({mask->x, mask->y}) * Affine::rotate(mask->rotation) *
                              Affine::scale(mask->xScale, mask->yScale);
        ctx.pushMask(*mask->texture, maskAt, mask->size);
    }
    if (effect) {
        // The effect reads the object's own coordinates, so that a turned or mirrored picture is filtered with it.
        const Rect local = localBounds();
        const Affine toBox = contentTransform();
        const Affine unitFrame =
            toBox * Affine::translate({local.xMin, local.yMin}) * Affine::scale(local.width(), local.height());
        ctx.pushEffect(*effect, toBox.apply(local), unitFrame);
    }
    drawSelf(ctx, toContent);
    if (effect) ctx.popEffect();
    if (mask && mask->texture) ctx.popMask();
    if (ownAlpha) ctx.popAlpha();
}

void Object::drawSelf(DrawContext&, const Affine&) const {}

// ---- Group

Parent::Parent(Group& g) : group(Ref<Group>(std::static_pointer_cast<Group>(g.shared_from_this()))) {}

Stage& Parent::resolveStage() const {
    if (stage) return *stage;
    if (auto* g = group.get()) return g->stage();
    return detail::sinkStage();
}

void Group::insert(const std::shared_ptr<Object>& child) { insert(numChildren() + 1, child); }

void Group::insert(int index, const std::shared_ptr<Object>& child) {
    if (!child || child.get() == this || !exists()) return;
    for (const Group* p = this; p; p = p->parent_)  // never make a cycle
        if (p == child.get()) return;
    auto keep = child;
    if (child->parent_) child->parent_->detach(*child);
    const int at = std::clamp(index, 1, numChildren() + 1);
    children_.insert(children_.begin() + (at - 1), keep);
    keep->parent_ = this;
}

void Group::detach(Object& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return;
    child.parent_ = nullptr;
    children_.erase(it);
}

Object* Group::child(int index) const {
    if (index < 1 || index > numChildren()) return nullptr;
    return children_[std::size_t(index - 1)].get();
}

Rect Group::childrenBounds() const {
    Rect r;
    for (const auto& c : children_)
        if (c->isVisible) r = r.unite(c->localTransform().apply(c->localBounds()));
    return r;
}

Size Group::size() const {
    const Rect r = childrenBounds();
    return {r.width(), r.height()};
}

Vec2 Group::childOffset() const {
    if (!anchorChildren) return {};
    const Rect r = childrenBounds();
    if (r.empty()) return {};
    return {-r.xMin - anchorX * r.width(), -r.yMin - anchorY * r.height()};
}

Rect Group::localBounds() const {
    const Rect r = childrenBounds();
    const Vec2 d = childOffset();
    return r.empty() ? r : Rect{r.xMin + d.x, r.yMin + d.y, r.xMax + d.x, r.yMax + d.y};
}

bool Group::hitsPoint(Vec2) const { return false; }  // a group is hit only through its children

void Group::drawSelf(DrawContext& ctx, const Affine& toContent) const {
    // Children may be removed while drawing (a sprite's "ended" callback, say): walk a copy. Plain pointers suffice,
    // as a removed object lives until the end of the frame. A group drawn inside its own drawing (a snapshot of it)
    // copies afresh.
    std::vector<const Object*> fresh;
    std::vector<const Object*>& kids = isDrawing_ ? fresh : drawing_;
    kids.resize(children_.size());
    std::transform(children_.begin(), children_.end(), kids.begin(), [](const auto& c) { return c.get(); });
    struct Restore {
        bool& flag;
        bool was;
        ~Restore() { flag = was; }  // also when a child's drawing throws
    } restore{isDrawing_, isDrawing_};
    isDrawing_ = true;
    const Affine origin = toContent * Affine::translate(childOffset());
    for (const Object* c : kids) c->renderAt(ctx, origin * c->localTransform());
}

}  // namespace ost::platform
