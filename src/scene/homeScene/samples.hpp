#pragma once
// The residence's samples for the screen catalogue: each builds one screen, with the modules' current state, into a
// full-screen group.

#include <string_view>
#include <vector>

#include "platform/display/object.hpp"

namespace ost::scene::homeScene {

struct Sample {
    std::string_view name;
    void (*build)(platform::Group& screen);
};

/// Every sample of the residence, in catalogue order.
const std::vector<Sample>& samples();

}  // namespace ost::scene::homeScene
