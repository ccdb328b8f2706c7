/*
 * Builds a row of tabs in a horizontal scroll view, in two layers: the tab bar, which takes the
 * selection, and above it a group of faces drawn by the caller's tabRender. A selection in the bar
 * arrives in select, which passes it to the caller's callbacks. Tabs count from 1 while the
 * `tabRender` vector counts from 0, so the face of tab i is at i - 1. Adding or removing a tab has
 * to change the bar, the faces and tabNum together.
 */
#include "gameUI/parts/slideTab.hpp"

#include "platform/display/shapes.hpp"
#include "toolkit/ui/platformWrappers.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Object;
using platform::Ref;

namespace {
constexpr double kShadeWidth = 30;
}

void SlideTab::build(SlideTabOptions options) {
    o_ = std::move(options);
    tabNum = o_.tabNum;
    const double width = o_.scrollWidth.value_or(toolkit::ui().SCREEN_W());
    // A row with fewer tabs than showNum gets no extra space at its right end.
    const double padding = tabNum < o_.showNum ? 0 : o_.rightPadding.value_or(o_.tabX);
    scrollView = platform::create<platform::ScrollView>(*this, platform::ScrollViewOptions{
                                                                   .width = width,
                                                                   .height = o_.scrollHeight,
                                                                   .rightPadding = padding,
                                                                   .horizontalScrollDisabled = o_.horDisabled,
                                                                   .verticalScrollDisabled = true,
                                                                   .hideBackground = true,
                                                                   .hideScrollBar = true,
                                                               });
    toolkit::common::reDefineTouchOfScrollView(*scrollView);
    auto bar = toolkit::myWidget::newTab2({
        .label = std::vector<std::string>(std::size_t(tabNum)),
        .defaultScale = o_.defaultScale,
        .x = o_.tabX,
        .y = o_.tabY,
        .defaultTabImage = {o_.defaultTabImg},
        .overTabImage = o_.overTabImage,
        .overTabBuilder = o_.overTabBuilder,
        .defaultShow = true,
        .defaultShowFront = o_.defaultShowFront,
        .tabXDistance = o_.tabXDistance,
        .defaultTab = o_.defaultTab,
        .selectFunc =
            [this](int i) {
                select(i);
                // The bar expects an object for the selected tab; the content is the callbacks'
                // concern, so it gets an empty group.
                return Ref<Object>(platform::create<platform::Group>(platform::Parent(stage())));
            },
        .scrollView = scrollView,
    });
    scrollView->insert(bar.lock());
    bar->x = o_.tabX, bar->y = o_.tabY;  // the bar stands at the first tab's place; its tabs follow at the pitch
    tabAvataList = bar;
    faces_ = platform::create<platform::Group>(platform::Parent(stage()));
    scrollView->insert(faces_.lock());
    for (int i = 1; i <= tabNum; ++i) tabRender.push_back(renderFace(i));
    if (o_.isShadow) addShades(width);
}

// Returns the handle even when the caller drew nothing, so that the vector keeps one entry for
// each tab and the later positions still match.
Ref<Object> SlideTab::renderFace(int i) {
    auto face = o_.tabRender(i);
    if (auto p = face.lock()) {
        faces_->insert(p);
        p->x = slotX(i), p->y = 0;
    }
    return face;
}

// tabIndex is set first, so both callbacks already read the new tab; tabUpdate runs before
// tabListener.
void SlideTab::select(int i) {
    tabIndex = i;
    const auto keep = shared_from_this();  // the caller may remove the row
    if (o_.tabUpdate) o_.tabUpdate(i);
    if (o_.tabListener) o_.tabListener(i, *this);
}

// The shades go into the row itself and not into the scroll view, so they stay at the edges while
// the tabs move beneath them. Each is black at the outer edge and clear towards the middle.
void SlideTab::addShades(double width) {
    const Color black{0, 0, 0, 1}, clear{0, 0, 0, 0};
    auto left = platform::create<platform::Rectangle>(*this, kShadeWidth, o_.shadowHeight);
    left->anchorX = 0, left->anchorY = 0;
    left->x = 0, left->y = o_.shadow_dtY;
    left->setFillGradient(black, clear, {0, 0.5}, {1, 0.5});
    auto right = platform::create<platform::Rectangle>(*this, kShadeWidth, o_.shadowHeight);
    right->anchorX = 1, right->anchorY = 0;
    right->x = width, right->y = o_.shadow_dtY;
    right->setFillGradient(clear, black, {0, 0.5}, {1, 0.5});
}

// Redraws one face at its place. A number out of range or a tab without a face is ignored.
void SlideTab::updateTab(int i) {
    if (i < 1 || i > int(tabRender.size()) || !tabRender[std::size_t(i - 1)]) return;
    tabRender[std::size_t(i - 1)].remove();
    tabRender[std::size_t(i - 1)] = renderFace(i);
}

void SlideTab::removeTab(int i) {
    if (i < 1 || i > int(tabRender.size())) return;
    tabRender[std::size_t(i - 1)].remove();
    // Later faces move one place left before the erase, while the old numbers still hold: removing
    // tab 2 of 4 puts faces 3 and 4 at slots 2 and 3.
    for (int k = i + 1; k <= int(tabRender.size()); ++k)
        if (auto* face = tabRender[std::size_t(k - 1)].get()) face->x = slotX(k - 1);
    tabRender.erase(tabRender.begin() + (i - 1));
    tabNum -= 1;
    tabAvataList->removeTab(i);
}

void SlideTab::addTab() {
    // Counted up first, because the bar and renderFace both take the new tab's number.
    tabNum += 1;
    tabAvataList->addTab(tabNum);
    tabRender.push_back(renderFace(tabNum));
}

void SlideTab::setNoClick() { tabAvataList->setNoClick(); }

Ref<SlideTab> createSlideTab(SlideTabOptions options) {
    // build runs on the finished object, since shared_from_this, which select uses, needs an owner
    // to exist already.
    auto g = platform::create<SlideTab>(platform::Parent(toolkit::ui().stage()));
    g->build(std::move(options));
    return g;
}

}  // namespace ost::gameUI::gameUi
