/*
 * Checks one opponent parameter set and returns every problem found as text, instead of stopping
 * at the first. Validate goes through the mode, the plain numbers, the percentages and then the
 * decision tables, which it reads as rows of half-open percent ranges. A table passes when its
 * rows, put in order, cover 0 to 100 without a gap or overlap.
 */
#include "game/core/ParamForModeNpc.h"

#include <algorithm>

#include <fmt/format.h>

std::vector<std::string> ParamForModeNpc::Validate(const std::string& where) const {
    std::vector<std::string> errors;
    auto fail = [&](const std::string& what) { errors.push_back(where + ": " + what); };

    const int mode = static_cast<int>(modeNpc);
    if (mode < 0 || mode > static_cast<int>(ModeNpc::Training)) fail(fmt::format("modeNpc {} is no difficulty", mode));

    const std::pair<const char*, float> nonNegative[] = {
        {"rangeAttack", rangeAttack},           {"maxTimeMoveFollow", maxTimeMoveFollow},
        {"maxTimeMoveDodge", maxTimeMoveDodge}, {"maxTimeMoveFarAway", maxTimeMoveFarAway},
        {"maxTimeThinking", maxTimeThinking},   {"maxTimePowerUp", maxTimePowerUp},
        {"rangeDangerShoot", rangeDangerShoot}, {"rangeDangerSkill", rangeDangerSkill},
        {"rangeDangerComboAtk", rangeDangerComboAtk}, {"startMana", startMana},
    };
    // Written as a negated comparison so that NaN, for which every comparison is false, is
    // reported too.
    for (const auto& [name, value] : nonNegative)
        if (!(value >= 0)) fail(fmt::format("{} must not be negative (is {})", name, value));
    const std::pair<const char*, float> percents[] = {
        {"percentCanNextShoot", percentCanNextShoot},
        {"percentCanNextUltimate", percentCanNextUltimate},
        {"percenCanNextAnotherSkill", percenCanNextAnotherSkill},
        {"percentCanNextDef", percentCanNextDef},
    };
    for (const auto& [name, value] : percents)
        if (!(value >= 0 && value <= 100)) fail(fmt::format("{} must lie in 0..100 (is {})", name, value));

    const auto& tables = decisionData.listMakeDecision;
    if (static_cast<int>(tables.size()) != DecisionData::SituationCount)
        fail(fmt::format("decisionData needs {} tables, has {}", DecisionData::SituationCount, tables.size()));
    for (size_t t = 0; t < tables.size(); ++t) {
        // A copy, because the rows are sorted below while the set itself is const and keeps its
        // authored order.
        auto rows = tables[t].listCondition;
        if (rows.empty()) {
            fail(fmt::format("table {} has no rows", t));
            continue;
        }
        for (const auto& row : rows) {
            const int s = static_cast<int>(row.npcState);
            if (s < static_cast<int>(NPCState::None) || s > static_cast<int>(NPCState::Dash))
                fail(fmt::format("table {}: npcState {} is no action", t, s));
            if (!(row.minPercent < row.maxPercent))
                fail(fmt::format("table {}: row [{}, {}) is empty", t, row.minPercent, row.maxPercent));
        }
        std::sort(rows.begin(), rows.end(),
                  [](const ConditionDecision& a, const ConditionDecision& b) { return a.minPercent < b.minPercent; });
        // The end of the rows walked so far, which the next row must start at exactly. Rows [0,
        // 40) and [40, 100) move it from 0 to 40 to 100 and pass; [0, 40) and [50, 100) are
        // reported at 40.
        float expected = 0;
        bool broken = false;
        for (const auto& row : rows) {
            if (row.minPercent != expected) {
                fail(fmt::format("table {}: rows leave a gap or overlap at {}", t, expected));
                broken = true;
                break;
            }
            expected = row.maxPercent;
        }
        // Skipped after a gap or overlap, since the walk stopped early and its end says nothing
        // about the last row.
        if (!broken && expected != 100) fail(fmt::format("table {}: rows end at {}, not 100", t, expected));
    }
    return errors;
}
