#pragma once
// A posed skeleton: one instance of shared skeleton data, with its own bone transforms, slot colours, attachments
// and skin. Skeleton space has y pointing up; a view that draws on screen sets `scaleY` to -1.

#include <memory>
#include <string_view>
#include <vector>

#include "base/geometry.hpp"
#include "platform/skeleton/skeleton_data.hpp"

namespace ost::platform {

struct Bone {
    const BoneData* data = nullptr;
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  ///< local pose, relative to the parent
    Affine world;  ///< from the bone's coordinates to the skeleton's drawing coordinates
};

struct Slot {
    const SlotData* data = nullptr;
    Color color;
    const Attachment* attachment = nullptr;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<SkeletonData> data);

    const std::shared_ptr<SkeletonData>& data() const { return data_; }

    // Placement of the whole skeleton, applied above the root bones.
    double x = 0, y = 0, scaleX = 1, scaleY = 1;
    Color color;

    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    /// Slot indices in drawing order, the first drawn first.
    const std::vector<int>& drawOrder() const { return drawOrder_; }

    void setToSetupPose();
    void setBonesToSetupPose();
    /// Colours, draw order and attachments as the setup pose names them (through the current skin).
    void setSlotsToSetupPose();

    /// Changes the skin. Slots that show an attachment of the old skin (or none of a name the new skin has) take the
    /// new skin's attachment of the same name at once. Throws SkeletonError for a skin the data lacks.
    void setSkin(std::string_view name);
    const Skin* skin() const { return skin_.get(); }
    /// The attachment `name` of a slot: from the current skin, else the default skin; null when neither has it.
    const Attachment* attachment(int slot, const std::string& name) const;
    /// Shows attachment `name` on the slot ("" shows none). Throws SkeletonError when no skin has it.
    void setAttachment(std::string_view slotName, const std::string& name);

    /// Computes every bone's world transform from the local poses, parents first.
    void updateWorldTransform();

private:
    std::shared_ptr<SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;
    std::shared_ptr<Skin> skin_;
};

/// The world positions of an attachment's points (4 corners of a region, every vertex of a mesh or clipping
/// polygon) as x, y pairs. Region corners run bottom-left, top-left, top-right, bottom-right in skeleton space.
void computeWorldVertices(const Attachment& attachment, const Bone& bone, std::vector<float>& out);

/// The page texture coordinates of a region attachment's corners, in the order of `computeWorldVertices`.
void regionUVs(const AtlasRegion& region, std::vector<float>& out);

}  // namespace ost::platform
