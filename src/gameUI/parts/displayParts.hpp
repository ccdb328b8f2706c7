#pragma once
// Small pieces that the reward, result and badge displays share: a weak handle to an object from inside it, a sprite
// of the registry played in a group, and a coloured text.

#include <optional>
#include <string>

#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/myUiImage.hpp"

namespace ost::gameUI::gameUi {

/// A weak handle to `object`, safe to capture in its own callbacks.
template <class T>
platform::Ref<T> selfOf(T& object) {
    return platform::Ref<T>(std::static_pointer_cast<T>(object.shared_from_this()));
}

/// The sprite `name` inserted into `parent`, scaled and playing; an empty handle when the registry lacks it.
platform::Ref<platform::Object> playSprite(platform::Group& parent, const std::string& name, double scale = 1,
                                           std::optional<int> loops = {}, bool autoRemove = true);

/// A text in `parent` in colour `colour`, centred on its position; with a width it wraps there, centred.
platform::Ref<platform::Text> colouredText(platform::Group& parent, const std::string& text, double size,
                                           const toolkit::Colour& colour, double width = 0);

/// A dim layer that swallows every touch; a touch that ends on it runs whatever `onTap` holds by then.
struct TapLayer {
    platform::Ref<platform::Rectangle> layer;
    std::shared_ptr<std::function<void()>> onTap;
};
TapLayer createTapLayer(toolkit::myUi::MaskLayerOptions options);

}  // namespace ost::gameUI::gameUi
