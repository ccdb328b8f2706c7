#pragma once
// The whole SDK facade against the real stand-in on a loopback port: real HTTP, the simulated native side, the real
// archive file in a documents folder of its own, hand-driven timers, and views that record what they were asked to
// open. An installation outlives the starts made on it, as a phone's files outlive the app's runs.

#include <memory>
#include <string>
#include <vector>

#include "sdkFixture.hpp"
#include "sdks/language/sdkLanguages.hpp"
#include "sdks/tobrinAPIs.hpp"
#include "standin/standin.hpp"

namespace ost::sdks::test {

/// A text field of a record, "" when it is absent.
inline std::string field(const json::object& o, std::string_view key) {
    std::string s;
    if (const auto* v = o.if_contains(key)) jsondetail::readString(*v, s);
    return s;
}

/// Records the views the SDK opened; the cutscene shows at once, and the buttons of alerts can be pressed.
class RecordingViews : public SdkViews {
public:
    void initStack() override { ++stacks; }
    void open(std::string_view viewName, ViewOptions options) override {
        opened.emplace_back(viewName);
        last = std::move(options);
    }
    void clearStack() override { ++clears; }
    void cutscene(std::function<void()> shown) override {
        ++cutscenes;
        shown();
    }
    void welcomeBack(std::string_view accountName) override { welcomed.emplace_back(accountName); }
    void choosePrompt(std::string_view platform, std::function<void()> social, std::function<void()> device) override {
        prompts.emplace_back(platform);
        chooseSocial = std::move(social);
        chooseDevice = std::move(device);
    }
    void showFab(std::function<void()> tapped) override { fabTap = std::move(tapped); }
    void hideFab() override { fabTap = nullptr; }
    void buttonAlert(std::string_view text, std::string_view, std::function<void()> pressed) override {
        alerts.emplace_back(text);
        press = std::move(pressed);
    }
    void nativeAlert(NativeAlert alert) override { native.push_back(std::move(alert)); }
    void loginChoice(std::function<void()> qq, std::function<void()> wechat, std::function<void()> closed) override {
        ++choices;
        chooseQq = std::move(qq), chooseWechat = std::move(wechat), closeChoice = std::move(closed);
    }
    void closeLoginChoice() override { ++choiceCloses; }
    void openPayPage(PayPage page) override { payPages.push_back(std::move(page)); }
    void closePayPage() override { ++payPageCloses; }
    void quit() override { ++quits; }

    std::vector<PayPage> payPages;
    int payPageCloses = 0;
    std::vector<std::string> opened, welcomed, prompts, alerts;
    ViewOptions last;
    std::function<void()> chooseSocial, chooseDevice, fabTap, press;
    std::vector<NativeAlert> native;
    int stacks = 0, clears = 0, cutscenes = 0, quits = 0, choices = 0, choiceCloses = 0;
    std::function<void()> chooseQq, chooseWechat, closeChoice;
};

/// One installation: the stand-in, the documents folder and the native side outlive the starts on it.
struct Device {
    standin::StandIn& server;
    ost::test::TempDir dir;
    platform::Folders folders{{.resource = dir / "res", .documents = dir / "doc", .temporary = dir / "tmp"}};
    platform::SimulatedBridge bridge{folders};

    explicit Device(standin::StandIn& server) : server(server) {}
};

/// One start of the SDK on a device.
struct SdkStart {
    /// `adjust` changes the deployment's settings before the SDK reads them.
    SdkStart(Device& device, std::int64_t appId, const std::function<void(SdkSettings&)>& adjust = {})
        : device(device),
          archive(device.folders, device.bridge),
          services{.bridge = device.bridge,
                   .folders = device.folders,
                   .http = http,
                   .timers = timers,
                   .clock = clock,
                   .zone = zone,
                   .archive = archive,
                   .ui = ui,
                   .device = {},
                   .random = [] { return 7u; }},
          api(services, archive, views, settings(device.server, appId, adjust), builtInSdkTexts()) {}

    static SdkSettings settings(standin::StandIn& server, std::int64_t appId,
                                const std::function<void(SdkSettings&)>& adjust) {
        SdkSettings s;
        s.appId = appId;
        s.retailId = 9;
        for (auto& [app, url] : s.frontendUrlList) url = server.frontendUrl();
        for (auto& [app, url] : s.logFrontendUrlList) url = server.frontendUrl();
        s.adTrackHost = server.url();
        if (adjust) adjust(s);
        return s;
    }

    /// Starts the SDK with a login callback that counts the game's logins. The game's version table names no
    /// retail id, so the version is the one the route accepts.
    void start(SdkVersion version = std::map<std::string, std::string>{}) {
        SdkInitInfo info;
        info.version = std::move(version);
        info.loginCallback =
            GameLoginCallback([this](const LoginResult& r) { results.push_back(r); }, Owner::forever());
        info.attach = attach;
        api.init(std::move(info));
    }

    /// Runs the loop (HTTP, native answers, timers) until `done` holds; false after five seconds of real time. As in
    /// the client, the timers' time stands still while a request to the stand-in is under way, so that a timer never
    /// overtakes an answer on a busy machine.
    bool runUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            http.client.pump();
            device.bridge.pump();
            if (http.client.pending() == 0) timers.advance(10);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool loggedIn(std::size_t count = 1) {
        return runUntil([this, count] { return results.size() >= count; });
    }
    bool settle() {
        return runUntil([this] { return http.client.pending() == 0 && device.bridge.queued() == 0; });
    }

    Device& device;
    ArchiveFile archive;
    HttpRequester http;
    ManualTimers timers;
    FixedClock clock;
    frame::FixedZone zone{3600};
    RecordingUi ui;
    RecordingViews views;
    SdkServices services;
    TobrinAPI api;
    std::vector<LoginResult> results;
    /// The platform's login parameters that the start hands the SDK, when the build has them.
    std::optional<json::value> attach;
};

/// The stand-in of a test, with its store in memory.
inline std::unique_ptr<standin::StandIn> makeServer() { return std::make_unique<standin::StandIn>(); }

}  // namespace ost::sdks::test
