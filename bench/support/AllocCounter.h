#pragma once
// Counts heap allocations of the whole program (every benchmark links it).
#include <cstdint>

namespace bench {
uint64_t AllocationCount();
}
