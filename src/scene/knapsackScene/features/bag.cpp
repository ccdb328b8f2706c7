// The bag: its jump.

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"

namespace ost::features {

using namespace gameUI::skipScene;
using gameUI::jumpRequest::answered;
using gameUI::jumpRequest::plain;

// Adds only a jump-table entry, which ties the `KNAPSACK_SCENE` jump to a view by its name; the
// view itself is not built here.
void bag(frame::FeatureRegistry& registry) {
    auto& jumps = registry.get<gameUI::JumpTable>();
    jumps.add(KNAPSACK_SCENE, "KNAPSACK_SCENE", {"knapsackScene.knapsackScene", OpenType::View, "bag", {}, {}, {}});
}

}  // namespace ost::features
