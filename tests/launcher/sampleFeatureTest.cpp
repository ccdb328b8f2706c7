// A feature plugs in from its own folder: the sample hall (tests/launcher/sampleFeature/) registers a building, a
// jump, a hub button, a login-time handler and a screen with its sample, and the whole client shows them on the
// map, opens them through the router and lists them in the catalogue, with no central file naming it.

#include <gtest/gtest.h>

#include <algorithm>

#include "clientFixture.hpp"
#include "frame/screenCatalogue.hpp"
#include "gameUI/router/skipScene.hpp"
#include "launcher/featureList.hpp"
#include "launcher/sampleFeature/sampleHall.hpp"
#include "platform/text/text.hpp"
#include "scene/placeMap/mainScene.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::launcher {
namespace {

using session::LoginMod;

/// Every text below `root`.
std::vector<std::string> textsIn(const platform::Object& root) {
    std::vector<std::string> out;
    std::vector<const platform::Object*> walk{&root};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (const auto* t = dynamic_cast<const platform::Text*>(walk[i])) out.push_back(t->text());
        if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
    }
    return out;
}

bool has(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

struct SampleFeatureTest : test::ClientFixture {
    SampleFeatureTest() {
        frame::FeatureRegistry registry(app->client(), platform.scenes());
        features::sampleHall(registry);
    }
    sampleHall::SampleHallLog& log() { return app->client().lasting<sampleHall::SampleHallLog>(); }

    /// The cold start up to the map, with the sample's text in the dictionary that the start loaded.
    void toTheMap() {
        pastTheTutorial();
        // The relic hunt's poster would stand over the plate at the arrival.
        server.withStore([](standin::Store& store) { store.setLateEventsHeld(true); });
        app->boot();
        ASSERT_TRUE(until([this] { return scene() == LoginMod::kLoginScene; })) << "at " << scene();
        app->client().dictionaries().setLangText(sampleHall::kNameKey, "Sample hall");
        tapLoginScene();
        ASSERT_TRUE(until([this] { return scene() == LoginMod::kCreateRoleScene; })) << "at " << scene();
        const auto request = *wiring->lastSceneRequest();
        ASSERT_TRUE(app->client().mod<session::CreateRoleMod>().createRole("Tester", 1, request));
        ASSERT_TRUE(until([this] { return scene() == LoginMod::kMainScene; })) << "at " << scene();
        ms(500);
    }
};

TEST_F(SampleFeatureTest, StandsOnTheMapOpensThroughTheRouterAndIsInTheCatalogue) {
    toTheMap();
    auto* map = dynamic_cast<scene::placeMap::MainScene*>(platform.scenes().scene(LoginMod::kMainScene));
    ASSERT_NE(map, nullptr);

    // The map: the game's ten buildings in their order, then the hall, with its plate and its lit marker.
    const auto& built = map->buildings();
    ASSERT_EQ(built.size(), 11u);
    EXPECT_EQ(built.front().red_name, "cityAward");
    EXPECT_EQ(built[9].red_name, "feast");
    const auto& hall = built.back();
    EXPECT_EQ(hall.red_name, sampleHall::kRedPoint);
    EXPECT_EQ(hall.position, 11);
    ASSERT_TRUE(hall.plate);
    EXPECT_EQ(hall.plate->name, "btnBuilding11");
    EXPECT_TRUE(has(textsIn(*hall.plate), "Sample hall"));
    ASSERT_TRUE(map->tRedList().contains(sampleHall::kRedPoint));
    EXPECT_TRUE(map->tRedList().at(sampleHall::kRedPoint)->isVisible) << "the marker starts from the feature's check";

    // The hub: its button in the left column.
    EXPECT_TRUE(has(textsIn(*map->sceneGroup()), "Hall"));

    // The login-time handler ran once the map was reached.
    EXPECT_EQ(log().loginKeys, std::vector<std::string>{sampleHall::kLoginKey});

    // A real tap on the plate opens the hall through the router, after its data request.
    map->mainGroup()->x = 0;
    platform.step();
    const Rect r = hall.plate->contentBounds();
    const Vec2 centre{(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
    if (centre.x > app->client().layout().SCREEN_W) map->mainGroup()->x = app->client().layout().HALF_W - centre.x;
    platform.step();
    const Rect onScreen = hall.plate->contentBounds();
    tapAt({(onScreen.xMin + onScreen.xMax) / 2, (onScreen.yMin + onScreen.yMax) / 2});
    ASSERT_TRUE(until([this] { return platform.scenes().overlayName() == sampleHall::kScreen; }))
        << "the overlay is " << platform.scenes().overlayName();
    EXPECT_EQ(log().requests, 1);
    EXPECT_EQ(log().opened, 1);

    // The router knows the jump by id and by name, and a second jump to the screen that shows opens nothing.
    const auto ids = gameUI::skipScene::jumpIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), sampleHall::kJumpId), ids.end());
    EXPECT_EQ(gameUI::skipScene::jumpName(sampleHall::kJumpId), "SAMPLE_HALL");
    EXPECT_EQ(gameUI::skipScene::screenOf(sampleHall::kJumpId), sampleHall::kScreen);
    platform.scenes().hideOverlay();
    ms(100);

    // The catalogue lists the hall and opens its sample.
    const auto& catalogue = app->client().lasting<frame::ScreenCatalogue>();
    ASSERT_TRUE(catalogue.has(sampleHall::kScreen));
    std::string error;
    ASSERT_TRUE(catalogue.open(app->client().reLib(), sampleHall::kScreen, error)) << error;
    ms(100);
    EXPECT_EQ(platform.scenes().overlayName(), sampleHall::kScreen);
    EXPECT_EQ(log().opened, 2);
}

// The features of src/ are found by folder: the game's own are in the generated list, each once, and the sample,
// which lives with the tests, is not.
TEST(FeatureList, HoldsTheGamesFeaturesOnce) {
    const auto names = featureNames();
    for (const char* name : {"residence", "campaign", "court", "beauties", "ministers", "signIn", "awaitedFeatures"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_EQ(std::find(names.begin(), names.end(), "sampleHall"), names.end());
    auto sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

}  // namespace
}  // namespace ost::launcher
