#include "platform/app/heap.hpp"

#include <malloc.h>

namespace ost::platform {

void keepLargeBlocksOutOfTheHeap() {
    // A fixed bound also stops the library from moving it (and the heap's trim bound with it) as blocks are freed.
    mallopt(M_MMAP_THRESHOLD, int(kLargeBlockBytes));
    // The heap serves a block from the free memory at its end before it maps one. Large blocks freed before this call
    // have raised the trim bound with them, so that up to twice the largest stayed there; and each growth of the heap
    // leaves the top pad there. With both under the large size, no large block fits at the heap's end.
    mallopt(M_TRIM_THRESHOLD, int(kLargeBlockBytes));
    mallopt(M_TOP_PAD, int(kLargeBlockBytes / 2));
    malloc_trim(0);
}

}  // namespace ost::platform
