#pragma once
// Scheduler bookkeeping of one running sequence (internal to the engine).
#include <coroutine>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine::detail {

// Two cache lines, the first holding what the frame walk reads of every task
// (whether it is over or running, its owner, its wait) and what stopping one
// writes (its owner's list): a walk over tasks that are not ready reads one
// line of each.
struct alignas(64) RoutineTask {
    WaitKind kind = WaitKind::None;
    bool running = false;
    bool stopped = false;
    bool finished = false;
    // Set by the owner's destructor while the task is still linked to it: the
    // owner is gone, its list is never read again and the task never resumes.
    // (A flag rather than a share of the owner's life token: no reference
    // count to take and give back per sequence.)
    bool ownerGone = false;
    const Component* owner = nullptr;
    double target = 0;
    int64_t frame = 0;
    RoutineTask* prevOfOwner = nullptr;  // the owner's running sequences, in start order
    RoutineTask* nextOfOwner = nullptr;
    Routine::Handle root;
    // A timer (Component::StartTimer): no coroutine, this is called on the
    // owner once its one wait is over.
    void (*timerDone)(Component&) = nullptr;

    uint64_t id = 0;
    std::coroutine_handle<> leaf;
    int64_t fixedStep = 0;
    bool (*pred)(void*) = nullptr;
    void* ctx = nullptr;
};

static_assert(sizeof(RoutineTask) == 128, "two cache lines");

}  // namespace engine::detail
