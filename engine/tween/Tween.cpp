/*
 * Forwards the calls on a tween handle to the pooled record behind it. Each call first resolves
 * the record through Live() and falls back to a no-op or a neutral result when that fails, so
 * chained setters need no checks by the caller. Plain settings are written straight into the
 * record, while adding items, killing and completing go through the TweenSystem of the current
 * runtime.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {
TweenSystem& Sys() { return Runtime::Current().Get<TweenSystem>(); }
}  // namespace

// Records are reused, so the pointer alone proves nothing: releasing a record raises its
// generation, and older handles stop matching. The killed test covers the time between a kill and
// that release.
detail::TweenState* Tween::Live() const {
    return (s_ && s_->generation == gen_ && !s_->killed) ? s_ : nullptr;
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
    auto* s = Live();
    return s && s->playing && !s->completeFired;
}

Tween& Tween::SetEase(Ease e, float overshootOrAmplitude, float period) {
    if (auto* s = Live()) {
        s->ease = e;
        s->easeParam = overshootOrAmplitude;
        s->easePeriod = period;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Fixed once started, because the position already counts the delay.
    if (auto* s = Live(); s && !s->started) s->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* s = Live(); s && !s->started) {
        // Any negative count becomes -1 for endless, and 0 becomes a single loop.
        s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetId(int id) {
    if (auto* s = Live()) {
        s->hasIntId = true;
        s->intId = id;
    }
    return *this;
}

Tween& Tween::SetId(std::string_view id) {
    if (auto* s = Live()) s->stringId.assign(id);  // into the record's own buffer
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (auto* s = Live()) s->realTime = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    // Ready-made targets keep the object they were created with, since their values are read from
    // and written to it.
    if (auto* s = Live(); s && s->target == detail::TweenTarget::Custom) {
        s->link = target;
        s->linked = target != nullptr;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* s = Live()) s->autoKill = autoKill;
    return *this;
}

Tween& Tween::OnComplete(InlineFunction<void()> fn) {
    if (auto* s = Live()) s->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::Append(Tween t) {
    if (auto* s = Live()) {
        auto* c = t.Live();
        // Taken before AddItem extends the duration: appending 1 s to a 2 s sequence places it at
        // 2, and a following Join starts at 2 as well.
        float at = s->duration;
        if (c && Sys().AddItem(*s, c, nullptr, at)) s->lastInsertAt = at;
    }
    return *this;
}

Tween& Tween::Join(Tween t) {
    if (auto* s = Live()) {
        if (auto* c = t.Live()) Sys().AddItem(*s, c, nullptr, s->lastInsertAt);
    }
    return *this;
}

Tween& Tween::Insert(float at, Tween t) {
    if (auto* s = Live()) {
        auto* c = t.Live();
        if (c && Sys().AddItem(*s, c, nullptr, at)) s->lastInsertAt = at;
    }
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (auto* s = Live(); s && s->kind == detail::TweenKind::Sequence && !s->started) {
        // A Join after an interval therefore starts together with the gap, not after it.
        s->lastInsertAt = s->duration;
        s->duration += seconds > 0 ? seconds : 0;
    }
    return *this;
}

Tween& Tween::AppendCallback(InlineFunction<void()> fn) {
    if (auto* s = Live()) Sys().AddItem(*s, nullptr, std::move(fn), s->duration);
    return *this;
}

Tween& Tween::InsertCallback(float at, InlineFunction<void()> fn) {
    if (auto* s = Live()) Sys().AddItem(*s, nullptr, std::move(fn), at);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto* s = Live()) Sys().KillState(*s, complete);
}

bool Tween::Complete() {
    auto* s = Live();
    return s && Sys().CompleteState(*s);
}

void Tween::Pause() {
    // Only the update pass looks at this flag; a tween inside a sequence keeps following its
    // sequence.
    if (auto* s = Live()) s->playing = false;
}

void Tween::Play() {
    if (auto* s = Live(); s && !s->completeFired) s->playing = true;
}

float Tween::Duration() const {
    auto* s = Live();
    return s ? s->duration : 0.0f;
}

float Tween::FullDuration() const {
    auto* s = Live();
    return s ? TweenSystem::FullDuration(*s) : 0.0f;
}

int Tween::CompletedLoops() const {
    auto* s = Live();
    if (!s || !s->started) return 0;
    // currentLoop stops at the last index, loops - 1, so a finished tween reports loops instead.
    if (s->completeFired) return s->loops < 0 ? s->currentLoop : s->loops;
    return s->currentLoop;
}

}  // namespace engine
