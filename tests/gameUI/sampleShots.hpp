#pragma once
// The catalogue's samples of one family, drawn in three languages and removed at once or mid-animation: each draws
// its pictures, and nothing of it (listener, timer, back-key entry, blocker) survives its parent.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/sample_screen.hpp"
#include "toolkit/samples/samples.hpp"

namespace ost::gameUI::test {

template <class Fixture>
struct SampleShots : Fixture {
    SampleShots() : Fixture(ost::test::sampleScreen()) {}

    /// Builds every sample, lets it settle for `settleMs`, draws it into build/gameUI-samples/, then removes its
    /// group: nothing may stay behind.
    void shoot(const std::vector<toolkit::samples::Sample>& samples, const std::string& lang, const std::string& suffix,
               int settleMs) {
        this->restart(lang);
        const auto dir = std::filesystem::path(OST_BUILD_DIR) / "gameUI-samples";
        std::filesystem::create_directories(dir);
        for (const auto& sample : samples) {
            auto view = platform::create<platform::Group>(platform::Parent(this->screen));
            sample.build(*view);
            this->ms(settleMs);
            this->expectPictures(*view, std::string(sample.name));
            const auto file = dir / (std::string(sample.name) + suffix + ".png");
            EXPECT_TRUE(this->platform.screen()->savePng(file.string())) << file;
            view->removeSelf();
            this->expectNothingLeft(std::string(sample.name));
        }
    }

    void shootInEveryLanguage(const std::vector<toolkit::samples::Sample>& samples, int settleMs) {
        shoot(samples, "en", "", settleMs);
        shoot(samples, "zh-cn", ".zh", settleMs);
        shoot(samples, "ar", ".ar", settleMs);
    }

    /// Each builder's parent goes while its pop-in, animations and timers still run.
    void removeEachMidAnimation(const std::vector<toolkit::samples::Sample>& samples) {
        for (const auto& sample : samples) {
            auto view = platform::create<platform::Group>(platform::Parent(this->screen));
            sample.build(*view);
            this->ms(50);
            view->removeSelf();
            this->expectNothingLeft(std::string(sample.name));
        }
    }
};

}  // namespace ost::gameUI::test
