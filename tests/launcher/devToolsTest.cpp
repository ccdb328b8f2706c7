// The developers' tools that the developer panel reaches through the catalogue: the new-screen template and the
// path sampler's sample.

#include <gtest/gtest.h>

#include "clientFixture.hpp"
#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/screenCatalogue.hpp"
#include "frame/utils/lineUtils.hpp"
#include "launcher/devTools.hpp"
#include "modules/template/templateMod.hpp"
#include "scene/template/templateScene.hpp"

namespace ost::launcher {
namespace {

// The fixture adds one helper to the client fixture. It goes through the same catalogue object
// that the client keeps, so a test opens a screen by its registered name and needs no pointer to
// it.
struct DevToolsTest : test::ClientFixture {
    // A refused name records the catalogue's error text as a non-fatal failure and also returns
    // false, so the caller's ASSERT_TRUE is what ends the test.
    bool open(const std::string& name) {
        std::string error;
        const bool ok = app->client().lasting<frame::ScreenCatalogue>().open(app->client().reLib(), name, error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
};

TEST_F(DevToolsTest, TheTemplateScreenListensOnTheBusOnlyWhileItShows) {
    loginToMainMap();
    auto& c = app->client();
    // This listener has no owner that ends, so it stands through both screen changes. It is the
    // constant one in the counts: 1 + 1 while the screen shows, 1 after it has gone.
    c.events().addEventListener<modules::TemplateEvent>(
        modules::TemplateMod::kTestEvent, [](modules::TemplateEvent&) {}, Owner::forever());
    ASSERT_TRUE(open(scene::templates::TemplateScene::kName));
    ASSERT_TRUE(until([this] { return scene() == scene::templates::TemplateScene::kName; }));
    EXPECT_EQ(c.events().count(modules::TemplateMod::kTestEvent), 2u) << "the screen's and the test's";
    ms(1500);  // the module's action goes out a second after the screen opens, and is answered

    ASSERT_TRUE(open(session::LoginMod::kMainScene));
    ASSERT_TRUE(until([this] { return scene() == session::LoginMod::kMainScene; }));
    EXPECT_EQ(c.events().count(modules::TemplateMod::kTestEvent), 1u) << "the screen stops listening as it goes";
}

TEST_F(DevToolsTest, ThePathSamplerSampleWritesItsPointsToTheDocumentsFolder) {
    loginToMainMap();
    ASSERT_TRUE(open(kLineSamplerName));
    // Five frames pass between the opening and the read, which leaves room for work that the
    // screen puts off to a later frame.
    for (int i = 0; i < 5; ++i) platform.step();
    const auto text = app->client().files().readFile(frame::LineUtils::kFileName);
    ASSERT_TRUE(text.has_value()) << "line.json in the documents folder";
    const auto lines = parseJson(*text);
    ASSERT_TRUE(lines && lines->is_array());
    // The file holds one array for each sample path. These two checks are fatal because the next
    // line indexes the first array.
    ASSERT_EQ(lines->as_array().size(), sampleLinePaths().size());
    EXPECT_GT(lines->as_array()[0].as_array().size(), 10u);
}

}  // namespace
}  // namespace ost::launcher
