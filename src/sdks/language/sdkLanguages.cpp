#include "sdks/language/sdkLanguages.hpp"

#include <array>
#include <utility>

namespace ost::sdks {
namespace {

constexpr std::string_view kPrefix = "sdks.language.";

// Rows that a table holds in English where its own language has no text of its own.
constexpr std::array<std::string_view, 12> kEuropeanEnglishRows{
    "uncheck",    "thisUncheck",   "accountWarning", "facebookAuth", "bindfacebook",    "bindapple",
    "bindgoogle", "bindvkontakte", "bindtwitter",    "bindhuawei",   "googleLoginFail", "gameCenterLoginFail"};

struct TableRows {
    std::string_view name;
    std::vector<std::string_view> englishRows;
};

const std::vector<TableRows>& otherTables() {
    static const std::vector<TableRows> tables{
        {"arabic", {"accountWarning"}},
        {"france", {kEuropeanEnglishRows.begin(), kEuropeanEnglishRows.end()}},
        {"germany", {kEuropeanEnglishRows.begin(), kEuropeanEnglishRows.end()}},
        {"italy", {kEuropeanEnglishRows.begin(), kEuropeanEnglishRows.end()}},
        {"portugal", {kEuropeanEnglishRows.begin(), kEuropeanEnglishRows.end()}},
        {"spain", {kEuropeanEnglishRows.begin(), kEuropeanEnglishRows.end()}},
        {"in", {"accountWarning", "googleLoginFail", "gameCenterLoginFail"}},
        {"russia", {"accountWarning", "facebookAuth", "googleLoginFail", "gameCenterLoginFail"}},
        {"malaysian", {"accountWarning", "account", "refuse"}},
        {"japanese", {"accountWarning"}},
        {"korean",
         {"bindfacebook", "bindapple", "bindgoogle", "bindvkontakte", "bindtwitter", "bindhuawei",
          "gameCenterLoginFail"}},
    };
    return tables;
}

json::object parsed(std::string_view text) {
    auto v = parseJson(text);
    return v && v->is_object() ? v->get_object() : json::object{};
}

// Every table but the simplified one starts as its copy without `inviteWarning`.
json::object copyOfSimplified() {
    auto table = parsed(language::simplified());
    table.erase("inviteWarning");
    return table;
}

json::object englishTable() {
    auto table = copyOfSimplified();
    for (auto& [key, value] : parsed(language::english())) table[key] = value;
    return table;
}

std::optional<json::object> otherTable(std::string_view name) {
    for (const auto& rows : otherTables()) {
        if (rows.name != name) continue;
        auto table = copyOfSimplified();
        const auto english = parsed(language::english());
        for (const auto key : rows.englishRows)
            if (const auto* v = english.if_contains(key)) table[key] = *v;
        return table;
    }
    return std::nullopt;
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
