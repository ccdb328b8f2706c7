#pragma once
// The small pieces that every SDK view is made of, drawn with the platform alone: the touch-blocking veil and mask,
// the nine-slice image and button that stretch a picture with fixed corners, the loading spinner and the draggable
// floating account button.
//
// All sizes are content units; W and H are the stage's content size.

#include <functional>
#include <memory>
#include <string>

#include "platform/controls/button.hpp"
#include "platform/controls/nine_slice.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/input/input.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::platform {
class HttpClient;
class SceneManager;
}  // namespace ost::platform

namespace ost::sdks {

/// The platform services that the SDK's views draw and animate with.
struct ViewEnv {
    platform::Stage& stage;
    platform::Scheduler& scheduler;
    platform::Input& input;
    platform::SceneManager& scenes;
    platform::HttpClient& http;

    Size content() const { return stage.contentSize(); }
    double width() const { return content().width; }
    double height() const { return content().height; }
};

/// A black rectangle over the whole content area at `alpha`, swallowing every tap and touch.
platform::Ref<platform::Rectangle> addVeil(const ViewEnv& env, platform::Parent parent, double alpha);
/// A group holding a veil at `alpha` whose touch, when it ends, also takes the keyboard focus away.
platform::Ref<platform::Group> createMask(const ViewEnv& env, platform::Parent parent, double alpha = 0.01);

/// The back key for a view while it lives: `act` runs when the view is the newest to ask for it, and the key goes no
/// further. A view whose `act` is empty only swallows the key (a modal question).
void onBackKey(const ViewEnv& env, const platform::Object& view, std::function<void()> act);

/// The frames of a nine-slice sheet cut from `states` equal states side by side (1 for an image, 2 for a button
/// whose right half is its pressed look), with corners of floor(min(w, h) * share).
platform::SheetData nineSliceFrames(Size picture, int states, double share);
/// The stretched picture, `size` large, centred on (0, 0) of `parent`.
platform::Ref<platform::NineSlice> sudokuImage(platform::Parent parent, const std::string& file, Size size,
                                               double share = 0.3);

struct SudokuButtonOptions {
    std::string imageFile;
    double percent = 0.3;
    std::string label;
    Size size;
    double fontSize = 28;
    platform::ButtonColors labelColor{{0, 0, 0, 1}, std::nullopt};
    std::function<void(const platform::ButtonEvent&)> onRelease;
};
/// A nine-slice button from a two-state picture (normal left, pressed right).
platform::Ref<platform::Button> sudokuButton(platform::Parent parent, SudokuButtonOptions options);

/// The SDK's own loading spinner. Calls are not counted: one `remove` ends it whatever number of `create` calls came
/// before.
class Spinner {
public:
    explicit Spinner(const ViewEnv& env) : env_(env) {}
    void create();
    void remove();
    bool shown() const { return loadingGroup_.exists(); }

private:
    const ViewEnv& env_;
    platform::Ref<platform::Group> loadingGroup_;
    platform::TimerHandle timer_;
};

/// The floating account button: made on the first `show`, hidden and shown again for the rest of the run. It can be
/// dragged, snaps to the nearer side and rests there half hidden and half transparent.
class FloatingButton {
public:
    static constexpr double kSize = 80;
    explicit FloatingButton(const ViewEnv& env) : env_(env) {}
    /// Shows the button (200 ms later when it exists already; the first listener stays).
    void show(std::function<void()> listener);
    void hide();
    platform::Ref<platform::Image> button() const { return button_; }

private:
    void create();
    bool onTouch(const platform::TouchEvent& e);
    void released();

    const ViewEnv& env_;
    platform::Ref<platform::Image> button_;
    std::function<void()> listener_;
    platform::TimerHandle fade_;
    Vec2 grab_;
    bool held_ = false;
};

}  // namespace ost::sdks
