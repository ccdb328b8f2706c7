/*
 * Keeps one JSON record in the client's lasting store and mirrors it to disk. The record is loaded
 * on first use and handed out by reference, so changes take effect in memory at once but reach the
 * file only through save. A login records the start of play, remembers the account and server ids,
 * and updates the server history. Suspend and exit write the end of play, and they and the logout
 * write the sort flags, under those remembered ids, which is why savePlayTime has to run before
 * the steps that need them.
 */
#include "session/archive/archiveMod.hpp"

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "session/login/dataMod.hpp"
#include "session/registries/rankSortParts.hpp"
#include "session/sessionHooks.hpp"

namespace ost::session {

namespace {

// Dereferences the parse result unchecked, so it is fit only for the literals in this file and not
// for text read from outside.
json::value parsed(std::string_view text) { return *parseJson(text); }

/// Keys added to an archive read from the file when they are missing.
void addMissing(json::object& data) {
    const auto ensure = [&data](std::string_view key, std::string_view value) {
        if (!data.contains(key)) data[key] = parsed(value);
    };
    ensure("route", "{}");
    ensure("rankSort", "{}");
    ensure("vocalVolume", "1");
    ensure("nonVocalVolume", "1");
    ensure("afRecord", "{}");
    ensure("crossWarGuide", R"({"dispatchGuide":0,"fightGuide":0,"fightGuide2":0,"watchGuide":0,"feastGuide":0})");
}

// A missing key, or a value of another type, is replaced by an empty object, so nested paths can
// be built in one expression. Whatever non-object value stood there is lost.
json::object& childObject(json::object& parent, std::string_view key) {
    auto& slot = parent[key];
    if (!slot.is_object()) slot = json::object();
    return slot.get_object();
}

}  // namespace

json::object ArchiveMod::defaults() {
    return parsed(R"({
        "volume": 1, "isSkeleton": true, "vocalVolume": 0, "nonVocalVolume": 1, "playTime": {}, "servers": [],
        "route": {}, "rankSort": {}, "protocol": false, "relicGuid": {"1": 0, "2": 0, "3": 0},
        "tChatShield": {"Common": 0, "Alliance": 0, "Global": 0, "CrossWar": 0}, "valentineGuide": [0, 0, 0, 0],
        "customerServiceGuide": false, "feastGuide": false, "afRecord": {}, "crossWarPoster": {},
        "crossWarGuide": {"dispatchGuide": 0, "fightGuide": 0, "fightGuide2": 0, "watchGuide": 0, "feastGuide": 0}
    })")
        .get_object();
}

ArchiveStore& ArchiveMod::store() const { return client().lasting<ArchiveStore>(); }

json::object& ArchiveMod::getLocalData() {
    // Covers callers that arrive before onCreate has run.
    if (!store().loaded) load();
    return store().data;
}

void ArchiveMod::onCreate() {
    // The store outlives the module, so a later session finds it loaded. Reading the file again
    // would throw away changes not yet saved.
    if (!store().loaded) load();
    addEventListener();
}

void ArchiveMod::load() {
    auto& s = store();
    // Set before anything else because save() below goes through getLocalData(), which would call
    // load() again without end if the flag were still false.
    s.loaded = true;
    const auto& files = client().files();
    auto found = files.readNewFile(kFileName);
    if (found.value && found.value->is_object()) {
        s.data = std::move(found.value->get_object());
        addMissing(s.data);
        return;
    }
    if (found.raw) {
        // Keep what failed its digest for inspection instead of losing the player's history silently.
        const std::string aside = std::string(kFileName) + std::string(kRejectedSuffix);
        files.writeFile(aside, *found.raw);
        // The side file's name is the file name plus "hash", so the pair kept aside is
        // "gLocalConfig.data.rejected" and "gLocalConfig.data.rejectedhash".
        if (auto hash = files.readFile(std::string(kFileName) + "hash")) files.writeFile(aside + "hash", *hash);
        client().log().print({json::value("local archive failed its digest; kept aside as"), json::value(aside)});
    }
    s.data = defaults();
    // Written at once, so the new record takes the place of the unusable file without waiting for
    // a later change.
    save();
}

bool ArchiveMod::save() { return client().files().saveFile(kFileName, json::value(getLocalData())); }

std::int64_t ArchiveMod::getPlayTime() {
    const auto& hooks = sessionHooks(client());
    if (!hooks.uid || !hooks.sid) return 0;
    const auto* byUser = getLocalData()["playTime"].if_object();
    const auto* user = byUser ? byUser->if_contains(hooks.uid()) : nullptr;
    const auto* entry = user && user->is_object() ? user->get_object().if_contains(hooks.sid()) : nullptr;
    if (!entry) return 0;
    const auto span = fromJson<std::map<std::string, std::int64_t>>(*entry);
    const auto at = [&span](const char* k) { return span.count(k) ? span.at(k) : 0; };
    // A login renews "began" but leaves the "over" of the visit before, so during play the
    // difference can be negative and is cut to 0. With began 1000 and over 1600 the result is 600;
    // after a new start at 5000 it is 0 until the end is written.
    return std::max<std::int64_t>(0, at("over") - at("began"));
}

void ArchiveMod::savePlayTime(int kind, bool useRemembered) {
    auto& s = store();
    const char* field = kind == 2 ? "over" : "began";
    // If either hook is missing, the ids remembered earlier stay in use. They are replaced as a
    // pair, so an account is never combined with another login's server.
    if (!useRemembered) {
        const auto& hooks = sessionHooks(client());
        if (hooks.uid && hooks.sid) {
            s.rememberedUid = hooks.uid();
            s.rememberedSid = hooks.sid();
        }
    }
    if (!s.rememberedUid || !s.rememberedSid) return;
    const std::int64_t now = mod<DataMod>().getNowTime();
    auto& user = childObject(childObject(getLocalData(), "playTime"), *s.rememberedUid);
    // A first visit gets both fields, so an end recorded without a start gives a length of 0 and
    // not a huge span.
    if (!user.contains(*s.rememberedSid)) user[*s.rememberedSid] = json::object{{"began", now}, {"over", now}};
    user[*s.rememberedSid].get_object()[field] = now;
    save();
}

// Merges key by key, so flags of features that are not registered now stay as they were. It
// changes only the record in memory; the callers save.
void ArchiveMod::writeRankSort() {
    auto& s = store();
    const auto& parts = frame::registered<RankSortParts>(client());
    if (!s.rememberedUid || !s.rememberedSid || parts.empty()) return;
    auto& flags = childObject(childObject(childObject(getLocalData(), "rankSort"), *s.rememberedUid), *s.rememberedSid);
    const json::value collected = toJson(parts.collect());
    for (const auto& kv : collected.get_object()) flags[kv.key()] = kv.value();
}

void ArchiveMod::putServerHistory(const std::string& uid, const std::string& sid, const std::string& name,
                                  std::optional<json::value> extra) {
    auto& slot = getLocalData()["servers"];
    if (!slot.is_array()) slot = json::array();
    auto& servers = slot.get_array();
    // Removes every entry with the same two ids before the new one goes in front: with servers 1
    // and 2 listed, playing 2 again gives 2, 1. Entries of another shape are kept. The caller
    // saves.
    for (auto it = servers.begin(); it != servers.end();) {
        const auto* e = it->if_array();
        const bool same = e && e->size() >= 2 && (*e)[0] == json::value(uid) && (*e)[1] == json::value(sid);
        it = same ? servers.erase(it) : it + 1;
    }
    json::array entry{json::value(uid), json::value(sid), json::value(name)};
    if (extra) entry.push_back(std::move(*extra));
    servers.insert(servers.begin(), std::move(entry));
}

void ArchiveMod::onLogin(frame::Event&) {
    heardLogin_ = true;
    // Comes first because it sets the remembered ids that the history entry below uses.
    savePlayTime(1, false);
    // The login stores the record before it dispatches "__login".
    const auto& data = mod<DataMod>().getTbData();
    std::string name;
    const auto* stat = data.if_contains("Stat");
    const auto* base = data.if_contains("RoleBase");
    std::int64_t statValue = -1;
    // The nickname is taken only when "Stat" is the integer 0; otherwise the server still enters
    // the history, with an empty name.
    if (stat && jsondetail::readInteger(*stat, statValue) && statValue == 0 && base && base->is_object())
        if (const auto* nick = base->get_object().if_contains("Nickname")) jsondetail::readString(*nick, name);
    if (store().rememberedUid && store().rememberedSid)
        putServerHistory(*store().rememberedUid, *store().rememberedSid, name);
    save();
}

void ArchiveMod::onLogout() {
    if (heardLogin_) writeRankSort();
    // Cleared so that another logout without a login in between writes no flags.
    heardLogin_ = false;
    save();
}

void ArchiveMod::addEventListener() {
    const auto onLeave = [this] {
        if (!client().runtime().alreadyLogin) return;
        // The flags go first, since savePlayTime ends with the save that takes both to disk.
        writeRankSort();
        savePlayTime(2, false);
    };
    // Both events may come in one run. The second simply overwrites the end of play with the later
    // time.
    client().events().addEventListener("__applicationSuspend", onLeave, owner());
    client().events().addEventListener("__applicationExit", onLeave, owner());
}

}  // namespace ost::session
