#include <gtest/gtest.h>

#include "gameUI/samples/boardSamples.hpp"
#include "gameUiFixture.hpp"
#include "sampleShots.hpp"

namespace ost::gameUI::test {
namespace {

using BoardShots = SampleShots<GameUiFixture>;

TEST_F(BoardShots, EverySampleDrawsAndLeavesNothingWhenRemoved) { shootInEveryLanguage(samples::boardSamples(), 500); }

// Each builder's parent goes while its pop-in still runs: no listener, timer, back-key entry or blocker survives.
TEST_F(BoardShots, EverySampleRemovedMidAnimationLeavesNothing) { removeEachMidAnimation(samples::boardSamples()); }

}  // namespace
}  // namespace ost::gameUI::test
