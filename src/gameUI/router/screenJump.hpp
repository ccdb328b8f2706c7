#pragma once
// Opening a screen by its name from anywhere below the launcher. The launcher lends the opener: a name that has a
// scene opens it; any other opens the shared board that stands for it, whose closing (button or back key) runs
// `onClose`. Without an opener lent (a test's bare client) the frame's own scene changes are used, which refuse a
// name that has no scene.

#include <any>
#include <functional>
#include <string>
#include <string_view>

namespace ost::gameUI {

enum class ScreenMode {
    Scene,         ///< a full scene change
    Overlay,       ///< an overlay on the current scene
    ModalOverlay,  ///< an overlay that blocks everything beneath it
};

struct ScreenRequest {
    std::string name;
    ScreenMode mode = ScreenMode::Scene;
    std::any params;                ///< the screen's own parameter struct; empty: its defaults
    std::function<void()> onClose;  ///< runs when the board that stands for a missing screen closes
};

/// The opener that the launcher lends with `client.provide`.
struct ScreenJump {
    std::function<bool(ScreenRequest request)> open;
};

/// Opens the screen; false when the change was refused.
bool openScreen(ScreenRequest request);

}  // namespace ost::gameUI
