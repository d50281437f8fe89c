// Shots and projectiles: names and layers by side, their hit tables, the
// damage shares, cancelling on opposing skills and ending on "Ground".
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Layers.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/SoundManager.h"
#include "game/fight/effects/EffectTemplates.h"
#include "game/fight/skills/AnotherBulletTaruno.h"
#include "game/fight/skills/AnotherSkillPisolo.h"
#include "game/fight/skills/BulletUltimateSarute.h"
#include "game/fight/skills/GokiAnotherSkill.h"
#include "game/fight/skills/ShootController.h"
#include "game/fight/skills/SkillShoot.h"
#include "game/fight/skills/SkillSide.h"
#include "game/fight/skills/UltimateBulletTaruno.h"
#include "tests/game/fight/skills/SkillFixture.h"

namespace {

// Fires skill projectiles in a live engine runtime, stepped at 60 frames a second, and checks what
// they leave behind: recorded hits, pooled effects, names, layers and velocity. A typical test
// fills an effect pool, places a target, takes a projectile from its authored template, adjusts
// its fields, calls Shoot and steps until the object switches itself off. Field changes come
// before Shoot, which already works out values such as the damage share. The pool has to be filled
// before an effect is counted, because ActiveIn answers 0 for a key without a pool.
class Projectiles : public SkillFixture {};

TEST_F(Projectiles, ShotTakesItsSideNameAndLayer) {
    auto* shot = Take<ShootController>("ShootKiBlast", {0, 0, 0});
    // A name that neither side uses, so the check below can pass only if Shoot itself writes the
    // name.
    shot->gameObject().SetName("Whatever");
    shot->Shoot({1, 0, 0}, 10, "Enemy");
    EXPECT_EQ(shot->gameObject().name(), "OfPlayer");
    EXPECT_EQ(shot->layerSkillTarget, "SkillEnemy");
    EXPECT_EQ(shot->gameObject().layer(), FightLayers::Shoot);  // never changes its layer
    // The direction has length 1, so the x value is the shot's whole speed: 40 units a second,
    // about 0.67 units a frame.
    EXPECT_EQ(shot->rig->velocity(), (engine::Vector2{40, 0}));
    shot->Shoot({0, -1, 0}, 10, "Player");
    EXPECT_EQ(shot->gameObject().name(), "OfEnemy");
    EXPECT_EQ(shot->layerSkillTarget, "SkillPlayer");
    // A tag of neither side must not turn the shot into "OfPlayer".
    shot->Shoot({1, 0, 0}, 10, "Somebody");
    EXPECT_EQ(shot->gameObject().name(), "OfEnemy");
}

// A shot keeps its launch clip between shots: it must still sound the clip
// of the manager in use after that manager's clips change or it is replaced.
TEST_F(Projectiles, ShotSoundsTheLaunchClipOfTheManagerInUseAsItsClipsAndTheManagerChange) {
    auto& audio = rt->Get<engine::AudioSystem>();
    const engine::AudioClip* punch = audio.FindClip("Sound/punch");
    const engine::AudioClip* spin = audio.FindClip("Sound/spin");
    // Both clips must exist: a null punch would make the "clip set" step the same as "clip set to
    // none".
    ASSERT_TRUE(punch && spin);
    auto makeManager = [] {
        auto* sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();  // the authored clips
        // The static pointer is what makes a manager the one in use; creating the component alone
        // is not relied on here.
        ObjectPooling::SoundManager = sound;
        return sound;
    };
    // The steps capture this variable by reference, so after "manager replaced" the later steps
    // and the channel loop work on the new manager.
    SoundManager* sound = makeManager();
    auto* shot = Take<ShootController>("ShootKiBlast", {0, 0, 0});
    // The steps build on each other and one shot is fired through all of them, so their order
    // matters. "another field set" expects the authored kiblast clip only because the step before
    // it read the clips again.
    const struct {
        const char* change;
        std::function<void()> apply;
        std::string heard;  // empty: no sound
    } steps[] = {
        {"authored", [] {}, "Sound/kiblast"},
        {"same clips again", [] {}, "Sound/kiblast"},
        {"clip set", [&] { sound->SetClip("kiblast", punch); }, "Sound/punch"},
        {"clip set to none", [&] { sound->SetClip("kiblast", nullptr); }, ""},
        {"clips read again", [&] { sound->LoadAuthoredContents(); }, "Sound/kiblast"},
        {"another field set", [&] { sound->SetClip("punch", spin); }, "Sound/kiblast"},
        {"manager replaced",
         [&] {
             // The old manager is destroyed while the shot may still hold what it took from it.
             // The new one gives "kiblast" a different clip, so a shot that kept the old clip
             // would be heard as "Sound/kiblast" and fail.
             engine::DestroyImmediate(&sound->gameObject());
             sound = makeManager();
             sound->SetClip("kiblast", spin);
         },
         "Sound/spin"},
        {"no manager", [&] { ObjectPooling::SoundManager = nullptr; }, ""},
        {"manager back", [&] { ObjectPooling::SoundManager = sound; }, "Sound/spin"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        // Frees the channels, so that each shot is expected on "FxChannel0" whatever the one
        // before it was playing. In the "no manager" step the object still exists and only the
        // static pointer is null, so this loop stays valid.
        for (engine::AudioSource* channel : sound->listFxSound) channel->Stop();
        // Drops the entries of earlier steps; the size check below counts this shot alone.
        audio.ClearPlayLog();
        shot->Shoot({1, 0, 0}, 10, "Enemy");
        const auto log = audio.playLog();
        if (step.heard.empty()) {
            EXPECT_TRUE(log.empty());
        } else {
            // Stops the test here when the log is empty, since the next lines read its first
            // entry.
            ASSERT_EQ(log.size(), 1u);
            EXPECT_EQ(log[0].clip, step.heard);
            EXPECT_EQ(log[0].source, "FxChannel0");
        }
    }
}

TEST_F(Projectiles, ShotKnocksBackItsTargetOnceAndSwitchesOff) {
    Pool("HitEffectKiBlast");
    auto* target = MakeTarget("Enemy", {4, 0, 0});
    auto* own = MakeTarget("Player", {-4, 0, 0});
    // Starts between the two fighters, one unit in front of its own side and seven units from the
    // target, which takes roughly 10 frames at 40 units a second.
    auto* shot = Take<ShootController>("ShootKiBlast", {-3, 0, 0});
    shot->Shoot({1, 0, 0}, 35, "Enemy");
    // StepUntil tests the condition before each step and once more after the last, so it returns
    // on the first frame the shot is found off. 120 frames is two seconds, far more than the
    // flight needs.
    ASSERT_TRUE(StepUntil([&] { return !shot->gameObject().activeSelf(); }, 120));
    ASSERT_EQ(target->hits.size(), 1u);
    // A plain shot deals its full damage in one hit: 35 in, 35 out, with knock back and combo set
    // and no lock time.
    const HitCall& h = target->hits[0];
    EXPECT_FLOAT_EQ(h.dmg, 35);
    EXPECT_TRUE(h.knockBack);
    EXPECT_FALSE(h.push || h.lock || h.ignoreDef);
    EXPECT_EQ(h.lockTime, 0);
    EXPECT_TRUE(h.combo);
    EXPECT_TRUE(own->hits.empty());
    EXPECT_EQ(ActiveIn("HitEffectKiBlast"), 1);
    // One second of frames gives the hit effect time to switch itself off and become free in its
    // pool again.
    Frames(60);
    EXPECT_EQ(ActiveIn("HitEffectKiBlast"), 0);  // the effect ends its own use
}

TEST_F(Projectiles, OpposingShotsCancelEachOther) {
    Pool("HitEffectKiBlast");
    auto* a = Take<ShootController>("ShootKiBlast", {-3, 0, 0});
    auto* b = Take<ShootController>("ShootKiBlast", {3, 0, 0});
    a->Shoot({1, 0, 0}, 10, "Enemy");
    b->Shoot({-1, 0, 0}, 10, "Player");
    // Waits for either shot, not both, so the two checks that follow prove that they go off in the
    // same step. They start 6 units apart and close at 80 units a second, so they meet within
    // about 5 frames.
    ASSERT_TRUE(StepUntil([&] { return !a->gameObject().activeSelf() || !b->gameObject().activeSelf(); }, 60));
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_FALSE(b->gameObject().activeSelf());
    // Accepts one effect or two, since either shot may show its own.
    EXPECT_GE(ActiveIn("HitEffectKiBlast"), 1);
}

TEST_F(Projectiles, GroundEndsAShotWithoutEffect) {
    Pool("HitEffectKiBlast");
    MakeGround(-3);
    // Below the ground and in the line of fire: the ground box covers y from -3.5 to -2.5 and the
    // fighter's capsule begins near -5.15. A shot that passed the ground would go on to hit it.
    auto* target = MakeTarget("Enemy", {0, -6, 0});
    auto* shot = Take<ShootController>("ShootKiBlast", {0, 0, 0});
    shot->Shoot({0, -1, 0}, 10, "Enemy");
    ASSERT_TRUE(StepUntil([&] { return !shot->gameObject().activeSelf(); }, 60));
    // Shows that the shot travelled down to the ground and was not switched off near its start.
    EXPECT_LT(shot->transform().position().y, -2);
    EXPECT_EQ(ActiveIn("HitEffectKiBlast"), 0);
    EXPECT_TRUE(target->hits.empty());
}

TEST_F(Projectiles, SingleHitProjectileDividesByNumberTakeHit) {
    // Template defaults of the component: numberTakeHit 4, no push, timeLock 0.
    auto* target = MakeTarget("Enemy", {3, 0, 0});
    auto* p = Take<SkillShoot>("KarienSkill3", {0, 0, 0});
    p->numberTakeHit = 4;
    p->isPush = false;
    p->timeLock = 0;
    p->ignoreDef = true;
    p->Shoot({1, 0, 0}, 100, "Enemy", true);
    // A projectile takes the skill layer of the side that fires it: aimed at "Enemy", it belongs
    // to the player. A ShootController shot differs here, as it stays on the Shoot layer.
    EXPECT_EQ(p->gameObject().layer(), FightLayers::SkillPlayer);
    ASSERT_TRUE(StepUntil([&] { return !p->gameObject().activeSelf(); }, 120));
    ASSERT_EQ(target->hits.size(), 1u);
    const HitCall& h = target->hits[0];
    // With timeLock 0 there is one hit, and it carries one share: 100 / 4 = 25. The other three
    // shares are not dealt.
    EXPECT_FLOAT_EQ(h.dmg, 25);
    EXPECT_FALSE(h.knockBack);
    EXPECT_TRUE(h.push && h.lock && h.ignoreDef && h.combo);
    EXPECT_EQ(h.lockTime, 0);
}

// With a lock time and isPush set, the damage is split over numberTakeHit locking hits plus one
// closing push: 100 / (4 + 1) = 20 each. The locking hits are timeLock / numberTakeHit = 1 / 4 =
// 0.25 seconds apart.
TEST_F(Projectiles, MultiHitSequenceDealsFiveFifthsThenSwitchesOff) {
    auto* target = MakeTarget("Enemy", {3, 0, 0});
    auto* p = Take<SkillShoot>("KarienSkill3", {0, 0, 0});
    p->timeLock = 1;
    p->numberTakeHit = 4;
    p->isPush = true;
    p->Shoot({1, 0, 0}, 100, "Enemy", true);
    ASSERT_TRUE(StepUntil([&] { return !p->gameObject().activeSelf(); }, 300));
    ASSERT_EQ(target->hits.size(), 5u);
    float total = 0;
    for (int i = 0; i < 4; ++i) {
        const HitCall& h = target->hits[static_cast<size_t>(i)];
        EXPECT_FLOAT_EQ(h.dmg, 20) << i;
        EXPECT_TRUE(h.knockBack && h.lock) << i;
        EXPECT_FALSE(h.push || h.combo) << i;
        EXPECT_FLOAT_EQ(h.lockTime, 0.25f) << i;
        if (i > 0) {
            // Hits land on frame steps, so a gap may be off by up to one frame; the extra 1e-6
            // absorbs rounding of the clock.
            EXPECT_NEAR(h.at - target->hits[static_cast<size_t>(i - 1)].at, 0.25, 1.0 / 60 + 1e-6) << i;
        }
        total += h.dmg;
    }
    // The closing hit differs from the four before it: it pushes where they knock back, and it
    // locks for the whole timeLock of 1 second where they lock for 0.25.
    const HitCall& push = target->hits[4];
    EXPECT_FLOAT_EQ(push.dmg, 20);
    EXPECT_TRUE(push.push && push.lock);
    EXPECT_FALSE(push.knockBack || push.combo);
    EXPECT_FLOAT_EQ(push.lockTime, 1);
    // The shares must add up to the damage given to Shoot, so the extra push may not add damage of
    // its own.
    EXPECT_FLOAT_EQ(total + push.dmg, 100);
    // Slowed down after the first contact.
    EXPECT_LE(p->rig->velocity().Magnitude(), 1.3f + 1e-4f);
}

TEST_F(Projectiles, ZeroNumberTakeHitIsClampedNotDividedByZero) {
    auto* target = MakeTarget("Enemy", {3, 0, 0});
    auto* p = Take<SkillShoot>("KarienSkill3", {0, 0, 0});
    p->numberTakeHit = 0;
    p->isPush = false;
    p->timeLock = 0;
    p->Shoot({1, 0, 0}, 60, "Enemy", true);
    // Read straight after Shoot, before any step: the share is already fixed by then. The divisor
    // 0 counts as 1, so 60 stays 60 and does not become infinite.
    EXPECT_FLOAT_EQ(p->dmgSkill, 60);
    ASSERT_TRUE(StepUntil([&] { return !target->hits.empty(); }, 120));
    EXPECT_FLOAT_EQ(target->hits[0].dmg, 60);
}

// One projectile serves one target. After its first counting contact it ignores others, even those
// touched in the same step, until Shoot arms it again.
TEST_F(Projectiles, FirstCountingContactDisarmsUntilTheNextShoot) {
    auto* first = MakeTarget("Enemy", {3, 0, 0});
    auto* second = MakeTarget("Enemy", {3, 0.3f, 0});  // overlapping: touched in the same step
    auto* p = Take<SkillShoot>("KarienSkill3", {0, 0, 0});
    p->timeLock = 0.5f;
    p->numberTakeHit = 2;
    p->isPush = false;
    p->Shoot({1, 0, 0}, 10, "Enemy", true);
    ASSERT_TRUE(StepUntil([&] { return !p->gameObject().activeSelf(); }, 200));
    // Two hits is the full sequence for a single target with numberTakeHit 2 and no push. If both
    // fighters were served, the sum would be 4.
    EXPECT_EQ(first->hits.size() + second->hits.size(), 2u);
    // Either fighter may be the one hit, because the order of contacts within a step is left open.
    EXPECT_TRUE(first->hits.empty() || second->hits.empty());
}

TEST_F(Projectiles, RotateFalseKeepsVelocityAndFacing) {
    auto* p = Take<SkillShoot>("KarienSkill3", {0, 0, 0});
    // Velocity and rotation get values that Shoot would not produce for the direction {1, 0, 0},
    // so any overwriting shows. The layer and the target layer are still set when the last
    // argument is false.
    p->rig->SetVelocity({0, 3});
    p->transform().SetRotation(engine::Quaternion::AngleAxisZ(30));
    p->Shoot({1, 0, 0}, 10, "Player", false);
    EXPECT_EQ(p->rig->velocity(), (engine::Vector2{0, 3}));
    EXPECT_NEAR(p->transform().eulerAngles().z, 30, 1e-3);
    EXPECT_EQ(p->gameObject().layer(), FightLayers::SkillEnemy);
    EXPECT_EQ(p->layerSkillTarget, "SkillPlayer");
    p->Shoot({0, 1, 0}, 10, "Player", true);
    // With rotation on, the object turns to face its direction: straight up is 90 degrees around
    // z.
    EXPECT_NEAR(p->transform().eulerAngles().z, 90, 1e-3);
}

TEST_F(Projectiles, OpposingSkillAndGroundEndAProjectile) {
    struct Case {
        bool ignoreGround;
        bool onOpposingLayer;
        bool effectSuppressed;
        bool expectOff;
        int expectEffects;
    };
    const Case cases[] = {
        {false, false, false, true, 0},  // ground
        {true, false, false, false, 0},  // flies through the ground
        {false, true, false, true, 1},   // opposing skill: hit effect
        {false, true, true, true, 0},    // opposing skill, effect suppressed
    };
    for (const Case& c : cases) {
        // Each case gets a new world, so no blocker, ground or active effect carries over. Calling
        // TearDown first ends the world that the framework or the previous case set up, and the
        // framework's own final TearDown matches the last SetUp.
        TearDown();
        SetUp();
        Pool("KarienSkill3Explosion");
        auto* p = Take<SkillShoot>("KarienSkill3", {0, 0, 0});
        p->ignoreCollisionWithGround = c.ignoreGround;
        p->notShowExplosionCollisionWithOtherSkill = c.effectSuppressed;
        // At 10 units a second, 40 frames cover about 6.7 units. That is well past the blocker at
        // x = 2 and the ground at y = -2, so a projectile still on has really flown through.
        p->speed = 10;
        if (c.onOpposingLayer) {
            MakeBlocker(FightLayers::SkillEnemy, {2, 0, 0});
        } else {
            MakeGround(-2);
        }
        p->Shoot(c.onOpposingLayer ? engine::Vector3{1, 0, 0} : engine::Vector3{0, -1, 0}, 10, "Enemy", true);
        // A fixed count rather than StepUntil, because one case expects the projectile to stay on.
        // It also has to be short enough for the explosion of the opposing skill case to be still
        // showing when it is counted.
        Frames(40);
        EXPECT_EQ(!p->gameObject().activeSelf(), c.expectOff) << c.ignoreGround << c.onOpposingLayer;
        EXPECT_EQ(ActiveIn("KarienSkill3Explosion"), c.expectEffects) << c.ignoreGround << c.onOpposingLayer;
    }
}

TEST_F(Projectiles, ContactFiltersPassOverOnlyWhatTheHooksIgnore) {
    // An untagged object on every layer meets, through the hooks themselves,
    // a shot and a projectile of each side: where a filter passes a layer
    // over, the hooks do nothing (both stay on and armed, no effect shows).
    Pool("HitEffectKiBlast");
    Pool("KarienSkill3Explosion");
    std::vector<engine::Collider2D*> others;
    // One blocker for each of the 32 layer bits, parked far from the origin. No frame is stepped
    // in this test, so the only contacts are the direct hook calls below.
    for (int layer = 0; layer < 32; ++layer)
        others.push_back(MakeBlocker(layer, {30, 30, 0})->GetComponent<engine::Collider2D>());
    for (const char* side : {"Enemy", "Player"}) {
        auto* shot = Take<ShootController>("ShootKiBlast", {0, 0, 0});
        auto* p = Take<SkillShoot>("KarienSkill3", {0, 0, 0});
        shot->Shoot({1, 0, 0}, 10, side);
        p->Shoot({1, 0, 0}, 10, side, true);
        const int opposing = engine::Layers::NameToLayer(SkillSide::Of(side).targetLayer);
        // A shot also listens to the Shoot layer, where the other side's shots are, so that shots
        // can cancel each other. A projectile listens to the opposing skill layer alone.
        EXPECT_EQ(shot->contactLayers(), FightLayers::Mask(opposing) | FightLayers::Mask(FightLayers::Shoot)) << side;
        EXPECT_EQ(p->contactLayers(), static_cast<uint32_t>(FightLayers::Mask(opposing))) << side;
        for (int layer = 0; layer < 32; ++layer) {
            engine::Collider2D& other = *others[static_cast<size_t>(layer)];
            // Shifts the layer's bit down to the lowest place and tests it. Only layers the filter
            // leaves out are tried, since on the others the hooks are allowed to act.
            if (!(shot->contactLayers() >> layer & 1)) {
                shot->OnTriggerEnter2D(other);
                engine::Collision2D collision;
                collision.collider = &other;
                shot->OnCollisionEnter2D(collision);
            }
            if (!(p->contactLayers() >> layer & 1)) p->OnTriggerEnter2D(other);
            // Checked after every layer, so a failure names the layer whose contact had an effect.
            // isCanTrigger is part of it because a projectile could stay on and yet be disarmed.
            EXPECT_TRUE(shot->gameObject().activeSelf() && p->gameObject().activeSelf() && p->isCanTrigger &&
                        other.gameObject().activeSelf())
                << side << " layer " << layer;
        }
        EXPECT_EQ(ActiveIn("HitEffectKiBlast") + ActiveIn("KarienSkill3Explosion"), 0) << side;
    }
    // Aimed at untagged objects, they hear every layer.
    auto* shot = Take<ShootController>("ShootKiBlast", {0, 0, 0});
    // The blockers are untagged too, so here each of them would count as a target, whatever its
    // layer. A narrower filter would lose hits.
    shot->Shoot({1, 0, 0}, 10, std::string(engine::GameObject::kUntagged));
    EXPECT_EQ(shot->contactLayers(), engine::Component::kAllLayers);
}

TEST_F(Projectiles, SkillObjectsFollowTheSkillLayersWhereverTheyAreNamedWhenFired) {
    // "SkillEnemy" named on another layer, or on none, between two shots (then
    // named as before): what is fired after compares with where it is now.
    constexpr int kElsewhere = 20;
    // Layer names outlive a single shot and are changed below, so the old name is kept to be put
    // back at the end of each pass.
    const std::string elsewhereBefore = engine::Layers::LayerToName(kElsewhere);
    for (const bool moved : {true, false}) {
        SCOPED_TRACE(moved ? "moved" : "unnamed");
        auto* shot = Take<ShootController>("ShootKiBlast", {0, 0, 0});
        auto* p = Take<SkillShoot>("KarienSkill3", {0, 0, 0});
        shot->Shoot({1, 0, 0}, 10, "Enemy");
        // Takes the name away from its usual layer first; in the "moved" pass it then exists on
        // layer 20 alone, in the "unnamed" pass nowhere.
        engine::Layers::Define(FightLayers::SkillEnemy, "Renamed");
        if (moved) engine::Layers::Define(kElsewhere, "SkillEnemy");
        const int now = moved ? kElsewhere : -1;
        ASSERT_EQ(engine::Layers::NameToLayer("SkillEnemy"), now);
        // With no such layer the lookup gives -1, which cannot be turned into a bit, so the
        // expected mask is 0. A shot then keeps just its Shoot bit, and a projectile listens to
        // nothing.
        const uint32_t nowMask = moved ? static_cast<uint32_t>(FightLayers::Mask(kElsewhere)) : 0u;
        shot->Shoot({1, 0, 0}, 10, "Enemy");
        EXPECT_EQ(shot->contactLayers(), nowMask | FightLayers::Mask(FightLayers::Shoot));
        // Fired at the player, a projectile takes the layer by name (kept when no layer has it).
        p->gameObject().SetLayer(0);
        p->Shoot({1, 0, 0}, 10, "Player", true);
        // Layer 20 when the name was moved. Without the name, the projectile keeps the 0 it was
        // given just before, rather than taking -1.
        EXPECT_EQ(p->gameObject().layer(), moved ? kElsewhere : 0);
        p->Shoot({1, 0, 0}, 10, "Enemy", true);
        EXPECT_EQ(p->contactLayers(), nowMask);

        // Layer 20 gives up the name before Define puts it back on its usual layer, so the two
        // never hold it together. The second pass depends on this restored state.
        engine::Layers::Define(kElsewhere, elsewhereBefore);
        FightLayers::Define();
        shot->Shoot({1, 0, 0}, 10, "Enemy");
        EXPECT_EQ(shot->contactLayers(),
                  static_cast<uint32_t>(FightLayers::Mask(FightLayers::SkillEnemy) | FightLayers::Mask(FightLayers::Shoot)));
        p->Shoot({1, 0, 0}, 10, "Player", true);
        EXPECT_EQ(p->gameObject().layer(), FightLayers::SkillEnemy);
    }
}

TEST_F(Projectiles, TargetWithoutFighterTakesNoHitButTheProjectileEnds) {
    Pool("KarienSkill3Explosion");
    // Carries the target's tag but no fighter component, so the contact counts while there is
    // nobody to take the damage.
    MakeDummy("Enemy", {3, 0, 0});
    auto* p = Take<SkillShoot>("KarienSkill3", {0, 0, 0});
    p->timeLock = 0;
    p->Shoot({1, 0, 0}, 10, "Enemy", true);
    ASSERT_TRUE(StepUntil([&] { return !p->gameObject().activeSelf(); }, 120));
    EXPECT_EQ(ActiveIn("KarienSkill3Explosion"), 1);
}

TEST_F(Projectiles, AnotherBulletTarunoDealsFiveFifthsWithLockTimeOverNMinusOne) {
    auto* target = MakeTarget("Enemy", {3, 0, 0});
    auto* b = Take<AnotherBulletTaruno>("AnotherTaruno", {0, 0, 0});
    // The numbers expected below rest on these authored values, so the test stops here if the
    // template changes.
    ASSERT_FLOAT_EQ(b->numberTakeHit, 4);
    ASSERT_FLOAT_EQ(b->timeLock, 1.2f);
    b->Shoot({1, 0, 0}, 100, "Enemy");
    ASSERT_TRUE(StepUntil([&] { return !b->gameObject().activeSelf(); }, 300));
    ASSERT_EQ(target->hits.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const HitCall& h = target->hits[i];
        EXPECT_FLOAT_EQ(h.dmg, 20) << i;
        EXPECT_TRUE(h.lock) << i;
        EXPECT_FALSE(h.knockBack || h.combo) << i;
        EXPECT_EQ(h.push, i == 4) << i;
        // The lock time is timeLock / (numberTakeHit - 1) = 1.2 / 3 = 0.4, and the closing push
        // uses it as well, unlike SkillShoot, which gives its push the full timeLock.
        EXPECT_FLOAT_EQ(h.lockTime, 0.4f) << i;
    }
    // The hits are timeLock / numberTakeHit = 1.2 / 4 = 0.3 seconds apart. Each lock of 0.4
    // seconds outlasts that gap, so the target is still held when the next hit lands.
    EXPECT_NEAR(target->hits[1].at - target->hits[0].at, 0.3, 1.0 / 60 + 1e-6);
}

// The row fields a projectile carries reach the object its template builds,
// for every projectile class: each field is set away from its default.
template <class T>
void ExpectRowCarried(const EffectTemplateRow& row) {
    // A failed ASSERT returns from this helper only, so the caller goes on with the next class;
    // the row key in each message tells which one failed.
    engine::GameObject* go = EffectTemplates::Build(row);
    ASSERT_NE(go, nullptr) << row.key;
    const T* s = go->GetComponent<T>();
    ASSERT_NE(s, nullptr) << row.key;
    EXPECT_EQ(s->stringGetEffect, row.hitEffect) << row.key;
    EXPECT_FLOAT_EQ(s->speed, row.speed) << row.key;
    EXPECT_FLOAT_EQ(s->timeLock, row.timeLock) << row.key;
    EXPECT_FLOAT_EQ(s->numberTakeHit, row.numberTakeHit) << row.key;
    EXPECT_EQ(s->isPush, row.isPush) << row.key;
    EXPECT_FLOAT_EQ(s->speedMoveAfterCollison, row.speedMoveAfterCollison) << row.key;
    EXPECT_EQ(s->ignoreCollisionWithGround, row.ignoreCollisionWithGround) << row.key;
    EXPECT_EQ(s->ignoreDef, row.ignoreDef) << row.key;
    EXPECT_EQ(s->notShowExplosionCollisionWithOtherSkill, row.notShowExplosionCollisionWithOtherSkill) << row.key;
    // Decided at compile time for each class: those without an autoDisable field skip these three
    // checks, and the helper still compiles for them.
    if constexpr (requires { s->autoDisable; }) {
        EXPECT_EQ(s->isShowEffect, row.isShowEffect) << row.key;
        EXPECT_EQ(s->isShowEffectPush, row.isShowEffectPush) << row.key;
        EXPECT_EQ(s->autoDisable, row.autoDisable) << row.key;
    }
    EXPECT_EQ(go->GetComponent<engine::ParticleSystem>() != nullptr, row.particles > 0) << row.key;
    // Removed at once, so that no built projectile remains in the world when the caller later
    // fires a bullet at a target.
    engine::DestroyImmediate(go);
}

TEST_F(Projectiles, EveryProjectileClassTakesTheFieldsOfItsRow) {
    auto rows = EffectTemplates::LoadAuthored();
    ASSERT_TRUE(rows.Ok());
    auto spoiled = [&](const char* key) {
        // Works on a copy of the row, so the loaded rows stay as authored and a key can be asked
        // for twice. Numbers are shifted and flags inverted, which makes every changed field
        // differ from the authored row.
        for (EffectTemplateRow row : rows.Value()) {
            if (row.key != key) continue;
            row.speed += 3;
            row.timeLock += 0.25f;
            row.numberTakeHit += 2;
            row.isPush = !row.isPush;
            row.speedMoveAfterCollison += 0.5f;
            row.ignoreCollisionWithGround = !row.ignoreCollisionWithGround;
            row.ignoreDef = !row.ignoreDef;
            row.notShowExplosionCollisionWithOtherSkill = !row.notShowExplosionCollisionWithOtherSkill;
            row.isShowEffect = !row.isShowEffect;
            row.isShowEffectPush = !row.isShowEffectPush;
            row.autoDisable = !row.autoDisable;
            return row;
        }
        // ASSERT cannot be used in a lambda that returns a value, so the failure is recorded and
        // an empty row is returned.
        ADD_FAILURE() << "no row " << key;
        return EffectTemplateRow{};
    };
    ExpectRowCarried<SkillShoot>(spoiled("BrolinAnotherSkill"));
    ExpectRowCarried<GokiAnotherSkill>(spoiled("GokiAnotherSkill"));
    ExpectRowCarried<AnotherSkillPisolo>(spoiled("PisoloAnotherSkill"));
    ExpectRowCarried<BulletUltimateSarute>(spoiled("SaruteUltimate"));
    ExpectRowCarried<AnotherBulletTaruno>(spoiled("AnotherTaruno"));

    // And the guard-breaking flag reaches the bullet's hits.
    EffectTemplateRow bullet = spoiled("AnotherTaruno");
    // The flag was inverted by spoiled, so this also shows that the authored row has it off and
    // that the hits below get it from the changed row.
    ASSERT_TRUE(bullet.ignoreDef);
    bullet.ignoreCollisionWithGround = false;
    auto* target = MakeTarget("Enemy", {3, 0, 0});
    engine::GameObject* go = EffectTemplates::Build(bullet);
    auto* b = go->GetComponent<AnotherBulletTaruno>();
    b->Shoot({1, 0, 0}, 100, "Enemy");
    ASSERT_TRUE(StepUntil([&] { return !go->activeSelf(); }, 300));
    // Without a hit the loop below would check nothing and still pass.
    ASSERT_FALSE(target->hits.empty());
    for (const HitCall& h : target->hits) EXPECT_TRUE(h.ignoreDef);
}

TEST_F(Projectiles, AnotherBulletTarunoWithOneHitDoesNotDivideByZero) {
    auto* b = Take<AnotherBulletTaruno>("AnotherTaruno", {0, 0, 0});
    b->numberTakeHit = 1;
    // The usual divisor, numberTakeHit - 1, is 0 here, so the whole timeLock is used instead.
    EXPECT_FLOAT_EQ(b->LockTime(), b->timeLock);
}

TEST_F(Projectiles, UltimateBulletHoldsBeforeItsZeroDamagePush) {
    auto* target = MakeTarget("Enemy", {3, 0, 0});
    // No template carries this bullet (no fighter fires it): built here.
    rt->BeginConstruction();
    auto* go = engine::GameObject::Create("Bullet");
    go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* circle = go->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(0.5f);
    circle->SetIsTrigger(true);
    auto* bullet = go->AddComponent<UltimateBulletTaruno>();
    bullet->speed = 25;
    bullet->timeLock = 2;
    bullet->waitTimeDestroy = true;
    rt->EndConstruction();
    bullet->Shoot({1, 0, 0}, 80, "Enemy");
    ASSERT_TRUE(StepUntil([&] { return !go->activeSelf(); }, 300));
    // The first hit deals all 80 damage and locks for 2 seconds; the second deals none and just
    // pushes.
    ASSERT_EQ(target->hits.size(), 2u);
    EXPECT_FLOAT_EQ(target->hits[0].dmg, 80);
    EXPECT_TRUE(target->hits[0].lock);
    EXPECT_FALSE(target->hits[0].push || target->hits[0].combo);
    EXPECT_FLOAT_EQ(target->hits[0].lockTime, 2);
    EXPECT_FLOAT_EQ(target->hits[1].dmg, 0);
    EXPECT_TRUE(target->hits[1].push && target->hits[1].combo);
    // The push comes 1.5 seconds after the first hit, before the 2 second lock has run out, so the
    // target is still held when it is pushed.
    EXPECT_NEAR(target->hits[1].at - target->hits[0].at, 1.5, 1.0 / 60 + 1e-6);
}

}  // namespace
