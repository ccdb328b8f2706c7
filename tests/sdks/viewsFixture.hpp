#pragma once
// The SDK with its real views on a headless platform, against the real stand-in: the platform's loop runs HTTP, the
// native side and timers on its virtual clock, and the tests touch the screen through the input injection. An
// installation (its documents folder and native side) outlives the starts made on it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "facadeFixture.hpp"
#include "platform/app/platform.hpp"
#include "platform/controls/text_field.hpp"
#include "platform/display/headless_textures.hpp"
#include "platform/text/text.hpp"
#include "sdks/net/platformServices.hpp"
#include "sdks/views/sdkViewKit.hpp"

namespace ost::sdks::test {

/// The pictures, texts and tables that the build assembled.
inline std::filesystem::path builtResources() { return std::filesystem::path(OST_BUILD_DIR) / "resources"; }

/// One installation with the built resources.
struct ViewDevice {
    standin::StandIn& server;
    ost::test::TempDir dir;
    platform::Folders folders{{.resource = builtResources(), .documents = dir / "doc", .temporary = dir / "tmp"}};
    platform::SimulatedBridge bridge{folders};

    explicit ViewDevice(standin::StandIn& server) : server(server) {
        std::filesystem::create_directories(dir / "doc");
        std::filesystem::create_directories(dir / "tmp");
    }
};

/// One start of the client's SDK on a device, with its own platform.
struct ViewStart {
    explicit ViewStart(ViewDevice& device, std::int64_t appId = 1024,
                       std::unique_ptr<platform::Screen> screen = nullptr)
        : device(device),
          platform(platform::PlatformOptions{.headless = true, .windowEvents = false}, std::move(screen)),
          textures(device.folders),
          kit(installSdkViews(platform, http.client)),
          timers(platform.scheduler(), life.owner()),
          archive(device.folders, device.bridge),
          services{.bridge = device.bridge,
                   .folders = device.folders,
                   .http = http,
                   .timers = timers,
                   .clock = clock,
                   .zone = zone,
                   .archive = archive,
                   .ui = kit->ui(),
                   .device = {},
                   .random = [] { return 7u; }},
          api(services, archive, kit->views(), settings(device.server, appId), builtInSdkTexts()) {
        if (!platform.screen()) platform.stage().setTextures(&textures);
        platform.errors().hook = [this](std::string m) { errors.push_back(std::move(m)); };
        kit->attach(api);
        platform.addPump(
            "http", [this] { http.client.pump(); }, Owner::forever());
        platform.addPump(
            "bridge", [this] { this->device.bridge.pump(); }, Owner::forever());
        platform.addClockHold(
            "http", [this] { return http.client.pending() > 0; }, Owner::forever());
    }

    /// The stand-in's gateways and service pages.
    static SdkSettings settings(standin::StandIn& server, std::int64_t appId) {
        return SdkStart::settings(server, appId, [&server](SdkSettings& s) {
            // Each language's pages, on the stand-in under the same paths.
            for (auto& [lang, pages] : s.remoteServiceUrlList)
                for (auto* page : {&pages.team, &pages.privacy})
                    *page = server.url(page->substr(page->find("/site/notice/")));
        });
    }

    void start(std::optional<std::string> language = std::nullopt) {
        SdkInitInfo info;
        info.language = std::move(language);
        info.version = SdkVersion(std::map<std::string, std::string>{});
        info.loginCallback =
            GameLoginCallback([this](const LoginResult& r) { results.push_back(r); }, Owner::forever());
        api.init(std::move(info));
    }

    /// Runs frames until `done` holds; false after `frames` frames.
    bool runUntil(const std::function<bool()>& done, int frames = 1200) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            platform.step();
        }
        return done();
    }
    void run(double ms) {
        for (double t = 0; t < ms; t += 1000.0 / 60) platform.step();
    }
    /// Lets requests, answers and slides finish.
    bool settle() {
        return runUntil([this] { return http.client.pending() == 0 && device.bridge.queued() == 0; }) &&
               (run(600), true);
    }

    /// The visible text objects that read `text`, front last.
    std::vector<platform::Text*> texts(std::string_view text) {
        std::vector<platform::Text*> found;
        walk(platform.stage().root(), [&](platform::Object& o) {
            if (auto* t = dynamic_cast<platform::Text*>(&o); t && t->text() == text) found.push_back(t);
        });
        return found;
    }
    bool shows(std::string_view text) { return !texts(text).empty(); }
    /// Every visible text, for messages.
    std::string screenTexts() {
        std::string all;
        walk(platform.stage().root(), [&](platform::Object& o) {
            if (auto* t = dynamic_cast<platform::Text*>(&o); t && !t->text().empty()) all += "[" + t->text() + "] ";
        });
        return all;
    }
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> found;
        walk(platform.stage().root(), [&](platform::Object& o) {
            if (auto* t = dynamic_cast<T*>(&o)) found.push_back(t);
        });
        return found;
    }

    void tap(Vec2 at) {
        platform.input().feedTouch(platform::TouchPhase::Began, 0, at);
        platform.input().feedTouch(platform::TouchPhase::Ended, 0, at);
        run(50);
    }
    void drag(Vec2 from, Vec2 to) {
        platform.input().feedTouch(platform::TouchPhase::Began, 0, from);
        platform.input().feedTouch(platform::TouchPhase::Moved, 0, to);
        platform.input().feedTouch(platform::TouchPhase::Ended, 0, to);
        run(20);
    }
    void back() {
        platform.input().feedKey({.keyName = "back", .phase = platform::KeyPhase::Down});
        platform.input().feedKey({.keyName = "back", .phase = platform::KeyPhase::Up});
        run(50);
    }
    /// Taps the middle of the frontmost visible text that reads `text`; false when there is none.
    bool tap(std::string_view text) {
        const auto found = texts(text);
        if (found.empty()) return false;
        const Rect r = found.back()->contentBounds();
        tap(Vec2{(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2});
        return true;
    }
    /// Taps a text field and types into it.
    void type(platform::Object& field, const std::string& text) {
        const Rect r = field.contentBounds();
        tap(Vec2{(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2});
        platform.input().feedText(text);
        run(50);
    }

    ViewDevice& device;
    platform::Platform platform;
    platform::HeadlessTextures textures;
    HttpRequester http;
    std::unique_ptr<SdkViewKit> kit;
    Lifetime life;
    SchedulerTimers timers;
    FixedClock clock;
    frame::FixedZone zone{3600};
    ArchiveFile archive;
    SdkServices services;
    TobrinAPI api;
    std::vector<LoginResult> results;
    std::vector<std::string> errors;

private:
    static void walk(platform::Object& o, const std::function<void(platform::Object&)>& fn) {
        if (!o.isVisible || !o.exists()) return;
        fn(o);
        if (!o.isGroup()) return;
        for (const auto& child : static_cast<platform::Group&>(o).children()) walk(*child, fn);
    }
};

}  // namespace ost::sdks::test
