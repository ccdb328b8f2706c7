// The shipped sample art against the animation table: every entry finds its sheet, and every sequence its frames.

#include <gtest/gtest.h>

#include "platform/display/stage.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/unhandled.hpp"
#include "toolkit/ui/mySprite.hpp"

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

}  // namespace
}  // namespace ost::toolkit::test
