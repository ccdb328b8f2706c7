#pragma once
// The stand-in server, running on its own threads on 127.0.0.1. The program `standin` is one of these; a test makes
// its own on port 0 and talks to it over real loopback HTTP.
//
//     StandIn server({.dataDir = temp.path()});
//     httplib::Client client(server.url());
//     server.control().add(Fault{.service = "userCentre", .action = "1002", .kind = FaultKind::Drop});

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "standin/control.hpp"
#include "standin/gateway.hpp"
#include "standin/store.hpp"

namespace ost::standin {

struct StandInOptions {
    int port = 0;                   ///< 0 picks a free port
    std::filesystem::path dataDir;  ///< where the store lives; empty keeps it in memory
    std::filesystem::path tablesDir = Tables::projectFolder();
    std::filesystem::path contentDir;  ///< the content files that the server hands out; none when empty
    /// PEM files of a certificate and its private key: with both, the server speaks HTTPS only.
    std::filesystem::path certificate, privateKey;
    Gateway::Clock clock;  ///< seconds since 1970; the system clock when empty
    /// The server's time zone in hours east of UTC; absent: the machine's zone when the server starts.
    std::optional<double> zoneHours;
};

class StandIn {
public:
    /// Binds and starts serving before it returns; throws std::runtime_error when it cannot.
    explicit StandIn(StandInOptions options = {});
    /// Stops serving and waits for the requests under way.
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    int port() const;
    /// "http://127.0.0.1:PORT" (https with a certificate) followed by `path`.
    std::string url(std::string_view path = "") const;
    /// The user-centre gateway's address, which the client's frontend URL names.
    std::string frontendUrl() const { return url("/frontend/distribute"); }

    TestControl& control();
    /// Runs a test-control request (a JSON object with its "op") and gives the answer's body.
    std::string runControl(const std::string& body);
    /// Whether a role's client has a verified push connection.
    bool pushVerified(std::int64_t roleId);
    /// Waits at most `limit` of real time for it; whether it has one.
    bool waitPushVerified(std::int64_t roleId, std::chrono::milliseconds limit);
    /// The game server's push port on 127.0.0.1.
    int pushPort() const;
    /// Runs `use` on the store while no action runs.
    template <class Use>
    auto withStore(Use&& use) {
        return gateway().withStore(std::forward<Use>(use));
    }
    /// The account whose current user-centre token this is: the check that the game server makes.
    std::optional<std::int64_t> uidOfToken(const std::string& token);

    /// Blocks until the server has stopped (after `stop`, or a failure of the listening socket).
    void wait();
    void stop();

private:
    Gateway& gateway();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// The default folder of the server's files: "ostravel-standin" under the XDG data folder, beside the client's own.
std::filesystem::path defaultDataDir();

}  // namespace ost::standin
