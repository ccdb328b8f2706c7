#pragma once
// The full-screen board: the chrome of every full-screen feature screen. A backdrop that hides and blocks what lies
// below, a title strip (`gTop`) with two ornaments and a stroked title, a back button at the top left, an optional
// rule button, the resource bar (or, on notched phones, a plain strip in its place), optional shades, a gold line and
// a tab strip. The screen builds its own content into the returned group, below `gTop`'s bottom.
//
// What callers may rely on:
// - The back button, and the device back key while it exists, runs `closeListener` and then removes the board
//   (unless `notAutoDelete`).
// - Every board counts in `boardCount` of the root group from its build to its removal, however it goes. When the
//   last one goes, "backToMainScene" is heard if the main map is current, the red points are polled
//   ("updateAllianceRedBall" follows their answer) and the back-key stack is emptied.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "gameUI/icons/resourceBar.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "platform/input/events.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::gameUI::gameUi {

inline constexpr std::string_view kMainScene = "scene.placeMap.mainScene";

struct BoardTitle {
    std::string strs = "标题";
    toolkit::Colour color = 101;
    /// The screen draws its own title: no text here.
    bool imgTitle = false;
};

/// Whether the board shows the resource bar.
enum class IsSource { none = 0, bar = 1 };
/// Whether the board shows the rule button.
enum class IsLine { none = 0, rule = 2 };

/// One rule page, or several.
using RuleId = std::variant<std::int64_t, std::vector<std::int64_t>>;

struct BoardOptions {
    std::optional<BoardTitle> title;  ///< required
    /// The group to build into and return (a screen's own scene group); empty: a new one.
    platform::Ref<platform::Group> group;
    std::string bgImgPath;
    double bgImg_y = 441;
    IsSource isSource = IsSource::bar;
    std::function<void()> rechargeListener;
    bool isHidePlus = false;
    IsLine isLine = IsLine::none;
    std::optional<RuleId> ruleId;
    std::function<void()> ruleCloseListener;
    platform::Ref<platform::Group> rulePopParent;  ///< empty: the board
    bool isMask = true;                            ///< the backdrop
    double maskAlpha = 1;
    bool isShadow = false;
    bool isYellowShadow = true;
    bool isGoldLine = false;
    bool isTabBg = false;
    double tabHeight = 76;
    int btnClass = 1;  ///< 1 to 4; every class draws the same back face
    double btnX = -6, btnY = -3;
    /// First thing the back button does, with the touch (none when the back key presses it).
    std::function<void(const platform::TouchEvent*)> closeListener;
    bool notAutoDelete = false;
    bool isCloseFront = false;
    bool isBtnExit = false;
    std::function<void()> btnExitListener;
    double btnExitOffY = 0;
};

class BoardBg : public platform::Group {
public:
    explicit BoardBg(platform::Stage& stage) : Group(stage) {}

    platform::Ref<platform::Rectangle> maskLayer;
    platform::Ref<platform::Group> gChangeGroup;
    platform::Ref<platform::Image> imgBg;
    platform::Ref<platform::Group> gTop;
    platform::Ref<ResourceBar> titleBg;
    platform::Ref<toolkit::myUi::OutlineText> titleText;
    platform::Ref<toolkit::myWidget::Button> btnAsk;
    platform::Ref<platform::Image> imgLine;
    platform::Ref<toolkit::myUi::NinePatch> imgTabBg;
    platform::Ref<toolkit::myWidget::Button> btnClose;
    platform::Ref<toolkit::myWidget::Button> btnExit;

    /// Shows another background picture at the very back of the board; nothing on a board without one.
    void bgChange(const std::string& path);
    /// Shows another background picture at the back of `gChangeGroup` at `pos` (absent: the screen's centre and
    /// `bgImg_y`), then brings `gTop` to the front; nothing on a board without a background picture.
    void toChangeBg(const std::string& path, std::optional<double> x = {}, std::optional<double> y = {});
    /// Replaces the rule page of the rule button; only on boards with a rule button (std::logic_error otherwise).
    void refreshRuleId(RuleId id);

    void build(BoardOptions options);

private:
    void addBackdrop();
    void addTitleStrip();
    void addTopBar();
    void addTitle();
    void addRuleButton();
    void addBackButton();
    /// Whether the daily tasks are the shown overlay and this board is another one, over or inside them.
    bool overDailyTasks() const;
    void addExitButton();
    void countIn();
    void backPressed(const platform::TouchEvent* touch);
    BoardOptions o_;
};

/// Builds a board; without `title`, or with a `btnClass` outside 1 to 4, a programming fault (std::invalid_argument).
platform::Ref<BoardBg> createBoardBg(BoardOptions options);

}  // namespace ost::gameUI::gameUi
