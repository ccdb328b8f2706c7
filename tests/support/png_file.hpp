#pragma once
// Picture files for tests that need one on disk.

#include <filesystem>

namespace ost::test {

/// Writes an opaque white w x h PNG at `file`, making its folders; a failure to write fails the test.
void writePng(const std::filesystem::path& file, int w, int h);

}  // namespace ost::test
