#include "standin/tables.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

namespace ost::standin {

const json::array& Tables::rows(const std::string& name) const {
    std::lock_guard lock(mutex_);
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    json::array rows;
    const auto file = folder_ / (name + ".json");
    // Table names come from our own action files, never from a request, so they cannot leave the folder.
    if (std::ifstream in{file}) {
        std::stringstream text;
        text << in.rdbuf();
        auto value = parseJson(text.str());
        if (value && value->is_array()) {
            rows = std::move(value->get_array());
        } else {
            std::cerr << "standin: " << file.string() << " is not a JSON array of rows; it reads as empty\n";
        }
    }
    return loaded_.emplace(name, std::move(rows)).first->second;
}

json::value Tables::constant(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (!constants_) {
        constants_.emplace();
        if (std::ifstream in{folder_ / "ConfigEnvSet.json"}) {
            std::stringstream text;
            text << in.rdbuf();
            if (auto value = parseJson(text.str()); value && value->is_object()) constants_ = value->get_object();
        }
    }
    const auto* v = constants_->if_contains(key);
    return v ? *v : json::value(nullptr);
}

std::filesystem::path Tables::projectFolder() { return std::filesystem::path(OST_SOURCE_DIR) / "data" / "tables"; }

}  // namespace ost::standin
