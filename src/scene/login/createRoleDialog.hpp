#pragma once
// Role creation and the avatar card, one layout for two purposes.
//
// First creation: the login road opens this scene when the account has no role on the server yet. The player picks
// one of five portraits, keeps or rerolls a random name (or types one) and founds the role; the hub opens then.
// Avatar card: shown as a modal overlay on a full-screen board, the same choice of portraits changes the portrait of
// an existing role for one figure card (item 554); the overlay hides when it is done or closed.
//
// What callers may rely on:
// - The scene takes either `CreateRoleParams` or the login road's `session::SceneRequest`.
// - The starting portrait is a random one of the five, in both modes.
// - While a portrait slides in (about 200 ms) every touch is swallowed; choosing the chosen head moves nothing.

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/lifetime.hpp"
#include "platform/display/object.hpp"
#include "platform/scenes/scene.hpp"

namespace ost::platform {
class SceneManager;
}
namespace ost::frame {
class ScreenCatalogue;
class RandomNames;
}  // namespace ost::frame
namespace ost::toolkit::myWidget {
class InputBox;
}

namespace ost::scene {

struct CreateRoleParams {
    bool isCard = false;                      ///< the avatar card's portrait change; false: first creation
    bool isFirstCreateRole = false;           ///< opened by the login scene
    std::function<void()> callLoopFunc15000;  ///< starts the red-point poll once the role is founded
    std::function<void()> listener;           ///< card mode: runs after a successful change
};

class CreateRoleDialog : public platform::Scene {
public:
    static constexpr const char* kName = "scene.login.createRoleDialog";
    static constexpr int kPortraits = 5;
    static constexpr double kSlideMs = 100;

    CreateRoleDialog();
    ~CreateRoleDialog() override;

    const CreateRoleParams& params() const { return params_; }
    /// The chosen portrait, 1 to 5.
    int chosen() const { return chosen_; }
    bool sliding() const { return bool(slideLayer_); }
    /// What releasing head `n` (1 to 5) does.
    void choose(int n);
    platform::Ref<platform::Object> head(int n) const;
    platform::Ref<platform::Object> highlight(int n) const;
    platform::Ref<platform::Object> figure(int n) const;
    /// The name field's text (first creation).
    std::string nameText() const;
    void setNameText(const std::string& name);
    /// A keystroke that makes the name longer than the check allows is taken back, with the check's message.
    void keepNameInLength();
    /// The random-name button's release: a new name in the field.
    void rerollName();
    /// The confirm button's release (first creation).
    void confirm();
    /// The card's buy button release (card mode).
    void buyCard();

protected:
    void takeParams(const std::any& params) override;
    void onCreate(platform::Group& view) override;
    void onDestroy() override;

private:
    void buildCardBoard();
    void addBackground();
    void addFigures();
    void addBottomPanel();
    void addHeads();
    void addNameBox();
    void addConfirmButton();
    void addBuyButton();
    void slideTo(int n);
    void close();
    std::string randomName();

    CreateRoleParams params_;
    int chosen_ = 1;
    std::mt19937_64 random_;
    std::unique_ptr<frame::RandomNames> names_;
    std::unique_ptr<Lifetime> visit_;
    platform::Ref<platform::Group> content_, root_;
    platform::Ref<platform::Object> slideLayer_;
    std::vector<platform::Ref<platform::Object>> figures_, heads_, highlights_;
    platform::Ref<toolkit::myWidget::InputBox> input_;
    platform::Ref<platform::Group> nameBox_, nameParent_;
    std::string keptName_;  ///< the name as it last stood within the allowed length
};

/// Makes role creation known to the scene manager and the catalogue.
void defineCreateRoleDialog(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene
