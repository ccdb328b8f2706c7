// The main map on a headless client with the shipped content: markers start from the stored red points, an entry
// starts at the saved map position and a drag is kept there.

#include <gtest/gtest.h>

#include "frame/globalGroup.hpp"
#include "frame/screenCatalogue.hpp"
#include "gameUI/guide/storyUnlock.hpp"
#include "gameUI/iconFixture.hpp"
#include "gameUI/router/skipScene.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/hubActivities/topActivityDialog.hpp"
#include "scene/placeMap/mainScene.hpp"
#include "scene/registries/hubButtons.hpp"
#include "session/login/loginHooks.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/system/loginProcessMod.hpp"

namespace ost::scene::placeMap {
namespace {

struct MainSceneTest : gameUI::test::IconFixture {
    gameUI::skipScene::JumpViews jumpViews;
    MainSceneTest() {
        client->install(std::make_unique<frame::GlobalGroup>(*client, platform.stage()));
        toolkit->setRoot(client->globalGroup().group());
        defineMainScene(platform.scenes(), client->lasting<frame::ScreenCatalogue>(), jumpViews);
    }
    /// A fresh client in `lang`, the map not yet entered.
    void restart(const std::string& lang) {
        start(lang);
        client->install(std::make_unique<frame::GlobalGroup>(*client, platform.stage()));
        toolkit->setRoot(client->globalGroup().group());
    }
    MainScene& enter() {
        EXPECT_TRUE(platform.scenes().gotoScene(MainScene::kName));
        frames(2);
        return *dynamic_cast<MainScene*>(platform.scenes().scene(MainScene::kName));
    }
    /// `count` buttons more in the right activity column, each shown.
    void fillColumn(int count) {
        for (int i = 0; i < count; ++i)
            client->lasting<HubButtons>().add(
                HubColumn::Right, [name = std::string(1, char('a' + i))](TopActivityDialog&) {
                    ActivityEntry e{.btn_name = name, .img_url = "button_bg", .name = name};
                    e.create = [] { return true; };
                    return e;
                });
    }
    void touch(platform::TouchPhase phase, Vec2 at) {
        platform.input().feedTouch(phase, 0, at);
        frames(1);
    }
};

TEST_F(MainSceneTest, MarkersWithoutTheirOwnTestStartFromTheStoredRedPoint) {
    auto& red = client->mod<session::RedPointMod>();
    red.setRedPoint("minister", 1);
    red.setRedPoint("cityAward", 0);
    ASSERT_TRUE(red.getRedPoint("minister"));
    auto& map = enter();
    ASSERT_TRUE(map.tRedList().at("minister"));
    EXPECT_TRUE(map.tRedList().at("minister")->isVisible);
    EXPECT_FALSE(map.tRedList().at("cityAward")->isVisible);
    EXPECT_EQ(map.buildings().size(), 10u) << "the pirate building waits for its activity";
}

TEST_F(MainSceneTest, TheEntryStartsAtTheStoredPositionAndADragIsStored) {
    auto& processes = client->mod<session::LoginProcessMod>();
    processes.setMainX(MainScene::kName, -800);
    auto& map = enter();
    EXPECT_EQ(map.mainGroup()->x, -800);
    touch(platform::TouchPhase::Began, {400, 700});
    for (double x : {350.0, 300.0, 250.0, 200.0}) touch(platform::TouchPhase::Moved, {x, 700});
    touch(platform::TouchPhase::Ended, {200, 700});
    ms(1200);
    const double left = map.mainGroup()->x;
    EXPECT_LT(left, -1000);
    EXPECT_EQ(processes.mainX(MainScene::kName), left);
    EXPECT_EQ(map.cloudLayer()->x, left) << "the clouds move with the map";
}

TEST_F(MainSceneTest, TheMapHoldsStillAndItsCloudsHideWhileAGuideLayerExists) {
    client->mod<session::LoginProcessMod>().setMainX(MainScene::kName, -800);
    auto& map = enter();
    const auto drag = [this] {
        touch(platform::TouchPhase::Began, {400, 700});
        for (double x : {350.0, 300.0, 250.0, 200.0}) touch(platform::TouchPhase::Moved, {x, 700});
        touch(platform::TouchPhase::Ended, {200, 700});
        ms(1200);
    };
    auto& root = client->globalGroup();
    root.guideGroup = platform::create<platform::Group>(platform.stage());  // a layer without touch objects
    frames(1);
    drag();
    EXPECT_EQ(map.mainGroup()->x, -800);
    EXPECT_EQ(map.cloudLayer()->alpha, 0) << "no cloud drifts over the guide's holes";
    root.guideGroup.remove();
    frames(1);
    drag();
    EXPECT_LT(map.mainGroup()->x, -1000) << "the guide has let go";
    EXPECT_EQ(map.cloudLayer()->alpha, 1);
}

// The visit tutorial draws its shade in the map's own layer: the clouds yield to it as to the guide's layer.
TEST_F(MainSceneTest, TheCloudsHideUnderTheVisitTutorialsShade) {
    auto& map = enter();
    ms(200);
    EXPECT_EQ(map.cloudLayer()->alpha, 1);
    auto step = platform::create<platform::Group>(*map.sceneGroup());
    step->name = gameUI::storyUnlock::kName;
    frames(1);
    EXPECT_EQ(map.cloudLayer()->alpha, 0) << "no cloud drifts over the tutorial's shade";
    step.remove();
    frames(1);
    EXPECT_EQ(map.cloudLayer()->alpha, 1);
}

// The buildings' name plates stand above the activity column beside the map; they follow the map's drag, and where
// one of the column's buttons lies under a touch the button still takes it.
TEST_F(MainSceneTest, ThePlatesStandAboveTheSideColumnWhichStillTakesItsTaps) {
    int opened = 0;
    client->lasting<HubButtons>().add(HubColumn::Right, [&opened](TopActivityDialog&) {
        ActivityEntry e{.btn_name = "a", .img_url = "button_bg", .name = "a"};
        e.create = [] { return true; };
        e.listener = [&opened] { ++opened; };
        return e;
    });
    client->mod<session::LoginProcessMod>().setMainX(MainScene::kName, -800);
    auto& map = enter();
    ms(200);
    ASSERT_FALSE(map.buildings().empty());
    auto* column = dynamic_cast<ActivityGroup*>(map.activeGroup().get());
    ASSERT_NE(column, nullptr);
    auto plate = map.buildings().front().plate;
    ASSERT_TRUE(plate.exists());
    auto* plates = plate->parent();
    const auto& layers = map.sceneGroup()->children();
    const auto at = [&](const platform::Object* o) {
        return std::find_if(layers.begin(), layers.end(), [o](const auto& c) { return c.get() == o; }) - layers.begin();
    };
    ASSERT_LT(at(plates), std::ptrdiff_t(layers.size()));
    EXPECT_GT(at(plates), at(column)) << "the plates are drawn over the column";

    touch(platform::TouchPhase::Began, {400, 700});
    for (double x : {350.0, 300.0, 250.0, 200.0}) touch(platform::TouchPhase::Moved, {x, 700});
    touch(platform::TouchPhase::Ended, {200, 700});
    ms(1200);
    EXPECT_LT(map.mainGroup()->x, -1000);
    EXPECT_EQ(plates->x, map.mainGroup()->x) << "the plates move with the map";

    // A plate put under the column's button goes back beside its building by the next frame, clear of the button,
    // and the button takes the tap.
    // The buttons stand 98.5 + 100 n below the column's plate; the one registered here comes last.
    const double height = column->container->size().height;
    const Vec2 button = column->container->localToContent({0, -height / 2 + 20 + 98.5 + (height - 231)});
    platform.scheduler().cancelTransitionsOf(*plate);  // the plate holds still where it is put
    const Vec2 inLayer = plates->contentToLocal(button);
    plate->x = inLayer.x, plate->y = inLayer.y;
    frames(1);
    const Rect covered = plate->contentBounds();
    EXPECT_FALSE(covered.contains(button)) << button.x << "," << button.y << " vs " << covered.xMin << ".."
                                           << covered.xMax << ", " << covered.yMin << ".." << covered.yMax;
    tap(button);
    ms(300);
    EXPECT_EQ(opened, 1);
}

// No name plate covers a button of the activity column, nor a button a plate: at the map's start and after drags
// either way, in English and in the mirrored Arabic map. A plate that stands aside stays beside its building.
struct MainSceneInLanguage : MainSceneTest, testing::WithParamInterface<const char*> {
    MainSceneInLanguage() { restart(GetParam()); }
};

TEST_P(MainSceneInLanguage, NoPlateCoversAButtonOfTheSideColumnAsTheMapMoves) {
    {
        const char* lang = GetParam();
        fillColumn(5);
        auto& map = enter();
        ms(300);
        auto& column = client->mod<TopActivityDialog>();
        const double w = toolkit->SCREEN_W();
        std::size_t seen = 0, aside = 0;
        const auto check = [&](const std::string& when) {
            const auto buttons = column.shownButtonBounds();
            ASSERT_GE(buttons.size(), 3u) << lang << " " << when;
            for (const auto& b : map.buildings()) {
                const Rect plate = b.plate->contentBounds();
                if (plate.xMax < 0 || plate.xMin > w) continue;
                ++seen;
                for (const Rect& r : buttons)
                    EXPECT_FALSE(plate.intersects(r))
                        << lang << " " << when << ": plate " << b.position << " " << plate.xMin << ".." << plate.xMax
                        << "," << plate.yMin << ".." << plate.yMax << " over a button " << r.xMin << ".." << r.xMax
                        << "," << r.yMin << ".." << r.yMax;
                if (b.slid != 0) {
                    ++aside;
                    const Rect built = b.picture->contentBounds();
                    EXPECT_LE(std::max(built.xMin - plate.xMax, plate.xMin - built.xMax), plate.width() / 2 + 1)
                        << lang << " " << when << ": far from its building " << b.position << " at " << plate.xMin
                        << ".." << plate.xMax << " beside " << b.picture->contentBounds().xMin << ".."
                        << b.picture->contentBounds().xMax;
                }
            }
        };
        check("at the start");
        const auto drag = [this](double from, double to) {
            touch(platform::TouchPhase::Began, {from, 700});
            for (int i = 1; i <= 4; ++i) touch(platform::TouchPhase::Moved, {from + (to - from) * i / 4, 700});
            touch(platform::TouchPhase::Ended, {to, 700});
            ms(1500);
        };
        for (auto [from, to] : {std::pair{300.0, 200.0}, std::pair{200.0, 260.0}, std::pair{400.0, 150.0},
                                std::pair{150.0, 450.0}, std::pair{150.0, 450.0}, std::pair{450.0, 350.0}}) {
            drag(from, to);
            check("after a drag to " + std::to_string(map.mainGroup()->x));
        }
        EXPECT_GT(seen, 0u) << lang;
        EXPECT_GT(aside, 0u) << lang << ": some plate had to stand aside";
    }
}

// As the map is dragged through its whole width, one way and back, beside a full activity column: no plate lies on
// another or on a button, and a plate whose building shows reads whole inside the content area, in every language
// and both mirrorings.
struct PlatesInLanguage : MainSceneTest, testing::WithParamInterface<const char*> {
    PlatesInLanguage() { restart(GetParam()); }
};

TEST_P(PlatesInLanguage, NoPlateLiesOnAnotherOrPastTheContentsEdgeAsTheMapMoves) {
    const std::string lang = GetParam();
    fillColumn(7);
    auto& map = enter();
    ms(300);
    const double w = toolkit->SCREEN_W();
    std::size_t checked = 0;
    double leftmost = map.mainGroup()->x, rightmost = leftmost;
    const auto check = [&](const std::string& when) {
        leftmost = std::min(leftmost, map.mainGroup()->x), rightmost = std::max(rightmost, map.mainGroup()->x);
        const auto buttons = client->mod<TopActivityDialog>().shownButtonBounds();
        const auto& buildings = map.buildings();
        for (std::size_t i = 0; i < buildings.size(); ++i) {
            const auto& b = buildings[i];
            if (!b.plate->isVisible) continue;
            const Rect plate = b.plate->contentBounds();
            const Rect built = b.picture->contentBounds();
            // A plate that shows at all reads whole; the plate of a building that shows by half stands inside.
            if (plate.xMax > 0 && plate.xMin < w) {
                ++checked;
                EXPECT_TRUE(plate.xMin >= 0 && plate.xMax <= w)
                    << lang << " " << when << ": plate " << b.position << " at " << plate.xMin << ".." << plate.xMax
                    << " is cut by the content's edge";
            } else {
                EXPECT_LT(std::min(built.xMax, w) - std::max(built.xMin, 0.0), built.width() / 2)
                    << lang << " " << when << ": plate " << b.position << " stays out while its building shows";
            }
            for (const Rect& r : buttons)
                EXPECT_FALSE(plate.intersects(r))
                    << lang << " " << when << ": plate " << b.position << " " << plate.xMin << ".." << plate.xMax << ","
                    << plate.yMin << ".." << plate.yMax << " over a button " << r.xMin << ".." << r.xMax << ","
                    << r.yMin << ".." << r.yMax << " beside " << built.xMin << ".." << built.xMax;
            for (std::size_t j = i + 1; j < buildings.size(); ++j) {
                const Rect other = buildings[j].plate->contentBounds();
                const auto onScreen = [w](const Rect& r) { return r.xMax > 0 && r.xMin < w; };
                EXPECT_FALSE(buildings[j].plate->isVisible && onScreen(plate) && plate.intersects(other))
                    << lang << " " << when << ": plate " << b.position << " " << plate.xMin << ".." << plate.xMax << ","
                    << plate.yMin << ".." << plate.yMax << " lies on plate " << buildings[j].position << " "
                    << other.xMin << ".." << other.xMax << "," << other.yMin << ".." << other.yMax;
            }
        }
    };
    const auto drag = [this](double by) {
        touch(platform::TouchPhase::Began, {375, 700});
        for (int i = 1; i <= 4; ++i) touch(platform::TouchPhase::Moved, {375 + by * i / 4, 700});
        touch(platform::TouchPhase::Ended, {375 + by, 700});
    };
    check("at the start");
    for (double by : {250.0, -250.0}) {
        for (int n = 0; n < 20; ++n) {
            drag(by / 5);
            for (int t = 0; t < 4; ++t) {
                ms(250);
                check("dragging by " + std::to_string(int(by)) + " at " + std::to_string(map.mainGroup()->x));
            }
        }
    }
    EXPECT_GT(checked, 100u) << lang;
    EXPECT_GE(rightmost - leftmost, 2260 - w) << lang << ": the drags crossed the whole map";
}

INSTANTIATE_TEST_SUITE_P(Languages, PlatesInLanguage, testing::Values("en", "zh-cn", "ar"),
                         [](const auto& p) { return p.param == std::string("zh-cn") ? std::string("zh") : p.param; });

INSTANTIATE_TEST_SUITE_P(Languages, MainSceneInLanguage, testing::Values("en", "ar"),
                         [](const auto& p) { return std::string(p.param); });

// The first arrival in a region (no region remembered, or region 0) tells the attribution service, with the role id;
// an arrival in a region played before does not.
TEST_F(MainSceneTest, AnArrivalWithoutARememberedRegionIsTrackedForTheRole) {
    std::vector<sdks::AdCustomEvent> tracked;
    session::LoginHooks hooks;
    hooks.ADcustom = [&tracked](const sdks::AdCustomEvent& e) { tracked.push_back(e); };
    client->provide(hooks);
    platform.scenes().define<platform::Scene>("elsewhere");
    const std::pair<std::optional<std::int64_t>, std::size_t> cases[] = {{std::nullopt, 1}, {0, 1}, {3, 0}};
    for (const auto& [region, sent] : cases) {
        tracked.clear();
        client->globalGroup().lastRegionId = region;
        ASSERT_TRUE(platform.scenes().gotoScene("elsewhere"));
        frames(1);
        enter();
        ASSERT_EQ(tracked.size(), sent) << "region " << region.value_or(-1);
        if (!sent) continue;
        EXPECT_EQ(tracked[0].eventId, "event_18");
        EXPECT_EQ(tracked[0].eventName, "登陆到主界面成功");
        EXPECT_EQ(tracked[0].roleId, std::to_string(client->mod<session::RoleMod>().getRid()));
        EXPECT_FALSE(tracked[0].isRepeat);
    }
}

}  // namespace
}  // namespace ost::scene::placeMap
