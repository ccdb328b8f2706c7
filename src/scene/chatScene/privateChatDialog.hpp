#pragma once
// The private tab's view inside the chat dialog. Without `noScrollview` it heads the conversation with the
// diplomacy module's current partner, whose messages stand in the dialog's own list; with it, it heads the team
// channel of the current team, whose messages are the chat's team list. Its contacts button goes back to the recent
// contacts and says when another player has written meanwhile.
//
// What callers may rely on:
// - It lives inside the dialog until another tab is loaded, and ends with the dialog.
// - `checkRepetition` looks at the rows shown, so a message that the conversation's record holds already (the send
//   answer and the push both file it first) is still drawn once.

#include <cstdint>

#include "platform/display/object.hpp"
#include "platform/text/text.hpp"

namespace ost::toolkit::myWidget {
class Button;
}

namespace ost::scene::chatScene {

class ChatDialog;

struct PrivateChatOptions {
    platform::Ref<ChatDialog> gChat;            ///< the dialog whose panel holds the view; required
    platform::Ref<platform::Group> sceneGroup;  ///< the dialog's board
    bool noScrollview = false;                  ///< a team: the team channel's list is the chat's own
};

class PrivateChatDialog : public platform::Group {
public:
    explicit PrivateChatDialog(platform::Stage& stage) : Group(stage) {}

    void build(PrivateChatOptions o);
    /// True when no row of message `id` is shown yet.
    bool checkRepetition(std::int64_t id) const;
    /// Scrolls the conversation to its newest row.
    void scrollToBottom(double time, bool force, double extra = 0);
    /// Marks the contacts button: another player has written.
    void updateUnreadRed();
    bool unreadShown() const { return unread_; }
    bool isTeam() const { return options_.noScrollview; }

private:
    void label();
    PrivateChatOptions options_;
    platform::Ref<platform::Text> title_;
    platform::Ref<toolkit::myWidget::Button> contacts_;
    bool unread_ = false;
};

/// Builds the view; the dialog inserts it into its panel.
platform::Ref<PrivateChatDialog> newPrivateChatDialog(PrivateChatOptions options);

}  // namespace ost::scene::chatScene
