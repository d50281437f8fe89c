#pragma once
// Developer aid: Show writes `number` to the debug log.
#include "engine/core/Component.h"

class TestFormat : public engine::Component {
public:
    int number = 0;
    void Show();
};
