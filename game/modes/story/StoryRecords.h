#pragma once
// Bounds-checked reads of the story records for the story screens: a level
// beyond a list reads as never won, no stars, no flags; a level without a
// level record is not playable.
#include "game/core/ObjectPooling.h"

class StoryRecords {
public:
    explicit StoryRecords(const ObjectPooling& state) : state_(state) {}

    bool IsPlayable(int level) const { return Level(level) != nullptr && level < state_.numberAllMap; }
    const ElementStoryData* Level(int level) const {
        const auto& levels = state_.storyDataConstance.elementStoryData;
        return level >= 0 && level < static_cast<int>(levels.size()) ? &levels[static_cast<size_t>(level)] : nullptr;
    }
    int Stars(int level) const { return At(state_.storyData.listStars, level, 0); }
    bool IsFirstWin(int level) const { return At(state_.storyData.isFirstWins, level, false); }
    // Mission flag i (0 won, 1 time, 2 health) of a level.
    int Flag(int level, int i) const {
        const auto& list = state_.listMissionStory;
        if (level < 0 || level >= static_cast<int>(list.size())) return 0;
        return At(list[static_cast<size_t>(level)].saveMissionStars, i, 0);
    }
    // Map k's reward fighter; 0 for none.
    int RewardFighter(int map) const { return static_cast<int>(At(state_.listRewardIdStory, map, CharacterName::None)); }

private:
    template <class List, class T>
    static T At(const List& list, int i, T fallback) {
        return i >= 0 && i < static_cast<int>(list.size()) ? static_cast<T>(list[static_cast<size_t>(i)]) : fallback;
    }
    const ObjectPooling& state_;
};
