/*
 * Draws a knock-out bracket of sixteen and settles it round by round. SetWave1_16 fills the first
 * list; each builder then splits the previous round's field into a win and a lose list, keeping
 * pair order, so the player stays at place 0 while winning. The shared `wave` must name the round
 * just fought when a builder runs, because the result is stored there before it moves on. A win
 * builds one round, a loss runs through to the end, and both finish by saving.
 */
#include "game/core/TouramentData.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/core/ElementDataCharacter.h"
#include "game/core/StaticValue.h"

namespace {

// Place i of a round, 0 when the round is short.
int At(const std::vector<int>& list, size_t i) { return i < list.size() ? list[i] : 0; }

// The computer fighters' pairs from pair `from` on: the even place wins when r < 50.
void DrawPairs(const std::vector<int>& field, size_t pairs, size_t from, std::vector<int>& win, std::vector<int>& lose) {
    for (size_t k = from; k < pairs; ++k) {
        // Pair k sits at places 2k and 2k+1, so k = 3 sets 6 against 7. The winner becomes place k
        // of the next field, which needs `win` to hold `from` entries already.
        const bool evenWins = engine::Random::Range(0, 100) < 50;
        win.push_back(At(field, 2 * k + (evenWins ? 0 : 1)));
        lose.push_back(At(field, 2 * k + (evenWins ? 1 : 0)));
    }
}

}  // namespace

void TouramentData::Record(bool isWin) {
    // Must come first: it brings `wave` and the array size into range for the index below.
    Normalise();
    isWaveWin[static_cast<size_t>(wave)] = isWin;
}

void TouramentData::SetWave1_16(const std::vector<ElementDataCharacter>& collection) {
    std::vector<int> owned;
    std::vector<int> eligible;
    for (const ElementDataCharacter& e : collection) {
        if (e.Id() == 0) continue;
        if (e.IsOwned()) owned.push_back(e.Id());
        if (e.unlockType != UnlockType::CommingSoon) eligible.push_back(e.Id());
    }
    wave = 0;
    if (characterSelect == CharacterName::None && !owned.empty())
        characterSelect = static_cast<CharacterName>(owned[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(owned.size())))]);
    const int player = static_cast<int>(characterSelect);
    listCharacterWave1_16.clear();
    // The player leaves the pool so that the fighter is not drawn again while there are others.
    if (auto it = std::find(eligible.begin(), eligible.end(), player); it != eligible.end()) eligible.erase(it);
    listCharacterWave1_16.push_back(player);
    // A collection too small for the field draws its fighters again.
    const std::vector<int> others = eligible.empty() ? std::vector<int>{player} : eligible;
    while (static_cast<int>(listCharacterWave1_16.size()) < FieldSize) {
        // The pool refills only once it is empty, which spreads repeats evenly: with six others,
        // places 1 to 12 hold each of them twice and 13 to 15 hold three of them once more.
        if (eligible.empty()) eligible = others;
        const auto i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(eligible.size())));
        listCharacterWave1_16.push_back(eligible[i]);
        eligible.erase(eligible.begin() + static_cast<std::ptrdiff_t>(i));
    }
    Save();
}

const std::vector<int>& TouramentData::Field(int round) const {
    static const std::vector<int> none;
    switch (round) {
        case 0: return listCharacterWave1_16;
        case 1: return listWinCharacterWave2_8;
        case 2: return listWinCharacterWave3_4;
        case 3: return listWinCharacterWave4_2;
        default: return none;
    }
}

// Rounds 1 to 3 share one scheme: the player's pair settled by isWin, the
// others drawn; a loss builds every later round at once.
void TouramentData::BuildFrom(int first, bool isWin) {
    for (int round = first; round <= 3; ++round) {
        // The result goes in before `wave` moves, so it lands in the entry of the round just
        // fought. SetWave3_4(false) at wave 1 writes false to entries 1, 2 and 3 and ends on wave
        // 4.
        Record(isWin);
        wave = round;
        const std::vector<int> field = Field(round - 1);
        auto [win, lose] = round == 1   ? std::pair{&listWinCharacterWave2_8, &listLoseCharacterWave2_8}
                           : round == 2 ? std::pair{&listWinCharacterWave3_4, &listLoseCharacterWave3_4}
                                        : std::pair{&listWinCharacterWave4_2, &listLoseCharacterWave4_2};
        win->clear();
        lose->clear();
        const int player = At(listCharacterWave1_16, 0);
        size_t drawnFrom = 1;
        if (isWin) {
            win->push_back(At(field, 0));
            lose->push_back(At(field, 1));
        } else if (std::find(field.begin(), field.end(), player) != field.end()) {
            // The opponent takes place 0 of the next field, so the next pass no longer finds the
            // player and draws pair 0 as well.
            lose->push_back(At(field, 0));
            win->push_back(At(field, 1));
        } else {
            drawnFrom = 0;  // the player is already out
        }
        // 16 >> round gives 8, 4 and 2 pairs for rounds 1, 2 and 3.
        DrawPairs(field, static_cast<size_t>(FieldSize >> round), drawnFrom, *win, *lose);
        if (isWin) {
            Save();
            return;
        }
    }
    // Reached only after a loss; this call records the final's entry and does the one save of the
    // cascade.
    SetWave5_1(false);
}

void TouramentData::SetWave2_8(bool isWin) { BuildFrom(1, isWin); }
void TouramentData::SetWave3_4(bool isWin) { BuildFrom(2, isWin); }
void TouramentData::SetWave4_2(bool isWin) { BuildFrom(3, isWin); }

void TouramentData::SetWave5_1(bool isWin) {
    Record(isWin);
    wave = Finished;
    // Only the beaten finalist is stored; the champion is the other entry of
    // listWinCharacterWave4_2.
    listLoseCharacterWave5_1 = {At(listWinCharacterWave4_2, isWin ? 1 : 0)};
    Save();
}

void TouramentData::SetWinLose(bool isWin) {
    Record(isWin);
    // Stops at 4, the last index of `isWaveWin`; the bracket lists are not touched here.
    wave = std::min(wave + 1, Finished);
    Save();
}

// A round outside the array, negative ones included, counts as not won.
bool TouramentData::CheckIsWin(int numberRound) const {
    return numberRound >= 0 && static_cast<size_t>(numberRound) < isWaveWin.size() && isWaveWin[static_cast<size_t>(numberRound)];
}

void TouramentData::ClearTourament() {
    // The whole record is replaced by defaults, results and reward flags included, so the two
    // values to keep are copied out first.
    const ModeNpc difficulty = currentDifficult;
    const CharacterName fighter = characterSelect;
    *this = TouramentData{};
    currentDifficult = difficulty;
    characterSelect = fighter;
    Save();
}

void TouramentData::Normalise() {
    // Entries already stored survive; missing ones become false and surplus ones are dropped.
    isWaveWin.resize(5, false);
    isRecieveReward.resize(5, false);
    wave = std::clamp(wave, 0, Finished);
}

void TouramentData::Save() const {
    engine::Prefs::SetString(StaticValue::Tourament, engine::ToJsonText(*this));
    engine::Prefs::Save();
}
