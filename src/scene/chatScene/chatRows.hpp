#pragma once
// What a chat row is made of: the text with its emoji codes ("[n]" for n from 1 to 28, drawn from the image pack
// "emoji"), the bubble that wraps it in lines, the sender's head and the one-line preview of the chat bar.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.hpp"
#include "modules/social/chatRecords.hpp"
#include "platform/display/object.hpp"

namespace ost::scene::chatScene {

inline constexpr int kEmojiCount = 28;

/// A run of a message's text: plain text, or emoji `emoji` (1 to 28).
struct TextPiece {
    std::string text;
    int emoji = 0;
    int colour = 0;  ///< a colour id; 0 for the layout's own
};
/// Splits a text at its emoji codes; a bracket that is not a code stays text.
std::vector<TextPiece> splitEmoji(const std::string& text);

/// Whether a paragraph reads right to left: its first letter of a strong direction is Arabic or Hebrew. A paragraph
/// without any letter (digits, emoji) follows the right-to-left client.
bool readsRightToLeft(const std::vector<TextPiece>& pieces);
/// Lays the pieces out in lines at most `width` wide, `lineGap` apart, into `parent` (top left at 0, 0). Words
/// longer than a line are cut; an emoji that would pass the edge starts the next line. Gives the size used. In a
/// right-to-left client the pieces are placed for a mirrored host, in the paragraph's own reading order.
Size layoutChatText(platform::Group& parent, const std::vector<TextPiece>& pieces, double width, double size,
                    double lineGap, bool oneLine);

/// A whole number of a head or frame picture id ("C12" -> 12 after `prefix`); 0 when it is not one.
std::int64_t pictureNumber(const std::string& value, char prefix = '\0');

/// A player's head in its frame; a head or frame id that is not a whole number (after "C" or "B") gives the default.
platform::Ref<platform::Group> playerHead(const json::value& chatAvatar, std::int64_t lv,
                                          const json::value& avatarList);
/// The tappable head of a message's sender.
platform::Ref<platform::Group> createAvatar(platform::Group& parent, const modules::social::ChatMsg& msg,
                                            std::function<void()> onTap);

/// What a row of the chat list draws around its message's content, by the message's kind. The cards of notices
/// (a boss killed, a crusade, a rank, an exploration log, the champions, the king boss) and the wide cards (a famous
/// feast, and the cross feast outside the alliance tab) stand alone, without the sender's head, name and server;
/// cards have no bubble.
struct RowLook {
    bool head = true;       ///< the head, the name and the server label
    bool title = true;      ///< the title icon after the name
    bool ownServer = true;  ///< the server label of the player's own message
    bool bubble = true;     ///< the bubble around the content
    bool wide = false;      ///< a wide card
};
/// The look of `msg`'s row on `channel`; `card` tells whether a feature drew the message's card (a kind whose card
/// is not built shows its text, in a bubble).
RowLook rowLook(const modules::social::ChatMsg& msg, std::string_view channel, bool card);

/// The text the chat bar writes after the sender's name.
std::string previewOf(const modules::social::ChatMsg& msg);

}  // namespace ost::scene::chatScene
