#pragma once
// Parsed skeleton data: the setup pose (bones, slots), skins with their attachments, and animations. One parsed copy
// is shared by every view of the same skeleton file; only a `Skeleton` (the posed instance) is per view.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/geometry.hpp"
#include "base/json.hpp"
#include "platform/render/draw_context.hpp"
#include "platform/skeleton/atlas.hpp"

namespace ost::platform {

struct BoneData {
    std::string name;
    int parent = -1;  ///< index of the parent bone, -1 for a root; parents come before their children
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    std::string attachment;  ///< the attachment shown in the setup pose, "" for none
    BlendMode blend = BlendMode::Normal;
};

enum class AttachmentKind { Region, Mesh, Clipping, Other };

/// One attachment of a skin. Which fields count depends on `kind`; all positions are in the bone's coordinates.
struct Attachment {
    AttachmentKind kind = AttachmentKind::Other;
    std::string name;
    std::string type;  ///< the kind as the file names it ("region", "mesh", "clipping", "point", ...)
    Color color;
    const AtlasRegion* region = nullptr;  ///< region and mesh: where the picture comes from
    // Region: the picture's centre, rotation, scale and size.
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    /// Mesh: vertex positions; clipping: the polygon. x, y pairs.
    std::vector<float> vertices;
    /// Mesh: page texture coordinates, one pair per vertex (already mapped from the region's 0..1 units).
    std::vector<float> uvs;
    std::vector<std::uint32_t> triangles;  ///< mesh: vertex indices three by three
    int endSlot = -1;                      ///< clipping: the last slot clipped, -1 for all that follow
};

/// Attachments by slot and name.
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void set(int slot, const std::string& name, std::shared_ptr<Attachment> attachment) {
        attachments_[{slot, name}] = std::move(attachment);
    }
    /// The attachment, or null.
    const Attachment* find(int slot, const std::string& name) const {
        const auto it = attachments_.find({slot, name});
        return it == attachments_.end() ? nullptr : it->second.get();
    }

private:
    std::string name_;
    std::map<std::pair<int, std::string>, std::shared_ptr<Attachment>> attachments_;
};

enum class Curve { Linear, Stepped };

/// A key of a numeric timeline: `a` is the angle, x or red; `b` is y; colours keep all four channels.
struct Key {
    double time = 0;
    double a = 0, b = 0;
    Color color;
    Curve curve = Curve::Linear;  ///< how the value goes from this key to the next
};

struct BoneTimeline {
    enum class Type { Rotate, Translate, Scale };
    Type type = Type::Rotate;
    int bone = 0;
    std::vector<Key> keys;  ///< ordered by time
};

struct ColorTimeline {
    int slot = 0;
    std::vector<Key> keys;
};

struct AttachmentKey {
    double time = 0;
    std::string name;  ///< "" hides the slot's attachment
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

struct SkeletonAnimation {
    std::string name;
    double duration = 0;  ///< seconds: the time of the last key
    std::vector<BoneTimeline> bones;
    std::vector<ColorTimeline> colors;
    std::vector<AttachmentTimeline> attachments;
};

struct SkeletonData {
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::shared_ptr<Skin>> skins;
    std::shared_ptr<Skin> defaultSkin;  ///< the skin called "default"; always present, perhaps empty
    std::vector<SkeletonAnimation> animations;
    /// The atlas that the attachments' regions point into; kept alive with the data.
    std::shared_ptr<TextureAtlas> atlas;

    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    std::shared_ptr<Skin> findSkin(std::string_view name) const;
    const SkeletonAnimation* findAnimation(std::string_view name) const;
};

/// Builds skeleton data from a decoded skeleton document. Lengths and positions are multiplied by `scale`. Throws
/// SkeletonError for a document that is not a skeleton: a missing parent bone or slot bone, a region that the atlas
/// lacks, a triangle that names a vertex past the end.
std::shared_ptr<SkeletonData> readSkeletonJson(const json::value& document, std::shared_ptr<TextureAtlas> atlas,
                                               double scale = 1);

/// A colour written "RRGGBBAA" or "RRGGBB"; nullopt for any other text.
std::optional<Color> parseColor(std::string_view hex);

}  // namespace ost::platform
