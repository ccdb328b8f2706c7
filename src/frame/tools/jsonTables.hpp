#pragma once
// JSON tables as the design data and the documents folder hold them: look-ups of a record by a field, and the
// decoding of table fields that carry JSON as text.

#include <optional>
#include <string_view>

#include "base/json.hpp"

namespace ost::frame {

class FileUtils;

/// For the first record of `table` (a list, or an object of records) whose `field` equals `value`: its
/// `resultField` when given, else its key (1-based position in a list). Nothing when none matches.
std::optional<json::value> GetTableDataFunc(const json::value* table, std::string_view field, const json::value* value,
                                            std::optional<std::string_view> resultField = std::nullopt);
/// Reads a JSON file of the documents folder; with field, value and resultField given, looks a record up as above,
/// otherwise gives the whole value. Nothing for a missing or unreadable file.
std::optional<json::value> GetLocalDataFunc(const FileUtils& files, std::optional<std::string_view> fileName,
                                            std::optional<std::string_view> field = std::nullopt,
                                            const json::value* value = nullptr,
                                            std::optional<std::string_view> resultField = std::nullopt);

/// Replaces, in place and at every depth, each text field that is bracketed as a whole ("[...]" or "{...}") by its
/// JSON decoding: "[]" and "{}" become an empty list and object. A bracketed text that is not JSON stays as it is.
/// Decoded values are not walked again.
json::value& jsonDecode(json::value& table);

}  // namespace ost::frame
