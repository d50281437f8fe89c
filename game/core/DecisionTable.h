#pragma once
// The decision tables of a difficulty's parameter set, by situation: the idle
// tables by mana band in reach of the opponent and out of it, then the three
// dangers. The value is the table's position in the list.
enum class DecisionTable : int {
    InRangeLowMana = 0,
    InRangeMediumMana = 1,
    InRangeHighMana = 2,
    OutOfRangeLowMana = 3,
    OutOfRangeMediumMana = 4,
    OutOfRangeHighMana = 5,
    DangerShoot = 6,
    DangerSkill = 7,
    DangerPlayerCombo = 8,
};

// The idle table of a mana band (0 low, 1 medium, 2 high).
constexpr DecisionTable IdleTable(int manaBand, bool inRange) {
    return static_cast<DecisionTable>(manaBand + (inRange ? 0 : 3));
}
