/*
 * Loads the JSON text of a named table through the client's data reader; the class's table
 * template calls this on a miss and keeps the converted result until clean forgets it.
 */
#include "frame/configs.hpp"

#include "base/numbers.hpp"
#include "frame/client.hpp"

namespace ost::frame {

// References handed out earlier for this table dangle once it is erased.
void ConfigTables::clean(std::string_view name) {
    if (auto it = tables_.find(name); it != tables_.end()) tables_.erase(it);
}

// Absent text and text that does not parse both give a null value.
json::value ConfigTables::load(std::string_view name) const {
    const auto text = client().data().read(std::string(kFolder) + std::string(name) + ".json");
    auto value = text ? parseJson(*text) : std::nullopt;
    return value ? *value : json::value();
}

// The version is matched as formatted text and exactly; there is no search for the nearest one.
const std::vector<std::string>* ConfigTables::compatibleTables(double clientVersion) {
    const auto& byVersion = tcCompatible();
    auto it = byVersion.find(formatNumber(clientVersion));
    return it == byVersion.end() ? nullptr : &it->second;
}

}  // namespace ost::frame
