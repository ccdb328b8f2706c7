#pragma once
// The one board that stands for every screen that has no scene yet. The hooks open screens by name; when a name
// has no scene, this board opens instead, says which screen it stands for, and closes by its button or the back
// key. Closing runs the caller's close callback, so no road of the game ends in front of a screen that is missing.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/dictionaries.hpp"
#include "platform/input/input.hpp"
#include "platform/scenes/scene.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::launcher {

/// The dictionary key that names, for the player, the feature that a screen's name belongs to.
std::string_view featureKey(std::string_view screen);
/// Every key that `featureKey` can give.
std::vector<std::string_view> featureKeys();

struct MissingScreenParams {
    std::string name;               ///< the screen that was asked for
    std::function<void()> onClose;  ///< runs once, when the board closes
    bool overlay = false;           ///< shown as an overlay: closing hides it
};

class MissingScreen final : public platform::SceneWith<MissingScreenParams> {
public:
    static constexpr std::string_view kName = "launcher.missingScreen";
    /// The same board as an overlay, so that it can stand for a dialog over a board that stands for a scene.
    static constexpr std::string_view kOverlayName = "launcher.missingOverlay";
    /// The dictionary keys of the board's line under the feature's name and of its button.
    static constexpr std::string_view kTitleKey = "Launcher_MissingScreen_Title";
    static constexpr std::string_view kCloseKey = "Launcher_MissingScreen_Btn_Close";

    MissingScreen(platform::SceneManager& scenes, platform::Input& input, const frame::Dictionaries& texts)
        : scenes_(scenes), input_(input), texts_(texts) {}

    /// Runs the close callback once (an overlay board hides first); the caller's road goes on from there. Without a
    /// callback, a board standing for a scene goes back to the scene before it.
    void close();

private:
    void onCreate(platform::Group& view) override;

    platform::SceneManager& scenes_;
    platform::Input& input_;
    const frame::Dictionaries& texts_;
    bool closed_ = false;
};

/// Opens scenes by name: a defined one directly, any other as the missing-screen board standing for it.
class ScreenRouter {
public:
    /// The board reads its texts from `texts`, in the language of the session.
    ScreenRouter(platform::SceneManager& scenes, platform::Input& input, const frame::Dictionaries& texts);

    /// Shows `name` as the current scene with `params`; `onClose` runs when the board standing for it closes (a real
    /// scene is left by its own means, and `onClose` is not kept). False when the change was refused.
    bool gotoScene(std::string_view name, platform::SceneOptions options = {}, std::function<void()> onClose = {});
    /// Shows `name` as an overlay on the current scene, the same way.
    bool showOverlay(std::string_view name, platform::SceneOptions options = {}, std::function<void()> onClose = {});
    /// Whether `name` has a scene of its own.
    bool isBuilt(std::string_view name) const { return scenes_.has(name); }
    /// The name the player is looking at: the screen that the board stands for while the board shows.
    std::string currentName() const;

private:
    platform::SceneManager& scenes_;
};

}  // namespace ost::launcher
