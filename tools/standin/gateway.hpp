#pragma once
// The stand-in's front door, apart from HTTP itself: envelopes posted to a "distribute" address go to the service
// that their act name reaches, test-control requests change the server, and GET requests fetch fixed pages.
//
// The envelope is the publisher's: {version "1.8", app_id, data (JSON text), act_id}. Its answer is
// {stat 1, data (the service's answer as JSON text)}; an act name that no service takes gets stat 0.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "standin/control.hpp"
#include "standin/registry.hpp"
#include "standin/store.hpp"
#include "standin/tables.hpp"

namespace ost::standin {

struct HttpRequest {
    std::string method;  ///< "GET" or "POST"
    std::string path;    ///< without the query
    std::string body;
    std::string host;  ///< the Host header, "127.0.0.1:PORT"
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

class Gateway {
public:
    using Clock = std::function<std::int64_t()>;

    Gateway(Registry registry, Store& store, const Tables& tables, TestControl& control, Clock now);

    /// Answers one request; runs on any of the server's threads.
    HttpAnswer handle(const HttpRequest& request);

    /// Runs `use` on the store while no action runs.
    template <class Use>
    auto withStore(Use&& use) {
        std::lock_guard lock(storeMutex_);
        return use(store_);
    }

private:
    HttpAnswer envelope(const HttpRequest& request);
    HttpAnswer control(const HttpRequest& request);
    json::object runAction(const Service& service, const std::string& action, Call& call);

    Registry registry_;
    Store& store_;
    const Tables& tables_;
    TestControl& control_;
    Clock now_;
    std::mutex storeMutex_;
};

/// The body of an answer to a fault of kind Garbage.
inline constexpr std::string_view kGarbageBody = "<html><body>502 Bad Gateway</body></html>\n\x01\x02";

}  // namespace ost::standin
