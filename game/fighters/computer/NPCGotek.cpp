/*
 * Runs a vanishing dash and a volley of parked projectiles, each finished by a coroutine.
 * EnterUltimate turns the capsule collider off, and IESkill2 or ExitUltimate, whichever comes
 * first, turns it back on. EnterInitOtherSkill fills listSkillKame and cachePos, which IESkill3
 * reads later, so the charge has to run before the release.
 */
#include "game/fighters/computer/NPCGotek.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ObjTag.h"
#include "game/fight/skills/SkillShoot.h"

namespace {
void SetCollider(engine::GameObject* go, bool on) {
    if (!go) return;
    if (auto* c = go->GetComponent<engine::Collider2D>()) c->SetEnabled(on);
}
void SetBody(BaseController& f, bool shown) {
    if (auto* mesh = f.meshRenderPlayer.Get()) mesh->SetEnabled(shown);
}
}  // namespace

void NPCGotek::EnterUltimate() {
    NPCController::EnterUltimate();
    if (capsultCollider) capsultCollider->SetEnabled(false);
    MoveKit::Dash(*this, Dash);
}

// A hit during the dash cuts the move before IESkill2: the twin is not left
// untouchable by projectiles (its body collider off) for the rest of the fight.
void NPCGotek::ExitUltimate() {
    NPCController::ExitUltimate();
    if (capsultCollider) capsultCollider->SetEnabled(true);
    SetBody(*this, true);
    Exit(MoveSlot::Ultimate);
}

void NPCGotek::EnterInitOtherSkill() {
    KitFighter::EnterInitOtherSkill();
    std::array<engine::Transform*, ParkedCount> points{};
    MoveKit::Anchors(*this, "pointSkill3", points);
    std::array<engine::GameObject*, ParkedCount> at{};
    // A missing anchor stays in the array as null, so the other anchors keep their index.
    for (int k = 0; k < ParkedCount; ++k) at[k] = points[k] ? &points[k]->gameObject() : nullptr;
    MoveKit::Park(*this, Parked, at, listSkillKame);
    // Parked still and harmless: their colliders off until each leaves.
    for (auto& parked : listSkillKame)
        if (engine::GameObject* go = parked.Get()) {
            SetCollider(go, false);
            if (auto* p = go->GetComponent<SkillShoot>()) p->Shoot({}, 0, MoveKit::Side(*this).tag, true);
        }
    // Taken once, so a later change to savePosTarget does not move the aim of the volley.
    cachePos = savePosTarget;
}

void NPCGotek::Skill2() { StartCoroutine(IESkill2()); }
void NPCGotek::Skill3() { StartCoroutine(IESkill3()); }

engine::Routine NPCGotek::IESkill2() {
    MoveKit::Release(*this, UltimateRelease);
    // Copied before the wait, so a change to savePosTarget while the coroutine is suspended cannot
    // move the point of return.
    const engine::Vector3 appear = savePosTarget;
    SetBody(*this, false);
    SetAnimatorEnabled(false);
    co_await engine::WaitSeconds(VanishFor);
    transform().SetPosition(appear);
    SetBody(*this, true);
    if (capsultCollider) capsultCollider->SetEnabled(true);
    SetAnimatorEnabled(true);
    SetGhost(false);
}

engine::Routine NPCGotek::IESkill3() {
    // Worked out once, so the four projectiles carry the same damage; their factors add up to one
    // whole share, 4 x 0.25 = 1.
    const float dmg = MoveKit::Damage(*this, Parked.dmgIndex, Parked.factor);
    for (auto& parked : listSkillKame) {
        // The wait comes first: the first projectile leaves about 0.1 s after Skill3 and the
        // fourth after about 0.4 s. An empty slot still uses up its wait.
        co_await engine::WaitSeconds(ReleaseEvery);
        engine::GameObject* go = parked.Get();
        // Cleared before the checks, so the slot is given up even when its projectile is skipped.
        parked.Reset();
        if (!go || !go->activeSelf()) continue;  // cut short or handed out since
        SetCollider(go, true);
        // The direction is taken from each projectile's own place, so four shots from different
        // anchors meet at cachePos.
        if (auto* p = go->GetComponent<SkillShoot>())
            p->Shoot((cachePos - go->transform().position()).Normalized(), dmg, MoveKit::Side(*this).tag, true);
        ENGINE_TRACE("skill", {"fighter", static_cast<int>(characterName)}, {"side", SideName()},
                     {"kind", "projectile"}, {"key", Parked.key}, {"damage", dmg});
    }
}

FighterClass NPCGotek::Class() {
    return FighterClass::Of<NPCGotek>(
        "NPCGotek", false, nullptr, {},
        {{ObjTag::ShootKiBlast, "Shot"}, {UltimateRelease.key, "Projectile"}, {Parked.key, "Projectile"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill", "pointSkill3"});
}
