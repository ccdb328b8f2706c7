/*
 * Gives the game UI one shared `toolkit::Animations`, kept by a client module and reached through
 * `animations()`. The module fills in the services that the toolkit's animations call back for:
 * stage, scheduler, sounds, colours, the item flight and the storing of the main scene's position.
 */
#include "gameUI/gameUi/motion.hpp"

#include <memory>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/module.hpp"
#include "gameUI/effects/rewardFlights.hpp"
#include "gameUI/gameUi/board.hpp"
#include "gameUI/gameUiHooks.hpp"
#include "session/system/loginProcessMod.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

namespace {

// The grid reveal's item flight is the shared reward flight, with the item's icon.
void flyBought(const toolkit::StoreFlight& f) {
    // The flight carries only an item id, so it is wrapped in an `IconItem` for the reward effect
    // to draw.
    IconItem item;
    item.ItemId = f.item;
    effects::storeEffect({.resType = item,
                          .parent = f.parent,
                          .startX = f.start.x,
                          .startY = f.start.y,
                          .endX = f.end.x,
                          .endY = f.end.y,
                          .scale = f.scale,
                          .time = f.time,
                          .childNum = f.childNum});
}

class MotionMod : public frame::Module {
public:
    // Dereferences `animations_` untested, so `onCreate` must have run first.
    toolkit::Animations& get() { return *animations_; }

private:
    void onCreate() override {
        auto& ui = toolkit::ui();
        // The callbacks stay in use after `onCreate` returns; they refer to the UI object and to
        // this module, so both must outlive the animations.
        animations_ = std::make_unique<toolkit::Animations>(toolkit::AnimationServices{
            .stage = ui.stage(),
            .scheduler = ui.scheduler(),
            .root = ui.root(),
            .playSound = [&ui](std::string_view kind, std::string_view name) { ui.play(kind, name); },
            .color = [](int id) { return toolkit::toColor(toolkit::Colour(id)); },
            .storeEffect = [](const toolkit::StoreFlight& f) { flyBought(f); },
            .isReverse = [&ui] { return ui.isReverse(); },
            .storeMainX =
                [this](double x) {
                    // The hooks are read at each call, not once at creation, so hooks lent later
                    // are still found. Without a scene hook the position is stored under the main
                    // scene.
                    const auto& hooks = gameUiHooks();
                    const std::string scene = hooks.currentScene ? hooks.currentScene() : std::string(kMainScene);
                    mod<session::LoginProcessMod>().setMainX(scene, x);
                }});
    }
    std::unique_ptr<toolkit::Animations> animations_;
};

}  // namespace

toolkit::Animations& animations() { return toolkit::ui().client().mod<MotionMod>().get(); }

}  // namespace ost::gameUI::gameUi
