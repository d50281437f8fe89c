#pragma once
// A handle of a running tween or sequence. Setters chain and apply before
// the tween starts (the frame it was made in); a handle whose tween has
// ended or was killed does nothing and reports inactive.
//
// Timing: a tween starts on the next tween update (Phase::Tween), waits out
// its delay once, takes its start values, then plays `loops` times (-1
// endless): Restart replays from the start, Yoyo plays back and forth, each
// direction one loop. It runs on scaled time, or on real time with
// SetUpdate(true) (it then runs at time scale 0). When it ends it calls
// OnComplete and is killed. A tween whose target object is destroyed stops
// without a call.
//
// Sequences place tweens on a time line: Append at the end, Join at the
// start of the last appended/inserted item, Insert at a time; intervals and
// callbacks likewise. Items are added before the sequence starts; a tween
// put into a sequence is driven by it (its own time mode is ignored, and an
// endless loop count plays once).
//
// A handle belongs to the runtime that made its tween; it must not be used
// once that runtime is gone.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenState.h"

namespace engine {

class Object;

class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    bool IsPlaying() const;

    Tween& SetEase(Ease e, float overshootOrAmplitude = 0, float period = 0);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(int id);
    Tween& SetId(std::string_view id);
    // True: runs on real time, independent of the time scale.
    Tween& SetUpdate(bool ignoreTimeScale);
    // Ties the tween to an object: it stops silently once the object is destroyed.
    Tween& SetTarget(Object* target);
    // False keeps a finished tween (paused at its end) until it is killed.
    Tween& SetAutoKill(bool autoKill);
    Tween& OnComplete(InlineFunction<void()> fn);

    // Sequences only.
    Tween& Append(Tween t);
    Tween& Join(Tween t);
    Tween& Insert(float at, Tween t);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(InlineFunction<void()> fn);
    Tween& InsertCallback(float at, InlineFunction<void()> fn);

    // Kills the tween; with `complete` it first jumps to its end and calls OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end (OnComplete runs); false for an endless tween.
    bool Complete();
    void Pause();
    void Play();

    // Length of one loop (sequences: of the whole line) and of everything with delay and loops (-1 endless).
    float Duration() const;
    float FullDuration() const;
    int CompletedLoops() const;

private:
    friend class TweenSystem;
    Tween(detail::TweenState* s) : s_(s), gen_(s ? s->generation : 0) {}
    detail::TweenState* Live() const;
    detail::TweenState* s_ = nullptr;
    uint32_t gen_ = 0;
};

}  // namespace engine
