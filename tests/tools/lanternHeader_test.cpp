// The lantern's lamp tab, in English, Chinese and Arabic: its period strip, whose Arabic line is the longest, ends
// well before the credit store's button that shares its row, and its line stays on its bar.
// The barbarian king's header buttons keep their labels' size.

#include <algorithm>
#include <cmath>
#include <functional>

#include "drivenGameFixture.hpp"
#include "frame/client.hpp"
#include "gameUI/activityPanels/createTopCountdown.hpp"
#include "platform/text/text.hpp"
#include "platform/text/text_engine.hpp"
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

// Every period strip under `root`.
void collectStrips(platform::Object& root, std::vector<gameUI::activityUi::TopCountdown*>& out) {
    if (auto* strip = dynamic_cast<gameUI::activityUi::TopCountdown*>(&root)) out.push_back(strip);
    if (auto* g = dynamic_cast<platform::Group*>(&root))
        for (const auto& c : g->children()) collectStrips(*c, out);
}

// The period strip's bar fades towards its ends: its line, the running period's dates and countdown, the award
// period's claim time or the time before the start (the longest lines are the Arabic ones), stays on the bar's dark
// middle. On the lantern's lamp tab, and on the strip's sample of all three kinds.
TEST_P(LanternHeader, ThePeriodLineStaysOnItsBar) {
    for (const char* screen : {"scene.lanternScene.lanternScene", "gameUI.createTopCountdown"}) {
        SCOPED_TRACE(screen);
        try {
            if (screen == std::string_view("scene.lanternScene.lanternScene")) driver.login();
            driver.open(screen);
            driver.wait(1500);
        } catch (const CommandFailed& e) {
            FAIL() << e.what();
        }
        std::vector<gameUI::activityUi::TopCountdown*> strips;
        collectStrips(platform.stage().root(), strips);
        ASSERT_FALSE(strips.empty());
        for (auto* strip : strips) {
            ASSERT_TRUE(strip->bg && strip->txtLabel && strip->txtTime);
            const std::string line = strip->txtLabel->text() + strip->txtTime->text();
            const Rect bar = strip->bg->contentBounds(), label = strip->txtLabel->contentBounds(),
                       time = strip->txtTime->contentBounds();
            // In content units: the bar is 433 wide.
            const double scale = (bar.xMax - bar.xMin) / 433, mid = (bar.xMin + bar.xMax) / 2,
                         half = gameUI::activityUi::TopCountdown::textRoom() / 2 * scale;
            EXPECT_GE(std::min(label.xMin, time.xMin), mid - half - 1) << line;
            EXPECT_LE(std::max(label.xMax, time.xMax), mid + half + 1) << line;
            EXPECT_GE(strip->txtLabel->fontSize(), 16) << "still readable: " << line;
            EXPECT_EQ(strip->txtLabel->fontSize(), strip->txtTime->fontSize()) << "one line, one size: " << line;
        }
    }
}

// A header's first line and the button that shares its row: the lantern's lamp tab (its award history) and the
// barbarian king's boxes (theirs). The Arabic lines are the longest; they ran under the button.
TEST_P(LanternHeader, TheFirstLineEndsShortOfTheButtonOnItsRow) {
    const auto tr = [](const char* key) { return std::string(frame::Client::current()->dictionaries().langFile(key)); };
    struct Screen {
        const char* name;
        const char* tab;  // a key of the tab to open; empty: the first
    };
    for (const Screen screen :
         {Screen{"scene.lanternScene.lanternScene", ""},
          Screen{"scene.barbarianKingScene.barbarianKingScene", "BarbarianKingScene_Tab_Boxes"}}) {
        SCOPED_TRACE(screen.name);
        try {
            if (screen.tab[0] == 0) driver.login();
            driver.open(screen.name);
            driver.wait(1500);
            if (screen.tab[0] != 0) {
                driver.tap(tr(screen.tab));
                driver.wait(1000);
            }
        } catch (const CommandFailed& e) {
            FAIL() << e.what();
        }
        auto& root = platform.stage().root();
        auto* button = dynamic_cast<toolkit::myWidget::Button*>(named(root, "historyButton"));
        ASSERT_TRUE(button && button->_default) << formatTexts(driver.texts());
        const Rect face = button->_default->contentBounds();
        int beside = 0;
        const auto onButton = [button](const platform::Object& o) {
            for (const platform::Group* g = o.parent(); g; g = g->parent())
                if (g == button) return true;
            return false;
        };
        std::vector<const platform::Text*> lines;
        const std::function<void(const platform::Object&)> find = [&](const platform::Object& o) {
            if (!o.isVisible) return;
            if (const auto* t = dynamic_cast<const platform::Text*>(&o); t && !t->text().empty()) {
                const Rect r = t->contentBounds();
                if (r.yMin < face.yMax && face.yMin < r.yMax && !onButton(*t)) lines.push_back(t);
            }
            if (const auto* g = dynamic_cast<const platform::Group*>(&o))
                for (const auto& c : g->children()) find(*c);
        };
        find(root);
        for (const auto* line : lines) {
            const Rect r = line->contentBounds();
            if (r.xMax - r.xMin < 200) continue;  // the top bar's counts, not a header line
            ++beside;
            EXPECT_FALSE(r.xMin < face.xMax + 8 && face.xMin - 8 < r.xMax)
                << "\"" << line->text() << "\" spans " << r.xMin << " to " << r.xMax << ", the button " << face.xMin
                << " to " << face.xMax;
        }
        EXPECT_GE(beside, 1) << "the header's line stands on the button's row";
    }
}

// The barbarian king's header buttons keep their labels near the size that they are written at: a long label
// ("Achievements", "Rank rewards") widens its face rather than shrinking to a scrawl.
TEST_P(LanternHeader, TheBarbarianKingsHeaderButtonsKeepTheirLabelsSize) {
    try {
        driver.login();
        driver.open("scene.barbarianKingScene.barbarianKingScene");
        driver.wait(1500);
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
    auto& root = platform.stage().root();
    const auto shownScale = [](const platform::Object& o) {
        double scale = std::abs(o.yScale);
        for (const platform::Group* g = o.parent(); g; g = g->parent()) scale *= std::abs(g->yScale);
        return scale;
    };
    std::vector<double> sizes;
    for (const char* name : {"achievementButton", "rankAwardButton", "posterButton"}) {
        auto* button = dynamic_cast<toolkit::myWidget::Button*>(named(root, name));
        ASSERT_TRUE(button && button->_default) << name << "\n" << formatTexts(driver.texts());
        const platform::Text* label = nullptr;
        const std::function<void(const platform::Object&)> find = [&](const platform::Object& o) {
            if (const auto* t = dynamic_cast<const platform::Text*>(&o); t && !t->text().empty()) label = t;
            if (const auto* g = dynamic_cast<const platform::Group*>(&o))
                for (const auto& c : g->children()) find(*c);
        };
        find(*button);
        ASSERT_NE(label, nullptr) << name;
        sizes.push_back(label->fontSize() * shownScale(*label));
        const Rect face = button->_default->contentBounds(), r = label->contentBounds();
        EXPECT_TRUE(r.xMin >= face.xMin && r.xMax <= face.xMax)
            << name << ": \"" << label->text() << "\" leaves its face";
    }
    // Each label is at least nine tenths of the largest: none is set much smaller than its neighbours.
    const double largest = *std::max_element(sizes.begin(), sizes.end());
    for (std::size_t i = 0; i < sizes.size(); ++i)
        EXPECT_GE(sizes[i], 0.9 * largest)
            << GetParam() << ": label " << i << " is set at " << sizes[i] << " of " << largest;
}

// The running period's line: the dates, then the countdown in parentheses after a blank. The blank stands between
// the two in either direction; in Arabic the time is set at the dates' left, and its blank was at its far end.
TEST_P(LanternHeader, TheRunningPeriodsCountdownKeepsItsBlankBesideTheDates) {
    try {
        driver.login();
        driver.open("gameUI.createTopCountdown");
        driver.wait(1500);
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
    std::vector<gameUI::activityUi::TopCountdown*> strips;
    collectStrips(platform.stage().root(), strips);
    auto& engine = platform::textEngine(platform.stage());
    int parenthesised = 0;
    for (auto* strip : strips) {
        const platform::Text& time = *strip->txtTime;
        const std::size_t blank = time.text().find(" (");
        if (blank == std::string::npos) continue;
        ++parenthesised;
        const platform::TextStyle style{time.text(), time.font(), time.fontSize(), time.wrapWidth(), time.align()};
        // Which end of the time's line the blank takes, as the line is drawn: before it (logically) and after it.
        const bool blankAtRight = engine.caretAt(style, blank).xMin > engine.caretAt(style, blank + 1).xMin;
        const bool datesAtRight = strip->txtLabel->contentBounds().xMin > time.contentBounds().xMin;
        EXPECT_EQ(blankAtRight, datesAtRight) << strip->txtLabel->text() << time.text();
    }
    EXPECT_EQ(parenthesised, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanternHeader, testing::Values("en", "zh-cn", "ar"),
                         [](const testing::TestParamInfo<const char*>& lang) {
                             return std::string(lang.param) == "zh-cn" ? std::string("zh") : std::string(lang.param);
                         });

}  // namespace
}  // namespace ost::drive::test
