/*
 * Keeps two tables, the current language and the fallback, and `load` must run before lookups find
 * anything.
 */
#include "sdks/configs/sdkTexts.hpp"

namespace ost::sdks {

void SdkTexts::load(std::string_view moduleName) {
    if (!fallbackLoaded_ && loader_) {
        // Asked for once; a missing table becomes an empty object and is not requested again.
        fallback_ = loader_(kFallbackModule).value_or(json::object{});
        fallbackLoaded_ = true;
    }
    auto table = loader_ && moduleName != kFallbackModule ? loader_(moduleName) : std::nullopt;
    if (table) {
        module_ = std::string(moduleName);
        current_ = std::move(*table);
    } else {
        module_ = std::string(kFallbackModule);
        current_ = fallback_;
    }
}

const json::value* SdkTexts::value(std::string_view key) const {
    // Presence decides, not type: a non-text entry here hides the fallback's text.
    if (const auto* v = current_.if_contains(key)) return v;
    return fallback_.if_contains(key);
}

std::string SdkTexts::text(std::string_view key) const {
    const auto* v = value(key);
    if (v && v->is_string()) return std::string(v->get_string());
    return std::string(kNoLanguage);
}

}  // namespace ost::sdks
