#pragma once
// The gift panel: one remote gift at a time (a fighter, coins or gems, as the
// remote values "TypeGift", "Character", "Gold" and "Gem" say) for a rewarded
// advertisement. A coin or gem gift is known by its amount: the amount last
// claimed ("GiftGold", "GiftGem") is not offered again; a fighter gift ends
// once the fighter is owned. The offer is decided once per home scene, after
// the remote values have loaded (polled every second; none without network).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/TypeAds.h"
#include "game/menus/panels/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine
class PopupUnlockCharacter;

class PanelGift : public PanelBase {
public:
    static inline engine::Weak<PanelGift> THIS;
    static constexpr const char* kGoldKey = "GiftGold";
    static constexpr const char* kGemKey = "GiftGem";
    static constexpr const char* kCharacterKey = "AdsGiftCharacter";

    PopupUnlockCharacter* panelUnlockCharacter = nullptr;
    TypeAds typeAdsGift = TypeAds::None;
    engine::Button* btnGift = nullptr;
    engine::GameObject* objNotificationGift = nullptr;
    engine::GameObject* objPanelCharacterGift = nullptr;
    engine::Text* txtname = nullptr;
    engine::Text* txtHp = nullptr;
    engine::Text* txtMp = nullptr;
    engine::Text* txtAtk = nullptr;
    engine::Text* txtCrit = nullptr;
    engine::SkeletonGraphic* skeletonCharacter = nullptr;
    engine::GameObject* objPanelGoldGem = nullptr;
    engine::Image* imgGoldGem = nullptr;
    std::string sprGold = "IconGold";
    std::string sprGem = "IconGem";
    engine::Text* txtGoldGemValue = nullptr;
    engine::GameObject* objNoGift = nullptr;  // shown while nothing is offered
    int valueCharacter = 0;
    int valueGolds = 0;
    int valueGems = 0;

    void EnableGift(TypeAds type);
    void DisableGift();
    void CheckAdsGift(TypeAds type);
    void ClickWatchAds();
    void RewardGift();
    void RewardAdsGolds();
    void RewardAdsGems();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitTime();
    engine::Routine WaitTime(TypeAds type);
    void ClaimDone();
    void PayAmount(bool gems);
    void ShowNoGift(bool none);

    engine::RoutineHandle check_;
};
