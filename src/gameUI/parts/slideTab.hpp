#pragma once
// The slide tab: a horizontally scrolling row of picture tabs whose faces the caller draws (the avatar choice of
// the account dialog). Every selection, a tap on the tab already selected included, tells the caller.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/scroll_view.hpp"
#include "platform/display/object.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::gameUI::gameUi {

class SlideTab;

struct SlideTabOptions {
    int tabNum = 0;  ///< required
    /// The face of tab i (from 1), placed at the origin of its slot; required.
    std::function<platform::Ref<platform::Object>(int i)> tabRender;
    std::function<void(int i)> tabUpdate;
    std::function<void(int i, SlideTab&)> tabListener;
    int defaultTab = 1;
    double tabX = 60, tabY = 60;
    double tabXDistance = 10;
    /// Space after the last tab; absent: `tabX`. None when there are fewer tabs than `showNum`.
    std::optional<double> rightPadding;
    int showNum = 6;
    std::string defaultTabImg = "assets/unpack/other/head_bg/head_bg_1.png";
    /// The selection marker: one picture, one picture per tab, or a builder of a new marker.
    std::vector<std::string> overTabImage;
    std::function<platform::Ref<platform::Object>(int i)> overTabBuilder;
    bool defaultShowFront = false;
    double defaultScale = 1;
    bool horDisabled = false;
    std::optional<double> scrollWidth;  ///< absent: the screen's width
    double scrollHeight = 130;
    bool isShadow = false;
    double shadowHeight = 105;
    double shadow_dtY = 22;
};

class SlideTab : public platform::Group {
public:
    explicit SlideTab(platform::Stage& stage) : Group(stage) {}

    int tabIndex = 0;  ///< the selected tab
    int tabNum = 0;
    platform::Ref<platform::ScrollView> scrollView;
    /// The faces by tab, and the tab bar.
    std::vector<platform::Ref<platform::Object>> tabRender;
    platform::Ref<toolkit::myWidget::TabBar2> tabAvataList;

    /// Draws face i anew; nothing when it has none.
    void updateTab(int i);
    /// Removes tab i and its face; later tabs and faces close up.
    void removeTab(int i);
    /// Adds a tab at the end, with its face.
    void addTab();
    /// Draws the selected tab as not selected; the selection stays.
    void setNoClick();

    void build(SlideTabOptions options);

private:
    double slotX(int i) const { return (i - 1) * (o_.tabX + o_.tabXDistance); }
    platform::Ref<platform::Object> renderFace(int i);
    void select(int i);
    void addShades(double width);
    platform::Ref<platform::Group> faces_;
    SlideTabOptions o_;
};

platform::Ref<SlideTab> createSlideTab(SlideTabOptions options);

}  // namespace ost::gameUI::gameUi
