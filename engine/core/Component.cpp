#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineTask.h"
#include "engine/core/Runtime.h"

namespace engine {

Component::~Component() {
    // Sequences still linked here (its object deleted with a scene, or the
    // component freed while one of its own ran) are told their owner is gone:
    // the next frame walk finishes them without resuming them.
    if (!firstRoutine_) return;
    for (detail::RoutineTask* t = firstRoutine_; t; t = t->nextOfOwner) t->ownerGone = true;
    if (Runtime* rt = Runtime::CurrentOrNull()) rt->NoteRoutineOwnerLost();
}

void Component::SleepLateUpdate() { Runtime::Current().SetHookAsleep(this, 4, true); }
void Component::Wake() { Runtime::Current().SetHookAsleep(this, 4, false); }

void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    if (e && !started_) Runtime::Current().QueueStart(this);
    if (e && !enabledCalled_) {
        enabledCalled_ = true;
        Runtime::Current().SyncLive(this);
        OnEnable();
    } else if (!e && enabledCalled_) {
        enabledCalled_ = false;
        Runtime::Current().SyncLive(this);
        OnDisable();
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Runtime::Current().StartRoutine(this, std::move(routine));
}

RoutineHandle Component::StartTimer(float seconds, void (*done)(Component&)) {
    return Runtime::Current().StartTimer(*this, seconds, done);
}

RoutineHandle Component::RestartTimer(RoutineHandle timer, float seconds) {
    return Runtime::Current().RestartTimer(*this, timer, seconds);
}

void Component::StopCoroutine(RoutineHandle handle) { Runtime::Current().StopRoutine(handle); }

void Component::StopAllCoroutines() { Runtime::Current().StopRoutinesOf(this); }

}  // namespace engine
