/*
 * Turns triangles, clips and masks into a queue of commands and sends the queue to GL in one go.
 * `beginFrame` sets the target and empties the stacks; drawing calls then only append vertices,
 * indices and commands in memory, each command noting the clip depth and masks in force. `flush`
 * uploads it all and replays the commands in order, tracking GL state so that only changes are
 * set. `endFrame` flushes, takes stencil buffers off, lets the pool age and reports unbalanced
 * pushes. While `skipping_` is above zero, pushes, pops and draws are all ignored, which keeps the
 * stacks paired.
 */
#include "platform/render/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/display/object.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/gl_program.hpp"
#include "platform/render/render_target.hpp"

namespace ost::platform {

namespace {

// Clamps, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1.2 gives 255.
std::uint8_t toByte(float c) { return std::uint8_t(std::clamp(c, 0.f, 1.f) * 255.f + 0.5f); }

/// Replaces the contents of the bound buffer, growing its storage only when it is too small: allocating fresh
/// storage every draw costs more than the copy on software GL.
void uploadBuffer(GLenum target, std::size_t bytes, const void* data, std::size_t& capacity) {
    if (bytes > capacity) {
        // Growth at least doubles: with 1000 bytes of storage, 1200 asks for 2000 and 3000 asks
        // for 3000. `capacity` must belong to the buffer that is bound, or the write below could
        // run past its storage.
        capacity = std::max(bytes, capacity * 2);
        glBufferData(target, GLsizeiptr(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(target, 0, GLsizeiptr(bytes), data);
}

}  // namespace

Renderer::Renderer(Folders folders)
    : folders_(std::move(folders)),
      programs_(std::make_unique<ProgramCache>()),
      spritePrograms_(kMaxMasks + 1, nullptr),
      colourPrograms_(kMaxMasks + 1, nullptr),
      picturePrograms_(kMaxMasks + 1, nullptr),
      pool_(std::make_unique<TargetPool>()) {
    glGenVertexArrays(1, &vao_);
    // The vertex array must be bound first, as it records the index buffer and the attribute
    // layout set below. Each attribute pointer also captures the array buffer bound at that
    // moment, so `vbo_` is bound before them.
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const auto stride = GLsizei(sizeof(GpuVertex));
    glEnableVertexAttribArray(kAttribPos);
    glVertexAttribPointer(kAttribPos, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, x)));
    glEnableVertexAttribArray(kAttribUv);
    glVertexAttribPointer(kAttribUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, u)));
    glEnableVertexAttribArray(kAttribColor);
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(GpuVertex, r)));
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = uploadStraight(white, 1, 1, "white");
    spriteProgram(0);  // a context that cannot run our shaders fails here, not in the first frame
}

Renderer::~Renderer() {
    // These objects delete GL names as they go (the pool through its targets' destructors), so the
    // context must still be current here.
    white_.reset();
    programs_.reset();
    pool_.reset();
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
}

// Rectangles that do not meet give a minimum above the maximum: x 0..10 with 20..30 yields xMin
// 20, xMax 10. Nothing here turns that into a normal empty rectangle.
Rect Renderer::intersect(const Rect& a, const Rect& b) {
    return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax), std::min(a.yMax, b.yMax)};
}

void Renderer::setBlend(BlendMode mode) {
    // Colour is premultiplied; alpha always composes as "over", so offscreen pictures keep a usable alpha.
    switch (mode) {
        case BlendMode::Normal:
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Add:
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Multiply:
            // Source times destination, plus the destination where the source is not opaque. A
            // premultiplied 0.25 at alpha 0.5 over 0.8 gives 0.2 + 0.4 = 0.6, halfway between 0.8
            // and the full product 0.4.
            glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Screen:
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

// ---- Frames

void Renderer::prepareGl() {
    // Sets the state that the rest of the frame relies on, whatever other GL code left behind. The
    // array buffer is bound anew because a vertex array does not hold that binding, while `ibo_`
    // comes back with `vao_`. The colour and stencil masks matter to `glClear` too, which obeys
    // both.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
}

void Renderer::beginFrame(std::uint32_t fbo, const Letterbox& lb, double timeMs, Color clear) {
    if (fbo == lastFbo_) lastValid_ = false;  // drawn over by hand: `drawFrame` no longer knows what it holds
    resetStacks();
    inFrame_ = true;
    timeMs_ = timeMs;
    stats_ = {};
    density_ = lb.scale > 0 ? lb.scale : 1;
    screenContent_ = lb.visibleContent();
    target_ = {fbo, std::max(lb.drawableWidth, 1), std::max(lb.drawableHeight, 1), screenContent_};
    const GlClock::Span gl(glClock_);
    prepareGl();
    // Binding comes before the clear, since `bindTarget` also sets the scissor that keeps the
    // clear within the part being drawn.
    bindTarget();
    if (clearsOnBegin_) clearTarget(clear);
}

// The order matters. The flush needs the queue, the scissor and the stacks, and adds to `stats_`,
// so it comes before they are reset or copied. Balance is judged before `resetStacks` wipes the
// evidence, and the throw waits until the end so that the renderer is ready for another frame.
void Renderer::endFrame() {
    const GlClock::Span gl(glClock_);
    flush();
    scissor_.reset();
    glDisable(GL_SCISSOR_TEST);
    const bool balanced = alpha_.size() == 1 && masks_.empty() && clips_.empty() && effects_.empty();
    resetStacks();
    inFrame_ = false;
    std::erase_if(cache_, [](const auto& entry) { return entry.second.expired(); });
    // Looking each framebuffer up again, instead of keeping pointers, passes over a target
    // destroyed since it got its stencil.
    for (const std::uint32_t fbo : stencilled_)
        if (RenderTarget* t = RenderTarget::withFramebuffer(fbo)) {
            glBindFramebuffer(GL_FRAMEBUFFER, fbo);
            t->detachStencil();
        }
    stencilled_.clear();
    pool_->endFrame();
    last_ = stats_;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!balanced) throw std::logic_error("a clip, mask, effect or alpha pushed while drawing was not popped");
}

// Targets still held by unfinished effects go back to the pool here, otherwise they would stay
// marked as in use. `alpha_` keeps one entry of 1 at the bottom, so `alpha_.back()` can be read at
// any time. Queued commands are dropped, not sent.
void Renderer::resetStacks() {
    for (auto& frame : effects_)
        if (frame.target) pool_->release(*frame.target);
    effects_.clear();
    alpha_.assign(1, 1.f);
    masks_.clear();
    clips_.clear();
    clipDepth_ = 0;
    queuedVertices_.clear();
    queuedIndices_.clear();
    commands_.clear();
    queuedMasks_.clear();
    masksQueued_ = false;
    batchOpen_ = false;
}

std::size_t Renderer::liveTextures() const {
    return std::size_t(std::count_if(cache_.begin(), cache_.end(), [](const auto& e) { return !e.second.expired(); }));
}

std::size_t Renderer::liveTextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : cache_)
        if (const auto texture = entry.lock())
            bytes += std::size_t(texture->pixelWidth()) * std::size_t(texture->pixelHeight()) * 4;
    return bytes;
}

void Renderer::bindTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, target_.fbo);
    glViewport(0, 0, target_.width, target_.height);
    // A frame drawn in part touches only its changed pixels of the screen's target; an effect's or a capture's own
    // target is always drawn whole. The target's first row is the content's top, as its rows run top first.
    if (scissor_ && target_.fbo == scissorFbo_) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(scissor_->x, scissor_->y, scissor_->width, scissor_->height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void Renderer::applyScissor(const Command* trimmed) const {
    const bool inPart = scissor_ && target_.fbo == scissorFbo_;
    // Null ends a trimmed draw: back to the part's rectangle, where `bindTarget` has already
    // enabled the test, or to no scissor at all.
    if (!trimmed) {
        if (inPart)
            glScissor(scissor_->x, scissor_->y, scissor_->width, scissor_->height);
        else
            glDisable(GL_SCISSOR_TEST);
        return;
    }
    PixelArea a = trimmed->trim;
    if (inPart) {
        // Overlap of the quad's pixels with the part's: x 10..60 within 40..140 leaves 40..60, a
        // width of 20. Without overlap the size is held at 0, because GL rejects a negative
        // scissor size.
        const int x0 = std::max(a.x, scissor_->x), y0 = std::max(a.y, scissor_->y);
        const int x1 = std::min(a.x + a.width, scissor_->x + scissor_->width);
        const int y1 = std::min(a.y + a.height, scissor_->y + scissor_->height);
        a = {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(a.x, a.y, a.width, a.height);
}

void Renderer::clearTarget(Color c) const {
    // The target holds premultiplied colour, so the clear colour is multiplied by its alpha as
    // well.
    glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

double Renderer::pixelsPerUnit() const { return target_.width / std::max(target_.content.width(), 1e-9); }

Rect Renderer::visibleContentRect() const { return clips_.empty() ? target_.content : clips_.back().visible; }

void Renderer::pushAlpha(float a) {
    if (skipping_ > 0) return;
    // Each entry is the product of all the pushes below it: 0.5 inside 0.5 stores 0.25.
    // `drawTriangles` does not apply it; vertex colours are queued as they are given.
    alpha_.push_back(alpha_.back() * std::clamp(a, 0.f, 1.f));
}

void Renderer::popAlpha() {
    if (skipping_ > 0) return;
    if (alpha_.size() > 1) alpha_.pop_back();
}

// ---- Batching

void Renderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const std::uint32_t> indices, BlendMode blend) {
    // Checks and culls first, then joins the open batch or starts a new one. Every early return
    // comes before the queue is touched, so a rejected draw leaves no half-written command.
    if (skipping_ > 0) return;
    // Indices that do not fill a triangle are dropped: 8 indices draw 6.
    const std::size_t whole = indices.size() - indices.size() % 3;
    if (vertices.empty() || whole == 0) return;
    float x0 = vertices[0].x, y0 = vertices[0].y, x1 = x0, y1 = y0;
    for (const auto& v : vertices)
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    // A cheap test by bounding box only. What partly overlaps a clip passes whole, and the stencil
    // cuts it to shape.
    const Rect& visible = clips_.empty() ? target_.content : clips_.back().visible;
    if (x1 < visible.xMin || x0 > visible.xMax || y1 < visible.yMin || y0 > visible.yMax) return;
    std::uint32_t highest = 0;
    for (std::size_t i = 0; i < whole; ++i) highest = std::max(highest, indices[i]);
    if (highest >= vertices.size()) return;  // a malformed mesh draws nothing rather than reading past its vertices

    // A picture with clear edges is drawn only over the pixels where it shows: the rest would stay as they are. A
    // batch draws within the pixels of all its draws, so that trimming one keeps the batch whole.
    Rect shows{x0, y0, x1, y1};
    if (texture && whole == 6 && vertices.size() == 4) {
        shows = drawnArea(texture, vertices, indices.first(whole));
        if (shows.empty()) return;
    }
    const bool trimmed = shows.xMin > x0 || shows.yMin > y0 || shows.xMax < x1 || shows.yMax < y1;
    const Rect& t = target_.content;
    const double sx = target_.width / std::max(t.width(), 1e-9), sy = target_.height / std::max(t.height(), 1e-9);
    const auto column = [&](double x, double by) {
        // Content to pixels, clamped to the target before the conversion to int. With 750 units
        // over 1500 pixels, x from 100 to 200.3 gives floor(200) - 1 = 199 and floor(400.6) + 2 =
        // 402, so the columns 199 to 401.
        return int(std::clamp(std::floor((x - t.xMin) * sx) + by, 0.0, double(target_.width)));
    };
    const auto row = [&](double y, double by) {
        return int(std::clamp(std::floor((y - t.yMin) * sy) + by, 0.0, double(target_.height)));
    };
    // A pixel more on each side, as a changed area has.
    const int px0 = column(shows.xMin, -1), py0 = row(shows.yMin, -1);
    const int px1 = column(shows.xMax, 2), py1 = row(shows.yMax, 2);
    if (trimmed && (px1 <= px0 || py1 <= py0)) return;
    const PixelArea reach{px0, py0, px1 - px0, py1 - py0};

    // Without a picture, or with one whose GL name is 0, the white texel stands in; `flush`
    // recognises its name and picks the colour program.
    const std::uint32_t name = texture && texture->glName() ? texture->glName() : white_->glName();
    // `batchOpen_` is tested first because the queue may be empty; an open batch implies that the
    // last command is a colour batch.
    if (!batchOpen_ || commands_.back().texture != name || commands_.back().blend != blend) {
        queue(Command::Kind::Colour, name, blend).trim = reach;
        batchOpen_ = true;
    } else {
        PixelArea& a = commands_.back().trim;
        // The far edges are worked out before `a.x` and `a.y` move. Columns 10..30 joined with
        // 25..55 start at 10 with a width of 45.
        const int ax1 = std::max(a.x + a.width, reach.x + reach.width),
                  ay1 = std::max(a.y + a.height, reach.y + reach.height);
        a.x = std::min(a.x, reach.x), a.y = std::min(a.y, reach.y);
        a.width = ax1 - a.x, a.height = ay1 - a.y;
    }
    if (trimmed) commands_.back().trimmed = true;
    const auto base = std::uint32_t(queuedVertices_.size());
    append(queuedVertices_, vertices);
    // Only the new vertices are tested, as the flag never turns back to true within a batch. The
    // bitwise and equals 255 only when all four bytes do.
    if (commands_.back().white)
        commands_.back().white = std::all_of(queuedVertices_.begin() + base, queuedVertices_.end(),
                                             [](const GpuVertex& v) { return (v.r & v.g & v.b & v.a) == 255; });
    // Indices are shifted to the mesh's place in the shared queue: after 4 queued vertices, 0 1 2
    // becomes 4 5 6.
    for (std::size_t i = 0; i < whole; ++i) queuedIndices_.push_back(base + indices[i]);
    Command& batch = commands_.back();
    batch.indexCount += std::uint32_t(whole);
    batch.highest = std::uint32_t(queuedVertices_.size() - 1);
    stats_.triangles += int(whole / 3);
}

Renderer::Command& Renderer::queue(Command::Kind kind, std::uint32_t texture, BlendMode blend) {
    const int masks = int(std::min<std::size_t>(masks_.size(), kMaxMasks));
    // The masks in force are copied once and shared by later commands until a push or pop clears
    // `masksQueued_`. Code that changes `masks_` must clear that flag, or commands would draw in
    // the old set.
    if (masks > 0 && !masksQueued_) {
        queuedMasks_.insert(queuedMasks_.end(), masks_.begin(), masks_.begin() + masks);
        masksQueued_ = true;
    }
    Command c;
    c.kind = kind;
    c.blend = blend;
    c.masks = masks;
    c.clipDepth = clipDepth_;
    c.texture = texture;
    // The set in force is the last one queued, so it starts its own length before the end: with 3
    // entries queued and 2 masks in force, at 1.
    c.maskSet = std::uint32_t(queuedMasks_.size()) - std::uint32_t(masks);
    c.firstIndex = std::uint32_t(queuedIndices_.size());
    // Taken before the caller appends its vertices, so `queue` has to come first. The returned
    // reference holds until the next command is added.
    c.lowest = c.highest = std::uint32_t(queuedVertices_.size());
    commands_.push_back(c);
    return commands_.back();
}

void Renderer::append(std::vector<GpuVertex>& to, std::span<const Vertex> vertices) {
    // Corners mostly share one colour: convert it once.
    Color last{-1, -1, -1, -1};
    std::uint8_t rgba[4] = {};
    for (const Vertex& in : vertices) {
        if (!(in.color == last)) {
            last = in.color;
            rgba[0] = toByte(last.r), rgba[1] = toByte(last.g), rgba[2] = toByte(last.b), rgba[3] = toByte(last.a);
        }
        to.push_back({in.x, in.y, in.u, in.v, rgba[0], rgba[1], rgba[2], rgba[3]});
    }
}

void Renderer::flush() {
    batchOpen_ = false;
    if (commands_.empty()) return;
    // One stretch of GL for the whole queue: its vertices and indices go over once, and each command sets only the
    // state that differs from the command before it.
    const GlClock::Span gl(glClock_);
    uploadBuffer(GL_ARRAY_BUFFER, queuedVertices_.size() * sizeof(GpuVertex), queuedVertices_.data(), vboBytes_);
    uploadBuffer(GL_ELEMENT_ARRAY_BUFFER, queuedIndices_.size() * sizeof(std::uint32_t), queuedIndices_.data(),
                 iboBytes_);
    GlProgram* program = nullptr;
    // Uniforms stay with their program and the target does not change during a flush, so each
    // program needs its projection once per flush.
    bool projected[3][kMaxMasks + 1] = {};
    // -1 equals no GL name, mask set or depth, so the first command that needs one of these sets
    // it.
    std::int64_t maskSet = -1, boundTexture = -1, stencil = -1;
    std::optional<BlendMode> blend;
    bool colour = true;
    const Command* scissored = nullptr;  ///< the trimmed draw whose pixels the scissor holds, if any
    // Must come before the first draw: a stencil buffer attached now is cleared, which would wipe
    // clips already raised in it.
    if (std::any_of(commands_.begin(), commands_.end(),
                    [](const Command& c) { return c.kind != Command::Kind::Colour || c.clipDepth > 0; }))
        ensureStencil();
    glActiveTexture(GL_TEXTURE0);
    for (const Command& c : commands_) {
        if (c.trimmed || scissored) applyScissor(c.trimmed ? &c : nullptr);
        scissored = c.trimmed ? &c : nullptr;
        const bool clip = c.kind != Command::Kind::Colour;
        const int masks = clip ? 0 : c.masks;
        // Without a picture (and for a clip's stencil quad) the white texel would be read for every pixel only to
        // multiply by one: the colour program draws the same pixels without reading it.
        const bool plain = clip || c.texture == white_->glName();
        // A picture under white vertices at full alpha is multiplied by one: its program reads the texel alone.
        const int kind = plain ? 0 : c.white ? 1 : 2;
        GlProgram& wanted = kind == 0 ? colourProgram(masks) : kind == 1 ? pictureProgram(masks) : spriteProgram(masks);
        if (&wanted != program) {
            program = &wanted;
            glUseProgram(program->id());
            if (!std::exchange(projected[kind][masks], true)) setProjection(*program);
            // Mask uniforms belong to the program, so a newly bound one needs them set even for
            // the same mask set.
            maskSet = -1;
        }
        if (masks > 0 && maskSet != std::int64_t(c.maskSet)) {
            setMasks(*program, &queuedMasks_[c.maskSet]);
            maskSet = c.maskSet;
        }
        if (!plain && boundTexture != std::int64_t(c.texture)) {
            glBindTexture(GL_TEXTURE_2D, c.texture);
            boundTexture = c.texture;
        }
        if (clip) {
            // Raising: where the stencil is at this depth. Lowering: where it was raised to the depth above.
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_EQUAL, c.clipDepth, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, c.kind == Command::Kind::ClipRaise ? GL_INCR : GL_DECR);
            if (std::exchange(colour, false)) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            // The clip's quad changed the stencil function and operation, so the next colour draw
            // must set them again even at a depth seen before.
            stencil = -1;
        } else {
            if (!std::exchange(colour, true)) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            if (blend != c.blend) setBlend(*(blend = c.blend));
            if (stencil != c.clipDepth) applyStencil(int(stencil = c.clipDepth));
        }
        // GL takes the offset in bytes: a first index of 6 starts at byte 24. `lowest` and
        // `highest` promise which vertices the indices stay within.
        glDrawRangeElements(GL_TRIANGLES, c.lowest, c.highest, GLsizei(c.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(std::uintptr_t(c.firstIndex) * sizeof(std::uint32_t)));
        if (!clip) ++stats_.drawCalls;
        if (kind == 1) ++stats_.pictureDraws;
    }
    // A queue may end on a clip's quad; with colour writes left off, a later clear or draw would
    // change no colour.
    if (!colour) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (scissored) applyScissor(nullptr);
    // Only the queue is emptied. The clip and mask stacks stay in force, so drawing can go on
    // after a flush in mid-frame, and the next command copies its masks afresh.
    queuedVertices_.clear();
    queuedIndices_.clear();
    commands_.clear();
    queuedMasks_.clear();
    masksQueued_ = false;
}

void Renderer::setProjection(GlProgram& program) const {
    // Content rectangle to clip space, the content's top edge on the target's first row.
    const Rect& c = target_.content;
    const double sx = 2 / std::max(c.width(), 1e-9), sy = 2 / std::max(c.height(), 1e-9);
    // A scale and an offset for each axis: with content x from 0 to 750, the scale is 2/750 and
    // the offset -1, so 0 lands on -1 and 750 on 1.
    glUniform4f(program.uniform("u_proj"), float(sx), float(sy), float(-1 - c.xMin * sx), float(-1 - c.yMin * sy));
}

void Renderer::setMasks(GlProgram& program) const { setMasks(program, masks_.data()); }

void Renderer::setMasks(GlProgram& program, const MaskState* masks) const {
    // Unit 0 is the picture's, so masks start at unit 1. The program's mask count sets how many
    // entries are read, so `masks` must hold at least that many. Unit 0 is made active again at
    // the end because `flush` binds pictures without choosing a unit.
    for (int i = 0; i < program.maskCount(); ++i) {
        const MaskState& m = masks[i];
        const std::string n = std::to_string(i);
        glActiveTexture(GLenum(GL_TEXTURE1 + i));
        glBindTexture(GL_TEXTURE_2D, m.texture);
        const Affine& a = m.contentToUv;
        glUniform3f(program.uniform("u_maskA" + n), float(a.a), float(a.c), float(a.tx));
        glUniform3f(program.uniform("u_maskB" + n), float(a.b), float(a.d), float(a.ty));
    }
    glActiveTexture(GL_TEXTURE0);
}

void Renderer::ensureStencil() {
    RenderTarget* t = RenderTarget::withFramebuffer(target_.fbo);
    // A framebuffer that is no `RenderTarget`'s is left as it is. One already attached in this
    // frame is not cleared again, since it may hold clips still in force.
    if (!t || t->stencilAttached()) return;
    t->attachStencil();
    stencilled_.push_back(target_.fbo);
    // As the frame's clear would have left it, within the part being drawn.
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void Renderer::applyStencil(int depth) {
    if (depth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // Only pixels at exactly this depth pass: at depth 2, those inside both clips. Colour draws
    // keep the values, which only the clips' own quads change.
    glStencilFunc(GL_EQUAL, depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

GlProgram& Renderer::spriteProgram(int masks) {
    // The slot is a reference into the vector, so the program found is remembered for the next
    // call. A mask count above `kMaxMasks` makes `at` throw.
    GlProgram*& program = spritePrograms_.at(std::size_t(masks));
    if (!program) program = &programs_->get("sprite", spriteShade(), masks);
    return *program;
}

GlProgram& Renderer::pictureProgram(int masks) {
    GlProgram*& program = picturePrograms_.at(std::size_t(masks));
    if (!program) program = &programs_->get("picture", pictureShade(), masks);
    return *program;
}

GlProgram& Renderer::colourProgram(int masks) {
    GlProgram*& program = colourPrograms_.at(std::size_t(masks));
    if (!program) program = &programs_->get("colour", colourShade(), masks);
    return *program;
}

void Renderer::drawNow(const GpuVertex (&quad)[4]) {
    static constexpr std::uint16_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    // Writes over the start of the buffers that `flush` uses. A waiting queue loses nothing, as it
    // lies in memory and is uploaded whole when flushed. The indices here are 16 bits wide, unlike
    // the queue's 32.
    uploadBuffer(GL_ARRAY_BUFFER, sizeof quad, quad, vboBytes_);
    uploadBuffer(GL_ELEMENT_ARRAY_BUFFER, sizeof kQuad, kQuad, iboBytes_);
    glDrawRangeElements(GL_TRIANGLES, 0, 3, 6, GL_UNSIGNED_SHORT, nullptr);
}

// ---- Clipping: each clip raises the stencil by one inside itself and inside every clip around it

void Renderer::pushClip(const Affine& toContent, const Rect& localRect) {
    if (skipping_ > 0) return;
    closeBatch();
    ClipState clip;
    const Vec2 corners[4] = {{localRect.xMin, localRect.yMin},
                             {localRect.xMax, localRect.yMin},
                             {localRect.xMax, localRect.yMax},
                             {localRect.xMin, localRect.yMax}};
    Rect bounds;
    // `bounds` is the upright box around the corners, so for a rotated clip `visible` is larger
    // than the clip itself; it serves culling, while the quad in the stencil gives the true shape.
    for (int i = 0; i < 4; ++i) bounds.include(clip.quad[i] = toContent.apply(corners[i]));
    clip.visible = localRect.empty() ? Rect{} : intersect(visibleContentRect(), bounds);
    // Queued before the depth goes up: inside one clip, the quad selects pixels at 1 and raises
    // them to 2, the depth at which later draws test.
    queueClipQuad(clip, true);
    ++clipDepth_;
    clips_.push_back(clip);
}

void Renderer::popClip() {
    if (skipping_ > 0) return;
    if (clips_.empty()) return;
    closeBatch();
    // Queued before the depth goes down, with the same quad: pixels at 2 return to 1, which
    // restores the stencil for the clip around it.
    queueClipQuad(clips_.back(), false);
    --clipDepth_;
    clips_.pop_back();
}

void Renderer::queueClipQuad(const ClipState& clip, bool raise) {
    Command& c = queue(raise ? Command::Kind::ClipRaise : Command::Kind::ClipLower, 0, BlendMode::Normal);
    const auto base = std::uint32_t(queuedVertices_.size());
    for (const Vec2& p : clip.quad) queuedVertices_.push_back({float(p.x), float(p.y), 0, 0, 255, 255, 255, 255});
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) queuedIndices_.push_back(base + i);
    c.indexCount = 6;
    c.highest = base + 3;
}

// ---- Masks

void Renderer::pushMask(const Texture& mask, const Affine& toContent, Size maskSize) {
    if (skipping_ > 0) return;
    closeBatch();
    Affine toUv{0, 0, 0, 0, -1, -1};  // a mask of no size hides everything
    // Read from right to left: content to the mask's own space, origin from its centre to its
    // corner, then size to 0..1. For a 200x100 mask, local (-100, -50) becomes (0, 0) and (0, 0)
    // becomes (0.5, 0.5).
    if (maskSize.width > 0 && maskSize.height > 0)
        toUv = Affine::scale(1 / maskSize.width, 1 / maskSize.height) *
               Affine::translate({maskSize.width / 2, maskSize.height / 2}) * toContent.inverse();
    masks_.push_back({mask.glName() ? mask.glName() : white_->glName(), toUv});
    masksQueued_ = false;
}

void Renderer::popMask() {
    if (skipping_ > 0) return;
    if (masks_.empty()) return;
    closeBatch();
    masks_.pop_back();
    // The outer masks are queued again as a new set when something is next drawn, since the last
    // set in the queue may still include the one popped.
    masksQueued_ = false;
}

}  // namespace ost::platform
