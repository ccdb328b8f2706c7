// The festivals' guides light the controls their words name, in a left-to-right and a mirrored language: every
// record of the relic hunt's, Valentine's and Ramadan's eight chains either cuts no hole (a tap anywhere moves it on)
// or is listed below with its control, and then its hole, as the guide table places it, holds that control's centre
// and a tap in the hole reaches the control. The screens are played with the game's own stand-in.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "gameUI/guide/guide.hpp"
#include "gameUI/guide/guideLayer.hpp"
#include "gameUI/guide/guideTable.hpp"
#include "modules/activities/exploreMysteryMod.hpp"
#include "sessionReading.hpp"

namespace ost::drive::test {
namespace {

constexpr const char* kChains[] = {"relicGuid",       "valentineGuide",         "ramadanSceneGuide",
                                   "farmDialogGuide", "morningHallDialogGuide", "cookDialogGuide",
                                   "tentDialogGuide", "ramadanMarketGuide"};

/// A record that cuts a hole, and the label of the control under it in each language.
struct Aim {
    const char* chain;
    std::int64_t step;
    std::map<std::string, std::string> label;
};

const std::vector<Aim> kAims{
    {"relicGuid", 1, {{"en", "Set out"}, {"ar", "انطلق"}}},
    {"relicGuid", 3, {{"en", "Search the grid"}, {"ar", "ابحث في الخانة"}}},
    {"cookDialogGuide", 1, {{"en", "Choose"}, {"ar", "اختر"}}},
    {"cookDialogGuide", 2, {{"en", "Cook"}, {"ar", "اطبخ"}}},
};

struct FestivalGuideHoles : SessionTest, testing::WithParamInterface<const char*> {
    void SetUp() override {
        lang = GetParam();
        SessionTest::SetUp();
    }

    /// Waits until the guide shows record `step` of `chain`.
    void untilShown(const std::string& chain, std::int64_t step) {
        for (int i = 0; i < 40; ++i) {
            const auto* shown = gameUI::guide::shownRequest();
            if (shown && shown->stepName == chain && shown->step == step) return;
            driver.wait(250);
        }
        const auto* shown = gameUI::guide::shownRequest();
        FAIL() << chain << " " << step << " never showed; shown: " << (shown ? shown->stepName : "none") << " "
               << (shown ? shown->step : 0) << "\n"
               << formatTexts(driver.texts());
    }

    /// The hole of the shown record on screen: the layer mirrors the table's left-to-right frame.
    gameUI::guide::Hole shownHole() {
        const auto* shown = gameUI::guide::shownRequest();
        EXPECT_NE(shown, nullptr);
        if (!shown) return {};
        auto* chain = shown->config
                          ? &*shown->config
                          : client().mod<gameUI::guide::GuideTable>().chain(shown->guideType, shown->stepName);
        EXPECT_TRUE(chain && shown->step >= 1 && std::size_t(shown->step) <= chain->size());
        if (!chain || shown->step < 1 || std::size_t(shown->step) > chain->size()) return {};
        auto hole = gameUI::guide::holeOf((*chain)[std::size_t(shown->step - 1)]);
        if (std::string(GetParam()) == "ar") hole.cx = client().layout().SCREEN_W - hole.cx;
        return hole;
    }

    /// Checks the shown record's hole over the control that reads `label`, and returns the hole's centre.
    Vec2 holeOverControl(const Aim& aim) {
        const std::string& label = aim.label.at(GetParam());
        const auto hole = shownHole();
        // The record names one control (the first row's, where rows repeat a label).
        std::vector<Vec2> missed;
        bool found = false;
        for (const auto& t : driver.texts())
            if (t.text == label) {
                if (gameUI::guide::letsThrough(hole, t.bounds.center()))
                    found = true;
                else
                    missed.push_back(t.bounds.center());
            }
        EXPECT_TRUE(found) << aim.chain << " " << aim.step << ": the hole at " << hole.cx << "," << hole.cy << " ("
                           << hole.w << "x" << hole.h << ") holds no control reading \"" << label << "\"; "
                           << missed.size() << " outside it\n"
                           << formatTexts(driver.texts());
        return {hole.cx, hole.cy};
    }

    const Aim& aimOf(const char* chain, std::int64_t step) {
        for (const auto& a : kAims)
            if (std::string(a.chain) == chain && a.step == step) return a;
        ADD_FAILURE() << "no aim for " << chain << " " << step;
        return kAims.front();
    }
};

TEST_P(FestivalGuideHoles, EveryHoleOfTheFestivalsGuidesFallsOnTheControlItsWordsName) {
    try {
        driver.login();
        driver.seed({.feature = "court", .path = "Counsellors.1", .value = R"({"CounsellorId":1,"Lv":60})"});
        for (const char* window : {"MysteryActivity", "RamadanActivity", "ValentineActivity"})
            driver.seed({.feature = "activityWindows", .path = window, .value = "running"});
        driver.seed({.feature = "ramadan", .path = "Held", .value = R"({"20103":2,"20109":2})"});
        logOut();
        enter();

        // Every record that cuts a hole has its control listed, and every listed one cuts a hole.
        auto& table = client().mod<gameUI::guide::GuideTable>();
        std::set<std::pair<std::string, std::int64_t>> holes;
        for (const char* name : kChains) {
            const auto* chain = table.chain(gameUI::guide::kOtherGuide, name);
            ASSERT_NE(chain, nullptr) << name;
            for (std::size_t i = 0; i < chain->size(); ++i)
                if ((*chain)[i].rect) holes.insert({name, std::int64_t(i + 1)});
        }
        std::set<std::pair<std::string, std::int64_t>> aimed;
        for (const auto& a : kAims) aimed.insert({a.chain, a.step});
        EXPECT_EQ(holes, aimed);

        // The relic hunt: its first part over setting out, which a tap through the hole reaches (the picker opens);
        // its second, once a counsellor stands on a grid, over the search, which a tap reaches (a grid event).
        driver.open("scene.exploreMysteryScene.exploreMysteryScene");
        untilShown("relicGuid", 1);
        Vec2 at = holeOverControl(aimOf("relicGuid", 1));
        driver.tap(at);  // a record that a tap anywhere moves on
        driver.wait(800);
        EXPECT_EQ(gameUI::guide::shownRequest(), nullptr);
        driver.tap(at);
        driver.wait(1500);
        const std::string send = std::string(GetParam()) == "ar" ? "أرسل" : "Send";
        driver.until(send);
        driver.tap(send);
        driver.wait(1500);
        driver.back();
        driver.wait(1000);
        driver.open("scene.exploreMysteryScene.exploreMysteryScene");
        untilShown("relicGuid", 3);
        at = holeOverControl(aimOf("relicGuid", 3));
        driver.tap(at);
        driver.wait(800);
        EXPECT_EQ(gameUI::guide::shownRequest(), nullptr);
        const auto vitality = client().mod<modules::ExploreMysteryMod>().getActServerData("RoleInfoData");
        const std::string before = vitality ? json::serialize(*vitality) : "";
        driver.tap(at);
        driver.wait(1500);
        const auto after = client().mod<modules::ExploreMysteryMod>().getActServerData("RoleInfoData");
        EXPECT_NE(after ? json::serialize(*after) : "", before) << "the search spent vitality";
        driver.back();
        driver.wait(1000);

        // Ramadan's kitchen: the menu's first button, then the first dish's cook button, each reached through its
        // hole (these records let the hole's taps through).
        // Opened from here the festival tells no story; its kitchen's guide starts on the first visit.
        driver.open("scene.ramadanScene.ramadanScene");
        driver.wait(1500);
        driver.tap(std::string(GetParam()) == "ar" ? "المطبخ" : "Kitchen");
        untilShown("cookDialogGuide", 1);
        at = holeOverControl(aimOf("cookDialogGuide", 1));
        driver.tap(at);
        untilShown("cookDialogGuide", 2);
        at = holeOverControl(aimOf("cookDialogGuide", 2));
        driver.tap(at);
        untilShown("cookDialogGuide", 3);
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FestivalGuideHoles, testing::Values("en", "ar"));

}  // namespace
}  // namespace ost::drive::test
