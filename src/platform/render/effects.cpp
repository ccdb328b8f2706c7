/*
 * Creates effects and holds their parameter values within each parameter's range. The built-in
 * factories start from a fixed parameter list and pass their arguments through `set`, while
 * `custom` checks a definition and starts from its defaults. Only custom effects carry a
 * definition, and its absence is what makes the others plain filters that do not depend on time.
 */
#include "platform/render/effects.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace ost::platform {

namespace {
// The blur shader unrolls at most this many taps on each side.
constexpr double kMaxBlurSize = 127;

// Parameter names become macros in the shader text, so they must be plain identifiers: `speed`
// passes, while `2x` and `u_speed` do not. The refused prefixes keep a macro from replacing a
// built-in or one of the shader's own uniforms, such as `u_p0`.
bool isIdentifier(std::string_view s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s.front()))) return false;
    if (s.starts_with("gl_") || s.starts_with("u_") || s.starts_with("v_")) return false;
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// The limits protect the blur shader: 127 taps fit its loop of 128 rounds, and a sigma of at least
// 0.01 keeps the divisor in its weights above zero.
std::vector<EffectParam> blurParams() { return {{"blurSize", 0, 10, 1, kMaxBlurSize}, {"sigma", 0, 1, 0.01, 1e6}}; }
}  // namespace

std::shared_ptr<Effect> Effect::grey() { return std::shared_ptr<Effect>(new Effect(EffectKind::Grey, {})); }

std::shared_ptr<Effect> Effect::gaussianBlur(double blurSize, double sigma) {
    auto e = std::shared_ptr<Effect>(new Effect(EffectKind::GaussianBlur, blurParams()));
    e->set("blurSize", blurSize), e->set("sigma", sigma);
    return e;
}

std::shared_ptr<Effect> Effect::horizontalBlur(double blurSize, double sigma) {
    auto e = std::shared_ptr<Effect>(new Effect(EffectKind::HorizontalBlur, blurParams()));
    e->set("blurSize", blurSize), e->set("sigma", sigma);
    return e;
}

std::shared_ptr<Effect> Effect::iris(double aperture, double smoothness, double aspectRatio, double centerX,
                                     double centerY) {
    auto e = std::shared_ptr<Effect>(new Effect(EffectKind::Iris, {{"aperture", 0, 0, 0, 1e6},
                                                                   {"smoothness", 0, 0, 0, 1},
                                                                   {"aspectRatio", 0, 1, 1e-6, 1e6},
                                                                   {"centerX", 0, 0.5},
                                                                   {"centerY", 0, 0.5}}));
    e->set("aperture", aperture), e->set("smoothness", smoothness), e->set("aspectRatio", aspectRatio);
    e->set("centerX", centerX), e->set("centerY", centerY);
    return e;
}

std::shared_ptr<Effect> Effect::custom(std::shared_ptr<const CustomEffectDefinition> definition) {
    if (!definition) throw std::invalid_argument("custom effect without a definition");
    if (definition->params.size() > kMaxCustomParams)
        throw std::invalid_argument("effect \"" + definition->name + "\" has more than four parameters");
    // Works on a copy, so each effect changes its own values while the definition stays shared and
    // constant.
    std::vector<EffectParam> params = definition->params;
    for (auto& p : params) {
        if (!isIdentifier(p.name))
            throw std::invalid_argument("effect \"" + definition->name + "\": bad parameter name \"" + p.name + "\"");
        p.value = std::clamp(p.defaultValue, p.min, p.max);
    }
    auto e = std::shared_ptr<Effect>(new Effect(EffectKind::Custom, std::move(params)));
    e->definition_ = std::move(definition);
    return e;
}

EffectCategory Effect::category() const { return definition_ ? definition_->category : EffectCategory::Filter; }

bool Effect::timeDependent() const { return definition_ && definition_->timeDependent; }

// Out-of-range values are clamped, not refused: a `blurSize` of 500 is stored as 127 and still
// returns true. False means only that no parameter has this name.
bool Effect::set(std::string_view name, double value) {
    for (auto& p : params_)
        if (p.name == name) {
            p.value = std::clamp(value, p.min, p.max);
            return true;
        }
    return false;
}

std::optional<double> Effect::get(std::string_view name) const {
    for (const auto& p : params_)
        if (p.name == name) return p.value;
    return std::nullopt;
}

// Half the blur size, rounded up, covers the farthest tap on either side: size 5 gives 3, while
// its taps reach 2 pixels from the middle.
double Effect::margin() const {
    switch (kind_) {
        case EffectKind::GaussianBlur:
        case EffectKind::HorizontalBlur:
            return std::ceil(value("blurSize") / 2);
        default:
            return 0;
    }
}

}  // namespace ost::platform
