/*
 * Checks the process heap after PrepareProcessHeap and the small blocks given by
 * AllocateSmallBlock and taken back by FreeSmallBlock. The heap test compares addresses with the
 * returned range and reads the kernel's count of huge pages before and after writing. The
 * small-block tests follow addresses and written bytes: a freed block is expected back for the
 * next request of its size on the freeing thread, and overlapping blocks would show as overwritten
 * bytes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/ProcessHeap.h"

using namespace engine;

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

// The process's anonymous memory in huge pages, in KiB (0 when unknown).
long HugeKiB() {
    std::ifstream in("/proc/self/smaps_rollup");
    // The label is 14 characters long; stol skips the spaces after it and stops at the unit, so
    // "AnonHugePages:    2048 kB" gives 2048.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("AnonHugePages:", 0) == 0) return std::stol(line.substr(14));
    return 0;
}

// False when the kernel is set never to give huge pages (asking still succeeds).
bool HugePagesOffered() {
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(in, modes);
    // The kernel puts brackets around the mode in force, so "always madvise [never]" gives false.
    // A file that can't be read also gives false, which leaves out the huge page count check.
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
        // 2048 KiB is one 2 MiB page. The write covers two, but only one is required.
        EXPECT_GE(HugeKiB() - hugeBefore, 2048) << "the range's first huge page was not given";
    }

    // A block far above the usual map threshold lies in the heap, and once
    // freed the same memory serves the next one.
    constexpr std::size_t kLarge = std::size_t{16} << 20;
    void* large = std::malloc(kLarge);
    ASSERT_NE(large, nullptr);
    // sbrk(0) is the current end of the heap, so a block ending at or below it was not mapped
    // separately above the heap.
    EXPECT_LE(static_cast<char*>(large) + kLarge, static_cast<char*>(sbrk(0)));
    std::free(large);
    void* again = std::malloc(kLarge);
    EXPECT_EQ(again, large);
    std::free(again);
    std::free(first);
}

TEST(SmallBlocks, EverySizeUpToTheLargestGetsItsOwnAlignedBlockAndComesBackFree) {
    struct Case {
        std::size_t bytes;
        bool served;
    };
    // The rows sit on the edges: 0 bytes still gets a block, 16 and 17 lie either side of a
    // rounding step, and 512 is the last size served before nullptr.
    const Case cases[] = {{0, true},   {1, true},   {15, true},  {16, true},  {17, true},
                          {100, true}, {511, true}, {512, true}, {513, false}, {4096, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        void* a = AllocateSmallBlock(c.bytes);
        void* b = AllocateSmallBlock(c.bytes);
        if (!c.served) {
            EXPECT_EQ(a, nullptr);
            EXPECT_EQ(b, nullptr);
            continue;
        }
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % 16, 0u);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % 16, 0u);
        // Each block holds all its bytes without touching the other.
        std::memset(a, 0xA5, c.bytes);
        std::memset(b, 0x5A, c.bytes);
        for (std::size_t i = 0; i < c.bytes; ++i) ASSERT_EQ(static_cast<unsigned char*>(a)[i], 0xA5);
        EXPECT_TRUE(FreeSmallBlock(a));
        EXPECT_TRUE(FreeSmallBlock(b));
    }
}

TEST(SmallBlocks, AFreedBlockServesOnlyItsOwnSizeAndOtherPointersAreNotTaken) {
    void* block = AllocateSmallBlock(40);  // rounded to 48
    ASSERT_TRUE(FreeSmallBlock(block));
    void* other = AllocateSmallBlock(64);
    EXPECT_NE(other, block);
    EXPECT_EQ(AllocateSmallBlock(33), block) << "a 33..48-byte request reuses the freed 48-byte block";
    EXPECT_TRUE(FreeSmallBlock(other));
    // The 33-byte request handed this address out again, so it is due a second free.
    EXPECT_TRUE(FreeSmallBlock(block));

    // 32 bytes is a size the small blocks do serve, so the refusal below has to come from the
    // address.
    void* heap = std::malloc(32);
    int local = 0;
    EXPECT_FALSE(FreeSmallBlock(nullptr));
    EXPECT_FALSE(FreeSmallBlock(heap));
    EXPECT_FALSE(FreeSmallBlock(&local));
    std::free(heap);
}

TEST(SmallBlocks, ManyBlocksAcrossRegionsAreDistinctAndStayFreeable) {
    // Far more than one region holds, in several sizes.
    constexpr int kCount = 60000;
    std::vector<void*> blocks;
    blocks.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        // Sizes run 16, 64, 112 up to 304 and average 160 bytes, about 9.6 MB in all.
        const std::size_t bytes = 16 + (i % 7) * 48;
        void* p = AllocateSmallBlock(bytes);
        ASSERT_NE(p, nullptr);
        std::memset(p, i & 0xFF, bytes);
        blocks.push_back(p);
    }
    // Checked only after every block is written: if block 3 had been handed out again as block 10,
    // it would now read 10.
    for (int i = 0; i < kCount; ++i)
        ASSERT_EQ(*static_cast<unsigned char*>(blocks[i]), i & 0xFF) << "block " << i << " was handed out twice";
    for (void* p : blocks) ASSERT_TRUE(FreeSmallBlock(p));
}

TEST(SmallBlocks, ThreadsTakeDistinctBlocksAndABlockFreedElsewhereServesTheFreeingThread) {
    constexpr int kThreads = 4;
    constexpr int kEach = 20000;
    // Sized before the threads start, so each one appends to its own inner vector without a lock.
    std::vector<std::vector<void*>> taken(kThreads);
    {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([t, &taken] {
                for (int i = 0; i < kEach; ++i) {
                    void* p = AllocateSmallBlock(24);
                    // A failed request just ends this thread's loop; the size check after the join
                    // reports it.
                    if (!p) return;
                    *static_cast<int*>(p) = t * kEach + i;
                    taken[t].push_back(p);
                }
            });
        for (auto& th : threads) th.join();
    }
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(taken[t].size(), static_cast<std::size_t>(kEach));
        // Values are unique across threads, such as 40005 for thread 2 at i = 5, so a block given
        // to two threads would fail for one of them.
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(*static_cast<int*>(taken[t][i]), t * kEach + i);
    }

    // Freed on another thread, the block goes to that thread's list.
    void* mine = AllocateSmallBlock(200);
    void* reusedThere = nullptr;
    std::thread([&] {
        EXPECT_TRUE(FreeSmallBlock(mine));
        reusedThere = AllocateSmallBlock(200);
    }).join();
    EXPECT_EQ(reusedThere, mine);
    // The other thread's second request still holds mine, so this thread must be given a different
    // block.
    void* here = AllocateSmallBlock(200);
    EXPECT_NE(here, mine);
    EXPECT_TRUE(FreeSmallBlock(here));
}
