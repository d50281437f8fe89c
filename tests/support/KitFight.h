#pragma once
// A versus fight of the authored templates with no player input, run up to
// the moment both fighters are free: the fixture of the tests that drive a
// fighter class's moves by hand. Header only, like PilotFight.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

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
    // Keeps the computer still: its decision engine does nothing while frozen.
    void HoldComputer() { npc->isFreezeeControll = true; }
    // The computer as the target of a move under test: no mana for moves of
    // its own, health beyond a knock-out, not frozen (so the move's freeze shows).
    void Bystander() {
        npc->currentMana = 0;
        npc->currentHealth = npc->maxHealth = 1e6f;
        npc->isFreezeeControll = false;
    }
    // Asks for the player's "Ultimate" or "AnotherSkill" as its button does.
    void Request(const char* move) {
        player->currentMana = 400;
        player->isUsingSkill = true;
        player->SetInt(move, 1);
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

    std::unique_ptr<pilotfight::PilotFight> fight;
    PlayerController* player = nullptr;
    NPCController* npc = nullptr;
};

}  // namespace kitfight
