#pragma once
// The hot update's store in the documents folder "patcher/": the patch files, each named by the keyed digest (key
// set 2) of its bytes, and the local patch list "patcher/lastPCfg", enciphered, beside its digest side file.
//
// Unlike the game's own digest files, the list is stored as RC4 ciphertext, its digest is taken over the plain text,
// and a failed check reads as nothing (the caller then writes the default list).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"
#include "frame/dataLoader.hpp"
#include "frame/utils/fileUtils.hpp"

namespace ost::frame {

/// One file of a patch list.
struct ResInfo {
    std::string hash;       ///< the keyed digest of its bytes, also its name in the store
    std::string fileName;   ///< what it replaces; the extension gives its kind
    std::string imgInfo;    ///< pictures: the enciphered descriptor naming the resource path replaced
    std::int64_t size = 0;  ///< bytes, summed for the half-package prompt
};
JSON_FIELDS(ResInfo, hash, fileName, imgInfo, size)

class PatchStore {
public:
    static constexpr std::string_view kDirName = "patcher/";
    static constexpr std::string_view kListFile = "patcher/lastPCfg";
    /// The half-package list: the data module naming the files a half-package build lacks.
    static constexpr std::string_view kObbList = "obbList.json";

    PatchStore(const FileUtils& files, const DataLoader& data, std::string listKey)
        : files_(files), data_(data), listKey_(std::move(listKey)) {}

    void checkDownloadFolder() const;
    /// True when an entry of the half-package list has `hash`; a build without the list has none.
    bool checkIsInList(std::string_view hash) const;
    /// The names in "patcher/", side files included.
    std::vector<std::string> getPathcerRes() const;
    /// True when the entry's hash is among `names` (without them, among the stored files).
    bool compare(const ResInfo& resInfo, const std::optional<std::vector<std::string>>& names = std::nullopt) const;
    void deteleFile(std::string_view path) const { files_.deteleFile(path); }
    std::string calHash(std::string_view bytes) const { return files_.produceHash(bytes, 2); }
    std::optional<std::string> readFile(std::string_view name,
                                        FileUtils::BaseDir base = FileUtils::BaseDir::Documents) const {
        return files_.readFile(name, base);
    }
    bool verifyFile(std::string_view name, std::string_view bytes,
                    FileUtils::BaseDir base = FileUtils::BaseDir::Documents) const {
        return files_.verifyFile(name, bytes, base, 2);
    }
    bool createHashFile(std::string_view name, std::string_view text,
                        FileUtils::BaseDir base = FileUtils::BaseDir::Documents) const {
        return files_.createHashFile(name, text, base, 2);
    }
    /// The decoded list, or nullopt when it is missing, deciphers to something else or fails its digest.
    std::optional<json::value> readNewFile(std::string_view name,
                                           FileUtils::BaseDir base = FileUtils::BaseDir::Documents) const;
    /// Enciphers and writes the text, then its side file.
    bool saveFile(std::string_view name, std::string_view text,
                  FileUtils::BaseDir base = FileUtils::BaseDir::Documents) const;
    bool saveFile(std::string_view name, const json::value& data,
                  FileUtils::BaseDir base = FileUtils::BaseDir::Documents) const {
        return saveFile(name, std::string_view(dumpJson(data)), base);
    }

private:
    const FileUtils& files_;
    const DataLoader& data_;
    std::string listKey_;
};

}  // namespace ost::frame
