/*
 * Builds sprites from the animation table and from sheet modules written to a temporary folder,
 * then steps frames by hand and compares what is shown. A test writes the sheets it needs before
 * it asks for the sprite, because the sheet has to be on disk by then. Time is counted in frames
 * at 60 a second, so a duration in ms turns into an exact number of steps. Plain sprites are read
 * as FrameSprite, and those given a width and a height as StretchedSprite.
 */
#include <algorithm>
#include <fstream>

#include "effectsFixture.hpp"
#include "support/temp_dir.hpp"
#include "toolkit/ui/mySprite.hpp"

namespace ost::toolkit::test {
namespace {

class MySpriteTest : public EffectsFixture {
protected:
    /// Writes the sheet module of `name` with frames of those names, 10 x 10 each in a row, ordered as byte strings.
    void writeSheet(const std::string& name, std::vector<std::string> names) {
        // std::string compares bytes, so "10" comes before "2". Sheet indices in the tests follow
        // this order and not the numbers: of 1 to 15, "7" is the 13th.
        std::sort(names.begin(), names.end());
        SheetModule m;
        for (std::size_t i = 0; i < names.size(); ++i) {
            m.sheet.frames.push_back({.x = 10.0 * double(i), .y = 0, .width = 10, .height = 10});
            // Indices count from 1 while the vector counts from 0, so the first name gets 1 and
            // lies at x = 0, the second gets 2 at x = 10.
            m.frameIndex[names[i]] = int(i) + 1;
        }
        m.sheet.sheetContentWidth = 10.0 * double(names.size());
        m.sheet.sheetContentHeight = 10;
        m.textureFullName = name + ".png";
        // An ofstream makes no folders, so they are made first. The stream on the next line is a
        // temporary and closes at the end of that statement, which leaves the file complete when
        // writeSheet returns.
        std::filesystem::create_directories(dir / "res/sheetModules");
        std::ofstream(dir / ("res/sheetModules/" + name + ".json")) << dumpJson(toJson(m));
    }
    void writeNumbered(const std::string& name, int n, const std::string& prefix = "") {
        writeSheet(name, frameNameRange(prefix, 1, n));
    }
    platform::Ref<FrameSprite> sprite(FrameSpriteOptions o) {
        return sprites.createSprite(std::move(o)).as<FrameSprite>();
    }
    /// Plays the sprite and gives the sheet frames it shows, one per frame, until it ends or `limit` frames pass.
    std::vector<int> shown(const platform::Ref<FrameSprite>& s, int limit) {
        // Holds the frame before play, then one entry per step that leaves the sprite alive. If
        // the last step removes the sprite, 60 steps give 1 + 59 = 60 entries.
        std::vector<int> out{s->sheetFrame()};
        s->play();
        // exists() is asked before isPlaying(), since a one-shot may remove itself during frame()
        // and must not be used through the reference after that.
        for (int i = 0; i < limit && s.exists() && s->isPlaying(); ++i) {
            frame();
            if (s.exists()) out.push_back(s->sheetFrame());
        }
        return out;
    }

    // These three are declared in the order they are built: folders takes its paths from dir, and
    // sprites takes folders.
    ost::test::TempDir dir;
    platform::Folders folders{{dir / "res", dir / "docs", dir / "tmp"}};
    MySprite sprites{stage, scheduler, folders};
};

TEST_F(MySpriteTest, TheTableHoldsEveryAnimationOfTheGame) {
    int sequences = 0, loops = 0, once = 0, named = 0;
    for (const auto& [name, def] : sprites.spriteDefs()) {
        // Counts definitions and not sequences: the flag adds 1 for a definition however many
        // sequences it has.
        named += def.namedSequences;
        for (const auto& s : def.sequenceData) {
            ++sequences;
            (s.loopCount == 0 ? loops : once) += 1;
            EXPECT_GE(s.time, 10) << name;
            EXPECT_LE(s.time, 3000) << name;
        }
        EXPECT_EQ(def.imgPath.empty(), false) << name;
    }
    // The registry's table and the building strike's hammer.
    EXPECT_EQ(sprites.spriteDefs().size(), 319u);
    // These totals pin the table down, so they change whenever an animation is added or removed.
    // Each sequence is either endless or not, so 233 + 153 must give 386.
    EXPECT_EQ(named, 15);
    EXPECT_EQ(sequences, 386);
    EXPECT_EQ(loops, 233);
    EXPECT_EQ(once, 153);
    EXPECT_EQ(sprites.find("start_click")->imgPath, "assets/login/effect/start_click.png");
    EXPECT_EQ(sprites.find("title408"), nullptr);
}

TEST_F(MySpriteTest, AOneShotShowsItsLastFrameTwiceThenCompletesAndRemovesItself) {
    writeNumbered("light2", 4);  // 500 ms, once
    auto s = sprite({.sprName = "light2"});
    ASSERT_TRUE(s.exists());
    // Four pictures plus the last one again make 5 frames. The 30 steps of 500 ms give each frame
    // 6, so picture 4 is seen for 2 x 6 = 12.
    EXPECT_EQ(s->numFrames(), 5);
    int completed = 0;
    s->onComplete = [&](const platform::SpriteEvent&) { ++completed; };
    const auto frames = shown(s, 60);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(s.exists());
    EXPECT_EQ(std::count(frames.begin(), frames.end(), 4), 12);  // 30 steps over 5 frames: the last one twice
    // A second sprite would have 6 frames if the extra one had been added to the shared definition
    // and not to a copy.
    EXPECT_EQ(sprite({.sprName = "light2"})->numFrames(), 5);    // the table itself is unchanged
}

TEST_F(MySpriteTest, OverridesOfLoopAndRemoval) {
    writeNumbered("light2", 4);
    int completed = 0;
    auto kept = sprite({.sprName = "light2", .autoRemove = false});
    // Without removal there is no repeated last picture, so the count stays at the 4 of the sheet,
    // and the sprite rests on picture 4 when done.
    EXPECT_EQ(kept->numFrames(), 4);
    kept->onComplete = [&](const platform::SpriteEvent&) { ++completed; };
    shown(kept, 60);
    EXPECT_EQ(completed, 1);
    ASSERT_TRUE(kept.exists());
    EXPECT_EQ(kept->sheetFrame(), 4);

    auto endless = sprite({.sprName = "light2", .loopCount = 0});
    endless->onComplete = [&](const platform::SpriteEvent&) { ++completed; };
    // 200 frames are more than six passes of 30 steps. The count of completions stays at the 1
    // left by the sprite before.
    shown(endless, 200);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(endless->isPlaying());
}

TEST_F(MySpriteTest, NamedSequencesTakeOverridesOnlyOnTheSelectedOne) {
    writeSheet("startFighting", [] {
        auto n = frameNameRange("explosion_", 1, 7);
        for (auto& f : frameNameRange("flow_", 1, 10)) n.push_back(f);
        return n;
    }());
    auto slow = sprite({.sprName = "startFighting", .strIndex = "explosion", .time = 1000});
    EXPECT_EQ(slow->sequence(), "explosion");
    EXPECT_EQ(shown(slow, 100).size(), 60u);  // 1000 ms is 60 steps
    auto normal = sprite({.sprName = "startFighting", .strIndex = "explosion"});
    // The table's own duration gives 36 steps, which is 600 ms. The override on the sprite before
    // must not have changed it.
    EXPECT_EQ(shown(normal, 100).size(), 36u);

    writeNumbered("roll", 15);
    auto roll = sprite({.sprName = "roll", .time = 5000});
    EXPECT_EQ(roll->sequence(), "idle");  // no "all": the first sequence, and no override applies
    EXPECT_EQ(roll->numFrames(), 6);
    roll->setPosition(100, 200);
    // This animation carries an offset of its own, which setPosition adds: 200 - 90 = 110, with x
    // unchanged.
    EXPECT_EQ((Vec2{roll->x, roll->y}), (Vec2{100, 110}));
    roll->setSequence("roll");
    EXPECT_EQ(roll->sheetFrame(), 13);  // "1", "10" ... "15", "2" ... "7": byte order puts frame "7" 13th
}

TEST_F(MySpriteTest, FramesAreNamedInTheSheetAndPositionsWrittenDirectly) {
    writeSheet("lightning", {"1", "12", "13", "14", "15", "2", "3", "4", "5"});
    auto s = sprite({.sprName = "lightning"});
    std::vector<int> steps;
    s->onNext = [&](const platform::SpriteEvent& e) { steps.push_back(e.target->sheetFrame()); };
    s->play();
    frames(96);  // one pass of 1600 ms
    ASSERT_GE(steps.size(), 15u);
    // Sorted as bytes, "12" is 2, "13" is 3, "14" is 4, "15" is 5, "2" is 6, "3" is 7 and "4" is
    // 8. The row therefore reads 12, 13, four times 4, 14, 15, 2, 3 and five times 4.
    EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 15),
              (std::vector<int>{2, 3, 8, 8, 8, 8, 4, 5, 6, 7, 8, 8, 8, 8, 8}));

    writeNumbered("chapter", 0);
    writeSheet("chapter", frameNameRange("archer_atk_", 1, 5));  // fewer frames than the sequence asks for
    auto soldier = sprite({.sprName = "chapter", .strIndex = "archer_atk"});
    EXPECT_EQ(soldier->numFrames(), 5);

    auto grid = sprite({.sprName = "attackEffect"});
    // No module is written for this one: its frames come from a grid. Frame 2 starts one frame
    // width in, at 362.5, and frame 5 begins a new row at x = 0.
    EXPECT_DOUBLE_EQ(grid->sheet()->frame(5).x, 0);
    EXPECT_DOUBLE_EQ(grid->sheet()->frame(5).y, 363);
    EXPECT_DOUBLE_EQ(grid->sheet()->frame(2).x, 362.5);
}

TEST_F(MySpriteTest, UnknownNamesSavedSheetsAndTheStretchedForm) {
    EXPECT_FALSE(sprites.createSprite({.sprName = "nothing"}).exists());
    EXPECT_FALSE(sprites.createSprite({.sprName = "nothing", .width = 100}).exists());
    writeNumbered("dust", 6);
    std::shared_ptr<const platform::ImageSheet> saved;
    // With a saveListener the call hands over the sheet and gives no sprite. The sheet can then be
    // passed in as imgSheet and is used as it is, the same object and not a copy.
    EXPECT_FALSE(sprites.createSprite({.sprName = "dust", .saveListener = [&](auto s) { saved = s; }}).exists());
    ASSERT_TRUE(saved);
    EXPECT_EQ(sprite({.sprName = "dust", .imgSheet = saved})->sheet(), saved);

    writeNumbered("btn_green", 6);  // 1200 ms: a picture every 200 ms
    auto light = sprites.createSprite({.sprName = "btn_green", .width = 300, .height = 90}).as<StretchedSprite>();
    ASSERT_TRUE(light.exists());
    // The stretched form has one child per picture and shows one at a time, so playing means
    // moving the visible one on. Nothing is visible before play().
    ASSERT_EQ(light->numChildren(), 6);
    auto visible = [&] {
        std::vector<int> v;
        for (int i = 1; i <= light->numChildren(); ++i)
            if (light->child(i)->isVisible) v.push_back(i);
        return v;
    };
    EXPECT_TRUE(visible().empty());
    light->play();
    EXPECT_EQ(visible(), std::vector<int>{1});
    EXPECT_DOUBLE_EQ(light->child(1)->width(), 300);
    wait(200);
    EXPECT_EQ(visible(), std::vector<int>{2});
    // 200 + 1000 = 1200 ms is one full pass of six pictures, so the first is visible again.
    wait(1000);
    EXPECT_EQ(visible(), std::vector<int>{1});
    light.remove();
    frame();
    EXPECT_EQ(scheduler.liveTimers(), 0u);
}

}  // namespace
}  // namespace ost::toolkit::test
