/*
 * Builds each message as a group on the stage, with a veil, box or background picture, texts and
 * buttons placed around the middle of the view. Every builder collects its texts in a list and
 * hands that list to the host's mirror once the layout is finished, so new elements belong before
 * that call. A button first removes its message and then runs the caller's listener, if there is
 * one. The kit at the end maps the logic's requests onto these messages, or onto functions
 * registered by the game.
 */
#include "sdks/views/tooltip.hpp"

#include <algorithm>

#include "platform/display/image.hpp"
#include "platform/text/text.hpp"
#include "sdks/configs/sdkConfig.hpp"
#include "sdks/tobrinAPIs.hpp"

namespace ost::sdks {
namespace {

using namespace platform;

constexpr Size kAlertBox{752, 400};
constexpr double kAlertTextWidth = 320;
constexpr double kAlertTextSize = 30;
// This and the three button positions below are offsets from the middle of the view, not places on
// the screen.
constexpr Vec2 kAlertTextAt{130, 20};
constexpr Vec2 kEnterButtonAt{150, 120};
constexpr Vec2 kOkButtonAt{30, 140};
constexpr Vec2 kCancelButtonAt{260, 140};
constexpr double kButtonHalfHeight = 36;
constexpr double kTextGap = 12;
constexpr double kToastHeight = 80;
constexpr double kToastPadding = 50;
constexpr Size kPayBox{560, 350};
constexpr Size kPayButton{220, 80};
constexpr Color kPayLabel = Color::rgb255(231, 247, 255);
constexpr Color kInk{0.25f, 0.15f, 0.08f, 1};

// A text is placed by its middle unless the caller changes the anchor; showEnterAlert counts on
// this when it works out where a message ends.
Ref<Text> addText(Parent parent, const std::string& text, double size, Vec2 at, double width = 0,
                  TextAlign align = TextAlign::Center) {
    auto t = create<Text>(parent, TextOptions{.text = text, .size = size, .width = width, .align = align});
    t->x = at.x, t->y = at.y;
    return t;
}

// `released` is called unchecked and so must not be empty. Callers wrap their optional listener in
// a function that closes the message and tests the listener itself.
Ref<Button> pictureButton(Parent parent, std::string normal, std::string over, Vec2 at,
                          std::function<void()> released) {
    auto b = create<Button>(
        parent, ButtonOptions{.defaultFile = std::move(normal),
                              .overFile = std::move(over),
                              .onRelease = [released = std::move(released)](const ButtonEvent&) { released(); }});
    b->x = at.x, b->y = at.y;
    return b;
}

}  // namespace

// Who shows the alert depends on okListener. The game's box receives only the text and could not
// report an answer, so an alert with an okListener is always built here. Without one the game's
// box is used if registered, and the rest of the options plays no part; otherwise the SDK's own
// box appears.
void Tooltip::showEnterAlert(EnterAlertOptions options) {
    TobrinAPI* api = host_.api();
    if (api && !options.okListener) {
        if (const auto& game = api->core().state.getShowEnterAlert()) return game(options.msg);
    }
    const ViewEnv& env = host_.env;
    const Vec2 c{env.width() / 2, env.height() / 2};
    auto alert = create<Group>(env.stage);
    alert->name = "sdkAlert";
    addVeil(env, alert, 0.3);
    auto box = sudokuImage(alert, resInfo::getAlertBgImg(), kAlertBox, 0.3);
    box->x = c.x, box->y = c.y;
    std::vector<Ref<Text>> texts{
        addText(alert, options.msg, kAlertTextSize, {c.x + kAlertTextAt.x, c.y + kAlertTextAt.y}, kAlertTextWidth)};
    texts.front()->setFillColor(kInk);
    // A long message keeps clear of the buttons: it moves up until its last line stands above them.
    const double buttonsTop = c.y + (options.isEnter ? kEnterButtonAt.y : kOkButtonAt.y) - kButtonHalfHeight;
    // Over two buttons the text may reach 92 below the centre: 140 for the buttons, less 36 for
    // half their height and 12 for the gap. A message 200 high around its usual place at 20 would
    // end at 120, so its middle moves to 8 above the centre. One 100 high ends at 70 and stays.
    // Over the single button the limit is 72.
    if (auto& m = texts.front(); m->y + m->height() / 2 > buttonsTop - kTextGap)
        m->y = buttonsTop - kTextGap - m->height() / 2;
    const bool question = !options.isEnter;
    // Copied before the buttons are built, because buildAlertButtons moves the listeners out of
    // `options`; the back key would otherwise find an empty one.
    std::function<void()> cancel = options.cancelListener;
    buildAlertButtons(*alert, c, options, texts);
    // Comes after the buttons, whose labels buildAlertButtons has added to `texts`.
    host_.mirror(*alert, texts);
    // The back key answers a question as its cancel button does; a one-button alert waits for its button.
    onBackKey(env, *alert,
              question ? std::function<void()>([alert, cancel] {
                  alert.remove();
                  if (cancel) cancel();
              })
                       : nullptr);
}

// Adds one button or two, each a picture with a separate text over it, and appends the labels to
// `texts` for the caller to mirror. It consumes the listeners in `options`, so the caller must not
// use them afterwards.
void Tooltip::buildAlertButtons(Group& alert, Vec2 c, EnterAlertOptions& options, std::vector<Ref<Text>>& texts) {
    // The button handlers run long after this call, so they need a reference of their own to the
    // group; one is made here from the plain reference passed in.
    Ref<Group> self(std::static_pointer_cast<Group>(alert.shared_from_this()));
    const auto press = [self](std::function<void()> listener) {
        return [self, listener = std::move(listener)] {
            // The alert goes first, so that a listener which opens another message does not find
            // this one still on the stage.
            self.remove();
            if (listener) listener();
        };
    };
    const auto add = [&](std::string normal, std::string over, Vec2 at, const std::string& label,
                         std::function<void()> listener) {
        const Vec2 p{c.x + at.x, c.y + at.y};
        pictureButton(self, std::move(normal), std::move(over), p, press(std::move(listener)));
        texts.push_back(addText(self, label, kAlertTextSize, p));
    };
    // With a single button cancelListener is not used, and an empty buttonText means the
    // "reconnect" label.
    if (options.isEnter) {
        const auto label = options.buttonText.empty() ? host_.text("reconnect") : options.buttonText;
        add(resInfo::getConnectImg(), resInfo::getConnectOverImg(), kEnterButtonAt, label,
            std::move(options.okListener));
        return;
    }
    add(resInfo::getAlertOKImg(), resInfo::getAlertOKOverImg(), kOkButtonAt, host_.text("confirm"),
        std::move(options.okListener));
    add(resInfo::getAlertCancelImg(), resInfo::getAlertCancelOverImg(), kCancelButtonAt, host_.text("cancel"),
        std::move(options.cancelListener));
}

void Tooltip::showStateInfo(const std::string& text, double width, double durationMs) {
    const ViewEnv& env = host_.env;
    auto toast = create<Group>(env.stage);
    toast->name = "sdkToast";
    auto box = create<RoundedRect>(toast, width, kToastHeight, 12);
    box->x = env.width() / 2, box->y = env.height() / 6;
    box->setFillColor({0, 0, 0, 0.6f});
    auto label = addText(toast, text, 28, {box->x, box->y});
    label->setFillColor({1, 1, 1, 1});
    // The box grows only when the text is at least as wide as it is: at the default width of 180,
    // a text of 200 makes it 250, while one of 170 leaves it at 180 with 5 on each side.
    if (box->width() <= label->width()) box->setWidth(label->width() + kToastPadding);
    host_.mirror(*toast, {label});
    // The handler's own reference to the toast lets it remove the group after this method has
    // returned.
    env.scheduler.timer(durationMs, [toast] { toast.remove(); }, {.owner = toast->owner()});
}

// A null result means that nothing was built and that this onCancel will not be called; any kind
// other than "pay" gives it too.
Ref<Group> Tooltip::showAlert(std::string_view kind, std::function<void()> onCancel) {
    if (payAlert_ || kind != "pay") return nullptr;
    const ViewEnv& env = host_.env;
    const double W = env.width(), H = env.height();
    auto alert = create<Group>(env.stage);
    alert->name = "sdkPayAlert";
    alert->y = -45;
    auto veil = addVeil(env, alert, 0.1);
    // The group is moved up by 45, and a veil only as high as the view would stop short of the
    // bottom edge; the extra height makes up for that.
    veil->setHeight(H + 100);
    auto box = create<RoundedRect>(alert, kPayBox.width, kPayBox.height, 10);
    box->x = W / 2, box->y = H / 2;
    std::vector<Ref<Text>> texts{addText(alert, host_.text("reminder"), 40, {W / 2, H / 2 - 125}),
                                 addText(alert, host_.text("payGiveUp"), 30, {W / 2 - 100, H / 2 - 40})};
    for (const auto& t : texts) t->setFillColor({0, 0, 0, 1});
    // `after` is what follows the closing: nothing for the button that goes on paying, onCancel
    // for the one that stops. `dx` sets the side, with stopping on the left before any mirroring.
    const auto button = [&](std::string label, std::string image, double dx, std::function<void()> after) {
        auto b = create<Button>(alert, ButtonOptions{.defaultFile = "sdks/image/" + image + ".png",
                                                     .overFile = "sdks/image/" + image + "_over.png",
                                                     .size = kPayButton,
                                                     .label = std::move(label),
                                                     .fontSize = 35,
                                                     .labelColor = {kPayLabel, kPayLabel},
                                                     .onRelease = [alert, after](const ButtonEvent&) {
                                                         alert.remove();
                                                         if (after) after();
                                                     }});
        b->x = W / 2 + dx, b->y = H / 2 + 90;
        // The label belongs to the button itself here, unlike in the other messages, so it has to
        // be fetched for the list and may be absent.
        if (auto face = b->labelText()) texts.push_back(face);
    };
    button(host_.text("payContinue"), "queding", 130, nullptr);
    button(host_.text("payStop"), "quxiao", -130, std::move(onCancel));
    // Read right to left, the question mirrors as the page beneath it does, and its two buttons change sides.
    host_.mirror(*alert, texts);
    // Back closes the question without onCancel, so it means going on with the payment. In
    // showEnterAlert the same key counts as the cancel button.
    onBackKey(env, *alert, [alert] { alert.remove(); });
    payAlert_ = alert;
    return alert;
}

// okListener belongs to the social account and cancelListener to the device account. Neither is a
// dismissal: the back key gets no action here, so the view stays until one of the two is chosen.
void Tooltip::showEnertWay(EnterWayOptions options) {
    const ViewEnv& env = host_.env;
    const double W = env.width(), H = env.height();
    auto view = create<Group>(env.stage);
    view->name = "sdkEnterWay";
    auto bg = create<Image>(view, "sdks/image/app/enterway_bg.png");
    bg->x = W / 2, bg->y = H / 2;
    auto title = addText(view, host_.text("enterWayTitle", options.social), 26, {W / 2, 0}, 600);
    title->setFillColor({0, 0, 0, 1});
    // Anchored at its top, a title that wraps at the width of 600 grows downwards and keeps its
    // distance of 50 from the background's upper edge.
    title->anchorY = 0;
    title->y = bg->y - bg->height() / 2 + 50;
    std::vector<Ref<Text>> texts{title};
    const auto button = [&](const std::string& label, double dy, std::function<void()> listener) {
        const Vec2 p{W / 2, H / 2 + dy};
        pictureButton(view, "sdks/image/app/enterway_btn.png", "sdks/image/app/enterway_btn.png", p,
                      [view, listener = std::move(listener)] {
                          view.remove();
                          if (listener) listener();
                      });
        auto t = addText(view, label, 24, p);
        t->setFillColor({0, 0, 0, 1});
        texts.push_back(t);
    };
    button(host_.text("enterWaySocial", options.social), 35, std::move(options.okListener));
    button(host_.text("enterWayDeviceID"), 130, std::move(options.cancelListener));
    host_.mirror(*view, texts);
    onBackKey(env, *view, nullptr);
}

namespace {
constexpr Size kChoicePanel{560, 400};
constexpr double kChoiceRadius = 12, kLogoScale = 0.8, kChoiceLabelSize = 35, kCloseSize = 50;
// The first three are heights relative to the middle of the view, negative above it; the last is
// the space between the two logo pictures.
constexpr double kLogoDy = -110, kQqDy = 10, kWechatDy = 110, kLogoGap = 10;
}  // namespace

void Tooltip::showLoginChoice(LoginChoiceOptions options) {
    if (loginChoice_.get()) return;
    const ViewEnv& env = host_.env;
    const double W = env.width(), H = env.height();
    auto view = create<Group>(env.stage);
    view->name = "sdkLoginChoice";
    addVeil(env, Parent(view), 0.01);
    auto panel = create<RoundedRect>(view, kChoicePanel.width, kChoicePanel.height, kChoiceRadius);
    panel->x = W / 2, panel->y = H / 2;
    panel->setFillColor({1, 1, 1, 1});
    TobrinAPI* api = host_.api();
    const auto logo = [api](std::string_view file) {
        return api ? api->core().config.getTobrinLogo(file) : "sdks/image/tobrin/zh-cn/" + std::string(file);
    };
    auto mark = create<Image>(view, logo("logo.png"));
    auto name = create<Image>(view, logo("logo_txt.png"));
    mark->xScale = mark->yScale = name->xScale = name->yScale = kLogoScale;
    const double markW = mark->width() * kLogoScale, nameW = name->width() * kLogoScale;
    // The pictures report their unscaled width, hence the factor above. Widths of 100 and 200
    // become 80 and 160, which with the gap of 10 make a row of 250. It starts 125 left of the
    // middle, with the picture centres at 85 to the left and 45 to the right.
    const double left = W / 2 - (markW + kLogoGap + nameW) / 2;
    mark->x = left + markW / 2, name->x = left + markW + kLogoGap + nameW / 2;
    mark->y = name->y = H / 2 + kLogoDy;
    std::vector<Ref<Text>> texts;
    // All three ways out pass through closeLoginChoice, which clears loginChoice_ before `then`
    // runs; a listener may therefore open the box again without being stopped by the check at the
    // top. The handler uses this object, so the Tooltip has to outlive the box.
    const auto choose = [this](std::function<void()> then) {
        return [this, then = std::move(then)] {
            closeLoginChoice();
            if (then) then();
        };
    };
    const auto button = [&](const std::string& label, double dy, std::string normal, std::string over,
                            std::function<void()> listener) {
        const Vec2 p{W / 2, H / 2 + dy};
        pictureButton(view, std::move(normal), std::move(over), p, choose(std::move(listener)));
        texts.push_back(addText(view, label, kChoiceLabelSize, p));
    };
    button("QQ登录", kQqDy, "sdks/image/btn_bg.jpg", "sdks/image/btn_bg_over.jpg", std::move(options.qq));
    button("微信登录", kWechatDy, "sdks/image/continue.png", "sdks/image/continue_over.png", std::move(options.wechat));
    // The mark's middle lies 25 inside the panel's right and top edges, half of its nominal size
    // of 50.
    pictureButton(view, "sdks/image/remove.png", "sdks/image/remove.png",
                  {W / 2 + kChoicePanel.width / 2 - kCloseSize / 2, H / 2 - kChoicePanel.height / 2 + kCloseSize / 2},
                  choose(std::move(options.closed)));
    host_.mirror(*view, texts);
    onBackKey(env, *view, nullptr);
    loginChoice_ = view;
}

// May be called when no box is open. The field is emptied as well, since showLoginChoice takes a
// set one to mean that the box is on show.
void Tooltip::closeLoginChoice() {
    if (loginChoice_.get()) loginChoice_.remove();
    loginChoice_ = {};
}

// ---- The logic's view

void SdkUiKit::showLoading() {
    // The game's function is looked up at every call, so one registered later takes effect from
    // the next call on. With no API or no function the host's spinner is used.
    if (TobrinAPI* api = host_.api())
        if (const auto& game = api->core().state.getCreateLoading()) return game();
    host_.spinner.create();
}

void SdkUiKit::hideLoading() {
    if (TobrinAPI* api = host_.api())
        if (const auto& game = api->core().state.getRemoveLoading()) return game();
    host_.spinner.remove();
}

// A reconnect listener keeps this alert in the SDK's own box even when the game has a message box,
// because the answer has to come back.
void SdkUiKit::netAlert(std::string_view text, std::function<void()> reconnect) {
    tooltip_.showEnterAlert({.msg = std::string(text), .isEnter = true, .okListener = std::move(reconnect)});
}

void SdkUiKit::confirmAlert(std::string_view text, std::function<void()> confirm, std::function<void()> cancel) {
    tooltip_.showEnterAlert(
        {.msg = std::string(text), .okListener = std::move(confirm), .cancelListener = std::move(cancel)});
}

// With no listeners the game's message box takes the text if there is one; otherwise the SDK shows
// its two-button form, in which either button just closes it.
void SdkUiKit::enterAlert(std::string_view text) { tooltip_.showEnterAlert({.msg = std::string(text)}); }

}  // namespace ost::sdks
