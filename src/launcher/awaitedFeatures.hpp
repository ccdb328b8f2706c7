#pragma once
// The hooks that wait for a feature of later work. Until that feature lands, each answers as the game does while the
// feature is locked or empty: nothing held, nothing to show, a presentation step that goes on at once. They are all
// filled in `launcher/awaitedFeatures.cpp`, and only there; a test fails on a hook that does nothing anywhere else in
// the launcher, and on one here that this list does not name. The feature's work fills its hooks from its own
// module and takes their lines out.

#include <span>
#include <string_view>

namespace ost::launcher {

struct AwaitedHook {
    std::string_view hook;     ///< the hook's member name
    std::string_view feature;  ///< the feature that will fill it
};

/// Every hook that waits, with its feature.
std::span<const AwaitedHook> awaitedHooks();

}  // namespace ost::launcher
