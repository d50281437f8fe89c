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

// The address sanitizer brings its own allocator (GCC and clang say so apart).
#if defined(__SANITIZE_ADDRESS__)
#define OMBRELUX_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OMBRELUX_OWN_ALLOCATOR 1
#endif
#endif

namespace engine {

struct PreparedHeap {
    // The range given huge pages, on 2 MiB boundaries and at least the bytes
    // asked; the next block allocated starts at `begin`. Empty when none was.
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

PreparedHeap PrepareProcessHeap(std::size_t bytes);

// Small blocks, for the program's operator new (app/main.cpp replaces it in
// the program only; tests and benchmarks keep the library's).
//
// A start makes ~43k allocations, nearly all of a few hundred bytes or less,
// and frees few, so the C library serves most of them on its slow path
// (~150 instructions each). Here a request of up to kLargestSmallBlock bytes
// is rounded up to a multiple of 16 and served from that size's free list, or
// cut from a 4 KiB chunk kept for that size: a pop or a bump (~30
// instructions; a free ~25). Chunks are cut from 256 KiB regions taken from
// the heap (so, after PrepareProcessHeap, they lie in its huge pages; larger
// regions leave more untouched at the heap's top and need a huge page more in
// a fight); a chunk's first 16 bytes name its size, so a block is freed
// without being told its size.
//   - Blocks are 16-byte aligned and never given back to the heap; a freed
//     block serves only requests of its own rounded size.
//   - Free lists are per thread: a block freed on another thread than the one
//     that took it serves that thread next. A thread's lists are lost at its
//     end (those blocks stay taken).
//   - AllocateSmallBlock returns nullptr for larger requests (or when the
//     heap refuses a region); FreeSmallBlock returns false for a pointer it
//     did not give (nullptr included), which the caller frees elsewhere.
//   - Safe from any thread and before main (its state needs no constructor).
inline constexpr std::size_t kLargestSmallBlock = 512;
void* AllocateSmallBlock(std::size_t bytes) noexcept;
bool FreeSmallBlock(void* p) noexcept;

}  // namespace engine
