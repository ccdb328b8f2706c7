// Display kinds: pictures, sheets, sprites, shapes, meshes, particles and traced outlines, drawn into a recording
// context (no GL) over pictures written to a scratch folder.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/display/headless_textures.hpp"
#include "platform/display/image.hpp"
#include "platform/display/mesh.hpp"
#include "platform/display/outline.hpp"
#include "platform/display/particles.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/sprite.hpp"
#include "support/recording_draw_context.hpp"
#include "support/temp_dir.hpp"

namespace ost::platform {
namespace {

using test::RecordingDrawContext;

// RGBA pixels of w x h where `opaque(x, y)` says which pixels are solid white; the rest is clear.
template <class F>
std::string pixels(int w, int h, F opaque) {
    std::string rgba(std::size_t(w) * std::size_t(h) * 4, '\0');
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (opaque(x, y))
                for (int c = 0; c < 4; ++c)
                    rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4 + std::size_t(c)] = char(255);
    return rgba;
}

void writePng(const std::filesystem::path& file, const std::string& rgba, int w, int h) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<char*>(rgba.data()), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
}

class Kinds : public testing::Test {
protected:
    Kinds() {
        std::filesystem::create_directories(root_ / "docs");
        writePng(root_ / "res/pic.png", pixels(40, 20, [](int, int) { return true; }), 40, 20);
        // A ring: opaque between radius 8 and 16 around (20, 20), with one far-off speck.
        writePng(root_ / "res/ring.png",
                 pixels(40, 40,
                        [](int x, int y) {
                            const double d = std::hypot(x + 0.5 - 20, y + 0.5 - 20);
                            return (d >= 8 && d <= 16) || (x == 38 && y == 38);
                        }),
                 40, 40);
        folders_ = std::make_unique<Folders>(Folders::Roots{root_ / "res", root_ / "docs", root_ / "tmp"});
        textures_ = std::make_unique<HeadlessTextures>(*folders_);
        stage.setTextures(textures_.get());
    }
    RecordingDrawContext draw(const Object& o) {
        RecordingDrawContext ctx;
        o.render(ctx);
        return ctx;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) stage.everyFrame.dispatch(stage.timeMs());
    }

    test::TempDir root_;
    std::unique_ptr<Folders> folders_;
    std::unique_ptr<HeadlessTextures> textures_;
    Stage stage;
};

bool near(Vec2 a, Vec2 b, double eps = 1e-4) { return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps; }
Vec2 at(const Vertex& v) { return {v.x, v.y}; }

// ---- Pictures

TEST_F(Kinds, PictureTakesItsNaturalOrGivenSizeAndMissingOnesDrawNothing) {
    auto natural = create<Image>(stage, "pic.png");
    EXPECT_EQ(natural->size(), (Size{40, 20}));
    EXPECT_TRUE(natural->hasPicture());
    auto sized = create<Image>(stage, "pic.png", Size{100, 50});
    EXPECT_EQ(sized->size(), (Size{100, 50}));
    EXPECT_EQ(sized->naturalSize(), (Size{40, 20}));
    EXPECT_EQ(textures_->decodes(), 1);  // shared, decoded once

    for (const char* missing : {"debug/debug.png", "cheat/cheat.png", "../res/pic.png", "/etc/passwd"}) {
        auto img = create<Image>(stage, missing);
        EXPECT_FALSE(img->hasPicture()) << missing;
        EXPECT_EQ(img->size(), (Size{0, 0})) << missing;
        EXPECT_TRUE(draw(*img).draws.empty()) << missing;
        EXPECT_FALSE(pictureExists(stage, missing)) << missing;
    }
    EXPECT_TRUE(pictureExists(stage, "pic.png"));
    EXPECT_FALSE(pictureExists(stage, "pic.png", BaseDir::Documents));

    Stage bare;  // no texture source at all: still no error
    auto none = create<Image>(bare, "pic.png");
    EXPECT_EQ(none->size(), (Size{0, 0}));
}

TEST_F(Kinds, PictureDrawsItsQuadWithCornerOffsetsTintAndAlpha) {
    auto img = create<Image>(stage, "pic.png");
    img->x = 100, img->y = 200;
    img->corners[2] = {5, 7};  // bottom-right pulled out
    img->setFillColor({1, 0.5f, 0, 1});
    img->alpha = 0.5;
    const auto ctx = draw(*img);
    ASSERT_EQ(ctx.draws.size(), 1u);
    const auto& d = ctx.draws[0];
    EXPECT_EQ(d.texture, img->texture().get());
    ASSERT_EQ(d.vertices.size(), 4u);
    EXPECT_TRUE(near(at(d.vertices[0]), {80, 190}));
    EXPECT_TRUE(near(at(d.vertices[1]), {120, 190}));
    EXPECT_TRUE(near(at(d.vertices[2]), {125, 217}));
    EXPECT_TRUE(near(at(d.vertices[3]), {80, 210}));
    EXPECT_EQ(d.vertices[0].color, (Color{1, 0.5f, 0, 0.5f}));
    EXPECT_FLOAT_EQ(d.vertices[2].u, 1);
    EXPECT_FLOAT_EQ(d.vertices[2].v, 1);

    img->alpha = 1;
    img->setFillGradient({1, 0, 0, 1}, {0, 0, 1, 1});  // top to bottom
    const auto g = draw(*img);
    EXPECT_EQ(g.draws[0].vertices[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(g.draws[0].vertices[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(g.draws[0].vertices[2].color, (Color{0, 0, 1, 1}));
}

TEST_F(Kinds, FillGradientIsLinearBetweenItsPointsAndFlatBeyond) {
    const Fill f = Fill::gradient({0, 0, 0, 1}, {1, 1, 1, 1}, {0.25, 0.5}, {0.75, 0.5});
    EXPECT_FLOAT_EQ(f.at({0.5, 0.9}).r, 0.5f);
    EXPECT_FLOAT_EQ(f.at({0, 0}).r, 0);
    EXPECT_FLOAT_EQ(f.at({1, 1}).r, 1);
    EXPECT_EQ(Fill::solid({0.2f, 0.3f, 0.4f, 1}).at({0.9, 0.1}), (Color{0.2f, 0.3f, 0.4f, 1}));
}

// ---- Sheets

TEST_F(Kinds, TrimmedSheetFrameKeepsItsUntrimmedSizeAndDrawsAtItsPlace) {
    SheetData data;
    data.sheetContentWidth = 80, data.sheetContentHeight = 40;  // the picture is 40 x 20: a half-scale sheet
    data.frames.push_back({0, 0, 20, 20});
    data.frames.push_back({20, 10, 10, 20, 5.0, 0.0, 20.0, 40.0});  // 10 x 20 at (5, 0) inside 20 x 40
    auto sheet = ImageSheet::load(stage, "pic.png", data);
    auto plain = create<Image>(stage, sheet, 1);
    EXPECT_EQ(plain->size(), (Size{20, 20}));
    auto trimmed = create<Image>(stage, sheet, 2);
    EXPECT_EQ(trimmed->size(), (Size{20, 40}));
    const auto d = draw(*trimmed).draws.at(0);
    // Local box -10..10 x -20..20; the rectangle covers x 5..15, y 0..20 of it.
    EXPECT_TRUE(near(at(d.vertices[0]), {-5, -20}));
    EXPECT_TRUE(near(at(d.vertices[2]), {5, 0}));
    EXPECT_FLOAT_EQ(d.vertices[0].u, 0.25f);
    EXPECT_FLOAT_EQ(d.vertices[0].v, 0.25f);
    EXPECT_FLOAT_EQ(d.vertices[2].u, 0.375f);
    EXPECT_FLOAT_EQ(d.vertices[2].v, 0.75f);

    auto doubled = create<Image>(stage, sheet, 2, Size{40, 80});  // a given size scales the trim too
    const auto d2 = draw(*doubled).draws.at(0);
    EXPECT_TRUE(near(at(d2.vertices[0]), {-10, -40}));
    EXPECT_TRUE(near(at(d2.vertices[2]), {10, 0}));
}

TEST_F(Kinds, UniformGridAllowsFractionalFrames) {
    const SheetData grid = gridSheet({1450, 726}, 2, 4, 7);
    ASSERT_EQ(grid.frames.size(), 7u);
    EXPECT_DOUBLE_EQ(grid.frames[0].width, 362.5);
    EXPECT_DOUBLE_EQ(grid.frames[0].height, 363);
    EXPECT_DOUBLE_EQ(grid.frames[5].x, 362.5);  // second row, second column
    EXPECT_DOUBLE_EQ(grid.frames[5].y, 363);
    const ImageSheet sheet(nullptr, grid);
    EXPECT_DOUBLE_EQ(sheet.uv(4).xMax, 1.0);
    EXPECT_EQ(sheet.frame(99).x, grid.frames[6].x);  // clamped
}

// ---- Sprites

class Sprites : public Kinds {
protected:
    std::shared_ptr<ImageSheet> sheet = std::make_shared<ImageSheet>(nullptr, gridSheet({80, 20}, 1, 8, 8));
    struct Log {
        std::vector<std::string> phases;
        std::vector<int> frames;
        std::vector<int> stepsAt;
    };
    Ref<Sprite> make(std::vector<SpriteSequence> seqs, Log& log, int& stepCounter) {
        auto s = create<Sprite>(stage, sheet, std::move(seqs));
        s->addListener([&log, &stepCounter](const SpriteEvent& e) {
            log.phases.push_back(e.phase);
            log.frames.push_back(e.frame);
            log.stepsAt.push_back(stepCounter);
        });
        return s;
    }
    int runSteps(int n, int& counter) {
        for (int i = 0; i < n; ++i) {
            ++counter;
            frames(1);
        }
        return counter;
    }
};

TEST_F(Sprites, PassLastsTimeTimesFrameRateStepsAndEndsOnItsLastFrame) {
    struct Case {
        double time;
        int frameCount;
        int loops;
        int endStep;
    };
    for (const Case c : {Case{500, 5, 1, 30}, Case{1000, 10, 2, 120}, Case{10, 6, 1, 1}, Case{0, 4, 1, 4}}) {
        Log log;
        int steps = 0;
        auto s =
            make({{.name = "a", .start = 2, .count = c.frameCount, .time = c.time, .loopCount = c.loops}}, log, steps);
        runSteps(3, steps);
        EXPECT_TRUE(log.phases.empty()) << "nothing moves before play";
        steps = 0;
        s->play();
        runSteps(c.endStep + 10, steps);
        ASSERT_FALSE(log.phases.empty());
        EXPECT_EQ(log.phases.back(), "ended") << c.time;
        EXPECT_EQ(log.stepsAt.back(), c.endStep) << c.time;
        EXPECT_EQ(std::count(log.phases.begin(), log.phases.end(), "ended"), 1);
        EXPECT_EQ(s->frame(), c.frameCount);
        EXPECT_EQ(s->sheetFrame(), c.frameCount + 1);
        EXPECT_FALSE(s->isPlaying());
        s.remove();
    }
}

TEST_F(Sprites, FramesShareThePassEvenlyAndEndlessLoopsWrap) {
    Log log;
    int steps = 0;
    // Positions as a list, one repeated; 400 ms = 24 steps, 6 a frame.
    auto s = make({{.name = "walk", .frames = {3, 1, 1, 4}, .time = 400, .loopCount = 0}}, log, steps);
    s->play();
    runSteps(50, steps);
    EXPECT_EQ(log.stepsAt, (std::vector<int>{6, 12, 18, 24, 30, 36, 42, 48}));
    EXPECT_EQ(log.frames, (std::vector<int>{2, 3, 4, 1, 2, 3, 4, 1}));
    EXPECT_EQ(std::count(log.phases.begin(), log.phases.end(), "ended"), 0);
    EXPECT_EQ(s->sheetFrame(), 3);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(Sprites, SequenceSelectionPauseAndSetFrame) {
    Log log;
    int steps = 0;
    auto s = make({{.name = "idle", .start = 1, .count = 2, .time = 200, .loopCount = 0},
                   {.name = "run", .frames = {5, 6, 7}, .time = 300, .loopCount = 1}},
                  log, steps);
    EXPECT_EQ(s->sequence(), "idle");
    s->setSequence("nope");  // unknown: nothing changes
    EXPECT_EQ(s->sequence(), "idle");
    s->play();
    runSteps(3, steps);
    s->setSequence("run");  // stops, on the first frame
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->sheetFrame(), 5);
    runSteps(20, steps);
    EXPECT_EQ(s->sheetFrame(), 5);

    // "run" passes in 18 steps, 6 a frame; shown from frame 2, it goes on from that frame's start (step 6).
    s->setFrame(2);
    EXPECT_EQ(s->sheetFrame(), 6);
    log = {};
    steps = 0;
    s->play();
    runSteps(5, steps);  // step 11 of the pass: still frame 2
    s->pause();
    runSteps(30, steps);  // paused: counts nothing
    EXPECT_TRUE(log.phases.empty());
    s->play();
    runSteps(20, steps);
    EXPECT_EQ(log.phases, (std::vector<std::string>{"next", "ended"}));
    EXPECT_EQ(log.stepsAt, (std::vector<int>{36, 42}));  // frame 3 at pass step 12, the end at 18
    EXPECT_EQ(log.frames, (std::vector<int>{3, 3}));
}

TEST_F(Sprites, PlayAfterTheEndStartsOverAndRemovalInsideEndedIsSafe) {
    Log log;
    int steps = 0;
    auto s = make({{.name = "once", .start = 1, .count = 3, .time = 100, .loopCount = 1}}, log, steps);
    s->play();
    runSteps(6, steps);
    ASSERT_EQ(log.phases.back(), "ended");
    s->play();
    EXPECT_EQ(s->frame(), 1);
    const std::size_t listeners = stage.everyFrame.size();
    s->addListener([s](const SpriteEvent& e) {
        if (e.phase == "ended") s.remove();
    });
    runSteps(10, steps);
    EXPECT_FALSE(s.exists());
    EXPECT_EQ(stage.everyFrame.size(), listeners - 1);

    auto t = make({{.name = "loop", .start = 1, .count = 3, .time = 100}}, log, steps);
    t->play();
    EXPECT_EQ(stage.everyFrame.size(), listeners);
    t.remove();  // removal ends its per-frame work
    EXPECT_EQ(stage.everyFrame.size(), listeners - 1);
}

}  // namespace
}  // namespace ost::platform
