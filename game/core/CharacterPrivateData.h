#pragma once
// One fighter's record: name, idle animation, stats and the effect keys whose
// pools it needs.
#include <functional>
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/CharacterName.h"
#include "game/core/EffectEnum.h"

struct CharacterPrivateData {
    CharacterName name = CharacterName::None;
    std::string strName;
    std::string assetReferenceIdle;
    float atk = 0;
    float maxHp = 0;
    float maxPower = 0;
    float crit = 0;
    std::vector<EffectEnum> listTagEffect;

    // Problems of the record, each prefixed with where() (empty when valid).
    // The label is made only for a problem: most records have none, and the
    // story and fighter lists check hundreds of them at every start.
    std::vector<std::string> Validate(const std::function<std::string()>& where) const;
};

// Effect keys are written as integers; reading also takes their names.
void to_json(engine::Json& json, const CharacterPrivateData& value);
void from_json(const engine::Json& json, CharacterPrivateData& value);
bool read_json(engine::JsonCursor& in, CharacterPrivateData& value, std::type_identity<CharacterPrivateData>);
