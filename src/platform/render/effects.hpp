#pragma once
// Fragment effects that an object's drawing passes through: the object is drawn into an offscreen picture, which is
// then drawn in its place through the effect.
//
// Colours inside an effect are premultiplied. Unit coordinates (u, v) run from 0 to 1 across the object's bounds,
// u from the left edge, v from the top edge. A pixel of the object's picture is one content unit, whatever the
// screen's density, so that an effect looks the same on every screen. Parameters are plain numbers looked up by name;
// `set` clamps to the parameter's range, so a transition may animate any of them.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ost::platform {

enum class EffectKind { Grey, GaussianBlur, HorizontalBlur, Iris, Custom };

/// A filter recolours or warps the object's own picture; a generator paints the object's area with its own colour
/// (multiplied by the object's drawing, so the fill colour and alpha still apply and only the covered area shows).
enum class EffectCategory { Filter, Generator };

struct EffectParam {
    std::string name;
    double value = 0;
    double defaultValue = 0;
    double min = -1e300;
    double max = 1e300;
};

/// A custom fragment effect. `body` is GLSL ES 1.00: the statements of `vec4 effect(vec2 uv)`, which returns a
/// premultiplied colour. The body may call `source(uv)` (the object's premultiplied drawing at a unit coordinate,
/// clamped at its edge), read `u_time` (the running time in seconds), `u_texelSize` (one pixel of the object's
/// picture in unit coordinates) and each parameter by its name.
struct CustomEffectDefinition {
    EffectCategory category = EffectCategory::Filter;
    std::string name;
    bool timeDependent = false;
    std::vector<EffectParam> params;  ///< at most four; `value` is ignored (the default applies)
    std::string body;
};

class Effect {
public:
    static constexpr std::size_t kMaxCustomParams = 4;

    /// Luminance in place of colour.
    static std::shared_ptr<Effect> grey();
    /// A two-pass Gaussian blur: `blurSize` taps across (in pixels of the object's picture), deviation `sigma`.
    static std::shared_ptr<Effect> gaussianBlur(double blurSize = 10, double sigma = 1);
    /// One horizontal pass of the same blur.
    static std::shared_ptr<Effect> horizontalBlur(double blurSize = 10, double sigma = 1);
    /// A soft circular hole: clear within `aperture` (in units of the object's height) of the centre, fully drawn
    /// from there on, with the last `smoothness` fraction of the radius fading. `aspectRatio` is the object's width
    /// over its height (so that the hole is round); the centre is in unit coordinates with y from the bottom edge.
    static std::shared_ptr<Effect> iris(double aperture = 0, double smoothness = 0, double aspectRatio = 1,
                                        double centerX = 0.5, double centerY = 0.5);
    /// A custom effect; throws std::invalid_argument for more than four parameters or a parameter name that is not
    /// a plain identifier.
    static std::shared_ptr<Effect> custom(std::shared_ptr<const CustomEffectDefinition> definition);

    EffectKind kind() const { return kind_; }
    /// The custom definition, or null for the built-in kinds.
    const CustomEffectDefinition* definition() const { return definition_.get(); }
    EffectCategory category() const;
    /// Whether the effect reads the running time (its object must be redrawn every frame).
    bool timeDependent() const;

    /// Sets a parameter, clamped to its range; false when the effect has no parameter of that name.
    bool set(std::string_view name, double value);
    std::optional<double> get(std::string_view name) const;
    /// The value of a parameter known to exist (0 otherwise).
    double value(std::string_view name) const { return get(name).value_or(0); }
    std::span<const EffectParam> params() const { return params_; }

    /// How far, in content units, the effect's result reaches beyond the object's bounds.
    double margin() const;

private:
    Effect(EffectKind kind, std::vector<EffectParam> params) : kind_(kind), params_(std::move(params)) {}
    EffectKind kind_;
    std::vector<EffectParam> params_;
    std::shared_ptr<const CustomEffectDefinition> definition_;
};

}  // namespace ost::platform
