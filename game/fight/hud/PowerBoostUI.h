#pragma once
// The pre-fight boost panel of the home scene: one rewarded advertisement per
// boost (0 attack, 1 health, 2 mana) marks that boost used in both panel
// layouts and sets it in the boost holder; the fight button starts the fight.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class PowerBoostUI : public engine::Component {
public:
    static constexpr int BoostCount = 3;
    using Markers = std::array<engine::Weak<engine::GameObject>, BoostCount>;

    static inline engine::Weak<PowerBoostUI> THIS;

    // ---- Fields, in declared order --------------------------------------------
    Markers objWatchs;
    Markers objWatchStory;
    Markers objUseds;
    Markers objUsedStory;
    int indexShowAds = 0;  // the boost whose advertisement is being watched

    // A boost button: asks for the advertisement of boost `index`.
    void ShowAdPowerBoost(int index);
    // The advertisement's reward (placement AdBooster), one frame after it.
    void RewardAdsComplete();
    // The fight button.
    void Fight();

    void Start() override;
};
