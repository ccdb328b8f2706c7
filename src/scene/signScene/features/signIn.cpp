// The sign-in: its building on the map and its jump.

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"
#include "modules/economy/signMod.hpp"
#include "scene/registries/buildings.hpp"

namespace ost::features {

using namespace gameUI::skipScene;
using gameUI::jumpRequest::answered;
using gameUI::jumpRequest::plain;

// Registers two ways into the sign-in view: a jump and a building on the main map. Both send the
// 11501 state query first and move on to the view from its callback, so the view is not opened
// before that callback runs. The building also takes its red-dot hint from the sign-in module,
// which is asked anew each time the map calls for it.
void signIn(frame::FeatureRegistry& registry) {
    auto& jumps = registry.get<gameUI::JumpTable>();
    jumps.add(SIGN_SCENE, "SIGN_SCENE",
              {"signScene.signScene",
               OpenType::View,
               "sign-in",
               [](std::function<void(std::any)> done) {
                   // The jump continues only when this callback calls done, and the empty value
                   // hands it no data.
                   frame::mod<modules::SignMod>().action11501(
                       Callback<>([done = std::move(done)] { done({}); }, Owner::forever()));
               },
               JumpParams{.openType = 3},
               {}});

    using modules::SignMod;
    registry.get<scene::MapBuildings>().add(
        {.row = {.name = "PlaceMap_MainScene_Text_SignInName",
                 .img_id = 7,
                 .txtPos = {1534, 500},
                 .imgPos = {1534, 544},
                 .vertices = scene::placeMap::polygon({57, 21, 100, 70, 100, 137, 47, 152, 9, 127, 56, 21}),
                 .red_name = "sign"},
         .order = 6,
         .onTap =
             [](scene::MapHost& map) {
                 // The callback holds the map by reference, so it is owned by the map and not by
                 // Owner::forever() as the jump's is.
                 frame::mod<SignMod>().action11501(
                     Callback<>([&map] { map.open("signScene.signScene", gameUI::ScreenMode::Overlay); }, map.owner()));
             },
         .hint = [] { return frame::mod<SignMod>().isRedPoint(); },
         .onRedBall = [](bool) { return frame::mod<SignMod>().isRedPoint(); }});
}

}  // namespace ost::features
