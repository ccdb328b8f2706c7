/*
 * Builds the launcher's services and connects them in one constructor: the SDK and the network
 * come first, then the hook sets are filled and handed to the client, the screens are added and
 * the launcher receives its own hooks. Most of those hooks forward to sdk_ or to a client module
 * looked up at the moment of the call, so they reach the new facade after makeSdk has replaced the
 * old one. Many lambdas capture this, so the wiring has to outlive their use, and the destructor
 * ends the app before the wiring's own lifetime.
 */
#include "launcher/wiring.hpp"

#include <chrono>

#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/screenCatalogue.hpp"
#include "frame/tools/reverseUI.hpp"
#include "launcher/devPanel.hpp"
#include "platform/display/image.hpp"
#include "platform/text/text.hpp"
#include "sdks/language/sdkLanguages.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/music/musicMod.hpp"
#include "session/net/dataNetMod.hpp"
#include "session/net/netTestMod.hpp"
#include "session/net/pushMod.hpp"
#include "session/settings/settingMod.hpp"
#include "session/system/systemEventMod.hpp"
#include "toolkit/ui/prompts.hpp"

namespace ost::launcher {

namespace {
// Joined straight onto a configured host below, with no slash added between them, so those hosts
// have to end in one.
constexpr std::string_view kDistribute = "frontend/distribute";
// kToastHeight is a share of the layout's SCREEN_H; the text size, the padding and the plate's
// height are lengths used as they stand.
constexpr double kToastMs = 2000, kToastHeight = 0.8, kToastTextSize = 26, kToastPadding = 40, kToastPlateH = 80;
constexpr Color kToastInk{0.96, 0.91, 0.80, 1};

/// `url`'s path and query on `host` ("http://127.0.0.1:8080/").
std::string onHost(const std::string& url, const std::string& host) {
    const auto scheme = url.find("://");
    const auto path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (path == std::string::npos) return host;
    // The path brings its own leading slash, so one at the end of the host is dropped to keep the
    // two from doubling.
    return (host.ends_with('/') ? host.substr(0, host.size() - 1) : host) + url.substr(path);
}

/// The time zone the phone is in: the machine's.
const frame::LocalZone& machineZone(frame::Client& client) { return client.lasting<frame::SystemZone>(); }
}  // namespace

// C++ initialises the members in the header's order, not in the order written here. sdkServices_
// is built from sdkHttp_, sdkTimers_, sdkArchive_ and sdkKit_, and net_ from netHttp_ and
// sockets_, so in the header these have to stay above the members that use them.
Wiring::Wiring(App& app)
    : app_(app),
      client_(app.client()),
      life_(),
      screens_(app.platform().scenes(), app.platform().input(), client_.dictionaries()),
      time_(client_.clock(), machineZone(client_), client_.serverClock()),
      random_(std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count())),
      netHttp_(app.http()),
      sockets_(app.tcp()),
      sdkHttp_(app.http()),
      sdkTimers_(client_.scheduler(), life_.owner()),
      sdkArchive_(app.folders(), app.nativeBridge()),
      sdkScreens_(
          client_, app.platform().input(), screens_, [this](const std::string& t) { toast(t); },
          [&app] { app.platform().quit(); }),
      sdkKit_(sdks::installSdkViews(app.platform(), app.http())),
      sdkServices_{.bridge = app.nativeBridge(),
                   .folders = app.folders(),
                   .http = sdkHttp_,
                   .timers = sdkTimers_,
                   .clock = client_.clock(),
                   .zone = machineZone(client_),
                   .archive = sdkArchive_,
                   .ui = sdkKit_->ui(),
                   .device = {},
                   .random = [this] { return std::uint32_t(random_()); },
                   .errors = &app.platform().errors()},
      sdkSettings_(sdkSettingsOf(client_.settings())),
      net_{netHttp_, sockets_, machineZone(client_), {}} {
    time_.init();
    installToolkit();
    makeSdk();
    lendUpdater();
    // This and the next two assignments replace a whole set of hooks, so a step that adds single
    // hooks to one of these sets has to run after its assignment.
    net_.hooks = makeNetHooks();
    records_ = makeSessionHooks();
    login_ = makeLoginHooks();
    connectFeatures();
    lendGameUi();
    lendSceneHooks();
    lendGuide();
    addAwaitedHooks();
    client_.provide(net_);
    client_.provide(records_);
    client_.provide(login_);
    // The deployment's one region: the configured hosts under the configured application id.
    const auto& settings = client_.settings();
    // The game server's host and the log host are each extended with the same folder, by plain
    // joining.
    regions_.list = {{.urls = {settings.hosts.gameServer + "frontend/"},
                      .logUrl = settings.hosts.log + "frontend/",
                      .appId = settings.appId}};
    client_.provide(regions_);
    widgets_.quit = [&app] { app.platform().quit(); };
    client_.provide(widgets_);
    addScreens();
    app.launcher().hooks() = makeLauncherHooks();
    // The device's back key goes to the SDK's key hook, which runs the game's back-key callback: the top popup
    // closes, or, with none open or while a guide leads, the quit question comes. Until the SDK's start has
    // installed its hook the key only closes the top popup.
    app.platform().input().addBack([this] { return sdk_->events().key("back", "up") || backKeyEvent(); },
                                   life_.owner());
}

// The client's modules hold requests, sockets and callbacks of the services below: the client goes first.
Wiring::~Wiring() {
    // C++ destroys the members only after this body, so the services still exist while the app
    // ends and while life_ lets go of what its owner holds.
    app_.end();
    life_.end();
}

// Starts from the defaults of SdkSettings and keeps the application keys of both gateway lists,
// replacing only their addresses.
sdks::SdkSettings Wiring::sdkSettingsOf(const frame::Settings& settings) {
    sdks::SdkSettings s;
    s.appId = settings.appId;
    s.retailId = settings.retailId;
    for (auto& [app, url] : s.frontendUrlList) url = settings.hosts.userCentre + std::string(kDistribute);
    for (auto& [app, url] : s.logFrontendUrlList) url = settings.hosts.log + std::string(kDistribute);
    // try_emplace adds the configured application when the defaults do not list it; an entry
    // already there was rewritten by the loops above and stays as it is.
    s.frontendUrlList.try_emplace(std::to_string(settings.appId), settings.hosts.userCentre + std::string(kDistribute));
    s.logFrontendUrlList.try_emplace(std::to_string(settings.appId), settings.hosts.log + std::string(kDistribute));
    // Without a content host the default tracking host and service pages stay in force.
    if (!settings.hosts.content.empty()) {
        s.adTrackHost = settings.hosts.content;
        // The service pages are fixed pages of the content host, under the same paths.
        for (auto& [lang, pages] : s.remoteServiceUrlList)
            for (auto* page : {&pages.team, &pages.privacy}) *page = onHost(*page, settings.hosts.content);
    }
    return s;
}

void Wiring::makeSdk() {
    // The old facade is destroyed before the new one is constructed, so the two never share the
    // archive and the view kit at the same time. The kit outlives both and has to be attached
    // again each time.
    sdk_.reset();
    sdk_ =
        std::make_unique<sdks::TobrinAPI>(sdkServices_, sdkArchive_, *sdkKit_, sdkSettings_, sdks::builtInSdkTexts());
    sdkKit_->attach(*sdk_);
}

// The reference ends with the facade: after a later makeSdk it is stale, so ask again instead of
// keeping it across a restart.
sdks::TobrinAPI& Wiring::sdk() { return *sdk_; }

void Wiring::gotoScreen(const std::string& name, std::function<void()> onClose) {
    screens_.gotoScene(name, {}, std::move(onClose));
}

void Wiring::toast(const std::string& text) {
    // A plain line over everything, until the interface's own toast takes this over. A dark plate behind the pale
    // line lets it read over light rows (the chat's bubbles) as well.
    const auto& l = client_.layout();
    const auto group = client_.globalGroup().group();
    // The plate is made before the line so that the line lies over it. Its size here is
    // provisional, because the height of the wrapped text is known only once the line exists.
    auto plate = platform::create<platform::Image>(platform::Parent(group), toolkit::common::kToastBg,
                                                   platform::BaseDir::Resource, Size{l.SCREEN_W, kToastPlateH});
    auto line = client_.reLib().newText({.parent = group,
                                         .text = text,
                                         .x = l.HALF_W,
                                         .y = l.SCREEN_H * kToastHeight,
                                         .width = l.HALF_W * 1.6,
                                         .fontSize = kToastTextSize,
                                         .align = platform::TextAlign::Center});
    line->setFillColor(kToastInk);
    // The root group is never mirrored: the line reads as written in right-to-left languages too.
    frame::reverseUI::standAsWritten(*line);
    plate->x = line->x, plate->y = line->y;
    // Text 30 high needs 30 + 40 = 70, so the plate keeps its minimum of 80; text 90 high gets a
    // plate of 130.
    plate->setSize({l.SCREEN_W, std::max(kToastPlateH, line->height() + kToastPadding)});
    client_.reLib().delayedCall(kToastMs,
                                [line, plate]() mutable {
                                    line.remove();
                                    plate.remove();
                                },
                                {.owner = line->owner()});
}

LauncherHooks Wiring::makeLauncherHooks() {
    LauncherHooks h;
    // The login count is kept in a shared pointer so that copies of this hook share one value. It
    // starts at the count of this moment, so a first start with the same count uses the facade the
    // constructor made; once the count differs, a new facade is made and the count remembered.
    h.sdk.setUp = [this, made = std::make_shared<std::int64_t>(client_.runtime().loginCount)](const SdkEnvInit& e) {
        // A release ends the facade's start: the next start makes a fresh one.
        if (*made != client_.runtime().loginCount) {
            *made = client_.runtime().loginCount;
            makeSdk();
        }
        sdk_->core().env.init(
            {.appId = e.appId, .frontendUrl = e.frontendUrl, .logUrl = e.logUrl, .notActivate = e.notActivate});
    };
    h.sdk.getLanguage = [this] { return std::optional<std::string>(sdk_->getLanguage()); };
    h.sdk.ADcustom = [this](std::string_view id, std::string_view name) {
        sdk_->ADcustom({.eventId = std::string(id), .eventName = std::string(name)});
    };
    h.sdk.upCrashlog = [this](std::string text, std::function<void(std::optional<CrashUploadResult>)> done) {
        sdk_->upCrashlog(text, Callback<const json::object&>(
                                   [done](const json::object& answer) {
                                       // An answer without "isError" counts as a success.
                                       const auto* err = answer.if_contains("isError");
                                       done(CrashUploadResult{.isError = err && fromJson<bool>(*err)});
                                   },
                                   life_.owner()));
    };
    h.sdk.gdprinit = [this](int mode) { sdk_->gdprinit(mode); };
    h.sdk.isiPhoneX = [this] { return sdk_->isiPhoneX(); };
    h.sdk.hideBar = [&app = app_] { app.nativeBridge().hideBar(); };

    auto& s = h.session;
    s.launchTest = [this](std::function<void()> done) {
        client_.mod<session::NetTestMod>().launchTest(std::move(done));
    };
    s.appId = [this] { return client_.mod<session::NetTestMod>().getAppId(); };
    s.url = [this] { return client_.mod<session::NetTestMod>().getBestPoolUrl(); };
    s.logUrl = [this] { return client_.mod<session::NetTestMod>().getBestLogUrl(); };
    s.accountInit = [this] {
        // The ministers have to join before the login begins, since the login order runs from
        // them.
        joinCourt();
        client_.mod<session::LoginMod>().accountInit();
    };
    s.addSystemEventListener = [this] { session::addSystemEventListener(app_.platform(), client_); };
    // The module is only asked for here; its result is dropped on purpose.
    s.addArchiveListeners = [this] { (void)client_.mod<session::ArchiveMod>(); };
    s.archiveVolume = [this] { return client_.mod<session::ArchiveMod>().get<double>("volume"); };
    s.archiveProtocol = [this] { return client_.mod<session::ArchiveMod>().get<bool>("protocol"); };
    s.getSkeletonOn = [this] { return std::optional<bool>(client_.mod<session::SettingMod>().getSkeletonOn()); };
    s.setSkeletonOn = [this](bool on) {
        client_.mod<session::SettingMod>().setSkeletonOn(on);
        // The figure builder is made on first use and may still be null. The setting is stored in
        // the module either way, and a builder that already exists is switched at once.
        if (skeletons_) skeletons_->ISOPENSKELETON = on;
    };
    s.stopMusic = [this] { client_.mod<session::MusicMod>().stop(); };
    s.pushClean = [this] { client_.mod<session::PushMod>().clean(); };
    s.cleanNetWork = [this] { client_.mod<session::DataNetMod>().cleanNetWork(); };
    s.showAgreement = [this](std::function<void()> agreed) { showAgreement(std::move(agreed)); };
    return h;
}

}  // namespace ost::launcher
