/*
 * Plays the ultimate as a rush with two hits: EnterUltimate hides the charge effect and dashes,
 * Skill2 lands the locking hit and the KickDownTarget event the pushing one.
 */
#include "game/fighters/computer/NpcAndread16.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void NpcAndread16::ExitInitUltimate() {
    KitFighter::ExitInitUltimate();
    // The charge leaves the player frozen, so speed it still has is cleared here.
    if (BaseController* target = targetBase.Get()) target->ZeroVelocity();
}

void NpcAndread16::EnterUltimate() {
    NPCController::EnterUltimate();
    if (parTuluc) parTuluc->SetActive(false);
    MoveKit::Dash(*this, Rush);
}

void NpcAndread16::Skill2() { MoveKit::Strike(*this, Strike); }
// Kick copies Strike's factor of 1/3, so the two hits together make up 2/3 of a share.
void NpcAndread16::KickDownTarget() { MoveKit::Strike(*this, Kick); }
void NpcAndread16::Skill3() { MoveKit::Release(*this, OtherRelease); }

FighterClass NpcAndread16::Class() {
    return FighterClass::Of<NpcAndread16>(
        "NpcAndread16", false,
        [] { engine::AnimationEvents::Register<NpcAndread16>("KickDownTarget", &NpcAndread16::KickDownTarget); }, {},
        {{ObjTag::ShootKiBlast, "Shot"}, {OtherRelease.key, "Beam"}, {Strike.effect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
