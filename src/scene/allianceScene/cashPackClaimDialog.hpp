#pragma once
// The alliance's cash packs in its chat: a button that stands while packs bought by members wait for the player to
// claim them, and the board that lists the packs and claims them one by one.

#include <functional>

#include "gameUI/boards/listBoard.hpp"

namespace ost::scene::allianceScene::cashPackClaimDialog {

inline constexpr const char* kClaimDialogName = "allianceScene.cashPackClaimDialog";

struct ClaimButtonOptions {
    platform::Ref<platform::Group> parent;  ///< the chat's board; the claim board opens over it
    double x = 0, y = 0;
    /// Hides (false) and shows (true) the chat's input field while the claim board stands.
    std::function<void(bool)> setInputVisible;
};

class ClaimButton {
public:
    ClaimButton() = default;
    explicit ClaimButton(platform::Ref<platform::Object> button) : button_(std::move(button)) {}
    /// Shows the button while claimable packs wait (the alliance module's pack flag), else hides it.
    void update() const;
    const platform::Ref<platform::Object>& button() const { return button_; }

private:
    platform::Ref<platform::Object> button_;
};

ClaimButton newCliamButton(ClaimButtonOptions options);

struct ClaimDialogOptions {
    platform::Ref<platform::Group> parent;
    std::function<void()> closeListener;
};
/// The packs of 11645, each with its giver, its awards and a claim button (11646).
platform::Ref<gameUI::gameUi::ListBoard> openClaimDialog(ClaimDialogOptions options);

}  // namespace ost::scene::allianceScene::cashPackClaimDialog
