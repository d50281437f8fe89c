#pragma once
// The shared reward popup: shows a daily, mission or shop reward and pays it
// through the wallet. A rewarded advertisement triples a daily reward or
// doubles a mission reward; the no-thanks buttons appear once a countdown
// bar has emptied (1.5 counted down by 0.02 a frame: 76 frames).
//
// Each reward set by SetData is paid once: the first paying button pays it
// and later presses do nothing. A shop reward still unpaid when the popup is
// dismissed another way (the stack's back action) is paid then, so an offer
// already marked taken is never lost.
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/DayReward.h"
#include "game/core/Mission.h"
#include "game/core/PackageEmpty.h"
#include "game/menus/panels/PanelBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class AchievementQuestController;

class PopupReward : public PanelBase {
public:
    static constexpr float kBarStep = 0.02f;
    static constexpr float kDailyFactor = 3;
    static constexpr float kMissionFactor = 2;

    engine::GameObject* obj_Gold = nullptr;
    engine::Text* txtValueGold = nullptr;
    engine::GameObject* obj_Gem = nullptr;
    engine::Text* txtValueGem = nullptr;
    engine::GameObject* objButtonDailyX3 = nullptr;
    engine::GameObject* obj_Button_X3_Reward_Success = nullptr;
    engine::GameObject* obj_button_quest_achievement = nullptr;
    engine::GameObject* objButtonDailyX2 = nullptr;
    engine::GameObject* obj_Button_Mission_OK = nullptr;
    engine::GameObject* obj_button_Shop = nullptr;
    AchievementQuestController* achievementQuestController = nullptr;

    std::optional<DayReward> dayReward;
    std::optional<Mission> m_Mission;
    std::optional<PackageEmpty> packageEmpty;

    float timeEffect = 1.5f;
    engine::Image* imgEffect_X3_Daily = nullptr;
    engine::Image* imgEffect_X2_Mission = nullptr;
    engine::GameObject* btnNoThanks_Daily = nullptr;
    engine::GameObject* btnNoThank_Mission = nullptr;

    void SetData(const DayReward& reward);
    void SetData(const Mission& mission);
    void SetData(const PackageEmpty& pack);

    // Buttons.
    void ShowAdsX3Daily();
    void ShowAdsX2Quest();
    void Button_OK_Daily_Reward();
    void Button_Daily_NoThanks();
    void Button_Mission_X2_Success_OK();
    void Button_Quest_No_Thank();
    void Button_Shop_OK();
    // Advertisement results.
    void Button_Daily_X3_Success_OK();
    void Button_Mission_X2_Success();

    // Whether the reward on show is still to be paid.
    bool IsPending() const { return pending_; }
    // Whether the daily reward on show was tripled by an advertisement.
    bool IsDailyTripled() const { return dailyTripled_; }

    // Also marks the popup as shown at once, so that a dismissal before its
    // next update still pays a pending shop reward.
    void OpenPanel(int typePopup) override;
    void OnAwake() override;
    void Update() override;

private:
    // Keeps the one reward on show (a pending shop reward is paid first).
    void Hold(std::optional<DayReward> daily, std::optional<Mission> mission, std::optional<PackageEmpty> pack);
    // A shop reward is never dropped unpaid: a new reward or a dismissal pays it first.
    void PayPendingShop();
    void ShowLines(float gold, float gem);
    void ShowMissionLines(const Mission& mission, float factor);
    void ShowMissionButtons(bool doubled);
    void PayDaily(float factor);
    void PayMission(float factor);
    void RestartBar(engine::Image* bar, engine::GameObject* noThanks);
    engine::Routine Delay_NoThanks(engine::Image* bar, engine::GameObject* noThanks);

    engine::RoutineHandle bar_;
    bool pending_ = false;
    bool dailyTripled_ = false;
    bool wasShown_ = false;
};
