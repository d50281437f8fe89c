#pragma once
// The decision tables of the computer's fighter: picking an action for a
// roll, the bounded decision with re-rolls, the checks an authored parameter
// set must pass, and the choice of a set for a difficulty with fallbacks.
#include <array>
#include <cstdint>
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
    // Actions the decision step always accepts (None, Thinking, the moves,
    // AttackCombo, Def). Inline: a decision step asks it for every roll.
    static constexpr bool IsAlwaysAccepted(NPCState state) {
        // A bit each (None is bit 0).
        constexpr auto bitOf = [](NPCState s) { return static_cast<uint32_t>(s) + 1u; };
        constexpr uint32_t always = 1u << bitOf(NPCState::None) | 1u << bitOf(NPCState::Thinking) |
                                    1u << bitOf(NPCState::MoveFollow) | 1u << bitOf(NPCState::MoveDodge) |
                                    1u << bitOf(NPCState::MoveFarAway) | 1u << bitOf(NPCState::AttackCombo) |
                                    1u << bitOf(NPCState::Def);
        const uint32_t bit = bitOf(state);
        return bit < 32 && ((always >> bit) & 1u) != 0;
    }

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
        const std::vector<ConditionDecision>& rows = data.listMakeDecision[static_cast<size_t>(index)].listCondition;
        RollRows rowOf;
        RowsByRoll(rows, rowOf);
        int answers[kStateCount] = {};  // 0 not asked, 1 accepted, 2 refused
        int ending[kRolls];
        int count = 0;
        for (int roll = 0; roll < kRolls; ++roll) {
            if (const int row = rowOf[static_cast<size_t>(roll)]; row >= 0) {
                const NPCState state = rows[static_cast<size_t>(row)].npcState;
                if (!IsAlwaysAccepted(state)) {
                    int& answer = answers[StateSlot(state)];
                    if (answer == 0) answer = accept(state) ? 1 : 2;
                    if (answer == 2) continue;
                }
            }
            ending[count++] = roll;
        }
        if (count == 0) return std::nullopt;
        const int row = rowOf[static_cast<size_t>(ending[engine::Random::Range(0, count)])];
        if (row < 0) return std::nullopt;
        return rows[static_cast<size_t>(row)].npcState;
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
    static constexpr int kRolls = 100;      // a roll is 0..99
    // For each roll, the index of the row RowFor takes for it, -1 for none:
    // one walk of the rows instead of one per roll.
    using RollRows = std::array<int, kRolls>;
    static void RowsByRoll(const std::vector<ConditionDecision>& rows, RollRows& rowOf);
    static int StateSlot(NPCState s) {
        const int slot = static_cast<int>(s) + 1;
        return slot >= 0 && slot < kStateCount ? slot : 0;
    }
};
