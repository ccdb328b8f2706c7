#pragma once
// Resources with the shipped interface texts merged into per-language dictionaries, as the build does.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <boost/json.hpp>

#include "frame/dictionaries.hpp"

namespace ost::frame::test {

inline std::filesystem::path sourceDir() { return OST_SOURCE_DIR; }

/// A fresh folder below the build's temporary folder.
inline std::filesystem::path scratchDir(const std::string& name) {
    const auto dir = std::filesystem::path(OST_BUILD_DIR) / "test-scratch" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// lang/<code>.json for each language of data/texts/frame.json.
inline std::filesystem::path mergedTexts(const std::string& name) {
    const auto dir = scratchDir(name);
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
