// The rank promotion: its jump.

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"

namespace ost::features {

using namespace gameUI::skipScene;
using gameUI::jumpRequest::answered;
using gameUI::jumpRequest::plain;

// Adds the rank promotion to the shared jump table under the key `UPOFFICER_SCENE`: the entry
// names the scene, opens it as an overlay and carries an `openType` of 2.
void rankPromotion(frame::FeatureRegistry& registry) {
    auto& jumps = registry.get<gameUI::JumpTable>();
    jumps.add(
        UPOFFICER_SCENE, "UPOFFICER_SCENE",
        {"scene.character.upOfficerScene", OpenType::Overlay, "rank promotion", {}, JumpParams{.openType = 2}, {}});
}

}  // namespace ost::features
