#pragma once
// The quest and achievement notification dots of the home scene (on the
// panel's tabs and on the home screen) and the claim entry point: a row's
// claim opens the shared reward popup for its mission.
#include "engine/core/Object.h"
#include "game/core/slots/AchievementDots.h"

namespace engine {
class GameObject;
}
class MissionElement;
class PopupReward;

class AchievementManager : public AchievementDots {
public:
    // The home scene's manager (the game state reaches it as its AchievementDots).
    static inline engine::Weak<AchievementManager> THIS;

    engine::GameObject* notif_Quest = nullptr;
    engine::GameObject* notif_Achievement = nullptr;
    engine::GameObject* notif_Quest_Main = nullptr;
    engine::GameObject* notif_Achievement_Main = nullptr;
    PopupReward* popupReward = nullptr;

    void Awake() override {
        THIS = this;
        AchievementDots::THIS = this;
    }

    // Reload the list of the store (quests may reset) and show the dots exactly when something is claimable.
    void Check_Notification_Quest();
    void Check_Notification_Achievement() override;
    void Check_Notification_All();
    // The dots of one list from the store's current flags.
    void ShowDots(bool quest, bool hasNotif);

    void OpenPopupReward(const MissionElement& row);
    void Sound_Button_Click();
};
