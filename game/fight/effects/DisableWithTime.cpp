#include "game/fight/effects/DisableWithTime.h"

#include "engine/core/GameObject.h"
#include "game/fight/fighter/FightLinks.h"
#include "game/fight/effects/HitEffect.h"

void DisableWithTime::Awake() { audioSource = FightLinks::FindAudioSource(gameObject()); }

void DisableWithTime::OnEnable() {
    if (audioSource && audioClip) PlaySound(audioClip);
    StartCoroutine(Life(time));
}

void DisableWithTime::PlaySound(const engine::AudioClip* audio) {
    FightLinks::StopSource(audioSource);
    FightLinks::PlayOnSource(audioSource, audio, HitEffect::SoundVolume(), false);
}

engine::Routine DisableWithTime::Life(float seconds) {
    co_await engine::WaitSeconds(seconds);
    gameObject().SetActive(false);
}
