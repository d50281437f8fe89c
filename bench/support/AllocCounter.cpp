/*
 * Stands in for malloc, calloc, realloc, free and the operator new family, passing each replaced
 * allocation through Count() before glibc does the work. Count() raises one atomic total and,
 * while the switch is on, writes the call stack to stderr. The aligned forms of new call Count()
 * themselves, because posix_memalign is not replaced here. Frees leave the total alone, so it only
 * grows and callers compare two readings.
 */
#include "support/AllocCounter.h"

#include <atomic>
#include <cstdlib>
#include <execinfo.h>
#include <unistd.h>

#include <new>

// glibc's allocator under its own names, so the counting versions below can
// stand in for malloc and friends in every library of the process.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);
}

namespace {
std::atomic<uint64_t> g_allocations{0};
std::atomic<bool> g_backtraces{false};
// Kept per thread, so a thread that is printing its stack does not silence the others.
thread_local bool t_inBacktrace = false;

void Count() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // An allocation made inside backtrace() comes back here through malloc: it has been counted
    // above, but must return now or the recursion would not end.
    if (!g_backtraces.load(std::memory_order_relaxed) || t_inBacktrace) return;
    t_inBacktrace = true;  // backtrace() may allocate the first time
    void* frames[24];
    const int n = ::backtrace(frames, 24);
    // write() and backtrace_symbols_fd() go straight to the descriptor, without stdio buffers or
    // malloc.
    static const char line[] = "-- allocation\n";
    (void)!::write(2, line, sizeof line - 1);
    ::backtrace_symbols_fd(frames, n, 2);
    t_inBacktrace = false;
}
}  // namespace

uint64_t bench::AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }
void bench::PrintAllocationBacktraces(bool on) { g_backtraces.store(on, std::memory_order_relaxed); }

extern "C" {
void* malloc(std::size_t n) {
    Count();
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
    Count();
    return __libc_calloc(n, size);
}
// Each call counts as one, even when the block is resized in place.
void* realloc(void* p, std::size_t n) {
    Count();
    return __libc_realloc(p, n);
}
void free(void* p) { __libc_free(p); }
}

// operator new counts once, through malloc.
void* operator new(std::size_t n) {
    // malloc(0) may return null, which would look like a failure here, so a request for 0 bytes
    // becomes 1.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// Over-aligned types (components, sequences) count as well.
void* operator new(std::size_t n, std::align_val_t a) {
    Count();
    void* p = nullptr;
    // Memory from posix_memalign is released with plain free(), which is why the aligned deletes
    // below need no alignment.
    if (::posix_memalign(&p, static_cast<std::size_t>(a), n ? n : 1) == 0) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    Count();
    void* p = nullptr;
    return ::posix_memalign(&p, static_cast<std::size_t>(a), n ? n : 1) == 0 ? p : nullptr;
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t& t) noexcept { return operator new(n, a, t); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
