#pragma once
// File helpers of the resource assembly: reading, writing only what changed, digests and a strict look at JSON keys.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ost::paint {

/// One file that the tool produces: where it goes below the resources folder, its bytes, and what made it (for
/// messages).
struct Output {
    std::string path;
    std::string bytes;
    std::string source;
};

/// The whole file, or nullopt when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);
/// Writes through a temporary name and renames, creating folders; throws std::runtime_error on failure.
void writeFile(const std::filesystem::path& file, std::string_view bytes);
/// Writes only when the content differs, so that an unchanged file keeps its time. True when it wrote.
bool writeIfChanged(const std::filesystem::path& file, std::string_view bytes);
/// Lower-case hex SHA-256 of the bytes.
std::string digestOf(std::string_view bytes);

/// The first key that appears twice in one object of the JSON text, or nullopt. The usual reading keeps only the last
/// of two equal keys, so content files are looked at with this first: a key written twice is a mistake.
std::optional<std::string> duplicateKey(std::string_view jsonText);

}  // namespace ost::paint
