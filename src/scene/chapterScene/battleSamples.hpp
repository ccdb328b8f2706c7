#pragma once
// The phase battle's samples for the screen catalogue: the scripted first battle, which plays to its result box
// without a server, the battle of the campaign's current phase, and the artillery dialog.

#include <string_view>
#include <vector>

#include "platform/display/object.hpp"

namespace ost::scene::chapterScene {

struct BattleSample {
    std::string_view name;
    void (*build)(platform::Group& screen);
};

const std::vector<BattleSample>& battleSamples();

}  // namespace ost::scene::chapterScene
