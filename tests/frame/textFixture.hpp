#pragma once
// Resources with the shipped interface texts merged into per-language dictionaries, as the build does.

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/dictionaries.hpp"
#include "support/temp_dir.hpp"

namespace ost::frame::test {

inline std::filesystem::path sourceDir() { return OST_SOURCE_DIR; }

inline void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

inline boost::json::value readJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return boost::json::parse(text.str());
}

/// Writes lang/<code>.json below `dir` as the build merges the shipped frame texts: data/texts/frame.json (key ->
/// {"zh-cn", "en"}) and data/texts/<code>/frame.json (key -> text) for the other languages. Returns `dir`.
inline std::filesystem::path mergedTexts(const std::filesystem::path& dir) {
    const auto texts = sourceDir() / "data/texts";
    const boost::json::value both = readJsonFile(texts / "frame.json");
    boost::json::object byLang;
    for (const auto& kv : both.get_object())
        for (const auto& lang : kv.value().get_object()) {
            auto& into = byLang[lang.key()];
            if (!into.is_object()) into.emplace_object();
            into.as_object()[kv.key()] = lang.value();
        }
    for (const auto& entry : std::filesystem::directory_iterator(texts))
        if (entry.is_directory() && std::filesystem::exists(entry.path() / "frame.json"))
            byLang[entry.path().filename().string()] = readJsonFile(entry.path() / "frame.json");
    for (const auto& lang : byLang)
        writeFile(dir / "lang" / (std::string(lang.key()) + ".json"), boost::json::serialize(lang.value()));
    return dir;
}

}  // namespace ost::frame::test
