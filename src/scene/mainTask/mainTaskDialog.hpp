#pragma once
// The main task on the hub: the strip at the lower left of the map (the current task's numbered title and a reward
// icon that glows when the task can be claimed), the task board (title, description, progress, awards and one
// button: go to the task's screen, or claim) and the award banner that a claim shows. Both views follow the
// main-task module through "updateMainTask".
//
// What callers may rely on:
// - One strip and one board at a time: a new one takes the place of the one before in `MainTaskViews`.
// - The board-open flag of the main-task module is set while a board stands, and stays set when a guide's go
//   action removes the board, so that the map's entry queue builds it again.
// - A board update that comes after the board was removed, or while the chain has no current task, does nothing.
// - When the task board, or the award banner of a claim made from the strip, closes, the level-up guide starts if
//   it is due.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gameUI/icons/itemImage.hpp"
#include "gameUI/popups/popups.hpp"
#include "modules/campaign/mainTaskMod.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::scene::placeMap::mainTaskDialog {

inline constexpr const char* kStripName = "scene.placeMap.mainTaskDialog";
inline constexpr const char* kBoardName = "scene.placeMap.mainTaskDialog.board";
inline constexpr const char* kBannerName = "scene.placeMap.mainTaskDialog.banner";

/// The description of a task type, its placeholders filled for `task`.
std::string replaceDesc(const modules::TcMainTaskTypeNameRow& type, const modules::TcMainTaskRow& task);

/// What the strip shows: the progress, the current task's row, and whether the chain has ended.
struct StripRecord {
    modules::MainTaskProgress tSeverData;
    std::optional<modules::TcMainTaskRow> taskCfg;
    bool isFinish = false;
};

/// The strip on the map.
class TaskStrip : public platform::Group {
public:
    explicit TaskStrip(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Group> gRight;  ///< the title part, narrowed away when the chain has ended
    platform::Ref<platform::Text> text;
    platform::Ref<platform::Object> taskYellow, taskBlue, light;
    platform::Ref<platform::Group> sceneGroup;

    /// Reads the module again: title, claimable look and light.
    void refresh();
    /// Makes `target` answer taps: claims a complete task at once, else opens the board.
    void addTouch(platform::Object& target);
    /// What a tap does.
    void onTap();
};

/// Builds the strip for the map's scene group; it refreshes at once and on every "updateMainTask".
platform::Ref<TaskStrip> new_(platform::Group& sceneGroup);
/// Sets the strip's title part back to its full width.
void showGRight();

/// What the board's update methods read: the progress and the current task's row.
struct BoardRecord {
    modules::MainTaskProgress tSeverData;
    modules::TcMainTaskRow tPresentCfg;
};

/// The task board: a framed popup with the methods that bring it up to date.
class TaskBoard {
public:
    platform::Ref<gameUI::gameUi::PopupBox> popup;
    platform::Ref<platform::Group> sceneGroup;
    platform::Ref<platform::Text> title, desc;
    platform::Ref<platform::Group> process, awards;
    platform::Ref<toolkit::myWidget::Button> goButton, claimButton;
    platform::Ref<platform::Object> inner;
    std::function<void()> closeListener;
    bool firstTaskGuide = false;

    /// Re-reads the module and redraws title, description, progress, awards and button.
    void update();
    void updateTitle(const BoardRecord& record);
    void updateType(const BoardRecord& record);
    void updateProcess(const BoardRecord& record);
    void updateAward(const BoardRecord& record);
    void updateButton(const BoardRecord& record);
    /// The go (or confirm) button.
    void go();
    /// The claim button.
    void claim();
    /// Removes the board, clears the board-open flag and calls the close listener.
    void close();
};

/// Builds the board into `sceneGroup` and keeps it as the module's board; `closeListener` runs when the player
/// closes it (its close button, a claim that ends the chain, the confirm button of the ended chain).
platform::Ref<gameUI::gameUi::PopupBox> createTaskBoard(platform::Group& sceneGroup,
                                                        std::function<void()> closeListener = {});
/// The board that `popup` carries; nullptr for any other object.
TaskBoard* boardOf(platform::Object& popup);

/// The award banner of a claim, with the gains of the last answer; `listener` runs after it closes.
platform::Ref<platform::Group> showAwardBanner(platform::Group& parent, std::function<void()> listener = {});

/// A task's numbered title ("3. Mind the Household").
std::string numberedTitle(std::int64_t index, const std::string& name);

/// A row of item icons with their counts, `kAwardGap` apart and centred on the row's origin; `each` sees every icon
/// as it is placed, with its position in the row (from 0) and its x.
inline constexpr double kAwardGap = 150;
platform::Ref<platform::Group> iconRow(
    platform::Group& parent, const std::vector<gameUI::gameUi::IconItem>& items, double scale,
    const std::function<void(const platform::Ref<gameUI::gameUi::ItemIcon>&, int, double)>& each = {});

/// The strip and the board on show, as the module keeps them.
struct MainTaskViews {
    platform::Ref<TaskStrip> strip;
    platform::Ref<gameUI::gameUi::PopupBox> board;
};

}  // namespace ost::scene::placeMap::mainTaskDialog
