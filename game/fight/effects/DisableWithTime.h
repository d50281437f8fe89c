#pragma once
// Lets a pooled effect end its own use: each time it is switched on it plays
// its clip (when it has a source and a clip) and switches itself off after
// `time` seconds of scaled time, read when the wait starts.
#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}

class DisableWithTime : public engine::Component {
public:
    float time = 1;
    const engine::AudioClip* audioClip = nullptr;  // may be none
    engine::AudioSource* audioSource = nullptr;  // taken at creation

    // Stops what plays on the own source and plays `audio` once.
    void PlaySound(const engine::AudioClip* audio);

    void Awake() override;
    void OnEnable() override;
};
