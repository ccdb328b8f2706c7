#pragma once
// The pull-down button: a button that slides a list of choices out below itself. Choosing an item puts its text on
// the button, reports its index and closes the list; a tap outside closes it without a choice. Every touch is blocked
// while the list slides.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/scroll_view.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::toolkit::myWidget {

struct PullDownOptions {
    platform::Ref<platform::Group> parent;
    double btnX = 0, btnY = 0;
    std::vector<std::string> strs{"测试1", "测试2", "测试3", "测试4"};
    std::optional<std::string> btn_str;  ///< absent: the first item's text
    std::function<void(int index)> listener;
    std::function<void(bool hidden)> changeListener;
    std::string tag = "pull_down";
    double time = 100;
    bool visiableFlag = false;
    std::string btn_default = "assets/unpack/other/ribbon/3.png", btn_over = "assets/unpack/other/ribbon/3.png";
    double width = 310, height = 32;
    Colour btn_color = 2;
    double fontSize = 24;
    std::string arrows = "assets/unpack/other/arrow/11.png";
    bool notArrows = false;
    std::string list_bg_image = "assets/unpack/image9/image2.png";
    std::optional<double> list_width, list_height, sub_btn_width, sub_btn_height;
    std::string sub_btn_default = "assets/unpack/other/ribbon/2.png", sub_btn_over = "assets/unpack/other/ribbon/2.png";
    Colour sub_btn_color = 1;
    std::optional<double> sub_btn_fontSize;
    double increateY = 0;
    std::string linePath = "assets/unpack/other/line/line3.png";
    double offsetX = 0, offsetY = 0;
};

class PullDownButton : public platform::Group {
public:
    explicit PullDownButton(platform::Stage& stage) : Group(stage) {}

    platform::Ref<platform::Group> btn_group, listGroup;
    platform::Ref<Button> mainButton;
    platform::Ref<platform::Image> arrows_img;
    platform::Ref<platform::ScrollView> window;
    std::vector<platform::Ref<Button>> items;
    bool hidden() const { return hidden_; }

    void showOrHide();
    void updataBtnText(int index);
    void arrowsChange(bool hidden);
    void setArrowsXY(double x, double y);
    /// Moves the main button's label.
    void setBtnTextXY(double x, double y);
    /// Item i's mark shows exactly when flag i is set; no flags hide every mark.
    void setBtnRed(const std::vector<bool>& flags = {});
    void addItem(const std::string& text);
    void modifyItemTxt(const std::vector<std::string>& texts);

    void build(PullDownOptions options);

private:
    double itemHeight() const { return o_.sub_btn_height.value_or(o_.height); }
    double listHeight() const { return o_.height * double(o_.strs.size()); }
    void makeItem(int i);
    void layoutItems();

    PullDownOptions o_;
    platform::Ref<platform::Rectangle> mask_;
    platform::Ref<platform::Object> listBg_;
    std::vector<platform::Ref<platform::Image>> lines_;
    bool hidden_ = false;
};

platform::Ref<PullDownButton> pullDownButton(PullDownOptions options = {});

}  // namespace ost::toolkit::myWidget
