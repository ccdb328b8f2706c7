/*
 * Turns a list of changed activity configurations into a cache per kind and calls the kinds'
 * listeners. `start` drops removed entries, collects the ids of the others and either fetches them
 * through `updateSetting` or finishes at once. The answer goes through `saveRouteSetting`, which
 * fills the cache before the continuation and the refresh event run. The registered kinds live
 * with the client, while the cache belongs to the module and is emptied at login.
 */
#include "session/settings/settingCatchMod.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "session/net/netProtocol.hpp"
#include "session/sessionHooks.hpp"

namespace ost::session {

namespace {

// Erasing and storing both build their cache key here, so an id has to give the same text in
// either place.
std::string idText(const json::value& id) {
    std::string out;
    jsondetail::readString(id, out);
    return out;
}

/// The payload of "activityRefresh".
struct ActivityRefreshEvent : frame::Event {
    std::vector<std::string> keyList;
};

}  // namespace

void decodeJsonTexts(json::value& v) {
    if (auto* text = v.if_string()) {
        const std::string_view t(*text);
        // The size test comes first because `front()` and `back()` need a non-empty text; it also
        // keeps a lone "[" as text.
        const bool bracketed =
            t.size() >= 2 && ((t.front() == '[' && t.back() == ']') || (t.front() == '{' && t.back() == '}'));
        if (!bracketed) return;
        // `t` views the text inside `v`, so parsing must finish before the assignment replaces
        // that text.
        if (auto parsed = parseJson(t)) v = std::move(*parsed);
        return;
    }
    if (auto* arr = v.if_array())
        for (auto& e : *arr) decodeJsonTexts(e);
    if (auto* obj = v.if_object())
        for (auto& kv : *obj) decodeJsonTexts(kv.value());
}

// Registering a kind a second time replaces its earlier entry.
void SettingCatchMod::registerKind(const std::string& kind, ActivityKind how) {
    client().lasting<ActivityKinds>().kinds[kind] = std::move(how);
}

// Null until `start` has met the kind since the last login; after that an object, possibly empty.
// The pointer must not be kept across a login, which clears the cache.
const json::object* SettingCatchMod::cached(const std::string& kind) const {
    auto it = cache_.find(kind);
    return it == cache_.end() ? nullptr : &it->second.data;
}

// One changed kind that lists the action is enough: with "a" listing 5 and "b" listing nothing,
// action 5 holds the continuation back for both. `at` relies on `changed` holding registered kinds
// only.
bool SettingCatchMod::suppressed(const std::vector<std::string>& changed, std::optional<std::int64_t> actionId) const {
    if (!actionId) return false;
    const auto& kinds = client().lasting<ActivityKinds>().kinds;
    return std::any_of(changed.begin(), changed.end(), [&](const std::string& kind) {
        const auto& ids = kinds.at(kind).notCallFuncActionIds;
        return std::find(ids.begin(), ids.end(), *actionId) != ids.end();
    });
}

void SettingCatchMod::start(const json::object& cfgList, std::function<void()> onDone, bool notifyRefresh,
                            std::optional<std::int64_t> actionId) {
    if (const auto* url = cfgList.if_contains("UniversalActivityImgUrl"); url && url->is_string())
        if (const auto& hook = sessionHooks(client()).setUniversalItemBaseUrl) hook(std::string(url->get_string()));
    json::object request;
    std::map<std::string, std::vector<ActivityCfgEntry>> fetched;
    std::vector<std::string> changed;
    for (const auto& [kind, how] : client().lasting<ActivityKinds>().kinds) {
        auto& cache = cache_[kind];
        const auto* listed = cfgList.if_contains(kind);
        const auto entries =
            listed ? fromJson<std::vector<ActivityCfgEntry>>(*listed) : std::vector<ActivityCfgEntry>{};
        json::array current;
        std::vector<ActivityCfgEntry> kept;
        bool removed = false;
        // For example, id 7 with version 3 and id 8 with version -1: 8 leaves the cache at once,
        // and only 7 is requested.
        for (const auto& e : entries) {
            if (e.Version == -1) {
                cache.data.erase(idText(e.Id));
                removed = true;
            } else {
                current.push_back(e.Id);
                kept.push_back(e);
            }
        }
        if (!current.empty()) {
            request[kind] = std::move(current);
            fetched[kind] = std::move(kept);
            // The listener is not called here, since the new data arrives with the answer.
            changed.push_back(kind);
        } else if (removed && how.listener && !cache.data.empty()) {
            how.listener(cache.data, nullptr, nullptr);
            changed.push_back(kind);
        }
    }
    // From here the continuation belongs to the answer's callback; running it below as well would
    // call it twice.
    if (!request.empty())
        return updateSetting(std::move(request), std::move(fetched), std::move(onDone), std::move(changed), actionId,
                             notifyRefresh);
    if (onDone && !suppressed(changed, actionId)) onDone();
}

void SettingCatchMod::updateSetting(json::object request, std::map<std::string, std::vector<ActivityCfgEntry>> fetched,
                                    std::function<void()> onDone, std::vector<std::string> changed,
                                    std::optional<std::int64_t> actionId, bool notifyRefresh) {
    auto done = [this, fetched = std::move(fetched), onDone = std::move(onDone), changed, actionId,
                 notifyRefresh](const json::value& answer) {
        // Saving comes first so that the continuation and the event's receivers find the new
        // configurations in the cache.
        saveRouteSetting(fetched, answer);
        if (onDone && !suppressed(changed, actionId)) onDone();
        if (!notifyRefresh) return;
        ActivityRefreshEvent e;
        e.keyList = changed;
        client().events().dispatchEvent("activityRefresh", e);
    };
    mod<NetProtocol>().action<json::value>(kSettingsRefresh, json::value(std::move(request)),
                                           Callback<const json::value&>(std::move(done), owner()));
}

void SettingCatchMod::saveRouteSetting(const std::map<std::string, std::vector<ActivityCfgEntry>>& fetched,
                                       json::value answer) {
    // `answer` is the function's own copy, so decoding leaves the caller's value as it was.
    decodeJsonTexts(answer);
    const auto* obj = answer.if_object();
    const auto member = [obj](const std::string& name) { return obj ? obj->if_contains(name) : nullptr; };
    const auto& kinds = client().lasting<ActivityKinds>().kinds;
    for (const auto& [kind, entries] : fetched) {
        const auto& how = kinds.at(kind);
        auto& cache = cache_[kind];
        cache.ids = entries;
        const auto* all = member(how.name);
        for (const auto& e : entries) {
            const std::string id = idText(e.Id);
            const auto* cfg = all && all->is_object() ? all->get_object().if_contains(id) : nullptr;
            // An id the answer leaves out is stored as null, so listeners must expect null values
            // under known ids.
            cache.data[id] = cfg ? *cfg : json::value(nullptr);
        }
        // The listener gets all cached configurations of the kind, not just those fetched now; the
        // common and award parts are null when absent.
        if (how.listener) how.listener(cache.data, member(how.commonName), member(how.awardName));
    }
    // These kinds take their member straight from the answer, past the cache. One that was also
    // fetched gets a second call here.
    for (const auto& [kind, how] : kinds) {
        if (!how.isNotActivity || !how.listener) continue;
        if (const auto* m = member(how.name); m && m->is_object()) how.listener(m->get_object(), nullptr, nullptr);
    }
}

}  // namespace ost::session
