#pragma once
// The round activity buttons below the main map's top bar: a fixed row at the top right (welfare cards and the cash
// gift pack), a left column (seven-day welfare and the anti-addiction notice) and a collapsible right column for the
// activities of the moment. Each button shows or hides itself by its rule, read again every second; the gift button
// counts down to the end of its sale. The fold state of the right column survives rebuilds of the map within one
// login and starts unfolded after each login.
//
// The timer, the listeners, the countdown and every red point end with the group that `createBtnActive` returns.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/module.hpp"
#include "platform/display/cached_group.hpp"
#include "platform/display/container.hpp"
#include "platform/display/object.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/touch.hpp"

namespace ost::scene::placeMap {

/// One button of a row or column.
struct ActivityEntry {
    std::string btn_name;
    std::string img_url;  ///< a frame of the packed sheet "main", or a file when `isImg`
    bool isImg = false;
    std::string nameTag;              ///< the label's text key
    std::optional<std::string> name;  ///< a literal label instead
    std::optional<std::string> red_name;
    std::function<bool()> getHint;  ///< the red point's first state
    bool isEffect = false;
    int playId = 1;
    std::function<void()> listener;
    bool init_create = false;         ///< always shown
    std::function<bool()> is_create;  ///< the fixed row's rule
    std::function<bool()> create;     ///< the columns' rule
};

/// A built button.
struct ActivityButton {
    platform::Ref<platform::Group> holder;
    platform::Ref<toolkit::myWidget::Button> btnImg;
    platform::Ref<toolkit::common::HintDot> redPoint;
    std::string red_name;
    platform::Ref<toolkit::myUi::OutlineText> countdown;  ///< the gift's sale countdown
};

/// The root group that the map places below its top bar.
/// The hub's buttons keep their picture between frames: what passes under them (the clouds, the sea) then draws
/// them as one picture, drawn again only where a button changed (a countdown's tick, a red point).
class ActivityGroup : public platform::CachedGroup {
public:
    explicit ActivityGroup(platform::Stage& stage) : CachedGroup(stage) {}
    platform::Ref<platform::Container> container;  ///< holds the right column
    /// Told the free height below the right column; nothing in this build moves with it.
    std::function<void(std::optional<double>)> resetBtnWarY;
    /// Set by the team activities' invitation icons to detach their listener.
    std::function<void()> removeEventListener;
};

class TopActivityDialog : public frame::Module {
public:
    /// Builds the columns; the caller inserts and places the group.
    platform::Ref<ActivityGroup> createBtnActive();
    /// The right column's entries: the buttons that the features register for it.
    std::vector<ActivityEntry> getctiveCfg();

    /// Runs `action` when the button `name` exists and shows (in the right column unless `fixedRow`), else prompts
    /// that the event has ended.
    void ifShown(const std::string& name, const std::function<void()>& action, bool fixedRow = false);

    /// -1 not built since the login, 0 folded, 1 unfolded.
    int foldState() const { return fold_; }
    const std::map<std::string, ActivityButton>& fixedRow() const { return fixed_; }
    const std::map<std::string, ActivityButton>& leftColumn() const { return left_; }
    bool rightColumnShown() const;
    /// The content rectangles of the buttons that show now, in the fixed row and both columns; a right-column
    /// button is cut to the column's frame.
    std::vector<Rect> shownButtonBounds() const;

protected:
    void onCreate() override { fold_ = -1; }
    void onLogin(frame::Event&) override { fold_ = -1; }

private:
    ActivityButton makeButton(platform::Group& parent, const ActivityEntry& entry, bool passTap);
    void addRedPoint(ActivityButton& b, const ActivityEntry& entry);
    void addSparkle(platform::Group& button, int playId);
    void startCountdown(ActivityButton& b);
    void refreshAll();
    void refreshLeft();
    void refreshFixed();
    void refreshRight();
    void buildRight(ActivityGroup& root);
    void rebuildRight();
    void resetPosition(double ms);
    void toggleRight(std::optional<double> ms);
    void finalize();

    platform::Ref<ActivityGroup> root_;
    std::map<std::string, platform::Ref<toolkit::common::HintDot>> redPoints_;
    std::vector<ActivityEntry> fixedEntries_, leftEntries_;
    std::map<std::string, ActivityButton> fixed_, left_, right_;
    std::vector<std::string> rightOrder_;
    std::vector<ActivityEntry> rightEntries_;
    platform::Ref<platform::Group> column_;  ///< the right column: its plate, buttons and toggle
    platform::Ref<platform::Group> gBtn_;
    platform::Ref<toolkit::myUi::NinePatch> rightBg_;
    platform::Ref<toolkit::myWidget::Button> toggle_;
    platform::Ref<toolkit::common::HintDot> rightRed_;
    int fold_ = -1;
};

}  // namespace ost::scene::placeMap
