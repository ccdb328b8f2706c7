#pragma once
// Offscreen GL for tests that draw. The GL driver stays loaded for the whole run, so that LeakSanitizer sees the
// driver's own allocations in a loaded module it can follow, instead of reporting them from an unloaded one.

namespace ost::test {

void keepGlLoaded();

}  // namespace ost::test
