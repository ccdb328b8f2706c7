#pragma once
// Modal boxes in the middle of the screen: the base popup (dim mask, content that pops in, invisible layout box, title
// plate, bottom button and close button), the standard framed popup built on it, the popup that a tap outside or the
// back key closes, the two tip prompts and the rule popup.
//
// What callers may rely on:
// - A close button is made on a closing face, so the device back key acts as it does while it exists; a popup
//   without one does not answer the back key (except `createPopupBoxNotCloseBtn`, which registers its own entry).
// - `onClose` switches the back key off and blocks touches while the box pops out (150 ms); when the popup or its
//   parent is removed meanwhile, the back key comes back on and the blocker goes all the same.
// - Every back-key entry, timer and listener of a popup ends with it, however it is removed.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "gameUI/parts/frames.hpp"
#include "platform/display/container.hpp"
#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "platform/time/easing.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::gameUI::gameUi {

/// The layout box of a popup: a rectangle of a kind (`bgType`) or a picture, drawn only when `isVisible`.
struct PopupBottomBg {
    std::optional<int> bgType = 20;
    std::string imgPath;  ///< used when `bgType` is absent
    double cornerWidth = 115, cornerHeight = 112;
    double width = 650, height = 434;
    bool isVisible = false;
};

struct TitleStrokeOptions {
    double size = 28;
    bool isGradient = false;
    toolkit::Colour gradientColor1 = 101, gradientColor2 = 102;
};

/// Whether a popup has a close button.
enum class BtnClose { none = 0, shown = 15 };

/// The frame number of the outer layer of a framed popup ("image" + number); 6 is the usual popup frame.
enum class ImgType : int { popup = 6 };

struct PopupBoxOptions {
    /// The group the popup goes into while it exists; empty: the caller inserts it.
    platform::Ref<platform::Group> parent;
    bool isNotMask = false;
    double maskAlpha = 0.7;
    std::optional<double> maskHeight;  ///< absent: `SCREEN_H`
    std::function<void()> maskListener;
    double otherBoxOffY = 0;
    double offsetY = 0;
    PopupBottomBg bottom_bg;
    platform::Ref<platform::Object> other_bg;
    std::optional<std::string> title;
    platform::Ref<platform::Object> titleBg;
    bool isStroke = false;
    std::optional<TitleStrokeOptions> strokeOptions;
    double title_offsetX = 0, title_offsetY = -13;
    std::optional<std::string> btnText;
    int btnBottomId = 2;
    std::function<void()> btnListener;
    double btnOffX = 0, btnOffY = 0;
    std::string spriteType;
    BtnClose btnClose = BtnClose::shown;
    bool noCloseBtn = false;
    double btnCloseOffX = 40, btnCloseOffY = 40;
    /// When set, releasing the close button (or the back key) hands it the function that closes the popup.
    std::function<void(std::function<void()> close)> closeDelegate;
    std::function<void()> closeListener;   ///< after the pop-out, before the removal
    std::function<void()> moveIsComplete;  ///< when the pop-in ends

    // ---- The framed popup
    std::optional<std::string> newBgType;  ///< "info": the information frame set
    std::optional<ImgType> imgType;
    bool customize = false;
    std::array<int, 2> customizeType{};  ///< inner and outer frame numbers
    std::optional<Size> other_middle_bg;
    toolkit::Colour middleBgColor = 204;
    double middleBgAlpha = 1;
    std::optional<Vec2> middle_bg_offset;
    bool isExtraBg = false;
    double extraBgWidth = 715, extraBgHeight = 500;
    std::optional<std::string> extraBgPath = std::string("assets/unpack/bg/bg256.jpg");  ///< absent: no picture
    double extraBgY = 0;
    bool isExtraBgBlur = false;
    platform::Ref<platform::Object> gExtra;
    bool isLine = false;
    double lineOffsetY = 0;
};

/// The content group that pops in and out.
class PopupContent : public platform::Group {
public:
    explicit PopupContent(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Object> bg;  ///< the layout box
    platform::Ref<toolkit::myWidget::Button> btnClose;
    Size imgSize;  ///< the close face's size
};

class PopupBox : public platform::Group {
public:
    explicit PopupBox(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Rectangle> maskLayer;
    platform::Ref<PopupContent> otherBox;
    platform::Ref<toolkit::myWidget::Button> btnBottom;
    std::vector<platform::Ref<toolkit::myUi::NinePatch>> tBox;  ///< frame layers, innermost first
    platform::Ref<platform::Container> mask;                    ///< 20 smaller than the innermost layer
    platform::Ref<platform::Container> container;               ///< the picture area
    platform::Ref<platform::Object> gExtra;

    /// Pops the content out, then runs `closeListener` and removes the popup. A second call while closing does
    /// nothing.
    void onClose();

    void build(PopupBoxOptions options);
    void addFrames();

private:
    void addLayoutBox();
    void addTitle();
    void addBottomButton();
    void addCloseButton();
    void addExtraArea(platform::Group& content);
    void placeClose(double rightOut, double topOut);
    void finishClose();
    PopupBoxOptions o_;
    bool closing_ = false;
};

/// The base popup, inserted into `parent` when that exists.
platform::Ref<PopupBox> createPopupBoxBg(PopupBoxOptions options);
/// The standard framed popup; `other_bg` and a `bottom_bg` size are required (std::invalid_argument).
platform::Ref<PopupBox> createPopupBoxBgAdd(PopupBoxOptions options);

/// The background of a popup: a stretched frame, a display object or a picture path.
using PopupBg = std::variant<NinePatchSpec, platform::Ref<platform::Object>, std::string>;

struct PopupBoxNotCloseBtnOptions {
    platform::Ref<platform::Group> parent;
    std::optional<double> xBox, yBox;  ///< absent: the screen's centre
    double offsetY = 0;
    double bgAlpha = 0.6;
    std::optional<PopupBg> popupBg;  ///< required
    std::optional<NinePatchSpec> otherBg, frameBg;
    std::function<void()> closeListener;
};

class PopupNotCloseBtn : public platform::Group {
public:
    explicit PopupNotCloseBtn(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Object> bgBox;
    /// Pops the popup out, then runs `closeListener` and removes it.
    void onClose();
    void build(PopupBoxNotCloseBtnOptions options);

private:
    PopupBoxNotCloseBtnOptions o_;
    Token backEntry_;
    bool closing_ = false;
};
platform::Ref<PopupNotCloseBtn> createPopupBoxNotCloseBtn(PopupBoxNotCloseBtnOptions options);

struct TipPromptOptions {
    std::string str;
    std::optional<std::string> btmStr;
    std::optional<std::string> btnText;  ///< absent: the OK label
    std::function<void()> btnListener;
    double bgHeight = 247;
    double textWidth = 640;
    toolkit::Colour strColor = 1001;
    double fontSize = 30;
    double btnPosY = 0;
    std::optional<std::vector<NinePatchSpec>> type_data;  ///< absent: the standard two layers
    double alpha = 0.5;
    bool isPop = false;
    platform::Easing easing = platform::ease::outBack;
    std::optional<int> limitRow;
};

class TipPrompt : public platform::Group {
public:
    explicit TipPrompt(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Group> content_group;
    platform::Ref<platform::Text> message;
    platform::Ref<toolkit::myWidget::Button> button;
};
/// A centred message with one button that closes it; no back-key entry. The caller inserts it.
platform::Ref<TipPrompt> createTipPrompt(TipPromptOptions options);

struct TipPrompt2Options {
    platform::Ref<platform::Group> parent;
    std::optional<std::string> str;     ///< absent: the premium-currency tip
    std::optional<std::string> okText;  ///< absent: the OK label
    std::function<void()> okListener;
    bool isIngots = false;  ///< OK opens the recharge screen after `okListener`
    std::function<void()> rechargeBackListener;
    std::function<void()> cancelListener;
    toolkit::Colour colorId = 2;
    double bgHeight = 240;
    double txtPosY = -30;
    double btnPosY = -40;
};
class TipPrompt2 : public platform::Group {
public:
    explicit TipPrompt2(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Group> content_group;
    platform::Ref<toolkit::myWidget::Button> btnOk, btnClose;
};
platform::Ref<TipPrompt2> createTipPrompt2(TipPrompt2Options options);

struct RuleTypeTipOptions {
    /// One rule page, or several shown in order with a blank line after each.
    std::variant<std::int64_t, std::vector<std::int64_t>> id = std::int64_t(0);
    std::function<void()> ruleCloseListener;
};
/// The rule popup; the caller inserts it.
platform::Ref<platform::Group> showRuleTypeTip(RuleTypeTipOptions options);

}  // namespace ost::gameUI::gameUi
