#pragma once
// Builds the patch table from the patch store: every stored file that passes its digest check is filed under its
// kind, and the table is handed to the loader when the update ends. A file that is missing or fails its check is
// never filed, so it is never served.
//
// Kinds, by the extension after the file name's last dot: "module" a data module (filed under the name before the
// dot), "json" a skeleton file, "atlas" an atlas, "mp3" a sound, anything else a picture, filed under the resource
// path named by its enciphered descriptor.

#include <functional>
#include <string>
#include <string_view>

#include "frame/settings.hpp"
#include "frame/updater/fileMod.hpp"
#include "frame/updater/loader.hpp"

namespace ost::frame {

class PatchList {
public:
    static constexpr std::string_view kModuleExtension = "module";

    PatchList(const PatchStore& store, PatchLoader& loader, const PatchKeys& keys)
        : store_(store), loader_(loader), keys_(keys) {
        initPatchFiles();
    }

    /// Starts an empty table.
    void initPatchFiles();
    /// Hands the table built so far to the loader.
    void setPatchFiles() { loader_.setPatchFiles(files_); }
    /// Checks the stored file of `resInfo` against its hash and files it; calls `onOk` or `onFail`.
    void patcherInsert(const ResInfo& resInfo, const std::function<void()>& onOk = {},
                       const std::function<void()>& onFail = {});
    /// Files checked bytes under their kind; false when a picture's descriptor does not decode.
    bool savePatchFilesContent(const std::string& hash, std::string bytes, std::string_view imgInfo,
                               std::string_view fileName);

    const PatchFiles& patchFiles() const { return files_; }

private:
    const PatchStore& store_;
    PatchLoader& loader_;
    PatchKeys keys_;
    PatchFiles files_;
};

/// The patch ciphers: AES-128-CBC with the content key and vector. Nullopt when the bytes do not decipher.
std::optional<std::string> decryptPatch(const PatchKeys& keys, std::string_view bytes);
std::optional<std::string> encryptPatch(const PatchKeys& keys, std::string_view plain);

}  // namespace ost::frame
