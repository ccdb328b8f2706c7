/*
 * Walks the display tree depth first and collects the listening objects under a point, front to
 * back. Only objects that are not groups test their own shape; a group is hit through its
 * children, which are pushed before it.
 */
#include "platform/input/hit_test.hpp"

namespace ost::platform {

bool takesHits(const Object& object) {
    if (!object.exists()) return false;
    return object.isHitTestable || (object.isVisible && object.alpha >= kMinHitAlpha);
}

namespace {

// Appends the listening objects of `object`'s subtree under the point; returns whether anything there lies under it.
bool collect(Object& object, Vec2 point, const std::function<bool(const Object&)>& listens,
             std::vector<std::shared_ptr<Object>>& out) {
    if (!takesHits(object)) return false;
    bool under = false;
    if (object.isGroup()) {
        auto& group = static_cast<Group&>(object);
        if (!group.admitsChildHits(point)) return false;
        const auto& kids = group.children();
        // The call stands to the left of the || so that each child is walked even after one was
        // hit; swapped, the objects behind the first hit would be missing from the list.
        for (std::size_t i = kids.size(); i-- > 0;) under = collect(*kids[i], point, listens, out) || under;
    } else {
        under = object.hitsPoint(point);
    }
    if (under && listens(object)) out.push_back(object.shared_from_this());
    return under;
}

}  // namespace

std::vector<std::shared_ptr<Object>> objectsAt(Group& root, Vec2 contentPoint,
                                               const std::function<bool(const Object&)>& listens) {
    std::vector<std::shared_ptr<Object>> out;
    collect(root, contentPoint, listens, out);
    return out;
}

}  // namespace ost::platform
