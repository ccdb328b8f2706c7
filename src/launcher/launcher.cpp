/*
 * Takes the game from the splash picture to the login as a chain of steps, each handing on to the
 * next through a callback: region test, launch picture, consent, update and game entry. Two
 * shorter roads join the chain again after releasing a session: one goes straight to game entry,
 * the other repeats the region test. Modules are reloaded between stages, so the SDK set-up and
 * the choice of language are repeated after each reload. The client's login count ties a pending
 * region test to the session that began it.
 */
#include "launcher/launcher.hpp"

#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/utils/backUtils.hpp"
#include "scene/updater/updaterScene.hpp"

namespace ost::launcher {

namespace {
constexpr double kNotchContentHeight = 1624;
constexpr double kNotchTop = 67, kNotchBottom = -34;
constexpr std::string_view kCrashLogHeader = "Sdk_Crash_Log\n";

// Calls a hook if it is set and otherwise answers with an empty value of its return type: false
// for a bool, no value for an optional, which callers then settle with value_or. The return type
// must therefore be default-constructible. Void hooks need the separate branch, since there is no
// void value to give back.
template <class F, class... A>
auto call(const F& hook, A&&... args) {
    using R = decltype(hook(std::forward<A>(args)...));
    if constexpr (std::is_void_v<R>) {
        if (hook) hook(std::forward<A>(args)...);
    } else {
        return hook ? hook(std::forward<A>(args)...) : R{};
    }
}
}  // namespace

Launcher::Launcher(frame::Client& client, LauncherHooks hooks, platform::Audio* audio)
    : client_(client), hooks_(std::move(hooks)), audio_(audio) {}

void Launcher::boot() {
    auto& wrappers = client_.reLib();
    auto& root = client_.globalGroup();
    const auto& l = client_.layout();
    splash_ = wrappers.newImageRect(root.group(), kSplashPicture, {frame::Layout::kContentWidth, l.SCREEN_H});
    splash_->x = l.HALF_W, splash_->y = l.HALF_H;
    loadCustomLibrary();
    wrappers.cleanRunTimes();
    wrappers.delayedCall(kSplashMs,
                         [this] {
                             splash_.remove();
                             start();
                         },
                         {.owner = life_.owner()});
}

void Launcher::start() {
    setUpSdk(false);
    chooseLanguage();
    call(hooks_.sdk.ADcustom, "event_38", "大区选择");
    // The region test may answer late. If the count was 4 here and is 5 when the answer comes, the
    // answer belongs to a session that is gone and is dropped.
    const auto session = client_.runtime().loginCount;
    auto tested = [this, session] {
        if (client_.runtime().loginCount != session) return;  // a release came first
        showLaunchPicture([this] {
            unloadModules();
            loadCustomLibrary();
            init();
        });
    };
    // `call` would not do here: with an empty hook it would skip the callback too, and the start
    // would stop at this point.
    if (hooks_.session.launchTest)
        hooks_.session.launchTest(std::move(tested));
    else
        tested();
}

// Fades the picture in from transparent, holds it, removes it and only then runs `then`, so the
// next step does not begin with the picture still on show.
void Launcher::showLaunchPicture(std::function<void()> then) {
    auto& wrappers = client_.reLib();
    const auto& l = client_.layout();
    launchPicture_ = wrappers.newImage(client_.globalGroup().group(), kLaunchPicture);
    launchPicture_->x = l.HALF_W, launchPicture_->y = l.HALF_H;
    launchPicture_->alpha = 0;
    auto fadedIn = [this, then = std::move(then)] {
        client_.reLib().delayedCall(kLaunchHoldMs,
                                    [this, then] {
                                        launchPicture_.remove();
                                        then();
                                    },
                                    {.owner = life_.owner()});
    };
    wrappers.to(launchPicture_, {.alpha = 1, .time = kLaunchFadeMs, .onComplete = std::move(fadedIn)});
}

void Launcher::init() {
    // The one place that asks for activation; every other set-up passes false, which reaches the
    // SDK as notActivate true.
    setUpSdk(true);
    chooseLanguage();
    call(hooks_.sdk.ADcustom, "event_1", "启动游戏");
    uploadCrashLogs();
    client_.globalGroup().createBgGroup();
    auto consented = [this] {
        // The updater screen calls back once the update is over; the game goes on from there.
        const scene::updater::UpdaterSceneParams updater{.listener =
                                                             Callback<>([this] { enterGame(); }, life_.owner())};
        // The game is entered directly when updates are switched off and also when the updater
        // screen does not open, so a failed scene change does not end the start here.
        if (client_.settings().ISUPDATE && client_.reLib().gotoScene(kUpdaterScene, {.params = updater})) return;
        enterGame();
    };
    // Each branch gives the SDK its consent answer before the start goes on. In the last one
    // nothing further happens until the player agrees. An archive with no stored answer counts as
    // not agreed.
    if (!isConsentRequired) {
        call(hooks_.sdk.gdprinit, 3);
        consented();
    } else if (call(hooks_.session.archiveProtocol).value_or(false) || !hooks_.session.showAgreement) {
        call(hooks_.sdk.gdprinit, 1);
        consented();
    } else {
        hooks_.session.showAgreement([this, consented] {
            call(hooks_.sdk.gdprinit, 1);
            consented();
        });
    }
}

// Reached after the consent and update steps, or directly from a relaunch. Listeners, volume,
// motion switch and notch insets are all set before the login road begins.
void Launcher::enterGame() {
    unloadModules();
    setUpSdk(false);
    chooseLanguage();
    loadCustomLibrary();
    call(hooks_.session.addSystemEventListener);
    client_.reLib().addRuntimeListener(
        "resize", [this] { call(hooks_.sdk.hideBar); }, life_.owner());
    call(hooks_.session.addArchiveListeners);
    if (audio_) audio_->setMasterVolume(call(hooks_.session.archiveVolume).value_or(1));
    setSkeletonSwitch();
    setNotchInsets();
    auto& root = client_.globalGroup();
    root.loadStoryDictionary();
    if (root.loadingCheatMod()) root.showCheat();
    if (root.loadingDebugMod() || client_.settings().devPanel) {
        root.hideCheat();
        // Once the debug scene opens, the automatic login is left out; if it does not open, the
        // login below still begins.
        if (client_.reLib().gotoScene(kDebugScene, {})) return;
    }
    call(hooks_.session.accountInit);
}

// Reads the stored choice, writes it back and reads it again, so the global flag follows what the
// session reports after the write. With nothing stored, true is written; if the second read is
// still empty, the flag takes that same true.
void Launcher::setSkeletonSwitch() {
    const bool on = call(hooks_.session.getSkeletonOn).value_or(true);
    call(hooks_.session.setSkeletonOn, on);
    client_.globalGroup().ISOPENSKELETON =
        hooks_.session.getSkeletonOn ? hooks_.session.getSkeletonOn().value_or(on) : on;
}

void Launcher::setNotchInsets() {
    const bool notched = judgeIsIphoneX();
    auto& l = client_.layout();
    // Both insets are written in either case, so entering the game again leaves no value from an
    // earlier entry.
    l.TOP_MOVE_Y = notched ? kNotchTop : 0;
    l.BOTTOM_MOVE_Y = notched ? kNotchBottom : 0;
}

// With BUILDVER set the SDK's word is final. Without it, a content height of exactly 1624 also
// counts as notched, even if the SDK says no or has no hook.
bool Launcher::judgeIsIphoneX() const {
    const bool sdkSays = call(hooks_.sdk.isiPhoneX);
    if (client_.settings().BUILDVER) return sdkSays;
    return sdkSays || client_.layout().SCREEN_H == kNotchContentHeight;
}

void Launcher::leaveToJumpScene() {
    client_.globalGroup().removeBgGroup();
    client_.reLib().gotoScene(kJumpScene, {});
}

// Enters the game again without the region test, the consent or the updater. The background group
// is made anew because leaving to the jump scene removed it, and init, which makes it on a first
// start, is not run.
void Launcher::relaunch() {
    leaveToJumpScene();
    releaseListeners();
    unloadModules();
    loadCustomLibrary();
    setUpSdk(false);
    chooseLanguage();
    client_.globalGroup().createBgGroup();
    enterGame();
}

// Goes back further than relaunch: the region test runs again and init follows, with its consent
// and update steps, but without the launch picture.
void Launcher::restart() {
    leaveToJumpScene();
    releaseListeners();
    unloadModules();
    loadCustomLibrary();
    setUpSdk(false);
    chooseLanguage();
    // Read after releaseListeners, so that this restart's own release is not taken for a later one
    // when the region test answers.
    const auto session = client_.runtime().loginCount;
    auto tested = [this, session] {
        if (client_.runtime().loginCount != session) return;
        unloadModules();
        loadCustomLibrary();
        init();
    };
    if (hooks_.session.launchTest)
        hooks_.session.launchTest(std::move(tested));
    else
        tested();
}

void Launcher::releaseListeners() {
    auto& wrappers = client_.reLib();
    wrappers.clean();
    call(hooks_.session.stopMusic);
    if (audio_) audio_->stop();
    wrappers.cancelTransitions(std::nullopt, true);
    call(hooks_.session.pushClean);
    // The login record, "__logout", the root group's children, the deadline list and the whole bus.
    client_.release([this] { client_.globalGroup().clean(); });
    wrappers.cleanRunTimes();
    call(hooks_.session.cleanNetWork);
    wrappers.cancelRequest();
}

void Launcher::unloadModules() {
    client_.reloadModules();
    // The back-key stack is one of the modules that every start loads anew: empty, and with the key free, whatever
    // the session before left on it.
    auto& back = client_.lasting<frame::BackUtils>();
    back.clean();
    back.enableBack();
}

void Launcher::loadCustomLibrary() {
    // Managers and modules are made on first use by the session's registry; what must exist before any module is
    // asked for is the texts of the session's language.
    if (client_.dictionaries().langCode().empty()) client_.globalGroup().loadLangDictionary(client_.langCode());
}

// Each value falls back to the settings on its own, so a session may supply some hooks and not
// others. The suffix is joined without a slash, so a base must bring its own: "base/" becomes
// "base/distribute".
void Launcher::setUpSdk(bool activate) {
    if (!hooks_.sdk.setUp) return;
    const auto& session = hooks_.session;
    hooks_.sdk.setUp({.appId = session.appId ? session.appId() : client_.settings().appId,
                      .frontendUrl = (session.url ? session.url() : client_.settings().hosts.userCentre) + "distribute",
                      .logUrl = (session.logUrl ? session.logUrl() : client_.settings().hosts.log) + "distribute",
                      .notActivate = !activate});
}

void Launcher::chooseLanguage() {
    // The SDK is asked, and the setting decides: the build's language unless the settings or --lang say otherwise.
    (void)call(hooks_.sdk.getLanguage);
    client_.globalGroup().loadLangDictionary(client_.settings().language);
}

// Sends the logs as one report: the header, then the texts joined with nothing between them. Files
// without readable text are passed over, and the number taken is capped at kMostCrashLogs.
void Launcher::uploadCrashLogs() {
    const auto& files = client_.files();
    if (!hooks_.sdk.upCrashlog || !files.isDirExist(kCrashLogDir)) return;
    std::vector<std::string> contents;
    files.iterateDir(kCrashLogDir, [&](const std::string&, const std::string&, const std::optional<std::string>& text) {
        if (text && int(contents.size()) < kMostCrashLogs) contents.push_back(*text);
    });
    if (contents.empty()) return;
    std::string report(kCrashLogHeader);
    for (const auto& c : contents) report += c;
    Callback<std::optional<CrashUploadResult>> done(
        [this](std::optional<CrashUploadResult> result) {
            // The logs are deleted only on an answer without an error; with no answer or a failed
            // one they stay for the next init to send.
            if (result && !result->isError) client_.files().deleteAllFile(kCrashLogDir);
        },
        life_.owner());
    hooks_.sdk.upCrashlog(std::move(report), [done](std::optional<CrashUploadResult> r) { done(std::move(r)); });
}

}  // namespace ost::launcher
