/*
 * Checks that the catalogue opens a screen by name, with sample parameters and in the manner of
 * its kind. Opening goes through the wrappers to the scene manager, which creates a Greeter, and
 * the Greeter copies its parameter into the fixture's string. That string shows which parameters
 * arrived.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/reLib.hpp"
#include "frame/screenCatalogue.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "wrapperFixture.hpp"

namespace ost::frame::test {
namespace {

struct Greeting {
    std::string who = "nobody";
};

/// A scene that keeps the parameters of its last visit.
struct Greeter : platform::SceneWith<Greeting> {
    // Points into the fixture and is set by the scene factory. It must be set before onCreate,
    // which writes through it without a check.
    std::string* seen = nullptr;
    void onCreate(platform::Group&) override { *seen = params().who; }
};

struct ScreenCatalogueTest : WrapperFixture {
    platform::SceneManager scenes{stage, errors};
    ScreenCatalogue catalogue;
    std::string seen;

    void SetUp() override {
        client->install(std::make_unique<ReLib>(*client, ReLibServices{.stage = stage, .scenes = &scenes}));
        client->install(std::make_unique<GlobalGroup>(*client, stage));
        for (const auto* name : {"scene.court.greeter", "scene.court.dialog"})
            scenes.define(name, [this] {
                auto s = std::make_unique<Greeter>();
                s->seen = &seen;
                return s;
            });
        // The sample is a function, so the parameters are built when asked for. The dialog below
        // has none and falls back to the default Greeting.
        catalogue.add<Greeting>("scene.court.greeter", ScreenKind::Scene, [] { return Greeting{"the minister"}; });
        catalogue.add("scene.court.dialog", ScreenKind::Dialog);
    }
};

TEST_F(ScreenCatalogueTest, ListsNamesSortedAndOpensEachSampleByItsKind) {
    // The greeter was added first, so this order comes from sorting and not from registration.
    EXPECT_EQ(catalogue.names(), (std::vector<std::string>{"scene.court.dialog", "scene.court.greeter"}));
    std::string error;
    ASSERT_TRUE(catalogue.open(client->reLib(), "scene.court.greeter", error)) << error;
    EXPECT_EQ(scenes.currentName(), "scene.court.greeter");
    EXPECT_EQ(seen, "the minister") << "the sample's parameters reach the scene";

    ASSERT_TRUE(catalogue.open(client->reLib(), "scene.court.dialog", error)) << error;
    EXPECT_EQ(scenes.overlayName(), "scene.court.dialog") << "a dialog opens over the scene";
    EXPECT_TRUE(scenes.overlayIsModal());
    // The string held "the minister" until now, so the change also proves that the dialog was
    // created.
    EXPECT_EQ(seen, "nobody") << "a screen without a sample takes its defaults";
}

TEST_F(ScreenCatalogueTest, AnUnknownNameOrARefusedChangeSaysWhy) {
    std::string error;
    EXPECT_FALSE(catalogue.open(client->reLib(), "scene.nowhere", error));
    EXPECT_EQ(error, "no screen \"scene.nowhere\" in the catalogue");
    ASSERT_TRUE(catalogue.open(client->reLib(), "scene.court.greeter", error));
    // Here the name is known but the scene manager refuses it, since the scene is already showing.
    // The message differs from the one for an unknown name.
    EXPECT_FALSE(catalogue.open(client->reLib(), "scene.court.greeter", error)) << "the current scene is refused";
    EXPECT_EQ(error, "the screen \"scene.court.greeter\" did not open");
}

}  // namespace
}  // namespace ost::frame::test
