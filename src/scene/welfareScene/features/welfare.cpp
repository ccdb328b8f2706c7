// The welfare: its jump.

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"

namespace ost::features {

using namespace gameUI::skipScene;
using gameUI::jumpRequest::answered;
using gameUI::jumpRequest::plain;

// The name given here is the one the welfare view is defined under (kName). Its request slot is
// empty, so the board asks for its data itself.
void welfare(frame::FeatureRegistry& registry) {
    auto& jumps = registry.get<gameUI::JumpTable>();
    jumps.add(WELFARE_SCENE, "WELFARE_SCENE",
              {"scene.welfareScene.welfareScene", OpenType::Overlay, "welfare", {}, JumpParams{.openType = 2}, {}});
}

}  // namespace ost::features
