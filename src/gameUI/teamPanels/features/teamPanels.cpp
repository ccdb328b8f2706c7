// The team screens' samples in the screen catalogue.

#include "frame/featureRegistry.hpp"
#include "frame/screenCatalogue.hpp"
#include "gameUI/teamPanels/teamPanelSamples.hpp"

namespace ost::features {

void teamPanels(frame::FeatureRegistry& registry) {
    registry.catalogue().addSamples(registry.scenes(), gameUI::samples::teamPanelSamples());
}

}  // namespace ost::features
