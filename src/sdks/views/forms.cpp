/*
 * Builds the account forms as views of a view stack: each view is a base box filled from top to
 * bottom with labels and sections, a section being a column of fields over a row of buttons. A
 * button press closes the keyboard, collects the fields' texts in order and hands them to its
 * action, which checks them with `lawful` before it calls the account API. Replies come back later
 * through `Answer` objects bound to an owner and then log in, move through the stack or start a
 * countdown. The resend countdown lives in `captcha_` and not in the view, so it survives closing
 * and reopening the form.
 */
#include "sdks/views/forms.hpp"

#include <fmt/format.h>

#include "platform/text/text_input.hpp"
#include "sdks/account/format.hpp"
#include "sdks/net/netModule.hpp"
#include "sdks/tobrinAPIs.hpp"

namespace ost::sdks {
namespace {

using namespace platform;

constexpr double kFormWidth = 680;
constexpr Size kField{520, 70};
// Distance between field centres: a field of 70 plus a gap of 16.
constexpr double kFieldPitch = 86;
constexpr Size kButton{200, 72};
// Distance between button centres: a width of 200 plus a gap of 20.
constexpr double kButtonPitch = 220;
constexpr double kSectionGap = 30;
// The full centre's sections start at 180 and take 360 + 274 + 274, ending at 1088. A field added
// to a section needs this height raised with it.
constexpr double kCentreHeight = 1180;
// Two sections of 274 and the offsets of 180 and 10 make 738, which leaves 162 for the reminder
// text, whose height depends on the language.
constexpr double kTouristCentreHeight = 900;

/// The height that a section of `fields` fields and a row of buttons takes.
constexpr double sectionHeight(int fields) { return fields * kFieldPitch + kButton.height + kSectionGap; }
constexpr double kBelowHeader = 140;
constexpr std::string_view kButtonImage = "sdks/image/app/btn_login.png";
constexpr std::size_t kRememberedShown = 3;
constexpr Color kInk{0.25f, 0.15f, 0.08f, 1};

// Days are not padded, the other parts have two digits: 90061 seconds give "1d 01:01:01".
std::string durationText(std::int64_t seconds) {
    // Negative input shows as zero; otherwise the remainders would print minus signs.
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{}d {:02}:{:02}:{:02}", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace

// Must run before the stack is asked for one of these views. The builders capture `this`, so this
// object has to outlive their use by the stack. The names are the same strings that the views pass
// to goBackPreView() and gotoNextView(), so renaming one means changing both places.
void FormViews::registerAll() {
    const auto add = [this](std::string name, auto build) { stack_.registerView(std::move(name), std::move(build)); };
    add("enterWay", [this](Ref<Group> p, const ViewOptions& o) { return enterWay(p, o); });
    // One builder serves both account centres, and likewise both agreement views below; the flag
    // or name tells them apart.
    add("usercenter", [this](Ref<Group> p, const ViewOptions& o) { return userCenter(p, o, false); });
    add("touristUsercenter", [this](Ref<Group> p, const ViewOptions& o) { return userCenter(p, o, true); });
    add("accountProtect", [this](Ref<Group> p, const ViewOptions& o) { return accountProtect(p, o); });
    add("userProtocol", [this](Ref<Group> p, const ViewOptions& o) { return userProtocol(p, o, "userProtocol"); });
    add("updateView", [this](Ref<Group> p, const ViewOptions& o) { return userProtocol(p, o, "updateView"); });
    add("bindIdentity", [this](Ref<Group> p, const ViewOptions& o) { return bindIdentity(p, o); });
    add("FAQ", [this](Ref<Group> p, const ViewOptions&) { return faq(p); });
}

// An empty `titleKey` leads to the logo picture instead of a text title. An empty `back` leaves
// out the back button and its key handler, which is why the listener can call `back` without a
// check. When `back` is given, it alone is responsible for taking the box away.
BaseBox FormViews::addBox(Ref<Group> parent, const std::string& viewName, const std::string& titleKey, double height,
                          std::function<void()> back) {
    auto box = createBaseBox(host_, parent,
                             {.width = kFormWidth,
                              .height = height,
                              .sTitle = titleKey.empty() ? "" : host_.text(titleKey),
                              .isNotBackBtn = !back,
                              .backListener = [back](Ref<Group>) { back(); }});
    box.group->name = viewName;
    return box;
}

// Lays out the fields downward from `top` and centres the buttons in a row beneath them. Returns
// the handles so that a caller can fill in fields or change a button's label.
FormViews::Section FormViews::addSection(const BaseBox& box, double top, const std::vector<Field>& fields,
                                         std::vector<Action> actions) {
    std::vector<Ref<InputField>> made;
    // Fields are placed by their centre, so the first one sits half a field height below `top`.
    double y = top + kField.height / 2;
    for (const auto& f : fields) {
        // The lift brings a low field up to 45% of the view height and never pushes one down. In a
        // view 1000 high, a field at y = 700 gets min(0, 450 - 700) = -250, while one at 300 gets
        // 0 and the form stays put.
        made.push_back(createInputField(host_.env, box.group,
                                        {.x = box.centre.x,
                                         .y = y,
                                         .width = kField.width,
                                         .height = kField.height,
                                         .holder = host_.text(f.holderKey),
                                         .inputType = f.inputType,
                                         .isSecure = f.secure,
                                         .moveGroup = box.group,
                                         .moveY = std::min(0.0, host_.env.height() * 0.45 - y)}));
        y += kFieldPitch;
    }
    // Centres the row: three actions start at -220 from the middle and stand at -220, 0 and 220; a
    // single action stands in the middle.
    const double left = box.centre.x - (double(actions.size()) - 1) * kButtonPitch / 2;
    std::vector<RectButtonEntry> entries;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // Each handler holds its own copy of the field handles, so the list is copied and not
        // moved; it is still needed for the next button and for the result.
        entries.push_back({.defaultFile = std::string(kButtonImage),
                           .onRelease =
                               [stage = &host_.env.stage, made, run = std::move(actions[i].run)] {
                                   // Closes an open text field first, so the form comes down
                                   // before the action shows a message or changes the view.
                                   textInput(*stage).clearFocus();
                                   std::vector<std::string> values;
                                   // Read at the time of the press and in the order of `fields`,
                                   // so an action's v[0] is the first field. A section without
                                   // fields passes an empty list, which its actions must not
                                   // index.
                                   for (const auto& f : made) values.push_back(f->text());
                                   run(values);
                               },
                           .x = left + double(i) * kButtonPitch,
                           .y = y + kButton.height / 2 - 10,
                           .width = kButton.width,
                           .height = kButton.height,
                           .text = host_.text(actions[i].labelKey),
                           .txtSize = 28});
    }
    return {made, createRectBtnList(box.group, std::move(entries))};
}

// Runs the checks in the given order and stops at the first failure, so the user sees one message
// at a time. Without an API it fails silently, which also keeps the handlers that call it first
// from going on to their requests.
bool FormViews::lawful(std::initializer_list<std::pair<int, std::string>> checks,
                       std::optional<std::string> confirmation) {
    TobrinAPI* api = host_.api();
    if (!api) return false;
    InputRules rules(api->core().texts);
    for (const auto& [kind, text] : checks) {
        // The confirmation goes only to password checks; other kinds in the same list are checked
        // without it.
        const bool confirms = kind == int(ChkType::PWD) && confirmation;
        const auto check = rules.checkInputLawful(
            kind, text, confirms ? std::optional<std::string_view>(*confirmation) : std::nullopt);
        // The comma expression shows the message and then returns false.
        if (!check.ok) return tooltip_.showStateInfo(check.message), false;
    }
    return true;
}

// The stack is emptied before the callback runs, so views opened by the callback are not swept
// away.
void FormViews::closeAll(const ViewOptions& options) {
    stack_.clean();
    if (options.func) options.func();
}

// ---- The way in

Ref<Group> FormViews::enterWay(Ref<Group> parent, const ViewOptions& options) {
    TobrinAPI* api = host_.api();
    // Made without a back function, so the player leaves this view through one of its ways in.
    auto box = addBox(parent, "enterWay", "", 760);
    // Login and registration check the first field under different kinds, so a text that passes
    // for one may be refused for the other.
    const auto login = [this, api](const std::vector<std::string>& v) {
        if (!api || !lawful({{int(ChkType::ACCORPHONE), v[0]}, {int(ChkType::PWD), v[1]}})) return;
        api->accounts().loginFunc(v[0], v[1],
                                  Answer([this](const json::object& a) { accounts_.loggedIn(a); }, life_.owner()));
    };
    // Registering alone doesn't log in: a successful reply is followed by a login with the same
    // two values, and only that second reply reaches `accounts_`.
    const auto signUp = [this, api](const std::vector<std::string>& v) {
        if (!api || !lawful({{int(ChkType::ACCOUNT), v[0]}, {int(ChkType::PWD), v[1]}})) return;
        // `v` is copied into the reply handler because the caller's list is gone by the time the
        // reply arrives.
        api->accounts().registerFunc(
            v[0], v[1],
            Answer(
                [this, api, v](const json::object&) {
                    api->accounts().loginFunc(
                        v[0], v[1], Answer([this](const json::object& a) { accounts_.loggedIn(a); }, life_.owner()));
                },
                life_.owner()));
    };
    const auto guest = [this, api](const std::vector<std::string>&) {
        if (!api) return;
        // Needs no input, so nothing is checked. The account hint is given before loggedIn() acts
        // on the same reply.
        api->accounts().quickRegister(QuickAnswer(
            [this](const json::object& a, const std::function<void()>&) {
                accounts_.accountHint(fromJson<AccountInfo>(a));
                accounts_.loggedIn(a);
            },
            life_.owner()));
    };
    // Only the fields are kept; the order here fixes v[0] as the account and v[1] as the password
    // for all three actions.
    auto fields = addSection(box, box.top + kBelowHeader, {{"inputLoginAccount"}, {"inputLoginPassword", true}},
                             {{"login", login}, {"register", signUp}, {"touristLogin", guest}})
                      .fields;
    if (api) {
        // The first remembered account is filled in at once, so a returning player can press login
        // straight away.
        const auto remembered = api->accounts().getAllAccount();
        if (!remembered.empty())
            fields[0]->setText(remembered.front().account), fields[1]->setText(remembered.front().password);
        auto caption = addLabel(box.group, host_.text("switchAccount"), 26, {box.centre.x, box.top + 480}, kInk);
        std::vector<TextButtonEntry> picks;
        // With the caption at 480 below the box's top, up to three entries stand at 536, 596 and
        // 656. The last ends at 684, inside the box's height of 760; showing more means making the
        // box higher.
        for (std::size_t i = 0; i < std::min(remembered.size(), kRememberedShown); ++i) {
            const auto entry = remembered[i];
            picks.push_back({.width = kField.width,
                             .height = 56,
                             .size = 26,
                             .text = entry.account,
                             .onRelease =
                                 [fields, entry](int) {
                                     // Picking an account only fills in the fields; the player
                                     // still has to press login.
                                     fields[0]->setText(entry.account);
                                     fields[1]->setText(entry.password);
                                 },
                             .id = int(i) + 1,
                             .x = box.centre.x,
                             .y = caption->y + 56 + double(i) * 60});
        }
        // Asked before the list is moved away in the next call, after which its content can't be
        // relied on.
        caption->isVisible = !picks.empty();
        createBtnText(box.group, std::move(picks));
    }
    // Shown once the form is built, for an opener that passes on a message with its answer.
    if (options.answer && options.answer->contains("Info")) tooltip_.showStateInfo(textField(*options.answer, "Info"));
    return box.group;
}

// ---- Account centres

Ref<Group> FormViews::userCenter(Ref<Group> parent, const ViewOptions& options, bool tourist) {
    TobrinAPI* api = host_.api();
    const std::string name = tourist ? "touristUsercenter" : "usercenter";
    // The handler takes `options` and `name` by value, since it runs long after this call has
    // returned. It leaves the view first and then calls the opener's function.
    auto box =
        addBox(parent, name, "tobrinCenter", tourist ? kTouristCentreHeight : kCentreHeight, [this, options, name] {
            stack_.goBackPreView(name);
            if (options.func) options.func();
        });
    // Without an API or a stored account this is an empty record, and the label shows its caption
    // alone.
    const auto account = api ? api->core().state.getTobrinAccountInfo().value_or(AccountInfo{}) : AccountInfo{};
    addLabel(box.group, host_.text(tourist ? "currentTouristAccount" : "currentAccount") + account.Account, 28,
             {box.centre.x, box.top + 130}, kInk);
    // Runs down the box as the upper edge of the next section; each section is followed by an
    // advance of its height.
    double top = box.top + 180;
    if (tourist) {
        auto reminder =
            addLabel(box.group, host_.text("touristReminder"), 24, {box.centre.x, top - 10}, kInk, kField.width);
        // Anchored at the top, the wrapped text grows downward, so its measured height tells where
        // the fields can begin.
        reminder->anchorY = 0;
        top += reminder->height() + 10;
        addSection(box, top, {{"inputRegisterAccount"}, {"inputRegisterPassword", true}},
                   {{"registerAndBind", [this, api](const std::vector<std::string>& v) {
                         if (!lawful({{int(ChkType::ACCOUNT), v[0]}, {int(ChkType::PWD), v[1]}})) return;
                         api->accounts().accountBinding(v[0], v[1]);
                     }}});
    } else {
        addSection(box, top,
                   {{"inputOriginalPassword", true}, {"inputNewPassword", true}, {"inputConfirmPassword", true}},
                   {{"modifyPassword", [this, api, account](const std::vector<std::string>& v) {
                         // Checks the new password v[1] against the confirmation v[2]. The
                         // original password v[0] isn't checked here and goes along with the
                         // request.
                         if (!lawful({{int(ChkType::PWD), v[1]}}, v[2])) return;
                         api->accounts().modifyPwd(account.Account, v[0], v[1]);
                     }}});
        // Three fields take 3 * 86 + 72 + 30 = 360, which puts the phone section at 540 below the
        // box's top.
        top += sectionHeight(3);
        addPhoneSection(box, top);
    }
    // Both branches end in a section with two fields, so one advance of 2 * 86 + 72 + 30 = 274
    // serves either. Changing the number of fields in one of them breaks this.
    top += sectionHeight(2);
    addSection(box, top, {{"realNameHolder"}, {"identityHolder"}},
               {{"submit",
                 [this, api](const std::vector<std::string>& v) {
                     if (!lawful({{int(ChkType::NAME), v[0]}, {int(ChkType::IDENTITY), v[1]}})) return;
                     api->accounts().bindIdentity(v[0], v[1], json::value(1));
                 }},
                {"deleteAccount",
                 [this, api, account](const std::vector<std::string>&) {
                     // The request is sent only from the dialog's confirmation. Its listener holds
                     // the account name by value, as it may run at any later time.
                     tooltip_.showEnterAlert({.msg = host_.text("confirmDeleteAccount"), .okListener = [api, account] {
                                                  api->accounts().deleteAccountFunc(account.Account,
                                                                                    api->getLoginPlatform());
                                              }});
                 }},
                {"logout", [this, options](const std::vector<std::string>&) {
                     // The views are cleared before the opener's logout runs, so it starts from an
                     // empty stack.
                     stack_.clean();
                     if (options.logout) options.logout();
                 }}});
    return box.group;
}

// The phone or e-mail binding: a code is sent to the address, and its button counts down the wait before the next.
void FormViews::addPhoneSection(const BaseBox& box, double top) {
    TobrinAPI* api = host_.api();
    const auto isEmail = [](const std::string& v) { return v.find('@') != std::string::npos; };
    // The send action needs the label of its own button, which exists only after addSection() has
    // returned. The shared slot is captured empty and filled in afterwards, before a press can
    // read it.
    auto label = std::make_shared<Ref<Text>>();
    const auto send = [this, api, isEmail, label](const std::vector<std::string>& v) {
        // A press during the wait is ignored without a message, as the button's label already
        // shows the seconds left.
        if (captcha_.getSurplusCdTimes(kBindCountdown) > 0) return;
        // An "@" anywhere makes the input an e-mail address; anything else is checked and sent as
        // a phone number.
        const bool email = isEmail(v[0]);
        if (!lawful({{int(email ? ChkType::EMAIL : ChkType::PHONE), v[0]}})) return;
        api->accounts().getCaptcha(v[0], std::to_string(Captcha::getCaptchScene().Binding),
                                   int(email ? RegisterStatus::EMAIL : RegisterStatus::CELLPHONE),
                                   Answer(
                                       [this, label](const json::object&) {
                                           // The wait starts when the reply arrives, not at the
                                           // press. Both values are needed: the 60 seconds, and
                                           // the current time as the moment from which they run.
                                           captcha_.setSurplusCdTimes(kBindCountdown, Captcha::getSendCdTime());
                                           captcha_.setSurplusCdTimes(kBindCountdown, nowSeconds(), "exitTime");
                                           showCountdown(*label);
                                       },
                                       life_.owner()));
    };
    const auto bind = [this, api, isEmail](const std::vector<std::string>& v) {
        // Only the code is checked here. The request takes the code first and then the address,
        // the reverse of the order of the fields.
        if (!lawful({{int(ChkType::CODE), v[1]}})) return;
        api->accounts().bindPhoneEmailFunc(v[1], v[0],
                                           int(isEmail(v[0]) ? RegisterStatus::EMAIL : RegisterStatus::CELLPHONE));
    };
    auto section = addSection(box, top, {{"inputWillBindPhoneNum"}, {"inputCaptcha", false, "number"}},
                              {{"sendCaptcha", send}, {"bindPhone", bind}});
    *label = section.buttons.front().label;
    // Picks up a wait begun in an earlier opening of the view; with none running it just sets the
    // plain label.
    showCountdown(*label);
}

// Shows the remaining wait on the label and keeps it current once a second until it reaches zero.
void FormViews::showCountdown(Ref<Text> label) {
    const auto refresh = [this, label] {
        // Reading first and then setting `exitTime` makes each pass deduct only the time since the
        // pass before. If the view closes with 50 left and reopens 20 seconds later, the first
        // pass shows 30.
        const int left = captcha_.getSurplusCdTimes(kBindCountdown);
        captcha_.setSurplusCdTimes(kBindCountdown, nowSeconds(), "exitTime");
        label->setText(left > 0 ? std::to_string(left) + host_.text("reSendCaptcha") : host_.text("sendCaptcha"));
        return left > 0;
    };
    // Nothing left to wait for, so no timer is started.
    if (!refresh()) return;
    // The handle is known only after the timer has been made, so the callback shares a slot that
    // is filled by the assignment below and uses it to cancel itself.
    auto timer = std::make_shared<TimerHandle>();
    *timer = host_.env.scheduler.timer(1000,
                                       [this, refresh, timer] {
                                           if (!refresh()) host_.env.scheduler.cancel(*timer);
                                       },
                                       {.count = 0, .owner = label->owner()});
}

// The scheduler counts in milliseconds and the countdown records in seconds: 61500 becomes 61.5.
double FormViews::nowSeconds() const { return host_.env.scheduler.now() / 1000; }

// ---- Protection period

Ref<Group> FormViews::accountProtect(Ref<Group> parent, const ViewOptions& options) {
    TobrinAPI* api = host_.api();
    auto box =
        addBox(parent, "accountProtect", "accountRecover", 600, [this] { stack_.goBackPreView("accountProtect"); });
    addLabel(box.group, host_.text("isInProtectTime"), 28, {box.centre.x, box.top + 170}, kInk, kField.width);
    // Shared with the timer callback, which changes it. Without a `cdtime` the display starts at
    // zero.
    auto left = std::make_shared<std::int64_t>(options.cdtime.value_or(0));
    auto countdown = addLabel(box.group, host_.text("ProtectTimeCountDown") + durationText(*left), 28,
                              {box.centre.x, box.top + 260}, {0.6f, 0.1f, 0.1f, 1});
    // Counts ticks instead of comparing clock times, holds at zero, and is tied to the box's
    // owner.
    host_.env.scheduler.timer(1000,
                              [this, countdown, left] {
                                  *left = std::max<std::int64_t>(*left - 1, 0);
                                  countdown->setText(host_.text("ProtectTimeCountDown") + durationText(*left));
                              },
                              {.count = 0, .owner = box.group->owner()});
    const std::string account = options.account.value_or("");
    // With no fields, the buttons stand right below the given top and both actions ignore their
    // empty list.
    addSection(box, box.top + 340, {},
               {{"yes",
                 [api, account, listener = options.listener, owner = life_.owner()](const std::vector<std::string>&) {
                     // This action holds copies of the listener and the owner and doesn't use
                     // `this`. The listener is called from the reply, so pressing the button alone
                     // doesn't report a recovery.
                     if (!api) return;
                     api->accounts().cancelDeleteAccountFunc(account, api->getLoginPlatform(),
                                                             Answer(
                                                                 [listener](const json::object&) {
                                                                     if (listener) listener();
                                                                 },
                                                                 owner));
                 }},
                {"no", [this](const std::vector<std::string>&) { stack_.goBackPreView("accountProtect"); }}});
    return box.group;
}

// ---- The user agreement

Ref<Group> FormViews::userProtocol(Ref<Group> parent, const ViewOptions& options, const std::string& viewName) {
    TobrinAPI* api = host_.api();
    // Has no back button: the player either agrees or quits.
    auto box = addBox(parent, viewName, "protocol", 640);
    addLabel(box.group, host_.text("readAndAgree"), 28, {box.centre.x, box.top + 160}, kInk);
    // Both links open a further view through the stack without accepting anything.
    createBtnText(box.group, {{.width = 260,
                               .height = 60,
                               .size = 28,
                               .text = host_.text("teamService"),
                               .labelColor = {{0.6f, 0.1f, 0.1f, 1}, Color{0.4f, 0.05f, 0.05f, 1}},
                               .onRelease = [this](int) { stack_.gotoNextView("termService"); },
                               .id = 1,
                               .x = box.centre.x - 140,
                               .y = box.top + 240},
                              {.width = 260,
                               .height = 60,
                               .size = 28,
                               .text = host_.text("privacyPolicy"),
                               .labelColor = {{0.6f, 0.1f, 0.1f, 1}, Color{0.4f, 0.05f, 0.05f, 1}},
                               .onRelease = [this](int) { stack_.gotoNextView("privacyPolicy"); },
                               .id = 2,
                               .x = box.centre.x + 140,
                               .y = box.top + 240}});
    // Copied for the agree action, which runs later; an absent version becomes an empty object.
    const json::object version = options.version.value_or(json::object{});
    addSection(box, box.top + 340, {},
               {{"agree",
                 [this, api, version](const std::vector<std::string>&) {
                     // The acceptance is recorded before the way in opens. Without an API the view
                     // still moves on.
                     if (api) api->protocol().accept(version);
                     stack_.gotoNextView("enterWay");
                 }},
                {"disagree", [this](const std::vector<std::string>&) {
                     // The API is looked up at the press and not taken from the time the view was
                     // built.
                     if (TobrinAPI* a = host_.api()) a->context().views.quit();
                 }}});
    return box.group;
}

// ---- Real name for a purchase

Ref<Group> FormViews::bindIdentity(Ref<Group> parent, const ViewOptions&) {
    TobrinAPI* api = host_.api();
    auto box = addBox(parent, "bindIdentity", "", 560, [this] { stack_.goBackPreView("bindIdentity"); });
    addLabel(box.group, host_.text("realNameTitle"), 32, {box.centre.x, box.top + 140}, kInk, 0, true);
    addSection(box, box.top + 200, {{"realNameHolder"}, {"identityHolder"}},
               {{"submit", [this, api](const std::vector<std::string>& v) {
                     // Name and identity number are checked in this order, so a bad name is
                     // reported first.
                     if (!lawful({{int(ChkType::NAME), v[0]}, {int(ChkType::IDENTITY), v[1]}})) return;
                     // The view closes from the reply, so it stays open with its input until an
                     // answer comes. The same request in the account centre passes no reply
                     // handler and leaves its view as it is.
                     api->accounts().bindIdentity(
                         v[0], v[1], json::value(1),
                         Answer([this](const json::object&) { stack_.goBackPreView("bindIdentity"); }, life_.owner()));
                 }}});
    return box.group;
}

// ---- Help

Ref<Group> FormViews::faq(Ref<Group> parent) {
    // Consists of text alone; going back is its one action.
    auto box = addBox(parent, "FAQ", "cmmonProblem", 520, [this] { stack_.goBackPreView("FAQ"); });
    addLabel(box.group, host_.text("FAQNotice"), 28, {box.centre.x, box.top + 200}, kInk, kField.width);
    addLabel(box.group, host_.text("FAQsubmitTip"), 24, {box.centre.x, box.top + 320}, kInk, kField.width);
    return box.group;
}

}  // namespace ost::sdks
