// The GL renderer, read back pixel by pixel: tint and gradients, blend modes, clipping, masks, effects, batching,
// texture caching and release, snapshots and the letterbox. Runs on the offscreen video driver (software GL).

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/app/platform.hpp"
#include "platform/display/cached_group.hpp"
#include "platform/display/container.hpp"
#include "platform/display/object.hpp"
#include "platform/display/screen.hpp"
#include "platform/display/snapshot.hpp"
#include "platform/display/stage.hpp"
#include "platform/render/effects.hpp"
#include "platform/render/frame_recorder.hpp"
#include "platform/render/opaque_textures.hpp"
#include "platform/render/render_target.hpp"
#include "platform/render/renderer.hpp"
#include "platform/text/text.hpp"
#include "support/temp_dir.hpp"

namespace ost::platform {
namespace {

/// A leaf that draws its bounds with one colour per corner and an optional texture.
class Quad : public Object {
public:
    explicit Quad(Stage& stage, double w = 0, double h = 0, Color c = {}) : Object(stage) {
        size_ = {w, h};
        colors = {c, c, c, c};
    }
    std::array<Color, 4> colors;
    TexturePtr texture;

protected:
    void drawSelf(DrawContext& ctx, const Affine& toContent) const override {
        Vec2 quad[4];
        contentQuad(toContent, quad);
        Color c[4];
        for (int i = 0; i < 4; ++i) c[i] = colors[std::size_t(i)] * Color{1, 1, 1, ctx.alpha()};
        ctx.drawQuad(texture.get(), quad, Rect{0, 0, 1, 1}, c, blendMode);
    }
};

/// Pushes a clip and never pops it.
class Unbalanced : public Object {
public:
    using Object::Object;

protected:
    void drawSelf(DrawContext& ctx, const Affine& toContent) const override { ctx.pushClip(toContent, {0, 0, 1, 1}); }
};

/// Removes its parent (and with it its siblings) while it draws, as a finished animation may.
class RemovesParent : public Object {
public:
    using Object::Object;

protected:
    void drawSelf(DrawContext&, const Affine&) const override {
        if (parent()) parent()->removeSelf();
    }
};

struct Px {
    int r, g, b;
};

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

class RenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The GL driver stays loaded for the whole run, so that LeakSanitizer can name the driver's own allocations
        // (tests/support/main.cpp suppresses them) instead of finding them in an unloaded module.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_LoadLibrary(nullptr);
    }
    void SetUp() override { open({100, 100}, 100, 100); }

    void open(Size content, int w, int h) {
        stage = std::make_unique<Stage>(content);
        screen.reset();
        ScreenOptions o;
        o.content = content, o.pixelWidth = w, o.pixelHeight = h, o.offscreen = true;
        o.folders = {dir.path(), dir / "documents", dir / "temporary"};
        screen = openScreen(o);
        stage->setTextures(&screen->textures());
        stage->setCapturer(screen->capturer());
        stage->setContentSize(screen->letterbox().content);
    }
    void TearDown() override {
        stage.reset();  // textures go before the context
        screen.reset();
    }

    Renderer& renderer() { return static_cast<Renderer&>(screen->textures()); }
    const RenderStats& draw() {
        screen->draw(*stage);
        stage->endFrame();
        pixels = screen->readPixels();
        return renderer().lastFrame();
    }
    /// Draws the stage, then `plain` (the same drawing built of plain groups) on the same screen, and expects the
    /// two frames to be the same, pixel for pixel.
    void expectSameFrameAs(Stage& plain, const char* what) {
        SCOPED_TRACE(what);
        draw();
        const std::string kept = pixels;
        screen->draw(plain);
        plain.endFrame();
        pixels = screen->readPixels();
        EXPECT_TRUE(pixels == kept) << "the kept picture shows another frame than the plain group's";
    }
    Px at(int x, int y) const {
        const std::size_t i = (std::size_t(y) * std::size_t(screen->letterbox().drawableWidth) + std::size_t(x)) * 4;
        return {std::uint8_t(pixels[i]), std::uint8_t(pixels[i + 1]), std::uint8_t(pixels[i + 2])};
    }
    /// A full-size quad of the stage's content in one colour, at the back.
    Ref<Quad> background(Color c) {
        auto q = create<Quad>(*stage, 100, 100, c);
        q->x = q->y = 50;
        return q;
    }
    /// `n` texels across: the left half white, the right half black.
    TexturePtr halves(int n) {
        std::vector<std::uint32_t> px(std::size_t(n), 0x000000FF);
        std::fill_n(px.begin(), n / 2, 0xFFFFFFFF);
        return texture(n, 1, px);
    }
    TexturePtr texture(int w, int h, const std::vector<std::uint32_t>& rgbaRows) {
        std::vector<std::uint8_t> px;
        for (std::uint32_t v : rgbaRows)
            for (int s = 24; s >= 0; s -= 8) px.push_back(std::uint8_t(v >> s));
        return screen->textures().fromPixels(px.data(), w, h, "");
    }

    ost::test::TempDir dir;
    std::unique_ptr<Stage> stage;
    std::unique_ptr<Screen> screen;
    std::string pixels;
};

#define EXPECT_PX(p, R, G, B, tol)             \
    do {                                       \
        const Px got = (p);                    \
        EXPECT_NEAR(got.r, R, tol) << "red";   \
        EXPECT_NEAR(got.g, G, tol) << "green"; \
        EXPECT_NEAR(got.b, B, tol) << "blue";  \
    } while (0)

TEST_F(RenderTest, TintMultipliesTheTextureAndCornerColoursMakeGradients) {
    auto tex = texture(1, 1, {0xC8643200});  // 200, 100, 50 at alpha 0: transparent
    auto opaque = texture(1, 1, {0xC86432FF});
    auto left = create<Quad>(*stage, 50, 100, Color{0.5f, 1, 1, 1});
    left->x = 25, left->y = 50, left->texture = opaque;
    auto hidden = create<Quad>(*stage, 10, 10, kWhite);
    hidden->x = hidden->y = 5, hidden->texture = tex;
    auto grad = create<Quad>(*stage, 50, 100, kRed);
    grad->x = 75, grad->y = 50;
    grad->colors = {kRed, kRed, kBlue, kBlue};  // top red, bottom blue
    grad->alpha = 1;
    draw();
    EXPECT_PX(at(25, 50), 100, 100, 50, 2);
    EXPECT_PX(at(5, 5), 100, 100, 50, 2);  // a transparent texel shows what lies beneath
    EXPECT_PX(at(75, 1), 252, 0, 3, 4);
    EXPECT_PX(at(75, 50), 128, 0, 128, 4);
    EXPECT_PX(at(75, 98), 3, 0, 252, 4);
}

TEST_F(RenderTest, BlendModesComposeOverWhatIsBeneath) {
    struct Case {
        BlendMode mode;
        float alpha;
        int expected;
    } cases[] = {{BlendMode::Normal, 1, 64},
                 {BlendMode::Normal, 0.5f, 96},
                 {BlendMode::Add, 1, 191},
                 {BlendMode::Multiply, 1, 32},
                 {BlendMode::Screen, 1, 159}};
    background(Color{0.5f, 0.5f, 0.5f, 1});
    int x = 5;
    for (const auto& c : cases) {
        auto q = create<Quad>(*stage, 10, 10, Color{0.25f, 0.25f, 0.25f, c.alpha});
        q->x = x, q->y = 50, q->blendMode = c.mode;
        x += 20;
    }
    draw();
    x = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " alpha " << c.alpha);
        EXPECT_PX(at(x, 50), c.expected, c.expected, c.expected, 2);
        x += 20;
    }
}

TEST_F(RenderTest, DrawingWithoutAPictureGivesThePixelsOfAWhitePicture) {
    // The same shapes drawn without a picture and with a picture of one white texel: faint and strong colours,
    // gradients, every blend mode, rotated, masked, clipped and inside an effect, over a gradient.
    auto white = texture(1, 1, {0xFFFFFFFF});
    auto mask = halves(16);
    auto build = [&](Stage& s, const TexturePtr& picture) {
        auto back = create<Quad>(s, 100, 100, kRed);
        back->x = back->y = 50, back->texture = picture;
        back->colors = {Color{0.9f, 0.2f, 0.1f, 1}, kGreen, Color{0.1f, 0.3f, 0.8f, 1}, Color{0.5f, 0.5f, 0.5f, 1}};
        const Color tints[] = {
            {1, 1, 1, 0.01f}, {0.3f, 0.6f, 0.9f, 0.5f}, {0.8f, 0.1f, 0.4f, 1}, {0.2f, 0.9f, 0.7f, 0.33f}};
        const BlendMode modes[] = {BlendMode::Normal, BlendMode::Add, BlendMode::Multiply, BlendMode::Screen};
        for (int i = 0; i < 16; ++i) {
            auto q = create<Quad>(s, 30, 14, tints[i % 4]);
            q->x = 15 + 23 * (i % 4), q->y = 12 + 23 * (i / 4), q->rotation = 7 * i;
            q->texture = picture, q->blendMode = modes[i / 4];
            q->colors[2] = Color{0.5f, 0.5f, 1, tints[i % 4].a * 0.5f};
        }
        auto masked = create<Quad>(s, 40, 40, Color{1, 1, 0, 0.7f});
        masked->x = masked->y = 70, masked->texture = picture;
        masked->mask = Mask{mask, {40, 40}, 0, 0, 1, 1, 30};
        auto box = create<Container>(s, 30, 30);
        box->x = 30, box->y = 70, box->rotation = 20;
        auto clipped = create<Quad>(box, 60, 60, Color{0, 0.5f, 1, 0.6f});
        clipped->texture = picture;
        auto grey = create<Quad>(s, 20, 20, Color{0.2f, 0.8f, 0.4f, 0.9f});
        grey->x = grey->y = 88, grey->texture = picture;
        grey->effect = Effect::grey();
    };
    build(*stage, white);
    draw();
    const std::string withPicture = pixels;
    stage = std::make_unique<Stage>(Size{100, 100});
    build(*stage, nullptr);
    EXPECT_GT(draw().drawCalls, 1);
    EXPECT_TRUE(pixels == withPicture) << "drawing without a picture changed pixels";
}

TEST_F(RenderTest, APictureUnderWhiteVerticesDrawsTheTexelsThatItsTintedDrawingGives) {
    // Pictures at full alpha under white vertices, over a gradient: one to one, scaled, turned, mirrored, in every
    // blend mode and clipped. The same scene again with a twin of each picture in its batch, tinted to an
    // alpha that leaves every pixel as it is, draws them all through the tinted program: the pixels must not move.
    auto picture =
        texture(4, 2, {0xFF000080, 0x00FF00FF, 0x0000FF40, 0xFFFFFF00, 0x80402010, 0x102030FF, 0xFFFF00C0, 0x00000000});
    auto build = [&](Stage& s, bool twins) {
        auto back = create<Quad>(s, 100, 100, kRed);
        back->x = back->y = 50;
        back->colors = {Color{0.9f, 0.2f, 0.1f, 1}, kGreen, Color{0.1f, 0.3f, 0.8f, 1}, Color{0.5f, 0.5f, 0.5f, 1}};
        const BlendMode modes[] = {BlendMode::Normal, BlendMode::Add, BlendMode::Multiply, BlendMode::Screen};
        const auto place = [&](Parent parent, int i) {
            for (int twin = 0; twin < (twins ? 2 : 1); ++twin) {
                auto q = create<Quad>(parent, 4 + 5 * (i % 3), 2 + 3 * (i % 4), twin ? Color{1, 1, 1, 0.001f} : kWhite);
                q->x = 12 + 24 * (i % 4), q->y = 10 + 20 * (i / 4), q->rotation = 11 * (i % 5);
                q->xScale = i % 2 ? -1.5 : 1, q->texture = picture, q->blendMode = modes[(i / 2) % 4];
            }
        };
        for (int i = 0; i < 16; ++i) place(Parent(s), i);
        auto box = create<Container>(s, 30, 30);
        box->x = 50, box->y = 88, box->rotation = 15;
        for (int i = 16; i < 20; ++i) place(Parent(box), i);
    };
    build(*stage, false);
    const RenderStats alone = draw();
    const std::string white = pixels;
    EXPECT_GE(alone.pictureDraws, 4) << "the pictures did not draw from their texels alone";
    stage = std::make_unique<Stage>(Size{100, 100});
    build(*stage, true);
    EXPECT_EQ(draw().pictureDraws, 0);
    EXPECT_TRUE(pixels == white) << "the pictures drawn from their texels alone differ from their tinted drawing";
}

TEST_F(RenderTest, ContainersClipTheirChildrenAlsoRotatedAndNested) {
    background(kBlue);
    auto box = create<Container>(*stage, 40, 40);
    box->x = box->y = 50;
    create<Quad>(box, 100, 100, kRed);
    auto after = create<Quad>(*stage, 10, 10, kGreen);  // drawn after the container: not clipped
    after->x = after->y = 95;
    draw();
    EXPECT_PX(at(50, 50), 255, 0, 0, 1);
    EXPECT_PX(at(25, 50), 0, 0, 255, 1);
    EXPECT_PX(at(95, 95), 0, 255, 0, 1);
    EXPECT_TRUE(box->admitsChildHits({60, 60}));
    EXPECT_FALSE(box->admitsChildHits({25, 50}));

    box->rotation = 45;  // a diamond: reaches 28 up the axis, no longer the square's corners
    draw();
    EXPECT_PX(at(50, 24), 255, 0, 0, 1);
    EXPECT_PX(at(33, 33), 0, 0, 255, 1);
    EXPECT_FALSE(box->admitsChildHits({33, 33}));

    box->rotation = 0;
    auto inner = create<Container>(box, 40, 40);
    inner->x = inner->y = 20;  // overlaps the outer box in 50..70
    create<Quad>(inner, 100, 100, kGreen);
    auto overlay = create<Quad>(box, 4, 4, kWhite);  // after the inner container, still clipped by the outer
    overlay->x = overlay->y = -25;
    draw();
    EXPECT_PX(at(60, 60), 0, 255, 0, 1);
    EXPECT_PX(at(40, 40), 255, 0, 0, 1);  // outside the inner clip, inside the outer
    EXPECT_PX(at(75, 75), 0, 0, 255, 1);  // inside the inner clip, outside the outer
    EXPECT_PX(at(25, 25), 0, 0, 255, 1);
}

TEST_F(RenderTest, ATargetHoldsAStencilBufferOnlyWhileAFrameDrawsAClip) {
    // Without depth or stencil a framebuffer costs the software rasteriser less in every frame: the stencil is
    // attached for a frame that clips, cleared where it draws, and taken off again.
    background(kBlue);
    auto box = create<Container>(*stage, 40, 40);
    box->x = box->y = 50, box->isVisible = false;
    create<Quad>(box, 100, 100, kRed);
    const auto target = RenderTarget::make(100, 100);
    auto stencilKind = [&] {
        glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
        GLint kind = -1;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &kind);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return kind;
    };
    auto frame = [&](double timeMs) {
        renderer().drawFrame(*stage->rootPtr(), target->fbo, screen->letterbox(), timeMs);
        stage->endFrame();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target->fbo);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        pixels.assign(100 * 100 * 4, '\0');
        glReadPixels(0, 0, 100, 100, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    };
    EXPECT_EQ(stencilKind(), GL_NONE) << "a new target";
    frame(0);
    EXPECT_EQ(stencilKind(), GL_NONE) << "after a frame without a clip";
    box->isVisible = true;  // drawn whole: something appeared
    frame(16);
    EXPECT_PX(at(50, 50), 255, 0, 0, 1);
    EXPECT_PX(at(25, 50), 0, 0, 255, 1);  // the clip's stencil held the red inside the box
    EXPECT_EQ(stencilKind(), GL_NONE) << "after a frame with a clip";
    box->children().front()->alpha = 0.5;  // drawn in part, the part's stencil cleared anew
    frame(33);
    EXPECT_PX(at(50, 50), 128, 0, 128, 2);
    EXPECT_PX(at(25, 50), 0, 0, 255, 1);
    EXPECT_EQ(stencilKind(), GL_NONE) << "after a frame drawn in part with a clip";
}

TEST_F(RenderTest, MasksShowByBrightnessAndHideOutsideThemselves) {
    auto left = halves(4);
    struct Case {
        const char* what;
        double x, scale, rotation;
        int shownAt, hiddenAt;
    } cases[] = {
        {"plain", 0, 1, 0, 40, 60},  {"clamped at its edge", 0, 1, 0, 35, 25}, {"offset", 20, 1, 0, 60, 80},
        {"scaled", 0, 2, 0, 20, 60}, {"rotated", 0, 1, 180, 60, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stage = std::make_unique<Stage>(Size{100, 100});
        background(kBlue);
        auto q = create<Quad>(*stage, 80, 80, kRed);
        q->x = q->y = 50;
        q->mask = Mask{left, {40, 40}, c.x, 0, c.scale, c.scale, c.rotation};
        draw();
        EXPECT_PX(at(c.shownAt, 50), 255, 0, 0, 2);
        EXPECT_PX(at(c.hiddenAt, 50), 0, 0, 255, 2);
    }
}

TEST_F(RenderTest, NestedMasksMultiplyAndGreyMasksAreSoft) {
    auto left = halves(16);
    auto grey = texture(1, 1, {0x808080FF});
    background(Color{0, 0, 0, 1});
    auto group = create<Group>(*stage);
    group->x = group->y = 50;
    group->mask = Mask{left, {200, 200}, 0, 0, 1, 1, 0};  // shows the left half of the screen
    auto q = create<Quad>(group, 100, 100, kWhite);
    q->mask = Mask{grey, {60, 60}, 0, 0, 1, 1, 0};  // half bright in the middle 60 x 60
    draw();
    EXPECT_PX(at(40, 50), 128, 128, 128, 3);
    EXPECT_PX(at(60, 50), 0, 0, 0, 1);
    EXPECT_PX(at(10, 50), 0, 0, 0, 1);
}

TEST_F(RenderTest, GreyAndBlursChangeTheObjectsPicture) {
    background(kBlue);
    auto q = create<Quad>(*stage, 40, 40, kRed);
    q->x = q->y = 50;

    q->effect = Effect::grey();
    draw();
    EXPECT_PX(at(50, 50), 76, 76, 76, 2);

    q->effect = Effect::gaussianBlur(15, 5);
    auto stats = draw();
    EXPECT_EQ(stats.effects, 1);
    EXPECT_PX(at(50, 50), 255, 0, 0, 2);  // well inside: unchanged
    EXPECT_GT(at(28, 50).r, 30);          // just outside the left edge: bled into
    EXPECT_GT(at(50, 28).r, 30);          // and the top edge
    EXPECT_PX(at(5, 5), 0, 0, 255, 1);

    q->effect = Effect::horizontalBlur(15, 5);
    draw();
    EXPECT_GT(at(28, 50).r, 30);
    EXPECT_PX(at(50, 28), 0, 0, 255, 1);  // nothing spreads downwards or upwards
}

TEST_F(RenderTest, EffectsInsideClipsAndMasksAreClippedAndMaskedAsAWhole) {
    background(kBlue);
    auto box = create<Container>(*stage, 40, 40);
    box->x = box->y = 30;
    auto q = create<Quad>(box, 60, 60, kRed);
    q->effect = Effect::grey();
    auto masked = create<Quad>(*stage, 40, 40, kRed);
    masked->x = masked->y = 75;
    masked->effect = Effect::grey();
    masked->mask = Mask{halves(16), {40, 40}, 0, 0, 1, 1, 0};
    draw();
    EXPECT_PX(at(30, 30), 76, 76, 76, 2);
    EXPECT_PX(at(5, 30), 0, 0, 255, 1);  // the effect's result stays inside the clip
    EXPECT_PX(at(65, 75), 76, 76, 76, 2);
    EXPECT_PX(at(85, 75), 0, 0, 255, 1);  // and under the mask
}

TEST_F(RenderTest, IrisOpensASoftHoleAtItsCentre) {
    background(kBlue);
    auto shade = create<Quad>(*stage, 100, 100, Color{0, 0, 0, 1});
    shade->x = shade->y = 50;
    shade->effect = Effect::iris(0.3, 0.5, 1, 0.5, 0.75);  // the centre a quarter below the top
    draw();
    EXPECT_PX(at(50, 25), 0, 0, 255, 1);  // the hole
    EXPECT_PX(at(50, 75), 0, 0, 0, 1);
    const Px edge = at(50, 25 + 22);  // within the soft rim
    EXPECT_GT(edge.b, 10);
    EXPECT_LT(edge.b, 245);
}

TEST_F(RenderTest, TurnedAndMirroredObjectsAreFilteredAsTheirPictureTurns) {
    // A fade from the top edge, as the bottom shades use it, and one that also darkens towards the left edge; the
    // iris's hole lies a quarter below the top. A picture turned or mirrored, by itself or by a mirrored parent, is
    // the picture drawn the right way with its pixels turned.
    auto fade = std::make_shared<CustomEffectDefinition>();
    fade->name = "fadeFromTop";
    fade->body = "return max(source(uv) - vec4(sin((uv.y + 1.0) * 1.5707963)), 0.0);";
    auto corner = std::make_shared<CustomEffectDefinition>();
    corner->name = "fadeFromTopLeft";
    corner->body = "return source(uv) * (uv.x * uv.y);";
    const std::vector<std::pair<const char*, std::function<std::shared_ptr<Effect>()>>> effects{
        {"fade from the top", [&] { return Effect::custom(fade); }},
        {"fade from the top left", [&] { return Effect::custom(corner); }},
        {"iris", [] { return Effect::iris(0.3, 0.5, 1, 0.5, 0.75); }},
    };
    struct Turn {
        const char* what;
        double xScale, yScale, rotation;
        bool mirroredParent;
        std::function<std::pair<int, int>(int, int)> from;  // where a pixel of the turned frame lies unturned
    };
    const std::vector<Turn> turns{
        {"upside down", 1, -1, 0, false,
         [](int x, int y) {
             return std::pair{x, 99 - y};
         }},
        {"mirrored", -1, 1, 0, false,
         [](int x, int y) {
             return std::pair{99 - x, y};
         }},
        {"both", -1, -1, 0, false,
         [](int x, int y) {
             return std::pair{99 - x, 99 - y};
         }},
        {"half a turn", 1, 1, 180, false,
         [](int x, int y) {
             return std::pair{99 - x, 99 - y};
         }},
        {"a quarter turn", 1, 1, 90, false,
         [](int x, int y) {
             return std::pair{y, 99 - x};
         }},
        {"under a mirrored parent", 1, 1, 0, true,
         [](int x, int y) {
             return std::pair{99 - x, y};
         }},
        {"upside down under a mirrored parent", 1, -1, 0, true,
         [](int x, int y) {
             return std::pair{99 - x, 99 - y};
         }},
    };
    // Four quarters of different colours, so that every turn of the picture shows.
    const TexturePtr quarters = texture(2, 2, {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFF});
    background(Color{0, 0, 0, 1});
    auto parent = create<Group>(*stage);
    parent->x = 50;
    auto q = create<Quad>(parent, 60, 60, kWhite);
    q->texture = quarters;
    q->y = 50;
    for (const auto& [name, make] : effects) {
        SCOPED_TRACE(name);
        q->effect = make();
        q->xScale = q->yScale = parent->xScale = 1;
        q->rotation = 0;
        draw();
        const std::string right = pixels;
        if (std::string_view(name) == "fade from the top") {
            EXPECT_PX(at(50, 22), 0, 0, 0, 2);  // clear at the top edge
            EXPECT_GT(at(25, 75).b, 200);       // the bottom left quarter, nearly whole near the bottom edge
        }
        for (const Turn& t : turns) {
            SCOPED_TRACE(t.what);
            q->xScale = t.xScale, q->yScale = t.yScale, q->rotation = t.rotation;
            parent->xScale = t.mirroredParent ? -1 : 1;
            draw();
            int worst = 0, wx = 0, wy = 0;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x) {
                    const auto [ux, uy] = t.from(x, y);
                    const Px got = at(x, y);
                    const std::size_t i = (std::size_t(uy) * 100 + std::size_t(ux)) * 4;
                    const int d = std::max({std::abs(got.r - std::uint8_t(right[i])),
                                            std::abs(got.g - std::uint8_t(right[i + 1])),
                                            std::abs(got.b - std::uint8_t(right[i + 2]))});
                    if (d > worst) worst = d, wx = x, wy = y;
                }
            EXPECT_LE(worst, 3) << "the turned picture differs most at " << wx << ", " << wy;
        }
    }
}

TEST_F(RenderTest, CustomEffectsReadParametersTimeAndTexelSize) {
    auto def = std::make_shared<CustomEffectDefinition>();
    def->name = "probe";
    def->params = {{"amount", 0, 0.5, 0, 1}};
    def->body = "return vec4(amount, u_time, u_texelSize.x * 10.0, 1.0) * source(uv).a;";
    auto effect = Effect::custom(def);
    EXPECT_EQ(effect->value("amount"), 0.5);
    EXPECT_TRUE(effect->set("amount", 0.25));
    EXPECT_FALSE(effect->set("missing", 1));
    background(Color{0, 0, 0, 1});
    auto q = create<Quad>(*stage, 40, 40, kWhite);
    q->x = q->y = 50;
    q->effect = effect;
    stage->setTimeMs(500);
    draw();
    EXPECT_PX(at(50, 50), 64, 128, 64, 2);  // texel 1/40 of the width
    EXPECT_PX(at(10, 10), 0, 0, 0, 1);

    effect->set("amount", 7);  // clamped to its range
    EXPECT_EQ(effect->value("amount"), 1);

    def->params.assign(5, EffectParam{"p", 0, 0, 0, 1});
    EXPECT_THROW(Effect::custom(def), std::invalid_argument);
}

TEST_F(RenderTest, GeneratorsPaintOnlyTheObjectsAreaAndBrokenEffectsDrawThePlainObject) {
    auto glow = std::make_shared<CustomEffectDefinition>();
    glow->category = EffectCategory::Generator;
    glow->name = "flat";
    glow->body = "return vec4(0.0, 1.0, 0.0, 1.0);";
    background(kBlue);
    auto a = create<Quad>(*stage, 20, 20, Color{1, 1, 1, 1});
    a->x = a->y = 25;
    a->effect = Effect::custom(glow);

    auto broken = std::make_shared<CustomEffectDefinition>();
    broken->name = "broken";
    broken->body = "return this is not a shader;";
    auto b = create<Quad>(*stage, 20, 20, kRed);
    b->x = b->y = 75;
    b->effect = Effect::custom(broken);
    draw();
    EXPECT_PX(at(25, 25), 0, 255, 0, 1);
    EXPECT_PX(at(10, 10), 0, 0, 255, 1);
    EXPECT_PX(at(75, 75), 255, 0, 0, 1);
}

TEST_F(RenderTest, AnEffectsProgramIsFoundAgainByWhatItRunsNotByWhereItsDefinitionLies) {
    auto def = std::make_shared<CustomEffectDefinition>();
    def->category = EffectCategory::Generator;
    def->name = "flat";
    def->body = "return vec4(0.0, 1.0, 0.0, 1.0);";
    background(kBlue);
    auto a = create<Quad>(*stage, 20, 20, Color{1, 1, 1, 1});
    a->x = a->y = 25;
    a->effect = Effect::custom(def);
    auto b = create<Quad>(*stage, 20, 20, kRed);
    b->x = b->y = 75;
    struct Frame {
        const char* what;
        const char* body;  ///< the definition's body, changed in place
        Px expected;
    } frames[] = {
        {"first", "return vec4(0.0, 1.0, 0.0, 1.0);", {0, 255, 0}},
        {"again, the program known", "return vec4(0.0, 1.0, 0.0, 1.0);", {0, 255, 0}},
        {"the same definition, another body", "return vec4(1.0, 1.0, 0.0, 1.0);", {255, 255, 0}},
        {"and back", "return vec4(0.0, 1.0, 0.0, 1.0);", {0, 255, 0}},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.what);
        def->body = f.body;
        a->x = a->x == 25 ? 26 : 25;  // the frame draws again
        draw();
        EXPECT_PX(at(25, 25), f.expected.r, f.expected.g, f.expected.b, 1);
    }
    // Another definition of the same name, and one that does not compile, twice: a known broken program stays the
    // plain object.
    auto other = std::make_shared<CustomEffectDefinition>(*def);
    other->body = "return vec4(1.0, 0.0, 1.0, 1.0);";
    auto broken = std::make_shared<CustomEffectDefinition>(*def);
    broken->category = EffectCategory::Filter;
    broken->body = "return this is not a shader;";
    a->effect = Effect::custom(other);
    b->effect = Effect::custom(broken);
    for (int i = 0; i < 2; ++i) {
        a->y = i == 0 ? 26 : 25;
        draw();
        EXPECT_PX(at(25, 25), 255, 0, 255, 1);
        EXPECT_PX(at(75, 75), 255, 0, 0, 1);
    }
}

TEST_F(RenderTest, DrawsBatchWhileTextureAndBlendStayTheSameAndSkipWhatIsOffScreen) {
    auto t1 = texture(1, 1, {0xFFFFFFFF}), t2 = texture(1, 1, {0xFFFFFFFF});
    struct Case {
        const char* what;
        bool alternateTexture, alternateBlend, offScreenHalf;
        int drawCalls, triangles;
    } cases[] = {
        {"same texture", false, false, false, 1, 200},
        {"alternating textures", true, false, false, 100, 200},
        {"alternating blend", false, true, false, 100, 200},
        {"half off screen", false, false, true, 1, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stage = std::make_unique<Stage>(Size{100, 100});
        for (int i = 0; i < 100; ++i) {
            auto q = create<Quad>(*stage, 4, 4, kWhite);
            q->x = c.offScreenHalf && i % 2 ? 500 : i;
            q->y = 50;
            q->texture = c.alternateTexture && i % 2 ? t2 : t1;
            q->blendMode = c.alternateBlend && i % 2 ? BlendMode::Add : BlendMode::Normal;
        }
        const RenderStats stats = draw();
        EXPECT_EQ(stats.drawCalls, c.drawCalls);
        EXPECT_EQ(stats.triangles, c.triangles);
    }
}

TEST_F(RenderTest, AFramesDrawsClipsAndMasksGoToGlInOneStretchAndDrawWhatEachAsksFor) {
    // Alternating pictures and blend modes, nested clips and a mask between them: every draw waits in the frame's
    // queue and goes to GL with the others at the frame's end, in its order and with its own state.
    auto t1 = texture(1, 1, {0xFFFFFFFF}), t2 = texture(1, 1, {0x00FF00FF}), left = halves(4);
    background(kBlue);
    for (int i = 0; i < 10; ++i) {
        auto q = create<Quad>(*stage, 10, 10, kWhite);
        q->x = 5 + 10 * i, q->y = 5;
        q->texture = i % 2 ? t2 : t1;  // white, green, white, ...
        q->blendMode = i % 3 == 2 ? BlendMode::Add : BlendMode::Normal;
    }
    auto box = create<Container>(*stage, 40, 40);
    box->x = box->y = 50;
    create<Quad>(box, 100, 100, kRed);
    auto inner = create<Container>(box, 20, 20);
    inner->x = inner->y = 10;  // 50..70 in the stage
    auto masked = create<Quad>(inner, 20, 20, kGreen);
    masked->mask = Mask{left, {20, 20}, 0, 0, 1, 1, 0};  // shows the left half of the inner box
    auto after = create<Quad>(*stage, 10, 10, kWhite);   // after both clips: drawn everywhere again
    after->x = after->y = 95;
    renderer().timeGl(true);
    const std::uint64_t before = renderer().glStretches();
    const RenderStats stats = draw();
    renderer().timeGl(false);
    EXPECT_EQ(renderer().glStretches() - before, 2u);  // the frame's start, and everything else at its end
    EXPECT_GE(stats.drawCalls, 10);
    EXPECT_PX(at(5, 5), 255, 255, 255, 1);
    EXPECT_PX(at(15, 5), 0, 255, 0, 1);
    EXPECT_PX(at(25, 5), 255, 255, 255, 1);  // added over blue
    EXPECT_PX(at(55, 60), 0, 255, 0, 1);     // the mask's bright half, inside both clips
    EXPECT_PX(at(65, 60), 255, 0, 0, 1);     // its dark half: the red beneath
    EXPECT_PX(at(40, 40), 255, 0, 0, 1);     // inside the outer clip only
    EXPECT_PX(at(25, 50), 0, 0, 255, 1);     // outside every clip
    EXPECT_PX(at(96, 96), 255, 255, 255, 1);
}

TEST_F(RenderTest, TextsThatLookTheSameButForTheirColourDrawInOneBatch) {
    // An outlined label: four copies in black a pixel off each way, then the face in yellow, on blue.
    background(kBlue);
    for (int i = 0; i < 5; ++i) {
        auto t = create<Text>(*stage, TextOptions{.text = "\u25A0\u25A0", .size = 40});
        const Vec2 offsets[5] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0, 0}};
        t->x = 50 + offsets[i].x, t->y = 50 + offsets[i].y;
        t->setFillColor(i < 4 ? Color{0, 0, 0, 1} : Color{1, 1, 0, 1});
    }
    const RenderStats stats = draw();
    EXPECT_EQ(stats.drawCalls, 2);  // the background, then the five copies of one picture
    int face = 0, outline = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const Px p = at(x, y);
            face += p.r > 240 && p.g > 240 && p.b < 15;
            outline += p.r < 15 && p.g < 15 && p.b < 15;
        }
    EXPECT_GT(face, 200);    // the face lies over its copies
    EXPECT_GT(outline, 20);  // and the outline shows around it
}

/// Draws given vertices and indices as they are.
class RawMesh : public Object {
public:
    using Object::Object;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

protected:
    void drawSelf(DrawContext& ctx, const Affine&) const override {
        ctx.drawTriangles(nullptr, vertices, indices, BlendMode::Normal);
    }
};

TEST_F(RenderTest, MeshesBeyondOneBatchStillDrawAndMalformedOnesDrawNothing) {
    background(kBlue);
    auto big = create<RawMesh>(*stage);
    big->setSize({100, 100});
    big->x = big->y = 50;
    // 70,000 vertices: a quad over the left half, then vertices nothing uses, then the quad again by high indices.
    big->vertices.assign(70'000, Vertex{0, 0, 0, 0, kRed});
    const Vertex quad[4] = {{0, 0, 0, 0, kRed}, {50, 0, 0, 0, kRed}, {50, 100, 0, 0, kRed}, {0, 100, 0, 0, kRed}};
    std::copy(quad, quad + 4, big->vertices.end() - 4);
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) big->indices.push_back(69'996 + i);
    auto bad = create<RawMesh>(*stage);
    bad->setSize({100, 100});
    bad->x = bad->y = 50;
    bad->vertices = {{50, 0, 0, 0, kGreen}, {100, 0, 0, 0, kGreen}, {100, 100, 0, 0, kGreen}};
    bad->indices = {0, 1, 7};
    const RenderStats stats = draw();
    EXPECT_PX(at(25, 50), 255, 0, 0, 1);
    EXPECT_PX(at(90, 20), 0, 0, 255, 1);
    // Indices are 32 bits wide: the large mesh joins the background's batch (same texture and blend).
    EXPECT_EQ(stats.drawCalls, 1);
}

TEST_F(RenderTest, PicturesAreSharedWhileUsedAndReleasedAfterwards) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    std::filesystem::create_directories(dir / "pic");
    ASSERT_EQ(IMG_SavePNG(s, (dir / "pic/a.png").c_str()), 0);
    SDL_FreeSurface(s);

    TextureSource& source = screen->textures();
    auto a = source.load("pic/a.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, source.load("pic/./a.png"));
    EXPECT_EQ(a->pixelWidth(), 2);
    EXPECT_FALSE(source.load("pic/missing.png"));
    EXPECT_FALSE(source.load("../" + dir.path().filename().string() + "/pic/a.png"));
    std::string rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(source.readPixels("pic/a.png", BaseDir::Resource, rgba, w, h));
    EXPECT_EQ(std::uint8_t(rgba[1]), 200);

    const std::size_t before = renderer().liveTextures();
    auto q = create<Quad>(*stage, 10, 10, kWhite);
    q->x = q->y = 50, q->texture = a;
    draw();
    EXPECT_PX(at(50, 50), 10, 200, 30, 1);
    const GLuint name = a->glName();
    a.reset();
    q->removeSelf();
    draw();
    EXPECT_EQ(renderer().liveTextures(), before - 1);
    EXPECT_FALSE(glIsTexture(name));
}

// A run that does not draw leaves a picture's pixels until it is first drawn: the picture is known at once as it is
// otherwise (its size, its sharing, nothing for a missing file or one that is no picture), and drawn it shows the same
// premultiplied pixels as a picture sent to GL when it was loaded.
TEST_F(RenderTest, PicturesLeftForTheirFirstDrawAreKnownAtOnceAndDrawAsPicturesSentAtOnce) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 128));
    std::filesystem::create_directories(dir / "pic");
    ASSERT_EQ(IMG_SavePNG(s, (dir / "pic/waits.png").c_str()), 0);
    ASSERT_EQ(IMG_SavePNG(s, (dir / "pic/sent.png").c_str()), 0);
    SDL_FreeSurface(s);
    std::ofstream((dir / "pic/words.png").string()) << "not a picture";

    renderer().setUploadsWhenDrawn(true);
    auto waits = renderer().load("pic/waits.png");
    ASSERT_TRUE(waits);
    EXPECT_FALSE(waits->uploaded());
    EXPECT_EQ(waits->pixelWidth(), 2);
    EXPECT_EQ(waits->pixelHeight(), 2);
    EXPECT_EQ(waits, renderer().load("pic/./waits.png"));
    EXPECT_FALSE(renderer().load("pic/missing.png"));
    EXPECT_FALSE(renderer().load("pic/words.png"));
    renderer().setUploadsWhenDrawn(false);
    auto sent = renderer().load("pic/sent.png");
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->uploaded());

    background({0, 0, 0, 1});
    for (const auto& [texture, x] : {std::pair{waits, 25.0}, std::pair{sent, 75.0}}) {
        auto q = create<Quad>(*stage, 50, 100, kWhite);
        q->x = x, q->y = 50, q->texture = texture;
    }
    draw();
    EXPECT_TRUE(waits->uploaded());
    EXPECT_PX(at(25, 50), 100, 50, 25, 2);
    EXPECT_PX(at(75, 50), 100, 50, 25, 2);
}

TEST_F(RenderTest, SnapshotsShowTheirTargetAsItStoodAndThePngMatchesThePixels) {
    background(kBlue);
    auto q = create<Quad>(*stage, 20, 20, kRed);
    q->x = q->y = 30;
    q->colors[2] = kGreen;  // bottom right corner
    draw();
    const Px topLeft = at(22, 22), bottomRight = at(38, 38);
    auto snap = create<Snapshot>(*stage, *q);
    EXPECT_EQ(snap->size(), (Size{20, 20}));
    snap->x = snap->y = 70;
    q->alpha = 0;
    draw();
    EXPECT_PX(at(30, 30), 0, 0, 255, 1);
    EXPECT_PX(at(62, 62), topLeft.r, topLeft.g, topLeft.b, 3);
    EXPECT_PX(at(78, 78), bottomRight.r, bottomRight.g, bottomRight.b, 3);

    auto whole = create<Snapshot>(*stage);
    EXPECT_EQ(whole->size(), (Size{100, 100}));

    ASSERT_TRUE(screen->savePng((dir / "shot.png").string()));
    SDL_Surface* read = IMG_Load((dir / "shot.png").c_str());
    ASSERT_TRUE(read);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + 62 * rgba->pitch + 62 * 4;
    EXPECT_NEAR(p[0], at(62, 62).r, 1);
    EXPECT_NEAR(p[2], at(62, 62).b, 1);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(read);
}

TEST_F(RenderTest, AnUnpoppedPushFailsTheFrameAndTheNextFrameDrawsNormally) {
    background(kRed);
    auto bad = create<Unbalanced>(*stage);
    EXPECT_THROW(screen->draw(*stage), std::logic_error);
    bad->removeSelf();
    draw();
    EXPECT_PX(at(50, 50), 255, 0, 0, 1);
}

TEST_F(RenderTest, ObjectsRemovedWhileTheyDrawAreGoneFromTheNextFrame) {
    background(kBlue);
    auto group = create<Group>(*stage);
    create<RemovesParent>(group);
    auto later = create<Quad>(group, 20, 20, kRed);  // drawn after the removal in the same frame
    later->x = later->y = 50;
    draw();
    EXPECT_FALSE(group.exists());
    draw();
    EXPECT_PX(at(50, 50), 0, 0, 255, 1);
}

TEST_F(RenderTest, AStillStageIsDrawnOnceAndEveryKindOfChangeDrawsAgain) {
    auto back = background(kBlue);
    auto group = create<Group>(*stage);
    auto q = create<Quad>(group, 20, 20, kRed);
    q->x = q->y = 50;
    auto level = std::make_shared<CustomEffectDefinition>();
    level->name = "level";
    level->params = {{"level", 0, 0.25, 0, 1}};
    level->body = "return vec4(level, 0.0, 0.0, 1.0) * source(uv).a;";
    auto probe = create<Quad>(*stage, 10, 10, kWhite);
    probe->x = probe->y = 15;
    probe->effect = Effect::custom(level);
    draw();
    EXPECT_PX(at(15, 15), 64, 0, 0, 2);
    EXPECT_EQ(renderer().framesDrawn(), 1u);
    // Nothing changed: nothing is drawn, and the target still holds the picture.
    for (int i = 0; i < 3; ++i) draw();
    EXPECT_EQ(renderer().framesDrawn(), 1u);
    EXPECT_EQ(renderer().framesLeftOut(), 3u);
    EXPECT_PX(at(50, 50), 255, 0, 0, 1);

    struct Case {
        const char* what;
        std::function<void()> change;
        int x, y;
        Px expected;
    } cases[] = {
        {"moved", [&] { q->x = 70; }, 70, 50, {255, 0, 0}},
        {"transparent", [&] { q->alpha = 0.5; }, 70, 50, {128, 0, 128}},
        {"hidden", [&] { q->isVisible = false; }, 70, 50, {0, 0, 255}},
        {"shown again", [&] { q->isVisible = true, q->alpha = 1; }, 70, 50, {255, 0, 0}},
        {"recoloured", [&] { q->colors.fill(kGreen); }, 70, 50, {0, 255, 0}},
        {"its group moved", [&] { group->y = -20; }, 70, 30, {0, 255, 0}},
        {"a picture given",
         [&] {
             q->colors.fill(kWhite);
             q->texture = texture(1, 1, {0xFF00FFFF});
         },
         70,
         30,
         {255, 0, 255}},
        // A new picture of the same size may get the freed one's GL name and address: it is still a new picture.
        {"the picture made anew",
         [&] {
             q->texture.reset();
             q->texture = texture(1, 1, {0x00FFFFFF});
         },
         70,
         30,
         {0, 255, 255}},
        {"an effect's parameter", [&] { probe->effect->set("level", 1); }, 15, 15, {255, 0, 0}},
        {"masked",
         [&] {
             q->mask = Mask{halves(2), {20, 20}};
         },
         75,
         30,
         {0, 0, 255}},
        {"a child added", [&] { create<Quad>(*stage, 10, 10, kRed)->x = 90; }, 90, 0, {255, 0, 0}},
        {"removed", [&] { back->removeSelf(); }, 30, 80, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto drawn = renderer().framesDrawn();
        c.change();
        draw();
        EXPECT_EQ(renderer().framesDrawn(), drawn + 1);
        EXPECT_PX(at(c.x, c.y), c.expected.r, c.expected.g, c.expected.b, 2);
        draw();
        EXPECT_EQ(renderer().framesDrawn(), drawn + 1) << "drawn again with nothing changed";
    }

    // A resized target has lost its picture: the same stage is drawn on it.
    screen->resized();
    const auto drawn = renderer().framesDrawn();
    draw();
    EXPECT_EQ(renderer().framesDrawn(), drawn + 1);
}

TEST_F(RenderTest, AFrameWhereOnlySomeThingsMovedDrawsThemAgainInPartAsTheWholeFrameWould) {
    // A 4 x 4 picture of sixteen colours over the stage, a clip with a turned child, a blurred and a masked object.
    std::vector<std::uint32_t> tiles;
    for (std::uint32_t i = 0; i < 16; ++i) tiles.push_back((i * 0x0F0000u) | ((15 - i) * 0x0F00u) | 0x80FFu);
    auto back = background(kWhite);
    back->texture = texture(4, 4, tiles);
    auto box = create<Container>(*stage, 40, 40);
    box->x = box->y = 30;
    auto turned = create<Quad>(box, 30, 10, kRed);
    turned->rotation = 30;
    auto blurred = create<Quad>(*stage, 16, 16, kGreen);
    blurred->x = 75, blurred->y = 25;
    blurred->effect = Effect::gaussianBlur(6, 2);
    auto masked = create<Quad>(*stage, 20, 20, kBlue);
    masked->x = 75, masked->y = 75;
    masked->mask = Mask{halves(2), {20, 20}};
    auto mover = create<Quad>(*stage, 6, 6, Color{1, 1, 0, 0.7});
    mover->x = mover->y = 50;
    draw();

    const std::function<void()> moves[] = {
        [&] { mover->x = 52.5, mover->y = 47.25; },  // a fraction of a pixel aside
        [&] { mover->x = 20, mover->y = 30; },       // into the clip, over the turned child
        [&] { turned->rotation = 75; },              // inside the clip
        [&] {
            mover->colors.fill(Color{0, 1, 1, 0.4});
        },                                            // only its colour
        [&] { blurred->x = 79; },                     // inside an effect
        [&] { mover->x = 75, mover->y = 70; },        // over the masked object
        [&] { masked->mask->x = 3; },                 // the mask moved
        [&] { mover->x = -2, mover->y = 99; },        // half out of the target
        [&] { mover->alpha = 0.5; },                  // an alpha pushed anew: the whole frame
        [&] { mover->alpha = 0.25, mover->x = 40; },  // another alpha
    };
    for (std::size_t i = 0; i < std::size(moves); ++i) {
        SCOPED_TRACE(i);
        moves[i]();
        draw();
        const std::string inPart = pixels;
        renderer().forgetFrame();
        draw();
        EXPECT_TRUE(pixels == inPart) << "drawn in part, the frame differs from the whole frame";
    }
    // Everything but the new alpha was drawn in part.
    EXPECT_EQ(renderer().framesDrawnInPart(), std::size(moves) - 1);

    // Two small changes at opposite corners draw two small parts, not the rectangle that spans them.
    auto a = create<Quad>(*stage, 4, 4, kRed), b = create<Quad>(*stage, 4, 4, kRed);
    a->x = a->y = 4, b->x = b->y = 96;
    draw();
    const auto drawnBefore = renderer().pixelsDrawn();
    a->colors.fill(kGreen), b->colors.fill(kGreen);
    draw();
    EXPECT_LT(renderer().pixelsDrawn() - drawnBefore, 200u);
    const std::string inParts = pixels;
    renderer().forgetFrame();
    draw();
    EXPECT_TRUE(pixels == inParts);
    EXPECT_PX(at(4, 4), 0, 255, 0, 1);
    EXPECT_PX(at(96, 96), 0, 255, 0, 1);

    // Two crossing bars change, with a speck far from them drawn between them: joined they would draw the whole
    // square they span, apart they share their crossing, which is drawn once. Each bar is 42 x 6 pixels with its
    // rim, the crossing 6 x 6 and the speck 4 x 4.
    auto across = create<Quad>(*stage, 40, 4, Color{1, 0, 1, 0.6});
    auto speck = create<Quad>(*stage, 2, 2, kRed);
    auto down = create<Quad>(*stage, 4, 40, kRed);
    across->x = across->y = down->x = down->y = 50;
    speck->x = 90, speck->y = 10;
    draw();
    const auto crossedBefore = renderer().pixelsDrawn();
    across->colors.fill(Color{0, 0, 1, 0.6}), speck->colors.fill(kGreen), down->colors.fill(kGreen);
    draw();
    EXPECT_EQ(renderer().pixelsDrawn() - crossedBefore, 2u * 42u * 6u - 6u * 6u + 4u * 4u);
    const std::string crossed = pixels;
    renderer().forgetFrame();
    draw();
    EXPECT_TRUE(pixels == crossed);
    EXPECT_PX(at(50, 50), 0, 255, 0, 1);
}

TEST_F(RenderTest, WhatChangesBeneathAnOpaquePictureDrawnAfterItIsNotDrawnAgain) {
    // 2 x 2 texels, wholly opaque; the same with one texel at alpha 254.
    const auto opaque = texture(2, 2, {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFF});
    const auto almost = texture(2, 2, {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFE});
    ASSERT_TRUE(isOpaque(opaque.get()));
    ASSERT_FALSE(isOpaque(almost.get()));
    // A small mover under a 40 x 40 cover drawn after it; the change moves the mover within the cover.
    struct Case {
        const char* what;
        std::function<void(Quad&cover, Quad&mover)> setUp, change;
        bool hidden;
        std::uint64_t mostPixels = 100 * 100;  ///< drawn again at most
    };
    const auto within = [](Quad&, Quad& mover) { mover.x = 33.5, mover.y = 27.25; };
    const Case cases[] = {
        {"an opaque picture", [](Quad&, Quad&) {}, within, true},
        {"a colour at full alpha", [](Quad& c, Quad&) { c.texture = nullptr, c.colors.fill(kBlue); }, within, true},
        {"stretched and mirrored", [](Quad& c, Quad&) { c.xScale = -1.25, c.yScale = 1.1; }, within, true},
        {"one texel at alpha 254", [&](Quad& c, Quad&) { c.texture = almost; }, within, false},
        {"its colour at alpha 0.99",
         [](Quad& c, Quad&) {
             c.colors.fill(Color{1, 1, 1, 0.99f});
         },
         within, false},
        {"faded to 0.99", [](Quad& c, Quad&) { c.alpha = 0.99; }, within, false},
        {"added", [](Quad& c, Quad&) { c.blendMode = BlendMode::Add; }, within, false},
        {"multiplied", [](Quad& c, Quad&) { c.blendMode = BlendMode::Multiply; }, within, false},
        {"turned by 8 degrees", [](Quad& c, Quad&) { c.rotation = 8; }, within, false},
        {"masked",
         [&](Quad& c, Quad&) {
             c.mask = Mask{halves(2), {40, 40}};
         },
         within, false},
        {"through an effect", [](Quad& c, Quad&) { c.effect = Effect::grey(); }, within, false},
        {"drawn before the mover", [](Quad&, Quad& m) { m.toFront(); }, within, false},
        // Where it stood is hidden, and of where it stands only the side beyond the cover shows: 5 x 8 pixels with
        // the rims (both places, whole, would be 128).
        {"the mover reaching past its edge", [](Quad&, Quad&) {}, [](Quad&, Quad& m) { m.x = 48.5; }, false, 40},
        {"the mover reaching below it", [](Quad&, Quad&) {}, [](Quad&, Quad& m) { m.y = 48.5; }, false, 40},
        {"the cover moved as well", [](Quad&, Quad&) {},
         [](Quad& c, Quad& m) {
             m.x = 33.5;
             c.x = 30.5;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s(Size{100, 100});
        s.setTextures(&screen->textures());
        auto back = create<Quad>(s, 100, 100, kRed);
        back->x = back->y = 50;
        back->colors = {Color{0.9f, 0.2f, 0.1f, 1}, kGreen, Color{0.1f, 0.3f, 0.8f, 1}, Color{0.5f, 0.5f, 0.5f, 1}};
        auto mover = create<Quad>(s, 6, 6, Color{1, 1, 0, 0.7f});
        mover->x = 30, mover->y = 30;
        auto cover = create<Quad>(s, 40, 40, kWhite);
        cover->x = cover->y = 30;
        cover->texture = opaque;
        c.setUp(*cover, *mover);
        auto frame = [&] {
            screen->draw(s);
            s.endFrame();
            return screen->readPixels();
        };
        renderer().forgetFrame();
        frame();
        const auto leftOut = renderer().framesLeftOut(), drawn = renderer().pixelsDrawn();
        c.change(*cover, *mover);
        const std::string changed = frame();
        EXPECT_EQ(renderer().framesLeftOut() - leftOut, c.hidden ? 1u : 0u)
            << (c.hidden ? "the hidden change was drawn again" : "the change that shows was not drawn");
        EXPECT_LE(renderer().pixelsDrawn() - drawn, c.mostPixels);
        renderer().forgetFrame();
        EXPECT_TRUE(frame() == changed) << "the frame differs from the whole frame";
    }
}

TEST_F(RenderTest, WhatAnOpaqueScreenHidesWhollyIsNeitherComparedNorDrawn) {
    // The screens over the map: the quads that stand for their backdrops (x, y, width and height in content units,
    // a picture or a colour at `alpha`). The screen is 100 x 100 pixels, or 140 wide with 20 of content on each side.
    struct Cover {
        double x, y, w, h;
        bool picture = false;
        float alpha = 1;
    };
    struct Case {
        const char* what;
        int width;
        std::vector<Cover> covers;
        bool hidden;
    };
    const Case cases[] = {
        {"a backdrop over the whole screen", 100, {{0, 0, 100, 100}}, true},
        {"a stretched opaque picture", 100, {{-3, -2, 106, 104, true}}, true},
        {"two halves side by side", 100, {{0, 0, 50, 100}, {50, 0, 50, 100, true}}, true},
        {"a backdrop and the fillers of a wide screen",
         140,
         {{0, 0, 100, 100}, {-20, 0, 20, 100}, {100, 0, 20, 100}},
         true},
        {"a backdrop on a wide screen without fillers", 140, {{0, 0, 100, 100}}, false},
        {"a backdrop a pixel short of the edge", 100, {{1, 0, 99, 100}}, false},
        {"a backdrop whose edge passes a pixel's centre", 100, {{0.6, 0, 99.4, 100}}, false},
        {"a backdrop at alpha 0.99", 100, {{0, 0, 100, 100, false, 0.99f}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open({100, 100}, c.width, 100);
        const auto opaque = texture(2, 2, {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFF});
        // The map: a kept picture with a walker in it, a cloud that drifts, a flag through an effect and a plate at
        // the screen's left edge, which reaches into the side beyond the content on a wide screen.
        auto map = create<Group>(*stage);
        auto ground = create<CachedGroup>(map);
        ground->opaque = true;
        create<Quad>(ground, 100, 100, Color{0.2f, 0.5f, 0.3f, 1})->x = 50;
        ground->child(1)->y = 50;
        auto walker = create<Quad>(ground, 8, 8, kRed);
        walker->x = walker->y = 30;
        auto cloud = create<Quad>(map, 30, 12, Color{1, 1, 1, 0.6f});
        cloud->x = 60, cloud->y = 20;
        auto flag = create<Quad>(map, 10, 10, kBlue);
        flag->x = flag->y = 70;
        flag->effect = Effect::grey();
        auto plate = create<Quad>(map, 30, 10, Color{0.9f, 0.8f, 0.1f, 1});
        plate->x = -5, plate->y = 85;
        // The screen: its backdrop, and what stands on it.
        auto board = create<Group>(*stage);
        for (const Cover& k : c.covers) {
            auto q = create<Quad>(board, k.w, k.h, Color{0.1f, 0.11f, 0.13f, k.alpha});
            q->x = k.x + k.w / 2, q->y = k.y + k.h / 2;
            if (k.picture) q->texture = opaque;
        }
        create<Quad>(board, 40, 10, kWhite)->x = 50;
        board->child(board->numChildren())->y = 10;

        draw();
        // The map's life goes on beneath the screen: everything moves, and a child comes, which changes the calls.
        const std::function<void()> steps[] = {
            [&] { walker->x += 3.5, cloud->x -= 1.25, flag->x -= 2, plate->colors.fill(kGreen); },
            [&] { walker->colors.fill(kBlue), plate->x += 1.5; },
            [&] { create<Quad>(map, 6, 6, kRed)->x = 10; },
            [&] { cloud->alpha = 0.5, flag->y += 4, walker->y += 2; },
        };
        for (std::size_t i = 0; i < std::size(steps); ++i) {
            SCOPED_TRACE(i);
            const auto leftOut = renderer().framesLeftOut();
            steps[i]();
            draw();
            EXPECT_EQ(renderer().framesLeftOut() - leftOut, c.hidden ? 1u : 0u)
                << (c.hidden ? "the map beneath the screen was drawn again" : "the map that shows was not drawn");
            const std::string inPart = pixels;
            renderer().forgetFrame();
            draw();
            EXPECT_TRUE(pixels == inPart) << "the frame differs from the whole frame";
        }
        // The screen closes: the map shows as it now stands, its kept picture too.
        walker->x = 60, walker->y = 60;
        board->removeSelf();
        draw();
        const int left = (c.width - 100) / 2;
        EXPECT_PX(at(left + 60, 60), 0, 0, 255, 1);
        EXPECT_PX(at(left + 37, 36), 51, 128, 76, 2);
        const std::string shown = pixels;
        renderer().forgetFrame();
        draw();
        EXPECT_TRUE(pixels == shown) << "after the screen, the frame differs from the whole frame";
    }
}

/// A picture's quad, drawn as a quad or, for comparison, as the same two triangles with a fifth vertex nothing uses
/// (which draws the same pixels without being known for a quad).
class PictureQuad : public Object {
public:
    explicit PictureQuad(Stage& stage, double w = 0, double h = 0) : Object(stage) { size_ = {w, h}; }
    TexturePtr picture;
    bool asMesh = false;
    Color color{1, 1, 1, 1};
    bool flipped = false;  ///< the picture upside down by its texture coordinates

protected:
    void drawSelf(DrawContext& ctx, const Affine& toContent) const override {
        Vec2 q[4];
        contentQuad(toContent, q);
        const Color c = color * Color{1, 1, 1, ctx.alpha()};
        const float v0 = flipped ? 1.f : 0.f, v1 = flipped ? 0.f : 1.f;
        const Vertex v[5] = {{float(q[0].x), float(q[0].y), 0, v0, c},
                             {float(q[1].x), float(q[1].y), 1, v0, c},
                             {float(q[2].x), float(q[2].y), 1, v1, c},
                             {float(q[3].x), float(q[3].y), 0, v1, c},
                             {float(q[0].x), float(q[0].y), 0, v0, c}};
        static constexpr std::uint32_t kIndices[6] = {0, 1, 2, 0, 2, 3};
        ctx.drawTriangles(picture.get(), std::span(v, asMesh ? 5 : 4), kIndices, blendMode);
    }
};

TEST_F(RenderTest, APicturesClearEdgesAreLeftOutOfItsDrawingAndOfWhatAFrameDrawsAgain) {
    // 20 x 10 texels, of which only x 6..13 and y 3..6 show anything (a soft patch); the rest is clear.
    std::vector<std::uint32_t> texels(200, 0x40C08000);  // colour without alpha: clear once premultiplied
    for (int y = 3; y < 7; ++y)
        for (int x = 6; x < 14; ++x)
            texels[std::size_t(y * 20 + x)] =
                (std::uint32_t(40 * (x - 5)) << 24) | 0x3000u | std::uint32_t(60 * (y - 2));
    const auto patch = texture(20, 10, texels);
    ASSERT_EQ(patch->shown().x0, 6);
    ASSERT_EQ(patch->shown().y1, 7);
    struct Placed {
        double x, y, xScale, yScale, rotation;
        BlendMode mode;
        bool flipped, grey, masked;
    };
    const Placed placed[] = {
        {20.3, 15.6, 1, 1, 0, BlendMode::Normal, false, false, false},
        {55.5, 20.25, 2.5, 1.5, 0, BlendMode::Add, false, false, false},
        {30, 45.7, -1.5, 1, 0, BlendMode::Multiply, false, false, false},
        {70.1, 60, 1, -2, 0, BlendMode::Screen, true, false, false},
        {40.4, 80.2, 1.2, 1.2, 0, BlendMode::Normal, true, true, false},
        {80.6, 85.5, 1, 1, 0, BlendMode::Normal, false, false, true},
        {50, 50, 1.3, 1.3, 25, BlendMode::Normal, false, false, false},
        {97, 3, 3, 3, 0, BlendMode::Normal, false, false, false},
    };
    const auto mask = halves(8);
    std::vector<Ref<PictureQuad>> quads[2];
    auto build = [&](Stage& s, int asMesh) {
        auto back = create<Quad>(s, 100, 100, kRed);
        back->x = back->y = 50;
        back->colors = {Color{0.9f, 0.2f, 0.1f, 1}, kGreen, Color{0.1f, 0.3f, 0.8f, 1}, Color{0.5f, 0.5f, 0.5f, 1}};
        for (const Placed& p : placed) {
            auto q = create<PictureQuad>(s, 20, 10);
            q->picture = patch, q->asMesh = asMesh != 0;
            q->x = p.x, q->y = p.y, q->xScale = p.xScale, q->yScale = p.yScale, q->rotation = p.rotation;
            q->blendMode = p.mode, q->flipped = p.flipped;
            q->color = Color{1, 0.9f, 0.8f, 0.9f};
            if (p.grey) q->effect = Effect::grey();
            if (p.masked) q->mask = Mask{mask, {20, 20}, 0, 0, 1, 1, 0};
            quads[asMesh].push_back(q);
        }
    };
    Stage reference(Size{100, 100});
    reference.setTextures(&screen->textures());
    build(*stage, 0);
    build(reference, 1);
    auto drawReference = [&] {
        renderer().forgetFrame();
        screen->draw(reference);
        reference.endFrame();
        const std::string p = screen->readPixels();
        renderer().forgetFrame();
        return p;
    };
    draw();
    EXPECT_TRUE(pixels == drawReference()) << "the quads drawn where their pictures show differ from the whole quads";

    // Moved by fractions of a pixel, each frame is drawn in part and equals the whole quads' frame.
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        for (int m = 0; m < 2; ++m)
            for (std::size_t i = 0; i < quads[m].size(); ++i) {
                quads[m][i]->x = placed[i].x + 0.37 * step;
                quads[m][i]->y = placed[i].y - 0.21 * step * double(i % 3);
            }
        draw();  // after a frame of the reference: drawn whole
        draw();
        const auto before = renderer().pixelsDrawn(), inParts = renderer().framesDrawnInPart();
        for (int m = 0; m < 2; ++m) quads[m][0]->x += 0.5;
        draw();
        // The first quad covers 20 x 10 pixels, before and now 23 x 12 with a pixel's rim: only its patch and a
        // texel and a half around it are drawn again (16 x 10 at most).
        EXPECT_LE(renderer().pixelsDrawn() - before, 160u);
        EXPECT_EQ(renderer().framesDrawnInPart(), inParts + 1);
        const std::string inPart = pixels;
        EXPECT_TRUE(inPart == drawReference()) << "drawn in part, the frame differs from the whole quads' frame";
    }
}

TEST_F(RenderTest, AnEffectUnderSeveralPartsOfAFrameDrawsItsObjectOnce) {
    background(kWhite);
    auto blurred = create<Quad>(*stage, 90, 90, kBlue);
    blurred->x = blurred->y = 50;
    blurred->colors[2] = kRed;
    blurred->effect = Effect::gaussianBlur(4, 2);
    auto a = create<Quad>(*stage, 4, 4, kRed), b = create<Quad>(*stage, 4, 4, kRed);
    a->x = a->y = 10, b->x = b->y = 90;
    draw();
    // Two far corners over the blurred object: two parts, each of which shows a piece of its picture.
    a->colors.fill(kGreen), b->colors.fill(kGreen);
    const auto inParts = renderer().framesDrawnInPart();
    const RenderStats stats = draw();
    EXPECT_EQ(renderer().framesDrawnInPart(), inParts + 1);
    // Per part the background and a corner; the blurred object's own quad in the first part only.
    EXPECT_EQ(stats.triangles, 2 * (2 + 2) + 2);
    EXPECT_EQ(stats.effects, 2);
    const std::string drawnInParts = pixels;
    renderer().forgetFrame();
    draw();
    EXPECT_TRUE(pixels == drawnInParts) << "the second part's piece of the picture differs";
}

TEST_F(RenderTest, AnEffectThatReadsTheTimeDrawsEveryFrameWhileTheTimeMoves) {
    auto def = std::make_shared<CustomEffectDefinition>();
    def->name = "pulse";
    def->timeDependent = true;
    def->body = "return vec4(u_time, 0.0, 0.0, 1.0) * source(uv).a;";
    background(Color{0, 0, 0, 1});
    auto q = create<Quad>(*stage, 40, 40, kWhite);
    q->x = q->y = 50;
    q->effect = Effect::custom(def);
    for (int i = 0; i < 4; ++i) {
        stage->setTimeMs(250.0 * i);
        draw();
        EXPECT_PX(at(50, 50), int(std::lround(63.75 * i)), 0, 0, 2);
    }
    EXPECT_EQ(renderer().framesDrawn(), 4u);
    draw();  // the same time: the same picture
    EXPECT_EQ(renderer().framesDrawn(), 4u);
}

TEST_F(RenderTest, TheGamesStepsDrawAStillScreenOnceAndDrawWhileATransitionRuns) {
    ScreenOptions o;
    o.content = {100, 100}, o.pixelWidth = 100, o.pixelHeight = 100, o.offscreen = true;
    o.folders = {dir.path(), dir / "documents", dir / "temporary"};
    Platform game(PlatformOptions{.content = {100, 100}, .headless = true, .windowEvents = false}, openScreen(o));
    auto& drawn = static_cast<Renderer&>(game.screen()->textures());
    auto q = create<Quad>(game.stage(), 20, 20, kRed);
    q->x = q->y = 30;
    game.step();
    for (int i = 0; i < 30; ++i) game.step();
    EXPECT_EQ(drawn.framesDrawn(), 1u);
    EXPECT_EQ(drawn.framesLeftOut(), 30u);

    // A move over ten frames draws each of them, and the screen then stands still again.
    game.scheduler().to(q, {.x = 70, .time = 10 * kFrameMs});
    for (int i = 0; i < 20; ++i) game.step();
    EXPECT_GE(drawn.framesDrawn(), 11u);
    EXPECT_LE(drawn.framesDrawn(), 12u);
    const auto after = drawn.framesDrawn();
    for (int i = 0; i < 10; ++i) game.step();
    EXPECT_EQ(drawn.framesDrawn(), after);
    pixels = game.screen()->readPixels();
    const std::size_t at = (std::size_t(30) * 100 + 70) * 4;
    EXPECT_EQ(std::uint8_t(pixels[at]), 255);  // the quad stands where the move ended
}

/// The same little map built on two stages: under a group that keeps its picture, and under a plain group.
struct Landscape {
    Ref<Group> group;
    Ref<Quad> ground, tiles, turned, blurred, masked, flash, walker, cloud;
    Ref<Container> box;
};

Landscape buildLandscape(Stage& stage, bool kept, const TexturePtr& tiles, const TexturePtr& halves) {
    Landscape l;
    if (kept) {
        auto cached = create<CachedGroup>(stage);
        cached->opaque = true;  // the ground lies beneath everything
        l.group = cached;
    } else {
        l.group = create<Group>(stage);
    }
    l.ground = create<Quad>(l.group, 100, 100, Color{0.2f, 0.5f, 0.3f, 1});
    l.ground->x = l.ground->y = 50;
    l.tiles = create<Quad>(l.group, 60, 40, Color{1, 1, 1, 0.8f});
    l.tiles->texture = tiles;
    l.tiles->x = 40, l.tiles->y = 30;
    l.box = create<Container>(l.group, 40, 40);
    l.box->x = 30, l.box->y = 70;
    l.turned = create<Quad>(l.box, 30, 10, kRed);
    l.turned->rotation = 30;
    l.blurred = create<Quad>(l.group, 16, 16, kBlue);
    l.blurred->x = 75, l.blurred->y = 25;
    l.blurred->effect = Effect::gaussianBlur(6, 2);
    l.masked = create<Quad>(l.group, 20, 20, Color{1, 1, 0, 0.6f});
    l.masked->x = 75, l.masked->y = 75;
    l.masked->mask = Mask{halves, {20, 20}};
    l.flash = create<Quad>(l.group, 12, 12, Color{0.5f, 0.2f, 0.1f, 0.7f});
    l.flash->x = 60, l.flash->y = 60;
    l.flash->blendMode = BlendMode::Add;
    l.walker = create<Quad>(l.group, 6, 6, Color{1, 0.5f, 0, 0.9f});
    l.walker->x = l.walker->y = 50;
    // Over the group, not in it.
    l.cloud = create<Quad>(stage, 30, 20, Color{1, 1, 1, 0.5f});
    l.cloud->x = 20, l.cloud->y = 20;
    return l;
}

TEST_F(RenderTest, AGroupThatKeepsItsPictureDrawsEveryFrameAsThePlainGroupWould) {
    std::vector<std::uint32_t> colours;
    for (std::uint32_t i = 0; i < 16; ++i) colours.push_back((i * 0x0F0000u) | ((15 - i) * 0x0F00u) | 0x80C0u);
    const TexturePtr tiles = texture(4, 4, colours), half = halves(2);
    Stage plainStage({100, 100});
    plainStage.setTextures(&screen->textures());
    plainStage.setContentSize(screen->letterbox().content);
    const Landscape kept = buildLandscape(*stage, true, tiles, half);
    const Landscape plain = buildLandscape(plainStage, false, tiles, half);
    const auto& layer = kept.group.as<CachedGroup>()->layer();

    const auto compare = [&](const char* what) { expectSameFrameAs(plainStage, what); };
    compare("the first frame");
    EXPECT_EQ(layer.picturesDrawn(), 1u);

    enum Redraw { None, Part, Whole };
    struct Case {
        const char* what;
        std::function<void(const Landscape&)> change;
        Redraw redraw;
    } cases[] = {
        {"only the cloud over the group moved", [](const Landscape& l) { l.cloud->x = 60, l.cloud->y = 45; }, None},
        {"a walker moved by a fraction of a pixel", [](const Landscape& l) { l.walker->x = 52.5, l.walker->y = 47.25; },
         Part},
        {"a walker moved into the clip", [](const Landscape& l) { l.walker->x = 25, l.walker->y = 72; }, Part},
        {"turned inside the clip", [](const Landscape& l) { l.turned->rotation = 75; }, Part},
        {"a blurred child moved", [](const Landscape& l) { l.blurred->x = 79; }, Part},
        {"a mask moved", [](const Landscape& l) { l.masked->mask->x = 3; }, Part},
        {"an added flash moved", [](const Landscape& l) { l.flash->x = 20; }, Part},
        {"recoloured",
         [](const Landscape& l) {
             l.tiles->colors.fill(Color{0.5f, 1, 1, 0.6f});
         },
         Part},
        {"half out of the screen", [](const Landscape& l) { l.walker->x = -2, l.walker->y = 99; }, Part},
        // What the frame recording cannot match call for call draws the whole picture again.
        {"a child's alpha pushed anew", [](const Landscape& l) { l.tiles->alpha = 0.3; }, Whole},
        {"a child added", [](const Landscape& l) { create<Quad>(l.group, 8, 8, kGreen)->x = 90; }, Whole},
        {"a child removed", [](const Landscape& l) { l.box->removeSelf(); }, Whole},
        {"the whole group moved", [](const Landscape& l) { l.group->x = -7, l.group->y = 3; }, Whole},
    };
    for (const auto& c : cases) {
        const auto whole = layer.picturesDrawn(), inPart = layer.picturesDrawnInPart();
        c.change(kept), c.change(plain);
        compare(c.what);
        EXPECT_EQ(layer.picturesDrawn(), whole + (c.redraw == Whole ? 1 : 0)) << c.what;
        EXPECT_EQ(layer.picturesDrawnInPart(), inPart + (c.redraw == Part ? 1 : 0)) << c.what;
    }

    // Drawn in part on the screen, over the kept picture, the frame is the whole frame.
    const std::function<void()> moves[] = {[&] { kept.cloud->x = 70; },
                                           [&] { kept.walker->x = 30, kept.walker->y = 30; }};
    for (const auto& move : moves) {
        move();
        draw();
        const std::string inPart = pixels;
        renderer().forgetFrame();
        draw();
        EXPECT_TRUE(pixels == inPart);
    }
}

// A kept picture over other drawing (the bars and buttons over a map) is mostly clear: its quads cover only the
// squares of pixels that its drawing may reach, and the screen shows what the plain group would, frame after frame.
TEST_F(RenderTest, AKeptPictureOverOtherDrawingCoversOnlyWhereItsDrawingReachesAndShowsThePlainGroupsFrame) {
    open({100, 100}, 400, 400);
    std::vector<std::uint32_t> colours;
    for (std::uint32_t i = 0; i < 16; ++i) colours.push_back((i * 0x0F0000u) | ((15 - i) * 0x0F00u) | 0x80C0u);
    const TexturePtr tiles = texture(4, 4, colours), half = halves(2);
    Stage plainStage({100, 100});
    plainStage.setTextures(&screen->textures());
    plainStage.setContentSize(screen->letterbox().content);
    const auto build = [&](Stage& on, bool kept) {
        auto beneath = create<Quad>(on, 100, 100, kWhite);  // a picture beneath the group, not in it
        beneath->texture = tiles;
        beneath->x = beneath->y = 50;
        Landscape l = buildLandscape(on, kept, tiles, half);
        l.ground->removeSelf();  // the group's own drawing leaves most of the screen clear
        l.flash->removeSelf();
        if (kept) l.group.as<CachedGroup>()->opaque = false;
        l.tiles->x = 25, l.tiles->y = 22;
        l.tiles->setWidth(30);
        return std::pair{beneath, l};
    };
    const auto [keptBeneath, kept] = build(*stage, true);
    const auto [plainBeneath, plain] = build(plainStage, false);
    const auto& layer = kept.group.as<CachedGroup>()->layer();

    const auto compare = [&](const char* what) { expectSameFrameAs(plainStage, what); };
    compare("the first frame");
    EXPECT_EQ(layer.picturesDrawn(), 1u);
    // The drawing's bounds hold some 300 x 350 of the 400 x 400 pixels, which its one quad covered; what it
    // reaches, about half of that.
    EXPECT_GT(layer.coveredPixels(), 0u);
    EXPECT_LT(layer.coveredPixels(), 80000u);

    const std::function<void(const Landscape&)> changes[] = {
        [](const Landscape& l) { l.walker->x = 52.5, l.walker->y = 47.25; },  // by a fraction of a pixel
        [](const Landscape& l) { l.walker->x = 25, l.walker->y = 72; },       // into the clip
        [](const Landscape& l) { l.turned->rotation = 75; },
        [](const Landscape& l) { l.blurred->x = 79.3, l.blurred->y = 12.1; },  // its blur reaches past its quad
        [](const Landscape& l) { l.masked->mask->x = 3; },
        [](const Landscape& l) {
            l.tiles->colors.fill(Color{0.5f, 1, 1, 0.6f});
        },
        [](const Landscape& l) { l.walker->x = -2, l.walker->y = 99; },  // half out of the screen
        [](const Landscape& l) { l.group->x = -7.25, l.group->y = 3.5; },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i](kept), changes[i](plain);
        compare(("change " + std::to_string(i + 1)).c_str());
    }
    // Something beneath the picture moved: the screen is drawn there again, over it the picture's quads.
    keptBeneath->x = plainBeneath->x = 53;
    compare("what lies beneath moved");
    EXPECT_LT(layer.coveredPixels(), 80000u);
}

// A part drawn again that starts with a kept picture standing for everything beneath it (the map's picture on the
// screen, the painting's in the map's) copies that picture's pixels in, instead of clearing the part and drawing the
// picture over it: each frame is the frame of plain groups, and where the picture does not stand for what lies
// beneath (not opaque, short of an edge, drawn after something over clear pixels) the part is cleared and drawn.
TEST_F(RenderTest, APartThatStartsWithAKeptPictureOfEverythingBeneathCopiesItAndShowsThePlainGroupsFrame) {
    const Color ground{0.2f, 0.5f, 0.3f, 1}, glass{0.2f, 0.5f, 0.3f, 0.6f};
    // The stage: an outer group holding `before` (a walker), then an inner group with its ground and a walker, then
    // a walker of its own; a cloud over the outer group. Only the walkers move.
    struct Scene {
        Ref<Group> outer, inner;
        Ref<Quad> before, innerWalker, after, cloud;
    };
    struct Case {
        const char* what;
        Color groundColour;
        double groundWidth;
        bool withBefore;
        bool screenCopies, outerCopies;
    } cases[] = {
        {"an opaque ground", ground, 100, false, true, true},
        {"an opaque ground, something beneath it in the outer picture", ground, 100, true, true, true},
        {"a translucent ground", glass, 100, false, false, true},
        {"a translucent ground after something in the outer picture", glass, 100, true, false, false},
        {"an opaque ground a pixel short of the edge", ground, 99, false, false, false},
        {"an opaque ground short of the edge after something", ground, 99, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage = std::make_unique<Stage>(Size{100, 100});
        stage->setTextures(&screen->textures());
        stage->setContentSize(screen->letterbox().content);
        Stage plainStage({100, 100});
        plainStage.setTextures(&screen->textures());
        plainStage.setContentSize(screen->letterbox().content);
        const auto build = [&](Stage& on, bool kept) {
            Scene s;
            s.outer = kept ? Ref<Group>(create<CachedGroup>(on)) : Ref<Group>(create<Group>(on));
            if (c.withBefore) {
                s.before = create<Quad>(s.outer, 10, 10, kRed);
                s.before->x = s.before->y = 30;
            }
            s.inner = kept ? Ref<Group>(create<CachedGroup>(*s.outer)) : Ref<Group>(create<Group>(*s.outer));
            auto g = create<Quad>(s.inner, c.groundWidth, 100, c.groundColour);
            g->anchorX = g->anchorY = 0;
            s.innerWalker = create<Quad>(s.inner, 6, 6, Color{1, 0.5f, 0, 0.9f});
            s.innerWalker->x = s.innerWalker->y = 70;
            s.after = create<Quad>(s.outer, 8, 8, kBlue);
            s.after->x = 20, s.after->y = 70;
            s.cloud = create<Quad>(on, 30, 20, Color{1, 1, 1, 0.5f});
            s.cloud->x = 60, s.cloud->y = 20;
            return s;
        };
        const Scene kept = build(*stage, true), plain = build(plainStage, false);
        expectSameFrameAs(plainStage, "the first frame");
        const auto& outer = kept.outer.as<CachedGroup>()->layer();
        const std::function<void(const Scene&)> moves[] = {
            [](const Scene& s) { s.cloud->x = 62.5; },
            [](const Scene& s) { s.after->x = 22.25, s.after->y = 71; },
            [](const Scene& s) { s.innerWalker->x = 72.5; },
            [](const Scene& s) {
                if (s.before)
                    s.before->x = 33;
                else
                    s.after->x = 25;
            },
        };
        const std::uint64_t screenBefore = renderer().partsCopied(), outerBefore = outer.partsCopied();
        for (std::size_t i = 0; i < std::size(moves); ++i) {
            SCOPED_TRACE("move " + std::to_string(i + 1));
            draw();  // the stage again, wholly: the last frame drawn was the plain one
            moves[i](kept), moves[i](plain);
            const auto drawnInPart = renderer().framesDrawnInPart();
            draw();
            EXPECT_EQ(renderer().framesDrawnInPart(), drawnInPart + 1);
            const std::string inPart = pixels;
            renderer().forgetFrame();
            draw();
            EXPECT_TRUE(pixels == inPart) << "the frame drawn in part differs from the whole frame";
            screen->draw(plainStage);
            plainStage.endFrame();
            EXPECT_TRUE(screen->readPixels() == inPart) << "the kept pictures show another frame than plain groups";
        }
        EXPECT_EQ(renderer().partsCopied() > screenBefore, c.screenCopies);
        EXPECT_EQ(outer.partsCopied() > outerBefore, c.outerCopies);
    }
}

TEST_F(RenderTest, AKeptPictureIsDrawnAgainOnlyWhenWhatItShowsChangesAndStandsAsideWhereItCannot) {
    background(Color{0.1f, 0.1f, 0.4f, 1});
    auto group = create<CachedGroup>(*stage);
    auto q = create<Quad>(group, 20, 20, kRed);
    q->x = q->y = 50;
    auto over = create<Quad>(*stage, 10, 10, kGreen);
    over->x = over->y = 10;
    const auto& layer = group->layer();
    draw();
    EXPECT_EQ(layer.picturesDrawn(), 1u);
    EXPECT_PX(at(50, 50), 255, 0, 0, 0);
    // Nothing changed under it: neither the picture nor the screen is drawn again.
    for (int i = 0; i < 3; ++i) draw();
    EXPECT_EQ(layer.picturesDrawn() + layer.picturesDrawnInPart(), 1u);
    EXPECT_EQ(renderer().framesLeftOut(), 3u);
    // Something over it moved: the screen is drawn there again, the picture is not.
    over->x = 30;
    draw();
    EXPECT_EQ(layer.picturesDrawn() + layer.picturesDrawnInPart(), 1u);
    EXPECT_PX(at(30, 10), 0, 255, 0, 0);
    // A change under it draws the changed part of the picture again, and the screen shows it.
    q->colors.fill(kWhite);
    draw();
    EXPECT_EQ(layer.picturesDrawnInPart(), 1u);
    EXPECT_LT(layer.pixelsDrawn(), 10000u + 30u * 30u);
    EXPECT_PX(at(50, 50), 255, 255, 255, 0);
    // A child added changes what the group's drawing calls are: the picture is drawn again whole.
    create<Quad>(group, 10, 10, kBlue)->x = 80;
    draw();
    EXPECT_EQ(layer.picturesDrawn(), 2u);
    EXPECT_PX(at(80, 0), 0, 0, 255, 0);

    // The same group drawn plainly, for what the screen must show.
    Stage plainStage({100, 100});
    plainStage.setTextures(&screen->textures());
    plainStage.setContentSize(screen->letterbox().content);
    auto plainBack = create<Quad>(plainStage, 100, 100, Color{0.1f, 0.1f, 0.4f, 1});
    plainBack->x = plainBack->y = 50;
    auto plainGroup = create<Group>(plainStage);
    auto plainQ = create<Quad>(plainGroup, 20, 20, kRed);
    plainQ->x = plainQ->y = 50;
    const auto plainAt = [&](int x, int y) {
        const std::string kept = pixels;
        screen->draw(plainStage);
        plainStage.endFrame();
        pixels = screen->readPixels();
        const Px p = at(x, y);
        pixels = kept;
        renderer().forgetFrame();
        return p;
    };
    // A translucent picture over the screen differs from direct drawing by rounding at most.
    q->colors.fill(Color{1, 0.5f, 0, 0.5f}), plainQ->colors.fill(Color{1, 0.5f, 0, 0.5f});
    draw();
    const Px translucent = plainAt(50, 50);
    EXPECT_PX(at(50, 50), translucent.r, translucent.g, translucent.b, 1);

    // Where the picture cannot stand for the group, the group draws directly and the picture is left alone.
    struct Case {
        const char* what;
        std::function<void(Group&, Quad&)> set, unset;
    } cases[] = {
        {"an alpha from above", [](Group& g, Quad&) { g.alpha = 0.5; }, [](Group& g, Quad&) { g.alpha = 1; }},
        {"a blend mode of its own", [](Group&, Quad& leaf) { leaf.blendMode = BlendMode::Add; },
         [](Group&, Quad& leaf) { leaf.blendMode = BlendMode::Normal; }},
        {"a mask",
         [this](Group& g, Quad&) {
             g.mask = Mask{halves(2), {200, 100}};
         },
         [](Group& g, Quad&) { g.mask.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto drawn = layer.picturesDrawn() + layer.picturesDrawnInPart();
        c.set(*group, *q), c.set(*plainGroup, *plainQ);
        draw();
        EXPECT_EQ(layer.picturesDrawn() + layer.picturesDrawnInPart(), drawn);
        for (const int x : {45, 55}) {
            const Px expected = plainAt(x, 50);
            EXPECT_PX(at(x, 50), expected.r, expected.g, expected.b, 0);
        }
        c.unset(*group, *q), c.unset(*plainGroup, *plainQ);
    }
}

TEST_F(RenderTest, TheLetterboxKeepsTheDesignWidthAndObjectsDrawInTheBars) {
    struct Case {
        int w, h;
        double contentHeight, scale, offsetX;
    } cases[] = {{375, 667, 1334, 0.5, 0}, {375, 1000, 2000, 0.5, 0}, {750, 667, 1334, 0.5, 187.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        open({750, 1334}, c.w, c.h);
        const Letterbox& lb = screen->letterbox();
        EXPECT_EQ(lb.content.width, 750);
        EXPECT_NEAR(lb.content.height, c.contentHeight, 1);
        EXPECT_NEAR(lb.scale, c.scale, 1e-3);
        EXPECT_NEAR(lb.offset.x, c.offsetX, 1e-3);
    }
    auto inBar = create<Quad>(*stage, 100, 100, kGreen);
    inBar->x = -100, inBar->y = 667;  // left of the design area
    draw();
    EXPECT_PX(at(140, 333), 0, 255, 0, 1);
}

}  // namespace
}  // namespace ost::platform
