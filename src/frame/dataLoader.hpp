#pragma once
// The one way data modules are read: design tables, dictionaries, name tables and sheets, all JSON files below the
// resource folder. A data module patched by the hot update wins over the shipped file.
//
// A data module's name is its path without ".json" and with "." for "/": "tables/TcServerMap.json" is
// "tables.TcServerMap"; patch lists name their data modules so.

#include <optional>
#include <string>
#include <string_view>

#include "frame/updater/loader.hpp"
#include "platform/files/folders.hpp"

namespace ost::frame {

class DataLoader {
public:
    DataLoader(const platform::Folders& folders, const PatchLoader& patches) : folders_(folders), patches_(patches) {}

    /// The text of the data module at `path`; nullopt when neither a patch nor the shipped file has it.
    std::optional<std::string> read(std::string_view path) const;
    static std::string moduleName(std::string_view path);

private:
    const platform::Folders& folders_;
    const PatchLoader& patches_;
};

}  // namespace ost::frame
