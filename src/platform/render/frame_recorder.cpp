/*
 * Records drawing calls into flat arrays instead of painting them, then compares, trims or replays
 * the recording. `begin` starts a frame; the drawing methods append calls and keep the alpha, clip
 * and target in force, so that questions asked during drawing can be answered. `changesSince`
 * pairs the calls of two recordings by position and gives the areas that differ, or says that the
 * whole target does. `drawLayer` nests the scheme: a kept layer owns two recorders that swap roles
 * at each drawing, and its content enters the outer recording as one layer call or call by call.
 * Calls refer to vertices and indices by offset, and to textures and layers by one-based position.
 */
#include "platform/render/frame_recorder.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/effects.hpp"
#include "platform/render/opaque_textures.hpp"
#include "platform/render/render_target.hpp"

namespace ost::platform {

namespace {

// Rectangles that do not meet give a maximum below the minimum: x spans 0 to 2 and 5 to 9 give 5
// to 2. That is why `drawLayer` and `replayLayer` also test the width and height of the result.
Rect intersect(const Rect& a, const Rect& b) {
    return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax), std::min(a.yMax, b.yMax)};
}

/// The side of the squares of pixels that tell where a kept picture holds anything.
constexpr int kLayerTile = 16;

// A negative `by` would shrink the rectangle; `pushEffect` passes an effect's margin here.
Rect expand(const Rect& r, double by) { return {r.xMin - by, r.yMin - by, r.xMax + by, r.yMax + by}; }

// The comparison is exact, so a difference in the last digit counts as a change, and so does a
// NaN, which equals nothing.
bool sameAffine(const Affine& a, const Affine& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

/// Whether two triangles fill the rectangle of their four vertices' bounds exactly: the vertices stand on its four
/// corners and the triangles share one of its diagonals.
bool fillsItsBounds(std::span<const Vertex> v, std::span<const std::uint32_t> indices) {
    if (v.size() != 4 || indices.size() != 6) return false;
    float x0 = v[0].x, y0 = v[0].y, x1 = x0, y1 = y0;
    for (const Vertex& p : v)
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    // Written as a negated "greater than" so that a NaN in the first vertex fails here too; a NaN
    // in a later vertex matches no edge in the loop below.
    if (!(x1 > x0) || !(y1 > y0)) return false;
    int corner[4] = {}, seen = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if ((v[i].x != x0 && v[i].x != x1) || (v[i].y != y0 && v[i].y != y1)) return false;
        // Bit 0 tells the right side from the left and bit 1 the larger y from the smaller, so the
        // corners number 0 to 3 and two opposite corners differ in both bits.
        corner[i] = (v[i].x == x1 ? 1 : 0) | (v[i].y == y1 ? 2 : 0);
        seen |= 1 << corner[i];
    }
    // Each corner number sets its own bit, so 0xF means that all four corners are taken and no two
    // vertices share one.
    if (seen != 0xF) return false;
    const std::uint32_t* a = &indices[0];
    const std::uint32_t* b = &indices[3];
    for (const std::uint32_t* t : {a, b})
        if (t[0] > 3 || t[1] > 3 || t[2] > 3 || t[0] == t[1] || t[1] == t[2] || t[0] == t[2]) return false;
    // Room for three, because two triangles over the same vertices share them all; the count of
    // two below then rejects them.
    std::uint32_t shared[3] = {};
    int n = 0;
    for (int i = 0; i < 3; ++i)
        if (b[0] == a[i] || b[1] == a[i] || b[2] == a[i]) shared[n++] = a[i];
    // Two triangles that share a side instead of a diagonal overlap and leave a part bare. With
    // corners 0, 1, 3, 2 and indices 0 1 2, 0 2 3, vertices 0 and 2 are shared, and their corners
    // give 0 ^ 3 = 3. With 0 1 2, 0 1 3 the shared corners give 0 ^ 1 = 1, and the shape is
    // refused.
    return n == 2 && (corner[shared[0]] ^ corner[shared[1]]) == 3;
}

}  // namespace

// Must come before any drawing call of a frame. Clearing the vectors drops their contents but
// keeps their capacity, so a recorder that is used again mostly does not allocate.
void FrameRecorder::begin(int width, int height, const Rect& content, double timeMs, int maxTextureSize) {
    calls_.clear();
    vertices_.clear();
    indices_.clear();
    textures_.clear();
    effectValues_.clear();
    timeMs_ = timeMs;
    askedTime_ = false;
    maxTextureSize_ = maxTextureSize;
    // At least one pixel each way, so that the scales worked out from the target are not zero.
    target_ = {std::max(width, 1), std::max(height, 1), content};
    // The bottom entry stands for full alpha. `popAlpha` leaves it in place, so `alpha_.back()` is
    // valid at any time after `begin`.
    alpha_.assign(1, 1.f);
    clips_.clear();
    effects_.clear();
    openEffects_.clear();
    layers_.clear();
    depth_ = 0;
    masks_ = 0;
}

// `a` belongs to this recording and `b` to `other`, and a texture id means something only in its
// own recording, so the entries behind the ids are compared. Vertices are left to `sameTriangles`,
// and the effects' parameter values to the comparison of `effectValues_` in `compareWith`.
bool FrameRecorder::sameCall(const Call& a, const FrameRecorder& other, const Call& b) const {
    const bool sameTexture = a.textureId == 0 || b.textureId == 0
                                 ? a.textureId == b.textureId
                                 : textures_[a.textureId - 1] == other.textures_[b.textureId - 1];
    return a.op == b.op && a.blend == b.blend && a.alpha == b.alpha && sameTexture && a.effect == b.effect &&
           a.definition == b.definition && a.reach == b.reach && a.timed == b.timed &&
           sameAffine(a.transform, b.transform) && a.rect == b.rect && a.size == b.size;
}

// Both calls must be triangles: `drawTriangles` records no empty call, so the first elements taken
// here exist. The counts are compared first, which keeps the byte comparison inside both arrays.
bool FrameRecorder::sameTriangles(const Call& a, const FrameRecorder& other, const Call& b) const {
    // Vertices are plain floats: the same bytes draw the same triangles.
    return a.vertexCount == b.vertexCount && a.indexCount == b.indexCount &&
           std::memcmp(&vertices_[a.firstVertex], &other.vertices_[b.firstVertex], a.vertexCount * sizeof(Vertex)) ==
               0 &&
           std::memcmp(&indices_[a.firstIndex], &other.indices_[b.firstIndex], a.indexCount * sizeof(std::uint32_t)) ==
               0;
}

// Collects the opaque rectangles that are identical in both recordings: what changed beneath one
// was hidden before and is hidden now. A cover that itself changed is left out, because it may
// have uncovered something. Calls are paired by index, so both recordings must hold equally many,
// which `compareWith` checks first.
void FrameRecorder::findCovers(const FrameRecorder& before) const {
    covers_.clear();
    const Rect& t = target_.content;
    const double sx = target_.width / std::max(t.width(), 1e-9), sy = target_.height / std::max(t.height(), 1e-9);
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const Call &now = calls_[i], &then = before.calls_[i];
        if (!now.covers || !then.covers || !sameCall(now, before, then) || !sameTriangles(now, before, then)) continue;
        float x0 = vertices_[now.firstVertex].x, y0 = vertices_[now.firstVertex].y, x1 = x0, y1 = y0;
        for (std::uint32_t v = now.firstVertex; v < now.firstVertex + now.vertexCount; ++v) {
            const Vertex& p = vertices_[v];
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        // The pixels wholly inside, a pixel's margin kept at each edge.
        const Cover c{i, int(std::ceil((x0 - t.xMin) * sx)) + 1, int(std::ceil((y0 - t.yMin) * sy)) + 1,
                      int(std::floor((x1 - t.xMin) * sx)) - 1, int(std::floor((y1 - t.yMin) * sy)) - 1};
        // At one pixel per unit, a cover from 0 to 100 counts as 1 to 99. One of two pixels or
        // less across has nothing left and is dropped.
        if (c.x1 > c.x0 && c.y1 > c.y0) covers_.push_back(c);
    }
}

// Trims from a changed area what the covers drawn after call number `call` hide, and returns an
// empty rectangle when nothing can show. The result stays a single rectangle, so a cover that lies
// in the middle of the area takes nothing off, and the area is then larger than strictly needed.
Rect FrameRecorder::unhidden(const Rect& area, std::size_t call) const {
    if (covers_.empty() || area.empty()) return area;
    const Rect& t = target_.content;
    const double sx = target_.width / std::max(t.width(), 1e-9), sy = target_.height / std::max(t.height(), 1e-9);
    // The pixels that the change may touch, with the pixel more on each side that a part drawn again has.
    int x0 = int(std::floor((area.xMin - t.xMin) * sx)) - 1, y0 = int(std::floor((area.yMin - t.yMin) * sy)) - 1;
    int x1 = int(std::ceil((area.xMax - t.xMin) * sx)) + 1, y1 = int(std::ceil((area.yMax - t.yMin) * sy)) + 1;
    Rect left = area;
    for (const Cover& c : covers_) {
        // A cover drawn before the changed call, or the call itself, lies beneath the change and
        // hides none of it.
        if (c.call <= call) continue;
        // A cover across the whole height (or width) of what is left takes its side off it.
        if (c.y0 <= y0 && y1 <= c.y1) {
            // With x0 = 2 and x1 = 12, a cover from 1 to 8 over the full height moves x0 to 8. A
            // cover from 1 to 15 moves x0 to 15 and then x1 to 1, and the crossed edges are found
            // below as nothing left.
            if (c.x0 <= x0 && x0 < c.x1) x0 = c.x1, left.xMin = t.xMin + c.x1 / sx;
            if (c.x0 < x1 && x1 <= c.x1) x1 = c.x0, left.xMax = t.xMin + c.x0 / sx;
        } else if (c.x0 <= x0 && x1 <= c.x1) {
            if (c.y0 <= y0 && y0 < c.y1) y0 = c.y1, left.yMin = t.yMin + c.y1 / sy;
            if (c.y0 < y1 && y1 <= c.y1) y1 = c.y0, left.yMax = t.yMin + c.y0 / sy;
        }
        if (x1 <= x0 || y1 <= y0) return {};
    }
    return left;
}

// Goes down through the layers noted in the layer's latest recording, since a layer that is left
// out of the frame takes the layers inside it along. Once the whole picture is stale, the list of
// single areas adds nothing.
void FrameRecorder::drawWholeWhenShown(KeptLayer& layer) {
    for (const auto& inner : layer.latest_->layers_) drawWholeWhenShown(*inner);
    layer.stale_ = true;
    layer.staleAreas_.clear();
}

// Drops the calls at the start of the recording that later opaque rectangles hide completely, and
// returns how many were dropped. It walks from the last call back, cutting each cover out of the
// list of pixels still open; once none are open, nothing earlier can show. The pushes must be
// balanced. Covers are recorded outside every push, so the cut does not separate a push from its
// pop.
std::size_t FrameRecorder::leaveOutHidden() {
    if (depth_ != 0 || calls_.empty()) return 0;
    const Rect& t = target_.content;
    const double sx = target_.width / std::max(t.width(), 1e-9), sy = target_.height / std::max(t.height(), 1e-9);
    // More pieces than this and the covers are too small and scattered to be worth following.
    constexpr std::size_t kMostPieces = 64;
    std::vector<PixelBox>& open = uncovered_;
    open.assign(1, PixelBox{0, 0, target_.width, target_.height});
    std::size_t from = calls_.size();
    std::vector<PixelBox>& pieces = uncoveredNext_;
    for (std::size_t i = calls_.size(); i-- > 0;) {
        const Call& c = calls_[i];
        if (c.op != Op::Triangles || !c.covers) continue;
        double x0 = vertices_[c.firstVertex].x, y0 = vertices_[c.firstVertex].y, x1 = x0, y1 = y0;
        for (std::uint32_t v = c.firstVertex; v < c.firstVertex + c.vertexCount; ++v) {
            const Vertex& p = vertices_[v];
            x0 = std::min(x0, double(p.x)), y0 = std::min(y0, double(p.y));
            x1 = std::max(x1, double(p.x)), y1 = std::max(y1, double(p.y));
        }
        x0 = (x0 - t.xMin) * sx, x1 = (x1 - t.xMin) * sx, y0 = (y0 - t.yMin) * sy, y1 = (y1 - t.yMin) * sy;
        // The pixels whose centres lie inside, a twentieth of a pixel from each edge: the rasteriser paints them.
        const PixelBox b{int(std::ceil(x0 - 0.45)), int(std::ceil(y0 - 0.45)), int(std::floor(x1 - 0.55)) + 1,
                         int(std::floor(y1 - 0.55)) + 1};
        if (b.x1 <= b.x0 || b.y1 <= b.y0) continue;
        pieces.clear();
        for (const PixelBox& o : open) {
            // Boxes that merely touch do not overlap, so the piece stays as it is.
            if (o.x1 <= b.x0 || b.x1 <= o.x0 || o.y1 <= b.y0 || b.y1 <= o.y0) {
                pieces.push_back(o);
                continue;
            }
            // What is left of `o` beside the cover: above, below, and the two sides between them.
            const int top = std::max(o.y0, b.y0), bottom = std::min(o.y1, b.y1);
            // The pieces must not overlap, so the side pieces span only the rows from `top` to
            // `bottom`. A cover of 2 to 8 by 3 to 7 in an open box of 10 by 10 leaves 30 pixels
            // above, 30 below and 8 on each side: 76, which is 100 less the 24 covered.
            if (o.y0 < b.y0) pieces.push_back({o.x0, o.y0, o.x1, b.y0});
            if (b.y1 < o.y1) pieces.push_back({o.x0, b.y1, o.x1, o.y1});
            if (o.x0 < b.x0) pieces.push_back({o.x0, top, b.x0, bottom});
            if (b.x1 < o.x1) pieces.push_back({b.x1, top, o.x1, bottom});
        }
        open.swap(pieces);
        if (open.empty()) {
            from = i;
            break;
        }
        // Giving up leaves the recording untouched: up to this point only the scratch lists have
        // been written.
        if (open.size() > kMostPieces) return 0;
    }
    // Either the covers never closed the target, or the call that closed it is the first one and
    // nothing lies before it.
    if (from == calls_.size() || from == 0) return 0;

    // The kept layers drawn after `from` keep their places in order; the others are left out.
    std::vector<std::uint32_t>& place = layerPlaces_;
    // `place` serves twice: first as a mark of 1 for each layer still drawn, then as the layer's
    // new one-based position.
    place.assign(layers_.size(), 0);
    for (std::size_t i = from; i < calls_.size(); ++i)
        if (calls_[i].op == Op::Layer) place[calls_[i].layer - 1] = 1;
    std::size_t kept = 0;
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        if (place[l]) {
            place[l] = std::uint32_t(++kept);
            // The target slot lies before `l` and has been dealt with already, either moved on or
            // marked for a whole redraw, so overwriting it loses nothing still needed.
            if (kept - 1 != l) layers_[kept - 1] = std::move(layers_[l]);
        } else {
            drawWholeWhenShown(*layers_[l]);
        }
    }
    layers_.resize(kept);
    // An effect's values are noted in the order of the effects: those of the calls left out come first.
    std::uint32_t values = std::uint32_t(effectValues_.size());
    // The first effect that is kept tells how many values precede its own. With no effect kept,
    // `values` stays at the full size and all of them go.
    for (std::size_t i = from; i < calls_.size(); ++i)
        if (calls_[i].op == Op::PushEffect) {
            values = calls_[i].effectState;
            break;
        }
    for (std::size_t i = from; i < calls_.size(); ++i) {
        Call& c = calls_[i];
        if (c.op == Op::Layer) c.layer = place[c.layer - 1];
        // Both numbers are positions in arrays that are about to lose their front, so they must
        // shift by exactly as much as is erased below.
        if (c.op == Op::PushEffect) c.effectState -= values, c.end -= std::uint32_t(from);
    }
    effectValues_.erase(effectValues_.begin(), effectValues_.begin() + values);
    // The vertices, indices and textures of the dropped calls stay in their arrays, so that the
    // offsets and texture ids of the remaining calls still hold.
    calls_.erase(calls_.begin(), calls_.begin() + std::ptrdiff_t(from));
    return from;
}

// Only the last area is looked at, so areas in the list may overlap earlier ones. Joining takes
// the rectangle around both, which may include pixels that did not change.
void FrameRecorder::Changes::add(const Rect& area) {
    if (area.empty()) return;
    // Neighbouring calls mostly change together (a label's plate and its text): one area for them.
    if (!areas.empty() && areas.back().intersects(area))
        areas.back() = areas.back().unite(area);
    else
        areas.push_back(area);
}

// Bounds of what is drawn between the push at `push` and its matching pop. `push` must be the
// index of an alpha or mask push. Only pushes of that same kind are counted, the first step
// counting the push itself; if the pop is absent, the span runs to the end. Clips are not applied,
// so the bounds may exceed what is painted.
Rect FrameRecorder::spanBounds(std::size_t push) const {
    const Op open = calls_[push].op, close = open == Op::PushAlpha ? Op::PopAlpha : Op::PopMask;
    Rect r;
    int depth = 0;
    for (std::size_t i = push; i < calls_.size(); ++i) {
        const Call& c = calls_[i];
        if (c.op == open) ++depth;
        if (c.op == close && --depth == 0) break;
        if (c.op == Op::Triangles || c.op == Op::Layer) r = r.unite(c.rect);
        if (c.op == Op::PushEffect) r = r.unite(reached(c));
    }
    return r;
}

// Uses the margin noted when the effect was pushed, so a later change to the effect object does
// not alter what an old recording says.
Rect FrameRecorder::reached(const Call& effect) {
    const Rect& r = effect.rect;
    return {r.xMin - effect.reach, r.yMin - effect.reach, r.xMax + effect.reach, r.yMax + effect.reach};
}

FrameRecorder::Changes FrameRecorder::changesSince(const FrameRecorder& before) const {
    Changes changes;
    changesSince(before, changes);
    return changes;
}

// A comparison that gives up may already have added areas, so they are thrown away and the whole
// target is reported instead. Passing the same `into` again reuses its storage.
void FrameRecorder::changesSince(const FrameRecorder& before, Changes& into) const {
    into.any = into.whole = false;
    into.areas.clear();
    if (!compareWith(before, into)) {
        into.any = into.whole = true;
        into.areas.clear();
    }
}

// Returns false when the difference cannot be put into areas, and the caller then treats the whole
// target as changed. Otherwise `changes` holds the areas, which may be empty even with `any` set,
// when covers hide all that changed.
bool FrameRecorder::compareWith(const FrameRecorder& before, Changes& changes) const {
    if (target_.width != before.target_.width || target_.height != before.target_.height ||
        !(target_.content == before.target_.content))
        return false;
    const bool timeMoved = timeMs_ != before.timeMs_;
    // Drawing that asked for the time may have put it anywhere, so no area can be given for it.
    // Effects that read the time are handled one by one below.
    if ((askedTime_ || before.askedTime_) && timeMoved) return false;
    // A different number of calls breaks the pairing by index. A changed effect parameter shows in
    // `effectValues_` alone, as the call itself holds just a pointer to the effect.
    if (calls_.size() != before.calls_.size() || effectValues_ != before.effectValues_) return false;
    findCovers(before);
    const auto add = [&](const Rect& area, std::size_t call) { changes.add(unhidden(area, call)); };
    // The outermost effect around the call being compared: a change inside one changes its whole picture.
    const Call* outer = nullptr;
    int effects = 0;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const Call &now = calls_[i], &then = before.calls_[i];
        if (now.op == Op::Layer && then.op == Op::Layer) {
            const KeptLayer& layer = *layers_[now.layer - 1];
            // Another layer in the same place, or the same one elsewhere, changes both rectangles:
            // the old one must be painted over and the new one drawn.
            if (&layer != before.layers_[then.layer - 1].get() || !(now.rect == then.rect)) {
                changes.any = true;
                add(now.rect, i);
                add(then.rect, i);
            } else if (now.version == then.version + 1 && !layer.lastChanges_.whole) {
                // The layer's drawing changed once since: its picture changed where that drawing did.
                changes.any = true;
                for (const Rect& r : layer.lastChanges_.areas) add(intersect(r, now.rect), i);
            } else if (now.version != then.version) {
                // `lastChanges_` describes the latest drawing alone. Several versions apart, or
                // after a change of the whole, the layer's full rectangle is taken.
                changes.any = true;
                add(now.rect, i);
            }
            continue;
        }
        const bool same = sameCall(now, before, then);
        if (now.op != Op::Triangles || then.op != Op::Triangles) {
            if (!same && now.op == Op::PushEffect && then.op == Op::PushEffect) {
                // An object with an effect that only moved (or turned) changes the pixels of its picture, there and
                // here.
                Call moved = then;
                moved.rect = now.rect;
                moved.transform = now.transform;
                // With the new place put into the old call, any difference that remains is more
                // than a move, such as another effect or reach.
                if (!sameCall(now, before, moved)) return false;
                changes.any = true;
                add(reached(now), i);
                add(reached(then), i);
            } else if (!same && now.op == then.op && (now.op == Op::PushAlpha || now.op == Op::PushMask)) {
                // Another alpha or mask over the same drawing changes that drawing's pixels alone.
                changes.any = true;
                add(spanBounds(i), i);
                add(before.spanBounds(i), i);
            } else if (!same) {
                // Anything else, such as a changed clip or another kind of call at this position,
                // may affect calls beyond it, so no area is worked out.
                return false;
            }
            // An effect that reads the time changes its picture as the time moves.
            if (now.op == Op::PushEffect && now.timed && timeMoved) {
                changes.any = true;
                add(reached(now), i);
            }
            // Only the step from zero to one sets `outer`, and only the step back to zero clears
            // it, so effects nested inside another leave it pointing at the outermost.
            if (now.op == Op::PushEffect && effects++ == 0) outer = &now;
            if (now.op == Op::PopEffect && effects > 0 && --effects == 0) outer = nullptr;
            continue;
        }
        if (same && sameTriangles(now, before, then)) continue;
        changes.any = true;
        if (outer) {
            // An effect such as a blur spreads a change past the triangles that caused it, so
            // everything the outermost effect can reach is taken.
            add(reached(*outer), i);
        } else {
            add(now.rect, i);
            add(then.rect, i);
        }
    }
    return true;
}

// A new kind of push or pop must be added here as well: `paintsEveryPixel` and `copiedLayer` add
// these numbers up to tell whether a layer call stands outside every push.
int FrameRecorder::depthChange(Op op) {
    switch (op) {
        case Op::PushAlpha:
        case Op::PushClip:
        case Op::PushMask:
        case Op::PushEffect:
            return 1;
        case Op::PopAlpha:
        case Op::PopClip:
        case Op::PopMask:
        case Op::PopEffect:
            return -1;
        default:
            return 0;
    }
}

bool FrameRecorder::spansTarget(double x0, double y0, double x1, double y1) const {
    const Rect& t = target_.content;
    const double sx = target_.width / std::max(t.width(), 1e-9), sy = target_.height / std::max(t.height(), 1e-9);
    x0 = (x0 - t.xMin) * sx, x1 = (x1 - t.xMin) * sx, y0 = (y0 - t.yMin) * sy, y1 = (y1 - t.yMin) * sy;
    // The pixels whose centres lie inside, a twentieth of a pixel from each edge, as `leaveOutHidden` finds them.
    return std::ceil(x0 - 0.45) <= 0 && std::ceil(y0 - 0.45) <= 0 && std::floor(x1 - 0.55) + 1 >= target_.width &&
           std::floor(y1 - 0.55) + 1 >= target_.height;
}

// True when a single call is found that paints the whole target. Covers that fill it only together
// are not added up, so false means "not known", which costs a shortcut and no correctness.
bool FrameRecorder::paintsEveryPixel() const {
    for (const Call& c : calls_) {
        // A covering call lies outside every push by its making; a layer's quad is drawn where the alpha is 1
        // and no mask or effect is in force, and a clip would show in a push before it.
        if (c.op == Op::Triangles && c.covers) {
            double x0 = vertices_[c.firstVertex].x, y0 = vertices_[c.firstVertex].y, x1 = x0, y1 = y0;
            for (std::uint32_t v = c.firstVertex; v < c.firstVertex + c.vertexCount; ++v) {
                const Vertex& p = vertices_[v];
                x0 = std::min(x0, double(p.x)), y0 = std::min(y0, double(p.y));
                x1 = std::max(x1, double(p.x)), y1 = std::max(y1, double(p.y));
            }
            if (spansTarget(x0, y0, x1, y1)) return true;
        }
    }
    // Unlike covers, layer calls may stand inside a push, so the depth is followed here. A layer
    // has clear pixels where nothing was drawn, hence its own recording is asked in turn.
    int depth = 0;
    for (const Call& c : calls_) {
        if (depth == 0 && c.op == Op::Layer && spansTarget(c.rect.xMin, c.rect.yMin, c.rect.xMax, c.rect.yMax) &&
            layers_[c.layer - 1]->latest_->paintsEveryPixel())
            return true;
        depth += depthChange(c.op);
    }
    return false;
}

// Finds the last layer outside every push that fills the target and leaves nothing of what lay
// beneath, so that its picture can be copied instead of blended. `from` becomes the index after
// it, where `replay` can go on; it is left alone when the result is null. In a recording of layer
// A, triangles and a full layer B, B is found and `from` is 3.
KeptLayer* FrameRecorder::copiedLayer(bool overClearPixels, std::size_t& from) const {
    KeptLayer* found = nullptr;
    int depth = 0;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const Call& c = calls_[i];
        if (depth == 0 && c.op == Op::Layer && spansTarget(c.rect.xMin, c.rect.yMin, c.rect.xMax, c.rect.yMax)) {
            KeptLayer& layer = *layers_[c.layer - 1];
            // Over clear pixels the first call may itself have clear pixels, since nothing lies
            // beneath to show through them.
            if ((i == 0 && overClearPixels) || layer.latest_->paintsEveryPixel()) found = &layer, from = i + 1;
        }
        depth += depthChange(c.op);
    }
    return found;
}

// Sends the calls from `from` on to another context, leaving out drawing that misses `only` when
// it is given. Pushes and pops of alpha, clip and mask are sent regardless, so that they stay
// paired. The calls hold bare pointers to textures and effects, which must still exist at this
// time.
void FrameRecorder::replay(DrawContext& to, const Rect* only, std::size_t from) const {
    int effects = 0;  // inside an effect everything is drawn: its picture is made whole
    for (std::size_t i = from; i < calls_.size(); ++i) {
        const Call& c = calls_[i];
        if (only && effects == 0) {
            if ((c.op == Op::Triangles || c.op == Op::Layer) && !c.rect.intersects(*only)) continue;
            // `end` is the index of the effect's pop, and the loop's own step then passes it, so
            // the push, its content and the pop are skipped together. An effect that was not
            // closed has no such index and is replayed.
            if (c.op == Op::PushEffect && c.end > i && !reached(c).intersects(*only)) {
                i = c.end;
                continue;
            }
        }
        if (c.op == Op::PushEffect) ++effects;
        if (c.op == Op::PopEffect && effects > 0) --effects;
        switch (c.op) {
            case Op::Triangles:
                to.drawTriangles(c.texture, std::span(vertices_).subspan(c.firstVertex, c.vertexCount),
                                 std::span(indices_).subspan(c.firstIndex, c.indexCount), c.blend);
                break;
            case Op::PushAlpha:
                to.pushAlpha(c.alpha);
                break;
            case Op::PopAlpha:
                to.popAlpha();
                break;
            case Op::PushClip:
                to.pushClip(c.transform, c.rect);
                break;
            case Op::PopClip:
                to.popClip();
                break;
            case Op::PushMask:
                to.pushMask(*c.texture, c.transform, c.size);
                break;
            case Op::PopMask:
                to.popMask();
                break;
            case Op::PushEffect:
                to.pushEffect(*c.effect, c.rect, c.transform);
                break;
            case Op::PopEffect:
                to.popEffect();
                break;
            case Op::Layer:
                replayLayer(c, to);
                break;
        }
    }
}

void FrameRecorder::replayLayer(const Call& c, DrawContext& to) const {
    const auto& layer = layers_[c.layer - 1];
    // Into another recorder the layer goes as a layer call with its version, so that the
    // comparison of frames still sees it as one unit.
    if (auto* recorder = dynamic_cast<FrameRecorder*>(&to)) return recorder->noteLayer(layer, c.rect, c.version);
    // The picture's pixels show its content rectangle, rows top first. Its clear pixels would leave the target as it
    // is: only where the drawing may have reached is the picture drawn, each pixel once.
    const Rect& p = layer->pictureContent_;
    const double w = std::max(p.width(), 1e-9), h = std::max(p.height(), 1e-9);
    const Color white{1, 1, 1, 1};
    for (const Rect& covered : layer->covered_) {
        const Rect q = intersect(covered, c.rect);
        if (q.empty() || q.width() <= 0 || q.height() <= 0) continue;
        // Shares of the picture's content rectangle: in a picture showing 0 to 100, a piece from
        // 25 to 50 takes u from 0.25 to 0.5.
        const Rect uv{(q.xMin - p.xMin) / w, (q.yMin - p.yMin) / h, (q.xMax - p.xMin) / w, (q.yMax - p.yMin) / h};
        const Vec2 corners[4] = {{q.xMin, q.yMin}, {q.xMax, q.yMin}, {q.xMax, q.yMax}, {q.xMin, q.yMax}};
        to.drawQuad(layer->picture_.get(), corners, uv, {white, white, white, white}, BlendMode::Normal);
    }
}

void FrameRecorder::noteLayer(const std::shared_ptr<KeptLayer>& layer, const Rect& area, std::uint64_t version) {
    Call c;
    c.op = Op::Layer;
    c.rect = area;
    c.version = version;
    const auto known = std::size_t(std::find(layers_.begin(), layers_.end(), layer) - layers_.begin());
    // For a new layer `known` is the size before the insertion, which is the index it gets, so
    // adding one gives its position in either case. The list shares ownership, so the layer lives
    // as long as the recording names it.
    if (known == layers_.size()) layers_.push_back(layer);
    c.layer = std::uint32_t(known + 1);
    calls_.push_back(c);
}

// Clips are not applied, so the bounds may be larger than what is painted, but they do not miss
// anything drawn.
Rect FrameRecorder::drawnBounds() const {
    Rect r;
    for (const Call& c : calls_) {
        if (c.op == Op::Triangles || c.op == Op::Layer) r = r.unite(c.rect);
        if (c.op == Op::PushEffect) r = r.unite(reached(c));
    }
    return r;
}

// Marks the tiles that the drawing may touch, then joins them into rectangles that do not overlap,
// in content coordinates, and returns the number of pixels in them. `into` and the scratch list of
// runs grow together, so an index in one is the same rectangle in the other.
std::uint64_t FrameRecorder::coveredTiles(int tile, std::vector<Rect>& into) const {
    into.clear();
    const Rect& t = target_.content;
    const int w = target_.width, h = target_.height;
    // Rounded up, so that a narrower last tile counts: 200 pixels in tiles of 16 make 13 columns,
    // the last of them 8 pixels wide.
    const int cols = (w + tile - 1) / tile, rows = (h + tile - 1) / tile;
    tiles_.assign(std::size_t(cols) * std::size_t(rows), 0);
    const double sx = w / std::max(t.width(), 1e-9), sy = h / std::max(t.height(), 1e-9);
    auto mark = [&](const Rect& r, double margin) {
        if (r.empty()) return;
        double x0 = std::floor((r.xMin - t.xMin) * sx) - margin, y0 = std::floor((r.yMin - t.yMin) * sy) - margin;
        double x1 = std::ceil((r.xMax - t.xMin) * sx) + margin, y1 = std::ceil((r.yMax - t.yMin) * sy) + margin;
        if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
            x0 = y0 = 0, x1 = w, y1 = h;
        // Clamping comes before the conversion to int, which is undefined for values that an int
        // cannot hold.
        x0 = std::clamp(x0, 0.0, double(w)), x1 = std::clamp(x1, 0.0, double(w));
        y0 = std::clamp(y0, 0.0, double(h)), y1 = std::clamp(y1, 0.0, double(h));
        if (x1 <= x0 || y1 <= y0) return;
        // The ends are exclusive, hence the step back by one: pixels 15 to 33 in tiles of 16 touch
        // columns 0 to 2, while an end at 32 stops at column 1.
        const int c0 = int(x0) / tile, c1 = (int(x1) - 1) / tile, r0 = int(y0) / tile, r1 = (int(y1) - 1) / tile;
        for (int row = r0; row <= r1; ++row)
            std::fill_n(tiles_.begin() + std::ptrdiff_t(row * cols + c0), c1 - c0 + 1, std::uint8_t(1));
    };
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const Call& c = calls_[i];
        if (c.op == Op::Triangles || c.op == Op::Layer) mark(c.rect, 1);  // an edge reaches into the pixels it touches
        if (c.op != Op::PushEffect) continue;
        // What the effect draws lands within its reach, snapped to the pixels beneath; a picture larger than the
        // largest texture is drawn at a smaller scale, whose rounding may reach further.
        const Rect reach = reached(c);
        const bool scaled = reach.width() * sx > maxTextureSize_ || reach.height() * sy > maxTextureSize_;
        mark(scaled ? t : reach, 2);
        // The calls inside an effect show only through its picture, which is marked already, so
        // the scan goes on after its pop.
        if (c.end > i) i = c.end;
    }
    // Each row's runs of marked tiles; a run that continues the same run of the row above lengthens its rectangle.
    std::vector<TileRun>& open = tileRuns_;
    open.clear();
    std::uint64_t pixels = 0;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols;) {
            if (!tiles_[std::size_t(row * cols + col)]) {
                ++col;
                continue;
            }
            const int c0 = col;
            while (col < cols && tiles_[std::size_t(row * cols + col)]) ++col;
            // The last tile of a row or column may stick out past the target. On a target 40
            // pixels wide, a run of columns 1 and 2 counts min(48, 40) - 16 = 24 pixels across.
            pixels += std::uint64_t(std::min(col * tile, w) - c0 * tile) *
                      std::uint64_t(std::min((row + 1) * tile, h) - row * tile);
            auto above = std::find_if(open.begin(), open.end(),
                                      [&](const TileRun& o) { return o.c0 == c0 && o.c1 == col && o.rowEnd == row; });
            // Only a run with the same two ends that stopped at exactly this row is lengthened;
            // any other shape starts a rectangle of its own, which keeps them apart.
            if (above != open.end()) {
                above->rowEnd = row + 1;
                into[std::size_t(above - open.begin())].yMax = t.yMin + std::min((row + 1) * tile, h) / sy;
            } else {
                open.push_back({c0, col, row + 1});
                into.push_back({t.xMin + (c0 * tile) / sx, t.yMin + (row * tile) / sy,
                                t.xMin + std::min(col * tile, w) / sx, t.yMin + std::min((row + 1) * tile, h) / sy});
            }
        }
    return pixels;
}

// Normal blending gives the same result whether calls are blended one after another or first
// joined in a picture and blended once. Other modes may not, so `drawLayer` asks this before
// letting a picture that is not opaque stand in.
bool FrameRecorder::blendsNormally() const {
    return std::all_of(calls_.begin(), calls_.end(),
                       [](const Call& c) { return c.op != Op::Triangles || c.blend == BlendMode::Normal; });
}

void FrameRecorder::drawLayer(KeptLayer& layer, bool opaque, const std::function<void(DrawContext&)>& draw) {
    // The new drawing goes into the spare recorder, since the latest one is still needed for the
    // comparison.
    FrameRecorder& now = *layer.scratch_;
    // The layer is drawn whole over the target: its picture must hold whatever a later frame may show of it.
    now.begin(target_.width, target_.height, target_.content, timeMs_, maxTextureSize_);
    // What the objects ask of the context is answered as here: the alpha and the visible area in force.
    now.alpha_.assign(1, alpha_.back());
    if (!clips_.empty()) now.clips_.push_back(clips_.back());
    draw(now);
    // The outer frame then depends on the time too, and `compareWith` must not take it as
    // unchanged when the time moves.
    if (now.askedTime_) askedTime_ = true;
    Changes& changes = layer.lastChanges_;
    if (layer.recorded_ && now.balanced()) {
        now.changesSince(*layer.latest_, changes);
    } else {
        changes.any = changes.whole = true;
        changes.areas.clear();
    }
    // After the swap the new recording is the latest, and the old one becomes the spare for the
    // next drawing. The comparison above has to come first.
    std::swap(layer.scratch_, layer.latest_);
    layer.recorded_ = true;
    // The version moves only with a change, so an unchanged layer compares equal in the outer
    // recording and costs no redraw.
    if (changes.any) ++layer.version_;
    if (changes.whole) layer.stale_ = true;
    // Areas are added to those already waiting, so that a picture which was not brought up to date
    // in between misses none of the changes.
    layer.staleAreas_.insert(layer.staleAreas_.end(), changes.areas.begin(), changes.areas.end());

    const FrameRecorder& drawn = *layer.latest_;
    if (changes.any) {
        layer.bounds_ = drawn.drawnBounds(), layer.blendsNormally_ = drawn.blendsNormally();
        layer.coveredPixels_ = drawn.coveredTiles(kLayerTile, layer.covered_);
    }
    // One quad can replace the calls only where no alpha, mask or effect in force would act on
    // them one by one. A clip is no obstacle, as the layer call is recorded between the clip's
    // push and pop.
    const bool standsIn = drawn.balanced() && alpha_.back() == 1.f && masks_ == 0 && effects_.empty() &&
                          (opaque || layer.blendsNormally_);
    // Otherwise the calls are copied one by one into this recording, as if the layer's content had
    // been drawn here directly.
    if (!standsIn) return drawn.replay(*this);
    // The quad covers whole pixels of the target, so that it lands on the picture's pixels one to one.
    const Rect bounds = intersect(layer.bounds_, target_.content);
    if (bounds.empty() || bounds.width() <= 0 || bounds.height() <= 0) return;
    const Rect& t = target_.content;
    // One scale, taken from the width, serves both axes. At two pixels per unit with the target
    // starting at 0, bounds from 3.3 to 7.1 widen to pixels 6 to 15, which is 3 to 7.5 in content
    // units.
    const double ppu = target_.width / std::max(t.width(), 1e-9);
    const Rect area{t.xMin + std::floor((bounds.xMin - t.xMin) * ppu) / ppu,
                    t.yMin + std::floor((bounds.yMin - t.yMin) * ppu) / ppu,
                    t.xMin + std::ceil((bounds.xMax - t.xMin) * ppu) / ppu,
                    t.yMin + std::ceil((bounds.yMax - t.yMin) * ppu) / ppu};
    // The layer must be owned by a shared pointer, as `shared_from_this` needs one.
    noteLayer(layer.shared_from_this(), area, layer.version_);
}

// Both recorders exist from the start, so `latest_` can be read before the first drawing without a
// test for null.
KeptLayer::KeptLayer() : latest_(std::make_unique<FrameRecorder>()), scratch_(std::make_unique<FrameRecorder>()) {}

KeptLayer::~KeptLayer() = default;

// Two weak pointers that neither precede nor follow each other by owner share one control block.
// This holds even after the texture is gone, so a new texture at the same address is not taken for
// the old one.
bool FrameRecorder::TextureId::operator==(const TextureId& other) const {
    if (texture != other.texture || glName != other.glName || owned != other.owned) return false;
    return owned ? !life.owner_before(other.life) && !other.life.owner_before(life) : key == other.key;
}

std::uint32_t FrameRecorder::noteTexture(const Texture* texture) {
    if (!texture) return 0;
    // Consecutive calls mostly share a picture: note each run once. Copying its key would allocate for most file
    // names, in every frame: a texture that a shared pointer owns is known by that ownership instead.
    if (textures_.empty() || textures_.back().texture != texture) {
        // A texture that no shared pointer owns gives an expired weak pointer, and its key is then
        // copied to identify it.
        TextureId id{texture, texture->glName(), texture->weak_from_this(), true, {}};
        if (id.life.expired()) id.owned = false, id.key = texture->key();
        textures_.push_back(std::move(id));
    }
    // Only the last entry is compared, so drawing with A, B and A again gives the ids 1, 2 and 3.
    // Equal textures may therefore have different ids, even within one recording.
    return std::uint32_t(textures_.size());
}

// ---- Drawing

void FrameRecorder::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                  std::span<const std::uint32_t> indices, BlendMode blend) {
    // Nothing is recorded for an empty call; `findCovers` and `sameTriangles` rely on each
    // triangle call having a first vertex and index.
    if (vertices.empty() || indices.empty()) return;
    Call c;
    c.op = Op::Triangles;
    c.texture = texture;
    c.blend = blend;
    // The offsets are taken before the data is appended. The indices stay relative to the call's
    // own vertices, and `replay` hands out matching slices.
    c.firstVertex = std::uint32_t(vertices_.size());
    c.vertexCount = std::uint32_t(vertices.size());
    c.firstIndex = std::uint32_t(indices_.size());
    c.indexCount = std::uint32_t(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    c.textureId = noteTexture(texture);
    c.rect = drawnArea(texture, vertices, indices);  // what lies outside stays as it is, drawn or not
    // Over a pixel at full alpha, normal blending leaves nothing of what lay beneath.
    c.covers = depth_ == 0 && blend == BlendMode::Normal && (!texture || isOpaque(texture)) &&
               std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a == 1.f; }) &&
               fillsItsBounds(vertices, indices);
    calls_.push_back(c);
}

void FrameRecorder::pushAlpha(float a) {
    Call c;
    c.op = Op::PushAlpha;
    c.alpha = a;
    calls_.push_back(c);
    // The stack holds products: 0.5 inside 0.5 gives 0.25. The call keeps the value as given,
    // while the product uses it clamped to 0 to 1.
    alpha_.push_back(alpha_.back() * std::clamp(a, 0.f, 1.f));
    ++depth_;
}

void FrameRecorder::popAlpha() {
    calls_.push_back({.op = Op::PopAlpha});
    if (alpha_.size() > 1) alpha_.pop_back();
    --depth_;
}

void FrameRecorder::pushClip(const Affine& toContent, const Rect& localRect) {
    Call c;
    c.op = Op::PushClip;
    c.transform = toContent;
    c.rect = localRect;
    calls_.push_back(c);
    const Vec2 corners[4] = {{localRect.xMin, localRect.yMin},
                             {localRect.xMax, localRect.yMin},
                             {localRect.xMax, localRect.yMax},
                             {localRect.xMin, localRect.yMax}};
    // A turned clip is tracked by the upright box around its corners, which may be larger than the
    // clip. It serves for `visibleContentRect` alone; the recorded call keeps the exact shape.
    Rect bounds;
    for (const Vec2& corner : corners) bounds.include(toContent.apply(corner));
    // Each entry is already cut by those beneath it, so the last one alone tells what is visible.
    clips_.push_back(localRect.empty() ? Rect{} : intersect(visibleContentRect(), bounds));
    ++depth_;
}

void FrameRecorder::popClip() {
    calls_.push_back({.op = Op::PopClip});
    if (!clips_.empty()) clips_.pop_back();
    --depth_;
}

void FrameRecorder::pushMask(const Texture& mask, const Affine& toContent, Size maskSize) {
    Call c;
    c.op = Op::PushMask;
    c.texture = &mask;
    c.transform = toContent;
    c.size = maskSize;
    c.textureId = noteTexture(&mask);
    calls_.push_back(c);
    ++depth_;
    // Masks have a count of their own, because `drawLayer` must know of them in particular, while
    // `depth_` counts every kind of push.
    ++masks_;
}

void FrameRecorder::popMask() {
    calls_.push_back({.op = Op::PopMask});
    --depth_;
    --masks_;
}

void FrameRecorder::pushEffect(const Effect& effect, const Rect& contentBounds, const Affine& unitFrame) {
    Call c;
    c.op = Op::PushEffect;
    c.effect = &effect;
    c.definition = effect.definition();
    c.transform = unitFrame;
    c.rect = contentBounds;
    c.reach = effect.margin();
    c.effectState = std::uint32_t(effectValues_.size());
    // The values are copied because the effect object may be changed before the next frame. The
    // pointer in the call would then still compare equal, and the change would go unseen.
    effectValues_.push_back(double(effect.kind()));
    for (const EffectParam& p : effect.params()) effectValues_.push_back(p.value);
    c.timed = effect.timeDependent();
    // The push's index is kept so that `popEffect` can fill in where the effect ends.
    openEffects_.push_back(std::uint32_t(calls_.size()));
    calls_.push_back(c);
    ++depth_;

    // The area that the effect's picture covers, as the renderer finds it: what is visible of the object, widened
    // by the effect's reach and snapped to the pixels beneath.
    EffectFrame frame{target_, std::move(clips_)};
    // A vector that was moved from is left in an unspecified state, so it is cleared before use.
    // Clips outside the effect do not apply to its picture; they return with the pop.
    clips_.clear();
    const double margin = effect.margin();
    const double ppu = target_.width / std::max(target_.content.width(), 1e-9);
    const Rect& outer = frame.saved.content;
    const Rect visible = frame.savedClips.empty() ? outer : frame.savedClips.back();
    // What is visible is widened too, because an effect that spreads can bring pixels from just
    // outside into view.
    Rect area = intersect(expand(contentBounds, margin), expand(visible, margin));
    bool drawn = false;
    if (!contentBounds.empty() && !area.empty() && contentBounds.width() > 0 && contentBounds.height() > 0) {
        area.xMin = outer.xMin + std::floor((area.xMin - outer.xMin) * ppu) / ppu;
        area.yMin = outer.yMin + std::floor((area.yMin - outer.yMin) * ppu) / ppu;
        // An area of 100 by 50 units at 30 pixels per unit would need 3000 pixels across. With a
        // largest texture of 2048 the scale drops to 20.48, and the picture becomes 2048 by 1024.
        const double scale = std::min({ppu, maxTextureSize_ / area.width(), maxTextureSize_ / area.height()});
        const int w = std::max(1, int(std::ceil(area.width() * scale)));
        const int h = std::max(1, int(std::ceil(area.height() * scale)));
        // The far edges are worked out again from whole pixels, so that each pixel is exactly 1 /
        // scale units wide.
        target_ = {w, h, {area.xMin, area.yMin, area.xMin + w / scale, area.yMin + h / scale}};
        drawn = true;
    }
    // With no picture to make, an empty clip tells the objects inside that nothing is visible,
    // while their pushes and pops still pair up.
    if (!drawn) clips_.push_back(Rect{});
    effects_.push_back(std::move(frame));
}

void FrameRecorder::popEffect() {
    if (!openEffects_.empty()) {
        // Set before the pop is appended, so this is the pop's own index.
        calls_[openEffects_.back()].end = std::uint32_t(calls_.size());
        openEffects_.pop_back();
    }
    calls_.push_back({.op = Op::PopEffect});
    --depth_;
    if (effects_.empty()) return;
    EffectFrame frame = std::move(effects_.back());
    effects_.pop_back();
    // Gives back the target and clips of the surroundings, so that what follows is measured
    // against them and not against the effect's picture.
    target_ = frame.saved;
    clips_ = std::move(frame.savedClips);
}

Rect FrameRecorder::visibleContentRect() const { return clips_.empty() ? target_.content : clips_.back(); }

// Merely asking marks the recording as dependent on the time, even if the answer is not used in
// the drawing.
double FrameRecorder::timeMs() const {
    askedTime_ = true;
    return timeMs_;
}

}  // namespace ost::platform
