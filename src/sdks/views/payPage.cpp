/*
 * Builds the payment page as one group on the stage and wires the ways out of it. `open` takes
 * down an earlier page, lays a cover, the header, the product panel and the row of methods at
 * fixed heights across the stage's width, then keeps the group and the model's give-up callback.
 * The back mark and the back key both lead to `askGiveUp`, which closes the page only once its
 * question is answered so. Choosing a method just calls the model's callback and leaves the page
 * open; the owner ends it with `close`.
 */
#include "sdks/views/payPage.hpp"

#include "base/numbers.hpp"
#include "platform/controls/button.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"

namespace ost::sdks {

using namespace platform;

namespace {

constexpr Color kPageFill = Color::rgb255(244, 244, 244);
constexpr Color kPanelFill = Color::rgb255(255, 255, 255);
constexpr Color kLineColour = Color::rgb255(214, 214, 214);
constexpr Color kInk = Color::rgb255(51, 51, 51);
constexpr Color kHighlight = Color::rgb255(230, 67, 47);
constexpr Color kPressed{0, 0, 0, 0.12f};
constexpr Color kClear{0, 0, 0, 0};

constexpr double kHeaderHeight = 96;
constexpr double kTitleSize = 36;
constexpr double kBackMarkSize = 32, kBackMarkStroke = 4;
constexpr double kBackMarkX = 40;
constexpr double kMargin = 30;
// The panel starts one margin under the header (96 + 30 = 126) and ends at 296; the hint at 346
// stands between that and the methods' panel at 386.
constexpr double kProductPanelTop = 126, kProductPanelHeight = 170;
constexpr double kLabelSize = 30;
constexpr double kProductRowY = 170, kAmountRowY = 250;
constexpr double kValueX = 200;
constexpr double kHintY = 346, kHintSize = 28;
constexpr double kMethodPanelTop = 386, kMethodPanelHeight = 200;
constexpr Size kMethodImage{78, 78};
constexpr double kMethodImageY = 450, kMethodNameY = 530, kMethodNameSize = 26;

/// A text starting at `at` in reading order (its left end, or its right end right to left), or centred on it.
Ref<Text> text(Parent parent, const PageSide& side, const std::string& s, double size, Vec2 at, Color colour,
               bool centred = false) {
    auto t = create<Text>(parent, TextOptions{.text = s, .size = size, .align = TextAlign::Center});
    t->x = side.x(at.x), t->y = at.y;
    // The anchor turns with the side: on a page 750 wide, x 30 becomes 720 right to left, and the
    // text must then end there instead of starting there.
    if (!centred) t->anchorX = side.rtl ? 1 : 0;
    t->setFillColor(colour);
    return t;
}

// Shapes are placed by their centre, so a top of 126 with a height of 170 gives y 211.
Ref<Rectangle> band(Parent parent, double width, double top, double height, Color fill) {
    auto r = create<Rectangle>(parent, width, height);
    r->x = width / 2, r->y = top + height / 2;
    r->setFillColor(fill);
    return r;
}

}  // namespace

std::string priceText(std::string form, double amount) {
    static constexpr std::string_view kSlot = "{amount}";
    const auto at = form.find(kSlot);
    // A form without the slot gets the number in front of it, so "元" still reads as a price. The
    // test must come first, as `replace` throws on `npos`.
    if (at == std::string::npos) return formatNumber(amount) + form;
    return form.replace(at, kSlot.size(), formatNumber(amount));
}

void PayPageView::open(PayPage model) {
    // The old group has to leave the stage before `page_` is overwritten below, or this class
    // would have no handle left to remove it with.
    close();
    const ViewEnv& env = host_.env;
    const double W = env.width(), H = env.height();
    auto page = create<Group>(env.stage);
    page->name = "sdkPayPage";
    auto cover = create<Rectangle>(page, W, H);
    cover->x = W / 2, cover->y = H / 2;
    cover->setFillColor(kPageFill);
    cover->isHitTestable = true;
    cover->addTouch([](const TouchEvent&) { return true; });
    cover->addTap([](const TapEvent&) { return true; });

    // Laid out in reading order rather than flipped, so that the methods' pictures show as drawn.
    const PageSide side{W, host_.mirrored()};
    addHeader(*page, side);
    band(page, W, kProductPanelTop, kProductPanelHeight, kPanelFill);
    text(page, side, host_.text("payProduct"), kLabelSize, {kMargin, kProductRowY}, kInk);
    text(page, side, model.productName, kLabelSize, {kValueX, kProductRowY}, kInk);
    text(page, side, host_.text("payAmount"), kLabelSize, {kMargin, kAmountRowY}, kInk);
    text(page, side, priceText(host_.text("payPrice"), model.amount), kLabelSize, {kValueX, kAmountRowY}, kHighlight);
    text(page, side, host_.text("payChoose"), kHintSize, {kMargin, kHintY}, kInk);
    addMethods(*page, model, side);
    gaveUp_ = std::move(model.gaveUp);
    onBackKey(env, *page, [this] { askGiveUp(); });
    page_ = page;
}

void PayPageView::addHeader(Group& page, const PageSide& side) {
    const double W = host_.env.width();
    band(page, W, 0, kHeaderHeight, kPanelFill);
    band(page, W, kHeaderHeight, 2, kLineColour);
    // The button is wider than the mark to make it easy to hit: 96 across and centred on 40, it
    // reaches from -8 to 88.
    auto back = create<Button>(page, ButtonOptions{.fillColor = {kClear, kPressed},
                                                   .size = Size{kHeaderHeight, kHeaderHeight},
                                                   .onRelease = [this](const ButtonEvent&) { askGiveUp(); }});
    back->name = "sdkPayBack";
    back->x = side.x(kBackMarkX), back->y = kHeaderHeight / 2;
    // The mark "<" is drawn, not written: a written one follows the text's own direction, while the drawn one
    // mirrors with its button, so that it points back towards the side it stands on in either reading order.
    const double h = kBackMarkSize / 2;
    // With h = 16 the stroke runs (8, -16), (-8, 0), (8, 16) about the button's centre: a "<" 16
    // wide and 32 high.
    auto mark = create<Line>(*back, Vec2{h / 2, -h}, Vec2{-h / 2, 0});
    mark->append({h / 2, h});
    mark->strokeWidth = kBackMarkStroke;
    mark->setStrokeColor(kInk);
    mark->name = "sdkPayBackMark";
    if (side.rtl) back->xScale = -1;
    text(page, side, host_.text("payCentre"), kTitleSize, {W / 2, kHeaderHeight / 2}, kInk, true);
}

void PayPageView::addMethods(Group& page, const PayPage& model, const PageSide& side) {
    const double W = host_.env.width();
    band(page, W, kMethodPanelTop, kMethodPanelHeight, kPanelFill);
    // With no methods the panel stays blank, and the cell width is not divided by zero.
    if (model.methods.empty()) return;
    const double cell = W / double(model.methods.size());
    for (std::size_t i = 0; i < model.methods.size(); ++i) {
        const auto& method = model.methods[i];
        // Three methods on a width of 750 get cells of 250 with centres 125, 375 and 625; right to
        // left the first stands at 625.
        const double cx = side.x(cell * (double(i) + 0.5));
        auto picture = create<Image>(page, method.image, kMethodImage);
        picture->x = cx, picture->y = kMethodImageY;
        // The language's own name for the method's id wins; the model's name serves when there is
        // none.
        const auto named = host_.text("payMethods", std::to_string(method.id));
        // `cx` is mirrored already, so the side passed here is a plain left-to-right one. Passing
        // `side` would mirror it back and put the name under another method's picture.
        text(page, {W, false}, named.empty() ? method.name : named, kMethodNameSize, {cx, kMethodNameY}, kInk, true);
        // Made after the picture and the name so that it lies over both and the whole cell takes
        // the press. It keeps its own copies of the callback and the id because the model ends
        // with `open`; `chosen` is called untested, so it must be set.
        auto button = create<Button>(
            page,
            ButtonOptions{.fillColor = {kClear, kPressed},
                          .size = Size{cell, kMethodPanelHeight},
                          .onRelease = [chosen = model.chosen, id = method.id](const ButtonEvent&) { chosen(id); }});
        button->name = "sdkPayMethod" + std::to_string(method.id);
        button->x = cx, button->y = kMethodPanelTop + kMethodPanelHeight / 2;
    }
}

void PayPageView::askGiveUp() {
    // One question at a time: the tooltip refuses a second while the first is open.
    tooltip_.showAlert("pay", [this] {
        // The copy is taken and the page closed before the callback runs, because the callback may
        // open a new page: that would replace `gaveUp_` while it runs, and a later `close` would
        // take the new page down.
        const auto gaveUp = gaveUp_;
        close();
        if (gaveUp) gaveUp();
    });
}

// Does not call `gaveUp_`, so closing from outside is silent. It also runs on an empty handle, as
// the first `open` calls it before there is a page.
void PayPageView::close() {
    page_.remove();
    page_.reset();
}

}  // namespace ost::sdks
