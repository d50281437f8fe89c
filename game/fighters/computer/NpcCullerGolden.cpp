/*
 * Leaves the ultimate's teleport to StrikeFighter and adds the beam: Skill3 holds the target
 * before the release, and ExitOtherSkill unlocks it however the move ended.
 */
#include "game/fighters/computer/NpcCullerGolden.h"

#include "game/core/ObjTag.h"

// A beam that missed leaves the player free to move.
void NpcCullerGolden::ExitOtherSkill() {
    StrikeFighter::ExitOtherSkill();
    MoveKit::UnlockTarget(*this);
}

void NpcCullerGolden::Skill3() {
    // Held first, so the target already stands still when the beam is released.
    MoveKit::HoldTarget(*this);
    MoveKit::Release(*this, OtherRelease, EffectEnumName(skill3Tag));
}

FighterClass NpcCullerGolden::Class() {
    using C = NpcCullerGolden;
    return FighterClass::Of<C>(
        "NpcCullerGolden", false, &RegisterStrikeEvents,
        {{"skill2Tag", &FieldOf<C, &C::skill2Tag>, ""}, {"skill3Tag", &FieldOf<C, &C::skill3Tag>, "Beam"}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"DmgToTargetPush"});
}
