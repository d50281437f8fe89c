#pragma once
// One animation played (or queued) on a track of a SkeletonAnimation. Entries
// are handed out as shared pointers: one kept by a caller stays valid after it
// has ended (changing it then has no effect).
#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/SkeletonData.h"

namespace engine {

class TrackEntry {
public:
    std::string_view animationName() const { return clip_ ? std::string_view(clip_->name) : std::string_view(); }
    float animationLength() const { return clip_ ? clip_->length : 0.0f; }
    int trackIndex() const { return track_; }

    bool loop = false;
    // Speed of this entry, multiplied with the skeleton's.
    float timeScale = 1;

    // Seconds this entry has played (by its time scale).
    float trackTime() const { return static_cast<float>(time_); }
    // Position in the animation: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    // Played through to its end at least once.
    bool IsComplete() const { return completions_ > 0; }
    int completions() const { return completions_; }
    // Queued: seconds of the previous entry's track time after which this one
    // starts. Current: seconds still to wait before it advances.
    float delay() const { return delay_; }
    bool HasEnded() const { return ended_; }

private:
    friend class SkeletonAnimation;
    void Reset(const SkeletonClip* clip, int track, bool loops, float delay);

    // The pass's local time (time_ - cycleStart_) below which advancing
    // reaches neither the next event nor the end of the pass, worked out for
    // the event cursor quietCursor_ names and again whenever the cursor has
    // moved or Reset gave another clip (see SkeletonAnimation::PassesNothing):
    // most frames read only these fields, not the clip and its events.
    void NoteQuietLimit();

    const SkeletonClip* clip_ = nullptr;
    int track_ = 0;
    float delay_ = 0;
    double time_ = 0;
    double cycleStart_ = 0;
    size_t eventCursor_ = 0;
    double quietBelow_ = 0;
    size_t quietCursor_ = kNoQuietLimit;
    static constexpr size_t kNoQuietLimit = ~size_t{0};  // no cursor has this value
    int completions_ = 0;
    bool ended_ = false;

public:
    // Per-entry callbacks, called before the skeleton's own. Declared last:
    // the fields a frame advances (above) share the entry's first cache line.
    std::function<void(TrackEntry&, const SkeletonEvent&)> onEvent;
    std::function<void(TrackEntry&)> onComplete;  // each pass (every loop)
    std::function<void(TrackEntry&)> onEnd;       // replaced, cleared or followed by a queued entry
};

}  // namespace engine
