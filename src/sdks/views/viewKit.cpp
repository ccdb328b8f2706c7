/*
 * Draws the small shared parts of the SDK's views: blocking layers, nine-slice pictures, a spinner
 * and a floating button. The nine-slice functions load a picture, compute frames from its pixel
 * size and hand the sheet to the platform's control. Spinner and FloatingButton keep a reference
 * to what they drew, which tells them whether to build it. Touches on the floating button lead
 * from a press through a drag to released, which plans the glide to a side.
 */
#include "sdks/views/viewKit.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/image.hpp"
#include "platform/text/text_input.hpp"
#include "platform/time/easing.hpp"

namespace ost::sdks {
namespace {

using namespace platform;

constexpr std::string_view kSpinnerImage = "sdks/image/loading.png";
constexpr std::string_view kFabImage = "sdks/image/tobrin/zh-cn/fab.png";
constexpr double kSpinnerStepMs = 100;
// 36 degrees every 100 ms makes ten steps and one second a turn.
constexpr double kSpinnerStepDegrees = 36;
constexpr double kFabRestAlpha = 0.5;
constexpr double kFabFadeMs = 2000;
constexpr double kFabGlideMs = 300;
constexpr double kFabPauseMs = 500;
constexpr double kFabShowDelayMs = 200;

}  // namespace

Ref<Rectangle> addVeil(const ViewEnv& env, Parent parent, double alpha) {
    auto veil = create<Rectangle>(parent, env.width(), env.height());
    veil->x = env.width() / 2;
    veil->y = env.height() / 2;
    veil->setFillColor({0, 0, 0, float(alpha)});
    veil->isHitTestable = true;
    veil->addTouch([](const TouchEvent&) { return true; });
    veil->addTap([](const TapEvent&) { return true; });
    return veil;
}

Ref<Group> createMask(const ViewEnv& env, Parent parent, double alpha) {
    auto group = create<Group>(parent);
    group->name = "maskLayer";
    auto veil = addVeil(env, group, alpha);
    Stage& stage = env.stage;
    veil->addTouch([&stage](const TouchEvent& e) {
        if (e.phase == TouchPhase::Ended) textInput(stage).clearFocus();
        return true;
    });
    return group;
}

void onBackKey(const ViewEnv& env, const Object& view, std::function<void()> act) {
    env.input.addBack(
        [act = std::move(act)] {
            if (act) act();
            return true;
        },
        view.owner());
}

// Gives 18 frames, nine row by row for the first state and nine for the last; with one state the
// second nine repeat the first. For a 200 by 60 picture, two states and share 0.25, w is 100 and c
// is 15, so the columns are 15, 70 and 15 wide and the second set starts at x = 100. A share above
// 0.5 would make the middle of the shorter side negative.
SheetData nineSliceFrames(Size picture, int states, double share) {
    const double w = picture.width / states, h = picture.height;
    const double c = std::floor(std::min(w, h) * share);
    SheetData data;
    const auto cut = [&](double shift) {
        const double xs[3] = {0, c, w - c}, ws[3] = {c, w - 2 * c, c};
        const double ys[3] = {0, c, h - c}, hs[3] = {c, h - 2 * c, c};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                data.frames.push_back({.x = xs[col] + shift, .y = ys[row], .width = ws[col], .height = hs[row]});
    };
    cut(0);
    cut(picture.width - w);
    data.sheetContentWidth = picture.width;
    data.sheetContentHeight = picture.height;
    return data;
}

namespace {

std::shared_ptr<ImageSheet> nineSliceSheet(Stage& stage, const std::string& file, int states, double share) {
    // Without a texture the frames are cut from an empty size, and the sheet is still made.
    TexturePtr texture = stage.textures() ? stage.textures()->load(file) : nullptr;
    const Size picture = texture ? Size{double(texture->pixelWidth()), double(texture->pixelHeight())} : Size{};
    return std::make_shared<ImageSheet>(texture, nineSliceFrames(picture, states, share));
}

}  // namespace

Ref<NineSlice> sudokuImage(Parent parent, const std::string& file, Size size, double share) {
    Stage& stage = parent.resolveStage();
    return create<NineSlice>(parent, nineSliceSheet(stage, file, 1, share), size);
}

Ref<Button> sudokuButton(Parent parent, SudokuButtonOptions options) {
    Stage& stage = parent.resolveStage();
    return create<Button>(parent, ButtonOptions{.sheet = nineSliceSheet(stage, options.imageFile, 2, options.percent),
                                                .overFrames = kOverNineFrames,
                                                .size = options.size,
                                                .label = std::move(options.label),
                                                .fontSize = options.fontSize,
                                                .labelColor = options.labelColor,
                                                .onRelease = std::move(options.onRelease)});
}

// ---- Spinner

void Spinner::create() {
    if (loadingGroup_) return;
    auto group = platform::create<Group>(env_.stage);
    group->name = "sdkSpinner";
    addVeil(env_, group, 0.1);
    auto box = platform::create<RoundedRect>(group, 100, 100, 15);
    box->x = env_.width() / 2, box->y = env_.height() / 2;
    box->setFillColor({0, 0, 0, 0.6f});
    auto wheel = platform::create<Image>(group, kSpinnerImage, Size{65, 67});
    wheel->x = box->x, wheel->y = box->y;
    timer_ = env_.scheduler.timer(kSpinnerStepMs, [wheel] { wheel->rotation += kSpinnerStepDegrees; },
                                  {.count = 0, .owner = group->owner()});
    loadingGroup_ = group;
}

void Spinner::remove() {
    if (!loadingGroup_) return;
    // The timer's function holds the wheel, so it is cancelled before the group goes. The reset
    // below then lets the next create build a new spinner.
    env_.scheduler.cancel(timer_);
    loadingGroup_.remove();
    loadingGroup_.reset();
}

// ---- Floating button

void FloatingButton::show(std::function<void()> listener) {
    if (!button_) return create(), void(listener_ = std::move(listener));
    button_->toFront();
    env_.scheduler.timer(kFabShowDelayMs, [b = button_] { b->isVisible = true; }, {.owner = button_->owner()});
}

// Needs an earlier show, since show is what makes button_.
void FloatingButton::hide() { button_->isVisible = false; }

void FloatingButton::create() {
    button_ = platform::create<Image>(env_.stage, kFabImage, Size{kSize, kSize});
    button_->name = "sdkFab";
    // With both anchors at 0, x and y are the top left corner, and the clamping and resting sums
    // below count on it. x = -40 leaves half of the 80 units off the left side.
    button_->anchorX = 0, button_->anchorY = 0;
    button_->x = -kSize / 2;
    button_->y = 0.3 * env_.height();
    button_->alpha = kFabRestAlpha;
    button_->isHitTestable = true;
    button_->addTouch([this](const TouchEvent& e) { return onTouch(e); });
    button_->addTap([this](const TapEvent&) {
        button_->alpha = kFabRestAlpha;
        if (listener_) listener_();
        return true;
    });
}

bool FloatingButton::onTouch(const TouchEvent& e) {
    auto* self = button_.get();
    if (!self) return true;
    switch (e.phase) {
        case TouchPhase::Began:
            self->toFront();
            // The pending fade and glides must stop here, or they would go on moving and dimming
            // the button under the finger.
            env_.scheduler.cancel(fade_);
            env_.scheduler.cancelTransitionsOf(*self);
            self->alpha = 1;
            env_.stage.setFocus(self->shared_from_this(), e.id);
            // Keeps the finger's distance from the corner, so the button does not jump: pressed at
            // 10 with x at -40, grab_.x is 50, and a move to 200 puts x at 150.
            grab_ = {e.x - self->x, e.y - self->y};
            held_ = true;
            break;
        case TouchPhase::Moved:
            if (!held_) break;
            self->x = std::clamp(e.x - grab_.x, 0.0, env_.width() - kSize);
            self->y = std::clamp(e.y - grab_.y, 0.0, env_.height() - kSize);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (held_) released();
            env_.stage.setFocus(nullptr, e.id);
            held_ = false;
            break;
    }
    return true;
}

// Plans two glides once the finger is up. The button's middle decides the side: on 960 units x =
// 440 goes left and 441 right. The first glide takes 300 ms to the edge, 0 or 880; the second
// starts 800 ms after the release and ends at 1100 ms on -40 or 920, half outside.
void FloatingButton::released() {
    auto b = button_;
    fade_ = env_.scheduler.timer(kFabFadeMs, [b] { b->alpha = kFabRestAlpha; }, {.owner = b->owner()});
    const bool left = b->x <= env_.width() / 2 - kSize / 2;
    const double edge = left ? 0 : env_.width() - kSize;
    const double rest = left ? -kSize / 2 : env_.width() - kSize / 2;
    env_.scheduler.to(b, {.x = edge, .time = kFabGlideMs});
    env_.scheduler.to(b, {.x = rest, .alpha = kFabRestAlpha, .delay = kFabGlideMs + kFabPauseMs, .time = kFabGlideMs});
}

}  // namespace ost::sdks
