#pragma once
// The login screens' samples for the screen catalogue: each opens one screen by the name the login module uses.

#include <string_view>
#include <vector>

namespace ost::platform {
class SceneManager;
}

namespace ost::scene::login {

struct Sample {
    std::string_view name;
    /// Opens the screen; false when the scene manager refused it.
    bool (*open)(platform::SceneManager& scenes);
};

/// Every sample of the login screens, in catalogue order.
const std::vector<Sample>& samples();

}  // namespace ost::scene::login
