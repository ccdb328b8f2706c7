// The shared activity panels' samples in the screen catalogue.

#include "frame/featureRegistry.hpp"
#include "frame/screenCatalogue.hpp"
#include "gameUI/activityPanels/activityPanelSamples.hpp"

namespace ost::features {

void activityPanels(frame::FeatureRegistry& registry) {
    registry.catalogue().addSamples(registry.scenes(), gameUI::samples::activityPanelSamples());
}

}  // namespace ost::features
