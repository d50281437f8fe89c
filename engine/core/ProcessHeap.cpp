#include "engine/core/ProcessHeap.h"

// The address sanitizer brings its own allocator (GCC and clang say so apart).
#if defined(__SANITIZE_ADDRESS__)
#define OMBRELUX_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OMBRELUX_OWN_ALLOCATOR 1
#endif
#endif

#if defined(__GLIBC__) && !defined(OMBRELUX_OWN_ALLOCATOR)
#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#endif

namespace engine {

#if defined(__GLIBC__) && !defined(OMBRELUX_OWN_ALLOCATOR)

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// Blocks up to this size come from the heap (glibc's largest allowed setting).
constexpr int kMapThreshold = 32 << 20;
// Free memory at the heap's top is given back only beyond this.
constexpr int kTrimThreshold = 64 << 20;
// glibc places a block's size word before it and rounds a request plus that
// word up to 16 bytes; its smallest block is 32 bytes.
constexpr std::size_t kSizeWord = sizeof(std::size_t);
constexpr std::uintptr_t kSmallestBlock = 32;

// Holds the blocks below, so the compiler keeps the calls that place them.
void* volatile gHeld;

}  // namespace

PreparedHeap PrepareProcessHeap(std::size_t bytes) {
    mallopt(M_MMAP_THRESHOLD, kMapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    // A block this large comes from the top of the heap, which it extends;
    // freed, it joins the top again, so the top starts where it started. Two
    // huge pages more: at least `bytes` lie between the boundaries.
    const std::size_t span = bytes + 2 * kHugePage;
    gHeld = std::malloc(span);
    if (gHeld == nullptr) return {};
    const auto top = reinterpret_cast<std::uintptr_t>(gHeld);
    std::free(gHeld);
    const std::uintptr_t begin = (top + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (top + span) & ~(kHugePage - 1);
    // A block that ends at the boundary: the next one's size word lies just
    // before it and the next block at it. Kept for good (it is never touched
    // beyond its first page).
    if (begin - top >= kSmallestBlock) gHeld = std::malloc(begin - top - kSizeWord);
    if (end <= begin || madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE) != 0) return {};
    return {begin, end};
}

#else

PreparedHeap PrepareProcessHeap(std::size_t) { return {}; }

#endif

}  // namespace engine
