#pragma once
// A client for the shared game UI's icons, figures and small controls: the built sample content, real text layout,
// a logged-in role, skeletal figures lent as the launcher lends them (sprites and effects are the session's own), an
// HTTP client, touches fed through the platform's input
// and the loop stepped one frame at a time on a virtual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/json.hpp"
#include "frame/client.hpp"
#include "frame/dictionaries.hpp"
#include "frame/featureRegistry.hpp"
#include "frame/reLib.hpp"
#include "frame/utils/backUtils.hpp"
#include "launcher/featureList.hpp"
#include "platform/app/platform.hpp"
#include "platform/display/headless_textures.hpp"
#include "platform/display/screen.hpp"
#include "platform/net/http.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netServices.hpp"
#include "session/netFixture.hpp"
#include "session/sessionHooks.hpp"
#include "support/keep_gl_loaded.hpp"
#include "support/temp_dir.hpp"
#include "toolkit/ui/skeletonAnim.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::test {

inline std::filesystem::path resources() { return std::filesystem::path(OST_BUILD_DIR) / "resources"; }

struct IconClock final : frame::Clock {
    std::int64_t ms = 0;
    std::int64_t nowMs() const override { return ms; }
    std::int64_t wallSeconds() const override { return 1'800'000'000 + ms / 1000; }
};

/// The role every test starts from: past the tutorial, with resources, a face and no figure.
inline constexpr std::string_view kRole = R"({
  "RoleData": {"Lv": 3, "Exp": 0, "Gold": 520, "Silver": 12800, "Food": 999, "Soldier": 4500000, "VipLv": 0},
  "RoleBase": {"Nickname": "Lord Wen", "Avatar": 2, "ChatAvatar": 2, "Figure": 0},
  "SysTime": 1800000000
})";

struct IconFixture : testing::Test {
    ost::test::TempDir dir;
    platform::Folders folders{{resources(), dir / "docs", dir / "tmp"}};
    platform::Platform platform;
    platform::HeadlessTextures textures{folders};
    std::unique_ptr<platform::HttpClient> http =
        std::make_unique<platform::HttpClient>(platform::HttpOptions{.folders = &folders});
    IconClock clock;
    frame::BackUtils back;
    std::unique_ptr<frame::Client> client;
    std::unique_ptr<toolkit::Ui> toolkit;
    std::unique_ptr<toolkit::SkeletonAnim> skeletons;
    session::SessionHooks sessionHooks;
    // A network that records what is sent and answers nothing: the map's chat bar asks for the newest message.
    session::test::FakeRequester mapRequests;
    session::test::FakeSockets mapSockets;
    frame::FixedZone mapZone{0};
    session::test::RecordingHooks mapNetHooks;
    session::NetServices mapNet{mapRequests, mapSockets, mapZone, mapNetHooks.make()};
    std::vector<std::string> sounds, missingTexts;
    /// What every start's settings begin from (the language aside).
    frame::Settings baseSettings;

    IconFixture() : IconFixture(nullptr) {}
    /// With a screen, pictures are drawn for real and the screen can be saved.
    explicit IconFixture(std::unique_ptr<platform::Screen> screen)
        : platform(platform::PlatformOptions{.headless = true, .windowEvents = false}, std::move(screen)) {
        platform.errors().hook = [](std::string line) { ADD_FAILURE() << line; };
        if (!platform.screen()) platform.stage().setTextures(&textures);
        start("en");
    }
    ~IconFixture() override { stop(); }

    platform::TextureSource& textureSource() {
        return platform.screen() ? platform.screen()->textures() : static_cast<platform::TextureSource&>(textures);
    }

    void stop() {
        skeletons.reset();
        toolkit.reset();
        client.reset();
    }

    /// A fresh client in `lang`, logged in with `record`.
    void start(const std::string& lang, std::string_view record = kRole) {
        stop();
        frame::Settings settings = baseSettings;
        settings.language = lang;
        client = std::make_unique<frame::Client>(
            settings, frame::ClientServices{folders, platform.scheduler(), clock, platform.errors()});
        client->install(std::make_unique<frame::ReLib>(
            *client, frame::ReLibServices{.stage = platform.stage(), .http = http.get()}));
        client->dictionaries().load(resources(), lang);
        client->dictionaries().setMissingHook([this](std::string_view key) { missingTexts.emplace_back(key); });
        sessionHooks.texts = &client->dictionaries();  // design-table texts, as the launcher lends them
        client->provide(sessionHooks);
        client->provide(mapNet);
        toolkit = std::make_unique<toolkit::Ui>(*client, toolkit::UiServices{.stage = platform.stage(), .back = back});
        client->provide<toolkit::Ui>(*toolkit);
        toolkit->hooks().playSound = [this](std::string_view, std::string_view name) { sounds.emplace_back(name); };
        skeletons = std::make_unique<toolkit::SkeletonAnim>(toolkit::SkeletonAnimServices{
            .folders = folders, .textures = textureSource(), .scheduler = platform.scheduler()});
        client->provide(*skeletons);
        // The features' jumps, buildings, buttons and steps, as the game registers them for each client.
        frame::FeatureRegistry features(*client, platform.scenes());
        launcher::registerFeatures(features);
        login(record);
    }

    void login(std::string_view record) {
        client->mod<session::DataMod>().init(parseJson(record)->as_object());
        client->events().dispatchEvent("__login");
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (http) http->pump();
            platform.step();
            clock.ms = std::int64_t(platform.scheduler().now());
            client->endFrame();
        }
    }
    void ms(double t) { frames(int(t * 60 / 1000 + 0.5)); }
    /// Steps frames until `done`, or gives up after `limit` frames; waits a little for each frame in which a
    /// request is under way, so that a loopback server has time to answer.
    template <class Pred>
    bool until(Pred done, int limit = 1000) {
        for (int i = 0; i < limit && !done(); ++i) {
            if (http && http->pending() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            frames(1);
        }
        return done();
    }

    void touch(platform::TouchPhase phase, Vec2 at) {
        platform.input().feedTouch(phase, 0, at);
        frames(1);
    }
    void tap(Vec2 at) {
        touch(platform::TouchPhase::Began, at);
        touch(platform::TouchPhase::Ended, at);
    }

    platform::Group& screen() {
        if (!screen_) screen_ = platform::create<platform::Group>(platform.stage());
        return *screen_;
    }

private:
    platform::Ref<platform::Group> screen_;
};

/// Every text of a display tree, in drawing order.
inline std::vector<std::string> textsOf(const platform::Object& root) {
    std::vector<std::string> out;
    std::vector<const platform::Object*> walk{&root};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
        if (const auto* t = dynamic_cast<const platform::Text*>(walk[i])) out.push_back(t->text());
    }
    return out;
}

/// Whether `texts` holds `text`.
inline bool holds(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace ost::gameUI::test
