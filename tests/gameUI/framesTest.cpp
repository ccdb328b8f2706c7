/*
 * Checks the pieces that screens are framed with: button faces, nine-patch pictures, shades,
 * gradient bands, progress bars, name plates and light boxes. The tests build a piece, mostly
 * straight onto the fixture's screen, and read back its children, sizes, bounds and picture paths.
 * Positions are in the content units of a screen 750 wide and 1334 high. Child order is checked
 * along with size, because a later child is drawn over an earlier one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUiFixture.hpp"
#include "platform/render/effects.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::gameUI::test {
namespace {

using namespace gameUi;

struct FramesTest : GameUiFixture {};

TEST_F(FramesTest, OnlyCloseAndBackFacesAnswerTheBackKey) {
    // An action can be a name or a ready-made object. The object in the last case stands for a
    // face with its own icon, which has no name to match and so does not count as a close button.
    auto icon = frame::newImage(platform::Parent(*screen), "assets/unpack/button/combination/go.png");
    struct Case {
        FaceAction action;
        bool isClose;
    } cases[] = {{std::string("close"), true},
                 {std::string("back"), true},
                 {std::string("rule"), false},
                 {std::string("go"), false},
                 {platform::Ref<platform::Object>(icon), false}};
    for (const auto& c : cases) {
        auto face = getButtonImage({.action = c.action, .color = FaceColor::red});
        EXPECT_EQ(face->isClose(), c.isClose);
        int pressed = 0;
        // newButton gets no hint about the back key; the face's isClose is what differs between
        // the cases. The handler refers to the local pressed, so the button has to be removed
        // before the iteration ends. A leftover button could also take the next case's back key.
        auto button = toolkit::myWidget::newButton({.default_ = face, .onRelease = [&] { ++pressed; }});
        backKey();
        EXPECT_EQ(pressed, c.isClose ? 1 : 0);
        button->removeSelf();
        expectNothingLeft("face");
    }
}

TEST_F(FramesTest, TheFrameFollowsKindAndColourAndTheFramedStyleIgnoresBoth) {
    // Within the colour kind the colour picks the numbered picture, for example gold btn10_1 and
    // yellow btn10_6. The other kinds are tried with red and have one expected picture each.
    struct Case {
        FaceTyp typ;
        FaceColor color;
        const char* path;
    } cases[] = {{FaceTyp::colour, FaceColor::gold, "assets/unpack/button/btn10_1.png"},
                 {FaceTyp::colour, FaceColor::yellow, "assets/unpack/button/btn10_6.png"},
                 {FaceTyp::colour, FaceColor::purple_right, "assets/unpack/button/btn10_4.png"},
                 {FaceTyp::plain, FaceColor::red, "assets/unpack/button/btn1.png"},
                 {FaceTyp::small, FaceColor::red, "assets/unpack/button/btn5.png"},
                 {FaceTyp::wide, FaceColor::red, "assets/unpack/button/btn11.png"}};
    for (const auto& c : cases) {
        // The scale of 0.7 is set on the frame and on the icon, not only on the face that holds
        // them, so code that measures either child sees it directly.
        auto face = getButtonImage({.action = "rule", .typ = c.typ, .color = c.color, .scale = 0.7});
        EXPECT_EQ(face->frame->name, c.path);
        EXPECT_DOUBLE_EQ(face->frame->xScale, 0.7);
        EXPECT_DOUBLE_EQ(face->icon->xScale, 0.7);
        EXPECT_EQ(face->icon->name, "assets/unpack/button/combination/rule.png");
        expectPictures(*face, c.path);
        face->removeSelf();
    }
    // isFrame wins over typ and color: the plain red request still gives kFramedFace. actionScale
    // sizes the icon. No action is passed, and isClose shows that the default one answers the back
    // key.
    auto framed = getButtonImage({.isFrame = true, .typ = FaceTyp::plain, .color = FaceColor::red, .actionScale = 1.2});
    EXPECT_EQ(framed->frame->name, kFramedFace);
    EXPECT_EQ(framed->icon->x, -90);
    EXPECT_EQ(framed->icon->y, -10);
    EXPECT_DOUBLE_EQ(framed->icon->xScale, 1.2);
    EXPECT_TRUE(framed->isClose());
    // The icon lies in front of the frame.
    EXPECT_LT(framed->frame->index(), framed->icon->index());
}

TEST_F(FramesTest, ANinePatchSpecKeepsThePictureSizeUnlessToldAndMirrors) {
    const std::string path = "assets/unpack/image9/image31.png";
    const Size picture = toolkit::myUi::pictureSize(path);
    // Stops the test if the picture has no size; otherwise the comparisons below could pass as 0
    // against 0.
    ASSERT_GT(picture.width, 0);
    auto own = createNinePatchImgWithType({.imgPath = path, .cornerWidth = 20, .cornerHeight = 10});
    EXPECT_NEAR(own->width(), picture.width, 0.01);
    EXPECT_NEAR(own->height(), picture.height, 0.01);
    // Mirroring sits in xScale, so width() still reports a positive 600, and resetWidth takes a
    // positive width on a mirrored picture as well.
    auto wide = createNinePatchImgWithType(
        {.imgPath = path, .cornerWidth = 20, .cornerHeight = 10, .width = 600, .height = 90, .isReverse = true});
    EXPECT_NEAR(wide->width(), 600, 0.01);
    EXPECT_NEAR(wide->height(), 90, 0.01);
    EXPECT_EQ(wide->xScale, -1);
    wide->resetWidth(300);
    EXPECT_NEAR(wide->width(), 300, 0.01);
    // A spec without a picture path is a caller's error and throws, unlike the shade, which
    // returns an empty reference when its parent is gone.
    EXPECT_THROW(createNinePatchImgWithType({.cornerWidth = 20}), std::invalid_argument);
}

TEST_F(FramesTest, TheShadeStandsOnTheScreenBottomAndSkipsAParentThatIsGone) {
    // With no options the shade spans the screen and its lower edge lies on the bottom: 120 high,
    // it covers 1214 to 1334.
    auto shade = newButtomShade(platform::Parent(*screen));
    EXPECT_EQ(shade->parent(), screen.get());
    EXPECT_EQ(shade->width(), 750);
    EXPECT_EQ(shade->height(), 120);
    EXPECT_NEAR(shade->contentBounds().yMax, 1334, 0.01);
    EXPECT_NEAR(shade->contentBounds().xMin, 0, 0.01);
    ASSERT_TRUE(shade->effect);
    EXPECT_EQ(shade->effect->definition()->name, "gradient_sin");
    EXPECT_EQ(shade->fill.color.a, 1);
    EXPECT_EQ(shade->fill.color.r, 0);

    // y names the lower edge, not the centre: with y = 200 and height 50 the glow covers 150 to
    // 200. isLeft also selects a different effect.
    auto glow = newButtomShade(platform::Parent(*screen), {.y = 200, .height = 50, .isLeft = true});
    EXPECT_EQ(glow->effect->definition()->name, "gradientRect__");
    EXPECT_NEAR(glow->contentBounds().yMax, 200, 0.01);

    auto gone = platform::create<platform::Group>(platform.stage());
    // The reference outlives the group it names. The builder has to notice this and return an
    // empty reference, since a caller may still hold a parent that was removed in the meantime.
    gone->removeSelf();
    auto orphan = newButtomShade(platform::Parent(gone));
    EXPECT_FALSE(orphan.exists());
}

TEST_F(FramesTest, TheGradientBandHasALineAlongEachEdge) {
    auto band = createGradientBg({.width = 600, .height = 60, .lineHeight = 4}, platform::Parent(*screen));
    ASSERT_EQ(band->numChildren(), 3);
    // The lines lie outside the band and touch its edges: half the band plus half a line is 60 / 2
    // + 4 / 2 = 32, above as -32 and below as 32.
    EXPECT_NEAR(band->child(2)->y, -32, 0.01);
    EXPECT_NEAR(band->child(3)->y, 32, 0.01);
    auto pictured = createGradientBg({.width = 600, .height = 60, .imgPath = "assets/unpack/other/line/line2.png"},
                                     platform::Parent(*screen));
    // The same picture serves both edges. The upper one is turned by 180 degrees so that the two
    // face each other, and both are drawn after the band itself.
    EXPECT_EQ(pictured->child(2)->rotation, 180);
    EXPECT_EQ(pictured->child(3)->rotation, 0);
    EXPECT_NEAR(pictured->child(2)->width(), 600, 0.01);
    expectPictures(*pictured, "gradient band");
}

TEST_F(FramesTest, AdaptImgFitsTheHeightButNeverLeavesTheScreenWidth) {
    struct Case {
        // The height is fitted first, then the width is checked against 750. 600 x 1334 would stay
        // 600 wide, so both sides grow by 750 / 600 = 1.25 to 750 x 1667.5. 1500 x 1000 at height
        // 500 halves to 750 x 500 and needs no second step.
        double w, h, height, wantW, wantH;
    } cases[] = {{750, 1334, 1334, 750, 1334}, {600, 1334, 1334, 750, 1667.5}, {1500, 1000, 500, 750, 500}};
    for (const auto& c : cases) {
        auto image = platform::create<platform::Rectangle>(platform::Parent(*screen), c.w, c.h);
        // The result is written into width and height, and the returned factor is 1 in each of
        // these cases, the enlarged one included.
        EXPECT_DOUBLE_EQ(adaptImg(*image, c.height), 1.0);
        EXPECT_NEAR(image->width(), c.wantW, 0.01);
        EXPECT_NEAR(image->height(), c.wantH, 0.01);
    }
}

TEST_F(FramesTest, TheMaskProgressCoversTheUnfilledPartFromTheRight) {
    auto bar = platform::create<platform::Rectangle>(platform::Parent(*screen), 400.0, 30.0);
    auto progress = createMaskProgress({.imgBar = platform::Ref<platform::Object>(bar)}, platform::Parent(*screen));
    // The qualifier is needed because the progress type has a mask member of its own, the cover
    // used below, which hides the clipping mask inherited from Object.
    EXPECT_TRUE(progress->Object::mask.has_value());
    EXPECT_EQ(progress->scale, 1);
    struct Case {
        double fraction, coverWidth, stored;
    } cases[] = {{0.25, 300, 0.25}, {1, 1, 1}, {0, 400, 0}, {-1, 400, 0}, {1.5, 1, 1.5}};
    for (const auto& c : cases) {
        progress->setBarScale(c.fraction);
        EXPECT_NEAR(progress->mask->width(), c.coverWidth, 0.01) << c.fraction;
        // The cover's right edge has to stay on the bar's right edge at every width; a cover
        // resized about its centre would uncover both ends.
        EXPECT_NEAR(progress->mask->contentBounds().xMax, bar->contentBounds().xMax, 0.01) << c.fraction;
        EXPECT_EQ(progress->scale, c.stored);
    }
    EXPECT_EQ(progress->numChildren(), 2);  // the bar and one cover
}

TEST_F(FramesTest, ANamePlateShrinksALongNameOnceAndGrowsWithItsText) {
    auto shortName = createNameHaveBg({.text = "Jade"}, platform::Parent(*screen));
    EXPECT_EQ(shortName->txtName->fontSize(), 25);
    EXPECT_NEAR(shortName->nameBg->width(), 520, 0.01);
    // Sixty wide letters are enough to pass the length limit, which lowers the font size from 25
    // to 23.
    auto longName = createNameHaveBg({.text = std::string(60, 'W')}, platform::Parent(*screen));
    EXPECT_EQ(longName->txtName->fontSize(), 23);
    // updateText measures the background anew: "Jade" gives 420 here, although a plate built with
    // the same word starts at 520. The height follows the text plus 20.
    longName->updateText("Jade");
    EXPECT_NEAR(longName->nameBg->width(), 420, 0.01);
    EXPECT_NEAR(longName->nameBg->height(), longName->txtName->height() + 20, 0.01);
    // The background has to be the backmost child after the update too, or it would cover the
    // name.
    EXPECT_EQ(longName->nameBg->index(), 1);  // behind the ornaments and the text
    expectPictures(*longName, "name plate");
}

TEST_F(FramesTest, TheLightBoxClipsItsContentAndCanPutTheFrameBehindIt) {
    // The content is larger than the box on purpose. Without clipping the bounds would be at least
    // 900 wide instead of the 522 of the rim.
    auto content = platform::create<platform::Rectangle>(platform::Parent(*screen), 900.0, 900.0);
    auto box = createLightBox({.y = 400, .other_bg = content, .otherBgPos = Vec2{10, 20}, .isFront = true},
                              platform::Parent(*screen));
    EXPECT_NEAR(box->contentBounds().xMax - box->contentBounds().xMin, 522, 0.01);  // clipped to the rim
    EXPECT_EQ(content->x, 10);
    EXPECT_EQ(box->numChildren(), 4);
    expectPictures(*box, "light box");
    auto name = createBuildingName({.name = "Lotus Gate"}, platform::Parent(*screen));
    expectPictures(*name, "castle name");
}

}  // namespace
}  // namespace ost::gameUI::test
