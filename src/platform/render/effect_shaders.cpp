/*
 * Builds the GLSL text that computes an effect's colour, and the names under which its program is
 * cached and its parameters are set. The text is a shared header with `source`, followed by a
 * fixed `shade` function or one assembled around a custom effect's body. The key, the text and the
 * uniform names have to agree, since a cached program is reused with new parameter values.
 */
#include "platform/render/effect_shaders.hpp"

#include <functional>

namespace ost::platform {

namespace {

// Shared by every effect: where a unit coordinate of the object's own picture falls in the offscreen picture (turned
// and mirrored with the object), clamped inside its used part.
constexpr const char* kSourceHeader = R"(uniform sampler2D u_source;
uniform vec2 u_srcAt;
uniform vec2 u_srcU;
uniform vec2 u_srcV;
uniform vec4 u_srcClamp;
uniform vec2 u_texelSize;
uniform float u_time;
vec4 source(vec2 uv) {
  return texture2D(u_source, clamp(u_srcAt + uv.x * u_srcU + uv.y * u_srcV, u_srcClamp.xy, u_srcClamp.zw));
}
)";

// The weights add up to 1, so white stays white; alpha passes through unchanged.
constexpr const char* kGrey = R"(vec4 shade() {
  vec4 c = source(v_uv);
  float l = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  return vec4(l, l, l, c.a);
}
)";

// Taps one pixel apart across blurSize pixels, weighted by a normal curve; a uniform bound ends the loop early.
constexpr const char* kBlur = R"(uniform float blurSize;
uniform float sigma;
uniform vec2 u_dir;
vec4 shade() {
  float taps = max(floor(blurSize), 1.0);
  float mid = (taps - 1.0) * 0.5;
  vec4 sum = vec4(0.0);
  float total = 0.0;
  for (int i = 0; i < 128; ++i) {
    if (float(i) >= taps) break;
    float x = float(i) - mid;
    float w = exp(-x * x / (2.0 * sigma * sigma));
    sum += w * source(v_uv + x * u_dir * u_texelSize);
    total += w;
  }
  return sum / total;
}
)";

// Cuts a clear hole into the picture: `f` is 0 inside and 1 outside. With aperture 0.5 and
// smoothness 0.2 the edge runs from 0.4 to 0.5, so a distance of 0.45 gives one half. The two
// comparisons come first because `smoothstep` is undefined for equal edges, as with smoothness 0.
// The flipped v makes `centerY` count from the bottom.
constexpr const char* kIris = R"(uniform float aperture;
uniform float smoothness;
uniform float aspectRatio;
uniform float centerX;
uniform float centerY;
vec4 shade() {
  vec4 c = source(v_uv);
  vec2 d = (vec2(v_uv.x, 1.0 - v_uv.y) - vec2(centerX, centerY)) * vec2(aspectRatio, 1.0);
  float r = length(d);
  float inner = aperture * (1.0 - smoothness);
  float f = r >= aperture ? 1.0 : (r <= inner ? 0.0 : smoothstep(inner, aperture, r));
  return c * f;
}
)";

// Wraps the custom body in `effect` and lets it use its own parameter names as macros for numbered
// uniforms: a second parameter `speed` becomes `u_p1`. The macros are undefined right after the
// body, so they cannot alter the `shade` code below. A generator's colour is multiplied by the
// picture, which keeps it within the object's shape.
std::string customShade(const Effect& effect) {
    const CustomEffectDefinition& def = *effect.definition();
    std::string s = "uniform float u_p0, u_p1, u_p2, u_p3;\n";
    const auto params = effect.params();
    for (std::size_t i = 0; i < params.size(); ++i)
        s += "#define " + params[i].name + " u_p" + std::to_string(i) + "\n";
    s += "vec4 effect(vec2 uv) {\n" + def.body + "\n}\n";
    for (const auto& p : params) s += "#undef " + p.name + "\n";
    s += "vec4 shade() {\n  vec4 c = effect(v_uv);\n";
    if (def.category == EffectCategory::Generator) s += "  c *= source(v_uv);\n";
    return s + "  return c;\n}\n";
}

}  // namespace

int effectPasses(const Effect& effect) { return effect.kind() == EffectKind::GaussianBlur ? 2 : 1; }

// The hash of the body keeps custom effects that share a name but differ in code from sharing a
// program.
std::string effectKey(const Effect& effect, int pass) {
    switch (effect.kind()) {
        case EffectKind::Grey:
            return "grey";
        case EffectKind::GaussianBlur:
        case EffectKind::HorizontalBlur:
            return "blur";  // one program; the direction is a uniform
        case EffectKind::Iris:
            return "iris";
        case EffectKind::Custom:
            break;
    }
    const auto* def = effect.definition();
    return "custom:" + std::string(def->category == EffectCategory::Filter ? "filter:" : "generator:") + def->name +
           ":" + std::to_string(std::hash<std::string>{}(def->body)) + ":" + std::to_string(pass);
}

std::string effectShade(const Effect& effect, int) {
    std::string s = kSourceHeader;
    switch (effect.kind()) {
        case EffectKind::Grey:
            return s + kGrey;
        case EffectKind::GaussianBlur:
        case EffectKind::HorizontalBlur:
            return s + kBlur;
        case EffectKind::Iris:
            return s + kIris;
        case EffectKind::Custom:
            break;
    }
    return s + customShade(effect);
}

// Built-in parameters use their own names as uniforms, so renaming one means renaming it in the
// shader text too. The index must be within `params()`; it is not checked.
std::string effectUniform(const Effect& effect, std::size_t paramIndex) {
    if (effect.kind() == EffectKind::Custom) return "u_p" + std::to_string(paramIndex);
    return effect.params()[paramIndex].name;
}

}  // namespace ost::platform
