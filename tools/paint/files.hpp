#pragma once
// Small file helpers of the resource assembly.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ost::paint {

/// The whole file, or nullopt when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);
/// Writes through a temporary name and renames, creating folders; throws std::runtime_error on failure.
void writeFile(const std::filesystem::path& file, std::string_view bytes);
/// Writes only when the content differs, so that an unchanged file keeps its time. True when it wrote.
bool writeIfChanged(const std::filesystem::path& file, std::string_view bytes);
/// Lower-case hex SHA-256 of the bytes.
std::string digestOf(std::string_view bytes);

}  // namespace ost::paint
