#pragma once
// The popup box: a box of fixed look with a gradient title band, a shaded content area and one or two buttons. The
// caller places it (normally at the screen centre) and lays its content out from `getBound`.
//
//     auto box = popupWgt::newPopBox({.titleStr = ui().langFile("Update_Title"), .btnType = 2,
//                                     .okBtnCfg = {.onRelease = [this] { return startUpdate(); }}});

#include <functional>
#include <optional>
#include <string>

#include "platform/display/object.hpp"

namespace ost::toolkit::popupWgt {

struct PopButtonCfg {
    std::optional<std::string> default_, text;
    std::optional<double> defaultScale;
    /// The OK button keeps the box open when this returns true; the cancel button always closes it.
    std::function<bool()> onRelease;
};

struct PopBoxOptions {
    int style = 1;
    double bgWidth = 688, bgHeight = 500;
    std::string titleStr;
    int btnType = 1;  ///< 1: one OK button; 2: cancel and OK
    PopButtonCfg okBtnCfg, cancelBtnCfg;
    platform::Ref<platform::Group> parent;
};

/// Box coordinates, the origin at the box centre.
struct Bound {
    double top, bottom, centerX, centerY, left, right, width, height;
    double contentTop, contentBottom, contentX, contentY, contentLeft, contentRight, contentWidth, contentHeight;
};

class PopBox : public platform::Group {
public:
    explicit PopBox(platform::Stage& stage) : Group(stage) {}
    const Bound& getBound() const { return bound_; }
    /// Removes the box and everything in it.
    void destory();
    void build(PopBoxOptions options);

private:
    void buildButtons(const PopBoxOptions& o);
    Bound bound_{};
};

platform::Ref<PopBox> newPopBox(PopBoxOptions options = {});

}  // namespace ost::toolkit::popupWgt
