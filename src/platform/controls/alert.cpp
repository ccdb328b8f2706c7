/*
 * Shows a panel with optional title, message and buttons over a dimmed backdrop, and reports once
 * how it was closed. The constructor lays it out from top to bottom: build keeps a running y that
 * each text pushes down, addButtons continues from it, and the final value sizes the frame and
 * centres the panel. A button's release goes through click and the back handler through cancel;
 * both end in close, which removes the alert before it calls onComplete.
 */
#include "platform/controls/alert.hpp"

#include <algorithm>

#include "platform/controls/button.hpp"
#include "platform/controls/make_child.hpp"
#include "platform/display/shapes.hpp"
#include "platform/input/input.hpp"
#include "platform/text/text.hpp"

namespace ost::platform {

namespace {

constexpr double kPanelWidth = 580, kPadding = 36, kGap = 24, kCorner = 18;
constexpr double kTitleSize = 34, kMessageSize = 28, kButtonLabelSize = 28;
constexpr double kButtonHeight = 72, kButtonGap = 20;
/// The dimmed backdrop reaches this many content sizes beyond the content area on each side, so that it also covers
/// the letterbox.
constexpr double kBackdropReach = 1;

const Color kBackdrop{0, 0, 0, 0.45f};
const Color kParchment = Color::rgb255(246, 236, 212);
const Color kWood = Color::rgb255(92, 58, 33);
const Color kInk = Color::rgb255(48, 30, 20);
// The buttons' words stand a stroke or two wide at a phone's size: light gold on a deep red keeps them over 4.5 to 1
// as drawn, also in Arabic's thin strokes.
const Color kDeepRed = Color::rgb255(124, 26, 22);
const Color kGold = Color::rgb255(255, 234, 168);

}  // namespace

std::string_view actionName(AlertAction action) { return action == AlertAction::Clicked ? "clicked" : "cancelled"; }

Alert::Alert(Stage& stage, Input* input, AlertOptions options) : Group(stage), options_(std::move(options)) {
    build();
    if (input != nullptr)
        input->addBack(
            [this] {
                cancel();
                return true;
            },
            owner());
    // A system alert floats above whatever the game makes after it.
    stage.everyFrame.add(
        [this](double) {
            // Children count from 1 and the last one is in front, so the alert moves only when
            // something else has taken that place.
            if (Group* p = parent(); p != nullptr && p->child(p->numChildren()) != this) toFront();
        },
        owner());
}

void Alert::build() {
    const Size content = stage().contentSize();
    auto backdrop = makeChild<Rectangle>(*this, content.width * (1 + 2 * kBackdropReach),
                                         content.height * (1 + 2 * kBackdropReach));
    backdrop->x = content.width / 2, backdrop->y = content.height / 2;
    backdrop->setFillColor(kBackdrop);
    // Touches and taps here are answered but close nothing: pressing beside the panel leaves the
    // alert open.
    backdrop->addTouch([](const TouchEvent&) { return true; });
    backdrop->addTap([](const TapEvent&) { return true; });

    panel_ = makeChild<Group>(*this);
    // Created before the texts and buttons so that it lies behind them. The height of 100 is
    // provisional, since the real one is known only after the buttons are placed; with the anchor
    // at the top edge, setSize then extends the frame downwards from y = 0.
    auto frame = create<RoundedRect>(panel_, kPanelWidth, 100, kCorner);
    frame->anchorX = 0.5, frame->anchorY = 0;
    frame->setFillColor(kParchment);
    frame->setStrokeColor(kWood);
    frame->strokeWidth = 3;
    double y = kPadding;
    const double textWidth = kPanelWidth - 2 * kPadding;
    if (!options_.title.empty()) {
        auto title = create<Text>(panel_, TextOptions{.text = options_.title,
                                                      .font = {.bold = true},
                                                      .size = kTitleSize,
                                                      .width = textWidth,
                                                      .align = TextAlign::Center});
        title->anchorY = 0, title->y = y;
        title->setFillColor(kInk);
        y += title->height() + kGap;
    }
    if (!options_.message.empty()) {
        auto message = create<Text>(
            panel_,
            TextOptions{
                .text = options_.message, .size = kMessageSize, .width = textWidth, .align = TextAlign::Center});
        message->anchorY = 0, message->y = y;
        message->setFillColor(kInk);
        y += message->height() + kGap;
    }
    y = addButtons(y, kPanelWidth) + kPadding;
    frame->setSize({kPanelWidth, y});
    panel_->x = content.width / 2;
    // The panel's y is its top edge; a panel taller than the content starts at 0, so its title
    // stays in view and the excess runs off the bottom.
    panel_->y = std::max(0.0, (content.height - y) / 2);
}

double Alert::addButtons(double top, double panelWidth) {
    const int n = numButtons();
    // Takes back the gap that the last text left below itself, so only the padding follows it.
    if (n == 0) return top - kGap;
    // Two buttons stand side by side, as the system's do; more are stacked.
    const bool sideBySide = n <= 2;
    const double inner = panelWidth - 2 * kPadding;
    const double width = sideBySide ? (inner - (n - 1) * kButtonGap) / n : inner;
    for (int i = 0; i < n; ++i) {
        auto button =
            create<Button>(panel_, ButtonOptions{.shape = ButtonShape::RoundedRect,
                                                 .cornerRadius = 12,
                                                 .fillColor = {kDeepRed, std::nullopt},
                                                 .size = Size{width, kButtonHeight},
                                                 .label = options_.buttons[std::size_t(i)],
                                                 .fontSize = kButtonLabelSize,
                                                 .labelColor = {kGold, std::nullopt},
                                                 .onRelease = [this, i](const ButtonEvent&) { click(i + 1); }});
        if (sideBySide) {
            // The panel's x = 0 is its middle. For two buttons, inner is 508 and width (508 - 20)
            // / 2 = 244, which puts their centres at -132 and 132; a single button fills all 508
            // and sits at 0.
            button->x = -inner / 2 + width / 2 + i * (width + kButtonGap);
            button->y = top + kButtonHeight / 2;
        } else {
            button->x = 0;
            button->y = top + kButtonHeight / 2 + i * (kButtonHeight + kButtonGap);
        }
    }
    const int rows = sideBySide ? 1 : n;
    // The bottom edge of the last row, without a gap after it: three stacked buttons take 3 * 72 +
    // 2 * 20 = 256.
    return top + rows * kButtonHeight + (rows - 1) * kButtonGap;
}

void Alert::cancel() {
    if (exists()) close({AlertAction::Cancelled, 0});
}

// Indexes count from 1 in the order of options_.buttons, which leaves 0 to mean cancelled. An
// index out of range, or a click after the alert is gone, does nothing.
void Alert::click(int index) {
    if (exists() && index >= 1 && index <= numButtons()) close({AlertAction::Clicked, index});
}

void Alert::close(AlertEvent event) {
    // The callback is moved into a local because removeSelf may end this object's life, so no
    // member is touched after it. Running last, the callback finds the alert already off the stage
    // and may open another.
    auto done = std::move(options_.onComplete);
    options_.onComplete = nullptr;
    removeSelf();
    if (done) done(event);
}

Ref<Alert> showAlert(Stage& stage, Input& input, AlertOptions options) {
    return create<Alert>(stage, input, std::move(options));
}

}  // namespace ost::platform
