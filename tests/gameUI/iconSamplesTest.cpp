// Every sample of the icons, figures and small controls builds and draws, in English, Chinese and Arabic, without a
// missing picture or text, and leaves nothing behind when removed; the pictures land in the build folder for a look.

#include <gtest/gtest.h>

#include <filesystem>

#include "gameUI/samples/iconSamples.hpp"
#include "iconFixture.hpp"
#include "support/sample_screen.hpp"

namespace ost::gameUI::test {
namespace {

/// Every picture below `root` was found among the resources.
void expectPictures(const platform::Object& root, std::string_view sample) {
    std::vector<const platform::Object*> walk{&root};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
        if (const auto* img = dynamic_cast<const platform::Image*>(walk[i])) {
            EXPECT_TRUE(img->hasPicture()) << sample << ": a picture is missing";
        }
    }
}

/// Every text below `root` is drawn the right way round.
void expectReadable(const platform::Object& root, std::string_view sample) {
    std::vector<const platform::Object*> walk{&root};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
        if (dynamic_cast<const platform::Text*>(walk[i])) {
            EXPECT_GT(walk[i]->contentTransform().a, 0)
                << sample << ": a text drawn mirrored: " << static_cast<const platform::Text*>(walk[i])->text()
                << " own " << walk[i]->xScale << " root " << root.xScale;
        }
    }
}

struct IconShots : IconFixture {
    IconShots() : IconFixture(ost::test::sampleScreen()) {}
    void shoot(const std::string& lang, const std::string& suffix) {
        start(lang);
        const auto folder = std::filesystem::path(OST_BUILD_DIR) / "gameUI-samples";
        std::filesystem::create_directories(folder);
        for (const auto& sample : samples::iconSamples()) {
            const auto timers = platform.scheduler().liveTimers();
            const auto transitions = platform.scheduler().liveTransitions();
            auto holder = platform::create<platform::Group>(platform.stage());
            sample.build(*holder);
            ms(500);
            expectPictures(*holder, sample.name);
            expectReadable(*holder, sample.name);
            const auto file = folder / (std::string(sample.name) + suffix + ".png");
            EXPECT_TRUE(platform.screen()->savePng(file.string())) << file;
            holder->removeSelf();
            frames(2);
            EXPECT_EQ(platform.scheduler().liveTimers(), timers) << sample.name << ": a timer outlived its sample";
            EXPECT_EQ(platform.scheduler().liveTransitions(), transitions) << sample.name;
            EXPECT_TRUE(back.judgeIsEmpty()) << sample.name << ": a back-key entry outlived its sample";
        }
        EXPECT_TRUE(missingTexts.empty()) << missingTexts.front();
    }
};

TEST_F(IconShots, EverySampleDraws) {
    shoot("en", "");
    shoot("zh-cn", ".zh");
    shoot("ar", ".ar");
}

}  // namespace
}  // namespace ost::gameUI::test
