#pragma once
// The chapter map's samples for the screen catalogue: each builds one dialog or view, with the campaign's current
// state, into a full-screen group.

#include <string_view>
#include <vector>

#include "platform/display/object.hpp"

namespace ost::scene::chapterScene {

struct Sample {
    std::string_view name;
    void (*build)(platform::Group& screen);
};

/// Every sample of the chapter map, in catalogue order.
const std::vector<Sample>& samples();

}  // namespace ost::scene::chapterScene
