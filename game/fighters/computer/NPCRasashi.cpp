/*
 * Takes the twin through its two charged moves. The TeleEffect event starts the ultimate's dash,
 * while Skill3 roots the player and then sets the trap. Each exit hides the effect of its own
 * move, and the other skill's exit also unlocks the player.
 */
#include "game/fighters/computer/NPCRasashi.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void NPCRasashi::EnterInitUltimate() {
    KitFighter::EnterInitUltimate();
    MoveKit::EnableCollider(*this, "colliderUltimate", false);
}

void NPCRasashi::ExitUltimate() {
    NPCController::ExitUltimate();
    if (parTuluc) parTuluc->SetActive(false);
    Exit(MoveSlot::Ultimate);
}

// The trap missed or was guarded: the player is not left rooted.
void NPCRasashi::ExitOtherSkill() {
    NPCController::ExitOtherSkill();
    if (parTuLucAnotherSkill) parTuLucAnotherSkill->SetActive(false);
    Exit(MoveSlot::OtherSkill);
    MoveKit::UnlockTarget(*this);
}

void NPCRasashi::TeleEffect() { MoveKit::Dash(*this, Dash); }

void NPCRasashi::Skill3() {
    canNotTakeDmg = true;
    // With no target just this flag is skipped. The hold comes before the release, so the player
    // is already rooted when the trap is placed on it.
    if (BaseController* target = targetBase.Get()) target->isFreezeeControll = true;
    MoveKit::HoldTarget(*this);
    MoveKit::Release(*this, Trap);
}

FighterClass NPCRasashi::Class() {
    return FighterClass::Of<NPCRasashi>(
        "NPCRasashi", false,
        [] { engine::AnimationEvents::Register<NPCRasashi>("TeleEffect", &NPCRasashi::TeleEffect); }, {},
        {{ObjTag::ShootSkillShuriken, "Shot"}, {Trap.key, "Projectile"}},
        {"shootPoint", "parTulucShot", "parTuLucAnotherSkill", "colliderUltimate"});
}
