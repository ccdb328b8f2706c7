// The definitions of the custom effects, by module, and the manager that defines each name once.
//
// The formulas use (u, v) from the top-left corner; the constants are the effects' own (3.14 and 1.5707963 stand
// for pi and pi/2). The sea picture's ripples: ten across the object each way, drifting with a period of 4 s.

#include <stdexcept>
#include <vector>

#include "frame/client.hpp"
#include "toolkit/shader/shaderManager.hpp"

namespace ost::toolkit::shader {

using platform::CustomEffectDefinition;
using platform::EffectCategory;

namespace {

// Stands for "no limit" in the parameter ranges below.
constexpr double kUnbounded = 1e300;

// Despite their names, xSpeed and ySpeed are amplitudes: the farthest a sample is shifted, as a
// fraction of the object. At 0.008 an object 1000 wide shifts by at most 8. The pace is fixed in
// the formula.
const char* const kWater = R"(
    vec2 p = vec2(uv.x + sin(uv.x * 3.14 * 20.0 + u_time * 3.14 * 0.5) * xSpeed,
                  uv.y + sin(uv.y * 3.14 * 20.0 + u_time * 3.14 * 0.5) * ySpeed);
    return source(p);
)";

// Distances in units of the height; the width over the height comes from the texel size. Each corner's square
// fades by its distance from the corner's centre; the picture's own alpha is replaced by the shape's.
const char* const kRoundedRect = R"(
    float p = u_texelSize.y / u_texelSize.x;
    vec2 P = vec2(uv.x * p, uv.y);
    float r = radius;
    float w = wipeWidth;
    float a = 1.0;
    if (P.x < r && P.y < r) a = min(a, 1.0 - smoothstep(r, r + w, distance(P, vec2(r, r))));
    if (P.x < r && P.y >= 1.0 - r) a = min(a, 1.0 - smoothstep(r, r + w, distance(P, vec2(r, 1.0 - r))));
    if (P.x >= p - r && P.y >= 1.0 - r) a = min(a, 1.0 - smoothstep(r, r + w, distance(P, vec2(p - r, 1.0 - r))));
    if (P.x >= p - r && P.y < r) a = min(a, 1.0 - smoothstep(r, r + w, distance(P, vec2(p - r, r))));
    vec4 c = source(uv);
    return vec4(c.rgb * a, a);
)";

// The same amount is taken from all four channels and clamped at zero. Halfway down, the sine is
// about 0.707, so a channel at 1 keeps about 0.293.
const char* const kGradientSin = R"(
    return max(source(uv) - vec4(sin((uv.y + 1.0) * 1.5707963)), 0.0);
)";

// Alpha falls by the cube root of v: a fill of alpha 0.6 reaches zero at v = 0.216 and stays there
// below it.
const char* const kGradientSqrt3 = R"(
    vec4 c = source(uv);
    return vec4(c.rgb, max(c.a - pow(uv.y, 1.0 / 3.0), 0.0));
)";

// Ignores the source. The glow is half of one minus the distance, so at u = 0, v = 0.9 the
// distance is 0.2 and the result 0.4. From u = 0.8 rightwards the distance is at least 1 and
// nothing shows.
const char* const kGradientRect = R"(
    float g = (1.0 - distance(vec2(0.5, 1.0), vec2(uv.x + 0.7, uv.y + 0.1))) * 0.5;
    return vec4(max(g, 0.0));
)";

// The top row is sampled as it is; further down, u is pulled towards xPosition, by half at the
// bottom edge. With xPosition 0.5, the bottom right corner samples u = 0.75, so the picture looks
// twice as wide there.
const char* const kPerspective = R"(
    float v2 = pow(uv.y, 0.7);
    float u2 = uv.x - (uv.x - xPosition) * 0.5 * v2;
    return source(vec2(u2, v2));
)";

// With no start offsets, v2 still runs from 0 at the top to 1 at the bottom, but bends between: at
// intensity 0.5, V = 0.5 samples 0.75. The lower limit on intensity keeps V + b above zero. fract
// wraps the result, so growing startX and startY scroll over a repeating picture.
const char* const kPerspective2 = R"(
    float U = uv.x + startX;
    float V = uv.y + startY;
    float b = intensity;
    float m = 0.9;
    float v2 = 1.0 + b - b * (1.0 + b) / (V + b);
    float u2 = U - (m / (b + m)) * (U - xPosition) * v2;
    return source(fract(vec2(u2, v2)));
)";

// A time of exactly -1 means "follow the clock", shifted by timeOffset; any other value fixes the
// scroll at that moment. At speed 0.1 the picture wraps once every 10 s.
const char* const kRoll = R"(
    float t = time == -1.0 ? u_time + timeOffset : time;
    return source(vec2(uv.x, fract(uv.y - t * speed + offset)));
)";

// A module name with the effects that its first load defines.
struct ModuleDefs {
    std::string_view module;
    std::vector<CustomEffectDefinition> effects;
};

// Both water modules define the name "water" and differ only in the defaults. Whichever loads
// first sets them for the manager's whole life; loading the other still succeeds but changes
// nothing.
const std::vector<ModuleDefs>& modules() {
    static const std::vector<ModuleDefs> all{
        {"waterEffect",
         {{EffectCategory::Filter,
           "water",
           true,
           {{.name = "xSpeed", .defaultValue = 0.008, .min = -1, .max = 1},
            {.name = "ySpeed", .defaultValue = 0.005, .min = -1, .max = 1}},
           kWater}}},
        {"waterEffect2",
         {{EffectCategory::Filter,
           "water",
           true,
           {{.name = "xSpeed", .defaultValue = 0.006, .min = -1, .max = 1},
            {.name = "ySpeed", .defaultValue = 0.002, .min = -1, .max = 1}},
           kWater}}},
        {"roundedRect",
         {{EffectCategory::Filter,
           "roundedRect",
           false,
           {{.name = "radius", .defaultValue = 0.3, .min = 0.001, .max = 1},
            {.name = "wipeWidth", .defaultValue = 0.01, .min = 0.001, .max = 0.1}},
           kRoundedRect}}},
        {"perspective",
         {{EffectCategory::Filter,
           "perspective",
           true,
           {{.name = "xPosition", .defaultValue = 0.5, .min = -1, .max = 1}},
           kPerspective}}},
        {"perspective2",
         {{EffectCategory::Filter,
           "perspective2",
           true,
           {{.name = "xPosition", .defaultValue = 0.5, .min = -1, .max = 1},
            {.name = "intensity", .defaultValue = 0.5, .min = 0.01, .max = 20},
            {.name = "startX", .defaultValue = 0, .min = 0, .max = 10000},
            {.name = "startY", .defaultValue = 0, .min = 0, .max = 10000}},
           kPerspective2}}},
        {"roll",
         {{EffectCategory::Filter,
           "roll",
           true,
           {{.name = "speed", .defaultValue = 0.1, .min = 0, .max = 1},
            {.name = "offset", .defaultValue = 0, .min = -kUnbounded, .max = kUnbounded},
            {.name = "time", .defaultValue = -1, .min = -kUnbounded, .max = kUnbounded},
            {.name = "timeOffset", .defaultValue = 0, .min = -kUnbounded, .max = kUnbounded}},
           kRoll}}},
        // Loading this module defines nothing: its `load` does.
        {"kernel_filter_custom_gradient", {}},
    };
    return all;
}

// Kept apart from the module table, so these are defined only through GradientKernel::load.
const std::vector<CustomEffectDefinition>& gradients() {
    static const std::vector<CustomEffectDefinition> all{
        {EffectCategory::Filter, "gradient_sin", false, {}, kGradientSin},
        {EffectCategory::Filter, "gradient_sqrt3", false, {}, kGradientSqrt3},
        {EffectCategory::Generator, "gradientRect__", true, {}, kGradientRect},
    };
    return all;
}

}  // namespace

// The check goes by name alone, although definitions are stored by category and name: a name used
// in one category is refused in every other. The presence of the key counts, not its bool value.
void ShaderManager::define(const CustomEffectDefinition& d) {
    if (shaderRecoder.contains(d.name)) return;
    defined_[{d.category, d.name}] = std::make_shared<const CustomEffectDefinition>(d);
    shaderRecoder[d.name] = true;
}

bool ShaderManager::load(std::string_view module) {
    for (const auto& m : modules()) {
        if (m.module != module) continue;
        // emplace reports true only on the first insertion, so the effects are defined once, while
        // a known module gives true on every call.
        if (loaded_.emplace(m.module).second)
            for (const auto& d : m.effects) define(d);
        return true;
    }
    return false;
}

// Only marks the module as loaded; the gradients exist once load() is called on the returned
// handle. The handle holds a plain pointer and must not outlive the manager.
GradientKernel ShaderManager::kernel_filter_custom_gradient() {
    load("kernel_filter_custom_gradient");
    return {this};
}

// Repeated calls are harmless, since define skips names already marked.
void GradientKernel::load() const {
    for (const auto& d : gradients()) manager->define(d);
}

std::shared_ptr<const CustomEffectDefinition> ShaderManager::definition(EffectCategory category,
                                                                        std::string_view name) const {
    const auto it = defined_.find(std::pair{category, std::string(name)});
    return it == defined_.end() ? nullptr : it->second;
}

// The definition is shared by all users, but each call wraps it in an effect of its own, so
// parameters set on the result stay with this object.
std::shared_ptr<platform::Effect> ShaderManager::setEffect(platform::Object& object, EffectCategory category,
                                                           std::string_view name) const {
    auto d = definition(category, name);
    // Leaves before the object is touched, so its present effect survives a missing definition.
    if (!d) return nullptr;
    auto effect = platform::Effect::custom(std::move(d));
    object.effect = effect;
    return effect;
}

// Looked up on every call; a kept reference would dangle once the module registry is remade.
ShaderManager& shaderManager() { return frame::mod<ShaderMod>().manager; }

}  // namespace ost::toolkit::shader
