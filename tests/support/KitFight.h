#pragma once
// A versus fight of the authored templates with no player input, run up to
// the moment both fighters are free: the fixture of the tests that drive a
// fighter class's moves by hand. Header only, like PilotFight.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/Trace.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "game/core/EffectEnum.h"
#include "tests/support/FightProbe.h"
#include "tests/support/PilotFight.h"
#include "tests/support/TraceField.h"

namespace kitfight {

using tracefield::Field;

class KitFight : public ::testing::Test {
protected:
    void Start(int playerId, int npcId, bool story = false) {
        pilotfight::Options o;
        o.soakFighters = false;
        o.pilot = false;
        o.playerId = playerId;
        o.npcId = npcId;
        o.story = story;
        if (story) {
            o.storyOpponent.atk = 77;
            o.storyOpponent.maxHp = 1234;
            o.storyOpponent.maxPower = 360;
            o.storyOpponent.listTagEffect = {EffectEnum::ShootKiBlast, EffectEnum::HitEffectKiBlast};
        }
        fight.reset();  // one fight at a time
        fight = std::make_unique<pilotfight::PilotFight>(o);
        ASSERT_TRUE(fight->problem().empty()) << fight->problem();
        ASSERT_TRUE(StepUntil(pilotfight::BothFree, 600));
        player = PlayerController::THIS.Get();
        npc = NPCController::THIS.Get();
    }
    bool StepUntil(const std::function<bool()>& done, int frames) {
        return pilotfight::StepUntil(*fight, done, frames);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) fight->Step();
    }
    // An animation event on the player, by its name, as a clip fires it.
    void Fire(const char* name) {
        engine::AnimationEvent e;
        e.functionName = name;
        ASSERT_GT(engine::AnimationEvents::Dispatch(player->gameObject(), e), 0) << name;
    }
    // Requests a special move ("Ultimate", "AnotherSkill") with the mana it
    // costs and steps until its charge state is entered.
    void Request(const char* param) {
        player->currentMana = 400;
        player->isUsingSkill = true;
        player->SetInt(param, 1);
        const char* charge = param[0] == 'U' ? "InitUltimate" : "InitAnotherSkill";
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState(charge); }, 10)) << param;
    }
    // A fight against fighter 16 held still and without mana: only the
    // player's moves run.
    void StartHeld(int playerId) {
        Start(playerId, 16);
        HoldComputer();
        npc->currentMana = 0;
    }
    // The charge's camera cinematic: the fighter alone, with the ease-in curve.
    void ExpectCinematic(float easeIn, float hold, float zoom) {
        const auto& targets = player->cameraCinematic->targets();
        ASSERT_EQ(targets.size(), 1u);
        EXPECT_FLOAT_EQ(targets[0].easeInDuration, easeIn);
        EXPECT_FLOAT_EQ(targets[0].holdDuration, hold);
        EXPECT_FLOAT_EQ(targets[0].zoom, zoom);
        EXPECT_EQ(targets[0].ease, engine::CinematicEase::EaseIn);
    }
    // Keeps the computer still: its decision engine does nothing while frozen.
    void HoldComputer() { npc->isFreezeeControll = true; }
    // The computer as the target of a move under test: no mana for moves of
    // its own, health beyond a knock-out, not frozen (so the move's freeze shows).
    void Bystander() {
        npc->currentMana = 0;
        npc->currentHealth = npc->maxHealth = 1e6f;
        npc->isFreezeeControll = false;
    }
    // Adds pools for keys the two fighters' effect lists do not hold.
    void Pool(const std::string& key) {
        auto& queue = ObjectPooling::THIS->objPools[key];
        if (!queue.empty()) return;
        engine::GameObject* go = engine::Templates::Instantiate(EffectTemplates::Prefix + key);
        ASSERT_NE(go, nullptr) << key;
        go->SetActive(false);
        queue.push_back(go);
    }
    // The active pooled objects of a key.
    static std::vector<engine::GameObject*> Live(const std::string& key) {
        std::vector<engine::GameObject*> out;
        for (const auto& weak : ObjectPooling::THIS->objPools[key])
            if (engine::GameObject* go = weak.Get(); go && go->activeSelf()) out.push_back(go);
        return out;
    }

    std::unique_ptr<pilotfight::PilotFight> fight;
    PlayerController* player = nullptr;
    NPCController* npc = nullptr;
};

// What a player fighter did over pilot fights against fighter 15: its traced
// moves (release keys, and the events "strike" and "dash_move") and its hits.
struct OwnMoves {
    std::map<std::string, int> seen;
    int hits = 0;
};

// Seeded pilot fights of a player id until each of `own` has run and a hit
// has landed (at most 24 fights of 240 s).
inline OwnMoves PilotOwnMoves(int playerId, const std::vector<std::string>& own) {
    OwnMoves m;
    engine::Trace::OpenSink([&](std::string_view l) {
        const std::string ev = Field(l, "ev");
        if (Field(l, "side") == "player") {
            if (ev == "skill") ++m.seen[Field(l, "key")];
            else if (ev == "strike" || ev == "dash_move") ++m.seen[ev];
        } else if (ev == "hit" && Field(l, "side") == "npc" && Field(l, "attacker") != "0") {
            ++m.hits;
        }
    });
    auto done = [&] {
        for (const std::string& k : own)
            if (!m.seen[k]) return false;
        return m.hits > 0;
    };
    for (uint64_t seed = 1; seed <= 24 && !done(); ++seed) {
        pilotfight::Options o;
        o.seed = seed * 1000 + static_cast<uint64_t>(playerId);
        o.soakFighters = false;
        o.playerId = playerId;
        o.npcId = 15;
        pilotfight::PilotFight fight(o);
        EXPECT_TRUE(fight.problem().empty()) << fight.problem();
        if (!fight.problem().empty()) break;
        fight.Run(240);
        EXPECT_TRUE(fight.problem().empty()) << fight.problem();
    }
    engine::Trace::Close();
    return m;
}

}  // namespace kitfight
