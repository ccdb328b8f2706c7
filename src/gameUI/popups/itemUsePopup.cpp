/*
 * Builds the popups for using or buying items, together with a spending confirmation and a rank-up
 * notice. In the slider popup `setup` lays out the item lines, slider, button and bubble; each
 * slider change then reaches `update`, which stores `count_` and redraws what depends on it, and
 * `use` hands that count to the listener. `setSingleMode` and `setMulBuyMode` rearrange parts that
 * `setup` has made, so they come after it. The remaining popups are free functions whose state
 * lives in the captures of their button callbacks.
 */
#include "gameUI/popups/itemUsePopup.hpp"

#include <algorithm>
#include <initializer_list>

#include "frame/module.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/number.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/gameUiHooks.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/icons/itemImageValues.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kTitleRoom = 30, kMulBuyRoom = 140, kMulBuyRaise = 110;
constexpr double kIconFromLeft = 120, kIconBelowTop = 110, kLinesFromIcon = 100;
constexpr double kSliderBelowDivider = 65, kSliderWidth = 290, kMulBuySliderWidth = 460;
constexpr double kBubbleAbove = 50, kSingleModeShift = 40;
constexpr double kLineGap = 4, kSmallestLineSize = 14;

std::string tr(std::string_view key) { return ui().langFile(key); }

// The names in `args` have to match the placeholders of the language text, as `have` and `need` do
// in `proportion`.
std::string fill(std::string_view key, frame::TextArgMap args) {
    return frame::sharpReplace(tr(key), frame::TextArgs(std::move(args)), ui().langCode());
}

std::string fill1(std::string_view key, const std::string& value) {
    return frame::sharpReplace(tr(key), frame::TextArg(value), ui().langCode());
}

// Takes finished strings, so the caller picks the number format: the bubble passes plain digits,
// the cost button passes results of `shownNumber`.
std::string proportion(const std::string& have, const std::string& need) {
    return fill("Public_Proportion_Type", {{"have", frame::TextArg(have)}, {"need", frame::TextArg(need)}});
}

// May return null for an unknown id; the callers here then show empty texts instead of failing.
const modules::ItemCfg* configOf(std::int64_t id) { return frame::mod<modules::ItemMod>().getItemCfg(id); }

/// A left-anchored line that shrinks from `size` until it fits two rows of `width`.
Ref<platform::Text> fittedLine(Group& parent, const std::string& text, double width, const toolkit::Colour& colour,
                               double size = 26) {
    auto t = toolkit::common::newText({.parent = Parent(parent), .text = text, .size = size, .width = width});
    toolkit::common::setNewFontColorId(*t, colour);
    t->setFontSize(toolkit::common::reduceFontSize(
        {.textObj = t.get(), .size = size, .limitWidth = width, .limitRow = 2, .reduceNum = 1}));
    frame::reverseUI::setTextAnchorX(*t, 0);  // starts at its x once a right-to-left screen is mirrored
    return t;
}

/// Stacks `lines` from `top` down, `gap` apart, shrinking them together until the stack ends above `bottom`, so
/// that two-row lines (or a script's taller ones) never run into each other or into what lies below.
void stackFrom(double top, std::initializer_list<platform::Text*> lines, double bottom, double gap) {
    // Counts a gap after the last line too, so a stack that fits ends at least one gap above
    // `bottom`. Three lines of 30 with a gap of 10 count as 120.
    const auto stackHeight = [&] {
        double h = 0;
        for (const auto* l : lines) h += l->height() + gap;
        return h;
    };
    // The height is measured anew on each pass because the font size changes it, and smaller text
    // may also wrap into fewer rows.
    while (top + stackHeight() > bottom) {
        bool shrunk = false;
        for (auto* l : lines)
            if (l->fontSize() > kSmallestLineSize) l->setFontSize(l->fontSize() - 1), shrunk = true;
        // Once no line is above 14 nothing can shrink further. Leaving here keeps the loop finite;
        // the stack may then still reach past `bottom`.
        if (!shrunk) break;
    }
    double y = top;
    for (auto* l : lines) {
        // From here on a line's y is its top edge, no longer its centre.
        l->anchorY = 0, l->y = y;
        y += l->height() + gap;
    }
}

/// Stacks `lines` under `above` (centred on its y), as `stackFrom` does.
void stackUnder(const platform::Text& above, std::initializer_list<platform::Text*> lines, double bottom) {
    // As `above` is centred on its y, half its height leads to its lower edge: a name at y -140
    // and 36 tall puts the first line at -140 + 18 + 4 = -118.
    stackFrom(above.y + above.height() / 2 + kLineGap, lines, bottom, kLineGap);
}

/// The icon of what a cost is paid with: the resource icons for gold, silver, food and soldiers.
std::string costIconPath(std::int64_t id) {
    switch (id) {
        case 1:
            // Item ids and resource picture numbers do not run in parallel: id 1 takes picture 4
            // and id 4 takes picture 1, while 2 and 3 keep their number.
            return resourceIconPath(4);
        case 4:
            return resourceIconPath(1);
        case 2:
        case 3:
            return resourceIconPath(id);
        default:
            return "assets/unpack/icon/props/icon/" + std::to_string(id) + ".png";
    }
}

// Knows only the four resources held by the role. For another id it gives 0, so a cost paid with
// an ordinary item must bring its own `Num` to `setMulBuyMode`.
std::int64_t roleAmount(std::int64_t id) {
    const auto& role = frame::mod<session::RoleMod>();
    switch (id) {
        case 1:
            return role.getRoleGold();
        case 2:
            return role.getRoleSilver();
        case 3:
            return role.getRoleFood();
        case 4:
            return role.getRoleSoldier();
        default:
            return 0;
    }
}

std::string shownNumber(std::int64_t n) { return frame::number::dealNumber(ui().client().dictionaries(), double(n)); }

}  // namespace

// ---- The slider popup

void ItemUsePopup::setup(ItemUsePopupOptions options) {
    o_ = std::move(options);
    auto& u = ui();
    // `limite_count` replaces the held number and is not combined with it: with 5 held and a limit
    // of 8 the slider runs to 8.
    max_ = o_.limite_count.value_or(o_.item.Num);
    count_ = 1;
    // The extra heights do not add up: in purchase mode a title brings no further 30, the box
    // grows by 140 in all.
    const double offset = o_.isMulBuy ? kMulBuyRoom : (o_.title ? kTitleRoom : 0);
    auto content = platform::create<Group>(u.stage());
    content_ = content;
    // Without a parent of its own the popup goes into the root group.
    build({.parent = o_.parent ? o_.parent : u.root(),
           .otherBoxOffY = o_.otherBoxOffY,
           .bottom_bg = {.width = o_.width, .height = o_.height + offset},
           .other_bg = content,
           .title = o_.title,
           .btnClose = o_.btnClose,
           .imgType = o_.imgType});
    addFrames();
    const double top = -(o_.height + offset) / 2;
    // For a height of 400 without title the top is -200, the icon row -90, the divider 10 and the
    // slider 70. A title makes the box 430 high, so the top is -215 and the icon row -75: the
    // content moves down by half of the added room.
    const double iconY = top + kIconBelowTop + offset;
    addItemLines(*content, iconY);
    double sliderY = iconY + kLinesFromIcon + kSliderBelowDivider - 5;
    // Raises the slider to make room for the text line, which `addSlider` places 50 below it.
    if (o_.text) sliderY -= 30;
    addSlider(*content, sliderY);
}

// Places icon, name, effect, source and divider relative to the icon row. The divider also serves
// as the lower limit when the lines must be stacked, so it is made before that check.
void ItemUsePopup::addItemLines(Group& content, double iconY) {
    const bool dark = o_.imgType && *o_.imgType == ImgType::popup;
    const toolkit::Colour nameColour = dark ? 1001 : 4, lineColour = dark ? 1001 : 34;
    const double left = -o_.width / 2;
    auto icon = getItemImage({.item = o_.item, .isShowNum = o_.isShowNum});
    content.insert(icon.lock());
    icon->x = left + kIconFromLeft, icon->y = iconY;
    // With `isScale` set the icon keeps the size it was made with.
    if (!o_.isScale) icon->xScale = icon->yScale = 0.9;
    moveable_.push_back(icon);
    const auto* cfg = configOf(o_.item.ItemId);
    const double textX = icon->x + 100;
    auto name = toolkit::common::newText(
        {.parent = Parent(content), .text = cfg ? cfg->Name : "", .size = 32, .font = {.bold = true}});
    toolkit::common::setNewFontColorId(*name, nameColour);
    frame::reverseUI::setTextAnchorX(*name, 0);
    name->x = textX, name->y = iconY - 50;
    auto effect = fittedLine(content, fill1("Public_Effect_With_Num", cfg ? cfg->Describe : ""), 470, lineColour);
    effect->x = textX, effect->y = iconY;
    auto source =
        fittedLine(content, fill1("UI_GameUi_ItemUsePopup_Txt_From", cfg ? cfg->Output : ""), 450, lineColour);
    source->x = textX, source->y = iconY + 50;
    auto divider = frame::newImage(Parent(content),
                                   dark ? "assets/unpack/other/line/line3.png" : "assets/unpack/other/line/line4.png");
    divider->setWidth(o_.width - 60);
    divider->y = iconY + kLinesFromIcon;
    // Effect and source are centred 50 apart. Up to a combined height of 96 their halves take at
    // most 48 of that, and the fixed places hold. An effect of 70 above a source of 35 makes 105,
    // so both are stacked under the name instead.
    if (effect->height() + source->height() > 2 * 50 - kLineGap)
        stackUnder(*name, {effect.get(), source.get()}, divider->y - divider->height() / 2 - kLineGap);
    // `setMulBuyMode` raises what is listed here. A further part added to this upper block must
    // join the list, or it would stay behind while its neighbours move.
    moveable_.insert(moveable_.end(), {name, effect, source, divider});
}

// Order matters: the text line takes its x from the slider, the bubble is placed by the slider's
// handle, and the closing `update` needs both slider and bubble.
void ItemUsePopup::addSlider(Group& content, double y) {
    auto& u = ui();
    // In purchase mode the slider has the row to itself, centred and 460 wide. Otherwise it is 290
    // wide and shifted left to leave space for the button.
    const double barWidth = o_.isMulBuy ? kMulBuySliderWidth : kSliderWidth;
    const auto self = selfOf(*this);
    slideBar =
        toolkit::common::createMySlider({.minNum = double(o_.minNum),
                                         .barType = "6",
                                         .barWidth = barWidth,
                                         .x = o_.isMulBuy ? 0.0 : -110.0,
                                         .y = y,
                                         .lowerLimit = o_.lowerLimit,
                                         .maxValue = double(max_),
                                         .updateUi = {[self](double value, double, toolkit::common::QuantitySlider*) {
                                             // The slider reports a double; the cast cuts off any
                                             // fraction, so the count is a whole number.
                                             if (auto* p = self.get()) p->update(std::int64_t(value));
                                         }}},
                                        Parent(content));
    moveable_.push_back(slideBar);
    // The x follows the box width: a width of 730 puts the button at 235.
    btnUse = toolkit::myWidget::newButton({.parent = content_,
                                           .default_ = toolkit::myWidget::kBtn2,
                                           .width = 192,
                                           .height = 66,
                                           .x = o_.width / 2 - 130,
                                           .y = y,
                                           .defaultScale = 0.86,
                                           .text = o_.btnText.value_or(u.langFile("Public_Use")),
                                           .fontSize = 25,
                                           .onRelease = [self] {
                                               if (auto* p = self.get()) p->use();
                                           }});
    if (o_.text) {
        auto line = colouredText(content, *o_.text, 24, 19);
        toolkit::common::adaptText({.textObj = line.get(), .size = 24, .width = 400});
        line->x = slideBar->x, line->y = y + 50;
        // Kept for `setSingleMode`, which rewrites and moves this line.
        text = line;
    }
    addBubble(content);
    // The bubble was created with an empty text; this first call gives it its number, width and
    // place.
    update(count_);
}

void ItemUsePopup::addBubble(Group& content) {
    auto group = platform::create<Group>(Parent(content));
    // Must remain the group's first child, because `update` takes the front child as the
    // background to resize.
    auto bg = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image9.png",
                                                          .cornerWidth = 10,
                                                          .cornerHeight = 10,
                                                          .width = 60,
                                                          .height = 40},
                                                         Parent(group));
    auto pointer = frame::newImage(Parent(group), "assets/unpack/other/triangle.png");
    // The background reaches down to 20. A triangle 12 tall is centred at 20 + 6 - 2 = 24, so it
    // overlaps the background by 2 and no seam shows.
    pointer->y = 20 + pointer->height() / 2 - 2;
    bubbleText = colouredText(*group, "", 24, 1);
    bubble = group;
    moveable_.push_back(group);
}

// The one place where the chosen count changes after `setup` has started it at 1. Slider, bubble
// and text are tested before use, so a call made before the bubble exists just stores the number.
void ItemUsePopup::update(std::int64_t n) {
    count_ = n;
    if (auto* t = bubbleText.get()) {
        t->setText(proportion(std::to_string(n), std::to_string(max_)));
        if (auto* group = bubble.get()) {
            // The background follows the text with 10 to spare on either side, since the digits
            // change in number while sliding.
            if (auto* bg = dynamic_cast<toolkit::myUi::NinePatch*>(group->children().front().get()))
                bg->resetWidth(t->width() + 20);
            if (auto* slider = slideBar.get()) {
                // The handle's x counts from the slider, so the slider's own x is added: -110 and
                // a handle at 60 put the bubble at -50.
                group->x = slider->x + slider->handlerGroup->x;
                // Derived from the slider's present y, so the bubble stays in place above it after
                // `setMulBuyMode` has raised both.
                group->y = slider->y - kBubbleAbove;
            }
        }
    }
    // Still false during `setup`, when price and owned amount have not been set.
    if (mulBuy_) refreshCost();
}

// Turns the popup into one for a single use. The slider is hidden, not removed, so `count_` keeps
// its value and `use` still passes it on. The new line appears only if the options contained
// `text`, since otherwise there is no text object to change.
void ItemUsePopup::setSingleMode(const std::string& line) {
    for (auto* o : {static_cast<platform::Object*>(slideBar.get()), static_cast<platform::Object*>(bubble.get())})
        if (o) o->isVisible = false;
    if (auto* t = text.get(); t && btnUse) {
        t->setText(line);
        t->y = btnUse->y;
        // Moves line and button left together, for instance from -110 and 235 to -150 and 195. The
        // shift is relative, so a second call would add to it.
        t->x -= kSingleModeShift;
        btnUse->x -= kSingleModeShift;
    }
}

// Turns the popup into a purchase with the total price shown. The upper parts move by a relative
// amount, so it should be called once per popup, with `isMulBuy` set in the options so that the
// box has the extra height.
void ItemUsePopup::setMulBuyMode(bool points, const CostItem& cost, std::int64_t unitPrice) {
    auto& u = ui();
    mulBuy_ = true, points_ = points, cost_ = cost, unitPrice_ = unitPrice;
    // Read once here: the owned amount shown does not follow later changes while the popup stands.
    // A given `Num` takes precedence over the role's own amount.
    owned_ = cost.Num ? *cost.Num : roleAmount(cost.ItemId);
    for (auto& o : moveable_)
        if (auto* obj = o.get()) obj->y -= kMulBuyRaise;
    if (auto* b = btnUse.get()) b->isVisible = false;
    // Read after the raise, because the new parts hang below the slider's new place. With a height
    // of 400 the slider goes from 140 to 30, the cost button to 115, or the points line to 85 and
    // its button to 150.
    const double sliderY = slideBar ? slideBar->y : 0;
    const auto self = selfOf(*this);
    const auto buy = [self] {
        if (auto* p = self.get()) p->use();
    };
    const bool dark = o_.imgType && *o_.imgType == ImgType::popup;
    toolkit::myWidget::ButtonOptions button{.parent = content_,
                                            .default_ = toolkit::myWidget::kBtn2,
                                            .width = points ? 192 : 268,
                                            .height = 68,
                                            .defaultScale = 0.86,
                                            .text = o_.btnText.value_or(u.langFile("Public_Use")),
                                            .fontSize = 25,
                                            .onRelease = buy};
    if (points) {
        pointsText = colouredText(*content_, "", 26, dark ? 1001 : 1004);
        pointsText->y = sliderY + 55;
        button.y = sliderY + 120;
    } else {
        button.y = sliderY + 85;
        auto icon = frame::newImage(Parent(*content_), costIconPath(cost.ItemId));
        icon->xScale = icon->yScale = o_.expandScale;
        button.expand = icon;
    }
    btnBuy = toolkit::myWidget::newButton(std::move(button));
    // Has to follow the creation of `btnBuy`, whose label it sets when the price is not in points.
    // There the amounts replace `btnText`, which thus remains visible only in points mode.
    refreshCost();
}

void ItemUsePopup::refreshCost() {
    // A count of 3 at a unit price of 250 needs 750. Points appear as plain numbers in their own
    // line, other costs go through `shownNumber` onto the button.
    const std::int64_t need = count_ * unitPrice_;
    if (points_) {
        if (auto* t = pointsText.get())
            t->setText(fill("GameUi_itemUsePopup_Integral",
                            {{"has", frame::TextArg(owned_)}, {"need", frame::TextArg(need)}}));
    } else if (auto* b = btnBuy.get()) {
        b->setText(proportion(shownNumber(owned_), shownNumber(need)));
    }
}

// Serves both the Use button and the buy button of purchase mode.
void ItemUsePopup::use() {
    // An item whose rank-up activity has just ended gets the notice once instead of the use; the popup stays.
    if (const auto& ended = gameUiHooks().rankUpActivityJustEnded)
        if (const auto name = ended(o_.item.ItemId)) {
            promptRankUpOver({.parent = ui().root(), .name = *name});
            return;
        }
    // Listener and count are copied because both are members of the popup that `removeSelf` takes
    // away. The listener therefore runs with the popup already gone and may open the next one.
    const auto listener = o_.listener;
    const auto chosen = count_;
    removeSelf();
    if (listener) listener(chosen);
}

// The popup is empty until `setup` has run; that step also inserts it into its parent.
Ref<ItemUsePopup> itemUsePopup(ItemUsePopupOptions options) {
    auto popup = platform::create<ItemUsePopup>(ui().stage());
    popup->setup(std::move(options));
    return popup;
}

// ---- The fixed-number popup

Ref<PopupBox> itemUsePopupFixNum(ItemUsePopupFixNumOptions o) {
    auto& u = ui();
    auto content = platform::create<Group>(u.stage());
    auto box = createPopupBoxBg({.otherBoxOffY = -30, .bottom_bg = {.width = 730, .height = 355}, .other_bg = content});
    // Each layer is sent to the back as it is made, so the table reads from top to bottom: picture
    // 149 ends above 150, and 151 lies lowest. This happens while `content` is otherwise empty,
    // and the icon and texts come later on top.
    const struct {
        int picture;
        double width, height;
    } layers[] = {{149, 718, 355}, {150, 718, 325}, {151, 730, 355}};
    for (const auto& l : layers) {
        auto layer =
            createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image" + std::to_string(l.picture) + ".png",
                                        .cornerWidth = 80,
                                        .cornerHeight = 80,
                                        .width = l.width,
                                        .height = l.height},
                                       Parent(content));
        layer->toBack();
    }
    auto icon = getItemImage({.item = o.item});
    content->insert(icon.lock());
    icon->x = -230, icon->y = -50;
    const auto* cfg = configOf(o.item.ItemId);
    auto name = toolkit::common::createText(content, cfg ? cfg->Name : "", -130, -90, 32, 4, 1);
    auto effect = fittedLine(*content, fill1("Public_Effect_With_Num", cfg ? cfg->Describe : ""), 440, 34);
    effect->x = -130, effect->y = -30;
    // `o` ends with this function, so the button callback carries its own copy of the listener and
    // a handle to the box.
    const Ref<PopupBox> self = box;
    auto button = getBuyBtn({.ItemId = o.itemPrice,
                             .buyNum = o.buyNum,
                             .listener =
                                 [self, listener = o.listener](const toolkit::myWidget::ButtonEvent&) {
                                     // Closes first and reports afterwards. If the box has already
                                     // gone, only the closing is skipped.
                                     if (auto* b = self.get()) b->onClose();
                                     if (listener) listener();
                                 },
                             .insideScale = 0.4});
    content->insert(button.lock());
    button->y = 100;
    (void)name;
    return box;
}

// ---- The bag item popup

Ref<Group> singleItemUsePopup(SingleItemUsePopupOptions o) {
    auto& u = ui();
    auto popup = platform::create<Group>(u.stage());
    popup->x = u.HALF_W(), popup->y = u.HALF_H();
    // Covers far more than the screen and is all but invisible. Its handler returns true, which
    // marks a touch as handled, so taps beside the popup do not reach the scene below. It is
    // created first so that the buttons, added later, lie above it and still receive their taps.
    auto blocker = platform::create<platform::Rectangle>(Parent(popup), u.SCREEN_W() * 4, u.SCREEN_H() * 4);
    blocker->alpha = 0.01;
    blocker->addTouch([](const platform::TouchEvent&) { return true; });
    const struct {
        int picture;
        double width, height, cornerWidth, cornerHeight;
    } layers[] = {{149, 690, 330, 18, 15}, {150, 670, 310, 80, 80}, {151, 700, 340, 90, 77}};
    // Nothing is sent to the back here, so the table reads from bottom to top: 149 lies lowest and
    // 151 highest, the reverse of the fixed-number popup.
    for (const auto& l : layers)
        createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image" + std::to_string(l.picture) + ".png",
                                    .cornerWidth = l.cornerWidth,
                                    .cornerHeight = l.cornerHeight,
                                    .width = l.width,
                                    .height = l.height},
                                   Parent(popup));
    const auto* held = frame::mod<modules::ItemMod>().getItemInfo(o.itemId);
    // An item the player does not hold has no record; one made from the id alone still lets the
    // icon be drawn.
    IconItem record = held ? IconItem(*held) : IconItem(modules::ItemRecord{.ItemId = o.itemId});
    auto icon = getItemImage({.item = record, .isShowNum = true});
    popup->insert(icon.lock());
    icon->x = -220, icon->y = -50;
    if (!o.isScale) icon->xScale = icon->yScale = 0.9;
    const auto* cfg = configOf(o.itemId);
    auto name = toolkit::common::newText(
        {.parent = Parent(popup), .text = cfg ? cfg->Name : "", .size = 28, .font = {.bold = true}});
    toolkit::common::setNewFontColorId(*name, 8);
    frame::reverseUI::setTextAnchorX(*name, 0);
    name->x = -120, name->y = -110;
    const std::string lines[] = {fill1("Public_Effect_With_Num", cfg ? cfg->Describe : ""),
                                 fill1("UI_GameUi_ItemUsePopup_Txt_From", cfg ? cfg->Output : "")};
    // The two lines sit at -60 and -10, each shrunk on its own to two rows of 420.
    for (int i = 0; i < 2; ++i) {
        auto t = fittedLine(*popup, lines[i], 420, 8, 22);
        t->x = -120, t->y = -60 + i * 50;
    }
    const Ref<Group> self = popup;
    auto button = getBuyBtn({.ItemId = o.itemId,
                             .buyNum = o.num,
                             .listener =
                                 [self, listener = o.listener](const toolkit::myWidget::ButtonEvent&) {
                                     // The popup goes before the listener is called. With no
                                     // slider there is no count to choose, so the value passed is
                                     // 1.
                                     self.remove();
                                     if (listener) listener(1);
                                 },
                             .addX = o.addX,
                             .insideScale = 0.5});
    popup->insert(button.lock());
    button->y = 100;
    // Closing this way calls no listener; with `BtnClose::none` the buy button is the only control
    // made here.
    if (o.btnClose != BtnClose::none) {
        auto face = getButtonImage({.action = std::string("close"), .color = FaceColor::red, .scale = 0.75});
        toolkit::myWidget::newButton({.parent = popup,
                                      .default_ = face,
                                      .x = 330,
                                      .y = -150,
                                      .bounds = toolkit::myWidget::Bounds{110.0, 110.0},
                                      .onRelease = [self] { self.remove(); }});
    }
    return popup;
}

// ---- The item box

Ref<UseItemBox> showUseItemBox(UseItemBoxOptions o) {
    auto& u = ui();
    auto content = platform::create<Group>(u.stage());
    auto box = platform::create<UseItemBox>(u.stage());
    box->build({.parent = o.parent,
                .bottom_bg = {.width = 728, .height = 400},
                .other_bg = content,
                .title = o.title,
                .imgType = ImgType::popup});
    box->addFrames();
    // Group and icon are kept on the box because the listener receives the box itself and can
    // reach them through it.
    box->gOther = content;
    // A configuration given by the caller wins over the item table. If neither has one, the name
    // is empty and the other two lines have nothing filled in.
    std::optional<modules::ItemCfg> cfg = o.tItemCfg;
    if (!cfg)
        if (const auto* known = configOf(o.item.ItemId)) cfg = *known;
    box->imgItem = getItemImage({.item = o.item, .isShowNum = true});
    content->insert(box->imgItem.lock());
    box->imgItem->x = -250, box->imgItem->y = -90;
    const std::pair<std::string, double> lines[] = {
        {cfg ? cfg->Name : "", 32},
        {fill1("DailyTaskScene_DailyTaskRewardDialog_ItemDescribe", cfg ? cfg->Describe : ""), 26},
        {fill1("DailyTaskScene_DailyTaskRewardDialog_ItemOutput", cfg ? cfg->Output : ""), 26}};
    // Collected first and given their y later, because the stack's lower limit comes from the
    // divider.
    std::vector<Ref<platform::Text>> texts;
    for (const auto& [line, size] : lines) {
        texts.push_back(fittedLine(*content, line, 485, 1001, size));
        texts.back()->x = -150;
    }
    auto divider = frame::newImage(Parent(content), "assets/unpack/other/line/line3.png");
    divider->setWidth(660);
    // Centred at 10, it ends the stack at 6. From -160 that is room for 166; less three gaps of
    // 10, the three texts may be 136 tall together before they shrink.
    divider->y = 10;
    // From -160 down, 10 apart, ending above the divider: a description on two rows in a script with taller lines
    // (Arabic's) ran under the button below it.
    stackFrom(-160, {texts[0].get(), texts[1].get(), texts[2].get()}, divider->y - 4, 10);
    const Ref<UseItemBox> self = box;
    toolkit::myWidget::newButton({.parent = content,
                                  .default_ = toolkit::myWidget::kBtn2,
                                  .y = 85,
                                  .text = u.langFile("Public_Use"),
                                  .onRelease = [self, listener = o.listener] {
                                      // Unlike `ItemUsePopup::use`, this leaves the box open: the
                                      // listener gets the box and decides when it goes. Without a
                                      // listener, a tap does nothing.
                                      if (auto* b = self.get(); b && listener) listener(*b);
                                  }});
    if (o.tip) {
        auto tip = colouredText(*content, *o.tip, 20, 1001);
        toolkit::common::adaptText({.textObj = tip.get(), .size = 20, .width = 640});
        tip->y = 150;
    }
    return box;
}

// ---- The spending confirmation

void confirmWhetherToUse(ConfirmWhetherToUseOptions o) {
    // A cost below the threshold goes straight to `okListener` with no box and no question; a cost
    // equal to it already asks.
    if (o.costNum < kConfirmSpendingFrom) {
        if (o.okListener) o.okListener();
        return;
    }
    auto& u = ui();
    auto content = platform::create<Group>(u.stage());
    auto box = createPopupBoxBgAdd({.parent = o.gParent,
                                    .bottom_bg = {.width = 724, .height = 288},
                                    .other_bg = content,
                                    .btnClose = BtnClose::none,
                                    .imgType = ImgType::popup});
    const std::string question =
        frame::sharpReplace(o.replaceText.value_or(u.langFile("Ui_GameUi_ConfirmWhetherToUse_TxtTip_Use")),
                            frame::TextArg(o.costNum), u.langCode());
    auto text = colouredText(*content, question, 28, o.strColor, 570);
    text->y = -50;
    const Ref<PopupBox> self = box;
    // One row per button, so both get the same handling: cancel at -150, confirm at 150, each with
    // its own listener, which may be empty.
    const struct {
        std::string_view picture, key;
        double x;
        std::function<void()> listener;
    } buttons[] = {{toolkit::myWidget::kBtn4, "Public_Cancel", -150, o.cancelListener},
                   {toolkit::myWidget::kBtn2, "Ui_GameUi_CreateTipPrompt_Btn_Determine", 150, o.okListener}};
    for (const auto& b : buttons)
        toolkit::myWidget::newButton({.parent = content,
                                      .default_ = b.picture,
                                      .x = b.x,
                                      .y = 80,
                                      .text = u.langFile(b.key),
                                      .onRelease = [self, listener = b.listener] {
                                          // The listener runs while the box still stands, the
                                          // reverse of the popups above; anything it opens appears
                                          // before this box is removed.
                                          if (listener) listener();
                                          self.remove();
                                      }});
}

// ---- The rank-up notice

Ref<toolkit::codePromptWgt::PromptFrame> promptRankUpOver(RankUpOverOptions o) {
    auto frame = toolkit::codePromptWgt::newPrompt({.code = "P301", .parent = o.parent});
    // The prompt can come back empty. That handle is returned as it is, so a caller must test the
    // result before using it.
    if (!frame) return frame;
    auto& u = ui();
    auto content = platform::create<Group>(u.stage());
    auto t = colouredText(*content,
                          frame::sharpReplace(u.langFile("RankUpActivityScene_RankUpActivityScene_Text_TimesUpUseItem"),
                                              frame::TextArg(o.name), u.langCode()),
                          28, 1001, 672);
    // Item names differ in length, so the sentence is fitted to three rows of 672 before it goes
    // into the frame.
    toolkit::common::adaptText({.textObj = t.get(), .size = 28, .width = 672, .row = 3});
    frame->add(content);
    return frame;
}

}  // namespace ost::gameUI::gameUi
