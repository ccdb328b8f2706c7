#pragma once
// The export of the design database into the design tables of data/tables/: one JSON file a table, a row on a line.
//
//     DesignDatabase db({.database = "design", .socket = "/run/mysqld/mysqld.sock"});
//     const auto report = getTables(db, "data/tables");   // throws ExportRefused for any other folder
//
// Every table that the database lists is written, but for the ones that are never exported. A table is a list of
// row records, except the reshaped ones: the environment tables are maps from EnvKey to EnvValue, `TcMinister` is a
// map from Id to row, and the dictionaries ("Client", "Tc" or "Story" and a language code) are maps from Key to
// Value. Once every table is written without an error, the files of tables that the database no longer has are
// deleted; after an error nothing is.

#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "downSettings/designDatabase.hpp"

namespace ost::downSettings {

/// The tables that the export leaves out.
const std::set<std::string>& excludedTables();

/// How a table is written.
enum class Shape { Rows, EnvMap, IdMap, Dictionary };
Shape shapeOf(const std::string& table);

/// One record per row, every column but "LangVer": numeric columns as numbers, other cells as text, except that a
/// text in [ ] or { } is decoded as JSON ("[]" and "{}" give empty ones); one that does not decode is told to `log`
/// and kept as text. NULL cells, and true, false and null inside decoded cells, are left out.
json::array records(const Rows& rows, const std::function<void(const std::string&)>& log);
/// The records reshaped as the table's shape asks; Rows leaves them a list.
json::value reshape(Shape shape, json::array records);
/// The file's text: a list with a row on a line, or a map with an entry on a line.
std::string tableText(const json::value& table);

struct ExportRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The folder that the export writes: it must be an existing folder "tables" inside a folder "data", or the export is
/// refused before anything is read or deleted. Gives the folder in its canonical form.
std::filesystem::path checkOutputFolder(const std::filesystem::path& folder);

struct ExportReport {
    std::vector<std::string> written;  ///< table names, in the database's order
    std::vector<std::string> deleted;  ///< file names
    std::vector<std::string> errors;   ///< tables or files that failed; nothing is deleted when there is one
    std::vector<std::string> notes;    ///< cells kept as text because they do not decode
    bool ok() const { return errors.empty(); }
};

/// Reads every row of one table and shapes it (notes of cells kept as text go to `notes`). Throws DatabaseError.
json::value getTableData(DesignDatabase& db, const std::string& table, std::vector<std::string>& notes);
/// Writes "<folder>/<table>.json" through a temporary file, unless it already holds that text. Throws on failure.
void saveFile(const std::filesystem::path& folder, const std::string& table, const json::value& data);

/// Exports every table that the database lists, then deletes the stale files of the folder when no table failed. The
/// files of the folder whose names begin with a lower-case letter are the scene configurations, written by hand beside
/// the tables, and the files of the tables that are never exported are kept by other means: the export deletes neither.
/// Throws ExportRefused for a folder that is not the tables' folder.
ExportReport getTables(DesignDatabase& db, const std::filesystem::path& folder);

}  // namespace ost::downSettings
