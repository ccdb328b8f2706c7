#pragma once
// The calls that the frame makes into the parts of the game built above it (the SDK, the session, the toolkit, the
// animations). Each is a small typed hook that the launcher fills; an empty hook is safe: what it stands for is
// left out, and the frame goes on as if it had answered "nothing".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/object.hpp"

namespace ost::frame {

/// One skeletal figure of the login background.
struct SkeletonFigure {
    std::string name;       ///< skeleton and atlas
    std::string animation;  ///< looping on track 0
    std::string skin;       ///< empty: the default skin
    double scale = 1;
    double x = 0, y = 0;
};

struct GlobalGroupHooks {
    /// Builds a playing figure in `parent`; gives the function that plays it again.
    std::function<std::function<void()>(platform::Group& parent, const SkeletonFigure&)> skeleton;
    /// The shared bottom shade, its bottom edge at `y`, `height` high.
    std::function<void(platform::Group& parent, double y, double height)> bottomShade;
    /// Opens the customer-service chat.
    std::function<void()> openCustomerService;
    /// The cheat panel's button.
    std::function<platform::Ref<platform::Object>(platform::Group& parent)> cheatPanel;
    // The power-up roll.
    std::function<std::int64_t()> basePower;
    std::function<std::int64_t()> rolePower;
    std::function<void(std::int64_t)> setBasePower;
    /// Plays the frame animation "power_up" once over `ms`, scaled 1.5.
    std::function<void(platform::Group& parent, double ms)> powerSprite;
    /// Rolls image digits from `from` to `to` over `ms` at (x, y); `done` runs when the roll ends.
    std::function<platform::Ref<platform::Object>(platform::Group& parent, std::int64_t from, std::int64_t to,
                                                  double ms, double x, double y, std::function<void()> done)>
        numberRoll;
    /// Plays a sound of a sound set.
    std::function<void(std::string_view set, std::string_view name)> playSound;
};

/// What the common utilities ask of the layers above.
struct CommonHooks {
    /// Shows a short toast.
    std::function<void(std::string_view text)> prompt;
    /// The player's current nickname.
    std::function<std::string()> nickName;
};

struct FrameHooks {
    GlobalGroupHooks root;
    CommonHooks common;
};

/// The names of the hooks that are empty ("root.skeleton", "common.prompt" ...).
std::vector<std::string> missingHooks(const FrameHooks& hooks);

}  // namespace ost::frame
