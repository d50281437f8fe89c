#pragma once
// Runs the tweens of a runtime once per frame in Phase::Tween. Tween records
// come from a pool: once a scene's tweens have been seen, making and ending
// tweens allocates nothing more (the callbacks given to them aside).
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenState.h"

namespace engine {

class Object;
class Text;

class TweenSystem : public System {
public:
    explicit TweenSystem(Runtime& rt);
    ~TweenSystem() override;

    // A value tween towards `to` (dims floats). `link` may be null.
    Tween CreateValue(detail::TweenTarget target, int dims, Object* link, const float* to, float duration);
    Tween CreateCustom(int dims, const float* to, float duration, InlineFunction<void(float*)> getter,
                       InlineFunction<void(const float*)> setter);
    Tween CreateTypewriter(Text* text, std::string_view endText, float duration, bool richText);
    Tween CreateSequence();

    // Tweens with this id (or on this target) that are not inside a sequence.
    int Kill(int id, bool complete = false);
    int Kill(std::string_view id, bool complete = false);
    int KillTarget(const Object* target, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(int id) const;
    bool IsTweening(std::string_view id) const;

    // Makes records up front until at least `records` exist (made ones stay
    // pooled for reuse), so a scene's busiest moment does not allocate.
    void Reserve(int records);

    // Tweens running (not inside sequences), records in the pool, records ever made.
    int activeCount() const;
    int pooledCount() const { return static_cast<int>(free_.size()); }
    int createdCount() const { return static_cast<int>(storage_.size()); }

    // One pass with the given frame times (the frame hook calls it).
    void Update(float deltaTime, float unscaledDeltaTime);

    // For Tween handles.
    void KillState(detail::TweenState& t, bool complete);
    bool CompleteState(detail::TweenState& t);
    bool AddItem(detail::TweenState& seq, detail::TweenState* child, InlineFunction<void()> callback, float at);
    static float FullDuration(const detail::TweenState& t);

private:
    detail::TweenState* Acquire();
    void Release(detail::TweenState* t);
    template <class Match> int KillWhere(Match match, bool complete);

    bool Goto(detail::TweenState& t, float pos);
    void RenderLoop(detail::TweenState& t, int loop, float in);
    void GotoItems(detail::TweenState& seq, float p, bool backward);
    void Rewind(detail::TweenState& seq);
    void ResetFlags(detail::TweenState& seq);
    void Startup(detail::TweenState& t);
    void Apply(detail::TweenState& t, const float* v);
    void Read(detail::TweenState& t, float* v);
    void Finish(detail::TweenState& t);

    Runtime& rt_;
    Runtime::HookId hook_ = 0;
    std::vector<std::unique_ptr<detail::TweenState>> storage_;
    std::vector<detail::TweenState*> free_;
    std::vector<detail::TweenState*> active_;
    std::vector<detail::TweenState*> released_;
};

}  // namespace engine
