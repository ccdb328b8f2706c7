#pragma once
// The display tree: every visible thing is an Object owned by its parent Group, and the Stage owns the root.
//
// Code never holds an object by owning pointer: it holds a `Ref<T>`, a weak handle that is cheap to copy and safe
// to capture in callbacks. On a removed object a write through a Ref does nothing and a read gives a default.
// Removing twice is harmless; removal notifies every descendant at once (finalize listeners run, lifetimes end) and
// the memory is freed at the end of the frame, so an object may remove itself, its parent or its scene from inside
// its own callbacks.
//
// Rules the screens rely on:
// - A new object stands on top of the stage (the root group) until it is inserted elsewhere; inserting re-parents.
// - A leaf is anchored at its centre by default; `x`, `y` place the anchor point in the parent's coordinates.
// - A group ignores its anchor unless `anchorChildren` is set; its size is the live union of its children.
// - Objects without touch or tap listeners are transparent to hits; alpha 0.01 is hit, alpha below that, hidden
//   objects and empty groups are not (unless `isHitTestable`).

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "base/callback.hpp"
#include "base/geometry.hpp"
#include "base/lifetime.hpp"
#include "base/listeners.hpp"
#include "platform/input/events.hpp"
#include "platform/render/draw_context.hpp"

namespace ost::platform {

class Group;
class Stage;
class Effect;
class Object;
template <class T>
class Ref;
struct Parent;
template <class T, class... A>
Ref<T> create(Parent where, A&&... args);

/// A brightness mask attached to an object: white shows, black hides, outside the picture hides.
struct Mask {
    TexturePtr texture;
    Size size;                                                  ///< the mask picture's size in content units
    double x = 0, y = 0, xScale = 1, yScale = 1, rotation = 0;  ///< placement relative to the object's anchor point
};

/// The base of every display object. Public fields are read at the next draw; methods do the rest.
class Object : public std::enable_shared_from_this<Object> {
public:
    explicit Object(Stage& stage);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Placement, relative to the parent group.
    double x = 0, y = 0;
    double xScale = 1, yScale = 1;  ///< negative mirrors
    double rotation = 0;            ///< degrees, clockwise
    double alpha = 1;
    bool isVisible = true;
    double anchorX = 0.5, anchorY = 0.5;
    /// Hit even when invisible or transparent (still never when removed).
    bool isHitTestable = false;
    BlendMode blendMode = BlendMode::Normal;
    /// Optional name for debugging, `drive`'s `stats` and tests.
    std::string name;

    // Size. Leaves have a natural size that `setSize` overrides; groups report their children's union.
    virtual Size size() const { return size_; }
    virtual void setSize(Size s) { size_ = s; }
    double width() const { return size().width; }
    double height() const { return size().height; }
    void setWidth(double w) { setSize({w, size().height}); }
    void setHeight(double h) { setSize({size().width, h}); }

    // Tree.
    Group* parent() const { return parent_; }
    Stage& stage() const { return *stage_; }
    /// True from creation until removal.
    bool exists() const { return !removed_; }
    /// Removes this object and its descendants from the tree. Harmless when already removed.
    void removeSelf();
    void toFront();
    void toBack();
    /// 1-based position among the parent's children, 0 when detached.
    int index() const;

    // Geometry.
    /// The rectangle that the object covers in its own coordinates, anchor applied (a 100 x 50 leaf anchored at its
    /// centre covers -50..50, -25..25).
    virtual Rect localBounds() const;
    Affine localTransform() const;
    /// From this object's coordinates to content coordinates.
    Affine contentTransform() const;
    Vec2 localToContent(Vec2 p) const { return contentTransform().apply(p); }
    Vec2 contentToLocal(Vec2 p) const { return contentTransform().inverse().apply(p); }
    Rect contentBounds() const { return contentTransform().apply(localBounds()); }

    /// Offsets of the four corners (top-left, top-right, bottom-right, bottom-left) that distort a leaf's quad.
    std::array<Vec2, 4> corners{};

    // Paint.
    std::optional<Mask> mask;
    /// A fragment effect applied to this object's drawing (null: none).
    std::shared_ptr<Effect> effect;

    // Input. A listener returns true when it consumed the event; unconsumed events fall through to objects beneath.
    Token addTouch(std::function<bool(const TouchEvent&)> fn);
    Token addTap(std::function<bool(const TapEvent&)> fn);
    void removeListener(Token token);
    bool hasInputListeners() const { return !touch_.empty() || !tap_.empty(); }
    bool dispatchTouch(const TouchEvent& e);
    bool dispatchTap(const TapEvent& e);
    /// Whether a content point hits this object itself (children aside). Leaves override for precise shapes.
    virtual bool hitsPoint(Vec2 contentPoint) const;

    /// Runs once when the object is removed (or its stage is destroyed), before its lifetime ends.
    Token onFinalize(std::function<void()> fn);

    /// Everything registered on behalf of this object (timers, transitions, requests, listeners) takes this owner.
    Owner owner() const { return lifetime_.owner(); }

    /// A view's state: one object of each type, made on first use and destroyed with this object.
    template <class S, class... A>
    S& state(A&&... args) {
        auto& slot = states_[std::type_index(typeid(S))];
        if (!slot.has_value()) slot = std::make_shared<S>(std::forward<A>(args)...);
        return *std::any_cast<std::shared_ptr<S>&>(slot);
    }

    // Drawing: the stage walks the tree and calls `render`, which applies visibility, alpha, mask and effect and
    // then calls `drawSelf` (and, for groups, the children).
    void render(DrawContext& ctx) const { renderAt(ctx, contentTransform()); }
    virtual bool isGroup() const { return false; }

    /// For the stand-in object of removed Refs only: marks a fresh, never inserted object as removed. Its owner has
    /// ended, so whatever is registered on behalf of a removed object never runs.
    void markRemovedSink() {
        removed_ = true;
        lifetime_.end();
    }

protected:
    /// Draws this object's own content; `toContent` is its content transform.
    virtual void drawSelf(DrawContext& ctx, const Affine& toContent) const;
    /// The quad of a leaf's local bounds with the corner offsets applied, in content coordinates.
    void contentQuad(const Affine& toContent, Vec2 (&out)[4]) const;
    Size size_;

private:
    friend class Group;
    friend class Stage;
    template <class T, class... A>
    friend Ref<T> create(Parent where, A&&... args);
    void markRemoved();
    /// `render` with the content transform known (a group hands its children theirs, so that a frame computes each
    /// transform once).
    void renderAt(DrawContext& ctx, const Affine& toContent) const;

    Stage* stage_;
    Group* parent_ = nullptr;
    bool removed_ = false;
    Lifetime lifetime_;
    ListenerList<> finalize_;
    // Shared, so that a dispatch calls the listener itself, state and all, not a copy of it.
    std::vector<std::pair<Token, std::shared_ptr<std::function<bool(const TouchEvent&)>>>> touch_;
    std::vector<std::pair<Token, std::shared_ptr<std::function<bool(const TapEvent&)>>>> tap_;
    std::uint64_t nextListener_ = 1;
    std::unordered_map<std::type_index, std::any> states_;
};

/// A group of objects. Children draw in order (the last on top) and are hit front to back.
class Group : public Object {
public:
    explicit Group(Stage& stage) : Object(stage) { anchorX = 0, anchorY = 0; }

    /// When set, the group's anchor moves its children as a leaf's anchor moves its picture.
    bool anchorChildren = false;

    /// Inserts `child` on top, or at a 1-based `index` (clamped); re-parents it when it has a parent.
    void insert(const std::shared_ptr<Object>& child);
    void insert(int index, const std::shared_ptr<Object>& child);
    int numChildren() const { return int(children_.size()); }
    /// The 1-based child, or null.
    Object* child(int index) const;
    const std::vector<std::shared_ptr<Object>>& children() const { return children_; }

    Size size() const override;
    void setSize(Size) override {}  // a group's size is its content's
    Rect localBounds() const override;
    bool isGroup() const override { return true; }
    bool hitsPoint(Vec2 contentPoint) const override;
    /// Whether a content point may reach the children at all: a clipping container refuses points outside its clip.
    virtual bool admitsChildHits(Vec2 /*contentPoint*/) const { return true; }
    /// Where the children's origin sits in the group's coordinates: (0, 0) unless `anchorChildren` is set.
    Vec2 childOffset() const;

protected:
    void drawSelf(DrawContext& ctx, const Affine& toContent) const override;
    /// The union of the children's bounds in this group's coordinates, before its own anchor.
    Rect childrenBounds() const;

private:
    friend class Object;
    friend class Stage;
    void detach(Object& child);
    std::vector<std::shared_ptr<Object>> children_;
    // The children as a draw found them, kept between frames so that drawing allocates nothing.
    mutable std::vector<const Object*> drawing_;
    mutable bool isDrawing_ = false;
};

/// A weak handle to a display object. `operator->` gives the object while it exists, else a fresh default object
/// that absorbs writes, so code that outlives its view is harmless.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : ptr_(p) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ptr_(other.weak()) {}

    /// The object when it exists and has not been removed, else null.
    T* get() const {
        auto p = ptr_.lock();
        return p && p->exists() ? p.get() : nullptr;
    }
    bool exists() const { return get() != nullptr; }
    explicit operator bool() const { return exists(); }
    T* operator->() const;
    T& operator*() const { return *operator->(); }
    std::shared_ptr<T> lock() const {
        auto p = ptr_.lock();
        return p && p->exists() ? p : nullptr;
    }
    const std::weak_ptr<T>& weak() const { return ptr_; }
    void remove() const {
        if (auto* p = get()) p->removeSelf();
    }
    void reset() { ptr_.reset(); }
    template <class U>
    Ref<U> as() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(ptr_.lock()));
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    std::weak_ptr<T> ptr_;
};

/// Where a new object goes: a group, or the stage's root when none is given.
struct Parent {
    Parent(Stage& s) : stage(&s) {}
    template <class G>
    requires std::is_base_of_v<Group, G> Parent(const Ref<G>& g) : group(g) {}
    Parent(Group& g);
    Stage* stage = nullptr;
    Ref<Group> group;
    Stage& resolveStage() const;
};

/// Makes an object of kind T (constructed as T(stage, args...)) and inserts it on top of `where`.
/// Creating under a removed group gives a removed object: writes to it do nothing.
template <class T, class... A>
Ref<T> create(Parent where, A&&... args);

}  // namespace ost::platform

#include "platform/display/stage.hpp"

namespace ost::platform {

template <class T>
T* Ref<T>::operator->() const {
    if (auto* p = get()) return p;
    return &detail::sink<T>();
}

template <class T, class... A>
Ref<T> create(Parent where, A&&... args) {
    Stage& stage = where.resolveStage();
    auto obj = std::make_shared<T>(stage, std::forward<A>(args)...);
    if (where.group.weak().expired() && where.stage)
        stage.root().insert(obj);
    else if (auto* g = where.group.get())
        g->insert(obj);
    else
        obj->markRemoved();
    return Ref<T>(obj);
}

}  // namespace ost::platform
