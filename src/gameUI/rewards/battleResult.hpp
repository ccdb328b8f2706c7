#pragma once
// The displays that end a fight or a guess: the victory or defeat box with the rewards won, the strip at the foot of
// a boss scene whose text types itself out, and the full-screen failure box of a guess.
//
// What callers may rely on:
// - Each display closes once, whichever road comes first, and calls its listener once.
// - Its countdown, typing timers and back-key entry end with it: also when it, or its parent, is removed without
//   closing, and then no listener runs.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gameUI/icons/itemImage.hpp"
#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"
#include "platform/time/scheduler.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"

namespace ost::gameUI::gameUi {

/// An extra text of a result box; absent positions are the screen's centre.
struct BattleEndText {
    std::string str;
    std::optional<double> x, y;
    double size = 30;
    std::optional<toolkit::Colour> color1;  ///< absent: the box's `color`
    double anchorX = 0.5, anchorY = 0.5;
};

struct BattleEndBoxOptions {
    /// On unless present: callers pass false for the defeat look (which needs `box_bg`).
    bool isSuccess = true;
    /// On unless present: the box closes by itself after two seconds; callers pass false to keep it open.
    bool isCountdown = true;
    /// On unless present: the countdown is shown; callers pass false to let it run hidden.
    bool isShowCountdown = true;
    /// On unless present: without a countdown the tap hint shows; callers pass false to leave it out.
    bool isTapDes = true;
    std::optional<std::string> title;  ///< absent: the victory title
    double title_offsetX = 0, title_offsetY = 50;
    std::string title_effect;  ///< a particle definition played at the title
    bool isEffect = false;     ///< the title stamps in before closing is enabled
    int box_resPath = 35;
    std::optional<double> width;  ///< absent: the screen's width
    double height = 498;
    double cornerWidth = 50, cornerHeight = 50;
    std::string box_bg;  ///< a picture over the box's top edge
    double box_bg_offsetX = 0, box_bg_offsetY = -12;
    bool isNotMask = false;
    double alpha = 0.7;
    std::vector<BattleEndText> str_params;
    toolkit::Colour color = 8;
    platform::Ref<platform::Object> gOther;
    bool isLine = false;
    double linePosY = 0;
    std::vector<IconItem> item_list;
    std::vector<platform::Ref<platform::Object>> add_item;
    double item_offsetY = 80;
    double item_scale = 0.65;
    bool isShowDetail = false;
    bool isManyItems = false;  ///< a scrolling grid of six per row
    std::function<void()> listener;
};

class BattleEndBox : public platform::Group {
public:
    explicit BattleEndBox(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Rectangle> mask;
    platform::Ref<toolkit::myUi::NinePatch> bg, boxBG;
    std::vector<platform::Ref<platform::Text>> strArr;
    platform::TimerHandle t1;
    platform::Ref<platform::Object> title, countdownText, line;
    std::vector<platform::Ref<platform::Object>> icons;

    /// Calls the listener, cancels the countdown and removes the box; a second call does nothing.
    void onremove();
    void build(BattleEndBoxOptions options);

private:
    void addVictory(double top);
    void addDefeat(const platform::Ref<platform::Image>& boxBg);
    void addTitle(double top);
    void addTexts();
    void addRewards(double top);
    void addCountdown(double bottom);
    void enableClosing();
    void close();
    BattleEndBoxOptions o_;
    std::shared_ptr<std::function<void()>> maskTap_;
    Token backEntry_;
    bool closed_ = false;
};

/// The victory or defeat box; the caller inserts it.
platform::Ref<BattleEndBox> createBattleEndBox(BattleEndBoxOptions options);

struct BossBottomPanelOptions {
    platform::Ref<platform::Group> parent;
    std::optional<double> x, y;  ///< the strip's centre; absent: the screen's centre
    std::string text;            ///< required
    std::string bg = "assets/unpack/image9/image35.png";
    double bgHeight = 189;
    double textWidth = 470;
    std::function<void()> textFinishListener;
};

class BossBottomPanel : public platform::Group {
public:
    explicit BossBottomPanel(platform::Stage& stage) : Group(stage) {}
    platform::Ref<toolkit::myUi::TypewriterText> txtTip;
    platform::TimerHandle timerTip;

    void build(BossBottomPanelOptions options);

private:
    void skip();
    void close();
    BossBottomPanelOptions o_;
    Token backEntry_;
    bool closed_ = false;
};

/// The boss strip: the text types itself out, then the strip closes 500 ms later; a tap or the back key shows it
/// whole and closes it.
platform::Ref<BossBottomPanel> createBossBottomPanel(BossBottomPanelOptions options);

struct GuessFailureOptions {
    std::optional<std::string> titleText;  ///< absent: the failure title
    std::optional<std::string> sTxt;
    std::function<void()> listener;
};

/// The failure box of a guess; a tap or the back key closes it. The caller inserts it.
platform::Ref<platform::Group> drawGuessFailure(GuessFailureOptions options);

}  // namespace ost::gameUI::gameUi
