#pragma once
// Plays a skeleton's animations on tracks (in the world or in the interface).
// Nothing is drawn here: the current animation and its time are exposed for a
// renderer and for tests.
//
// SkeletonSystem advances every active, enabled skeleton once per frame in the
// animation phase, after the animators, by the scaled frame time, or the real
// one when useUnscaledTime is set; times are multiplied by timeScale and by
// each entry's timeScale. While advancing, each entry fires its events once per
// pass (several passes of a long frame included) and a completion at the end of
// each pass; a queued entry takes over when the current one's track time
// reaches the queued entry's delay.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/animation/TrackEntry.h"
#include "engine/core/Component.h"

namespace engine {

class SkeletonSystem;

class SkeletonAnimation : public Component {
public:
    static constexpr int kMaxTracks = 8;
    static constexpr int kMaxLoopPassesPerUpdate = 64;

    SkeletonAnimation() { FillPool(kPooledEntries / 2); }
    // Copies data, skin and settings; tracks and callbacks are not copied.
    SkeletonAnimation(const SkeletonAnimation& other);
    ~SkeletonAnimation() override;
    std::unique_ptr<Component> Clone() const override;

    // Clears every track (ending their entries) and takes the new data with its default skin.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* skeletonData() const { return data_.get(); }
    // A component woken (WakeLateUpdate) when the data is set again: the one
    // that draws it sleeps until then. One at a time: false when another
    // (still there) holds the place. A copy has none.
    bool WakeOnDataChange(Component* c) {
        if (Component* w = dataWatcher_.Get(); w && w != c) return false;
        dataWatcher_ = c;
        return true;
    }

    // Makes entries up front until `count` are pooled. A caller that keeps
    // one entry per state of a state machine asks for that many, so the pool
    // does not grow (allocate) while a fight visits its states.
    void ReserveEntries(size_t count) { FillPool(count); }

    // Replaces what plays on the track (and drops its queue). Null, with a
    // warning, for an unknown animation or track.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
    // Queues after the track's last entry. A delay <= 0 is counted from the end
    // of that entry (its next loop end when it loops): 0 starts right after it.
    // On an empty track the entry starts at once, after `delay` seconds.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view animation, bool loop, float delay);
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    // False, keeping the current skin, for a skin the data does not have.
    bool SetSkin(std::string_view skin);
    const std::string& skinName() const { return skin_; }

    // What a renderer draws: the current animation of a track and its position.
    std::string_view currentAnimationName(int track = 0) const;
    float currentTime(int track = 0) const;

    float timeScale = 1;
    bool useUnscaledTime = false;  // advance on real time (runs at time scale 0)

    // Advances by dt seconds now (SkeletonSystem calls it each frame). Inline
    // for the usual frame of a one-track skeleton, which only moves its entry's
    // time (see AdvanceQuietly); any other frame takes the full walk, which
    // starts again from the same state (the quiet test changes nothing but
    // the entry's kept limit when it fails).
    void Advance(float dt) {
        if (tracksUsed_ == 1 && data_) {
            const double d = static_cast<double>(dt) * timeScale;
            if (TrackEntry* e = tracks_[0].current.get(); e && AdvanceQuietly(tracks_[0], *e, d > 0 ? d : 0.0)) return;
        }
        AdvanceTracks(dt);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    enum class Flow { Go, TrackChanged, Gone };
    // What a callback may destroy or recycle while a track advances: the
    // skeleton's life (shared by the tracks of one Advance), the entry and the
    // next queued one. Hold copies them just before the first callback of a
    // hop, so a frame that calls none (most) counts no references.
    struct Pins {
        std::shared_ptr<detail::Life>& life;
        std::shared_ptr<TrackEntry> entry, next;
        bool held = false;
    };
    void Hold(Pins& pins, int track) const;

    std::shared_ptr<TrackEntry> NewEntry();
    Flow End(TrackEntry& entry, int track, const std::shared_ptr<detail::Life>& life);
    Flow Fire(TrackEntry& entry, double until, int track, Pins& pins);
    // Advancing the entry to `until` reaches no event and no end of a pass
    // (most frames): Fire would call nothing.
    // The limit kept in the entry answers it while its event cursor is the
    // one the limit was worked out for.
    static bool PassesNothing(TrackEntry& e, double until) {
        if (e.quietCursor_ != e.eventCursor_) e.NoteQuietLimit();
        return until - e.cycleStart_ < e.quietBelow_;
    }
    // AdvanceTrack's frame when it calls nothing and switches nothing (no
    // queue, no delay, nothing passed): the time moves on. False, changing
    // nothing, for any other frame.
    static bool AdvanceQuietly(const Track& tr, TrackEntry& e, double dt) {
        if (!tr.queue.empty() || e.delay_ > 0) return false;
        double d = dt * e.timeScale;
        if (!(d > 0)) d = 0;
        const double until = e.time_ + d;
        if (!PassesNothing(e, until)) return false;
        e.time_ = until;
        return true;
    }
    Flow AfterCallback(const TrackEntry& entry, int track, const std::shared_ptr<detail::Life>& life) const;
    Flow AdvanceTrack(int track, double dt, std::shared_ptr<detail::Life>& life);
    void AdvanceTracks(float dt);
    bool ValidTrack(int track, const char* op) const;
    void Unregister();
    void FillPool(size_t count);

    void WakeWatcher() {
        if (Component* w = dataWatcher_.Get()) w->WakeLateUpdate();
    }

    // What a frame's Advance reads, next to timeScale and the component's
    // own flags: a frame touches a line or two of each skeleton, not four.
    int tracksUsed_ = 0;  // one past the highest track given an entry (tracks past it are empty)
    std::shared_ptr<const SkeletonData> data_;
    std::array<Track, kMaxTracks> tracks_;
    Weak<Component> dataWatcher_;
    std::string skin_;
    static constexpr size_t kPooledEntries = 16;
    std::vector<std::shared_ptr<TrackEntry>> pool_;
    uint32_t generation_ = 0;
    SkeletonSystem* system_ = nullptr;

public:
    // Callbacks for every entry, called after the entry's own. Declared last,
    // past what a frame reads.
    std::function<void(TrackEntry&, const SkeletonEvent&)> onEvent;
    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&)> onEnd;
};

}  // namespace engine
