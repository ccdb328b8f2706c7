#pragma once
// The chat dialog: a full-screen board with the channel tabs (world, alliance, private), the list of the open
// channel with paging into older history, the scrolling system-notice strip and the input bar with its emoji
// picker and send countdown. The private tab holds the conversation with one partner, or the recent contacts to
// pick one from.
//
// What callers may rely on:
// - There is at most one dialog per host; `showChatDialog` on an open dialog switches its tab.
// - The list gains messages by push, by the answers of the player's own sends and when a tab is loaded again; a
//   message shows once, however it arrives.
// - Closing it (its button or the back key) removes it and every timer, listener and per-frame step it started.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/module.hpp"
#include "modules/social/chatRecords.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/container.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "platform/time/scheduler.hpp"
#include "scene/allianceScene/cashPackClaimDialog.hpp"

namespace ost::toolkit::myWidget {
class Button;
class InputBox;
class TabBar;
}  // namespace ost::toolkit::myWidget

namespace ost::scene::chatScene {

class ChatBar;
class PrivateChatDialog;

/// The tab indices of the dialog.
inline constexpr int kWorldTab = 1, kAllianceTab = 2, kPrivateTab = 3;
/// The team channel's list, shown on the private tab (`channelOfTab(4)`).
inline constexpr int kTeamTab = 4;
/// The cross tab, present while a cross chat is open: the cross-war channel (`channelOfTab(5)`). Its button is the
/// fourth of the tab bar.
inline constexpr int kCrossTab = 5, kCrossTabButton = 4;

class ChatDialog : public platform::Group {
public:
    static constexpr double kListTop = 205, kTopPadding = 20, kBottomPadding = 70, kTeamBottomPadding = 120;
    static constexpr double kPullToLoad = 120;
    static constexpr double kStampGap = 120;
    static constexpr int kStampEvery = 30;
    static constexpr double kHistoryInsertMs = 400;
    static constexpr double kSingleRowDrop = 50;

    explicit ChatDialog(platform::Stage& stage) : Group(stage) {}

    void build(platform::Ref<ChatBar> bar, int tab, std::optional<std::string> rid);
    /// Selects a tab as a touch on it does.
    void selectTab(int tab, std::optional<std::string> rid = {});
    /// Merges a push record or a send answer into the open list.
    void refreshChat(const modules::social::ChatRecord& record, bool fromSend = false);
    /// Merges the messages of a send's answer and scrolls to them; a send's answer clears the input field, a share's
    /// leaves what the player is typing.
    void refreshSendAnswer(const std::vector<modules::social::ChatMsg>& messages, bool clearInput = true);
    /// Drops every listed message of a player and previews the last one left in the bar.
    void filterBlockMsg(std::int64_t rid);
    void close();

    int tabIndex() const { return tab_; }
    /// The button of the tab bar that stands selected, from 1; 0 when none does.
    int selectedButton() const;
    const std::string& channel() const { return channel_; }
    /// The private tab's view is open: a conversation or a team.
    bool privateOpen() const;
    const std::vector<modules::social::ChatMsg>& messages() const { return list_; }
    void setInputVisible(bool visible);
    /// Whether a row of message `id` is shown in the open list.
    bool shows(std::int64_t id) const { return inList(id); }
    /// The row drawn for message `id` in the open list; none when it has no row.
    platform::Ref<platform::Group> rowOf(std::int64_t id) const;
    void scrollListToBottom(double time, bool force, double extra = 0) { scrollToBottom(time, force, extra); }
    /// The private tab's recent contacts, each opening its conversation.
    void showContacts();

    platform::Ref<ChatBar> bar;
    platform::Ref<PrivateChatDialog> gPrivate;  ///< the private tab's view while it is open
    std::optional<std::string> rid;             ///< a partner waiting to be opened
    /// Runs after the close button or the back key has closed this dialog: a door that opened the chat leads back.
    std::function<void()> closeListener;

private:
    void buildInput();
    /// Places the panel's clip so that it starts at the tab bar's lower edge.
    void clipUnderTabs();
    void openShield();
    /// Shows `tab` selected on the tab bar, without selecting it again.
    void highlightTab(int tab);
    void loadTab(int tab);
    void openPrivate(std::optional<std::string> partner);
    /// The team view: the current team's channel "t" under its header.
    void openTeam();
    /// The current team's id while the team channel is open.
    std::optional<std::int64_t> teamIdOfChannel() const;
    void newList();
    void addRows(std::size_t from);
    platform::Ref<platform::Group> makeRow(std::size_t index, bool stamp);
    void placeRows();
    void scrollToBottom(double time, bool force, double extra = 0);
    void showHiddenRow();
    void onListEvent(const platform::ScrollEvent& e);
    void loadOlder();
    void prependOlder(std::vector<modules::social::ChatMsg> older);
    void send();
    void countdown(std::int64_t seconds);
    void updateInputStatus();
    void toggleEmoji();
    /// The share picker over the dialog, posting on the open channel.
    void openShare();
    void refreshNotice();
    void tickNotice();
    void openCard(const modules::social::ChatMsg& msg);
    bool inList(std::int64_t id) const;
    bool accepts(const modules::social::ChatRecord& record) const;

    int tab_ = kWorldTab;
    std::string channel_ = "c";
    bool privateView_ = false;
    bool autoScroll_ = true;
    bool loadingOlder_ = false;
    bool chatAllowed_ = true;
    bool restoring_ = false;
    int msgCount_ = 0;
    std::optional<std::int64_t> pendingActivity_;  ///< the team bar's activity, for the first contacts request
    std::vector<modules::social::ChatMsg> list_;
    std::vector<platform::Ref<platform::Group>> rows_;
    std::vector<double> rowHeights_;
    platform::Ref<platform::Group> panel_;
    platform::Ref<platform::Container> panelClip_;  ///< shows the panel only under the tab bar
    platform::Ref<platform::ScrollView> listView_;
    platform::Ref<toolkit::myWidget::TabBar> tabs_;
    platform::Ref<toolkit::myWidget::InputBox> input_;
    platform::Ref<toolkit::myWidget::Button> btnSend_;
    platform::Ref<platform::Group> emoji_;
    platform::Ref<platform::Object> spinner_;
    platform::Ref<platform::Object> closeBlocker_;
    platform::Ref<platform::Group> hiddenRow_;  ///< the single row out of sight while the list moves to it
    platform::Ref<platform::Group> noticeStrip_;
    platform::Ref<platform::Text> noticeText_;
    allianceScene::cashPackClaimDialog::ClaimButton packButton_;
    platform::TimerHandle countdownTimer_;
    std::int64_t countdownLeft_ = 0;
};

/// The host's chat: its bar and its open dialog.
class ChatHost : public frame::Module {
public:
    platform::Ref<ChatBar> bar;
    platform::Ref<ChatDialog> dialog;
};

/// Opens the dialog on `tab` for `rid` (a partner of the private tab), or switches an open one when `rebuild` is
/// not set; gives the new dialog, inserted into the bar's host, or nothing.
platform::Ref<ChatDialog> showChatDialog(int tab, std::optional<std::string> rid = {}, bool rebuild = false);
/// The open dialog's block filter.
void filterBlockMsg(std::int64_t rid);

}  // namespace ost::scene::chatScene
