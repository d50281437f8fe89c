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

#include "engine/animation/Animator.h"
#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/fighters/player/CullerGoldenController.h"
#include "game/fighters/player/EvilGokiController.h"
#include "game/fighters/player/GokanController.h"
#include "game/fighters/player/JanambeController.h"
#include "game/fighters/player/SherinController.h"
#include "tests/support/FightProbe.h"
#include "tests/support/PilotFight.h"
#include "tests/support/TraceField.h"

namespace {

using engine::Vector3;

using tracefield::Field;

class StrikeFightersTest : public ::testing::Test {
protected:
    void Start(int playerId) {
        pilotfight::Options o;
        o.soakFighters = false;
        o.pilot = false;
        o.playerId = playerId;
        o.npcId = 16;
        fight = std::make_unique<pilotfight::PilotFight>(o);
        ASSERT_TRUE(fight->problem().empty()) << fight->problem();
        ASSERT_TRUE(StepUntil(pilotfight::BothFree, 600));
        player = PlayerController::THIS.Get();
        npc = NPCController::THIS.Get();
        npc->isFreezeeControll = true;
        npc->currentMana = 0;
    }
    bool StepUntil(const std::function<bool()>& done, int frames) {
        return pilotfight::StepUntil(*fight, done, frames);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) fight->Step();
    }
    std::unique_ptr<pilotfight::PilotFight> fight;
    PlayerController* player = nullptr;
    NPCController* npc = nullptr;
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
        const auto& targets = player->cameraCinematic->targets();
        ASSERT_EQ(targets.size(), 1u);
        EXPECT_FLOAT_EQ(targets[0].easeInDuration, c.easeIn);
        EXPECT_FLOAT_EQ(targets[0].holdDuration, c.hold);
        EXPECT_FLOAT_EQ(targets[0].zoom, c.zoom);
        EXPECT_EQ(targets[0].ease, engine::CinematicEase::EaseIn);
        EXPECT_EQ(kame > 0, c.kame);
        EXPECT_TRUE(npc->isFreezeeControll);
        const double real = static_cast<double>(engine::Time::unscaledTime());
        ASSERT_TRUE(StepUntil([&] { return !player->animator->IsInState(charge); }, 200));
        EXPECT_NEAR(static_cast<double>(engine::Time::unscaledTime()) - real, c.wait, 0.04);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(npc->isFreezeeControll, c.opponent == AtEnd::Frozen);
        engine::GameObject* effect = ultimate ? player->parTuluc.Get() : player->parTuLucAnotherSkill.Get();
        EXPECT_EQ(effect->activeSelf(), c.effectOnAfter);
        // The release's exit frees an opponent the charge left frozen.
        ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 600));
        EXPECT_FALSE(npc->isFreezeeControll && !npc->isHitting);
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
        std::function<void(PlayerController*)> fire;
        int index;
        float factor;
        bool endsInvulnerability;
    };
    auto evil = [](PlayerController* p) { return static_cast<EvilGokiController*>(p); };
    auto gokan = [](PlayerController* p) { return static_cast<GokanController*>(p); };
    auto janambe = [](PlayerController* p) { return static_cast<JanambeController*>(p); };
    auto sherin = [](PlayerController* p) { return static_cast<SherinController*>(p); };
    auto golden = [](PlayerController* p) { return static_cast<CullerGoldenController*>(p); };
    const Case cases[] = {
        {67, "Skill3", [&](auto* p) { evil(p)->Skill3(); }, 7, 1.0f / 14, false},
        {67, "DmgToTarget", [&](auto* p) { evil(p)->DmgToTarget(); }, 7, 1.0f / 14, true},
        {67, "DmgToTargetPush", [&](auto* p) { evil(p)->DmgToTargetPush(); }, 7, 0.5f, false},
        {47, "DmgToTarget", [&](auto* p) { gokan(p)->DmgToTarget(); }, 6, 1.0f / 3, false},
        {47, "DmgToTargetPush", [&](auto* p) { gokan(p)->DmgToTargetPush(); }, 6, 1.0f / 3, true},
        {1003, "DmgToTarget1", [&](auto* p) { janambe(p)->DmgToTarget1(); }, 6, 0.5f, false},
        {1003, "Skill2", [&](auto* p) { janambe(p)->Skill2(); }, 6, 0.5f, true},
        {1003, "DmgToTarget", [&](auto* p) { janambe(p)->DmgToTarget(); }, 7, 0.2f, false},
        {1003, "DmgToTargetPush", [&](auto* p) { janambe(p)->DmgToTargetPush(); }, 7, 0.4f, true},
        {1012, "DmgToTarget", [&](auto* p) { sherin(p)->DmgToTarget(); }, 7, 0.5f, false},
        {1012, "Skill3", [&](auto* p) { sherin(p)->Skill3(); }, 7, 0.5f, false},
        {1006, "DmgToTarget", [&](auto* p) { golden(p)->DmgToTarget(); }, 6, 0.5f, false},
        {1006, "DmgToTargetPush", [&](auto* p) { golden(p)->DmgToTargetPush(); }, 6, 0.5f, true},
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
        c.fire(player);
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
                          Case{1012, 2, any, true}, Case{1006, -1, 1, true}}) {
        SCOPED_TRACE(c.id);
        Start(c.id);
        auto start = [&] {
            if (c.id == 67) static_cast<EvilGokiController*>(player)->StartTele();
            else if (c.id == 47) static_cast<GokanController*>(player)->StartTele();
            else if (c.id == 1003) static_cast<JanambeController*>(player)->StartTele();
            else if (c.id == 1006) static_cast<CullerGoldenController*>(player)->StartTele();
            else static_cast<SherinController*>(player)->StartTele();
        };
        npc->isFreezeeControll = false;
        npc->transform().SetPosition({3, 0, 0});
        player->transform().SetPosition({-4, 1, 0});
        Frames(1);
        const Vector3 target = player->savePosTarget;
        if (c.id == 1006) player->transform().SetPosition({-4, target.y, 0});  // level: no slant past it
        start();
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

// Against the computer with the random pilot: each fighter's strikes and
// releases run (traced) and its hits land.
TEST(StrikeFightersPilot, EachFighterStrikesAndHits) {
    for (int id : {67, 47, 1003, 1012, 1006}) {
        std::map<std::string, int> seen;
        int hits = 0;
        engine::Trace::OpenSink([&](std::string_view l) {
            const std::string ev = Field(l, "ev");
            if (Field(l, "side") == "player" && (ev == "strike" || ev == "teleport" || ev == "charge")) ++seen[ev];
            else if (ev == "hit" && Field(l, "side") == "npc" && Field(l, "attacker") != "0") ++hits;
        });
        for (uint64_t seed = 1; seed <= 24 && !(seen["strike"] && seen["teleport"] && hits); ++seed) {
            pilotfight::Options o;
            o.seed = seed * 1000 + static_cast<uint64_t>(id);
            o.soakFighters = false;
            o.playerId = id;
            o.npcId = 15;
            pilotfight::PilotFight fight(o);
            ASSERT_TRUE(fight.problem().empty()) << fight.problem();
            fight.Run(240);
            EXPECT_TRUE(fight.problem().empty()) << fight.problem();
        }
        engine::Trace::Close();
        EXPECT_GT(seen["teleport"], 0) << id;
        EXPECT_GT(seen["strike"], 0) << id;
        EXPECT_GT(hits, 0) << id;
    }
}

}  // namespace
