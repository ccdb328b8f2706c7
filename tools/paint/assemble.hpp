#pragma once
// Assembling the resources folder: the painted art, the merged content and the real files of assets/, written so that
// a second run with the same inputs paints and writes nothing.

#include <filesystem>
#include <string>

namespace ost::paint {

struct AssembleOptions {
    std::filesystem::path data;    ///< holds art/, texts/, tables/, names/ (any may be absent)
    std::filesystem::path assets;  ///< real files; one at the same path as a produced file wins (may be absent)
    std::filesystem::path out;     ///< the resources folder
    /// Identifies the drawing code: when it changes, every picture is painted again. The tool passes the digest of
    /// its own program.
    std::string painter;
};

struct AssembleReport {
    int painted = 0;  ///< art items drawn this run
    int written = 0;  ///< files whose bytes changed
    int removed = 0;  ///< files of an earlier run that nothing produces any more
    int assets = 0;   ///< files taken from assets/
};

/// The name of the record, kept in the resources folder, of what each file was made from.
inline constexpr const char* kManifestName = ".paint-manifest.json";

/// Reads and checks every input before anything is written, so a fault leaves the folder as it was. Throws
/// ContentError (naming the file) for bad content, and for two inputs that make the same file.
AssembleReport assemble(const AssembleOptions& options);

}  // namespace ost::paint
