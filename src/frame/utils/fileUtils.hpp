#pragma once
// Whole-file reads and writes in the platform's folders, directory walks, and files kept beside a digest side file.
//
// Saving "<name>" with `saveFile` also writes "<name>hash", holding the keyed digest of the saved text; reading back
// with `readNewFile` accepts the content only when the digest still matches. Two key sets exist: set 1 keeps the
// game's own files, set 2 the hot update's patch store; a file written under one does not verify under the other.
//
// A save writes both files under temporary names first and then renames them, side file first. Whatever step an
// interruption hits, one consistent pair remains: the old one, or the new content still under its temporary name
// beside the new side file, which `readNewFile` then takes and puts in place.
//
// Paths are relative to a base folder (the documents folder unless given) and use "/"; a path the folders refuse
// (absolute, climbing out) reads as missing and writes nothing. Nothing here throws or reports to the player.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"
#include "platform/files/folders.hpp"

namespace ost::frame {

class FileUtils {
public:
    using BaseDir = platform::BaseDir;
    /// listener(path, name, content): content is absent when the walk does not read contents.
    using FileListener = std::function<void(const std::string& path, const std::string& name,
                                            const std::optional<std::string>& content)>;

    /// Name suffix of the side file, and of a file being saved.
    static constexpr std::string_view kHashSuffix = "hash";
    static constexpr std::string_view kSavingSuffix = ".saving";

    explicit FileUtils(const platform::Folders& folders);

    /// The keyed digest of `content`: 40 lower-case hexadecimal characters. Sets other than 1 and 2 read as 1.
    std::string produceHash(std::string_view content, int keySet = 1) const;

    std::optional<std::string> readFile(std::string_view fileName, BaseDir base = BaseDir::Documents) const;
    /// True when "<fileName>hash" can be read from the same folder and equals the digest of `contents`.
    bool verifyFile(std::string_view fileName, std::string_view contents, BaseDir base = BaseDir::Documents,
                    int keySet = 1) const;
    /// Writes the digest of `data` as the whole of "<fileName>hash"; false when it cannot be written.
    bool createHashFile(std::string_view fileName, std::string_view data, BaseDir base = BaseDir::Documents,
                        int keySet = 1) const;

    /// What `readNewFile` found: the decoded value when the file verified and is JSON, else the raw text read.
    struct NewFile {
        std::optional<json::value> value;
        std::optional<std::string> raw;
    };
    /// Reads a file saved by `saveFile` (key set 1). A missing file gives neither.
    NewFile readNewFile(std::string_view fileName, BaseDir base = BaseDir::Documents) const;
    /// Saves `data` and its side file (key set 1). False when a step failed; the old pair is then still in force.
    bool saveFile(std::string_view fileName, std::string_view data, BaseDir base = BaseDir::Documents) const;
    bool saveFile(std::string_view fileName, const json::value& data, BaseDir base = BaseDir::Documents) const {
        return saveFile(fileName, std::string_view(dumpJson(data)), base);
    }
    /// The steps of `saveFile` in order, each returning false on failure. Running only the first few reproduces an
    /// interrupted save.
    std::vector<std::function<bool()>> saveSteps(std::string fileName, std::string data,
                                                 BaseDir base = BaseDir::Documents) const;

    /// True when the path, with one trailing "/" removed, names a directory.
    bool isDirExist(std::string_view path, BaseDir base = BaseDir::Documents) const;
    /// Walks the tree below `path` depth first, entries in name order; names in `except` are skipped at every level.
    void iterateDir(std::string_view path, const FileListener& listener, const std::vector<std::string>& except = {},
                    bool notReadFileContent = false, BaseDir base = BaseDir::Documents) const;
    /// listener(name, path + "/" + name) for each subdirectory of the documents-folder directory `path`.
    void iteratorChildDir(std::string_view path,
                          const std::function<void(const std::string& name, const std::string& path)>& listener) const;
    /// Removes a file; a missing one is no error.
    void deteleFile(std::string_view fileName, BaseDir base = BaseDir::Documents) const;
    /// Removes every file below the documents-folder directory `path`; with `removeDirs` the directories too.
    void deleteAllFile(std::string_view path, bool removeDirs = false) const;
    bool isFileExist(std::string_view fileName, BaseDir base = BaseDir::Documents) const;
    bool writeFile(std::string_view fileName, std::string_view content, BaseDir base = BaseDir::Documents) const;
    /// Creates one directory level in the documents folder; its parent must exist.
    void createDir(std::string_view path) const;

private:
    struct KeyParts {
        std::string prefix, infix, separator, suffix;  // what surrounds the content in the digested message
    };
    const KeyParts& keyParts(int keySet) const;
    void walk(const std::string& path, const FileListener& listener, const std::vector<std::string>& except,
              bool notReadFileContent, BaseDir base) const;

    const platform::Folders& folders_;
    // The parts that do not depend on the content, computed once per set.
    mutable std::map<int, KeyParts> parts_;
};

}  // namespace ost::frame
