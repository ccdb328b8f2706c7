#include "toolkit/shader/roundedRect.hpp"

#include "platform/render/effects.hpp"

namespace ost::toolkit::shader {

namespace {

std::shared_ptr<const platform::CustomEffectDefinition> definition() {
    auto d = std::make_shared<platform::CustomEffectDefinition>();
    d->category = platform::EffectCategory::Filter;
    d->name = "roundedRect";
    d->params = {{.name = "radius", .defaultValue = 0.1, .min = 0.001, .max = 1},
                 {.name = "wipeWidth", .defaultValue = 0.01, .min = 0.001, .max = 0.1}};
    // Distances in units of the picture's height; the width over the height comes from the texel size.
    d->body = R"(
        float aspect = u_texelSize.y / u_texelSize.x;
        vec2 p = vec2(uv.x * aspect, uv.y);
        vec2 half_ = vec2(aspect, 1.0) * 0.5;
        vec2 q = abs(p - half_) - (half_ - vec2(radius));
        float d = length(max(q, 0.0)) - radius;
        return source(uv) * (1.0 - smoothstep(-wipeWidth, 0.0, d));
    )";
    return d;
}

}  // namespace

platform::Ref<platform::Object> setRoundedRectEffect(const RoundedRectOptions& o) {
    auto* target = o.target.get();
    if (!target || target->height() <= 0) return o.target;
    auto effect = platform::Effect::custom(definition());
    effect->set("radius", o.radius / target->height());
    effect->set("wipeWidth", o.wipeWidth / target->height());
    target->effect = effect;
    return o.target;
}

}  // namespace ost::toolkit::shader
