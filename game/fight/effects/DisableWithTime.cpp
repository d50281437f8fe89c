/*
 * Runs the life of a pooled effect: OnEnable plays the clip and starts a timer that switches the
 * object off. Restart does the same for an object that stays on, reusing its timer where it can.
 * Restartable tells a caller whether that shortcut can stand in for switching off and on.
 */
#include "game/fight/effects/DisableWithTime.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "game/fight/fighter/FightLinks.h"
#include "game/fight/effects/HitEffect.h"

void DisableWithTime::Awake() { audioSource = FightLinks::FindAudioSource(gameObject()); }

void DisableWithTime::OnEnable() {
    if (audioSource && audioClip) PlaySound(audioClip);
    // A timer, not a sequence: pooled effects restart it at every show.
    timer_ = StartTimer(time, [](engine::Component& self) { self.gameObject().SetActive(false); });
}

void DisableWithTime::Restart() {
    if (const engine::RoutineHandle again = RestartTimer(timer_, time)) {
        timer_ = again;
        if (audioSource && audioClip) PlaySound(audioClip);
        return;
    }
    // No timer could be restarted, so leftover routines are stopped before OnEnable starts a new
    // one; an old timer could otherwise switch the object off early.
    StopAllCoroutines();
    OnEnable();
}

DisableWithTime* DisableWithTime::Restartable(engine::GameObject& go) {
    const auto& components = go.components();
    if (components.size() != 1 || !go.activeInHierarchy() || !go.transform().children().empty()) return nullptr;
    engine::Component* c = components.front().get();
    // The exact class: a derived one may have hooks of its own.
    if (typeid(*c) != typeid(DisableWithTime) || !c->enabled() || !c->HasStarted() || c->IsDestroying()) return nullptr;
    return static_cast<DisableWithTime*>(c);
}

void DisableWithTime::PlaySound(const engine::AudioClip* audio) {
    FightLinks::StopSource(audioSource);
    FightLinks::PlayOnSource(audioSource, audio, HitEffect::SoundVolume(), false);
}
