#include "engine/core/Routine.h"

#include <array>
#include <new>

#include "engine/core/RoutineTask.h"

namespace engine {

namespace detail {

namespace {
constexpr std::size_t kBucket = 64;
constexpr std::size_t kBuckets = 64;  // frames up to 4 KiB are recycled
constexpr std::size_t kSlab = 8;      // frames of one size taken from the heap at a time
constexpr std::size_t kWarmBuckets = 8;  // sizes given slabs before the first frame is handed out
constexpr std::size_t kWarmSlabs = 4;    // slabs each: a fight's pooled effects keep 30 and more running
struct FreeNode {
    FreeNode* next;
};
std::array<FreeNode*, kBuckets> g_free{};
}  // namespace

// Frames of bucket `b` (b * kBucket bytes), kSlab of them in one block.
static void AddSlab(std::size_t b) {
    auto* slab = static_cast<unsigned char*>(::operator new(kSlab * b * kBucket));
    for (std::size_t i = 0; i < kSlab; ++i) {
        auto* n = reinterpret_cast<FreeNode*>(slab + i * b * kBucket);
        n->next = g_free[b - 1];
        g_free[b - 1] = n;
    }
}

void* AllocRoutineFrame(std::size_t size) {
    // Most routines' frames are small: the first one made (at start-up) makes
    // kWarmSlabs slabs for every size up to kWarmBuckets * kBucket bytes
    // (72 KiB in all), so a routine first started in the middle of a fight,
    // at a new peak of live ones, allocates nothing.
    static const bool warmed = [] {
        for (std::size_t b = 1; b <= kWarmBuckets; ++b)
            for (std::size_t s = 0; s < kWarmSlabs; ++s) AddSlab(b);
        return true;
    }();
    (void)warmed;
    std::size_t b = (size + kBucket - 1) / kBucket;
    if (b == 0 || b > kBuckets) return ::operator new(size);
    // A new peak of live frames of this size: take a few at once, so the
    // next peaks do not reach the heap either.
    if (!g_free[b - 1]) AddSlab(b);
    FreeNode* n = g_free[b - 1];
    g_free[b - 1] = n->next;
    return n;
}

void FreeRoutineFrame(void* p, std::size_t size) noexcept {
    std::size_t b = (size + kBucket - 1) / kBucket;
    if (b == 0 || b > kBuckets) {
        ::operator delete(p);
        return;
    }
    auto* n = static_cast<FreeNode*>(p);
    n->next = g_free[b - 1];
    g_free[b - 1] = n;
}

}  // namespace detail

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.task) p.task->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    promise_type& child = handle_.promise();
    child.continuation = parent;
    child.task = parent.promise().task;
    if (child.task) child.task->leaf = handle_;
    return handle_;
}

void Routine::await_resume() {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

}  // namespace engine
