// The authored state machines: validation, and two fighters through a combo
// chain, a shot chain and a guarded hit, with every exit before the next enter.
#include <algorithm>

#include "engine/animation/AnimatorValidator.h"

#include "tests/game/fight/fighter/FighterFixture.h"

namespace {

// Both fighters write to one shared hook log, and the tests read order from it. An entry starts
// with the side, P or N, followed by + for entering a state, - for leaving it or ! for a skill
// going off, so "P-Attack" before "P+Attack1" proves the old exit ran first.
class StateMachineTest : public FighterFixture {
protected:
    // Index of the first entry equal to `what` at or after `from`; -1 when none.
    static int Find(const std::string& what, int from = 0) {
        const auto& log = HookLog();
        for (int i = from; i < static_cast<int>(log.size()); ++i)
            if (log[i] == what) return i;
        return -1;
    }
    // A failed ASSERT here leaves only this helper, not the calling test, so the checks after a
    // call still run and may fail as a consequence of the first failure.
    void HoldUntilState(BaseController* f, const std::string& state, int limit = 120) {
        ASSERT_TRUE(StepUntil([&] { return StateOf(f) == state; }, limit)) << "never reached " << state;
    }
};

TEST_F(StateMachineTest, ControllersAndClipSetValidate) {
    for (auto controller : {FightRegistry::PlayerController(), FightRegistry::NpcController()}) {
        ASSERT_TRUE(controller);
        // The controller is checked alone first and then with a clip set, so a failure here lies
        // in the controller itself and not in its clips. Comparing with an empty list makes the
        // test print each validation message.
        EXPECT_EQ(FightRegistry::Validate(*controller, nullptr), std::vector<std::string>{}) << controller->name;
        auto clips = FightRegistry::ClipSetOf("Goki");
        ASSERT_TRUE(clips);
        EXPECT_EQ(FightRegistry::Validate(*controller, clips.get()), std::vector<std::string>{}) << controller->name;
        // The fighter code sets these by id: a missing one would be ignored.
        for (std::string_view name : kFighterParamNames)
            EXPECT_GE(controller->FindParameter(name), 0) << controller->name << ": " << name;
        // "Defense" must not start at 0 (that would ask for the guard).
        const auto& p = controller->parameters[static_cast<size_t>(controller->FindParameter("Defense"))];
        EXPECT_EQ(p.defaultInt, 2);
    }
    // The player's "Shoot" is a trigger, the computer's a bool.
    auto pc = FightRegistry::PlayerController();
    auto nc = FightRegistry::NpcController();
    EXPECT_EQ(pc->parameters[static_cast<size_t>(pc->FindParameter("Shoot"))].type, engine::AnimatorParameterType::Trigger);
    EXPECT_EQ(nc->parameters[static_cast<size_t>(nc->FindParameter("Shoot"))].type, engine::AnimatorParameterType::Bool);
}

TEST_F(StateMachineTest, PlayerComboChainExitsBeforeEachEnter) {
    MakePair(-1, 2);
    player->SetBool("CanCombo", true);  // the attack button
    Frames(1);
    ASSERT_EQ(StateOf(player), "Attack1");
    EXPECT_FALSE(player->GetBool("CanCombo"));
    EXPECT_TRUE(player->isLockMove);
    for (int hit = 2; hit <= 5; ++hit) {
        // The next press comes while the current hit is still playing. Entering a hit clears
        // "CanCombo", so one press carries the chain one hit further and the loop has to press
        // again for each.
        Frames(3);
        player->SetBool("CanCombo", true);
        HoldUntilState(player, "Attack" + std::to_string(hit));
        EXPECT_FALSE(player->GetBool("CanCombo")) << hit;
        EXPECT_TRUE(player->isLockMove) << "the next hit's entry came after the old exit";
        // State names count from 1, indexCombo and the log from 0: "Attack2" runs with indexCombo
        // 1 and is logged as "P+Attack1".
        EXPECT_EQ(player->indexCombo, hit - 1);
    }
    EXPECT_TRUE(player->isPush) << "the fifth hit pushes";
    HoldUntilState(player, "Idle");
    EXPECT_FALSE(player->isLockMove);
    const std::vector<std::string> expected = {"P+Attack0", "P-Attack", "P+Attack1", "P-Attack", "P+Attack2", "P-Attack",
                                               "P+Attack3", "P-Attack", "P+Attack4", "P-Attack"};
    std::vector<std::string> mine;
    // Finding "P" at position 0 is a prefix test. It drops the computer's entries, which could
    // otherwise fall between the player's.
    for (const auto& e : HookLog())
        if (e.rfind("P", 0) == 0) mine.push_back(e);
    EXPECT_EQ(mine, expected);
}

TEST_F(StateMachineTest, ComputerComboChainsWhileInRangeAndStopsAtTheFifth) {
    MakePair(-1, 1);
    npc->paramForModeNpc.rangeAttack = 5;
    npc->SetBool("CanCombo", true);
    // Reaching the fifth hit comes first, so that the following wait for "Idle" cannot be met
    // before the combo has run.
    ASSERT_TRUE(StepUntil([&] { return StateOf(npc) == "Attack5"; }, 200));
    HoldUntilState(npc, "Idle");
    std::vector<std::string> mine;
    for (const auto& e : HookLog())
        if (e.rfind("N", 0) == 0) mine.push_back(e);
    // Unlike the player's chain, moving from one hit to the next logs no exit here: five entries
    // share the single "N-Attack" at the end. "CanCombo" was also set just once.
    const std::vector<std::string> expected = {"N+Attack0", "N+Attack1", "N+Attack2", "N+Attack3", "N+Attack4", "N-Attack"};
    EXPECT_EQ(mine, expected);
    // Out of range, a hit ends the combo after its sampling time.
    HookLog().clear();
    npc->paramForModeNpc.rangeAttack = 0.5f;
    npc->SetBool("CanCombo", true);
    Frames(40);
    // "N+Attack1" is the second hit, as the log counts from 0. None in the log means the combo
    // stopped after its first hit.
    EXPECT_EQ(std::count(HookLog().begin(), HookLog().end(), "N+Attack1"), 0);
    EXPECT_EQ(StateOf(npc), "Idle");
}

TEST_F(StateMachineTest, PlayerShotChainAlternatesAndFiresEachShot) {
    MakePair(-2, 2);
    // A fresh shot: the trigger with index 3.
    player->isUsingSkill = true;
    player->SetBool("Shoot", true);
    player->SetInt("IndexShoot", 3);
    Frames(1);
    ASSERT_EQ(StateOf(player), "Shoot3");
    EXPECT_EQ(player->indexShoot, 3);
    EXPECT_TRUE(player->isCanNextShoot);
    // The chain: what the shot button does while the chain window is open.
    auto chain = [&] {
        ASSERT_TRUE(player->isUsingSkill && player->isCanNextShoot);
        // Closing the window by hand is what gives the later check its meaning: isCanNextShoot can
        // only be true again if the next shot's entry reopened it.
        player->isCanNextShoot = false;
        // Any index but 1 leads to 1, so the opening shot 3 is followed by 1, and 1 by 2.
        player->indexShoot = player->indexShoot == 1 ? 2 : 1;
        player->SetInt("IndexShoot", player->indexShoot);
    };
    Frames(3);
    chain();
    HoldUntilState(player, "Shoot1");
    EXPECT_EQ(player->indexShoot, 1);
    EXPECT_TRUE(player->isCanNextShoot) << "the new shot's entry came after the old exit";
    Frames(3);
    chain();
    HoldUntilState(player, "Shoot2");
    EXPECT_EQ(player->indexShoot, 2);
    HoldUntilState(player, "Idle");
    EXPECT_EQ(player->indexShoot, 1) << "left with the window open: 2 turns into 1";
    EXPECT_FALSE(player->isUsingSkill);
    // One for each of Shoot3, Shoot1 and Shoot2, matching the three "P!Skill1" entries below.
    EXPECT_EQ(player->shots, 3);
    const std::vector<std::string> expected = {"P+Shoot3", "P!Skill1", "P-Shoot", "P+Shoot1", "P!Skill1",
                                               "P-Shoot", "P+Shoot2", "P!Skill1", "P-Shoot"};
    std::vector<std::string> mine;
    for (const auto& e : HookLog())
        if (e.rfind("P", 0) == 0) mine.push_back(e);
    EXPECT_EQ(mine, expected);
}

TEST_F(StateMachineTest, ComputerShotChainOnTheBool) {
    MakePair(-2, 2);
    npc->SetBool("Shoot", true);
    npc->SetInt("IndexShoot", 0);
    Frames(1);
    ASSERT_EQ(StateOf(npc), "Shoot0");
    EXPECT_FALSE(npc->GetBool("Shoot")) << "the shot state clears the bool";
    // Set again during the first shot, the bool asks for a second one. The entry into "Shoot0" has
    // already used up the first request.
    npc->SetBool("Shoot", true);
    npc->SetInt("IndexShoot", 1);
    HoldUntilState(npc, "Shoot1");
    HoldUntilState(npc, "Idle");
    std::vector<std::string> mine;
    for (const auto& e : HookLog())
        if (e.rfind("N", 0) == 0) mine.push_back(e);
    // The computer's shot state always starts shot index 0.
    const std::vector<std::string> expected = {"N+Shoot0", "N!Skill1", "N-Shoot", "N+Shoot0", "N!Skill1", "N-Shoot"};
    EXPECT_EQ(mine, expected);
    // "IndexShoot" 1 chose the animator state "Shoot1", yet the fighter's own indexShoot stays 0,
    // unlike the player's, which follows the state.
    EXPECT_EQ(npc->indexShoot, 0);
}

TEST_F(StateMachineTest, GuardedHitAndAHitThroughAnUnreadyGuard) {
    MakePair(-2, 2);
    // Guard held: "Defense" 0 every frame while the button is down.
    for (int i = 0; i < 10; ++i) {
        if (!player->isDefending && !player->isUsingSkill) player->SetInt("Defense", 0);
        Frames(1);
    }
    ASSERT_EQ(StateOf(player), "Defense");
    ASSERT_TRUE(player->isDefending);
    float health = player->currentHealth;
    npc->indexCombo = 0;
    player->GetHit(100, true, false, false, false, 0, true);
    Frames(2);
    // A ready guard lets a twentieth through: of 100 damage, 5 is taken.
    EXPECT_FLOAT_EQ(player->currentHealth, health - 5);
    EXPECT_EQ(StateOf(player), "Defense") << "a guarded hit causes no reaction";

    // Released, then raised again and hit before the 0.06 s are over.
    player->SetInt("Defense", 2);
    Frames(1);
    ASSERT_EQ(StateOf(player), "Idle");
    // Letting go of the guard has just logged a "P-Defense". If it stayed, Find would return that
    // older exit and the order check below would pass whatever the hit did.
    HookLog().clear();
    player->SetInt("Defense", 0);
    Frames(1);
    ASSERT_EQ(StateOf(player), "Defense");
    // The animator is in "Defense" already, but isDefending is still false. The hit must land in
    // this gap to count as unguarded.
    ASSERT_FALSE(player->isDefending);
    player->GetHit(100, true, false, false, false, 0, true);
    Frames(1);
    EXPECT_EQ(StateOf(player).rfind("Hit", 0), 0u);
    const int exitGuard = Find("P-Defense");
    const int enterHit = Find("P+Hit");
    // Find gives -1 for a missing entry, which would pass the less-than check below, so both
    // indexes are checked first.
    ASSERT_GE(exitGuard, 0);
    ASSERT_GE(enterHit, 0);
    EXPECT_LT(exitGuard, enterHit);
    EXPECT_TRUE(player->isFreezeeControll) << "the guard's exit did not unfreeze the hit fighter";
    EXPECT_EQ(player->GetInt("Hit"), 5);
    EXPECT_EQ(player->GetInt("Defense"), 2) << "the hit leaves the guard";
    HoldUntilState(player, "Idle", 120);
    EXPECT_FALSE(player->isFreezeeControll);
    EXPECT_EQ(npc->currentNpcState, NPCState::None);
}

TEST_F(StateMachineTest, HitDuringAHitReentersWithTheNewLockTime) {
    MakePair(-2, 2);
    npc->GetHit(10, false, false, true, false, 0.3f, false);
    Frames(1);
    ASSERT_EQ(StateOf(npc).rfind("Hit", 0), 0u);
    Frames(6);
    // With the log emptied, the exact indexes 0 and 1 below show that the exit and the new entry
    // come first, in that order.
    HookLog().clear();
    npc->GetHit(10, false, false, true, false, 1.0f, false);
    Frames(1);
    EXPECT_EQ(Find("N-Hit"), 0);
    EXPECT_EQ(Find("N+Hit"), 1);
    EXPECT_TRUE(npc->isFreezeeControll) << "the old visit's exit does nothing while a new hit is pending";
    const double at = engine::Time::timeAsDouble();
    HoldUntilState(npc, "Idle", 200);
    // The first hit's lock was 0.3 s. Staying for about 1.0 s shows that the second hit's time
    // replaced it; the tolerance covers the frame already run and the frame steps.
    EXPECT_NEAR(engine::Time::timeAsDouble() - at, 1.0, 0.05);
}

TEST_F(StateMachineTest, StaleSkill2DoesNotCutTheNextReleaseShort) {
    MakePair(-2, 2);
    player->SetInt("Skill2", 2);  // left over from an earlier move
    player->isUsingSkill = true;
    player->SetInt("Ultimate", 1);
    Frames(1);
    ASSERT_EQ(StateOf(player), "InitUltimate");
    player->SetInt("Ultimate", 2);  // what the charge wait sets
    Frames(1);
    ASSERT_EQ(StateOf(player), "Ultimate");
    // The release must start with "Skill2" back at 0, since a leftover 2 would end it at once. The
    // ten frames that follow confirm that it keeps running.
    EXPECT_EQ(player->GetInt("Skill2"), 0);
    Frames(10);
    EXPECT_EQ(StateOf(player), "Ultimate");
    // The clip's EnterSkill2 (0.8 s after 0.4 s in this fighter's clips) ends it early.
    ASSERT_TRUE(StepUntil([&] { return StateOf(player) == "Idle"; }, 120));
    EXPECT_FALSE(player->isUsingSkill);
    EXPECT_FALSE(player->isFreezeeControll);
}

TEST_F(StateMachineTest, LateChargeEndOutsideTheChargeStateStartsNoRelease) {
    MakePair(-2, 2);
    npc->SetInt("Ultimate", 2);  // a charge wait that ran out after a hit broke the charge
    // In the test above the same value 2 starts the release, but from "InitUltimate". From "Idle"
    // it must lead nowhere.
    Frames(5);
    EXPECT_EQ(StateOf(npc), "Idle");
}

TEST_F(StateMachineTest, ComputerReleaseWaitsWhileAHitFrozeItDuringTheStart) {
    player = MakeFighter<TestPlayer>("Player", true, CharacterName::Goki, {-2, -3, 0});
    npc = MakeFighter<TestNpc>("Npc", false, CharacterName::Goki, {2, -3, 0});
    player->SetTargetTranform(&npc->gameObject(), false);
    npc->SetTargetTranform(&player->gameObject(), false);
    // No frame has run since the targets were set, so these two checks see the state that
    // SetTargetTranform itself leaves behind.
    EXPECT_FALSE(player->isFreezeeControll) << "the player is released at once";
    EXPECT_TRUE(npc->isFreezeeControll);
    Frames(6);
    // The 1.0 s lock outlasts the 0.3 s start wait, so the wait runs out in the middle of the hit
    // reaction and must not free the fighter.
    npc->GetHit(10, false, false, true, false, 1.0f, false);
    Frames(20);  // past 0.3 s
    EXPECT_TRUE(npc->isFreezeeControll) << "still in its hit reaction";
    // Waiting on isHitting and not on the freeze flag lets the last check show that the freeze is
    // gone once the hit is over.
    ASSERT_TRUE(StepUntil([&] { return !npc->isHitting; }, 120));
    EXPECT_FALSE(npc->isFreezeeControll);
}

}  // namespace
