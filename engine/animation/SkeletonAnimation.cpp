/*
 * Starts, queues and ends track entries, and moves them through time while calling their
 * callbacks. AdvanceTracks gives the frame's time to AdvanceTrack, which moves the current entry,
 * lets Fire report the events and completions reached, and switches to the next queued entry when
 * its moment comes. A callback may start other animations, replace the data or destroy the
 * component, so a Flow result travels back up and tells each caller whether it may still touch the
 * entry, the track or the object. Entries come from a pool and are used again once only the pool
 * holds them.
 */
#include "engine/animation/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/SkeletonSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Component(other),
      timeScale(other.timeScale),
      useUnscaledTime(other.useUnscaledTime),
      data_(other.data_),
      skin_(other.skin_) {
    FillPool(kPooledEntries / 2);
}

SkeletonAnimation::~SkeletonAnimation() { Unregister(); }

std::unique_ptr<Component> SkeletonAnimation::Clone() const { return std::make_unique<SkeletonAnimation>(*this); }

// Entries up front, made with the component (while its scene is built, not
// on the frame it is first switched on): callers keep a few, so a fight does
// not grow the pool.
void SkeletonAnimation::FillPool(size_t count) {
    // The constructors make 8 entries with room for 16, so the pool can double before its vector
    // reallocates. A count below the present size changes nothing.
    pool_.reserve(std::max(count, kPooledEntries));
    while (pool_.size() < count) pool_.push_back(std::make_shared<TrackEntry>());
}

void SkeletonAnimation::Awake() {
    if (system_) return;
    system_ = &Runtime::Current().Get<SkeletonSystem>();
    system_->Add(this);
}

void SkeletonAnimation::OnDestroy() { Unregister(); }

void SkeletonAnimation::Unregister() {
    // OnDestroy and the destructor both come here; the null left by the first makes the second do
    // nothing.
    if (!system_) return;
    system_->Remove(this);
    system_ = nullptr;
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // The tracks go first, since their entries play clips that belong to the old data. The new
    // generation below stops a running AdvanceTracks when this is called from one of its
    // callbacks.
    ClearTracks();
    data_ = std::move(data);
    ++generation_;
    skin_ = data_ ? data_->defaultSkin : std::string();
    WakeWatcher();
}

bool SkeletonAnimation::ValidTrack(int track, const char* op) const {
    if (track >= 0 && track < kMaxTracks) return true;
    Log::Warn("skeleton on '{}': track {} out of range ({})", gameObject().name(), track, op);
    return false;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::NewEntry() {
    // A count of 1 means that no track, queue, pin or caller holds the entry. A caller that keeps
    // one thus keeps it from being recycled.
    for (auto& e : pool_)
        if (e.use_count() == 1) return e;
    pool_.push_back(std::make_shared<TrackEntry>());
    return pool_.back();
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view animation, bool loop) {
    if (!ValidTrack(track, "SetAnimation")) return nullptr;
    const SkeletonClip* clip = data_ ? data_->FindAnimation(animation) : nullptr;
    if (!clip) {
        Log::Warn("skeleton on '{}': no animation '{}'", gameObject().name(), animation);
        return nullptr;
    }
    Track& tr = tracks_[track];
    for (auto& q : tr.queue) q->ended_ = true;
    tr.queue.clear();
    tracksUsed_ = std::max(tracksUsed_, track + 1);
    std::shared_ptr<TrackEntry> old = std::move(tr.current);
    std::shared_ptr<TrackEntry> entry = NewEntry();
    entry->Reset(clip, track, loop, 0);
    tr.current = entry;
    // End comes last because its callbacks may use this track or destroy the component. They
    // already see the new entry as current, and old keeps the ended one out of the pool until they
    // return.
    if (old) End(*old, track, LifeToken());
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
    if (!ValidTrack(track, "AddAnimation")) return nullptr;
    const SkeletonClip* clip = data_ ? data_->FindAnimation(animation) : nullptr;
    if (!clip) {
        Log::Warn("skeleton on '{}': no animation '{}'", gameObject().name(), animation);
        return nullptr;
    }
    Track& tr = tracks_[track];
    tracksUsed_ = std::max(tracksUsed_, track + 1);
    std::shared_ptr<TrackEntry> entry = NewEntry();
    // With no entry before it, the delay is a countdown before the entry plays. For a queued entry
    // it is the track time of its predecessor at which AdvanceTrack switches.
    if (!tr.current) {
        entry->Reset(clip, track, loop, std::max(0.0f, delay));
        tr.current = entry;
        return entry;
    }
    if (delay <= 0) {
        const TrackEntry& last = tr.queue.empty() ? *tr.current : *tr.queue.back();
        const double length = last.animationLength();
        double end = last.time_;
        // A looping entry of length 2 at time 3 ends its pass at 2 * (floor(1.5) + 1) = 4, so
        // delay 0 becomes 4 and -0.5 becomes 3.5. Without looping the end is the length, or the
        // present time once past it.
        if (length > 0) end = last.loop ? length * (std::floor(last.time_ / length) + 1) : std::max(length, last.time_);
        delay += static_cast<float>(end);
    }
    entry->Reset(clip, track, loop, std::max(0.0f, delay));
    tr.queue.push_back(entry);
    return entry;
}

TrackEntry* SkeletonAnimation::GetCurrent(int track) const {
    return track >= 0 && track < kMaxTracks ? tracks_[track].current.get() : nullptr;
}

void SkeletonAnimation::ClearTrack(int track) {
    if (!ValidTrack(track, "ClearTrack")) return;
    Track& tr = tracks_[track];
    for (auto& q : tr.queue) q->ended_ = true;
    tr.queue.clear();
    if (std::shared_ptr<TrackEntry> old = std::move(tr.current)) End(*old, track, LifeToken());
}

void SkeletonAnimation::ClearTracks() {
    const std::shared_ptr<detail::Life> life = LifeToken();
    for (int t = 0; t < kMaxTracks; ++t) {
        Track& tr = tracks_[t];
        for (auto& q : tr.queue) q->ended_ = true;
        tr.queue.clear();
        if (std::shared_ptr<TrackEntry> old = std::move(tr.current)) {
            End(*old, t, life);
            // onEnd may have destroyed the component; the token outlives it and tells that tracks_
            // must not be read again.
            if (!life->alive) return;
        }
    }
}

bool SkeletonAnimation::SetSkin(std::string_view skin) {
    if (data_ && data_->HasSkin(skin)) {
        skin_ = std::string(skin);
        return true;
    }
    Log::Warn("skeleton on '{}': no skin '{}'", gameObject().name(), skin);
    return false;
}

std::string_view SkeletonAnimation::currentAnimationName(int track) const {
    TrackEntry* e = GetCurrent(track);
    return e ? e->animationName() : std::string_view();
}

float SkeletonAnimation::currentTime(int track) const {
    TrackEntry* e = GetCurrent(track);
    return e ? e->AnimationTime() : 0.0f;
}

// ------------------------------------------------------------ advancing

SkeletonAnimation::Flow SkeletonAnimation::AfterCallback(const TrackEntry& entry, int track,
                                                         const std::shared_ptr<detail::Life>& life) const {
    if (!life->alive) return Flow::Gone;
    // This reads the entry after the callback, so the caller must keep it alive: Fire pins it with
    // Hold first.
    return tracks_[track].current.get() == &entry && !entry.ended_ ? Flow::Go : Flow::TrackChanged;
}

SkeletonAnimation::Flow SkeletonAnimation::End(TrackEntry& entry, int track, const std::shared_ptr<detail::Life>& life) {
    entry.ended_ = true;
    if (entry.onEnd) {
        entry.onEnd(entry);
        if (!life->alive) return Flow::Gone;
    }
    if (onEnd) {
        onEnd(entry);
        if (!life->alive) return Flow::Gone;
    }
    (void)track;
    return Flow::Go;
}

void SkeletonAnimation::Hold(Pins& pins, int track) const {
    // Only the first Hold of a hop takes anything, so the pins keep the entry and its successor
    // from before any callback ran.
    if (pins.held) return;
    pins.held = true;
    if (!pins.life) pins.life = LifeToken();
    const Track& tr = tracks_[track];
    pins.entry = tr.current;
    if (!tr.queue.empty()) pins.next = tr.queue.front();
}

SkeletonAnimation::Flow SkeletonAnimation::Fire(TrackEntry& e, double until, int track, Pins& pins) {
    const auto& events = e.clip_->events;
    const double length = e.clip_->length;
    auto event = [&](const SkeletonEvent& ev) {
        if (e.onEvent) {
            Hold(pins, track);
            e.onEvent(e, ev);
            if (Flow f = AfterCallback(e, track, pins.life); f != Flow::Go) return f;
        }
        if (onEvent) {
            Hold(pins, track);
            onEvent(e, ev);
            if (Flow f = AfterCallback(e, track, pins.life); f != Flow::Go) return f;
        }
        return Flow::Go;
    };
    auto complete = [&]() {
        ++e.completions_;
        if (e.onComplete) {
            Hold(pins, track);
            e.onComplete(e);
            if (Flow f = AfterCallback(e, track, pins.life); f != Flow::Go) return f;
        }
        if (onComplete) {
            Hold(pins, track);
            onComplete(e);
            if (Flow f = AfterCallback(e, track, pins.life); f != Flow::Go) return f;
        }
        return Flow::Go;
    };

    // A clip without length has no passes to walk: its events at time 0 or below fire once,
    // followed by a single completion, even when the entry loops.
    if (!(length > 0)) {
        while (e.eventCursor_ < events.size() && events[e.eventCursor_].time <= 0)
            if (Flow f = event(events[e.eventCursor_++]); f != Flow::Go) return f;
        return e.completions_ == 0 ? complete() : Flow::Go;
    }
    for (int pass = 0; pass < kMaxLoopPassesPerUpdate; ++pass) {
        const double local = until - e.cycleStart_;
        const double limit = std::min(local, length);
        // The cursor moves past an event before its callbacks run, so it is not fired again when
        // one of them breaks off the walk. An event exactly at the clip's length still fires in
        // this pass; one beyond it is not reached.
        while (e.eventCursor_ < events.size() && events[e.eventCursor_].time <= limit)
            if (Flow f = event(events[e.eventCursor_++]); f != Flow::Go) return f;
        if (local < length) return Flow::Go;
        if (!e.loop) return e.completions_ == 0 ? complete() : Flow::Go;
        // The pass is over; the next one starts at once.
        e.cycleStart_ += length;
        e.eventCursor_ = 0;
        if (Flow f = complete(); f != Flow::Go) return f;
    }
    // A frame longer than the passes allowed: resume in the pass now running.
    e.cycleStart_ = std::floor(until / length) * length;
    // Example: length 0.5 and until 40.25, starting from 0. The 64 passes reach 32, cycleStart_
    // jumps to 40, and the cursor skips the events of the first 0.25 seconds without firing them.
    e.eventCursor_ = 0;
    while (e.eventCursor_ < events.size() && events[e.eventCursor_].time <= until - e.cycleStart_) ++e.eventCursor_;
    return Flow::Go;
}

SkeletonAnimation::Flow SkeletonAnimation::AdvanceTrack(int track, double dt, std::shared_ptr<detail::Life>& life) {
    Track& tr = tracks_[track];
    double remaining = dt;
    // Each hop hands the rest of the frame to the next queued entry.
    for (int hop = 0; hop <= static_cast<int>(tr.queue.size()) + 1; ++hop) {
        TrackEntry* e = tr.current.get();
        if (!e) return Flow::Go;
        Pins pins{life};
        double d = remaining * e->timeScale;
        if (!(d > 0)) d = 0;
        if (e->delay_ > 0) {
            if (d < e->delay_) {
                e->delay_ -= static_cast<float>(d);
                return Flow::Go;
            }
            d -= e->delay_;
            e->delay_ = 0;
        }
        e->time_ += d;
        TrackEntry* next = tr.queue.empty() ? nullptr : tr.queue.front().get();
        const double switchAt = next ? static_cast<double>(next->delay_) : std::numeric_limits<double>::infinity();
        const double until = std::min(e->time_, switchAt);
        if (!PassesNothing(*e, until))
            if (Flow f = Fire(*e, until, track, pins); f != Flow::Go) return f;
        // A callback in Fire may have cleared or refilled the queue; the switch goes on only with
        // the successor read above.
        if (!next || e->time_ < switchAt || tr.queue.empty() || tr.queue.front().get() != next) return Flow::Go;
        Hold(pins, track);  // the switch below lets go of the current entry
        const double overshoot = e->time_ - switchAt;
        e->time_ = switchAt;
        // The overshoot is turned back into frame time, since the next entry applies its own
        // timeScale. From time 1.75, 0.25 seconds at timeScale 2 reach 2.25; with the switch at 2
        // the overshoot is 0.25, which is 0.125 of the frame.
        remaining = e->timeScale > 0 ? overshoot / e->timeScale : 0.0;
        tr.queue.erase(tr.queue.begin());
        // This delay was a time on the predecessor's track; left in place, the next hop would wait
        // it out again as a countdown.
        next->delay_ = 0;
        tr.current = pins.next;
        if (Flow f = End(*e, track, life); f != Flow::Go) return f;
        // onEnd may have put something else on the track, and that must not receive the rest of
        // this frame.
        if (tr.current.get() != next) return Flow::TrackChanged;
    }
    return Flow::Go;
}

void SkeletonAnimation::AdvanceTracks(float dt) {
    if (!data_) return;
    std::shared_ptr<detail::Life> life;  // taken by the first callback (Hold)
    const uint32_t gen = generation_;
    const double d = static_cast<double>(dt) * timeScale;
    for (int t = 0; t < tracksUsed_; ++t) {  // a callback may use a later track: read each pass
        TrackEntry* e = tracks_[t].current.get();
        if (!e || AdvanceQuietly(tracks_[t], *e, d > 0 ? d : 0.0)) continue;
        // After Gone no member may be read, not even generation_. TrackChanged concerns this track
        // only, so the later ones still advance.
        if (AdvanceTrack(t, d > 0 ? d : 0.0, life) == Flow::Gone) return;
        if (generation_ != gen) return;
    }
}

}  // namespace engine
