#include "effectsFixture.hpp"
#include "platform/render/texture.hpp"

namespace ost::toolkit::test {
namespace {

class AnyTextures : public platform::TextureSource {
public:
    // A non-null 100 x 100 texture answers whatever path is asked for.
    platform::TexturePtr load(std::string_view path, platform::BaseDir) override {
        return std::make_shared<platform::Texture>(0, 100, 100, std::string(path));
    }
    platform::TexturePtr fromPixels(const std::uint8_t*, int w, int h, std::string key) override {
        return std::make_shared<platform::Texture>(0, w, h, std::move(key));
    }
    bool readPixels(std::string_view, platform::BaseDir, std::string&, int&, int&) override { return false; }
};

using Spinner = EffectsFixture;

TEST_F(Spinner, RingsTurnApartWhileTheMaskWipesInCyclesOf47Frames) {
    AnyTextures textures;
    stage.setTextures(&textures);
    auto spinner = anim.createLoding();
    ASSERT_EQ(spinner->numChildren(), 4);
    EXPECT_DOUBLE_EQ(spinner->xScale, 0.7);
    auto* white = spinner->child(2);
    auto* ring = spinner->child(3);
    auto* mirrored = spinner->child(4);
    ASSERT_TRUE(white->mask);
    EXPECT_DOUBLE_EQ(white->mask->rotation, -90);
    EXPECT_DOUBLE_EQ(mirrored->xScale, -1);
    frame();
    EXPECT_DOUBLE_EQ(ring->rotation, 3);
    EXPECT_DOUBLE_EQ(mirrored->rotation, -3);
    EXPECT_DOUBLE_EQ(white->mask->y, 67);
    // The first frame showed 67, and 46 more steps of 3 give 67 - 138 = -71, the end of a 47-frame
    // cycle.
    frames(46);  // offsets 67 down to -71, then the wipe turns
    EXPECT_DOUBLE_EQ(white->mask->y, -71);
    EXPECT_DOUBLE_EQ(white->mask->rotation, -90);
    frame();
    EXPECT_DOUBLE_EQ(white->mask->y, 67);
    EXPECT_DOUBLE_EQ(white->mask->rotation, 90);
    spinner.remove();
    frame();
    EXPECT_EQ(stage.everyFrame.size(), 0u);
    // The source is a local that dies with this test while the stage belongs to the fixture, so
    // the pointer is taken back.
    stage.setTextures(nullptr);
}

}  // namespace
}  // namespace ost::toolkit::test
