#pragma once
// The notices of the chat: an alliance's own records (a member joined, donated, was appointed, a trade voyage set
// out ...) on the alliance channel, and a team's (created, joined, left) on the team channel. The chat draws them
// as plain centred lines, without a sender.

#include <string>
#include <string_view>

#include "modules/social/chatRecords.hpp"

namespace ost::modules::social {

/// Whether the message's row is a notice on `channel`: it carries an alliance notice, a team notice other than an
/// aid request (OprType 4), or its own OprType, except OprType 4 on the team channel.
bool isNoticeRow(const ChatMsg& msg, std::string_view channel);

/// The notice's text. On the team channel the team notice's, in the words of the current team's activity; else the
/// alliance notice's by its OprType (OprType 8, 9 and 16, and kinds it does not know, give ""). The message is not
/// changed.
std::string noticeText(const ChatMsg& msg, std::string_view channel);

}  // namespace ost::modules::social
