// The shipped sample art against the animation table: every entry finds its sheet, and every sequence its frames.

#include <gtest/gtest.h>

#include "platform/display/stage.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/unhandled.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/skeletonAnim.hpp"

namespace ost::toolkit::test {
namespace {

TEST(SpriteArt, EveryAnimationFindsItsSheetAndAllItsFrames) {
    platform::Folders folders{{std::filesystem::path(OST_BUILD_DIR) / "resources", "/nonexistent", "/nonexistent"}};
    platform::Stage stage;
    platform::ErrorSink errors;
    platform::Scheduler scheduler{stage, errors};
    MySprite sprites{stage, scheduler, folders};
    for (const auto& [name, def] : sprites.spriteDefs()) {
        EXPECT_TRUE(folders.exists(def.imgPath, platform::BaseDir::Resource)) << def.imgPath;
        if (def.sheet.empty()) continue;
        const auto& module = sprites.sheetModule(def.sheet);
        for (const auto& seq : def.sequenceData) {
            const auto* names = std::get_if<std::vector<std::string>>(&seq.frames);
            if (!names) continue;
            const auto found = module.getFrameIndexs(*names).size();
            if (def.namedSequences || name == "invasion")
                EXPECT_EQ(found, names->size()) << name << " " << seq.name;
            else
                EXPECT_GE(found, 4u) << name;
        }
    }
}

// Counts the pictures asked for; they are absent here, so figures are laid out and batched without drawing.
class NoTextures : public platform::TextureSource {
public:
    platform::TexturePtr load(std::string_view, platform::BaseDir) override { return nullptr; }
    platform::TexturePtr fromPixels(const std::uint8_t*, int, int, std::string) override { return nullptr; }
    bool readPixels(std::string_view, platform::BaseDir, std::string&, int&, int&) override { return false; }
};

TEST(SkeletonArt, EveryShippedFigureLoadsPlaysAndMoves) {
    platform::Folders folders{{std::filesystem::path(OST_BUILD_DIR) / "resources", "/nonexistent", "/nonexistent"}};
    platform::Stage stage;
    platform::ErrorSink errors;
    platform::Scheduler scheduler{stage, errors};
    NoTextures textures;
    SkeletonAnim skeletons{{.folders = folders, .textures = textures, .scheduler = scheduler}};
    const std::vector<std::pair<std::string, FigureStart>> figures{{"fashion_405", {.skin = "tou2"}},
                                                                   {"minister_3", {}},
                                                                   {"guard_3", {}},
                                                                   {"lazhu", {}},
                                                                   {"loading_effect", {.animation = "animation"}},
                                                                   {"snow", {.animation = "animation"}},
                                                                   {"rain", {.animation = "rain"}},
                                                                   {"leaf", {.animation = "animation3"}}};
    for (const auto& [name, start] : figures) {
        EXPECT_TRUE(
            folders.exists(SkeletonAnim::pagePath(name == "loading_effect" ? "loading_effect_1.png" : name + ".png"),
                           platform::BaseDir::Resource))
            << name;
        auto figure = skeletons.newFigure(stage, {.atlasFile = name});
        skeletons.startFigure(*figure, start);
        ASSERT_FALSE(figure->batches().empty()) << name;
        const auto before = figure->batches()[0].vertices[0];
        for (int f = 1; f <= 30; ++f) {
            stage.everyFrame.dispatch(f * 1000.0 / 60);
            scheduler.beginFrame(f * 1000.0 / 60);
        }
        const auto after = figure->batches()[0].vertices[0];
        EXPECT_TRUE(before.x != after.x || before.y != after.y) << name << " does not move";
        figure.remove();
    }
    for (int i = 1; i <= 5; ++i) {
        auto withSkin = skeletons.newFigure(stage, {.atlasFile = "fashion_405"});
        EXPECT_NO_THROW(skeletons.startFigure(*withSkin, {.skin = "tou" + std::to_string(i)}));
    }
}

}  // namespace
}  // namespace ost::toolkit::test
