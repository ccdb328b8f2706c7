/*
 * Hangs a scroll window below the main button and slides the list group inside it: y 0 is open, a
 * negative y moves the list up out of the window. The main button, the items and the tap mask all
 * go through showOrHide, which flips hidden_ at once and lets the mask and changeListener follow
 * when the slide ends. An item first passes its index to updataBtnText. Indices are 1-based
 * throughout, and strs and items pair by position.
 */
#include "toolkit/widgets/pullDownButton.hpp"

#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::myWidget {

using platform::Group;
using platform::Ref;

namespace {
constexpr double kCorner = 12, kListCorner = 15;
constexpr double kArrowInset = 10, kArrowTurnMs = 200;
constexpr std::string_view kMark = "assets/unpack/other/other7.png";

Ref<platform::Object> plate(const std::string& path, double w, double h) {
    return myUi::createRegularNinePatchImage(
        {.imgPath = path, .cornerWidth = kCorner, .cornerHeight = kCorner, .width = w, .height = h});
}
}  // namespace

Ref<PullDownButton> pullDownButton(PullDownOptions options) {
    auto p = platform::create<PullDownButton>(options.parent ? platform::Parent(options.parent)
                                                             : platform::Parent(ui().stage()));
    // Kept out of the constructor because build calls shared_from_this, which needs an object that
    // is already owned.
    p->build(std::move(options));
    return p;
}

void PullDownButton::build(PullDownOptions o) {
    name = "pullDownButton";
    o_ = std::move(o);
    auto self = Ref<PullDownButton>(std::static_pointer_cast<PullDownButton>(shared_from_this()));
    mask_ = myUi::createMaskLayer(
        {.alpha = 0.01, .parent = platform::Parent(*this), .maskListener = [self] { self->showOrHide(); }});
    mask_->isVisible = false;
    btn_group = platform::create<Group>(*this);
    mainButton = newButton({.parent = btn_group,
                            .default_ = plate(o_.btn_default, o_.width, o_.height),
                            .over = plate(o_.btn_over, o_.width, o_.height),
                            .defaultShow = true,
                            .text = o_.btn_str.value_or(o_.strs.empty() ? std::string() : o_.strs.front()),
                            .fontSize = o_.fontSize,
                            .textColor = o_.btn_color,
                            .offsetX = o_.offsetX,
                            .offsetY = o_.offsetY,
                            .onRelease = [self] { self->showOrHide(); }});
    if (!o_.notArrows) {
        arrows_img = platform::create<platform::Image>(btn_group, o_.arrows);
        // Puts the arrow's right edge 10 inside the button's: for width 310 and an arrow 30 wide,
        // x is 130 and the edge 145 of 155.
        arrows_img->x = (o_.width - arrows_img->width()) / 2 - kArrowInset;
    }
    const double lw = o_.list_width.value_or(o_.width), lh = o_.list_height.value_or(listHeight());
    window =
        platform::create<platform::ScrollView>(btn_group, platform::ScrollViewOptions{.left = -lw / 2,
                                                                                      .top = o_.height / 2,
                                                                                      .width = lw,
                                                                                      .height = lh,
                                                                                      .horizontalScrollDisabled = true,
                                                                                      .hideBackground = true,
                                                                                      .hideScrollBar = true});
    listGroup = platform::create<Group>(window->content());
    // The items are centred on the group's x, so the group stands at half the window's width.
    listGroup->x = lw / 2;
    listBg_ = myUi::createRegularNinePatchImage({.imgPath = o_.list_bg_image,
                                                 .cornerWidth = kListCorner,
                                                 .cornerHeight = kListCorner,
                                                 .width = lw,
                                                 .height = lh - 2},
                                                platform::Parent(listGroup));
    for (int i = 1; i <= int(o_.strs.size()); ++i) makeItem(i);
    layoutItems();
    listGroup->y = -lh;
    btn_group->x = o_.btnX, btn_group->y = o_.btnY;
    // showOrHide flips this first, so the default false ends closed and true ends open. That first
    // slide reports to changeListener too, without a tap.
    hidden_ = o_.visiableFlag;
    showOrHide();
    setBtnRed();
}

// Appends item i, so calls must come in index order with strs[i - 1] already filled.
void PullDownButton::makeItem(int i) {
    auto self = Ref<PullDownButton>(std::static_pointer_cast<PullDownButton>(shared_from_this()));
    const double w = o_.sub_btn_width.value_or(o_.list_width.value_or(o_.width));
    auto item = newButton({.parent = listGroup,
                           .default_ = plate(o_.sub_btn_default, w, itemHeight()),
                           .over = plate(o_.sub_btn_over, w, itemHeight()),
                           .defaultShow = true,
                           .expand = std::string(kMark),
                           .text = o_.strs[std::size_t(i - 1)],
                           .fontSize = o_.sub_btn_fontSize.value_or(o_.fontSize),
                           .textColor = o_.sub_btn_color,
                           .offsetX = o_.offsetX,
                           .offsetY = o_.offsetY,
                           .onRelease = [self, i] {
                               // The listener runs before the list starts to close. The text is
                               // looked up at the tap, so changes by modifyItemTxt are seen.
                               self->updataBtnText(i);
                               self->showOrHide();
                           }});
    item->index = i;
    items.push_back(item);
}

/// Items from the top of the list group, which hangs from its top-left corner; separators on their bottom edges.
void PullDownButton::layoutItems() {
    const double lh = o_.list_height.value_or(listHeight());
    listBg_->y = lh / 2;
    // addItem lays out again, and the old separators would otherwise stay beside the new ones.
    for (auto& line : lines_) line.remove();
    lines_.clear();
    for (int i = 1; i <= int(items.size()); ++i) {
        auto& item = items[std::size_t(i - 1)];
        // Centres lie half a pitch in: with height 32 and no extra gap they are 16, 48, 80 and
        // 112, and the separators 32, 64 and 96.
        item->y = (itemHeight() + o_.increateY) * (i - 0.5);
        if (i < int(items.size())) {
            auto line = platform::create<platform::Image>(listGroup, o_.linePath);
            line->y = item->y + itemHeight() / 2;
            lines_.push_back(line);
        }
    }
}

void PullDownButton::showOrHide() {
    hidden_ = !hidden_;
    // Four items of a button height of 32 close at -128.
    const double target = hidden_ ? -o_.height * double(items.size()) : 0;
    // Covers the whole root for the length of the slide, so a second tap cannot flip hidden_
    // midway.
    auto blocker = myUi::createMaskLayer({.alpha = 0.01, .parent = platform::Parent(ui().root())});
    arrowsChange(hidden_);
    auto self = Ref<PullDownButton>(std::static_pointer_cast<PullDownButton>(shared_from_this()));
    // Serves completion and cancelling alike, since a cancelled slide would otherwise leave the
    // blocker over the screen. The blocker goes first, even when the button itself is gone;
    // changeListener comes last, once the mask matches the new state.
    auto end = [self, blocker] {
        blocker.remove();
        if (!self) return;
        self->mask_->isVisible = !self->hidden_;
        if (self->o_.changeListener) self->o_.changeListener(self->hidden_);
    };
    ui().scheduler().to(listGroup, {.y = target, .time = o_.time, .tag = o_.tag, .onComplete = end, .onCancel = end});
}

// An index outside strs changes nothing and is not reported. The label is set before the listener
// runs, so a listener may replace it; the list is neither opened nor closed here.
void PullDownButton::updataBtnText(int index) {
    if (index < 1 || index > int(o_.strs.size())) return;
    mainButton->setText(o_.strs[std::size_t(index - 1)]);
    if (o_.listener) o_.listener(index);
}

void PullDownButton::arrowsChange(bool hidden) {
    // There is no arrow when notArrows was set.
    if (arrows_img)
        ui().scheduler().to(arrows_img, {.rotation = hidden ? 0 : 180, .time = kArrowTurnMs, .tag = o_.tag});
}

void PullDownButton::setArrowsXY(double x, double y) {
    if (arrows_img) arrows_img->x = x, arrows_img->y = y;
}

void PullDownButton::setBtnTextXY(double x, double y) {
    if (mainButton->text) mainButton->text->x = x, mainButton->text->y = y;
}

void PullDownButton::setBtnRed(const std::vector<bool>& flags) {
    // Flags may be fewer than the items: {false, true} on four items marks only the second.
    for (int i = 1; i <= int(items.size()); ++i)
        items[std::size_t(i - 1)]->expand->isVisible = i <= int(flags.size()) && flags[std::size_t(i - 1)];
}

// The text goes in first because listHeight counts strs: a fifth item at height 32 gives 160. All
// marks are cleared, so callers must set their flags again afterwards.
void PullDownButton::addItem(const std::string& text) {
    o_.strs.push_back(text);
    const double lh = listHeight();
    if (auto bg = listBg_.as<myUi::NinePatch>()) bg->resetHeight(lh - 2);
    makeItem(int(o_.strs.size()));
    setBtnRed();
    // Must precede layoutItems, which centres the background by this value; it replaces any
    // list_height given in the options.
    o_.list_height = lh;
    layoutItems();
    // Moves without a slide, keeping a closed list fully above the window now that it is longer.
    listGroup->y = hidden_ ? -lh : 0;
}

// Expects one text per item, as items are neither added nor removed. The main button keeps its
// present text until the next choice.
void PullDownButton::modifyItemTxt(const std::vector<std::string>& texts) {
    o_.strs = texts;
    for (int i = 1; i <= int(items.size()) && i <= int(texts.size()); ++i)
        items[std::size_t(i - 1)]->setText(texts[std::size_t(i - 1)]);
}

}  // namespace ost::toolkit::myWidget
