#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/core/ProcessHeap.h"

using namespace engine;

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

// The process's anonymous memory in huge pages, in KiB (0 when unknown).
long HugeKiB() {
    std::ifstream in("/proc/self/smaps_rollup");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("AnonHugePages:", 0) == 0) return std::stol(line.substr(14));
    return 0;
}

// False when the kernel is set never to give huge pages (asking still succeeds).
bool HugePagesOffered() {
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(in, modes);
    return in && modes.find("[never]") == std::string::npos;
}

}  // namespace

TEST(ProcessHeap, BlocksAfterItLieInTheHugePageRangeAndFreedMemoryStaysInTheHeap) {
    constexpr std::size_t kBytes = std::size_t{6} << 20;
    const long hugeBefore = HugeKiB();  // read first: it allocates, and its blocks are reused later
    const PreparedHeap heap = PrepareProcessHeap(kBytes);
    if (heap.begin == heap.end) GTEST_SKIP() << "no huge pages here (another C library, a sanitizer or the kernel)";
    EXPECT_EQ(heap.begin % kHugePage, 0u);
    EXPECT_EQ(heap.end % kHugePage, 0u);
    EXPECT_GE(heap.end - heap.begin, kBytes);

    // The next block starts the range; written through, it comes in huge pages.
    auto* first = static_cast<char*>(std::malloc(kHugePage * 2));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first), heap.begin);
    std::memset(first, 1, kHugePage * 2);
    if (HugePagesOffered()) {
        EXPECT_GE(HugeKiB() - hugeBefore, 2048) << "the range's first huge page was not given";
    }

    // A block far above the usual map threshold lies in the heap, and once
    // freed the same memory serves the next one.
    constexpr std::size_t kLarge = std::size_t{16} << 20;
    void* large = std::malloc(kLarge);
    ASSERT_NE(large, nullptr);
    EXPECT_LE(static_cast<char*>(large) + kLarge, static_cast<char*>(sbrk(0)));
    std::free(large);
    void* again = std::malloc(kLarge);
    EXPECT_EQ(again, large);
    std::free(again);
    std::free(first);
}
