/*
 * Builds a captcha popup and runs the two requests behind it, one that loads a picture and one
 * that checks the typed answer. Each popup has its own state, which build fills with the view's
 * parts and the request listeners then read and update. build must run before fetch, because fetch
 * takes the request's owner from the finished view. Buttons and listeners hold the state weakly
 * and lock it when they run, so a late reply can find the popup gone and do nothing to it.
 */
#include "sdks/views/verifyCode.hpp"

#include <filesystem>

#include "base/codings.hpp"
#include "platform/files/folders.hpp"
#include "sdks/configs/sdkConfig.hpp"
#include "sdks/net/netModule.hpp"
#include "sdks/tobrinAPIs.hpp"

namespace ost::sdks {

using namespace platform;

namespace {

constexpr Size kBox{600, 400};
constexpr Size kImage{260, 80};
constexpr Size kSmallButton{140, 65};
constexpr Size kCloseArea{100, 140};
constexpr Size kField{430, 70};
constexpr double kPressedAlpha = 0.8;
// The image row stands in the box's upper part, its underline just below the refresh label.
constexpr double kImageRowAboveCentre = 110;
constexpr double kUnderlineBelowRow = 27;

/// Dims while pressed, as the captcha's buttons do.
void dimWhilePressed(ButtonOptions& o, std::function<void()> act) {
    o.onEvent = [act = std::move(act)](const ButtonEvent& e) {
        e.target->alpha = e.phase == ButtonPhase::Began || e.phase == ButtonPhase::Moved ? kPressedAlpha : 1;
        if (e.phase == ButtonPhase::Moved) e.target->alpha = 1;
        // The alpha is set back first, as act may remove the view that holds the button: the close
        // button does just that.
        if (e.phase == ButtonPhase::Ended) act();
    };
}

}  // namespace

// What one open popup shares between its buttons and its request listeners. codeId and imageFile
// belong to the picture on show and change together with it at the end of fetched; both are empty
// until the first picture arrives.
struct VerifyCodeView::State {
    Ref<Group> view;
    Ref<Image> image;
    Ref<InputField> field;
    std::string codeId;
    std::string imageFile;
    std::function<void(int)> callback;
};

Ref<Group> VerifyCodeView::verifyView(std::function<void(int)> callback) {
    auto state = std::make_shared<State>();
    state->callback = std::move(callback);
    build(state);
    fetch(state);
    return state->view;
}

void VerifyCodeView::build(const std::shared_ptr<State>& state) {
    const ViewEnv& env = host_.env;
    const double cx = env.width() / 2, cy = env.height() / 2, row = imageRowY();
    auto view = create<Group>(env.stage);
    view->name = "sdkVerifyCode";
    state->view = view;
    addVeil(env, view, 0.7);
    auto box = create<Image>(view, "sdks/image/app/pop_box.png", kBox);
    box->x = cx, box->y = cy;
    // An image without a picture holds the place until the first fetch succeeds, so fetched can
    // remove the previous image without a special case.
    state->image = create<Image>(view);
    ButtonOptions refresh{.shape = ButtonShape::Rect,
                          .fillColor = {{0, 0, 0, 0}, Color{0, 0, 0, 0}},
                          .size = kSmallButton,
                          .label = "看不清，换一张",
                          .fontSize = 25};
    // The view keeps the state alive and holds the buttons, so a handler with a strong pointer
    // would form a cycle. The bare this in the same handlers means that the VerifyCodeView must
    // outlive its popups.
    std::weak_ptr<State> weak = state;
    dimWhilePressed(refresh, [this, weak] {
        if (auto s = weak.lock()) fetch(s);
    });
    auto again = create<Button>(view, std::move(refresh));
    again->x = cx + 150, again->y = row;
    auto underline =
        create<Line>(view, Vec2{cx + 65, row + kUnderlineBelowRow}, Vec2{cx + 240, row + kUnderlineBelowRow});
    underline->strokeWidth = 2;
    underline->setStrokeColor({0, 0, 0, 1});
    auto prompt = addLabel(view, "请输入答案：", 30, {cx - kField.width / 2, cy}, {0, 0, 0, 1});
    prompt->anchorX = 0;
    state->field = createInputField(env, view,
                                    {.x = cx,
                                     .y = cy + 60,
                                     .width = kField.width,
                                     .height = kField.height,
                                     .holder = "请输入",
                                     .moveGroup = view,
                                     .moveY = -150});
    ButtonOptions confirm{
        .defaultFile = resInfo::getAlertOKImg(), .size = kSmallButton, .label = host_.text("confirm"), .fontSize = 26};
    dimWhilePressed(confirm, [this, weak] {
        if (auto s = weak.lock()) verify(s);
    });
    auto ok = create<Button>(view, std::move(confirm));
    ok->x = cx, ok->y = cy + 140;
    const auto closeImage = resInfo::getCloseImg();
    ButtonOptions close{
        .defaultFile = closeImage.value_or(""), .fillColor = {{0, 0, 0, 0}, Color{0, 0, 0, 0}}, .size = kCloseArea};
    // Shared by the close button and the back key. The local s keeps the state, and with it the
    // callback, alive after the view is removed; the callback runs last, so whatever it opens
    // comes after the popup has gone.
    const auto closeView = [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->view.remove();
        if (s->callback) s->callback(1);
    };
    dimWhilePressed(close, closeView);
    onBackKey(env, *view, closeView);
    auto x = create<Button>(view, std::move(close));
    x->x = cx + 310, x->y = cy - 150;
    // The state lives as long as the view.
    view->state<std::shared_ptr<State>>(state);
}

// One row for the refresh label and the picture, which are placed by different methods. At a
// content height of 640 it is 320 - 110 = 210.
double VerifyCodeView::imageRowY() const { return host_.env.height() / 2 - kImageRowAboveCentre; }

// Asks for a new picture and leaves the current one alone: a failed request shows a message, and
// the old captcha can still be answered. Without an attached facade nothing is sent.
void VerifyCodeView::fetch(const std::shared_ptr<State>& state) {
    TobrinAPI* api = host_.api();
    if (!api) return;
    std::weak_ptr<State> weak = state;
    const Owner owner = state->view->owner();
    auto failed = [this] { tooltip_.showStateInfo("获取验证码失败"); };
    api->core().net.proxyRequest(
        {.url = api->core().config.getFrontendUrl() + "/captcha",
         .data = {{"act_id", kCaptchaFetchAct}, {"trace_id", ""}, {"ttl", 0}, {"width", 0}, {"height", 0}},
         .successListener = Callback<const json::object&>(
             [this, weak](const json::object& answer) {
                 if (auto s = weak.lock()) fetched(s, answer);
             },
             owner),
         .failListener = Callback<const json::object&>([failed](const json::object&) { failed(); }, owner),
         .netErrorListener = Callback<const HttpResponse&>([failed](const HttpResponse&) { failed(); }, owner)},
        std::string(act::verifyCode));
}

// Swaps in the received picture in steps that can stop early with the old captcha untouched. api
// needs no test here: fetch sent the request through it, and attach takes a reference, so it does
// not become null again.
void VerifyCodeView::fetched(const std::shared_ptr<State>& state, const json::object& answer) {
    TobrinAPI* api = host_.api();
    const auto bytes = crypto::base64Decode(textField(answer, "code"));
    const std::string codeId = textField(answer, "code_id");
    if (!bytes || codeId.empty()) return tooltip_.showStateInfo("获取验证码失败");
    const auto& folders = api->core().services.folders;
    // The counter belongs to the VerifyCodeView, so popups opened from the same object do not
    // share a file: first sdkCaptcha-1.png, then sdkCaptcha-2.png. A new name also keeps the file
    // of the picture on show from being overwritten.
    const std::string file = "sdkCaptcha-" + std::to_string(nextImage_++) + ".png";
    if (!writeFileAtomically(folders.root(BaseDir::Temporary) / file, *bytes)) return;
    auto image = create<Image>(state->view, file, BaseDir::Temporary, kImage);
    if (!image->hasPicture()) return image.remove();
    image->x = host_.env.width() / 2 - 80, image->y = imageRowY();
    state->image.remove();
    // With an error code a failed removal does not throw, so a file that cannot be deleted does
    // not stop the swap.
    std::error_code ignored;
    if (!state->imageFile.empty())
        std::filesystem::remove(folders.root(BaseDir::Temporary) / state->imageFile, ignored);
    state->image = image;
    state->imageFile = file;
    state->codeId = codeId;
}

// Sends the typed text with the id of the picture on show. Success closes the popup as closeView
// does, but reports 0.
void VerifyCodeView::verify(const std::shared_ptr<State>& state) {
    TobrinAPI* api = host_.api();
    if (!api) return;
    std::weak_ptr<State> weak = state;
    const Owner owner = state->view->owner();
    api->core().net.proxyRequest({.url = api->core().config.getFrontendUrl() + "/captcha",
                                  .data = {{"act_id", kCaptchaVerifyAct},
                                           {"trace_id", ""},
                                           {"verify", state->field->text()},
                                           {"delete", false},
                                           {"code_id", state->codeId}},
                                  .successListener = Callback<const json::object&>(
                                      [this, weak](const json::object&) {
                                          tooltip_.showStateInfo("验证通过！");
                                          auto s = weak.lock();
                                          if (!s) return;
                                          s->view.remove();
                                          if (s->callback) s->callback(0);
                                      },
                                      owner),
                                  .failListener = Callback<const json::object&>(
                                      [this, weak](const json::object& answer) {
                                          tooltip_.showStateInfo("验证失败");
                                          // A refused answer keeps the picture for another try;
                                          // kCaptchaStale alone brings a new one. The state is
                                          // tested first, as the popup may be gone by then.
                                          if (auto s = weak.lock(); s && integerField(answer, "stat") == kCaptchaStale)
                                              fetch(s);
                                      },
                                      owner),
                                  .netErrorListener = Callback<const HttpResponse&>(
                                      [this](const HttpResponse&) { tooltip_.showStateInfo("验证失败"); }, owner)},
                                 std::string(act::verifyCode));
}

}  // namespace ost::sdks
