// The toolkit fixture's members, compiled once for every test that uses it.

#include "toolkit/toolkitFixture.hpp"

namespace ost::toolkit::test {

// Without `resources`, the resource folder is `res` under `dir`. Without a screen, the stage takes
// its textures from `textures`.
ToolkitFixture::ToolkitFixture(std::optional<std::filesystem::path> resources, std::unique_ptr<platform::Screen> screen)
    : folders({resources.value_or(dir / "res"), dir / "docs", dir / "tmp"}),
      platform(platform::PlatformOptions{.headless = true, .windowEvents = false}, std::move(screen)) {
    // An error the platform reports fails the test, even if nothing else checks for it.
    platform.errors().hook = [](std::string line) { ADD_FAILURE() << line; };
    if (!platform.screen()) platform.stage().setTextures(&textures);
    start("en");
}

ToolkitFixture::~ToolkitFixture() = default;

void ToolkitFixture::start(const std::string& lang) {
    // The toolkit was built on the client, so it goes first; start() may be called again to change
    // the language.
    toolkit.reset();
    client.reset();
    frame::Settings settings;
    settings.language = lang;
    client = std::make_unique<frame::Client>(
        settings, frame::ClientServices{folders, platform.scheduler(), clock, platform.errors()});
    client->install(std::make_unique<frame::ReLib>(*client, frame::ReLibServices{.stage = platform.stage()}));
    toolkit = std::make_unique<Ui>(*client, UiServices{.stage = platform.stage(), .back = back, .texts = &texts});
    client->provide<Ui>(*toolkit);
    // Records the names of the sounds asked for, so that tests can check them.
    toolkit->hooks().playSound = [this](std::string_view, std::string_view name) { sounds.emplace_back(name); };
}

void ToolkitFixture::picture(const std::string& path, int w, int h) {
    // Writes into the resource folder in use, so a folder passed to the constructor receives the
    // file.
    writePng(folders.root(platform::BaseDir::Resource) / path, w, h);
}

void ToolkitFixture::frames(int n) {
    for (int i = 0; i < n; ++i) {
        platform.step();
        // The client's clock follows the scheduler's time, and is set before the client ends its
        // frame.
        clock.ms = std::int64_t(platform.scheduler().now());
        client->endFrame();
    }
}

// Runs a frame after each phase, so a tap takes two frames.
void ToolkitFixture::touch(platform::TouchPhase phase, Vec2 at) {
    platform.input().feedTouch(phase, 0, at);
    frames(1);
}

void ToolkitFixture::tap(Vec2 at) {
    touch(platform::TouchPhase::Began, at);
    touch(platform::TouchPhase::Ended, at);
}

void ToolkitFixture::drag(Vec2 from, Vec2 to, int steps, bool lift) {
    touch(platform::TouchPhase::Began, from);
    // Evenly spaced moves, the last one exactly at `to`: from 400 to 300 in 5 steps gives 380,
    // 360, 340, 320, 300. With `lift` false the finger stays down.
    for (int i = 1; i <= steps; ++i) touch(platform::TouchPhase::Moved, from + (to - from) * (double(i) / steps));
    if (lift) touch(platform::TouchPhase::Ended, to);
}

}  // namespace ost::toolkit::test
