#include "sdks/language/sdkLanguages.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace ost::sdks {
namespace {

constexpr std::string_view kPrefix = "sdks.language.";

json::object parsed(std::string_view text) {
    auto v = parseJson(text);
    return v && v->is_object() ? v->get_object() : json::object{};
}

// The English table: a copy of the simplified one without `inviteWarning`, each row in English.
json::object englishTable() {
    auto table = parsed(language::simplified());
    table.erase("inviteWarning");
    for (auto& [key, value] : parsed(language::english())) table[key] = value;
    return table;
}

// The shipped tables of the other languages. Each starts from the English table, so that no row reads in Chinese to
// a player of another language, and takes the rows written in its own language over it.
std::optional<json::object> otherTable(std::string_view name) {
    static constexpr std::array<std::string_view, 11> kShipped{
        "arabic", "france", "germany", "italy", "portugal", "spain", "in", "russia", "malaysian", "japanese", "korean"};
    if (std::find(kShipped.begin(), kShipped.end(), name) == kShipped.end()) return std::nullopt;
    auto table = englishTable();
    if (name == "arabic")
        for (auto& [key, value] : parsed(language::arabic())) table[key] = value;
    return table;
}

}  // namespace

SdkTextLoader builtInSdkTexts() {
    return [](std::string_view module) -> std::optional<json::object> {
        if (!module.starts_with(kPrefix)) return std::nullopt;
        const auto name = module.substr(kPrefix.size());
        if (name == "simplified") return parsed(language::simplified());
        if (name == "english") return englishTable();
        return otherTable(name);
    };
}

std::string welcomeAccountBack(const SdkTexts& texts, std::string_view name) {
    constexpr std::string_view kPlaceholder = "#name#";
    auto text = texts.text("welcomeAccountBack");
    if (const auto at = text.find(kPlaceholder); at != std::string::npos) text.replace(at, kPlaceholder.size(), name);
    return text;
}

}  // namespace ost::sdks
