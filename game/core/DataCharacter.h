#pragma once
// The fighter data asset: the shared tuning, one record per playable fighter
// (and the random entry 0) and the computer's parameters per difficulty.
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/CharacterGeneralData.h"
#include "game/core/CharacterPrivateData.h"
#include "game/core/ModeNpc.h"
#include "game/core/ParamForModeNpc.h"

class DataCharacter {
public:
    CharacterGeneralData dataGeneral;
    std::vector<CharacterPrivateData> listDataPrivate;
    std::vector<ParamForModeNpc> listDataModeNpc;

    // The first record with that id; null when there is none.
    const CharacterPrivateData* GetPrivateData(CharacterName id) const;
    const CharacterPrivateData* GetPrivateData(int id) const { return GetPrivateData(static_cast<CharacterName>(id)); }
    // The first parameter set of that difficulty; null when there is none.
    const ParamForModeNpc* GetParamModeNpc(ModeNpc mode) const;

    // Everything wrong with the asset: tuning, records, a record for every
    // playable id and 0, a parameter set for every difficulty.
    std::vector<std::string> Validate() const;

    // The authored asset: "DataCharacter" (tuning and records) and
    // "DataModeNpc" (the list of parameter sets). Fails with every problem found.
    static engine::ParseResult<DataCharacter> LoadAuthored();
};

void to_json(engine::Json& json, const DataCharacter& value);
void from_json(const engine::Json& json, DataCharacter& value);
OMBRELUX_JSON_READER(DataCharacter, dataGeneral, listDataPrivate, listDataModeNpc)
