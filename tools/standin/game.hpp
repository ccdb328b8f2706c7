#pragma once
// What the game server's side shares: the sessions that the key exchange opens, and the shape of its answers.
//
// A session belongs to one account on one game server. It is opened with the user centre's token (action 9999),
// answers to a session token of its own, which a refresh (9998) replaces, and, unless the client opened it in the
// development form (public key "test"), holds the key under which request and answer data are enciphered.
// An answer is {Code, Sess, Data, Info}: Code 0 success, 1 refused (Info says why), 2 maintenance, 3 session ended.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "base/json.hpp"
#include "standin/registry.hpp"
#include "standin/store.hpp"

namespace ost::standin {

/// The game server's time zone, in seconds east of UTC; its days begin at midnight there, and its date texts and
/// the login record's `TimeZone` are written in it. A stand-in keeps the zone of the machine that it runs on, as a
/// server keeps its own, so that the times it hands out read as the player's own clock; its options may name
/// another. One zone holds for the stand-ins of a process: each sets it when it starts.
std::int64_t zoneSeconds();
void setZoneSeconds(std::int64_t seconds);
/// The machine's offset from UTC at `stamp` (seconds since 1970), daylight saving included.
std::int64_t machineZoneSeconds(std::int64_t stamp);

/// The server id of a key exchange made before the player has chosen a server.
inline constexpr std::int64_t kNoServerId = 65535;

struct GameSession {
    std::string token;      ///< the session token that requests carry as `jwt`
    std::string clientKey;  ///< the client's public key text, which a refresh must repeat
    std::string key;        ///< the cipher key; empty for a development session, whose data travel in the clear
    std::string sess;       ///< the server session id that every answer repeats as `Sess`
    std::int64_t uid = 0;
    std::int64_t serverId = 0;
    std::int64_t appId = 0;
    std::int64_t roleId = 0;  ///< 0 until the login
    bool expired = false;     ///< the token must be refreshed before the next request
};

/// The open sessions, by token. Thread-safe: the HTTP threads and the push port share them.
class GameSessions {
public:
    /// Opens a session and gives it with its fresh token.
    GameSession open(GameSession session);
    std::optional<GameSession> find(const std::string& token) const;
    /// Replaces the session's token by a fresh one; nullopt when the token is unknown. The old token stays known as
    /// expired: a request that left with it before the refresh was answered must not read as a lost session.
    std::optional<GameSession> refresh(const std::string& token);
    /// True when a refresh has replaced this token.
    bool replaced(const std::string& token) const;
    void setRole(const std::string& token, std::int64_t roleId);
    /// Marks every token as expired, as when their lifetime has run out.
    void expireAll();

private:
    mutable std::mutex mutex_;
    std::map<std::string, GameSession> sessions_;
    std::set<std::string> replaced_;
};

namespace game {

inline constexpr const char* kService = "game";
/// The service of the region's distribution requests (server lists, version, probe, network log).
inline constexpr const char* kRouteService = "gameRoute";

/// A Code 0 answer with its Data.
json::object done(json::object data = {});
/// A Code 1 answer: the request is refused with a message in the client's language.
json::object refused(const Call& call, std::string_view zh, std::string_view en);
/// A refusal whose message is also written in Arabic.
json::object refused(const Call& call, std::string_view zh, std::string_view en, std::string_view ar);
/// A Code 2 answer: the server is under maintenance.
json::object maintenance();
/// A server's name as the client reads it: the servers of a fresh store are named in the client's language; any
/// other server keeps the name it was given.
std::string serverName(const Call& call, const Server& server);

/// The role that the request's session logged into; nullopt before the login.
std::optional<Role> roleOf(const Call& call);
/// True when the request names a role (`Rid`) other than the session's own: such a request is refused.
bool namesAnotherRole(const Call& call, const Role& role);
/// One feature's state of a role, empty when it has none yet.
json::object stateOf(const Call& call, const Role& role, const std::string& feature);

/// The role's record as the login record carries it, {RoleData, RoleBase}: kept as the feature state "role", made
/// with the starting numbers on first use. A role that has a name (a seeded one) starts founded, else it waits for
/// its founding (`Avatar` 0). New roles start past the tutorial.
json::object roleRecord(const Call& call, const Role& role);
void saveRoleRecord(const Call& call, const Role& role, const json::object& record);

/// How many of an item the role holds: the resources (ids 1 to 6, and 16) are numbers of RoleData, other items lie in
/// the bag, the feature state "bag" {item id as text: bag record {ItemId, Num}}.
std::int64_t itemCount(const Call& call, const Role& role, std::int64_t itemId);
/// Sets the count held and gives the entry of `RemainList` that tells the client the new total.
json::object setItemCount(const Call& call, const Role& role, std::int64_t itemId, std::int64_t count);
/// The bag's records, as the login record's `RoleItem` carries them.
json::array bagRecords(const Call& call, const Role& role);

/// True when `name` may name a role: 1 to 12 characters, no "#" or "&", no control characters, not only spaces.
bool validRoleName(const std::string& name);

}  // namespace game
}  // namespace ost::standin
