/*
 * Readies the ultimate's projectiles at the charge and fires them at the release. listSkillKame
 * carries them between the two, so EnterInitUltimate must have run before Skill2.
 */
#include "game/fighters/computer/NpcBeeras.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void NpcBeeras::EnterInitUltimate() {
    KitFighter::EnterInitUltimate();
    std::array<engine::Transform*, ParkedCount> points{};
    MoveKit::Anchors(*this, "pointSkill2", points);
    std::array<engine::GameObject*, ParkedCount> at{};
    // Park takes game objects, so each anchor found is converted; a missing one stays null instead
    // of being dereferenced.
    for (int k = 0; k < ParkedCount; ++k) at[k] = points[k] ? &points[k]->gameObject() : nullptr;
    MoveKit::Park(*this, Parked, at, listSkillKame);
}

// Shown for good: its own lifetime or a hit on the twin ends it.
void NpcBeeras::ExitInitUltimate() {
    KitFighter::ExitInitUltimate();
    if (parTuluc) parTuluc->SetActive(true);
}

// Two shots at factor 0.5 add up to one full index 6 damage.
void NpcBeeras::Skill2() { MoveKit::FireParked(*this, Parked, listSkillKame); }

void NpcBeeras::Skill3() { MoveKit::Release(*this, OtherRelease); }

FighterClass NpcBeeras::Class() {
    return FighterClass::Of<NpcBeeras>(
        "NpcBeeras", false, nullptr, {},
        {{ObjTag::ShootKiBlast, "Shot"}, {Parked.key, "Projectile"}, {OtherRelease.key, "Projectile"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill", "pointSkill2"});
}
