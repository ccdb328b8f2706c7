#pragma once
// How a feature plugs in. A feature declares what it adds to the game in its own folders, in files named
// `features/NAME.cpp` anywhere below `src/`; each defines `void ost::features::NAME(frame::FeatureRegistry&)`. The
// build finds those files and generates the list that calls them (`launcher/featureList.hpp`), so nothing central
// changes when a feature comes or goes.
//
// The list runs once per client, when the launcher's wiring is made and before the first start: a registration only
// records what the feature offers (a jump, a building, a login-time handler, a screen with its sample) and runs
// nothing of the game. Each kind of entry has its registry, declared in the lowest layer that has what the entry
// needs and read by the code of that layer that uses it:
//
//   `session/registries/`  login-time handlers, the archive's sort flags, unlock counts, red-point checks and the
//                          keys folded into one marker, the shares of every answer;
//   `gameUI/registries/`   jumps by id, the chat's card handlers;
//   `scene/registries/`    the main map's buildings, the hub's buttons, entry-queue steps and notice steps.
//
// A registry is one object per client (`get<R>()`, the client's lasting state), so that several clients in one
// process each have their own, and a restart keeps what was registered.

#include "frame/client.hpp"

namespace ost::platform {
class SceneManager;
}

namespace ost::frame {

class ScreenCatalogue;

class FeatureRegistry {
public:
    /// `client` and `scenes` must outlive the registry.
    FeatureRegistry(Client& client, platform::SceneManager& scenes) : client_(client), scenes_(scenes) {}

    /// The client the features join; handlers may keep the reference, which outlives every registry.
    Client& client() const { return client_; }
    /// Where a feature defines its scenes and overlays by name.
    platform::SceneManager& scenes() const { return scenes_; }
    /// Where a feature enters its screens with their samples.
    ScreenCatalogue& catalogue() const;

    /// The registry of kind `R` of this client, made on first use.
    template <class R>
    R& get() const {
        return client_.lasting<R>();
    }

private:
    Client& client_;
    platform::SceneManager& scenes_;
};

/// A feature's registration function.
using FeatureRegistrar = void (*)(FeatureRegistry&);

/// What the features of `client` registered of kind `R` (empty when none did).
template <class R>
R& registered(Client& client) {
    return client.lasting<R>();
}

}  // namespace ost::frame
