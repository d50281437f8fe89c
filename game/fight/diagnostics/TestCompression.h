#pragma once
// Developer aid with no behaviour.
#include "engine/core/Component.h"

class TestCompression : public engine::Component {};
