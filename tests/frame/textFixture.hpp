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

/// Writes lang/<code>.json below `dir` for each language of data/texts/frame.json; returns `dir`.
inline std::filesystem::path mergedTexts(const std::filesystem::path& dir) {
    std::ifstream in(sourceDir() / "data/texts/frame.json");
    std::stringstream text;
    text << in.rdbuf();
    const boost::json::value all = boost::json::parse(text.str());
    boost::json::object byLang;
    for (const auto& kv : all.get_object())
        for (const auto& lang : kv.value().get_object()) {
            auto& texts = byLang[lang.key()];
            if (!texts.is_object()) texts.emplace_object();
            texts.as_object()[kv.key()] = lang.value();
        }
    for (const auto& lang : byLang)
        writeFile(dir / "lang" / (std::string(lang.key()) + ".json"), boost::json::serialize(lang.value()));
    return dir;
}

}  // namespace ost::frame::test
