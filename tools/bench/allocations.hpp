#pragma once
// The allocations made through `new` on the calling thread since it started (see allocations.cpp).

#include <cstdint>

namespace ost::bench {

std::uint64_t threadAllocations();

}  // namespace ost::bench
