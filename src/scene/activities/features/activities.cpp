// The timed activities: their configurations by name, their buttons in the hub's right column, the red point of the
// barbarian king, and the screens of the lantern festival, the king boss and the barbarian king.

#include "frame/featureRegistry.hpp"
#include "scene/activities/activityColumn.hpp"
#include "scene/activities/activityScreens.hpp"

namespace ost::features {

void activities(frame::FeatureRegistry& registry) {
    scene::activities::connectActivities(registry);
    scene::activities::defineActivityScenes(registry.scenes(), registry.catalogue());
}

}  // namespace ost::features
