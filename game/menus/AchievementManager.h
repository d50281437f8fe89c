#pragma once
// The achievement and quest notification dots of the home scene. (The menus
// issue adds the dots and the claim entry point.)
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AchievementManager : public engine::Component {
public:
    static inline engine::Weak<AchievementManager> THIS;
    void Awake() override { THIS = this; }
    // Reloads the achievement records and shows or hides the dots.
    virtual void Check_Notification_Achievement() {}
};
