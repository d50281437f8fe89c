#pragma once
// Developer aid: writes a translation to the debug log each frame.
#include "engine/core/Component.h"

class TestLocal : public engine::Component {
public:
    void Update() override;
};
