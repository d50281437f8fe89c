/*
 * Links each boost button to a rewarded advertisement and grants the boost when the reward
 * arrives. ShowAdPowerBoost stores the chosen index and asks for the advertisement; the handler
 * registered in Start later calls RewardAdsComplete, which reads that index back. Start must
 * therefore have run before a reward can reach the panel.
 */
#include "game/fight/hud/PowerBoostUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/LoadingScene.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/core/PowerBoostController.h"

namespace {


// An index outside 0 to 2 changes no marker, which keeps the array access in range.
void SetMarker(const PowerBoostUI::Markers& markers, int index, bool on) {
    if (index < 0 || index >= PowerBoostUI::BoostCount) return;
    if (engine::GameObject* marker = markers[static_cast<size_t>(index)].Get()) marker->SetActive(on);
}

}  // namespace

void PowerBoostUI::Start() {
    THIS = this;
    // The handler holds a weak reference, so a reward that arrives after the panel is gone does
    // nothing.
    GoogleMobileAdsController::AddHandler(TypeAds::AdBooster, GoogleMobileAdsController::HandlerRole::Reward, this,
                                          [self = engine::Weak<PowerBoostUI>(this)] {
                                              if (PowerBoostUI* panel = self.Get()) panel->RewardAdsComplete();
                                          });
}

void PowerBoostUI::ShowAdPowerBoost(int index) {
    SoundManager::PlayPopupClick();
    // Stored before the request because the reward handler is given no argument to tell it which
    // boost was earned.
    indexShowAds = index;
    ENGINE_TRACE("boost_ad", {"index", index});
    if (GoogleMobileAdsController* ads = ObjectPooling::GoogleMobileAdsController.Get())
        ads->ShowRewardedAd(TypeAds::AdBooster);
}

void PowerBoostUI::RewardAdsComplete() {
    // For index 1, both layouts lose their watch marker and gain their used marker, then
    // IsBoostHp(true) is called.
    SetMarker(objWatchs, indexShowAds, false);
    SetMarker(objWatchStory, indexShowAds, false);
    SetMarker(objUseds, indexShowAds, true);
    SetMarker(objUsedStory, indexShowAds, true);
    if (PowerBoostController* boost = ObjectPooling::PowerBoost.Get()) {
        if (indexShowAds == 0) boost->IsBoostAtk(true);
        else if (indexShowAds == 1) boost->IsBoostHp(true);
        else boost->IsBoostMp(true);
    }
    ENGINE_TRACE("boost", {"index", indexShowAds});
}

void PowerBoostUI::Fight() {
    SoundManager::PlayPopupClick();
    // Nothing is handed over here, since earned boosts were put in the boost holder when their
    // rewards came.
    if (LoadingScene* loading = ObjectPooling::LoadingScene.Get()) loading->LoadNewScene(LoadingScene::GamePlay);
}
