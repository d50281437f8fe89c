#pragma once
// The wallet and timers record.
#include <string>

#include "engine/storage/Json.h"
#include "game/core/CharacterName.h"
#include "game/core/DateTime.h"
#include "game/core/ModeNpc.h"

struct UserEmpty {
    float golds = 0;
    float gems = 0;
    std::string dateTimeTrial;
    std::string dateTimeFreeSpin;
    CharacterName characterSelect = CharacterName::None;
    ModeNpc versusMode = ModeNpc::Easy;
    bool isGetRotateSpin = false;
    int numberShowRate = 0;

    // At least 899 s since the last trial start; an unreadable stamp counts as never.
    bool IsCanTrial() const { return IsCanTrial(DateTime::Now()); }
    bool IsCanTrial(DateTime now) const { return now - DateTime::ParseOrNever(dateTimeTrial) >= 899; }
    // At least 2 hours since the last free spin; an unreadable stamp counts as never.
    bool IsCanFreeSpin() const { return IsCanFreeSpin(DateTime::Now()); }
    bool IsCanFreeSpin(DateTime now) const { return now - DateTime::ParseOrNever(dateTimeFreeSpin) >= 2 * 3600; }
};
OMBRELUX_JSON_RECORD(UserEmpty, golds, gems, dateTimeTrial, dateTimeFreeSpin, characterSelect, versusMode,
                     isGetRotateSpin, numberShowRate)
