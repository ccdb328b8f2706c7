// The floating reward notice: a text (and icon) on a dark band that grows in, then rises and fades, one after another.

#include <algorithm>

#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"
#include "platform/text/text.hpp"
#include "toolkit/effects/animations.hpp"

namespace ost::toolkit {

namespace {

constexpr double kQueueMs = 350;  // per notice alive or waiting
constexpr double kBandHeight = 60, kBandAlpha = 0.9, kBandInset = 200;
constexpr double kIconMaxWidth = 100, kIconShrink = 100.0 / 154;
constexpr double kGap = 10;
constexpr double kHiddenScale = 0.2, kGrowMs = 250, kRiseMs = 750, kRiseScale = 0.25;

// Two halves, dark in the middle and fading out towards both ends.
void addShadeBar(const platform::Ref<platform::Group>& notice, double width) {
    const Color dark{0, 0, 0, kBandAlpha}, clear{0, 0, 0, 0};
    for (int side : {-1, 1}) {
        auto half = platform::create<platform::Rectangle>(notice, width / 2, kBandHeight);
        half->x = side * width / 4;
        half->setFillGradient(dark, clear, {side < 0 ? 1.0 : 0.0, 0.5}, {side < 0 ? 0.0 : 1.0, 0.5});
    }
}

}  // namespace

ObjectRef Animations::flyTextIcon(const platform::Ref<platform::Group>& row, const FlyTextOptions& o) {
    ObjectRef icon;
    if (!o.url_img.empty()) {
        if (o.itemId && *o.itemId > 1000 && services_.itemImage) {
            icon = services_.itemImage(*o.itemId);
            if (auto obj = icon.lock()) row->insert(obj);
        } else {
            icon = platform::create<platform::Image>(row, o.url_img);
        }
        if (icon->width() > kIconMaxWidth) icon->setSize({icon->width() * kIconShrink, icon->height() * kIconShrink});
        icon->xScale = o.xScale;
        icon->yScale = o.yScale;
    }
    if (auto given = o.flyGroup.lock()) {
        row->insert(given);
        icon = o.flyGroup;
    }
    return icon;
}

platform::Ref<platform::Group> Animations::show_fly_text(FlyTextOptions o) {
    const Vec2 start = o.startPos.value_or(screenCentre());
    auto notice = o.group ? platform::create<platform::Group>(o.group) : platform::create<platform::Group>(stage());
    notice->x = start.x;
    notice->y = start.y;
    notice->anchorChildren = true;  // the band, icon and text centred on the start point as one block
    notice->anchorX = notice->anchorY = 0.5;
    notice->name = "flyText";
    const double wait = kQueueMs * *formerFlyItemNum_;
    ++*formerFlyItemNum_;
    notice->onFinalize([count = formerFlyItemNum_] { *count = std::max(0, *count - 1); });

    addShadeBar(notice, o.bgWidth.value_or(stage().contentSize().width - kBandInset));
    auto row = platform::create<platform::Group>(notice);
    row->anchorChildren = true;
    row->anchorX = row->anchorY = 0.5;
    const ObjectRef icon = flyTextIcon(row, o);
    auto label = platform::create<platform::Text>(
        row, platform::TextOptions{.text = o.text, .font = {.bold = true}, .size = o.fontSize});
    label->setFillColor(services_.color ? services_.color(o.color) : Color{1, 1, 1, 1});
    label->name = "flyLabel";
    // A notice shown in a mirrored screen (right to left) keeps its text readable; the icon mirrors with the screen.
    if (row->contentTransform().determinant() < 0) label->xScale = -1;
    if (icon && o.imgPos == "right") {
        icon->x = label->x + label->width() / 2 + kGap + icon->width() / 2;
    } else if (icon) {
        icon->x = 0;
        label->x = icon->width() / 2 + label->width() / 2 + kGap;
    }
    notice->xScale = notice->yScale = kHiddenScale;
    notice->isVisible = false;
    timer(wait, [this, notice, o, start] { flyTextAway(notice, o, start.y); }, {.count = 1, .owner = notice->owner()});
    return notice;
}

void Animations::flyTextAway(const platform::Ref<platform::Group>& notice, const FlyTextOptions& o, double startY) {
    play("common", "get_hf");
    notice->isVisible = true;
    // The screen may have been mirrored since the notice was made (a screen built with its rewards, then mirrored as a
    // whole): the text turns again to read as written.
    for (const auto& row : notice->children())
        if (auto* g = dynamic_cast<platform::Group*>(row.get()))
            for (const auto& child : g->children())
                if (child->name == "flyLabel" && child->contentTransform().determinant() < 0)
                    child->xScale = -child->xScale;
    platform::Tween grow;
    grow.xScale = grow.yScale = 1;
    grow.time = kGrowMs;
    grow.easing = platform::ease::outQuad;
    grow.onComplete = [this, notice, o, startY] {
        platform::Tween rise;
        rise.alpha = 0;
        rise.y = startY - o.offset;
        rise.xScale = rise.yScale = kRiseScale;
        rise.time = kRiseMs;
        rise.onComplete = [notice, listener = o.listener] {
            notice.remove();
            if (listener) listener();
        };
        to(notice, std::move(rise));
    };
    to(notice, std::move(grow));
}

}  // namespace ost::toolkit
