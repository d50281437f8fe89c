#include "game/fighters/computer/NpcVigitto.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

engine::Collider2D* NpcVigitto::Sword() {
    for (engine::Transform* child : transform().children())
        if (child->gameObject().name() == SwordPart) return child->gameObject().GetComponent<engine::Collider2D>();
    return nullptr;
}

void NpcVigitto::ExitInitOtherSkill() {
    KitFighter::ExitInitOtherSkill();
    MoveKit::Play(*this, {"Vegi_sweep", SoundWay::Manager});
}

void NpcVigitto::ExitOtherSkill() {
    NPCController::ExitOtherSkill();
    if (engine::Collider2D* sword = Sword()) sword->SetEnabled(false);
    if (parTuLucAnotherSkill) parTuLucAnotherSkill->SetActive(false);
    Exit(MoveSlot::OtherSkill);
}

void NpcVigitto::Skill3() {
    engine::GameObject* sweep = parTuLucAnotherSkill.Get();
    if (!sweep) return;
    sweep->SetActive(true);
    objSkillKame = sweep;
    if (engine::Collider2D* sword = Sword()) sword->SetEnabled(true);
    if (engine::Transform* blade = sweep->transform().GetChild(0))
        MoveKit::FireInPlace(*this, blade->gameObject(), Sweep, "parTuLucAnotherSkill");
}

// The release on the player itself; hittable again first.
void NpcVigitto::DmgToTargetPush() {
    canNotTakeDmg = false;
    MoveKit::Release(*this, UltimateRelease);
}

FighterClass NpcVigitto::Class() {
    return FighterClass::Of<NpcVigitto>(
        "NpcVigitto", false,
        [] {
            RegisterTeleportEvents();
            engine::AnimationEvents::Register<NpcVigitto>("DmgToTargetPush", &NpcVigitto::DmgToTargetPush);
        },
        {}, {{ObjTag::ShootKiBlast, "Shot"}, {UltimateRelease.key, "Projectile"}, {ObjTag::BlinkEffect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkillShot", SwordPart}, {"DmgToTargetPush"});
}
