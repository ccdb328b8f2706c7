#pragma once
// The halo break box: the per-level gain of the group halo now and after the next break, and the break button.

#include <cstdint>

#include "platform/display/object.hpp"
#include "platform/text/text.hpp"

namespace ost::scene::ministerScene::ministerDialog {

class HaloBreakBox : public platform::Group {
public:
    explicit HaloBreakBox(platform::Stage& stage) : Group(stage) {}
    std::int64_t counsellorId = 0;
    platform::Ref<platform::Text> first, second;
    /// Fills the two values for the current (or the next) break; hides the box past the last one.
    void update(bool next = false);
};

}  // namespace ost::scene::ministerScene::ministerDialog
