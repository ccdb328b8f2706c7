#pragma once
// The display kind of a skeletal animation: a group that draws its skeleton's latest pose as batched triangles and
// offers the operations to choose animations and skins and to step, pause or pose them.
//
// What callers rely on:
// - Nothing is drawn until the first `show`, `play` or `redraw`; after `play` or `show` returns, the view's size is
//   the bounds of the drawn pose.
// - The skeleton's y axis points up; the view flips it, so the figure stands upright on screen.
// - Stepping (after `play`) advances by the stage's frame time times `speed` and redraws every frame, until
//   `setAnimation`, `removeAnimation`, `pauseAnumation` or removal. A caller that wants its own rhythm calls `advance`
//   and `redraw`.
// - The view holds one share of its skeleton data in the cache and gives it back when it is removed.
// - It is a plain group otherwise: it may be mirrored, masked and may hold children, drawn above the skeleton
//   (`anchorChildren` moves the children only, not the drawing).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/object.hpp"
#include "platform/skeleton/animation_state.hpp"
#include "platform/skeleton/clipper.hpp"
#include "platform/skeleton/skeleton.hpp"
#include "platform/skeleton/skeleton_cache.hpp"

namespace ost::platform {

/// One run of consecutive attachments that share a page, a tint and a blend mode.
struct SkeletonBatch {
    const AtlasPage* page = nullptr;
    Color tint;  ///< r, g, b already multiplied by a unless premultiplied
    BlendMode blend = BlendMode::Normal;
    std::vector<Vertex> vertices;  ///< in the view's coordinates; colours unused
    std::vector<std::uint32_t> indices;
};

class SkeletonView : public Group {
public:
    /// Reads (or shares) the skeleton data through `cache`; throws SkeletonError as `SkeletonCache::read` does.
    SkeletonView(Stage& stage, std::shared_ptr<SkeletonCache> cache, const SkeletonSource& source);
    /// A view without a skeleton, as a Ref to a removed view gives: it draws nothing and ignores every operation.
    explicit SkeletonView(Stage& stage);
    ~SkeletonView() override;

    /// Stops stepping as `removeAnimation` does, then sets the animation on the track; the drawing stays until `play`
    /// or `show`. Throws SkeletonError for an animation the skeleton lacks.
    void setAnimation(int track, std::string_view name, bool loop);
    /// Gives the skeleton the skin at once (a drawn view is redrawn). Throws SkeletonError for an unknown skin.
    void setSkin(std::string_view name);
    /// Stops stepping, poses at once (`show(0)`), then steps every frame.
    void play();
    /// Advances by `seconds` (the speed is not applied), poses and redraws; does not start stepping.
    void show(double seconds = 200);
    /// Stops stepping and forgets the last frame time, so the first step after `play` is 0.
    void removeAnimation();
    /// Stops stepping only (the name is spelled so).
    void pauseAnumation();
    bool isPlaying() const { return static_cast<bool>(stepping_); }

    void setSpeed(double k) { speed_ = k; }
    double speed() const { return speed_; }

    /// Advances the animation state by `seconds` and poses the skeleton, without redrawing.
    void advance(double seconds);
    /// Rebuilds the drawing from the skeleton's current pose.
    void redraw();

    /// Completion events of every track (a loop pass or the end of a one-shot animation).
    ListenerList<const TrackEvent&>& completed() { return state_.completed; }
    /// Calls `cb` once, at the next completion on any track; a later call replaces an earlier listener.
    void addOnCompleteListener(std::function<void()> cb);

    /// The slot shows a copy of its current attachment named `newName`; the copy joins the default skin of the
    /// shared data, so other views of the same file find it too. Throws SkeletonError for an unknown slot or a slot
    /// that shows nothing.
    void changeAttachment(std::string_view slotName, const std::string& newName);

    /// Draws untinted (slot and attachment colours ignored; alpha still applies).
    bool lockColor = false;
    /// When set, tint channels are not multiplied by the combined alpha.
    bool premultipliedAlpha = false;

    Skeleton& skeleton() { return skeleton_; }
    AnimationState& state() { return state_; }
    const std::string& jsonPath() const { return jsonPath_; }
    /// The runs of the latest redraw.
    const std::vector<SkeletonBatch>& batches() const { return batches_; }

    Size size() const override;
    Rect localBounds() const override;

protected:
    void drawSelf(DrawContext& ctx, const Affine& toContent) const override;

private:
    void stepFrame(double frameMs);
    void release();
    void drawSlot(int index);
    void flush();

    std::shared_ptr<SkeletonCache> cache_;
    std::string jsonPath_;
    bool released_ = false;
    Skeleton skeleton_;
    AnimationState state_;
    double speed_ = 1;
    Token stepping_;
    Token onComplete_;
    bool started_ = false;
    double lastCycle_ = 0;  ///< seconds

    bool drawn_ = false;
    std::vector<SkeletonBatch> batches_;
    Rect drawingBounds_;
    // Working state of a redraw, kept to reuse its memory.
    SkeletonBatch run_;
    bool runKeyed_ = false;
    SkeletonClipper clipper_;
    std::vector<float> worldVertices_, uvs_, clippedVertices_, clippedUVs_;
    std::vector<std::uint32_t> clippedTriangles_;
};

}  // namespace ost::platform
