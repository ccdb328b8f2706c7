// The economy's answers to the network's and the session's hooks: the reward data of an answer, the universal items'
// picture host, the affairs' end time and the affairs' login-time countdown.

#include "frame/featureRegistry.hpp"
#include "modules/economy/economyHooks.hpp"
#include "session/registries/hookConnections.hpp"

namespace ost::features {

void economy(frame::FeatureRegistry& registry) {
    registry.get<session::HookConnections>().add(&modules::connectEconomy);
}

}  // namespace ost::features
