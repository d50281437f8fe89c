/*
 * Adds to the kit's skill states the flags that this fighter's moves raise and have to drop again.
 * Skill3 makes the fighter invulnerable and freezes the opponent, and ExitOtherSkill undoes what
 * is left of that, while ExitUltimate clears up after the dash.
 */
#include "game/fighters/player/RasashiController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ObjTag.h"

// colliderUltimate is off from the charge until the dash switches it on.
void RasashiController::EnterInitUltimate() {
    KitFighter::EnterInitUltimate();
    // The part is looked up by name at each charge; without it or its collider the ultimate goes
    // on.
    if (engine::Transform* part = transform().Find("colliderUltimate"))
        if (auto* c = part->gameObject().GetComponent<engine::Collider2D>()) c->SetEnabled(false);
}

void RasashiController::ExitUltimate() {
    if (parTuluc) parTuluc->SetActive(false);
    // Ends the dash's invulnerability here too, so an ultimate cut short does not leave it on.
    canNotTakeDmg = false;
    KitFighter::ExitUltimate();
}

void RasashiController::Skill3() {
    canNotTakeDmg = true;
    if (BaseController* target = targetBase.Get()) target->isFreezeeControll = true;
    MoveKit::HoldTarget(*this);
    MoveKit::Release(*this, Trap);
}

// A trap that never caught the opponent leaves it neither frozen nor locked.
void RasashiController::ExitOtherSkill() {
    canNotTakeDmg = false;
    if (parTuLucAnotherSkill) parTuLucAnotherSkill->SetActive(false);
    KitFighter::ExitOtherSkill();
    // Checked after the kit's own exit. An opponent being hit or dead keeps its lock, since
    // freeing it here would let it move in the middle of the hit.
    if (BaseController* target = targetBase.Get(); target && !target->isHitting && !target->isDead)
        target->isLockMove = false;
}

FighterClass RasashiController::Class() {
    return FighterClass::Of<RasashiController>(
        "RasashiController", true,
        [] { engine::AnimationEvents::Register<RasashiController>("TeleEffect", &RasashiController::TeleEffect); },
        {}, {{ObjTag::ShootSkillShuriken, "Shot"}, {Trap.key, "Projectile"}},
        {"shootPoint", "parTulucShot", "parTuLucAnotherSkill", "colliderUltimate"});
}
