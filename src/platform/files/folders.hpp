#pragma once
// The three folders that every file path is relative to, and the file operations on them.
//
// Paths given to `Folders` are relative texts such as "pic/gift_3.png". A path that is absolute, that climbs out of
// its folder ("../x", "a/../../x") or that holds a NUL character is refused: the operation fails and touches nothing.
// Writes go to a temporary name in the same folder and are then renamed, so a reader never sees half a file and a
// failed write leaves the old file as it was. The resource folder is read-only through this class.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/base_dir.hpp"

namespace ost::platform {

class Folders {
public:
    struct Roots {
        std::filesystem::path resource;
        std::filesystem::path documents;
        std::filesystem::path temporary;
    };
    /// The documents folder is "ostravel" under the XDG data folder ($XDG_DATA_HOME, else ~/.local/share); the
    /// temporary folder is "ostravel" under the system's temporary folder.
    static Roots defaultRoots(std::filesystem::path resource);

    explicit Folders(Roots roots);

    const std::filesystem::path& root(BaseDir base) const;
    /// The absolute path of `relative` inside `base`, or nullopt when the path is refused. "" is the folder itself.
    std::optional<std::filesystem::path> resolve(std::string_view relative, BaseDir base) const;

    /// The whole file, or nullopt when it is missing, unreadable or the path is refused.
    std::optional<std::string> read(std::string_view relative, BaseDir base) const;
    /// Writes the whole file, creating missing parent folders. `mode` is the new file's permission bits. False on any
    /// failure, on a refused path and for the resource folder.
    bool write(std::string_view relative, std::string_view data, BaseDir base = BaseDir::Documents,
               unsigned mode = 0644) const;
    bool exists(std::string_view relative, BaseDir base) const;
    bool isFolder(std::string_view relative, BaseDir base) const;
    /// Creates the folder and its missing parents; true when it exists afterwards.
    bool mkdir(std::string_view relative, BaseDir base = BaseDir::Documents) const;
    /// Names of the entries of a folder, sorted; empty when it is missing.
    std::vector<std::string> list(std::string_view relative, BaseDir base) const;
    /// Removes a file or a folder with everything in it; true when something was removed.
    bool remove(std::string_view relative, BaseDir base = BaseDir::Documents) const;

private:
    Roots roots_;
};

/// Writes `data` to `target` through a temporary name beside it and a rename, creating missing parent folders.
/// Shared by `Folders` and the downloads.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view data, unsigned mode = 0644);

/// A fresh name beside `target` for a file that is renamed to `target` once it is complete.
std::filesystem::path temporarySibling(const std::filesystem::path& target);

}  // namespace ost::platform
