#pragma once
// The calls that the toolkit's widgets make into the layers above them, filled by the launcher
// (`client.provide<WidgetHooks>(hooks)`). An empty hook is safe: a missing sprite is simply not drawn.

#include <functional>
#include <string_view>

#include "platform/display/object.hpp"

namespace ost::toolkit {

struct WidgetHooks {
    /// A playing animation of the sprite registry ("soldier_run", "light9", "light27", ...) made in `parent`.
    std::function<platform::Ref<platform::Object>(platform::Group& parent, std::string_view name)> createSprite;
    /// Cancels every recorded timer of the session (the re-login box's confirm runs it).
    std::function<void()> cleanTimers;
    /// Ends the application (the frozen-account dialog's quit).
    std::function<void()> quit;
};

/// The hooks of the current client; an empty set when the launcher lent none.
const WidgetHooks& widgetHooks();
/// A sprite through the hook, or an empty handle.
platform::Ref<platform::Object> createSprite(platform::Group& parent, std::string_view name);

}  // namespace ost::toolkit
