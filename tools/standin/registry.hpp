#pragma once
// The stand-in's actions, declared by the feature files of actions/ and looked up by the gateway.
//
// A request names a service by the act name of its envelope (several act names may reach one service), and the
// service names an action, such as the user centre's ActionId. An action turns the request data into the service's
// own answer record; the gateway wraps that record into the envelope. Nothing here is shared between servers: every
// StandIn builds its own registry.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/json.hpp"

namespace ost::standin {

class Store;
class Tables;
class Registry;
struct GameSession;
struct Role;

/// What an action sees of one request. Actions run one at a time, so they may use the store freely.
struct Call {
    const json::object& data;  ///< the decoded request data of the envelope (empty when it is not a JSON object)
    std::string rawData;       ///< the envelope's `data` text as it came
    std::string actName;       ///< the envelope's `act_id`
    std::string path;          ///< the URL path the request was posted to
    std::int64_t appId = 0;    ///< the envelope's `app_id`
    std::string baseUrl;       ///< "http://host:port" as the client addressed this server
    Store& store;
    const Tables& tables;
    std::int64_t now = 0;  ///< seconds since 1970
    const Registry* registry = nullptr;
    const GameSession* session = nullptr;  ///< the game session of a game-server request, else null
    int pushPort = 0;                      ///< the game server's push port on 127.0.0.1
    /// Sends a push message {code 0, info} to every verified connection of a role, or of every role of a server;
    /// each gives the number of connections reached (0 where the stand-in pushes nothing).
    std::function<int(std::int64_t roleId, const json::object& info)> pushToRole;
    std::function<int(std::int64_t serverId, const json::object& info)> pushToServer;

    /// A request field as text ("" when absent); numbers come back as their decimal text.
    std::string text(std::string_view key) const;
    /// A request field as a whole number (`fallback` when absent or not a number).
    std::int64_t number(std::string_view key, std::int64_t fallback = 0) const;
    /// The device that sent the request: the SDK's device id, else the platform's.
    std::string device() const;
    /// True when the client speaks Chinese; answers then carry Chinese messages.
    bool chinese() const;
    /// True when the client speaks Arabic.
    bool arabic() const;
    /// The message in the client's language.
    std::string say(std::string_view zh, std::string_view en) const { return std::string(chinese() ? zh : en); }
    /// The message in the client's language, for a message that is also written in Arabic.
    std::string say(std::string_view zh, std::string_view en, std::string_view ar) const {
        return std::string(chinese() ? zh : arabic() ? ar : en);
    }
    /// A record's name field in the client's language. A name that the stand-in makes is stored in each language,
    /// {zh, en, ar}, and a record without the client's language gives its English form; a name that a player wrote
    /// is a plain text and stands as written.
    std::string nameIn(const json::object& record, std::string_view key = "Name") const;
};

using Action = std::function<json::object(Call&)>;
/// Picks the action name out of a request of a service (its ActionId, its act_id field, the path's end).
using ActionOf = std::function<std::string(const Call&)>;
/// The answer of a service to an action it does not know.
using Unknown = std::function<json::object(const std::string& action)>;

struct Service {
    std::string name;
    std::vector<std::string> actNames;  ///< an entry ending in "*" matches every act name that begins with the rest
    ActionOf actionOf;
    Unknown unknown;
};

/// One feature's share of a role's login record: fills its own fields of `record`, zeros included, since the client
/// takes later values only into fields that the login record had.
using LoginShare = std::function<void(Call&, const Role&, json::object& record)>;
/// One feature's red points of a role: sets the keys that are on (or hold a count). Keys that are off stay absent,
/// since the client reads a present 0 as on.
using RedPointsOf = std::function<void(Call&, const Role&, json::object& points)>;

/// One feature's share of every successful answer of a role: adds what rides on it (such as `Extra` fields) to the
/// answer's data, after the action ran.
using AnswerShare = std::function<void(Call&, const Role&, json::object& data)>;

/// The decoded values of a GET request's query, by key.
using PageQuery = std::multimap<std::string, std::string>;

/// A page served with GET, such as the terms of service: a fixed body, or one made from the request's query and the
/// language it is asked in (its Accept-Language header, empty when none).
struct Page {
    std::string contentType;
    std::string body;
    std::function<std::string(const PageQuery& query, std::string_view language)> render;
};

class Registry {
public:
    void service(Service service);
    /// Declares an action of a service, which may be declared before or after it; a second declaration of the same
    /// action replaces the first.
    void action(const std::string& service, const std::string& action, Action run);
    /// Declares a feature's actions of a service at once, each by its number, as `action` does one by one.
    void actions(const std::string& service, std::initializer_list<std::pair<const char*, Action>> list);
    /// A fixed page at `path`; a path ending in "/*" serves every path below it.
    void page(const std::string& path, Page page);
    /// Declares a feature's share of the login record and of the red points that ride on every answer.
    void loginShare(const std::string& feature, LoginShare share);
    void redPoints(const std::string& feature, RedPointsOf points);
    /// Declares a feature's keys of the red-point poll's answer.
    void pollShare(const std::string& feature, RedPointsOf keys);
    /// Declares a feature's share of every successful answer.
    void answerShare(const std::string& feature, AnswerShare share);
    /// Declares a test-control operation of a feature: its `Call` carries the control request as `data`.
    void controlOp(const std::string& op, Action run);
    const Action* findControlOp(const std::string& op) const;

    /// The whole login record of a role: every feature's share, in the order of the features' names.
    json::object loginRecord(Call& call, const Role& role) const;
    /// Every feature's red points of a role.
    json::object redPointsOf(Call& call, const Role& role) const;
    /// Every feature's keys of the red-point poll.
    json::object pollOf(Call& call, const Role& role) const;
    /// Adds every feature's share to a successful answer's data.
    void addAnswerShares(Call& call, const Role& role, json::object& data) const;

    /// The service that an envelope's act name reaches: exact names first, then the longest matching prefix.
    const Service* serviceOfAct(const std::string& actName) const;
    const Action* findAction(const std::string& service, const std::string& action) const;
    const Page* findPage(const std::string& path) const;

private:
    std::vector<Service> services_;
    std::map<std::pair<std::string, std::string>, Action> actions_;
    std::map<std::string, Page> pages_;
    std::map<std::string, LoginShare> loginShares_;
    std::map<std::string, RedPointsOf> redPoints_;
    std::map<std::string, RedPointsOf> pollShares_;
    std::map<std::string, AnswerShare> answerShares_;
    std::map<std::string, Action> controlOps_;
};

}  // namespace ost::standin
