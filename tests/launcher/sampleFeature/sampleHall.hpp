#pragma once
// A small feature that plugs into the game from this folder alone, as every feature does from its own: a building on
// the main map, a jump to its screen, a button of the hub, a login-time handler and its screen in the catalogue.
// The game does not ship it: the test registers it into a client as the generated list registers the features of
// src/.

#include <string>
#include <vector>

#include "frame/featureRegistry.hpp"

namespace ost::features {

void sampleHall(frame::FeatureRegistry& registry);

}  // namespace ost::features

namespace ost::sampleHall {

constexpr int kJumpId = 901;
constexpr const char* kScreen = "sampleHall.sampleHallScene";
constexpr const char* kNameKey = "SampleHall_Name";
constexpr const char* kLoginKey = "login_sampleHall";
constexpr const char* kRedPoint = "sampleHall";

/// What the feature saw of the client, for the test to read.
struct SampleHallLog {
    std::vector<std::string> loginKeys;  ///< the login-time keys it was handed
    int opened = 0;                      ///< how often its screen was built
    int requests = 0;                    ///< how often its jump fetched its data
};

}  // namespace ost::sampleHall
