/*
 * Holds the changeable pose of one skeleton over shared data and turns it into drawable points.
 * The setup, skin and attachment methods choose what each slot shows, while `updateWorldTransform`
 * turns local bone values into world transforms. `computeWorldVertices` reads those transforms, so
 * it must come after that call whenever a bone or the skeleton's placement has changed.
 */
#include "platform/skeleton/skeleton.hpp"

namespace ost::platform {

namespace {
// Skeleton space has y up and counter-clockwise angles; Affine::rotate turns clockwise on a y-down screen, which is
// the same turn seen in y-up space, so a positive angle here is counter-clockwise on the drawing once flipped.
Affine localOf(double x, double y, double rotation, double scaleX, double scaleY) {
    // The rightmost factor acts first: a point is scaled, then rotated, then moved, so the offset
    // is not affected by the item's own scale or rotation.
    return Affine::translate({x, y}) * Affine::rotate(rotation) * Affine::scale(scaleX, scaleY);
}
}  // namespace

Skeleton::Skeleton(std::shared_ptr<SkeletonData> data) : data_(std::move(data)) {
    bones_.resize(data_->bones.size());
    // Bones and slots point into the vectors of the shared data. `data_` keeps those alive, but
    // they must not grow or shrink while a skeleton uses them.
    for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data_->bones[i];
    slots_.resize(data_->slots.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->slots[i];
    // Has to come last, since it reads the setup values through the pointers set above.
    setToSetupPose();
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (auto& b : bones_) {
        const auto& d = *b.data;
        b.x = d.x, b.y = d.y, b.rotation = d.rotation, b.scaleX = d.scaleX, b.scaleY = d.scaleY;
    }
}

void Skeleton::setSlotsToSetupPose() {
    // Cleared because the loop appends; a second call would otherwise list each slot twice.
    drawOrder_.clear();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        auto& s = slots_[i];
        s.color = s.data->color;
        s.attachment = s.data->attachment.empty() ? nullptr : attachment(int(i), s.data->attachment);
        drawOrder_.push_back(int(i));
    }
}

void Skeleton::setSkin(std::string_view name) {
    // Looked up before any slot changes, so an unknown name leaves the skeleton as it was.
    auto next = data_->findSkin(name);
    if (!next) throw SkeletonError("skeleton has no skin \"" + std::string(name) + "\"");
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        auto& s = slots_[i];
        // The name the slot shows now, or its setup name when nothing was found for it before.
        const std::string& shown = s.attachment ? s.attachment->name : s.data->attachment;
        if (shown.empty()) continue;
        // The new skin wins whenever it has the shown name, even over an attachment that came from
        // the default skin.
        if (const auto* a = next->find(int(i), shown)) {
            s.attachment = a;
        } else if (!s.attachment || (skin_ && skin_->find(int(i), shown) == s.attachment)) {
            // Reached when the slot was empty or showed the old skin's attachment. The default
            // skin may lack the name too, which leaves the slot empty.
            s.attachment = data_->defaultSkin->find(int(i), shown);
        }
    }
    // Assigned last because the loop compares against the old skin.
    skin_ = std::move(next);
}

const Attachment* Skeleton::attachment(int slot, const std::string& name) const {
    if (skin_)
        if (const auto* a = skin_->find(slot, name)) return a;
    return data_->defaultSkin->find(slot, name);
}

void Skeleton::setAttachment(std::string_view slotName, const std::string& name) {
    const int slot = data_->findSlot(slotName);
    if (slot < 0) throw SkeletonError("skeleton has no slot \"" + std::string(slotName) + "\"");
    if (name.empty()) {
        slots_[std::size_t(slot)].attachment = nullptr;
        return;
    }
    // Resolved before the slot is written, so a failed lookup keeps the present attachment.
    const auto* a = attachment(slot, name);
    if (!a) throw SkeletonError("slot \"" + std::string(slotName) + "\" has no attachment \"" + name + "\"");
    slots_[std::size_t(slot)].attachment = a;
}

void Skeleton::updateWorldTransform() {
    const Affine root = localOf(x, y, 0, scaleX, scaleY);
    for (auto& b : bones_) {
        // Reads the parent's result from this same pass, so a parent must stand before its
        // children in the bone list; otherwise a child would follow the parent's previous
        // transform.
        const Affine& parent = b.data->parent < 0 ? root : bones_[std::size_t(b.data->parent)].world;
        b.world = parent * localOf(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
    }
}

void computeWorldVertices(const Attachment& a, const Bone& bone, std::vector<float>& out) {
    out.clear();
    const auto put = [&out](Vec2 p) {
        out.push_back(float(p.x));
        out.push_back(float(p.y));
    };
    if (a.kind == AttachmentKind::Region) {
        const Affine t = bone.world * localOf(a.x, a.y, a.rotation, a.scaleX, a.scaleY);
        const double w = a.width / 2, h = a.height / 2;
        // A region is centred on its own origin: a width of 10 runs from -5 to 5.
        for (const Vec2 corner : {Vec2{-w, -h}, Vec2{-w, h}, Vec2{w, h}, Vec2{w, -h}}) put(t.apply(corner));
        return;
    }
    // These points are already in bone space, so the attachment's own offset, rotation and scale
    // are not applied.
    for (std::size_t i = 0; i + 1 < a.vertices.size(); i += 2)
        put(bone.world.apply(Vec2{a.vertices[i], a.vertices[i + 1]}));
}

// Pairs follow the corner order of `computeWorldVertices`, so the two must change together.
void regionUVs(const AtlasRegion& r, std::vector<float>& out) {
    // The picture's top row (v) is the attachment's top edge, which is up in skeleton space.
    out = {r.u, r.v2, r.u, r.v, r.u2, r.v, r.u2, r.v2};
}

}  // namespace ost::platform
