#pragma once
// The stand-in's front door, apart from HTTP itself: envelopes posted to a "distribute" address go to the service
// that their act name reaches, the game server's own requests go to its "jwt_action" and "forward" addresses,
// test-control requests change the server, and GET requests fetch fixed pages, the notice and content files.
//
// The envelope is the publisher's: {version "1.8", app_id, data (JSON text), act_id}. Its answer is
// {stat 1, data (the service's answer as JSON text)}; an act name that no service takes gets stat 0.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "standin/control.hpp"
#include "standin/game.hpp"
#include "standin/push.hpp"
#include "standin/registry.hpp"
#include "standin/store.hpp"
#include "standin/tables.hpp"

namespace ost::standin {

struct HttpRequest {
    std::string method;  ///< "GET" or "POST"
    std::string path;    ///< without the query
    std::string body;
    std::string host;  ///< the Host header, "127.0.0.1:PORT"
    std::string scheme = "http";
    PageQuery query;       ///< the query's values, decoded
    std::string language;  ///< the Accept-Language header, as sent
};

struct HttpAnswer {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    bool drop = false;  ///< close the connection before the body is complete
};

/// The path that test control is posted to.
inline constexpr std::string_view kControlPath = "/standin/control";

/// Declares the publisher's act names: the user centre, the log agent, tracking, push tokens, captcha and the
/// agreement versions, each with how its requests name their action.
void declareSdkServices(Registry& registry);

/// The path below which content files (music, voices, pictures) are served, and the path of the out-of-game notice.
inline constexpr std::string_view kContentPath = "/content/";
/// The transaction centre's own address, which the route hands out: form posts to "<op>/<app>/<retail>[/<kind>]".
inline constexpr std::string_view kTransactionPath = "/trans/";
/// The service that answers the transaction centre's requests, through the gateway's envelope or directly.
inline constexpr std::string_view kTransCenterService = "transCenter";
inline constexpr std::string_view kNoticePath = "/site/notice/out_game_notice/";
/// The path below which the published hot update is served: "<version>/patchList.json", "<version>/<hash>" and
/// "obb/<hash>". Faults match the service "update" and the last segment of the path.
inline constexpr std::string_view kUpdatePath = "/update/";

/// The game server's parts that the gateway reaches.
struct GameParts {
    GameSessions& sessions;
    PushServer& push;
    std::filesystem::path contentDir;  ///< the files served below kContentPath; none when empty
};

/// Declares the game server's services: its numbered actions, and the region's distribution requests, whose act
/// names begin "qorn_route_".
void declareGameServices(Registry& registry);

class Gateway {
public:
    using Clock = std::function<std::int64_t()>;

    Gateway(Registry registry, Store& store, const Tables& tables, TestControl& control, Clock now, GameParts game);

    /// Answers one request; runs on any of the server's threads.
    HttpAnswer handle(const HttpRequest& request);
    /// Runs a test-control request as if it had been posted (the driver's own stand-in takes them directly).
    HttpAnswer runControl(const std::string& body) {
        return control({.method = "POST", .path = std::string(kControlPath), .body = body});
    }

    /// Runs `use` on the store while no action runs.
    template <class Use>
    auto withStore(Use&& use) {
        std::lock_guard lock(storeMutex_);
        return use(store_);
    }

private:
    HttpAnswer envelope(const HttpRequest& request);
    HttpAnswer control(const HttpRequest& request);
    /// A direct post to the transaction centre: the body is form text and the answer plain JSON.
    HttpAnswer transaction(const HttpRequest& request);
    json::object runAction(const Service& service, const std::string& action, Call& call);
    Call callFor(const HttpRequest& request, const json::object& data);

    // The game server's own addresses (gameWire.cpp).
    HttpAnswer sessionAction(const HttpRequest& request);
    HttpAnswer forward(const HttpRequest& request);
    json::object runGameAction(const std::string& action, Call& call);
    std::int64_t onlineToday(const Call& call, const Role& role);
    HttpAnswer notice(const HttpRequest& request);
    HttpAnswer content(const HttpRequest& request);
    HttpAnswer update(const HttpRequest& request);

    Registry registry_;
    Store& store_;
    const Tables& tables_;
    TestControl& control_;
    Clock now_;
    /// Seconds that the control op "clockAhead" has moved the server's clock past `now_`.
    std::atomic<std::int64_t> ahead_{0};
    GameParts game_;
    std::mutex storeMutex_;
};

/// The answer that a fault stands for; nullopt for a mere delay, after which the request is answered as usual.
std::optional<HttpAnswer> faultAnswer(const Fault& fault);

/// The body of an answer to a fault of kind Garbage.
inline constexpr std::string_view kGarbageBody = "<html><body>502 Bad Gateway</body></html>\n\x01\x02";

}  // namespace ost::standin
