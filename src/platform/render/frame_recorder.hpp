#pragma once
// What a frame draws, written down instead of sent to GL, so that a frame that would draw exactly what the frame on
// screen shows can be left out, and sent to the renderer otherwise.
//
// The recorder answers the drawing objects' questions (the alpha in force, the visible area, the time) as the
// renderer would at the same point, so that the objects draw the same triangles whether they draw into it or into
// the renderer directly. A frame equals another when it makes the same calls with the same vertices, the same
// textures (the same pictures, not only the same GL names: a texture made anew has a new key) and effects of the
// same kind and parameters; when an object asked for the time, the times must agree too, and an effect that reads
// the time changes its picture whenever the time moves.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/render/draw_context.hpp"

namespace ost::platform {

struct RenderTarget;
class KeptLayer;

class FrameRecorder final : public DrawContext {
public:
    /// Starts a new recording for a target of `width` x `height` pixels that shows the content rectangle `content`.
    /// `maxTextureSize` bounds an effect's picture as the renderer bounds it.
    void begin(int width, int height, const Rect& content, double timeMs, int maxTextureSize);
    /// What a frame draws differently from the frame before it.
    struct Changes {
        bool any = false;    ///< something is drawn differently
        bool whole = false;  ///< the calls, a clip, an effect's parameters, the target or an asked time changed
        /// Otherwise: content areas that together cover every changed triangle, before and now.
        std::vector<Rect> areas;
        void add(const Rect& area);
    };
    /// How this recording differs from `before`. Where only triangles differ (they moved, changed colour, picture
    /// or shape), an alpha or a mask changed, an object with an effect moved or an effect reads the time, what lies
    /// outside `areas` is drawn exactly as before; a changed triangle inside an effect changes the effect's whole
    /// picture.
    Changes changesSince(const FrameRecorder& before) const;
    /// The same, written into `into`, whose areas keep their storage from one frame to the next.
    void changesSince(const FrameRecorder& before, Changes& into) const;
    /// Whether this recording draws exactly what `other` draws, on a target of the same size.
    bool drawsTheSameAs(const FrameRecorder& other) const { return !changesSince(other).any; }
    /// Makes the recorded calls on `to`, in their order. The textures and effects recorded must still be alive: a
    /// recording is replayed in the frame that made it. With `only`, triangles and effects that lie wholly outside
    /// that content area are left out (what is drawn within it is the same).
    void replay(DrawContext& to, const Rect* only = nullptr, std::size_t from = 0) const;
    /// Whether the recorded calls leave every pixel of the target opaque, whatever it held: one of them, outside
    /// every push, is a covering call (see `Call::covers`) or the quad of a kept layer whose drawing does so, over
    /// the centre of every pixel.
    bool paintsEveryPixel() const;
    /// Where a part of this drawing may start from a kept layer's picture copied in, instead of its clear and the
    /// calls before `from`: the layer whose quad is call `from - 1`, outside every push and over every pixel of the
    /// target, when the layer paints every pixel (nothing beneath shows), or when that quad is the first call and
    /// the target is cleared to clear pixels (a picture drawn normally over clear pixels leaves its own pixels, and
    /// it is clear wherever its drawing does not reach). Null when there is none.
    KeptLayer* copiedLayer(bool overClearPixels, std::size_t& from) const;
    /// Whether every push was popped.
    bool balanced() const { return depth_ == 0; }
    /// Leaves out the calls that opaque calls drawn after them hide: when the covering calls (see `Call::covers`)
    /// from some call on paint every pixel of the target, nothing drawn before that call shows, whatever it is, and
    /// the recording keeps that call and those after it (a full-screen screen's backdrop over a map that goes on
    /// moving). The kept layers that only the calls left out drew are drawn whole when they show again. Returns how
    /// many calls were left out; none while a push is open.
    std::size_t leaveOutHidden();
    /// Recorded calls, for tests.
    std::size_t calls() const { return calls_.size(); }
    /// The kept layers that this recording draws from their pictures, in their order (each once).
    const std::vector<std::shared_ptr<KeptLayer>>& layers() const { return layers_; }

    // DrawContext
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                       BlendMode blend) override;
    void pushAlpha(float alpha) override;
    void popAlpha() override;
    float alpha() const override { return alpha_.back(); }
    void pushClip(const Affine& toContent, const Rect& localRect) override;
    void popClip() override;
    void pushMask(const Texture& mask, const Affine& toContent, Size maskSize) override;
    void popMask() override;
    void pushEffect(const Effect& effect, const Rect& contentBounds, const Affine& unitFrame) override;
    void popEffect() override;
    Rect visibleContentRect() const override;
    double timeMs() const override;

    /// Records what `draw` draws into the layer's own recording, and here one quad of the layer's picture in its
    /// place when that picture can stand for it: the alpha in force is 1, no mask is in force, no effect is open,
    /// and every blend mode inside is normal unless `opaque` (whatever is drawn with another blend mode lies over
    /// opaque drawing of the layer's own). Otherwise what it drew is recorded here as it is.
    void drawLayer(KeptLayer& layer, bool opaque, const std::function<void(DrawContext&)>& draw);

private:
    /// Adds to `into` the areas where this recording differs from `before`; false when it differs wholly.
    bool compareWith(const FrameRecorder& before, Changes& into) const;
    enum class Op : std::uint8_t {
        Triangles,
        PushAlpha,
        PopAlpha,
        PushClip,
        PopClip,
        PushMask,
        PopMask,
        PushEffect,
        PopEffect,
        Layer
    };
    /// One call. Unused fields keep their defaults, so that two calls compare field by field.
    struct Call {
        Op op = Op::Triangles;
        BlendMode blend = BlendMode::Normal;
        float alpha = 1;
        const Texture* texture = nullptr;
        const Effect* effect = nullptr;
        const void* definition = nullptr;  ///< a custom effect's definition
        std::uint32_t textureId = 0;       ///< 1 + the texture's place in `textures_`, 0 for none
        double reach = 0;                  ///< how far an effect's picture reaches beyond its object
        bool timed = false;                ///< an effect that reads the time
        std::uint32_t end = 0;             ///< an effect's push: where its pop is (not compared)
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        std::uint32_t effectState = 0;  ///< where the effect's parameters start in `effectValues_`
        std::uint32_t layer = 0;        ///< a layer's quad: 1 + the layer's place in `layers_`
        std::uint64_t version = 0;      ///< a layer's quad: the layer's drawing it shows (not compared)
        /// Triangles that fill their bounds with opaque pixels whatever lies beneath (not compared): an opaque
        /// picture or colour in one quad, drawn normally outside every alpha, clip, mask and effect.
        bool covers = false;
        Affine transform;
        Rect rect;  ///< a clip's rectangle, an effect's object bounds, triangles' bounds
        Size size;
    };
    /// A texture as it was drawn: its object and its GL name. While a recording holds `life`, no other texture can
    /// share it, so the same `life` is the same picture (a picture made anew at the same address has another);
    /// a texture that no shared pointer owns is told apart by its key (a new picture has a new key).
    struct TextureId {
        const Texture* texture = nullptr;
        std::uint32_t glName = 0;
        std::weak_ptr<const Texture> life;
        bool owned = false;  ///< `life` came from a shared pointer
        std::string key;     ///< only for a texture without one
        bool operator==(const TextureId& other) const;
    };
    /// The area drawn into, as the renderer's target: its pixels and the content it shows.
    struct Target {
        int width = 1, height = 1;
        Rect content{0, 0, 1, 1};
    };
    struct EffectFrame {
        Target saved;
        std::vector<Rect> savedClips;
    };

    /// The pixels that a covering call (see `Call::covers`) paints whatever lies beneath, and where it stands.
    struct Cover {
        std::size_t call;
        int x0, y0, x1, y1;
    };
    /// Marks a kept layer's picture, and those of the layers that it draws from theirs, to be drawn whole when next
    /// brought up to date: while nothing of it shows, where its drawing changes is not gathered.
    static void drawWholeWhenShown(KeptLayer& layer);
    /// Notes in `covers_` the covering calls that stand as they stood in `before`.
    void findCovers(const FrameRecorder& before) const;
    /// What shows of a change at `area` made by call `call`: the area less the sides of it that covers drawn after
    /// the call hide (a pixel of the area's edge may stay), empty when they hide it wholly.
    Rect unhidden(const Rect& area, std::size_t call) const;
    /// Whether two calls of two recordings are the same call with the same arguments (vertices aside).
    bool sameCall(const Call& a, const FrameRecorder& other, const Call& b) const;
    bool sameTriangles(const Call& a, const FrameRecorder& other, const Call& b) const;
    /// What is drawn from the alpha or mask pushed by call `push` until its pop.
    Rect spanBounds(std::size_t push) const;
    /// What an effect's picture covers: its object's bounds and the effect's reach beyond them.
    static Rect reached(const Call& effect);
    std::uint32_t noteTexture(const Texture* texture);
    /// Draws a layer's quad with its picture, or records it again into another recording.
    void replayLayer(const Call& layerQuad, DrawContext& to) const;
    /// Records the quad of a layer's picture over `area`, which holds the layer's drawing `version`.
    void noteLayer(const std::shared_ptr<KeptLayer>& layer, const Rect& area, std::uint64_t version);
    /// What the recorded calls cover, in content coordinates.
    Rect drawnBounds() const;
    /// Where on the target the recorded calls may touch pixels: squares of `tile` pixels, joined into rectangles on
    /// the target's pixel grid (content coordinates). A picture of this drawing stays clear outside them. Returns
    /// the pixels that they cover.
    std::uint64_t coveredTiles(int tile, std::vector<Rect>& into) const;
    /// How a call changes the depth of pushes not popped.
    static int depthChange(Op op);
    /// Whether a box in content coordinates holds the centre of every pixel of the target.
    bool spansTarget(double x0, double y0, double x1, double y1) const;
    /// Whether every triangle recorded blends normally.
    bool blendsNormally() const;

    std::vector<Call> calls_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<TextureId> textures_;
    std::vector<double> effectValues_;
    double timeMs_ = 0;
    mutable bool askedTime_ = false;
    int maxTextureSize_ = 4096;
    /// `coveredTiles`' storage, kept between calls: the marked tiles, and the runs of them that rectangles end in.
    struct TileRun {
        int c0, c1, rowEnd;
    };
    mutable std::vector<std::uint8_t> tiles_;
    mutable std::vector<TileRun> tileRuns_;
    mutable std::vector<Cover> covers_;  ///< `findCovers`' storage
    /// A box of whole pixels, half open.
    struct PixelBox {
        int x0, y0, x1, y1;
    };
    std::vector<PixelBox> uncovered_, uncoveredNext_;  ///< `leaveOutHidden`'s storage
    std::vector<std::uint32_t> layerPlaces_;           ///< `leaveOutHidden`'s storage
    Target target_;
    std::vector<float> alpha_{1.f};
    std::vector<Rect> clips_;  ///< the visible area within every clip so far
    std::vector<EffectFrame> effects_;
    std::vector<std::uint32_t> openEffects_;  ///< the pushes of the effects still open
    std::vector<std::shared_ptr<KeptLayer>> layers_;
    int depth_ = 0;  ///< pushes not popped yet
    int masks_ = 0;  ///< masks in force
};

/// A picture of a subtree's drawing kept between frames (see `CachedGroup`): the subtree is recorded every frame,
/// and where its drawing differs from the last frame's, the renderer draws that part of the picture again. The
/// picture covers the whole target, pixel for pixel, so that its quad lands on the target's pixels one to one.
class KeptLayer : public std::enable_shared_from_this<KeptLayer> {
public:
    KeptLayer();
    ~KeptLayer();
    KeptLayer(const KeptLayer&) = delete;
    KeptLayer& operator=(const KeptLayer&) = delete;

    /// Times the picture was drawn again wholly, and in part.
    std::uint64_t picturesDrawn() const { return picturesDrawn_; }
    std::uint64_t picturesDrawnInPart() const { return picturesDrawnInPart_; }
    /// The pixels of the picture drawn again, added up.
    std::uint64_t pixelsDrawn() const { return pixelsDrawn_; }
    /// The pixels of the target that the picture's quads cover, where the latest drawing may have reached.
    std::uint64_t coveredPixels() const { return coveredPixels_; }
    /// The parts of the picture drawn again that began from another kept picture's pixels copied in.
    std::uint64_t partsCopied() const { return partsCopied_; }

private:
    friend class FrameRecorder;
    friend class Renderer;

    /// The latest recording of the layer's drawing, and the one before it (drawn into next).
    std::unique_ptr<FrameRecorder> latest_, scratch_;
    bool recorded_ = false;
    std::uint64_t version_ = 0;           ///< raised whenever the drawing changes
    FrameRecorder::Changes lastChanges_;  ///< how the latest drawing differs from the one before
    /// What the latest drawing covers and whether it blends normally throughout, found again only when it changed.
    Rect bounds_;
    bool blendsNormally_ = true;
    /// Where the picture may hold anything but clear pixels (found again with the bounds): its quad is drawn only
    /// there, since clear pixels of the picture leave the target beneath as it was.
    std::vector<Rect> covered_;
    std::uint64_t coveredPixels_ = 0;
    /// Where the picture differs from the latest drawing: everywhere, or within these content areas.
    bool stale_ = true;
    std::vector<Rect> staleAreas_;
    std::unique_ptr<RenderTarget> target_;
    TexturePtr picture_;
    Rect pictureContent_;  ///< the content that the picture's pixels show
    std::uint64_t picturesDrawn_ = 0, picturesDrawnInPart_ = 0, pixelsDrawn_ = 0, partsCopied_ = 0;
};

}  // namespace ost::platform
