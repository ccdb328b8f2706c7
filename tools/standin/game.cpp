/*
 * Keeps the game server's open sessions and gives its request handlers their answer envelopes,
 * role records and item totals. A session is stored under a random token and bound to a role with
 * setRole; until then roleOf yields nothing. From a role, the helpers reach its record and its
 * bag, both kept in the store as feature states that are read whole, changed and written back
 * whole. The session table has its own mutex and hands out copies.
 */
#include "standin/game.hpp"

#include <atomic>
#include <ctime>

#include "base/utf8.hpp"
#include "standin/store.hpp"

namespace ost::standin {

namespace {
// Atomic because threads of the process share it; it means UTC until a zone is set.
std::atomic<std::int64_t> serverZone{0};
}  // namespace

std::int64_t zoneSeconds() { return serverZone.load(); }
void setZoneSeconds(std::int64_t seconds) { serverZone.store(seconds); }

std::int64_t machineZoneSeconds(std::int64_t stamp) {
    const auto t = static_cast<std::time_t>(stamp);
    std::tm local{};
    // The reentrant call fills `local` rather than a buffer shared between threads. The offset
    // depends on the date: a zone one hour east of UTC gives 3600 in winter and 7200 during its
    // summer time.
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

GameSession GameSessions::open(GameSession session) {
    std::lock_guard lock(mutex_);
    // Any token or sess that the caller filled in is overwritten. The caller gets a copy, which a
    // later setRole or expireAll does not change.
    session.token = randomHex(16);
    session.sess = randomHex(8);
    sessions_[session.token] = session;
    return session;
}

// An expired session is still found, so callers have to look at `expired` themselves.
std::optional<GameSession> GameSessions::find(const std::string& token) const {
    std::lock_guard lock(mutex_);
    auto it = sessions_.find(token);
    return it == sessions_.end() ? std::nullopt : std::optional(it->second);
}

std::optional<GameSession> GameSessions::refresh(const std::string& token) {
    std::lock_guard lock(mutex_);
    auto it = sessions_.find(token);
    if (it == sessions_.end()) return std::nullopt;
    // The session moves to its new token with its role, cipher key and sess intact. Removal, the
    // note in `replaced_` and the new entry share one lock, so no thread can find the old token
    // missing from both tables. A second refresh with the same old token gives nullopt.
    GameSession session = std::move(it->second);
    sessions_.erase(it);
    replaced_.insert(token);
    session.token = randomHex(16);
    session.expired = false;
    sessions_[session.token] = session;
    return session;
}

bool GameSessions::replaced(const std::string& token) const {
    std::lock_guard lock(mutex_);
    return replaced_.contains(token);
}

void GameSessions::setRole(const std::string& token, std::int64_t roleId) {
    std::lock_guard lock(mutex_);
    if (auto it = sessions_.find(token); it != sessions_.end()) it->second.roleId = roleId;
}

void GameSessions::expireAll() {
    std::lock_guard lock(mutex_);
    for (auto& [token, session] : sessions_) session.expired = true;
}

namespace game {

json::object done(json::object data) { return {{"Code", 0}, {"Data", std::move(data)}}; }

json::object refused(const Call& call, std::string_view zh, std::string_view en) {
    return {{"Code", 1}, {"Info", call.say(zh, en)}};
}

json::object refused(const Call& call, std::string_view zh, std::string_view en, std::string_view ar) {
    return {{"Code", 1}, {"Info", call.say(zh, en, ar)}};
}

json::object maintenance() { return {{"Code", 2}}; }

std::string serverName(const Call& call, const Server& server) {
    struct Names {
        std::string_view stored, zh, ar;
    };
    static constexpr Names kNames[] = {
        {"S2 Luoyang", "S2 洛阳", "S2 لويانغ"},
        {"S1 Chang'an", "S1 长安", "S1 تشانغآن"},
    };
    // The stored English name is also the lookup key, compared exactly, so a name spelled
    // differently in the store is shown untranslated.
    for (const auto& n : kNames)
        if (n.stored == server.name) return call.say(n.zh, n.stored, n.ar);
    return server.name;
}

std::optional<Role> roleOf(const Call& call) {
    // The session's roleId serves here as the mark of a login; the role itself is looked up by
    // account and server.
    if (!call.session || call.session->roleId == 0) return std::nullopt;
    return call.store.roleOf(call.session->uid, call.session->serverId);
}

bool namesAnotherRole(const Call& call, const Role& role) {
    return call.data.contains("Rid") && call.number("Rid") != role.roleId;
}

json::object stateOf(const Call& call, const Role& role, const std::string& feature) {
    return call.store.featureState(role.roleId, feature).value_or(json::object{});
}

namespace {

constexpr std::int64_t kFirstTaskGuideSeen = 1 << 4;  // bit n - 1 for guide n
// Indexed by item id, so 4 gives "Soldier"; the empty first slot stands in for id 0, which
// roleFieldOf never looks up.
constexpr std::string_view kResourceFields[] = {"", "Gold", "Silver", "Food", "Soldier", "Exp", "Fame"};

// A new role holds one levy of each kind: its intelligence gives the shortest interval, a minute.
json::array startingLevyClocks(std::int64_t now) {
    constexpr std::int64_t kShortestInterval = 60;
    return {now - kShortestInterval, now - kShortestInterval, now - kShortestInterval};
}

// A new role starts with the opening story ("0"), unless the server was told to make roles past the tutorial.
json::object startingData(const Call& call) {
    return {{"Lv", 1},
            {"Exp", 0},
            {"Fame", 0},
            {"BeautyStarExp", 0},
            {"VipLv", 0},
            {"Gold", 100},
            {"Silver", 5000},
            {"Food", 5000},
            {"Soldier", 5000},
            {"power", 0},
            {"Status", 0},
            {"LastStatus", call.store.newRolesPastTutorial() ? "over-1" : "0"},
            // A role past the tutorial has also been shown the first main task's guide (guide 5).
            {"SysGuid", call.store.newRolesPastTutorial() ? kFirstTaskGuideSeen : 0},
            {"LevyTimeUTC", startingLevyClocks(call.now)},
            {"GovTimeUTC", call.now},
            {"GovEvenId", 1},
            {"BossScore", 0},
            {"BossCredits", 0}};
}

json::object startingBase(const Role& role) {
    const bool founded = !role.name.empty();
    return {{"Rid", role.roleId},
            {"Nickname", role.name},
            {"Sex", 1},
            {"Avatar", founded ? 1 : 0},
            {"ChatAvatar", founded ? "1" : ""},
            {"ShowId", role.roleId},
            {"Figure", 0},
            {"UserId", role.uid},
            {"IsBinding", 0}};
}

}  // namespace

// A starting record is built but not saved here, so its levy and `GovTimeUTC` clocks follow the
// time of the call until saveRoleRecord stores one.
json::object roleRecord(const Call& call, const Role& role) {
    if (auto stored = call.store.featureState(role.roleId, "role")) {
        // A stored state that lacks either half counts as none, so callers may reach for both
        // halves without checking.
        if (stored->contains("RoleData") && stored->contains("RoleBase")) return *stored;
    }
    return {{"RoleData", startingData(call)}, {"RoleBase", startingBase(role)}};
}

void saveRoleRecord(const Call& call, const Role& role, const json::object& record) {
    call.store.setFeatureState(role.roleId, "role", record);
}

namespace {

// The ids whose totals are numbers of RoleData rather than bag records.
std::optional<std::string_view> roleFieldOf(std::int64_t itemId) {
    if (itemId >= 1 && itemId <= 6) return kResourceFields[itemId];
    if (itemId == 16) return "BeautyStarExp";
    return std::nullopt;
}

}  // namespace

std::int64_t itemCount(const Call& call, const Role& role, std::int64_t itemId) {
    std::int64_t count = 0;
    if (const auto field = roleFieldOf(itemId)) {
        // The record needs a name of its own, because `v` points into it.
        const auto record = roleRecord(call, role);
        if (const auto* v = record.at("RoleData").as_object().if_contains(*field)) jsondetail::readInteger(*v, count);
        return count;
    }
    const auto bag = stateOf(call, role, "bag");
    const auto* entry = bag.if_contains(std::to_string(itemId));
    if (entry && entry->is_object()) {
        if (const auto* v = entry->get_object().if_contains("Num")) jsondetail::readInteger(*v, count);
    }
    return count;
}

// The count is the new total, not a change, and is stored unchecked. A new role that spends 30 of
// its 100 Gold (id 1) needs a call with 70, which also saves its whole starting record.
json::object setItemCount(const Call& call, const Role& role, std::int64_t itemId, std::int64_t count) {
    if (const auto field = roleFieldOf(itemId)) {
        auto record = roleRecord(call, role);
        record["RoleData"].as_object()[*field] = count;
        saveRoleRecord(call, role, record);
        return {{"ItemId", itemId}, {"Num", count}};
    }
    auto bag = stateOf(call, role, "bag");
    json::object entry{{"ItemId", itemId}, {"Num", count}};
    // A count of 0 keeps its record with Num 0, and bagRecords still lists it.
    bag[std::to_string(itemId)] = entry;
    call.store.setFeatureState(role.roleId, "bag", bag);
    return entry;
}

json::array bagRecords(const Call& call, const Role& role) {
    json::array out;
    for (const auto& [key, entry] : stateOf(call, role, "bag")) out.push_back(entry);
    return out;
}

bool validRoleName(const std::string& name) {
    constexpr std::size_t kMaxCharacters = 12;
    // Covers the empty name too, since the search finds nothing in it either.
    if (name.find_first_not_of(' ') == std::string::npos) return false;
    if (name.find_first_of("#&") != std::string::npos) return false;
    // Unsigned, because with a signed char the bytes of Chinese or Arabic letters would be
    // negative and fail the test for control characters.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) return false;
    }
    // Counts characters rather than bytes: twelve common Chinese characters take 36 bytes in UTF-8
    // and still fit.
    return utf8Count(name) <= kMaxCharacters;
}

}  // namespace game
}  // namespace ost::standin
