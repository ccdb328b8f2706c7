#pragma once
// The SDK's own texts in its current language. A key missing there is read from the simplified-Chinese table, and
// missing there too it reads "noLanguage".

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.hpp"

namespace ost::sdks {

/// Reads one text table by its module name ("sdks.language.english"); nullopt when the table is not provided.
using SdkTextLoader = std::function<std::optional<json::object>(std::string_view moduleName)>;

class SdkTexts {
public:
    static constexpr std::string_view kNoLanguage = "noLanguage";
    static constexpr std::string_view kFallbackModule = "sdks.language.simplified";

    explicit SdkTexts(SdkTextLoader loader = {}) : loader_(std::move(loader)) {}

    /// Loads the table of `moduleName`; a module that is not provided loads the simplified-Chinese table instead.
    void load(std::string_view moduleName);
    /// The text of `key`; an entry that is not a text reads as "noLanguage".
    std::string text(std::string_view key) const;
    /// The raw entry (a table or a list for the few structured texts); nullptr when there is none.
    const json::value* value(std::string_view key) const;
    const std::string& moduleName() const { return module_; }

private:
    SdkTextLoader loader_;
    std::string module_;
    json::object current_;
    json::object fallback_;
    bool fallbackLoaded_ = false;
};

}  // namespace ost::sdks
