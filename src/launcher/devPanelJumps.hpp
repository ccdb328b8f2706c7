#pragma once
// The jump ids as rows for the developer's panels: one button an id, labelled with its number and name, that opens
// its screen through the jump router. The developer panel lists them under the catalogue; the cheat panel's button,
// which stands in the root group over every scene once a role plays, opens them as a list of their own.

#include <functional>

#include "platform/display/object.hpp"

namespace ost::launcher {

/// The rows of every jump id into `content`, from `top`, `width` wide; `afterJump` runs after a row's jump. Gives the
/// y below the last row.
double addJumpRows(const platform::Ref<platform::Group>& content, double top, double width,
                   std::function<void()> afterJump = {});

/// The cheat panel's button in `parent`: a tap opens the jump list over everything, which its "Close" row or a jump
/// leaves.
platform::Ref<platform::Object> cheatPanel(platform::Group& parent);

}  // namespace ost::launcher
