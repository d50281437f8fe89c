/*
 * Turns the player's fall in a tournament fight into one revive or a recorded loss. ShowFirstDie
 * decides between them; from the offer, control comes back through the reward handler, the refusal
 * button or the countdown's end. The last two both pass through ClickBtnNoRevive into Lose. The
 * flag lossRecorded_ ties the paths together: once it is set, neither a second loss nor a late
 * reward has an effect here.
 */
#include "game/modes/tournament/WinLoseTourament.h"

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/ui/Image.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/fight/fighter/PlayerController.h"
#include "game/fight/manager/GameManager.h"
#include "game/menus/panels/ClassStack.h"
#include "game/modes/ReviveCountdown.h"

void WinLoseTourament::Start() {
    if (!ResultScreenSlots::WinLoseTourament) ResultScreenSlots::WinLoseTourament = this;
    GoogleMobileAdsController::AddHandler(TypeAds::Revive, GoogleMobileAdsController::HandlerRole::Reward, this,
                                          [this] { WatchAdsRewapwnHp(); }, FightMode::Tourament);
}

// The handler registered in Start captures this object's raw pointer, so it must be removed before
// the object is gone.
void WinLoseTourament::OnDestroy() { GoogleMobileAdsController::RemoveHandlersOf(this); }

void WinLoseTourament::Lose() {
    if (lossRecorded_) return;
    lossRecorded_ = true;
    ENGINE_TRACE("tournament_lose");
    if (ObjectPooling* state = ObjectPooling::THIS.Get()) state->touramentData.SetWinLose(false);
    if (GameManager* gm = GameManager::THIS.Get()) gm->LoadScenePlay();
}

void WinLoseTourament::ShowFirstDie() {
    const auto* ads = ObjectPooling::GoogleMobileAdsController.Get();
    const GameManager* gm = GameManager::THIS.Get();
    // Without the advertisement service there is no offer; without a fight manager the end test
    // counts as not ended.
    const bool offer = !isShowFirstDie && ads && ads->IsRewardedAdLoaded() && !(gm && gm->isEndgame);
    ENGINE_TRACE("tournament_first_die", {"revive", offer});
    if (!offer) {
        Lose();
        return;
    }
    isClickAdsOrNot = false;
    isShowFirstDie = true;
    ClassStack::SetShown(cgRevive, true);
    StartCoroutine(ReviveCountdown(isClickAdsOrNot, imgSliderRevive, ReviveTime, [this] { ClickBtnNoRevive(); }));
}


void WinLoseTourament::ShowAdRevive() {
    if (isClickAdsOrNot) return;
    isClickAdsOrNot = true;
    if (auto* ads = ObjectPooling::GoogleMobileAdsController.Get()) ads->ShowRewardedAd(TypeAds::Revive);
}

void WinLoseTourament::ClickBtnNoRevive() {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("clickButtonPopup");
    // Set before the loss, so that a later ShowAdRevive returns without showing an advertisement.
    isClickAdsOrNot = true;
    ClassStack::SetShown(cgRevive, false);
    Lose();
}

void WinLoseTourament::WatchAdsRewapwnHp() {
    if (lossRecorded_) return;
    ClassStack::SetShown(cgRevive, false);
    if (PlayerController* player = PlayerController::THIS.Get()) player->RegenPercentHp(0.5f);
    ENGINE_TRACE("tournament_revive");
}
