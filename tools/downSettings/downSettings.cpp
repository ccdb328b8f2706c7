/*
 * Turns the tables of a database into JSON files and removes the files whose tables are gone.
 * getTables() drives it: for each table, getTableData() queries the rows, records() makes an
 * object of each row, reshape() turns the list into a map where the table's name asks for one, and
 * saveFile() writes the text from tableText(). An ExportReport collects the outcome on the way,
 * and its errors decide whether the deletion pass runs at all. The folder check therefore comes
 * first, and deletion comes last.
 */
#include "downSettings/downSettings.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <system_error>

#include "base/numbers.hpp"

namespace ost::downSettings {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLeftOut = "LangVer";

// The name becomes part of a file path, so separators and dots must not get through. The character
// is taken as unsigned because std::isalnum is undefined for negative values.
bool plainName(std::string_view name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

/// A numeric cell: a whole number stays whole, anything else is a floating-point number; a text that is neither
/// (which a numeric column never gives) stays text.
json::value numberOf(const std::string& text) {
    // Both parses must consume the whole text. "12" gives the integer 12; for "1.50" the integer
    // parse stops at the dot, so the second one gives 1.5. A whole number too large for 64 signed
    // bits also falls through to the second parse, and an empty text fails both.
    std::int64_t whole = 0;
    const char* end = text.data() + text.size();
    if (auto [p, ec] = std::from_chars(text.data(), end, whole); ec == std::errc() && p == end) return whole;
    double real = 0;
    if (auto [p, ec] = std::from_chars(text.data(), end, real); ec == std::errc() && p == end) return real;
    return json::string(text);
}

bool wrapped(const std::string& t, char open, char close) {
    // The size test goes first because front() and back() need a non-empty string.
    return t.size() >= 2 && t.front() == open && t.back() == close;
}

/// Leaves out what a decoded cell holds that the tables cannot: true, false and null.
bool keep(json::value& v) {
    // False tells the caller to drop the value; containers return true even when they end up
    // empty. Dropping an array element moves the later ones down: [1, null, 2] becomes [1, 2], and
    // [null] becomes [].
    if (v.is_bool() || v.is_null()) return false;
    if (auto* a = v.if_array()) {
        json::array kept;
        for (auto& e : *a)
            if (keep(e)) kept.push_back(std::move(e));
        *a = std::move(kept);
    } else if (auto* o = v.if_object()) {
        json::object kept;
        for (auto& [k, e] : *o)
            if (keep(e)) kept[k] = std::move(e);
        *o = std::move(kept);
    }
    return true;
}

json::value cellOf(const Column& column, const std::string& text, const std::function<void(const std::string&)>& log) {
    // The column's type is looked at before the text, so brackets matter only in columns that are
    // not numeric.
    if (column.isNumber) return numberOf(text);
    if (!wrapped(text, '[', ']') && !wrapped(text, '{', '}')) return json::string(text);
    auto decoded = parseJson(text);
    if (!decoded) {
        if (log) log("column " + column.name + ": kept as text, not JSON: " + text.substr(0, 60));
        return json::string(text);
    }
    // The result can be ignored: a text that decodes with these brackets is an array or an object,
    // for which keep() returns true.
    keep(*decoded);
    return std::move(*decoded);
}

/// The text of a key as it is written in a map: numbers as the number printer prints them.
std::string keyText(const json::value& v) {
    std::string out;
    jsondetail::readString(v, out);
    return out;
}

/// A map whose keys are all decimal numbers lists them in numeric order; any other keeps the rows' order.
json::object sortedIfNumeric(std::vector<std::pair<std::string, json::value>> entries) {
    // One key that is not an integer turns sorting off for the whole map. Keys "10", "2", "1" come
    // out as 1, 2, 10, where comparing them as text would put "10" before "2".
    const bool numeric = std::all_of(entries.begin(), entries.end(), [](const auto& e) {
        std::int64_t n = 0;
        return jsondetail::keyToInteger(e.first, n);
    });
    if (numeric)
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            std::int64_t x = 0, y = 0;
            jsondetail::keyToInteger(a.first, x);
            jsondetail::keyToInteger(b.first, y);
            return x < y;
        });
    json::object out;
    // When a key occurs twice, the later entry's value replaces the earlier one; the stable sort
    // keeps equal keys in row order, so the last row wins in both cases.
    for (auto& [k, v] : entries) out[k] = std::move(v);
    return out;
}

// Null stands both for a record that is not an object and for a name it lacks. Since records()
// leaves NULL cells out, callers see a NULL column as a missing one.
const json::value* field(const json::value& record, std::string_view name) {
    const auto* o = record.if_object();
    return o ? o->if_contains(name) : nullptr;
}

// Appends the value to `out` on a single line, recursing through arrays and objects, with a space
// after each comma and colon, as in {"Id": 1, "A": [2, 3]}. Keys and scalars go through dumpJson,
// which does their quoting.
void writeValue(const json::value& v, std::string& out) {
    if (const auto* a = v.if_array()) {
        out += '[';
        for (std::size_t i = 0; i < a->size(); ++i) {
            if (i) out += ", ";
            writeValue((*a)[i], out);
        }
        out += ']';
    } else if (const auto* o = v.if_object()) {
        out += '{';
        bool first = true;
        for (const auto& [k, e] : *o) {
            if (!first) out += ", ";
            first = false;
            out += dumpJson(json::string(k)) + ": ";
            writeValue(e, out);
        }
        out += '}';
    } else {
        out += dumpJson(v);
    }
}

// A file that cannot be opened reads as an empty string. saveFile() relies on this: tableText()
// gives at least the brackets, so a missing file never looks unchanged.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

// Matched exactly, including case. getTables() consults the set twice: to skip a table before
// reading it, and to spare its file in the deletion pass.
const std::set<std::string>& excludedTables() {
    static const std::set<std::string> names{"SeverCh",
                                             "ServerEn",
                                             "ServerTr",
                                             "SrvItemLangCfg",
                                             "SrvLang",
                                             "TcPrisoner",
                                             "TcCrusadeAwardCfg",
                                             "TcCrusadeEnemyCfg",
                                             "TcCrusadeEnemySurfaceCfg",
                                             "TcWelfareCheckInAward",
                                             "TcRActivityAttackTypeCfg",
                                             "TcRActivityBoardTypeCfg",
                                             "TcRActivityBoardTypeLVAchievementCfg",
                                             "TcRActivityBoardTypePointAchievementCfg",
                                             "TcRActivityItemCfg",
                                             "TcRActivityItemLangCfg",
                                             "TcRActivitytemInfoCfg",
                                             "TcRActivityTipsCfg",
                                             "TcActiviteAwardMailCfg",
                                             "ConfigEnvSet_Old",
                                             "KeyWord",
                                             "KeyWordInner",
                                             "TcLoginRecords",
                                             "TcLikeRecord",
                                             "TcMailTemplate",
                                             "TcChapterSoldierMove",
                                             "TcSysGuid"};
    return names;
}

Shape shapeOf(const std::string& table) {
    if (table == "ConfigEnvSet" || table == "TcDinnerRefactorConfig") return Shape::EnvMap;
    if (table == "TcMinister") return Shape::IdMap;
    static const std::vector<std::string> prefixes{"Client", "Tc", "Story"};
    static const std::set<std::string> languages{"zh", "en", "tr", "ar", "ru", "tw", "de", "fr",
                                                 "it", "es", "pt", "ko", "in", "th", "ja"};
    for (const auto& prefix : prefixes) {
        // The name must be a prefix plus exactly two characters. The prefix is case-sensitive and
        // the language code is not: "TcTR" and "TcTr" are dictionaries, while "TcXx" matches no
        // code and falls through to Rows.
        if (table.size() != prefix.size() + 2 || table.compare(0, prefix.size(), prefix) != 0) continue;
        std::string code = table.substr(prefix.size());
        for (char& c : code) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (languages.contains(code)) return Shape::Dictionary;
    }
    return Shape::Rows;
}

json::array records(const Rows& rows, const std::function<void(const std::string&)>& log) {
    json::array out;
    for (const auto& row : rows.rows) {
        json::object record;
        for (std::size_t i = 0; i < rows.columns.size() && i < row.size(); ++i) {
            const Column& column = rows.columns[i];
            // A skipped cell leaves its column out of the record, so records of one table can have
            // different keys. A row with nothing left still gives an empty record, which keeps the
            // list as long as the result.
            if (column.name == kLeftOut || !row[i]) continue;
            json::value cell = cellOf(column, *row[i], log);
            record[column.name] = std::move(cell);
        }
        out.push_back(std::move(record));
    }
    return out;
}

json::value reshape(Shape shape, json::array list) {
    if (shape == Shape::Rows) return list;
    std::vector<std::pair<std::string, json::value>> entries;
    for (auto& record : list) {
        const char* keyName = shape == Shape::IdMap ? "Id" : shape == Shape::EnvMap ? "EnvKey" : "Key";
        const json::value* key = field(record, keyName);
        // Rows without a key cannot be placed in a map and are dropped.
        if (!key) continue;
        // The key is copied out as text here because `key` points into the record, which the IdMap
        // branch moves away. The moved record still carries its own Id.
        const std::string k = keyText(*key);
        if (shape == Shape::IdMap) {
            entries.emplace_back(k, std::move(record));
            continue;
        }
        const json::value* value = field(record, shape == Shape::EnvMap ? "EnvValue" : "Value");
        if (!value) continue;
        json::value v = *value;
        const json::value* type = field(record, "ValueType");
        // An environment value declared "int" but stored as text becomes a number: "30" is written
        // as 30. Text that does not parse stays as it was, and dictionaries never convert.
        if (shape == Shape::EnvMap && type && type->is_string() && type->get_string() == "int" && v.is_string()) {
            json::value n = numberOf(std::string(v.get_string()));
            if (n.is_number()) v = std::move(n);
        }
        entries.emplace_back(k, std::move(v));
    }
    return sortedIfNumeric(std::move(entries));
}

std::string tableText(const json::value& table) {
    std::string out;
    if (const auto* list = table.if_array()) {
        out += "[\n";
        for (std::size_t i = 0; i < list->size(); ++i) {
            writeValue((*list)[i], out);
            // Each row but the last gets a comma, so an empty list is just the two brackets on
            // their own lines.
            out += i + 1 < list->size() ? ",\n" : "\n";
        }
        return out + "]\n";
    }
    out += "{\n";
    const auto& map = table.as_object();
    std::size_t i = 0;
    for (const auto& [k, v] : map) {
        out += dumpJson(json::string(k)) + ": ";
        writeValue(v, out);
        // The increment comes before the comparison, so `i` counts the entries written, this one
        // included.
        out += ++i < map.size() ? ",\n" : "\n";
    }
    return out + "}\n";
}

fs::path checkOutputFolder(const fs::path& folder) {
    std::error_code ec;
    // Resolving links and ".." first makes the name checks below apply to the real folder: a link
    // to /p/data/tables is accepted, and a folder merely named "tables" elsewhere is not.
    const fs::path canonical = fs::canonical(folder, ec);
    if (ec || !fs::is_directory(canonical))
        throw ExportRefused("the output folder " + folder.string() + " does not exist");
    if (canonical.filename() != "tables" || canonical.parent_path().filename() != "data")
        throw ExportRefused("the output folder " + canonical.string() +
                            " is not the design tables' folder (data/tables of the project); nothing was exported");
    return canonical;
}

json::value getTableData(DesignDatabase& db, const std::string& table, std::vector<std::string>& notes) {
    const Rows rows = db.rows("SELECT * FROM " + DesignDatabase::quoteName(table));
    return reshape(shapeOf(table),
                   records(rows, [&](const std::string& note) { notes.push_back(table + ": " + note); }));
}

void saveFile(const fs::path& folder, const std::string& table, const json::value& data) {
    const std::string name = table + ".json", text = tableText(data);
    const fs::path file = folder / name, temporary = folder / (name + ".tmp");
    // Unchanged files are not touched, so they keep their modification time; getTables() still
    // lists such a table as written.
    if (readAll(file) == text) return;
    {
        // The inner block closes the stream before the rename. The temporary file sits in the same
        // folder so that the rename stays within one file system, and its ".tmp" ending keeps it
        // out of the deletion pass.
        std::ofstream o(temporary, std::ios::binary | std::ios::trunc);
        o << text;
        if (!o.flush()) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec) {
        fs::remove(temporary, ec);
        throw std::runtime_error("cannot replace " + file.string());
    }
}

ExportReport getTables(DesignDatabase& db, const fs::path& folder) {
    const fs::path out = checkOutputFolder(folder);
    ExportReport report;
    std::set<std::string> files;
    for (const std::string& table : db.tables()) {
        if (excludedTables().contains(table)) continue;
        if (!plainName(table)) {
            report.errors.push_back(table + ": a table's name must be letters, digits and '_'");
            continue;
        }
        files.insert(table + ".json");
        // A failure is recorded and the loop goes on, so one run reports every failing table. An
        // error from listing the tables is raised outside this block and ends the export.
        try {
            saveFile(out, table, getTableData(db, table, report.notes));
            report.written.push_back(table);
        } catch (const std::exception& e) {
            report.errors.push_back(table + ": " + e.what());
        }
    }
    if (!report.ok()) return report;
    for (const auto& entry : fs::directory_iterator(out)) {
        const std::string name = entry.path().filename().string();
        // Only regular .json files that match no table listed in this run go further.
        if (!entry.is_regular_file() || entry.path().extension() != ".json" || files.contains(name)) continue;
        // Names that begin with a digit or an underscore are passed over here too.
        if (!std::isupper(static_cast<unsigned char>(name.front()))) continue;  // a scene configuration
        if (excludedTables().contains(entry.path().stem().string())) continue;  // not the export's to manage
        std::error_code ec;
        // remove() also returns false for a file that has already gone, which is then reported as
        // an error.
        if (fs::remove(entry.path(), ec))
            report.deleted.push_back(name);
        else
            report.errors.push_back(name + ": cannot delete it");
    }
    // Directory iteration has no specified order; sorting makes the report repeatable.
    std::sort(report.deleted.begin(), report.deleted.end());
    return report;
}

}  // namespace ost::downSettings
