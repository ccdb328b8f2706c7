/*
 * Shows a filter strip that opens a panel of toggle buttons below or above itself and reports the
 * choice when the panel closes. `toggle` decides by `spreadG`, which is set only while the panel
 * is open. Each button tap edits `selection_`, marks it changed and goes through `update`, which
 * rewrites the label and rebuilds the buttons. Selected options are kept as 1-based positions in
 * `btnCfg`, in the order they were tapped. The listener hears nothing until `close`, and then only
 * if a button was tapped.
 */
#include "toolkit/widgets/filterBoardWgt.hpp"

#include <algorithm>

#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::filterBoardWgt {

using platform::Group;
using platform::Ref;

namespace {
constexpr std::string_view kArrowEffect = "arrowEffect";
constexpr double kLabelInset = 24, kArrowInset = 30, kLabelWidth = 650;
// The list height is the rows times the pitch plus the extra: 4 options give 4 * 65 + 60 = 320. A
// button of 52 leaves a gap of 13 between rows.
constexpr double kRowPitch = 65, kListExtra = 60, kButtonWidth = 704, kButtonHeight = 52;
// Distance from the panel's top edge to the first row. With 4 rows the buttons span 3 * 65 + 52 =
// 247, so opening downwards leaves 55 above and 18 below, and upwards 20 above and 53 below: the
// wide margin is on the strip's side.
constexpr double kFirstRowDown = 55, kFirstRowUp = 20;
constexpr double kBlinkInMs = 1000, kBlinkPauseMs = 1000, kBlinkOutMs = 500, kSecondArrowMs = 500;
}  // namespace

namespace {
struct Style {
    std::string_view name;
    double arrowRotation;
};
/// The board's looks; a style that is not listed lays the board out downwards.
constexpr Style commonStyle[] = {{"DOWN", 0}, {"UP", 180}};
}  // namespace

FilterBoardOptions getParams(FilterBoardOptions o) {
    // Starts from the first entry, so an unlisted style gets rotation 0. A rotation given by the
    // caller is kept, and `build` and `open` rely on the field being filled here.
    double rotation = commonStyle[0].arrowRotation;
    for (const auto& s : commonStyle)
        if (s.name == o.style) rotation = s.arrowRotation;
    if (!o.arrowRotation) o.arrowRotation = rotation;
    return o;
}

Ref<FilterBoard> newFilterBoard(FilterBoardOptions options) {
    // Reads the parent before the options are moved away on the next statement. Without a parent
    // the board goes on the stage.
    auto board = platform::create<FilterBoard>(options.parent ? platform::Parent(options.parent)
                                                              : platform::Parent(ui().stage()));
    board->build(getParams(std::move(options)));
    return board;
}

void FilterBoard::build(FilterBoardOptions o) {
    Ui& u = ui();
    name = "filterBoard";
    o_ = std::move(o);
    auto bar = myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image28.png",
                                                  .cornerWidth = 20,
                                                  .cornerHeight = 20,
                                                  .width = u.SCREEN_W(),
                                                  .height = kStripHeight},
                                                 platform::Parent(*this));
    bar->x = u.HALF_W();
    strip = bar;
    // The line is on the strip edge away from the opening side: the top edge for DOWN, the bottom
    // edge for UP. The panel starts from this line and so also spans the strip's own height.
    lineY_ = up() ? kStripHeight / 2 : -kStripHeight / 2;
    // Mirrors the strip's picture vertically for a board that opens upwards.
    if (up()) bar->yScale = -1;
    auto line = platform::create<platform::Image>(*this, "assets/unpack/other/line/line12.png", Size{730, 1});
    line->x = u.HALF_W(), line->y = lineY_;
    label = txtWgt::newText({.parent = Ref<Group>(std::static_pointer_cast<Group>(shared_from_this())),
                             .text = u.langFile("Public_Filter"),
                             .x = kLabelInset,
                             .fontSize = 28,
                             .anchorX = 0,
                             .color = 110});
    buildArrow(u.SCREEN_W() - kArrowInset);
    // Needs a shared pointer that already owns the board, so this can't run in the constructor.
    auto self = Ref<FilterBoard>(std::static_pointer_cast<FilterBoard>(shared_from_this()));
    common::touchDelegate({.target = bar, .onRelease = [self](const platform::TouchEvent&) { self->toggle(); }});
}

void FilterBoard::buildArrow(double x) {
    arrow = platform::create<Group>(*this);
    arrow->x = x;
    arrow->rotation = *o_.arrowRotation;
    // Two identical marks 15 apart, both starting invisible; `blink` brings them in one after the
    // other.
    for (double y : {0.0, 15.0}) {
        auto mark = platform::create<platform::Image>(arrow, "assets/unpack/other/arrow/13.png");
        common::setNewFontColorId(*mark, 318);
        mark->y = y, mark->yScale = 1.3, mark->rotation = 90, mark->alpha = 0;
    }
    // Done once both marks are inserted, so the centre is that of the pair and the arrow turns in
    // place when the board opens.
    common::setAnchor(*arrow, 0.5, 0.5, true);
    blink(Ref<platform::Object>(arrow->children()[0]));
    auto second = Ref<platform::Object>(arrow->children()[1]);
    // The second mark starts half a second late and, as both cycles last equally long, keeps
    // trailing the first.
    ui().scheduler().timer(kSecondArrowMs, [this, second] { blink(second); }, {.owner = arrow->owner()});
}

/// Fades in, waits, fades out, for as long as the arrow exists.
void FilterBoard::blink(const Ref<platform::Object>& mark) {
    auto& s = ui().scheduler();
    // An empty handle means stop. The cancel goes by tag, which both marks share, so it is not
    // limited to one of them.
    if (!mark) {
        s.cancelTagged(kArrowEffect);
        return;
    }
    auto self = Ref<FilterBoard>(std::static_pointer_cast<FilterBoard>(shared_from_this()));
    // One cycle is 1000 ms in, 1000 ms of waiting and 500 ms out, 2500 ms in all; the last
    // completion starts the next one.
    s.to(mark, {.alpha = 1, .time = kBlinkInMs, .tag = std::string(kArrowEffect), .onComplete = [self, mark] {
                    ui().scheduler().to(mark, {.alpha = 0,
                                               .delay = kBlinkPauseMs,
                                               .time = kBlinkOutMs,
                                               .tag = std::string(kArrowEffect),
                                               .onComplete = [self, mark] {
                                                   if (self) self->blink(mark);
                                               }});
                }});
}

void FilterBoard::toggle() {
    if (spreadG)
        close();
    else
        open();
}

void FilterBoard::open() {
    Ui& u = ui();
    // Half a turn from the resting angle: 0 becomes 180 for DOWN, 180 becomes 360 for UP. `close`
    // restores the resting angle.
    arrow->rotation = *o_.arrowRotation + 180;
    spreadG = platform::create<Group>(u.stage());
    // Inserted at a low index instead of appended, so the label and the arrow, created later in
    // `build`, stay in front of the panel.
    insert(1, spreadG.lock());
    auto self = Ref<FilterBoard>(std::static_pointer_cast<FilterBoard>(shared_from_this()));
    // A nearly invisible layer, moved half a screen towards the opening side, that closes the
    // panel on a tap outside it. It is created first, so the panel and the buttons lie above it.
    myUi::createMaskLayer({.y = up() ? -u.HALF_H() : u.HALF_H(),
                           .alpha = 0.01,
                           .parent = platform::Parent(spreadG),
                           .maskListener = [self] { self->toggle(); }});
    const double h = double(o_.btnCfg.size()) * kRowPitch + kListExtra;
    auto back = platform::create<platform::Rectangle>(spreadG, u.SCREEN_W(), h);
    back->setFillColor({0, 0, 0, 0.8f});
    back->x = u.HALF_W();
    back->y = up() ? lineY_ - h / 2 : lineY_ + h / 2;  // hanging from the line, or standing on it
    // Both handlers report the event as handled, so a touch between the buttons does not reach the
    // mask and close the panel.
    back->addTouch([](const platform::TouchEvent&) { return true; });
    back->addTap([](const platform::TapEvent&) { return true; });
    btnGroup2 = platform::create<Group>(spreadG);
    btnGroup2->x = back->x;
    // `back->y` is the panel's centre, so half the height is taken off to count from its top edge.
    btnGroup2->y = back->y - h / 2 + (up() ? kFirstRowUp : kFirstRowDown);
    updateBtnGroup();
}

void FilterBoard::close() {
    spreadG.remove();
    // `toggle` tests this handle, so it has to be empty before the next tap.
    spreadG = {};
    arrow->rotation = *o_.arrowRotation;
    // The flag records taps, not a difference: selecting an option and deselecting it again still
    // calls the listener.
    if (!changed_) return;
    // Cleared before the call, so a listener that opens and closes the board again does not cause
    // a second report.
    changed_ = false;
    if (o_.filterLitener) o_.filterLitener(selection_);
}

void FilterBoard::updateBtnGroup() {
    // No button group exists until the board is first opened.
    if (!btnGroup2) return;
    // The old buttons are removed first, since their colours are chosen at creation; a changed
    // selection is shown by building new ones.
    for (auto& b : buttons) b.remove();
    buttons.clear();
    auto self = Ref<FilterBoard>(std::static_pointer_cast<FilterBoard>(shared_from_this()));
    for (int i = 1; i <= int(o_.btnCfg.size()); ++i) {
        const bool chosen = std::find(selection_.begin(), selection_.end(), i) != selection_.end();
        auto face = myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/base1.png",
                                                       .cornerWidth = 15,
                                                       .cornerHeight = 15,
                                                       .width = kButtonWidth,
                                                       .height = kButtonHeight});
        common::setFillColor(*face, chosen ? 320 : 207);
        auto b = myWidget::newButton({.parent = btnGroup2,
                                      .default_ = face,
                                      .anchorY = 0,
                                      .y = (i - 1) * kRowPitch,
                                      .actionScale = 0.97,
                                      .text = o_.btnCfg[std::size_t(i - 1)].text,
                                      .fontSize = 30,
                                      .textColor = chosen ? 1001 : 1012,
                                      .onRelease = [self, i] {
                                          // Toggles the option. A newly chosen one goes to the
                                          // end, so tapping 3 and then 1 gives {3, 1}, the order
                                          // the label and the listener see.
                                          auto& sel = self->selection_;
                                          auto it = std::find(sel.begin(), sel.end(), i);
                                          if (it != sel.end())
                                              sel.erase(it);
                                          else
                                              sel.push_back(i);
                                          self->changed_ = true;
                                          self->update();
                                      }});
        buttons.push_back(b);
    }
}

std::string FilterBoard::labelText() const {
    if (selection_.empty()) return ui().langFile("Public_Filter");
    const std::string lang = ui().langCode();
    // A full-width comma for both Chinese codes, a space for Thai, a plain comma for the rest.
    const std::string sep = lang == "zh-cn" || lang == "zh-tw" ? "，" : lang == "th" ? " " : ",";
    std::string out;
    for (int i : selection_) {
        if (!out.empty()) out += sep;
        // Selection entries count from 1, the configuration from 0.
        out += o_.btnCfg[std::size_t(i - 1)].text;
    }
    return out;
}

void FilterBoard::update() {
    label->setText(labelText());
    // Set back to 28 before the fit to 650, so each label is fitted from the same starting size
    // and not from the previous result.
    label->setSize(28);
    label->setAdapt({.width = kLabelWidth});
    updateBtnGroup();
}

}  // namespace ost::toolkit::filterBoardWgt
