#pragma once
// The last line of a wrapped text laid out per character, kept from holding one character alone with its closing
// marks ("…与佳 / 人。"), as a careful typesetter would.

#include <string>

#include "platform/text/text.hpp"

namespace ost::toolkit::lineBalance {

/// True when the line is one character of a per-character script followed only by closing marks ("人。", "吧！").
bool isLoneCharacter(std::string_view line);

/// Where the text's own wrapping leaves its last line a lone character, a line feed before the character in front of
/// it carries both down, so the last line holds two. Texts on one line, texts of other scripts, and lines whose
/// character in front is a mark or the only one of its line stay as they are.
void balanceLastLine(platform::Text& text);

}  // namespace ost::toolkit::lineBalance
