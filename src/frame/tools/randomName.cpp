/*
 * Loads a language's name table and draws random names from it. The constructor settles the table
 * once, falling back to English; getName then repeats drawOnce until a name fits its width limit.
 * Which parts a name has depends on both the language and the lists that were really loaded. Every
 * draw advances the caller's random engine, which is held by reference.
 */
#include "frame/tools/randomName.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/json.hpp"
#include "frame/utils/stringUtils.hpp"

namespace ost::frame {

namespace {

constexpr std::string_view kUsesEnglish[] = {"in", "de", "es", "fr", "it", "ko", "pt", "th", "ja"};
constexpr std::int64_t kRussianSuffixMin = 100000;
constexpr std::int64_t kRussianSuffixMax = 999999;

// An absent field or one that is not an array gives an empty list, and entries that are not
// strings are skipped, so both table shapes load through the same four calls.
std::vector<std::string> texts(const json::object& o, std::string_view field) {
    std::vector<std::string> out;
    if (const auto* list = o.if_contains(field); list && list->is_array())
        for (const auto& e : list->get_array())
            if (e.is_string()) out.emplace_back(e.get_string());
    return out;
}

bool gendered(std::string_view code) { return code == "ru" || code == "tr"; }

}  // namespace

NameTable readNameTable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    boost::system::error_code ec;
    // The error_code form reports malformed JSON without throwing, so a broken file ends as an
    // empty table and reaches the English fallback.
    const auto value = json::parse(text.str(), ec);
    if (ec || !value.is_object()) return {};
    const auto& o = value.get_object();
    return {texts(o, "PrefixName"), texts(o, "SuffixName"), texts(o, "male"), texts(o, "female")};
}

std::string RandomNames::tableCode(std::string_view langCode) {
    const bool english =
        std::find(std::begin(kUsesEnglish), std::end(kUsesEnglish), langCode) != std::end(kUsesEnglish);
    return english ? "en" : std::string(langCode);
}

RandomNames::RandomNames(const std::filesystem::path& folder, std::string_view langCode, Limits limits,
                         std::mt19937_64& random)
    : RandomNames(readNameTable(folder / (tableCode(langCode) + ".json")), langCode, limits, random) {
    // langCode_ keeps the language asked for, not "en". A Russian player on the English table
    // therefore still has code "ru", and drawOnce must look at the lists as well as the code.
    if (table_.empty()) table_ = readNameTable(folder / "en.json");  // a language whose table is not shipped
}

RandomNames::RandomNames(NameTable table, std::string_view langCode, Limits limits, std::mt19937_64& random)
    : table_(std::move(table)), langCode_(langCode), limits_(limits), random_(random) {}

std::string RandomNames::pick(const std::vector<std::string>& list) {
    // Without this check, size() - 1 would wrap round to a huge upper bound.
    if (list.empty()) return "";
    return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random_)];
}

std::string RandomNames::drawOnce(bool isChild, int gender) {
    const bool useGenders = gendered(langCode_) && (!table_.male.empty() || !table_.female.empty());
    std::string first;
    if (useGenders && isChild) {
        first = gender == 1 ? pick(table_.male) : gender == 0 ? pick(table_.female) : "";
    } else if (useGenders) {
        // One index runs over both lists, so each entry is equally likely: with 3 male and 2
        // female names, index 4 is female[1]. useGenders ensures that total is not zero.
        const std::size_t total = table_.male.size() + table_.female.size();
        const auto i = std::uniform_int_distribution<std::size_t>(0, total - 1)(random_);
        first = i < table_.male.size() ? table_.male[i] : table_.female[i - table_.male.size()];
    } else {
        first = pick(table_.PrefixName);
    }
    if (isChild) return first;
    std::string second;
    if (langCode_ == "ru" && useGenders)
        second = "_" + std::to_string(
                           std::uniform_int_distribution<std::int64_t>(kRussianSuffixMin, kRussianSuffixMax)(random_));
    else if (langCode_ != "tr" || !useGenders)
        second = pick(table_.SuffixName);
    return first + " " + second;
}

std::string RandomNames::getName(bool isChild, int gender) {
    const std::size_t limit = isChild ? limits_.MaxChildrenNicknameLength : limits_.MaxNicknameLength;
    std::string best;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        std::string name = drawOnce(isChild, gender);
        if (stringUtils::wlen(name) <= limit) return name;
        // The first draw is stored unconditionally, because the empty starting value has the
        // smallest width and would never be replaced.
        if (draw == 0 || stringUtils::wlen(name) < stringUtils::wlen(best)) best = std::move(name);
    }
    return best;
}

}  // namespace ost::frame
