/*
 * Owns the tween records and moves them through their life: taken from the pool, advanced by
 * Update, marked killed, then swept back into the pool. Goto turns a time into a loop and an
 * offset, RenderLoop turns those into values or, for a sequence, into times for its items, which
 * go through Goto again. Killing only sets a flag, so records stay valid while callbacks run, and
 * the sweep at the end of Update is where they are recycled. A tween with a parent is left out of
 * the pass and is driven and released by its sequence.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

using detail::TweenKind;
using detail::TweenState;
using detail::TweenTarget;

TweenSystem::TweenSystem(Runtime& rt) : rt_(rt) {
    // Room for a busy scene's tweens, so the lists do not grow while it plays.
    storage_.reserve(256);
    free_.reserve(256);
    active_.reserve(256);
    released_.reserve(256);
    // The hook captures this, so the destructor has to remove it.
    hook_ = rt_.AddHook(Phase::Tween, [this] { Update(rt_.time().deltaTime, rt_.time().unscaledDeltaTime); });
}

TweenSystem::~TweenSystem() { rt_.RemoveHook(hook_); }

void TweenSystem::Reserve(int records) {
    while (createdCount() < records) {
        // Each record has its own allocation, so the raw pointers in handles and lists stay valid
        // when storage_ grows.
        storage_.push_back(std::make_unique<TweenState>());
        storage_.back()->stringId.reserve(32);  // ids are set on reuse too: keep room for one
        free_.push_back(storage_.back().get());
    }
}

// The record comes back in its default state, either new or reset by Release, so creators set only
// what differs.
TweenState* TweenSystem::Acquire() {
    if (free_.empty()) Reserve(createdCount() + 1);
    TweenState* t = free_.back();
    free_.pop_back();
    return t;
}

// Items are released first, because the sweep has already dropped them from active_ and their
// sequence is the last way back to the pool.
void TweenSystem::Release(TweenState* t) {
    for (auto& it : t->items)
        if (it.tween) Release(it.tween);
    // The raised generation cuts off every handle still pointing at this record.
    uint32_t gen = t->generation + 1;
    std::string text = std::move(t->text), scratch = std::move(t->scratch), sid = std::move(t->stringId);
    std::vector<detail::SequenceItem> items = std::move(t->items);
    text.clear();
    scratch.clear();
    sid.clear();
    items.clear();
    *t = TweenState{};
    // Keep the buffers, so reuse does not allocate again.
    t->generation = gen;
    t->text = std::move(text);
    t->scratch = std::move(scratch);
    t->stringId = std::move(sid);
    t->items = std::move(items);
    free_.push_back(t);
}

// dims must not exceed 4, the size of from and to, and `to` must hold that many values. The object
// behind link has to be of the type the target implies, as Read and Apply cast it without a check.
Tween TweenSystem::CreateValue(TweenTarget target, int dims, Object* link, const float* to, float duration) {
    TweenState* t = Acquire();
    t->kind = TweenKind::Value;
    t->target = target;
    t->dims = dims;
    for (int i = 0; i < dims; ++i) t->to[i] = to[i];
    t->link = link;
    // A ready-made target is always linked: a missing one ends the tween at once.
    t->linked = link != nullptr || target != TweenTarget::Custom;
    // A tween of length 0 is allowed: it shows its end value and finishes in the first update that
    // passes its delay.
    t->duration = std::max(0.0f, duration);
    t->ease = Ease::OutQuad;
    active_.push_back(t);
    return Tween(t);
}

Tween TweenSystem::CreateCustom(int dims, const float* to, float duration, InlineFunction<void(float*)> getter,
                                InlineFunction<void(const float*)> setter) {
    Tween h = CreateValue(TweenTarget::Custom, dims, nullptr, to, duration);
    h.s_->getter = std::move(getter);
    h.s_->setter = std::move(setter);
    return h;
}

Tween TweenSystem::CreateTypewriter(Text* text, std::string_view endText, float duration, bool richText) {
    // Only a placeholder: Startup replaces the end value with the number of visible characters.
    float none = 0;
    Tween h = CreateValue(TweenTarget::Typewriter, 1, text, &none, duration);
    h.s_->text.assign(endText.data(), endText.size());
    h.s_->richText = richText;
    return h;
}

Tween TweenSystem::CreateSequence() {
    TweenState* t = Acquire();
    t->kind = TweenKind::Sequence;
    t->ease = Ease::Linear;
    active_.push_back(t);
    return Tween(t);
}

// Total time with delay and loops, for example 0.5 + 2 * 3 = 6.5. An endless tween gives -1 on its
// own but counts as one loop inside a sequence, so callers working on items never see a negative
// length.
float TweenSystem::FullDuration(const TweenState& t) {
    int loops = t.loops;
    if (loops < 0) {
        if (!t.parent) return -1;
        loops = 1;
    }
    return t.delay + t.duration * static_cast<float>(loops);
}

bool TweenSystem::AddItem(TweenState& seq, TweenState* child, InlineFunction<void()> callback, float at) {
    if (seq.kind != TweenKind::Sequence) {
        Log::Warn("tween: only a sequence takes items");
        return false;
    }
    // Refusing a sequence that has a parent keeps the parent's computed length valid and rules out
    // cycles. A nested sequence must therefore be filled before it is added.
    if (seq.started || seq.parent) {
        Log::Warn("tween: items are added to a sequence before it starts");
        return false;
    }
    if (child) {
        if (child == &seq || child->parent || child->started || child->killed) {
            Log::Warn("tween: a tween joins a sequence once, before it starts");
            return false;
        }
        // Set before FullDuration, which needs the parent to count an endless child as one loop.
        // The length is read just once here, so the child's delay and loops should be set
        // beforehand. A child of 0.5 s delay and 1 s length placed at 2 extends the sequence to
        // 3.5.
        child->parent = &seq;
        float full = FullDuration(*child);
        seq.duration = std::max(seq.duration, at + full);
    } else {
        seq.duration = std::max(seq.duration, at);
    }
    seq.items.push_back({child, std::move(callback), std::max(0.0f, at), false});
    return true;
}

void TweenSystem::Read(TweenState& t, float* v) {
    Object* o = t.link.Get();
    switch (t.target) {
        case TweenTarget::Custom:
            // Without a getter the start values stay at 0.
            if (t.getter) t.getter(v);
            break;
        case TweenTarget::ImageAlpha: v[0] = static_cast<Image*>(o)->color().a; break;
        case TweenTarget::TextAlpha: v[0] = static_cast<Text*>(o)->color().a; break;
        case TweenTarget::GroupAlpha: v[0] = static_cast<CanvasGroup*>(o)->alpha(); break;
        case TweenTarget::FillAmount: v[0] = static_cast<Image*>(o)->fillAmount(); break;
        case TweenTarget::Position:
        case TweenTarget::LocalPosition:
        case TweenTarget::LocalScale: {
            Transform& tr = static_cast<GameObject*>(o)->transform();
            Vector3 p = t.target == TweenTarget::Position ? tr.position()
                        : t.target == TweenTarget::LocalPosition ? tr.localPosition() : tr.localScale();
            v[0] = p.x, v[1] = p.y, v[2] = p.z;
            break;
        }
        case TweenTarget::ImageColor:
        case TweenTarget::TextColor: {
            Color c = t.target == TweenTarget::ImageColor ? static_cast<Image*>(o)->color() : static_cast<Text*>(o)->color();
            v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
            break;
        }
        case TweenTarget::Typewriter: v[0] = 0; break;
    }
}

void TweenSystem::Apply(TweenState& t, const float* v) {
    Object* o = t.link.Get();
    if (t.linked && !o) {
        // The target is gone: a tween on its own stops, one inside a sequence just no longer shows.
        if (!t.parent) t.killed = true;
        return;
    }
    switch (t.target) {
        case TweenTarget::Custom:
            if (t.setter) t.setter(v);
            break;
        case TweenTarget::ImageAlpha: static_cast<Image*>(o)->SetAlpha(v[0]); break;
        case TweenTarget::TextAlpha: static_cast<Text*>(o)->SetAlpha(v[0]); break;
        case TweenTarget::GroupAlpha: static_cast<CanvasGroup*>(o)->SetAlpha(v[0]); break;
        case TweenTarget::FillAmount: static_cast<Image*>(o)->SetFillAmount(v[0]); break;
        case TweenTarget::Position: static_cast<GameObject*>(o)->transform().SetPosition({v[0], v[1], v[2]}); break;
        case TweenTarget::LocalPosition:
            static_cast<GameObject*>(o)->transform().SetLocalPosition({v[0], v[1], v[2]});
            break;
        case TweenTarget::LocalScale: static_cast<GameObject*>(o)->transform().SetLocalScale({v[0], v[1], v[2]}); break;
        case TweenTarget::ImageColor: static_cast<Image*>(o)->SetColor({v[0], v[1], v[2], v[3]}); break;
        case TweenTarget::TextColor: static_cast<Text*>(o)->SetColor({v[0], v[1], v[2], v[3]}); break;
        case TweenTarget::Typewriter: {
            // The small bias absorbs rounding, so 4.99995 already shows 5 characters. The text is
            // rebuilt only when the count changes.
            int n = static_cast<int>(std::floor(v[0] + 1e-4f));
            if (n == t.shownChars) break;
            t.shownChars = n;
            Text::VisiblePrefix(t.text, n, t.richText, t.scratch);
            static_cast<Text*>(o)->SetText(t.scratch);
            break;
        }
    }
}

// Runs once, when the delay has passed. A sequence does not start its items here: each takes its
// start values when its own turn comes, so a second move continues from where the first left the
// object.
void TweenSystem::Startup(TweenState& t) {
    t.started = true;
    if (t.kind == TweenKind::Sequence) {
        // The stable sort keeps items with equal times in the order they were added, which also
        // decides the order of their callbacks.
        std::stable_sort(t.items.begin(), t.items.end(),
                         [](const detail::SequenceItem& a, const detail::SequenceItem& b) { return a.at < b.at; });
        return;
    }
    if (t.linked && !t.link) {
        if (!t.parent) t.killed = true;
        return;
    }
    if (t.target == TweenTarget::Typewriter) {
        t.from[0] = 0;
        t.to[0] = static_cast<float>(Text::VisibleLength(t.text, t.richText));
        // No real count is -1, so the first Apply always writes the text.
        t.shownChars = -1;
        return;
    }
    Read(t, t.from);
}

// Places a tween at pos, measured from its beginning with the delay included, and returns true
// once its last loop is done. It does not call this tween's own OnComplete; the caller does that,
// Update and CompleteState through Finish and GotoItems directly.
bool TweenSystem::Goto(TweenState& t, float pos) {
    t.position = pos;
    if (pos < t.delay) {
        // Back inside its delay (its sequence restarted): show the start again.
        if (t.started) {
            if (t.kind == TweenKind::Sequence) Rewind(t);
            else RenderLoop(t, 0, 0);
            t.currentLoop = 0;
        }
        return false;
    }
    if (!t.started) {
        Startup(t);
        if (t.killed) return false;
    }
    float local = pos - t.delay;
    int loops = t.loops;
    // Matches FullDuration, which gives an endless tween in a sequence one loop.
    if (loops < 0 && (t.parent || t.duration <= 0)) loops = 1;
    int loop;
    float in;
    bool end = false;
    if (t.duration <= 0) {
        loop = std::max(0, loops - 1);
        in = 0;
        end = true;
    } else {
        double q = static_cast<double>(local) / t.duration;
        // The bias lets a quotient such as 2.99999995 count as loop 3, and the cap keeps the
        // conversion inside the range of int. Rounding up can leave the offset slightly negative,
        // hence the clamp below.
        loop = q > 2e9 ? 2000000000 : static_cast<int>(std::floor(q + 1e-7));
        in = std::max(0.0f, local - static_cast<float>(loop) * t.duration);
        // The end is the last loop at full length, not the start of one more: with a duration of 2
        // and 3 loops, a local time of 6 gives loop 2 at offset 2.
        if (loops >= 0 && loop >= loops) {
            loop = loops - 1;
            in = t.duration;
            end = true;
        }
    }
    if (t.kind == TweenKind::Sequence) {
        // Skipped stretches matter for a sequence, since callbacks and item ends lie in them; a
        // value tween only needs its latest value. A jump from loop 0 to loop 5 plays loops 3 and
        // 4 to their ends before showing 5.
        if (loop > t.currentLoop) {
            // Finish the loop under way and begin the next (at most a couple per step).
            int from = std::max(t.currentLoop, loop - 2);
            for (int l = from; l < loop; ++l) {
                RenderLoop(t, l, t.duration);
                // A callback may have killed the sequence.
                if (t.killed) return false;
                bool nextBack = t.loopType == LoopType::Yoyo && ((l + 1) % 2 == 1);
                // After a yoyo's way back the items already stand at their start, so only the
                // flags are cleared; Restart must move the items back too. A backward loop fires
                // no callbacks and needs neither.
                if (!nextBack) {
                    if (t.loopType == LoopType::Restart) Rewind(t);
                    else ResetFlags(t);
                }
            }
        } else if (loop < t.currentLoop) {
            // Time moved back into an earlier loop, as when an enclosing yoyo returns, so the
            // items restart before that loop is shown.
            Rewind(t);
        }
    }
    t.currentLoop = loop;
    RenderLoop(t, loop, in);
    return end;
}

void TweenSystem::RenderLoop(TweenState& t, int loop, float in) {
    bool back = t.loopType == LoopType::Yoyo && (loop % 2 == 1);
    // On a yoyo's odd loops time is mirrored: offset 0.5 of a 2 s loop shows the state at 1.5.
    float eff = back ? t.duration - in : in;
    if (t.kind == TweenKind::Sequence) {
        GotoItems(t, eff, back);
        return;
    }
    // Without a length there is no fraction to compute, so the end value is shown.
    float u = t.duration > 0 ? std::clamp(eff / t.duration, 0.0f, 1.0f) : 1.0f;
    float e = Easing::Evaluate(t.ease, u, t.easeParam, t.easePeriod);
    float v[4];
    // e may leave [0, 1] with back and elastic curves, and the values then overshoot on purpose.
    for (int i = 0; i < t.dims; ++i) v[i] = t.from[i] + (t.to[i] - t.from[i]) * e;
    Apply(t, v);
}

// Brings the items to time p of the sequence. The list cannot change under a callback, because
// AddItem refuses a started sequence.
void TweenSystem::GotoItems(TweenState& seq, float p, bool backward) {
    auto& items = seq.items;
    if (!backward) {
        for (size_t i = 0; i < items.size(); ++i) {
            auto& it = items[i];
            if (!it.tween) {
                if (!it.fired && p >= it.at) {
                    // Set before the call and cleared by ResetFlags, so a callback fires once per
                    // forward loop.
                    it.fired = true;
                    if (it.callback) it.callback();
                    if (seq.killed) return;
                }
                continue;
            }
            TweenState& c = *it.tween;
            float local = p - it.at;
            // Touching an item before its turn would take its start values too early. One that has
            // already started is shown at its start instead.
            if (local < 0 && !c.started) continue;
            float full = FullDuration(c);
            // A finished item must not write again, or it would overwrite a later item that drives
            // the same value.
            if (c.completeFired && local >= full) continue;
            bool end = Goto(c, std::clamp(local, 0.0f, full));
            if (end && !c.completeFired) {
                c.completeFired = true;
                // The callback stays in the record, unlike in Finish, because the item completes
                // again in the next forward loop.
                if (c.onComplete) c.onComplete();
                if (seq.killed) return;
            }
        }
        return;
    }
    // Going back, the last item is handled first, so where several drive one value the earliest
    // has the final say. Callbacks are skipped, and items that never started have nothing to undo.
    for (size_t i = items.size(); i-- > 0;) {
        auto& it = items[i];
        if (!it.tween || !it.tween->started) continue;
        Goto(*it.tween, std::clamp(p - it.at, 0.0f, FullDuration(*it.tween)));
    }
}

// Clears flags only and moves no values. Nested sequences are included, so their callbacks fire
// again too.
void TweenSystem::ResetFlags(TweenState& seq) {
    for (auto& it : seq.items) {
        it.fired = false;
        if (!it.tween) continue;
        it.tween->completeFired = false;
        if (it.tween->kind == TweenKind::Sequence) ResetFlags(*it.tween);
    }
}

// Puts every item back at its start, last first, and arms the callbacks again.
void TweenSystem::Rewind(TweenState& seq) {
    // Items that ran keep the start values they took the first time, so each loop replays the same
    // motion.
    for (size_t i = seq.items.size(); i-- > 0;) {
        auto& it = seq.items[i];
        if (!it.tween || !it.tween->started) continue;
        TweenState& c = *it.tween;
        if (c.kind == TweenKind::Sequence) {
            Rewind(c);
            c.currentLoop = 0;
            c.position = 0;
        } else {
            Goto(c, 0);
        }
    }
    ResetFlags(seq);
}

void TweenSystem::Finish(TweenState& t) {
    if (t.completeFired) return;
    // The state is settled before the callback runs, so a Complete() from inside it does nothing,
    // and with autoKill the handle already reports inactive.
    t.completeFired = true;
    t.playing = false;
    // Moved to a local so that the callback can set a new OnComplete without destroying itself
    // while it runs.
    InlineFunction<void()> cb = std::move(t.onComplete);
    t.onComplete = nullptr;
    if (t.autoKill) t.killed = true;
    if (cb) cb();
}

// Returns false when there is nothing to complete: killed, finished, endless, or owned by a
// sequence. A tween that has not started yet takes its start values inside Goto on the way.
bool TweenSystem::CompleteState(TweenState& t) {
    if (t.killed || t.parent || t.completeFired) return false;
    float full = FullDuration(t);
    if (full < 0) return false;
    Goto(t, full);
    // The target was gone or a callback killed the tween, so OnComplete is not called.
    if (t.killed) return true;
    Finish(t);
    return true;
}

void TweenSystem::KillState(TweenState& t, bool complete) {
    if (t.killed) return;
    if (t.parent) {
        Log::Warn("tween: a tween inside a sequence ends with its sequence");
        return;
    }
    if (complete) CompleteState(t);
    // Needed after completing as well, since a tween with autoKill off survives Finish.
    t.killed = true;
}

template <class Match>
int TweenSystem::KillWhere(Match match, bool complete) {
    int n = 0;
    // Goes by index and reads the size each time, because an OnComplete may create tweens and grow
    // active_; those are visited too.
    for (size_t i = 0; i < active_.size(); ++i) {
        TweenState* t = active_[i];
        if (t->killed || t->parent || !match(*t)) continue;
        KillState(*t, complete);
        ++n;
    }
    return n;
}

int TweenSystem::Kill(int id, bool complete) {
    return KillWhere([id](const TweenState& t) { return t.hasIntId && t.intId == id; }, complete);
}

int TweenSystem::Kill(std::string_view id, bool complete) {
    // An empty id means none and would otherwise match every tween without one.
    if (id.empty()) return 0;
    return KillWhere([id](const TweenState& t) { return t.stringId == id; }, complete);
}

int TweenSystem::KillTarget(const Object* target, bool complete) {
    // Tweens whose object is gone also yield null from their link and would match a null target.
    if (!target) return 0;
    return KillWhere([target](const TweenState& t) { return t.linked && t.link.Get() == target; }, complete);
}

void TweenSystem::KillAll(bool complete) {
    KillWhere([](const TweenState&) { return true; }, complete);
}

bool TweenSystem::IsTweening(int id) const {
    for (TweenState* t : active_)
        if (!t->killed && !t->parent && t->hasIntId && t->intId == id) return true;
    return false;
}

bool TweenSystem::IsTweening(std::string_view id) const {
    if (id.empty()) return false;
    for (TweenState* t : active_)
        if (!t->killed && !t->parent && t->stringId == id) return true;
    return false;
}

int TweenSystem::activeCount() const {
    int n = 0;
    for (TweenState* t : active_)
        if (!t->killed && !t->parent) ++n;
    return n;
}

void TweenSystem::Update(float deltaTime, float unscaledDeltaTime) {
    // Tweens made during this pass start with the next one.
    size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenState* t = active_[i];
        if (t->killed || t->parent || !t->playing) continue;
        // Checked here as well as in Apply, so that a tween still waiting out its delay stops too.
        if (t->linked && !t->link) {
            t->killed = true;
            continue;
        }
        float dt = t->realTime ? unscaledDeltaTime : deltaTime;
        float pos = t->position + dt;
        // Keeps the position of an endless tween small, where float steps stay fine. Whole pairs
        // of loops are removed: with a duration of 1 and no delay, 2001 becomes 3, both odd loops.
        // Sequences are left out because Goto compares their loop with the previous one.
        if (t->loops < 0 && t->kind == TweenKind::Value && t->duration > 0 && pos - t->delay > 2000 * t->duration)
            pos -= 2 * t->duration * std::floor((pos - t->delay) / (2 * t->duration) - 1);  // keeps the yoyo phase
        bool end = Goto(*t, pos);
        if (!t->killed && end) Finish(*t);
    }
    // Drop what ended or went into a sequence; recycle the ended ones afterwards,
    // so a sequence's items are never seen twice.
    size_t w = 0;
    released_.clear();
    for (size_t i = 0; i < active_.size(); ++i) {
        TweenState* t = active_[i];
        // Tested before killed, so an item never reaches released_ by itself and is not put into
        // the pool twice.
        if (t->parent) continue;
        if (t->killed) released_.push_back(t);
        else active_[w++] = t;
    }
    active_.resize(w);
    for (TweenState* t : released_) Release(t);
}

}  // namespace engine
