/*
 * Mirrors display objects for right-to-left languages and turns single texts or views back so that
 * they stay readable. The overloads without a `reverse` argument take the direction from the
 * current client and pass it to the explicit ones. Flipping a text goes together with swapping its
 * anchor, a pairing that setTextAnchorX applies and standAsWritten undoes. ConnectionText builds
 * its row on the same anchor functions.
 */
#include "frame/tools/reverseUI.hpp"

#include "base/numbers.hpp"
#include "frame/client.hpp"

namespace ost::frame::reverseUI {

using platform::Object;

bool getIsReverse(std::string_view langCode) { return langCode == "ar"; }

bool getIsReverse() {
    const auto* client = Client::current();
    return client && getIsReverse(client->langCode());
}

void reverseUI(Object& obj, bool keepX, bool reverse, double screenW) {
    if (!reverse) return;
    if (!keepX) obj.x = screenW;
    obj.xScale = -1;
}

void reverseUI(Object& obj, bool keepX) {
    const auto* client = Client::current();
    // The 750 is only a stand-by width: with no client getIsReverse() is false, and the call
    // changes nothing.
    reverseUI(obj, keepX, getIsReverse(), client ? client->layout().SCREEN_W : 750);
}

bool mirroredAbove(const Object& obj) {
    bool mirrored = false;
    // Starts at the parent, so the object's own scale does not count; two mirrored ancestors
    // cancel out.
    for (const auto* p = obj.parent(); p; p = p->parent())
        if (p->xScale < 0) mirrored = !mirrored;
    return mirrored;
}

void keepOwnMirroring(Object& view) {
    if (!mirroredAbove(view)) return;
    const auto* client = Client::current();
    // Needs the view already placed in its host, since the parents decide. A view mirrored to x
    // 750 and scale -1 on a width of 750 comes out at x 0 and scale 1, leaving just the host's
    // turn. This one toggles, so a second call would turn the view back.
    view.x = (client ? client->layout().SCREEN_W : 750) - view.x;
    view.xScale = -view.xScale;
}

void setTextAnchorX(Object& obj, double anchorX, bool reverse) {
    const bool isText = dynamic_cast<platform::Text*>(&obj) != nullptr;
    if (!reverse || !isText) {
        obj.anchorX = anchorX;
        return;
    }
    // Flipping happens about the anchor, so the anchor swaps sides to keep the text on the same
    // stretch: at x 100 and width 50, anchor 0 covers 100 to 150, and so does anchor 1 with scale
    // -1.
    obj.anchorX = anchorX == 0 ? 1 : anchorX == 0.5 ? 0.5 : 0;
    obj.xScale = -1;
}

void standAsWritten(Object& obj) {
    // Only texts with a negative scale are touched, so a repeated call leaves the anchors alone.
    if (auto* t = dynamic_cast<platform::Text*>(&obj); t && t->xScale < 0) {
        t->xScale = -t->xScale;
        t->anchorX = 1 - t->anchorX;
        if (t->align() == platform::TextAlign::Right) t->setAlign(platform::TextAlign::Left);
    }
    if (auto* g = dynamic_cast<platform::Group*>(&obj))
        for (const auto& child : g->children()) standAsWritten(*child);
}

void setTextAnchorX(Object& obj, double anchorX) { setTextAnchorX(obj, anchorX, getIsReverse()); }

void setAnchor(Object& obj, double anchorX, double anchorY, bool reverse) {
    setTextAnchorX(obj, anchorX, reverse);
    obj.anchorY = anchorY;
    if (auto* group = dynamic_cast<platform::Group*>(&obj)) group->anchorChildren = true;
}

void setAnchor(Object& obj, double anchorX, double anchorY) { setAnchor(obj, anchorX, anchorY, getIsReverse()); }

namespace {

platform::Ref<platform::Text> rowText(platform::Ref<platform::Group>& group, const ConnectionTextOptions& o,
                                      const std::string& text, double width = 0, double height = 0) {
    auto t = platform::create<platform::Text>(
        group,
        platform::TextOptions{.text = text, .font = o.textFont, .size = o.fontSize, .width = width, .height = height});
    t->setFillColor(o.color);
    return t;
}

}  // namespace

ConnectionText::ConnectionText(platform::Parent parent, const ConnectionTextOptions& o)
    : group_(platform::create<platform::Group>(std::move(parent))) {
    const bool reverse = getIsReverse();
    left_ = rowText(group_, o, o.leftText);
    setAnchor(*left_, o.anchorX, o.anchorY, reverse);
    left_->x = o.x, left_->y = o.y;
    mid_ = rowText(group_, o, o.midText);
    setAnchor(*mid_, 0.5, o.anchorY, reverse);
    // Offsets come from the left text's width as measured now: with x 10, anchor 0 and a left
    // width of 40, the middle text is centred at 55 and the right one starts at 60. The gap stays
    // 10 however wide the middle text is.
    mid_->x = o.x + left_->width() + 5, mid_->y = o.y;
    right_ = rowText(group_, o, o.rightText, o.width, o.height);
    setAnchor(*right_, o.anchorX, o.anchorY, reverse);
    right_->x = o.x + left_->width() + 10, right_->y = o.y;
}

void ConnectionText::upgradeColor(Color color) {
    for (auto* t : {left_.get(), mid_.get(), right_.get()})
        if (t) t->setFillColor(color);
}

void ConnectionText::upgradeRightTxt(std::string rightText, std::optional<std::string> leftText) {
    right_->setText(std::move(rightText));
    if (leftText) left_->setText(std::move(*leftText));
}

ConnectionText createConnectionText(platform::Parent parent, const ConnectionTextOptions& options) {
    return ConnectionText(std::move(parent), options);
}

std::string getStageTitle(std::int64_t chapterId, std::string_view chapterName) {
    return std::to_string(chapterId) + "." + std::string(chapterName);
}

}  // namespace ost::frame::reverseUI
