// The renderer's effects: an object is drawn into an offscreen target, then drawn in its place through its effect.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/render/effect_shaders.hpp"
#include "platform/render/effects.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/gl_program.hpp"
#include "platform/render/render_target.hpp"
#include "platform/render/renderer.hpp"

namespace ost::platform {

namespace {

Rect expand(const Rect& r, double by) { return {r.xMin - by, r.yMin - by, r.xMax + by, r.yMax + by}; }

// The plain copy that stands in for a custom effect whose shader does not compile.
constexpr const char* kCopyShade = R"(uniform sampler2D u_source;
uniform vec2 u_srcAt;
uniform vec2 u_srcU;
uniform vec2 u_srcV;
uniform vec4 u_srcClamp;
vec4 shade() {
  return texture2D(u_source, clamp(u_srcAt + v_uv.x * u_srcU + v_uv.y * u_srcV, u_srcClamp.xy, u_srcClamp.zw));
}
)";

}  // namespace

// Saves the drawing state on effects_ and turns drawing to an offscreen target, which the matching
// popEffect() draws through the effect. Each push needs its pop, even with nothing visible, since
// the pop is what restores target, masks and clips.
void Renderer::pushEffect(const Effect& effect, const Rect& contentBounds, const Affine& unitFrame) {
    if (skipping_ > 0) {
        ++skipping_;
        return;
    }
    // Draws batched so far belong to the target beneath, so they go out before target_ changes.
    flush();
    // In a later part of a frame drawn in parts, what the object drew in an earlier part stands.
    const KeptSource* kept = nullptr;
    int occurrence = 0;
    // Sources are kept for outermost effects alone. The same effect may be pushed with equal
    // bounds several times in one part, so the count of equal earlier pushes tells them apart: the
    // third such push has occurrence 2 and matches the third one of the earlier part.
    if (keepSources_ && effects_.empty()) {
        for (const KeptSource& k : seenSources_)
            if (k.effect == &effect && k.bounds == contentBounds) ++occurrence;
        seenSources_.push_back({&effect, contentBounds, 0, nullptr, {}});
        for (const KeptSource& k : keptSources_)
            if (k.effect == &effect && k.bounds == contentBounds && k.occurrence == occurrence) kept = &k;
    }
    EffectFrame frame{&effect, contentBounds, unitFrame,         nullptr,          {},
                      target_, clipDepth_,    std::move(masks_), std::move(clips_)};
    masks_.clear();
    clips_.clear();
    // The visible area grows by the margin too, because content just outside it can still spread
    // into view. With a margin of 10, bounds of 0 to 100 and a visible range of 50 to 200, the
    // area runs from 40 to 110.
    const double margin = effect.margin();
    const double ppu = pixelsPerUnit();
    const Rect& outer = frame.saved.content;
    Rect visible = frame.savedClips.empty() ? outer : frame.savedClips.back().visible;
    Rect area = intersect(expand(contentBounds, margin), expand(visible, margin));
    if (!contentBounds.empty() && !area.empty() && contentBounds.width() > 0 && contentBounds.height() > 0) {
        // Snap to the pixels of the target beneath, so that the result lands on them one to one.
        area.xMin = outer.xMin + std::floor((area.xMin - outer.xMin) * ppu) / ppu;
        area.yMin = outer.yMin + std::floor((area.yMin - outer.yMin) * ppu) / ppu;
        // The target's own resolution is used unless a side would exceed the largest texture: 5000
        // units at 1 pixel per unit with a limit of 4096 give a scale of 0.8192.
        const double scale = std::min({ppu, maxTextureSize_ / area.width(), maxTextureSize_ / area.height()});
        const int w = std::max(1, int(std::ceil(area.width() * scale)));
        const int h = std::max(1, int(std::ceil(area.height() * scale)));
        // The content is widened to whole pixels, so that the scale stays exact: 10.3 units at
        // scale 2 need 21 pixels, which cover 10.5 units.
        const Rect drawn{area.xMin, area.yMin, area.xMin + w / scale, area.yMin + h / scale};
        if (kept && kept->drawn.width == w && kept->drawn.height == h && kept->drawn.content == drawn) {
            frame.target = kept->target;
            frame.drawn = kept->drawn;
            frame.kept = true;
        } else {
            const GlClock::Span gl(glClock_);  // a new target is made by GL
            frame.target = &pool_->acquire(w, h);
            frame.drawn = {frame.target->fbo, w, h, drawn};
        }
    }
    // The offscreen target starts without clips or masks. The saved ones apply once, when the
    // finished picture is drawn onto the target beneath.
    clipDepth_ = 0;
    if (frame.kept) {
        target_ = frame.drawn;
        skipping_ = 1;  // the object's own calls, up to this effect's pop, are left out
    } else if (frame.target) {
        const GlClock::Span gl(glClock_);
        target_ = frame.drawn;
        bindTarget();
        // A pooled target may still hold an earlier picture, and whatever the object leaves
        // undrawn must stay transparent.
        clearTarget({0, 0, 0, 0});
    }
    // With nothing of the object visible, an empty visible area makes everything inside skip itself.
    if (!frame.target) clips_.push_back({{}, Rect{}});
    effects_.push_back(std::move(frame));
}

// While a kept source stands in, skipping_ is 1 for its own effect plus 1 for each effect nested
// in it. A nested pop just counts down, and the pop that finds 1 does the real work.
void Renderer::popEffect() {
    if (skipping_ > 1) {
        --skipping_;
        return;
    }
    skipping_ = 0;
    if (effects_.empty()) return;
    // The object's last batched draws must reach the offscreen target before the outer one is
    // restored.
    flush();
    EffectFrame frame = std::move(effects_.back());
    effects_.pop_back();
    // Restored before runEffect(), which draws its last pass into target_ under these masks and
    // clips.
    target_ = frame.saved;
    clipDepth_ = frame.savedClipDepth;
    masks_ = std::move(frame.savedMasks);
    clips_ = std::move(frame.savedClips);
    if (!frame.target) return;
    const GlClock::Span gl(glClock_);
    bindTarget();
    runEffect(frame);
    if (keepSources_ && effects_.empty() && !frame.kept) {
        // This effect's own push is the latest equal entry in seenSources_, so the count less one
        // is the occurrence that pushEffect() worked out for it.
        const int occurrence = int(std::count_if(seenSources_.begin(), seenSources_.end(),
                                                 [&](const KeptSource& k) {
                                                     return k.effect == frame.effect && k.bounds == frame.objectBounds;
                                                 })) -
                               1;
        // The target stays out of the pool until releaseKeptSources(), so that later parts can
        // read it.
        keptSources_.push_back({frame.effect, frame.objectBounds, occurrence, frame.target, frame.drawn});
    } else if (!frame.kept) {
        pool_->release(*frame.target);
    }
    ++stats_.effects;
}

// Ends the keeping after the last part, or after an exception, which may leave skipping_ above
// zero. Entries match by the effect's address and bounds, not by its parameters or content, so
// they must not outlive the frame.
void Renderer::releaseKeptSources() {
    for (const KeptSource& k : keptSources_) pool_->release(*k.target);
    keptSources_.clear();
    seenSources_.clear();
    keepSources_ = false;
    skipping_ = 0;
}

// Looks the program up by plain comparisons before findEffectProgram() builds a key string. Custom
// effects are compared by the text of their definition, not its address. A copy program standing
// in for a broken effect is remembered here as well.
GlProgram& Renderer::effectProgram(const Effect& effect, int pass, int masks) {
    const CustomEffectDefinition* def = effect.kind() == EffectKind::Custom ? effect.definition() : nullptr;
    for (const KnownProgram& k : knownPrograms_) {
        if (k.kind != effect.kind() || k.pass != pass || k.masks != masks) continue;
        if (!def || (k.category == def->category && k.name == def->name && k.body == def->body)) return *k.program;
    }
    GlProgram& program = findEffectProgram(effect, pass, masks);
    KnownProgram known{effect.kind(), pass, masks, EffectCategory::Filter, {}, {}, &program};
    if (def) known.category = def->category, known.name = def->name, known.body = def->body;
    knownPrograms_.push_back(std::move(known));
    return program;
}

// The key leaves out the mask count, so a pass that failed to compile with one count uses the
// plain copy for every count and is not tried again.
GlProgram& Renderer::findEffectProgram(const Effect& effect, int pass, int masks) {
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

// Runs the passes in a chain: with two, the first reads the object's picture and writes the
// intermediate target, and the second reads that and writes the outer target.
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
            // Size and content stay those of the source, so both passes share one projection and
            // just the framebuffer differs.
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
            if (clipDepth_ > 0) ensureStencil();
            applyStencil();
            setBlend(BlendMode::Normal);
        } else {
            // An intermediate pass replaces the pixels as they are; blending or stencilling
            // belongs to the last pass alone.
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
    const Affine& unit = frame.unitFrame;
    const Rect& area = drawnSource.content;
    setProjection(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.texture);
    // The object's own unit coordinates to texture coordinates of the source, within the part that was drawn: a
    // turned or mirrored object's u and v run across its picture as it lies on the target.
    const double ppu = drawnSource.width / area.width();
    const double tw = source.width, th = source.height;
    // For an object 100 units wide at x 20, in an area from 10 at 2 pixels per unit and a texture
    // 256 wide, u_srcAt.x is 20/256 and u_srcU.x is 200/256, so u = 1 samples at pixel 220.
    glUniform2f(program.uniform("u_srcAt"), float((unit.tx - area.xMin) * ppu / tw),
                float((unit.ty - area.yMin) * ppu / th));
    glUniform2f(program.uniform("u_srcU"), float(unit.a * ppu / tw), float(unit.b * ppu / th));
    glUniform2f(program.uniform("u_srcV"), float(unit.c * ppu / tw), float(unit.d * ppu / th));
    // The limits are the centres of the outermost drawn texels, so that linear filtering cannot
    // mix in texels beyond the drawn part of a larger texture.
    glUniform4f(program.uniform("u_srcClamp"), float(0.5 / tw), float(0.5 / th), float((drawnSource.width - 0.5) / tw),
                float((drawnSource.height - 0.5) / th));
    // One pixel of the object's picture, in its unit coordinates.
    glUniform2f(program.uniform("u_texelSize"), float(1 / std::hypot(unit.a, unit.b)),
                float(1 / std::hypot(unit.c, unit.d)));
    glUniform1f(program.uniform("u_time"), float(timeMs_ / 1000));
    // The blur runs across in its first pass and down in its second; other effects get the
    // direction across.
    const bool down = effect.kind() == EffectKind::GaussianBlur && pass == 1;
    glUniform2f(program.uniform("u_dir"), down ? 0.f : 1.f, down ? 1.f : 0.f);
    const auto params = effect.params();
    for (std::size_t i = 0; i < params.size(); ++i)
        glUniform1f(program.uniform(effectUniform(effect, i)), float(params[i].value));

    // The quad covers the whole area, margin included, so its unit coordinates can leave 0 to 1:
    // for an object 100 wide at x 20, a left edge at 10 gets u = -0.1.
    const Affine toUnit = unit.inverse();
    const auto corner = [&](double x, double y) {
        const Vec2 uv = toUnit.apply(Vec2{x, y});
        return GpuVertex{float(x), float(y), float(uv.x), float(uv.y), 255, 255, 255, 255};
    };
    const GpuVertex quad[4] = {corner(area.xMin, area.yMin), corner(area.xMax, area.yMin), corner(area.xMax, area.yMax),
                               corner(area.xMin, area.yMax)};
    drawNow(quad);
    ++stats_.drawCalls;
}

}  // namespace ost::platform
