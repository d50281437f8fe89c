/*
 * Restarts sound and clip at each switch-on and ends the showing by a timer, whatever the length
 * of the clip.
 */
#include "game/fight/effects/PlaySpineSkill.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "game/fight/fighter/FightLinks.h"
#include "game/fight/effects/HitEffect.h"

void PlaySpineSkill::Awake() {
    skeleton = GetComponentInChildren<engine::SkeletonAnimation>(true);
    audioSource = FightLinks::FindAudioSource(gameObject());
}

void PlaySpineSkill::PlaySound(const engine::AudioClip* audio, bool isLoop) {
    // Stopped first, so a sound left over from an earlier use gives way to the new one.
    FightLinks::StopSource(audioSource);
    FightLinks::PlayOnSource(audioSource, audio, HitEffect::SoundVolume(), isLoop);
}

void PlaySpineSkill::OnEnable() {
    PlaySound(sound, false);
    if (skeleton) skeleton->SetAnimation(0, anim, false);
    StartCoroutine(Life());
}

engine::Routine PlaySpineSkill::Life() {
    co_await wait;
    gameObject().SetActive(false);
}
