// The transformation: in place (stats swapped) and into a new fighter object.
#include "engine/assets/AssetLoader.h"
#include "engine/core/Templates.h"

#include "FighterFixture.h"

namespace {

// Shared ground for both kinds of transformation. A test picks the kind with SetKind before it
// requests the change, and measures with Real, since the game clock stops while the change runs.
class TransformTest : public FighterFixture {
protected:
    void SetUp() override {
        FighterFixture::SetUp();
        // Must follow the base SetUp, which creates the manager and sets the plain form.
        manager->idPlayer = static_cast<int>(CharacterName::GokiSSJ1);
    }
    void TearDown() override {
        // Registrations are global and would reach the next test. This also runs after tests that
        // never registered the template or removed it themselves.
        engine::Templates::Unregister("Player/16");
        FighterFixture::TearDown();
    }
    // Changes only the entry of the form being changed into; the entry of the plain form stays as
    // it is.
    void SetKind(TranformState kind) {
        for (auto& e : pooling->listElementDataCharacter)
            if (e.name == CharacterName::GokiSSJ1) e.tranformState = kind;
    }
    // Real seconds since the start of the run.
    double Real() const { return rt->time().unscaledTime; }
};

TEST_F(TransformTest, InPlaceKeepsTheShareOfHealthAndPushesANearOpponent) {
    SetKind(TranformState::TranformAwaken);
    MakePair(-2, 2);
    player->currentHealth = 400;  // 40 % of 1000
    player->SetInt("TranformMode", 1);
    Frames(1);
    ASSERT_EQ(StateOf(player), "TranformMode");
    // Taken one frame after the request, when the state has been entered, so the times below allow
    // a tolerance of about two frames.
    const double start = Real();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(player->canNotTakeDmg);
    EXPECT_TRUE(npc->isFreezeeControll);
    EXPECT_TRUE(player->animator->updateMode() == engine::AnimatorUpdateMode::UnscaledTime);

    // The clip runs on real time while the fight stands still.
    ASSERT_TRUE(StepUntil([&] { return player->isTransformMode; }, 200));
    EXPECT_LT(Real() - start, 2.3);
    EXPECT_FLOAT_EQ(player->maxHealth, 1500);
    // The share is kept, not the amount: 400 / 1000 = 0.4, and 0.4 * 1500 = 600.
    EXPECT_FLOAT_EQ(player->currentHealth, 600);
    EXPECT_FLOAT_EQ(player->currentMana, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    ASSERT_TRUE(StepUntil([&] { return player->GetInt("TranformMode") == 2; }, 200));
    EXPECT_NEAR(Real() - start, 2.3, 0.03);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(player->isFreezeeControll);
    // The opponent at 4 units was pushed with a lock of (8 - 4) / 5.
    EXPECT_TRUE(npc->isKnockPush);
    EXPECT_NEAR(npc->TimeLoopHit(), 0.8f, 1e-4f);
    // The protection outlasts the time stop by 0.2 s: the fight resumes at 2.3 s, and the fighter
    // can be hurt again from 2.5 s.
    EXPECT_TRUE(player->canNotTakeDmg);
    ASSERT_TRUE(StepUntil([&] { return !player->canNotTakeDmg; }, 60));
    EXPECT_NEAR(Real() - start, 2.5, 0.03);
    Frames(1);
    EXPECT_EQ(StateOf(player), "Idle");
}

// The fighters stand 8 units apart, where the lock formula of the near case gives (8 - 8) / 5 = 0.
// Without a push to take over, the opponent stays frozen after the fight resumes, until 2.5 s.
TEST_F(TransformTest, FarOpponentIsNotPushedAndIsFreedAtTwoAndAHalfSeconds) {
    SetKind(TranformState::TranformAwaken);
    MakePair(-4, 4);
    player->SetInt("TranformMode", 1);
    Frames(1);
    const double start = Real();
    ASSERT_TRUE(StepUntil([&] { return player->GetInt("TranformMode") == 2; }, 200));
    EXPECT_FALSE(npc->isKnockPush);
    EXPECT_TRUE(npc->isFreezeeControll);
    ASSERT_TRUE(StepUntil([&] { return !npc->isFreezeeControll; }, 60));
    EXPECT_NEAR(Real() - start, 2.5, 0.03);
}

TEST_F(TransformTest, FormChangeRunsEvenWhenTheClipNeverFiresIt) {
    SetKind(TranformState::TranformAwaken);
    MakePair(-2, 2);
    player->SetInt("TranformMode", 1);
    Frames(1);
    // Switched off after the state has been entered, so the form change and the return of the time
    // scale have to come from somewhere other than the clip's events.
    player->SetAnimatorEnabled(false);  // no clip events from here on
    Frames(150);                        // 2.5 s
    EXPECT_TRUE(player->isTransformMode);
    EXPECT_FLOAT_EQ(player->maxHealth, 1500);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

class NewFormTest : public TransformTest {
protected:
    void SetUp() override {
        TransformTest::SetUp();
        SetKind(TranformState::TranformNewMode);
        // The factory places the fighter at the origin, away from both fighters of the pair, so a
        // matching position later proves that it was taken over from the old object.
        engine::Templates::Register("Player/16", []() -> engine::GameObject* {
            return &BuildFighter<TestPlayer>("Player16", true, CharacterName::GokiSSJ1, {0, 0, 0})->gameObject();
        });
    }
};

TEST_F(NewFormTest, NewObjectTakesOverPlaceFacingTargetsAndHealthShare) {
    MakePair(-2, 2);
    // Gives the camera one target to hand over; the count is checked once the old object is gone.
    cameraController->AddCameraTarget(&player->gameObject(), 1, 1);
    player->currentHealth = 400;
    // A weak reference, because the old object is destroyed during the test and `player` is then
    // stale.
    engine::Weak<PlayerController> old = static_cast<PlayerController*>(player);
    player->SetInt("TranformMode", 1);
    Frames(1);
    // The reference is tested before it is used, as the old object could vanish in any of these
    // frames.
    ASSERT_TRUE(StepUntil([&] { return old && old->playerNew; }, 200));
    PlayerController* fresh = old->playerNew.Get();
    EXPECT_TRUE(fresh->gameObject().activeSelf());
    EXPECT_TRUE(fresh->isTransformMode);
    EXPECT_TRUE(fresh->canNotTakeDmg);
    EXPECT_TRUE(fresh->isFreezeeControll);
    EXPECT_EQ(fresh->isRight, old->isRight);
    EXPECT_EQ(fresh->transform().position(), old->transform().position());
    EXPECT_FLOAT_EQ(fresh->maxHealth, 1500);
    EXPECT_FLOAT_EQ(fresh->currentHealth, 600);
    EXPECT_EQ(PlayerController::THIS.Get(), fresh);
    // The links are checked in both directions: an opponent still aiming at the old object would
    // lose its target when that object goes.
    EXPECT_EQ(npc->targetBase.Get(), fresh);
    EXPECT_EQ(fresh->targetBase.Get(), static_cast<BaseController*>(npc));
    EXPECT_EQ(manager->objPlayer.Get(), &fresh->gameObject());

    // Further frames run from here on, so the new fighter is also held weakly instead of through
    // the raw pointer.
    engine::Weak<PlayerController> freshRef = fresh;
    ASSERT_TRUE(StepUntil([&] { return !old; }, 200));
    ASSERT_TRUE(freshRef);
    EXPECT_EQ(cameraController->targetCount(), 1) << "the new form follows; the old one's target is gone";
    EXPECT_FALSE(freshRef->isFreezeeControll);
    EXPECT_TRUE(freshRef->canNotTakeDmg);
    ASSERT_TRUE(StepUntil([&] { return !freshRef->canNotTakeDmg; }, 60));
    // The fight goes on with the new form.
    freshRef->GetHit(100, false, false, false, false, 0, false);
    // 600 carried over, less the hit of 100: the new form takes damage as a normal fighter.
    EXPECT_FLOAT_EQ(freshRef->currentHealth, 500);
}

// A preloaded template gives the new form at the form change itself, within
// the transformation's frame; the hand-over is the same.
TEST_F(NewFormTest, APreloadedNewFormIsMadeAtOnce) {
    // Requested before the pair exists, with two frames for the load to complete, so the template
    // is ready when the form changes.
    engine::AssetLoader::Get().LoadTemplateAsync("Player/16");
    Frames(2);
    MakePair(-2, 2);
    player->currentHealth = 400;
    engine::Weak<PlayerController> old = static_cast<PlayerController*>(player);
    player->SetInt("TranformMode", 1);
    Frames(1);
    ASSERT_TRUE(StepUntil([&] { return old && old->playerNew; }, 200));
    PlayerController* fresh = old->playerNew.Get();
    EXPECT_EQ(PlayerController::THIS.Get(), fresh);
    EXPECT_FLOAT_EQ(fresh->currentHealth, 600);
    engine::Weak<PlayerController> freshRef = fresh;
    ASSERT_TRUE(StepUntil([&] { return !old; }, 200));
    ASSERT_TRUE(freshRef);
    EXPECT_TRUE(freshRef->gameObject().activeSelf());
    EXPECT_EQ(npc->targetBase.Get(), freshRef.Get());
    // The new form is still held when the old object goes, and gets its control back shortly
    // after.
    ASSERT_TRUE(StepUntil([&] { return !freshRef->isFreezeeControll; }, 60));
}

TEST_F(NewFormTest, OldObjectStaysUntilALateNewObjectExists) {
    engine::AssetLoader::Get().SetLatencyFrames(200);  // about 3.3 s
    MakePair(-2, 2);
    engine::Weak<PlayerController> old = static_cast<PlayerController*>(player);
    player->SetInt("TranformMode", 1);
    // With the frames before it this is about 2.7 s, when the transformation would normally be
    // over, yet the load still has frames to go. The old fighter must remain, or the fight would
    // have no player.
    Frames(160);  // past 2.5 s
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->playerNew);
    // Even if the load starts only at 2.3 s, or 138 frames, its 200 frames end near frame 338,
    // within the 361 allowed in all.
    ASSERT_TRUE(StepUntil([&] { return !old; }, 200));
    ASSERT_TRUE(PlayerController::THIS);
    EXPECT_EQ(PlayerController::THIS->characterName, CharacterName::GokiSSJ1);
}

TEST_F(NewFormTest, MissingTemplateLeavesTheOldFighterInTheFight) {
    // Takes back what SetUp registered, so that the load finds no template.
    engine::Templates::Unregister("Player/16");
    MakePair(-2, 2);
    engine::Weak<PlayerController> old = static_cast<PlayerController*>(player);
    player->SetInt("TranformMode", 1);
    // About 3.3 s, well past the usual end at 2.5 s. By then the failed change must have given
    // back everything it took: damage, control and the time scale.
    Frames(200);
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->canNotTakeDmg);
    EXPECT_FALSE(old->isFreezeeControll);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
