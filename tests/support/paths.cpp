/*
 * Returns the two path macros' text, fixed when this source is compiled.
 */
#include "support/paths.hpp"

namespace ost::test {

const char* sourceDirPath() { return OST_SOURCE_DIR_TEXT; }
const char* buildDirPath() { return OST_BUILD_DIR_TEXT; }

}  // namespace ost::test
