// The beauties: their jumps (the beauties' screen and the harem).

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"
#include "modules/court/wivesMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::features {

using namespace gameUI::skipScene;
using gameUI::jumpRequest::answered;
using gameUI::jumpRequest::plain;

void beauties(frame::FeatureRegistry& registry) {
    auto& jumps = registry.get<gameUI::JumpTable>();
    using namespace modules;
    // The harem fetches its beauties' data only once six of them are unlocked; before that it opens at once.
    constexpr std::int64_t kHaremDataRule = 11;
    jumps.add(WIVE_SCENE, "WIVE_SCENE",
              {"scene.wivesScene.wivesScene", OpenType::Overlay, "beauties", plain<WivesMod, &WivesMod::action10408>(),
               JumpParams{.openType = 2}, 1});
    jumps.add(HAREM_SCENE, "HAREM_SCENE",
              {"scene.haremScene.haremScene",
               OpenType::Scene,
               "harem",
               [](std::function<void(std::any)> done) {
                   if (!frame::mod<session::RoleMod>().unlockRule(kHaremDataRule).first) return done({});
                   frame::mod<WivesMod>().action10410(Callback<const json::value&>(
                       [done = std::move(done)](const json::value& a) { done(a); }, Owner::forever()));
               },
               {},
               1});
}

}  // namespace ost::features
