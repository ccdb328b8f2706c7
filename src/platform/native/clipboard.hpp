#pragma once
// The system clipboard's text, through SDL. SDL keeps the text itself where the video driver has no clipboard of its
// own (the offscreen driver), so copy and paste still work inside the application there.

#include <string>
#include <string_view>

namespace ost::platform {

/// The clipboard's text, "" when it is empty or SDL's video is not running.
std::string clipboardText();
/// Puts `text` on the clipboard; false when SDL's video is not running or the system refused it.
bool setClipboardText(std::string_view text);

}  // namespace ost::platform
