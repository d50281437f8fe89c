#pragma once
// A fixture for the computer twins' move tests: a quiet fight of the
// player's Goki against one authored "NPC/<id>", a move requested as the
// decision engine does, its charge checked by its row, what it then does
// read from the trace, and its exit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"
#include "game/fighters/FighterTemplates.h"
#include "tests/support/FightProbe.h"
#include "tests/support/TraceField.h"

namespace movetwins {

using tracefield::Field;

struct Charge {
    float easeIn, hold, zoom;
    engine::CinematicEase ease;
    bool kame;                // kameSound on the twin's own source
    float wait = 1;           // real seconds until the move's integer is 2
    bool freesPlayer = true;  // the player is free again at the charge end
};

// One traced step of a move: "dash", "teleport", "strike" or "kind:key" of a
// release; its damage the index's times the factor (index -1: not checked).
struct Step {
    std::string what;
    int dmgIndex = -1;
    float factor = 1;
};

// The class the authored "NPC/<id>" template names.
inline std::string ClassOf(int id) {
    auto rows = FighterTemplates::LoadAuthored();
    if (!rows) return {};
    for (const auto& r : rows.Value())
        if (r.key == "NPC/" + std::to_string(id)) return r.cls;
    return {};
}

class Fixture : public ::testing::Test {
protected:
    struct Traced {
        std::string what;
        float damage;
    };

    void TearDown() override { End(); }
    void End() {
        engine::Trace::Close();
        fight.reset();
    }

    void Begin(int id, const std::string& cls) {
        fight = pilotfight::QuietVersus(15, id);
        ASSERT_TRUE(fight->problem().empty()) << fight->problem();
        ASSERT_EQ(ClassOf(id), cls);
        player = PlayerController::THIS.Get();
        npc = NPCController::THIS.Get();
        ASSERT_TRUE(player && npc && npc->targetBase);
        seen.clear();
        kame = 0;
        engine::Trace::OpenSink([this](std::string_view line) {
            const std::string ev = Field(line, "ev");
            if (ev == "sound" && Field(line, "clip").find("kame") != std::string::npos &&
                Field(line, "source").rfind("NPC", 0) == 0)
                ++kame;
            if (Field(line, "side") != "npc") return;
            if (ev == "skill" && Field(line, "kind") != "shot")
                seen.push_back({Field(line, "kind") + ":" + Field(line, "key"), std::stof(Field(line, "damage"))});
            else if (ev == "strike")
                seen.push_back({"strike", std::stof(Field(line, "damage"))});
            else if (ev == "dash_move" || ev == "teleport")
                seen.push_back({ev == "dash_move" ? "dash" : "teleport", -1});
        });
    }

    bool StepUntil(const std::function<bool()>& done, int frames) {
        return pilotfight::StepUntil(*fight, done, frames);
    }

    // Asks for the move (again until taken) with the player standing still;
    // true once the twin charges.
    bool Request(bool ultimate) {
        npc->currentMana = 400;
        const NPCState ask = ultimate ? NPCState::Ultimate : NPCState::OtherSkill;
        return StepUntil([&] {
            player->isFreezeeControll = true;
            if (npc->currentNpcState != ask) npc->SetNpcState(ask);
            return npc->animator->IsInState(ultimate ? "InitUltimate" : "InitAnotherSkill");
        }, 300);
    }

    // The whole move: its charge by the row, its steps in order, its exit.
    void CheckMove(bool ultimate, const Charge& c, const std::vector<Step>& steps) {
        const char* parameter = ultimate ? "Ultimate" : "AnotherSkill";
        ASSERT_TRUE(Request(ultimate));
        const auto& targets = npc->cameraCinematic->targets();
        ASSERT_EQ(targets.size(), 1u);
        EXPECT_EQ(targets[0].object.Get(), &npc->gameObject());
        EXPECT_FLOAT_EQ(targets[0].easeInDuration, c.easeIn);
        EXPECT_FLOAT_EQ(targets[0].holdDuration, c.hold);
        EXPECT_FLOAT_EQ(targets[0].zoom, c.zoom);
        EXPECT_EQ(targets[0].ease, c.ease);
        EXPECT_EQ(kame > 0, c.kame);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
        EXPECT_TRUE(player->isFreezeeControll);
        const float real = engine::Time::unscaledTime();
        ASSERT_TRUE(StepUntil([&] { return npc->GetInt(parameter) == 2; }, 200));
        EXPECT_NEAR(engine::Time::unscaledTime() - real, c.wait, 0.04f);
        ASSERT_TRUE(StepUntil([&] { return !npc->animator->IsInState(ultimate ? "InitUltimate" : "InitAnotherSkill"); }, 10));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(!player->isFreezeeControll, c.freesPlayer);
        // The move runs to its exit.
        ASSERT_TRUE(StepUntil([&] { return !npc->animator->IsInState(parameter) && !npc->isUsingSkill; }, 600));
        EXPECT_EQ(npc->GetInt(parameter), 0);
        EXPECT_EQ(npc->currentNpcState, NPCState::None);
        EXPECT_FALSE(ultimate ? npc->flagUltimate : npc->flagOtherSKill);
        EXPECT_FALSE(npc->isLockMove || npc->isFreezeeControll || npc->canNotTakeDmg);
        EXPECT_TRUE(npc->animator->enabled());
        npc->currentMana = 0;  // no further move while the player recovers
        ASSERT_EQ(seen.size(), steps.size()) << Seen();
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(seen[i].what, steps[i].what) << "step " << i << Seen();
            if (steps[i].dmgIndex >= 0) {
                EXPECT_NEAR(seen[i].damage, npc->CaculatorDmgSkill(steps[i].dmgIndex) * steps[i].factor, 1e-2f)
                    << "step " << i;
            }
        }
        // Nobody is left frozen, rooted or slowed once the player's reactions end.
        EXPECT_TRUE(StepUntil([&] { return !player->isHitting; }, 600));
        EXPECT_FALSE(player->isFreezeeControll || player->isLockMove);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    }

    std::string Seen() const {
        std::string s = " (traced:";
        for (const auto& e : seen) s += " " + e.what;
        return s + ")";
    }

    std::unique_ptr<pilotfight::PilotFight> fight;
    PlayerController* player = nullptr;
    NPCController* npc = nullptr;
    std::vector<Traced> seen;
    int kame = 0;
};

}  // namespace movetwins
