#pragma once
// The stored tournament record.
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/CharacterName.h"
#include "game/core/ModeNpc.h"

struct TouramentData {
    int wave = 0;
    ModeNpc currentDifficult = ModeNpc::Easy;
    CharacterName characterSelect = CharacterName::None;
    std::vector<int> listCharacterWave1_16;
    std::vector<int> listWinCharacterWave2_8;
    std::vector<int> listLoseCharacterWave2_8;
    std::vector<int> listWinCharacterWave3_4;
    std::vector<int> listLoseCharacterWave3_4;
    std::vector<int> listWinCharacterWave4_2;
    std::vector<int> listLoseCharacterWave4_2;
    std::vector<int> listLoseCharacterWave5_1;
    std::vector<bool> isWaveWin = std::vector<bool>(5, false);
    std::vector<bool> isRecieveReward = std::vector<bool>(5, false);
    bool isFirtClickGoTourament = false;
    int isStateTourament = 0;

    // Back to a tournament not yet entered (the caller saves the record).
    void ClearTourament() {
        const ModeNpc difficulty = currentDifficult;
        const CharacterName fighter = characterSelect;
        *this = TouramentData{};
        currentDifficult = difficulty;
        characterSelect = fighter;
    }
};
OMBRELUX_JSON_RECORD(TouramentData, wave, currentDifficult, characterSelect, listCharacterWave1_16,
                     listWinCharacterWave2_8, listLoseCharacterWave2_8, listWinCharacterWave3_4,
                     listLoseCharacterWave3_4, listWinCharacterWave4_2, listLoseCharacterWave4_2,
                     listLoseCharacterWave5_1, isWaveWin, isRecieveReward, isFirtClickGoTourament, isStateTourament)
