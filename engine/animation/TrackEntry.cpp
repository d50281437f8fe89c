#include "engine/animation/TrackEntry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void TrackEntry::Reset(const SkeletonClip* clip, int track, bool loops, float delay) {
    clip_ = clip;
    quietCursor_ = kNoQuietLimit;  // worked out again for this clip
    track_ = track;
    loop = loops;
    timeScale = 1;
    time_ = 0;
    cycleStart_ = 0;
    eventCursor_ = 0;
    delay_ = delay;
    completions_ = 0;
    ended_ = false;
    onEvent = nullptr;
    onComplete = nullptr;
    onEnd = nullptr;
}

void TrackEntry::NoteQuietLimit() {
    quietCursor_ = eventCursor_;
    // local < limit holds exactly when local < length and local < the next
    // event's time; a length that is not > 0 or an event time that is NaN
    // makes every frame take the full walk, as the separate tests did.
    const double length = clip_->length;
    double limit = length > 0 ? length : -std::numeric_limits<double>::infinity();
    if (eventCursor_ < clip_->events.size()) {
        const double t = clip_->events[eventCursor_].time;
        if (!(t >= limit)) limit = t == t ? t : -std::numeric_limits<double>::infinity();
    }
    quietBelow_ = limit;
}

float TrackEntry::AnimationTime() const {
    float length = animationLength();
    if (length <= 0) return 0;
    if (loop) return static_cast<float>(std::fmod(time_, static_cast<double>(length)));
    return static_cast<float>(std::min(time_, static_cast<double>(length)));
}

}  // namespace engine
