#pragma once
// The component on the tutorial opponent that holds its fighter for the
// lessons. The fight manager copies the opponent from its template, which
// drops components added afterwards: the original's phase adds itself to the
// copy.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class TutorialPhase : public engine::Component {
public:
    virtual TutorialPhase* AddTo(engine::GameObject& copy) const = 0;
};
