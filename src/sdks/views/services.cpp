/*
 * Builds boxes and dialogs from the platform's controls and fills them with web pages or a text
 * file. Both page boxes and the free web view end in webView, which turns a middle point into the
 * control's corner, asks the API's configuration for the address and sends load errors to
 * loadError. The agreement dialog and the banner go straight onto the stage and remove themselves,
 * the one when the player accepts, the other when its slide ends. Handlers kept by the controls
 * hold this object's pointer, so it has to outlive the views it made.
 */
#include "sdks/views/services.hpp"

#include <algorithm>

#include "platform/controls/alert.hpp"
#include "platform/text/text_input.hpp"
#include "sdks/language/sdkLanguages.hpp"
#include "sdks/tobrinAPIs.hpp"

namespace ost::sdks {
namespace {

using namespace platform;

constexpr Size kServicePage{660, 350};
constexpr double kServiceBoxHeight = 500;
constexpr double kBoxMargin = 20;
constexpr Size kAgreementBg{690, 500};
constexpr Size kAgreementButton{126, 53};
constexpr double kAgreementTextTop = 40;      // below the background's top edge
constexpr double kAgreementButtonsRise = 45;  // the buttons' middle above the background's bottom edge
constexpr double kAgreementButtonGap = 60;
constexpr Size kAgreementText{610, 380};
constexpr double kWelcomeTop = -80;
constexpr double kWelcomeTickMs = 10;
constexpr double kWelcomeStep = 3;

// In UTF-8 the bytes after a character's first one have the form 10xxxxxx; a cut in front of such
// a byte would split the character.
bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// The limit counts bytes, not characters. Five characters of three bytes make 15 bytes, so the cut
// starts at 11, steps back over the continuation bytes at 11 and 10, and stops at 9, where the
// fourth character begins: three characters and "..." remain. Twelve plain letters stay whole, and
// thirteen become eleven and "...".
std::string welcomeName(std::string_view name) {
    if (name.size() <= kWelcomeNameBytes) return std::string(name);
    std::size_t cut = kWelcomeNameBytes - 1;
    while (cut > 0 && continuationByte(name[cut])) --cut;
    return std::string(name.substr(0, cut)) + "...";
}

void ServiceViews::loadError(const WebViewEvent& e) {
    showAlert(host_.env.stage, host_.env.input,
              {.title = host_.text("loadError"), .message = e.errorMessage, .buttons = {host_.text("confirm")}});
}

// The control is placed by its left and top edges while callers give its middle, so half the size
// is taken off. A service box's page of 660 by 350, centred 40 below the box's centre, starts 330
// to the left of that centre and 135 above it.
Ref<WebView> ServiceViews::webView(Parent parent, const std::string& service, Size size, Vec2 centre) {
    auto view = create<WebView>(parent, host_.env.http,
                                WebViewOptions{.left = centre.x - size.width / 2,
                                               .top = centre.y - size.height / 2,
                                               .width = size.width,
                                               .height = size.height,
                                               .align = host_.mirrored() ? TextAlign::Right : TextAlign::Left,
                                               .listener = [this](const WebViewEvent& e) {
                                                   if (e.type == WebViewEventType::Error) loadError(e);
                                               }});
    // Without an API there is no address to ask for; the view is still returned, but no page is
    // requested.
    if (TobrinAPI* api = host_.api()) view->request(api->core().config.getRemoteServiceUrl(service));
    return view;
}

Ref<Group> ServiceViews::getTeamsService(Ref<Group> parent) {
    return serviceBox(parent, {"termService", "team", "teamService"});
}

Ref<Group> ServiceViews::getPrivacyPolicy(Ref<Group> parent) {
    return serviceBox(parent, {"privacyPolicy", "privacy", "privacyPolicy"});
}

// The box is never wider than the view less 20 on either side. The back handler keeps its own copy
// of the view name, because the page description is a temporary of the caller and is gone when the
// player goes back. The group bears the same name that the handler gives to the stack.
Ref<Group> ServiceViews::serviceBox(Ref<Group> parent, const ServicePage& page) {
    const std::string& viewName = page.viewName;
    const ViewEnv& env = host_.env;
    auto box = createBaseBox(host_, parent,
                             {.width = std::min(BaseBoxOptions{}.width, env.width() - 2 * kBoxMargin),
                              .height = kServiceBoxHeight,
                              .sTitle = host_.text(page.titleKey),
                              .backListener = [this, viewName](Ref<Group>) { stack_.goBackPreView(viewName); }});
    box.group->name = viewName;
    webView(box.group, page.service, kServicePage, {box.centre.x, box.centre.y + 40});
    return box.group;
}

// Absent fields fall back one by one: the full width, a height of 800, the middle of the screen,
// and the stage as parent when no group is given.
Ref<WebView> ServiceViews::getWebView(WebViewPlacement p) {
    const ViewEnv& env = host_.env;
    const Size size{p.width.value_or(env.width()), p.height.value_or(800)};
    const Vec2 centre{p.x.value_or(env.width() / 2), p.y.value_or(env.height() / 2)};
    return webView(p.group ? Parent(p.group) : Parent(env.stage), p.serviceName, size, centre);
}

// `quit` has to be callable, since the close mark and the refusing button call it unchecked;
// `accepted` may be empty. Refusing leaves the dialog standing, and only accepting removes it.
Ref<Group> ServiceViews::showAgreement(std::function<void()> accepted, std::function<void()> quit) {
    const ViewEnv& env = host_.env;
    const Vec2 c{env.width() / 2, env.height() / 2};
    auto dialog = create<Group>(env.stage);
    dialog->name = "sdkAgreement";
    createMask(env, dialog);
    auto bg = create<Image>(dialog, "sdks/image/agreement/bg.jpg", kAgreementBg);
    bg->x = c.x, bg->y = c.y;
    auto close = create<Button>(dialog, ButtonOptions{.defaultFile = "sdks/image/agreement/close.png",
                                                      .onRelease = [quit](const ButtonEvent&) { quit(); }});
    close->x = c.x + kAgreementBg.width / 2, close->y = c.y - kAgreementBg.height / 2;
    TobrinAPI* api = host_.api();
    // Both buttons stand centred under the text, one either side of the middle.
    const double offset = kAgreementButton.width / 2 + kAgreementButtonGap / 2;
    // With a background 500 high the buttons' middle lies 205 below the centre. Their tops are
    // then at 178.5, just under the text box, which reaches from 210 above the centre to 170 below
    // it.
    const double buttonsY = c.y + kAgreementBg.height / 2 - kAgreementButtonsRise;
    createRectBtnList(dialog, {{.defaultFile = "sdks/image/agreement/ok.png",
                                .onRelease =
                                    [api, dialog, accepted] {
                                        // The record is written before the dialog goes and
                                        // `accepted` runs, so code started by `accepted` comes
                                        // after the write. Without an API nothing is recorded, yet
                                        // the player still gets on.
                                        if (api) api->core().tools.writeFile("protocol.json", kAgreementRecord);
                                        dialog.remove();
                                        if (accepted) accepted();
                                    },
                                .x = c.x + offset,
                                .y = buttonsY,
                                .width = kAgreementButton.width,
                                .height = kAgreementButton.height,
                                .text = "同  意",
                                .txtSize = 22},
                               {.defaultFile = "sdks/image/agreement/cancel.png",
                                .onRelease = [quit] { quit(); },
                                .x = c.x - offset,
                                .y = buttonsY,
                                .width = kAgreementButton.width,
                                .height = kAgreementButton.height,
                                .text = "拒  绝",
                                .txtSize = 22}});
    // A missing text file gives an empty box rather than an error; the buttons work all the same.
    const std::string text =
        api ? api->core().tools.readFile("sdks/protocol.txt", BaseDir::Resource).value_or("") : std::string();
    auto box = create<TextBox>(dialog, TextFieldOptions{.width = kAgreementText.width,
                                                        .height = kAgreementText.height,
                                                        .text = text,
                                                        .size = 18,
                                                        .editable = false});
    box->x = c.x, box->y = c.y - kAgreementBg.height / 2 + kAgreementTextTop + kAgreementText.height / 2;
    onBackKey(env, *dialog, nullptr);  // the player answers with a button
    return dialog;
}

// The banner slides down from 80 above the top edge, rests for holdMs and slides back up. It is
// built first and measured afterwards, because its width depends on the logo and on the greeting's
// text.
void ServiceViews::welcomeBack(const std::string& name, double holdMs) {
    const ViewEnv& env = host_.env;
    auto group = create<Group>(env.stage);
    group->name = "sdkWelcome";
    group->y = kWelcomeTop;
    auto banner = create<Image>(group, "sdks/image/welcome.png");
    banner->anchorY = 0;
    banner->x = env.width() / 2;
    const double middle = banner->height() / 2;
    TobrinAPI* api = host_.api();
    auto logo =
        create<Image>(group, api ? api->core().config.getTobrinLogo("logo.png") : "sdks/image/tobrin/zh-cn/logo.png");
    logo->xScale = logo->yScale = 0.7;
    logo->y = middle;
    const std::string sentence = api ? welcomeAccountBack(api->core().texts, welcomeName(name)) : welcomeName(name);
    auto greeting = addLabel(group, sentence, 28, {0, middle}, {0.25f, 0.25f, 0.25f, 1});
    greeting->anchorX = 0;
    const double logoWidth = logo->width() * 0.7;
    // Logo and greeting are centred as one row. The logo is placed by its middle and the greeting
    // by its left edge, so moving the logo left by half the greeting's width puts equal lengths on
    // both sides of the screen's middle. The banner then gets 20 more at each end.
    logo->x = env.width() / 2 - greeting->width() / 2;
    greeting->x = logo->x + logoWidth / 2;
    banner->setWidth(logoWidth + greeting->width() + 40);
    struct Slide {
        double step = kWelcomeStep;
        double held = 0;
        double ticked = 0;  // the time up to which 10 ms steps were taken
        TimerHandle timer;
    };
    // Shared, because the timer's callback and the step function inside it both change this state
    // after welcomeBack has returned.
    auto slide = std::make_shared<Slide>();
    auto& scheduler = env.scheduler;
    slide->ticked = scheduler.now();
    // The loop fires a timer at most once a frame, so each firing takes the 10 ms steps that have come due.
    const auto tick = [group, slide, holdMs, &scheduler] {
        // One firing may take several steps, and the loop goes on after the step that removed the
        // group; the remaining steps must not touch it.
        if (slide->step < 0 && group->y < kWelcomeTop) return;
        group->y += slide->step;
        if (group->y > 0) {
            group->y = 0;
            slide->held += kWelcomeTickMs;
            // From -80 the 27th step passes 0 and is held there. With holdMs at 300, the 31st held
            // step brings the sum to 310 and turns the direction. Another 27 steps reach -81 and
            // end the banner, about 840 ms in all.
            if (slide->held > holdMs) slide->step = -kWelcomeStep;
        }
        if (slide->step < 0 && group->y < kWelcomeTop) {
            scheduler.cancel(slide->timer);
            group.remove();
        }
    };
    slide->timer = scheduler.timer(kWelcomeTickMs,
                                   [slide, tick, &scheduler] {
                                       // Time is used up in whole steps and the rest is carried
                                       // over: with frames of 16 ms the first firing takes one
                                       // step and the second two, leaving 2 ms. The tiny tolerance
                                       // keeps rounding from putting off a step that is due
                                       // exactly now.
                                       for (; slide->ticked + kWelcomeTickMs <= scheduler.now() + 1e-9;
                                            slide->ticked += kWelcomeTickMs)
                                           tick();
                                   },
                                   {.count = 0, .owner = group->owner()});
}

}  // namespace ost::sdks
