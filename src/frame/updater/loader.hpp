#pragma once
// The patch table and the loader that serves it. Patched files reach the game only through `PatchLoader`: the data
// loader asks it for patched data modules, the image wrappers for patched pictures, the skeleton glue for atlases and
// skeleton files, the music for sounds. Until a table is handed over it holds an empty one and serves nothing.
//
// Patches replace data only. A patched module is a data module (JSON), deciphered when asked for and served only
// when it reads as JSON; nothing downloaded is ever run.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.hpp"

namespace ost::frame {

struct PatchFiles {
    std::map<std::string, std::string> script;     ///< data module name -> stored bytes (ciphertext)
    std::map<std::string, std::string> json;       ///< skeleton file name -> stored bytes (ciphertext)
    std::map<std::string, std::string> jsonName;   ///< skeleton file name -> hash
    std::map<std::string, std::string> atlas;      ///< atlas name -> stored bytes (ciphertext)
    std::map<std::string, std::string> musical;    ///< sound name -> bytes (plain)
    std::map<std::string, std::string> musicName;  ///< sound name -> hash
    std::map<std::string, std::string> image;      ///< resource path -> hash of the stored picture
    std::map<std::string, json::value> config;     ///< read and emptied by `configLoader`
    /// Deciphers stored bytes; nullopt when they do not decipher. Absent: bytes are served as stored.
    std::function<std::optional<std::string>(std::string_view)> decrypt;
};

/// A patched skeleton file or sound, with the hash that names its file in the patch store.
struct PatchedBytes {
    std::string bytes;
    std::string hash;
};

class PatchLoader {
public:
    /// The folder of the patch store in the documents folder.
    static constexpr std::string_view kDirName = "patcher/";

    void setPatchFiles(PatchFiles files) { files_ = std::move(files); }
    const PatchFiles& getPatchFiles() const { return files_; }

    /// The deciphered text of a patched data module when it is JSON; nullopt otherwise (the shipped file is used).
    std::optional<std::string> dataModule(std::string_view name) const;
    std::optional<std::string> atlasLoader(std::string_view name) const;
    std::optional<PatchedBytes> jsonLoader(std::string_view name) const;
    std::optional<PatchedBytes> musicLoader(std::string_view name) const;
    /// The hash of the stored picture that replaces `path`; the picture is the documents file "patcher/" + hash.
    std::optional<std::string> imageLoader(std::string_view path) const;
    /// A copy of the `config` map, which is then emptied.
    std::map<std::string, json::value> configLoader();

private:
    std::optional<std::string> deciphered(const std::string& bytes) const;
    PatchFiles files_;
};

}  // namespace ost::frame
