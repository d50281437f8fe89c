/*
 * Runs the end of a versus fight: a knock-out leads to a revive offer or to the loss, and a win
 * leads to a reward that can be tripled before it is claimed. The advertisement buttons request a
 * video, and the two handlers registered in Start apply its effect when the reward arrives. A loss
 * is reported to the fight mode manager when there is one, and ShowLose is called directly when
 * there is none. The flags claimed_, left_ and loseShown_ are set once and not cleared here, so
 * the payout, the exit from the lose panel and the lose panel itself each happen once per
 * controller.
 */
#include "game/modes/versus/WinLoseVersusController.h"

#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/core/DataMissionController.h"
#include "game/core/FirebaseLogEvent.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/LoadingScene.h"
#include "game/core/ManagerFightMode.h"
#include "game/core/ObjectPooling.h"
#include "game/core/Popup_NoInternet.h"
#include "game/core/SoundManager.h"
#include "game/fight/fighter/PlayerController.h"
#include "game/fight/manager/GameManager.h"
#include "game/menus/panels/ClassStack.h"
#include "game/modes/ReviveCountdown.h"

namespace {

void Sound(const char* clip) {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX(clip);
}
void SetActive(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
void Show(engine::CanvasGroup* group, bool shown) { ClassStack::SetShown(group, shown); }
void Load(const char* scene) {
    if (auto* loading = ObjectPooling::LoadingScene.Get()) loading->LoadNewScene(scene);
}
void Play(engine::SkeletonGraphic* g, const char* animation, bool loop) {
    // A graphic without skeleton data is skipped, so its panel still opens, just without the
    // animation.
    if (g && g->skeleton().skeletonData()) g->skeleton().SetAnimation(0, animation, loop);
}
// The versus analytics event by difficulty: 0 EASY, 1 NORMAL, any other HARD.
void Event(const char* what) {
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    auto* analytics = ObjectPooling::FirebaseLogEvent.Get();
    if (!state || !analytics) return;
    const int d = static_cast<int>(state->UserEmpty.versusMode);
    // Difficulty 1 with "WIN" gives VERSUS_NORMAL_WIN.
    analytics->LogEventWithString(std::string("VERSUS_") + (d == 0 ? "EASY" : d == 1 ? "NORMAL" : "HARD") + "_" + what);
}
void SetButtonInteractable(engine::GameObject* go, bool on) {
    if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->SetInteractable(on);
}

}  // namespace

// The result points into the state's own list, so use it at once rather than keep it. The cast to
// size_t turns a negative difficulty into a huge index, so the single comparison rejects both ends
// of the range.
const RewardMode* WinLoseVersusController::Reward() {
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return nullptr;
    const auto& rows = state->dataVersusReward.listReward;
    const auto i = static_cast<size_t>(state->UserEmpty.versusMode);
    return i < rows.size() ? &rows[i] : nullptr;
}

void WinLoseVersusController::Start() {
    // A slot that is already filled is kept: the first controller to start holds it.
    if (!ResultScreenSlots::WinLoseVersus) ResultScreenSlots::WinLoseVersus = this;
    // Each versus fight starts with its revive offer available.
    if (auto* modes = ObjectPooling::ManagerFightMode.Get(); modes && modes->fightMode == FightMode::VersusMode)
        modes->isFirstDiePlayer = false;
    using Role = GoogleMobileAdsController::HandlerRole;
    const auto versus = FightMode::VersusMode;
    // Both handlers are registered with this controller as their owner, which is how OnDestroy
    // finds them again.
    GoogleMobileAdsController::AddHandler(TypeAds::Revive, Role::Reward, this, [this] { WatchAdsRewapwnHp(); }, versus);
    // Only a paid advertisement triples the reward; one that could not be shown leaves it single.
    GoogleMobileAdsController::AddHandler(TypeAds::RewardX3WinGame, Role::Reward, this,
                                          [this] { WatchAdsIncreaseResource(); }, versus);
}

// The handlers capture a raw this. Left registered, a reward arriving after the scene is gone
// would call into a destroyed controller.
void WinLoseVersusController::OnDestroy() { GoogleMobileAdsController::RemoveHandlersOf(this); }

// ---- Defeat ----------------------------------------------------------------------------------------

void WinLoseVersusController::ShowFirstDie() {
    const auto* ads = ObjectPooling::GoogleMobileAdsController.Get();
    const GameManager* gm = GameManager::THIS.Get();
    // The two absences count differently: no advertisement service means no offer, while no
    // GameManager counts as a fight that has not ended.
    const bool offer = ads && ads->IsRewardedAdLoaded() && !(gm && gm->isEndgame);
    ENGINE_TRACE("versus_first_die", {"revive", offer});
    if (!offer) {
        if (auto* modes = ObjectPooling::ManagerFightMode.Get()) modes->SetWinVersusMode(false, false);
        else ShowLose();
        return;
    }
    // Must be cleared before the offer opens, because ShowAdRevive ignores presses while it is
    // set.
    isClickAdsOrNot = false;
    Show(cgRevive, true);
    // A countdown left from an earlier offer would otherwise run beside the new one and could
    // decline it early.
    if (reviveWait_) StopCoroutine(reviveWait_);
    // Running out of time takes the same path as pressing the decline button.
    reviveWait_ = StartCoroutine(ReviveCountdown(isClickAdsOrNot, imgSliderRevive, ReviveTime, [this] { ClickBtnNoRevive(); }));
}


void WinLoseVersusController::ShowAdRevive() {
    Sound("clickButtonPopup");
    // The flag is also set by a decline, so neither a second press nor a press after declining
    // requests a video.
    if (isClickAdsOrNot) return;
    isClickAdsOrNot = true;
    if (auto* modes = ObjectPooling::ManagerFightMode.Get()) modes->isFirstDiePlayer = true;
    if (auto* ads = ObjectPooling::GoogleMobileAdsController.Get()) ads->ShowRewardedAd(TypeAds::Revive);
}

// Called by the revive handler from Start once the reward is earned; pressing the revive button
// alone restores nothing.
void WinLoseVersusController::WatchAdsRewapwnHp() {
    Show(cgRevive, false);
    if (PlayerController* player = PlayerController::THIS.Get()) player->RegenPercentHp(0.5f);
    ENGINE_TRACE("versus_revive");
}

void WinLoseVersusController::ClickBtnNoRevive() {
    Sound("clickButtonPopup");
    isClickAdsOrNot = true;
    Show(cgRevive, false);
    // With the loss already on screen, the result is not reported a second time.
    if (loseShown_) return;
    if (auto* modes = ObjectPooling::ManagerFightMode.Get()) modes->SetWinVersusMode(false, false);
    else ShowLose();
}

void WinLoseVersusController::ShowLose() {
    // Once per fight scene: the decline after the bar ran out shows nothing more.
    if (loseShown_) return;
    loseShown_ = true;
    Sound("youLose");
    Play(skeletonLose, "Idle", true);
    Show(cgLose, true);
    Event("FAIL");
    ENGINE_TRACE("versus_lose");
}

void WinLoseVersusController::ReplayClick() {
    // Shared with QuitVersus: whichever button is pressed first wins, and only one scene load is
    // started.
    if (left_) return;
    left_ = true;
    Sound("clickButtonPopup");
    Show(cgLose, false);
    if (auto* modes = ObjectPooling::ManagerFightMode.Get()) modes->ReplayVersus();
    Load(LoadingScene::GamePlay);
}

void WinLoseVersusController::QuitVersus() {
    if (left_) return;
    left_ = true;
    Sound("clickButtonPopup");
    Show(cgLose, false);
    if (auto* modes = ObjectPooling::ManagerFightMode.Get()) {
        modes->ResetVersusData();
        // The opposite of ClickClaim, which sets this flag for its return to the versus screen.
        modes->isVersusLoadPanel = false;
    }
    Load(LoadingScene::HomeScene);
}

// ---- Win -------------------------------------------------------------------------------------------

void WinLoseVersusController::ShowWin() {
    SetActive(objFireWork, true);
    Event("WIN");
    Sound("youWin");
    ObjectPooling* state = ObjectPooling::THIS.Get();
    // A fighter played on a trial goes back to random.
    if (state && state->idPlayerChoose != 0 && !state->IsOwned(state->idPlayerChoose)) state->idPlayerChoose = 0;
    Show(cgWin, true);
    Play(skeletonWin, "Idle", true);
    const RewardMode* r = Reward();
    if (txtRewardGold) txtRewardGold->SetText(std::to_string(r ? r->rewardGolds : 0));
    if (txtRewardGem) txtRewardGem->SetText(std::to_string(r ? r->rewardGems : 0));
    if (parWin) parWin->Play();
    DataMissionController::SetDataMission(TypeMission::Quest, 4, 1);
    DataMissionController::SetDataMission(TypeMission::Quest, 5, 1);
    ENGINE_TRACE("versus_win", {"golds", r ? r->rewardGolds : 0}, {"gems", r ? r->rewardGems : 0});
    StartCoroutine(IEWaitAds());
}

// Each frame takes off one fixed step, whatever the frame really lasted, so the bar's length is a
// number of frames. With a step of 0.02, the 1.5 bar runs for about 75 frames and its first fill
// is 1.48 / 1.5, about 0.99.
engine::Routine WinLoseVersusController::IEWaitAds() {
    SetActive(objNoThanks, false);
    if (imgSliderWaitX3) imgSliderWaitX3->SetFillAmount(1);
    float t = OfferBar;
    offerFrames = 0;
    while (t > 0) {
        co_await engine::NextFrame();
        ++offerFrames;
        t -= engine::Time::fixedDeltaTime();
        if (imgSliderWaitX3) imgSliderWaitX3->SetFillAmount(t / OfferBar);
    }
    // The last step can carry t below zero, so the bar is set to exactly empty.
    if (imgSliderWaitX3) imgSliderWaitX3->SetFillAmount(0);
    SetActive(objNoThanks, true);
}

void WinLoseVersusController::ShowAdsIncreaseResource() {
    auto* ads = ObjectPooling::GoogleMobileAdsController.Get();
    if (claimed_ || isWatchVideoGetResource || !ads) return;
    // The button is still enabled at this point, so the player can try again after closing the
    // popup.
    if (!ads->IsRewardedAdLoaded()) {
        if (Popup_NoInternet* popup = ads->cgNoInternet) popup->OpenPanel();
        return;
    }
    // Disabled before the request, so a second press cannot ask for another video.
    SetButtonInteractable(btnWatchAdsDoubleResource, false);
    ads->ShowRewardedAd(TypeAds::RewardX3WinGame);
}

// Pays nothing itself: it shows the tripled amounts and sets the flag that ClickClaim turns into
// the factor.
void WinLoseVersusController::WatchAdsIncreaseResource() {
    // A reward that arrives after the claim is ignored, since the wallet has already been paid.
    if (claimed_) return;
    Sound("clickButtonPopup");
    Show(cgButtonWatchVideo, false);
    SetActive(objClaim, true);
    isWatchVideoGetResource = true;
    const RewardMode* r = Reward();
    if (txtRewardGold) txtRewardGold->SetText(std::to_string(3 * (r ? r->rewardGolds : 0)));
    if (txtRewardGem) txtRewardGem->SetText(std::to_string(3 * (r ? r->rewardGems : 0)));
    SetButtonInteractable(btnWatchAdsDoubleResource, false);
    if (auto* modes = ObjectPooling::ManagerFightMode.Get()) modes->isVersusLoadPanel = true;
}

void WinLoseVersusController::ClickClaim() {
    Sound("clickButtonPopup");
    ObjectPooling* state = ObjectPooling::THIS.Get();
    // Without the state nothing is marked as claimed, so a later press can still pay.
    if (claimed_ || !state) return;
    claimed_ = true;
    // Read before the flag is cleared on the next line. A row of 200 golds and 5 gems pays 600 and
    // 15 with the flag set, 200 and 5 without it.
    const float f = isWatchVideoGetResource ? 3.0f : 1.0f;
    isWatchVideoGetResource = false;
    const RewardMode* r = Reward();
    const int golds = r ? r->rewardGolds : 0;
    const int gems = r ? r->rewardGems : 0;
    state->UserEmpty.golds += f * static_cast<float>(golds);
    state->UserEmpty.gems += f * static_cast<float>(gems);
    // Saved before the scene load starts, so the payout does not depend on the load finishing.
    state->SaveUserEmpty();
    ENGINE_TRACE("versus_reward", {"golds", f * static_cast<float>(golds)}, {"gems", f * static_cast<float>(gems)});
    if (auto* modes = ObjectPooling::ManagerFightMode.Get()) {
        modes->ResetVersusData();
        modes->isVersusLoadPanel = true;
    }
    Show(cgWin, false);
    if (auto* ads = ObjectPooling::GoogleMobileAdsController.Get()) ads->ShowRateUs();
    Load(LoadingScene::HomeScene);
}
