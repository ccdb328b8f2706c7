/*
 * Builds the quiet SDK background and the screen that the player taps to enter. LoginScene creates
 * its tap area, texts and hidden server button first, then goes through the preload to the start
 * prompt, either directly or by way of timed ticks. Taps count from the end of the prompt's fade,
 * and from there they reach login(), which runs the given road or the login module's own. Two
 * lifetimes bound the callbacks: listening_ ends when the scene is about to hide, visit_ when it
 * is destroyed.
 */
#include "scene/login/loginScene.hpp"

#include <cmath>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/screenCatalogue.hpp"
#include "frame/tools/reverseUI.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/texture_resource.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/login/createRoleDialog.hpp"
#include "scene/login/selectServerDialog.hpp"
#include "session/login/loginMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene {

using platform::Group;
using platform::Ref;

namespace {

std::string tr(std::string_view key) { return toolkit::ui().langFile(key); }
const frame::Layout& layout() { return frame::Client::current()->layout(); }
// Turns a plain reference into a Ref through shared_from_this, so the group must already be owned
// by a shared pointer.
Ref<Group> self(Group& g) { return Ref<Group>(std::static_pointer_cast<Group>(g.shared_from_this())); }

// Indexed by server state minus one; the range check in refreshServerButton keeps the index within
// 0 to 2.
constexpr const char* kServerFlags[] = {"assets/unpack/other/server1.png", "assets/unpack/other/server2.png",
                                        "assets/unpack/other/server3.png"};

}  // namespace

const std::vector<std::string>& LoginScene::preloadList() {
    static const std::vector<std::string> list{"assets/pack/effect/main.png", "assets/pack/effect/num.png"};
    return list;
}

// ---- The SDK's background

void SdkScene::onCreate(Group& view) {
    frame::reverseUI::reverseUI(view);
    frame::globalGroup().createBgGroup(self(view));
}

void SdkScene::onShow(platform::ScenePhase phase) {
    if (phase == platform::ScenePhase::Did) toolkit::ui().play("bgm", "login");
}

// ---- The login screen

LoginScene::LoginScene(std::function<void()> road) : road_(std::move(road)) {}
// Defined here because the header only forward-declares MySprite, and the unique_ptr needs the
// complete type to delete it.
LoginScene::~LoginScene() = default;

void LoginScene::onCreate(Group& view) {
    // Both lifetimes must exist before preload() and the listener below, which take their owners
    // from them.
    visit_ = std::make_unique<Lifetime>();
    listening_ = std::make_unique<Lifetime>();
    screen_ = platform::create<Group>(platform::Parent(view));
    frame::reverseUI::reverseUI(*screen_);
    auto area = platform::create<platform::Rectangle>(platform::Parent(screen_), layout().SCREEN_W, layout().SCREEN_H);
    area->x = layout().HALF_W, area->y = layout().HALF_H, area->alpha = 0.01;
    tapArea_ = area;
    frame::globalGroup().createBgGroup(screen_);
    // Starts the counters afresh on creation, so the preload begins at the first file and the
    // first tap gets its animation.
    preloaded_ = 0, firstTap_ = true, ready_ = false;
    addVersion();
    addTips();
    addServerButton();
    // Runs after the other parts are built: with a filled cache it calls startPrompt() at once,
    // which puts the prompt into screen_ after them.
    preload();
    // Registered after addServerButton(), which may already have selected a server; that method
    // therefore sets the caption itself and doesn't rely on this event.
    frame::Client::current()->events().addEventListener(
        "login_selectServer", [this] { refreshServerButton(frame::mod<session::LoginMod>().getData().sid); },
        listening_->owner());
}

void LoginScene::addVersion() {
    const auto& l = layout();
    auto line = toolkit::txtWgt::newText(
        {.parent = screen_,
         .text = tr("Login_LoginScene_Txt_TxtVer") + " " + frame::mod<session::LoginMod>().getData().showVer,
         .x = l.SCREEN_W - 20,
         .y = l.TOP_MOVE_Y + 30,
         .fontSize = 22,
         .anchorX = 1});
    frame::reverseUI::setTextAnchorX(*line.object(), 1);
    const auto& client = *frame::Client::current();
    // A missing hook counts as version 0, and 0 means there is no second line.
    const std::int64_t hot = session::loginHooks(client).hotVersion ? session::loginHooks(client).hotVersion() : 0;
    // The second line stands 30 below the first and needs both the update setting and a nonzero
    // version.
    if (client.settings().ISUPDATE && hot != 0) {
        auto second = toolkit::txtWgt::newText({.parent = screen_,
                                                .text = "V " + std::to_string(hot),
                                                .x = l.SCREEN_W - 20,
                                                .y = l.TOP_MOVE_Y + 60,
                                                .fontSize = 22,
                                                .anchorX = 1});
        frame::reverseUI::setTextAnchorX(*second.object(), 1);
    }
}

// The tips line keeps to the bottom edge: centred on notched screens, right-aligned (in reading order) otherwise.
void LoginScene::addTips() {
    const auto& l = layout();
    // A positive top shift is taken as the sign of a notch. With a width of 750, the line is
    // centred at x = 375 on such a screen and ends at x = 730 on others.
    const bool notched = l.TOP_MOVE_Y > 0;
    auto tips = toolkit::txtWgt::newText({.parent = screen_,
                                          .text = tr("Login_LoginScene_Txt_Tips"),
                                          .x = notched ? l.HALF_W : l.SCREEN_W - 20,
                                          .y = l.SCREEN_H - 30,
                                          .fontSize = 20,
                                          .anchorX = notched ? 0.5 : 1,
                                          .color = 1001});
    // Limits the line to the screen width less 20 on either side, for example 710 of 750.
    tips.setAdapt({.width = l.SCREEN_W - 40});
    frame::reverseUI::setTextAnchorX(*tips.object(), notched ? 0.5 : 1);
}

// The server button is built and kept current but never shown: the server is chosen on the other screens.
void LoginScene::addServerButton() {
    serverButton_ = platform::create<Group>(platform::Parent(screen_));
    serverButton_->x = layout().HALF_W, serverButton_->y = layout().SCREEN_H - 330;
    serverButton_->isVisible = false;
    // The background goes in first, as child 0, which is the one child that refreshServerButton()
    // leaves in place.
    if (auto bg = frame::newImage(platform::Parent(serverButton_), "assets/unpack/other/other9.png"))
        toolkit::common::touchDelegate(
            {.target = bg, .onRelease = [this](const platform::TouchEvent&) { selectServerDialog::new_(screen_); }});
    auto& login = frame::mod<session::LoginMod>();
    // The first server of the history becomes the selected one; with no history the module's
    // current sid is shown and the selection is left alone.
    const auto history = login.getPreServers();
    if (!history.empty()) {
        refreshServerButton(history.front().sid);
        login.selectServer(history.front().sid);
    } else {
        refreshServerButton(login.getData().sid);
    }
}

// Rebuilds the caption from scratch: children are dropped from the end until one is left, then the
// text and flag are added again. An id without server info leaves the button with no caption.
void LoginScene::refreshServerButton(const std::string& id) {
    if (!serverButton_) return;
    while (serverButton_->numChildren() > 1) serverButton_->child(serverButton_->numChildren() - 1)->removeSelf();
    const auto entry = frame::mod<session::LoginMod>().getServerInfo(id);
    if (!entry) return;
    auto caption = frame::newText({.parent = platform::Parent(serverButton_),
                                   .text = entry->id + " " + entry->name,
                                   .fontSize = 30,
                                   .align = platform::TextAlign::Center});
    // States 1 to 3 have a flag, so state 2 shows server2.png; another state shows the caption
    // alone.
    if (entry->state >= 1 && entry->state <= 3) {
        auto flag = frame::newImage(platform::Parent(serverButton_), kServerFlags[entry->state - 1]);
        // Puts the flag 20 beyond half the caption's width: a caption 200 wide gives x = -120.
        if (flag) flag->x = -caption->width() / 2 - 20;
    }
}

// ---- Preload and the start prompt

void LoginScene::preload() {
    // Any texture in the shared cache counts as a finished preload, which is how a later visit
    // goes straight to the prompt. An empty list has to skip as well, since preloadTick() would
    // return at its first check and never reach the prompt.
    auto& cache = frame::reLib().textureData();
    if (!cache.empty() || preloadList().empty()) {
        startPrompt();
        return;
    }
    const auto& l = layout();
    progress_ = platform::create<Group>(platform::Parent(screen_));
    progress_->x = l.HALF_W, progress_->y = l.SCREEN_H - 200;
    frame::newImage(platform::Parent(progress_), "updater/assets/light.png");
    for (int corner = 0; corner < 4; ++corner) {
        auto p = frame::newImage(platform::Parent(progress_), "updater/assets/pattern.png");
        if (!p) continue;
        // Corners 0 to 3 run top left, top right, bottom left, bottom right. The signs place one
        // picture at (±377, ±24) and mirror it through the negative scale, so corner 1 gets (377,
        // -24).
        const double sx = corner % 2 ? 1 : -1, sy = corner < 2 ? -1 : 1;
        p->x = sx * (365 + 12), p->y = sy * 24;
        p->xScale = sx, p->yScale = sy;
    }
    auto track = frame::reLib().newImageRect(platform::Parent(progress_), "updater/assets/bar.png", {730, 25});
    if (track) toolkit::common::setFillColor(*track, toolkit::Rgba{0, 0, 0, 0.2});
    bar_ = frame::newImage(platform::Parent(progress_), "updater/assets/bar.png");
    if (bar_) {
        // Anchored at its left edge, half of the track's 730 from the centre, so that raising
        // xScale towards 1 fills the track from left to right.
        bar_->anchorX = 0, bar_->x = -365, bar_->xScale = 0.001;
    }
    auto line = [this](const std::string& text, double y) {
        auto t = toolkit::txtWgt::newText({.parent = progress_, .text = text, .y = y, .fontSize = 24}).object();
        frame::reverseUI::setTextAnchorX(*t, 0.5);
        return t;
    };
    line(tr("Updater_Scene_Text_Loading"), -40);
    percent_ = line("0%", 36);
    line(tr("Updater_Scene_Text_CheckV"), 72);
    // One tick for each file of the list. The timer belongs to visit_, which onDestroy() ends, as
    // the callback uses this scene.
    frame::delayedCall(kPreloadTickMs, [this] { preloadTick(); },
                       {.iterations = int(preloadList().size()), .owner = visit_->owner()});
}

// Loads one file per tick, so the bar can move between files: with two files it shows 50% and then
// 100%.
void LoginScene::preloadTick() {
    const auto& list = preloadList();
    if (preloaded_ >= list.size()) return;
    const std::string& file = list[preloaded_++];
    // A texture that can't be loaded is left out of the cache but still counts as progress, so one
    // bad file doesn't hold up the prompt.
    if (auto texture = frame::reLib().newTexture(file); texture && texture->preload())
        frame::reLib().textureData()[file] = texture;
    const double share = double(preloaded_) / double(list.size());
    if (percent_) percent_->setText(std::to_string(int(std::lround(share * 100))) + "%");
    if (bar_) bar_->xScale = share;
    if (preloaded_ < list.size()) return;
    // The last file is done: the bar and the percentage go with their group, and the prompt
    // follows after a short pause, again tied to visit_.
    progress_.remove();
    frame::delayedCall(kPromptDelayMs, [this] { startPrompt(); }, {.owner = visit_->owner()});
}

// Both preload paths end here, so the event is reported even when the cache was already filled.
// The prompt starts transparent and fades in.
void LoginScene::startPrompt() {
    const auto& client = *frame::Client::current();
    if (const auto& hooks = session::loginHooks(client); hooks.ADcustom)
        hooks.ADcustom({.eventId = "event_40", .eventName = "预加载资源成功", .isRepeat = false});
    const auto& l = layout();
    start_ = platform::create<Group>(platform::Parent(screen_));
    start_->alpha = 0;
    playAnimation(start_, "login_china", l.SCREEN_H - 190, 1.1);
    auto caption = toolkit::myUi::embossText({.text = tr("Login_LoginScene_Txt_TxtStar"),
                                              .fontSize = 40,
                                              .textColor = toolkit::Rgba{255, 255, 255, 0.4},
                                              .embossOffsetX = 4,
                                              .embossOffsetY = 6},
                                             platform::Parent(start_));
    caption->x = l.HALF_W, caption->y = l.SCREEN_H - 110;  // under the animation
    platform::Tween fade{.alpha = 1.0, .time = kFadeMs, .tag = "start"};
    // Taps do nothing until this point: the handler is attached when the fade has finished,
    // together with ready_.
    fade.onComplete = [this] {
        ready_ = true;
        toolkit::common::touchDelegate(
            {.target = tapArea_, .musicName = "", .onRelease = [this](const platform::TouchEvent&) { onRelease(); }});
        auto& global = frame::globalGroup();
        // A one-time request to log in without a tap. The flag is cleared before login() so that a
        // later visit doesn't repeat it; the first-tap animation is not played on this path.
        if (global.isAutoChangeAduitServer) {
            global.isAutoChangeAduitServer = false;
            login();
        }
    };
    frame::reLib().to(start_, std::move(fade));
}

// The sprite factory is made on first use and kept for the scene's later animations. If no sprite
// comes back for the name, nothing is added and the caller carries on.
void LoginScene::playAnimation(const Ref<Group>& parent, const std::string& name, double y, double scale) {
    if (!sprites_) {
        auto& client = *frame::Client::current();
        sprites_ = std::make_unique<toolkit::MySprite>(toolkit::ui().stage(), client.scheduler(), client.folders());
    }
    auto object = sprites_->createSprite({.sprName = name});
    auto* sprite = dynamic_cast<platform::Sprite*>(object.get());
    if (!sprite) return;
    parent->insert(object.lock());
    sprite->x = layout().HALF_W, sprite->y = y;
    sprite->xScale = sprite->yScale = scale;
    sprite->play();
}

// The click animation and the fading of the prompt happen on the first tap alone, while login()
// runs on every tap.
void LoginScene::onRelease() {
    if (firstTap_) {
        firstTap_ = false;
        // Added to screen_ and not to start_, because the fade on the next line would otherwise
        // hide it too.
        playAnimation(screen_, "login_china_click", layout().SCREEN_H - 190 + 20, 1);
        frame::reLib().to(start_, {.alpha = 0.0, .time = kFadeMs, .tag = "start"});
    }
    login();
}

// A road given to the constructor replaces the login module's road entirely.
void LoginScene::login() {
    if (road_) {
        road_();
        return;
    }
    frame::mod<session::LoginMod>().loginAndEnter();
}

void LoginScene::onShow(platform::ScenePhase phase) {
    if (phase == platform::ScenePhase::Did) toolkit::ui().play("bgm", "login");
}

// Server changes stop reaching the button as soon as the scene begins to hide, while timers under
// visit_ run on until destruction.
void LoginScene::onHide(platform::ScenePhase phase) {
    if (phase == platform::ScenePhase::Will && listening_) listening_->end();
}

// After a normal hide, listening_ has already ended and is ended a second time here; the checks
// cover a scene that was never created.
void LoginScene::onDestroy() {
    if (visit_) visit_->end();
    if (listening_) listening_->end();
}

// The factory passes no road, so a login screen opened by name uses loginAndEnter(). The role
// creation dialog is registered along with these scenes.
void defineLoginScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    scenes.define<SdkScene>(SdkScene::kName);
    catalogue.add(SdkScene::kName, frame::ScreenKind::Scene);
    catalogue.add(LoginScene::kName, frame::ScreenKind::Scene);
    scenes.define(LoginScene::kName, [] { return std::make_unique<LoginScene>(); });
    defineCreateRoleDialog(scenes, catalogue);
}

}  // namespace ost::scene
