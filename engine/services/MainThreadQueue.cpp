/*
 * Hands callbacks between threads by swapping buffers: Post fills pending_ under the mutex, and a
 * drain swaps it with an empty batch and runs that unlocked, so callbacks may post again without
 * deadlock.
 */
#include "engine/services/MainThreadQueue.h"

#include <iterator>
#include <utility>

namespace engine {

void MainThreadQueue::Post(std::function<void()> callback) {
    // Calling an empty std::function would throw during the drain.
    if (!callback) return;
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(callback));
    posted_.store(true, std::memory_order_release);
}

std::size_t MainThreadQueue::DrainPosted() {
    // The outer drain is still iterating batch_, so the nested one needs its own vector.
    if (draining_) {  // drained from inside a callback: a batch of its own
        std::vector<std::function<void()>> nested;
        return RunBatch(nested);
    }
    draining_ = true;
    try {
        std::size_t ran = RunBatch(batch_);
        draining_ = false;
        return ran;
    } catch (...) {
        draining_ = false;
        throw;
    }
}

std::size_t MainThreadQueue::RunBatch(std::vector<std::function<void()>>& batch) {
    // Acquire: a callback seen posted is seen whole.
    if (!posted_.load(std::memory_order_acquire)) return 0;
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return 0;
        batch.swap(pending_);
        posted_.store(false, std::memory_order_relaxed);
    }
    std::size_t ran = 0;
    try {
        for (; ran < batch.size(); ++ran) batch[ran]();
    } catch (...) {
        std::lock_guard lock(mutex_);
        // Skips the callback that threw and puts the rest ahead of newer posts: if B of A, B, C
        // throws after D was posted, C, D remain.
        pending_.insert(pending_.begin(), std::make_move_iterator(batch.begin() + static_cast<std::ptrdiff_t>(ran) + 1),
                        std::make_move_iterator(batch.end()));
        posted_.store(!pending_.empty(), std::memory_order_relaxed);
        batch.clear();
        throw;
    }
    batch.clear();
    return ran;
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace engine
