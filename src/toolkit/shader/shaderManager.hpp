#pragma once
// The game's custom fragment effects: the rippling sea, rounded corners, the shade bars' fades and corner glow, two
// perspective warps and a vertical scroll. Each lives in a module that defines its effect when it is first loaded;
// the registry `shaderRecoder` keeps a name from being defined twice, so the first definition of a name wins.
//
// Using an effect: load its module (for the three gradients, `kernel_filter_custom_gradient().load()`), set the
// effect on the object by category and name, then set its parameters by name; unset ones keep their defaults. The
// manager is made anew with its module registry (at start and after every restart), and so is the registry.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "frame/module.hpp"
#include "platform/display/object.hpp"
#include "platform/render/effects.hpp"

namespace ost::toolkit::shader {

class ShaderManager;

/// The gradient module: its `load` defines "gradient_sin", "gradient_sqrt3" and "gradientRect__".
struct GradientKernel {
    ShaderManager* manager;
    void load() const;
};

class ShaderManager {
public:
    /// Loads a module on first use ("waterEffect", "waterEffect2", "roundedRect", "perspective", "perspective2",
    /// "roll", "kernel_filter_custom_gradient"), defining its effect; later loads do nothing. False for a name that
    /// is no module.
    bool load(std::string_view module);
    GradientKernel kernel_filter_custom_gradient();

    /// The effect defined under that category and name, or null.
    std::shared_ptr<const platform::CustomEffectDefinition> definition(platform::EffectCategory category,
                                                                       std::string_view name) const;
    /// Sets the defined effect on the object's fill and gives it, for its parameters; null (and the object keeps
    /// what it had) when no such effect is defined.
    std::shared_ptr<platform::Effect> setEffect(platform::Object& object, platform::EffectCategory category,
                                                std::string_view name) const;

    /// Names defined so far.
    std::map<std::string, bool, std::less<>> shaderRecoder;

private:
    friend struct GradientKernel;
    /// Registers the definition unless its name is marked already.
    void define(const platform::CustomEffectDefinition& definition);

    std::set<std::string, std::less<>> loaded_;
    std::map<std::pair<platform::EffectCategory, std::string>, std::shared_ptr<const platform::CustomEffectDefinition>,
             std::less<>>
        defined_;
};

/// The client's manager, as a module.
class ShaderMod : public frame::Module {
public:
    ShaderManager manager;
};

/// The manager of the current client.
ShaderManager& shaderManager();

}  // namespace ost::toolkit::shader
