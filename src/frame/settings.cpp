/*
 * Builds the settings in layers: built-in defaults, with keys drawn from the security module, then
 * whatever a JSON text overrides. The file reader only loads the text and words the error; the
 * text reader changes its own copy of the base, so a failed read leaves the caller's settings
 * alone.
 */
#include "frame/settings.hpp"

#include <fstream>
#include <sstream>

#include "frame/tools/security.hpp"

namespace ost::frame {

PatchKeys::PatchKeys() {
    auto keys = security::initYS();
    listKey = std::move(keys.patchListKey);
    contentKey = std::move(keys.contentKey);
    contentIv = std::move(keys.contentIv);
}

void Settings::applyPublishingPack() {
    if (ISFAXINGPACK == 1) VERSION["1"] = "100";
    if (ISFAXINGPACK == 2) VERSION["1"] = "10086";
}

// With the default SHOWVERSION, retail 9 has no entry, so the entry of "1" gives "1.0.01"; a map
// without "1" gives an empty string.
std::string Settings::byRetail(const std::map<std::string, std::string>& map, std::int64_t retail) {
    if (auto it = map.find(std::to_string(retail)); it != map.end()) return it->second;
    auto first = map.find("1");
    return first == map.end() ? std::string() : first->second;
}

std::optional<Settings> readSettingsText(std::string_view text, Settings base) {
    auto value = parseJson(text);
    if (!value || !value->is_object()) return std::nullopt;
    readJson(*value, base);
    return base;
}

std::optional<Settings> readSettingsFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the settings file " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto settings = readSettingsText(text.str());
    if (!settings) error = "the settings file " + file.string() + " is not a JSON object";
    return settings;
}

}  // namespace ost::frame
