#pragma once
// The per-language dictionaries: interface texts (`langFile`), story texts (`storyFile`) and the texts of design-table
// fields (`tcText`).
//
// Files, below the resource folder, each one JSON object from key to text (table texts: text or list of texts):
//     lang/<code>.json        interface texts       fallback: lang/en.json
//     lang/story/<code>.json  story texts           fallback: lang/story/tr.json
//     lang/tc/<code>.json     design-table texts    lang/tc/en.json, only when the language has no file
// A key missing from the current language is looked up in the fallback; missing there too (or when the fallback is
// not shipped) it reads "noLanguage", which numbered series also use as their end mark. A table text has no
// per-key fallback: a language that ships its table texts must ship them all. Nothing here throws.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace ost::frame {

class Dictionaries {
public:
    /// What a table text may be: one text, or several lines.
    using TcValue = std::variant<std::string, std::vector<std::string>>;

    static constexpr std::string_view kNoLanguage = "noLanguage";
    static constexpr std::string_view kLangFallback = "en";
    static constexpr std::string_view kStoryFallback = "tr";
    /// Numbered series are read from 1 up to this number at most.
    static constexpr int kSeriesLimit = 50;

    /// Reads a dictionary by its path below the resource folder ("lang/en.json"); the client's reads patched data
    /// first.
    using Reader = std::function<std::optional<std::string>(std::string_view path)>;

    Dictionaries() = default;
    /// Dictionaries loaded from `root` are read through `reader` from now on; those of another folder, and all
    /// without a reader, straight from their folder.
    void setReader(std::filesystem::path root, Reader reader) {
        readerRoot_ = std::move(root);
        reader_ = std::move(reader);
    }
    /// Loads the interface and story dictionaries of `langCode` and their fallbacks. A file that is absent or not a
    /// JSON object loads as empty; `problems` lists such files that exist but could not be read.
    void load(const std::filesystem::path& resources, std::string_view langCode);

    const std::string& langCode() const { return langCode_; }
    /// The dictionary suffix of the current language ("zh" for "zh-cn").
    std::string suffix() const;

    std::string_view langFile(std::string_view key) const;
    std::string_view storyFile(std::string_view key) const;
    /// The table text of `key`, read on first use; nullptr when there is none.
    const TcValue* tcText(std::string_view key) const;

    /// The texts of `prefix` followed by 1, 2, 3 ... up to the first "noLanguage", at most `kSeriesLimit`.
    std::vector<std::string> langSeries(std::string_view prefix) const;

    /// Called with every key that finds no text, in both dictionaries; tests and the driver fail on it.
    void setMissingHook(std::function<void(std::string_view key)> hook) { onMissing_ = std::move(hook); }

    /// Adds or replaces texts in memory (a patched dictionary, a test).
    void setLangText(std::string key, std::string text) { lang_[std::move(key)] = std::move(text); }

    const std::vector<std::string>& problems() const { return problems_; }

private:
    using Texts = std::unordered_map<std::string, std::string>;
    Texts readTexts(std::string_view folder, std::string_view code);
    std::optional<std::string> readText(std::string_view folder, std::string_view code) const;
    std::string_view find(const Texts& current, const Texts& fallback, std::string_view key) const;

    std::filesystem::path resources_;
    std::string langCode_;
    Texts lang_, langFallback_, story_, storyFallback_;
    mutable std::optional<std::unordered_map<std::string, TcValue>> tc_;
    std::function<void(std::string_view)> onMissing_;
    std::filesystem::path readerRoot_;
    Reader reader_;
    std::vector<std::string> problems_;
};

}  // namespace ost::frame
