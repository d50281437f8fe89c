// The computer's decision engine on a fighter of the authored state machine:
// danger sensing by name and layer, the situation's table, what the decision
// step accepts, the moves, thinking, guard and shot chaining, and the set-up
// by fight mode and difficulty.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationEvents.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/fight/manager/FightLayers.h"
#include "game/fight/decision/NpcDecisionEngine.h"
#include "game/core/NpcDecisionTable.h"
#include "tests/game/fight/fighter/FighterFixture.h"

namespace {

using S = NPCState;

// The single entry spans the whole 0 to 100 roll, so a decision on this table has one possible
// outcome and a test can compare nextNpcState with an exact value.
MakeDecision Only(S state) { return MakeDecision{{{state, 100, 0, 100}}}; }

// A set whose idle tables all say `idle` and whose danger tables say Def (shot),
// MoveFarAway (skill) and MoveDodge (combo).
ParamForModeNpc TestSet(S idle, ModeNpc mode = ModeNpc::Medium) {
    // Fields not set below keep their built-in values. A test that depends on one of them, such as
    // percentCanNextShoot, sets it on the returned copy before calling Pair.
    ParamForModeNpc p = NpcDecisionTable::BuiltInDefault();
    p.modeNpc = mode;
    // The list is read by position: 0 to 2 are in range with low, medium and high mana, 3 to 5 the
    // same bands out of range, and 6 to 8 the dangers shot, skill and combo. Reordering it changes
    // which table a situation picks.
    p.decisionData.listMakeDecision = {Only(idle), Only(idle), Only(idle), Only(idle), Only(idle),
                                       Only(idle), Only(S::Def), Only(S::MoveFarAway), Only(S::MoveDodge)};
    // The four distances differ, so a test can tell which limit was applied. The combo distance is
    // halved when a hit box is sensed: 2 here means a box counts within 1.
    p.rangeAttack = 2.5f;
    p.rangeDangerShoot = 3;
    p.rangeDangerSkill = 4;
    p.rangeDangerComboAtk = 2;
    // With a longest time of 1 s, thinking must last from 0.5 to 1 s, the bounds the thinking test
    // measures against.
    p.maxTimeThinking = 1;
    return p;
}

// The computer's fighter with its decision engine at work.
class DecidingNpc : public NPCController {};

// Fixture for tests that drive the engine by hand. The engine's results are read from the
// fighter's own fields, so the usual order is Pair, then Idle, then the fields of the case, then
// one engine call and the checks.
class DecisionEngine : public FighterFixture {
protected:
    void SetUp() override {
        FighterFixture::SetUp();
        FightLayers::Define();
        // Each trace line has to be a JSON object, since parse throws on other text. Decision
        // events are kept by table number, and one without a table is stored as -1, which matches
        // no table.
        engine::Trace::OpenSink([this](std::string_view line) {
            auto j = nlohmann::json::parse(line);
            if (j.value("ev", "") == "npc_decision") decisions.push_back(j.value("table", -1));
        });
    }
    // The pair with the computer on `set` (every difficulty gets it).
    void Pair(const ParamForModeNpc& set, float playerX = -2, float npcX = 2) {
        // The sets go in before the fighters are made, because a fighter takes its set when it is
        // created. With the same numbers under all five modes, the difficulty in force does not
        // matter to these tests.
        pooling->dataCharacter.listDataModeNpc.clear();
        for (ModeNpc m : {ModeNpc::Easy, ModeNpc::Medium, ModeNpc::Hard, ModeNpc::Extreme, ModeNpc::Training}) {
            ParamForModeNpc copy = set;
            copy.modeNpc = m;
            pooling->dataCharacter.listDataModeNpc.push_back(copy);
        }
        player = MakeFighter<TestPlayer>("Player", true, CharacterName::Goki, {playerX, -3, 0});
        npc = MakeFighter<DecidingNpc>("Npc", false, CharacterName::Goki, {npcX, -3, 0});
        // Targets are linked once both fighters exist, since each needs the other's object.
        player->SetTargetTranform(&npc->gameObject(), false);
        npc->SetTargetTranform(&player->gameObject(), false);
        Frames(30);  // the computer is released 0.3 s later
        // Written after the set-up frames, so these are the layers the danger checks of the test
        // work with.
        npc->layerShoot = FightLayers::NpcLayerShoot;
        npc->layerSkill = FightLayers::NpcLayerSkill;
        npc->layerBoxAtk = FightLayers::NpcLayerBoxAtk;
    }
    // A collider standing for a shot, skill object or hit box.
    engine::GameObject* Thing(const std::string& name, int layer, engine::Vector3 pos) {
        auto* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform().SetPosition(pos);
        auto* c = go->AddComponent<engine::CircleCollider2D>();
        // The radius stays below the margin the cases leave around each limit. A box centred 1.25
        // away reaches in to 1.15, still beyond the limit of 1, so measuring to the centre or to
        // the edge gives the same answer.
        c->SetRadius(0.1f);
        // As a trigger it can be found by a query but does not push the fighters out of place.
        c->SetIsTrigger(true);
        return go;
    }
    // Clears what an earlier case left behind. A flagChangeState still raised would stop danger
    // sensing, and a leftover state or skill flag would stop the idle decision, so the next case
    // would pass or fail for the wrong reason.
    void Idle() {
        npc->currentNpcState = npc->nextNpcState = S::None;
        npc->flagChangeState = false;
        npc->isFreezeeControll = false;
        npc->isUsingSkill = false;
    }
    // Dereferences npc, so Pair or MakeNpc has to come first. A new engine for each call is enough
    // because the results stay on the fighter.
    NpcDecisionEngine Engine() { return NpcDecisionEngine(*npc); }
    // Tables decided on, in order. The set-up frames can add entries too, so a test clears the
    // list just before the call it measures.
    std::vector<int> decisions;
    DecidingNpc* npc = nullptr;
};

TEST_F(DecisionEngine, DangerIsSensedByNameLayerAndRange) {
    Pair(TestSet(S::Thinking));
    const engine::Vector3 at = npc->transform().position();
    struct Case {
        const char* what;
        std::vector<std::tuple<const char*, int, float>> things;  // name, layer, distance
        S expect;
    };
    // Only the nearest shot is judged by its name. With the computer's own blast at 1 and the
    // player's at 2, both within 3, the result is the idle table's Thinking; swapping the two
    // distances gives Def. The last row shows the order of the checks: a shot wins over a skill
    // object that is nearer.
    const Case cases[] = {
        {"player's blast in reach", {{"OfPlayer", FightLayers::Shoot, 2.5f}}, S::Def},
        {"player's blast out of reach", {{"OfPlayer", FightLayers::Shoot, 3.5f}}, S::Thinking},
        {"own blast", {{"OfEnemy", FightLayers::Shoot, 1}}, S::Thinking},
        {"own blast nearer hides the player's", {{"OfEnemy", FightLayers::Shoot, 1}, {"OfPlayer", FightLayers::Shoot, 2}}, S::Thinking},
        {"player's blast nearer", {{"OfEnemy", FightLayers::Shoot, 2}, {"OfPlayer", FightLayers::Shoot, 1}}, S::Def},
        {"player's skill object", {{"Beam", FightLayers::SkillPlayer, 3.5f}}, S::MoveFarAway},
        {"own skill object", {{"Beam", FightLayers::SkillEnemy, 1}}, S::Thinking},
        {"player's hit box within half", {{"Box", FightLayers::AtkBoxPlayer, 0.9f}}, S::MoveDodge},
        {"player's hit box beyond half", {{"Box", FightLayers::AtkBoxPlayer, 1.25f}}, S::Thinking},
        {"shot before skill", {{"Beam", FightLayers::SkillPlayer, 1}, {"OfPlayer", FightLayers::Shoot, 2}}, S::Def},
    };
    for (const Case& c : cases) {
        std::vector<engine::GameObject*> made;
        // Placed straight above the fighter, so the distance between them is exactly d.
        for (auto [name, layer, d] : c.things) made.push_back(Thing(name, layer, at + engine::Vector3{0, d, 0}));
        Idle();
        Engine().CheckStateNPC();
        EXPECT_EQ(npc->nextNpcState, c.expect) << c.what;
        // The flag marks a reaction to danger. An ordinary idle decision leaves it down, so it is
        // expected exactly when the result is not Thinking.
        EXPECT_EQ(npc->flagChangeState, c.expect != S::Thinking) << c.what;
        // Removed at once, because no frame runs between cases and a deferred destroy would leave
        // the object to be sensed by the next one.
        for (auto* go : made) engine::DestroyImmediate(go);
    }
}

TEST_F(DecisionEngine, APendingReactionOrABusyMoveSensesNoDanger) {
    Pair(TestSet(S::Thinking));
    // One unit away is well within the shot range of 3, so this blast would give Def wherever
    // sensing runs.
    Thing("OfPlayer", FightLayers::Shoot, npc->transform().position() + engine::Vector3{1, 0, 0});
    Idle();
    npc->flagChangeState = true;  // a reaction was chosen already
    Engine().CheckStateNPC();
    EXPECT_EQ(npc->nextNpcState, S::Thinking);  // the idle table, not the danger one
    // In these states the check leaves the next state as it was: neither a danger table nor an
    // idle table is used.
    for (S busy : {S::AttackCombo, S::Shoot, S::Ultimate, S::OtherSkill, S::Dash}) {
        Idle();
        npc->currentNpcState = npc->nextNpcState = busy;
        Engine().CheckStateNPC();
        EXPECT_EQ(npc->nextNpcState, busy) << static_cast<int>(busy);
    }
    Idle();
    // The same blast is now answered with Def, which also shows that it could be sensed during the
    // cases above.
    npc->currentNpcState = npc->nextNpcState = S::MoveFollow;  // a move is replaced
    Engine().CheckStateNPC();
    EXPECT_EQ(npc->nextNpcState, S::Def);
}

TEST_F(DecisionEngine, TheIdleTableFollowsRangeAndManaBand) {
    Pair(TestSet(S::None), -2, 2);  // 4 apart: out of reach (2.5)
    npc->savePosTarget = player->transform().position();
    const float max = npc->privateData.maxPower;  // 1000: low below 200, medium below 500
    struct Case {
        float mana;
        float x;  // the opponent's x (the computer stands at 2)
        int table;
    };
    // The expected number is the mana band (0, 1 or 2) plus 3 when out of range. Mana 300 with the
    // opponent at -2 is medium and 4 away, so 1 + 3 = 4. The pairs 199/200 and 499/500 show that a
    // limit belongs to the upper band.
    const Case cases[] = {{0, 1, 0}, {199, 1, 0}, {200, 1, 1}, {499, 1, 1}, {500, 1, 2}, {max, 1, 2},
                          {0, -2, 3}, {300, -2, 4}, {900, -2, 5}};
    for (const Case& c : cases) {
        Idle();
        npc->currentMana = c.mana;
        // Range is measured to this saved position, not to the player object, which stays at -2
        // throughout. Sharing the fighter's height makes the distance simply 2 - x.
        npc->savePosTarget = {c.x, npc->transform().position().y, 0};
        decisions.clear();
        Engine().CheckStateNPC();
        // Stops the test before decisions[0] is read from an empty list, and also catches a check
        // that decides twice.
        ASSERT_EQ(decisions.size(), 1u) << c.mana << " " << c.x;
        EXPECT_EQ(decisions[0], c.table) << c.mana << " " << c.x;
    }
    // Not idle: no decision.
    Idle();
    // Both states are still None here, so the skill flag alone is enough to keep the fighter from
    // counting as idle.
    npc->isUsingSkill = true;
    decisions.clear();
    Engine().CheckStateNPC();
    EXPECT_TRUE(decisions.empty());
}

TEST_F(DecisionEngine, WhatTheDecisionStepAccepts) {
    Pair(TestSet(S::Thinking));
    // One engine serves the whole test while the fighter's fields change, so Accepts has to read
    // the fighter anew at each call.
    NpcDecisionEngine e = Engine();
    const float max = npc->privateData.maxPower;
    npc->isUsingSkill = false;
    npc->currentMana = max;
    EXPECT_FALSE(e.Accepts(S::PowerUp));  // exactly full
    npc->currentMana = max - 1;
    EXPECT_TRUE(e.Accepts(S::PowerUp));
    npc->currentMana = 49;  // a shot costs 50
    EXPECT_FALSE(e.Accepts(S::Shoot));
    EXPECT_FALSE(e.Accepts(S::Dash));
    npc->currentMana = 50;
    EXPECT_TRUE(e.Accepts(S::Shoot));
    npc->currentMana = 300;
    // Mana is the same for the next two calls, so the refusal that follows comes from isUsingSkill
    // alone.
    EXPECT_TRUE(e.Accepts(S::Ultimate));
    npc->isUsingSkill = true;
    EXPECT_FALSE(e.Accepts(S::Ultimate));
    EXPECT_FALSE(e.Accepts(S::OtherSkill));
    EXPECT_TRUE(e.Accepts(S::Shoot));  // the shot's test is mana only
    // These states carry no condition: they are accepted even though isUsingSkill is still set.
    for (S s : {S::None, S::Thinking, S::MoveFollow, S::AttackCombo, S::Def}) EXPECT_TRUE(e.Accepts(s));
}

TEST_F(DecisionEngine, TransformationOnlyAtFullManaOutsideStoryForATransformableFighter) {
    Pair(TestSet(S::Thinking));
    NpcDecisionEngine e = Engine();
    const float max = npc->privateData.maxPower;
    // Makes the fighter transformable first, so that mana alone decides the next two answers.
    npc->elementData.tranformState = TranformState::TranformAwaken;
    npc->currentMana = max;
    EXPECT_TRUE(e.Accepts(S::TranformMode));
    npc->currentMana = max - 1;
    EXPECT_FALSE(e.Accepts(S::TranformMode));
    npc->currentMana = max;
    // From here one condition is broken at a time and then restored, so each refusal has a single
    // cause. Keep the restoring lines with their checks when adding a condition.
    mode->fightMode = FightMode::StoryMode;
    EXPECT_FALSE(e.CanTranformMode());
    mode->fightMode = FightMode::VersusMode;
    pooling->idNpcChoose = 150;  // a creep
    EXPECT_FALSE(e.CanTranformMode());
    pooling->idNpcChoose = 1005;
    EXPECT_TRUE(e.CanTranformMode());
    npc->isTransformMode = true;
    EXPECT_FALSE(e.CanTranformMode());
    npc->isTransformMode = false;
    npc->elementData.tranformState = TranformState::CanNotTranform;
    EXPECT_FALSE(e.CanTranformMode());
}

TEST_F(DecisionEngine, ARefusedTransformationDecidesOnTheOutOfRangeHighManaTable) {
    // Each table says its own action, so the table used shows in the result.
    ParamForModeNpc set = TestSet(S::Thinking);
    // Def stands at index 5 alone, the out-of-range high-mana table, so a next state of Def can
    // have come from no other table.
    set.decisionData.listMakeDecision = {Only(S::Thinking),    Only(S::MoveFollow), Only(S::AttackCombo),
                                         Only(S::MoveFarAway), Only(S::Thinking),   Only(S::Def),
                                         Only(S::MoveDodge),   Only(S::MoveFollow), Only(S::MoveFarAway)};
    Pair(set);
    Idle();
    npc->elementData.tranformState = TranformState::CanNotTranform;
    // Full mana rules out a refusal for lack of it; what remains is the fighter that cannot
    // transform.
    npc->currentMana = npc->privateData.maxPower;
    npc->currentNpcState = npc->nextNpcState = S::TranformMode;
    decisions.clear();
    Engine().InputTranformMode();
    EXPECT_EQ(npc->currentNpcState, S::None);
    EXPECT_FALSE(npc->flagTranformMode);
    EXPECT_EQ(decisions, std::vector<int>{static_cast<int>(DecisionTable::OutOfRangeHighMana)});
    EXPECT_EQ(npc->nextNpcState, S::Def);
    EXPECT_FLOAT_EQ(npc->currentMana, npc->privateData.maxPower);  // nothing spent
}

TEST_F(DecisionEngine, AFrozenFighterDecidesAndActsOnNothing) {
    Pair(TestSet(S::AttackCombo));
    Idle();
    npc->isFreezeeControll = true;
    Engine().ChangeState(DecisionTable::InRangeLowMana);
    EXPECT_EQ(npc->nextNpcState, S::None);
    // Set by hand so that CompleteState has a waiting state it could make current. The freeze must
    // keep it from doing so.
    npc->nextNpcState = S::Dash;
    Engine().CompleteState();
    EXPECT_EQ(npc->currentNpcState, S::None);
}

TEST_F(DecisionEngine, ThinkingLastsBetweenHalfAndAllOfItsLongestTime) {
    Pair(TestSet(S::Thinking));
    auto thinking = [&] { return npc->currentNpcState == S::Thinking && npc->flagThinking; };
    for (int round = 0; round < 5; ++round) {
        // The thinking under way began at an unknown moment, so it is left to end first and the
        // timing starts with the next one. Five rounds are measured because the length varies.
        ASSERT_TRUE(StepUntil([&] { return !thinking(); }, 200));
        ASSERT_TRUE(StepUntil(thinking, 200));
        const double start = engine::Time::timeAsDouble();
        ASSERT_TRUE(StepUntil([&] { return !thinking(); }, 200));
        const double lasted = engine::Time::timeAsDouble() - start;
        EXPECT_GE(lasted, 0.5 - 1e-6);
        // The state is looked at once per step, so an end can be seen late. Two frames of 1/60 s
        // are allowed on top of the 1 s limit.
        EXPECT_LE(lasted, 1.0 + 2.0 / 60);
    }
}

TEST_F(DecisionEngine, MovesSteerTowardAcrossAndAwayAndStopClose) {
    Pair(TestSet(S::Thinking), -3, 2);
    npc->savePosTarget = {-3, 1, 0};    // the opponent up and to the left
    const engine::Vector3 own = npc->transform().position();
    // With the computer at (2, -3) the way to (-3, 1) is (-5, 4), of length about 6.4, so d is
    // about (-0.78, 0.62).
    const engine::Vector3 d = (npc->savePosTarget - own).Normalized();
    NpcDecisionEngine e = Engine();

    Idle();
    npc->currentNpcState = S::MoveFollow;
    npc->flagMove = false;
    e.Move();
    EXPECT_NEAR(npc->horizontal, d.x, 1e-5);
    EXPECT_NEAR(npc->verticle, d.y, 1e-5);
    EXPECT_EQ(npc->directionMoveDodge, 1);  // lower than the opponent

    npc->currentNpcState = S::MoveDodge;
    npc->flagMove = false;
    e.Move();
    // Dodging is d turned a quarter anticlockwise, about (-0.62, -0.78): across the line to the
    // opponent, neither nearer nor farther at first.
    EXPECT_NEAR(npc->horizontal, -d.y, 1e-5);
    EXPECT_NEAR(npc->verticle, d.x, 1e-5);

    npc->currentNpcState = S::MoveFarAway;
    // Repeated because the vertical part is drawn at random on each call. As d.y is positive here,
    // the result has to lie between -d.y and 0, while the horizontal part stays exactly opposite.
    for (int i = 0; i < 20; ++i) {
        e.Move();
        EXPECT_NEAR(npc->horizontal, -d.x, 1e-5);
        EXPECT_GE(npc->verticle, -d.y - 1e-5);  // the vertical factor is drawn in [0, 1]
        EXPECT_LE(npc->verticle, 0 + 1e-5);
    }

    // Closer than rangeDangerComboAtk (2): the move ends at the next action step.
    npc->savePosTarget = own + engine::Vector3{1.5f, 0, 0};
    npc->currentNpcState = npc->nextNpcState = S::MoveFollow;
    // Raised on purpose, together with the next state above, so the checks below show that Move
    // itself clears them.
    npc->flagChangeState = true;
    e.Move();
    EXPECT_EQ(npc->nextNpcState, S::None);
    EXPECT_FALSE(npc->flagMove);
    EXPECT_FALSE(npc->flagChangeState);
}

TEST_F(DecisionEngine, ShotChainsByChanceOrEndsTheShooting) {
    ParamForModeNpc set = TestSet(S::Thinking);
    set.percentCanNextShoot = 100;
    Pair(set);
    NpcDecisionEngine e = Engine();
    // NextShoot spends mana and changes the flags, so every try starts from the same state, with
    // the index as the one difference.
    auto ready = [&](int index) {
        npc->currentMana = 500;
        npc->isCanNextShoot = true;
        npc->isUsingSkill = false;
        npc->indexShoot = index;
        npc->currentNpcState = npc->nextNpcState = S::Shoot;
    };
    ready(1);
    e.NextShoot();
    // The index alternates between the two shots: 1 leads to 2, and 2 back to 1. Each chained shot
    // costs 50, hence 450 left of 500.
    EXPECT_EQ(npc->indexShoot, 2);
    EXPECT_EQ(npc->GetInt("IndexShoot"), 2);
    EXPECT_TRUE(npc->isUsingSkill);
    EXPECT_FALSE(npc->isCanNextShoot);
    EXPECT_FLOAT_EQ(npc->currentMana, 450);
    ready(2);
    e.NextShoot();
    EXPECT_EQ(npc->indexShoot, 1);
    // Index 0 (the shot state was entered with 0): the shooting ends.
    ready(0);
    e.NextShoot();
    // The chance is still 100, so it is the index of 0 that ends the shooting, and no mana is
    // spent.
    EXPECT_TRUE(npc->flagShoot);
    EXPECT_FALSE(npc->GetBool("Shoot"));
    EXPECT_EQ(npc->currentNpcState, S::None);
    EXPECT_FLOAT_EQ(npc->currentMana, 500);
    // Changed on the fighter, which holds its own copy of the set; changing `set` at this point
    // would have no effect.
    npc->paramForModeNpc.percentCanNextShoot = 0;
    ready(1);
    e.NextShoot();
    EXPECT_EQ(npc->currentNpcState, S::None);
}

TEST_F(DecisionEngine, GuardKeepsOnlyWhileDangerStaysAndTheRollSaysSo) {
    ParamForModeNpc set = TestSet(S::Thinking);
    set.percentCanNextDef = 100;
    Pair(set);
    // Asked with the chance at 100, so this refusal can come only from the absence of danger.
    // Further down the blast stays and the chance drops to 0, which tests the other half.
    EXPECT_FALSE(npc->CheckShouldBeDefense());  // no danger
    auto* blast = Thing("OfPlayer", FightLayers::Shoot, npc->transform().position() + engine::Vector3{1, 0, 0});
    EXPECT_TRUE(npc->CheckShouldBeDefense());
    npc->paramForModeNpc.percentCanNextDef = 0;
    EXPECT_FALSE(npc->CheckShouldBeDefense());
    engine::DestroyImmediate(blast);

    // Asked to guard while frozen: back to None.
    Idle();
    npc->isFreezeeControll = true;
    npc->currentNpcState = S::Def;
    Engine().InPutDefense();
    EXPECT_EQ(npc->currentNpcState, S::None);
}

TEST_F(DecisionEngine, APlayersShotMakesTheComputerGuardByItsTable) {
    Pair(TestSet(S::None), -4, 3);
    ASSERT_TRUE(npc->IsAlive());
    // Starts 4 away from the computer, outside the shot range of 3. At 8 units a second it comes
    // into range after about 0.125 s, so the guard has to be raised by the running game rather
    // than at the start.
    auto* blast = Thing("OfPlayer", FightLayers::Shoot, {-1, -3, 0});
    auto* body = blast->AddComponent<engine::Rigidbody2D>();
    // A kinematic body keeps the velocity it is given and is not pulled down, so the blast stays
    // at the fighter's height.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetVelocity({8, 0});
    ASSERT_TRUE(StepUntil([&] { return StateOf(npc) == "Defense"; }, 120));
    EXPECT_EQ(npc->currentNpcState, S::Def);
    EXPECT_TRUE(npc->isUsingSkill);
    // The blast goes; the next check drops the guard and the engine is free again.
    engine::DestroyImmediate(blast);
    ASSERT_TRUE(StepUntil([&] { return StateOf(npc) != "Defense"; }, 200));
    EXPECT_EQ(npc->currentNpcState, S::None);
    EXPECT_FALSE(npc->isUsingSkill);
}

TEST_F(DecisionEngine, ClipEventsReachNextShootAndOutDefense) {
    Pair(TestSet(S::Thinking));
    npc->currentNpcState = npc->nextNpcState = S::Def;
    npc->isUsingSkill = npc->isDefending = true;
    engine::AnimationEvent out;
    out.functionName = "OutDefense";
    // The event finds its method by the name in functionName, so renaming OutDefense or NextShoot
    // in the code would cut the link to the clips.
    EXPECT_EQ(engine::AnimationEvents::Dispatch(npc->gameObject(), out), 1);
    EXPECT_FALSE(npc->isUsingSkill || npc->isDefending);
    EXPECT_EQ(npc->GetInt("Defense"), 2);
    EXPECT_EQ(npc->currentNpcState, S::None);
    engine::AnimationEvent next;
    next.functionName = "NextShoot";
    npc->currentNpcState = npc->nextNpcState = S::Shoot;
    npc->indexShoot = 0;
    EXPECT_EQ(engine::AnimationEvents::Dispatch(npc->gameObject(), next), 1);
    EXPECT_EQ(npc->currentNpcState, S::None);  // nothing to chain: the shooting ends
}

// Leaves out Pair, which would put the same numbers under every difficulty. These tests fill the
// sets and modes themselves and then call MakeNpc, because the choice is made at creation.
class DecisionSetUp : public DecisionEngine {
protected:
    // The computer's fighter alone, as its creation sets it up.
    void MakeNpc() { npc = MakeFighter<DecidingNpc>("Npc", false, CharacterName::Goki, {2, -3, 0}); }
};

TEST_F(DecisionSetUp, DifficultyAndDamageFactorByFightMode) {
    struct Case {
        FightMode fightMode;
        ModeNpc versus, tournament;
        ModeNpc expectSet;
        float factor;
    };
    // The versus and tournament difficulties differ in each row, so reading the wrong one picks a
    // wrong set. Training ignores both and takes its own set, while None takes the versus set but
    // a factor of 0.5.
    const Case cases[] = {
        {FightMode::VersusMode, ModeNpc::Easy, ModeNpc::Hard, ModeNpc::Easy, 0.7f},
        {FightMode::VersusMode, ModeNpc::Medium, ModeNpc::Hard, ModeNpc::Medium, 1.0f},
        {FightMode::Tourament, ModeNpc::Easy, ModeNpc::Hard, ModeNpc::Hard, 1.2f},
        {FightMode::Tourament, ModeNpc::Easy, ModeNpc::Extreme, ModeNpc::Extreme, 1.5f},
        {FightMode::Training, ModeNpc::Easy, ModeNpc::Hard, ModeNpc::Training, 1.0f},
        {FightMode::None, ModeNpc::Hard, ModeNpc::Easy, ModeNpc::Hard, 0.5f},
    };
    for (const Case& c : cases) {
        // A new world for each case. The calls stay paired with the framework's own SetUp before
        // the test and TearDown after it.
        TearDown();
        SetUp();
        pooling->dataCharacter.listDataModeNpc.clear();
        for (int m = 0; m <= 4; ++m) {
            ParamForModeNpc p = TestSet(S::Thinking, static_cast<ModeNpc>(m));
            // Gives 1.5 for value 0 up to 5.5 for value 4, so the range found on the fighter names
            // the set it was given.
            p.rangeAttack = 1.5f + m;  // tells the sets apart
            p.rangeDangerComboAtk = 1;
            pooling->dataCharacter.listDataModeNpc.push_back(p);
        }
        mode->fightMode = c.fightMode;
        pooling->UserEmpty.versusMode = c.versus;
        pooling->touramentData.currentDifficult = c.tournament;
        MakeNpc();
        EXPECT_FLOAT_EQ(npc->paramForModeNpc.rangeAttack, 1.5f + static_cast<int>(c.expectSet)) << static_cast<int>(c.fightMode);
        EXPECT_FLOAT_EQ(npc->inCreasedmgAtk, c.factor) << static_cast<int>(c.fightMode);
        // With a maxPower of 1000 the limits are 200 and 500, the bands the idle table test walks
        // through.
        EXPECT_FLOAT_EQ(npc->lowMana, npc->privateData.maxPower / 5);
        EXPECT_FLOAT_EQ(npc->mediumMana, npc->privateData.maxPower * 0.5f);
        EXPECT_FLOAT_EQ(npc->maxHealth, npc->privateData.maxHp);  // the halving holds only in the tutorial
    }
}

TEST_F(DecisionSetUp, TheTutorialOpponentHasHalfItsHealthAndMoreMana) {
    // Removes any stored tutorial progress, so the fighter is created as for a first tutorial.
    engine::Prefs::DeleteKey("Tutorial");
    mode->fightMode = FightMode::Tutorial;
    MakeNpc();
    EXPECT_FLOAT_EQ(npc->inCreasedmgAtk, 0.5f);
    EXPECT_FLOAT_EQ(npc->maxHealth, npc->privateData.maxHp * 0.5f);
    // Current health is halved along with the maximum, so the opponent still starts with a full
    // bar.
    EXPECT_FLOAT_EQ(npc->currentHealth, npc->privateData.maxHp * 0.5f);
    EXPECT_FALSE(npc->isCompleteTutorial);
}

TEST_F(DecisionSetUp, AMissingSetFallsBackToMedium) {
    ParamForModeNpc medium = TestSet(S::Thinking, ModeNpc::Medium);
    medium.rangeAttack = 3.25f;
    // Medium is the one set on offer, and its 3.25 differs from the 2.5 of TestSet, so the value
    // shows where the numbers came from.
    pooling->dataCharacter.listDataModeNpc = {medium};
    pooling->UserEmpty.versusMode = ModeNpc::Extreme;
    MakeNpc();
    EXPECT_FLOAT_EQ(npc->paramForModeNpc.rangeAttack, 3.25f);
    EXPECT_FLOAT_EQ(npc->inCreasedmgAtk, 1.5f);  // the difficulty's factor still holds
}

}  // namespace
