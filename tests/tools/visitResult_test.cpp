// What a visit that meets one of the city's people shows, played by touches on the visits screen in English, Chinese
// and Arabic: the toast keeps the line break between the finding and the person's description, every line stands
// inside the plank and reads on it at both of its ends, and the finding stays on the screen after the toast is gone.

#include <gtest/gtest.h>

#include <sstream>

#include "frame/client.hpp"
#include "modules/court/findMod.hpp"
#include "offscreenGame.hpp"
#include "platform/display/image.hpp"
#include "platform/text/text.hpp"
#include "support/contrast.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::drive {
namespace {

using ost::test::contrastOf;
using ost::test::kLeastContrast;

// The stand-in's visits meet the beauty (a person while the court has none), then find nothing, then person 1, in turn.
constexpr std::int64_t kPersonMet = 1;
// How far into each end of a line its ink is measured against the plank.
constexpr double kLineEnd = 24;
// Where the plank is looked at beyond a line's ends, and how near its shade there stays to the shade under the line.
constexpr double kBeyond = 4, kSameField = 0.05;

struct VisitResult : testing::TestWithParam<const char*>, OffscreenGame {
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(open(750, 1334, GetParam())); }
    void TearDown() override { game.reset(); }

    ost::test::DrawnFrame frame() {
        EXPECT_TRUE(platform->drawNow());
        return {platform->screen()->readPixels(), platform->screen()->letterbox()};
    }
};

TEST_P(VisitResult, APersonMetReadsInsideTheToastAndStaysOnTheScreen) {
    const std::string visitButton = "tap \"" + tr("FindScene_Btn_Visit") + "\"\n";
    ASSERT_NO_FATAL_FAILURE(play("login\nseed role RoleData.Lv 3\nrestart\nlogin\njump 8\nuntil \"" +
                                 tr("FindScene_Row_Visit") + "\"\nwait 500\n" + visitButton + "wait 2500\n" +
                                 visitButton + "wait 2500\n" + visitButton + "wait 300\n"));
    const auto card = frame::Client::current()->mod<modules::FindMod>().get_data(2, kPersonMet);
    ASSERT_TRUE(card);
    const std::string& describe = card->describe;
    ASSERT_FALSE(describe.empty());

    auto& u = toolkit::ui();
    auto* toast = u.gelement.get();
    ASSERT_TRUE(toast) << "no toast after the visit";
    const platform::Image* plank = nullptr;
    const toolkit::myUi::RowDistanceText* block = nullptr;
    std::vector<const platform::Object*> stack{toast};
    while (!stack.empty()) {
        const auto* o = stack.back();
        stack.pop_back();
        if (const auto* i = dynamic_cast<const platform::Image*>(o)) plank = i;
        if (const auto* b = dynamic_cast<const toolkit::myUi::RowDistanceText*>(o)) block = b;
        if (const auto* g = dynamic_cast<const platform::Group*>(o))
            for (const auto& c : g->children()) stack.push_back(c.get());
    }
    ASSERT_TRUE(plank && block);
    ASSERT_GE(block->lines.size(), 2u);
    bool describeStartsALine = false;
    for (const auto& line : block->lines) describeStartsALine |= describe.starts_with(line->text());
    EXPECT_TRUE(describeStartsALine) << "the description runs on from the finding's line";

    const auto f = frame();
    const Rect box = plank->contentBounds();
    for (const auto& line : block->lines) {
        const Rect r = line->contentBounds();
        EXPECT_GE(r.yMin, box.yMin) << "\"" << line->text() << "\" above the plank";
        EXPECT_LE(r.yMax, box.yMax) << "\"" << line->text() << "\" below the plank";
        const Color ink = line->fill().color;
        const Rect left{r.xMin, r.yMin, r.xMin + kLineEnd, r.yMax}, right{r.xMax - kLineEnd, r.yMin, r.xMax, r.yMax};
        EXPECT_GE(contrastOf(f, left, ink), kLeastContrast) << "the start of \"" << line->text() << "\"";
        EXPECT_GE(contrastOf(f, right, ink), kLeastContrast) << "the end of \"" << line->text() << "\"";
        // Just beyond either end the plank's field goes on, not its rim.
        const double field = ost::test::shadeBeneath(f, r, ost::test::luminance(ink));
        const double cy = (r.yMin + r.yMax) / 2;
        for (const Rect beyond : {Rect{r.xMin - kBeyond - 6, cy - 3, r.xMin - kBeyond, cy + 3},
                                  Rect{r.xMax + kBeyond, cy - 3, r.xMax + kBeyond + 6, cy + 3}})
            EXPECT_NEAR(ost::test::shadeBeneath(f, beyond, -1), field, kSameField)
                << "\"" << line->text() << "\" reaches the plank's rim at x " << beyond.xMin;
    }

    // Long after the toast, the screen still says what the visit found.
    play("wait 3000\n");
    EXPECT_FALSE(u.gelement) << "the toast stays";
    bool shown = false;
    for (const auto& t : driver.texts()) shown |= t.text.find(describe) != std::string::npos;
    EXPECT_TRUE(shown) << "the finding is gone from the visits screen\n" << formatTexts(driver.texts());
}

INSTANTIATE_TEST_SUITE_P(Languages, VisitResult, testing::Values("en", "zh-cn", "ar"),
                         [](const testing::TestParamInfo<const char*>& lang) {
                             return std::string(lang.param) == "zh-cn" ? std::string("zh") : std::string(lang.param);
                         });

}  // namespace
}  // namespace ost::drive
