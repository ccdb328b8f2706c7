#pragma once
// The two tab bars. The TabBar (`newTab`) is the row of equal text tabs at the top of many panels; its owner decides
// what a selection shows. The TabBar2 (`newTab2`) is a bar of Button tabs that creates, keeps or rebuilds one content
// group per tab through `selectFunc`. Both carry a red point per tab.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::toolkit::myWidget {

struct TabBarOptions {
    platform::Ref<platform::Group> parent;
    std::optional<double> x;  ///< absent: `HALF_W`
    double y = 0;
    std::vector<std::string> labels;
    std::vector<std::vector<std::string>> labelUrl;  ///< {normal image, selected image}
    platform::Font textFont;
    std::string defaultImagePath = "assets/unpack/image9/image26.png";
    std::string overImagPath = "assets/unpack/image9/image27.png";
    double spaceX = 0, tabWidth = 182, tabHeight = 62;
    int tabLevelType = 1;
    std::optional<int> tabSizeType;
    std::optional<double> redPiontX, redPiontY;
    bool ifRedPointMove = false;
    Vec2 scaleXY{1, 1};
    std::function<void(int index)> selectFunc;
    platform::Ref<platform::Object> scrollView;
};

class TabBar : public platform::Group {
public:
    explicit TabBar(platform::Stage& stage) : Group(stage) {}
    struct Tab {
        platform::Ref<platform::Group> group, overItem;
        platform::Ref<Button> item;
        platform::Ref<platform::Object> txt_label;
        platform::Ref<platform::Image> redPiont;
    };
    std::vector<Tab> itemArr;

    void selectIndex(int index);
    void showRedPoint(const std::map<int, int>& counts);
    double getLabelSize() const { return labelSize_; }
    void setLabelSize(double size);
    void setTabIsVisible(int index, bool flag);
    void build(TabBarOptions options);

private:
    void buildTab(int i, double barWidth);
    TabBarOptions o_;
    double labelSize_ = 32;
};
platform::Ref<TabBar> newTab(TabBarOptions options);

struct TabBar2Options {
    platform::Ref<platform::Group> parent;
    std::vector<std::string> label;
    std::vector<std::vector<std::string>> labelImage;
    double labelSize = 20;
    Colour labelColor = 14;
    platform::Font labelFont;
    std::optional<std::pair<Colour, Colour>> strokeColor;
    double labelTextUp = 0;
    double defaultScale = 1;
    double x = 0, y = 0;
    std::vector<std::string> defaultTabImage{std::string(kBtn2)};  ///< one path, or one by tab
    std::vector<std::string> overTabImage;
    /// Builds the selected look of a tab instead of `overTabImage`.
    std::function<platform::Ref<platform::Object>(int index)> overTabBuilder;
    bool defaultShow = false, defaultShowFront = false;
    std::optional<double> tabWidth, tabHeight;
    double tabCornerWidth = 16, tabCornerHeight = 16;
    double tabXDistance = 0, tabYDistance = 0;
    std::string direction = "horizontal";
    int defaultTab = 1;
    bool isReDraw = true;
    std::function<platform::Ref<platform::Object>(int index)> selectFunc;
    platform::Ref<platform::Object> scrollView;
};

class TabBar2 : public platform::Group {
public:
    explicit TabBar2(platform::Stage& stage) : Group(stage) {}
    struct Tab {
        platform::Ref<platform::Group> group, over;
        platform::Ref<Button> default_;
        platform::Ref<platform::Image> redPoint;
        platform::Ref<platform::Object> contentGroup;
        Vec2 place;
    };
    std::vector<Tab> singleTabGroup;
    /// The current tab, or none once it was removed.
    std::optional<int> currentIndex() const { return current_; }

    void setNoClick();
    void selectIndex(std::optional<int> index);
    void addTab(int position);
    void removeTab(int index);
    void showRedPoint1(const std::map<int, int>& counts);
    void build(TabBar2Options options);

private:
    Vec2 placeOf(int position) const;
    void leaveCurrent();
    TabBar2Options o_;
    std::optional<int> current_;
};
platform::Ref<TabBar2> newTab2(TabBar2Options options);

}  // namespace ost::toolkit::myWidget
