#pragma once
// The design tables, read from the same folder as the client's (data/tables/<Name>.json, one JSON array of rows).
// A table is read on first use and kept; a table that is missing or unreadable is empty.

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "base/json.hpp"

namespace ost::standin {

class Tables {
public:
    explicit Tables(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The rows of a table; empty when the table does not exist. The reference stays valid as long as this object.
    const json::array& rows(const std::string& name) const;
    /// The rows of a table read as typed records.
    template <class Row>
    std::vector<Row> read(const std::string& name) const {
        return fromJson<std::vector<Row>>(rows(name));
    }

    /// An entry of the constants table `ConfigEnvSet` (one keyed object); null when absent.
    json::value constant(const std::string& key) const;

    /// The project's own tables folder, where the stand-in reads by default.
    static std::filesystem::path projectFolder();

private:
    std::filesystem::path folder_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, json::array> loaded_;
    mutable std::optional<json::object> constants_;
};

}  // namespace ost::standin
