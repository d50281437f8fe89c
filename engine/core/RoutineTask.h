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
    std::shared_ptr<Life> ownerLife;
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
