#pragma once
// The records that the SDK's modules hand each other and the game: accounts, the route and its servers, the role in
// play and the purchase under way.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace ost::sdks {

/// The logged-in user-centre account, as the user centre answers a registration or login.
struct AccountInfo {
    std::string Uid;  ///< number or text on the wire
    std::string Token;
    std::string Account;
    std::string Password;
    std::int64_t Status = 0;        ///< 1 normal, 2 quick, 3 bound, 4 third, 5 locked, 6 phone, 7 e-mail
    std::int64_t IsAdult = 0;       ///< 1 adult, 2 minor, 0 unverified
    std::int64_t IsExtraBonus = 0;  ///< real-name state: 1 verified, 2 being verified, 0 none
    std::string CellPhone;
    std::string Email;
    std::string Msg;
    std::int64_t stateIndex = 0;
};
JSON_FIELDS(AccountInfo, Uid, Token, Account, Password, Status, IsAdult, IsExtraBonus, CellPhone, Email, Msg,
            stateIndex)

/// A game server's push address.
struct ServerSocket {
    std::optional<std::string> server;
    std::optional<std::int64_t> port;
};
JSON_FIELDS(ServerSocket, server, port)

/// One game server of the route.
struct ServerInfo {
    std::string id;  ///< number or text on the wire
    std::string name;
    std::int64_t state = 0;   ///< 1 smooth, 2 full, 3 maintenance, 0 no state given
    double priority = 0;      ///< higher first; may arrive as numeric text
    std::int64_t random = 0;  ///< 1: may be picked at random as the recommended server
    std::string mergeIds;     ///< JSON text of a list of ids merged into this one
    // Absent and empty differ: only an empty text (or a port of 0) takes the route's default.
    std::optional<std::string> http;
    std::optional<std::string> NoticeUrl;
    std::optional<ServerSocket> socket;
};
JSON_FIELDS(ServerInfo, id, name, state, priority, random, mergeIds, http, NoticeUrl, socket)

struct RouteRoot {
    std::vector<ServerInfo> servers;
    std::string version;  ///< JSON text of a list of accepted client versions
    std::string switch_;  ///< feature switches by digit position, from 1
    std::string qq;       ///< JSON text of a list of customer-service contacts
    std::string serhttp;
    std::string sernoticeurl;
    std::string sersocketip;
    std::int64_t sersocketport = 0;
    std::string transactionUrl;
};
// `switch` is a keyword, so that field is read and written by `readRoute` and `writeRoute`.
JSON_FIELDS(RouteRoot, servers, version, qq, serhttp, sernoticeurl, sersocketip, sersocketport, transactionUrl)

/// The answer of the route request.
struct RouteInfo {
    RouteRoot Root;
};

/// Reads a route answer ({Root: {...}}) leniently.
RouteInfo readRoute(const json::value& v);
json::value writeRoute(const RouteInfo& route);

/// The game's role in play.
struct RoleBasicInfo {
    std::string roleId;
    std::string roleName;
    std::string showID;
    std::string ServiceId;  ///< the id that customer service knows the role by, when the game gives one
    std::int64_t roleLv = 0;
    std::int64_t roleVip = 0;
    double balance = 0;
    double roleGold = 0;
    std::int64_t roleCreateTime = 0;
    std::optional<double> amount;  ///< what the role has recharged, when the game gives it
};
JSON_FIELDS(RoleBasicInfo, roleId, roleName, showID, ServiceId, roleLv, roleVip, balance, roleGold, roleCreateTime,
            amount)

/// The purchase under way.
struct PurchaseItem {
    std::string iapId;
    double amount = 0;
    std::string productId;
    std::string productName;
    double rmb = 0;
    double examount = 0;
    bool isexamount = false;
};
JSON_FIELDS(PurchaseItem, iapId, amount, productId, productName, rmb, examount, isexamount)

/// What the game's login callback receives: 0 up to date, 1 update offered, 2 update required.
struct LoginResult {
    int isUpdate = 0;
};

}  // namespace ost::sdks

namespace ost::sdks {

/// What the game learns when a purchase is complete: `statusCode` 0 and the order to confirm.
struct IapResult {
    std::int64_t statusCode = 0;
    std::string platformName;
    std::string orderId;
};
JSON_FIELDS(IapResult, statusCode, platformName, orderId)

/// What the game learns after every result of a native purchase screen.
struct AfterIapResult {
    std::string msg;
    std::string receipt;
    bool isError = false;
    std::string info;
    std::int64_t statusCode = 0;
};
JSON_FIELDS(AfterIapResult, msg, receipt, isError, info, statusCode)

}  // namespace ost::sdks
