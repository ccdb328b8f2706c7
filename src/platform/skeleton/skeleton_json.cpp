// Reads the skeleton document into SkeletonData. The document is first read leniently into plain structs that mirror
// the file, then checked and linked (names to indices, regions to the atlas) here.

#include <algorithm>
#include <charconv>

#include "platform/skeleton/skeleton_data.hpp"

namespace ost::platform::skeletonfile {

// Mirrors one bone entry of the file. An empty `parent` marks a root, because `Reader::bones`
// looks a parent up only when the text is non-empty.
struct Bone {
    std::string name, parent;
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};
JSON_FIELDS(Bone, name, parent, x, y, rotation, scaleX, scaleY, length)

struct Slot {
    // The bone and attachment are still names here. The default colour and blend must stay texts
    // that `parseColor` and `parseBlend` accept, since they go through the same checks as texts
    // from the file.
    std::string name, bone, attachment, color = "ffffffff", blend = "normal";
};
JSON_FIELDS(Slot, name, bone, attachment, color, blend)

struct Attachment {
    // An empty `path` means that the attachment's own name is the atlas region name. An empty
    // `end` means that a clipping attachment names no last slot.
    std::string type = "region", path, color = "ffffffff", end;
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    std::vector<double> vertices, uvs;
    // Signed and wide on purpose: a negative or huge index arrives unchanged, so `Reader::mesh`
    // can refuse it before narrowing to 32 bits.
    std::vector<std::int64_t> triangles;
};
JSON_FIELDS(Attachment, type, path, color, end, x, y, rotation, scaleX, scaleY, width, height, vertices, uvs, triangles)

struct Skin {
    std::string name;
    std::map<std::string, std::map<std::string, Attachment>> attachments;  ///< slot name -> attachment name -> it
};
JSON_FIELDS(Skin, name, attachments)

struct Key {
    double time = 0;
    // Optional because the value for a missing x or y depends on the timeline: 0 for a
    // translation, 1 for a scale. One default in this struct could not serve both.
    std::optional<double> angle, x, y;
    std::string color = "ffffffff", curve = "linear";
    std::optional<std::string> name;
};
JSON_FIELDS(Key, time, angle, x, y, color, curve, name)

struct BoneTimelines {
    std::vector<Key> rotate, translate, scale;
};
JSON_FIELDS(BoneTimelines, rotate, translate, scale)

struct SlotTimelines {
    std::vector<Key> color, attachment;
};
JSON_FIELDS(SlotTimelines, color, attachment)

struct Animation {
    // Keyed by bone name, so the timelines built from this map come out in name order, not in bone
    // index order.
    std::map<std::string, BoneTimelines> bones;
    std::map<std::string, SlotTimelines> slots;
};
JSON_FIELDS(Animation, bones, slots)

struct Document {
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Skin> skins;
    std::map<std::string, Animation> animations;
};
JSON_FIELDS(Document, bones, slots, skins, animations)

}  // namespace ost::platform::skeletonfile

namespace ost::platform {

namespace {

namespace file = skeletonfile;

// Being `[[noreturn]]`, it can end a function that returns a value, as in `parseBlend` and
// `colorOf`, without a dummy return after it.
[[noreturn]] void fail(const std::string& what) { throw SkeletonError("skeleton: " + what); }

// An empty name counts as normal. An unknown name is an error here, unlike an unknown attachment
// type, which `kindOf` accepts as `Other`.
BlendMode parseBlend(const std::string& name) {
    if (name == "normal" || name.empty()) return BlendMode::Normal;
    if (name == "additive") return BlendMode::Add;
    if (name == "multiply") return BlendMode::Multiply;
    if (name == "screen") return BlendMode::Screen;
    fail("unknown blend mode \"" + name + "\"");
}

// `where` goes only into the error text, so that a bad colour can be found in the file.
Color colorOf(const std::string& hex, const std::string& where) {
    if (auto c = parseColor(hex)) return *c;
    fail("bad colour \"" + hex + "\" in " + where);
}

AttachmentKind kindOf(const std::string& type) {
    if (type == "region") return AttachmentKind::Region;
    if (type == "mesh") return AttachmentKind::Mesh;
    if (type == "clipping") return AttachmentKind::Clipping;
    return AttachmentKind::Other;  // point, bounding box, path and anything newer: loaded, never drawn
}

// Checks the file structs and links them into `data_`, turning names into indices. It holds a
// reference, so the data must outlive the reader. A failure throws midway and leaves `data_`
// partly filled, so the data must not be used after an exception.
class Reader {
public:
    Reader(SkeletonData& data, double scale) : data_(data), scale_(scale) {}

    void bones(const std::vector<file::Bone>& bones) {
        if (bones.empty()) fail("no bones");
        for (const auto& b : bones) {
            if (b.name.empty()) fail("a bone without a name");
            // `findBone` returns the first match, so a second bone of the same name could never be
            // reached by a slot, a child or an animation.
            if (data_.findBone(b.name) >= 0) fail("bone \"" + b.name + "\" twice");
            // Only lengths and positions take the scale; angles and scale factors do not depend on
            // the unit. With scale 0.5, a bone at x 40 with rotation 30 is stored at x 20, still
            // with rotation 30.
            BoneData d{b.name, -1, b.x * scale_, b.y * scale_, b.rotation, b.scaleX, b.scaleY, b.length * scale_};
            if (!b.parent.empty()) {
                // The search sees only bones already added, so a parent listed later, or a bone
                // naming itself, counts as missing. This is what keeps every parent index below
                // its child's: for root, arm, hand in that order, a hand with parent arm gets 1.
                d.parent = data_.findBone(b.parent);
                if (d.parent < 0) fail("bone \"" + b.name + "\" names a missing parent \"" + b.parent + "\"");
            }
            data_.bones.push_back(std::move(d));
        }
    }

    void slots(const std::vector<file::Slot>& slots) {
        for (const auto& s : slots) {
            if (s.name.empty()) fail("a slot without a name");
            if (data_.findSlot(s.name) >= 0) fail("slot \"" + s.name + "\" twice");
            const int bone = data_.findBone(s.bone);
            if (bone < 0) fail("slot \"" + s.name + "\" names a missing bone \"" + s.bone + "\"");
            // The attachment name is stored unchecked, since the skins that could hold it are read
            // after the slots.
            data_.slots.push_back(
                {s.name, bone, colorOf(s.color, "slot " + s.name), s.attachment, parseBlend(s.blend)});
        }
    }

    void skins(const std::vector<file::Skin>& skins) {
        for (const auto& s : skins) {
            if (s.name.empty()) fail("a skin without a name");
            if (data_.findSkin(s.name)) fail("skin \"" + s.name + "\" twice");
            auto skin = std::make_shared<Skin>(s.name);
            for (const auto& [slotName, byName] : s.attachments) {
                const int slot = data_.findSlot(slotName);
                if (slot < 0) fail("skin \"" + s.name + "\" names a missing slot \"" + slotName + "\"");
                for (const auto& [name, a] : byName) skin->set(slot, name, attachment(name, a));
            }
            data_.skins.push_back(skin);
            // `defaultSkin` and the entry in `skins` are the same object, so an attachment set
            // through one is found through the other.
            if (s.name == "default") data_.defaultSkin = skin;
        }
        // Keeps `defaultSkin` non-null for code that uses it without a check, such as
        // `SkeletonView::changeAttachment`. The empty skin also joins `skins`, so
        // `findSkin("default")` succeeds for every document.
        if (!data_.defaultSkin) {
            data_.defaultSkin = std::make_shared<Skin>("default");
            data_.skins.push_back(data_.defaultSkin);
        }
    }

    void animations(const std::map<std::string, file::Animation>& animations) {
        for (const auto& [name, a] : animations) data_.animations.push_back(animation(name, a));
    }

private:
    // Fills the fields common to all kinds, then only those that the kind uses. The name must be
    // set before `mesh` runs, because `mesh` takes it from `out` for the region lookup and its
    // messages.
    std::shared_ptr<Attachment> attachment(const std::string& name, const file::Attachment& a) {
        auto out = std::make_shared<Attachment>();
        out->name = name, out->type = a.type, out->kind = kindOf(a.type);
        out->color = colorOf(a.color, "attachment " + name);
        switch (out->kind) {
            case AttachmentKind::Region:
                out->region = region(name, a);
                out->x = a.x * scale_, out->y = a.y * scale_, out->rotation = a.rotation;
                out->scaleX = a.scaleX, out->scaleY = a.scaleY, out->width = a.width * scale_;
                out->height = a.height * scale_;
                break;
            case AttachmentKind::Mesh:
                mesh(*out, a);
                break;
            case AttachmentKind::Clipping:
                out->vertices = scaled(a.vertices, name);
                // Three points are six numbers. Odd counts were already refused by `scaled`, so 6
                // is the smallest size that passes.
                if (out->vertices.size() < 6) fail("clipping \"" + name + "\" needs at least three points");
                // Assigns and tests in one step. With no `end` the index stays -1, which means
                // that all following slots are clipped; a name that is not found also gives -1 and
                // must fail, or it would be taken for that case.
                if (!a.end.empty() && (out->endSlot = data_.findSlot(a.end)) < 0)
                    fail("clipping \"" + name + "\" ends at a missing slot \"" + a.end + "\"");
                break;
            case AttachmentKind::Other:
                break;
        }
        return out;
    }

    // Never returns null: a missing atlas is treated like a missing region, so drawing code may
    // use the region of a region or mesh attachment unchecked. The pointer leads into the atlas,
    // which `data_.atlas` keeps alive.
    const AtlasRegion* region(const std::string& name, const file::Attachment& a) {
        const std::string& path = a.path.empty() ? name : a.path;
        const AtlasRegion* r = data_.atlas ? data_.atlas->findRegion(path) : nullptr;
        if (!r) fail("region \"" + path + "\" is not in the atlas");
        return r;
    }

    void mesh(Attachment& out, const file::Attachment& a) {
        out.region = region(out.name, a);
        out.vertices = scaled(a.vertices, out.name);
        // `scaled` has already ensured an even vertex count, so equal sizes also make `uvs[i + 1]`
        // below a valid access.
        if (a.uvs.size() != a.vertices.size()) fail("mesh \"" + out.name + "\" needs one uv pair per vertex");
        const auto& r = *out.region;
        for (std::size_t i = 0; i < a.uvs.size(); i += 2) {  // region units to page units
            // Interpolates between the region's edges on the page. For a region from u 0.25 to u2
            // 0.75, a file value of 0.5 becomes 0.25 + 0.5 * 0.5 = 0.5, and 1 becomes 0.75.
            out.uvs.push_back(float(r.u + a.uvs[i] * (r.u2 - r.u)));
            out.uvs.push_back(float(r.v + a.uvs[i + 1] * (r.v2 - r.v)));
        }
        const auto count = std::int64_t(out.vertices.size() / 2);
        if (a.triangles.size() % 3 != 0) fail("mesh \"" + out.name + "\" has a partial triangle");
        for (const auto t : a.triangles) {
            // Must come before the cast, which would turn -1 into 4294967295. With four vertices,
            // indices 0 to 3 pass and 4 fails.
            if (t < 0 || t >= count) fail("mesh \"" + out.name + "\" names vertex " + std::to_string(t));
            out.triangles.push_back(std::uint32_t(t));
        }
    }

    std::vector<float> scaled(const std::vector<double>& xy, const std::string& name) const {
        if (xy.size() % 2 != 0) fail("\"" + name + "\" has an odd number of coordinates");
        std::vector<float> out;
        out.reserve(xy.size());
        for (const double v : xy) out.push_back(float(v * scale_));
        return out;
    }

    static Curve curveOf(const file::Key& k) {
        if (k.curve == "stepped") return Curve::Stepped;
        if (k.curve == "linear" || k.curve.empty()) return Curve::Linear;
        fail("unknown curve \"" + k.curve + "\"");
    }

    // A stable sort, so keys with equal times keep their order in the file. The `auto` parameter
    // lets it serve both numeric and attachment keys.
    static void sortKeys(auto& keys) {
        std::stable_sort(keys.begin(), keys.end(), [](const auto& l, const auto& r) { return l.time < r.time; });
    }

    SkeletonAnimation animation(const std::string& name, const file::Animation& a) {
        SkeletonAnimation out{.name = name};
        // Raises the duration to the latest key of any timeline: a rotation ending at 1.2 and a
        // colour ending at 2.0 give 2.0. Without keys it stays 0.
        const auto note = [&out](const auto& keys) {
            for (const auto& k : keys) out.duration = std::max(out.duration, k.time);
        };
        for (const auto& [boneName, t] : a.bones) {
            const int bone = data_.findBone(boneName);
            if (bone < 0) fail("animation \"" + name + "\" names a missing bone \"" + boneName + "\"");
            // Handles all three bone timelines: `unset` replaces a missing x or y, and `k`
            // multiplies the result. Rotation reads `angle` instead of x, with 0 when it is
            // missing.
            const auto add = [&](BoneTimeline::Type type, const std::vector<file::Key>& keys, double unset, double k) {
                // No timeline is made from an empty list, so each stored one has at least one key.
                if (keys.empty()) return;
                BoneTimeline tl{type, bone, {}};
                for (const auto& key : keys) {
                    const double a0 =
                        type == BoneTimeline::Type::Rotate ? key.angle.value_or(0) : key.x.value_or(unset);
                    tl.keys.push_back({key.time, a0 * k, key.y.value_or(unset) * k, {}, curveOf(key)});
                }
                sortKeys(tl.keys);
                note(tl.keys);
                out.bones.push_back(std::move(tl));
            };
            add(BoneTimeline::Type::Rotate, t.rotate, 0, 1);
            // Only translations are lengths and take the scale: x 10 without y at scale 0.5 gives
            // (5, 0). In the scale timeline below, x 2 without y gives (2, 1), leaving the missing
            // axis unstretched.
            add(BoneTimeline::Type::Translate, t.translate, 0, scale_);
            add(BoneTimeline::Type::Scale, t.scale, 1, 1);
        }
        for (const auto& [slotName, t] : a.slots) {
            const int slot = data_.findSlot(slotName);
            if (slot < 0) fail("animation \"" + name + "\" names a missing slot \"" + slotName + "\"");
            if (!t.color.empty()) {
                ColorTimeline tl{slot, {}};
                for (const auto& k : t.color)
                    tl.keys.push_back({k.time, 0, 0, colorOf(k.color, "animation " + name), curveOf(k)});
                sortKeys(tl.keys);
                note(tl.keys);
                out.colors.push_back(std::move(tl));
            }
            if (!t.attachment.empty()) {
                AttachmentTimeline tl{slot, {}};
                // A key without a name becomes "", which hides the slot's attachment. These keys
                // carry no curve, so any curve text in them is not checked.
                for (const auto& k : t.attachment) tl.keys.push_back({k.time, k.name.value_or("")});
                sortKeys(tl.keys);
                note(tl.keys);
                out.attachments.push_back(std::move(tl));
            }
        }
        return out;
    }

    SkeletonData& data_;
    double scale_;
};

}  // namespace

std::optional<Color> parseColor(std::string_view hex) {
    if (hex.size() != 8 && hex.size() != 6) return std::nullopt;
    // Starts at 1 so that a six-digit text, which fills only three channels, comes out opaque:
    // "ff8000" gives 1, about 0.502, 0 and alpha 1.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned v = 0;
        const char* first = hex.data() + 2 * i;
        const auto [ptr, ec] = std::from_chars(first, first + 2, v, 16);
        // The pointer test demands that both characters are hex digits. For "1g" the parse
        // succeeds after one digit but stops early, and the text is refused.
        if (ec != std::errc{} || ptr != first + 2) return std::nullopt;
        channels[i] = float(v) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Returns complete data or throws; an exception drops the partly built copy.
std::shared_ptr<SkeletonData> readSkeletonJson(const json::value& document, std::shared_ptr<TextureAtlas> atlas,
                                               double scale) {
    if (!document.is_object()) fail("the document is not an object");
    file::Document doc;
    readJson(document, doc);
    auto data = std::make_shared<SkeletonData>();
    // Must be set before `reader.skins`, which looks up regions in it.
    data->atlas = std::move(atlas);
    Reader reader(*data, scale);
    // The order matters: slots look up bones, skins look up slots, and animations look up both.
    reader.bones(doc.bones);
    reader.slots(doc.slots);
    reader.skins(doc.skins);
    reader.animations(doc.animations);
    return data;
}

int SkeletonData::findBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return int(i);
    return -1;
}

int SkeletonData::findSlot(std::string_view name) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return int(i);
    return -1;
}

std::shared_ptr<Skin> SkeletonData::findSkin(std::string_view name) const {
    for (const auto& s : skins)
        if (s->name() == name) return s;
    return nullptr;
}

// The pointer leads into the `animations` vector, so it is valid only while the data lives and
// that vector is not changed.
const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace ost::platform
