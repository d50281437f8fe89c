/*
 * Plays the other skill as a single coroutine started by Skill3. It places a pooled effect,
 * strikes for as long as that effect is active, then switches the animator off for the pause.
 */
#include "game/fighters/player/SamazuController.h"

#include "engine/core/GameObject.h"
#include "game/fight/fighter/FightLinks.h"

void SamazuController::Skill3() { StartCoroutine(IESkill3(*this)); }

engine::Routine SamazuController::IESkill3(BaseController& f) {
    if (f.parTuLucAnotherSkill) f.parTuLucAnotherSkill->SetActive(false);
    // Held weakly because the effect can go away during the waits; it is looked up again before
    // each strike.
    engine::Weak<engine::GameObject> effect = FightLinks::GetPooledObject(StrikeKey);
    if (engine::GameObject* fx = effect.Get()) {
        f.objSkillKame = fx;
        fx->transform().SetPosition(f.savePosTarget);
        fx->SetActive(true);
    }
    // Only whether the effect is still on matters, not where the opponent stands.
    for (int counter = 0; counter < Strikes; ++counter) {
        FightLinks::PlaySoundFX(FightLinks::Clip("Mazu_lightning"));
        // Waits 0, 0.13, 0.26 and 0.39 s in turn, so the strikes fall about 0, 0.13, 0.39 and 0.78
        // s after the start. With the effect off, the strike is skipped but its sound and wait
        // remain.
        co_await engine::WaitSeconds(static_cast<float>(counter) * StrikeStep);
        if (engine::GameObject* fx = effect.Get(); fx && fx->activeSelf()) MoveKit::Strike(f, AreaStrike);
    }
    f.SetAnimatorEnabled(false);
    co_await engine::WaitSeconds(Pause);
    f.SetAnimatorEnabled(true);
    f.SetGhost(false);
}

FighterClass SamazuController::Class() {
    return FighterClass::Of<SamazuController>(
        "SamazuController", true, nullptr, {},
        {{Rows.shot, "Shot"}, {UltimateRelease.key, "Projectile"}, {StrikeKey, "Effect"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
