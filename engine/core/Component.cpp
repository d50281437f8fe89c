#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

Component::~Component() = default;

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

void Component::StopCoroutine(RoutineHandle handle) { Runtime::Current().StopRoutine(handle); }

void Component::StopAllCoroutines() { Runtime::Current().StopRoutinesOf(this); }

}  // namespace engine
