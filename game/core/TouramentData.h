#pragma once
// The stored tournament record: a sixteen-fighter knock-out bracket of four
// rounds, drawn once and built round by round as the bracket is shown.
//
// Round k's field is entry 0 the player and entry 1 the player's opponent
// while the player is still in; pairs are (0,1), (2,3), ... Every builder
// first stores its argument in `isWaveWin[wave]`, then sets `wave` to the
// round it builds; a lost round cascades into every later one (the
// computer fighters' pairs are drawn 50/50), ending on `wave` 4. When the
// player is out before the final, finalist 1 is always the champion.
//
// Limits: builders read the previous round by position; a short round (a
// record from an older or damaged store) reads missing places as 0, and
// `wave` is kept within 0..4. The draw needs one owned fighter and fifteen
// other eligible ones (the collection check asks for them); with fewer it
// draws the others again, never failing. Every operation that changes the
// record saves it under "TouramentData".
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/CharacterName.h"
#include "game/core/ModeNpc.h"

struct ElementDataCharacter;

struct TouramentData {
    static constexpr int Rounds = 4;
    static constexpr int FieldSize = 16;
    static constexpr int Finished = 4;  // `wave` once the final is settled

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
    int isStateTourament = 0;  // 0 running, 1 lost, 2 won (set when the bracket shows the end)

    // The draw from the collection in its stored order: the player's fighter
    // (drawn from the owned fighters when 0) and fifteen others, owned or
    // locked, never the random entry or a coming-soon fighter.
    void SetWave1_16(const std::vector<ElementDataCharacter>& collection);
    // The builders, given the player's result in the round before.
    void SetWave2_8(bool isWin);
    void SetWave3_4(bool isWin);
    void SetWave4_2(bool isWin);
    void SetWave5_1(bool isWin);
    // The player's current match: its result, the round counter advanced.
    void SetWinLose(bool isWin);
    bool CheckIsWin(int numberRound) const;
    // Back to no tournament; the difficulty and the fighter stay.
    void ClearTourament();

    // The field of round k (0 round of sixteen .. 3 finalists); empty past the final.
    const std::vector<int>& Field(int round) const;
    // Five entries in both arrays and `wave` within 0..4.
    void Normalise();
    void Save() const;

private:
    void Record(bool isWin);
    void BuildFrom(int round, bool isWin);
};
OMBRELUX_JSON_RECORD(TouramentData, wave, currentDifficult, characterSelect, listCharacterWave1_16,
                     listWinCharacterWave2_8, listLoseCharacterWave2_8, listWinCharacterWave3_4,
                     listLoseCharacterWave3_4, listWinCharacterWave4_2, listLoseCharacterWave4_2,
                     listLoseCharacterWave5_1, isWaveWin, isRecieveReward, isFirtClickGoTourament, isStateTourament)
