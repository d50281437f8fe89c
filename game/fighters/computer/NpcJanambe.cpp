/*
 * Adds DmgToTarget1 to the shared strike events, so the ultimate pays index 6 in two halves:
 * UltimateHit through that event, and UltimateSlash through Skill2.
 */
#include "game/fighters/computer/NpcJanambe.h"

#include "game/core/ObjTag.h"

FighterClass NpcJanambe::Class() {
    return FighterClass::Of<NpcJanambe>(
        "NpcJanambe", false,
        [] {
            RegisterStrikeEvents();
            engine::AnimationEvents::Register<NpcJanambe>("DmgToTarget1", &NpcJanambe::DmgToTarget1);
        },
        {{"skill2Tag", &FieldOf<NpcJanambe, &NpcJanambe::skill2Tag>, ""}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"DmgToTargetPush"});
}
