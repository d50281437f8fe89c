#include "engine/animation/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TrackEntry::Reset(const SkeletonClip* clip, int track, bool loops, float delay) {
    clip_ = clip;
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

float TrackEntry::AnimationTime() const {
    float length = animationLength();
    if (length <= 0) return 0;
    if (loop) return static_cast<float>(std::fmod(time_, static_cast<double>(length)));
    return static_cast<float>(std::min(time_, static_cast<double>(length)));
}

}  // namespace engine
