/*
 * Draws a strip with four of the player's amounts and counts a value to its new amount when the
 * role record reports a change. `build` lays out the backdrop, line and items, then subscribes to
 * "updateTopRes"; the event leads to `onTopRes`, which starts a `numEffect` timer for a field it
 * knows. `lastResNum` holds the amounts that the counts start from, and `build` must fill it
 * before it makes the items, whose first values come from there.
 */
#include "gameUI/icons/resourceBar.hpp"

#include <cmath>

#include "base/numbers.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/number.hpp"
#include "gameUI/parts/frames.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Ref;
using toolkit::ui;

namespace {

constexpr std::string_view kBackdrop = "assets/unpack/image9/image48.png";
constexpr double kBackdropCornerW = 307, kBackdropCornerH = 54, kBackdropHeight = 125;
constexpr std::string_view kLine = "assets/unpack/other/line/line2.png";
constexpr double kFirstX = 20, kSlotPitch = 175;  ///< the items' left edges
constexpr double kBelowCentre = 45;               ///< the items' line, below the backdrop's centre
constexpr double kIconScale = 0.85, kValueSize = 22, kValueGap = 6, kValueWidth = 135;
constexpr double kPlusWidth = 260, kPlusHeight = 64, kPlusFromRight = 30;

// The position in `kSlots` gives the place on screen, while `last` gives the place in
// `lastResNum`. The two differ: Food is second on screen but has index 2, the third place, in the
// array.
struct Slot {
    std::string_view key;
    std::int64_t icon;  ///< resource icon number
    std::size_t last;   ///< place in `lastResNum`
};
// Left to right. `lastResNum` keeps silver, soldiers, food, gold.
constexpr Slot kSlots[] = {{"Silver", 2, 0}, {"Food", 3, 2}, {"Soldier", 1, 1}, {"Gold", 4, 3}};

std::int64_t roleAmount(std::string_view key) { return frame::mod<session::RoleMod>().number(key); }

std::string shown(double n) { return frame::number::dealNumber(ui().client().dictionaries(), n); }

const Slot* slotOf(std::string_view key) {
    for (const auto& s : kSlots)
        if (s.key == key) return &s;
    return nullptr;
}

// std::stod reads a leading number and ignores the rest, so "12abc" gives 12; text that does not
// start with a number, or holds one out of range, throws and gives 0.
double shownNumber(const std::string& text) {
    try {
        return std::stod(text);
    } catch (const std::exception&) {
        return 0;  // not a number (an abbreviated amount): counting starts from 0
    }
}

}  // namespace

platform::TimerHandle numEffect(const NumEffectOptions& o) {
    auto* text = o.target.get();
    if (!text) return {};
    const double from = o.beginNum.value_or(shownNumber(text->text()));
    const double to = o.endNum;
    // A count of 800 ms at 60 fps makes 800 * 60 / 1000 = 48 steps. The floor of 1 keeps the
    // division below valid and lets a zero `time` still show `endNum` after one tick.
    const int steps = std::max(1, int(o.time * o.fps / 1000));
    // Holds a copy of the options, because the ticks run after the caller's `o` may be gone.
    // Truncation cuts towards zero, so a `precision` of 2 turns 1.239 into 1.23.
    auto show = [o](double v) {
        if (o.isIntChange) v = std::trunc(v);
        if (o.precision) v = std::trunc(v * std::pow(10, *o.precision)) / std::pow(10, *o.precision);
        const std::string number = o.notDealNum ? formatNumber(v) : shown(v);
        o.target->setText(o.prefix + number + o.suffix);
    };
    auto step = std::make_shared<int>(0);
    return frame::delayedCall(1000 / o.fps,
                              [show, from, to, steps, step] {
                                  // `k` starts at 1: from 100 to 200 in 48 steps, step 12 passes
                                  // 125. The last step passes `to` itself, free of rounding from
                                  // the interpolation.
                                  const int k = ++*step;
                                  show(k >= steps ? to : from + (to - from) * k / steps);
                              },
                              {.iterations = steps, .owner = text->owner()});
}

void ResourceBar::build(bool isHidePlus) {
    const double w = ui().SCREEN_W();
    // The backdrop ends at the bar's bottom edge (its origin); the line runs just under it.
    const double centreY = -kBackdropHeight / 2;
    auto backdrop = createNinePatchImgWithType({.imgPath = std::string(kBackdrop),
                                                .cornerWidth = kBackdropCornerW,
                                                .cornerHeight = kBackdropCornerH,
                                                .width = w,
                                                .height = kBackdropHeight},
                                               platform::Parent(*this));
    backdrop->x = w / 2, backdrop->y = centreY;
    auto line = frame::newImage(*this, kLine);
    const double lineH = line->height();
    line->setSize({w, lineH});
    line->x = w / 2, line->y = lineH / 2;
    itemsY = centreY + kBelowCentre;
    readLastResNum();
    for (std::size_t i = 0; i < std::size(kSlots); ++i) {
        const auto& s = kSlots[i];
        auto item = show_image_image_value({.iconId = s.icon,
                                            .iconScale = kIconScale,
                                            .value = shown(double(lastResNum[s.last])),
                                            .x = kFirstX + double(i) * kSlotPitch,
                                            .y = itemsY,
                                            .fontSize = kValueSize,
                                            .anchorX = 0,
                                            .offsetX = kValueGap,
                                            .text_width = kValueWidth});
        insert(item.lock());
        // `x` so far is the wanted left edge: 20, 195, 370 or 545. Half the scaled icon is added
        // because the item's origin is taken as the icon's centre.
        if (auto* icon = item->icon.get()) item->x += icon->width() * kIconScale / 2;
        goods_list[std::string(s.key)].txtResouce = item;
    }
    if (isHidePlus) {
        auto patch = platform::create<platform::Rectangle>(*this, kPlusWidth, kPlusHeight);
        patch->x = w - kPlusFromRight, patch->y = itemsY;
        patch->alpha = 0.01;
        toolkit::common::touchDelegate({.target = patch});
        plusBlocker = patch;
    }
    ui().client().events().addEventListener<frame::Event>(
        "updateTopRes",
        [this](frame::Event& e) {
            // The same event name carries two types. A single field is wrapped into a list so that
            // both take the same path; an event of another type is ignored.
            if (auto* one = dynamic_cast<session::RoleFieldEvent*>(&e)) return onTopRes({one->field});
            if (auto* many = dynamic_cast<TopResFieldsEvent*>(&e)) onTopRes(many->fields);
        },
        owner());
}

void ResourceBar::readLastResNum() {
    for (const auto& s : kSlots) lastResNum[s.last] = roleAmount(s.key);
}

void ResourceBar::onTopRes(const std::vector<std::string>& fields) {
    for (const auto& field : fields) {
        const Slot* s = slotOf(field);
        // Must come before `goods_list[field]`, which would insert an empty item for an unknown
        // name.
        if (!s) continue;
        auto& item = goods_list[field];
        ui().client().scheduler().cancel(item.counting);  // a later change counts on from the earlier one's target
        // Begins at the stored amount, since the label's text may be abbreviated and would not
        // give back the exact number.
        item.counting = numEffect({.target = item.txtResouce->lable,
                                   .beginNum = double(lastResNum[s->last]),
                                   .endNum = double(roleAmount(s->key)),
                                   .time = kCountMs,
                                   .isIntChange = true});
        readLastResNum();
    }
}

Ref<ResourceBar> getResourceBar(std::function<void()> /*rechargeListener*/, bool isHidePlus) {
    auto bar = platform::create<ResourceBar>(platform::Parent(toolkit::ui().stage()));
    bar->build(isHidePlus);
    return bar;
}

}  // namespace ost::gameUI::gameUi
