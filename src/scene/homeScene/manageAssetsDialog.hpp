#pragma once
// The manage-assets dialog: the list form of the residence levies, one card per levy kind with its attribute, its
// yield, its stock or countdown and a levy or restore button, and a one-key levy once the rank allows it. Each card's
// stock is kept current by a deadline key of its own; closing the dialog ends every key and label timer.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "platform/time/scheduler.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::scene::homeScene {

struct ManageAssetsOptions {
    std::optional<std::int64_t> MainTaskType;  ///< 11 farm, 12 business, 13 army
    std::optional<std::int64_t> RequireNum;
    bool isWifeMeetGuide = false;
    std::function<void()> callBackFunc;
};

class LevyCard : public platform::Group {
public:
    explicit LevyCard(platform::Stage& stage) : Group(stage) {}
    int kind = 0;
    std::int64_t remainCount = 0;
    std::int64_t value = 0;  ///< the attribute total when the card was built
    platform::Ref<platform::Text> txtManageCount, foodText;
    platform::Ref<toolkit::myWidget::Button> btnManage, btnRecover;
};

class ManageAssetsDialog : public platform::Group {
public:
    static constexpr const char* kName = "scene.homeScene.manageAssetsDialog";
    explicit ManageAssetsDialog(platform::Stage& stage) : Group(stage) {}

    ManageAssetsOptions option;
    std::array<platform::Ref<LevyCard>, 3> cards;
    platform::Ref<toolkit::myWidget::Button> oneKey;
    platform::Ref<platform::Text> oneKeyCondition;

    /// Counts the card's stock, shows its buttons and text and arms its deadline key.
    void sceneTimeDataHandler(int kind);
    /// Colours the army card's food figure red while the food held is below one army levy's cost.
    void updataColor();
    void levy(int kind);
    void restore(int kind);
    void oneKeyLevy();
    /// The gain effect on card `kind`; `repeats` absent for a single levy.
    void showGain(int kind, std::int64_t value, std::optional<std::int64_t> repeats, std::int64_t lastValue,
                  bool miracle);
    void close();
    /// The guide of the restoring item over the task's levy row, when it is due; otherwise, on `opening`, any guide
    /// goes.
    void showTaskGuide(bool opening);

    std::array<std::optional<platform::TimerHandle>, 3> singleLabels, repeatedLabels;
};

namespace manageAssetsDialog {
/// Builds the dialog; the caller inserts it.
platform::Ref<ManageAssetsDialog> new_(ManageAssetsOptions options = {});
}  // namespace manageAssetsDialog

}  // namespace ost::scene::homeScene
