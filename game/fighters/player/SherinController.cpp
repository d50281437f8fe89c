#include "game/fighters/player/SherinController.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"
#include "game/fight/fighter/FightLinks.h"

void SherinController::Skill2() { MoveKit::Release(*this, UltimateRelease, EffectEnumName(skill2Tag)); }

// The push finisher; its effect replaces the ultimate's charge effect.
void SherinController::Skill3() {
    MoveKit::Strike(*this, Push);
    engine::GameObject* fx = FightLinks::GetPooledObject(EffectEnumName(skill3ExpTag));
    if (!fx) return;
    if (engine::GameObject* charge = parTuluc.Get()) {
        fx->transform().SetPosition(charge->transform().position());
        charge->SetActive(false);
    }
    fx->SetActive(true);
    objSkillKame = fx;
}

FighterClass SherinController::Class() {
    return FighterClass::Of<SherinController>(
        "SherinController", true, &RegisterStrikeEvents,
        {{"skill2Tag", &FieldOf<SherinController, &SherinController::skill2Tag>, "Projectile"},
         {"skill3ExpTag", &FieldOf<SherinController, &SherinController::skill3ExpTag>, ""}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
