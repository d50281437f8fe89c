#pragma once
// The achievement and quest notification dots as the game state refreshes them.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AchievementDots : public engine::Component {
public:
    static inline engine::Weak<AchievementDots> THIS;

    // Reloads the achievement records and shows or hides the dots.
    virtual void Check_Notification_Achievement() = 0;
};
