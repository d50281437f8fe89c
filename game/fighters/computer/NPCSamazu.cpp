#include "game/fighters/computer/NPCSamazu.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"
#include "game/fight/fighter/FightLinks.h"

void NPCSamazu::Skill3() { StartCoroutine(LightningSeries()); }

// The series runs to its end once started; a lightning hidden early (its
// lifetime, or the fighter hit: the base hides objSkillKame) lands no more.
engine::Routine NPCSamazu::LightningSeries() {
    if (parTuLucAnotherSkill) parTuLucAnotherSkill->SetActive(false);
    engine::Weak<engine::GameObject> lightning = FightLinks::GetPooledObject(Lightning);
    if (engine::GameObject* go = lightning.Get()) {
        objSkillKame = go;
        go->transform().SetPosition(savePosTarget);
        go->SetActive(true);
    }
    for (int i = 0; i < Bolts; ++i) {
        MoveKit::Play(*this, {"Mazu_lightning", SoundWay::Manager});
        co_await engine::WaitSeconds(static_cast<float>(i) * BoltStep);
        if (engine::GameObject* go = lightning.Get(); go && go->activeInHierarchy()) MoveKit::Strike(*this, Bolt);
    }
    SetAnimatorEnabled(false);
    co_await engine::WaitSeconds(HoldAfter);
    SetAnimatorEnabled(true);
    SetGhost(false);
}

FighterClass NPCSamazu::Class() {
    return FighterClass::Of<NPCSamazu>(
        "NPCSamazu", false, nullptr, {},
        {{ObjTag::ShootKiBlast, "Shot"}, {UltimateRelease.key, "Projectile"}, {Lightning, "Effect"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
