#include "engine/services/MainThreadQueue.h"

#include <utility>

namespace engine {

void MainThreadQueue::Post(std::function<void()> callback) {
    if (!callback) return;
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(callback));
}

std::size_t MainThreadQueue::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    std::size_t ran = 0;
    try {
        for (; !batch.empty(); batch.pop_front()) {
            batch.front()();
            ++ran;
        }
    } catch (...) {
        batch.pop_front();
        std::lock_guard lock(mutex_);
        pending_.insert(pending_.begin(), std::make_move_iterator(batch.begin()),
                        std::make_move_iterator(batch.end()));
        throw;
    }
    return ran;
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace engine
