// The round buttons beside the main map carry their names under their plates, shrunk until they fit the plate's
// width: a long name shrinks until it no longer reads on the busy map, in any language; and the pictures stand clear
// of the names written over their plates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawnInk.hpp"
#include "offscreenGame.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::drive::mapSideIcons {
namespace {

/// The labels' own size is 22; a name may lose a few points to fit its plate, not more.
constexpr double kLeastLabel = 17;

/// The names of the buttons that stand beside the map on a new login: the fixed row, the left and the right column.
constexpr const char* kLabels[] = {"PlaceMap_TopActivityDialog_Btn_Benifits", "PlaceMap_TopActivityDialog_Btn_7Days",
                                   "Activity_Column_Barbarian", "Activity_Column_KingBoss", "Activity_Column_Lamp"};

void outlineTexts(const platform::Object& root, const std::string& text,
                  std::vector<const toolkit::myUi::OutlineText*>& out) {
    if (!root.isVisible) return;
    if (const auto* t = dynamic_cast<const toolkit::myUi::OutlineText*>(&root); t && t->text() == text)
        out.push_back(t);
    if (const auto* g = dynamic_cast<const platform::Group*>(&root))
        for (const auto& c : g->children()) outlineTexts(*c, text, out);
}

struct MapSideIcons : testing::TestWithParam<const char*>, OffscreenGame {
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(open(450, 800, GetParam()));
        driver.login();
        driver.wait(1500);
    }
    void TearDown() override { game.reset(); }
};

TEST_P(MapSideIcons, EachButtonsNameReadsAtALegibleSize) {
    for (const char* key : kLabels) {
        const std::string name = toolkit::ui().langFile(key);
        std::vector<const toolkit::myUi::OutlineText*> found;
        outlineTexts(platform->stage().root(), name, found);
        ASSERT_FALSE(found.empty()) << GetParam() << ": no button named \"" << name << "\" beside the map";
        for (const auto* label : found)
            EXPECT_GE(label->fontSize(), kLeastLabel) << GetParam() << ": \"" << name << "\"";
    }
}

// The fixed row's and the left column's pictures stand above the names written over their plates' foot: the name
// covers at most the picture's faint glow, and both read.
TEST_P(MapSideIcons, EachFixedButtonsPictureStandsClearOfItsName) {
    for (const char* key : {"PlaceMap_TopActivityDialog_Btn_Benifits", "PlaceMap_TopActivityDialog_Btn_7Days"}) {
        const std::string name = toolkit::ui().langFile(key);
        std::vector<const toolkit::myUi::OutlineText*> found;
        outlineTexts(platform->stage().root(), name, found);
        ASSERT_EQ(found.size(), 1u) << GetParam() << ": \"" << name << "\"";
        auto* label = const_cast<toolkit::myUi::OutlineText*>(found.front());
        // The face holds the plate, the picture, the name's own dark plate and the name, in that order.
        const auto* face = dynamic_cast<const platform::Group*>(label->parent());
        ASSERT_TRUE(face && face->children().size() == 4u) << name;
        EXPECT_EQ(face->children()[2]->name, "labelPlate") << name;
        auto* picture = face->children()[1].get();
        const auto inks = drawnInk(*platform, {picture, label});
        ASSERT_GT(inks[0].count(), 200u) << name << "'s picture draws nothing";
        ASSERT_GT(inks[1].count(), 100u) << name << " draws nothing";
        EXPECT_LE(double(inks[0].shared(inks[1])), 0.05 * double(inks[1].count()))
            << GetParam() << ": the picture of \"" << name << "\" lies under its name";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MapSideIcons, testing::Values("en", "zh-cn", "ar"));

}  // namespace
}  // namespace ost::drive::mapSideIcons
