#pragma once
// The chat bar: the strip that a hosting screen embeds at its bottom edge, showing the newest message of its
// channels in one line and opening the chat dialog when tapped. New messages come by push ("pushChat"); once the
// push link has given up ("pushConnectErr") the bar asks for the newest message every 5000 ms for as long as it
// exists.
//
// What callers may rely on:
// - The bar ends its poll, its listeners and its pulsing icons when it is removed; the dialog it opened lives in
//   the host and closes by its own button or the back key.
// - A message shows once in the bar, however often push and poll bring it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "modules/social/chatRecords.hpp"
#include "platform/display/object.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::scene::chatScene {

class ChatDialog;

/// The bar's own height, unless its host asks for another.
inline constexpr double kChatBarHeight = 70;

struct ChatBarOptions {
    platform::Ref<platform::Group> sceneGroup;  ///< the host; required
    std::optional<int> defaultCh;               ///< the tab the bar is bound to; 4 makes a team bar
    std::optional<std::int64_t> teamId;
    std::optional<std::int64_t> activityType;
    std::function<void()> inListener, outListener;
    double bgHeight = kChatBarHeight;
    bool isLine = false;
    double msgOffsetY = 0;
    bool isShort = false;
    std::function<void(const modules::social::ChatRecord&)> refreshRow;
};

class ChatBar : public platform::Group {
public:
    static constexpr double kPollMs = 5000;
    static constexpr double kBottomAbove = 120;

    explicit ChatBar(platform::Stage& stage) : Group(stage) {}

    /// Previews a push record or the newest message of 12311.
    void setDialogue(const modules::social::ChatRecord& record);
    /// Fetches the newest message again.
    void setNewMsg();
    /// Opens the chat dialog on a tab (the bar's own, else the tab of the last preview, else the world).
    void open();

    ChatBarOptions options;
    int tabNewest = 1;
    std::int64_t msgId = 0;
    platform::Ref<platform::Group> btnChatBox;
    platform::Ref<platform::Group> preview;
    bool isTeam() const { return options.defaultCh == 4; }

    void build(ChatBarOptions o);

private:
    void startPoll();
    void addTeamIcon(platform::Group& box);
    static void pulse(platform::Group& icon);
    void onPush(const modules::social::ChatRecord& record);
    platform::TimerHandle poll_;
};

/// Builds a bar; the host inserts it.
platform::Ref<ChatBar> newChatBar(ChatBarOptions options);

/// Keeps the team channel's bar of an activity (50000 the fleet, 70000 the horse race) at the bottom of `host` in
/// step with the player's team: a bar for the team `teamId`, none while it is null (no team). `bar` is the host's.
void syncTeamChatBar(platform::Group& host, platform::Ref<ChatBar>& bar, std::int64_t activityType,
                     const json::value& teamId);

/// Adds the bar for all channels at the bottom of the main map's scene group.
platform::Ref<ChatBar> addMapChatBar(platform::Group& sceneGroup);

/// The channel letter of a tab index, as the bar's cross state sets tab 3.
std::string channelOfTab(int tab);
/// The tab of a record: by Channel, else by MsgType; nullopt where the bar shows nothing of it.
std::optional<int> tabOfRecord(const modules::social::ChatRecord& record);

}  // namespace ost::scene::chatScene
