#pragma once
// The components a per-frame system steps, kept in creation order (instance
// id). Adding or removing while the list is being walked is safe: additions
// join after the walk, removals leave a hole that is compacted after it.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class OrderedComponentList {
public:
    void Add(T* c) {
        if (!c) return;
        if (walking_) {
            added_.push_back(c);
            return;
        }
        Insert(c);
    }
    void Remove(T* c) {
        for (auto& p : items_)
            if (p == c) {
                p = nullptr;
                holes_ = true;
            }
        added_.erase(std::remove(added_.begin(), added_.end(), c), added_.end());
        if (!walking_) Compact();
    }
    // Calls fn(T&) for each item present when the walk began.
    template <class F> void ForEach(F&& fn) {
        walking_ = true;
        for (size_t i = 0; i < items_.size(); ++i)
            if (T* c = items_[i]) fn(*c);
        walking_ = false;
        Compact();
        if (!added_.empty()) {
            for (T* c : added_) Insert(c);
            added_.clear();
        }
    }
    size_t size() const { return items_.size() + added_.size(); }

private:
    void Insert(T* c) {
        auto pos = std::upper_bound(items_.begin(), items_.end(), c, [](const T* a, const T* b) {
            return b && a->GetInstanceID() < b->GetInstanceID();
        });
        items_.insert(pos, c);
    }
    void Compact() {
        if (!holes_) return;
        items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
        holes_ = false;
    }
    std::vector<T*> items_;
    std::vector<T*> added_;
    bool walking_ = false;
    bool holes_ = false;
};

}  // namespace engine
