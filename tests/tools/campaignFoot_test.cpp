// The campaign's bottom bar as drawn: the labels "Map" and "Cannon" under their buttons read whole inside the screen,
// clear of its bottom edge and of the content's sides, in every language, on a phone's screen and in a wide window.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "drawnInk.hpp"
#include "offscreenGame.hpp"
#include "platform/text/text.hpp"

namespace ost::drive {
namespace {

// The least room, in content units, between a label's drawn pixels and the edge of what the player sees.
constexpr double kLeastMargin = 6;
constexpr double kContentW = 750, kContentH = 1334;

/// The group of outlined text that shows `text`: the parent of its copies.
platform::Object* labelShowing(platform::Object& root, const std::string& text) {
    if (!root.isVisible) return nullptr;
    if (auto* t = dynamic_cast<platform::Text*>(&root); t && t->text() == text) return t->parent();
    if (auto* g = dynamic_cast<platform::Group*>(&root))
        for (const auto& c : g->children())
            if (auto* found = labelShowing(*c, text)) return found;
    return nullptr;
}

struct CampaignFoot : testing::TestWithParam<std::tuple<const char*, int, int>>, OffscreenGame {
    void SetUp() override {
        const auto [lang, w, h] = GetParam();
        ASSERT_NO_FATAL_FAILURE(open(w, h, lang));
        driver.login();
    }
    void TearDown() override { game.reset(); }
};

TEST_P(CampaignFoot, TheButtonsLabelsReadWholeInsideTheScreen) {
    const auto [lang, w, h] = GetParam();
    driver.open("scene.chapterScene.chapterScene");
    driver.wait(1500);
    std::vector<platform::Object*> labels;
    for (const char* key : {"ChapterScene_BattleDialog_ButtonText_Map", "ChapterScene_BattleDialog_ButtonText_Canon"}) {
        auto* label = labelShowing(platform->stage().root(), tr(key));
        ASSERT_NE(label, nullptr) << key;
        labels.push_back(label);
    }
    // The content stands centred in the window at the scale that fits it; the side fillers hide what lies beyond.
    const double scale = std::min(w / kContentW, h / kContentH);
    const double left = (w - kContentW * scale) / 2, right = w - left, bottom = double(h);
    const auto inks = drawnInk(*platform, labels);
    for (std::size_t k = 0; k < labels.size(); ++k) {
        ASSERT_GT(inks[k].count(), 100u) << "label " << k << " draws nothing";
        double xMin = w, xMax = 0, yMax = 0;
        for (std::size_t p = 0; p < inks[k].covered.size(); ++p)
            if (inks[k].covered[p]) {
                const double x = double(p % std::size_t(w)), y = double(p / std::size_t(w));
                xMin = std::min(xMin, x), xMax = std::max(xMax, x + 1), yMax = std::max(yMax, y + 1);
            }
        EXPECT_GE((bottom - yMax) / scale, kLeastMargin) << "label " << k << " from the bottom";
        EXPECT_GE((xMin - left) / scale, kLeastMargin) << "label " << k << " from the left";
        EXPECT_GE((right - xMax) / scale, kLeastMargin) << "label " << k << " from the right";
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndWindows, CampaignFoot,
                         testing::Combine(testing::Values("en", "zh-cn", "ar"), testing::Values(450, 1000),
                                          testing::Values(800, 1000)),
                         [](const auto& p) {
                             const std::string lang = std::get<0>(p.param);
                             return (lang == "zh-cn" ? std::string("zh") : lang) + "_" +
                                    std::to_string(std::get<1>(p.param)) + "x" + std::to_string(std::get<2>(p.param));
                         });

}  // namespace
}  // namespace ost::drive
