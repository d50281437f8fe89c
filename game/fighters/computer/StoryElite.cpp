/*
 * Shows and fires a particle burst that is parked under a fighter's charge effect. ShowBurstCharge
 * finds the glow and the burst, keeps them in the caller's weak references and shows only the
 * glow; FireBurst later hides the glow and shoots the burst at the saved target position.
 */
#include "game/fighters/computer/StoryElite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "game/fight/skills/ParticleBurstSkill.h"

namespace story_elite {

void ShowBurstCharge(BaseController& f, engine::Weak<engine::GameObject>& glow,
                     engine::Weak<engine::GameObject>& burst) {
    engine::GameObject* effect = f.parTuluc.Get();
    if (!effect) return;
    // Looked up by position, child 0 the glow and child 1 the burst, so their order under the
    // effect matters. With no second child, burst stays empty and the search repeats at the next
    // charge.
    if (!burst) {
        engine::Transform& t = effect->transform();
        if (t.GetChild(0)) glow = &t.GetChild(0)->gameObject();
        if (t.GetChild(1)) burst = &t.GetChild(1)->gameObject();
    }
    effect->SetActive(true);
    if (burst) burst->SetActive(false);
    if (glow) glow->SetActive(true);
}

void FireBurst(BaseController& f, engine::GameObject* glow, engine::GameObject* burst) {
    if (glow) glow->SetActive(false);
    // A missing burst or component ends the move here, with the glow already hidden and no shot
    // fired.
    auto* particles = burst ? burst->GetComponent<ParticleBurstSkill>() : nullptr;
    if (!particles) return;
    burst->SetActive(true);
    const engine::Vector3 from = f.shootPoint ? f.shootPoint->transform().position() : f.transform().position();
    const float dmg = f.CaculatorDmgSkill(6);
    // Only the direction is passed on: an offset of (3, 4, 0) becomes (0.6, 0.8, 0), whatever the
    // distance.
    particles->Shoot((f.savePosTarget - from).Normalized(), dmg, MoveKit::Side(f).burstMask, f.targetBase.Get());
    f.objSkillKame = burst;
    ENGINE_TRACE("skill", {"fighter", static_cast<int>(f.characterName)}, {"side", f.SideName()}, {"kind", "burst"},
                 {"key", "Burst"}, {"damage", dmg});
}

}  // namespace story_elite
