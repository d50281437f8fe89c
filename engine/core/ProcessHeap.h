#pragma once
// The process's heap, made ready once at the top of main, before the program
// allocates much.
//
// A start touches a few megabytes of heap (the data tables, the home layout,
// a fight's objects). Page by page that is one fault per 4 KiB, and here a
// fault costs more than the work between two of them: about a third of a
// headless start. PrepareProcessHeap
//   - moves the heap's top to a 2 MiB boundary (the memory skipped is only
//     reserved, never touched) and asks the kernel for huge pages for the
//     next `bytes`, so the same memory comes in a few faults;
//   - keeps freed memory in the heap (no trimming, no separate maps for big
//     blocks), so nothing freed is faulted in again.
// It changes where blocks lie, never what is stored in them. It does nothing
// where the C library is not glibc, under the address sanitizer (its own
// allocator), or when the kernel refuses huge pages (then only the trimming
// rule holds).
#include <cstddef>
#include <cstdint>

namespace engine {

struct PreparedHeap {
    // The range given huge pages, on 2 MiB boundaries and at least the bytes
    // asked; the next block allocated starts at `begin`. Empty when none was.
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

PreparedHeap PrepareProcessHeap(std::size_t bytes);

}  // namespace engine
