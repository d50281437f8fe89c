#pragma once
// The components a per-frame system steps, kept in creation order (instance
// id). Adding or removing while the list is being walked is safe: additions
// join after the walk, removals leave a hole that is compacted after it.
//
// Marks: with Marks > 0 each item carries that many flags (say "switched
// on"), and ForEachMarked walks the items with one in the same order, in time
// proportional to them rather than to the list (a bitmap over the list). A
// mark set or cleared during a walk counts for the items the walk has not
// reached yet, so a walk over a mark meets the items a ForEach testing the
// flag at each item would. Setting a mark costs a binary search, or nothing
// but a check with the caller's note of the item's place (SetMarks).
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace engine {

template <class T, int Marks = 0>
class OrderedComponentList {
public:
    void Add(T* c) {
        if (!c) return;
        if (walking_) {
            added_.push_back({c, 0});
            return;
        }
        Insert(c, 0);
    }
    void Remove(T* c) {
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i] == c) {
                items_[i] = nullptr;
                SetBits(i, 0);
                holes_ = true;
            }
        std::erase_if(added_, [c](const Pending& p) { return p.item == c; });
        if (!walking_) Compact();
    }
    // Calls fn(T&) for each item present when the walk began. While walking
    // the list's storage holds still (additions wait, removals leave a hole),
    // so the walk keeps a pointer: a frame's walk over many switched-off
    // items costs little per item. A walk never starts inside another walk
    // of the same list (each system walks its list once, from its hook).
    template <class F> void ForEach(F&& fn) {
        walking_ = true;
        for (T **at = items_.data(), **end = at + items_.size(); at != end; ++at)
            if (T* c = *at) fn(*c);
        EndWalk();
    }
    size_t size() const { return items_.size() + added_.size(); }

    // Sets or clears mark `mark` (0 .. Marks-1) of an added item; others are ignored.
    void SetMark(T* c, int mark, bool on) {
        const auto bit = static_cast<uint8_t>(1u << mark);
        Remark(c, [bit, on](uint8_t m) { return static_cast<uint8_t>(on ? (m | bit) : (m & ~bit)); });
    }
    // Gives an added item exactly the marks of `marks` (bit m: mark m), in one look-up.
    void SetMarks(T* c, uint8_t marks) {
        Remark(c, [marks](uint8_t) { return marks; });
    }
    // The same, `place` being the caller's note of where c is: looked at
    // first (it holds until items join or leave before c), and set to where
    // c is found. A pooled item switched on and off marks itself with no search.
    void SetMarks(T* c, uint8_t marks, uint32_t& place) {
        static_assert(Marks > 0 && Marks <= 8);
        if (place >= items_.size() || items_[place] != c) {
            const size_t i = IndexOf(c);
            if (i == items_.size()) {
                SetMarks(c, marks);  // waiting to join, or not in the list
                return;
            }
            place = static_cast<uint32_t>(i);
        }
        SetBits(place, marks);
    }
    // Calls fn(T&) for each item present when the walk began that has the
    // mark when the walk reaches it.
    template <class F> void ForEachMarked(int mark, F&& fn) {
        static_assert(Marks > 0 && Marks <= 8);
        walking_ = true;
        const std::vector<uint64_t>& bits = bits_[static_cast<size_t>(mark)];
        for (size_t w = 0; w < bits.size(); ++w) {
            // Read again after each call: fn may set or clear marks further on.
            for (uint64_t word = bits[w]; word;) {
                const size_t at = static_cast<size_t>(std::countr_zero(word));
                if (T* c = items_[w * 64 + at]) fn(*c);
                word = bits[w] & (~uint64_t{0} << 1 << at);
            }
        }
        EndWalk();
    }

private:
    struct Pending {
        T* item;
        uint8_t marks;
    };
    // The item's marks become next(its marks).
    template <class F> void Remark(T* c, F&& next) {
        static_assert(Marks > 0 && Marks <= 8);
        const size_t i = IndexOf(c);
        if (i < items_.size()) {
            SetBits(i, next(marks_[i]));
            return;
        }
        for (Pending& p : added_)
            if (p.item == c) p.marks = next(p.marks);
    }
    // Inline: after most walks nothing left or joined, and that costs a test.
    void EndWalk() {
        walking_ = false;
        if (holes_ || !added_.empty()) TakeInChanges();
    }
    [[gnu::noinline]] void TakeInChanges() {
        Compact();
        if (!added_.empty()) {
            for (const Pending& p : added_) Insert(p.item, p.marks);
            added_.clear();
        }
    }
    size_t IndexOf(const T* c) const {
        const uint64_t id = c->GetInstanceID();
        const auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
        const auto i = static_cast<size_t>(it - ids_.begin());
        return it != ids_.end() && *it == id && items_[i] == c ? i : items_.size();
    }
    void Insert(T* c, uint8_t marks) {
        // No holes outside a walk: ids_ is in the order of items_.
        const auto at = std::upper_bound(ids_.begin(), ids_.end(), c->GetInstanceID()) - ids_.begin();
        items_.insert(items_.begin() + at, c);
        ids_.insert(ids_.begin() + at, c->GetInstanceID());
        if constexpr (Marks > 0) {
            marks_.insert(marks_.begin() + at, marks);
            RebuildBits();
        }
    }
    void Compact() {
        if (!holes_) return;
        size_t k = 0;
        for (size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i]) continue;
            items_[k] = items_[i];
            ids_[k] = ids_[i];
            if constexpr (Marks > 0) marks_[k] = marks_[i];
            ++k;
        }
        items_.resize(k);
        ids_.resize(k);
        if constexpr (Marks > 0) {
            marks_.resize(k);
            RebuildBits();
        }
        holes_ = false;
    }
    void SetBits(size_t i, uint8_t marks) {
        if constexpr (Marks > 0) {
            // Only the bitmaps of the marks that change.
            for (unsigned flip = marks_[i] ^ marks; flip; flip &= flip - 1)
                bits_[static_cast<size_t>(std::countr_zero(flip))][i / 64] ^= uint64_t{1} << (i % 64);
            marks_[i] = marks;
        }
    }
    void RebuildBits() {
        for (size_t m = 0; m < static_cast<size_t>(Marks); ++m) {
            bits_[m].assign((items_.size() + 63) / 64, 0);
            for (size_t i = 0; i < items_.size(); ++i)
                if ((marks_[i] >> m) & 1) bits_[m][i / 64] |= uint64_t{1} << (i % 64);
        }
    }

    std::vector<T*> items_;
    std::vector<uint64_t> ids_;     // instance ids of items_ (kept for holes)
    std::vector<uint8_t> marks_;    // of items_, when Marks > 0
    std::array<std::vector<uint64_t>, static_cast<size_t>(Marks)> bits_;  // per mark, a bit per item
    std::vector<Pending> added_;
    bool walking_ = false;
    bool holes_ = false;
};

}  // namespace engine
