/*
 * Runs the resource update behind a screen of its own: an opening picture first, then a progress
 * bar with a running figure, and popups for network, storage and download size. The scene creates
 * one mirrored group, gives it to the view, and after the opening delay builds the progress parts
 * and starts UpdaterLogic with callbacks. The logic reports back through these callbacks; those
 * for the view hold it weakly, so reports that come after the scene has dropped it do nothing.
 * Progress must be built before it is updated, as updateText returns at once without a bar. At the
 * end the scene logs the time taken and calls the listener from its params.
 */
#include "scene/updater/updaterScene.hpp"

#include <cmath>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/screenCatalogue.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/updater/logic2.hpp"
#include "frame/updater/patchListMod.hpp"
#include "frame/updater/updaterHooks.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/widgets/widgetHooks.hpp"

namespace ost::scene::updater {

using platform::Group;
using platform::Ref;

namespace {

constexpr const char* kLight = "updater/assets/light.png";
constexpr const char* kPattern = "updater/assets/pattern.png";
constexpr const char* kBar = "updater/assets/bar.png";
constexpr const char* kBox = "updater/assets/box.png";
constexpr const char* kNetBox = "sdks/image/app/box_popup_1.png";
constexpr const char* kConfirmButton = "updater/assets/button.png";
constexpr const char* kCancelButton = "updater/assets/button2.png";

constexpr double kProgressAboveBottom = 200;
// Distances from the bar's centre to the corner pictures, so the pairs stand 754 apart across and
// 48 apart in height.
constexpr double kPatternApartX = 377, kPatternApartY = 24;
// Offsets from the centre of the progress group: negative values lie above the bar, positive ones
// below.
constexpr double kCaptionY = -40, kPercentY = 36, kStatusY = 72, kTextSize = 24;
constexpr double kRunnerAbove = 96;  // above the light, clear of the caption
constexpr toolkit::Rgb kWhite{255, 255, 255};
constexpr toolkit::Rgb kInk{74, 44, 22};  // on the parchment of the network box
constexpr toolkit::Rgb kVeil{0, 0, 0};
constexpr double kShadeAlpha = 0.8;
constexpr double kBoxAboveCentre = 50;
constexpr double kLineWidth = 500, kLineGap = 10, kLineSize = 24, kLinesTop = -80;
constexpr double kMessageWidth = 520, kMessageHeight = 150, kMessageSize = 24, kMessageAbove = 40;
constexpr double kButtonsApart = 140, kButtonsBelow = 90, kLabelSize = 28;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

frame::Client& client() { return *frame::Client::current(); }
std::string tr(std::string_view key) { return std::string(client().dictionaries().langFile(key)); }

// The search resumes behind the inserted value, so a value that contains the mark itself is not
// replaced again without end. The mark must not be empty, since an empty one is found at every
// position and the loop would not stop. "#num#%" with "40" becomes "40%".
std::string replaced(std::string text, std::string_view mark, const std::string& value) {
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

// The line is centred on the parent's own x origin, which suits the progress group as it stands at
// the middle of the screen. If no text could be made, the empty Ref is returned for the caller to
// test.
Ref<platform::Text> centredLine(const Ref<Group>& parent, const std::string& text, double y) {
    auto t = toolkit::common::newText({.parent = platform::Parent(parent), .text = text, .size = kTextSize});
    if (!t) return t;
    t->y = y;
    frame::reverseUI::setTextAnchorX(*t, 0.5);
    toolkit::common::setNewFontColorId(*t, kWhite);
    return t;
}

// autoRemove is off because the view keeps these figures and goes on using them: the runner moves
// with each report, and the completion figure is paused first and played much later.
Ref<platform::Object> playing(toolkit::MySprite& sprites, const Ref<Group>& parent, const std::string& name) {
    auto made = sprites.createSprite({.sprName = name, .autoRemove = false});
    if (auto* object = made.get()) {
        parent->insert(object->shared_from_this());
        if (auto* sprite = dynamic_cast<platform::Sprite*>(object)) sprite->play();
    }
    return made;
}

// The sheet's name also gives the file name, so "loading_run" reads
// updater/assets/loading_run.png. Eight frames in 1000 ms show each for 125 ms.
toolkit::SpriteDef sheetFigure(const std::string& name) {
    return {
        .sheet = name,
        .imgPath = "updater/assets/" + name + ".png",
        .sequenceData = {{.name = "all", .frames = toolkit::frameNameRange("", 1, 8), .time = 1000, .loopCount = 0}}};
}

}  // namespace

std::unique_ptr<toolkit::MySprite> makeUpdaterSprites() {
    std::map<std::string, toolkit::SpriteDef> defs;
    defs["attackEffect"] = {
        .imageSheet = toolkit::GridSheet{1450, 726, 7, 2, 4},
        .imgPath = "assets/pack/effect/attackEffect.png",
        .sequenceData = {
            {.name = "all", .frames = std::vector<int>{1, 2, 3, 4, 5, 6, 7}, .time = 300, .loopCount = 1}}};
    // buildProgress asks for these two figures by exactly these names; renaming one means changing
    // the call there and the picture file too.
    defs["loading_run"] = sheetFigure("loading_run");
    defs["loading_complete"] = sheetFigure("loading_complete");
    auto& c = client();
    return std::make_unique<toolkit::MySprite>(c.globalGroup().group()->stage(), c.scheduler(), c.folders(),
                                               std::move(defs));
}

// ---- The view

UpdaterView::UpdaterView(Ref<Group> screen) : screen_(std::move(screen)), sprites_(makeUpdaterSprites()) {}
UpdaterView::~UpdaterView() = default;

void UpdaterView::buildProgress() {
    if (!screen_) return;
    const auto& l = client().layout();
    progress_ = platform::create<Group>(platform::Parent(screen_));
    // All progress parts are placed relative to this point. On a screen 1200 high it lies at y
    // 1000, which puts the caption at 960, the percentage at 1036 and the status at 1072.
    progress_->x = l.HALF_W, progress_->y = l.SCREEN_H - kProgressAboveBottom;
    frame::newImage(platform::Parent(progress_), kLight);
    for (int corner = 0; corner < 4; ++corner) {
        auto p = frame::newImage(platform::Parent(progress_), kPattern);
        if (!p) continue;
        // Corners 0 to 3 are top left, top right, bottom left and bottom right. The same signs
        // place the picture and flip it, so one image serves all four.
        const double sx = corner % 2 ? 1 : -1, sy = corner < 2 ? -1 : 1;
        p->x = sx * kPatternApartX, p->y = sy * kPatternApartY;
        p->xScale = sx, p->yScale = sy;
    }
    auto track = frame::reLib().newImageRect(platform::Parent(progress_), kBar, {kBarWidth, 25});
    if (track) toolkit::common::setFillColor(*track, toolkit::Rgba{0, 0, 0, 0.2});
    fill_ = frame::newImage(platform::Parent(progress_), kBar);
    // Anchored at its left end, so a growing xScale lengthens the bar to the right only. It starts
    // at 0.001, the same floor that updateText keeps, rather than at zero.
    if (fill_) fill_->anchorX = 0, fill_->x = -kBarWidth / 2, fill_->xScale = 0.001;
    centredLine(progress_, tr("Updater_Scene_Text_Loading"), kCaptionY);
    percent_ = centredLine(progress_, "0%", kPercentY);
    status_ = centredLine(progress_, tr("Updater_Scene_Text_CheckV"), kStatusY);
    runner_ = playing(*sprites_, progress_, "loading_run");
    // The runner starts at the left end of the bar, which is where updateText puts it for a
    // fraction of 0.
    if (runner_) runner_->x = -kBarWidth / 2, runner_->y = -kRunnerAbove;
    completion_ = playing(*sprites_, progress_, "loading_complete");
    // The completion figure is prepared in advance, hidden and paused, so that the end of the last
    // move only has to reveal and play it.
    if (completion_) {
        completion_->y = -kRunnerAbove;
        completion_->isVisible = false;
        if (auto* sprite = dynamic_cast<platform::Sprite*>(completion_.get())) sprite->pause();
    }
}

// Takes the fraction from 0 to 1 and, optionally, the file counts. Without both counts the status
// line keeps its former text, while the percentage and the bar still change.
void UpdaterView::updateText(double fraction, std::optional<std::int64_t> current, std::optional<std::int64_t> total) {
    if (!fill_) return;
    // Rounded down, so 0.999 still reads 99 and 100 appears only when the fraction reaches 1.
    if (percent_)
        percent_->setText(replaced(tr("Updater_ProgressText_Percentage"), "#num#",
                                   std::to_string(std::int64_t(std::floor(fraction * 100)))));
    if (current && total && status_)
        status_->setText(replaced(replaced(tr("Updater_ProgressText_LoadingStr"), "#curr#", std::to_string(*current)),
                                  "#all#", std::to_string(*total)));
    auto& wrappers = frame::reLib();
    if (runner_) runner_->isVisible = true;
    // A fraction of 0 gives the left end, 0.5 gives 0, the middle, and 1 the right end.
    const double end = -kBarWidth / 2 + kBarWidth * fraction;
    platform::Tween move{.x = end, .time = kMoveMs};
    // The figures change places when the last move arrives, not when the report comes in, so the
    // runner is seen reaching the end of the bar. The lambda holds the two Refs and not the view.
    if (fraction >= 1)
        move.onComplete = [runner = runner_, completion = completion_] {
            runner->isVisible = false;
            completion->isVisible = true;
            if (auto* sprite = dynamic_cast<platform::Sprite*>(completion.get())) sprite->play();
        };
    if (runner_) wrappers.to(runner_, std::move(move));
    // Takes as long as the runner's move, so the end of the bar and the runner advance together.
    wrappers.to(fill_, {.xScale = std::max(fraction, 0.001), .time = kMoveMs});
}

// dx counts from the middle of the screen, while y is an absolute height. With a half width of 320
// and kButtonsApart, the pair stands at 180 and 460.
void UpdaterView::addButton(Group& parent, std::string_view key, std::string_view picture, double dx, double y,
                            std::function<void()> pressed) {
    const auto& l = client().layout();
    toolkit::myWidget::newButton({.parent = Ref<Group>(std::static_pointer_cast<Group>(parent.shared_from_this())),
                                  .default_ = std::string(picture),
                                  .x = l.HALF_W + dx,
                                  .y = y,
                                  .text = tr(key),
                                  .fontSize = kLabelSize,
                                  .textColor = kWhite,
                                  .onRelease = [pressed = std::move(pressed)] { pressed(); }});
}

void UpdaterView::netPopup(const std::vector<std::string>& lines, std::function<void()> onRetry) {
    // One network popup at a time: while netGroup_ is set, a further call is dropped together with
    // its onRetry.
    if (!screen_ || netGroup_) return;
    const auto& l = client().layout();
    netGroup_ = platform::create<Group>(platform::Parent(screen_));
    toolkit::myUi::createMaskLayer({.alpha = kShadeAlpha, .color = kVeil, .parent = platform::Parent(netGroup_)});
    auto frame = frame::newImage(platform::Parent(netGroup_), kNetBox);
    const double centreY = l.HALF_H - kBoxAboveCentre;
    if (frame) frame->x = l.HALF_W, frame->y = centreY;
    double y = centreY + kLinesTop;
    // Each line starts below the real height of the one before, so a text wrapped at 500 pushes
    // the next down. If the first is 30 high, the second starts 30 + 10 lower, at centreY - 40.
    for (const auto& line : lines) {
        auto t = toolkit::common::newText(
            {.parent = platform::Parent(netGroup_), .text = line, .size = kLineSize, .width = kLineWidth});
        if (!t) continue;
        // The top edge is the anchor, because y is the running top of the stack and not a line's
        // middle.
        t->anchorY = 0;
        t->x = l.HALF_W - kLineWidth / 2, t->y = y;
        frame::reverseUI::setTextAnchorX(*t, 0);
        toolkit::common::setNewFontColorId(*t, kInk);
        y += t->height() + kLineGap;
    }
    // A copy for the button's handler, so that it removes the popup it belongs to whatever
    // netGroup_ refers to by then.
    auto popup = netGroup_;
    addButton(*netGroup_, "Updater_Scene_Btn_Cancel", kCancelButton, -kButtonsApart, centreY + kButtonsBelow, quit);
    addButton(*netGroup_, "Updater_Scene_Btn_Comfirm", kConfirmButton, kButtonsApart, centreY + kButtonsBelow,
              [this, popup, onRetry = std::move(onRetry)] {
                  // The hook is optional; where it is set, the loading taken under the logic's
                  // name is given back before the retry begins.
                  const auto& hooks = frame::updaterHooks(client());
                  if (hooks.giveBackLoading) hooks.giveBackLoading(frame::UpdaterLogic::kLoadingName);
                  popup.remove();
                  // Cleared before onRetry runs: a retry that fails at once calls netPopup again,
                  // and that call would be dropped if the old popup were still recorded.
                  if (netGroup_ == popup) netGroup_ = {};
                  if (onRetry) onRetry();
              });
}

// The shared base of the storage and wifi popups: shade, picture and centred message. Callers
// check screen_ first and add their own buttons to the group returned. If the picture cannot be
// made, the message is still shown.
Ref<Group> UpdaterView::box(const std::string& message, std::string_view picture) {
    const auto& l = client().layout();
    auto group = platform::create<Group>(platform::Parent(screen_));
    toolkit::myUi::createMaskLayer({.alpha = kShadeAlpha, .color = kVeil, .parent = platform::Parent(group)});
    auto frame = frame::newImage(platform::Parent(group), picture);
    if (frame) frame->x = l.HALF_W, frame->y = l.HALF_H - kBoxAboveCentre;
    auto text = toolkit::common::newText({.parent = platform::Parent(group),
                                          .text = message,
                                          .size = kMessageSize,
                                          .width = kMessageWidth,
                                          .height = kMessageHeight,
                                          .align = platform::TextAlign::Center});
    if (text) {
        text->x = l.HALF_W, text->y = l.HALF_H - kBoxAboveCentre - kMessageAbove;
        frame::reverseUI::setTextAnchorX(*text, 0.5);
        toolkit::common::setNewFontColorId(*text, kWhite);
    }
    return group;
}

// Only one button, placed in the middle by dx 0, and it quits: this popup offers no way to go on
// with the update.
void UpdaterView::storagePopup() {
    if (!screen_) return;
    auto group = box(tr("Updater_Scene_Text_Tips"), kBox);
    const auto& l = client().layout();
    addButton(*group, "Updater_Scene_Btn_Comfirm", kConfirmButton, 0, l.HALF_H - kBoxAboveCentre + kButtonsBelow, quit);
}

void UpdaterView::wifiPopup(const frame::WifiPopupParams& params) {
    if (!screen_) return;
    // The question is put once per view. Later calls run the callback straight away, so the
    // download goes on without asking again.
    if (wifiPoped_) {
        if (params.callback) params.callback();
        return;
    }
    wifiPoped_ = true;
    // Rounded up, so the size is not understated: exactly 52 megabytes reads 52, one byte more
    // reads 53, and a single byte reads 1.
    const auto megabytes = std::int64_t(std::ceil(double(params.obbFileSize) / kBytesPerMegabyte));
    auto group = box(replaced(tr("Updater_Scene_Text_WifiTips"), "#num#", std::to_string(megabytes)), kBox);
    const auto& l = client().layout();
    const double y = l.HALF_H - kBoxAboveCentre + kButtonsBelow;
    addButton(*group, "Updater_Scene_Btn_Cancel", kCancelButton, -kButtonsApart, y, quit);
    // The callback is copied into the handler, because params is only a reference and the button
    // is pressed after this function has returned.
    addButton(*group, "Updater_Scene_Btn_Comfirm", kConfirmButton, kButtonsApart, y,
              [group, callback = params.callback] {
                  group.remove();
                  if (callback) callback();
              });
}

// Handed over directly as the handler of the quitting buttons. Without a quit hook it does
// nothing.
void UpdaterView::quit() {
    if (const auto& quitHook = toolkit::widgetHooks().quit) quitHook();
}

// ---- The scene

void UpdaterScene::onCreate(Group& view) {
    auto& c = client();
    const auto& l = c.layout();
    screen_ = platform::create<Group>(platform::Parent(view));
    // Mirrored as a whole for right-to-left languages: the boxes' buttons swap places with it, and the texts are
    // anchored for the reading direction.
    frame::reverseUI::reverseUI(*screen_);
    c.globalGroup().createBgGroup(screen_);
    // The opening picture carries the game's name: it stands outside the mirrored group.
    auto opening =
        c.reLib().newImageRect(platform::Parent(view), kOpeningPicture, {frame::Layout::kContentWidth, l.SCREEN_H});
    if (opening) opening->x = l.HALF_W, opening->y = l.HALF_H;
    // The view exists from here on but draws no progress until begin, so the opening picture
    // stands alone at first.
    view_ = std::make_shared<UpdaterView>(screen_);
    // The callback uses the scene through this, so the timer is given the screen's owner.
    c.reLib().delayedCall(kOpeningMs,
                          [this, opening] {
                              opening.remove();
                              begin();
                          },
                          {.owner = screen_->owner()});
}

// Releases the scene's hold on the view; the weak pointers in the update callbacks then find
// nothing and later reports are ignored.
void UpdaterScene::onDestroy() { view_.reset(); }

void UpdaterScene::begin() {
    auto& c = client();
    // Taken after the opening picture, so the duration logged in onComplete leaves out the opening
    // delay.
    startedAt_ = c.clock().wallSeconds();
    // Comes before the logic starts, because a progress report that finds no bar is dropped.
    view_->buildProgress();
    const auto& hooks = frame::updaterHooks(c);
    // Sent as event_2 here and as event_3 in onComplete, so the two enclose the update. The hook
    // may be unset.
    if (hooks.ADcustom) hooks.ADcustom("event_2", "热更游戏资源开始");
    c.mod<frame::PatchListMod>().initPatchFiles();
    std::weak_ptr<UpdaterView> weak = view_;
    // Wraps a function that takes the view first: the result can be called with the remaining
    // arguments and does nothing once the view has gone. While a call runs, the locked pointer
    // keeps the view alive.
    const auto with = [weak](auto fn) {
        return [weak, fn](auto&&... args) {
            if (auto v = weak.lock()) fn(*v, std::forward<decltype(args)>(args)...);
        };
    };
    frame::UpdateParams params;
    params.obb.storagePopup = with([](UpdaterView& v) { v.storagePopup(); });
    params.obb.wifiPopup = with([](UpdaterView& v, frame::WifiPopupParams p) { v.wifiPopup(p); });
    // Completion needs the scene itself and not just the view, so it is bound to the screen's
    // owner instead of going through with.
    params.patcher.onComplete = Callback<>([this] { onComplete(); }, screen_->owner());
    params.progress.updateText = with([](UpdaterView& v, double f, std::optional<std::int64_t> cur,
                                         std::optional<std::int64_t> all) { v.updateText(f, cur, all); });
    params.netPopup = with([](UpdaterView& v, std::vector<std::string> lines, std::function<void()> retry) {
        v.netPopup(lines, std::move(retry));
    });
    // Started last, when all callbacks are in place, since params is moved away here.
    c.mod<frame::UpdaterLogic>().start(std::move(params));
}

void UpdaterScene::onComplete() {
    auto& c = client();
    const auto& hooks = frame::updaterHooks(c);
    if (hooks.ADcustom) hooks.ADcustom("event_3", "热更游戏资源结束");
    c.log().print({"hot update over in seconds", json::value(c.clock().wallSeconds() - startedAt_)});
    // Copied out of the params first, so the function stays alive during its own call even if that
    // call closes this scene.
    if (const auto listener = params().listener) listener();
}

}  // namespace ost::scene::updater
