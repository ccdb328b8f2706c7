#pragma once
// The chat's records as the server sends them: a message (`ChatMsg`), the record that carries one with its type or
// channel (`ChatRecord`: a push, or the newest message of 12311), and the channels with their message types and
// shield keys.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"

namespace ost::modules::social {

/// One chat message. Ids may arrive as numbers or texts; `Time` is a server-zone date text.
struct ChatMsg {
    std::int64_t Id = 0;
    std::int64_t Rid = 0;
    std::string Nickname;
    std::int64_t Lv = 0;
    json::value Avatar;
    json::value Figure;
    json::value ChatAvatar;
    json::value AvatarList;
    json::value DressList;
    std::int64_t ServerId = 0;
    std::string ServerName;
    std::string Time;
    std::optional<std::string> Text;
    std::int64_t Position = 0;
    std::string ChildName;
    std::int64_t ActivityType = 0;
    std::int64_t TeamId = 0;
    json::value AllianceRecord;
    json::value TeamRecord;
    std::optional<std::int64_t> OprType;
    json::value ext;
    bool isTranslated = false;

    /// `ext.Type`, the kind of the message; 0 when absent.
    std::int64_t kind() const;
    /// A field of `ext`, or null.
    const json::value* extField(std::string_view key) const;
};
JSON_FIELDS(ChatMsg, Id, Rid, Nickname, Lv, Avatar, Figure, ChatAvatar, AvatarList, DressList, ServerId, ServerName,
            Time, Text, Position, ChildName, ActivityType, TeamId, AllianceRecord, TeamRecord, OprType, ext,
            isTranslated)

/// A message with how it came: a push info {MsgType, MsgData}, or the NewestMsg of 12311 {MsgData, Channel, MsgType}.
struct ChatRecord {
    std::optional<std::int64_t> MsgType;
    std::optional<std::string> Channel;
    ChatMsg MsgData;
};

/// Reads a record whose `MsgData` may be an object or its JSON text.
ChatRecord readChatRecord(const json::value& v);
/// Reads a message whose body may be an object or its JSON text; `ext` is decoded the same way.
ChatMsg readChatMsg(const json::value& v);

/// The message types of the channels.
inline constexpr std::int64_t kTypeWorld = 1, kTypeAlliance = 4, kTypePrivate = 5, kTypeCross = 7, kTypeTeam = 8,
                              kTypeCrossWar = 9;

/// The shield key of a channel letter ("c" Common, "a" Alliance, "g" Global, "w" CrossWar); "" for the rest.
std::string_view shieldKeyOfChannel(std::string_view channel);

}  // namespace ost::modules::social
