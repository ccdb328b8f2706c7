#pragma once
// The live registries of a running client that a screen or a session may leave entries in: the platform's timers,
// transitions and listeners, the frame's back-key entries, bus listeners, wrapper timers and application-wide
// listeners, and the children of the stage and of the root group. Tests compare two readings.

#include <cstddef>
#include <ostream>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/utils/backUtils.hpp"
#include "platform/app/platform.hpp"

namespace ost::test {

struct Registries {
    std::size_t timers = 0, transitions = 0, frameListeners = 0, backListeners = 0, backEntries = 0, events = 0,
                wrapperTimers = 0, runtimeListeners = 0, rootChildren = 0, messages = 0;
    bool operator==(const Registries&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Registries& r) {
    return out << "{timers " << r.timers << ", transitions " << r.transitions << ", frame listeners "
               << r.frameListeners << ", back listeners " << r.backListeners << ", back entries " << r.backEntries
               << ", bus listeners " << r.events << ", wrapper timers " << r.wrapperTimers << ", runtime listeners "
               << r.runtimeListeners << ", stage children " << r.rootChildren << ", root group children " << r.messages
               << "}";
}

/// Reads the registries of `platform` and of the client that runs on it.
inline Registries registriesOf(platform::Platform& platform, frame::Client& c) {
    return {.timers = platform.scheduler().liveTimers(),
            .transitions = platform.scheduler().liveTransitions(),
            .frameListeners = platform.stage().everyFrame.size(),
            .backListeners = platform.input().backListeners(),
            .backEntries = c.lasting<frame::BackUtils>().size(),
            .events = c.events().count(),
            .wrapperTimers = c.reLib().liveTimers(),
            .runtimeListeners = c.reLib().runtimeListeners(),
            .rootChildren = std::size_t(platform.stage().root().numChildren()),
            .messages = std::size_t(c.globalGroup().group()->numChildren())};
}

}  // namespace ost::test
