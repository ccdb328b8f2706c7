/*
 * Looks up texts and the language through the attached facade and flips views for Arabic; with no
 * facade, keys stand for texts, sub-texts are empty and nothing is mirrored.
 */
#include "sdks/views/viewHost.hpp"

#include "platform/text/text.hpp"
#include "sdks/tobrinAPIs.hpp"

namespace ost::sdks {

std::string ViewHost::text(std::string_view key) const {
    return api_ ? api_->core().texts.text(key) : std::string(key);
}

std::string ViewHost::text(std::string_view key, std::string_view sub) const {
    const json::value* entry = api_ ? api_->core().texts.value(key) : nullptr;
    const json::value* value = entry && entry->is_object() ? entry->get_object().if_contains(sub) : nullptr;
    return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

bool ViewHost::mirrored() const { return api_ && api_->core().config.getLanguage() == "ar"; }

void ViewHost::mirror(platform::Group& group, const std::vector<platform::Ref<platform::Text>>& texts) const {
    if (!mirrored()) return;
    group.xScale = -1;
    // The flip sends a child at x to width - x: on 960 units, 100 lands on 860.
    group.x = env.width();
    for (const auto& t : texts) t->xScale = -1;
}

}  // namespace ost::sdks
