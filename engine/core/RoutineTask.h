#pragma once
// Scheduler bookkeeping of one running sequence (internal to the engine).
#include <coroutine>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine::detail {

struct RoutineTask {
    uint64_t id = 0;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    const Component* owner = nullptr;
    // Set by the owner's destructor while the task is still linked to it: the
    // owner is gone, its list is never read again and the task never resumes.
    // (A flag rather than a share of the owner's life token: no reference
    // count to take and give back per sequence.)
    bool ownerGone = false;
    RoutineTask* prevOfOwner = nullptr;  // the owner's running sequences, in start order
    RoutineTask* nextOfOwner = nullptr;
    WaitKind kind = WaitKind::None;
    double target = 0;
    int64_t frame = 0;
    int64_t fixedStep = 0;
    bool (*pred)(void*) = nullptr;
    void* ctx = nullptr;
    // A timer (Component::StartTimer): no coroutine, this is called on the
    // owner once its one wait is over.
    void (*timerDone)(Component&) = nullptr;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

}  // namespace engine::detail
