// The game server's own addresses: the key exchange and the token refresh at "jwt_action", and the numbered actions
// at "forward", whose data travel as Base64 of RC4 (requests) and Base64 of RC4 of gzip (answers) under the session's
// key, or as plain JSON text in a development session. Also the out-of-game notice and the content files.

#include <cctype>
#include <fstream>
#include <sstream>

#include "base/codings.hpp"
#include "base/rc4.hpp"
#include "platform/crypto/crypto.hpp"
#include "standin/gateway.hpp"
#include "standin/universalPictures.hpp"

namespace ost::standin {
namespace {

// A client that sends this text as its public key skips the key exchange. Its session gets no key,
// which is what makes readRequest and writeAnswer use plain JSON text.
constexpr std::string_view kDevelopmentKey = "test";
// The stat for a token that the session table neither finds nor reports as replaced. A replaced or
// expired token gets kStatTokenExpired instead, so the client can tell the two cases apart.
constexpr std::int64_t kStatSessionLost = 297;
constexpr std::int64_t kStatTokenExpired = 293;
// X25519 public keys are exactly 32 bytes; agreeKey turns away any other decoded length before it
// generates a pair.
constexpr std::size_t kKeyBytes = 32;
constexpr int kServerInMaintenance = 3;

HttpAnswer jsonAnswer(const json::value& value) { return {.body = dumpJson(value)}; }

// The answer's `data` is text, so callers dump an object first and it is then escaped inside the
// outer JSON. A refusal is stat 0 under HTTP status 200, not an HTTP error.
HttpAnswer statAnswer(std::int64_t stat, const std::string& info = "", const std::string& data = "") {
    return jsonAnswer(json::object{{"stat", stat}, {"data", data}, {"info", info}});
}

// A missing key reads as empty text, so callers need no presence check.
std::string textOf(const json::object& object, std::string_view key) {
    std::string out;
    if (const auto* v = object.if_contains(key)) jsondetail::readString(*v, out);
    return out;
}

// Missing and non-integer values both give nullopt. Callers compare the optional directly:
// `numberOf(x, "Code") != 0` is true when Code is absent, so absence counts as a mismatch.
std::optional<std::int64_t> numberOf(const json::object& object, std::string_view key) {
    std::int64_t out = 0;
    const auto* v = object.if_contains(key);
    if (!v || !jsondetail::readInteger(*v, out)) return std::nullopt;
    return out;
}

// Valid JSON that is not an object, such as an array or a bare number, is refused like broken
// text.
std::optional<json::object> parseObject(std::string_view text) {
    auto parsed = parseJson(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return parsed->get_object();
}

/// The session key and the server's public key for a client's public key text; nullopt when it is no key.
std::optional<std::pair<std::string, std::string>> agreeKey(const std::string& clientKey) {
    const auto peer = crypto::base64Decode(clientKey);
    if (!peer || peer->size() != kKeyBytes) return std::nullopt;
    // Each exchange makes its own key pair. The private half is dropped on return; only the
    // derived session key is kept.
    const auto own = crypto::x25519Generate();
    const auto secret = crypto::x25519Shared(own.privateKey, *peer);
    if (!secret) return std::nullopt;
    // The RC4 key is the hex text of the SHA-256 digest, 64 characters, not the 32 raw bytes. A
    // client has to derive the same text, or neither side can read the other.
    return std::pair{crypto::digestHex(crypto::Digest::Sha256, *secret), crypto::base64Encode(own.publicKey)};
}

std::optional<json::object> readRequest(const GameSession& session, const std::string& data) {
    if (session.key.empty()) return parseObject(data);
    const auto bytes = crypto::base64Decode(data);
    if (!bytes) return std::nullopt;
    // RC4 is its own inverse, so the call that encrypts also decrypts. It has no integrity check:
    // a wrong key shows up only as text that fails to parse as an object.
    return parseObject(rc4::crypt(session.key, *bytes));
}

std::string writeAnswer(const GameSession& session, const json::object& body) {
    const std::string text = dumpJson(body);
    if (session.key.empty()) return text;
    // Compression has to come before encryption, because RC4 output no longer compresses. Requests
    // are not compressed, so readRequest has no matching gunzip step.
    return crypto::base64Encode(rc4::crypt(session.key, crypto::gzipCompress(text)));
}

// The comparison is case-sensitive: "a.png" is image/png, while "a.PNG" falls through to the
// octet-stream default.
std::string contentType(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".mp3") return "audio/mpeg";
    if (ext == ".ogg") return "audio/ogg";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".json") return "application/json";
    return "application/octet-stream";
}

/// A relative path of plain names (letters, digits, "_", "-", "."), never leaving the folder it is read in.
bool safeRelativePath(std::string_view rest) {
    if (rest.empty()) return false;
    std::size_t start = 0;
    // `<=` gives a trailing slash one more, empty part. For "a/" the size is 2: the first pass
    // reads "a" and sets start to 2, and the second reads an empty part and refuses. A leading or
    // doubled slash fails the same way.
    while (start <= rest.size()) {
        const auto end = std::min(rest.find('/', start), rest.size());
        const auto part = rest.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        // The loop variable is unsigned because std::isalnum is undefined for negative values,
        // which plain char can hold for bytes above 127.
        for (unsigned char c : part) {
            if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
        }
        start = end + 1;
    }
    return true;
}

// This refusal is the inner body. `forward` still wraps it in stat 1, so the client sees a working
// session and a failed action.
json::object unknownGameAction(const std::string& action) {
    return {{"Code", 1}, {"Info", "unknown action " + action}};
}

}  // namespace

void declareGameServices(Registry& registry) {
    const auto actionField = [](std::string key) { return [key](const Call& call) { return call.text(key); }; };
    // No act names are listed, so no envelope is routed here; `forward` looks the actions up by
    // the service name. The route service below is reached through envelopes by its act name
    // pattern.
    registry.service(
        {.name = game::kService, .actNames = {}, .actionOf = actionField("ActId"), .unknown = unknownGameAction});
    registry.service({.name = game::kRouteService,
                      .actNames = {"qorn_route_*"},
                      .actionOf = actionField("ActionId"),
                      .unknown = unknownGameAction});
}

HttpAnswer Gateway::sessionAction(const HttpRequest& request) {
    const auto body = parseObject(request.body);
    if (!body) return {.status = 400, .contentType = "text/plain", .body = "the body is not a JSON object\n"};
    const std::string act = textOf(*body, "act_id");
    // The fault is taken before the token is looked at, so a test can fail a login or refresh
    // whatever its credentials. A mere delay yields no answer and the request carries on.
    if (auto fault = control_.takeFault(game::kService, act)) {
        if (auto answer = faultAnswer(*fault)) return *answer;
    }
    const std::string token = textOf(*body, "jwt");
    const std::string clientKey = textOf(*body, "c_pub");

    if (act == "9998") {
        const auto known = game_.sessions.find(token);
        // A refresh must repeat the public key that the session was opened with; the token alone
        // is not enough.
        if (!known || known->clientKey != clientKey) return statAnswer(0, "This session cannot be refreshed.");
        const auto fresh = game_.sessions.refresh(token);
        if (!fresh) return statAnswer(0, "This session cannot be refreshed.");
        return statAnswer(1, "", dumpJson(json::object{{"jwt", fresh->token}}));
    }
    if (act != "9999") return statAnswer(0, "unknown act_id " + act);

    // The key exchange: the user centre's token must be the current one of the account that the request names.
    const auto uid = withStore([&](Store& store) { return store.uidOfToken(token); });
    // An absent or non-integer user_id compares unequal to the uid and is refused like a wrong
    // one.
    if (!uid || numberOf(*body, "user_id") != *uid) return statAnswer(0, "Please log in again.");
    const auto serverId = numberOf(*body, "server_id");
    // kNoServerId is accepted without a lookup, so a session can be opened before a server is
    // chosen. Any other id must be in the store's list, which is read under the store lock.
    const bool knownServer = serverId && (*serverId == kNoServerId || withStore([&](Store& store) {
                                 for (const auto& server : store.servers()) {
                                     if (server.id == *serverId) return true;
                                 }
                                 return false;
                             }));
    if (!knownServer) return statAnswer(0, "This server does not exist.");

    GameSession session{
        .clientKey = clientKey, .uid = *uid, .serverId = *serverId, .appId = numberOf(*body, "app_id").value_or(0)};
    json::object answer;
    // With the development key the session's key stays unset and the answer carries no sPub, only
    // the token.
    if (clientKey != kDevelopmentKey) {
        auto agreed = agreeKey(clientKey);
        if (!agreed) return statAnswer(0, "The key exchange failed.");
        session.key = std::move(agreed->first);
        answer["sPub"] = std::move(agreed->second);
    }
    // The session is complete, key included, before it is handed over; `open` takes it by move, so
    // it must not be read afterwards.
    answer["jwt"] = game_.sessions.open(std::move(session)).token;
    return statAnswer(1, "", dumpJson(answer));
}

HttpAnswer Gateway::forward(const HttpRequest& request) {
    const auto envelope = parseObject(request.body);
    if (!envelope) return {.status = 400, .contentType = "text/plain", .body = "the body is not a JSON envelope\n"};
    const std::string token = textOf(*envelope, "jwt");
    const auto session = game_.sessions.find(token);
    if (!session) return statAnswer(game_.sessions.replaced(token) ? kStatTokenExpired : kStatSessionLost);
    if (session->expired) return statAnswer(kStatTokenExpired);

    // Unreadable data is not refused yet. The action is then looked up in an empty object, faults
    // still apply, and the refusal is written further down in the session's own encoding.
    const auto data = readRequest(*session, textOf(*envelope, "data"));
    const json::object empty;
    Call call = callFor(request, data ? *data : empty);
    call.rawData = textOf(*envelope, "data");
    call.actName = "forward";
    call.appId = session->appId;
    call.session = &*session;
    const std::string action = call.text("ActId");
    // Noted before the faults, so an action that ends in a fault is recorded too.
    control_.noteAction(action, data ? *data : empty);

    if (auto fault = control_.takeFault(game::kService, action)) {
        if (auto answer = faultAnswer(*fault)) return *answer;
    }
    // Chaos comes second: a scripted fault that gives an answer ends the request first, while a
    // scripted delay can be followed by a chaos fault.
    if (auto fault = control_.chaosFault()) {
        if (auto answer = faultAnswer(*fault)) return *answer;
    }
    json::object body;
    if (!data) {
        body = game::refused(call, "请求无法读取", "The request could not be read.");
    } else if (numberOf(*envelope, "server_id") != session->serverId) {
        body = game::refused(call, "服务器不符", "The request names another server than its session.");
    } else {
        body = runGameAction(action, call);
        // Only the body of an action that was run or scripted is corrupted, and before Sess is
        // set, so refusals and Sess are left alone.
        control_.chaosCorrupt(body);
    }
    body["Sess"] = session->sess;
    return statAnswer(1, "", writeAnswer(*session, body));
}

// Runs a numbered action (refused with Code 2 while its server is under maintenance) and adds what rides on every
// successful answer of a role: the features' shares, its full red points, today's online time and the clock. The login
// binds the session to the role it logged into.
json::object Gateway::runGameAction(const std::string& action, Call& call) {
    // A scripted answer goes out as written: it skips the action lookup, the maintenance check,
    // the red points and the clock.
    if (auto scripted = control_.takeAnswer(game::kService, action)) return *scripted;
    const Action* run = registry_.findAction(game::kService, action);
    if (!run) return unknownGameAction(action);
    // Held to the end of the method, so the action, the shares and the online time see one state
    // of the store. The mutex is not recursive: calling withStore from here on would deadlock.
    std::lock_guard lock(storeMutex_);
    for (const auto& server : store_.servers()) {
        if (server.id == call.session->serverId && server.state == kServerInMaintenance) return game::maintenance();
    }
    json::object body = (*run)(call);
    if (numberOf(body, "Code") != 0) return body;

    // Indexing inserts a null Data when the action set none. if_object then gives nullptr, and the
    // body goes back without the extras.
    auto* data = body["Data"].if_object();
    if (!data) return body;
    // The binding needs the Rid from the login's own answer, so it can only follow a successful
    // run.
    if (action == "10000") {
        if (const auto* base = data->if_contains("RoleBase"); base && base->is_object()) {
            if (const auto rid = numberOf(base->get_object(), "Rid")) game_.sessions.setRole(call.session->token, *rid);
        }
    }
    // Looked up after the action has run, so a role that the action itself created is found.
    if (const auto role = store_.roleOf(call.session->uid, call.session->serverId)) {
        registry_.addAnswerShares(call, *role, *data);
        json::object points = registry_.redPointsOf(call, *role);
        if (const auto* own = data->if_contains("RedPoint"); own && own->is_object()) {
            // The action's own points are written last and win: a registry value of 0 and an
            // action value of 2 under the same key end as 2.
            for (const auto& [key, value] : own->get_object()) points[key] = value;
        }
        (*data)["RedPoint"] = std::move(points);
        (*data)["DayOnlineDuration"] = onlineToday(call, *role);
    }
    (*data)["SysTime"] = call.now;
    return body;
}

// Today's online seconds of a role: requests less than five minutes apart count as time online. Days begin at
// midnight in the server's time zone.
std::int64_t Gateway::onlineToday(const Call& call, const Role& role) {
    const std::int64_t zone = zoneSeconds();
    constexpr std::int64_t kDay = 86400;
    constexpr std::int64_t kAwayAfter = 300;
    auto online = store_.featureState(role.roleId, "online").value_or(json::object{});
    // Adding the zone moves the day boundary to local midnight. With a zone of 28800, a time of
    // 57599 gives 86399 / 86400 = 0 and 57600 gives day 1.
    const std::int64_t day = (call.now + zone) / kDay;
    // A stored count from another day is dropped, so the first request of a day starts at 0 and
    // the stretch across midnight is not counted.
    std::int64_t seconds = numberOf(online, "Day") == day ? numberOf(online, "Seconds").value_or(0) : 0;
    const std::int64_t last = numberOf(online, "Last").value_or(call.now);
    // With Last 1000 and 50 seconds stored, a request at 1200 gives 250. One at 1300 is 300 apart,
    // not less, and adds nothing. A repeated or earlier time adds nothing either.
    if (numberOf(online, "Day") == day && call.now - last < kAwayAfter && call.now > last) seconds += call.now - last;
    // Last moves on every call, even after a long gap, so counting resumes with the next request.
    // The caller must hold the store lock.
    store_.setFeatureState(role.roleId, "online", {{"Day", day}, {"Seconds", seconds}, {"Last", call.now}});
    return seconds;
}

HttpAnswer Gateway::notice(const HttpRequest& request) {
    (void)request;
    if (auto fault = control_.takeFault("notice", "outNotice")) {
        if (auto answer = faultAnswer(*fault)) return *answer;
    }
    // Without a scripted document there is no notice published.
    const json::object document = control_.takeAnswer("notice", "outNotice").value_or(json::object{{"status", 0}});
    return jsonAnswer(document);
}

HttpAnswer Gateway::update(const HttpRequest& request) {
    const std::string rest = request.path.substr(kUpdatePath.size());
    // Only the last segment counts: "1.2/patchList.json" and "patchList.json" name the same
    // document, and the version part is ignored.
    const std::string name = rest.substr(rest.rfind('/') == std::string::npos ? 0 : rest.rfind('/') + 1);
    const HttpAnswer missing{.status = 404, .contentType = "text/plain", .body = "not found\n"};
    if (auto fault = control_.takeFault("update", name)) {
        if (auto answer = faultAnswer(*fault)) return *answer;
    }
    if (name == "patchList.json") {
        const auto list = control_.patchList();
        return list ? HttpAnswer{.body = *list} : missing;
    }
    const auto file = control_.patchFile(name);
    return file ? HttpAnswer{.contentType = "application/octet-stream", .body = *file} : missing;
}

HttpAnswer Gateway::content(const HttpRequest& request) {
    const std::string rest = request.path.substr(kContentPath.size());
    const HttpAnswer missing{.status = 404, .contentType = "text/plain", .body = "not found\n"};
    // The path is checked before it is joined to the content folder or matched against a fault, so
    // a refused path uses up no scripted fault.
    if (!safeRelativePath(rest)) return missing;
    if (auto fault = control_.takeFault("content", rest)) {
        if (auto answer = faultAnswer(*fault)) return *answer;
    }
    std::error_code error;
    // The error_code overload reports a missing file as false instead of throwing. An empty
    // contentDir must be ruled out, since joining it with `rest` would read relative to the
    // working directory.
    if (const auto file = game_.contentDir / rest;
        !game_.contentDir.empty() && std::filesystem::is_regular_file(file, error)) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return {.status = 200, .contentType = contentType(file), .body = bytes.str()};
    }
    // Tried only when the folder has no such file, so a real picture there takes precedence over
    // the drawn one.
    if (auto picture = universalItemPicture(rest, tables_))
        return {.status = 200, .contentType = "image/png", .body = std::move(*picture)};
    return missing;
}

}  // namespace ost::standin
