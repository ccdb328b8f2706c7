/*
 * Builds two kinds of tab bar whose tabs are numbered from 1. TabBar lays out equal tabs around
 * its centre, and selectIndex only swaps their look and calls selectFunc, so nothing is selected
 * until the owner or a tap calls it. TabBar2 opens its default tab while building and then owns
 * the content: selectIndex first leaves the current tab, then shows the content group of the new
 * one, asking selectFunc for it when none is held. Its tabs can be added and removed later, so the
 * current index and the places are kept in step with the vector.
 */
#include "toolkit/widgets/tabs.hpp"

#include <algorithm>
#include <array>

#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::myWidget {

using platform::Group;
using platform::Image;
using platform::Ref;

namespace {

// Picture of the red point in both bars.
constexpr std::string_view kRedPoint = "assets/unpack/other/red.png";
// Labels start at size 32 and may be as wide as the tab less 8, so a 182 wide tab at scale 1
// leaves 174.
constexpr double kLabelStart = 32, kLabelInset = 8;

struct SizeRow {
    double width, height, gap;
};
/// Rows of the size families; a width of 0 stands for `HALF_W` - 10.
constexpr std::array<SizeRow, 5> kFamily1{{{182, 62, 4}, {244, 62, 4}, {244, 60, 4}, {170, 60, 4}, {0, 60, 4}}};
constexpr std::array<SizeRow, 7> kFamily2{
    {{182, 62, 20}, {222, 62, 20}, {215, 62, 12}, {218, 62, 18}, {170, 62, 8}, {218, 62, 5}, {148, 62, 0}}};

// Replaces the caller's width, height and gap with a table row, counted from 1. Without
// tabSizeType the number of tabs picks the row: at level 1, 3 tabs give row 5 - 3 = 2, which is
// 244 by 62 with gap 4; at level 2, 3 tabs also give row 2, which is 222 by 62 with gap 20.
void applySizeTable(TabBarOptions& o, int count) {
    if (o.tabLevelType == 0) return;
    const int row = o.tabSizeType.value_or(o.tabLevelType == 1 ? 5 - count : count - 1);
    const SizeRow* r = nullptr;
    if (o.tabLevelType == 1 && row >= 1 && row <= int(kFamily1.size())) r = &kFamily1[std::size_t(row - 1)];
    if (o.tabLevelType == 2 && row >= 1 && row <= int(kFamily2.size())) r = &kFamily2[std::size_t(row - 1)];
    // A row outside the table leaves the caller's sizes as they are, for example 5 tabs at level
    // 1, which give row 0.
    if (!r) return;
    o.tabWidth = r->width > 0 ? r->width : ui().HALF_W() - 10;
    o.tabHeight = r->height;
    o.spaceX = r->gap;
}

// No parent is passed here, so the caller must place the picture, either as a button face or by
// inserting it into a group.
Ref<platform::Object> stretched(const std::string& path, double w, double h) {
    return myUi::createRegularNinePatchImage({.imgPath = path, .width = w, .height = h, .is1PixelW = true});
}

}  // namespace

// ---- TabBar

Ref<TabBar> newTab(TabBarOptions options) {
    auto bar =
        platform::create<TabBar>(options.parent ? platform::Parent(options.parent) : platform::Parent(ui().stage()));
    // Building is separate from construction because buildTab calls shared_from_this, which works
    // only once a shared pointer owns the bar.
    bar->build(std::move(options));
    return bar;
}

void TabBar::build(TabBarOptions o) {
    if (!o.selectFunc) throw std::invalid_argument("newTab needs selectFunc");
    name = "tabBar";
    // Labels decide the number of tabs when there are any; otherwise the picture list does. With
    // both given, a tab's pictures still supply the extra face of its button.
    const int count = o.labels.empty() ? int(o.labelUrl.size()) : int(o.labels.size());
    if (count == 0) throw std::invalid_argument("newTab needs labels or labelUrl");
    // Must run before the options are stored, since the width below and buildTab read the final
    // sizes from o_.
    applySizeTable(o, count);
    o_ = std::move(o);
    x = o_.x.value_or(ui().HALF_W()), y = o_.y;
    // Total width with the gaps between tabs. Three tabs of 182 with gap 20 at scale 1 give 546 +
    // 40 = 586.
    const double W = count * o_.tabWidth * o_.scaleXY.x + (count - 1) * o_.spaceX;
    auto sizer = platform::create<platform::Rectangle>(*this, W, o_.tabHeight);
    sizer->setFillColor({0, 0, 0, 0.01f});
    for (int i = 1; i <= count; ++i) buildTab(i, W);
    // buildTab shrinks each label on its own; the smallest result is then given to all text
    // labels, so that the row reads in one size and the longest label still fits.
    double smallest = kLabelStart;
    for (auto& t : itemArr)
        if (auto text = t.txt_label.as<platform::Text>()) smallest = std::min(smallest, text->fontSize());
    setLabelSize(smallest);
}

void TabBar::buildTab(int i, double W) {
    const double sx = o_.scaleXY.x;
    Tab t;
    t.group = platform::create<Group>(*this);
    // Centre of tab i, measured from the middle of the bar. With three tabs of 182, gap 20 and W =
    // 586, the centres are -202, 0 and 202.
    t.group->x = (i - 0.5) * o_.tabWidth * sx + (i - 1) * o_.spaceX - W / 2;
    // Stays null when this tab has no entry in labelUrl, so every use below tests it first.
    const auto* urls = i <= int(o_.labelUrl.size()) ? &o_.labelUrl[std::size_t(i - 1)] : nullptr;
    auto self = Ref<TabBar>(std::static_pointer_cast<TabBar>(shared_from_this()));
    t.item = newButton({.parent = t.group,
                        .default_ = stretched(o_.defaultImagePath, o_.tabWidth, o_.tabHeight),
                        .over = stretched(o_.overImagPath, o_.tabWidth, o_.tabHeight),
                        .expand = urls && !urls->empty() ? Face((*urls)[0]) : Face(),
                        .onRelease = [self, i] { self->selectIndex(i); },
                        .view = o_.scrollView,
                        .isTabSound = true});
    // The faces are made at the unscaled size and scaled here. The layout multiplies the width by
    // the same factor, so the tabs meet their computed gaps.
    t.item->xScale = sx, t.item->yScale = o_.scaleXY.y;
    t.item->index = i;
    // Holds the selected look, hidden until selectIndex swaps it with the button. It has no touch
    // handler of its own here.
    t.overItem = platform::create<Group>(t.group);
    auto over = stretched(o_.overImagPath, o_.tabWidth, o_.tabHeight);
    t.overItem->insert(over.lock());
    over->xScale = sx, over->yScale = o_.scaleXY.y;
    t.overItem->isVisible = false;
    if (i <= int(o_.labels.size())) {
        const std::string& text = o_.labels[std::size_t(i - 1)];
        auto label = common::createText(platform::Parent(t.group), text, 0, 0, kLabelStart, 1002);
        label->setFont(o_.textFont);
        // The label sits in the unscaled tab group, so the width limit has to include the
        // horizontal scale.
        label->setFontSize(common::reduceFontSize(
            {.textObj = label.get(), .size = kLabelStart, .limitWidth = o_.tabWidth * sx - kLabelInset}));
        t.txt_label = label;
    } else if (urls && urls->size() > 1) {
        // A picture label goes into the selected group and therefore shows only while the tab is
        // selected; the normal picture is the button's extra face. With just one picture, the same
        // one serves both states.
        t.txt_label = platform::create<Image>(t.overItem, (*urls)[1]);
    } else if (urls && !urls->empty()) {
        t.txt_label = platform::create<Image>(t.overItem, (*urls)[0]);
    }
    t.redPiont = platform::create<Image>(t.group, kRedPoint);
    t.redPiont->x = o_.redPiontX.value_or(o_.tabWidth / 2 - 20);
    t.redPiont->y = o_.redPiontY.value_or(-10);
    t.redPiont->isVisible = false;
    itemArr.push_back(t);
}

// Puts every tab back to its normal look first, then marks the chosen one, so the previous
// selection need not be remembered. An index outside the bar leaves all tabs unselected.
void TabBar::selectIndex(int index) {
    for (auto& t : itemArr) {
        // With this option the points are placed again on each selection, at a default height of
        // -15 instead of the -10 used while building.
        if (o_.ifRedPointMove) {
            t.redPiont->x = o_.redPiontX.value_or(o_.tabWidth / 2 - 20);
            t.redPiont->y = o_.redPiontY.value_or(-15);
        }
        t.item->isVisible = true;
        t.overItem->isVisible = false;
        t.txt_label->y = 0;
        if (auto text = t.txt_label.as<platform::Text>()) common::setNewFontColorId(*text, 1002);
    }
    if (index >= 1 && index <= int(itemArr.size())) {
        auto& t = itemArr[std::size_t(index - 1)];
        t.item->isVisible = false;
        t.overItem->isVisible = true;
        if (auto text = t.txt_label.as<platform::Text>()) common::setNewFontColorId(*text, 1001);
    }
    // Called for any index, including one outside the bar and the tab that is already selected, so
    // the owner must cope with both.
    o_.selectFunc(index);
}

// Only tabs named in the map change: {2: 0, 3: 5} hides the point of tab 2, shows that of tab 3
// and leaves tab 1 alone. Numbers outside the bar are skipped.
void TabBar::showRedPoint(const std::map<int, int>& counts) {
    for (const auto& [i, n] : counts)
        if (i >= 1 && i <= int(itemArr.size())) itemArr[std::size_t(i - 1)].redPiont->isVisible = n > 0;
}

void TabBar::setLabelSize(double size) {
    labelSize_ = size;
    for (auto& t : itemArr)
        if (auto text = t.txt_label.as<platform::Text>()) text->setFontSize(size);
}

void TabBar::setTabIsVisible(int index, bool flag) {
    if (index >= 1 && index <= int(itemArr.size())) itemArr[std::size_t(index - 1)].group->isVisible = flag;
}

// ---- TabBar2

Ref<TabBar2> newTab2(TabBar2Options options) {
    auto bar =
        platform::create<TabBar2>(options.parent ? platform::Parent(options.parent) : platform::Parent(ui().stage()));
    bar->build(std::move(options));
    return bar;
}

void TabBar2::build(TabBar2Options o) {
    if (!o.selectFunc) throw std::invalid_argument("newTab2 needs selectFunc");
    name = "tabBar2";
    o_ = std::move(o);
    // Counted before the loop because addTab lengthens o_.label on every call.
    const int count = o_.label.empty() ? int(o_.labelImage.size()) : int(o_.label.size());
    if (count == 0) throw std::invalid_argument("newTab2 needs label or labelImage");
    for (int i = 1; i <= count; ++i) addTab(i);
    // Set before selectFunc runs, so currentIndex() already names the default tab inside that
    // callback.
    current_ = o_.defaultTab;
    // The default tab must lie within 1 to count: at() throws std::out_of_range otherwise. Its
    // selected look was already set by addTab, so only the content is left to create.
    auto& t = singleTabGroup.at(std::size_t(o_.defaultTab - 1));
    t.contentGroup = o_.selectFunc(o_.defaultTab);
    if (auto p = t.contentGroup.lock()) insert(p);
    t.contentGroup->isVisible = true;
}

// In this bar x and y are the step from one tab to the next, not the position of the bar. With x =
// 100 and tabXDistance = 10, position 3 lies at 220. Any direction other than "horizontal" runs
// downwards.
Vec2 TabBar2::placeOf(int position) const {
    if (o_.direction == "horizontal") return {(position - 1) * (o_.x + o_.tabXDistance), 0};
    return {0, (position - 1) * (o_.y + o_.tabYDistance)};
}

// The new tab always goes to the end of the vector and takes its number from there; position only
// decides where it is drawn. While building, the two are equal.
void TabBar2::addTab(int position) {
    const int i = int(singleTabGroup.size()) + 1;
    // This also guarantees that label[i - 1] exists when the bar has pictures only.
    o_.label.emplace_back();  // a tab added after construction gets an empty label

    const std::string& text = o_.label[std::size_t(i - 1)];
    // One path serves all tabs; with several, tab i takes the i-th and tabs beyond the list repeat
    // the last. Two paths and tab 3 give the second path.
    auto pick = [i](const std::vector<std::string>& paths) {
        if (paths.empty()) return std::string();
        return paths.size() == 1 ? paths[0] : paths[std::size_t(std::min<int>(i, int(paths.size())) - 1)];
    };
    const std::string normal = pick(o_.defaultTabImage), overPath = pick(o_.overTabImage);
    const auto* images = i <= int(o_.labelImage.size()) ? &o_.labelImage[std::size_t(i - 1)] : nullptr;
    Tab t;
    t.group = platform::create<Group>(*this);
    t.place = placeOf(position);
    t.group->x = t.place.x, t.group->y = t.place.y;
    auto self = Ref<TabBar2>(std::static_pointer_cast<TabBar2>(shared_from_this()));
    ButtonOptions b{.parent = t.group,
                    .default_ = normal,
                    .over = o_.overTabBuilder || overPath.empty() ? Face(normal) : Face(overPath),
                    .width = o_.tabWidth,
                    .height = o_.tabHeight,
                    .defaultScale = o_.defaultScale,
                    .areaScale = 1.1,
                    .defaultShow = o_.defaultShow,
                    .defaultShowFront = o_.defaultShowFront,
                    .expand = images && !images->empty() ? Face((*images)[0]) : Face(),
                    .text = images ? std::nullopt : std::optional<std::string>(text),
                    .font = o_.labelFont,
                    .fontSize = o_.labelSize,
                    .textColor = o_.labelColor,
                    .onRelease =
                        [self, g = Ref<Group>(t.group)] {
                            // The tab is looked up by its group at the time of the tap, because
                            // removeTab shifts the numbers and the i of creation may by then name
                            // another tab.
                            for (int k = 0; k < int(self->singleTabGroup.size()); ++k)
                                if (self->singleTabGroup[std::size_t(k)].group == g) return self->selectIndex(k + 1);
                        },
                    .view = o_.scrollView,
                    .isTabSound = true};
    if (o_.strokeColor) b.isStroke = true, b.color1 = o_.strokeColor->first, b.color2 = o_.strokeColor->second;
    t.default_ = newButton(std::move(b));
    t.default_->index = i;
    t.over = platform::create<Group>(t.group);
    // The selected look comes from the builder if there is one, else from a stretched picture if a
    // size is set, else from the plain picture; with no path either, only the label is added.
    if (o_.overTabBuilder) {
        if (auto p = o_.overTabBuilder(i).lock()) t.over->insert(p);
    } else if (o_.tabWidth || o_.tabHeight) {
        myUi::createRegularNinePatchImage({.imgPath = overPath,
                                           .cornerWidth = o_.tabCornerWidth,
                                           .cornerHeight = o_.tabCornerHeight,
                                           .width = o_.tabWidth,
                                           .height = o_.tabHeight},
                                          platform::Parent(t.over));
    } else if (!overPath.empty()) {
        platform::create<Image>(t.over, overPath);
    }
    if (images && images->size() > 1) {
        platform::create<Image>(t.over, (*images)[1]);
    } else if (!images) {
        platform::Ref<platform::Object> shown;
        if (o_.strokeColor)
            shown = myUi::strokeText(
                {.str = text, .size = o_.labelSize, .color1 = o_.strokeColor->first, .color2 = o_.strokeColor->second},
                platform::Parent(t.over));
        else
            shown = common::createText(platform::Parent(t.over), text, 0, 0, o_.labelSize, o_.labelColor);
        shown->y = -o_.labelTextUp;
    }
    // Matters while building, when current_ is not yet set. A tab added later has a higher number
    // than the default one, unless tabs were removed before.
    t.over->isVisible = i == o_.defaultTab;
    if (i == o_.defaultTab) {
        t.default_->isVisible = o_.defaultShow;
        if (o_.defaultShowFront) t.default_->toFront();
    }
    t.redPoint = platform::create<Image>(t.group, kRedPoint);
    common::setAnchor(*t.redPoint, 1, 0);
    // The point's right top corner is laid on the right top corner of the button, so it needs the
    // finished button to measure.
    const Rect bounds = t.default_->localBounds();
    t.redPoint->x = bounds.xMax, t.redPoint->y = bounds.yMin;
    t.redPoint->isVisible = false;
    singleTabGroup.push_back(t);
}

void TabBar2::leaveCurrent() {
    if (!current_) return;
    auto& t = singleTabGroup[std::size_t(*current_ - 1)];
    t.default_->isVisible = true;
    t.over->isVisible = false;
    // Redrawing bars drop the content and clear the handle, which makes selectIndex call
    // selectFunc at the next visit. Otherwise the group is only hidden and shown again as it was.
    if (o_.isReDraw) {
        t.contentGroup.remove();
        t.contentGroup = {};
    } else {
        t.contentGroup->isVisible = false;
    }
}

// Leaves the old tab before showing the new one. Choosing the current tab again therefore rebuilds
// its content when isReDraw is set, and merely hides and shows it when it is not.
void TabBar2::selectIndex(std::optional<int> index) {
    leaveCurrent();
    // The old tab has already been left at this point, so passing no index closes the content
    // without opening another.
    if (!index || *index < 1 || *index > int(singleTabGroup.size())) return;
    auto& t = singleTabGroup[std::size_t(*index - 1)];
    t.default_->isVisible = o_.defaultShow;
    t.over->isVisible = true;
    if (o_.defaultShowFront) t.default_->toFront();
    current_ = index;
    // Content that was kept from an earlier visit is reused without calling selectFunc.
    if (!t.contentGroup) {
        t.contentGroup = o_.selectFunc(*index);
        if (auto p = t.contentGroup.lock()) insert(p);
    }
    t.contentGroup->isVisible = true;
}

// Takes away only the selected look; the content stays visible and current_ is kept, so the next
// selectIndex still leaves this tab properly.
void TabBar2::setNoClick() {
    if (!current_) return;
    auto& t = singleTabGroup[std::size_t(*current_ - 1)];
    t.default_->isVisible = true;
    t.over->isVisible = false;
}

void TabBar2::removeTab(int index) {
    if (index < 1 || index > int(singleTabGroup.size())) return;
    // Closes the gap from the end backwards, so each tab reads its neighbour's place before that
    // neighbour moves. Removing tab 2 of 4 first moves tab 4 to the place of tab 3, then tab 3 to
    // the place of tab 2.
    for (int k = int(singleTabGroup.size()); k > index; --k) {
        auto& later = singleTabGroup[std::size_t(k - 1)];
        later.place = singleTabGroup[std::size_t(k - 2)].place;
        later.group->x = later.place.x, later.group->y = later.place.y;
        later.default_->index -= 1;
    }
    auto& gone = singleTabGroup[std::size_t(index - 1)];
    // The content was inserted into the bar and not into the tab's group, so it has to be removed
    // separately.
    gone.contentGroup.remove();
    gone.group.remove();
    singleTabGroup.erase(singleTabGroup.begin() + (index - 1));
    // The current index names a place in the bar: it follows its tab, and names none once that tab is gone.
    if (current_ && *current_ == index)
        current_.reset();
    else if (current_ && *current_ > index)
        *current_ -= 1;
}

void TabBar2::showRedPoint1(const std::map<int, int>& counts) {
    for (const auto& [i, n] : counts)
        if (i >= 1 && i <= int(singleTabGroup.size())) singleTabGroup[std::size_t(i - 1)].redPoint->isVisible = n > 0;
}

}  // namespace ost::toolkit::myWidget
