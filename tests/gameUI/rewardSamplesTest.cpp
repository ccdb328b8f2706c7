#include <gtest/gtest.h>

#include "gameUI/samples/rewardSamples.hpp"
#include "gameUiFixture.hpp"
#include "sampleShots.hpp"

namespace ost::gameUI::test {
namespace {

using RewardShots = SampleShots<GameUiFixture>;

TEST_F(RewardShots, EverySampleDrawsAndLeavesNothingWhenRemoved) {
    shootInEveryLanguage(samples::rewardSamples(), 1500);
}

// Each builder's parent goes while its animations, flashes and timers still run: nothing survives.
TEST_F(RewardShots, EverySampleRemovedMidAnimationLeavesNothing) { removeEachMidAnimation(samples::rewardSamples()); }

}  // namespace
}  // namespace ost::gameUI::test
