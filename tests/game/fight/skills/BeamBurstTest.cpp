// Beams (three pulses of a third, stopped by opposing skills, restarted by a
// new Shoot), the one-hit beam, particle bursts (maxCollisionNumber shares)
// and the melee hit box (push or knock-back).
#include <gtest/gtest.h>

#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/fight/fighter/AtkBoxPlayer.h"
#include "game/fight/effects/DisableWithTime.h"
#include "game/fight/skills/SkillKame.h"
#include "game/fight/skills/SkillParMigra.h"
#include "game/fight/skills/SkillParticle.h"
#include "game/fight/skills/SkillShoot.h"
#include "game/fight/skills/UlitmateAndread21.h"
#include "tests/game/fight/skills/SkillFixture.h"

namespace {

// Beams are taken from the fixture, fired with Shoot and then left to the frames. Targets record
// the hits they get, so a test can read damage, flags and times afterwards.
class Beams : public SkillFixture {};

TEST_F(Beams, ABeamOf300DealsThreePulsesOf100AndSwitchesOff) {
    // The effect's pool has to exist before the beam fires, as the pulses take their effects from
    // it.
    Pool("GokiExplosionUltimate");
    auto* target = MakeTarget("Enemy", {5, 0, 0});
    auto* beam = Take<SkillKame>("GokiUltimate", {0, 0, 0});
    beam->Shoot({1, 0, 0}, 300, "Enemy");
    EXPECT_EQ(beam->gameObject().layer(), FightLayers::SkillPlayer);
    // The beam switches off after its last pulse, so the list of hits is complete once this wait
    // ends.
    ASSERT_TRUE(StepUntil([&] { return !beam->gameObject().activeSelf(); }, 300));
    ASSERT_EQ(target->hits.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const HitCall& h = target->hits[i];
        EXPECT_FLOAT_EQ(h.dmg, 100) << i;
        EXPECT_FALSE(h.knockBack || h.combo || h.ignoreDef) << i;
        // Only the third pulse pushes and locks. The first two leave the target where it is, so
        // that the rest of the beam still reaches it.
        EXPECT_EQ(h.push, i == 2) << i;
        EXPECT_EQ(h.lock, i == 2) << i;
        EXPECT_FLOAT_EQ(h.lockTime, 0.6f) << i;  // the relay's lock time
    }
    // Pulses are 0.2 s apart but can only fall on a frame, so one interval may be off by one frame
    // and two intervals by two.
    EXPECT_NEAR(target->hits[1].at - target->hits[0].at, 0.2, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(target->hits[2].at - target->hits[0].at, 0.4, 2.0 / 60 + 1e-6);
    // Two pulse effects, each living timeDisableEffect.
    int effects = 0;
    // Pool entries are told apart by their running time, as only those started by a pulse carry
    // the beam's timeDisableEffect.
    for (const auto& w : pooling->objPools["GokiExplosionUltimate"])
        if (w && w->GetComponent<DisableWithTime>()->time == beam->timeDisableEffect) ++effects;
    EXPECT_EQ(effects, 2);
}

TEST_F(Beams, AnOpposingSkillStopsTheBeamWhichEndsAfterEightTenths) {
    Pool("GokiExplosionUltimate", 1);
    auto* target = MakeTarget("Enemy", {9, 0, 0});
    // The blocker stands at 4 and the target at 9, so the beam meets the opposing skill first and
    // the target must stay unhurt.
    MakeBlocker(FightLayers::SkillEnemy, {4, 0, 0});
    auto* beam = Take<SkillKame>("GokiUltimate", {0, 0, 0});
    beam->Shoot({1, 0, 0}, 300, "Enemy");
    ASSERT_TRUE(StepUntil([&] { return beam->isStopSkill; }, 120));
    const double stoppedAt = engine::Time::timeAsDouble();
    const float length = beam->lengh;
    Frames(10);
    EXPECT_FLOAT_EQ(beam->lengh, length);  // no more growth
    // The pool holds a single effect, so its front is the one shown at the contact.
    auto& fx = pooling->objPools["GokiExplosionUltimate"].front();
    ASSERT_TRUE(fx && fx->activeSelf());
    EXPECT_FLOAT_EQ(fx->GetComponent<DisableWithTime>()->time, 1);
    EXPECT_NEAR(fx->transform().position().x, 4, 0.05);  // on the beam's axis at the contact's distance
    ASSERT_TRUE(StepUntil([&] { return !beam->gameObject().activeSelf(); }, 120));
    EXPECT_NEAR(engine::Time::timeAsDouble() - stoppedAt, 0.8, 2.0 / 60);
    EXPECT_TRUE(target->hits.empty());
}

TEST_F(Beams, FiringAgainRestartsTheGrowthFromZero) {
    auto* beam = Take<SkillKame>("GokiUltimate", {0, 0, 0});
    beam->Shoot({1, 0, 0}, 300, "Enemy");
    Frames(5);
    const float grown = beam->lengh;
    ASSERT_GT(grown, 0);
    beam->Shoot({1, 0, 0}, 300, "Enemy");
    // The new growth starts from 0 and has taken its first step at once.
    EXPECT_FLOAT_EQ(beam->lengh, 150 * engine::Time::deltaTime());
    // The collider follows a step later than the length: it is still empty here and has its size
    // after the next frame.
    EXPECT_EQ(beam->boxCollider2D->size().x, 0);
    EXPECT_LT(beam->lengh, grown);
    Frames(1);
    EXPECT_FLOAT_EQ(beam->parRender->lengthScale, beam->lengh);
    auto* box = beam->boxCollider2D;
    // An offset of half the size keeps the near end of the box at the beam's origin, so it grows
    // forwards only.
    EXPECT_NEAR(box->offset().x, box->size().x * 0.5f, 1e-5);
}

TEST_F(Beams, ATaggedObjectWithoutFighterGetsNoPulseButTheBeamEnds) {
    Pool("GokiExplosionUltimate");
    MakeDummy("Enemy", {5, 0, 0});
    auto* beam = Take<SkillKame>("GokiUltimate", {0, 0, 0});
    beam->Shoot({1, 0, 0}, 300, "Enemy");
    // The flag is set by the tag alone. The pulses then run with no fighter to hit and the beam
    // still finishes, where waiting for a fighter would leave it on.
    ASSERT_TRUE(StepUntil([&] { return beam->takeDmgToTarget; }, 120));
    ASSERT_TRUE(StepUntil([&] { return !beam->gameObject().activeSelf(); }, 120));
    EXPECT_EQ(beam->numberShowEffect, 2);
}

TEST_F(Beams, OneHitBeamLocksWithItsWholeDamageAndKeepsItsLength) {
    Pool("Andread21UltimateExplosion", 1);
    auto* target = MakeTarget("Enemy", {5, 0, 0});
    auto* beam = Take<UlitmateAndread21>("Andread21Ultimate", {0, 0, 0});
    beam->Shoot({1, 0, 0}, 250, "Enemy");
    beam->Shoot({1, 0, 0}, 250, "Enemy");  // a second growth replaces the first
    ASSERT_TRUE(StepUntil([&] { return beam->notCollisonEnemy; }, 300));
    // Two calls to Shoot but one hit of 250: had the first growth gone on beside the second, a
    // second hit could follow.
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_FLOAT_EQ(target->hits[0].dmg, 250);
    EXPECT_TRUE(target->hits[0].lock && target->hits[0].ignoreDef);
    EXPECT_FALSE(target->hits[0].push || target->hits[0].knockBack || target->hits[0].combo);
    EXPECT_FLOAT_EQ(target->hits[0].lockTime, 1);
    // The hit ends the growth, so the length must be the same five frames later.
    const float length = beam->lengh;
    Frames(5);
    EXPECT_FLOAT_EQ(beam->lengh, length);
    auto& fx = pooling->objPools["Andread21UltimateExplosion"].front();
    EXPECT_FLOAT_EQ(fx->GetComponent<DisableWithTime>()->time, 2);
    ASSERT_TRUE(StepUntil([&] { return !beam->gameObject().activeSelf(); }, 120));
}

// Contacts are mostly handed to OnParticleCollision directly, which makes their number exact. The
// last test lets real particles fly.
class Bursts : public SkillFixture {};

TEST_F(Bursts, ABurstOf90DealsThirtyThirtyAndAPushingThirtyThenZeroPushes) {
    auto* target = MakeTarget("Player", {5, 0, 0});
    auto* burst = Take<SkillParticle>("Demon1Skill3", {0, 0, 0});
    // The fighter given here is the one that takes the damage. The object a particle touches only
    // has to carry the right tag.
    burst->Shoot({1, 0, 0}, 90, FightLayers::Mask(FightLayers::Player), target);
    auto* touched = MakeDummy("Player", {0, 0, 0});
    auto* untagged = MakeDummy("Untagged", {0, 0, 0});
    // Of the ten contacts the five untagged ones are skipped, without using up a share. The other
    // five exceed the limit of three: 90 / 3 gives 30 for the first three and 0 for the last two.
    for (int i = 0; i < 5; ++i) {
        burst->OnParticleCollision(*untagged);  // ignored
        burst->OnParticleCollision(*touched);   // counts for the fighter given to Shoot
    }
    ASSERT_EQ(target->hits.size(), 5u);
    EXPECT_FLOAT_EQ(target->hits[0].dmg, 30);
    EXPECT_TRUE(target->hits[0].combo);
    EXPECT_FALSE(target->hits[0].push || target->hits[0].lock);
    EXPECT_FLOAT_EQ(target->hits[1].dmg, 30);
    const HitCall& last = target->hits[2];
    EXPECT_FLOAT_EQ(last.dmg, 30);
    EXPECT_TRUE(last.push && last.lock);
    EXPECT_FALSE(last.combo);
    EXPECT_FLOAT_EQ(last.lockTime, 0.3f);
    // Contacts past the limit still push and lock, so the burst keeps holding the target back
    // without hurting it further.
    for (size_t i = 3; i < 5; ++i) {
        EXPECT_FLOAT_EQ(target->hits[i].dmg, 0);
        EXPECT_TRUE(target->hits[i].push && target->hits[i].lock);
        EXPECT_FLOAT_EQ(target->hits[i].lockTime, 0.3f);
    }
    burst->Shoot({1, 0, 0}, 30, FightLayers::Mask(FightLayers::Player), target);  // a new Shoot counts anew
    burst->OnParticleCollision(*touched);
    EXPECT_FLOAT_EQ(target->hits.back().dmg, 10);
    // The count restarted with the new Shoot. Without that this contact would be the sixth and
    // deal 0, not 30 / 3 = 10.
    EXPECT_EQ(burst->currentCollison, 1);
}

TEST_F(Bursts, MigraBeyondItsLimitKeepsGivingZeroDamageComboHits) {
    auto* target = MakeTarget("Enemy", {5, 0, 0});
    // No pool carries this kind (the fighters carry theirs): an authored
    // burst's row built with it.
    auto rows = EffectTemplates::LoadAuthored();
    ASSERT_TRUE(rows);
    SkillParMigra* burst = nullptr;
    // The row is copied on purpose, so its component can be changed without touching the loaded
    // rows.
    for (EffectTemplateRow row : rows.Value())
        if (row.key == "Demon1Skill3") {
            row.component = "SkillParMigra";
            burst = EffectTemplates::Build(row)->GetComponent<SkillParMigra>();
        }
    ASSERT_NE(burst, nullptr);
    burst->Shoot({1, 0, 0}, 60, FightLayers::Mask(FightLayers::Enemy), target);
    auto* touched = MakeDummy("Enemy", {0, 0, 0});
    for (int i = 0; i < 5; ++i) burst->OnParticleCollision(*touched);
    ASSERT_EQ(target->hits.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // The shares are 60 / 3 = 20 up to the third contact and 0 from then on. Unlike the plain
        // burst, the third hit does not push, and the later ones stay combo hits.
        EXPECT_FLOAT_EQ(target->hits[i].dmg, i < 3 ? 20 : 0) << i;
        EXPECT_TRUE(target->hits[i].combo) << i;
        EXPECT_FALSE(target->hits[i].push || target->hits[i].lock || target->hits[i].knockBack) << i;
    }
}

TEST_F(Bursts, NoOpponentMeansContactsAreIgnoredAndZeroLimitIsClamped) {
    auto* burst = Take<SkillParticle>("Demon1Skill3", {0, 0, 0});
    // A limit of 0 cannot divide the damage, so it counts as 1 and the single share is the whole
    // 90.
    burst->maxCollisionNumber = 0;
    burst->Shoot({1, 0, 0}, 90, FightLayers::Mask(FightLayers::Player), nullptr);
    EXPECT_FLOAT_EQ(burst->dmgSkill, 90);
    auto* touched = MakeDummy("Player", {0, 0, 0});
    burst->OnParticleCollision(*touched);  // no crash, nothing counted
    EXPECT_EQ(burst->currentCollison, 0);
}

TEST_F(Bursts, RealParticlesReachTheTarget) {
    auto* target = MakeTarget("Player", {3, 0, 0});
    auto* burst = Take<SkillParticle>("Demon1Skill3", {0, 0, 0});
    burst->Shoot({1, 0, 0}, 90, FightLayers::Mask(FightLayers::Player), target);
    // How many particles touch the target is not fixed, so only the bounds are checked: at least
    // one hit, and no more than the 90 that all the shares add up to.
    Frames(90);
    ASSERT_FALSE(target->hits.empty());
    float total = 0;
    for (const auto& h : target->hits) total += h.dmg;
    EXPECT_LE(total, 90 + 1e-3);
}

// The trigger is called by hand with a chosen collider, so the order and the number of hits do not
// depend on the physics.
class HitBox : public SkillFixture {
protected:
    // Builds the box as a child of its owner, on the layer of the owner's side. The hit component
    // is added last, when the parent, layer and trigger collider are already there.
    AtkBoxPlayer* MakeBox(BaseController* owner) {
        rt->BeginConstruction();
        auto* go = engine::GameObject::Create("AtkBox", &owner->transform());
        go->SetLayer(owner->isPlayer ? FightLayers::AtkBoxPlayer : FightLayers::AtkBoxEnemy);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        auto* hitBox = go->AddComponent<AtkBoxPlayer>();
        rt->EndConstruction();
        return hitBox;
    }
};

TEST_F(HitBox, HitsOnlyTheOtherSideAndPushesOrKnocksBack) {
    Pool("HitAtkFx");
    auto* player = MakeTarget("Player", {0, 0, 0});
    auto* box = MakeBox(player);
    // Nothing here sets m_Base, so the box must have found its owner itself.
    ASSERT_EQ(box->m_Base.Get(), player);
    auto* enemy = MakeTarget("Enemy", {1, 0, 0});
    auto* ally = MakeTarget("Player", {1, 0, 0});
    auto* enemyCollider = enemy->GetComponent<engine::Collider2D>();
    auto* allyCollider = ally->GetComponent<engine::Collider2D>();

    box->OnTriggerEnter2D(*allyCollider);  // same side: nothing at all
    EXPECT_TRUE(ally->hits.empty());
    EXPECT_EQ(ActiveIn("HitAtkFx"), 0);

    // The attacker's isPush picks the kind of hit: false gives a knock-back without a lock, true
    // gives a push with a lock of 0.8 s. Both count as combo hits.
    player->isPush = false;
    box->OnTriggerEnter2D(*enemyCollider);
    player->isPush = true;
    box->OnTriggerEnter2D(*enemyCollider);
    ASSERT_EQ(enemy->hits.size(), 2u);
    EXPECT_TRUE(enemy->hits[0].knockBack && enemy->hits[0].combo);
    EXPECT_FALSE(enemy->hits[0].push || enemy->hits[0].lock);
    EXPECT_TRUE(enemy->hits[1].push && enemy->hits[1].lock && enemy->hits[1].combo);
    EXPECT_FLOAT_EQ(enemy->hits[1].lockTime, 0.8f);
    EXPECT_EQ(box->targetBase.Get(), enemy);
    EXPECT_EQ(ActiveIn("HitAtkFx"), 2);

    // A tagged object without a fighter still shows the spark.
    auto* dummy = MakeDummy("Enemy", {1, 0, 0});
    box->OnTriggerEnter2D(*dummy->GetComponent<engine::Collider2D>());
    EXPECT_EQ(ActiveIn("HitAtkFx"), 3);
    // The fighter hit before must not stay behind as the target once an object without one is hit.
    EXPECT_EQ(box->targetBase.Get(), nullptr);
}

// The box keeps the fighter it hit last for that object: a fighter being
// destroyed, or one put in its place, is what the next hit meets.
TEST_F(HitBox, AHitMeetsTheFighterTheObjectHasNow) {
    Pool("HitAtkFx");
    auto* player = MakeTarget("Player", {0, 0, 0});
    auto* box = MakeBox(player);
    auto* enemy = MakeTarget("Enemy", {1, 0, 0});
    // The object and its collider are fetched while the fighter is there, as they outlast it and
    // are used after it has been destroyed.
    engine::GameObject& go = enemy->gameObject();
    auto* collider = enemy->GetComponent<engine::Collider2D>();
    box->OnTriggerEnter2D(*collider);
    ASSERT_EQ(enemy->hits.size(), 1u);

    engine::Destroy(enemy);  // going (at the frame's end): no longer the object's fighter
    box->OnTriggerEnter2D(*collider);
    // No frame has run since Destroy, so the old fighter can still be read here and in the check
    // further down.
    EXPECT_EQ(enemy->hits.size(), 1u);
    EXPECT_EQ(box->targetBase.Get(), nullptr);

    auto* next = go.AddComponent<RecordingFighter>();
    // A disabled fighter is still the object's fighter, so the hit must reach it.
    next->SetEnabled(false);
    box->OnTriggerEnter2D(*collider);
    EXPECT_EQ(next->hits.size(), 1u);
    EXPECT_EQ(enemy->hits.size(), 1u);
    EXPECT_EQ(box->targetBase.Get(), next);
}

TEST_F(HitBox, TheComputersBoxHitsThePlayer) {
    auto* npc = MakeTarget("Enemy", {0, 0, 0});
    auto* box = MakeBox(npc);
    auto* player = MakeTarget("Player", {1, 0, 0});
    auto* other = MakeTarget("Enemy", {1, 0, 0});
    // The sides are mirrored: a box owned by the opponent passes over another Enemy and hits the
    // Player.
    box->OnTriggerEnter2D(*other->GetComponent<engine::Collider2D>());
    box->OnTriggerEnter2D(*player->GetComponent<engine::Collider2D>());
    EXPECT_TRUE(other->hits.empty());
    EXPECT_EQ(player->hits.size(), 1u);
}

TEST_F(HitBox, ComboStatesOpenTheBox) {
    for (const char* s : {"Attack1", "Attack2", "Attack3", "Attack4", "Attack5"}) EXPECT_TRUE(AtkBoxPlayer::IsComboState(s));
    // The names must match as a whole. Comparing only the start would let Attack10 pass for
    // Attack1.
    for (const char* s : {"Attack", "Attack6", "Attack10", "Idle", "Shoot0", ""}) EXPECT_FALSE(AtkBoxPlayer::IsComboState(s));
}

}  // namespace
