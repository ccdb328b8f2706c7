// The lantern's lamp tab, in English, Chinese and Arabic: its period strip, whose Arabic line is the longest, ends
// well before the credit store's button that shares its row.

#include "drivenGameFixture.hpp"
#include "platform/text/text.hpp"
#include "support/named_object.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::drive::test {
namespace {

using ost::test::named;

struct LanternHeader : DrivenGameTest, testing::WithParamInterface<const char*> {
    void SetUp() override {
        std::string error;
        auto settings = frame::launchSettings(
            {.settingsFile = std::string(OST_SOURCE_DIR) + "/config/demo.json", .lang = GetParam()}, error);
        ASSERT_TRUE(settings) << error;
        game = std::make_unique<DrivenGame>(platform, driver, catalogue, *settings, roots, true);
        platform.addClockHold(
            "http", [this] { return game->pendingRequests() > 0; }, clockHold.owner());
    }
};

bool overlap(const Rect& a, const Rect& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

TEST_P(LanternHeader, ThePeriodStripEndsBeforeTheCreditStoresButton) {
    try {
        driver.login();
        driver.open("scene.lanternScene.lanternScene");
        driver.wait(1500);
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
    auto& root = platform.stage().root();
    auto* button = dynamic_cast<toolkit::myWidget::Button*>(named(root, "creditStoreButton"));
    auto* strip = named(root, "topCountdown");
    ASSERT_TRUE(button && strip && button->_default);
    const Rect face = button->_default->contentBounds();
    for (const char* part : {"countdownLabel", "countdownTime"}) {
        auto* text = named(*strip, part);
        ASSERT_NE(text, nullptr) << part;
        // At least this far apart, so that the line does not read as the button's.
        constexpr double kGap = 20;
        const Rect raw = text->contentBounds(), r{raw.xMin - kGap, raw.yMin, raw.xMax + kGap, raw.yMax};
        EXPECT_FALSE(overlap(r, face)) << part << " spans " << r.xMin << " to " << r.xMax << ", the button "
                                       << face.xMin << " to " << face.xMax;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanternHeader, testing::Values("en", "zh-cn", "ar"),
                         [](const testing::TestParamInfo<const char*>& lang) {
                             return std::string(lang.param) == "zh-cn" ? std::string("zh") : std::string(lang.param);
                         });

}  // namespace
}  // namespace ost::drive::test
