#pragma once
// A versus fight of the authored templates with no player input, run up to
// the moment both fighters are free: the fixture of the tests that drive a
// fighter class's moves by hand. Header only, like PilotFight.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    // The switched-on objects of a pool.
    std::vector<engine::GameObject*> Live(const std::string& key) {
        std::vector<engine::GameObject*> out;
        for (const auto& w : ObjectPooling::THIS->objPools[key])
            if (w.Get() && w.Get()->activeSelf()) out.push_back(w.Get());
        return out;
    }
    // Keeps the computer still: its decision engine does nothing while frozen.
    void HoldComputer() { npc->isFreezeeControll = true; }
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
