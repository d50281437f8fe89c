#pragma once
// The champion's reward popup of the home scene, shown through its own
// canvas group. It offers the reward of the tournament's difficulty, tripled
// for one rewarded advertisement; the no-thanks button shows once a bar of
// 1.5 has run down by 0.02 a frame. The claim (claim and no-thanks buttons
// alike) pays once, marks `isRecieveReward[4]` and saves the record.
#include <array>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

class PopupRewardTourament : public engine::Component {
public:
    static constexpr float OfferBar = 1.5f;
    static constexpr float OfferStep = 0.02f;
    static inline engine::Weak<PopupRewardTourament> THIS;

    int indexReward = 3;
    int intCacheGolds = 0;
    int intCacheGems = 0;
    std::array<engine::Text*, 2> txtRewards{};
    engine::CanvasGroup* cgThis = nullptr;
    engine::GameObject* objNothanks = nullptr;
    engine::GameObject* objClaim = nullptr;
    engine::GameObject* objWatchAd = nullptr;
    engine::Image* imgSlider = nullptr;

    void OpenPanel();
    void ShowAds();
    void WatchAdsGetResource();
    void ClosePanel();
    bool IsShown() const;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine IeShowClaim();
    void SetTexts();
    engine::RoutineHandle claimBar_;
};
