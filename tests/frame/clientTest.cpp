#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "frame/clientFixture.hpp"
#include "frame/configs.hpp"
#include "frame/layout.hpp"

namespace ost::frame {
namespace {

using test::ClientFixture;

struct Counter : Module {
    int created = 0, logins = 0, logouts = 0;
    std::shared_ptr<int> alive = std::make_shared<int>();  // a test's weak_ptr to it expires when the module is freed
    void onCreate() override { ++created; }
    void onLogin(Event&) override { ++logins; }
    void onLogout() override { ++logouts; }
};

struct Needy : Module {
    void onCreate() override { mod<Counter>(); }
};

struct SelfNeedy : Module {
    void onCreate() override { mod<SelfNeedy>(); }
};

using RegistryTest = ClientFixture;

TEST_F(RegistryTest, ModulesAreMadeOnFirstUseAndOnce) {
    EXPECT_EQ(client->registry().find<Counter>(), nullptr);
    auto& a = client->mod<Counter>();
    auto& b = mod<Counter>();  // through the current client
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.created, 1);
    client->mod<Needy>();
    EXPECT_EQ(client->registry().size(), 2u);
    EXPECT_THROW(client->mod<SelfNeedy>(), std::logic_error);
}

TEST_F(RegistryTest, ModulesHearLoginAndLogout) {
    client->mod<Counter>();
    client->events().dispatchEvent("__login");
    client->events().dispatchEvent("__login");
    EXPECT_EQ(client->mod<Counter>().logins, 2);
}

TEST_F(RegistryTest, ReleaseFromInsideACallbackRecreatesModulesAndFreesTheOldAtFrameEnd) {
    auto& old = client->mod<Counter>();
    std::weak_ptr<int> oldAlive = old.alive;
    int timerFired = 0, countdownEnded = 0, busHeard = 0;
    client->events().dispatchEvent("__login");
    client->scheduler().timer(10, [&] { ++timerFired; }, {.owner = old.owner()});
    client->timerListener().addListenerByKey(0, "gift_time", Callback<>([&] { ++countdownEnded; }, Owner::forever()));
    client->events().addEventListener(
        "custom", [&] { ++busHeard; }, old.owner());
    client->events().addEventListener(
        "release", [&] { client->release(); }, Owner::forever());

    const auto before = client->runtime().loginCount;
    client->events().dispatchEvent("release");
    EXPECT_EQ(client->runtime().loginCount, before + 1);
    EXPECT_EQ(client->runtime().jwt, "");
    EXPECT_EQ(old.logins, 1);
    EXPECT_EQ(old.logouts, 1);
    EXPECT_TRUE(old.released());
    EXPECT_FALSE(oldAlive.expired());  // still allocated: the release ran inside one of the old session's callbacks
    EXPECT_EQ(client->retiredRegistries(), 1u);

    client->events().dispatchEvent("custom");
    frames(120);
    EXPECT_EQ(timerFired, 0);
    EXPECT_EQ(countdownEnded, 0);
    EXPECT_EQ(busHeard, 0);
    EXPECT_EQ(client->retiredRegistries(), 0u);
    EXPECT_TRUE(oldAlive.expired());

    auto& fresh = client->mod<Counter>();
    EXPECT_FALSE(fresh.released());
    EXPECT_EQ(fresh.created, 1);
    EXPECT_EQ(fresh.logins, 0);
    client->events().dispatchEvent("__login");
    EXPECT_EQ(fresh.logins, 1);
}

TEST_F(RegistryTest, SurvivorsOutliveARelease) {
    PatchFiles table;
    table.image["assets/a.png"] = "h";
    client->loaderMod().setPatchFiles(table);
    const auto* settings = &client->settings();
    client->release();
    client->endFrame();
    EXPECT_EQ(client->loaderMod().imageLoader("assets/a.png"), "h");
    EXPECT_EQ(&client->settings(), settings);
    EXPECT_DOUBLE_EQ(client->layout().SCREEN_H, 1334);
}

TEST_F(RegistryTest, AFreshClientInTheSameProcessStartsClean) {
    client->mod<Counter>();
    client->release();
    client.reset();
    EXPECT_EQ(Client::current(), nullptr);
    client = makeClient();
    EXPECT_EQ(Client::current(), client.get());
    EXPECT_EQ(client->runtime().loginCount, 0);
    EXPECT_EQ(client->registry().size(), 0u);
}

TEST_F(ClientFixture, ConfigurationTablesAreReadOncePerSession) {
    // The resource folder is read-only through Folders; the test writes it directly.
    std::filesystem::create_directories(dir / "res/tables");
    const auto ship = [&](int id) {
        std::ofstream(dir / "res/tables/enum.json") << R"({"jump": {"HOME_SCENE": )" << id << "}}";
    };
    ship(4);
    EXPECT_EQ(client->mod<ConfigTables>().enumTable().jump.at("HOME_SCENE"), 4);
    ship(40);
    EXPECT_EQ(client->mod<ConfigTables>().enumTable().jump.at("HOME_SCENE"), 4);
    client->release();
    client->endFrame();
    EXPECT_EQ(client->mod<ConfigTables>().enumTable().jump.at("HOME_SCENE"), 40);
    ship(41);
    client->mod<ConfigTables>().clean("enum");
    EXPECT_EQ(client->mod<ConfigTables>().enumTable().jump.at("HOME_SCENE"), 41);
}

TEST(ShippedTablesTest, FrameTablesHoldTheirValues) {
    test::ManualClock clock;
    platform::Folders folders{{std::string(OST_SOURCE_DIR) + "/data", "/nonexistent", "/nonexistent"}};
    platform::Stage stage;
    platform::ErrorSink errors{[](std::string line) { ADD_FAILURE() << line; }};
    platform::Scheduler scheduler{stage, errors};
    Client client({}, {folders, scheduler, clock, errors});
    auto& tables = client.mod<ConfigTables>();
    EXPECT_EQ(tables.enumTable().jump.size(), 34u);
    EXPECT_EQ(tables.enumTable().jump.at("CROSSFEAST_SCENE"), 34);
    EXPECT_EQ(tables.compatibleTables(client.settings().TCVER_CLIENT), nullptr);  // no entry for 1.9
    ASSERT_NE(tables.compatibleTables(1.7), nullptr);
    EXPECT_EQ(tables.compatibleTables(1.7)->back(), "ConfigEnvSet");
    EXPECT_DOUBLE_EQ(tables.tcCompatibleContent().at("tribeOneKey"), 2);
    EXPECT_EQ(tables.contents().LOGIN.at("UPDATETITLE_1"), "获取更新");
    ASSERT_EQ(tables.tcServerMap().size(), 5u);
    EXPECT_EQ(tables.tcServerMap()[2].RealSrvId, "4");
    ASSERT_NE(tables.envCfg("BossSingleHeadShotDamage"), nullptr);
    EXPECT_EQ(*tables.envCfg("BossSingleHeadShotDamage"), json::value("1.2"));
    EXPECT_GE(tables.envCfg("MaxNicknameLength")->to_number<double>(), 8);
    EXPECT_EQ(tables.envCfg("NoSuchKey"), nullptr);
}

TEST(LayoutTest, TallScreensGrowTheContentHeightOthersAreLetterboxed) {
    struct Case {
        double w, h, screenH;
        std::optional<double> filler;
    };
    const std::vector<Case> cases{{750, 1334, 1334, std::nullopt},
                                  {1125, 2436, 1624, std::nullopt},
                                  {1080, 1920, 1334, 130},
                                  {1536, 2048, 1334, 130}};
    for (const auto& c : cases) {
        const auto layout = contentLayout(c.w, c.h);
        EXPECT_DOUBLE_EQ(layout.SCREEN_H, c.screenH) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(layout.HALF_H, c.screenH / 2);
        const auto fillers = sideFillers(layout, c.w, c.h);
        ASSERT_EQ(fillers.has_value(), c.filler.has_value()) << c.w << "x" << c.h;
        if (fillers) {
            EXPECT_NEAR(fillers->thickness, *c.filler, 0.01) << c.w << "x" << c.h;
        }
    }
}

}  // namespace
}  // namespace ost::frame
