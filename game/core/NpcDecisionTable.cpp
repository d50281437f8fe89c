/*
 * Maps rolls to actions for the computer's fighter, checks parameter sets and picks the set for a
 * difficulty. RowFor answers one roll and RowsByRoll builds the same answers for all rolls at
 * once, so a change to the matching rule must be made in both. Resolve falls back step by step and
 * ends at the built-in set, so it has a result even without data.
 */
#include "game/core/NpcDecisionTable.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/DataCharacter.h"

void NpcDecisionTable::RowsByRoll(const std::vector<ConditionDecision>& rows, RollRows& rowOf) {
    rowOf.fill(-1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const ConditionDecision& row = rows[i];
        // The negated test also catches NaN, which must not reach the cast to int below.
        if (!(row.minPercent < kRolls)) continue;  // no roll reaches it (NaN included)
        // The first whole roll at or above minPercent, then on while below maxPercent.
        int roll = row.minPercent > 0 ? static_cast<int>(std::ceil(row.minPercent)) : 0;
        // A row from 59.5 to 80.5 covers rolls 60 to 80. A roll that already has a row keeps it,
        // so with overlapping rows the first one wins, as in RowFor.
        for (; roll < kRolls && static_cast<float>(roll) < row.maxPercent; ++roll)
            if (rowOf[static_cast<size_t>(roll)] < 0) rowOf[static_cast<size_t>(roll)] = static_cast<int>(i);
    }
}

std::optional<NPCState> NpcDecisionTable::RowFor(const DecisionData& data, int index, int roll) {
    if (index < 0 || index >= static_cast<int>(data.listMakeDecision.size())) return std::nullopt;
    const float r = static_cast<float>(roll);
    for (const ConditionDecision& row : data.listMakeDecision[static_cast<size_t>(index)].listCondition)
        if (row.minPercent <= r && r < row.maxPercent) return row.npcState;
    return std::nullopt;
}

std::vector<std::string> NpcDecisionTable::Validate(const ParamForModeNpc& set, const std::string& where) {
    std::vector<std::string> errors;
    // A move ends closer than rangeDangerComboAtk; a follow that ends before
    // the opponent is in reach never leads to an attack.
    if (!(set.rangeDangerComboAtk < set.rangeAttack))
        errors.push_back(fmt::format("{}: rangeDangerComboAtk ({}) must be below rangeAttack ({})", where,
                                     set.rangeDangerComboAtk, set.rangeAttack));
    const auto& tables = set.decisionData.listMakeDecision;
    if (static_cast<int>(tables.size()) < DecisionData::SituationCount)
        errors.push_back(fmt::format("{}: {} decision tables, {} needed", where, tables.size(),
                                     DecisionData::SituationCount));
    for (int t = 0; t < static_cast<int>(tables.size()); ++t) {
        // Gaps are gathered per table and reported as one problem with their count and first roll,
        // not as up to a hundred separate ones.
        std::vector<int> unmatched;
        bool sure = false;
        for (int roll = 0; roll < 100; ++roll) {
            const std::optional<NPCState> state = RowFor(set.decisionData, t, roll);
            if (!state) unmatched.push_back(roll);
            else if (IsAlwaysAccepted(*state)) sure = true;
        }
        if (!unmatched.empty())
            errors.push_back(fmt::format("{}: table {} matches no row for {} roll(s), first {}", where, t,
                                         unmatched.size(), unmatched.front()));
        if (!sure)
            errors.push_back(fmt::format("{}: table {} has no reachable row that is always accepted", where, t));
    }
    return errors;
}

namespace {

// Turns shares into adjoining ranges: 60, 20, 20 become 0 to 60, 60 to 80 and 80 to 100. The
// shares must add up to 100, or the highest rolls match no row.
MakeDecision Table(std::initializer_list<std::pair<NPCState, float>> rows) {
    MakeDecision table;
    float from = 0;
    for (const auto& [state, share] : rows) {
        table.listCondition.push_back({state, share, from, from + share});
        from += share;
    }
    return table;
}

ParamForModeNpc MakeBuiltInDefault() {
    using S = NPCState;
    ParamForModeNpc p;
    p.modeNpc = ModeNpc::Medium;
    const MakeDecision inRange = Table({{S::AttackCombo, 60}, {S::Def, 20}, {S::Thinking, 20}});
    const MakeDecision outOfRange = Table({{S::MoveFollow, 70}, {S::Shoot, 15}, {S::Thinking, 15}});
    const MakeDecision danger = Table({{S::Def, 60}, {S::MoveDodge, 40}});
    // The order counts, since tables are picked by index: 0 to 2 in range, 3 to 5 out of range, 6
    // to 8 danger.
    p.decisionData.listMakeDecision = {inRange, inRange, inRange, outOfRange, outOfRange, outOfRange,
                                       danger, danger, danger};
    p.rangeAttack = 2;
    p.maxTimeMoveFollow = 2;
    p.maxTimeMoveDodge = 1;
    p.maxTimeMoveFarAway = 1;
    p.maxTimeThinking = 1;
    p.maxTimePowerUp = 1.5f;
    p.rangeDangerShoot = 3;
    p.rangeDangerSkill = 4;
    // Must stay below rangeAttack (2 here), as Validate demands.
    p.rangeDangerComboAtk = 1.6f;
    p.percentCanNextShoot = 30;
    p.percentCanNextDef = 30;
    return p;
}

// Shared by all calls to Resolve, so after the first warning a fallback for another difficulty is
// silent too.
bool warned = false;

}  // namespace

const ParamForModeNpc& NpcDecisionTable::BuiltInDefault() {
    static const ParamForModeNpc set = MakeBuiltInDefault();
    return set;
}

// Returns a copy, so changes the caller makes to its set do not reach the shared data.
ParamForModeNpc NpcDecisionTable::Resolve(const DataCharacter* data, ModeNpc mode) {
    const ParamForModeNpc* found = data ? data->GetParamModeNpc(mode) : nullptr;
    if (found) return *found;
    const char* used = "the built-in set";
    if (data && (found = data->GetParamModeNpc(ModeNpc::Medium))) used = "Medium's set";
    else if (data && !data->listDataModeNpc.empty()) found = &data->listDataModeNpc.front(), used = "the first set";
    if (!warned) {
        warned = true;
        engine::Log::Warn("no computer parameter set for difficulty {}; using {}", static_cast<int>(mode), used);
    }
    return found ? *found : BuiltInDefault();
}
