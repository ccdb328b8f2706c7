/*
 * Loads JSON dictionaries per language and answers lookups by key. load reads the interface and
 * story texts with their fallbacks at once, while the table texts wait for the first tcText.
 * Lookups return views or pointers into the stored maps, so a later load makes earlier results
 * invalid.
 */
#include "frame/dictionaries.hpp"

#include <fstream>
#include <sstream>

#include "base/json.hpp"
#include "frame/utils/languageUtils.hpp"

namespace ost::frame {

namespace {

// Sets `present` when there was text at all, so that callers can tell an absent file from a
// malformed one; both give nullopt.
std::optional<json::object> readObject(const std::optional<std::string>& text, bool& present) {
    present = bool(text);
    if (!text) return std::nullopt;
    boost::system::error_code ec;
    auto value = json::parse(*text, ec);
    if (ec || !value.is_object()) return std::nullopt;
    return std::move(value.get_object());
}

// An empty folder adds no level: "" with "en" gives "lang/en.json", "story" with "tr" gives
// "lang/story/tr.json".
std::string langPath(std::string_view folder, std::string_view code) {
    std::string path = "lang/";
    if (!folder.empty()) path.append(folder).append("/");
    return path + std::string(code) + ".json";
}

}  // namespace

std::optional<std::string> Dictionaries::readText(std::string_view folder, std::string_view code) const {
    const auto path = langPath(folder, code);
    // Paths are compared as written, so the same folder spelled differently is read straight from
    // disk instead of through the reader.
    if (reader_ && resources_ == readerRoot_) return reader_(path);
    std::ifstream in(resources_ / path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Dictionaries::Texts Dictionaries::readTexts(std::string_view folder, std::string_view code) {
    bool present = false;
    const auto object = readObject(readText(folder, code), present);
    if (!object) {
        if (present) problems_.push_back((resources_ / langPath(folder, code)).string() + ": not a JSON object");
        return {};
    }
    Texts out;
    // Values that are not strings are skipped, and their keys then count as missing and go to the
    // fallback.
    for (const auto& kv : *object)
        if (kv.value().is_string()) out.emplace(kv.key(), kv.value().get_string());
    return out;
}

void Dictionaries::load(const std::filesystem::path& resources, std::string_view langCode) {
    // Set before the reads below, which build their paths from it.
    resources_ = resources;
    langCode_ = std::string(langCode);
    problems_.clear();
    // Replaces the whole map, so texts added by setLangText are lost with each load.
    lang_ = readTexts("", langCode);
    langFallback_ = readTexts("", kLangFallback);
    story_ = readTexts("story", langCode);
    storyFallback_ = readTexts("story", kStoryFallback);
    // Makes the next tcText read the table texts of the new language.
    tc_.reset();
}

std::string Dictionaries::suffix() const { return languageUtils::languageQorn(langCode_); }

// The hook runs only after both maps have failed, with the key as asked for.
std::string_view Dictionaries::find(const Texts& current, const Texts& fallback, std::string_view key) const {
    const std::string k(key);
    if (const auto it = current.find(k); it != current.end()) return it->second;
    if (const auto it = fallback.find(k); it != fallback.end()) return it->second;
    if (onMissing_) onMissing_(key);
    return kNoLanguage;
}

std::string_view Dictionaries::langFile(std::string_view key) const { return find(lang_, langFallback_, key); }

std::string_view Dictionaries::storyFile(std::string_view key) const { return find(story_, storyFallback_, key); }

const Dictionaries::TcValue* Dictionaries::tcText(std::string_view key) const {
    if (!tc_) {
        // Filled in before reading, so a language without usable table texts is tried once and not
        // at every lookup.
        tc_.emplace();
        bool present = false;
        auto object = readObject(readText("tc", langCode_), present);
        // The test is on presence, not on success: a malformed file of the current language leaves
        // the table empty instead of bringing in the fallback.
        if (!present) object = readObject(readText("tc", kLangFallback), present);
        if (object) {
            for (const auto& kv : *object) {
                if (kv.value().is_string()) {
                    tc_->emplace(kv.key(), std::string(kv.value().get_string()));
                } else if (const auto* list = kv.value().if_array()) {
                    std::vector<std::string> lines;
                    // Entries that are not strings are left out, so the lines after them move up.
                    for (const auto& line : *list)
                        if (line.is_string()) lines.emplace_back(line.get_string());
                    tc_->emplace(kv.key(), std::move(lines));
                }
            }
        }
    }
    const auto it = tc_->find(std::string(key));
    return it == tc_->end() ? nullptr : &it->second;
}

std::vector<std::string> Dictionaries::langSeries(std::string_view prefix) const {
    std::vector<std::string> out;
    // Stops at the first gap: with tip1, tip2 and tip4 known, the prefix "tip" gives two texts. A
    // number found only in the fallback still continues the series.
    for (int n = 1; n <= kSeriesLimit; ++n) {
        const std::string key = std::string(prefix) + std::to_string(n);
        const bool known = lang_.contains(key) || langFallback_.contains(key);
        if (!known) break;  // the end mark of a series is not a missing text
        out.emplace_back(langFile(key));
    }
    return out;
}

}  // namespace ost::frame
