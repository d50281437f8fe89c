/*
 * Holds the stored state of one fighter, with ownership derived from the unlock type instead of
 * kept as a flag of its own.
 */
#pragma once
// One fighter's entry in the collection.
#include "engine/storage/Json.h"
#include "game/core/CharacterName.h"
#include "game/core/TranformState.h"
#include "game/core/UnlockType.h"

struct ElementDataCharacter {
    CharacterName name = CharacterName::None;
    CharacterName normalFormName = CharacterName::None;
    bool isTrialAds = false;
    TranformState tranformState = TranformState::CanNotTranform;
    UnlockType unlockType = UnlockType::None;
    float valueUnlock = 0;
    float numberWatchedAds = 0;
    float numberUsedSpin = 0;
    bool isUsedTrial = false;

    bool IsOwned() const { return IsOwnedUnlockType(unlockType); }
    int Id() const { return static_cast<int>(name); }
    // Compares all the fields, the floats exactly.
    bool operator==(const ElementDataCharacter&) const = default;
};
// Repeats the field names by hand, so a new field has to be added here too to be part of the JSON
// record.
OMBRELUX_JSON_RECORD(ElementDataCharacter, name, normalFormName, isTrialAds, tranformState, unlockType, valueUnlock,
                     numberWatchedAds, numberUsedSpin, isUsedTrial)
