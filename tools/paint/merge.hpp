#pragma once
// The content merge: the texts of every feature into one dictionary per language, the design tables and the
// random-name tables, each checked as it is read. docs/content.md describes the formats.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "paint/files.hpp"

namespace ost::paint {

/// One language's interface texts: key -> text, sorted by key.
using Dictionary = std::map<std::string, std::string>;

/// The languages that every side-by-side text must have.
inline constexpr const char* kTextLanguages[] = {"zh-cn", "en"};

/// Reads a texts folder: every <feature>.json holds key -> {"zh-cn": text, "en": text} (more languages may stand
/// beside them), and every <lang>/<feature>.json holds key -> text for that language. A key given twice for one
/// language, a file that is not such an object, or a side-by-side entry without both languages is a ContentError that
/// names the file (and the key). An absent folder gives no dictionaries.
std::map<std::string, Dictionary> mergeTexts(const std::filesystem::path& textsDir);

/// The folder of texts/ that holds the design tables' texts rather than a language.
inline constexpr const char* kTableTextsFolder = "tc";
/// Reads the design tables' texts: every <feature>.json holds key -> {"zh-cn": ..., "en": ...}, each a text or a
/// list of texts (the lines of one entry), and every <lang>/<feature>.json holds key -> text (or list) for that
/// language. Gives one object per language; a language other than zh-cn and en that lacks a key gets its English
/// text, so that each language's file is whole.
std::map<std::string, json::object> mergeTableTexts(const std::filesystem::path& dir);
/// The dictionary as the client reads it: one JSON object, a key on a line.
std::string dictionaryText(const Dictionary& dictionary);

/// Everything the merge produces from a data folder: lang/<code>.json from texts/, lang/tc/<code>.json from texts/tc/,
/// tables/<Name>.json from tables/ (a JSON list of rows, copied as written) and randomName/<code>.json from names/ (an
/// object of lists of texts, copied as written), and every file below files/ under its own path, as written (texts
/// that the client reads whole, such as the agreement). Throws ContentError naming the bad file.
std::vector<Output> mergeContent(const std::filesystem::path& dataDir);

/// A language code or table name that can stand as a file name: letters, digits, '_' and '-', not empty.
bool isPlainName(const std::string& name);

}  // namespace ost::paint
