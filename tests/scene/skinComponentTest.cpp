// The map skin's builders: called again on the same parent, they leave one set of snow, not two.

#include <gtest/gtest.h>

#include "scene/placeMap/logics/skinLogic.hpp"
#include "scene/placeMap/skinComponent.hpp"
#include "toolkit/toolkitFixture.hpp"

namespace ost::scene::placeMap {
namespace {

struct SkinTest : toolkit::test::ToolkitFixture {};

TEST_F(SkinTest, BuildersCalledTwiceLeaveOneSetOfSnow) {
    auto parent = platform::create<platform::Group>(platform.stage());
    skinComponent::topAndBtmSkin(*parent, 100, 1200);
    skinComponent::showMainTaskSkin(*parent, 10, 900);
    ASSERT_EQ(parent->numChildren(), 2);
    // A first child that is not a group gives 0, so the check below fails cleanly instead of
    // casting to the wrong type.
    const int bars =
        parent->children()[0]->isGroup() ? static_cast<platform::Group&>(*parent->children()[0]).numChildren() : 0;
    EXPECT_EQ(bars, 11) << "eight pieces on the top bar, three on the bottom bar";
    // The bars get other positions than the first time, so the repeated call is a real rebuild and
    // not the same request again.
    skinComponent::topAndBtmSkin(*parent, 120, 1180);
    skinComponent::showMainTaskSkin(*parent, 10, 900);
    // The count is taken one frame later, which leaves the earlier set that frame to go.
    frames(1);
    EXPECT_EQ(parent->numChildren(), 2);
}

TEST(SkinLogic, TheSnowSkinIsTheOneInUse) {
    const auto paths = skinLogic::getSceneBgPath();
    // The size is asserted first because the next line reads an element of the list.
    ASSERT_EQ(paths.tBg.size(), 3u);
    EXPECT_EQ(paths.tBg[0], "assets/unpack/bg/place_map/skin_2/bg1_1.jpg");
    EXPECT_EQ(paths.tShip[2], "assets/unpack/system/place_map/skin_2/ship_3.png");
    EXPECT_EQ(skinLogic::getShaderPath(), "shader.waterEffect");
}

}  // namespace
}  // namespace ost::scene::placeMap
