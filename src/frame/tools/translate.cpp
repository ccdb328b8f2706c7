#include "frame/tools/translate.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

#include "frame/utils/languageUtils.hpp"
#include "frame/utils/stringUtils.hpp"

namespace ost::frame {

namespace {

constexpr std::string_view kMarkerHead = "#replace_";

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Marker {
    std::size_t begin = 0, end = 0;  // the whole marker, closing "#" included
    std::string key;
    std::string forms;  // the bracketed JSON array
};

std::optional<Marker> findMarker(const std::string& text, std::size_t from) {
    for (std::size_t at; (at = text.find(kMarkerHead, from)) != std::string::npos; from = at + 1) {
        std::size_t pos = at + kMarkerHead.size();
        const std::size_t keyStart = pos;
        while (pos < text.size() && std::isalnum(static_cast<unsigned char>(text[pos]))) ++pos;
        if (pos == keyStart || pos >= text.size() || text[pos] != '[') continue;
        int depth = 0;
        std::size_t close = pos;
        for (; close < text.size(); ++close) {
            depth += text[close] == '[' ? 1 : text[close] == ']' ? -1 : 0;
            if (depth == 0) break;
        }
        if (close >= text.size() || close + 1 >= text.size() || text[close + 1] != '#')
            throw Failure("plural marker without its closing bracket and #");
        return Marker{at, close + 2, text.substr(keyStart, pos - keyStart), text.substr(pos, close + 1 - pos)};
    }
    return std::nullopt;
}

std::string formFor(const Marker& marker, std::string_view value, std::string_view langCode) {
    boost::system::error_code ec;
    const auto forms = json::parse(marker.forms, ec);
    if (ec || !forms.is_array()) throw Failure("plural forms are not a JSON array: " + marker.forms);
    const auto index = std::size_t(langCode == "ar" ? arabicPluralForm(value) : pluralForm(value));
    const auto& list = forms.get_array();
    if (index > list.size() || !list[index - 1].is_string())
        throw Failure("plural forms lack entry " + std::to_string(index) + ": " + marker.forms);
    return std::string(list[index - 1].get_string());
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

std::string collapsePercents(std::string_view word) {
    std::string out(word);
    replaceAll(out, "%%", "%");
    return out;
}

/// What a value inserts: a "%" in it is spaced apart from the words in languages that are not laid out per character.
std::string valueText(const TextArg& arg, std::string_view langCode) {
    const std::string& value = arg.text;
    if (value.find('%') == std::string::npos) return value;
    if (languageUtils::isCutDealWithZh(langCode)) return collapsePercents(value);
    const auto words = stringUtils::split(value, " ");
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "%") {
            if (i + 1 < words.size() && words[i + 1] == "%") ++i;
            out += "% ";
        } else if (words[i].find('%') != std::string::npos) {
            out += " " + collapsePercents(words[i]) + " ";
        } else {
            out += words[i] + " ";
        }
    }
    return out;
}

/// Fills the plural markers. True when a single value filled them, so that the filled text counts as the given one.
bool fillPlurals(std::string& working, const TextArgs& args, Logger* log, std::string_view langCode = "ru") {
    if (const auto* map = std::get_if<TextArgMap>(&args)) {
        for (std::size_t pos = 0; auto marker = findMarker(working, pos);) {
            const auto it = map->find(marker->key);
            if (it == map->end()) {
                pos = marker->end;
                continue;
            }
            const std::string form = formFor(*marker, it->second.text, langCode);
            working.replace(marker->begin, marker->end - marker->begin, form);
            pos = marker->begin + form.size();
        }
    } else if (std::holds_alternative<TextArgList>(args)) {
        if (log && findMarker(working, 0)) log->print({"请替换成{key = value}形式"});
    } else if (const auto* one = std::get_if<TextArg>(&args)) {
        const auto first = findMarker(working, 0);
        if (!first) return false;
        for (std::size_t pos = 0; auto marker = findMarker(working, pos);) {
            if (marker->key != first->key) {
                pos = marker->end;
                continue;
            }
            const std::string form = formFor(*marker, one->text, langCode);
            working.replace(marker->begin, marker->end - marker->begin, form);
            pos = marker->begin + form.size();
        }
        return true;
    }
    return false;
}

/// The first placeholder of a text: its first two "#" and what lies between; nullopt when there is none.
std::optional<std::string> firstPlaceholder(const std::string& text) {
    const auto first = text.find('#');
    const auto second = first == std::string::npos ? first : text.find('#', first + 1);
    if (second == std::string::npos) return std::nullopt;
    return text.substr(first, second - first + 1);
}

void fillList(std::string& working, std::string_view given, const TextArgList& list, std::string_view langCode,
              Logger* log) {
    if (list.size() * 2 != std::size_t(std::count(given.begin(), given.end(), '#'))) {
        if (log) log->print({"要替换的字符串数量和实际不符"});
        return;
    }
    for (std::size_t next = 0; working.find('#') != std::string::npos; ++next) {
        const auto placeholder = firstPlaceholder(working);
        if (!placeholder) throw Failure("a lone # is left");
        if (next >= list.size()) throw Failure("the values ran out");
        replaceAll(working, *placeholder, valueText(list[next], langCode));
    }
}

void fillPlaceholders(std::string& working, std::string_view given, const TextArgs& args, std::string_view langCode,
                      Logger* log) {
    if (const auto* map = std::get_if<TextArgMap>(&args)) {
        for (const auto& [key, value] : *map) {
            const std::string placeholder = "#" + key + "#";
            if (working.find(placeholder) == std::string::npos) {
                // A plural form may carry the number itself, and the form chosen may leave it out (the Arabic
                // dual, "يومان", says "two days" in one word).
                if (given.find(placeholder) != std::string::npos) continue;
                throw Failure("no placeholder " + placeholder);
            }
            replaceAll(working, placeholder, valueText(value, langCode));
        }
    } else if (const auto* list = std::get_if<TextArgList>(&args)) {
        fillList(working, given, *list, langCode, log);
    } else if (const auto* one = std::get_if<TextArg>(&args)) {
        if (const auto placeholder = firstPlaceholder(working))
            replaceAll(working, *placeholder, valueText(*one, langCode));
    }
}

std::string failed(std::string_view text, const std::exception& e, Logger* log) {
    const std::string head = "Error: sharpReplace error!\n" + std::string(text);
    if (log) log->print({head.c_str(), e.what()});
    return std::string(text);
}

}  // namespace

int pluralForm(std::string_view value) {
    if (value.size() == 1) return value == "1" ? 1 : (value == "2" || value == "3" || value == "4") ? 2 : 3;
    const auto lastTwo = value.substr(value.size() >= 2 ? value.size() - 2 : 0);
    if (lastTwo == "11" || lastTwo == "12" || lastTwo == "13" || lastTwo == "14") return 3;
    const char last = value.empty() ? ' ' : value.back();
    return last == '1' ? 1 : (last == '2' || last == '3' || last == '4') ? 2 : 3;
}

int arabicPluralForm(std::string_view value) {
    if (value.empty() || !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 5;
    const auto lastTwo = value.substr(value.size() >= 2 ? value.size() - 2 : 0);
    const int n = std::stoi(std::string(lastTwo)), whole = value.size() <= 2 ? n : -1;
    if (whole == 1) return 1;
    if (whole == 2) return 2;
    if (n >= 3 && n <= 10) return 3;
    if (n >= 11 && n <= 99) return 4;
    return 5;
}

std::string sharpReplace(std::string_view text, const TextArgs& args, std::string_view langCode, Logger* log,
                         bool pluralOnly) {
    std::string working(text);
    try {
        const bool counted = langCode == "ru" || langCode == "ar";
        const bool filledAsGiven = counted && fillPlurals(working, args, log, langCode);
        if (pluralOnly) return working;
        const std::string given = filledAsGiven ? working : std::string(text);
        if (given.find('#') == std::string::npos) return working;
        fillPlaceholders(working, given, args, langCode, log);
        return working;
    } catch (const std::exception& e) {
        return failed(text, e, log);
    }
}

std::string processingRu(std::string_view text, const TextArgs& tArgs, Logger* log) {
    std::string working(text);
    try {
        fillPlurals(working, tArgs, log);
        return working;
    } catch (const std::exception& e) {
        return failed(text, e, log);
    }
}

}  // namespace ost::frame
