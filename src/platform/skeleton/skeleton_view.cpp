/*
 * Poses a skeleton and turns the pose into batches of textured triangles. Time enters through
 * `stepFrame` or `show` and goes to `advance`, which updates the animation state, applies it and
 * computes world transforms. `redraw` then walks the draw order: `drawSlot` gathers geometry in
 * `run_`, and `flush` copies it to `batches_` when the page, tint or blend mode changes.
 * `drawSelf` reads only `batches_`, so a new pose stays invisible until a redraw. A view with a
 * cache holds one share of its data, which `release` returns once.
 */
#include "platform/skeleton/skeleton_view.hpp"

namespace ost::platform {

namespace {
// Two triangles that share the diagonal from corner 0 to corner 2, used for every region
// attachment.
constexpr std::uint32_t kQuadTriangles[6] = {0, 1, 2, 2, 3, 0};
}  // namespace

// The initialisers depend on the member order in the class: `cache_` before `skeleton_`, and
// `skeleton_` before `state_`. If the read throws, the destructor does not run, so no share is
// given back.
SkeletonView::SkeletonView(Stage& stage, std::shared_ptr<SkeletonCache> cache, const SkeletonSource& source)
    : Group(stage),
      cache_(std::move(cache)),
      jsonPath_(source.jsonPath),
      skeleton_(cache_->readSkeletonData(source)),
      state_(skeleton_.data()) {
    skeleton_.scaleY = -1;  // the skeleton's y axis points up, the screen's down
    onFinalize([this] { release(); });
}

namespace {
// Keeps the promise of parsed data that `defaultSkin` is non-null and listed in `skins`.
std::shared_ptr<SkeletonData> emptyData() {
    auto data = std::make_shared<SkeletonData>();
    data->defaultSkin = std::make_shared<Skin>("default");
    data->skins.push_back(data->defaultSkin);
    return data;
}
}  // namespace

// `cache_` stays null, and that is how the other methods recognise a view without a skeleton.
SkeletonView::SkeletonView(Stage& stage) : Group(stage), skeleton_(emptyData()), state_(skeleton_.data()) {}

SkeletonView::~SkeletonView() { release(); }

// Reached both on finalizing and from the destructor. `released_` lets only the first call remove
// a holder; a second one would take away the share of another view of the same file.
void SkeletonView::release() {
    pauseAnumation();
    if (released_ || !cache_) return;
    released_ = true;
    cache_->removeSkeletonData(jsonPath_);
}

void SkeletonView::setAnimation(int track, std::string_view name, bool loop) {
    removeAnimation();
    if (cache_) state_.setAnimation(track, name, loop);
}

void SkeletonView::setSkin(std::string_view name) {
    if (!cache_) return;
    skeleton_.setSkin(name);
    // A view that was never drawn stays blank. The redraw does not advance time, so the animation
    // keeps its position.
    if (drawn_) redraw();
}

void SkeletonView::play() {
    removeAnimation();
    show(0);
    // The pose is drawn in any case, but a view that no longer exists or has no cache gets no
    // frame callback.
    if (!exists() || !cache_) return;
    stepping_ = stage().everyFrame.add([this](double ms) { stepFrame(ms); }, owner());
}

void SkeletonView::show(double seconds) {
    advance(seconds);
    redraw();
}

void SkeletonView::removeAnimation() {
    pauseAnumation();
    started_ = false;
}

void SkeletonView::pauseAnumation() {
    if (!stepping_) return;
    stage().everyFrame.remove(stepping_);
    stepping_ = {};
}

// `frameMs` is a clock reading, not a duration, so the step is the difference from the previous
// call. The first call has no previous reading and steps 0. At speed 2, calls at 1000 and 1016 ms
// advance by 0 and then 0.032 seconds.
void SkeletonView::stepFrame(double frameMs) {
    const double now = frameMs * 0.001;
    if (!started_) lastCycle_ = now, started_ = true;
    const double step = now - lastCycle_;
    lastCycle_ = now;
    advance(step * speed_);
    redraw();
}

void SkeletonView::addOnCompleteListener(std::function<void()> cb) {
    if (onComplete_) state_.completed.remove(onComplete_);
    onComplete_ = state_.completed.add(
        [this, cb = std::move(cb)](const TrackEvent&) {
            state_.completed.remove(onComplete_);  // first off the list, so that cb may install the next one
            onComplete_ = {};
            if (cb) cb();
        },
        owner());
}

void SkeletonView::changeAttachment(std::string_view slotName, const std::string& newName) {
    const int index = skeleton_.data()->findSlot(slotName);
    if (index < 0) throw SkeletonError("skeleton has no slot \"" + std::string(slotName) + "\"");
    const Attachment* current = skeleton_.slots()[std::size_t(index)].attachment;
    if (!current) throw SkeletonError("slot \"" + std::string(slotName) + "\" shows no attachment");
    // The copy leaves the name of the original alone, as other slots or views may be showing it.
    auto copy = std::make_shared<Attachment>(*current);
    copy->name = newName;
    // The slot keeps only a raw pointer; the skin's shared pointer is what keeps the copy alive
    // after this method returns.
    skeleton_.data()->defaultSkin->set(index, newName, copy);
    skeleton_.slots()[std::size_t(index)].attachment = copy.get();
}

// The order is fixed: time moves first, the state then writes the pose, and world transforms are
// computed from that pose.
void SkeletonView::advance(double seconds) {
    state_.update(seconds);
    state_.apply(skeleton_);
    skeleton_.updateWorldTransform();
}

void SkeletonView::redraw() {
    // Repeated here because `redraw` may be called without `advance`, after a caller has changed
    // the skeleton directly.
    skeleton_.updateWorldTransform();
    batches_.clear();
    drawingBounds_ = {};
    run_.vertices.clear(), run_.indices.clear();
    runKeyed_ = false;
    for (const int slot : skeleton_.drawOrder()) {
        drawSlot(slot);
        // Called even for slots that draw nothing, so that a clip ends at its last slot whether or
        // not that slot shows something.
        clipper_.slotDone(slot);
    }
    // The last run has no successor to trigger its flush. The clipper is ended as well, so that a
    // clip without an end slot does not reach into the next redraw.
    flush();
    clipper_.end();
    drawn_ = true;
}

void SkeletonView::drawSlot(int index) {
    const Slot& slot = skeleton_.slots()[std::size_t(index)];
    const Attachment* a = slot.attachment;
    if (!a) return;
    const Bone& bone = skeleton_.bones()[std::size_t(slot.data->bone)];
    const std::uint32_t* triangles = nullptr;
    std::size_t triangleCount = 0;
    switch (a->kind) {
        case AttachmentKind::Region:
            computeWorldVertices(*a, bone, worldVertices_);
            regionUVs(*a->region, uvs_);
            triangles = kQuadTriangles, triangleCount = 6;
            break;
        case AttachmentKind::Mesh:
            computeWorldVertices(*a, bone, worldVertices_);
            uvs_ = a->uvs;
            triangles = a->triangles.data(), triangleCount = a->triangles.size();
            break;
        case AttachmentKind::Clipping:
            computeWorldVertices(*a, bone, worldVertices_);
            // Adds no geometry itself; the clip applies to the slots drawn after this one.
            clipper_.start(a->endSlot, worldVertices_);
            return;
        case AttachmentKind::Other:
            return;
    }

    // The combined alpha multiplies the colour channels unless the pictures are premultiplied already.
    const Color& k = skeleton_.color;
    const float alpha = k.a * slot.color.a * a->color.a;
    // With alphas 0.5, 0.5 and 1 the combined alpha is 0.25, so a full red channel becomes 0.25,
    // or stays 1 when premultiplied.
    const float m = premultipliedAlpha ? 1.f : alpha;
    const Color tint{k.r * slot.color.r * a->color.r * m, k.g * slot.color.g * a->color.g * m,
                     k.b * slot.color.b * a->color.b * m, alpha};
    const BlendMode blend = slot.data->blend;
    // Only neighbours in the draw order are merged, since joining runs across others would change
    // what covers what.
    if (runKeyed_ && (a->region->page != run_.page || !(tint == run_.tint) || blend != run_.blend)) flush();
    if (!runKeyed_) run_.page = a->region->page, run_.tint = tint, run_.blend = blend, runKeyed_ = true;

    const std::vector<float>* vertices = &worldVertices_;
    const std::vector<float>* uvs = &uvs_;
    // Clipping may leave no triangles. The run then stays without vertices, and `flush` drops it.
    if (clipper_.active()) {
        clipper_.clip(worldVertices_, uvs_, {triangles, triangles + triangleCount}, clippedVertices_, clippedUVs_,
                      clippedTriangles_);
        vertices = &clippedVertices_, uvs = &clippedUVs_;
        triangles = clippedTriangles_.data(), triangleCount = clippedTriangles_.size();
    }
    // Taken before this slot's vertices are added, to shift its indices past those already in the
    // run. After one quad the base is 4, so the next quad's indices are 4, 5, 6, 6, 7, 4.
    const auto base = std::uint32_t(run_.vertices.size());
    for (std::size_t i = 0; i < triangleCount; ++i) run_.indices.push_back(base + triangles[i]);
    for (std::size_t i = 0; i + 1 < vertices->size(); i += 2)
        run_.vertices.push_back({(*vertices)[i], (*vertices)[i + 1], (*uvs)[i], (*uvs)[i + 1], {}});
}

void SkeletonView::flush() {
    if (!run_.vertices.empty()) {
        for (const auto& v : run_.vertices) drawingBounds_.include({v.x, v.y});
        // Copied rather than moved, so that `run_` keeps its allocated memory for the next run.
        batches_.push_back(run_);
    }
    run_.vertices.clear(), run_.indices.clear();
    runKeyed_ = false;
}

Rect SkeletonView::localBounds() const { return drawingBounds_.unite(Group::localBounds()); }

Size SkeletonView::size() const {
    const Rect r = localBounds();
    return {r.width(), r.height()};
}

void SkeletonView::drawSelf(DrawContext& ctx, const Affine& toContent) const {
    const float alpha = ctx.alpha();
    std::vector<Vertex> out;
    for (const auto& b : batches_) {
        if (!b.page || !b.page->texture) continue;  // an absent page picture draws nothing
        // The view's own alpha joins only here, so fading the view needs no redraw of the batches.
        const Color c =
            lockColor ? Color{1, 1, 1, b.tint.a * alpha} : Color{b.tint.r, b.tint.g, b.tint.b, b.tint.a * alpha};
        out.resize(b.vertices.size());
        Rect bounds;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const Vec2 p = toContent.apply(Vec2{b.vertices[i].x, b.vertices[i].y});
            out[i] = {float(p.x), float(p.y), b.vertices[i].u, b.vertices[i].v, c};
            bounds.include(p);
        }
        // Tested per batch, after the transform, because the visible rectangle is in content
        // coordinates.
        if (!bounds.intersects(ctx.visibleContentRect())) continue;  // off screen
        ctx.drawTriangles(b.page->texture.get(), out, b.indices, b.blend);
    }
    Group::drawSelf(ctx, toContent);
}

}  // namespace ost::platform
