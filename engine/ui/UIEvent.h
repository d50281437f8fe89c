#pragma once
// Ordered listeners of an interface event (a button's click, a toggle's new
// value). Listeners run in the order they were added; a listener may add or
// remove listeners while the event runs (the change applies from the next run).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    ListenerId AddListener(Listener fn) {
        if (!fn) return 0;
        ListenerId id = nextId_++;
        listeners_.push_back({id, std::make_shared<const Listener>(std::move(fn))});
        return id;
    }
    void RemoveListener(ListenerId id) {
        for (auto& l : listeners_)
            if (l.id == id) l.fn = nullptr;
        if (depth_ == 0) Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.fn = nullptr;
        if (depth_ == 0) listeners_.clear();
    }
    int listenerCount() const {
        int n = 0;
        for (auto& l : listeners_)
            if (l.fn) ++n;
        return n;
    }

    void Invoke(Args... args) {
        ++depth_;
        size_t n = listeners_.size();  // listeners added now run next time
        for (size_t i = 0; i < n; ++i) {
            if (!listeners_[i].fn) continue;
            std::shared_ptr<const Listener> fn = listeners_[i].fn;  // survives its own removal, copied without allocating
            (*fn)(args...);
        }
        if (--depth_ == 0) Compact();
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<const Listener> fn;
    };
    void Compact() {
        std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
    }
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
