/*
 * Checks the skeleton code from parsing to drawing, against one small figure written to a
 * temporary folder. A source names the JSON and carries a callback that reads the atlas; the cache
 * turns it into shared data, which a bare Skeleton or a SkeletonView on a stage then poses.
 * Expected numbers are worked out by hand from the figure's JSON, so changing a bone, key or
 * region there shifts results in many tests. Views move by explicit seconds through show, or after
 * play by millisecond stamps dispatched to the stage's frame signal, and drawing is caught by a
 * recording context. The last two tests feed atlas text to the parser directly, without files or a
 * stage.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/skeleton/skeleton_view.hpp"
#include "support/recording_draw_context.hpp"
#include "support/temp_dir.hpp"

namespace ost::platform {

namespace {

// Hands out one texture per path and counts the loads.
class FakeTextures : public TextureSource {
public:
    // The count goes up even when the texture is already known, so a count of 1 proves that the
    // caller asked once. The folder is ignored: the same path in two folders gives one texture.
    TexturePtr load(std::string_view path, BaseDir) override {
        ++loads[std::string(path)];
        auto& t = byPath_[std::string(path)];
        // The size matches the 64 x 64 page of the test atlas, and the path becomes the key that
        // the drawing test compares.
        if (!t) t = std::make_shared<Texture>(0, 64, 64, std::string(path));
        return t;
    }
    // Unlike load, this makes a new texture at each call and counts nothing.
    TexturePtr fromPixels(const std::uint8_t*, int w, int h, std::string key) override {
        return std::make_shared<Texture>(0, w, h, std::move(key));
    }
    bool readPixels(std::string_view, BaseDir, std::string&, int&, int&) override { return false; }
    std::map<std::string, int> loads;

private:
    std::map<std::string, TexturePtr> byPath_;
};

// On the 64 x 64 page "body" takes u 0 to 0.5, "arm" u 0.5 to 1, and "head_tou1" v 0.5 to 1. The
// skin and clipping tests check vertices against these fractions.
constexpr const char* kAtlas = R"(# the figure
page 64 64 figure.png
region 0 0 32 32 body
region 32 0 32 32 arm
region 0 32 32 32 head_tou1
)";

// A body with an arm that its parent turns a quarter and doubles; a head that only the skin "tou1" has.
constexpr const char* kFigure = R"({
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 10},
    {"name": "arm", "parent": "body", "x": 20, "rotation": 90, "scaleX": 2, "scaleY": 2}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "arm", "bone": "arm", "attachment": "arm"},
    {"name": "head", "bone": "body", "attachment": "head"}
  ],
  "skins": [
    {"name": "default", "attachments": {
      "body": {"body": {"width": 20, "height": 40}},
      "arm": {"arm": {"width": 10, "height": 10}, "arm2": {"path": "arm", "width": 10, "height": 20}}
    }},
    {"name": "tou1", "attachments": {"head": {"head": {"path": "head_tou1", "y": 30, "width": 16, "height": 16}}}}
  ],
  "animations": {
    "Idle": {
      "bones": {
        "body": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]},
        "arm": {"rotate": [{"time": 0, "angle": 0, "curve": "stepped"}, {"time": 1, "angle": 30}],
                "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 10, "y": 0}],
                "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 2, "y": 1}]}
      },
      "slots": {
        "body": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "000000ff"}]},
        "arm": {"attachment": [{"time": 0.5, "name": "arm2"}]}
      }
    },
    "Sway": {"bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 1.5, "angle": 30}]}}},
    "Hold": {"bones": {"body": {"rotate": [{"time": 0, "angle": 40}, {"time": 2, "angle": 40}]}}}
  }
})";

// Owns the folders, textures, stage and cache of one test. GoogleTest builds a new fixture for
// each test, so cache counts and atlas reads start from zero.
class SkeletonTest : public ::testing::Test {
protected:
    // The three paths stand in the order resource, documents, temporary; tests that write to "res"
    // or "docs" read back through the matching BaseDir. Both figure files are on disk before a
    // test body can ask the cache for them.
    SkeletonTest() : folders_({dir_ / "res", dir_ / "docs", dir_ / "tmp"}) {
        for (const char* d : {"res", "docs", "tmp"}) std::filesystem::create_directories(dir_ / d);
        writeFile("res/figure.json", kFigure);
        writeFile("res/figure.atlas", kAtlas);
        stage_.setTextures(&textures_);
    }
    // The parent folder is made first because an output stream does not create folders. The stream
    // is a temporary, so the text is flushed and closed when the statement ends, and a read right
    // after sees all of it.
    void writeFile(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((dir_ / relative).parent_path());
        std::ofstream(dir_ / relative) << text;
    }
    // Describes a read at scale 1 with no JSON text in hand. Whatever JSON and folder are asked
    // for, the atlas is figure.atlas from the resource folder, so a test skeleton can use that
    // atlas's regions.
    SkeletonSource source(const std::string& json = "figure.json", BaseDir folder = BaseDir::Resource) {
        return {json, folder, std::nullopt, 1, [this] {
                    // Counts runs of the callback, which shows whether a read parsed or was served
                    // from the cache.
                    ++atlasReads_;
                    return readAtlasFile(folders_, "figure.atlas", BaseDir::Resource, pagesIn(textures_, "", {}));
                }};
    }
    Ref<SkeletonView> newView(const std::string& json = "figure.json") {
        return create<SkeletonView>(stage_, cache_, source(json));
    }
    // The name must be one of the skeleton's bones, as the index found is used unchecked. Bones
    // keep the order of the JSON: 0 root, 1 body, 2 arm.
    static const Bone& bone(SkeletonView& v, const char* name) {
        return v.skeleton().bones()[std::size_t(v.skeleton().data()->findBone(name))];
    }

    // The declaration order matters: folders_ is built from dir_ and cache_ from folders_. Members
    // are destroyed in reverse, so textures_ outlives the stage that holds a pointer to it, and
    // the temporary folder goes last.
    ost::test::TempDir dir_;
    Folders folders_;
    FakeTextures textures_;
    Stage stage_;
    std::shared_ptr<SkeletonCache> cache_ = std::make_shared<SkeletonCache>(folders_);
    int atlasReads_ = 0;
};

// The tolerance leaves room for rounding in the sines and cosines of the turns.
void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
}

TEST_F(SkeletonTest, ChildBonesFollowTheirParentsRotationAndScale) {
    Skeleton s(cache_->readSkeletonData(source()));
    s.updateWorldTransform();
    // A reference, so the checks after the second update see the new transform without fetching
    // the bone again.
    const auto& arm = s.bones()[2];
    expectNear(arm.world.apply(Vec2{0, 0}), {20, 10});
    expectNear(arm.world.apply(Vec2{1, 0}), {20, 12});  // doubled, then turned a quarter counter-clockwise
    s.bones()[1].rotation = 90;                         // turning the body carries the arm round it
    // Setting a bone's rotation changes its local pose; the world transforms follow here. The
    // arm's offset (20, 0) turns to (0, 20), and the body's y of 10 brings it to (0, 30).
    s.updateWorldTransform();
    expectNear(arm.world.apply(Vec2{0, 0}), {0, 30});
    std::vector<float> corners;
    computeWorldVertices(*s.slots()[1].attachment, arm, corners);
    ASSERT_EQ(corners.size(), 8u);
    // Doubling gives (-10, -10), the two quarter turns give (10, 10), and the arm's origin (0, 30)
    // is added.
    expectNear({corners[0], corners[1]}, {10, 40});  // bottom-left corner (-5, -5), doubled and turned twice
}

// Keys are relative to the setup pose: angles and offsets are added, scales multiplied. At 0.25 s
// the arm's x is 20 + 2.5 = 22.5 and its scaleX 2 * 1.25 = 2.5. The attachment stays "arm" until
// its key at 0.5 s, and that exact time already gives "arm2".
TEST_F(SkeletonTest, TimelinesInterpolateHoldAndSwitch) {
    struct Case {
        double time, body, arm, armX, armScaleX, red;
        const char* armAttachment;
    };
    const Case cases[] = {
        {0, 0, 90, 20, 2, 1, "arm"},    {0.25, 22.5, 90, 22.5, 2.5, 0.75, "arm"}, {0.5, 45, 90, 25, 3, 0.5, "arm2"},
        {1, 90, 120, 30, 4, 0, "arm2"}, {3, 90, 120, 30, 4, 0, "arm2"},  // past the last key the last holds
    };
    const auto data = cache_->readSkeletonData(source());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        // A new skeleton for each time, so that nothing applied for an earlier case, such as a
        // switched attachment, carries over.
        Skeleton s(data);
        applyAnimation(*data->findAnimation("Idle"), s, c.time, 1);
        EXPECT_NEAR(s.bones()[1].rotation, c.body, 1e-9);
        EXPECT_NEAR(s.bones()[2].rotation, c.arm, 1e-9);  // stepped: 90 until the next key
        EXPECT_NEAR(s.bones()[2].x, c.armX, 1e-9);
        EXPECT_NEAR(s.bones()[2].scaleX, c.armScaleX, 1e-9);
        EXPECT_NEAR(s.slots()[0].color.r, c.red, 1e-6);
        ASSERT_NE(s.slots()[1].attachment, nullptr);
        EXPECT_EQ(s.slots()[1].attachment->name, c.armAttachment);
    }
}

TEST_F(SkeletonTest, OneLongStepWrapsALoopAndEndsAOneShot) {
    auto view = newView();
    int completions = 0;
    view->completed().add(
        [&](const TrackEvent& e) {
            EXPECT_EQ(e.animation, "Sway");
            ++completions;
        },
        Owner::forever());
    view->setAnimation(0, "Sway", true);
    view->show();  // 200 s: 133 passes of 1.5 s and a third of the next
    EXPECT_NEAR(bone(*view, "body").rotation, 10, 1e-6);
    // One step reports one completion, however many passes it covers.
    EXPECT_EQ(completions, 1);

    view->setAnimation(0, "Sway", false);
    view->show();
    // The one-shot stops at its last key, 30 degrees, instead of wrapping, and this same step
    // reports its end.
    EXPECT_NEAR(bone(*view, "body").rotation, 30, 1e-9);
    view->show(1);  // a one-shot reports its end once
    EXPECT_EQ(completions, 2);
    view->show(0);
    EXPECT_EQ(completions, 2);
}

TEST_F(SkeletonTest, SettingAnAnimationMixesFromTheCurrentOne) {
    auto view = newView();
    // The mix time belongs to the direction Idle to Hold; the way back has none, which the end of
    // this test relies on.
    view->state().mixes().setMix("Idle", "Hold", 0.5);
    view->setAnimation(0, "Idle", true);
    view->show(0);
    view->setAnimation(0, "Hold", true);
    // The old animation keeps running during the mix: 0.25 s of 0.5 s is half, so 22.5 + (40 -
    // 22.5) * 0.5 = 31.25.
    view->show(0.25);  // Idle at 0.25 turns the body 22.5, Hold 40, half-way through the mix
    EXPECT_NEAR(bone(*view, "body").rotation, 31.25, 1e-9);
    view->show(0.25);
    EXPECT_NEAR(bone(*view, "body").rotation, 40, 1e-9);
    // Once the mix time has passed, the track lets go of the animation it came from.
    EXPECT_EQ(view->state().current(0)->mixingFrom, nullptr);

    view->setAnimation(0, "Idle", true);  // without a mix time the change is immediate
    view->show(0.25);
    EXPECT_NEAR(bone(*view, "body").rotation, 22.5, 1e-9);
}

TEST_F(SkeletonTest, ShowDrawsThePoseAndGivesItsBounds) {
    auto view = newView();
    // The position moves what is drawn but not localBounds, which stays in the view's own
    // coordinates.
    view->x = 100, view->y = 100;
    EXPECT_EQ(view->width(), 0);  // nothing is drawn before show or play
    view->show(0);
    // The body is 20 x 40 about (0, 10) and the arm 20 x 20 about (20, 10), y flipped for the screen.
    EXPECT_EQ(view->localBounds(), (Rect{-10, -30, 30, 10}));
    EXPECT_EQ(view->size(), (Size{40, 40}));

    ost::test::RecordingDrawContext ctx;
    view->render(ctx);
    ASSERT_EQ(ctx.draws.size(), 1u);  // one page, one tint, one blend mode: one batch
    EXPECT_EQ(ctx.draws[0].triangles(), 4u);
    EXPECT_EQ(ctx.draws[0].texture->key(), "figure.png");
    // Screen (100, 80) is 20 above the view's origin, so skeleton point (0, 20), inside the body.
    // (125, 95) is (25, 5), inside the arm; (125, 75) is (25, 25), past the arm's top at 20.
    EXPECT_TRUE(ctx.draws[0].covers({100, 80}));   // the body
    EXPECT_TRUE(ctx.draws[0].covers({125, 95}));   // the arm
    EXPECT_FALSE(ctx.draws[0].covers({125, 75}));  // above the arm, beside the body

    ost::test::RecordingDrawContext away;
    // The figure covers 90 to 130 across and 70 to 110 down, far from this visible area.
    away.visible = {500, 500, 600, 600};
    view->render(away);
    EXPECT_TRUE(away.draws.empty());  // off screen nothing is drawn
}

TEST_F(SkeletonTest, BatchesSplitOnTintAndLockColorDropsColourButNotAlpha) {
    auto view = newView();
    // These are the setup colours in the parsed data, not the live slots, so they must be changed
    // before show, which takes them into the batches.
    auto& slots = view->skeleton().data()->slots;
    slots[1].color = {1, 0, 0, 1};  // the arm red
    slots[0].color = {1, 1, 1, 0.5};
    view->show(0);
    ASSERT_EQ(view->batches().size(), 2u);
    // The batch tint has its alpha multiplied in: white at alpha 0.5 becomes 0.5 in all four
    // channels.
    EXPECT_EQ(view->batches()[0].tint, (Color{0.5f, 0.5f, 0.5f, 0.5f}));

    // The lock acts in render: the batches built by show stay split, and the drawn colours turn
    // white with their alpha kept.
    view->lockColor = true;
    ost::test::RecordingDrawContext ctx;
    view->render(ctx);
    ASSERT_EQ(ctx.draws.size(), 2u);  // still two runs
    EXPECT_EQ(ctx.draws[0].vertices[0].color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(ctx.draws[1].vertices[0].color, (Color{1, 1, 1, 1}));
}

TEST_F(SkeletonTest, ASkinSetAfterTheSetupPoseShowsAtOnce) {
    auto view = newView();
    view->setAnimation(0, "Idle", true);
    view->show(0);
    EXPECT_EQ(view->batches()[0].vertices.size(), 8u);  // body and arm: the default skin has no head
    // No show follows: setSkin itself must rebuild the batches. The head adds a third quad, 8 + 4
    // = 12 vertices, still in one batch because it shares page and tint.
    view->setSkin("tou1");
    ASSERT_EQ(view->batches().size(), 1u);
    ASSERT_EQ(view->batches()[0].vertices.size(), 12u);
    EXPECT_FLOAT_EQ(view->batches()[0].vertices[8].v, 1.f);  // the head's region, bottom row of the page
    EXPECT_THROW(view->setSkin("tou9"), SkeletonError);
    EXPECT_THROW(view->setAnimation(0, "Run", true), SkeletonError);
}

// The clip area spans x 0 to 50 and ends with "pic", which reaches from -20 to 20 and so keeps its
// right half. "after" lies at 80 to 120, outside the area, and would vanish if clipping ran on.
TEST_F(SkeletonTest, ClippingCutsTheSlotsUpToItsEndSlot) {
    writeFile("res/clip.json", R"({
      "bones": [{"name": "root"}],
      "slots": [{"name": "clip", "bone": "root", "attachment": "clip"},
                {"name": "pic", "bone": "root", "attachment": "pic"},
                {"name": "after", "bone": "root", "attachment": "after"},
                {"name": "tri", "bone": "root", "attachment": "tri"},
                {"name": "dot", "bone": "root", "attachment": "dot"}],
      "skins": [{"name": "default", "attachments": {
        "clip": {"clip": {"type": "clipping", "end": "pic", "vertices": [0, -50, 0, 50, 50, 50, 50, -50]}},
        "pic": {"pic": {"path": "body", "width": 40, "height": 40}},
        "after": {"after": {"path": "body", "x": 100, "width": 40, "height": 40}},
        "tri": {"tri": {"type": "mesh", "path": "arm", "vertices": [200, 0, 240, 0, 200, -40],
                        "uvs": [0, 1, 1, 1, 0, 0], "triangles": [0, 1, 2]}},
        "dot": {"dot": {"type": "point"}}
      }}]
    })");
    auto view = newView("clip.json");
    view->show(0);
    ost::test::RecordingDrawContext ctx;
    view->render(ctx);
    ASSERT_EQ(ctx.draws.size(), 1u);
    const auto& d = ctx.draws[0];
    EXPECT_FALSE(d.covers({-5, 0}));  // the left half of "pic" is cut away
    EXPECT_TRUE(d.covers({5, 0}));
    EXPECT_TRUE(d.covers({85, 0}));   // "after" follows the end slot: whole
    EXPECT_TRUE(d.covers({205, 5}));  // the mesh, flipped: its point (200, -40) lies at y 40
    EXPECT_FALSE(d.covers({205, -5}));
    // The point attachment in the last slot draws nothing, so the last vertex is the mesh's third.
    // Its u of 0 maps to the region's left edge, 32 / 64 = 0.5.
    EXPECT_NEAR(d.vertices.back().u, 0.5, 1e-6);  // the mesh's uvs map into the region "arm"
}

TEST_F(SkeletonTest, PlayStepsWithTheFrameClockAndSpeedUntilPaused) {
    auto view = newView();
    int completions = 0;
    view->completed().add([&](const TrackEvent&) { ++completions; }, Owner::forever());
    view->setAnimation(0, "Sway", true);
    view->play();
    EXPECT_GT(view->height(), 0);                                                // posed at once
    // The first dispatch just sets the starting time, so 41 dispatches make 40 steps of 0.1 s.
    // Passes end at 1.5 s and 3 s.
    for (int f = 0; f <= 40; ++f) stage_.everyFrame.dispatch(1000 + 100.0 * f);  // 4 s from the first frame
    EXPECT_EQ(completions, 2);
    EXPECT_NEAR(bone(*view, "body").rotation, 20, 1e-6);  // 4 s is 2 passes and 1 s

    // Pausing keeps the place in the animation, and the clock time that goes by until play is not
    // made up later.
    view->pauseAnumation();
    stage_.everyFrame.dispatch(9000);
    EXPECT_NEAR(bone(*view, "body").rotation, 20, 1e-6);
    view->setSpeed(2);
    view->play();  // restarted: the first measured step is 0
    stage_.everyFrame.dispatch(20000);
    stage_.everyFrame.dispatch(20500);  // 1 s of animation: from 4 s to 5 s, a third into the fourth pass
    EXPECT_NEAR(bone(*view, "body").rotation, 10, 1e-6);
    view->setAnimation(0, "Sway", true);  // freezes until play or show
    EXPECT_FALSE(view->isPlaying());
}

TEST_F(SkeletonTest, TheCompleteListenerFiresOnceAndALaterOneReplacesIt) {
    auto view = newView();
    int first = 0, second = 0;
    view->setAnimation(0, "Sway", true);
    view->addOnCompleteListener([&] { ++first; });
    view->addOnCompleteListener([&] { ++second; });
    // The first call passes the end at 1.5 s; the second reaches 3.2 s and passes the end at 3 s,
    // but the listener has already been used up.
    view->show(1.6);
    view->show(1.6);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);  // at the first completed pass only
}

TEST_F(SkeletonTest, AChangedAttachmentIsACopyThatOtherViewsFindInTheDefaultSkin) {
    auto a = newView();
    auto b = newView();
    // Copies what the slot shows now under the new name and puts the copy in the default skin of
    // the shared data. That is why the other view finds the very same object by name.
    a->changeAttachment("arm", "arm_long");
    a->show(0);
    EXPECT_EQ(a->skeleton().slots()[1].attachment->name, "arm_long");
    EXPECT_EQ(a->localBounds(), (Rect{-10, -30, 30, 10}));  // draws like the attachment it copies
    b->skeleton().setAttachment("arm", "arm_long");
    EXPECT_EQ(b->skeleton().slots()[1].attachment, a->skeleton().slots()[1].attachment);
    EXPECT_THROW(a->changeAttachment("head", "x"), SkeletonError);  // the head shows nothing in the default skin
}

TEST_F(SkeletonTest, ViewsShareParsedDataAndTheLastRemovalEmptiesTheEntry) {
    auto a = newView();
    auto b = newView();
    EXPECT_EQ(a->skeleton().data(), b->skeleton().data());
    EXPECT_EQ(cache_->count("figure.json"), 2);
    EXPECT_EQ(atlasReads_, 1);
    EXPECT_EQ(textures_.loads["figure.png"], 1);

    b->setAnimation(0, "Sway", true);
    b->play();
    // A removed view gives up its use of the cached data; the entry stays while another view
    // counts on it.
    a.remove();
    EXPECT_EQ(cache_->count("figure.json"), 1);
    stage_.everyFrame.dispatch(0);
    stage_.everyFrame.dispatch(750);
    EXPECT_NEAR(bone(*b, "body").rotation, 15, 1e-6);  // the other view keeps stepping
    b.remove();
    EXPECT_EQ(cache_->count("figure.json"), 0);
    // A playing view listens to the frame signal, so its removal must also take that listener
    // away.
    EXPECT_TRUE(stage_.everyFrame.empty());

    newView();
    EXPECT_EQ(atlasReads_, 2);  // parsed again
    cache_->removeSkeletonData("figure.json");
    cache_->removeSkeletonData("figure.json");  // a path without an entry is ignored
    EXPECT_EQ(cache_->count("figure.json"), 0);
}

// The scale is applied while parsing and is not part of what identifies an entry. The body's y of
// 10 becomes 20 and stays so for a later read at scale 1.
TEST_F(SkeletonTest, TheReaderScaleCountsOnlyForTheReadThatParses) {
    auto s = source();
    s.scale = 2;
    const auto first = cache_->readSkeletonData(s);
    EXPECT_EQ(first->bones[1].y, 20);
    EXPECT_EQ(first->bones[2].rotation, 90);  // angles and scales are not scaled
    EXPECT_EQ(first->bones[2].scaleX, 2);
    s.scale = 1;
    EXPECT_EQ(cache_->readSkeletonData(s), first);  // a second read shares the first parse, scale and all
    // Reads count one by one, whether they parsed or shared, and here without any view.
    EXPECT_EQ(cache_->count("figure.json"), 2);
}

// The folder decides between "inpack" and "notinpack", and whether the file is there between
// "exist" and "not exist", so a file that is present but unreadable ends in "exist". The last two
// cases are valid JSON that fails later, on a bone's parent and on an atlas region.
TEST_F(SkeletonTest, DamagedFilesGiveTheStatedErrorAndLeaveNothingCached) {
    writeFile("res/broken.json", "{\"bones\": [");
    writeFile("docs/broken.json", "not json");
    writeFile("res/orphan.json", R"({"bones": [{"name": "arm", "parent": "torso"}]})");
    writeFile("res/noregion.json", R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
        "skins": [{"name": "default", "attachments": {"s": {"s": {"path": "nowhere"}}}}]})");
    const struct {
        const char* path;
        BaseDir folder;
        const char* message;
    } cases[] = {
        {"missing.json", BaseDir::Resource, "Invalid JSON: missing.jsoninpacknot exist"},
        {"missing.json", BaseDir::Documents, "Invalid JSON: missing.jsonnotinpacknot exist"},
        {"broken.json", BaseDir::Resource, "Invalid JSON: broken.jsoninpackexist"},
        {"broken.json", BaseDir::Documents, "Invalid JSON: broken.jsonnotinpackexist"},
        {"orphan.json", BaseDir::Resource, "skeleton: bone \"arm\" names a missing parent \"torso\""},
        {"noregion.json", BaseDir::Resource, "skeleton: region \"nowhere\" is not in the atlas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        for (int attempt = 0; attempt < 2; ++attempt) {  // the second read fails again instead of giving empty data
            try {
                create<SkeletonView>(stage_, cache_, source(c.path, c.folder));
                ADD_FAILURE() << "no error";
            } catch (const SkeletonError& e) {
                EXPECT_EQ(std::string(e.what()), c.message);
            }
            EXPECT_EQ(cache_->count(c.path), 0);
        }
    }
    // A view whose creation threw must not stay behind on the stage.
    EXPECT_EQ(stage_.root().numChildren(), 0);
}

TEST_F(SkeletonTest, GivenTextThatDoesNotDecodeFallsBackToTheFile) {
    auto s = source();
    s.jsonText = "{{";
    EXPECT_EQ(cache_->readSkeletonData(s)->bones.size(), 3u);
    // Another path than before, so the entry cached by the first read cannot answer this one.
    s = source("other.json");
    s.jsonText = kFigure;  // text the caller holds wins over a missing file
    EXPECT_EQ(cache_->readSkeletonData(s)->slots.size(), 3u);
}

// A name is refused when it is absolute, starts with backslashes or has ".." as a whole path part,
// even where "sub/.." would end up back inside. Dots within a name, as in "a..b.png", are
// accepted.
TEST(SkeletonAtlas, RefusesPageNamesThatLeaveTheirFolder) {
    for (const char* name : {"/etc/passwd", "../up.png", "a/../../up.png", "sub/..", "..", "\\\\host\\x.png"}) {
        SCOPED_TRACE(name);
        int loads = 0;
        const auto text = std::string("page 8 8 ") + name + "\nregion 0 0 8 8 r\n";
        // The comma counts the call, then returns a null texture. The count staying 0 shows that
        // the name is checked before the loader is asked.
        EXPECT_THROW(TextureAtlas::parse(text, [&](const std::string&) { return ++loads, nullptr; }), SkeletonError);
        EXPECT_EQ(loads, 0);
    }
    std::vector<std::string> loaded;
    const auto atlas = TextureAtlas::parse("page 8 8 sub/a..b.png\nregion 2 0 4 8 r\n", [&](const std::string& n) {
        loaded.push_back(n);
        return TexturePtr{};
    });
    EXPECT_EQ(loaded, std::vector<std::string>{"sub/a..b.png"});
    const auto* r = atlas->findRegion("r");
    ASSERT_NE(r, nullptr);
    // The page is 8 wide according to its own line, not its texture, which is null here: 2 / 8 =
    // 0.25 and (2 + 4) / 8 = 0.75.
    EXPECT_FLOAT_EQ(r->u, 0.25f);
    EXPECT_FLOAT_EQ(r->u2, 0.75f);
}

// Blank lines count in the numbering, as the second case shows; its region also reaches 4 + 8 = 12
// on a page of 8.
TEST(SkeletonAtlas, BadLinesNameTheirLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"region 0 0 1 1 r", "atlas line 1: a region before any page"},
        {"page 8 8 p.png\n\nregion 4 4 8 8 r", "atlas line 3: region \"r\" lies outside its page"},
        {"page 8 p.png", "atlas line 1: a page needs a width and a height above 0"},
        {"page 8 8 p.png\nregion 0 0 1 1 r\nregion 1 1 1 1 r", "atlas line 3: region \"r\" twice"},
        {"pages 8 8 p.png", "atlas line 1: unknown line \"pages\""},
    };
    for (const auto& c : cases) {
        try {
            // The parser accepts an empty loader, so pages can be read for their layout alone.
            TextureAtlas::parse(c.text, nullptr);
            ADD_FAILURE() << c.text;
        } catch (const SkeletonError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace ost::platform
