#pragma once
// How the process's heap hands memory back to the system.

namespace ost::platform {

/// Keeps large blocks (a decoded picture, a text's bitmap, a big answer) in mappings of their own, each given back to
/// the system when it is freed. The C library otherwise raises this bound to the largest block freed so far, so that
/// after the first large picture every later one lands in the heap, where freed memory stays resident. Called when
/// the platform opens; safe to call again.
void keepLargeBlocksOutOfTheHeap();

/// The size from which a block gets a mapping of its own.
inline constexpr long kLargeBlockBytes = 128 * 1024;

}  // namespace ost::platform
