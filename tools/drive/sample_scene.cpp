/*
 * Two small scenes lay out their widgets in `onCreate` and leave the rest to callbacks, which
 * change a text, a visibility or a position that a script can then observe. The changing state
 * lives in the widgets and in what the callbacks capture; the scene classes hold just the platform
 * reference. The scenes reach each other by name through the scene manager, so
 * `defineSampleScenes` has to run before either is opened.
 */
#include "tools/drive/sample_scene.hpp"

#include <string>

#include "platform/app/platform.hpp"
#include "platform/controls/button.hpp"
#include "platform/controls/text_field.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"

namespace ost::drive {

namespace {

using namespace platform;

constexpr Color kBackdrop = Color::rgb255(58, 36, 24);
constexpr Color kButton = Color::rgb255(142, 28, 32);
constexpr Color kSquare = Color::rgb255(212, 170, 72);
constexpr Color kParchment = Color::rgb255(240, 226, 196);
constexpr Size kButtonSize{260, 80};
constexpr double kColumnX = 375;
constexpr double kLaterMs = 1000;

// Called before the other widgets are made, since later children are drawn on top. The rectangle
// is placed by its centre, hence the halves of the content size.
void addBackdrop(Group& view) {
    const Size content = view.stage().contentSize();
    auto backdrop = create<Rectangle>(view, content.width, content.height);
    backdrop->x = content.width / 2, backdrop->y = content.height / 2;
    backdrop->setFillColor(kBackdrop);
}

// Hands back the label so that a callback can change it later; the titles ignore the result and
// leave the label to the view.
Ref<Text> addText(Group& view, std::string text, Vec2 at, double size = 32) {
    auto label = create<Text>(view, TextOptions{.text = std::move(text), .size = size});
    label->x = at.x, label->y = at.y;
    return label;
}

/// A red button with a label that calls `onTap` when released over it.
void addButton(Group& view, std::string label, Vec2 at, std::function<void()> onTap) {
    auto button =
        create<Button>(view, ButtonOptions{.shape = ButtonShape::RoundedRect,
                                           .cornerRadius = 16,
                                           .fillColor = {kButton, std::nullopt},
                                           .size = kButtonSize,
                                           .label = std::move(label),
                                           .fontSize = 32,
                                           .labelColor = {kParchment, std::nullopt},
                                           .onRelease = [onTap = std::move(onTap)](const ButtonEvent&) { onTap(); }});
    button->x = at.x, button->y = at.y;
}

class SampleScene : public Scene {
public:
    explicit SampleScene(Platform& platform) : platform_(platform) {}

protected:
    void onCreate(Group& view) override {
        addBackdrop(view);
        addText(view, "Driver sample", {kColumnX, 100}, 44);
        auto taps = addText(view, "Taps: 0", {kColumnX, 300});
        // Listeners are copied when they run, so the count lives outside the lambda.
        auto count = std::make_shared<int>(0);
        // The count is raised before it is shown, so the first tap turns "Taps: 0" into "Taps: 1".
        addButton(view, "Count", {kColumnX, 200},
                  [taps, count] { taps->setText("Taps: " + std::to_string(++*count)); });
        addLater(view);
        addSquare(view);
        addNameField(view);
        // Captures the scene manager itself and not `this`, so the callback does not reach through
        // the scene object that it is about to leave.
        addButton(view, "Next", {kColumnX, 1100},
                  [&scenes = platform_.scenes()] { scenes.gotoScene(kSecondSampleScene); });
    }

private:
    // The label exists from the start but hidden, and the screen reader skips hidden objects, so a
    // script finds "Arrived" only once the timer has run. Further taps start further timers, which
    // merely set the same flag again.
    void addLater(Group& view) {
        auto arrived = addText(view, "Arrived", {kColumnX, 500});
        arrived->isVisible = false;
        addButton(view, "Later", {kColumnX, 400}, [&scheduler = platform_.scheduler(), arrived, owner = view.owner()] {
            scheduler.timer(kLaterMs, [arrived] { arrived->isVisible = true; }, {.owner = owner});
        });
    }

    static void addSquare(Group& view) {
        // Placed by its centre, the square covers x 315 to 435 and y 600 to 720 at first; a
        // scripted drag has to begin inside that.
        auto square = create<Rectangle>(view, 120, 120);
        square->x = kColumnX, square->y = 660;
        square->setFillColor(kSquare);
        auto said = addText(view, "Dragged", {kColumnX, 760});
        said->isVisible = false;
        square->addTouch([square, said, grab = Vec2{}](const TouchEvent& e) mutable {
            if (e.phase == TouchPhase::Began) {
                // Focus is taken for this touch's id and given back under the same id. The last
                // branch does that for any phase other than began and moved, so the focus is not
                // kept after the touch is over, however it ends.
                square->stage().setFocus(square.lock(), e.id);
                grab = {square->x - e.x, square->y - e.y};
            } else if (e.phase == TouchPhase::Moved) {
                square->x = e.x + grab.x, square->y = e.y + grab.y;
            } else {
                square->stage().setFocus(nullptr, e.id);
                // Compares the end point with the start, not the path between: a press released at
                // the exact point where it began leaves "Dragged" hidden, even if it wandered in
                // the meantime, while one unit of difference on either axis shows it.
                if (e.x != e.xStart || e.y != e.yStart) said->isVisible = true;
            }
            return true;
        });
    }

    // The paper is made before the field so that it lies beneath it, and is larger by 20 by 10 to
    // leave a margin around it. The greeting starts empty, which the screen reader does not count
    // as a text on show.
    static void addNameField(Group& view) {
        auto paper = create<Rectangle>(view, 420, 70);
        paper->x = kColumnX, paper->y = 880;
        paper->setFillColor(kParchment);
        auto field = create<TextField>(view, TextFieldOptions{.width = 400, .height = 60, .placeholder = "Name"});
        field->x = kColumnX, field->y = 880;
        auto greeting = addText(view, "", {kColumnX, 960});
        // Clearing the field clears the greeting too, so no bare "Hello, " is left behind.
        field->addInputListener(
            [greeting](const TextInputEvent& e) { greeting->setText(e.text.empty() ? "" : "Hello, " + e.text); },
            view.owner());
    }

    Platform& platform_;
};

class SecondScene : public Scene {
public:
    explicit SecondScene(Platform& platform) : platform_(platform) {}

protected:
    void onCreate(Group& view) override {
        addBackdrop(view);
        addText(view, "Second screen", {kColumnX, 300}, 44);
        addText(view, "The back key returns", {kColumnX, 400}, 28);
        platform_.input().addBack(
            [&scenes = platform_.scenes()] {
                scenes.gotoScene(kSampleScene);
                return true;
            },
            view.owner());
    }

private:
    Platform& platform_;
};

}  // namespace

// The factories build a new scene object whenever they run and keep a reference to `platform`,
// which must therefore outlive the definitions.
void defineSampleScenes(platform::Platform& platform) {
    platform.scenes().define(kSampleScene, [&platform] { return std::make_unique<SampleScene>(platform); });
    platform.scenes().define(kSecondSampleScene, [&platform] { return std::make_unique<SecondScene>(platform); });
}

}  // namespace ost::drive
