/*
 * Prepares the client's state around a login: map offsets, restored sort flags, the features'
 * countdowns and the anti-addiction clock. `after_login_initdata` sets the offsets and flags, and
 * `place_process` runs the registered countdown handlers separately. `PlaceMapMod` works on its
 * own, starting over at its creation and at each login.
 */
#include "session/system/loginProcessMod.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/registries/loginTimeHandlers.hpp"
#include "session/registries/rankSortParts.hpp"

namespace ost::session {

namespace {
constexpr double kMainMapStart = -800;
constexpr double kMainMapWidth = 2260;  // a mirrored main map starts from its other end
}  // namespace

void LoginProcessMod::after_login_initdata() {
    setMoveMapInit();
    setSortFlag();
}

void LoginProcessMod::setMoveMapInit() {
    const auto& hooks = sessionHooks(client());
    const bool mirrored = hooks.getIsReverse && hooks.getIsReverse();
    // Replaces the whole table, so offsets kept by `setMainX` are lost. The mirrored main map
    // starts at -800 + 2260 = 1460.
    mainX_ = {{"scene.placeMap.mainScene", mirrored ? kMainMapStart + kMainMapWidth : kMainMapStart},
              {"scene.haremScene.haremScene", 0},
              {"scene.allianceTradeScene.allianceTradeScene", -800}};
}

double LoginProcessMod::mainX(const std::string& scene) const {
    auto it = mainX_.find(scene);
    return it == mainX_.end() ? 0 : it->second;
}

RankSort LoginProcessMod::withDefaults(RankSort stored) {
    // Only absent flags become true; a stored false stays false.
    for (auto* flag : {&stored.stage, &stored.instance_signal, &stored.instance_global, &stored.alliance})
        *flag = flag->value_or(true);
    if (!stored.ministerSorte) stored.ministerSorte = 1;
    if (!stored.stageTransiton) stored.stageTransiton = true;
    return stored;
}

void LoginProcessMod::setSortFlag() {
    const auto& hooks = sessionHooks(client());
    RankSort stored;
    // Flags are filed by user id, then server id. If a hook or either level is missing, `stored`
    // stays empty and the features still receive the defaults.
    if (hooks.uid && hooks.sid) {
        auto rankSort = mod<ArchiveMod>().get<std::map<std::string, std::map<std::string, json::value>>>("rankSort");
        if (rankSort && rankSort->count(hooks.uid()) && rankSort->at(hooks.uid()).count(hooks.sid()))
            stored = fromJson<RankSort>(rankSort->at(hooks.uid()).at(hooks.sid()));
    }
    frame::registered<RankSortParts>(client()).restore(withDefaults(stored));
}

void LoginProcessMod::place_process() { frame::registered<LoginTimeHandlers>(client()).runAll(); }

void PlaceMapMod::init() {
    // Every login starts a fresh record, whoever logs in, and the clock again: a logout cancelled the last one.
    record_ = {};
    // Creation arms the timer too, so without this a login within that second would leave two
    // running.
    client().scheduler().cancel(timer_);
    timer_ = client().scheduler().timer(1000,
                                        [this] {
                                            // The hook is looked up when the timer fires, not when
                                            // it is armed.
                                            if (const auto& tick = sessionHooks(client()).antiAddictTimer) tick();
                                        },
                                        {.count = 1, .owner = owner()});
}

}  // namespace ost::session
