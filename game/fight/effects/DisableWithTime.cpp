#include "game/fight/effects/DisableWithTime.h"

#include "engine/core/GameObject.h"
#include "game/fight/fighter/FightLinks.h"
#include "game/fight/effects/HitEffect.h"

void DisableWithTime::Awake() { audioSource = FightLinks::FindAudioSource(gameObject()); }

void DisableWithTime::OnEnable() {
    if (audioSource && audioClip) PlaySound(audioClip);
    // A timer, not a sequence: pooled effects restart it at every show.
    StartTimer(time, [](engine::Component& self) { self.gameObject().SetActive(false); });
}

void DisableWithTime::PlaySound(const engine::AudioClip* audio) {
    FightLinks::StopSource(audioSource);
    FightLinks::PlayOnSource(audioSource, audio, HitEffect::SoundVolume(), false);
}
