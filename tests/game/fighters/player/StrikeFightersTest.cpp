// The playable fighters that teleport to the opponent and strike it, on their
// real templates in a real fight: each charge's cinematic, wait and what its
// end does with the opponent and the charge effect; each strike's damage;
// each teleport's landing point; the release exits that free an opponent the
// charge left frozen; and pilot fights where the strikes land.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider2D.h"
#include "game/fighters/player/CullerGoldenController.h"
#include "game/fighters/player/EvilGokiController.h"
#include "game/fighters/player/FyuController.h"
#include "game/fighters/player/GokanController.h"
#include "game/fighters/player/JanambeController.h"
#include "game/fighters/player/SherinController.h"
#include "tests/support/FightProbe.h"
#include "tests/support/KitFight.h"
#include "tests/support/PilotFight.h"
#include "tests/support/TraceField.h"

namespace {

using engine::Vector3;

using tracefield::Field;

// Releases of one move through its clip, as the trace shows them: kind, key,
// damage and where the object stood when it was fired.
struct Fired {
    std::string kind, key;
    float damage;
    Vector3 at;
};

class StrikeFightersTest : public kitfight::KitFight {
protected:
    void Start(int playerId) { StartHeld(playerId); }
    std::vector<Fired> FiredWhile(const std::function<void()>& run) {
        std::vector<Fired> fired;
        engine::Trace::OpenSink([&](std::string_view l) {
            if (Field(l, "ev") != "skill" || Field(l, "side") != "player" || Field(l, "kind") == "shot") return;
            const std::string key = Field(l, "key");
            const auto live = Live(key);
            fired.push_back({Field(l, "kind"), key, std::stof(Field(l, "damage")),
                             live.empty() ? Vector3{} : live.back()->transform().position()});
        });
        run();
        engine::Trace::Close();
        return fired;
    }
};

enum class AtEnd { Freed, Frozen };

// Each charge through the state machine: cinematic, charge sound, real-time
// wait, and at its end the opponent and the charge effect.
TEST_F(StrikeFightersTest, ChargesByTheirRows) {
    struct Case {
        int id;
        const char* param;
        float easeIn, hold, zoom, wait;
        bool kame;
        AtEnd opponent;
        bool effectOnAfter;
    };
    const Case cases[] = {
        {67, "Ultimate", 0.5f, 0.2f, 3, 0.7f, false, AtEnd::Freed, true},
        {67, "AnotherSkill", 0.5f, 0.2f, 1.6f, 0.7f, false, AtEnd::Freed, false},
        {47, "Ultimate", 0.5f, 0.5f, 2.5f, 1, false, AtEnd::Frozen, false},
        {47, "AnotherSkill", 0.5f, 0.5f, 1.5f, 1, false, AtEnd::Freed, true},
        {1003, "Ultimate", 0.5f, 0.5f, 2, 1, false, AtEnd::Freed, false},
        {1003, "AnotherSkill", 0.5f, 0.5f, 1.5f, 0.7f, false, AtEnd::Frozen, false},
        {1012, "Ultimate", 0.5f, 0.5f, 2.5f, 1, true, AtEnd::Freed, true},
        {1012, "AnotherSkill", 0.5f, 0.5f, 0.9f, 1, false, AtEnd::Freed, true},
        {1006, "Ultimate", 0.5f, 0.5f, 2.5f, 1, true, AtEnd::Freed, false},
        {1006, "AnotherSkill", 0.7f, 1, 1.5f, 1, true, AtEnd::Freed, true},
        {1010, "Ultimate", 0.5f, 0.5f, 2.5f, 1.4f, true, AtEnd::Freed, false},
        {1010, "AnotherSkill", 0.5f, 0.5f, 0.9f, 1, false, AtEnd::Freed, true},
        {1016, "Ultimate", 0.5f, 0.5f, 2.5f, 1, true, AtEnd::Freed, false},
        {1016, "AnotherSkill", 0.5f, 0.5f, 0.9f, 1, false, AtEnd::Freed, false},
        {1005, "Ultimate", 0.5f, 0.5f, 2.5f, 1, true, AtEnd::Freed, true},
        {1005, "AnotherSkill", 0.2f, 1, 1.5f, 0.3f, true, AtEnd::Freed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.param);
        int kame = 0;
        engine::Trace::OpenSink([&](std::string_view l) {
            kame += Field(l, "ev") == "sound" && Field(l, "clip").find("kameSound") != std::string::npos;
        });
        Start(c.id);
        const bool ultimate = c.param[0] == 'U';
        const char* charge = ultimate ? "InitUltimate" : "InitAnotherSkill";
        player->currentMana = 400;
        player->isUsingSkill = true;
        player->SetInt(c.param, 1);
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState(charge); }, 10));
        ExpectCinematic(c.easeIn, c.hold, c.zoom);
        EXPECT_EQ(kame > 0, c.kame);
        EXPECT_TRUE(npc->isFreezeeControll);
        const double real = static_cast<double>(engine::Time::unscaledTime());
        ASSERT_TRUE(StepUntil([&] { return !player->animator->IsInState(charge); }, 200));
        EXPECT_NEAR(static_cast<double>(engine::Time::unscaledTime()) - real, c.wait, 0.04);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(npc->isFreezeeControll, c.opponent == AtEnd::Frozen);
        engine::GameObject* effect = ultimate ? player->parTuluc.Get() : player->parTuLucAnotherSkill.Get();
        EXPECT_EQ(effect->activeSelf(), c.effectOnAfter);
        // The release's exit frees an opponent the charge left frozen (unless
        // it froze itself, guarding against what is still out).
        ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 600));
        EXPECT_FALSE(npc->isFreezeeControll && !npc->isHitting && !npc->isUsingSkill);
        EXPECT_FALSE(player->canNotTakeDmg);
        fight.reset();
        engine::Trace::Close();
    }
}

// Each strike event's damage (index x factor, whole as the opponent takes it
// unguarded) and whether it ends the teleport's invulnerability.
TEST_F(StrikeFightersTest, StrikesDealTheirIndexTimesFactor) {
    struct Case {
        int id;
        const char* event;
        int index;
        float factor;
        bool endsInvulnerability;
    };
    const Case cases[] = {
        {67, "Skill3", 7, 1.0f / 14, false},      {67, "DmgToTarget", 7, 1.0f / 14, true},
        {67, "DmgToTargetPush", 7, 0.5f, false},  {47, "DmgToTarget", 6, 1.0f / 3, false},
        {47, "DmgToTargetPush", 6, 1.0f / 3, true}, {1003, "DmgToTarget1", 6, 0.5f, false},
        {1003, "Skill2", 6, 0.5f, true},          {1003, "DmgToTarget", 7, 0.2f, false},
        {1003, "DmgToTargetPush", 7, 0.4f, true}, {1012, "DmgToTarget", 7, 0.5f, false},
        {1012, "Skill3", 7, 0.5f, false},         {1006, "DmgToTarget", 6, 0.5f, false},
        {1006, "DmgToTargetPush", 6, 0.5f, true}, {1010, "DmgToTarget", 7, 0.5f, false},
        {1010, "DmgToTargetPush", 7, 0.5f, false}, {1016, "DmgToTarget", 6, 0.25f, false},
        {1016, "DmgToTargetPush", 6, 0.25f, false}, {1005, "DmgToTarget", 7, 0.1f, false},
        {1005, "DmgToTargetPush", 7, 0.1f, true},
    };
    int shown = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.event);
        if (shown != c.id) {
            fight.reset();
            Start(c.id);
            shown = c.id;
        }
        npc->currentHealth = npc->maxHealth;
        npc->isDefending = false;
        player->canNotTakeDmg = true;
        const float before = npc->currentHealth;
        Fire(c.event);
        EXPECT_NEAR(before - npc->currentHealth, player->CaculatorDmgSkill(c.index) * c.factor, 1e-2f);
        EXPECT_EQ(!player->canNotTakeDmg, c.endsInvulnerability);
        Frames(90);  // the hit reaction runs out
    }
}

// Sherin's finisher effect takes the ultimate's charge point and is the live
// skill object, which a hit on Sherin switches off.
TEST_F(StrikeFightersTest, SherinFinisherEffectStandsAtTheChargePointAndIsRecorded) {
    Start(1012);
    auto* sherin = static_cast<SherinController*>(player);
    player->parTuluc->SetActive(true);
    const Vector3 at = player->parTuluc->transform().position();
    sherin->Skill3();
    engine::GameObject* fx = player->objSkillKame.Get();
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_FALSE(player->parTuluc->activeSelf());
    EXPECT_NEAR((fx->transform().position() - at).Magnitude(), 0, 1e-4f);
}

// The other skill stands the opponent still and its beam is not the live
// skill object.
TEST_F(StrikeFightersTest, CullerGoldenHoldsTheOpponentForAnUnrecordedBeam) {
    Start(1006);
    npc->isLockMove = false;
    npc->SetBodyVelocity({3, 0});
    player->parTuLucAnotherSkill->SetActive(true);
    player->objSkillKame = nullptr;
    static_cast<CullerGoldenController*>(player)->Skill3();
    EXPECT_TRUE(npc->isLockMove);
    EXPECT_EQ(player->objSkillKame.Get(), nullptr);
    EXPECT_FALSE(player->parTuLucAnotherSkill->activeSelf());
    bool beam = false;
    for (const auto& w : ObjectPooling::THIS->objPools["CullerGoldenSkill3"])
        beam |= w.Get() && w.Get()->activeSelf();
    EXPECT_TRUE(beam);
}

// Teleport landings from the opponent's saved position: its own side at the
// facing offsets (at the opponent's height), the near side, or past the
// opponent and above it.
TEST_F(StrikeFightersTest, TeleportsLandByTheirRules) {
    struct Case {
        int id;
        float dx;      // from the opponent, toward the fighter
        float dy;      // above the opponent (NaN: unchecked)
        bool freezes;  // the teleport freezes the opponent
    };
    const float any = std::nanf("");
    for (const Case& c : {Case{67, 1.5f, 0, true}, Case{47, 0.5f, 0, false}, Case{1003, 2, any, true},
                          Case{1012, 2, any, true}, Case{1006, -1, 1, true}, Case{1010, 2, any, true},
                          Case{1016, 2, any, true}, Case{1005, -1, 0, true}}) {
        SCOPED_TRACE(c.id);
        Start(c.id);
        npc->isFreezeeControll = false;
        npc->transform().SetPosition({3, 0, 0});
        player->transform().SetPosition({-4, 1, 0});
        Frames(1);
        const Vector3 target = player->savePosTarget;
        if (c.dx < 0) player->transform().SetPosition({-4, target.y, 0});  // level: no slant past it
        Fire("StartTele");
        EXPECT_TRUE(player->canNotTakeDmg);
        EXPECT_EQ(npc->isFreezeeControll, c.freezes);
        Frames(16);
        const Vector3 p = player->transform().position();
        EXPECT_NEAR(p.x, target.x - c.dx, 0.05f);
        if (!std::isnan(c.dy)) {
            EXPECT_NEAR(p.y, target.y + c.dy, 0.05f);
        }
        fight.reset();
    }
}

// Daruba's ultimate charge leaves its own control to the release state and
// shows nothing; the clip shows the charge effect and leaves a still
// projectile on it, the live skill object.
TEST_F(StrikeFightersTest, DarubaLeavesAStillProjectileOnItsMidClipChargeEffect) {
    Start(1010);
    Request("Ultimate");
    EXPECT_FALSE(player->isFreezeeControll || player->isLockMove);
    EXPECT_FALSE(player->parTuluc->activeSelf());
    Vector3 charge{};
    const auto fired = FiredWhile([&] {
        ASSERT_TRUE(StepUntil([&] { return player->parTuluc->activeSelf(); }, 200));
        charge = player->parTuluc->transform().position();
        ASSERT_TRUE(StepUntil([&] { return !player->parTuluc->activeSelf(); }, 120));
    });
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].kind, "stationary");
    EXPECT_EQ(fired[0].key, "DarubaSkill2");
    EXPECT_NEAR(fired[0].damage, player->CaculatorDmgSkill(6), 1e-2f);
    EXPECT_NEAR((fired[0].at - charge).Magnitude(), 0, 1e-3f);
    const auto live = Live("DarubaSkill2");
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(player->objSkillKame.Get(), live[0]);
}

// Fyu's other skill: a still projectile on the opponent's saved position
// (the ultimate's charge effect put away), then the third charge effect
// shown and a projectile flying from it at the opponent.
TEST_F(StrikeFightersTest, FyuFiresFromTheOpponentThenFromItsThirdChargeEffect) {
    Start(1016);
    engine::Transform* third = player->transform().Find(FyuController::ThirdEffect);
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(third->gameObject().activeSelf());
    Request("AnotherSkill");
    player->parTuluc->SetActive(true);  // left from the ultimate
    Vector3 target{}, from{};
    const auto fired = FiredWhile([&] {
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("AnotherSkill"); }, 200));
        target = player->savePosTarget;
        ASSERT_TRUE(StepUntil([&] { return third->gameObject().activeSelf(); }, 120));
        EXPECT_FALSE(player->parTuluc->activeSelf());
        from = third->position();
        ASSERT_TRUE(StepUntil([&] { return !third->gameObject().activeSelf(); }, 120));
    });
    Frames(3);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].kind + "/" + fired[0].key, "stationary/FyuSkill3A");
    EXPECT_NEAR((fired[0].at - target).Magnitude(), 0, 0.05f);
    EXPECT_EQ(fired[1].kind + "/" + fired[1].key, "projectile/FyuSkill3B");
    for (const Fired& f : fired) EXPECT_NEAR(f.damage, player->CaculatorDmgSkill(7) * 0.5f, 1e-2f);
    const auto live = Live("FyuSkill3B");
    ASSERT_EQ(live.size(), 1u);
    engine::GameObject* second = live[0];
    const Vector3 flown = second->transform().position() - from;
    const Vector3 aim = (player->savePosTarget - from).Normalized();
    EXPECT_GT(flown.x * aim.x + flown.y * aim.y, 0);  // on its way to the opponent
}

// Culler's ultimate dash: invulnerable, its collider on and its charge
// effect carried as the live projectile, ending ten units past the opponent
// after 0.677 s; the exit puts the effect away and ends the invulnerability,
// and the next charge switches the collider off again.
TEST_F(StrikeFightersTest, CullerDashesTenUnitsPastTheOpponentCarryingItsChargeEffect) {
    Start(1005);
    engine::Transform* collider = player->transform().Find("colliderUltimate");
    ASSERT_NE(collider, nullptr);
    auto colliderOn = [&] { return collider->gameObject().GetComponent<engine::Collider2D>()->enabled(); };
    npc->transform().SetPosition({2, 0, 0});
    player->transform().SetPosition({-3, 0, 0});
    Frames(1);
    Request("Ultimate");
    EXPECT_TRUE(player->parTuluc->activeSelf());
    EXPECT_FALSE(colliderOn());
    ASSERT_TRUE(StepUntil([&] { return player->canNotTakeDmg; }, 200));
    const Vector3 end = MoveKit::LandingPoint({.rule = Landing::FarSide, .d = 10}, player->savePosTarget,
                                              player->transform().position(), player->isRight);
    const float start = engine::Time::time();
    EXPECT_TRUE(colliderOn());
    EXPECT_EQ(player->objSkillKame.Get(), player->parTuluc.Get());
    ASSERT_TRUE(StepUntil([&] { return (player->transform().position() - end).Magnitude() < 1e-3f; }, 120));
    EXPECT_NEAR(engine::Time::time() - start, 0.677f, 0.04f);
    EXPECT_TRUE(player->canNotTakeDmg);
    ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 200));
    EXPECT_FALSE(player->canNotTakeDmg);
    EXPECT_FALSE(player->parTuluc->activeSelf());
    EXPECT_TRUE(colliderOn());
    Frames(60);
    Request("Ultimate");
    EXPECT_FALSE(colliderOn());
}

// Culler's other skill stands the opponent still before its projectile,
// fired from the charge effect that the clip showed.
TEST_F(StrikeFightersTest, CullerHoldsTheOpponentForItsProjectile) {
    Start(1005);
    npc->isLockMove = false;
    Fire("TuLucSkill3");
    EXPECT_TRUE(player->parTuLucAnotherSkill->activeSelf());
    const auto fired = FiredWhile([&] { Fire("Skill3"); });
    EXPECT_TRUE(npc->isLockMove);
    EXPECT_FALSE(player->parTuLucAnotherSkill->activeSelf());
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].kind + "/" + fired[0].key, "projectile/CullerSkill3");
    EXPECT_NEAR(fired[0].damage, player->CaculatorDmgSkill(7) * 0.5f, 1e-2f);
}

// Against the computer with the random pilot: each fighter's strikes and
// releases run (traced) and its hits land.
TEST(StrikeFightersPilot, EachFighterStrikesAndHits) {
    for (int id : {67, 47, 1003, 1012, 1006, 1010, 1016, 1005}) {
        std::map<std::string, int> seen;
        int hits = 0;
        engine::Trace::OpenSink([&](std::string_view l) {
            const std::string ev = Field(l, "ev");
            if (Field(l, "side") == "player" && (ev == "strike" || ev == "teleport" || ev == "charge")) ++seen[ev];
            else if (ev == "hit" && Field(l, "side") == "npc" && Field(l, "attacker") != "0") ++hits;
        });
        pilotfight::PilotFightsUntil(id, [&] { return seen["strike"] && seen["teleport"] && hits; });
        engine::Trace::Close();
        EXPECT_GT(seen["teleport"], 0) << id;
        EXPECT_GT(seen["strike"], 0) << id;
        EXPECT_GT(hits, 0) << id;
    }
}

}  // namespace
