#include <gtest/gtest.h>

#include "gameUI/samples/shopSamples.hpp"
#include "sampleShots.hpp"
#include "shopFixture.hpp"

namespace ost::gameUI::test {
namespace {

using ShopShots = SampleShots<ShopFixture>;

TEST_F(ShopShots, EverySampleDrawsAndLeavesNothingWhenRemoved) { shootInEveryLanguage(samples::shopSamples(), 500); }

// Each builder's parent goes while its pop-in still runs: no listener, timer, back-key entry or blocker survives.
TEST_F(ShopShots, EverySampleRemovedMidAnimationLeavesNothing) { removeEachMidAnimation(samples::shopSamples()); }

}  // namespace
}  // namespace ost::gameUI::test
