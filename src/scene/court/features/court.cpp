// The jumps of the court's side screens: the academy, the visits, the children, marriage and the wife competition.
// Each fetches its data from the court's module before its screen opens; a screen still to come opens the shared
// board that stands for it. The court also answers the session's hooks on wives and attributes, with its unlock
// counts, login-time countdowns and sort flags.

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"
#include "modules/court/childrenMod.hpp"
#include "modules/court/courtHooks.hpp"
#include "modules/court/findMod.hpp"
#include "modules/court/schoolMod.hpp"
#include "modules/court/wifeCompeteMod.hpp"
#include "session/registries/hookConnections.hpp"

namespace ost::features {

using namespace gameUI::skipScene;
using gameUI::jumpRequest::answered;
using gameUI::jumpRequest::plain;

void court(frame::FeatureRegistry& registry) {
    registry.get<session::HookConnections>().add(&modules::connectCourt);
    auto& jumps = registry.get<gameUI::JumpTable>();
    using namespace modules;
    jumps.add(SCHOOL_SCENE, "SCHOOL_SCENE",
              {"scene.schoolScene.schoolScene",
               OpenType::Overlay,
               "academy",
               plain<SchoolMod, &SchoolMod::requireAcademy>(),
               JumpParams{.openType = 2},
               {}});
    jumps.add(FIND_SCENE, "FIND_SCENE",
              {"scene.findScene.findScene", OpenType::Overlay, "visits", plain<FindMod, &FindMod::action10602>(),
               JumpParams{.previousScene = 2}, 4});
    jumps.add(CHILDREN_SCENE, "CHILDREN_SCENE",
              {"scene.childrenScene.childrenScene", OpenType::Overlay, "children",
               plain<ChildrenMod, &ChildrenMod::action11400>(), JumpParams{.openType = 2}, 2});
    jumps.add(MARRIAGE_SCENE, "MARRIAGE_SCENE",
              {"scene.marriageScene.marriageScene",
               OpenType::Overlay,
               "marriage",
               answered<ChildrenMod, MarriageQueryAnswer, &ChildrenMod::action11708>(),
               {},
               3});
    jumps.add(ENTRANCE, "ENTRANCE",
              {"wifeCompeteScene.entrance",
               OpenType::View,
               "wife competition courtyard",
               answered<WifeCompeteMod, CourtyardAnswer, &WifeCompeteMod::action18104>(),
               {},
               12});
}

}  // namespace ost::features
