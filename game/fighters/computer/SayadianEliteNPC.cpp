#include "game/fighters/computer/SayadianEliteNPC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "game/core/ObjTag.h"
#include "game/fight/skills/ParticleBurstSkill.h"

namespace {
constexpr ReleaseDef kOther{.slot = MoveSlot::OtherSkill,
                            .kind = ReleaseKind::Projectile,
                            .origin = Spot::OtherPoint,
                            .aim = Aim::FromOrigin,
                            .dmgIndex = 7};
}  // namespace

void SayadianEliteNPC::EnterInitUltimate() {
    NPCController::EnterInitUltimate();
    if (!objUltimate && parTuluc) {
        engine::Transform& t = parTuluc->transform();
        if (t.GetChild(0)) objEffectTuLuc = &t.GetChild(0)->gameObject();
        if (t.GetChild(1)) objUltimate = &t.GetChild(1)->gameObject();
    }
    if (parTuluc) parTuluc->SetActive(true);
    if (objUltimate) objUltimate->SetActive(false);
    if (objEffectTuLuc) objEffectTuLuc->SetActive(true);
    MoveKit::Charge(*this, Rows.ultimateCharge);
}

void SayadianEliteNPC::Skill2() {
    if (objEffectTuLuc) objEffectTuLuc->SetActive(false);
    engine::GameObject* burst = objUltimate.Get();
    auto* particles = burst ? burst->GetComponent<ParticleBurstSkill>() : nullptr;
    if (!particles) return;
    burst->SetActive(true);
    const engine::Vector3 from = shootPoint ? shootPoint->transform().position() : transform().position();
    const float dmg = CaculatorDmgSkill(6);
    particles->Shoot((savePosTarget - from).Normalized(), dmg, MoveKit::Side(*this).burstMask, targetBase.Get());
    objSkillKame = burst;
    ENGINE_TRACE("skill", {"fighter", static_cast<int>(characterName)}, {"side", SideName()}, {"kind", "burst"},
                 {"key", "Burst"}, {"damage", dmg});
}

void SayadianEliteNPC::Skill3() { MoveKit::Release(*this, kOther, EffectEnumName(skill3Tag)); }

FighterClass SayadianEliteNPC::Class() {
    return FighterClass::Of<SayadianEliteNPC>(
        "SayadianEliteNPC", false, nullptr,
        {{"skill3Tag", &FieldOf<SayadianEliteNPC, &SayadianEliteNPC::skill3Tag>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTulucBurst", "parTuLucAnotherSkill"});
}
