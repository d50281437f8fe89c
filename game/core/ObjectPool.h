#pragma once
// One effect pool template: the key, how many instances one fighter's need
// adds, the effect template to instantiate, and whether the pool may grow.
#include <string>

#include "engine/storage/Json.h"
#include "game/core/EffectEnum.h"

struct ObjectPool {
    EffectEnum tag = EffectEnum::ShootSkillShuriken;
    int amountToPool = 0;
    std::string objectToPool;  // template key
    bool shouldExpand = false;
};
OMBRELUX_JSON_RECORD(ObjectPool, tag, amountToPool, objectToPool, shouldExpand)
