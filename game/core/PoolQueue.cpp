#include "game/core/PoolQueue.h"

#include "engine/core/GameObject.h"

void PoolQueue::push_back(value_type entry) {
    // The back is the slot before the front: the new entry goes there and
    // the front moves up by one (at slot 0 the back is the vector's end).
    if (head_ == 0) {
        slots_.push_back(std::move(entry));
        return;
    }
    slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(head_), std::move(entry));
    ++head_;
}

void PoolQueue::pop_front() {
    slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(head_));
    if (head_ == slots_.size()) head_ = 0;
}
