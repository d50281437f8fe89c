/*
 * Offers the champion's gold and gems, lets an advertisement triple them, and pays them into the
 * wallet when the popup is closed. Opening fills the cached amounts from the reward table, the
 * advertisement's handler overwrites them, and closing pays whatever they hold at that moment. The
 * advertisement and the claim both act only while the popup is shown, and the received flag in the
 * tournament record stops a second payment.
 */
#include "game/modes/tournament/PopupRewardTourament.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/core/slots/Wallet.h"
#include "game/menus/panels/ClassStack.h"

namespace {
void Sound(const char* clip) {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX(clip);
}
void SetActive(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
// The champion's row of the reward table for the tournament's difficulty; none when missing.
const ModeTouramentReward* Row(const ObjectPooling& state) {
    const auto& rows = state.dataTouramentReward.listModeTouramentReward;
    // The cast lets the single size check below reject a difficulty that has no row.
    const auto i = static_cast<size_t>(state.touramentData.currentDifficult);
    return i < rows.size() ? &rows[i] : nullptr;
}
}  // namespace

void PopupRewardTourament::Start() {
    THIS = this;
    // The handler captures this object, so OnDestroy has to remove it before the object is gone.
    GoogleMobileAdsController::AddHandler(TypeAds::WatchVideoX3Tournament, GoogleMobileAdsController::HandlerRole::Reward,
                                          this, [this] { WatchAdsGetResource(); });
}

void PopupRewardTourament::OnDestroy() { GoogleMobileAdsController::RemoveHandlersOf(this); }

// Only a fully opaque group counts as shown; at alpha 0.9 both the tripling and the claim are
// refused.
bool PopupRewardTourament::IsShown() const { return cgThis && cgThis->alpha() >= 1; }

void PopupRewardTourament::SetTexts() {
    if (txtRewards[0]) txtRewards[0]->SetText(std::to_string(intCacheGolds));
    if (txtRewards[1]) txtRewards[1]->SetText(std::to_string(intCacheGems));
}

void PopupRewardTourament::OpenPanel() {
    Sound("clickButtonPopup");
    // ClosePanel adds 1 to this index, so the value 3 selects received flag 4, the one the bracket
    // checks before it opens this popup.
    indexReward = 3;
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    const ModeTouramentReward* row = state ? Row(*state) : nullptr;
    // A missing state or table row gives an offer of 0 rather than leaving the amounts of an
    // earlier opening.
    intCacheGolds = row ? row->goldReward : 0;
    intCacheGems = row ? row->gemsReward : 0;
    SetTexts();
    SetActive(objWatchAd, true);
    SetActive(objClaim, false);
    ClassStack::SetShown(cgThis, true);
    // A bar left from an earlier opening would go on writing the same slider and could show the
    // no-thanks button too early.
    if (claimBar_) StopCoroutine(claimBar_);
    claimBar_ = StartCoroutine(IeShowClaim());
    ENGINE_TRACE("tournament_reward_offer", {"golds", intCacheGolds}, {"gems", intCacheGems});
}

engine::Routine PopupRewardTourament::IeShowClaim() {
    float t = OfferBar;
    if (imgSlider) imgSlider->SetFillAmount(1);
    SetActive(objNothanks, false);
    while (t > 0) {
        co_await engine::NextFrame();
        // The bar counts frames, not seconds: 1.5 / 0.02 is about 75 frames, so its duration
        // depends on the frame rate.
        t -= OfferStep;
        if (imgSlider) imgSlider->SetFillAmount(t / OfferBar);
    }
    // The last step can take t slightly below zero, so the fill is set to exactly 0 here.
    if (imgSlider) imgSlider->SetFillAmount(0);
    SetActive(objNothanks, true);
}

void PopupRewardTourament::ShowAds() {
    if (auto* ads = ObjectPooling::GoogleMobileAdsController.Get()) ads->ShowRewardedAd(TypeAds::WatchVideoX3Tournament);
}

void PopupRewardTourament::WatchAdsGetResource() {
    // Only the open, unclaimed offer is tripled.
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state || !IsShown()) return;
    SetActive(objWatchAd, false);
    SetActive(objClaim, true);
    const ModeTouramentReward* row = Row(*state);
    // Tripling starts from the table row, not from the cached amount, so a repeated call stays at
    // three times: a row of 100 gives 300, not 900.
    intCacheGolds = row ? 3 * row->goldReward : 0;
    intCacheGems = row ? 3 * row->gemsReward : 0;
    SetTexts();
}

void PopupRewardTourament::ClosePanel() {
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state || !IsShown()) return;
    Sound("turnOffPopup");
    TouramentData& t = state->touramentData;
    // The record is normalised before its flags are indexed, and the size check below still covers
    // a short list.
    t.Normalise();
    const auto mark = static_cast<size_t>(indexReward + 1);
    // Paid once: a reward already marked as received is not paid again.
    if (mark < t.isRecieveReward.size() && !t.isRecieveReward[mark]) {
        t.isRecieveReward[mark] = true;
        if (Wallet* wallet = Wallet::THIS.Get()) {
            wallet->Effect_Coin(static_cast<float>(intCacheGolds), true);
            wallet->Effect_Gem(static_cast<float>(intCacheGems), true);
        }
        ENGINE_TRACE("tournament_reward", {"golds", intCacheGolds}, {"gems", intCacheGems});
    }
    ClassStack::SetShown(cgThis, false);
    // Saving comes after the flag is set, so the stored record knows that the reward was received.
    t.Save();
}
