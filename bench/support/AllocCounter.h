#pragma once
// Counts heap allocations of the whole program (every benchmark links it):
// malloc, calloc and realloc of any library as well as operator new.
#include <cstdint>

namespace bench {
uint64_t AllocationCount();
// While on, each allocation prints its call stack to stderr (to find the
// allocations a benchmark counts; build with -rdynamic for names).
void PrintAllocationBacktraces(bool on);
}
