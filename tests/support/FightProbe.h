#pragma once
// Helpers of the fighter tests over a PilotFight: a step loop with an end
// condition, a quiet versus fight (the authored templates, no input)
// stepped until both fighters are set up and free, and seeded pilot fights
// run until an end condition.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "tests/support/PilotFight.h"

namespace pilotfight {

// Steps until `done` holds, at most `frames` steps; whether it holds.
inline bool StepUntil(PilotFight& fight, const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        fight.Step();
    }
    return done();
}

// Both fighters have their opponents and their controls.
inline bool BothFree() {
    auto* p = PlayerController::THIS.Get();
    auto* n = NPCController::THIS.Get();
    return p && n && p->targetBase && n->targetBase && !p->isFreezeeControll && !n->isFreezeeControll;
}

// A versus fight of two authored templates with no input, once both
// fighters have their opponents and are free; its problem() says what failed.
inline std::unique_ptr<PilotFight> QuietVersus(int playerId, int npcId) {
    Options o;
    o.soakFighters = false;
    o.pilot = false;
    o.playerId = playerId;
    o.npcId = npcId;
    auto fight = std::make_unique<PilotFight>(o);
    if (fight->problem().empty())
        StepUntil(*fight, BothFree, 600);
    return fight;
}

// Fights of the player's fighter `id` against fighter 15 with the random
// pilot, 240 s each on seeds 1 to 24, until `done` (checked before each).
inline void PilotFightsUntil(int id, const std::function<bool()>& done) {
    for (uint64_t seed = 1; seed <= 24 && !done(); ++seed) {
        Options o;
        o.seed = seed * 1000 + static_cast<uint64_t>(id);
        o.soakFighters = false;
        o.playerId = id;
        o.npcId = 15;
        PilotFight fight(o);
        ASSERT_TRUE(fight.problem().empty()) << fight.problem();
        fight.Run(240);
        EXPECT_TRUE(fight.problem().empty()) << fight.problem();
    }
}

}  // namespace pilotfight
