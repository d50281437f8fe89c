// Move hooks: the combo lunge, the dash, the shot index chain, the guard
// delays, bounds and facing.
#include <algorithm>
#include <cmath>

#include "FighterFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/fight/fighter/AtkBoxPlayer.h"

namespace {

class MovesTest : public FighterFixture {};

TEST_F(MovesTest, ComboLungeLength) {
    // maxRangeCombo is 3; the lunge ends 0.5 short of the opponent's saved position.
    struct Case { float distance; float expectedX; };
    const Case cases[] = {
        {0.3f, 2.0f - 0.5f},         // backs off to 0.5
        {0.5f, 2.0f - 0.5f},         // no move
        {2.9f, 2.0f - 0.5f},         // just within the range: ends 0.5 away
        {3.1f, 2.0f - 3.1f + 3.0f},  // just beyond: the full range, closer than 0.5
        {0.0f, 2.0f},                // at the saved position: no direction, no move
    };
    MakePair(-2, 2);
    for (const Case& c : cases) {
        player->transform().SetPosition({2.0f - c.distance, -3, 0});
        player->isLockMove = true;
        Frames(1);
        player->EnterAttack(false, 0);
        Frames(12);  // the 0.1 s lunge
        EXPECT_NEAR(player->transform().position().x, c.expectedX, 1e-3f) << c.distance;
        EXPECT_NEAR(player->transform().position().y, -3, 1e-4f);
    }
}

TEST_F(MovesTest, LungeStandsStillAtTimeScaleZero) {
    MakePair(-2, 2);
    TimeScaleOwner::Set(TimeScaleWriter::Charge, 0);
    Frames(1);
    player->EnterAttack(false, 0);
    Frames(20);
    EXPECT_NEAR(player->transform().position().x, -2, 1e-4f);
    TimeScaleOwner::Release(TimeScaleWriter::Charge);
    Frames(12);
    EXPECT_NEAR(player->transform().position().x, 1.0f, 1e-3f);  // 3 toward the opponent
}

TEST_F(MovesTest, DashGoesSevenAndAHalfTowardTheOpponent) {
    MakePair(-2, 2);
    player->SetInt("Dash", 1);
    ASSERT_TRUE(StepUntil([&] { return player->GetInt("Dash") == 3; }, 60));
    Frames(2);
    // Through the opponent at distance 4, on to 7.5.
    EXPECT_NEAR(player->transform().position().x, 5.5f, 1e-3f);
    EXPECT_EQ(StateOf(player), "Idle");
    EXPECT_FALSE(player->isFreezeeControll);
    EXPECT_FALSE(player->isUsingSkill);
}

TEST_F(MovesTest, DashEndIsHeldInsideTheArena) {
    struct Case { engine::Vector3 npcPos; float x, y; };
    for (Case c : {Case{{9.5f, -3, 0}, 10.0f, -3.0f}, Case{{7, 3.9f, 0}, -1, 4.0f}}) {
        SCOPED_TRACE(c.npcPos.x);
        MakePairAt({6, -3, 0}, c.npcPos);
        engine::Vector3 start = player->transform().position();
        engine::Vector3 u = (c.npcPos - start).Normalized();
        player->SetInt("Dash", 1);
        ASSERT_TRUE(StepUntil([&] { return player->GetInt("Dash") == 3; }, 60));
        Frames(2);
        engine::Vector3 p = player->transform().position();
        float expectedX = c.x < 0 ? std::min(start.x + u.x * 7.5f, 10.0f) : c.x;
        EXPECT_NEAR(p.x, expectedX, 1e-3f);
        EXPECT_NEAR(p.y, c.y, 1e-3f);
        engine::Destroy(&player->gameObject());
        engine::Destroy(&npc->gameObject());
        Frames(1);
    }
}

TEST_F(MovesTest, ShotExitTurnsTheIndex) {
    MakePair();
    struct Case { int index; bool canNext; int expected; };
    for (Case c : {Case{2, true, 1}, Case{1, true, 2}, Case{0, true, 2}, Case{3, true, 2}, Case{1, false, 0}, Case{2, false, 0}}) {
        player->EnterShoot(c.index);
        player->isCanNextShoot = c.canNext;
        player->ExitShoot();
        EXPECT_EQ(player->indexShoot, c.expected) << c.index << " " << c.canNext;
        EXPECT_FALSE(player->isCanNextShoot);
        EXPECT_FALSE(player->isLockMove);
        EXPECT_FALSE(player->isUsingSkill);
    }
}

TEST_F(MovesTest, HitDuringAShotBreaksItOff) {
    MakePair();
    player->SetBool("Shoot", true);
    player->SetInt("IndexShoot", 3);
    Frames(1);
    ASSERT_EQ(StateOf(player), "Shoot3");
    ASSERT_TRUE(player->isUsingSkill);
    player->GetHit(10, false, false, false, false, 0, false);
    Frames(1);
    EXPECT_EQ(StateOf(player).rfind("Hit", 0), 0u);
    EXPECT_FALSE(player->isUsingSkill);  // the next shot request opens a fresh shot
    EXPECT_FALSE(player->isCanNextShoot);
    EXPECT_FALSE(player->isLockMove);
}

TEST_F(MovesTest, HitDropsAShotRequestedInTheSameFrame) {
    MakePair();
    player->SetBool("Shoot", true);
    player->SetInt("IndexShoot", 3);
    player->isUsingSkill = true;
    player->isLockMove = true;
    player->GetHit(10, false, false, false, false, 0, false);
    Frames(1);
    EXPECT_EQ(StateOf(player).rfind("Hit", 0), 0u);
    EXPECT_FALSE(player->GetBool("Shoot"));
    EXPECT_FALSE(player->isLockMove);
    ASSERT_TRUE(StepUntil([&] { return StateOf(player) == "Idle"; }, 120));
    Frames(3);
    EXPECT_EQ(StateOf(player), "Idle");
    EXPECT_TRUE(HookLog().empty() || std::find(HookLog().begin(), HookLog().end(), "P+Shoot3") == HookLog().end());
}

TEST_F(MovesTest, PlayerGuardIsEffectiveAfterPointZeroSixSeconds) {
    MakePair();
    player->SetInt("Defense", 0);
    Frames(1);
    ASSERT_EQ(StateOf(player), "Defense");
    EXPECT_EQ(player->GetInt("Defense"), 1);
    double entered = engine::Time::timeAsDouble();
    while (engine::Time::timeAsDouble() - entered < 0.06 - 1e-6) {
        EXPECT_FALSE(player->isDefending) << engine::Time::timeAsDouble() - entered;
        Frames(1);
    }
    Frames(1);
    EXPECT_TRUE(player->isDefending);
    // Leaving the guard clears everything it set.
    player->SetInt("Defense", 2);
    Frames(1);
    EXPECT_EQ(StateOf(player), "Idle");
    EXPECT_FALSE(player->isDefending);
    EXPECT_FALSE(player->isFreezeeControll);
}

TEST_F(MovesTest, PlayerGuardWaitsForAKnockToEndButTheComputersDoesNot) {
    MakePair();
    for (BaseController* f : {static_cast<BaseController*>(player), static_cast<BaseController*>(npc)}) {
        f->SetInt("Defense", 0);
        Frames(1);
        f->isKnockBack = true;
    }
    Frames(10);
    EXPECT_FALSE(player->isDefending);
    EXPECT_TRUE(npc->isDefending);
    player->isKnockBack = false;
    Frames(1);
    EXPECT_TRUE(player->isDefending);
}

TEST_F(MovesTest, FrozenFighterBouncesOffASideBoundOnceAndIsHeldThere) {
    MakePair(-2, 2);
    npc->transform().SetPosition({10.2f, -3, 0});
    npc->isFreezeeControll = true;
    npc->isKnockBack = true;
    npc->timeFreezeeMove = 10;  // slow decay
    npc->SetBodyVelocity({5, 0});
    Frames(1);
    EXPECT_NEAR(npc->transform().position().x, 10.0f, 0.2f);
    EXPECT_LT(npc->BodyVelocity().x, 0);
    // Still at the bound in the next frame: the inward velocity is kept.
    npc->transform().SetPosition({10, -3, 0});
    Frames(1);
    EXPECT_LT(npc->BodyVelocity().x, 0);
}

TEST_F(MovesTest, ControlledFighterAtABoundOnlyLosesItsInput) {
    MakePair(-2, 2);
    player->transform().SetPosition({-10, -3, 0});
    player->horizontal = -1;
    Frames(1);
    EXPECT_FLOAT_EQ(player->horizontal, 0);
    EXPECT_NEAR(player->transform().position().x, -10, 1e-3f);
}

TEST_F(MovesTest, SkillUserMayRiseAboveTheTop) {
    MakePair(-2, 2);
    player->transform().SetPosition({-2, 5, 0});
    player->isUsingSkill = true;
    Frames(1);
    EXPECT_NEAR(player->transform().position().y, 5, 0.2f);
    player->isUsingSkill = false;
    player->transform().SetPosition({-2, 5, 0});
    Frames(1);
    EXPECT_NEAR(player->transform().position().y, 4, 0.2f);
}

TEST_F(MovesTest, FacingAtEqualXIsRightAndMoveForwardFollowsTheOldFacing) {
    MakePair(-2, 2);
    EXPECT_TRUE(player->isRight);
    EXPECT_FALSE(npc->isRight);
    // The player passes the opponent: it turns left in that frame, and "forward"
    // of that frame is still judged facing right (horizontal >= 0).
    player->transform().SetPosition({3, -3, 0});
    player->horizontal = 0.5f;
    Frames(1);
    EXPECT_FALSE(player->isRight);
    EXPECT_TRUE(player->GetBool("MoveForward"));
    EXPECT_FLOAT_EQ(player->transform().localScale().y, -1);
    // Exactly at the opponent's x counts as the opponent on the right.
    player->horizontal = 0;
    player->ZeroVelocity();
    player->SetBodyVelocity({0, 0});
    player->transform().SetPosition({2, -3, 0});
    Frames(1);
    EXPECT_TRUE(player->isRight);
}

TEST_F(MovesTest, SteeringSpeedIsTheSameAtAnyFrameRate) {
    MakePair(-2, 2);
    player->horizontal = 1;
    Frames(60, 1.0f / 60.0f);
    float at60 = player->BodyVelocity().x;
    player->horizontal = 1;
    Frames(30, 1.0f / 30.0f);
    float at30 = player->BodyVelocity().x;
    EXPECT_NEAR(at60, 300 * 0.02f, 0.05f);
    EXPECT_NEAR(at30, at60, 0.05f);
}

TEST_F(MovesTest, WinPoseIsRequestedOnceAfterTheOpponentFalls) {
    MakePair();
    npc->currentHealth = 1;
    npc->GetHit(10, false, false, false, false, 0, false);
    ASSERT_TRUE(StepUntil([&] { return StateOf(player) == "Win"; }, 120));
    EXPECT_EQ(player->GetInt("Win"), 2);
    Frames(5);
    EXPECT_EQ(player->GetInt("Win"), 2);
}

// The melee box is on exactly in the frames of a combo hit that has not
// landed, also when the hit comes after many frames out of one (the box's
// component sleeps then) and when one combo hit follows another.
TEST_F(MovesTest, MeleeBoxIsOnInEachComboHitUntilItLands) {
    rt->BeginConstruction();
    player = BuildFighter<TestPlayer>("Player", true, CharacterName::Goki, {-2, -3, 0});
    auto* boxObject = engine::GameObject::Create("AtkBox", &player->transform());
    auto* box = boxObject->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    auto* melee = boxObject->AddComponent<AtkBoxPlayer>();
    rt->EndConstruction();
    npc = MakeFighter<TestNpc>("Npc", false, CharacterName::Goki, {6, -3, 0});
    player->SetTargetTranform(&npc->gameObject(), false);
    npc->SetTargetTranform(&player->gameObject(), false);
    // Each frame: on exactly in a combo state, until a hit lands in it.
    bool landed = false;
    std::string lastState;
    auto frame = [&](const char* what) {
        Frames(1);
        const std::string state = StateOf(player);
        if (state != lastState) landed = false;
        lastState = state;
        EXPECT_EQ(box->enabled(), AtkBoxPlayer::IsComboState(state) && !landed) << what << " in " << state;
    };
    for (int i = 0; i < 30; ++i) frame("idle");
    player->animator->Play("Attack1");
    frame("first hit");
    ASSERT_TRUE(AtkBoxPlayer::IsComboState(StateOf(player))) << StateOf(player);
    melee->OnTriggerEnter2D(*npc->GetComponent<engine::CapsuleCollider2D>());
    landed = true;
    frame("after it landed");
    player->animator->Play("Attack2");
    frame("second hit");
    EXPECT_TRUE(box->enabled());
    player->animator->Play("Idle");
    for (int i = 0; i < 20; ++i) frame("idle again");
    player->animator->Play("Attack2");
    frame("a hit after the rest");
    EXPECT_TRUE(box->enabled());
}

// ---- Each fighter class's own frame step --------------------------------------

// Count the frames their own step reached: the player's input, the computer's
// decision step, and the whole step of a fighter that has its own.
class CountingPlayer : public PlayerController {
public:
    void ReadInput() override { ++steps; PlayerController::ReadInput(); }
    int steps = 0;
};
class CountingNpc : public NPCController {
public:
    void DecisionStep() override { ++steps; NPCController::DecisionStep(); }
    int steps = 0;
};
class OwnStepFighter : public BaseController {
public:
    void OnUpdate() override { ++steps; BaseController::OnUpdate(); }
    int steps = 0;
};

TEST_F(MovesTest, EachFighterRunsItsOwnStepEveryFrameUntilItIsDown) {
    auto* p = MakeFighter<CountingPlayer>("P", true, CharacterName::Goki, {-2, -3, 0});
    auto* n = MakeFighter<CountingNpc>("N", false, CharacterName::Goki, {2, -3, 0});
    auto* o = MakeFighter<OwnStepFighter>("O", false, CharacterName::Goki, {4, -3, 0});
    p->SetTargetTranform(&n->gameObject(), false);
    n->SetTargetTranform(&p->gameObject(), false);
    o->SetTargetTranform(&p->gameObject(), false);
    // The player's step reads the stick; the own step reads no input.
    engine::Input::SetAxes(1, 0);
    engine::Input::BeginFrame(engine::Input::Frame() + 1);
    Frames(5);
    engine::Input::Reset();
    EXPECT_EQ(p->steps, 5);
    EXPECT_EQ(n->steps, 5);
    EXPECT_EQ(o->steps, 5);
    EXPECT_FLOAT_EQ(p->horizontal, 1);
    EXPECT_FLOAT_EQ(o->horizontal, 0);
    // A fighter that is down takes the knock-out's work instead, in every class.
    p->isDead = n->isDead = o->isDead = true;
    Frames(3);
    EXPECT_EQ(p->steps, 5);
    EXPECT_EQ(n->steps, 5);
    EXPECT_EQ(o->steps, 5);
}

}  // namespace
