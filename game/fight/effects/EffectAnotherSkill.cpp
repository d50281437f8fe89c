/*
 * Each enable starts a coroutine that awaits the prebuilt delay and then switches the object off.
 */
#include "game/fight/effects/EffectAnotherSkill.h"

#include "engine/core/GameObject.h"

void EffectAnotherSkill::Awake() { wait = engine::WaitSeconds(time); }

void EffectAnotherSkill::OnEnable() { StartCoroutine(Life()); }

engine::Routine EffectAnotherSkill::Life() {
    co_await wait;
    gameObject().SetActive(false);
}
