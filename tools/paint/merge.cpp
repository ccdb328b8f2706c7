/*
 * Gathers the data folder's texts, tables, name tables and plain files into one list of outputs,
 * checking the JSON content on the way. mergeContent drives it: texts pass through a merge object
 * that lives for one call and remembers which file gave each key, while tables and name tables are
 * checked one file at a time. Texts come in two layouts, side by side with several languages per
 * key or one language per subfolder, and both feed the same merge object so that clashes between
 * them are found. Faults are thrown as ContentError with a label naming the file or folder, so a
 * caller gets the whole list or none of it.
 */
#include "paint/merge.hpp"

#include <algorithm>
#include <cctype>

#include "paint/art.hpp"

namespace ost::paint {

namespace fs = std::filesystem;

namespace {

/// The .json files directly in a folder, sorted by name, so that messages and results do not depend on the disk.
std::vector<fs::path> jsonFiles(const fs::path& dir) {
    std::vector<fs::path> files;
    // A folder that does not exist counts as empty, which makes each content folder optional.
    if (!fs::is_directory(dir)) return files;
    for (const auto& f : fs::directory_iterator(dir))
        if (f.is_regular_file() && f.path().extension() == ".json") files.push_back(f.path());
    std::sort(files.begin(), files.end());
    return files;
}

/// Every file below a folder, as written, under its path relative to that folder; sorted by path.
std::vector<Output> plainFiles(const fs::path& dir) {
    std::vector<Output> out;
    if (!fs::is_directory(dir)) return out;
    for (const auto& f : fs::recursive_directory_iterator(dir)) {
        if (!f.is_regular_file()) continue;
        // Forward slashes are used on every platform: "data/files/a/b.txt" under "data/files"
        // becomes "a/b.txt".
        const std::string path = f.path().lexically_relative(dir).generic_string();
        auto bytes = readFile(f.path());
        if (!bytes) throw ContentError("files/" + path + ": cannot be read");
        // The output path drops the "files/" prefix that the label keeps, so "files/a/b.txt" is
        // produced as "a/b.txt".
        out.push_back({path, std::move(*bytes), "files/" + path});
    }
    std::sort(out.begin(), out.end(), [](const Output& a, const Output& b) { return a.path < b.path; });
    return out;
}

std::vector<fs::path> subfolders(const fs::path& dir) {
    std::vector<fs::path> out;
    if (!fs::is_directory(dir)) return out;
    for (const auto& f : fs::directory_iterator(dir))
        if (f.is_directory()) out.push_back(f.path());
    std::sort(out.begin(), out.end());
    return out;
}

/// Reads a content file as JSON; `label` names it in messages. A key written twice in one object is a fault.
json::value readContent(const fs::path& file, const std::string& label) {
    const auto text = readFile(file);
    if (!text) throw ContentError(label + ": cannot be read");
    auto doc = parseJson(*text);
    if (!doc) throw ContentError(label + ": not valid JSON");
    // This looks at the raw text because a parsed object holds each key once and can no longer
    // show a repeat.
    if (auto dup = duplicateKey(*text)) throw ContentError(label + ": the key \"" + *dup + "\" is written twice");
    // The value sits inside a local optional, so without the explicit move it would be copied.
    return std::move(*doc);
}

/// Merges per language, remembering which file gave each key so that a second one can be named.
class TextMerge {
public:
    void add(const std::string& lang, const std::string& key, const json::value& text, const std::string& label) {
        const auto* s = text.if_string();
        if (!s) throw ContentError(label + ": \"" + key + "\": the " + lang + " text must be a string");
        // emplace leaves an existing entry alone, so on a clash it->second is still the first
        // file's label. If a.json and b.json both give "ok" in English, the message names a.json,
        // then b.json.
        auto [it, fresh] = from_[lang].emplace(key, label);
        if (!fresh)
            throw ContentError("the key \"" + key + "\" (" + lang + ") is in " + it->second + " and in " + label);
        dictionaries_[lang][key] = std::string(*s);
    }
    // Empties the merge, so it is called once, after the last add.
    std::map<std::string, Dictionary> take() { return std::move(dictionaries_); }

private:
    // Language -> key -> text.
    std::map<std::string, Dictionary> dictionaries_;
    // Language -> key -> label of the file that gave it. The same key in two languages is no
    // clash.
    std::map<std::string, std::map<std::string, std::string>> from_;
};

// Checks only the form of the name, not whether such a language exists. The name becomes part of
// an output path such as "lang/" + lang + ".json", so separators and dots must not get in.
void checkLanguage(const std::string& lang, const std::string& label) {
    if (!isPlainName(lang)) throw ContentError(label + ": \"" + lang + "\" is not a language code");
}

void readSideBySide(TextMerge& merge, const fs::path& file, const std::string& label) {
    const auto doc = readContent(file, label);
    if (!doc.is_object()) throw ContentError(label + ": must be an object of key -> {\"zh-cn\": ..., \"en\": ...}");
    for (const auto& [key, entry] : doc.get_object()) {
        const std::string k(key);
        const auto* texts = entry.if_object();
        if (!texts) throw ContentError(label + ": \"" + k + "\" must be an object of texts by language");
        // Each language of kTextLanguages must be present for each key. Further languages are
        // accepted too and may cover only some of the keys.
        for (const char* lang : kTextLanguages)
            if (!texts->contains(lang)) throw ContentError(label + ": \"" + k + "\" has no " + lang + " text");
        for (const auto& [lang, text] : *texts) {
            checkLanguage(std::string(lang), label);
            merge.add(std::string(lang), k, text, label);
        }
    }
}

// Has no completeness check: the file may give any part of the keys. A key that a side-by-side
// file already gave for this language is refused by merge.add.
void readOneLanguage(TextMerge& merge, const std::string& lang, const fs::path& file, const std::string& label) {
    const auto doc = readContent(file, label);
    if (!doc.is_object()) throw ContentError(label + ": must be an object of key -> text");
    for (const auto& [key, text] : doc.get_object()) merge.add(lang, std::string(key), text, label);
}

// The JSON is parsed only to check its shape; the output carries the file's own text, so its
// formatting and key order survive.
Output tableOutput(const fs::path& file) {
    const std::string name = file.stem().string(), label = "tables/" + file.filename().string();
    if (!isPlainName(name)) throw ContentError(label + ": a table's name is letters, digits and '_'");
    const auto doc = readContent(file, label);
    // Design tables are lists of rows; the frame's constant tables are one object of named values.
    const auto* rows = doc.if_array();
    // all_of is true for an empty list, so a table of [] is accepted, while [1] or a bare number
    // is refused.
    const bool rowsOk =
        rows && std::all_of(rows->begin(), rows->end(), [](const json::value& r) { return r.is_object(); });
    if (!rowsOk && !doc.is_object())
        throw ContentError(label + ": a table must be a list of rows (objects) or one object of named values");
    return {"tables/" + file.filename().string(), *readFile(file), label};
}

// An empty list passes as well.
bool isListOfTexts(const json::value& v) {
    const auto* a = v.if_array();
    return a && std::all_of(a->begin(), a->end(), [](const json::value& e) { return e.is_string(); });
}

Output namesOutput(const fs::path& file) {
    const std::string code = file.stem().string(), label = "names/" + file.filename().string();
    checkLanguage(code, label);
    const auto doc = readContent(file, label);
    const auto* lists = doc.if_object();
    // The null test has to come first, as the later ones use the pointer. An object without lists
    // is refused, but {"a": []} passes.
    if (!lists || lists->empty() ||
        !std::all_of(lists->begin(), lists->end(), [](const auto& kv) { return isListOfTexts(kv.value()); }))
        throw ContentError(label + ": a name table must be an object of lists of texts");
    return {"randomName/" + file.filename().string(), *readFile(file), label};
}

}  // namespace

// Accepts "zh-cn" and "item_2", refuses "" and "a.b". The lambda takes unsigned char because
// isalnum is undefined for negative values, which bytes above 127 can be in a plain char.
bool isPlainName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(),
                                        [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

std::map<std::string, Dictionary> mergeTexts(const fs::path& textsDir) {
    TextMerge merge;
    for (const auto& file : jsonFiles(textsDir)) readSideBySide(merge, file, "texts/" + file.filename().string());
    for (const auto& dir : subfolders(textsDir)) {
        const std::string lang = dir.filename().string();
        // This subfolder holds table texts, which mergeTableTexts reads; without the skip it would
        // be taken for a language.
        if (lang == kTableTextsFolder) continue;
        checkLanguage(lang, "texts/" + lang);
        for (const auto& file : jsonFiles(dir))
            readOneLanguage(merge, lang, file, "texts/" + lang + "/" + file.filename().string());
    }
    return merge.take();
}

// Writes one entry per line. The separator is a bare newline before the first entry and a comma
// with newline before later ones, so no comma trails; an empty dictionary gives "{", a newline and
// "}". Keys and texts go through dumpJson, which adds the quotes and escapes.
std::string dictionaryText(const Dictionary& dictionary) {
    std::string out = "{";
    const char* separator = "\n";
    for (const auto& [key, text] : dictionary) {
        out += separator;
        out += "  " + dumpJson(json::string(key)) + ": " + dumpJson(json::string(text));
        separator = ",\n";
    }
    out += "\n}\n";
    return out;
}

namespace {

/// Remembers which file gave each table text, so that a second one can be named.
class TableTextMerge {
public:
    void add(const std::string& lang, const std::string& key, const json::value& text, const std::string& label) {
        if (!text.is_string() && !isListOfTexts(text))
            throw ContentError(label + ": \"" + key + "\": the " + lang + " text must be a text or a list of texts");
        // A newline cannot occur in a language name that passed checkLanguage, as both callers
        // ensure, so two different pairs never form the same joined key.
        auto [it, fresh] = from_.emplace(lang + "\n" + key, label);
        if (!fresh)
            throw ContentError("the key \"" + key + "\" (" + lang + ") is in " + it->second + " and in " + label);
        out_[lang][key] = text;
    }

    /// A language that gives only some table texts gets the English text of the others, since the client reads a
    /// language's table texts from its own file alone.
    std::map<std::string, json::object> take() {
        const auto english = out_.find("en");
        // Without English texts there is nothing to fill from, and the languages go out as they
        // were given.
        if (english == out_.end()) return std::move(out_);
        for (auto& [lang, texts] : out_) {
            // The languages of kTextLanguages are not filled, since side-by-side files must
            // already give them for each key.
            if (std::find(std::begin(kTextLanguages), std::end(kTextLanguages), lang) != std::end(kTextLanguages))
                continue;
            // Only absent keys are filled. If English has "a" and "b" and another language has
            // just "a", it keeps its own "a" and gets the English "b".
            for (const auto& [key, text] : english->second)
                if (!texts.contains(key)) texts[key] = text;
        }
        return std::move(out_);
    }

private:
    std::map<std::string, json::object> out_;
    std::map<std::string, std::string> from_;  // lang + key -> file
};

}  // namespace

// Reads the same two layouts as mergeTexts, except that a text may also be a list of texts. The
// gaps are filled in take, so it must follow the last add.
std::map<std::string, json::object> mergeTableTexts(const fs::path& dir) {
    TableTextMerge merge;
    for (const auto& file : jsonFiles(dir)) {
        const std::string label = "texts/tc/" + file.filename().string();
        const auto doc = readContent(file, label);
        if (!doc.is_object()) throw ContentError(label + ": must be an object of key -> {\"zh-cn\": ..., \"en\": ...}");
        for (const auto& [key, entry] : doc.get_object()) {
            const std::string k(key);
            const auto* texts = entry.if_object();
            if (!texts) throw ContentError(label + ": \"" + k + "\" must be an object of texts by language");
            for (const char* lang : kTextLanguages)
                if (!texts->contains(lang)) throw ContentError(label + ": \"" + k + "\" has no " + lang + " text");
            for (const auto& [lang, text] : *texts) {
                checkLanguage(std::string(lang), label);
                merge.add(std::string(lang), k, text, label);
            }
        }
    }
    for (const auto& sub : subfolders(dir)) {
        const std::string lang = sub.filename().string();
        checkLanguage(lang, "texts/tc/" + lang);
        for (const auto& file : jsonFiles(sub)) {
            const std::string label = "texts/tc/" + lang + "/" + file.filename().string();
            const auto doc = readContent(file, label);
            if (!doc.is_object()) throw ContentError(label + ": must be an object of key -> text or list of texts");
            for (const auto& [key, text] : doc.get_object()) merge.add(lang, std::string(key), text, label);
        }
    }
    return merge.take();
}

std::vector<Output> mergeContent(const fs::path& dataDir) {
    std::vector<Output> out;
    for (const auto& [lang, dictionary] : mergeTexts(dataDir / "texts"))
        out.push_back({"lang/" + lang + ".json", dictionaryText(dictionary), "texts"});
    for (const auto& [lang, texts] : mergeTableTexts(dataDir / "texts" / kTableTextsFolder))
        out.push_back({"lang/tc/" + lang + ".json", dumpJson(texts) + "\n", "texts/tc"});
    for (const auto& file : jsonFiles(dataDir / "tables")) out.push_back(tableOutput(file));
    for (const auto& file : jsonFiles(dataDir / "names")) out.push_back(namesOutput(file));
    // The list is a temporary that lives until the loop ends, so its entries can be moved out
    // instead of copying their bytes.
    for (auto& file : plainFiles(dataDir / "files")) out.push_back(std::move(file));
    return out;
}

}  // namespace ost::paint
