#pragma once
// The rating popup as the advertisement service opens it.
#include "engine/core/Component.h"

class RatingPopup : public engine::Component {
public:
    virtual void OpenPanel() = 0;
};
