#pragma once
// Four small dialogs of the hub that hand the player a reward for something done outside the ordinary game:
// watching advertising videos, binding the account, visiting the game's social page, installing a new version.
// They keep no state of their own: the counts and flags live in the feature modules and are read when they redraw.
//
// What callers may rely on:
// - A refused request leaves the dialog as it was (the request layer shows the error).
// - The binding dialog puts nothing on the back-key stack; the social-page and update-reward dialogs hold one entry
//   each while open; the video dialog holds its close button's.

#include <functional>

#include "gameUI/popups/popups.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::scene::placeMap {

namespace adsDialog {
inline constexpr const char* kName = "scene.placeMap.adsDialog";

/// The video dialog.
class AdsDialog : public platform::Group {
public:
    explicit AdsDialog(platform::Stage& stage) : Group(stage) {}
    platform::Ref<gameUI::gameUi::PopupBox> popup;
    platform::Ref<platform::Text> countLine, stateLine;
    platform::Ref<platform::Group> icons;
    platform::Ref<toolkit::myWidget::Button> watch, claim;

    /// Re-reads the count and the reward, then the buttons.
    void update();
    /// Shows the button and the state line of the module's status and announces the "vedio" red point.
    void updateBtn();
    void onWatch();
    void onClaim();
};
/// Builds the dialog; the caller inserts it.
platform::Ref<AdsDialog> new_();
}  // namespace adsDialog

namespace bindingDialog {
inline constexpr const char* kName = "scene.placeMap.bindingDialog";
/// Builds the binding dialog into `parent`; `callback` runs when the player closes it.
platform::Ref<gameUI::gameUi::PopupBox> new_(platform::Group& parent, std::function<void()> callback = {});
}  // namespace bindingDialog

namespace fbLikeDialog {
inline constexpr const char* kName = "scene.placeMap.fbLikeDialog";
/// Builds the social-page dialog, not inserted anywhere. `openUrl` opens an address in the system's browser
/// (default: the platform's opener) and says whether it could.
platform::Ref<gameUI::gameUi::PopupBox> new_(std::function<bool(const std::string&)> openUrl = {});
}  // namespace fbLikeDialog

namespace updatePrizeDialog {
inline constexpr const char* kName = "scene.placeMap.updatePrizeDialog";
/// What the update button does; the defaults open the address with the system and end the app.
struct Actions {
    std::function<bool(const std::string& url)> openUrl;
    std::function<void()> exitApp;
};
/// Builds the update-reward dialog from the module's `tUpdate`, not inserted anywhere.
platform::Ref<gameUI::gameUi::PopupBox> new_(Actions actions = {});
}  // namespace updatePrizeDialog

}  // namespace ost::scene::placeMap
