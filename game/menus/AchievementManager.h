#pragma once
// The achievement and quest notification dots of the home scene. (The menus
// issue adds the dots and the claim entry point.)
#include "game/core/slots/AchievementDots.h"

class AchievementManager : public AchievementDots {
public:
    void Awake() override { THIS = this; }
    void Check_Notification_Achievement() override {}
};
