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
    ToolkitFixture(std::optional<std::filesystem::path> resources, std::unique_ptr<platform::Screen> screen);
    ~ToolkitFixture() override;

    /// A fresh client in `lang`, with the toolkit installed.
    void start(const std::string& lang);

    /// A picture among the resources.
    void picture(const std::string& path, int w, int h);

    void frames(int n);
    void ms(double t) { frames(int(t * 60 / 1000 + 0.5)); }

    void touch(platform::TouchPhase phase, Vec2 at);
    void tap(Vec2 at);
    /// A finger drawn from `from` to `to` in `steps` moves, one a frame.
    void drag(Vec2 from, Vec2 to, int steps = 10, bool lift = true);
};

}  // namespace ost::toolkit::test
