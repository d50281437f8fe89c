#pragma once
// Callbacks posted from any thread and run on the main thread when it drains
// the queue (once per frame). The only way worker-thread results reach game state.
// The two buffers keep their room, so steady draining allocates nothing.
#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    // Thread-safe. Callbacks run in the order they were posted.
    void Post(std::function<void()> callback);
    // Main thread only. Runs the callbacks posted before the call; ones posted while
    // draining wait for the next drain. Returns how many ran. If a callback throws,
    // the ones after it stay queued and the exception propagates.
    // Inline: most frames nothing was posted, and that costs one atomic load.
    std::size_t Drain() { return posted_.load(std::memory_order_acquire) ? DrainPosted() : 0; }
    std::size_t Pending() const;

private:
    std::size_t DrainPosted();
    std::size_t RunBatch(std::vector<std::function<void()>>& batch);

    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    // pending_ is not empty; written under mutex_, read without it, so an
    // empty drain (most frames) takes no lock.
    std::atomic<bool> posted_{false};
    std::vector<std::function<void()>> batch_;  // the drain under way
    bool draining_ = false;
};

}  // namespace engine
