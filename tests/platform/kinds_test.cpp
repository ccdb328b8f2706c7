// Display kinds: pictures, sheets, sprites, shapes, meshes, particles and traced outlines, drawn into a recording
// context (no GL) over pictures written to a scratch folder.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/display/headless_textures.hpp"
#include "platform/display/image.hpp"
#include "platform/display/mesh.hpp"
#include "platform/display/outline.hpp"
#include "platform/display/particles.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/sprite.hpp"
#include "platform/display/texture_resource.hpp"
#include "support/recording_draw_context.hpp"
#include "support/temp_dir.hpp"

namespace ost::platform {
namespace {

using ost::test::RecordingDrawContext;

// RGBA pixels of w x h where `opaque(x, y)` says which pixels are solid white; the rest is clear.
template <class F>
std::string pixels(int w, int h, F opaque) {
    // The buffer starts as all zero bytes, so pixels that `opaque` rejects stay clear. Pixels run
    // row by row, four bytes each: in a picture 40 wide, pixel (3, 2) starts at byte (2 * 40 + 3)
    // * 4 = 332.
    std::string rgba(std::size_t(w) * std::size_t(h) * 4, '\0');
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (opaque(x, y))
                for (int c = 0; c < 4; ++c)
                    rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4 + std::size_t(c)] = char(255);
    return rgba;
}

// Returns void because the ASSERT macros leave the function with a plain return. That also lets
// the fixture's constructor call it, since a constructor cannot hold those macros itself. A failed
// assertion ends only this helper and marks the test as failed; the caller goes on.
void writePng(const std::filesystem::path& file, const std::string& rgba, int w, int h) {
    std::filesystem::create_directories(file.parent_path());
    // The surface borrows the string's bytes instead of copying them, so `rgba` must outlive it.
    // The bytes are only read, which is why casting away const is acceptable here. The pitch is w
    // * 4 because the rows are packed without padding.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<char*>(rgba.data()), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    // Frees the surface alone; the pixels belong to the caller's string.
    SDL_FreeSurface(s);
}

// Shared ground for the tests: two pictures on disk, a texture source that reads them and a stage
// that uses it. Sprite tests build on it too, so a change to the pictures or the setup reaches
// them all.
class Kinds : public testing::Test {
protected:
    Kinds() {
        // This folder stays empty, so a lookup of pic.png under Documents has a real folder to
        // search and must still fail.
        std::filesystem::create_directories(root_ / "docs");
        writePng(root_ / "res/pic.png", pixels(40, 20, [](int, int) { return true; }), 40, 20);
        // A ring: opaque between radius 8 and 16 around (20, 20), with one far-off speck.
        writePng(root_ / "res/ring.png",
                 pixels(40, 40,
                        [](int x, int y) {
                            // Measures from the pixel's centre, hence the 0.5. Pixel (28, 20) is
                            // hypot(8.5, 0.5) = 8.51 away and opaque; pixel (27, 20) is 7.52 away
                            // and belongs to the hole.
                            const double d = std::hypot(x + 0.5 - 20, y + 0.5 - 20);
                            return (d >= 8 && d <= 16) || (x == 38 && y == 38);
                        }),
                 40, 40);
        // The order matters: the texture source is built from the folders, and the stage is handed
        // a raw pointer to the texture source.
        folders_ = std::make_unique<Folders>(Folders::Roots{root_ / "res", root_ / "docs", root_ / "tmp"});
        textures_ = std::make_unique<HeadlessTextures>(*folders_);
        stage.setTextures(textures_.get());
    }
    // Renders one object into a fresh context, so each call sees that object's draws alone, with
    // nothing left from an earlier call.
    RecordingDrawContext draw(const Object& o) {
        RecordingDrawContext ctx;
        o.render(ctx);
        return ctx;
    }
    // Runs n steps by calling the per-frame listeners directly, with no real waiting. Tests count
    // time in these steps, 60 to a second: a 500 ms sprite pass ends on step 30.
    void frames(int n) {
        for (int i = 0; i < n; ++i) stage.everyFrame.dispatch(stage.timeMs());
    }

    // Members are destroyed from the bottom up, so the order of these four is a rule to keep: the
    // stage goes first, while the texture source it points to still exists, and the scratch folder
    // goes last.
    ost::test::TempDir root_;
    std::unique_ptr<Folders> folders_;
    std::unique_ptr<HeadlessTextures> textures_;
    Stage stage;
};

// Both axes must differ by less than eps. A NaN coordinate compares false and so counts as not
// near.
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

    // The third path leads to a file that does exist, by climbing out of the resource folder and
    // back in. It must still count as missing, just as the absolute path does.
    for (const char* missing : {"debug/debug.png", "cheat/cheat.png", "../res/pic.png", "/etc/passwd"}) {
        auto img = create<Image>(stage, missing);
        EXPECT_FALSE(img->hasPicture()) << missing;
        EXPECT_EQ(img->size(), (Size{0, 0})) << missing;
        EXPECT_TRUE(draw(*img).draws.empty()) << missing;
        EXPECT_FALSE(pictureExists(stage, missing)) << missing;
    }
    EXPECT_TRUE(pictureExists(stage, "pic.png"));
    EXPECT_FALSE(pictureExists(stage, "pic.png", BaseDir::Documents));
    EXPECT_EQ(textures_->missing().size(), 9u);  // each missing path asked for twice, and the wrong folder once
    EXPECT_EQ(textures_->missing().front(), "debug/debug.png");

    Stage bare;  // no texture source at all: still no error
    auto none = create<Image>(bare, "pic.png");
    EXPECT_EQ(none->size(), (Size{0, 0}));
}

TEST_F(Kinds, PictureDrawsItsQuadWithCornerOffsetsTintAndAlpha) {
    auto img = create<Image>(stage, "pic.png");
    img->x = 100, img->y = 200;
    // Corners are numbered like the vertices: top-left, top-right, bottom-right, bottom-left.
    img->corners[2] = {5, 7};  // bottom-right pulled out
    img->setFillColor({1, 0.5f, 0, 1});
    img->alpha = 0.5;
    const auto ctx = draw(*img);
    ASSERT_EQ(ctx.draws.size(), 1u);
    const auto& d = ctx.draws[0];
    EXPECT_EQ(d.texture, img->texture().get());
    ASSERT_EQ(d.vertices.size(), 4u);
    // The 40 x 20 picture is centred on (100, 200), so it covers 80..120 x 190..210. Only the
    // third corner moves, from (120, 210) by (5, 7) to (125, 217).
    EXPECT_TRUE(near(at(d.vertices[0]), {80, 190}));
    EXPECT_TRUE(near(at(d.vertices[1]), {120, 190}));
    EXPECT_TRUE(near(at(d.vertices[2]), {125, 217}));
    EXPECT_TRUE(near(at(d.vertices[3]), {80, 210}));
    // The object's alpha multiplies the tint's own: 1 * 0.5 = 0.5. The colour channels are left as
    // they are, not multiplied by alpha.
    EXPECT_EQ(d.vertices[0].color, (Color{1, 0.5f, 0, 0.5f}));
    // The pulled corner keeps the picture's own corner as its texture coordinate, so the offset
    // stretches the picture instead of showing more of it.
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
    // Both points are fractions of the box. They lie on a horizontal line, so only x counts: x =
    // 0.5 gives (0.5 - 0.25) / (0.75 - 0.25) = 0.5 whatever y is, while x = 0 and x = 1 lie
    // outside the points and take the end colours.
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
    // Takes a copy, since the context returned by draw() is gone at the end of this statement and
    // a reference into it would dangle.
    const auto d = draw(*trimmed).draws.at(0);
    // Local box -10..10 x -20..20; the rectangle covers x 5..15, y 0..20 of it.
    EXPECT_TRUE(near(at(d.vertices[0]), {-5, -20}));
    // The local box starts at (-10, -20), so the rectangle's far corner is (-10 + 15, -20 + 20) =
    // (5, 0).
    EXPECT_TRUE(near(at(d.vertices[2]), {5, 0}));
    // Texture coordinates divide by the sheet's content size, not by the picture's pixels. Left is
    // 20 / 80 = 0.25, top 10 / 40 = 0.25, right (20 + 10) / 80 = 0.375 and bottom (10 + 20) / 40 =
    // 0.75. Dividing by 40 x 20 would double each of them.
    EXPECT_FLOAT_EQ(d.vertices[0].u, 0.25f);
    EXPECT_FLOAT_EQ(d.vertices[0].v, 0.25f);
    EXPECT_FLOAT_EQ(d.vertices[2].u, 0.375f);
    EXPECT_FLOAT_EQ(d.vertices[2].v, 0.75f);

    // A sprite showing that frame draws it the same way, and follows its frames' sizes.
    auto sprite = create<Sprite>(stage, sheet, std::vector<SpriteSequence>{{.name = "s", .frames = {2, 1}}});
    EXPECT_EQ(sprite->size(), (Size{20, 40}));
    const auto ds = draw(*sprite).draws.at(0);
    EXPECT_EQ(ds.texture, sheet->texture().get());
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(near(at(ds.vertices[i]), at(d.vertices[i])));
        EXPECT_FLOAT_EQ(ds.vertices[i].u, d.vertices[i].u);
    }
    // The argument is a position in the sequence, not a frame of the sheet. Position 2 of {2, 1}
    // is sheet frame 1, which is 20 x 20.
    sprite->setFrame(2);
    EXPECT_EQ(sprite->size(), (Size{20, 20}));

    auto doubled = create<Image>(stage, sheet, 2, Size{40, 80});  // a given size scales the trim too
    // Twice the frame's 20 x 40 size doubles the offset and the rectangle alike: the box is
    // -20..20 x -40..40 and the rectangle covers x 10..30, y 0..40 of it, so it is drawn from
    // (-10, -40) to (10, 0).
    const auto d2 = draw(*doubled).draws.at(0);
    EXPECT_TRUE(near(at(d2.vertices[0]), {-10, -40}));
    EXPECT_TRUE(near(at(d2.vertices[2]), {10, 0}));
}

TEST_F(Kinds, UniformGridAllowsFractionalFrames) {
    // Two rows of four columns, with seven of the eight cells used. A frame is 1450 / 4 = 362.5
    // wide and 726 / 2 = 363 high; rounding the width would shift later columns further with each
    // step.
    const SheetData grid = gridSheet({1450, 726}, 2, 4, 7);
    ASSERT_EQ(grid.frames.size(), 7u);
    EXPECT_DOUBLE_EQ(grid.frames[0].width, 362.5);
    EXPECT_DOUBLE_EQ(grid.frames[0].height, 363);
    EXPECT_DOUBLE_EQ(grid.frames[5].x, 362.5);  // second row, second column
    EXPECT_DOUBLE_EQ(grid.frames[5].y, 363);
    const ImageSheet sheet(nullptr, grid);
    // Here frames count from 1, unlike the indices of `grid.frames`. Frame 4 ends the first row,
    // at 4 * 362.5 = 1450, the full width.
    EXPECT_DOUBLE_EQ(sheet.uv(4).xMax, 1.0);
    EXPECT_EQ(sheet.frame(99).x, grid.frames[6].x);  // clamped
}

// ---- Sprites

class Sprites : public Kinds {
protected:
    // Eight frames of 10 x 20 in one row, with no texture: the sprite tests follow frames and
    // events, not drawn pixels.
    std::shared_ptr<ImageSheet> sheet = std::make_shared<ImageSheet>(nullptr, gridSheet({80, 20}, 1, 8, 8));
    // One entry goes into each list per event, so equal indices belong together: the phase, the
    // sprite's frame and the step count at that moment.
    struct Log {
        std::vector<std::string> phases;
        std::vector<int> frames;
        std::vector<int> stepsAt;
    };
    // The listener keeps references to `log` and `stepCounter`, so both must live for as long as
    // the sprite can still send events.
    Ref<Sprite> make(std::vector<SpriteSequence> seqs, Log& log, int& stepCounter) {
        auto s = create<Sprite>(stage, sheet, std::move(seqs));
        s->addListener(
            [&log, &stepCounter](const SpriteEvent& e) {
                log.phases.push_back(e.phase);
                log.frames.push_back(e.frame);
                log.stepsAt.push_back(stepCounter);
            },
            Owner::forever());
        return s;
    }
    int runSteps(int n, int& counter) {
        for (int i = 0; i < n; ++i) {
            // Counts before dispatching, so an event sent during the first step is logged at step
            // 1, not 0.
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
    // At 60 steps a second, 500 ms is 30 steps and two loops of 1000 ms are 120, though seven
    // frames do not divide 60 evenly. 10 ms is less than one step and still takes one, passing all
    // six frames in it. A time of 0 gives each frame one step, so four frames end on step 4.
    for (const Case c : {Case{500, 5, 1, 30}, Case{1000, 7, 2, 120}, Case{10, 6, 1, 1}, Case{0, 4, 1, 4}}) {
        Log log;
        int steps = 0;
        auto s =
            make({{.name = "a", .start = 2, .count = c.frameCount, .time = c.time, .loopCount = c.loops}}, log, steps);
        runSteps(3, steps);
        EXPECT_TRUE(log.phases.empty()) << "nothing moves before play";
        steps = 0;
        s->play();
        // Runs ten steps past the expected end, so that a late or repeated "ended" would show up
        // in the checks below.
        runSteps(c.endStep + 10, steps);
        ASSERT_FALSE(log.phases.empty());
        EXPECT_EQ(log.phases.back(), "ended") << c.time;
        EXPECT_EQ(log.stepsAt.back(), c.endStep) << c.time;
        EXPECT_EQ(std::count(log.phases.begin(), log.phases.end(), "ended"), 1);
        EXPECT_EQ(s->frame(), c.frameCount);
        // The sequence starts at sheet frame 2, so position n shows sheet frame n + 1: the last of
        // five positions shows 6, and the last of seven shows 8, the end of the sheet.
        EXPECT_EQ(s->sheetFrame(), c.frameCount + 1);
        EXPECT_FALSE(s->isPlaying());
        // Removed before this round's `log` and `steps` go out of scope, as the listener refers to
        // both.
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
    // An event comes with each change of frame. Frame 1 sends none on play, so the first entry is
    // frame 2 at step 6; the wrap back to frame 1 comes at steps 24 and 48. Steps 49 and 50 change
    // nothing.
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
                   {.name = "run", .frames = {5, 6, 7}, .time = 300, .loopCount = 1},
                   {.name = "long", .start = 1, .count = 10},
                   {.name = "odd", .frames = {0, 2, 9, 8}}},
                  log, steps);
    EXPECT_EQ(s->sequence(), "idle");
    s->setSequence("nope");  // unknown: nothing changes
    EXPECT_EQ(s->sequence(), "idle");
    s->setSequence("long");  // ten frames asked of an eight-frame sheet, and two impossible positions
    EXPECT_EQ(s->numFrames(), 8);
    s->setSequence("odd");
    EXPECT_EQ(s->numFrames(), 2);
    s->setSequence("idle");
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
    // Assigning an empty Log clears the same object, so the listener's reference to it stays
    // valid.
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
    // The step counter runs on through the pause while the pass does not. Five steps bring the
    // pass to step 11 and 30 paused ones follow, so the next step is number 5 + 30 + 1 = 36, which
    // is pass step 12. Six more reach pass step 18 at number 42.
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
    // Taken while the sprite is playing, so the count includes its own per-frame listener. The
    // later checks against `listeners - 1` rely on that.
    const std::size_t listeners = stage.everyFrame.size();
    // The sprite is removed from inside its own event, while the stage is still dispatching the
    // step. 100 ms is 6 steps, so the remaining four of the ten steps must run without it.
    s->addListener(
        [s](const SpriteEvent& e) {
            if (e.phase == "ended") s.remove();
        },
        Owner::forever());
    runSteps(10, steps);
    EXPECT_FALSE(s.exists());
    EXPECT_EQ(stage.everyFrame.size(), listeners - 1);

    // Shown from frame 1 again after the end of two passes, it plays both passes again.
    auto twice = make({{.name = "twice", .start = 1, .count = 2, .time = 100, .loopCount = 2}}, log, steps);
    twice->play();
    runSteps(12, steps);
    ASSERT_EQ(log.phases.back(), "ended");
    // Going back to frame 1 after the end must reset the count of finished loops as well as the
    // frame. Each pass is 6 steps, so both end at step 12; with the loop count left over, the end
    // would not come at that step.
    twice->setFrame(1);
    steps = 0;
    twice->play();
    runSteps(20, steps);
    EXPECT_EQ(log.phases.back(), "ended");
    EXPECT_EQ(log.stepsAt.back(), 12);
    twice.remove();

    auto t = make({{.name = "loop", .start = 1, .count = 3, .time = 100}}, log, steps);
    t->play();
    // The two earlier sprites are gone, so the one now playing brings the count back up to
    // `listeners`.
    EXPECT_EQ(stage.everyFrame.size(), listeners);
    t.remove();  // removal ends its per-frame work
    EXPECT_EQ(stage.everyFrame.size(), listeners - 1);
}

// ---- Shapes

// Whether any recorded draw covers the content point.
bool covered(const RecordingDrawContext& ctx, Vec2 p) {
    return std::any_of(ctx.draws.begin(), ctx.draws.end(), [p](const auto& d) { return d.covers(p); });
}

TEST_F(Kinds, ClosedShapesFillAndHitTheirExactOutline) {
    // An L: the top-right quarter of the 100 x 100 box is cut away.
    const std::vector<Vec2> ell{{0, 0}, {50, 0}, {50, 50}, {100, 50}, {100, 100}, {0, 100}};
    struct Case {
        const char* name;
        Ref<Shape> shape;
        Vec2 inside, outsideInBox;
    };
    // Each outside point lies within the shape's box, so a plain box test would wrongly accept it.
    // For the rounded corner the arc is centred on (30, 10), and (48, 28) is 25.5 from there,
    // beyond the radius of 20. In the polygons (25, -25) is vertex space (75, 25), inside the
    // cut-away quarter. The reversed copy shows that the winding does not matter.
    const Case cases[] = {
        {"rounded", create<RoundedRect>(stage, 100, 60, 20), {45, 10}, {48, 28}},
        {"circle", create<Circle>(stage, 30), {0, 29}, {26, 26}},
        {"concave polygon", create<Polygon>(stage, ell), {-25, 40}, {25, -25}},
        {"reversed polygon", create<Polygon>(stage, std::vector<Vec2>(ell.rbegin(), ell.rend())), {25, 25}, {40, -40}},
    };
    for (const auto& c : cases) {
        const auto ctx = draw(*c.shape);
        ASSERT_EQ(ctx.draws.size(), 1u) << c.name;
        EXPECT_EQ(ctx.draws[0].texture, nullptr) << c.name;
        EXPECT_TRUE(covered(ctx, c.inside)) << c.name;
        EXPECT_FALSE(covered(ctx, c.outsideInBox)) << c.name;
        EXPECT_TRUE(c.shape->hitsPoint(c.inside)) << c.name;
        EXPECT_FALSE(c.shape->hitsPoint(c.outsideInBox)) << c.name;
    }
    auto rect = create<Rectangle>(stage, 100, 60);
    EXPECT_TRUE(rect->hitsPoint({49, 29}));  // a rectangle is its box
    EXPECT_TRUE(covered(draw(*rect), {49, 29}));
    // The polygon's box is its vertices' bounds, centred on x, y; a new size scales it.
    EXPECT_EQ(cases[2].shape->size(), (Size{100, 100}));
    cases[2].shape->setSize({200, 100});
    // Width doubles and height stays, so halving x gives the old point: (-75, 40) was (-37.5, 40),
    // inside the L, and (50, -25) was (25, -25), in the cut-away quarter.
    EXPECT_TRUE(cases[2].shape->hitsPoint({-75, 40}));
    EXPECT_FALSE(cases[2].shape->hitsPoint({50, -25}));
}

TEST_F(Kinds, ShapeGradientSpansTheBoxAndStrokeStraddlesTheEdge) {
    auto rect = create<Rectangle>(stage, 100, 40);
    rect->x = 50, rect->y = 20;                                             // box 0..100 x 0..40
    rect->setFillGradient({1, 0, 0, 1}, {0, 0, 1, 1}, {0, 0.5}, {1, 0.5});  // left to right
    rect->alpha = 0.5;
    auto fillOnly = draw(*rect);
    ASSERT_EQ(fillOnly.draws.size(), 1u);
    for (const Vertex& v : fillOnly.draws[0].vertices) {
        // The box is 100 wide from x = 0, so red falls as 1 - x / 100 and blue rises as x / 100.
        // This must hold at whatever vertices the fill is built from.
        EXPECT_FLOAT_EQ(v.color.r, 1 - v.x / 100) << v.x;
        EXPECT_FLOAT_EQ(v.color.b, v.x / 100) << v.x;
        EXPECT_FLOAT_EQ(v.color.a, 0.5f);
    }

    rect->strokeWidth = 4;
    rect->setStrokeColor({0, 1, 0, 1});
    const auto stroked = draw(*rect);
    ASSERT_EQ(stroked.draws.size(), 2u);  // the fill, then the stroke over it
    const auto& stroke = stroked.draws[1];
    // A width of 4 puts 2 on each side of the edge. So 1.5 below the top edge and 1.5 left of the
    // left edge are covered, while y = 42.5 is past the bottom edge's outer limit of 42.
    EXPECT_TRUE(stroke.covers({50, 1.5}));
    EXPECT_TRUE(stroke.covers({-1.5, 20}));
    EXPECT_FALSE(stroke.covers({50, 20}));
    EXPECT_FALSE(stroke.covers({50, 42.5}));
    EXPECT_EQ(stroke.vertices[0].color, (Color{0, 1, 0, 0.5f}));

    rect->fill = Fill::solid({1, 1, 1, 0});  // a clear fill draws the stroke alone
    EXPECT_EQ(draw(*rect).draws.size(), 1u);
}

// A shape keeps its triangles between frames: after each change it must draw exactly what a new shape made with the
// change from the start draws.
TEST_F(Kinds, ShapeDrawsAnewAfterEveryChangeOfWhatItIsMadeFrom) {
    // Compares positions and colours exactly, with no tolerance: equal input through the same code
    // must give equal numbers. Textures, texture coordinates and blend modes are not compared.
    const auto sameDraws = [](const RecordingDrawContext& a, const RecordingDrawContext& b) {
        if (a.draws.size() != b.draws.size()) return false;
        for (std::size_t i = 0; i < a.draws.size(); ++i) {
            const auto &x = a.draws[i], &y = b.draws[i];
            if (x.indices != y.indices || x.vertices.size() != y.vertices.size()) return false;
            for (std::size_t v = 0; v < x.vertices.size(); ++v)
                if (x.vertices[v].x != y.vertices[v].x || x.vertices[v].y != y.vertices[v].y ||
                    !(x.vertices[v].color == y.vertices[v].color))
                    return false;
        }
        return true;
    };
    const std::vector<Vec2> tri{{0, 0}, {40, 0}, {0, 30}}, notch{{0, 0}, {40, 0}, {15, 12}, {0, 30}};  // the same box
    struct Case {
        const char* name;
        std::function<Ref<Shape>()> make;
        std::function<void(Shape&)> change;
    };
    const Case cases[] = {
        {"circle resized", [&] { return create<Circle>(stage, 20); },
         [](Shape& s) {
             s.setSize({60, 24});
         }},
        {"corner radius", [&] { return create<RoundedRect>(stage, 80, 40, 4); },
         [](Shape& s) { static_cast<RoundedRect&>(s).cornerRadius = 15; }},
        {"new vertices", [&] { return create<Polygon>(stage, tri); },
         [&](Shape& s) { static_cast<Polygon&>(s).setVertices(notch); }},
        {"anchor", [&] { return create<Rectangle>(stage, 50, 20); }, [](Shape& s) { s.anchorX = 0; }},
        {"fill", [&] { return create<Circle>(stage, 20); },
         [](Shape& s) {
             s.setFillGradient({1, 0, 0, 1}, {0, 0, 1, 1});
         }},
        {"stroke", [&] { return create<Circle>(stage, 20); },
         [](Shape& s) {
             s.strokeWidth = 3, s.setStrokeColor({0, 0, 1, 1});
         }},
        {"moved and faded", [&] { return create<Circle>(stage, 20); },
         [](Shape& s) { s.x = 30, s.rotation = 20, s.alpha = 0.5; }},
    };
    for (const auto& c : cases) {
        auto shape = c.make();
        shape->setFillColor({1, 0, 0, 1});
        // This first draw gives the shape triangles to keep. Without it the later draw would build
        // them for the first time, and stale ones could not be noticed.
        const auto before = draw(*shape);
        c.change(*shape);
        auto fresh = c.make();
        fresh->setFillColor({1, 0, 0, 1});
        c.change(*fresh);
        const auto after = draw(*shape);
        // Guards the test itself: a change that altered nothing in the draws would make the
        // comparison with the fresh shape pass without proving anything.
        EXPECT_FALSE(sameDraws(before, after)) << c.name;
        EXPECT_TRUE(sameDraws(after, draw(*fresh))) << c.name;
    }
}

TEST_F(Kinds, LineStandsAtItsFirstPointAndHitsWithinItsWidth) {
    auto line = create<Line>(stage, Vec2{10, 10}, Vec2{110, 10});
    line->strokeWidth = 6;
    line->append({110, 60});
    EXPECT_EQ(line->x, 10);
    EXPECT_EQ(line->y, 10);
    // The points span 100 x 50, and half the stroke's width of 6 is added on every side, giving
    // 106 x 56.
    EXPECT_EQ(line->size(), (Size{106, 56}));
    const auto ctx = draw(*line);
    ASSERT_EQ(ctx.draws.size(), 1u);
    // The stroke reaches 3 to each side of the points. The first leg covers y 7..13, the second x
    // 107..113, and (112.5, 8) lies in the outer corner where they join.
    for (const Vec2 p : {Vec2{60, 12.5}, Vec2{107.5, 40}, Vec2{112.5, 8}})  // both legs and the outer corner
        EXPECT_TRUE(ctx.draws[0].covers(p)) << p.x << "," << p.y;
    EXPECT_FALSE(ctx.draws[0].covers({60, 14}));
    EXPECT_FALSE(ctx.draws[0].covers({60, 40}));  // the inside of the bend stays empty
    EXPECT_TRUE(line->hitsPoint({60, 12.9}));
    EXPECT_FALSE(line->hitsPoint({60, 13.1}));
    line->anchorX = 0;  // anchors do not move a line
    EXPECT_TRUE(line->hitsPoint({60, 12.9}));
}

TEST(Triangulation, CoversEachPolygonOnceWithoutLeavingIt) {
    const std::vector<std::vector<Vec2>> polygons = {
        {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
        {{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}},                      // a deep notch
        {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {0, 3}},  // a C, clockwise
        {{0, 0}, {3, 0}, {6, 0}, {6, 3}, {0, 3}},                          // a flat vertex on an edge
    };
    for (const auto& p : polygons) {
        const auto tris = triangulatePolygon(p);
        // A simple polygon of n vertices splits into n - 2 triangles: the eight-cornered C gives
        // six, or 18 indices. The loop below reads indices in threes, so a wrong count must stop
        // the test here.
        ASSERT_EQ(tris.size(), 3 * (p.size() - 2));
        double area = 0, polyArea = 0;
        for (std::size_t t = 0; t < tris.size(); t += 3) {
            const Vec2 a = p[tris[t]], b = p[tris[t + 1]], c = p[tris[t + 2]];
            area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
            // Tests the triangle's centroid. A triangle laid across a notch can have all three
            // corners on the polygon and still have its middle outside.
            EXPECT_TRUE(polygonContains(p, (a + b + c) * (1.0 / 3))) << "a triangle outside the polygon";
        }
        // Shoelace sum in which j trails i by one and starts at the last vertex, so the closing
        // edge is counted too. Its sign depends on the winding, hence the absolute value below.
        // The notched polygon gives 100 - 40 = 60.
        for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
            polyArea += (p[j].x * p[i].y - p[i].x * p[j].y) / 2;
        EXPECT_NEAR(area, std::abs(polyArea), 1e-9);  // no overlap, no gap
    }
    EXPECT_TRUE(triangulatePolygon({{0, 0}, {1, 1}}).empty());
}

// ---- Meshes

TEST_F(Kinds, MeshDrawsItsTrianglesWithThePictureTintAndBlend) {
    auto mesh =
        create<Mesh>(stage, "pic.png", BaseDir::Resource, std::vector<Vec2>{{0, 0}, {40, 0}, {40, 20}, {0, 20}},
                     std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}}, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 0, 3, 9});
    mesh->x = 100;
    mesh->setFillColor({0.5f, 1, 1, 1});
    mesh->blendMode = BlendMode::Screen;
    EXPECT_EQ(mesh->size(), (Size{40, 20}));
    const auto ctx = draw(*mesh);
    ASSERT_EQ(ctx.draws.size(), 1u);
    const auto& d = ctx.draws[0];
    EXPECT_EQ(d.texture, mesh->texture().get());
    EXPECT_NE(d.texture, nullptr);
    EXPECT_EQ(d.blend, BlendMode::Screen);
    EXPECT_EQ(d.indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));  // the triangle naming vertex 9 is dropped
    EXPECT_TRUE(near(at(d.vertices[2]), {140, 20}));                       // the anchor does not move vertices
    EXPECT_FLOAT_EQ(d.vertices[2].u, 1);
    EXPECT_FLOAT_EQ(d.vertices[3].u, 0);  // a missing uv reads as 0
    EXPECT_EQ(d.vertices[1].color, (Color{0.5f, 1, 1, 1}));
    // The mesh covers 100..140 x 0..20. Were it centred on its x like a picture, it would cover
    // 80..120 instead, and both of these answers would be reversed.
    EXPECT_TRUE(mesh->hitsPoint({130, 5}));
    EXPECT_FALSE(mesh->hitsPoint({99, 5}));

    // Both remaining triangles name vertex 2 or higher, which no longer exists. The mesh must
    // leave them out of the drawing yet keep the full index list, or the next setVertices could
    // not bring them back.
    mesh->setVertices({{0, 0}, {10, 0}});  // too few now: nothing left to draw
    EXPECT_TRUE(draw(*mesh).draws.empty());
    mesh->setVertices({{0, 0}, {40, 0}, {40, 20}, {0, 20}});  // the triangles come back with their vertices
    EXPECT_EQ(draw(*mesh).draws.at(0).triangles(), 2u);
    auto missing = create<Mesh>(stage, "absent.png", BaseDir::Resource, std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}},
                                std::vector<Vec2>{}, std::vector<std::uint32_t>{0, 1, 2});
    EXPECT_TRUE(draw(*missing).draws.empty());
}

// ---- Particles

TEST_F(Kinds, EmitterFromJsonEmitsMovesFadesAndRunsOut) {
    // The particle limit is given as text on purpose and must be read as the number 8. In steps, a
    // life of 0.5 s is 30 and the duration of 0.25 s is 15. Speed 120 is 2 units a step, and with
    // y pointing down an angle of -90 flies up.
    const auto def = parseJson(R"({"maxParticles": "8", "lifespan": 0.5, "speed": 120, "angle": -90,
        "duration": 0.25, "startSize": 10, "endSize": 2, "startColor": {"r": 1, "g": 0.5, "b": 0, "a": 1},
        "endColor": {"a": 0}, "additive": true, "texture": "pic.png"})");
    ASSERT_TRUE(def);
    // Counted before the emitter exists, so returning to this number means that it has left
    // nothing behind on the stage.
    const std::size_t before = stage.everyFrame.size();
    auto emitter = create<ParticleEmitter>(stage, *def);
    emitter->x = 300, emitter->y = 300;
    EXPECT_EQ(emitter->state(), ParticleEmitter::State::Playing);
    EXPECT_EQ(emitter->blendMode, BlendMode::Add);
    frames(6);
    const int alive = emitter->liveParticles();
    EXPECT_GT(alive, 0);
    EXPECT_LE(alive, 8);
    EXPECT_LT(emitter->localBounds().center().y, -3);  // flying up from the emitter
    const auto ctx = draw(*emitter);
    ASSERT_EQ(ctx.draws.size(), 1u);  // every particle in one batch
    EXPECT_EQ(ctx.draws[0].triangles(), std::size_t(2 * alive));
    EXPECT_NE(ctx.draws[0].texture, nullptr);
    // The same limit as the local check, now in content space: 300 - 3 = 297.
    EXPECT_LT(ctx.draws[0].bounds().center().y, 297);

    emitter->pause();
    const Rect frozen = emitter->localBounds();
    frames(30);
    EXPECT_EQ(emitter->localBounds(), frozen);
    emitter->start();
    // Six of the 15 emitting steps were used before the pause, so at most 9 remain, followed by 30
    // steps of life for the last particle: 39 in all, well within 60.
    frames(60);  // the quarter-second duration and the half-second life are over
    EXPECT_EQ(emitter->liveParticles(), 0);
    EXPECT_EQ(emitter->state(), ParticleEmitter::State::Stopped);
    EXPECT_EQ(stage.everyFrame.size(), before);  // an idle emitter costs no frame work

    emitter->start();
    frames(1);
    EXPECT_EQ(emitter->liveParticles(), 1);
    emitter->stop();
    // Longer than the 30 steps of one life, so even a particle still flying when stop() was called
    // has run out.
    frames(40);
    EXPECT_EQ(emitter->liveParticles(), 0);
    emitter->start();
    emitter.remove();  // removal ends its frame work
    EXPECT_EQ(stage.everyFrame.size(), before);
}

// ---- Outlines

TEST_F(Kinds, OutlineFollowsTheLargestOpaqueRegionsOuterEdge) {
    // The second argument sets how coarse the outline is; 0 keeps the most detail. Points are
    // measured from the picture's centre, so pixel position (20, 20) of the 40 x 40 ring becomes
    // (0, 0).
    const auto fine = traceOutline(stage, 0, "ring.png");
    const auto coarse = traceOutline(stage, 2, "ring.png");
    ASSERT_GE(coarse.size(), 3u);
    EXPECT_LT(coarse.size(), fine.size());
    for (const auto* outline : {&fine, &coarse}) {
        EXPECT_TRUE(polygonContains(*outline, {0, 0})) << "the hole is inside the outer edge";
        EXPECT_TRUE(polygonContains(*outline, {0, -14}));
        EXPECT_FALSE(polygonContains(*outline, {0, -18})) << "beyond the ring";
        EXPECT_FALSE(polygonContains(*outline, {18.5, 18.5})) << "the lone speck is left out";
        // Opaque pixel centres lie within 16 and a pixel's corner is at most 0.71 further out, so
        // an exact edge stays under 16.71. The limit of 17.5 leaves some room for the coarse
        // outline.
        for (const Vec2 v : *outline) EXPECT_LE(v.length(), 17.5);
    }
    // Clockwise on screen (y down): positive shoelace sum.
    double area = 0;
    for (std::size_t i = 0, j = fine.size() - 1; i < fine.size(); j = i++)
        area += fine[j].x * fine[i].y - fine[i].x * fine[j].y;
    EXPECT_GT(area, 0);

    EXPECT_TRUE(traceOutline(pixels(4, 4, [](int, int) { return false; }), 4, 4, 0).empty());
    EXPECT_TRUE(traceOutline(stage, 2, "absent.png").empty());
    const auto square = traceOutline(pixels(3, 2, [](int, int) { return true; }), 3, 2, 0);
    // Edge points along a straight side are merged, leaving the four corners at half of 3 and half
    // of 2 from the centre. The comparison also fixes the starting corner, top-left, and the
    // clockwise order.
    EXPECT_EQ(square, (std::vector<Vec2>{{-1.5, -1}, {1.5, -1}, {1.5, 1}, {-1.5, 1}}));

    auto img = create<Image>(stage, "ring.png", Size{80, 80});  // twice the picture's size
    // The outline is in the picture's natural units and must be scaled with the image. At double
    // size (0, -28) is outline point (0, -14), on the ring, and (37, 37) is (18.5, 18.5), where
    // the left-out speck lies.
    img->hitShape = coarse;
    EXPECT_TRUE(img->hitsPoint({0, -28}));
    EXPECT_FALSE(img->hitsPoint({37, 37}));  // inside the box, outside the drawn ring
}

// ---- Preloaded textures

TEST_F(Kinds, TextureResourceKeepsItsTextureForLaterPicturesUntilReleased) {
    TextureResource res(textures_.get(), "pic.png");
    EXPECT_FALSE(res.isLoaded());
    EXPECT_TRUE(res.preload());
    EXPECT_EQ(textures_->decodes(), 1);
    {
        auto img = create<Image>(stage, res.filename(), res.baseDir());
        EXPECT_EQ(img->texture(), res.texture());
        img.remove();
        // The picture must be fully gone after this block, so that `res` is the one thing keeping
        // the texture. If the picture still held it, the decode count after release() would stay
        // at 1.
        stage.endFrame();
    }
    EXPECT_EQ(textures_->decodes(), 1);  // shared, not decoded again
    res.release();
    EXPECT_FALSE(res.isLoaded());
    EXPECT_TRUE(create<Image>(stage, "pic.png")->hasPicture());
    EXPECT_EQ(textures_->decodes(), 2);  // released: nothing held it any more

    TextureResource missing(textures_.get(), "absent.png", BaseDir::Documents);
    EXPECT_FALSE(missing.preload());
    EXPECT_EQ(missing.texture(), nullptr);
    // With no texture source, preloading reports failure through its result, as it does for an
    // absent file.
    EXPECT_FALSE(TextureResource(nullptr, "pic.png").preload());
}

}  // namespace
}  // namespace ost::platform
