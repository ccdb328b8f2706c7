#pragma once
// The records of the login road as the distribution service and the game server send them: server entries and the
// server list, the version information, the key exchange's answer, the server history kept on the device, and the
// login request.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace ost::session {

/// The push host of a game server.
struct ServerSocketEntry {
    std::string server;
    std::int64_t port = 0;
};
JSON_FIELDS(ServerSocketEntry, server, port)

/// One game server of a server list. Its id arrives as number or text.
struct ServerEntry {
    std::string id;
    std::string name;
    std::int64_t state = 0;        ///< 1 smooth, 2 full, 3 maintenance
    std::int64_t auditServer = 0;  ///< 1: the store-review server
    std::optional<ServerSocketEntry> socket;
};
JSON_FIELDS(ServerEntry, id, name, state, auditServer, socket)

struct ServerListRoot {
    std::vector<ServerEntry> servers;  ///< the first is the server that a login goes to
    std::string updateurl;             ///< the app's store page
};
JSON_FIELDS(ServerListRoot, servers, updateurl)

/// The server list (the SDK's route at start, then the answer of the last 9004).
struct ServerList {
    ServerListRoot Root;
    std::optional<std::int64_t> LastAppId;
    std::optional<std::int64_t> LastRegionId;
    std::optional<std::int64_t> AuditAppId;
    std::optional<std::int64_t> AuditRegionId;
    std::optional<std::int64_t> IsSentClientLog;
    std::optional<double> SentLogTime;
};
JSON_FIELDS(ServerList, Root, LastAppId, LastRegionId, AuditAppId, AuditRegionId, IsSentClientLog, SentLogTime)

struct ForceUpdate {
    std::string Version;  ///< JSON text of the accepted client versions
    std::string UpdateUrl;
    json::value UpContent;  ///< version to its lines
};
JSON_FIELDS(ForceUpdate, Version, UpdateUrl, UpContent)

/// The version information (9006), for the update dialog and the update reward.
struct VersionInfo {
    ForceUpdate ForceUpdateInfo;
    std::vector<std::vector<std::int64_t>> VersionAward;  ///< [item id, count]
};
JSON_FIELDS(VersionInfo, ForceUpdateInfo, VersionAward)

/// The `data` text of a key exchange or token refresh.
struct SessionKeys {
    std::optional<std::string> jwt;
    std::string sPub;
};
JSON_FIELDS(SessionKeys, jwt, sPub)

/// One entry of the device's server history, newest first: [user id, server id, nickname, extra].
struct ServerHistoryEntry {
    std::string uid;
    std::string sid;
    std::string nickname;
};

/// The login request (10000), besides the common fields.
struct LoginRequest {
    std::string UId;
    std::int64_t RetailId = 0;
    std::int64_t PlaySecond = 0;
    std::string DeviceId;
    std::string DeviceOs;
    std::string DeviceType;
    std::int64_t IsAdult = 0;
};
JSON_FIELDS(LoginRequest, UId, RetailId, PlaySecond, DeviceId, DeviceOs, DeviceType, IsAdult)

/// What the login reads of the login record; the rest is the records' business.
struct LoginRecordHead {
    std::optional<double> TimeZone;
    std::optional<std::string> MusicUrl;
    std::optional<std::int64_t> Frozen;  ///< absent or 0: not frozen; 1 for a time; 2 for good
    json::value Activity;                ///< activity configurations; absent counts as empty
};
JSON_FIELDS(LoginRecordHead, TimeZone, MusicUrl, Frozen, Activity)

}  // namespace ost::session
