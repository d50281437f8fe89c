#pragma once
// Lets a pooled effect end its own use: each time it is switched on it plays
// its clip (when it has a source and a clip) and switches itself off after
// `time` seconds of scaled time, read when the wait starts.
#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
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

    // The effect component of `go` when switching `go` off and on again
    // comes down to Restart(): `go` is on, has no children and carries only
    // this component (of this very class), enabled, started and not being
    // destroyed; null otherwise. The switch off would stop its timer and
    // the switch on call OnEnable, nothing else (it has no frame hooks and
    // no OnDisable). Outside a construction scope only: inside one, the
    // engine puts that OnEnable off until the scope closes.
    static DisableWithTime* Restartable(engine::GameObject& go);
    // What stopping its timer and running OnEnable would do, its object
    // staying on: the timer started again where it is (RestartTimer).
    void Restart();

private:
    engine::RoutineHandle timer_;  // the one OnEnable started last
};
