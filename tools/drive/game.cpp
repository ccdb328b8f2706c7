#include "tools/drive/game.hpp"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <thread>

#include "base/json.hpp"
#include "frame/reLib.hpp"
#include "frame/screenCatalogue.hpp"
#include "gameUI/router/skipScene.hpp"
#include "launcher/app.hpp"
#include "launcher/wiring.hpp"
#include "modules/activities/feastMod.hpp"
#include "modules/activities/valentineMod.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "platform/app/platform.hpp"
#include "platform/controls/alert.hpp"
#include "platform/controls/button.hpp"
#include "platform/native/simulated_bridge.hpp"
#include "scene/login/createRoleDialog.hpp"
#include "scene/login/loginScene.hpp"
#include "scene/login/updateDialog.hpp"
#include "scene/ramadanScene/ramadanGuide.hpp"
#include "session/login/createRoleMod.hpp"
#include "session/login/loginMod.hpp"
#include "standin/standin.hpp"
#include "tools/drive/driver.hpp"

namespace ost::drive {

namespace {
using session::LoginMod;
/// The name the driver founds a role with, as a player would type it.
constexpr const char* kRoleName = "Driver";
constexpr std::int64_t kRolePortrait = 1;

/// The frontmost alert below `group` whose message reads `message`.
const platform::Alert* alertSaying(const platform::Group& group, std::string_view message) {
    const auto& children = group.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->exists()) continue;
        if (const auto* alert = dynamic_cast<const platform::Alert*>(it->get()); alert && alert->message() == message)
            return alert;
        if (const auto* inner = dynamic_cast<const platform::Group*>(it->get()))
            if (const auto* found = alertSaying(*inner, message)) return found;
    }
    return nullptr;
}

/// Whether a visible group named `name` stands below `group`.
bool namedGroupOnShow(const platform::Group& group, std::string_view name) {
    for (const auto& child : group.children()) {
        if (!child->exists() || !child->isVisible) continue;
        if (const auto* inner = dynamic_cast<const platform::Group*>(child.get()))
            if (inner->name == name || namedGroupOnShow(*inner, name)) return true;
    }
    return false;
}

/// The game's screens that by their design keep the player until one of their buttons is pressed, the back key
/// doing nothing meanwhile, and whether a button of theirs ends the client. Each is known by its catalogue name and,
/// where it stands over another screen in play, by the name of its group.
struct DesignedScreen {
    std::string_view name;
    std::string_view group;
    bool quits = false;
};
constexpr DesignedScreen kDesignedScreens[] = {
    // A forced update offers the store alone, and its button ends the client; the catalogue's sample stays.
    {.name = "scene.login.updateDialog.forced", .group = scene::updateDialog::kForcedGroup, .quits = true},
    // The service agreement stays until the player agrees; it has no button to decline or close.
    {.name = "scene.login.serviceAgreement"},
    // The publisher's agreements: agreeing leads on, refusing or closing ends the client.
    {.name = "sdks.agreement", .group = "sdkAgreement", .quits = true},
    {.name = "sdks.userProtocol", .group = "userProtocol", .quits = true},
    {.name = "sdks.updateView", .group = "updateView", .quits = true},
    // A one-button alert of the publisher's (a network error and its retry) waits for its button.
    {.name = "sdks.netAlert", .group = "sdkAlert"},
    // The updater's popups: every cancel button, and the storage box's only one, end the client.
    {.name = "updater.storagePopup", .quits = true},
    {.name = "updater.wifiPopup", .quits = true},
    {.name = "updater.netPopup", .quits = true},
};

/// The first button below `group`, in drawing order.
const platform::Button* firstButton(const platform::Group& group) {
    for (const auto& child : group.children()) {
        if (!child->exists()) continue;
        if (const auto* button = dynamic_cast<const platform::Button*>(child.get())) return button;
        if (const auto* inner = dynamic_cast<const platform::Group*>(child.get()))
            if (const auto* found = firstButton(*inner)) return found;
    }
    return nullptr;
}
}  // namespace

std::vector<std::string> GameCatalogue::names() const {
    return app_ ? app_->client().lasting<frame::ScreenCatalogue>().names() : std::vector<std::string>{};
}

bool GameCatalogue::open(std::string_view name, std::string& error) {
    if (!app_) {
        error = "no game in this build";
        return false;
    }
    // The scene on show already is open, as for the platform's own catalogue: a run may start from the screen it
    // stands on.
    const auto& catalogue = app_->client().lasting<frame::ScreenCatalogue>();
    if (catalogue.kindOf(name) == frame::ScreenKind::Scene && catalogue.has(name) &&
        app_->platform().scenes().currentName() == name)
        return true;
    return catalogue.open(app_->client().reLib(), name, error);
}

void DrivenGame::moveLoopbackHosts(frame::Hosts& hosts, int port) {
    static const std::regex loopback(R"((127\.0\.0\.1|localhost):[0-9]+)");
    const std::string to = "127.0.0.1:" + std::to_string(port);
    for (auto* host : {&hosts.userCentre, &hosts.log, &hosts.gameServer, &hosts.content, &hosts.update, &hosts.resource,
                       &hosts.share, &hosts.socialShare})
        *host = std::regex_replace(*host, loopback, to);
    for (auto& cdn : hosts.cdn) cdn = std::regex_replace(cdn, loopback, to);
}

DrivenGame::DrivenGame(platform::Platform& platform, Driver& driver, GameCatalogue& catalogue, frame::Settings settings,
                       const platform::Folders::Roots& roots, bool ownServer)
    : platform_(&platform), driver_(driver), catalogue_(catalogue), settings_(std::move(settings)), roots_(roots) {
    if (ownServer) startServer(0);
    startClient();
}

DrivenGame::DrivenGame(PlatformFactory open, Driver& driver, GameCatalogue& catalogue, frame::Settings settings,
                       const platform::Folders::Roots& roots, bool ownServer)
    : open_(std::move(open)), driver_(driver), catalogue_(catalogue), settings_(std::move(settings)), roots_(roots) {
    ownPlatform_ = open_();
    platform_ = ownPlatform_.get();
    driver_.attach(*platform_);
    serverStart_ =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    if (ownServer) startServer(0);
    startClient();
    driver_.restartHook = [this](bool server) { restart(server); };
}

DrivenGame::~DrivenGame() {
    driver_.loginHook = nullptr;
    driver_.jumpHook = nullptr;
    driver_.chaosHook = nullptr;
    driver_.soldiersHook = nullptr;
    driver_.seedHook = nullptr;
    driver_.samplesHook = nullptr;
    driver_.controlHook = nullptr;
    driver_.restartHook = nullptr;
    endClient();
    if (ownPlatform_) driver_.detach();
    ownPlatform_.reset();
    server_.reset();
    std::error_code ignored;  // a folder that cannot be removed is left to the system's cleaning of temporary files
    if (!serverDir_.empty()) std::filesystem::remove_all(serverDir_, ignored);
}

void DrivenGame::startServer(int port) {
    // A game that cannot restart keeps its stand-in's store in memory; one that can keeps it in a file, which the
    // stand-in finds again when it starts anew.
    if (!open_) {
        server_ = std::make_unique<standin::StandIn>(standin::StandInOptions{.port = port});
        setServerHooks();
        return;
    }
    const auto clock = [this] { return serverStart_ + serverSteppedMs_.load() / 1000; };
    if (serverDir_.empty()) {
        auto pattern = (std::filesystem::temp_directory_path() / "ostravel-drive-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the stand-in's store");
        serverDir_ = pattern;
    }
    server_ = std::make_unique<standin::StandIn>(
        standin::StandInOptions{.port = port, .dataDir = serverDir_, .clock = clock});
    setServerHooks();
}

double DrivenGame::steppedMs() const { return earlierPlatformsMs_ + (platform_->clock().nowMs() - platformStartMs_); }

namespace {
constexpr int kPushTries = 600;                      // frames: ten seconds of the game
constexpr std::chrono::seconds kPushVerifyWait{30};  // real time, for the stand-in's thread
}  // namespace

void DrivenGame::setServerHooks() {
    driver_.chaosHook = [this](std::optional<std::uint64_t> seed) {
        server_->control().setChaos(seed ? std::optional(standin::ChaosOptions{.seed = *seed}) : std::nullopt);
    };
    driver_.soldiersHook = [this](std::int64_t count) { setSoldiers(count); };
    driver_.seedHook = [this](const Seed& seed) { this->seed(seed); };
    driver_.samplesHook = [this] { sampleRole(); };
    driver_.controlHook = [this](const Control& c) {
        auto spec = parseJson(c.json);
        if (!spec || !spec->is_object()) throw CommandFailed("control: the request is not a JSON object");
        auto& request = spec->as_object();
        const auto rid = app_->client().runtime().rid;
        // What the stand-in says on the client's behalf (a scripted player's name) speaks the client's language,
        // as the answers to the client's own requests do.
        if (!request.contains("lang")) request["lang"] = app_->client().langCode();
        if (request.contains("private")) {
            if (!rid) throw CommandFailed("control: no role is signed in");
            request["toRole"] = *rid;
        }
        // A message meant to come by push waits for the client's push connection. The client sends its
        // verification some seconds of game time after it connects, which the frames give it; the stand-in reads
        // it on its own thread in real time, which on a busy machine outlasts those frames.
        if (request.contains("pushed")) {
            if (!rid) throw CommandFailed("control: no role is signed in");
            for (int tries = 0; !server_->pushVerified(*rid); ++tries) {
                if (tries == kPushTries) {
                    if (server_->waitPushVerified(*rid, kPushVerifyWait)) break;
                    throw CommandFailed("control: the client has no push connection");
                }
                driver_.step();
            }
        }
        const auto answer = parseJson(server_->runControl(dumpJson(request)));
        const auto* ok = answer && answer->is_object() ? answer->get_object().if_contains("ok") : nullptr;
        if (!ok || !ok->is_bool() || !ok->as_bool()) throw CommandFailed("control: refused: " + dumpJson(*spec));
    };
}

// The desktop's native side with a payment provider that pays every order it is given, so that purchases can be
// played through; the phone's other services stay absent, as on the desktop.
launcher::App::NativeSide drivenNativeSide() {
    return [](const platform::Folders& folders) -> std::unique_ptr<platform::DesktopBridge> {
        constexpr std::string_view kPurchases[] = {"pay", "query", "consume", "inventory", "getRemoteIAPList"};
        auto bridge = std::make_unique<platform::SimulatedBridge>(folders);
        const platform::DesktopBridge desktop(folders);
        for (const auto op : platform::NativeBridge::operationNames()) {
            const bool purchase = std::find(std::begin(kPurchases), std::end(kPurchases), op) != std::end(kPurchases);
            if (!desktop.has(op) && !purchase) bridge->withdraw(op);
        }
        return bridge;
    };
}

void DrivenGame::startClient() {
    auto settings = settings_;
    if (server_) moveLoopbackHosts(settings.hosts, server_->port());
    app_ = std::make_unique<launcher::App>(*platform_, std::move(settings), roots_, launcher::LauncherHooks{},
                                           drivenNativeSide());
    wiring_ = std::make_unique<launcher::Wiring>(*app_);
    catalogue_.attach(app_.get());
    app_->client().dictionaries().setMissingHook(
        [this](std::string_view key) { driver_.report("the text " + quoteText(key) + " is missing"); });
    app_->audio().setMissingHook(
        [this](std::string_view what) { driver_.report("the sound " + quoteText(what) + " is missing"); });
    driver_.loginHook = [this](bool tutorial) { login(tutorial); };
    driver_.jumpHook = [](int id) {
        const auto ids = gameUI::skipScene::jumpIds();
        if (std::ranges::find(ids, id) == ids.end()) return false;
        gameUI::skipScene::show(id);
        return true;
    };
    driver_.backMustLeave = true;
    driver_.quitConfirmArea = [this] { return quitConfirmArea(); };
    driver_.screenHeldByDesign = [this] { return designedScreenOnShow(false); };
    driver_.screenQuittingByDesign = [this] { return designedScreenOnShow(true); };
    signedIn_ = false;
    // On a platform of its own, no game time passes while the stand-in on this machine works on a request, so that
    // a script plays the same however fast the machine runs. A borrowed platform's clock is its owner's business.
    clientLife_ = std::make_unique<Lifetime>();
    if (ownPlatform_) {
        platform_->addClockHold(
            "http", [app = app_.get()] { return app->http().pendingLoopback() > 0; }, clientLife_->owner());
        platformStartMs_ = platform_->clock().nowMs();
        platform_->addPump(
            "stand-in clock", [this] { serverSteppedMs_ = std::int64_t(steppedMs()); }, clientLife_->owner());
    }
    app_->boot();
}

void DrivenGame::endClient() {
    if (app_) {
        app_->client().dictionaries().setMissingHook({});
        app_->audio().setMissingHook({});
    }
    driver_.backMustLeave = false;
    driver_.quitConfirmArea = nullptr;
    driver_.screenHeldByDesign = nullptr;
    driver_.screenQuittingByDesign = nullptr;
    catalogue_.attach(nullptr);
    // As in the client: the screens' views hold the game's listeners and timers, so they go before the game. A
    // borrowed platform's screens are its owner's.
    if (ownPlatform_) platform_->scenes().closeAll();
    clientLife_.reset();
    wiring_.reset();
    app_.reset();
}

void DrivenGame::setSoldiers(std::int64_t count) {
    if (!app_->client().runtime().rid) throw CommandFailed("soldiers: no role is logged in");
    seed({.feature = "role", .path = "RoleData.Soldier", .value = std::to_string(count)});
}

void DrivenGame::restart(bool server) {
    if (!open_) throw CommandFailed("restart: this game runs on a borrowed platform and cannot start its client again");
    if (server && !server_) throw CommandFailed("restart server: the game plays against a server of the settings");
    endClient();
    earlierPlatformsMs_ = steppedMs();
    // As when the process ends: the client goes first, then its window and everything it drew.
    driver_.detach();
    ownPlatform_.reset();
    if (server) {
        const int port = server_->port();
        server_.reset();
        startServer(port);  // the same address, so that what the client stored of it still holds
    }
    ownPlatform_ = open_();
    platform_ = ownPlatform_.get();
    driver_.attach(*platform_);
    startClient();
}

void DrivenGame::tapToEnter() {
    // The screen takes a tap anywhere once its start prompt stands.
    const auto ready = [this] {
        auto* scene = dynamic_cast<scene::LoginScene*>(platform_->scenes().scene(LoginMod::kLoginScene));
        return scene && scene->ready();
    };
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end) throw CommandFailed("login: the login scene never took a tap");
        driver_.step();
    }
    // A dialog over the screen (a suggested update) goes first, by the back key, as a player would close it.
    for (int presses = 0; presses < 3 && !platform_->scenes().overlayName().empty(); ++presses) driver_.back();
    const auto& layout = app_->client().layout();
    driver_.tap(Vec2{layout.HALF_W, layout.HALF_H});
}

std::optional<Rect> DrivenGame::quitConfirmArea() const {
    // The question is the own-account adapter's alert, its confirm the first of its two buttons.
    const auto* alert = alertSaying(platform_->stage().root(), wiring_->sdk().core().texts.text("exit"));
    const auto* confirm = alert ? firstButton(*alert) : nullptr;
    return confirm ? std::optional(confirm->contentBounds()) : std::nullopt;
}

std::string DrivenGame::designedScreenOnShow(bool quits) const {
    const auto& scenes = platform_->scenes();
    for (const auto& screen : kDesignedScreens) {
        if (quits && !screen.quits) continue;
        if (scenes.overlayName() == screen.name || scenes.currentName() == screen.name ||
            (!screen.group.empty() && namedGroupOnShow(platform_->stage().root(), screen.group)))
            return std::string(screen.name);
    }
    return {};
}

bool DrivenGame::reach(std::string_view name, double limitSeconds) {
    return !reachEither(name, name, limitSeconds).empty();
}

std::string DrivenGame::reachEither(std::string_view a, std::string_view b, double limitSeconds) {
    // The stand-in answers on its own thread; the virtual clock waits for it, so real time must pass meanwhile.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (std::chrono::steady_clock::now() < end) {
        const auto at = wiring_->screens().currentName();
        if (at == a || at == b) return at;
        driver_.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {};
}

void DrivenGame::login(bool tutorial) {
    // The driver's own stand-in makes the account's role past the tutorial unless the script wants it new.
    // Its scripts set the windows of the relic hunt and the horse race that they play.
    if (server_)
        server_->withStore([tutorial](standin::Store& store) {
            store.setNewRolesPastTutorial(!tutorial);
            store.setLateEventsHeld(true);
        });
    auto where = [this] { return " (on \"" + wiring_->screens().currentName() + "\")"; };
    // Signed in already: the role leaves as by the game's account switch, and the same account comes back.
    if (signedIn_) app_->launcher().restart();
    signedIn_ = false;
    if (!reach(LoginMod::kLoginScene)) throw CommandFailed("login: the login scene did not come" + where());
    tapToEnter();
    const auto next = reachEither(LoginMod::kCreateRoleScene, LoginMod::kMainScene);
    if (next.empty()) throw CommandFailed("login: neither role creation nor the main map came" + where());
    if (next == LoginMod::kCreateRoleScene) {
        foundRole();
        if (!reach(LoginMod::kMainScene)) throw CommandFailed("login: the main map did not come" + where());
    }
    signedIn_ = true;
}

void DrivenGame::sampleRole() {
    const auto rid = app_->client().runtime().rid;
    if (!rid) throw CommandFailed("login samples: no role is signed in");
    // The leader's name on the waiting pack speaks the client's language, as the scripted players do.
    json::object request{{"op", "allianceSampleMember"}, {"toRole", *rid}, {"lang", app_->client().langCode()}};
    const auto answer = parseJson(server_->runControl(dumpJson(request)));
    const auto* ok = answer && answer->is_object() ? answer->get_object().if_contains("ok") : nullptr;
    if (!ok || !ok->is_bool() || !ok->as_bool())
        throw CommandFailed("login samples: the role could not join the sample alliance");
    for (const char* event : {"MarketingLoginActivity", "MarketingGroupBuyActivity", "MarketingTurntableActivity",
                              "RamadanActivity", "ValentineActivity", "LimitTimeActivity", "RankUpActivity"})
        seed({.feature = "activityWindows", .path = event, .value = "running"});
    // The bag's food tab lists a sack of grain, and the marriage screen two grown children with their degrees, as a
    // player who has played a while holds them.
    seed({.feature = "bag", .path = "603", .value = R"({"ItemId": 603, "Num": 3})"});
    const std::string lang = app_->client().langCode();
    const auto named = [&lang](const char* zh, const char* en, const char* ar) {
        return lang == "zh-cn" ? zh : lang == "ar" ? ar : en;
    };
    struct GrownChild {
        std::int64_t id, sex, degree;
        std::string name;
    };
    for (const auto& c : {GrownChild{7001, 1, 1, named("承安", "Edric", "سليم")},
                          GrownChild{7002, 2, 2, named("婉清", "Maren", "ليلى")}}) {
        json::object record{{"ChildId", c.id}, {"Nickname", c.name}, {"Sex", c.sex},      {"Character", 1},
                            {"Lv", 10},        {"MaxLv", 10},        {"Force", 120},      {"Intelligence", 140},
                            {"Politics", 110}, {"Charm", 130},       {"Degree", c.degree}};
        seed({.feature = "children", .path = "Children." + std::to_string(c.id), .value = dumpJson(record)});
    }
    login(false);
    // The festivals' samples show their screens as a player sees them once their guides are done.
    scene::ramadanScene::markGuidesShown();
    for (int stage = 1; stage <= modules::ValentineMod::kGuideStages; ++stage)
        app_->client().mod<modules::ValentineMod>().saveGuidStage(stage);
    app_->client().mod<modules::FeastMod>().setFeastGuide();
    // As on the way to the hall, the alliance's record is asked for first: its level, fortune and bosses, which
    // the boards opened apart from the hall show.
    bool answered = false;
    app_->client().mod<modules::alliance::AllianceMod>().action11601(
        {[&answered] { answered = true; }, clientLife_->owner()});
    for (int tries = 0; !answered; ++tries) {
        if (tries == kPushTries) throw CommandFailed("login samples: the alliance's record did not come");
        driver_.step();
    }
}

void DrivenGame::seed(const Seed& seed) {
    const auto rid = app_->client().runtime().rid;
    if (!rid) throw CommandFailed("seed: no role is signed in");
    std::vector<std::string> keys;
    for (std::size_t from = 0;;) {
        const auto dot = seed.path.find('.', from);
        keys.push_back(seed.path.substr(from, dot - from));
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    if (std::ranges::any_of(keys, &std::string::empty)) throw CommandFailed("seed: an empty key in " + seed.path);
    const json::value value = parseJson(seed.value).value_or(json::value(seed.value));
    server_->withStore([&](standin::Store& store) {
        json::object state = store.featureState(*rid, seed.feature).value_or(json::object{});
        json::object* at = &state;
        for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
            auto& next = (*at)[keys[i]];
            if (!next.is_object()) next = json::object{};
            at = &next.as_object();
        }
        (*at)[keys.back()] = value;
        store.setFeatureState(*rid, seed.feature, state);
    });
}

// A player keeps the portrait, types the name and confirms; a board standing for the screen is answered in code.
void DrivenGame::foundRole() {
    if (auto* dialog = dynamic_cast<scene::CreateRoleDialog*>(platform_->scenes().scene(LoginMod::kCreateRoleScene));
        dialog && dialog->view()) {
        dialog->setNameText(kRoleName);
        driver_.tap(app_->client().dictionaries().langFile("Login_CreateRoleDialog_Txt_TextName_Throne"));
        return;
    }
    const auto* request = wiring_->lastSceneRequest();
    if (!request || !app_->client().mod<session::CreateRoleMod>().createRole(kRoleName, kRolePortrait, *request))
        throw CommandFailed("login: the role could not be founded");
}

std::size_t DrivenGame::pendingRequests() const { return app_ ? app_->http().pending() : 0; }

}  // namespace ost::drive
