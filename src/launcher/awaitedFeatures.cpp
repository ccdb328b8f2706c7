// The hooks that wait for a feature of later work (see `launcher/awaitedFeatures.hpp`). Each answers as the game
// does while its feature is locked or empty; the feature's work fills the hook from its own module and takes both
// its line of the list and its filler out.

#include "launcher/awaitedFeatures.hpp"

#include <array>

#include "launcher/wiring.hpp"

namespace ost::launcher {

namespace {

constexpr std::array kAwaited{
    AwaitedHook{"clearFashionDressList", "the dresses"},
};

}  // namespace

std::span<const AwaitedHook> awaitedHooks() { return kAwaited; }

void Wiring::addAwaitedHooks() {
    client_.provide(alliance_);
    // No dress is worn.
    court_.clearFashionDressList = [] {};
}

}  // namespace ost::launcher
