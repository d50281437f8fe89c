#pragma once
// Timed sequences as C++20 coroutines.
//
//   engine::Routine Blink(...) { co_await engine::WaitSeconds(0.5f); ... }
//   StartCoroutine(Blink(...));
//
// When each wait resumes (frame order in Runtime.h):
//   NextFrame()          routine phase of the next frame (after Update)
//   WaitFrames(n)        routine phase of the n-th frame after the wait began
//   WaitSeconds(s)       routine phase of the first later frame whose scaled time
//                        is at least start + s (stands still at time scale 0)
//   WaitRealtime(s)      the same on unscaled time (runs at time scale 0)
//   WaitUntil(pred)      routine phase of the first later frame where pred() holds
//   WaitWhile(pred)      the same while pred() holds
//   WaitFixed()          right after the physics of the next fixed step
//   WaitEndOfFrame()     after LateUpdate, tweens, camera and render of this frame
//   co_await routine     runs the child at once; resumes when the child ends
// Sequences resume in the order they were started.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class Component;

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {

enum class WaitKind : uint8_t { None, Frames, Scaled, Realtime, Until, While, Fixed, EndOfFrame };

struct RoutineTask;

// Frames of coroutines come from a size-bucketed free list: no heap traffic
// once a fight's sequences have been seen once.
void* AllocRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* p, std::size_t size) noexcept;

RoutineTask* CurrentTask();

}  // namespace detail

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        detail::RoutineTask* task = nullptr;
        std::exception_ptr exception;

        static void* operator new(std::size_t size) { return detail::AllocRoutineFrame(size); }
        static void operator delete(void* p, std::size_t size) noexcept { detail::FreeRoutineFrame(p, size); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    ~Routine() { Reset(); }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume();

private:
    void Reset() {
        if (handle_) { handle_.destroy(); handle_ = {}; }
    }
    Handle handle_;
};

namespace detail {
// Records what the running task waits on.
void SetWait(std::coroutine_handle<> leaf, WaitKind kind, double amount, bool (*pred)(void*), void* ctx);
}

struct WaitAwaiter {
    detail::WaitKind kind;
    double amount;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::SetWait(h, kind, amount, nullptr, nullptr); }
    void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() { return {detail::WaitKind::Frames, 1}; }
inline WaitAwaiter WaitFrames(int n) { return {detail::WaitKind::Frames, static_cast<double>(n < 1 ? 1 : n)}; }
inline WaitAwaiter WaitSeconds(float s) { return {detail::WaitKind::Scaled, s}; }
inline WaitAwaiter WaitRealtime(float s) { return {detail::WaitKind::Realtime, s}; }
inline WaitAwaiter WaitFixed() { return {detail::WaitKind::Fixed, 0}; }
inline WaitAwaiter WaitEndOfFrame() { return {detail::WaitKind::EndOfFrame, 0}; }

template <class F>
struct PredicateAwaiter {
    F pred;
    bool whileMode;
    static bool Call(void* ctx) { return static_cast<bool>((*static_cast<F*>(ctx))()); }
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        detail::SetWait(h, whileMode ? detail::WaitKind::While : detail::WaitKind::Until, 0, &Call, &pred);
    }
    void await_resume() const noexcept {}
};

template <class F> PredicateAwaiter<F> WaitUntil(F pred) { return {std::move(pred), false}; }
template <class F> PredicateAwaiter<F> WaitWhile(F pred) { return {std::move(pred), true}; }

}  // namespace engine
