/*
 * Type-erases a callable behind a raw buffer and a pointer to a table of four functions.
 * Construction picks the table from the callable's type; calls, copies, moves and destruction then
 * go through it without asking whether the buffer holds the object or a heap pointer. A null table
 * pointer is the one sign of emptiness, so it is set after the storage is filled and reset once
 * the content is destroyed.
 */
#pragma once
// A copyable callable like std::function that keeps callables of up to
// `Capacity` bytes inside itself, so storing a lambda that captures a few
// handles (a Weak<> is 24 bytes) allocates nothing. Larger callables still
// work: they go to the heap. Calling an empty one is a no-op returning R{}.
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}
    // Excluding InlineFunction itself keeps this template from taking over copies of a non-const
    // lvalue.
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, InlineFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    InlineFunction(F&& f) {
        // A null function pointer or empty std::function leaves this empty too, so it tests false
        // and calls do nothing.
        if constexpr (std::is_same_v<D, std::function<R(Args...)>> || std::is_pointer_v<D>) {
            if (!f) return;
        }
        Emplace<D>(std::forward<F>(f));
    }
    InlineFunction(const InlineFunction& o) {
        // ops_ comes last: if the callable's copy throws, no table claims the unfilled storage.
        if (o.ops_) o.ops_->copy(&o.storage_, &storage_), ops_ = o.ops_;
    }
    InlineFunction(InlineFunction&& o) noexcept {
        if (o.ops_) o.ops_->move(&o.storage_, &storage_), ops_ = o.ops_, o.Clear();
    }
    InlineFunction& operator=(const InlineFunction& o) {
        if (this != &o) {
            // Copying first means a throwing copy leaves the old callable in place; the move that
            // follows cannot throw.
            InlineFunction copy(o);
            *this = std::move(copy);
        }
        return *this;
    }
    InlineFunction& operator=(InlineFunction&& o) noexcept {
        if (this != &o) {
            Clear();
            if (o.ops_) o.ops_->move(&o.storage_, &storage_), ops_ = o.ops_, o.Clear();
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) {
        Clear();
        return *this;
    }
    ~InlineFunction() { Clear(); }

    explicit operator bool() const { return ops_ != nullptr; }
    // The const_cast lets a const InlineFunction run a mutable lambda, whose captured state then
    // changes between calls.
    R operator()(Args... args) const {
        if (!ops_) {
            if constexpr (std::is_void_v<R>) return;
            else return R{};
        }
        return ops_->call(const_cast<Storage*>(&storage_), std::forward<Args>(args)...);
    }

private:
    struct Storage {
        alignas(std::max_align_t) unsigned char bytes[Capacity];
    };
    struct Ops {
        R (*call)(Storage*, Args&&...);
        void (*copy)(const Storage*, Storage*);
        // After a move the source still has its table, so callers run Clear() on it; a moved heap
        // pointer is nulled to make that delete harmless.
        void (*move)(Storage*, Storage*);  // leaves the source to be destroyed
        void (*destroy)(Storage*);
    };
    // Inline storage needs size, alignment and a nothrow move, since the move operations are
    // noexcept. With the default 48 bytes, two 24-byte handles fit exactly; three take 72 and go
    // to the heap.
    template <class D>
    static constexpr bool kInline = sizeof(D) <= Capacity && alignof(D) <= alignof(std::max_align_t) &&
                                    std::is_nothrow_move_constructible_v<D>;

    template <class D, class F>
    void Emplace(F&& f) {
        if constexpr (kInline<D>) {
            ::new (&storage_) D(std::forward<F>(f));
            static constexpr Ops ops{
                [](Storage* s, Args&&... a) -> R { return std::invoke(*std::launder(reinterpret_cast<D*>(s)), std::forward<Args>(a)...); },
                [](const Storage* from, Storage* to) { ::new (to) D(*std::launder(reinterpret_cast<const D*>(from))); },
                [](Storage* from, Storage* to) { ::new (to) D(std::move(*std::launder(reinterpret_cast<D*>(from)))); },
                [](Storage* s) { std::launder(reinterpret_cast<D*>(s))->~D(); },
            };
            ops_ = &ops;
        } else {
            ::new (&storage_) D*(new D(std::forward<F>(f)));
            static constexpr Ops ops{
                [](Storage* s, Args&&... a) -> R { return std::invoke(**reinterpret_cast<D**>(s), std::forward<Args>(a)...); },
                [](const Storage* from, Storage* to) { ::new (to) D*(new D(**reinterpret_cast<D* const*>(from))); },
                [](Storage* from, Storage* to) {
                    ::new (to) D*(*reinterpret_cast<D**>(from));
                    *reinterpret_cast<D**>(from) = nullptr;
                },
                [](Storage* s) { delete *reinterpret_cast<D**>(s); },
            };
            ops_ = &ops;
        }
    }
    void Clear() {
        if (ops_) ops_->destroy(&storage_);
        ops_ = nullptr;
    }

    Storage storage_;
    const Ops* ops_ = nullptr;
};

}  // namespace engine
