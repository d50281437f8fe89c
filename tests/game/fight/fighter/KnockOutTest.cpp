// The knock-out: the fall, the slow-motion ramp, the camera to the winner and
// the result hand-off.
#include "FighterFixture.h"

namespace {

class KnockOutTest : public FighterFixture {
protected:
    // Needs a pair first. One point of health against a hit of 10 makes the blow fatal whatever
    // the exact damage formula leaves of it. A failed ASSERT leaves only this helper, and the test
    // itself goes on.
    void KnockOutComputer() {
        npc->currentHealth = 1;
        npc->GetHit(10, false, false, false, false, 0, false);
        ASSERT_TRUE(npc->isDead);
    }
};

TEST_F(KnockOutTest, FallThenDeathThenSlowMotionRampOf94Frames) {
    MakePair();
    KnockOutComputer();
    Frames(1);
    EXPECT_EQ(StateOf(npc), "PrepareDead");
    EXPECT_EQ(npc->GetInt("Dead"), 10);
    EXPECT_TRUE(npc->rb->isDynamic());
    EXPECT_GT(npc->BodyVelocity().y, 0) << "thrown up";
    // The player stands at x = -2 and the computer at x = 2, so away is the positive direction.
    EXPECT_GT(npc->BodyVelocity().x, 0) << "and away from the player";
    EXPECT_TRUE(manager->objLockController->activeSelf());

    ASSERT_TRUE(StepUntil([&] { return StateOf(npc) == "Dead"; }, 300));
    EXPECT_EQ(npc->GetInt("Dead"), 2);
    // The first step of the ramp has already been taken in the frame that enters Dead, so the
    // count below starts at 1.
    EXPECT_NEAR(engine::Time::timeScale(), 0.2f + 1.0f / 60.0f, 1e-5f);
    int ramp = 1;
    // The cap of 200 makes a time scale that is never released fail the test instead of hanging
    // it.
    while (TimeScaleOwner::Holds(TimeScaleWriter::KnockOut) && ramp < 200) {
        Frames(1);
        if (TimeScaleOwner::Holds(TimeScaleWriter::KnockOut)) ++ramp;
    }
    // A constant 1/60 per frame would cover the 0.8 up to full speed in 48 frames; the 94 pins a
    // slower climb. The frame that releases the scale is not counted.
    EXPECT_EQ(ramp, 94);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(KnockOutTest, FighterInTheAirDiesOnlyAtTheBottom) {
    // The computer starts 6 units above the floor at y = -3.
    MakePairAt({-2, -3, 0}, {2, 3, 0});
    KnockOutComputer();
    Frames(1);
    EXPECT_EQ(StateOf(npc), "PrepareDead");
    bool sawHigh = false;
    while (StateOf(npc) == "PrepareDead" && engine::Time::frameCount() < 2000) {
        // Shows that the fall was really watched from above the floor, not skipped.
        if (npc->transform().position().y > -3) sawHigh = true;
        Frames(1);
    }
    EXPECT_TRUE(sawHigh);
    EXPECT_EQ(StateOf(npc), "Dead");
    EXPECT_LE(npc->transform().position().y, -3 + 0.2f);
    // It rests there while dead.
    Frames(120);
    EXPECT_NEAR(npc->transform().position().y, -3, 0.05f);
}

TEST_F(KnockOutTest, ResultHandOffComesTwoSecondsAfterTheCameraMove) {
    std::vector<std::string> results;
    // The sink sees every trace line and keeps only the hand-off events.
    engine::Trace::OpenSink([&](std::string_view l) {
        if (l.find("\"ev\":\"fight_result_handoff\"") != std::string_view::npos) results.emplace_back(l);
    });
    MakePair();
    KnockOutComputer();
    ASSERT_TRUE(StepUntil([&] { return StateOf(npc) == "Dead"; }, 300));
    // Measured on the game clock, because the slow motion stretches the same span over more
    // frames. The tolerance of 0.05 s is three frames at full speed.
    const double deadAt = engine::Time::timeAsDouble();
    // timeDead of this fighter's clip set is 1.2 s of game clock.
    ASSERT_TRUE(StepUntil([&] { return npc->rb->constraints() == engine::RigidbodyConstraints2D::FreezePositionX; }, 600));
    EXPECT_NEAR(engine::Time::timeAsDouble() - deadAt, 1.2, 0.05);
    EXPECT_TRUE(results.empty());
    // The change of the body's constraints serves as the visible mark of the moment the camera
    // moves.
    const double cameraAt = engine::Time::timeAsDouble();
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }, 600));
    EXPECT_NEAR(engine::Time::timeAsDouble() - cameraAt, 2.0, 0.05);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0].find("\"result\":\"win\""), std::string::npos);
    // Over three more seconds, to show that the result is handed off once and not repeated.
    Frames(200);
    EXPECT_EQ(results.size(), 1u);
    // The winner was frozen and posed.
    EXPECT_TRUE(player->isFreezeeControll);
    EXPECT_EQ(StateOf(player), "Win");
}

TEST_F(KnockOutTest, PlayerLossHandsOffALoss) {
    std::vector<std::string> results;
    engine::Trace::OpenSink([&](std::string_view l) {
        if (l.find("\"ev\":\"fight_result_handoff\"") != std::string_view::npos) results.emplace_back(l);
    });
    MakePair();
    player->currentHealth = 1;
    player->GetHit(10, false, false, false, false, 0, false);
    // One long wait for the fall, the pause and the camera together: up to 20 s.
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }, 1200));
    EXPECT_NE(results[0].find("\"result\":\"lose\""), std::string::npos);
}

TEST_F(KnockOutTest, StaleHitReactionDoesNotPullTheFallenFighterOut) {
    MakePair();
    npc->SetInt("Hit", 3);  // a reaction still pending when the fighter dies
    KnockOutComputer();
    ASSERT_TRUE(StepUntil([&] { return StateOf(npc) == "Dead"; }, 300));
    Frames(30);
    EXPECT_EQ(StateOf(npc), "Dead");
}

}  // namespace
