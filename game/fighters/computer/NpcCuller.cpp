/*
 * Runs a dash ultimate and a teleporting other skill whose strikes come from StrikeFighter.
 * TeleEffect starts the dash; TuLucSkill3 and then Skill3 finish the other skill. Skill3 holds the
 * target and ExitOtherSkill unlocks it, so the two must stay paired.
 */
#include "game/fighters/computer/NpcCuller.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void NpcCuller::EnterInitUltimate() {
    KitFighter::EnterInitUltimate();
    MoveKit::EnableCollider(*this, "colliderUltimate", false);
}

void NpcCuller::ExitUltimate() {
    NPCController::ExitUltimate();
    // The charge effect rides along as the projectile, so it is hidden when the dash's move ends.
    if (parTuluc) parTuluc->SetActive(false);
    Exit(MoveSlot::Ultimate);
}

// A projectile that missed leaves the player free to move.
void NpcCuller::ExitOtherSkill() {
    StrikeFighter::ExitOtherSkill();
    MoveKit::UnlockTarget(*this);
}

void NpcCuller::TuLucSkill3() { MoveKit::ShowChargeEffect(*this, MoveSlot::OtherSkill); }

void NpcCuller::Skill3() {
    MoveKit::HoldTarget(*this);
    // The key comes from skill3Tag, so a template can change the projectile while OtherRelease
    // stays as it is.
    MoveKit::Release(*this, OtherRelease, EffectEnumName(skill3Tag));
}

FighterClass NpcCuller::Class() {
    return FighterClass::Of<NpcCuller>(
        "NpcCuller", false,
        [] {
            using engine::AnimationEvents;
            RegisterStrikeEvents();
            AnimationEvents::Register<NpcCuller>("TeleEffect", &NpcCuller::TeleEffect);
            AnimationEvents::Register<NpcCuller>("TuLucSkill3", &NpcCuller::TuLucSkill3);
        },
        {{"skill3Tag", &FieldOf<NpcCuller, &NpcCuller::skill3Tag>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTulucShot", "parTuLucAnotherSkill", "colliderUltimate"}, {"DmgToTargetPush"});
}
