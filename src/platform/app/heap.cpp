#include "platform/app/heap.hpp"

#include <malloc.h>

namespace ost::platform {

void keepLargeBlocksOutOfTheHeap() {
    // A fixed bound also stops the library from moving it (and the heap's trim bound with it) as blocks are freed.
    mallopt(M_MMAP_THRESHOLD, int(kLargeBlockBytes));
}

}  // namespace ost::platform
