// What one screen draws over another, and what texts side by side read at one size, as the player sees them: the
// claimed rewards shade the whole mail screen, the attribute details write their two sources at one size, a long
// daily task keeps the titles' size, and the visits' plate shows its words beside the finger.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/client.hpp"
#include "modules/court/ministerMod.hpp"
#include "offscreenGame.hpp"
#include "platform/text/text.hpp"
#include "scene/ministerScene/ministerDialog.hpp"
#include "tools/drive/screen_reader.hpp"
#include "visitPlate.hpp"

namespace ost::drive {
namespace {

struct LayeredArt : testing::Test, OffscreenGame {
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(open(750, 1334, "en"));
        driver.login();
    }
    void TearDown() override { game.reset(); }
};

/// The place of each visible text named `text` in drawing order (the last is on top).
std::vector<std::size_t> drawnAt(const std::vector<VisibleText>& texts, const std::string& text) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].text == text) at.push_back(i);
    return at;
}

template <class T>
void collect(platform::Object& root, std::vector<T*>& out) {
    if (auto* found = dynamic_cast<T*>(&root)) out.push_back(found);
    if (auto* g = dynamic_cast<platform::Group*>(&root))
        for (const auto& c : g->children()) collect<T>(*c, out);
}

// The rewards of a claimed mail stand in front of the whole mail screen, its "Mail" tab included: every "Mail" on
// show is drawn before the rewards' own words, so that their shade lies over it as over the rest.
TEST_F(LayeredArt, TheClaimedMailsRewardsShadeTheMailTab) {
    ASSERT_NO_FATAL_FAILURE(
        play("tap \"Mail\"\nwait 1000\ntap \"Welcome to court\"\nwait 1000\ntap \"Claim\"\n"
             "wait 800\n"));
    const auto texts = driver.texts();
    const auto rewards = drawnAt(texts, tr("GameUi_Sample_Popup_TapOutside"));
    const auto mail = drawnAt(texts, tr("DiplomacyScene_Tab_Mail"));
    ASSERT_FALSE(rewards.empty()) << formatTexts(texts);
    ASSERT_GE(mail.size(), 2u) << "the screen's title and its tab: " << formatTexts(texts);
    for (std::size_t at : mail) EXPECT_LT(at, rewards.front()) << "a \"Mail\" is drawn over the rewards";
}

// The attribute details write "From aptitude" and "From pills" side by side on one panel, in both forms: the two
// labels read at one size, and each stands clear of its value.
TEST_F(LayeredArt, TheAttributeDetailsWriteBothSourcesAtOneSize) {
    auto& ministers = frame::mod<modules::MinisterMod>();
    const auto held = ministers.get_minister_UnLock();
    ASSERT_FALSE(held.empty());
    for (int typ : {1, 2}) {
        auto host = platform::create<platform::Group>(platform::Parent(platform->stage().root()));
        scene::ministerScene::ministerDialog::createAttrDetailDialog(
            {.parent = host, .id = held.front().CounsellorId, .typ = typ, .posY = 800});
        driver.wait(800);  // the box has grown to its size
        std::vector<platform::Text*> texts;
        collect(*host, texts);
        std::vector<platform::Text*> aptitude, pills;
        for (auto* t : texts) {
            if (t->text() == tr("MinisterScene_MiniSterDialog_AptitudeAddition")) aptitude.push_back(t);
            if (t->text() == tr("MinisterScene_MiniSterDialog_DanAddition")) pills.push_back(t);
        }
        ASSERT_EQ(aptitude.size(), 4u) << "form " << typ;
        ASSERT_EQ(pills.size(), 4u) << "form " << typ;
        for (std::size_t i = 0; i < 4; ++i) {
            const Rect a = aptitude[i]->contentBounds(), p = pills[i]->contentBounds();
            EXPECT_NEAR(a.yMax - a.yMin, p.yMax - p.yMin, 0.5) << "form " << typ << ", attribute " << i + 1;
            // Nothing else on the panel's line may start inside a label: the values stand after their labels.
            for (auto* t : texts) {
                if (t == aptitude[i] || t == pills[i]) continue;
                const Rect o = t->contentBounds();
                if (o.yMax <= a.yMin || o.yMin >= a.yMax) continue;
                for (const Rect& label : {a, p})
                    EXPECT_TRUE(o.xMin >= label.xMax || o.xMax <= label.xMin)
                        << "form " << typ << ": \"" << t->text() << "\" runs into a label of attribute " << i + 1;
            }
        }
        host.remove();
    }
}

// A daily task whose title is long keeps the size of the other titles: it runs on over the Go button's column,
// which stands below the title's line.
TEST_F(LayeredArt, ALongDailyTaskTitleKeepsTheTitlesSize) {
    ASSERT_NO_FATAL_FAILURE(play("tap \"Daily\"\nwait 1200\n"));
    const auto texts = driver.texts();
    const auto longTitle = findText(texts, "Summon ministers for training");
    const auto shortTitle = findText(texts, "Levy silver");
    ASSERT_TRUE(longTitle && shortTitle) << formatTexts(texts);
    EXPECT_NEAR(longTitle->bounds.yMax - longTitle->bounds.yMin, shortTitle->bounds.yMax - shortTitle->bounds.yMin,
                0.5);
    // It stands above the buttons, clear of their faces.
    for (const auto& t : texts) {
        if (t.text != tr("DailyTaskScene_Btn_Go") && t.text != tr("DailyTaskScene_Btn_Claim")) continue;
        EXPECT_TRUE(t.bounds.yMin >= longTitle->bounds.yMax || t.bounds.yMax <= longTitle->bounds.yMin ||
                    t.bounds.xMin >= longTitle->bounds.xMax)
            << "the title runs into \"" << t.text << "\"";
    }
}

// The visits' tutorial names the place under its finger on a plate in the middle of the spotlight: its words stand
// clear of the finger's hand. (On the mirrored map the Arabic screens check the same.)
TEST_F(LayeredArt, TheVisitsPlateShowsItsWordsBesideTheFinger) {
    ASSERT_NO_FATAL_FAILURE(play("open storyUnlock.storyUnlock\nwait 1200\n"));
    const auto plate = visitPlateInk(*platform);
    ASSERT_TRUE(plate.found);
    EXPECT_GT(plate.words, 100u);
    EXPECT_EQ(plate.wordsUnderFinger, 0u) << "the finger's hand covers the plate's words";
    EXPECT_NEAR(plate.plate.center().x, plate.hole.center().x, 2) << "the spotlight lies off the plate's middle";
}

}  // namespace
}  // namespace ost::drive
