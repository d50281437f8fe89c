#pragma once
// A skeletal effect: each time it is switched on it plays its sound once and
// its clip `anim` on track 0 without looping, and switches itself off after
// 2 s of scaled time.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class SkeletonAnimation;
}  // namespace engine

class PlaySpineSkill : public engine::Component {
public:
    std::string anim;
    const engine::AudioClip* sound = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;  // taken at creation
    engine::AudioSource* audioSource = nullptr;     // taken at creation
    engine::WaitAwaiter wait = engine::WaitSeconds(2);

    void PlaySound(const engine::AudioClip* audio, bool isLoop);

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Life();
};
