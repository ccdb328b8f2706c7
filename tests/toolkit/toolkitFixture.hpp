#pragma once
// A client with the toolkit installed on a headless platform: real pictures decoded from its own folders, real text
// layout, touches fed through the platform's input and the loop stepped one frame at a time.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/client.hpp"
#include "frame/dictionaries.hpp"
#include "frame/reLib.hpp"
#include "frame/utils/backUtils.hpp"
#include "platform/app/platform.hpp"
#include "platform/display/headless_textures.hpp"
#include "support/png_file.hpp"
#include "support/temp_dir.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::test {

struct FrameClock final : frame::Clock {
    std::int64_t ms = 0;
    std::int64_t nowMs() const override { return ms; }
    std::int64_t wallSeconds() const override { return ms / 1000; }
};

using ost::test::writePng;

struct ToolkitFixture : testing::Test {
    ost::test::TempDir dir;
    platform::Folders folders;
    platform::Platform platform;
    platform::HeadlessTextures textures{folders};
    FrameClock clock;
    frame::BackUtils back;
    frame::Dictionaries texts;
    std::unique_ptr<frame::Client> client;
    std::unique_ptr<Ui> toolkit;
    std::vector<std::string> sounds;

    ToolkitFixture() : ToolkitFixture({}, nullptr) {}
    /// With a screen, pictures come from `resources` and the screen draws every frame.
    ToolkitFixture(std::optional<std::filesystem::path> resources, std::unique_ptr<platform::Screen> screen)
        : folders({resources.value_or(dir / "res"), dir / "docs", dir / "tmp"}),
          platform(platform::PlatformOptions{.headless = true, .windowEvents = false}, std::move(screen)) {
        platform.errors().hook = [](std::string line) { ADD_FAILURE() << line; };
        if (!platform.screen()) platform.stage().setTextures(&textures);
        start("en");
    }

    /// A fresh client in `lang`, with the toolkit installed.
    void start(const std::string& lang) {
        toolkit.reset();
        client.reset();
        frame::Settings settings;
        settings.language = lang;
        client = std::make_unique<frame::Client>(
            settings, frame::ClientServices{folders, platform.scheduler(), clock, platform.errors()});
        client->install(std::make_unique<frame::ReLib>(*client, frame::ReLibServices{.stage = platform.stage()}));
        toolkit = std::make_unique<Ui>(*client, UiServices{.stage = platform.stage(), .back = back, .texts = &texts});
        client->provide<Ui>(*toolkit);
        toolkit->hooks().playSound = [this](std::string_view, std::string_view name) { sounds.emplace_back(name); };
    }

    /// A picture among the resources.
    void picture(const std::string& path, int w, int h) {
        writePng(folders.root(platform::BaseDir::Resource) / path, w, h);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            platform.step();
            clock.ms = std::int64_t(platform.scheduler().now());
            client->endFrame();
        }
    }
    void ms(double t) { frames(int(t * 60 / 1000 + 0.5)); }

    void touch(platform::TouchPhase phase, Vec2 at) {
        platform.input().feedTouch(phase, 0, at);
        frames(1);
    }
    void tap(Vec2 at) {
        touch(platform::TouchPhase::Began, at);
        touch(platform::TouchPhase::Ended, at);
    }
    /// A finger drawn from `from` to `to` in `steps` moves, one a frame.
    void drag(Vec2 from, Vec2 to, int steps = 10, bool lift = true) {
        touch(platform::TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i) touch(platform::TouchPhase::Moved, from + (to - from) * (double(i) / steps));
        if (lift) touch(platform::TouchPhase::Ended, to);
    }
};

}  // namespace ost::toolkit::test
