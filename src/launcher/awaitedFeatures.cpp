// The hooks that wait for a feature of later work (see `launcher/awaitedFeatures.hpp`). Each answers as the game
// does while its feature is locked or empty; the feature's work fills the hook from its own module and takes both
// its line of the list and its filler out.

#include "launcher/awaitedFeatures.hpp"

#include <array>

#include "launcher/wiring.hpp"

namespace ost::launcher {

namespace {

constexpr std::array kAwaited{
    AwaitedHook{"getNeedReqPoster", "the cross-server war: its winner poster"},
    AwaitedHook{"setNeedReqPoster", "the cross-server war: its winner poster"},
    AwaitedHook{"setWinnerPoster", "the cross-server war: its winner poster"},
    AwaitedHook{"setIsShowPoster", "the cross-server war: its winner poster"},
    AwaitedHook{"isShowCorssWarEnter", "the cross-server war: its entrance"},
    AwaitedHook{"clearFashionDressList", "the dresses"},
};

}  // namespace

std::span<const AwaitedHook> awaitedHooks() { return kAwaited; }

void Wiring::addAwaitedHooks() {
    // No cross-server war runs: its poster is never wanted and its entrance never shows.
    alliance_.getNeedReqPoster = [] { return std::int64_t(0); };
    alliance_.setNeedReqPoster = [](std::int64_t) {};
    alliance_.setWinnerPoster = [](const json::value&) {};
    alliance_.setIsShowPoster = [](bool) {};
    alliance_.isShowCorssWarEnter = [] { return false; };
    client_.provide(alliance_);
    // No dress is worn.
    court_.clearFashionDressList = [] {};
}

}  // namespace ost::launcher
