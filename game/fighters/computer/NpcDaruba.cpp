/*
 * Adds one event to StrikeFighter's set: Skill2TuLuc shows the ultimate's charge effect late,
 * since its charge row has ChargeEffect::None. The release and the push are in the header, keyed
 * by the two template tags.
 */
#include "game/fighters/computer/NpcDaruba.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void NpcDaruba::Skill2TuLuc() {
    if (parTuluc) parTuluc->SetActive(true);
}

FighterClass NpcDaruba::Class() {
    return FighterClass::Of<NpcDaruba>(
        "NpcDaruba", false,
        [] {
            RegisterStrikeEvents();
            engine::AnimationEvents::Register<NpcDaruba>("Skill2TuLuc", &NpcDaruba::Skill2TuLuc);
        },
        {{"skill2Tag", &FieldOf<NpcDaruba, &NpcDaruba::skill2Tag>, "Projectile"},
         {"skill3EffectTag", &FieldOf<NpcDaruba, &NpcDaruba::skill3EffectTag>, ""}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
