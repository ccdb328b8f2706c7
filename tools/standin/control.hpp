#pragma once
// What tests may do to the stand-in: script the next answers of an action and inject faults into its requests.
// Both are matched by service and action; an empty action matches every action of the service, and an empty service
// every request. Each entry is used up after `times` matching requests. Thread-safe.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"
#include "standin/chaos.hpp"

namespace ost::standin {

enum class FaultKind {
    Delay,     ///< answer normally, only later
    Drop,      ///< the connection closes before the answer is complete
    Status,    ///< an HTTP status other than 200, with an empty body
    Garbage,   ///< HTTP 200 with a body that is not JSON
    Stat,      ///< HTTP 200 with the envelope {stat `status`}: the game server's own failure statuses
    Oversize,  ///< HTTP 200 with an envelope of `bytes` bytes, larger than any client takes
};

struct Fault {
    std::string service;
    std::string action;
    FaultKind kind = FaultKind::Delay;
    int delayMs = 0;   ///< waited before any kind of fault
    int status = 500;  ///< the HTTP status of Status, the envelope's stat of Stat
    std::size_t bytes = std::size_t(16) << 20;
    int times = 1;
};

struct ScriptedAnswer {
    std::string service;
    std::string action;
    json::object answer;  ///< the service's own answer record, which the gateway wraps as usual
    int times = 1;
};

/// A published hot update: the patch list's JSON text and the files it names, by their digest names.
struct PatchSet {
    std::string list;
    std::map<std::string, std::string> files;
};

class TestControl {
public:
    /// Publishes a hot update below the update path; `clear` leaves it published.
    void publishPatches(PatchSet patches);
    /// The published patch list; nullopt before anything was published.
    std::optional<std::string> patchList();
    /// A published file by its digest name.
    std::optional<std::string> patchFile(const std::string& hash);

    void add(Fault fault);
    void add(ScriptedAnswer answer);
    /// Forgets every fault and scripted answer, and turns chaos off.
    void clear();
    /// Turns chaos on with `options`, from its seed afresh, or off with nullopt.
    void setChaos(std::optional<ChaosOptions> options);
    bool chaosOn();

    std::optional<Fault> takeFault(const std::string& service, const std::string& action);
    std::optional<json::object> takeAnswer(const std::string& service, const std::string& action);
    /// Chaos's fault for the next game-server request, if chaos is on and picks one.
    std::optional<Fault> chaosFault();
    /// Lets chaos spoil a game-server answer, if it is on.
    void chaosCorrupt(json::object& answer);

    /// Starts (or stops) keeping the numbered game-server actions that arrive, in their order; `clear` keeps it.
    void recordActions(bool on);
    /// Notes an action that arrived with its request's fields, while recording.
    void noteAction(const std::string& action, const json::object& data = {});
    /// The actions noted since recording started.
    std::vector<std::string> actionsSeen();
    /// The requests of the actions noted since recording started, in their order.
    std::vector<json::object> requestsSeen();
    /// The requests of `action` among them, in their order.
    std::vector<json::object> requestsOf(std::string_view action);

private:
    std::mutex mutex_;
    std::vector<Fault> faults_;
    std::vector<ScriptedAnswer> answers_;
    std::optional<Chaos> chaos_;
    std::optional<PatchSet> patches_;
    bool recording_ = false;
    std::vector<std::string> actionsSeen_;
    std::vector<json::object> requestsSeen_;
};

/// Reads a fault from its JSON form {service, action, kind "delay"|"drop"|"status"|"garbage"|"stat"|"oversize", delay,
/// status, bytes, times};
/// nullopt when the kind is unknown.
std::optional<Fault> faultFromJson(const json::object& spec);

/// Reads chaos from its JSON form {seed, drop, delay, corrupt, delayMs} (percentages; absent ones keep the
/// defaults); nullopt, which turns it off, without a seed.
std::optional<ChaosOptions> chaosFromJson(const json::object& spec);

}  // namespace ost::standin
