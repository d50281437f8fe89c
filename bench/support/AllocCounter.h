#pragma once
// Counts heap allocations of the whole program (every benchmark links it):
// malloc, calloc and realloc of any library as well as operator new.
#include <cstdint>

namespace bench {
uint64_t AllocationCount();
}
