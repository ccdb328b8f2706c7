#pragma once
// The player's social circle: friends, friend requests, the black list, the recent contacts with their last
// messages, the private conversation with one partner at a time, the activity teams' chats as they are listed among
// the contacts, the count of unread private messages and the customer service, shown as a friend with a fixed
// profile.
//
// What callers may rely on:
// - Everything but the customer flag is emptied on every "__login".
// - Refusals that come back as a Status are prompted here and reach the callback, except for a private send, whose
//   refusals stop before it. A refused request otherwise changes nothing and never calls back.
// - The unread count is absent until the first 18129 answers with Status 1.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "frame/module.hpp"
#include "modules/social/chatRecords.hpp"

namespace ost::modules::social {

/// The customer service's rid in contact lists.
inline constexpr const char* kCustomerServiceRid = "customerservice";

/// A friend, request, black-list, contact or team entry: the fields of its kind are filled.
struct FriendEntry {
    std::string rid;  ///< a role id as text, or "customerservice"
    std::int64_t lv = 0;
    std::string name;
    std::int64_t vipLv = 0;
    json::value avatar;
    json::value dressList;
    std::int64_t power = 0;
    std::string alliance;
    std::string time;
    bool isOnline = false;
    bool unread = false;
    json::value figure;
    json::value avatarList;
    std::string text;  ///< the last message's preview
    json::value ext;
    bool isTeam = false;
    std::string player;  ///< a team entry's last sender
    std::int64_t teamId = 0;
    std::int64_t activityType = 0;
    std::int64_t sec = 0;
};

/// The current partner: a player {name, rid, unreadNum}, or the selected team.
struct Partner {
    std::string name;
    std::optional<std::string> rid;
    std::int64_t unreadNum = 0;
    std::optional<std::int64_t> teamId;
    bool isTeam = false;
    std::int64_t activityType = 0;
    std::int64_t index = 0;
    bool empty() const { return name.empty() && !rid && !teamId; }
    /// Whether the partner is the role `roleId`; a rid that is no number (the customer service) is no role's.
    bool isRole(std::int64_t roleId) const;
};

/// A message of the private conversation, with the sender's chat role record merged in.
struct PrivateMsg {
    ChatMsg msg;
    std::int64_t time = 0;  ///< seconds
    std::optional<std::int64_t> titleId;
};

struct FriendSettings {
    std::int64_t friendLimit = 0;
    std::int64_t blackLimit = 0;
    std::int64_t isBlockStranger = 0;
    std::int64_t isGuide1 = 0;
    std::int64_t isGuide2 = 0;
};

/// The private-send answer: its messages when it was accepted.
struct PrivateSendAnswer {
    std::int64_t Status = 0;
    std::vector<ChatMsg> messages;
};

class DiplomacyMod : public frame::Module {
public:
    static constexpr std::int64_t kFriendLimitCap = 200;

    void init();
    void setCustomerFlag(bool flag) { customerFlag_ = flag; }
    bool getCustomerFlag() const { return customerFlag_; }
    bool getIsFriendUnlock() const;
    bool getIsShowGuide();
    void setIsShowGuide();
    bool isFriendClose() const { return friendClose_; }
    bool isCurrentBlack() const;
    void setBlackId(std::optional<std::string> rid) { blackId_ = std::move(rid); }
    const std::optional<std::string>& blackId() const { return blackId_; }
    void setTeam(std::optional<std::size_t> listIndex, std::optional<std::size_t> recentIndex = {});
    bool isTeam() const { return isTeam_; }
    void deleteRecent(const std::string& rid);
    void changeUnreadNum(std::optional<std::int64_t> delta = {});
    std::optional<std::int64_t> getUnreadNum();

    const std::vector<PrivateMsg>& getMsgList() const { return tMsg_; }
    const std::vector<FriendEntry>& getPlayerList() const { return tPrivateList_; }
    const std::vector<FriendEntry>& getRequestList() const { return tRequest_; }
    const std::vector<FriendEntry>& getRecentList() const { return tRecent_; }
    const std::vector<FriendEntry>& getBlackList() const { return tBlack_; }
    std::vector<FriendEntry> getFriendList() const { return tFriendList_; }
    const std::optional<FriendSettings>& getData() const { return tFriend_; }
    /// Moves the diplomacy guide's state (1 pending, 2 waiting for the guided tap, 0 done); nothing before 18121.
    void setIsGuide1(std::int64_t value) {
        if (tFriend_) tFriend_->isGuide1 = value;
    }

    void setCurrentRid(std::optional<std::string> rid);
    const std::optional<std::string>& getCurrentRid() const { return ridCur_; }
    const Partner& getPrePlayer() const { return tPrePlayer_; }
    const Partner& getPlayer() const { return tPlayer_; }
    void resetPalyer();
    void setUnReadFalse(const std::string& rid);
    FriendEntry getCustomerServiceData() const;

    /// Appends the messages of a send answer or a push (a list, else one message) to the conversation.
    void setMsg(const std::vector<ChatMsg>& messages);
    /// The contact entry of a message and where it stands in the recent list (from 1).
    std::pair<FriendEntry, std::size_t> setRecentMsg(const ChatMsg& message, bool isNew,
                                                     std::optional<std::size_t> index = {});
    /// Files a team message; `done` gets the team's old position (from 1) when it was listed.
    void setTeamMsg(const ChatMsg& message, std::function<void(std::optional<std::size_t>)> done = {});

    /// One run of a message's one-line preview and its colour id.
    struct PreviewPart {
        std::string text;
        int colour = 1;
    };
    /// The one-line preview of a message, run by run: what the chat bar writes after the separator.
    std::vector<PreviewPart> previewParts(const ChatMsg& message);
    /// The preview of a message in a contact list: its runs as one text.
    std::string previewText(const ChatMsg& message);
    /// The preview of a message whose runs are all of colour 1.
    std::string plainPreview(const ChatMsg& message);
    /// The friend limit of a role level.
    static std::int64_t friendLimitOf(std::int64_t level);

    void action18112(const std::string& showId, std::optional<std::int64_t> status, Callback<std::int64_t> done);
    void action18113(Callback<> done);
    void action18114(json::object request, Callback<std::int64_t> done);
    void action18117(std::int64_t black, const std::string& roleId, bool isPrompt, Callback<std::int64_t> done);
    void action18119(Callback<> done);
    void action18120(Callback<> done);
    void action18121(Callback<> done, Callback<> onError = {});
    /// One page of the conversation with `roleId`, older than `lastTime` (0: the newest); `done` gets its size.
    void action18122(const std::string& roleId, std::int64_t lastTime, Callback<std::size_t> done);
    void action18123(Callback<> done);
    void action18125(bool isFirst, std::optional<std::int64_t> activityType, Callback<> done, Callback<> onError = {});
    void action18126(const std::string& text, Callback<const PrivateSendAnswer&> done);
    void action18129(Callback<> done = {});
    /// The plain actions of the diplomacy screen: 18115 ends a friendship {RoleId}, 18124 drops a recent contact
    /// and its conversation {RoleId}; 18116, 18118 and 18127 pass the caller's request on.
    void action18115(json::object request, Callback<> done) { actionPlain(18115, std::move(request), done); }
    void action18116(json::object request, Callback<> done) { actionPlain(18116, std::move(request), done); }
    void action18118(Callback<> done) { actionPlain(18118, {}, done); }
    void action18124(json::object request, Callback<> done) { actionPlain(18124, std::move(request), done); }
    void action18127(json::object request, Callback<> done) { actionPlain(18127, std::move(request), done); }
    void actionPlain(std::int64_t id, json::object request, Callback<> done);

protected:
    void onLogin(frame::Event&) override { init(); }
    void onCreate() override { init(); }

private:
    void prompt(const std::string& key) const;
    FriendEntry friendEntry(const json::object& row, bool online) const;
    FriendEntry contactEntry(const ChatMsg& message);
    FriendEntry teamEntry(const json::object& row);
    std::string shortStamp(const std::string& time) const;
    std::int64_t ownRid() const;
    void buildFriendSettings();
    void onHome(const json::value& answer);
    void onPrivateList(const json::value& answer, bool isFirst, std::optional<std::int64_t> activityType);
    std::size_t onHistory(const json::value& answer, const std::string& roleId, std::int64_t lastTime);

    std::optional<FriendSettings> tFriend_;
    std::vector<FriendEntry> tFriendList_, tRequest_, tBlack_, tRecent_, tPrivateList_;
    std::vector<PrivateMsg> tMsg_;
    Partner tPlayer_, tPrePlayer_, tTeam_;
    json::object tRole1_, tRole2_;
    bool isTeam_ = false;
    std::optional<std::int64_t> unreadNum_;
    bool friendClose_ = false;
    std::optional<std::string> blackId_;
    std::optional<std::string> ridCur_;
    bool customerFlag_ = false;
};

}  // namespace ost::modules::social
