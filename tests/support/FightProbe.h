#pragma once
// Helpers of the fighter tests over a PilotFight: a trace line's field, a
// step loop with an end condition, and a quiet versus fight (the authored
// templates, no input) stepped until both fighters are set up and free.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tests/support/PilotFight.h"

namespace pilotfight {

// The value of a field of a trace line, as text ("" when absent).
inline std::string TraceField(std::string_view line, std::string_view key) {
    const std::string k = "\"" + std::string(key) + "\":";
    const auto at = line.find(k);
    if (at == std::string_view::npos) return {};
    auto v = line.substr(at + k.size());
    if (!v.empty() && v[0] == '"') return std::string(v.substr(1, v.find('"', 1) - 1));
    return std::string(v.substr(0, v.find_first_of(",}")));
}

// Steps until `done` holds, at most `frames` steps; whether it holds.
inline bool StepUntil(PilotFight& fight, const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        fight.Step();
    }
    return done();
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
        StepUntil(*fight, [] {
            auto* p = PlayerController::THIS.Get();
            auto* n = NPCController::THIS.Get();
            return p && n && p->targetBase && n->targetBase && !p->isFreezeeControll && !n->isFreezeeControll;
        }, 600);
    return fight;
}

}  // namespace pilotfight
