#pragma once
// The wiring: the one place that sees every layer and connects them. It makes the publishing SDK's facade over the
// platform, lends the session its network services, its records' hooks and the login's hooks, routes every screen
// that the lower layers ask for by name, and fills the launcher's own hooks from all of these.
//
// What callers may rely on: after construction, `missingHooks()` of the launcher, the network, the records and the
// login is empty. Screens without a scene of their own open the shared missing-screen board. The SDK's facade is made
// anew by every start of the launcher ("setUp" with activation off after a restart), as its header asks.

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "frame/tools/timeUtils.hpp"
#include "frame/updater/updaterHooks.hpp"
#include "gameUI/gameUiHooks.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/router/screenJump.hpp"
#include "gameUI/router/skipScene.hpp"
#include "gameUI/story/promptDialogs.hpp"
#include "launcher/app.hpp"
#include "launcher/hooks.hpp"
#include "launcher/missingScreen.hpp"
#include "launcher/sdkScreens.hpp"
#include "modules/alliance/allianceHooks.hpp"
#include "modules/campaign/campaignHooks.hpp"
#include "modules/court/courtHooks.hpp"
#include "modules/economy/economyHooks.hpp"
#include "modules/economy/itemMod.hpp"
#include "scene/entryQueue/entryPopups.hpp"
#include "scene/homeScene/homeSceneHooks.hpp"
#include "sdks/file/archiveFile.hpp"
#include "sdks/net/platformServices.hpp"
#include "sdks/sdkServices.hpp"
#include "sdks/sdkSettings.hpp"
#include "sdks/tobrinAPIs.hpp"
#include "sdks/views/sdkViewKit.hpp"
#include "session/login/loginHooks.hpp"
#include "session/net/netServices.hpp"
#include "session/net/netTestMod.hpp"
#include "session/sessionHooks.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/skeletonAnim.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/widgetHooks.hpp"

namespace ost::launcher {

class Wiring {
public:
    /// `app` must outlive the wiring; the wiring installs its hooks into the app's launcher and client.
    explicit Wiring(App& app);
    Wiring(const Wiring&) = delete;
    Wiring& operator=(const Wiring&) = delete;
    ~Wiring();

    /// The SDK's deployment values from the client's settings: every gateway of the user centre and the log points
    /// at the configured hosts.
    static sdks::SdkSettings sdkSettingsOf(const frame::Settings& settings);

    sdks::TobrinAPI& sdk();
    ScreenRouter& screens() { return screens_; }
    const session::NetServices& net() const { return net_; }
    const session::SessionHooks& records() const { return records_; }
    const session::LoginHooks& login() const { return login_; }
    const modules::EconomyHooks& economy() const { return economy_; }
    const modules::CourtHooks& court() const { return court_; }
    const modules::CampaignHooks& campaign() const { return campaign_; }
    const modules::alliance::AllianceHooks& alliance() const { return alliance_; }
    const gameUI::GameUiHooks& gameUi() const { return gameUi_; }
    const frame::UpdaterHooks& updater() const { return updater_; }
    const scene::homeScene::HomeSceneHooks& homeScene() const { return home_; }
    const modules::ItemHolders& itemHolders() const { return holders_; }
    const LauncherHooks& launcherHooks() const { return app_.launcher().hooks(); }
    toolkit::Ui& ui() { return *ui_; }
    /// The SDK's own views, attached to the facade of the current start.
    sdks::SdkViewKit& sdkViews() { return *sdkKit_; }
    /// The last scene change that the login road asked for, with its parameters (the role-creation screen founds
    /// the role with it); null before the first.
    const session::SceneRequest* lastSceneRequest() const { return lastScene_ ? &*lastScene_ : nullptr; }

private:
    LauncherHooks makeLauncherHooks();
    session::NetHooks makeNetHooks();
    session::SessionHooks makeSessionHooks();
    session::LoginHooks makeLoginHooks();
    void addLoginScreenHooks(session::LoginHooks& hooks);
    /// The hooks that wait for a later feature (`launcher/awaitedFeatures.hpp`).
    void addAwaitedHooks();
    /// A fresh facade over the same services (each start of the launcher makes one).
    void makeSdk();
    /// The economy's, the court's and the campaign's hooks. What they answer of the session's and the network's hooks
    /// they connect from their feature files, when the features register (`addScreens`).
    void connectFeatures();
    /// The court's minister and beauty records, as the economy's reward road writes them.
    void lendItemHolders();
    /// The shared game UI's hooks, and the sprites and figures it draws with.
    void lendGameUi();
    /// The residence's and the story's hooks.
    void lendSceneHooks();
    /// The guide runner, the pictures it borrows from the screens, and the map's entry steps that start guides.
    void lendGuide();
    /// While a guide step or a dialogue leads the player, the back key closes no screen: it offers to leave the app.
    bool guideHoldsBackKey();
    /// The game's answer to the back key: the top popup closes unless a guide holds the key; false when nothing
    /// took it, and the caller asks whether to quit.
    bool backKeyEvent();
    /// The figure builder of the run, made on first use when there is something to draw on.
    toolkit::SkeletonAnim* skeletons();
    /// Makes the court's ministers take part in the session's logins (its login order runs from them).
    void joinCourt();
    /// The toolkit's view of the client, with the sounds, held items and light effects of the layers above.
    void installToolkit();
    /// The frame's calls upwards that the toolkit and the records answer: the toast, the nickname, sounds.
    void lendFrameHooks();
    void lendUpdater();
    /// The patch level in force, 0 when none.
    std::int64_t hotVersion();
    /// The hot update's resume check.
    void isHangUpdate(std::function<void()> goOn);
    void lendPowerRoll(frame::GlobalGroupHooks& root);
    /// A skeletal figure of the login background, playing in `parent`; gives the function that plays it again.
    std::function<void()> playFigure(platform::Group& parent, const frame::SkeletonFigure& figure);
    /// The developer panel's scene, the login screens, and every layer's samples in the catalogue.
    void addScreens();
    /// Opens the service agreement; `agreed` runs once the player has accepted it (at once when accepted before).
    void showAgreement(std::function<void()> agreed);
    /// Shows a screen by name; a name without a scene opens the board, whose closing runs `onClose`.
    void gotoScreen(const std::string& name, std::function<void()> onClose = {});
    void toast(const std::string& text);
    /// Whether the update dialog is due for a version answer: a complete answer whose versions call for a forced
    /// update, or for a suggested one not yet shown in this run.

    App& app_;
    frame::Client& client_;
    Lifetime life_;  // first: the members below hand out its owner
    ScreenRouter screens_;
    frame::TimeUtils time_;
    std::mt19937 random_;
    session::HttpRequester netHttp_;
    session::TcpSockets sockets_;
    sdks::PlatformRequester sdkHttp_;
    sdks::SchedulerTimers sdkTimers_;
    sdks::ArchiveFile sdkArchive_;
    SdkScreens sdkScreens_;
    std::unique_ptr<sdks::SdkViewKit> sdkKit_;
    sdks::SdkServices sdkServices_;
    sdks::SdkSettings sdkSettings_;
    std::unique_ptr<sdks::TobrinAPI> sdk_;
    session::NetServices net_;
    session::SessionHooks records_;
    session::LoginHooks login_;
    session::NetRegions regions_;
    frame::UpdaterHooks updater_;
    toolkit::WidgetHooks widgets_;  // the interface's quit buttons end the application
    modules::EconomyHooks economy_;
    modules::CourtHooks court_;
    modules::CampaignHooks campaign_;
    modules::alliance::AllianceHooks alliance_;
    modules::ItemHolders holders_;
    gameUI::GameUiHooks gameUi_;
    gameUI::ScreenJump screenJump_;
    gameUI::skipScene::JumpViews jumpViews_;  // the views that jumps insert, added by each screen folder
    scene::homeScene::HomeSceneHooks home_;
    gameUI::story::StoryHooks story_;
    gameUI::guide::GuideRunner guide_;
    gameUI::guide::GuideIllustrations guidePictures_;
    scene::placeMap::EntryPopupHooks entryPopups_;
    std::optional<session::SceneRequest> lastScene_;
    platform::Ref<platform::Group> youngInfo_;  // the minor's information pop-up while it shows
    std::unique_ptr<toolkit::MySprite> sprites_;
    std::unique_ptr<toolkit::Ui> ui_;
    std::unique_ptr<toolkit::SkeletonAnim> skeletons_;
};

}  // namespace ost::launcher
