#pragma once
// What the chat dialog's files share: its layout figures and a few small helpers.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/tools/translate.hpp"
#include "modules/social/chatMod.hpp"
#include "modules/social/chatRecords.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "platform/display/object.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::myWidget {
class InputBox;
}

namespace ost::scene::chatScene {

class ChatDialog;

namespace dialogParts {

// The names that the dialog's files use throughout.
using modules::social::ChatMod;
using modules::social::ChatMsg;
using modules::social::ChatRecord;
using modules::social::DiplomacyMod;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

inline constexpr double kTabsY = 160, kTabWidth = 200;
inline constexpr double kNoticeY = 245, kNoticeH = 37, kNoticeSize = 25;
/// The top of the open list: the notice strip's lower edge (the strip is centred on its line), so that no row passes
/// under the strip or over it.
inline constexpr double kListUnderStrip = kNoticeY + kNoticeH / 2;
inline constexpr double kBarH = 120, kInputW = 387, kInputH = 74, kSendW = 192, kSendH = 66;
inline constexpr double kHeadSide = 70, kNameAbove = 40, kNameBeside = 80, kHeadBelowTop = 85, kRowGap = 30;
inline constexpr double kBubbleWidth = 450, kBubbleLine = 40, kTextSize = 28, kNameSize = 24, kStampSize = 24;
inline constexpr double kEmojiPanelH = 315, kEmojiPitch = 100, kEmojiRow = 75, kEmojiTop = 45;
inline constexpr std::int64_t kMaxChars = 100;
inline constexpr const char* kInputFrame = "assets/unpack/image9/image30.png";
inline constexpr const char* kBubbleOwn = "assets/unpack/chat/bubble_own.png";
inline constexpr const char* kBubbleOther = "assets/unpack/chat/bubble_other.png";
inline constexpr const char* kEmojiButton = "assets/unpack/chat/emoji_btn.png";
inline constexpr const char* kShareButton = "assets/unpack/chat/share_btn.png";
inline constexpr double kShareX = 36, kInputLeft = 72;
inline constexpr const char* kShieldButton = "assets/unpack/chat/shield_btn.png";
inline constexpr double kShieldFromRight = 60, kShieldY = 95, kPackButtonBeside = 80;

void promptKey(const std::string& key);
std::string fill(std::string_view key, frame::TextArgs args);
/// The seconds of a server-zone time text; 0 for an empty one.
std::int64_t secondsOf(const std::string& time);
std::size_t utf8Length(const std::string& s);
/// The role level from which the player may chat.
std::int64_t unlockLevel();
std::string levelName(std::int64_t level);
/// Tells the player from which rank chatting opens (the dialog's lock text, its rank named).
void promptLock();
platform::Ref<ChatDialog> selfOf(ChatDialog& d);
/// The stamp above a row: the time of day for today's messages, else the date and time.
std::string stampOf(const std::string& time);
std::string inputText(platform::Group& panel, const platform::Ref<toolkit::myWidget::InputBox>& input);
/// The messages of the private conversation held, oldest first.
std::vector<modules::social::ChatMsg> privateMessages();

}  // namespace dialogParts
}  // namespace ost::scene::chatScene
