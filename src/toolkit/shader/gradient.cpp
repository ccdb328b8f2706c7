/*
 * Builds the three gradient effects directly as custom definitions, without going through the
 * shader manager. Each call wraps a new definition in a new effect, so nothing is shared between
 * callers.
 */
#include "toolkit/shader/gradient.hpp"

#include <string>

namespace ost::toolkit::shader {

namespace {

std::shared_ptr<platform::Effect> make(platform::EffectCategory category, std::string name, std::string body) {
    auto d = std::make_shared<platform::CustomEffectDefinition>();
    d->category = category;
    d->name = std::move(name);
    d->body = std::move(body);
    return platform::Effect::custom(std::move(d));
}

}  // namespace

std::shared_ptr<platform::Effect> gradientSin() {
    // v runs from 0 at the top edge to 1 at the bottom: sin((v + 1) pi / 2) goes from 1 to 0.
    return make(platform::EffectCategory::Filter, "gradient_sin", R"(
        float fade = sin((uv.y + 1.0) * 1.5707963);
        return max(source(uv) - vec4(fade), vec4(0.0));
    )");
}

// At v = 0.125 the cube root is 0.5, so an opaque pixel keeps half its alpha. All four channels
// shrink by the same ratio, and the test on c.a avoids dividing by zero on transparent pixels.
std::shared_ptr<platform::Effect> gradientSqrt3() {
    return make(platform::EffectCategory::Filter, "gradient_sqrt3", R"(
        vec4 c = source(uv);
        float a = max(c.a - pow(uv.y, 1.0 / 3.0), 0.0);
        return c.a > 0.0 ? c * (a / c.a) : vec4(0.0);
    )");
}

std::shared_ptr<platform::Effect> gradientRect() {
    return make(platform::EffectCategory::Generator, "gradientRect__", R"(
        float glow = clamp(0.5 * (1.0 - distance(vec2(0.5, 1.0), vec2(uv.x + 0.7, uv.y + 0.1))), 0.0, 1.0);
        return vec4(glow);
    )");
}

}  // namespace ost::toolkit::shader
