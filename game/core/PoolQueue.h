#pragma once
// One effect pool's objects in hand-out order. Take() hands out the front
// and moves it to the back, in constant time and without allocating: the
// objects sit in a ring (a vector and the index of the front), so handing
// out only moves the index. Iteration, front() and size() read the pool in
// that order, as a queue would: the next to hand out first, the one handed
// out last at the end.
//
// push_back (growth, a fill landing) and pop_front (an instance destroyed
// from outside) move the other entries once the ring has turned: linear in
// the pool's size, and only when the pool changes.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class PoolQueue {
public:
    using value_type = engine::Weak<engine::GameObject>;

    template <class Q, class V>
    class Iter {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = PoolQueue::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = V*;
        using reference = V&;
        Iter() = default;
        Iter(Q* q, size_t i) : q_(q), i_(i) {}
        V& operator*() const { return q_->slots_[q_->Slot(i_)]; }
        V* operator->() const { return &**this; }
        Iter& operator++() {
            ++i_;
            return *this;
        }
        Iter operator++(int) {
            Iter old = *this;
            ++i_;
            return old;
        }
        bool operator==(const Iter& o) const { return i_ == o.i_; }

    private:
        Q* q_ = nullptr;
        size_t i_ = 0;  // position in hand-out order
    };
    using iterator = Iter<PoolQueue, value_type>;
    using const_iterator = Iter<const PoolQueue, const value_type>;

    PoolQueue() = default;
    PoolQueue(const PoolQueue&) = default;
    PoolQueue& operator=(const PoolQueue&) = default;
    // A moved-from pool is empty, its front at slot 0.
    PoolQueue(PoolQueue&& other) noexcept { swap(other); }
    PoolQueue& operator=(PoolQueue&& other) noexcept {
        if (this != &other) {
            clear();
            swap(other);
        }
        return *this;
    }

    bool empty() const { return slots_.empty(); }
    size_t size() const { return slots_.size(); }
    value_type& front() { return slots_[head_]; }
    const value_type& front() const { return slots_[head_]; }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, slots_.size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, slots_.size()}; }

    // Adds an object after the last in hand-out order.
    void push_back(value_type entry);
    // Drops the front (the pool must not be empty).
    void pop_front();
    // Hands out the front: it goes to the back. The pool must not be empty.
    value_type& Take() {
        value_type& taken = slots_[head_];
        if (++head_ == slots_.size()) head_ = 0;
        return taken;
    }
    void clear() {
        slots_.clear();
        head_ = 0;
    }
    void swap(PoolQueue& other) noexcept {
        slots_.swap(other.slots_);
        std::swap(head_, other.head_);
    }

private:
    size_t Slot(size_t i) const {
        const size_t s = head_ + i;
        return s < slots_.size() ? s : s - slots_.size();
    }
    std::vector<value_type> slots_;
    size_t head_ = 0;  // the front's slot
};

// A caller's memo of where one key's pool sits, filled by the hand-out that
// takes it (ObjectPooling::GetPooledObject): a later hand-out of the same
// key from the same pooling object goes straight to the pool, with no name
// lookup. Pools are emptied, never erased, so the pool stays where it is
// while its pooling object lives; a different key or another pooling object
// looks the name up again.
struct PoolRef {
    uint64_t owner = 0;                // serial of the pooling object that filled it; 0: none
    const std::string* key = nullptr;  // the pool's key, held by the pooling object
    PoolQueue* pool = nullptr;
    int value = -1;  // the key's effect value (EffectEnum), -1 for a name that has none
};
