/*
 * Routes each HTTP request by method and path to the method that answers it, and turns an
 * exception into a 500. Envelope and transaction posts find their service in the registry and
 * build a Call; a scripted fault may then answer first, and otherwise runAction gives a scripted
 * answer or runs the real action. Control posts queue those faults and answers, and also change
 * the store, the sessions, the push server and the clock that later requests see. Actions and
 * store changes share one mutex and run one at a time. Services have to be declared before the
 * Gateway takes over the Registry.
 */
#include "standin/gateway.hpp"

#include <chrono>
#include <iostream>
#include <thread>

namespace ost::standin {
namespace {

// The inner object is dumped to text first, so `data` is a JSON string that the client must parse
// a second time.
json::value envelopeAnswer(int stat, const json::object& inner) {
    return json::object{{"stat", stat}, {"data", dumpJson(inner)}};
}

HttpAnswer jsonAnswer(const json::value& value, int status = 200) {
    return {.status = status, .body = dumpJson(value)};
}

// "/a/b" gives "b", a path ending in a slash gives empty text, and a path without slashes comes
// back whole.
std::string lastSegment(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Envelopes go to the gateway's "distribute" address or below it (tracking, captcha and agreements add a path).
bool isEnvelopePath(const std::string& path) {
    const auto at = path.find("distribute");
    if (at == std::string::npos) return false;
    // The name must end the path or be followed by a slash: "/x/distribute" and
    // "/x/distribute/log" match, "/x/distributes" does not.
    const auto end = at + std::string_view("distribute").size();
    return end == path.size() || path[end] == '/';
}

// The lambda keeps its own copy of the key, because the registry calls it long after the declaring
// function has returned.
ActionOf fieldNamed(std::string key) {
    return [key](const Call& call) { return call.text(key); };
}

ActionOf pathEnd() {
    return [](const Call& call) { return lastSegment(call.path); };
}

// The key is a parameter because the services spell it differently ("Stat", "stat" or "status"),
// and so is the value that means refusal.
Unknown refusedAs(std::string statKey, int stat) {
    return [statKey, stat](const std::string& action) {
        return json::object{{statKey, stat}, {"Info", "unknown action " + action}};
    };
}

struct SeedRole {
    std::int64_t uid = 0;
    std::int64_t serverId = 0;
    std::string name;
    // Feature name to its starting state. The seedRole op skips entries that are not JSON objects.
    std::map<std::string, json::value> state;
};
JSON_FIELDS(SeedRole, uid, serverId, name, state)

struct ServerState {
    std::int64_t id = 0;
    int state = 1;
};
JSON_FIELDS(ServerState, id, state)

struct PushOrder {
    std::int64_t roleId = 0;
    // Held as any JSON value, so that the push op can check for an object itself and refuse with
    // its own message.
    json::value info;
};
JSON_FIELDS(PushOrder, roleId, info)

struct ClockAhead {
    std::int64_t seconds = 0;
};
JSON_FIELDS(ClockAhead, seconds)

struct Script {
    std::string service, action;
    json::value answer;
    int times = 1;
};
JSON_FIELDS(Script, service, action, answer, times)

}  // namespace

void declareSdkServices(Registry& registry) {
    // How each service names its action, and how it refuses one it does not know.
    struct Row {
        const char* name;
        std::vector<std::string> actNames;
        const char* actionField;  ///< the data field naming the action; nullptr: the last part of the path
        const char* refusalKey;
        int refusal;
    };
    const Row rows[] = {
        {"userCentre", {"user_center_json", "user_center_json_pc"}, "ActionId", "Stat", 1},
        {"errorLog", {"sdk_err_agent"}, "act_id", "stat", 0},
        {"tracking", {"ad_trace_new"}, nullptr, "status", 0},
        {"push", {"sdk_device_push"}, "act_id", "stat", 0},
        {"captcha", {"verify_code"}, "act_id", "stat", 0},
        {"agreement", {"zvk_operation"}, nullptr, "Stat", 1},
    };
    for (const auto& row : rows) {
        registry.service({.name = row.name,
                          .actNames = row.actNames,
                          .actionOf = row.actionField ? fieldNamed(row.actionField) : pathEnd(),
                          .unknown = refusedAs(row.refusalKey, row.refusal)});
    }
}

std::optional<HttpAnswer> faultAnswer(const Fault& fault) {
    // The wait comes before the switch, so any kind of fault can be given a delay as well. It
    // blocks the thread that is answering; callers here take no store lock around it, so other
    // requests go on.
    if (fault.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
    switch (fault.kind) {
        case FaultKind::Delay:
            return std::nullopt;
        case FaultKind::Drop:
            // The body is a complete, valid answer. The drop flag asks the HTTP layer to cut the
            // connection before all of it is sent.
            return HttpAnswer{.body = dumpJson(envelopeAnswer(1, {})), .drop = true};
        case FaultKind::Status:
            return HttpAnswer{.status = fault.status, .contentType = "text/plain"};
        case FaultKind::Garbage:
            return HttpAnswer{.contentType = "text/html", .body = std::string(kGarbageBody)};
        case FaultKind::Stat:
            // For this kind `fault.status` is the envelope's stat, not the HTTP status, which
            // stays 200.
            return jsonAnswer(json::object{{"stat", fault.status}, {"data", ""}, {"info", ""}});
        case FaultKind::Oversize:
            // `fault.bytes` sizes the data text alone: 1000 gives 1000 letters, and the whole body
            // is slightly longer through the JSON around them.
            return jsonAnswer(json::object{{"stat", 1}, {"data", std::string(fault.bytes, 'A')}});
    }
    return std::nullopt;
}

// The registry, the clock and the parts are moved in. The store, tables and control are kept as
// references, as are the sessions and push server inside the parts, so all of these must outlive
// the gateway.
Gateway::Gateway(Registry registry, Store& store, const Tables& tables, TestControl& control, Clock now, GameParts game)
    : registry_(std::move(registry)),
      store_(store),
      tables_(tables),
      control_(control),
      now_(std::move(now)),
      game_(std::move(game)) {}

HttpAnswer Gateway::handle(const HttpRequest& request) {
    try {
        // The first matching test wins, so the order matters: the prefixes for notice, content and
        // update come before the registry's pages, and a page declared below one of them would not
        // be reached.
        if (request.method == "POST" && request.path == kControlPath) return control(request);
        if (request.method == "POST" && isEnvelopePath(request.path)) return envelope(request);
        if (request.method == "POST" && request.path.starts_with(kTransactionPath)) return transaction(request);
        if (request.method == "POST" && lastSegment(request.path) == "jwt_action") return sessionAction(request);
        if (request.method == "POST" && lastSegment(request.path) == "forward") return forward(request);
        if (request.method == "GET" && request.path.starts_with(kNoticePath)) return notice(request);
        if (request.method == "GET" && request.path.starts_with(kContentPath)) return content(request);
        if (request.method == "GET" && request.path.starts_with(kUpdatePath)) return update(request);
        if (request.method == "GET") {
            if (const Page* page = registry_.findPage(request.path))
                return {.status = 200,
                        .contentType = page->contentType,
                        .body = page->render ? page->render(request.query, request.language) : page->body};
        }
        return {.status = 404, .contentType = "text/plain", .body = "not found\n"};
    } catch (const std::exception& error) {
        // The details go to the log only; the client gets a fixed text. Catching here keeps one
        // failed action from ending the server thread.
        std::cerr << "standin: " << request.method << " " << request.path << " failed: " << error.what() << "\n";
        return {.status = 500, .contentType = "text/plain", .body = "internal error\n"};
    }
}

HttpAnswer Gateway::envelope(const HttpRequest& request) {
    const auto parsed = parseJson(request.body);
    const json::object* outer = parsed ? parsed->if_object() : nullptr;
    if (!outer) return {.status = 400, .contentType = "text/plain", .body = "the body is not a JSON envelope\n"};

    std::string actName, rawData;
    std::int64_t appId = 0;
    if (const auto* v = outer->if_contains("act_id")) jsondetail::readString(*v, actName);
    if (const auto* v = outer->if_contains("data")) jsondetail::readString(*v, rawData);
    if (const auto* v = outer->if_contains("app_id")) jsondetail::readInteger(*v, appId);

    // An unknown act name is answered with stat 0 under HTTP 200, while a body that is not a JSON
    // object gets a 400.
    const Service* service = registry_.serviceOfAct(actName);
    if (!service) return jsonAnswer(json::object{{"stat", 0}, {"data", ""}, {"info", "unknown act_id " + actName}});

    const auto decoded = parseJson(rawData);
    // Missing or unreadable data becomes an empty object rather than an error. A service that
    // names its action by path still works; one that reads a field finds no name.
    json::object data = decoded && decoded->is_object() ? decoded->get_object() : json::object{};
    // The region's distribution requests name the client's language on the envelope rather than in their data.
    if (const auto* lang = outer->if_contains("Lang"); lang && !data.contains("lang") && !data.contains("Lang"))
        data["Lang"] = *lang;
    Call call = callFor(request, data);
    call.rawData = rawData;
    call.actName = actName;
    call.appId = appId;
    // The action can only be named once the Call holds the data and path, since the service's
    // actionOf reads one of them.
    const std::string action = service->actionOf(call);

    if (auto fault = control_.takeFault(service->name, action)) {
        if (auto answer = faultAnswer(*fault)) return *answer;
    }
    // Stat 1 says that the envelope was handled. A refusal by the service is also sent this way,
    // inside `data`.
    return jsonAnswer(envelopeAnswer(1, runAction(*service, action, call)));
}

HttpAnswer Gateway::transaction(const HttpRequest& request) {
    // The service is found through its act name, so direct posts and envelopes reach the same
    // actions. Without that declaration the address answers 404.
    const Service* service = registry_.serviceOfAct("trans_center");
    if (!service) return {.status = 404, .contentType = "text/plain", .body = "no transaction centre\n"};
    const json::object none;
    Call call = callFor(request, none);
    // The form text is not parsed here. Actions find it in rawData, and their data object is
    // empty.
    call.rawData = request.body;
    const std::string action = service->actionOf(call);
    if (auto fault = control_.takeFault(service->name, action)) {
        if (auto answer = faultAnswer(*fault)) return *answer;
    }
    return jsonAnswer(runAction(*service, action, call));
}

Call Gateway::callFor(const HttpRequest& request, const json::object& data) {
    // The time is read once, with the clockAhead seconds added, so everything within one call sees
    // the same `now`. The push lambdas capture this gateway, so a Call must not outlive it.
    return Call{
        .data = data,
        .path = request.path,
        .baseUrl = request.scheme + "://" + request.host,
        .store = store_,
        .tables = tables_,
        .now = now_() + ahead_.load(),
        .registry = &registry_,
        .pushPort = game_.push.port(),
        .pushToRole = [this](std::int64_t roleId, const json::object& info) { return game_.push.push(roleId, info); },
        .pushToServer = [this](std::int64_t serverId,
                               const json::object& info) { return game_.push.pushToServer(serverId, info); }};
}

json::object Gateway::runAction(const Service& service, const std::string& action, Call& call) {
    // A scripted answer replaces the action completely, even one that is not registered, and
    // leaves the store untouched.
    if (auto scripted = control_.takeAnswer(service.name, action)) return *scripted;
    const Action* run = registry_.findAction(service.name, action);
    if (!run) return service.unknown(action);
    std::lock_guard lock(storeMutex_);
    // The purge runs under the same lock and with the call's own time, so the action sees the
    // store as it is after due deletions.
    store_.purgeDeleted(call.now);
    return (*run)(call);
}

HttpAnswer Gateway::control(const HttpRequest& request) {
    const auto parsed = parseJson(request.body);
    const json::object* spec = parsed ? parsed->if_object() : nullptr;
    std::string op;
    if (spec) {
        if (const auto* v = spec->if_contains("op")) jsondetail::readString(*v, op);
    }
    // Control refusals are HTTP 400 with ok false, so a test notices a mistyped request instead of
    // running without its setup.
    const auto refuse = [](std::string why) { return jsonAnswer(json::object{{"ok", false}, {"error", why}}, 400); };
    if (!spec) return refuse("the body is not a JSON object");

    if (op == "clear") {
        control_.clear();
    } else if (op == "fault") {
        auto fault = faultFromJson(*spec);
        if (!fault) return refuse("a fault's kind is one of delay, drop, status, garbage");
        control_.add(std::move(*fault));
    } else if (op == "script") {
        const auto script = fromJson<Script>(*spec);
        // Checked before queueing, because runAction returns a scripted answer as an object.
        if (!script.answer.is_object()) return refuse("a scripted answer is a JSON object");
        control_.add(ScriptedAnswer{.service = script.service,
                                    .action = script.action,
                                    .answer = script.answer.get_object(),
                                    .times = script.times});
    } else if (op == "seedRole") {
        const auto seed = fromJson<SeedRole>(*spec);
        // The role and its states are made under one lock, so no action can see the role half
        // seeded.
        const Role role = withStore([&](Store& store) {
            Role made = store.createRole(seed.uid, seed.serverId, seed.name);
            for (const auto& [feature, state] : seed.state) {
                if (state.is_object()) store.setFeatureState(made.roleId, feature, state.get_object());
            }
            return made;
        });
        return jsonAnswer(json::object{{"ok", true}, {"roleId", role.roleId}});
    } else if (op == "chaos") {
        control_.setChaos(chaosFromJson(*spec));
    } else if (op == "expireTokens") {
        game_.sessions.expireAll();
    } else if (op == "push") {
        const auto push = fromJson<PushOrder>(*spec);
        if (!push.info.is_object()) return refuse("a push message's info is a JSON object");
        return jsonAnswer(
            json::object{{"ok", true}, {"reached", game_.push.push(push.roleId, push.info.get_object())}});
    } else if (op == "pushClosed") {
        const auto* closed = spec->if_contains("closed");
        // Leaving out `closed` closes the push server; only an explicit true does the same. False,
        // or a value that is not a boolean, opens it.
        game_.push.setClosed(!closed || (closed->is_bool() && closed->get_bool()));
    } else if (op == "serverState") {
        const auto server = fromJson<ServerState>(*spec);
        withStore([&](Store& store) { store.setServerState(server.id, server.state); });
    } else if (op == "clockAhead") {
        const auto ahead = fromJson<ClockAhead>(*spec);
        if (ahead.seconds < 0) return refuse("the clock moves forward only");
        // The steps add up: 60 and then 30 leave the clock 90 seconds ahead. A step of 0 reads the
        // time without moving it.
        return jsonAnswer(json::object{{"ok", true}, {"now", now_() + (ahead_ += ahead.seconds)}});
    } else if (const Action* run = registry_.findControlOp(op)) {
        // The op runs with the store lock held and gets the whole control object as its data. It
        // must not call withStore, which would lock the same mutex twice.
        return jsonAnswer(withStore([&](Store&) {
            Call call = callFor(request, *spec);
            return (*run)(call);
        }));
    } else {
        return refuse("unknown op \"" + op + "\"");
    }
    // Reached by the ops that have nothing to report; the others have already returned their own
    // answer.
    return jsonAnswer(json::object{{"ok", true}});
}

}  // namespace ost::standin
