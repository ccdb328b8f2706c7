#pragma once
// The levy view that players use as the residence: the residence picture with one button per levy kind, a steward
// whose tap shows what each levy yields, and the board chrome. A press levies when the kind has stock, else offers
// to restore levies with the restoring item. The view refreshes its buttons every second while it exists; closing
// it (back button or back key) removes it and restarts the levy red-point timer.

#include <array>
#include <cstdint>
#include <optional>

#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "platform/time/scheduler.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::scene::homeScene {

/// One levy button: its face, the stock strip and the bubble that shows while a levy is ready.
class LevyButton : public platform::Group {
public:
    explicit LevyButton(platform::Stage& stage) : Group(stage) {}
    int kind = 0;
    platform::Ref<toolkit::myWidget::Button> face;
    platform::Ref<platform::Text> countText;
    platform::Ref<platform::Group> bubble;
    /// Shows the stock and the bubble as the rules give them now.
    void update();
};

class LevyView : public platform::Group {
public:
    static constexpr const char* kName = "scene.homeScene.newHomeScene";
    static constexpr std::int64_t kLabelDelayMs = 500;

    explicit LevyView(platform::Stage& stage) : Group(stage) {}
    std::array<platform::Ref<LevyButton>, 3> buttons;
    platform::Ref<platform::Object> steward;
    /// The steward's words, which open the government affairs.
    platform::Ref<platform::Group> speech;
    /// Refreshes the three levy buttons.
    void update();
    /// Presses the levy button of `kind` (1 to 3).
    void press(int kind);
    /// Opens the yield popup of the steward.
    void showLevyInfo();
    /// The gain effect of a levy answer at `at` (view coordinates).
    void showLevyGain(int kind, std::int64_t value, bool miracle, Vec2 at);

    /// The label timers still waiting, by kind.
    std::array<std::optional<platform::TimerHandle>, 3> waitingLabels;

private:
    void restore(int kind);
};

namespace newHomeScene {
/// Builds the levy view; the caller inserts it into the current scene.
platform::Ref<LevyView> new_();
}  // namespace newHomeScene

}  // namespace ost::scene::homeScene
