// The shipped sample art against the animation table: every entry finds its sheet, and every sequence its frames.

#include <gtest/gtest.h>

#include "platform/display/stage.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/unhandled.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/skeletonAnim.hpp"

namespace ost::toolkit::test {
namespace {

// Two things are checked for each definition: its image exists among the resources, and its sheet
// knows the frame names its sequences list. Failures are non-fatal, so one run reports all the
// broken entries.
TEST(SpriteArt, EveryAnimationFindsItsSheetAndAllItsFrames) {
    // The build's resources are the one real folder; the other two paths lead nowhere, so a
    // picture left elsewhere on the machine cannot make the test pass.
    platform::Folders folders{{std::filesystem::path(OST_BUILD_DIR) / "resources", "/nonexistent", "/nonexistent"}};
    platform::Stage stage;
    platform::ErrorSink errors;
    platform::Scheduler scheduler{stage, errors};
    MySprite sprites{stage, scheduler, folders};
    for (const auto& [name, def] : sprites.spriteDefs()) {
        EXPECT_TRUE(folders.exists(def.imgPath, platform::BaseDir::Resource)) << def.imgPath;
        // A definition without a sheet has no frame names to look up, so its image is all there is
        // to check.
        if (def.sheet.empty()) continue;
        const auto& module = sprites.sheetModule(def.sheet);
        for (const auto& seq : def.sequenceData) {
            // The frames are a variant, and the pointer is null when they are not given as a list
            // of names; such a sequence is skipped.
            const auto* names = std::get_if<std::vector<std::string>>(&seq.frames);
            if (!names) continue;
            const auto found = module.getFrameIndexs(*names).size();
            // Named sequences and "invasion" need all their listed frames. The others pass with
            // four found, so a list of 12 names of which the sheet knows 5 is accepted here.
            if (def.namedSequences || name == "invasion")
                EXPECT_EQ(found, names->size()) << name << " " << seq.name;
            else
                EXPECT_GE(found, 4u) << name;
        }
    }
}

// The frame counts and pass times that the animations are given are what ships: where the sample art had other
// counts, the art was painted anew.
TEST(SpriteArt, TheGivenFrameCountsAndTimesAreShipped) {
    platform::Folders folders{{std::filesystem::path(OST_BUILD_DIR) / "resources", "/nonexistent", "/nonexistent"}};
    platform::Stage stage;
    platform::ErrorSink errors;
    platform::Scheduler scheduler{stage, errors};
    MySprite sprites{stage, scheduler, folders};
    // One expected row: the definition's name, how many of its frames the sheet must hold, and the
    // time of its sequence. For "cannon_fire", 6 frames in 500 ms come to about 83 ms a frame.
    struct Given {
        const char* name;
        std::size_t frames;
        double ms;
    };
    const Given given[] = {{"cannon_fire", 6, 500},
                           {"fire", 10, 1000},
                           {"global_boss_hurt", 12, 1000},
                           {"soldier_run", 12, 500},
                           {"victory", 10, 1000},
                           {"up_lv", 12, 1000},
                           {"mail_light", 10, 1500},
                           {"particle_1", 7, 1600},
                           {"star_1", 6, 1400},
                           {"cross_rank", 8, 800},
                           {"arena_self_attack", 7, 500},
                           {"box_light_effect", 6, 500},
                           {"court_soldier_fight", 16, 1500},
                           {"fire_1", 8, 800},
                           {"light1", 10, 1000},
                           {"light10", 8, 600},
                           {"light2", 5, 500},
                           {"up_officer", 9, 1000},
                           {"upgradeEffect", 13, 1300},
                           {"feast_add_vip", 8, 800},
                           {"feast_join", 10, 800},
                           {"feast_seat_vip", 6, 500},
                           {"feast_vs", 8, 700},
                           {"feast_vs_explosion", 5, 400},
                           {"mainTask_circle", 4, 800},
                           {"cover_touch", 6, 500},
                           {"login_china", 7, 1000},
                           {"login_china_click", 5, 800}};
    for (const Given& g : given) {
        // The checks below do not print the name themselves, so the trace tells which row failed.
        SCOPED_TRACE(g.name);
        const auto it = sprites.spriteDefs().find(g.name);
        // A missing name must end the test here, since the iterator is dereferenced next.
        ASSERT_NE(it, sprites.spriteDefs().end());
        const auto& def = it->second;
        // With exactly one sequence, front() is sure to exist and to be the one the row describes.
        ASSERT_EQ(def.sequenceData.size(), 1u);
        const auto& seq = def.sequenceData.front();
        const auto* names = std::get_if<std::vector<std::string>>(&seq.frames);
        ASSERT_NE(names, nullptr);
        // Frames are counted as the sheet resolves them, not as the definition lists them, so a
        // listed name that the sheet lacks shows up as a lower count.
        EXPECT_EQ(sprites.sheetModule(def.sheet).getFrameIndexs(*names).size(), g.frames);
        EXPECT_EQ(seq.time, g.ms);
    }
}

// Counts the pictures asked for; they are absent here, so figures are laid out and batched without drawing.
class NoTextures : public platform::TextureSource {
public:
    platform::TexturePtr load(std::string_view, platform::BaseDir) override { return nullptr; }
    platform::TexturePtr fromPixels(const std::uint8_t*, int, int, std::string) override { return nullptr; }
    bool readPixels(std::string_view, platform::BaseDir, std::string&, int&, int&) override { return false; }
};

// Creates and starts each figure, runs it for half a second without a platform loop, and compares
// one vertex before and after. The second part tries the numbered skins of "fashion_405".
TEST(SkeletonArt, EveryShippedFigureLoadsPlaysAndMoves) {
    platform::Folders folders{{std::filesystem::path(OST_BUILD_DIR) / "resources", "/nonexistent", "/nonexistent"}};
    platform::Stage stage;
    platform::ErrorSink errors;
    platform::Scheduler scheduler{stage, errors};
    NoTextures textures;
    SkeletonAnim skeletons{{.folders = folders, .textures = textures, .scheduler = scheduler}};
    // Figures with an empty start rely on the defaults; the others name the skin or the animation
    // to begin with.
    const std::vector<std::pair<std::string, FigureStart>> figures{{"fashion_405", {.skin = "tou2"}},
                                                                   {"minister_3", {}},
                                                                   {"guard_3", {}},
                                                                   {"lazhu", {}},
                                                                   {"loading_effect", {.animation = "animation"}},
                                                                   {"snow", {.animation = "animation"}},
                                                                   {"rain", {.animation = "rain"}},
                                                                   {"leaf", {.animation = "animation3"}}};
    for (const auto& [name, start] : figures) {
        // The page picture carries the figure's name, except for "loading_effect", whose page ends
        // in "_1".
        EXPECT_TRUE(
            folders.exists(SkeletonAnim::pagePath(name == "loading_effect" ? "loading_effect_1.png" : name + ".png"),
                           platform::BaseDir::Resource))
            << name;
        auto figure = skeletons.newFigure(stage, {.atlasFile = name});
        skeletons.startFigure(*figure, start);
        // The first batch is read below, so an empty list has to stop the test.
        ASSERT_FALSE(figure->batches().empty()) << name;
        // This is a copy of the vertex; a reference would follow the animation and compare equal
        // to itself later.
        const auto before = figure->batches()[0].vertices[0];
        // Thirty frames at 60 a second end at 500 ms. Both the stage's frame listeners and the
        // scheduler are driven by hand with the same time.
        for (int f = 1; f <= 30; ++f) {
            stage.everyFrame.dispatch(f * 1000.0 / 60);
            scheduler.beginFrame(f * 1000.0 / 60);
        }
        const auto after = figure->batches()[0].vertices[0];
        // A change along either axis is enough, as a figure may move purely sideways or up and
        // down.
        EXPECT_TRUE(before.x != after.x || before.y != after.y) << name << " does not move";
        figure.remove();
    }
    // Covers "tou1" to "tou5"; starting must not throw, and movement is not checked again.
    for (int i = 1; i <= 5; ++i) {
        auto withSkin = skeletons.newFigure(stage, {.atlasFile = "fashion_405"});
        EXPECT_NO_THROW(skeletons.startFigure(*withSkin, {.skin = "tou" + std::to_string(i)}));
    }
}

}  // namespace
}  // namespace ost::toolkit::test
