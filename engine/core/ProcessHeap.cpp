#include "engine/core/ProcessHeap.h"

#if defined(__GLIBC__) && !defined(OMBRELUX_OWN_ALLOCATOR)
#include <malloc.h>
#include <sys/mman.h>
#endif

#include <atomic>
#include <cstdlib>

namespace engine {

namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = kLargestSmallBlock / kGranule;
constexpr std::uintptr_t kChunk = 4096;
// The chunk's size class, in a granule so the blocks after it stay aligned.
constexpr std::size_t kChunkHeader = kGranule;
constexpr std::uintptr_t kRegion = std::uintptr_t{1} << 18;
// Regions by the window of kRegion bytes their first byte lies in (at most one
// starts in each); the table wraps every kSlots windows (1 GiB of addresses).
constexpr std::uintptr_t kSlots = 4096;

// Index 0 unused: class c holds blocks of c * kGranule bytes.
struct ThreadLists {
    void* free[kClasses + 1];
    char* next[kClasses + 1];
    char* end[kClasses + 1];
};
thread_local ThreadLists tLists;

// Set under the lock, read without it (a block reaches another thread only
// through something that orders its region's entry first).
std::atomic<std::uintptr_t> gRegionAt[kSlots];
std::atomic_flag gCutting;
char* gCut = nullptr;
char* gCutEnd = nullptr;
bool gHeapOnly = false;

std::atomic<std::uintptr_t>& SlotOf(std::uintptr_t a) { return gRegionAt[(a / kRegion) % kSlots]; }

bool InRegion(std::uintptr_t a) {
    const std::uintptr_t here = SlotOf(a).load(std::memory_order_acquire);
    if (here != 0 && a - here < kRegion) return true;
    const std::uintptr_t before = SlotOf(a - kRegion).load(std::memory_order_acquire);
    return before != 0 && a - before < kRegion;
}

char* CutChunk() noexcept {
    while (gCutting.test_and_set(std::memory_order_acquire)) {
    }
    if (gCut == gCutEnd && !gHeapOnly) {
        // Kept for good; the spare chunk's worth aligns the region. A region
        // whose slot is taken (a heap spread over more than the table) is
        // given back, and the heap serves from then on.
        if (void* raw = std::malloc(kRegion + kChunk)) {
            const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(raw) + kChunk - 1) & ~(kChunk - 1);
            if (SlotOf(begin).load(std::memory_order_relaxed) == 0) {
                SlotOf(begin).store(begin, std::memory_order_release);
                gCut = reinterpret_cast<char*>(begin);
                gCutEnd = gCut + kRegion;
            } else {
                std::free(raw);
                gHeapOnly = true;
            }
        }
    }
    char* chunk = nullptr;
    if (gCut != gCutEnd) {
        chunk = gCut;
        gCut += kChunk;
    }
    gCutting.clear(std::memory_order_release);
    return chunk;
}

// Out of line (a tail call), so the common paths save no registers.
[[gnu::noinline]] void* FromNewChunk(std::size_t c) noexcept {
    char* chunk = CutChunk();
    if (!chunk) return nullptr;
    *reinterpret_cast<std::size_t*>(chunk) = c;
    ThreadLists& t = tLists;
    char* b = chunk + kChunkHeader;
    t.next[c] = b + c * kGranule;
    t.end[c] = chunk + kChunk;
    return b;
}

}  // namespace

void* AllocateSmallBlock(std::size_t bytes) noexcept {
    if (bytes > kLargestSmallBlock) return nullptr;
    const std::size_t c = bytes == 0 ? 1 : (bytes + kGranule - 1) / kGranule;
    ThreadLists& t = tLists;
    if (void* b = t.free[c]) {
        t.free[c] = *static_cast<void**>(b);
        return b;
    }
    char* b = t.next[c];
    const std::size_t size = c * kGranule;
    if (static_cast<std::size_t>(t.end[c] - b) < size) return FromNewChunk(c);
    t.next[c] = b + size;
    return b;
}

bool FreeSmallBlock(void* p) noexcept {
    const auto a = reinterpret_cast<std::uintptr_t>(p);
    if (!InRegion(a)) return false;
    const std::size_t c = *reinterpret_cast<const std::size_t*>(a & ~(kChunk - 1));
    ThreadLists& t = tLists;
    *static_cast<void**>(p) = t.free[c];
    t.free[c] = p;
    return true;
}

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
