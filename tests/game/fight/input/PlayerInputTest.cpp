// The player's buttons and their mana checks, the shot chain, the guard and
// charge buttons, the tutorial-flag rules and the pre-fight boosts.
#include "tests/game/fight/manager/FightFixture.h"

#include "engine/animation/Animator.h"
#include "game/fight/hud/PlayerUIInfor.h"

namespace {

// Presses the fight's buttons in a running fight and checks mana, animator parameters, skill state
// and notices. A press that costs mana is compared with the cost: enough mana is taken and the
// skill starts, too little leaves everything as it was and shows the notice. Further tests cover
// holding buttons, hidden or paused buttons, and what the tutorial flag and the boosts change at
// the start of a fight. Those settings have to be made before the fight starts, because the
// fighter gets its maxima then.
class PlayerInputTest : public FightFixture {
protected:
    int Notices() const { return TraceCount("not_enough_mana"); }
    const CharacterGeneralData& Tuning() const { return pooling->dataCharacter.dataGeneral; }
    // Points into the pooled data itself, so a test can change a fighter's record through it. Null
    // when no record has this id.
    CharacterPrivateData* Record(int id) {
        for (auto& r : pooling->dataCharacter.listDataPrivate)
            if (static_cast<int>(r.name) == id) return &r;
        return nullptr;
    }
};

// ---- Every button's mana check: the cost itself passes and leaves 0 ---------------

struct ManaCase {
    const char* button;
    // A function and not a number, because the parameter list is built before any fixture exists;
    // the tuning can only be read inside the test.
    float (*cost)(const CharacterGeneralData&, float maxPower);
    // True gives the fighter exactly the cost, false a hundredth less.
    bool enough;
};

class ButtonManaTest : public PlayerInputTest, public ::testing::WithParamInterface<ManaCase> {};

TEST_P(ButtonManaTest, CostEqualToManaPassesAndLeavesZero) {
    const ManaCase& c = GetParam();
    // Fighter 18 can transform, so its transform button shows.
    engine::Templates::Register("Player/18", [] { return MakeFighter<PlayerController>(true, 18); });
    StartFight(FightMode::VersusMode, 18);
    // Waits for the opponent's release too, since a press before the fight is open would prove
    // nothing about mana.
    ASSERT_TRUE(StepUntil([&] { return Player() && Npc() && !Npc()->isFreezeeControll; }, 400));
    PlayerController* p = Player();
    const float cost = c.cost(Tuning(), p->MaxPower);
    // For a cost of 20, a mana of 20 must pass and 19.99 must fail, which pins the comparison to
    // "at least".
    const float mana = c.enough ? cost : cost - 0.01f;
    p->currentMana = mana;
    const int notices = Notices();
    Press(c.button);
    if (c.enough) {
        // Exact equality is right here: a float minus itself is exactly 0.
        EXPECT_EQ(p->currentMana, 0.0f) << c.button;
        EXPECT_TRUE(p->isUsingSkill) << c.button;
        EXPECT_EQ(Notices(), notices) << c.button;
    } else {
        // A refused press takes nothing, not even part of the cost.
        EXPECT_FLOAT_EQ(p->currentMana, mana) << c.button;
        EXPECT_FALSE(p->isUsingSkill) << c.button;
        EXPECT_EQ(Notices(), notices + 1) << c.button;
        EXPECT_FLOAT_EQ(gm->txtNotEnoughMana->color().a, 1.0f);
    }
}

float ShootCost(const CharacterGeneralData& g, float) { return g.consumerMpShoot; }
float DashCost(const CharacterGeneralData& g, float) { return g.consumerMpDash; }
float UltimateCost(const CharacterGeneralData& g, float) { return g.consumerMpUltimate; }
float AnotherCost(const CharacterGeneralData& g, float) { return g.consumerMpAnotherSkill; }
// The transform has no tuned cost; it takes the whole bar. The maximum is passed to every cost
// function for the sake of this one.
float TranformCost(const CharacterGeneralData&, float maxPower) { return maxPower; }

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonManaTest,
                         ::testing::Values(ManaCase{"Shoot", ShootCost, true}, ManaCase{"Shoot", ShootCost, false},
                                           ManaCase{"Dash", DashCost, true}, ManaCase{"Dash", DashCost, false},
                                           ManaCase{"Ultimate", UltimateCost, true},
                                           ManaCase{"Ultimate", UltimateCost, false},
                                           ManaCase{"AnotherSkill", AnotherCost, true},
                                           ManaCase{"AnotherSkill", AnotherCost, false},
                                           ManaCase{"TranformMode", TranformCost, true},
                                           ManaCase{"TranformMode", TranformCost, false}));

// ---- Requests ---------------------------------------------------------------------------

TEST_F(PlayerInputTest, ShotChainTakesTwoShotsOfThreeQuickPresses) {
    StartAndRelease(FightMode::VersusMode);
    PlayerController* p = Player();
    p->currentMana = 100;
    Press("Shoot");  // a fresh shot: "IndexShoot" 3 after a shot that was not 1
    EXPECT_EQ(p->GetInt("IndexShoot"), 3);
    // The first shot opens the window for a chained one, and the second shot closes it.
    EXPECT_TRUE(p->isCanNextShoot);
    Frames(1);
    Press("Shoot");  // chained
    EXPECT_EQ(p->indexShoot, 1);
    EXPECT_EQ(p->GetInt("IndexShoot"), 1);
    EXPECT_FALSE(p->isCanNextShoot);
    Frames(1);
    Press("Shoot");  // the window is closed: nothing, and no mana
    // Three presses but only two costs: the third is dropped without charge.
    EXPECT_FLOAT_EQ(p->currentMana, 100 - 2 * Tuning().consumerMpShoot);
    EXPECT_EQ(p->indexShoot, 1);
}

TEST_F(PlayerInputTest, ComboGuardAndChargeButtons) {
    StartAndRelease(FightMode::VersusMode);
    PlayerController* p = Player();
    const float mana = p->currentMana;

    Press("Att");
    // The combo attack is free, and leaving Idle shows that it did start.
    EXPECT_FLOAT_EQ(p->currentMana, mana);
    EXPECT_NE(p->animator->currentStateName(), "Idle");
    // Gives the attack time to finish, so that isUsingSkill below speaks for the guard alone.
    Seconds(1.5f);

    // Holding the guard asks for it every frame; letting go always sets 2.
    engine::Input::SetButton("Defense", true);
    Frames(3);
    EXPECT_EQ(p->GetInt("Defense"), 1);
    EXPECT_TRUE(p->isUsingSkill);
    engine::Input::SetButton("Defense", false);
    Frames(1);
    EXPECT_EQ(p->GetInt("Defense"), 2);
    // The guard's end takes a few frames after the release before the skill state clears.
    Frames(2);
    EXPECT_FALSE(p->isUsingSkill);

    // The charge: held below the maximum it charges at speedPowerUp a second.
    engine::Input::SetButton("PowerUp", true);
    Frames(1);
    EXPECT_TRUE(p->isPowerUp);
    Seconds(1);
    // The tolerance is what a thirtieth of a second charges, which absorbs a frame more or less at
    // either end.
    EXPECT_NEAR(p->currentMana, mana + Tuning().speedPowerUp, Tuning().speedPowerUp / 30);
    engine::Input::SetButton("PowerUp", false);
    Frames(1);
    EXPECT_FALSE(p->isPowerUp);
    EXPECT_FALSE(p->GetBool("PowerUp"));

    // At full mana the charge is not started, and no notice shows.
    p->currentMana = p->MaxPower;
    const int notices = Notices();
    engine::Input::SetButton("PowerUp", true);
    Frames(2);
    engine::Input::SetButton("PowerUp", false);
    EXPECT_FALSE(p->isPowerUp);
    EXPECT_EQ(Notices(), notices);
}

TEST_F(PlayerInputTest, AHiddenTransformButtonCannotBePressed) {
    StartAndRelease(FightMode::VersusMode);  // fighter 15 cannot transform
    ASSERT_FALSE(gm->playerUIInfor->objChangeTranformButton->activeSelf());
    // Full mana rules out the cost as the reason why nothing happens.
    Player()->currentMana = Player()->MaxPower;
    Press("TranformMode");
    EXPECT_FLOAT_EQ(Player()->currentMana, Player()->MaxPower);
    EXPECT_EQ(Player()->GetInt("TranformMode"), 0);
}

TEST_F(PlayerInputTest, ButtonsUnderThePausePopupDoNothing) {
    StartAndRelease(FightMode::VersusMode);
    Player()->currentMana = 100;
    // Sets the pause scale directly, without the popup, so it is the frozen time that blocks the
    // button and not a panel in front of it.
    TimeScaleOwner::Set(TimeScaleWriter::Pause, 0);
    Press("Shoot");
    EXPECT_FLOAT_EQ(Player()->currentMana, 100);
    TimeScaleOwner::Release(TimeScaleWriter::Pause);
    Frames(1);
    Press("Shoot");
    // One cost only: the press made during the pause was not kept for later.
    EXPECT_FLOAT_EQ(Player()->currentMana, 100 - Tuning().consumerMpShoot);
}

// ---- The tutorial flag ----------------------------------------------------------------------

TEST_F(PlayerInputTest, BeforeTheTutorialManaIs400AndChargesThreeTimesAsFast) {
    // 600 differs from the 400 that applies before the tutorial, so the test can tell which of the
    // two was used.
    Record(kPlayer)->maxPower = 600;
    for (bool completed : {true, false}) {
        SCOPED_TRACE(completed);
        if (!completed) {
            TearDown();
            SetUp();
            Record(kPlayer)->maxPower = 600;
            // Has to come after SetUp and before the fight starts, so that the fighter is created
            // without the flag.
            engine::Prefs::DeleteKey("Tutorial");
        }
        StartAndRelease(FightMode::VersusMode);
        PlayerController* p = Player();
        const float maxPower = completed ? 600 : 400;
        EXPECT_FLOAT_EQ(p->MaxPower, maxPower);
        // A fight starts with half the bar: 300 of 600, or 200 of 400.
        EXPECT_FLOAT_EQ(p->currentMana, maxPower * 0.5f);
        engine::Input::SetButton("PowerUp", true);
        Frames(1);
        // Read after one frame of holding, so that the start of the charge does not count in the
        // measured half second.
        const float start = p->currentMana;
        Seconds(0.5f);
        engine::Input::SetButton("PowerUp", false);
        Frames(1);
        // The faster charge applies only while the tutorial is open.
        const float rate = Tuning().speedPowerUp * (completed ? 1 : 3);
        EXPECT_NEAR(p->currentMana - start, rate * 0.5f, rate / 30);
    }
}

// ---- Pre-fight boosts -----------------------------------------------------------------------

struct BoostCase {
    FightMode mode;
    bool applies;
};

class BoostModeTest : public PlayerInputTest, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(BoostModeTest, BoostsActInStoryAndVersusOnly) {
    // Set before the fight starts, because the fighter takes the boosts over at its start.
    boost->isBoostAtk = boost->isBoostHp = boost->isBoostMp = true;
    StartAndRelease(GetParam().mode);
    const CharacterPrivateData* record = Record(kPlayer);
    PlayerController* p = Player();
    if (GetParam().applies) {
        // The attack boost adds a tenth to the damage factor, and the health boost 30 percent to
        // the maximum.
        EXPECT_FLOAT_EQ(p->inCreasedmgAtk, 1.1f);
        EXPECT_FLOAT_EQ(p->maxHealth, record->maxHp * 1.3f);
        EXPECT_FLOAT_EQ(p->currentHealth, record->maxHp * 1.3f);
        // The mana boost fills the bar at the start, where a fight otherwise begins at half.
        EXPECT_FLOAT_EQ(p->currentMana, p->MaxPower);
        // The revive restores half of the record's health, not of the boosted one.
        p->GetHit(1e6f, false, false, false, false, 0, false);
        // With a record of 1000 health the boosted maximum is 1300, yet a revive at 0.5 gives 500,
        // not 650.
        p->RegenPercentHp(0.5f);
        EXPECT_FLOAT_EQ(p->currentHealth, record->maxHp * 0.5f);
    } else {
        // The flags are still set in these modes but must have no effect.
        EXPECT_FLOAT_EQ(p->inCreasedmgAtk, 1.0f);
        EXPECT_FLOAT_EQ(p->maxHealth, record->maxHp);
        EXPECT_FLOAT_EQ(p->currentMana, p->MaxPower * 0.5f);
    }
    // The bars take the fighter's maxima.
    EXPECT_FLOAT_EQ(gm->playerUIInfor->maxMp, p->MaxPower);
}

// Two modes where the boosts act and two where they must not.
INSTANTIATE_TEST_SUITE_P(Modes, BoostModeTest,
                         ::testing::Values(BoostCase{FightMode::StoryMode, true}, BoostCase{FightMode::VersusMode, true},
                                           BoostCase{FightMode::Tourament, false},
                                           BoostCase{FightMode::Training, false}));

}  // namespace
