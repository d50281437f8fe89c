#pragma once
// The story creeps' and elites' ids: 18 groups of 16 from 99 (group g starts
// at 99 + 16g). In a group, positions 2, 5, 10 and 13 are elites 1 to 4 and
// the others creeps 1 to 12. Every id from 99 to 999 counts as a creep; only
// 99 to 386 have a group and a position (the others give -1).

constexpr int kFirstCreepId = 99;
constexpr int kCreepGroupSize = 16;
constexpr int kCreepGroups = 18;
constexpr int kLastCreepId = kFirstCreepId + kCreepGroups * kCreepGroupSize - 1;  // 386

constexpr bool IsCreepId(int id) { return id >= kFirstCreepId && id < 1000; }
constexpr bool HasCreepGroup(int id) { return id >= kFirstCreepId && id <= kLastCreepId; }
constexpr int CreepGroupOf(int id) { return HasCreepGroup(id) ? (id - kFirstCreepId) / kCreepGroupSize : -1; }
constexpr int CreepPositionOf(int id) { return HasCreepGroup(id) ? (id - kFirstCreepId) % kCreepGroupSize : -1; }
constexpr bool IsElitePosition(int position) {
    return position == 2 || position == 5 || position == 10 || position == 13;
}
constexpr bool IsEliteId(int id) { return IsElitePosition(CreepPositionOf(id)); }
// The member's number within its kind: creep 1-12 or elite 1-4 (-1 without a group).
constexpr int CreepNumberOf(int id) {
    const int p = CreepPositionOf(id);
    if (p < 0) return -1;
    const int elitesBefore = (p > 2) + (p > 5) + (p > 10) + (p > 13);
    return IsElitePosition(p) ? elitesBefore + 1 : p - elitesBefore + 1;
}
// The id at a group and position; -1 outside 0-17 and 0-15.
constexpr int CreepIdAt(int group, int position) {
    if (group < 0 || group >= kCreepGroups || position < 0 || position >= kCreepGroupSize) return -1;
    return kFirstCreepId + group * kCreepGroupSize + position;
}
