#pragma once
// The chat's state between screens and the one gateway of its server actions: the channels' send cooldowns and the
// flood rule, the cross-server and cross-war chat windows, the per-channel shields of the local archive, the players
// whose messages are blocked, the system line shown above the channels, the last share time and the player's chat
// head.
//
// What callers may rely on:
// - Everything but the chat head is reset on every "__login"; the block list then starts from the login record's
//   ShieldList, or stays not loaded.
// - A refused action changes nothing and never calls back. No timer runs here: the screens count down and poll.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/callback.hpp"
#include "frame/module.hpp"
#include "modules/social/chatRecords.hpp"

namespace ost::modules::social {

struct BlockEntry {
    std::int64_t Rid = 0;
    std::string Nickname;
};
JSON_FIELDS(BlockEntry, Rid, Nickname)

struct CrossChatWindow {
    std::optional<std::int64_t> ActivityId;
    std::optional<std::int64_t> StartTime;
    std::optional<std::int64_t> EndTime;
};
JSON_FIELDS(CrossChatWindow, ActivityId, StartTime, EndTime)

struct OpenCrossActivity {
    std::int64_t activityId = 0;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
};

struct SystemInfo {
    std::string Title;
    std::string Content;
};
JSON_FIELDS(SystemInfo, Title, Content)

struct ChatHead {
    std::string ChatAvatar;
    std::string cType = "user";
    double scale = 0.7;
};

/// The answer of a send or a share: the posted message, or the new messages.
struct ChatSendAnswer {
    std::optional<ChatMsg> Msg;
    std::optional<std::vector<ChatMsg>> MsgList;
};

struct ChatHistory {
    std::vector<ChatMsg> MsgList;
    std::optional<social::SystemInfo> SystemInfo;
    /// Whether alliance cash packs wait to be claimed: absent when the answer leaves it out, and, as for every flag,
    /// true for any value but false.
    std::optional<bool> HaveCashPack;
};

struct ChatSend {
    std::string text;
    std::optional<std::string> time;
    std::optional<std::string> channel;
    std::optional<std::int64_t> teamId;
    std::optional<std::int64_t> isReceivePack;
};

struct ChatHistoryQuery {
    std::optional<std::string> channel;
    std::int64_t IsBeforeTime = 1;
    std::optional<std::string> time;
    std::optional<std::int64_t> isNew;
    std::optional<std::int64_t> teamId;
    bool notLoading = false;
};

struct ChatReport {
    std::int64_t ReportedRid = 0;
    std::int64_t ChatId = 0;
    std::string Channel;
    std::int64_t ReasonIndex = 0;
    std::optional<std::string> ReasonOther;
};
JSON_FIELDS(ChatReport, ReportedRid, ChatId, Channel, ReasonIndex, ReasonOther)

struct ChatTranslation {
    std::string Message;
    std::string SourceLanguage;
};
JSON_FIELDS(ChatTranslation, Message, SourceLanguage)

class ChatMod : public frame::Module {
public:
    static constexpr std::int64_t kPublicCd = 3, kPrivateCd = 10;
    static constexpr int kRing = 10;
    static constexpr std::int64_t kFloodWindow = 10;
    static constexpr std::int64_t kShareGap = 600;

    void init();

    /// Counts one send; true when the last ten sends all lie within ten seconds.
    bool isCd();
    void setCdTime(std::string_view channel);
    /// Seconds of cooldown left, or nullopt.
    std::optional<std::int64_t> getCdTime(std::string_view channel) const;

    void setCrossChat(std::optional<std::vector<CrossChatWindow>> windows);
    OpenCrossActivity getOpenCrossAtyData() const;
    bool isCrossChat() const;
    /// 0 none, 1 cross-server chat open, 2 cross-war chat open, 3 both.
    int getCrossState() const;
    /// Seconds left of the open cross chat of tab 3 or 5, the key of its closing notice, and whether it is the
    /// cross-server chat.
    std::tuple<std::int64_t, std::string, bool> getCrossLeftTime(int tab) const;

    std::int64_t getChatShieldByType(std::string_view key);
    void setChatShieldByType(std::string_view key, std::int64_t value);

    std::string getSystemInfo() const;
    void setLastShareTime(std::int64_t seconds) { lastShare_ = seconds; }
    std::optional<std::int64_t> getLastShareTime() const { return lastShare_; }

    /// `done(true)` when the player has blocked `rid`, else `done(false)`; loads the block list first when needed.
    void isBlock(std::int64_t rid, Callback<bool> done);
    void refreshBlockList(std::vector<BlockEntry> list) { blockList_ = std::move(list); }
    const std::optional<std::vector<BlockEntry>>& blockList() const { return blockList_; }

    const ChatHead& getChatHead();
    void setChatHead(std::string avatar) { head_.ChatAvatar = std::move(avatar); }

    void action12301(const ChatSend& send, Callback<const ChatSendAnswer&> done);
    void action12302(const ChatHistoryQuery& query, Callback<const ChatHistory&> done = {});
    void action12303(ChatReport report, Callback<> done);
    void action12305(std::string channel, std::int64_t chatId, Callback<const json::object&> done);
    void action12306(std::int64_t shareId, std::optional<std::string> channel, std::int64_t shareType,
                     std::optional<std::string> time, Callback<const ChatSendAnswer&> done);
    void action12307(std::int64_t shieldRid, Callback<> done);
    void action12308(Callback<const std::vector<BlockEntry>&> done);
    void action12309(std::int64_t rid, std::int64_t isAll, std::string cancelList, Callback<> done);
    void action12310(std::int64_t chatId, std::string channel, std::string text, Callback<const ChatTranslation&> done);
    /// The newest message of a channel (all channels without one).
    void action12311(std::optional<std::string> channel, std::optional<std::int64_t> teamId,
                     Callback<const std::optional<ChatRecord>&> done = {});
    /// Chooses the chat head: 0 the player's own avatar index, 1 a minister id, 2 a wife id.
    void action10019(std::int64_t chatAvatar, int chooseType, Callback<> done);

    /// The server-zone text of a moment as the requests carry it.
    std::string requestTime(std::int64_t seconds) const;
    std::int64_t now() const;

protected:
    void onCreate() override;
    void onLogin(frame::Event&) override { init(); }

private:
    std::optional<std::int64_t> teamIdFor(std::string_view channel) const;
    std::string deviceId() const;

    std::optional<std::vector<BlockEntry>> blockList_;
    std::optional<std::int64_t> lastShare_;
    std::optional<SystemInfo> systemInfo_;
    std::vector<CrossChatWindow> windows_;
    std::optional<std::int64_t> marks_[2];
    std::int64_t ring_[kRing] = {};
    bool ringSet_[kRing] = {};
    int ringPos_ = 0;
    ChatHead head_;
    std::int64_t obtainInterval_ = 0;
};

}  // namespace ost::modules::social
