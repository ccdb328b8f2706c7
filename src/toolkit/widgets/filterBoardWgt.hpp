#pragma once
// The filter board: a full-width bar for list screens, labelled "filter" with a blinking double arrow. A tap on the
// strip drops a list of toggle buttons below it ("DOWN") or raises it above ("UP"); the label shows the chosen
// options, and when the list closes after any change the listener receives them, in the order they were chosen.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/object.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::toolkit::filterBoardWgt {

struct FilterOption {
    std::string text;
};

struct FilterBoardOptions {
    platform::Ref<platform::Group> parent;
    std::vector<FilterOption> btnCfg;
    std::string style = "DOWN";
    std::optional<double> arrowRotation;  ///< absent: the style's
    std::function<void(const std::vector<int>& selection)> filterLitener;
};

/// The options completed from the style: "UP" turns the arrow by 180, any other style lays the board downwards.
FilterBoardOptions getParams(FilterBoardOptions options);

inline constexpr double kStripHeight = 42;

class FilterBoard : public platform::Group {
public:
    explicit FilterBoard(platform::Stage& stage) : Group(stage) {}

    platform::Ref<platform::Group> spreadG, btnGroup2, arrow;
    platform::Ref<platform::Object> strip;
    std::optional<txtWgt::TextWidget> label;
    std::vector<platform::Ref<myWidget::Button>> buttons;
    const std::vector<int>& selection() const { return selection_; }
    bool isOpen() const { return bool(spreadG); }

    /// Refreshes the label and the option buttons' looks.
    void update();
    double getTopBgHeight() const { return kStripHeight; }
    void toggle();

    void build(FilterBoardOptions options);

private:
    bool up() const { return o_.style == "UP"; }
    void buildArrow(double x);
    void blink(const platform::Ref<platform::Object>& mark);
    void open();
    void close();
    void updateBtnGroup();
    std::string labelText() const;

    FilterBoardOptions o_;
    std::vector<int> selection_;
    bool changed_ = false;
    double lineY_ = 0;
};

platform::Ref<FilterBoard> newFilterBoard(FilterBoardOptions options = {});

}  // namespace ost::toolkit::filterBoardWgt
