#pragma once
// What the chat's and the friends' files of actions share: the scripted players who live on every server, the
// messages in the wire form, and the server-wide chat state.
//
// Scripted players are not roles of the store: they have fixed ids (from 880001), cards and lines, write on the
// world channel now and then, accept friend requests at once and answer private messages. Every message reaches
// the client through the push port as well as through the history and newest-message actions; ids are unique per
// server and never 0, times are server-zone texts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/registry.hpp"
#include "standin/store.hpp"

namespace ost::standin::social {

struct ScriptedPlayer {
    std::int64_t rid = 0;
    /// The name, in the three languages that the stand-in writes out (`nickname` picks the client's).
    const char* zh = "";
    const char* en = "";
    const char* ar = "";
    std::int64_t lv = 0;
    const char* chatAvatar = "";
    std::int64_t power = 0;
    /// A line in the three languages that the stand-in writes out.
    struct Words {
        const char* zh = "";
        const char* en = "";
        const char* ar = "";
    };
    std::vector<Words> lines;
    Words reply;  ///< the answer to a private message

    std::string nickname(const Call& call) const { return call.say(zh, en, ar); }
};

/// A number or a text field of a stored record, read leniently; 0 and "" when absent.
inline std::int64_t numberIn(const json::object& o, std::string_view key) {
    std::int64_t n = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, n);
    return n;
}
inline std::string textIn(const json::object& o, std::string_view key) {
    std::string s;
    if (const auto* v = o.if_contains(key)) jsondetail::readString(*v, s);
    return s;
}

const std::vector<ScriptedPlayer>& scriptedPlayers();
const ScriptedPlayer* scriptedPlayer(std::int64_t rid);

/// The servers that a test control speaks to: the one its "serverId" names, or every server without one.
std::vector<std::int64_t> controlServers(const Call& call);

/// The next message id of a server (unique, from 1000).
std::int64_t nextMessageId(const Call& call, std::int64_t serverId);
/// A message in the wire form, from a role or a scripted player.
json::object messageOf(const Call& call, std::int64_t id, std::int64_t rid, std::int64_t serverId,
                       const std::string& text);
/// Pushes a message of a channel to the server's connections (MsgType and the message as JSON text).
void pushToServer(const Call& call, std::int64_t serverId, std::int64_t msgType, const json::object& message);
void pushToRole(const Call& call, std::int64_t roleId, std::int64_t msgType, const json::object& message);

/// Adds a message to the server's world channel and pushes it.
void postWorld(const Call& call, std::int64_t serverId, const json::object& message);
/// A line from `role` on the alliance channel of its alliance, carrying `ext` (a card); false outside an alliance.
bool postToAlliance(const Call& call, const Role& role, const json::object& ext, const std::string& text);
/// Files an alliance notice (an `AllianceRecord`: OprType and its fields; the time is added) on the channel of
/// `alliance` (its stored record, with its guid and members) and pushes it to its members.
void postAllianceNotice(const Call& call, std::int64_t serverId, const json::object& alliance, json::object notice);
/// Files a team notice (a `TeamRecord`: OprType 1 created, 2 joined, 3 left, with Name, NickName and Fleet) on the
/// channel of `team` (as 12811 gives it, with its MemberList) and pushes it to its members.
void postTeamNotice(const Call& call, std::int64_t serverId, std::int64_t kind, const json::object& team,
                    json::object notice);
/// A private message from `from` to `to`, kept on both sides and pushed to the receiver.
json::object postPrivate(const Call& call, std::int64_t serverId, std::int64_t from, std::int64_t to,
                         const std::string& text);

/// The role's nickname, level and chat head as a message carries them.
json::object senderOf(const Call& call, std::int64_t rid, std::int64_t serverId);

/// The team channels of the role's teams, as the private tab lists them (18125's TeamChat).
json::array teamChatRows(const Call& call, const Role& role);

/// A message of the server's world channel by id; nullopt when it is not kept.
std::optional<json::object> worldMessage(const Call& call, std::int64_t serverId, std::int64_t id);

/// The rids that a role has blocked from chat.
std::vector<std::int64_t> blockedBy(const Call& call, std::int64_t roleId);

}  // namespace ost::standin::social
