/*
 * Builds display pieces on top of the toolkit and returns handles to them. The sprite and the text
 * go straight into the caller's group, while the tap layer comes with a shared slot that can be
 * filled or changed later.
 */
#include "gameUI/parts/displayParts.hpp"

#include "gameUI/figures/figuresSkeleton.hpp"
#include "platform/display/sprite.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/mySprite.hpp"

namespace ost::gameUI::gameUi {

platform::Ref<platform::Object> playSprite(platform::Group& parent, const std::string& name, double scale,
                                           std::optional<int> loops, bool autoRemove) {
    auto sprite = mySprite().createSprite({.sprName = name, .loopCount = loops, .autoRemove = autoRemove});
    if (auto* s = sprite.get()) {
        parent.insert(s->shared_from_this());
        s->xScale = s->yScale = scale;
        // Only a platform::Sprite is started; another kind of object is just inserted and scaled.
        if (auto* played = dynamic_cast<platform::Sprite*>(s)) played->play();
    }
    return sprite;
}

platform::Ref<platform::Text> colouredText(platform::Group& parent, const std::string& text, double size,
                                           const toolkit::Colour& colour, double width) {
    auto t = toolkit::common::newText({.parent = platform::Parent(parent),
                                       .text = text,
                                       .size = size,
                                       .width = width,
                                       .align = platform::TextAlign::Center});
    toolkit::common::setNewFontColorId(*t, colour);
    return t;
}

TapLayer createTapLayer(toolkit::myUi::MaskLayerOptions options) {
    // The listener and the returned TapLayer share this slot, so a function assigned after
    // creation still runs. While the slot is empty a tap does nothing; a listener already set in
    // `options` is replaced.
    auto slot = std::make_shared<std::function<void()>>();
    options.maskListener = [slot] {
        if (*slot) (*slot)();
    };
    return {toolkit::myUi::createMaskLayer(options), slot};
}

}  // namespace ost::gameUI::gameUi
