#pragma once
// The role rank overlay: the player's own card over the main map, opened from the top bar's role block or by the
// jump to the rank. It shows the full figure, name and public id (which can be copied), the rank title, the number
// of ministers, the power with the four attribute totals and the experience towards the next rank. Its level-up
// button opens the promotion popup, which compares what this rank and the next give and promotes the player
// (action 10010) once the experience suffices. The novice guide's level-up chain runs through it.
//
// What callers may rely on:
// - Closing tells the map "backToMainScene" with `isSkip`, then hides the overlay (whose board then tells it again,
//   without isSkip).
// - A refused promotion changes nothing on the overlay.

#include <cstdint>
#include <optional>
#include <vector>

#include "gameUI/figures/attributeDisplays.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/parts/commaText.hpp"
#include "gameUI/popups/popups.hpp"
#include "gameUI/router/skipScene.hpp"
#include "platform/display/object.hpp"
#include "platform/scenes/scene.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/widgets/progress.hpp"

namespace ost::platform {
class SceneManager;
}
namespace ost::frame {
class ScreenCatalogue;
}

namespace ost::scene::character {

/// The experience a promotion needs: the next rank's, or at the highest rank the role's own.
struct ExpRule {
    std::int64_t exp = 0, need = 0;
    bool hasNext = false;
    bool canPromote() const { return hasNext && exp >= need; }
};
ExpRule expRule();

/// The friend limit at `level` for the environment's `MaxFriend` {base, per level} and `AddChatUnlock`.
std::int64_t friendLimit(std::int64_t level);

class UpOfficerScene : public platform::SceneWith<gameUI::skipScene::JumpParams> {
public:
    static constexpr const char* kName = "scene.character.upOfficerScene";

    platform::Ref<platform::Group> root;
    // The four layers, front to back as built.
    platform::Ref<platform::Group> cardLayer, attributeLayer, titleLayer, buttonLayer;
    platform::Ref<gameUI::gameUi::RoleFigure> imgRole;
    platform::Ref<platform::Object> imgBottomBg, imgBlackBg, imgBg;
    platform::Ref<toolkit::myWidget::ProgressBar> progressExp;
    platform::Ref<platform::Text> txtExp, txtLv, txtMinisters;
    platform::Ref<toolkit::myUi::OutlineText> txtPower;
    platform::Ref<gameUI::gameUi::CommaText> txtAttri;
    platform::Ref<toolkit::myWidget::Button> btnLevelUp;
    platform::Ref<platform::Object> upgradeEffect;

    // The promotion popup while it is open.
    platform::Ref<gameUI::gameUi::PopupBox> imgPopupBg;
    platform::Ref<platform::Group> popupContent, popupFigure, popupCompare;
    platform::Ref<toolkit::myWidget::ProgressBar> popupExp;
    platform::Ref<platform::Text> popupExpText;
    platform::Ref<toolkit::myWidget::Button> btnPromote;

    /// Brings the card up to date after a promotion.
    void Refresh();
    /// Sets the four totals and, when given, the power.
    void updateAttribute(const std::vector<std::string>& values, std::optional<std::int64_t> power);
    /// Fills the count lines by position (ministers, children, wives; only the ministers line exists).
    void updateInfoNum(const std::vector<std::int64_t>& counts);
    /// Opens the promotion popup.
    void openUpgradePopup();
    /// Redraws the comparison part of the open popup.
    void updateUpgadePopupInfo(bool isMax);
    /// The promotion button.
    void onPromote();
    /// The board's close control.
    void close();

protected:
    void onCreate(platform::Group& view) override;
    void onShow(platform::ScenePhase phase) override;
    void onHide(platform::ScenePhase phase) override;

private:
    void buildCard();
    void buildStrip(double stripTop);
    void buildExperience();
    void buildTitle();
    void buildAttributes();
    void buildButtons();
    platform::Ref<gameUI::gameUi::RoleFigure> newFigure();
    void updateExperience();
    void updatePopupExperience();
    double topBottom_ = 0, topHeight_ = 0;
    Token skeletonListener_;
};

/// Defines the rank overlay and enters it in the screen catalogue.
void defineCharacterScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::character
