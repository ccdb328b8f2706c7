/*
 * Ties the fixed table of activity names to the configuration cache. Registration stores one
 * forwarding listener per table row in the client's lasting state, and that forwarder looks up the
 * connected module only when data arrives. Modules can therefore connect, or be replaced, after
 * registration without touching the cache's entries.
 */
#include "modules/activities/activityKinds.hpp"

#include "frame/client.hpp"
#include "session/settings/settingCatchMod.hpp"

namespace ost::modules {

const ActivityKindInfo* activityKind(std::string_view name) {
    for (const auto& k : kActivityKinds)
        if (k.name == name) return &k;
    return nullptr;
}

void registerActivityKinds(frame::Client& client) {
    auto& kinds = client.lasting<session::ActivityKinds>().kinds;
    for (const auto& k : kActivityKinds) {
        const std::string name(k.name);
        kinds[name] = session::ActivityKind{
            .name = std::string(k.member),
            .commonName = std::string(k.common),
            .awardName = std::string(k.award),
            .listener = [&client, name](const json::object& data, const json::value* common, const json::value* award) {
                // Captures the name rather than the listener; a name with nobody connected drops
                // the delivery silently.
                const auto& byName = client.lasting<ActivityListeners>().byName;
                if (auto it = byName.find(name); it != byName.end() && it->second)
                    it->second(client, data, common, award);
            }};
    }
}

void connectActivityKind(frame::Client& client, std::string_view name, ActivityListener listener, bool deliverCached) {
    auto& slot = client.lasting<ActivityListeners>().byName[std::string(name)];
    slot = std::move(listener);
    if (!deliverCached) return;
    // Cached delivery passes null for both further members, so a listener must cope without them.
    if (const auto* cached = cachedActivityCfgs(client, name); cached && !cached->empty() && slot)
        slot(client, *cached, nullptr, nullptr);
}

const json::object* cachedActivityCfgs(frame::Client& client, std::string_view name) {
    return client.mod<session::SettingCatchMod>().cached(std::string(name));
}

}  // namespace ost::modules
