#pragma once
// A developer check: instantiates the computer fighter template "NPC/78".
#include "engine/core/Component.h"

class LoadPrefabs : public engine::Component {
public:
    void LoadPrefabsTest();
};
