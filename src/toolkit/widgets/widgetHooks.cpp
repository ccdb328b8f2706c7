/*
 * Looks up the hooks lent to the current client on every call, so a sprite request yields an empty
 * handle when the client has no hooks or no sprite hook.
 */
#include "toolkit/widgets/widgetHooks.hpp"

#include "toolkit/ui/ui.hpp"

namespace ost::toolkit {

const WidgetHooks& widgetHooks() {
    static const WidgetHooks kNone;  // immutable: the stand-in for a client without hooks
    const auto* hooks = ui().client().provided<WidgetHooks>();
    return hooks ? *hooks : kNone;
}

platform::Ref<platform::Object> createSprite(platform::Group& parent, std::string_view name) {
    const auto& hooks = widgetHooks();
    return hooks.createSprite ? hooks.createSprite(parent, name) : platform::Ref<platform::Object>{};
}

}  // namespace ost::toolkit
