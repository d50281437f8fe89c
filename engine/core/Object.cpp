#include "engine/core/Object.h"

#include <atomic>
#include <cstddef>
#include <new>

namespace engine {

namespace {
uint64_t g_nextInstanceId = 1;

// The shared state of the life tokens (one per object, made with it, and
// mostly given back with it) comes from a free list of blocks of its one
// size: a pop and a push where a malloc and a free stood. Blocks are cut from
// chunks kept for the process (each chunk links the one before, so all stay
// reachable and a leak check does not count them). A handle may let go of the
// last reference off the main thread (a service's continuation holding a
// Weak), so the list is taken under a spin lock, which no one else holds
// but for a few instructions.
class LifeBlocks {
public:
    static void* Take(std::size_t size) {
        Lock lock;
        if (!free_) Grow(size);
        Block* b = free_;
        free_ = b->next;
        return b;
    }
    static void Give(void* p) {
        Lock lock;
        auto* b = static_cast<Block*>(p);
        b->next = free_;
        free_ = b;
    }

private:
    struct Block {
        Block* next;
    };
    struct Lock {
        Lock() {
            while (busy_.test_and_set(std::memory_order_acquire)) {
            }
        }
        ~Lock() { busy_.clear(std::memory_order_release); }
    };
    static constexpr std::size_t kBlocksPerChunk = 256;
    static void Grow(std::size_t size) {
        const std::size_t step = (size + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
        auto* chunk = static_cast<std::byte*>(::operator new(step * (kBlocksPerChunk + 1)));
        // The chunk's first block links the chunks; the others go to the list.
        *reinterpret_cast<void**>(chunk) = chunks_;
        chunks_ = chunk;
        for (std::size_t i = kBlocksPerChunk; i >= 1; --i) {
            auto* b = reinterpret_cast<Block*>(chunk + i * step);
            b->next = free_;
            free_ = b;
        }
    }
    static inline std::atomic_flag busy_;
    static inline Block* free_ = nullptr;
    static inline void* chunks_ = nullptr;
};

// For allocate_shared: single control blocks from LifeBlocks (all of one
// type, so of one size), anything else from the heap.
template <class T>
struct LifeAllocator {
    using value_type = T;
    LifeAllocator() = default;
    template <class U>
    LifeAllocator(const LifeAllocator<U>&) {}
    T* allocate(std::size_t n) {
        if (n == 1) return static_cast<T*>(LifeBlocks::Take(sizeof(T)));
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) {
        if (n == 1) LifeBlocks::Give(p);
        else ::operator delete(p);
    }
    template <class U>
    bool operator==(const LifeAllocator<U>&) const {
        return true;
    }
};
}  // namespace

Object::Object()
    : life_(std::allocate_shared<detail::Life>(LifeAllocator<detail::Life>())), instanceId_(g_nextInstanceId++) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
