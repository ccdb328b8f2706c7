/*
 * Draws the own-account forms and carries a login from the typed name to the game's callback. A
 * password login stores the account, asks the real-name check, and then either finishes or opens
 * the real-name form, whose accepted answer finishes too. Quick registration ends in a hint box,
 * and closing that box puts the new account into the login form, so the player still logs in from
 * there. The boxes are children of the same root as the login group, which is hidden while a box
 * is open. Finishing removes the root, and the next opening builds everything again.
 */
#include "sdks/views/accountView.hpp"

#include "platform/text/text_input.hpp"
#include "platform/time/easing.hpp"
#include "sdks/account/format.hpp"
#include "sdks/net/netModule.hpp"
#include "sdks/tobrinAPIs.hpp"

namespace ost::sdks {
namespace {

using namespace platform;

constexpr std::string_view kInputImage = "sdks/image/app/input.png";
constexpr Size kInputSize{425, 73};
constexpr Size kButtonSize{192, 66};
constexpr double kLoginGroupBelowCentre = 220;
constexpr double kLabelWidth = 90;
constexpr double kRowGap = 100;
constexpr double kButtonsY = 230;
// Negative because y grows downwards here: the group moves up by 300.
constexpr double kLoginLift = -300;
constexpr double kLiftMs = 300;
constexpr Size kBoxSize{729, 441};
constexpr Size kHintValueSize{400, 50};
constexpr Size kIdentityFieldSize{596, 75};

/// The own-account actions, once the facade is attached.
TobrinAction* accounts(const ViewHost& host) { return host.api() ? &host.api()->accounts() : nullptr; }

}  // namespace

// Builds the root and the login group once. While a root exists, `parent` is ignored, so a call
// with nullptr from a button inside the form keeps the form where it is; without any root, nullptr
// means the stage.
void AccountView::ensureRoot(Ref<Group> parent) {
    if (root_) return;
    root_ = create<Group>(parent ? Parent(parent) : Parent(host_.env.stage));
    root_->name = "sdkAccountRoot";
    buildLoginGroup();
}

Ref<Group> AccountView::loginView(Ref<Group> parent) {
    ensureRoot(parent);
    login_->x = host_.env.width() / 5.5;
    login_->y = host_.env.height() / 2 + kLoginGroupBelowCentre;
    // The group has just been placed anew, so a resting height remembered from an earlier opening
    // no longer holds. The next lift records it again.
    loginRestY_.reset();
    TobrinAPI* api = host_.api();
    if (api) {
        const auto account = api->context().archive.text("account");
        const auto password = api->context().archive.text("password");
        // The fields are filled only when both values are stored; otherwise they keep what they
        // have.
        if (account && password) account_->setText(*account), password_->setText(*password);
    }
    isVisibleLoginGroup(true);
    return root_;
}

void AccountView::buildLoginGroup() {
    login_ = create<Group>(root_);
    login_->name = "sdkLoginGroup";
    account_ = addInputRow(0, "账号", false);
    password_ = addInputRow(kRowGap, "密码", true);
    // The centre of the input boxes, 90 + 425 / 2 = 302.5. The buttons sit 110 to either side, at
    // 192.5 and 412.5, which leaves 28 between two buttons of width 192.
    const double middle = kLabelWidth + kInputSize.width / 2;
    createRectBtnList(login_, {{.defaultFile = "sdks/image/app/btn_quick_login.png",
                                .onRelease = [this] { registerSuccView(nullptr); },
                                .x = middle - 110,
                                .y = kButtonsY,
                                .width = kButtonSize.width,
                                .height = kButtonSize.height,
                                .text = "快速注册",
                                .txtSize = 30},
                               {.defaultFile = "sdks/image/app/btn_login.png",
                                .onRelease = [this] { login(); },
                                .x = middle + 110,
                                .y = kButtonsY,
                                .width = kButtonSize.width,
                                .height = kButtonSize.height,
                                .text = "登录",
                                .txtSize = 30}});
}

Ref<TextField> AccountView::addInputRow(double y, const std::string& label, bool secure) {
    auto caption = addLabel(login_, label, 30, {0, y}, {1, 1, 1, 1});
    caption->anchorX = 0;
    auto background = create<Image>(login_, kInputImage, kInputSize);
    background->x = kLabelWidth + kInputSize.width / 2, background->y = y;
    // The text field is 40 narrower and 16 lower than its background image, 385 by 57, so the text
    // keeps clear of the frame.
    auto field = create<TextField>(
        login_, TextFieldOptions{
                    .width = kInputSize.width - 40, .height = kInputSize.height - 16, .size = 28, .secure = secure});
    field->x = background->x, field->y = y;
    field->addInputListener(
        [this](const TextInputEvent& e) {
            if (e.phase == InputPhase::Began) liftLoginGroup(true);
            // Leaving the field and submitting both lower the group; a second call merely aims at
            // the same resting height again.
            if (e.phase == InputPhase::Ended || e.phase == InputPhase::Submitted) liftLoginGroup(false);
        },
        login_->owner());
    return field;
}

// Slides the login group up while a field is being edited and back afterwards. At a screen height
// of 720 the group rests at 360 + 220 = 580 and rises to 280.
void AccountView::liftLoginGroup(bool up) {
    // The resting height is recorded once per opening. When the player goes from one field to the
    // other, the group may be halfway through a slide, and taking that height as the rest would
    // let the form drift.
    if (up && !loginRestY_) loginRestY_ = login_->y;
    // Nothing was lifted yet, so there is nothing to lower.
    if (!loginRestY_) return;
    // A slide still running would pull against the new one, so it is cancelled first.
    host_.env.scheduler.cancelTransitionsOf(*login_);
    host_.env.scheduler.to(login_,
                           {.y = *loginRestY_ + (up ? kLoginLift : 0), .time = kLiftMs, .easing = ease::outExpo});
}

void AccountView::isVisibleLoginGroup(bool visible) {
    login_->isVisible = visible;
    account_->isVisible = visible;
    password_->isVisible = visible;
    // A hidden field must not go on receiving keys, so both give up the focus.
    if (!visible) account_->dropFocus(), password_->dropFocus();
}

void AccountView::login() {
    TobrinAction* actions = accounts(host_);
    if (!actions) return;
    textInput(host_.env.stage).clearFocus();
    actions->loginFunc(account_->text(), password_->text(),
                       Answer([this](const json::object& answer) { loggedIn(answer); }, root_->owner()),
                       Answer(
                           [this](const json::object& answer) {
                               // A failed login shows the network message unless "warning" is
                               // missing or is exactly false; any other value, even null or 0,
                               // shows it.
                               const auto* warning = answer.if_contains("warning");
                               if (warning && !(warning->is_bool() && !warning->get_bool()))
                                   tooltip_.showStateInfo("网络错误");
                           },
                           root_->owner()));
}

void AccountView::loggedIn(const json::object& answer) {
    TobrinAPI* api = host_.api();
    auto& archive = api->context().archive;
    // These are the two entries that loginView reads to fill the form, and they are written before
    // the real-name check, so they remain even when it refuses.
    archive.set(json::value(textField(answer, "Account")), "account");
    archive.set(json::value(textField(answer, "Password")), "password");
    // The account is copied here and captured by value, so both answers pass on the account of
    // this login even if the state changes meanwhile.
    const AccountInfo account = api->core().state.getTobrinAccountInfo().value_or(AccountInfo{});
    // The answers are tied to the view's own lifetime and not to the root group; Authentication
    // can build a new root if the old one is gone.
    api->accounts().checkNric(api->getUid(),
                              Answer([this, account](const json::object&) { finish(account); }, life_.owner()),
                              Answer([this, account](const json::object&) { Authentication(account); }, life_.owner()));
}

void AccountView::finish(const AccountInfo& account) {
    TobrinAPI* api = host_.api();
    // Hiding comes first because it drops the focus of fields that are about to be removed with
    // the root.
    isVisibleLoginGroup(false);
    root_.remove();
    // Clearing the reference is what lets ensureRoot build a new form at the next opening.
    root_.reset();
    // The stack's mask would otherwise keep the game from every touch.
    stack_.clean();
    if (api) {
        // The game is called last, when the views are already gone, so whatever it opens in the
        // callback is not removed by this method.
        const auto& callback = api->core().state.getLoginCallback();
        if (callback) callback(account);
    }
}

// Returns the root at once; the hint box appears later, when the registration answers. The answer
// is read as an AccountInfo, which supplies the name and password to show.
Ref<Group> AccountView::registerSuccView(Ref<Group> parent) {
    ensureRoot(parent);
    TobrinAction* actions = accounts(host_);
    isVisibleLoginGroup(false);
    if (!actions) return root_;
    actions->quickRegister(QuickAnswer(
                               [this](const json::object& answer, const std::function<void()>&) {
                                   tooltip_.showStateInfo("账号注册成功");
                                   accountHint(fromJson<AccountInfo>(answer));
                               },
                               root_->owner()),
                           true);
    return root_;
}

// Makes the common frame of the hint and the real-name form: a veil first, so that it lies
// beneath, then the background in the middle of the screen. An empty title adds no label.
Ref<Group> AccountView::addBox(const std::string& title) {
    const ViewEnv& env = host_.env;
    auto box = create<Group>(root_);
    box->name = "sdkAccountBox";
    addVeil(env, box, 0.3);
    auto bg = create<Image>(box, "sdks/image/app/alert_bg.png", kBoxSize);
    bg->x = env.width() / 2, bg->y = env.height() / 2;
    if (!title.empty())
        addLabel(box, title, 36, {bg->x, bg->y - kBoxSize.height / 2 + 50}, {0.3f, 0.15f, 0.05f, 1}, 0, true);
    return box;
}

// One function serves both the button and the back key, so the two ways of closing cannot differ.
// The button sits 324.5 right of and 180.5 above the screen's centre, just inside the box's
// corner.
void AccountView::addClose(Ref<Group> box, std::function<void()> close) {
    const Vec2 c{host_.env.width() / 2, host_.env.height() / 2};
    auto button = create<Button>(box, ButtonOptions{.defaultFile = "sdks/image/app/close.png",
                                                    .size = Size{67, 72},
                                                    .onRelease = [close](const ButtonEvent&) { close(); }});
    button->x = c.x + kBoxSize.width / 2 - 40, button->y = c.y - kBoxSize.height / 2 + 40;
    onBackKey(host_.env, *box, close);
}

void AccountView::accountHint(const AccountInfo& account) {
    const ViewEnv& env = host_.env;
    auto box = addBox("");
    const Vec2 c{env.width() / 2, env.height() / 2};
    const auto row = [&](const std::string& label, const std::string& value, double dy) {
        addLabel(box, label, 30, {c.x - 260, c.y + dy}, {0.3f, 0.15f, 0.05f, 1});
        auto field = create<RoundedRect>(box, kHintValueSize.width, kHintValueSize.height, 10);
        // The value field is 400 wide around c.x + 40, so it begins at c.x - 160, to the right of
        // the label centred at c.x - 260.
        field->x = c.x + 40, field->y = c.y + dy;
        field->setFillColor({0.2f, 0.12f, 0.08f, 1});
        addLabel(box, value, 28, {field->x, field->y}, {1, 1, 1, 1});
    };
    row("账号", account.Account, -50);
    row("密码", account.Password, 50);
    // The account is captured by value because the box outlives this call. Closing brings the
    // login form back with the new name and password filled in.
    addClose(box, [this, box, account] {
        box.remove();
        isVisibleLoginGroup(true);
        account_->setText(account.Account);
        password_->setText(account.Password);
    });
}

void AccountView::Authentication(const AccountInfo& account) {
    // Usually the login form's root still exists and is reused; if not, a new one is made in the
    // stack's account group.
    ensureRoot(stack_.accountGroup());
    const ViewEnv& env = host_.env;
    isVisibleLoginGroup(false);
    auto box = addBox(host_.text("realNameTitle"));
    const Vec2 c{env.width() / 2, env.height() / 2};
    const auto field = [&](const std::string& holder, double dy, double lift) {
        return createInputField(env, box,
                                {.x = c.x,
                                 .y = c.y + dy,
                                 .width = kIdentityFieldSize.width,
                                 .height = kIdentityFieldSize.height,
                                 .holder = holder,
                                 .moveGroup = box,
                                 .moveY = lift});
    };
    // The lifts differ by 100, just as the rows do: -60 - 220 and 40 - 320 both come to -280 from
    // the centre.
    auto name = field(host_.text("realNameHolder"), -60, -220);
    auto number = field(host_.text("identityHolder"), 40, -320);
    createRectBtnList(box, {{.defaultFile = "sdks/image/app/btn_login.png",
                             .onRelease =
                                 [this, box, name, number, account] {
                                     textInput(host_.env.stage).clearFocus();
                                     submitIdentity(box, name->text(), number->text(), account);
                                 },
                             .x = c.x,
                             .y = c.y + 140,
                             .width = 200,
                             .height = 75,
                             .text = host_.text("submit"),
                             .txtSize = 30}});
    // Closing without submitting returns to the login form; the game's callback is not called.
    addClose(box, [this, box] {
        box.remove();
        isVisibleLoginGroup(true);
    });
}

void AccountView::submitIdentity(Ref<Group> box, const std::string& name, const std::string& number,
                                 const AccountInfo& account) {
    TobrinAPI* api = host_.api();
    if (!api) return;
    InputRules rules(api->core().texts);
    // The name is judged before the number, and the first failed rule shows its message and ends
    // the submission, so no request is sent with refused input.
    for (const auto& check :
         {rules.checkInputLawful(ChkType::NAME, name), rules.checkInputLawful(ChkType::IDENTITY, number)})
        if (!check.ok) return tooltip_.showStateInfo(check.message);
    // Only an accepted answer leads on to finish, with the account captured at login; it is tied
    // to the box, which the close button removes.
    api->accounts().bindIdentity(name, number, json::value(1),
                                 Answer([this, account](const json::object&) { finish(account); }, box->owner()));
}

}  // namespace ost::sdks
