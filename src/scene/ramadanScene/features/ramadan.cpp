// The Ramadan festival: its configurations by name and its screen.

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "modules/activities/activityKinds.hpp"
#include "modules/activities/ramadanMod.hpp"
#include "scene/ramadanScene/ramadanAwards.hpp"
#include "scene/ramadanScene/ramadanCard.hpp"
#include "scene/ramadanScene/ramadanScene.hpp"
#include "scene/ramadanScene/ramadanTents.hpp"

namespace ost::features {

// Connects the festival's configurations to its module and registers its screen parts.
// `defineTicketShop` enters the buy-list kind that the ticket rows of the award board open by
// name.
void ramadan(frame::FeatureRegistry& registry) {
    modules::connectActivityKind(
        registry.client(), "RamadanActivity",
        [](frame::Client& c, const json::object& cfgs, const json::value*, const json::value*) {
            // The configurations go to the module of the client passed in; the two unnamed
            // arguments are not used.
            c.mod<modules::RamadanMod>().initData(cfgs);
        },
        false);
    scene::ramadanScene::defineRamadanScene(registry);
    scene::ramadanScene::defineTentDialog(registry);
    scene::ramadanScene::defineRamadanCard(registry);
    scene::ramadanScene::defineTicketShop(registry);
}

}  // namespace ost::features
