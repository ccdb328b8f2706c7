#include "platform/render/renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <stdexcept>

#include "platform/display/object.hpp"
#include "platform/render/effect_shaders.hpp"
#include "platform/render/effects.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/gl_program.hpp"
#include "platform/render/render_target.hpp"

namespace ost::platform {

namespace {

// A batch indexes its vertices with 16 bits.
constexpr std::size_t kMaxBatchVertices = 65536;

std::uint8_t toByte(float c) { return std::uint8_t(std::clamp(c, 0.f, 1.f) * 255.f + 0.5f); }

/// Replaces the contents of the bound buffer, growing its storage only when it is too small: allocating fresh
/// storage every draw costs more than the copy on software GL.
void uploadBuffer(GLenum target, std::size_t bytes, const void* data, std::size_t& capacity) {
    if (bytes > capacity) {
        capacity = std::max(bytes, capacity * 2);
        glBufferData(target, GLsizeiptr(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(target, 0, GLsizeiptr(bytes), data);
}

Rect intersect(const Rect& a, const Rect& b) {
    return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax), std::min(a.yMax, b.yMax)};
}

Rect expand(const Rect& r, double by) { return {r.xMin - by, r.yMin - by, r.xMax + by, r.yMax + by}; }

void setBlend(BlendMode mode) {
    // Colour is premultiplied; alpha always composes as "over", so offscreen pictures keep a usable alpha.
    switch (mode) {
        case BlendMode::Normal:
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Add:
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Multiply:
            glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Screen:
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

// The plain copy that stands in for a custom effect whose shader does not compile.
constexpr const char* kCopyShade = R"(uniform sampler2D u_source;
uniform vec4 u_srcMap;
uniform vec4 u_srcClamp;
vec4 shade() {
  return texture2D(u_source, clamp(u_srcMap.xy + v_uv * u_srcMap.zw, u_srcClamp.xy, u_srcClamp.zw));
}
)";

}  // namespace

Renderer::Renderer(Folders folders)
    : folders_(std::move(folders)), programs_(std::make_unique<ProgramCache>()), pool_(std::make_unique<TargetPool>()) {
    glGenVertexArrays(1, &vao_);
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
    white_ = upload(white, 1, 1, "white");
    spriteProgram(0);  // a context that cannot run our shaders fails here, not in the first frame
}

Renderer::~Renderer() {
    white_.reset();
    programs_.reset();
    pool_.reset();
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
}

// ---- Frames

void Renderer::prepareGl() {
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
    resetStacks();
    inFrame_ = true;
    timeMs_ = timeMs;
    stats_ = {};
    density_ = lb.scale > 0 ? lb.scale : 1;
    screenContent_ = lb.visibleContent();
    target_ = {fbo, std::max(lb.drawableWidth, 1), std::max(lb.drawableHeight, 1), screenContent_};
    prepareGl();
    bindTarget();
    clearTarget(clear);
}

void Renderer::endFrame() {
    flush();
    const bool balanced = alpha_.size() == 1 && masks_.empty() && clips_.empty() && effects_.empty();
    resetStacks();
    inFrame_ = false;
    std::erase_if(cache_, [](const auto& entry) { return entry.second.expired(); });
    pool_->endFrame();
    last_ = stats_;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!balanced) throw std::logic_error("a clip, mask, effect or alpha pushed while drawing was not popped");
}

void Renderer::resetStacks() {
    for (auto& frame : effects_)
        if (frame.target) pool_->release(*frame.target);
    effects_.clear();
    alpha_.assign(1, 1.f);
    masks_.clear();
    clips_.clear();
    clipDepth_ = 0;
    vertices_.clear();
    indices_.clear();
}

std::size_t Renderer::liveTextures() const {
    return std::size_t(std::count_if(cache_.begin(), cache_.end(), [](const auto& e) { return !e.second.expired(); }));
}

void Renderer::bindTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, target_.fbo);
    glViewport(0, 0, target_.width, target_.height);
}

void Renderer::clearTarget(Color c) const {
    glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

double Renderer::pixelsPerUnit() const { return target_.width / std::max(target_.content.width(), 1e-9); }

Rect Renderer::visibleContentRect() const { return clips_.empty() ? target_.content : clips_.back().visible; }

void Renderer::pushAlpha(float a) { alpha_.push_back(alpha_.back() * std::clamp(a, 0.f, 1.f)); }

void Renderer::popAlpha() {
    if (alpha_.size() > 1) alpha_.pop_back();
}

// ---- Batching

void Renderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const std::uint32_t> indices, BlendMode blend) {
    const std::size_t whole = indices.size() - indices.size() % 3;
    if (vertices.empty() || whole == 0) return;
    float x0 = vertices[0].x, y0 = vertices[0].y, x1 = x0, y1 = y0;
    for (const auto& v : vertices)
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    const Rect& visible = clips_.empty() ? target_.content : clips_.back().visible;
    if (x1 < visible.xMin || x0 > visible.xMax || y1 < visible.yMin || y0 > visible.yMax) return;
    std::uint32_t highest = 0;
    for (std::size_t i = 0; i < whole; ++i) highest = std::max(highest, indices[i]);
    if (highest >= vertices.size()) return;  // a malformed mesh draws nothing rather than reading past its vertices

    const std::uint32_t name = texture && texture->glName() ? texture->glName() : white_->glName();
    if (vertices.size() > kMaxBatchVertices) {
        drawLarge(name, vertices, indices.first(whole), blend);
        return;
    }
    if (name != batchTexture_ || blend != batchBlend_ || vertices_.size() + vertices.size() > kMaxBatchVertices) {
        flush();
        batchTexture_ = name, batchBlend_ = blend;
    }
    const auto base = std::uint16_t(vertices_.size());
    append(vertices_, vertices);
    for (std::size_t i = 0; i < whole; ++i) indices_.push_back(std::uint16_t(base + indices[i]));
    stats_.triangles += int(whole / 3);
}

void Renderer::append(std::vector<GpuVertex>& to, std::span<const Vertex> vertices) {
    for (const Vertex& in : vertices)
        to.push_back(
            {in.x, in.y, in.u, in.v, toByte(in.color.r), toByte(in.color.g), toByte(in.color.b), toByte(in.color.a)});
}

void Renderer::drawLarge(std::uint32_t texture, std::span<const Vertex> vertices,
                         std::span<const std::uint32_t> indices, BlendMode blend) {
    // A mesh too large for 16-bit indices goes alone, with its own 32-bit ones.
    flush();
    batchTexture_ = texture, batchBlend_ = blend;
    std::vector<GpuVertex> own;
    append(own, vertices);
    send(own, indices.data(), indices.size(), GL_UNSIGNED_INT, sizeof(std::uint32_t));
    stats_.triangles += int(indices.size() / 3);
}

void Renderer::flush() {
    if (indices_.empty()) return;
    send(vertices_, indices_.data(), indices_.size(), GL_UNSIGNED_SHORT, sizeof(std::uint16_t));
    vertices_.clear();
    indices_.clear();
}

void Renderer::send(const std::vector<GpuVertex>& vertices, const void* indices, std::size_t count, unsigned type,
                    std::size_t indexBytes) {
    GlProgram& program = spriteProgram(int(std::min<std::size_t>(masks_.size(), kMaxMasks)));
    glUseProgram(program.id());
    setProjection(program);
    setMasks(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    setBlend(batchBlend_);
    applyStencil();
    uploadBuffer(GL_ARRAY_BUFFER, vertices.size() * sizeof(GpuVertex), vertices.data(), vboBytes_);
    uploadBuffer(GL_ELEMENT_ARRAY_BUFFER, count * indexBytes, indices, iboBytes_);
    // The known index range spares the driver a scan of the indices.
    glDrawRangeElements(GL_TRIANGLES, 0, GLuint(vertices.size() - 1), GLsizei(count), type, nullptr);
    ++stats_.drawCalls;
}

void Renderer::setProjection(GlProgram& program) const {
    // Content rectangle to clip space, the content's top edge on the target's first row.
    const Rect& c = target_.content;
    const double sx = 2 / std::max(c.width(), 1e-9), sy = 2 / std::max(c.height(), 1e-9);
    glUniform4f(program.uniform("u_proj"), float(sx), float(sy), float(-1 - c.xMin * sx), float(-1 - c.yMin * sy));
}

void Renderer::setMasks(GlProgram& program) const {
    for (int i = 0; i < program.maskCount(); ++i) {
        const MaskState& m = masks_[std::size_t(i)];
        const std::string n = std::to_string(i);
        glActiveTexture(GLenum(GL_TEXTURE1 + i));
        glBindTexture(GL_TEXTURE_2D, m.texture);
        const Affine& a = m.contentToUv;
        glUniform3f(program.uniform("u_maskA" + n), float(a.a), float(a.c), float(a.tx));
        glUniform3f(program.uniform("u_maskB" + n), float(a.b), float(a.d), float(a.ty));
    }
    glActiveTexture(GL_TEXTURE0);
}

void Renderer::applyStencil() const {
    if (clipDepth_ == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, clipDepth_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

GlProgram& Renderer::spriteProgram(int masks) { return programs_->get("sprite", spriteShade(), masks); }

void Renderer::drawNow(const GpuVertex (&quad)[4]) {
    static constexpr std::uint16_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    uploadBuffer(GL_ARRAY_BUFFER, sizeof quad, quad, vboBytes_);
    uploadBuffer(GL_ELEMENT_ARRAY_BUFFER, sizeof kQuad, kQuad, iboBytes_);
    glDrawRangeElements(GL_TRIANGLES, 0, 3, 6, GL_UNSIGNED_SHORT, nullptr);
}

// ---- Clipping: each clip raises the stencil by one inside itself and inside every clip around it

void Renderer::pushClip(const Affine& toContent, const Rect& localRect) {
    flush();
    ClipState clip;
    const Vec2 corners[4] = {{localRect.xMin, localRect.yMin},
                             {localRect.xMax, localRect.yMin},
                             {localRect.xMax, localRect.yMax},
                             {localRect.xMin, localRect.yMax}};
    Rect bounds;
    for (int i = 0; i < 4; ++i) bounds.include(clip.quad[i] = toContent.apply(corners[i]));
    clip.visible = localRect.empty() ? Rect{} : intersect(visibleContentRect(), bounds);
    drawClipQuad(clip, true);
    ++clipDepth_;
    clips_.push_back(clip);
}

void Renderer::popClip() {
    if (clips_.empty()) return;
    flush();
    drawClipQuad(clips_.back(), false);
    --clipDepth_;
    clips_.pop_back();
}

void Renderer::drawClipQuad(const ClipState& clip, bool increment) {
    GlProgram& program = spriteProgram(0);
    glUseProgram(program.id());
    setProjection(program);
    glBindTexture(GL_TEXTURE_2D, white_->glName());
    glEnable(GL_STENCIL_TEST);
    // Raising: where the stencil is at this depth. Lowering: where it was raised to the depth above.
    glStencilFunc(GL_EQUAL, clipDepth_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, increment ? GL_INCR : GL_DECR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    GpuVertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = {float(clip.quad[i].x), float(clip.quad[i].y), 0, 0, 255, 255, 255, 255};
    drawNow(quad);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// ---- Masks

void Renderer::pushMask(const Texture& mask, const Affine& toContent, Size maskSize) {
    flush();
    Affine toUv{0, 0, 0, 0, -1, -1};  // a mask of no size hides everything
    if (maskSize.width > 0 && maskSize.height > 0)
        toUv = Affine::scale(1 / maskSize.width, 1 / maskSize.height) *
               Affine::translate({maskSize.width / 2, maskSize.height / 2}) * toContent.inverse();
    masks_.push_back({mask.glName() ? mask.glName() : white_->glName(), toUv});
}

void Renderer::popMask() {
    if (masks_.empty()) return;
    flush();
    masks_.pop_back();
}

// ---- Effects: the object is drawn into an offscreen target, which is then drawn in its place through the effect

void Renderer::pushEffect(const Effect& effect, const Rect& contentBounds) {
    flush();
    EffectFrame frame{&effect, contentBounds, nullptr, {}, target_, clipDepth_, std::move(masks_), std::move(clips_)};
    masks_.clear();
    clips_.clear();
    const double margin = effect.margin();
    const double ppu = pixelsPerUnit();
    const Rect& outer = frame.saved.content;
    Rect visible = frame.savedClips.empty() ? outer : frame.savedClips.back().visible;
    Rect area = intersect(expand(contentBounds, margin), expand(visible, margin));
    if (!contentBounds.empty() && !area.empty() && contentBounds.width() > 0 && contentBounds.height() > 0) {
        // Snap to the pixels of the target beneath, so that the result lands on them one to one.
        area.xMin = outer.xMin + std::floor((area.xMin - outer.xMin) * ppu) / ppu;
        area.yMin = outer.yMin + std::floor((area.yMin - outer.yMin) * ppu) / ppu;
        const double scale = std::min({ppu, maxTextureSize_ / area.width(), maxTextureSize_ / area.height()});
        const int w = std::max(1, int(std::ceil(area.width() * scale)));
        const int h = std::max(1, int(std::ceil(area.height() * scale)));
        frame.target = &pool_->acquire(w, h);
        frame.drawn = {frame.target->fbo, w, h, {area.xMin, area.yMin, area.xMin + w / scale, area.yMin + h / scale}};
    }
    clipDepth_ = 0;
    if (frame.target) {
        target_ = frame.drawn;
        bindTarget();
        clearTarget({0, 0, 0, 0});
    }
    // With nothing of the object visible, an empty visible area makes everything inside skip itself.
    if (!frame.target) clips_.push_back({{}, Rect{}});
    effects_.push_back(std::move(frame));
}

void Renderer::popEffect() {
    if (effects_.empty()) return;
    flush();
    EffectFrame frame = std::move(effects_.back());
    effects_.pop_back();
    target_ = frame.saved;
    clipDepth_ = frame.savedClipDepth;
    masks_ = std::move(frame.savedMasks);
    clips_ = std::move(frame.savedClips);
    if (!frame.target) return;
    bindTarget();
    runEffect(frame);
    pool_->release(*frame.target);
    ++stats_.effects;
}

GlProgram& Renderer::effectProgram(const Effect& effect, int pass, int masks) {
    const std::string key = effectKey(effect, pass);
    if (std::find(brokenEffects_.begin(), brokenEffects_.end(), key) == brokenEffects_.end()) {
        try {
            return programs_->get(key, effectShade(effect, pass), masks);
        } catch (const std::runtime_error& e) {
            // A custom effect that does not compile leaves its object unchanged, and says so once.
            const std::string why = e.what();
            std::fprintf(stderr, "effect %s: %s\n", key.c_str(), why.substr(0, why.find("\n#")).c_str());
            brokenEffects_.push_back(key);
        }
    }
    return programs_->get("copy", kCopyShade, masks);
}

void Renderer::runEffect(const EffectFrame& frame) {
    const Effect& effect = *frame.effect;
    const int passes = effectPasses(effect);
    const RenderTarget* source = frame.target;
    Target drawnSource = frame.drawn;
    RenderTarget* between = nullptr;
    const Target outer = target_;
    for (int pass = 0; pass < passes; ++pass) {
        const bool last = pass == passes - 1;
        if (!last) {
            // Intermediate passes go into a second target of the same size, with no masks or clips.
            between = &pool_->acquire(frame.drawn.width, frame.drawn.height);
            target_ = frame.drawn;
            target_.fbo = between->fbo;
            bindTarget();
            clearTarget({0, 0, 0, 0});
        } else {
            target_ = outer;
            bindTarget();
        }
        const int masks = last ? int(std::min<std::size_t>(masks_.size(), kMaxMasks)) : 0;
        GlProgram& program = effectProgram(effect, pass, masks);
        glUseProgram(program.id());
        if (last) {
            setMasks(program);
            applyStencil();
            setBlend(BlendMode::Normal);
        } else {
            glDisable(GL_STENCIL_TEST);
            glBlendFunc(GL_ONE, GL_ZERO);
        }
        effectPass(frame, program, pass, *source, drawnSource);
        if (!last) {
            source = between;
            drawnSource.fbo = between->fbo;
        }
    }
    if (between) pool_->release(*between);
}

void Renderer::effectPass(const EffectFrame& frame, GlProgram& program, int pass, const RenderTarget& source,
                          const Target& drawnSource) {
    const Effect& effect = *frame.effect;
    const Rect& b = frame.objectBounds;
    const Rect& area = drawnSource.content;
    setProjection(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.texture);
    // Unit coordinates of the object to texture coordinates of the source, within the part that was drawn.
    const double ppu = drawnSource.width / area.width();
    const double tw = source.width, th = source.height;
    glUniform4f(program.uniform("u_srcMap"), float((b.xMin - area.xMin) * ppu / tw),
                float((b.yMin - area.yMin) * ppu / th), float(b.width() * ppu / tw), float(b.height() * ppu / th));
    glUniform4f(program.uniform("u_srcClamp"), float(0.5 / tw), float(0.5 / th), float((drawnSource.width - 0.5) / tw),
                float((drawnSource.height - 0.5) / th));
    glUniform2f(program.uniform("u_texelSize"), float(1 / b.width()), float(1 / b.height()));
    glUniform1f(program.uniform("u_time"), float(timeMs_ / 1000));
    const bool down = effect.kind() == EffectKind::GaussianBlur && pass == 1;
    glUniform2f(program.uniform("u_dir"), down ? 0.f : 1.f, down ? 1.f : 0.f);
    const auto params = effect.params();
    for (std::size_t i = 0; i < params.size(); ++i)
        glUniform1f(program.uniform(effectUniform(effect, i)), float(params[i].value));

    const auto corner = [&](double x, double y) {
        return GpuVertex{
            float(x), float(y), float((x - b.xMin) / b.width()), float((y - b.yMin) / b.height()), 255, 255, 255, 255};
    };
    const GpuVertex quad[4] = {corner(area.xMin, area.yMin), corner(area.xMax, area.yMin), corner(area.xMax, area.yMax),
                               corner(area.xMin, area.yMax)};
    drawNow(quad);
    ++stats_.drawCalls;
}

// ---- Textures

TexturePtr Renderer::upload(const std::uint8_t* rgba, int width, int height, std::string key) {
    if (!rgba || width <= 0 || height <= 0 || width > maxTextureSize_ || height > maxTextureSize_) return nullptr;
    // Premultiplied on upload: filtering straight colour would darken every soft edge.
    std::vector<std::uint8_t> premultiplied(std::size_t(width) * std::size_t(height) * 4);
    for (std::size_t i = 0; i < premultiplied.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c) premultiplied[i + c] = std::uint8_t((rgba[i + c] * a + 127) / 255);
        premultiplied[i + 3] = std::uint8_t(a);
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return std::make_shared<Texture>(name, width, height, std::move(key));
}

bool Renderer::decode(std::string_view path, BaseDir dir, std::string& rgba, int& width, int& height) const {
    const auto file = folders_.resolve(path, dir);
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec)) return false;
    SDL_Surface* loaded = IMG_Load(file->c_str());
    if (!loaded) return false;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return false;
    width = converted->w, height = converted->h;
    rgba.resize(std::size_t(width) * std::size_t(height) * 4);
    const auto* pixels = static_cast<const char*>(converted->pixels);
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels + std::ptrdiff_t(row) * converted->pitch, std::size_t(width) * 4,
                    rgba.data() + std::size_t(row) * std::size_t(width) * 4);
    SDL_FreeSurface(converted);
    return true;
}

TexturePtr Renderer::load(std::string_view path, BaseDir dir) {
    const auto file = folders_.resolve(path, dir);
    if (!file) return nullptr;
    const std::string key = file->string();
    if (auto it = cache_.find(key); it != cache_.end())
        if (auto live = it->second.lock()) return live;
    std::string rgba;
    int w = 0, h = 0;
    if (!decode(path, dir, rgba, w, h)) return nullptr;
    auto texture = upload(reinterpret_cast<const std::uint8_t*>(rgba.data()), w, h, key);
    if (texture) cache_[key] = texture;
    return texture;
}

TexturePtr Renderer::fromPixels(const std::uint8_t* rgba, int width, int height, std::string key) {
    if (key.empty()) key = "pixels:" + std::to_string(nextKey_++);
    auto texture = upload(rgba, width, height, key);
    if (texture) cache_[texture->key()] = texture;
    return texture;
}

bool Renderer::readPixels(std::string_view path, BaseDir dir, std::string& rgba, int& width, int& height) {
    rgba.clear();
    width = height = 0;
    return decode(path, dir, rgba, width, height);
}

// ---- Captures

Renderer::SavedState Renderer::saveState() {
    flush();
    SavedState s{target_, clipDepth_, std::move(alpha_), std::move(masks_), std::move(clips_), std::move(effects_)};
    alpha_.assign(1, 1.f);
    masks_.clear();
    clips_.clear();
    effects_.clear();
    clipDepth_ = 0;
    return s;
}

void Renderer::restoreState(SavedState s) {
    resetStacks();
    target_ = s.target;
    clipDepth_ = s.clipDepth;
    alpha_ = std::move(s.alpha);
    masks_ = std::move(s.masks);
    clips_ = std::move(s.clips);
    effects_ = std::move(s.effects);
    if (inFrame_) bindTarget();
}

TexturePtr Renderer::capture(const Object& target, const Rect& contentArea) {
    if (contentArea.empty() || contentArea.width() <= 0 || contentArea.height() <= 0) return nullptr;
    const double scale =
        std::min({density_, maxTextureSize_ / contentArea.width(), maxTextureSize_ / contentArea.height()});
    const int w = std::max(1, int(std::ceil(contentArea.width() * scale)));
    const int h = std::max(1, int(std::ceil(contentArea.height() * scale)));
    SavedState saved = saveState();
    std::unique_ptr<RenderTarget> picture;
    try {
        picture = RenderTarget::make(w, h);
        target_ = {picture->fbo, w, h, contentArea};  // the picture shows the area exactly
        prepareGl();
        bindTarget();
        clearTarget({0, 0, 0, 0});
        target.render(*this);
        flush();
    } catch (...) {
        restoreState(std::move(saved));
        throw;
    }
    restoreState(std::move(saved));
    const GLuint name = picture->releaseTexture();
    return std::make_shared<Texture>(name, w, h, "snapshot:" + std::to_string(nextKey_++));
}

}  // namespace ost::platform
