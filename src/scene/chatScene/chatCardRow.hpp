#pragma once
// The body of a chat message inside its bubble: its text with emoji, or the card of the feature that owns its kind.
// A kind that no feature registered shows its preview text, and a tap on it opens the board that names its screen.

#include "base/geometry.hpp"
#include "modules/social/chatRecords.hpp"
#include "platform/display/object.hpp"

namespace ost::scene::chatScene {

/// Draws the body into `content` (top left at 0, 0), lines at most `width` wide; gives the size used.
Size addMessageBody(platform::Group& content, const modules::social::ChatMsg& msg, double width, double size,
                    double lineGap);

}  // namespace ost::scene::chatScene
