#pragma once
// A headless client for the shared game UI: the toolkit, the frame's wrappers and the root group installed, the
// shipped sample content (so that a missing picture or text fails the test), touches fed through the platform's input
// and the loop stepped one frame at a time.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frame/featureRegistry.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "launcher/featureList.hpp"
#include "platform/display/image.hpp"
#include "platform/text/text.hpp"
#include "session/sessionHooks.hpp"
#include "toolkit/toolkitFixture.hpp"

namespace ost::gameUI::test {

struct GameUiFixture : toolkit::test::ToolkitFixture {
    static std::filesystem::path resources() { return std::filesystem::path(OST_BUILD_DIR) / "resources"; }

    GameUiFixture() : ToolkitFixture(resources(), nullptr) { restart("en"); }
    GameUiFixture(std::unique_ptr<platform::Screen> screen) : ToolkitFixture(resources(), std::move(screen)) {
        restart("en");
    }

    /// A fresh client in `lang` with the shipped texts and everything the shared game UI uses.
    void restart(const std::string& lang) {
        start(lang);
        texts.load(resources(), lang);
        sessionHooks.texts = &texts;  // the design tables' texts
        client->provide(sessionHooks);
        texts.setMissingHook([](std::string_view key) { ADD_FAILURE() << "no text for " << key; });
        client->install(std::make_unique<frame::ReLib>(
            *client, frame::ReLibServices{.stage = platform.stage(), .scenes = &platform.scenes()}));
        client->install(std::make_unique<frame::GlobalGroup>(*client, platform.stage()));
        // The features' jumps, buildings, buttons and steps, as the game registers them for each client.
        frame::FeatureRegistry features(*client, platform.scenes());
        launcher::registerFeatures(features);
        toolkit->setRoot(client->globalGroup().group());
        screen = platform::create<platform::Group>(platform.stage());
        screen->toBack();
        rootChildren = client->globalGroup().group()->numChildren();
    }
    int rootChildren = 0;
    session::SessionHooks sessionHooks;

    /// The group that stands for the current scene's view.
    platform::Ref<platform::Group> screen;

    /// Presses the device back key, as the platform delivers it.
    void backKey() {
        back.onBack();
        frames(1);
    }

    /// Taps the middle of an object on screen with a real touch.
    void tapOn(const platform::Object& object) {
        const Rect r = object.contentBounds();
        tap({(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2});
    }

    /// The texts below `root`, in tree order.
    static std::vector<std::string> textsIn(const platform::Object& root) {
        std::vector<std::string> out;
        std::vector<const platform::Object*> walk{&root};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
            if (const auto* t = dynamic_cast<const platform::Text*>(walk[i])) out.push_back(t->text());
        }
        return out;
    }

    /// Nothing of a closed view left behind: no timer, transition, back-key entry or lock, and no touch blocker.
    void expectNothingLeft(const std::string& what) {
        frames(2);
        EXPECT_EQ(platform.scheduler().liveTimers(), 0u) << what;
        EXPECT_EQ(platform.scheduler().liveTransitions(), 0u) << what;
        EXPECT_TRUE(back.judgeIsEmpty()) << what;
        EXPECT_FALSE(back.isForbidden()) << what;
        EXPECT_EQ(client->globalGroup().group()->numChildren(), rootChildren) << what;
    }

    /// Every picture below `root` was found among the shipped resources.
    static void expectPictures(const platform::Object& root, const std::string& what) {
        std::vector<const platform::Object*> walk{&root};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
            if (const auto* img = dynamic_cast<const platform::Image*>(walk[i])) {
                EXPECT_TRUE(img->hasPicture()) << what << ": a picture is missing";
            }
        }
    }
};

}  // namespace ost::gameUI::test
