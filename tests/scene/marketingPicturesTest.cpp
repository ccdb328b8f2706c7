// The holiday marketing pictures: the folder is named from the server's type and version, which must be whole
// numbers, and from plain file names; anything else fails as a download does and touches no folder.

#include <gtest/gtest.h>

#include <fstream>

#include "gameUI/gameUiFixture.hpp"
#include "modules/activities/holidayMarketingMod.hpp"
#include "scene/holidayMarketingActivity/marketingPictures.hpp"

namespace ost::scene::test {
namespace {

using holidayMarketingActivity::checkIconImage;
using holidayMarketingActivity::handleImgData;
using holidayMarketingActivity::wholeNumberText;

// Runs the picture helpers against a client whose pictures lie below the fixture's own `dir`, so
// real files on disk decide the results. The number check is tried alone first, then the lookup
// that depends on it, then the handler that reports its end through a listener. The lookup takes
// its configuration from the module's data, so a test must call `keep` before it.
struct MarketingPicturesTest : gameUI::test::GameUiFixture {
    std::filesystem::path docs() const { return dir / "docs"; }
    void keep(const std::string& cfg) {
        // `cfg` is pasted in as raw JSON, so it must be a complete value; it is kept under "Login"
        // only.
        client->mod<modules::HolidayMarketingMod>().setData("tActivity", *parseJson(R"({"Login": )" + cfg + "}"));
    }
};

TEST_F(MarketingPicturesTest, OnlyWholeNumbersNameTheFolder) {
    // The result is the number written anew, not the text received: "007" gives "7", so both
    // spellings lead to one folder. One stray character, even a trailing space, refuses the whole
    // text.
    const struct {
        const char* json;
        std::optional<std::string> text;
    } cases[] = {{"5", "5"},
                 {"\"12\"", "12"},
                 {"\"007\"", "7"},
                 {"-1", std::nullopt},
                 {"1.5", std::nullopt},
                 {"\"5/..\"", std::nullopt},
                 {"\"..\"", std::nullopt},
                 {"\"\"", std::nullopt},
                 {"\"5 \"", std::nullopt},
                 {"true", std::nullopt},
                 {"null", std::nullopt}};
    for (const auto& c : cases) {
        const auto v = *parseJson(c.json);
        EXPECT_EQ(wholeNumberText(&v), c.text) << c.json;
    }
    EXPECT_EQ(wholeNumberText(nullptr), std::nullopt);
}

TEST_F(MarketingPicturesTest, TheKeptPicturesAreLookedForInTheirVersionFolder) {
    keep(R"({"ActivityType": 5, "Version": "2", "ImgUrl": {"button": "btn_active.png"}})");
    EXPECT_FALSE(checkIconImage(*client, "Login"));
    std::filesystem::create_directories(docs() / "marketing/active5_2");
    std::ofstream(docs() / "marketing/active5_2/btn_active.png") << "picture";
    EXPECT_TRUE(checkIconImage(*client, "Login"));
    EXPECT_FALSE(checkIconImage(*client, "Turntable")) << "no configuration kept";
    // The picture from above is still on disk and "5" as a string is a valid type, so the version
    // is what must turn the result.
    keep(R"({"ActivityType": "5", "Version": "2/../2", "ImgUrl": {"button": "btn_active.png"}})");
    EXPECT_FALSE(checkIconImage(*client, "Login")) << "a version that is no whole number finds nothing";
}

TEST_F(MarketingPicturesTest, UnsafeNamesFailWithoutTouchingAFolder) {
    // Each entry spoils one value and keeps the others valid, so a failure points to one check.
    const char* unsafe[] = {
        R"({"ActivityType": "../../x", "Version": 1, "ImgUrl": {"a": "a.png"}})",
        R"({"ActivityType": 5, "Version": "1/..", "ImgUrl": {"a": "a.png"}})",
        R"({"ActivityType": 5, "Version": 1, "ImgUrl": {"a": "../../escape.png"}})",
        R"({"ActivityType": 5, "Version": 1, "ImgUrl": {"a": ".."}})",
        R"({"ActivityType": 5.5, "Version": 1, "ImgUrl": {"a": "a.png"}})",
    };
    for (const char* cfg : unsafe) {
        int finished = 0;
        handleImgData(*client,
                      {.data = parseJson(cfg)->as_object(), .notPrompt = true, .finishListener = [&] { ++finished; }});
        // Two frames leave room for a listener that is called later than the call itself;
        // `finished` must still be in scope then.
        frames(2);
        EXPECT_EQ(finished, 1) << cfg;
        // Looking at the parent folder catches a directory made under any name in it.
        EXPECT_FALSE(std::filesystem::exists(docs() / "marketing")) << cfg;
    }
}

}  // namespace
}  // namespace ost::scene::test
