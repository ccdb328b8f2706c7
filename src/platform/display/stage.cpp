#include "platform/display/stage.hpp"

#include "platform/display/object.hpp"

namespace ost::platform {

Stage::Stage(Size contentSize) : contentSize_(contentSize), root_(std::make_shared<Group>(*this)) {
    root_->name = "stage";
}

Stage::~Stage() {
    // Children first, so that every finalize listener still sees a whole stage.
    // A child already marked removed (the root itself was removed) is only detached.
    while (root_->numChildren() > 0) {
        Object& last = *root_->child(root_->numChildren());
        if (last.exists())
            last.removeSelf();
        else
            root_->detach(last);
    }
    root_->markRemoved();
    retired_.clear();
}

void Stage::setFocus(const std::shared_ptr<Object>& target, std::optional<std::int64_t> touchId) {
    if (!touchId) {
        globalFocus_ = target;
        if (!target) touchFocus_.clear();
        return;
    }
    if (target)
        touchFocus_[*touchId] = target;
    else
        touchFocus_.erase(*touchId);
}

Object* Stage::focus(std::int64_t touchId) const {
    if (auto it = touchFocus_.find(touchId); it != touchFocus_.end())
        if (auto p = it->second.lock(); p && p->exists()) return p.get();
    if (auto p = globalFocus_.lock(); p && p->exists()) return p.get();
    return nullptr;
}

void Stage::retire(std::shared_ptr<Object> obj) { retired_.push_back(std::move(obj)); }

void Stage::endFrame() {
    // Freeing may run destructors that retire more objects: swap until nothing is left.
    while (!retired_.empty()) {
        auto batch = std::move(retired_);
        retired_.clear();
        batch.clear();
    }
}

std::size_t Stage::liveObjects() const {
    std::size_t n = 0;
    std::vector<const Object*> walk{root_.get()};
    while (!walk.empty()) {
        const Object* o = walk.back();
        walk.pop_back();
        ++n;
        if (o->isGroup())
            for (auto& c : static_cast<const Group*>(o)->children()) walk.push_back(c.get());
    }
    return n;
}

namespace detail {
Stage& sinkStage() {
    // Inert: nothing is ever inserted into it, so it carries no state between uses.
    thread_local Stage stage;
    return stage;
}
}  // namespace detail

}  // namespace ost::platform
