#pragma once
// A headless client for the shared game UI: the toolkit, the frame's wrappers and the root group installed, the
// shipped sample content (so that a missing picture or text fails the test), touches fed through the platform's input
// and the loop stepped one frame at a time.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "platform/display/image.hpp"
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
        texts.setMissingHook([](std::string_view key) { ADD_FAILURE() << "no text for " << key; });
        client->install(std::make_unique<frame::ReLib>(
            *client, frame::ReLibServices{.stage = platform.stage(), .scenes = &platform.scenes()}));
        client->install(std::make_unique<frame::GlobalGroup>(*client, platform.stage()));
        toolkit->setRoot(client->globalGroup().group());
        screen = platform::create<platform::Group>(platform.stage());
        screen->toBack();
    }

    /// The group that stands for the current scene's view.
    platform::Ref<platform::Group> screen;

    /// Presses the device back key, as the platform delivers it.
    void backKey() {
        back.onBack();
        frames(1);
    }

    /// Nothing of a closed view left behind: no timer, no transition, no back-key entry.
    void expectNothingLeft(const std::string& what) {
        frames(2);
        EXPECT_EQ(platform.scheduler().liveTimers(), 0u) << what;
        EXPECT_EQ(platform.scheduler().liveTransitions(), 0u) << what;
        EXPECT_TRUE(back.judgeIsEmpty()) << what;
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
