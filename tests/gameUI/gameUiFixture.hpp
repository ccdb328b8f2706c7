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
    /// The content that the build assembles.
    static std::filesystem::path resources();

    GameUiFixture() : ToolkitFixture(resources(), nullptr) { restart("en"); }
    GameUiFixture(std::unique_ptr<platform::Screen> screen) : ToolkitFixture(resources(), std::move(screen)) {
        restart("en");
    }

    /// A fresh client in `lang` with the shipped texts and everything the shared game UI uses.
    void restart(const std::string& lang);
    int rootChildren = 0;
    session::SessionHooks sessionHooks;

    /// The group that stands for the current scene's view.
    platform::Ref<platform::Group> screen;

    /// Presses the device back key, as the platform delivers it.
    void backKey();

    /// Taps the middle of an object on screen with a real touch.
    void tapOn(const platform::Object& object);

    /// The texts below `root`, in tree order.
    static std::vector<std::string> textsIn(const platform::Object& root);

    /// Nothing of a closed view left behind: no timer, transition, back-key entry or lock, and no touch blocker.
    void expectNothingLeft(const std::string& what);

    /// Every picture below `root` was found among the shipped resources.
    static void expectPictures(const platform::Object& root, const std::string& what);
};

}  // namespace ost::gameUI::test
