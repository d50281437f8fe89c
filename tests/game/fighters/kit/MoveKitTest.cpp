// The special-move kit on the real fighter templates in a real fight scene:
// the charge sequence and its time freeze, the releases' damage by kind, the
// landing rules, the teleport's invulnerability window, the computer's exit
// and a story creep's stats from the level played.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/ui/Image.h"
#include "game/core/EffectEnum.h"
#include "game/fight/effects/EffectTemplates.h"
#include "game/fight/manager/TimeScaleOwner.h"
#include "game/fight/skills/ParticleBurstSkill.h"
#include "game/fight/skills/SkillKame.h"
#include "game/fight/skills/SkillShoot.h"
#include "game/fighters/computer/NpcGoki.h"
#include "game/fighters/computer/NpcGokiSSJBlue.h"
#include "game/fighters/kit/MoveKit.h"
#include "game/fighters/player/GokiController.h"
#include "tests/support/KitFight.h"

namespace {

using engine::Vector3;

using MoveKitTest = kitfight::KitFight;

// Runs the player's ultimate from charge to held beam through the animator parameter alone: 1 asks
// for the charge state, the charge sets it back to 0, and its finished wait sets it to 2, which
// lets the release state begin. The real and the game clock are both read at the charge's start so
// that each can be checked separately.
TEST_F(MoveKitTest, ChargeFreezesTimeForItsRealTimeWaitAndEndsOnTheRelease) {
    Start(15, 16);
    ASSERT_NE(dynamic_cast<GokiController*>(player), nullptr);
    npc->currentMana = 0;  // no move of its own; the charge must freeze it
    player->currentMana = 400;
    player->isUsingSkill = true;
    player->SetInt("Ultimate", 1);
    ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("InitUltimate"); }, 10));
    const double realAtCharge = static_cast<double>(engine::Time::unscaledTime());
    const double gameAtCharge = engine::Time::timeAsDouble();
    // The charge consumes the request on entry, so the 2 awaited below can only come from the end
    // of its wait.
    EXPECT_EQ(player->GetInt("Ultimate"), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(npc->isFreezeeControll);
    EXPECT_TRUE(player->isFreezeeControll && player->isLockMove && player->isUsingSkill);
    EXPECT_TRUE(player->parTuluc->activeSelf());
    // Waits on frames, since the game clock is stopped and a game-time wait would not end. At 60
    // frames a second, 200 frames leave room for the one real second expected.
    ASSERT_TRUE(StepUntil([&] { return player->GetInt("Ultimate") == 2; }, 200));
    // One second of real time while the game clock stood still.
    EXPECT_NEAR(static_cast<double>(engine::Time::unscaledTime()) - realAtCharge, 1.0, 0.04);
    EXPECT_NEAR(engine::Time::timeAsDouble(), gameAtCharge, 1e-6);
    // The parameter change is seen by the state machine on a following frame, and leaving the
    // charge state is what gives back the time scale and the opponent's control. Checking at once
    // would still find the frozen scene.
    Frames(2);
    EXPECT_TRUE(player->animator->IsInState("Ultimate"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(npc->isFreezeeControll);
    // The overlay has to end fully transparent, or the charge's tint would stay over the fight
    // during the release.
    const engine::Color overlay = player->renderCinematicCamera->color();
    EXPECT_EQ(overlay.r, 1);
    EXPECT_EQ(overlay.g, 1);
    EXPECT_EQ(overlay.b, 1);
    EXPECT_EQ(overlay.a, 0);
    // The held beam: state machine off for 1 s of game time, then the move ends.
    ASSERT_TRUE(StepUntil([&] { return player->objSkillKame.Get() != nullptr; }, 60));
    EXPECT_FALSE(player->parTuluc->activeSelf());
    EXPECT_FALSE(player->animator->enabled());
    // The bound covers the one-second hold, about 60 frames, plus the rest of the clip, which only
    // plays on once the state machine is enabled again.
    ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 200));
    EXPECT_FALSE(player->isFreezeeControll);
}

// Each fighter charges on its own camera cinematic: a hit on one fighter
// clears its own targets only, and the scene's cinematic keeps its own.
TEST_F(MoveKitTest, EachFighterHasItsOwnCinematic) {
    Start(15, 16);
    HoldComputer();
    engine::CameraCinematic* scene = GameManager::THIS->sceneCinematic.Get();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(player->cameraCinematic.Get(), nullptr);
    EXPECT_NE(player->cameraCinematic.Get(), npc->cameraCinematic.Get());
    EXPECT_NE(player->cameraCinematic.Get(), scene);
    // Emptied first so that the count of 1 below stands for the one target added on the next line.
    scene->RemoveAllTargets();
    scene->AddCinematicTarget(&npc->gameObject());
    // Charge adds its target to the cinematic of the fighter it is given. With the scene already
    // holding one target, a charge that used the scene's list would raise that count to 2.
    MoveKit::Charge(*player, {.slot = MoveSlot::OtherSkill, .freezeTime = false});
    EXPECT_EQ(player->cameraCinematic->TargetCount(), 1);
    EXPECT_EQ(scene->TargetCount(), 1);
    // The computer is hit while the player's target is still in place. If the fighters shared a
    // list, the player's count would drop to 0 here.
    npc->EnterHit();
    EXPECT_EQ(player->cameraCinematic->TargetCount(), 1);
    EXPECT_EQ(scene->TargetCount(), 1);
    player->EnterHit();
    EXPECT_EQ(player->cameraCinematic->TargetCount(), 0);
    EXPECT_EQ(scene->TargetCount(), 1);
    // A charge cinematic that ends by itself lets go of its target.
    MoveKit::Charge(*player, {.slot = MoveSlot::OtherSkill, .freezeTime = false});
    // Checked before the wait, because a cinematic that had not started would satisfy the wait at
    // once and the test would prove nothing.
    EXPECT_TRUE(player->cameraCinematic->isPlaying());
    ASSERT_TRUE(StepUntil([&] { return !player->cameraCinematic->isPlaying(); }, 300));
    EXPECT_EQ(player->cameraCinematic->TargetCount(), 0);
}

// Two writers hold the time scale at 0 together, the charge first and then the pause. The charge
// waits in real time, so it still reaches its release under the pause, and giving up its own hold
// must not restart the clock for the other.
TEST_F(MoveKitTest, PauseOpenedDuringAChargeOutlivesIt) {
    Start(15, 16);
    HoldComputer();
    player->currentMana = 400;
    player->isUsingSkill = true;
    player->SetInt("AnotherSkill", 1);
    ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("InitAnotherSkill"); }, 10));
    TimeScaleOwner::Set(TimeScaleWriter::Pause, 0);
    ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("AnotherSkill"); }, 200));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    // The scale returns to 1 only if the charge has already dropped its hold; a leftover one would
    // keep it at 0 after the pause is gone.
    TimeScaleOwner::Release(TimeScaleWriter::Pause);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// Damage of each release kind: the fighter's skill damage of its index times
// the row's factor, as handed to the skill object (which splits it itself).
TEST_F(MoveKitTest, EachReleaseKindCarriesItsIndexDamageTimesItsFactor) {
    Start(15, 16);
    HoldComputer();
    struct Case {
        ReleaseDef def;
        const char* key;
        // Reads the damage back from the spawned object and undoes its split, so that rows of
        // different kinds compare against the same total.
        std::function<float(engine::GameObject&)> handed;
    };
    // The whole damage the object was given (-1: it lacks the component).
    auto projectile = [](engine::GameObject& go) {
        auto* p = go.GetComponent<SkillShoot>();
        // dmgSkill is the share of one hit, and a pushing projectile adds one more hit. With 10 a
        // hit, 4 hits and a push, the total is 10 * (4 + 1) = 50.
        return p ? p->dmgSkill * (p->numberTakeHit + (p->isPush ? 1 : 0)) : -1.0f;
    };
    auto beam = [](engine::GameObject& go) {
        auto* b = go.GetComponent<SkillKame>();
        // A beam keeps the whole damage in dmgSkill, so nothing is multiplied back here.
        return b ? b->dmgSkill : -1.0f;
    };
    auto burst = [](engine::GameObject& go) {
        auto* b = go.GetComponent<ParticleBurstSkill>();
        // A burst stores the damage of one collision; times the largest number of collisions, this
        // gives the whole.
        return b ? b->dmgSkill * static_cast<float>(b->maxCollisionNumber) : -1.0f;
    };
    const Case cases[] = {
        {{.kind = ReleaseKind::Projectile, .dmgIndex = 7}, "GokiAnotherSkill", projectile},
        {{.kind = ReleaseKind::Stationary, .dmgIndex = 6, .factor = 1.0f / 3}, "GokiAnotherSkill", projectile},
        {{.kind = ReleaseKind::Beam, .dmgIndex = 6}, "GokiUltimate", beam},
        {{.kind = ReleaseKind::Beam, .dmgIndex = 7, .factor = 0.5f}, "GokiGodUltimate", beam},
        {{.kind = ReleaseKind::Burst, .dmgIndex = 6}, "Demon1Skill3", burst},
        {{.kind = ReleaseKind::Projectile, .dmgIndex = 5, .factor = 0.25f}, "GokiAnotherSkill", projectile},
    };
    for (const Case& c : cases) {
        // The object has to be in its pool before the release, which otherwise returns null, as
        // the test after this one relies on.
        Pool(c.key);
        ReleaseDef def = c.def;
        // The rows leave the key out of their definition, so it is filled into a copy here and the
        // table stays const.
        def.key = c.key;
        engine::GameObject* go = MoveKit::Release(*player, def);
        ASSERT_NE(go, nullptr) << c.key;
        // With an index damage of 300 and a factor of 1/3, the object must carry 100 in total. The
        // tolerance absorbs the rounding of splitting the damage and multiplying it back.
        EXPECT_NEAR(c.handed(*go), player->CaculatorDmgSkill(def.dmgIndex) * def.factor, 1e-2f) << c.key;
        go->SetActive(false);
    }
    // A stationary projectile stays where it was placed.
    Pool("GokiAnotherSkill");
    engine::GameObject* still =
        MoveKit::Release(*player, {.kind = ReleaseKind::Stationary, .key = "GokiAnotherSkill", .origin = Spot::Target});
    ASSERT_NE(still, nullptr);
    const Vector3 at = still->transform().position();
    // Ten frames are plenty to show movement: a parked shot that is fired covers more than 0.1
    // units in three frames in the volley test below.
    Frames(10);
    EXPECT_NEAR((still->transform().position() - at).Magnitude(), 0, 1e-4f);
}

TEST_F(MoveKitTest, AReleaseWithoutAPoolObjectSkipsWithoutAHold) {
    Start(15, 16);
    HoldComputer();
    // Switched on by hand because no charge has run, so finding it off afterwards is the release's
    // own doing.
    player->parTuluc->SetActive(true);
    // The definition asks for a one-second hold, which would switch the state machine off. Finding
    // it still enabled shows that the missing object ends the release before the hold.
    EXPECT_EQ(MoveKit::Release(*player, {.kind = ReleaseKind::Beam, .key = "VellUltimate", .hold = 1}), nullptr);
    EXPECT_TRUE(player->animator->enabled());
    EXPECT_FALSE(player->parTuluc->activeSelf());  // the player's side still hides its charge effect
    npc->parTuluc->SetActive(true);
    EXPECT_EQ(MoveKit::Release(*npc, {.kind = ReleaseKind::Beam, .key = "VellUltimate", .hold = 1}), nullptr);
    EXPECT_TRUE(npc->parTuluc->activeSelf());  // the computer's keeps it shown
}

// LandingPoint works from its arguments alone, so this test needs no fight scene.
TEST(MoveKitLanding, RulesPlaceTheFighterFromTheOpponentsSavedPosition) {
    const Vector3 target{2, 0, 0};
    struct Case {
        const char* what;
        LandingDef rule;
        Vector3 own;
        // The two facing rows differ only in this flag: from a target at x = 2 with d = 1.5,
        // facing right lands at 0.5 and facing left at 3.5, so the fighter looks at its opponent
        // either way.
        bool isRight;
        Vector3 expected;
    };
    // Near side goes d from the target towards the fighter: from (-1, 4) the offset to (2, 0) is
    // (-3, 4), of length 5, so d = 5 gives (-1, 4) back. Far side goes the opposite way and then
    // adds h. A fighter standing on the target has no direction, so d drops out, while h still
    // applies: (2, 1). Facing takes the target's height, not the fighter's.
    const Case cases[] = {
        {"near side, from the left", {.rule = Landing::NearSide, .d = 2}, {-3, 0, 0}, true, {0, 0, 0}},
        {"near side, from the right", {.rule = Landing::NearSide, .d = 1}, {9, 0, 0}, false, {3, 0, 0}},
        {"near side keeps the slant", {.rule = Landing::NearSide, .d = 5}, {-1, 4, 0}, true, {-1, 4, 0}},
        {"near side on the target", {.rule = Landing::NearSide, .d = 2}, {2, 0, 0}, true, {2, 0, 0}},
        {"far side", {.rule = Landing::FarSide, .d = 10}, {-3, 0, 0}, true, {12, 0, 0}},
        {"far side lifted", {.rule = Landing::FarSide, .d = 1, .h = 2}, {5, 0, 0}, false, {1, 2, 0}},
        {"far side on the target", {.rule = Landing::FarSide, .d = 3, .h = 1}, {2, 0, 0}, true, {2, 1, 0}},
        {"facing, right", {.rule = Landing::Facing, .d = 1.5f}, {-3, 3, 0}, true, {0.5f, 0, 0}},
        {"facing, left", {.rule = Landing::Facing, .d = 1.5f}, {-3, 3, 0}, false, {3.5f, 0, 0}},
        {"offset", {.rule = Landing::Offset, .d = -1, .h = 0.5f}, {7, 7, 0}, true, {1, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 p = MoveKit::LandingPoint(c.rule, target, c.own, c.isRight);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.what;
    }
}

TEST_F(MoveKitTest, TeleportWindowIgnoresEveryHitTheTimeOutHitIncluded) {
    Start(15, 16);
    HoldComputer();
    const TeleportDef tele{.landing = {.rule = Landing::FarSide, .d = 2}};
    // Standing to the left makes the far side the right one, which is why the landing is expected
    // at the saved position plus 2.
    player->transform().SetPosition({-4, 0, 0});
    MoveKit::StartTele(*player, tele);
    // Protection and the opponent's freeze begin with the call itself, before the wait and the
    // landing, so a hit during the wait is already ignored.
    EXPECT_TRUE(player->canNotTakeDmg);
    EXPECT_TRUE(npc->isFreezeeControll);
    const float health = player->currentHealth;
    player->GetHit(GameManager::TimeOutDamage, false, false, false, false, 0, true);
    EXPECT_EQ(player->currentHealth, health);
    Frames(14);  // the 0.2 s real-time wait
    const Vector3 landed = player->transform().position();
    EXPECT_NEAR(landed.x, player->savePosTarget.x + 2, 0.3f);
    MoveKit::StopTele(*player, tele);
    EXPECT_FALSE(player->canNotTakeDmg);
    // An ordinary hit must now cost health, which shows that the window, and not some other state,
    // stopped the earlier one.
    player->GetHit(100, false, false, false, false, 0, false);
    EXPECT_LT(player->currentHealth, health);

    // A window whose clearing event never came is closed by the move's exit.
    npc->canNotTakeDmg = true;
    MoveKit::NpcExit(*npc, MoveSlot::OtherSkill);
    EXPECT_FALSE(npc->canNotTakeDmg);
}

TEST_F(MoveKitTest, StrikesPassAllSevenArgumentsAndHonourIgnoreGuard) {
    Start(15, 21);
    auto* blue = dynamic_cast<NpcGokiSSJBlue*>(npc);
    ASSERT_NE(blue, nullptr);
    HoldComputer();
    // Each of the twin's strikes deals a fifteenth of its damage for index 7.
    const float step = npc->CaculatorDmgSkill(7) / 15;
    float before = player->currentHealth;
    blue->DmgToTarget();
    EXPECT_NEAR(before - player->currentHealth, step, 1e-3f);
    EXPECT_FLOAT_EQ(player->TimeLoopHit(), 1.1f);
    // A guarding opponent takes a twentieth unless the strike ignores the guard.
    struct Case {
        bool ignoreDef;
        float expected;
    };
    // A guarded 100 becomes 100 / 20 = 5. The floor of 1 matters only for strikes below 20, so it
    // does not act here.
    for (const Case c : {Case{false, std::max(100.0f / 20, 1.0f)}, Case{true, 100.0f}}) {
        player->isDefending = true;
        before = player->currentHealth;
        // Dividing by the index damage cancels it out, so the strike deals exactly 100 whatever
        // the fighter's stats are.
        MoveKit::Strike(*npc, {.dmgIndex = 7, .factor = 100 / npc->CaculatorDmgSkill(7), .lock = true, .ignoreDef = c.ignoreDef});
        EXPECT_NEAR(before - player->currentHealth, c.expected, 1e-2f) << c.ignoreDef;
    }
    // The guard is dropped because a guarding player takes no hit reaction, and the push below is
    // recognised by its reaction.
    player->isDefending = false;
    // The window is opened by hand, without a teleport, to show that the push strike closes it by
    // itself.
    npc->canNotTakeDmg = true;
    blue->DmgToTargetPush();
    EXPECT_FALSE(npc->canNotTakeDmg);
    EXPECT_TRUE(player->isKnockPush);
}

TEST_F(MoveKitTest, VolleyAndParkedProjectilesFireTheirCountAtTheOpponent) {
    Start(15, 16);
    HoldComputer();
    int fired = 0;
    // The closing quote in the pattern keeps skill_skipped events out of the count. The sink
    // refers to the local counter, so the trace is closed before the counter goes out of scope.
    engine::Trace::OpenSink([&](std::string_view l) { fired += l.find("\"ev\":\"skill\"") != std::string_view::npos; });
    player->parTuLucAnotherSkill->SetActive(true);
    // The first shot leaves within the call and the others 0.1 s and 0.2 s later. The 14 frames
    // below are about 0.23 s, just past the last one.
    MoveKit::Volley(*player, {.shot = {.slot = MoveSlot::OtherSkill, .key = "GokiAnotherSkill", .origin = Spot::Own},
                              .count = 3,
                              .interval = 0.1f});
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(player->parTuLucAnotherSkill->activeSelf());  // kept until the last one leaves
    Frames(14);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(player->parTuLucAnotherSkill->activeSelf());
    engine::Trace::Close();

    // Parked on two anchors, still, then fired each from where it stands.
    engine::GameObject* a = engine::GameObject::Create("pointSkill2", &player->transform());
    engine::GameObject* b = engine::GameObject::Create("pointSkill3", &player->transform());
    a->transform().SetLocalPosition({-1, 2, 0});
    b->transform().SetLocalPosition({1, 2, 0});
    engine::GameObject* const anchors[] = {a, b};
    // Park fills these references and FireParked empties them, so the array tells which
    // projectiles are still waiting.
    engine::Weak<engine::GameObject> parked[2];
    const ParkDef park{.key = "GokiAnotherSkill", .dmgIndex = 6, .factor = 0.5f};
    // Asserted rather than expected, because the lines below dereference the first parked
    // projectile.
    ASSERT_EQ(MoveKit::Park(*player, park, anchors, parked), 2);
    const Vector3 atA = parked[0]->transform().position();
    Frames(5);
    EXPECT_NEAR((parked[0]->transform().position() - atA).Magnitude(), 0, 1e-4f);
    // A plain pointer is kept because firing clears the parked references, while the projectile
    // itself is still to be measured in flight.
    engine::GameObject* first = parked[0].Get();
    MoveKit::FireParked(*player, park, parked);
    EXPECT_FALSE(parked[0] || parked[1]);
    // A parked projectile carries the full index damage times the factor, not a share divided by
    // the number parked: at an index damage of 200 it holds 100.
    EXPECT_NEAR(first->GetComponent<SkillShoot>()->dmgSkill * first->GetComponent<SkillShoot>()->numberTakeHit,
                player->CaculatorDmgSkill(6) * 0.5f, 1e-2f);
    Frames(3);
    // Measured from the parked spot, so this also fails if the projectile stays on its anchor
    // after being fired.
    EXPECT_GT((first->transform().position() - atA).Magnitude(), 0.1f);
}

TEST_F(MoveKitTest, TimeWritersRestoreOnlyTheirOwnScale) {
    Start(15, 16);
    HoldComputer();
    // Hit-stop: from 0 back to 1 over its real-time ramp, then released.
    MoveKit::HitStop(*player, {.from = 0, .duration = 0.3f});
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    // Ten frames are about 0.17 s, a little over half of the 0.3 s ramp, so the scale must lie
    // strictly between its ends. The twelve after them bring the total to about 0.37 s, past the
    // end.
    Frames(10);
    EXPECT_GT(engine::Time::timeScale(), 0.3f);
    EXPECT_LT(engine::Time::timeScale(), 1);
    Frames(12);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    // A scale of 1 does not prove the release, since a writer could still be holding it at 1; the
    // ownership is therefore checked too.
    EXPECT_FALSE(TimeScaleOwner::Holds(TimeScaleWriter::HitStop));
    // Slow motion is ended by the move's exit, whoever cut the move short.
    MoveKit::BeginSlowMotion(*npc, {});
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    MoveKit::EndSlowMotion(*player);  // not the player's
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // The computer's exit ends the slow motion it started itself, so a move that is cut short
    // cannot leave the fight at half speed.
    MoveKit::NpcExit(*npc, MoveSlot::Ultimate);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(MoveKit::InSlowMotion(*npc));
}

TEST_F(MoveKitTest, DashGoesPastTheOpponentInvulnerableAndBlinkLandsAtOnce) {
    Start(15, 16);
    HoldComputer();
    player->transform().SetPosition({-5, 0, 0});
    Frames(1);
    // Saved before the dash, because the expected end is worked out from where the opponent stood
    // when it began.
    const Vector3 target = player->savePosTarget;
    MoveKit::Dash(*player, {.duration = 0.2f, .enableCollider = false, .fireChargeEffect = false});
    EXPECT_TRUE(player->canNotTakeDmg);
    Frames(20);
    // The dash ends 10 units beyond the target on the line from its start. With the target at (3,
    // 0), the direction from (-5, 0) is (1, 0) and the end is (13, 0). The 20 frames exceed its
    // 0.2 s, which is about 12.
    const Vector3 end = target + (target - Vector3{-5, 0, 0}).Normalized() * 10;
    EXPECT_NEAR(player->transform().position().x, end.x, 0.3f);
    player->canNotTakeDmg = false;
    MoveKit::Blink(*player, {.landing = {.rule = Landing::Facing, .d = 1}});
    // No frame runs between the call and this check, so the blink must move the fighter within the
    // call. Facing right puts it one unit left of the opponent, facing left one unit right.
    EXPECT_NEAR(player->transform().position().x, player->savePosTarget.x + (player->isRight ? -1 : 1), 1e-3f);
}

TEST_F(MoveKitTest, ComputerExitHandsControlBackToTheDecisionEngine) {
    Start(15, 15);
    ASSERT_NE(dynamic_cast<NpcGoki*>(npc), nullptr);
    npc->currentMana = 400;
    // The mana set above has to meet the move's own condition before the state is requested.
    ASSERT_TRUE(npc->CanUltilmate());
    npc->SetNpcState(NPCState::Ultimate);
    player->isFreezeeControll = true;  // keep the player still
    // The bound leaves time for the charge, which comes before this state and takes real time.
    ASSERT_TRUE(StepUntil([&] { return npc->animator->IsInState("Ultimate"); }, 200));
    EXPECT_TRUE(npc->flagUltimate);
    ASSERT_TRUE(StepUntil([&] { return !npc->animator->IsInState("Ultimate"); }, 300));
    EXPECT_EQ(npc->GetInt("Ultimate"), 0);
    EXPECT_FALSE(npc->flagUltimate);
    EXPECT_FALSE(npc->isUsingSkill || npc->isLockMove || npc->isFreezeeControll);
    // Only the finished move is ruled out: once control is back, the decision engine may already
    // have chosen another state.
    EXPECT_NE(npc->currentNpcState, NPCState::Ultimate);
}

// The third argument of Start selects the story setup, where the creep's attack, health and mana
// limit come from the level.
TEST_F(MoveKitTest, StoryCreepTakesItsStatsAndManaFromTheLevelPlayed) {
    Start(15, 150, true);
    EXPECT_EQ(npc->privateData.atk, 77);
    EXPECT_EQ(npc->maxHealth, 1234);
    EXPECT_EQ(npc->privateData.maxPower, 360);
    EXPECT_FALSE(npc->CanUltilmate());
    EXPECT_FALSE(npc->CanAnotherSkill());
    // Half the level's mana at the start, plus what it charged since.
    EXPECT_GE(npc->currentMana, 180 - 1e-3f);
}

}  // namespace
