#pragma once
// The decision tables of the computer's fighter: picking an action for a
// roll, the bounded decision with re-rolls, the checks an authored parameter
// set must pass, and the choice of a set for a difficulty with fallbacks.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/DecisionData.h"
#include "game/core/ModeNpc.h"
#include "game/core/ParamForModeNpc.h"
#include "game/core/NPCState.h"

class DataCharacter;

class NpcDecisionTable {
public:
    // Actions the decision step always accepts.
    static bool IsAlwaysAccepted(NPCState state);

    // The action of the first row of table `index` with minPercent <= roll < maxPercent;
    // none when no row matches or the table is missing.
    static std::optional<NPCState> RowFor(const DecisionData& data, int index, int roll);

    // One decision step on table `index`: a roll 0..99 picks a row; a roll
    // that matches no row ends the step with no change; a row whose action
    // `accept` refuses is rolled again. Drawn in one go: the roll is taken
    // among the rolls that end the step (unmatched or accepted), which gives
    // the same odds as rolling again and again, and a table whose rows are
    // all refused gives no change instead of rolling for ever. `accept` is
    // asked at most once per action.
    template <class Accept>
    static std::optional<NPCState> Decide(const DecisionData& data, int index, Accept&& accept) {
        if (index < 0 || index >= static_cast<int>(data.listMakeDecision.size())) return std::nullopt;
        int answers[kStateCount] = {};  // 0 not asked, 1 accepted, 2 refused
        int ending[100];
        int count = 0;
        for (int roll = 0; roll < 100; ++roll) {
            const std::optional<NPCState> state = RowFor(data, index, roll);
            if (state && !IsAlwaysAccepted(*state)) {
                int& answer = answers[StateSlot(*state)];
                if (answer == 0) answer = accept(*state) ? 1 : 2;
                if (answer == 2) continue;
            }
            ending[count++] = roll;
        }
        if (count == 0) return std::nullopt;
        return RowFor(data, index, ending[engine::Random::Range(0, count)]);
    }

    // What the decision step needs of a set beyond the record checks: the nine
    // tables, every roll 0..99 matched, in each table a row reached by some
    // roll whose action is always accepted, and a move stop distance
    // (rangeDangerComboAtk) below the attack range. Problems start with `where`.
    static std::vector<std::string> Validate(const ParamForModeNpc& set, const std::string& where);

    // The set for a difficulty: that difficulty's set, else Medium's, else the
    // first set, else the built-in set (the fallback is logged once per run).
    static ParamForModeNpc Resolve(const DataCharacter* data, ModeNpc mode);
    // A plain valid set used when the data holds none.
    static const ParamForModeNpc& BuiltInDefault();

private:
    static constexpr int kStateCount = 13;  // None (-1) to Dash (11)
    static int StateSlot(NPCState s) {
        const int slot = static_cast<int>(s) + 1;
        return slot >= 0 && slot < kStateCount ? slot : 0;
    }
};
