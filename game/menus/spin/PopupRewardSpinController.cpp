/*
 * Shows the result of one spin or of a batch, offers to double it for an advertisement and pays it
 * on the claim. The drawn segments are kept in listReward; a batch is first revealed view by view,
 * driven by the skeleton's event and completion callbacks. StartDelay then opens the doubling
 * offer, and FixedUpdate holds back the no-thanks button for a while. Nothing is paid before
 * Claim, which works out the amounts again from the segments, so it and Describe have to follow
 * the same rules.
 */
#include "game/menus/spin/PopupRewardSpinController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/core/FirebaseLogEvent.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/grid/FighterLists.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/spin/SpinController.h"
#include "game/menus/wallet/CoinGemController.h"

namespace {
// Taken off the wait on each FixedUpdate, so timeDelayEffect is in seconds only at 50 calls a
// second; a wait of 3 takes about 150 calls.
constexpr float kDelayStep = 0.02f;

void PlaySound(const char* clip) {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX(clip);
}
}  // namespace

// IsShown and Show work through the canvas group, so one is added when the object has none.
void PopupRewardSpinController::Awake() {
    cgThis = GetComponent<engine::CanvasGroup>();
    if (!cgThis) cgThis = gameObject().AddComponent<engine::CanvasGroup>();
}

void PopupRewardSpinController::Start() {
    if (skeletonOpenItem) {
        skeletonOpenItem->gameObject().SetActive(false);
        engine::Weak<PopupRewardSpinController> self(this);
        auto& skeleton = skeletonOpenItem->skeleton();
        skeleton.onEvent = [self](engine::TrackEntry&, const engine::SkeletonEvent& e) {
            if (auto* popup = self.Get(); popup && popup->revealing_ && e.name == kRevealEvent) popup->FillNext();
        };
        // revealing_ is off once a claim or a single result has replaced the batch, so a late
        // callback changes nothing. indexReward still equals revealView_ only if the event has not
        // filled this view, because FillNext moves it on by one.
        skeleton.onComplete = [self](engine::TrackEntry&) {
            auto* popup = self.Get();
            if (!popup || !popup->revealing_) return;
            // A pass without the event still shows its result.
            if (popup->indexReward == popup->revealView_) popup->FillNext();
            popup->RevealNext();
        };
    }
    engine::Weak<PopupRewardSpinController> self(this);
    GoogleMobileAdsController::AddHandler(TypeAds::RewardX2Spin, GoogleMobileAdsController::HandlerRole::Reward, this,
                                          [self] {
                                              if (auto* popup = self.Get()) popup->WatchedVideo();
                                          });
}

void PopupRewardSpinController::OnDestroy() { GoogleMobileAdsController::RemoveHandlersOf(this); }

bool PopupRewardSpinController::IsShown() const { return cgThis && cgThis->alpha() >= 1; }

void PopupRewardSpinController::Show(bool shown) { ClassStack::SetShown(cgThis, shown); }

// Looks the fighter up by the id stored when the popup opened, where -1 stands for none. The
// answer is null then, and also without the shared state.
ElementDataCharacter* PopupRewardSpinController::Ladder() const {
    auto* state = ObjectPooling::THIS.Get();
    return state && elementCharacter >= 0 ? state->FindCollectionEntry(elementCharacter) : nullptr;
}

// Needs spinController to be set, which both opening methods check. A segment out of range leaves
// sprite and text untouched, so callers pass in empty strings.
void PopupRewardSpinController::Describe(int segment, std::string& sprite, std::string& text) const {
    const float factor = isWatchedVideo ? 2.f : 1.f;
    const auto& slices = spinController->data.percentRotate;
    if (segment < 0 || segment >= static_cast<int>(slices.size())) return;
    const PercentRoll& roll = slices[static_cast<size_t>(segment)];
    if (roll.rewardSpine == SpinWheelData::kCharacter) {
        const ElementDataCharacter* ladder = Ladder();
        auto* state = ObjectPooling::THIS.Get();
        if (ladder && !ladder->IsOwned()) {
            sprite = state ? state->GetAvatarById(ladder->Id()) : "";
            // One result shows the slice's value, the ten results none.
            text = listReward.size() == 1 && !isWatchedVideo ? engine::FloatText(roll.valueReward) : "";
        } else {
            // With the fighter already owned, or none left to win, the slice is worth kLadderGems
            // gems instead, and these can be doubled.
            sprite = sprGems;
            text = engine::FloatText(SpinController::kLadderGems * factor);
        }
        return;
    }
    sprite = sprReward[roll.rewardSpine == SpinWheelData::kGems ? 1 : 0];
    text = engine::FloatText(roll.valueReward * factor);
}

void PopupRewardSpinController::OpenPopup(int segment) {
    if (!spinController) return;
    isWatchedVideo = false;
    revealing_ = false;
    if (objWatchAds) objWatchAds->SetActive(true);
    if (objClaim) objClaim->SetActive(false);
    // A list of exactly one is how Describe and WatchedVideo tell a single result from a batch.
    listReward = {segment};
    if (const ElementDataCharacter* ladder = spinController->LadderEntry()) elementCharacter = ladder->Id();
    else elementCharacter = -1;
    std::string sprite, text;
    Describe(segment, sprite, text);
    if (imgReward) imgReward->SetSprite(sprite);
    if (txtNumberReward) txtNumberReward->SetText(text);
    const auto& slices = spinController->data.percentRotate;
    const ElementDataCharacter* ladder = Ladder();
    // The same test by which Describe shows a fighter. An owned fighter does not count here,
    // because its slice pays gems and may be doubled.
    const bool fighter = segment >= 0 && segment < static_cast<int>(slices.size()) &&
                         slices[static_cast<size_t>(segment)].rewardSpine == SpinWheelData::kCharacter && ladder &&
                         !ladder->IsOwned();
    if (objRewardOneObject) objRewardOneObject->SetActive(true);
    if (objReward10Object) objReward10Object->SetActive(false);
    Show(true);
    ENGINE_TRACE("spin_result", {"segments", 1}, {"first", segment});
    if (fighter) {
        // A fighter is not doubled: the claim is offered at once.
        if (objWatchAds) objWatchAds->SetActive(false);
        if (objClaim) objClaim->SetActive(true);
        if (objBtnNoThanks) objBtnNoThanks->SetActive(false);
        delaying_ = false;
    } else {
        StartDelay();
    }
}

// Opens the doubling offer and hides the no-thanks button until FixedUpdate has run the wait down.
void PopupRewardSpinController::StartDelay() {
    if (objWatchAds) objWatchAds->SetActive(true);
    if (objClaim) objClaim->SetActive(false);
    if (objBtnNoThanks) objBtnNoThanks->SetActive(false);
    delayLeft_ = timeDelayEffect;
    if (imgEffectDelay) imgEffectDelay->SetFillAmount(1);
    delaying_ = true;
}

void PopupRewardSpinController::FixedUpdate() {
    if (!delaying_) return;
    delayLeft_ -= kDelayStep;
    // The fill is the share of the wait that is left: 1.5 of 3 gives 0.5. A wait of zero gives 0
    // and avoids the division.
    if (imgEffectDelay) imgEffectDelay->SetFillAmount(timeDelayEffect > 0 ? std::max(0.f, delayLeft_ / timeDelayEffect) : 0);
    if (delayLeft_ > 0) return;
    delaying_ = false;
    if (imgEffectDelay) imgEffectDelay->SetFillAmount(0);
    if (objBtnNoThanks) objBtnNoThanks->SetActive(true);
}

// Starts a reveal from view 0 with the offer, the claim and the no-thanks button hidden, so
// nothing can be claimed through them until RevealNext reaches the end. All views are blanked
// first, since they may still show an earlier batch.
void PopupRewardSpinController::Open10Spin(const std::vector<int>& segments) {
    if (!spinController) return;
    isWatchedVideo = false;
    delaying_ = false;
    indexReward = 0;
    if (objWatchAds) objWatchAds->SetActive(false);
    if (objClaim) objClaim->SetActive(false);
    if (objBtnNoThanks) objBtnNoThanks->SetActive(false);
    listReward = segments;
    if (const ElementDataCharacter* ladder = spinController->LadderEntry()) elementCharacter = ladder->Id();
    else elementCharacter = -1;
    for (const ItemRewardSpin& item : listItemRewardObject) item.SetDisable();
    if (objReward10Object) objReward10Object->SetActive(true);
    if (objRewardOneObject) objRewardOneObject->SetActive(false);
    Show(true);
    ENGINE_TRACE("spin_result", {"segments", static_cast<int>(segments.size())}, {"first", segments.empty() ? -1 : segments[0]});
    // Has to be set before PlayReveal. Without a skeleton that call runs straight through to
    // RevealNext, which clears the flag; setting it afterwards would leave the popup revealing for
    // good.
    revealing_ = true;
    if (skeletonOpenItem) skeletonOpenItem->gameObject().SetActive(true);
    PlayReveal(0);
}

// Plays the animation over one view; filling it is left to the callbacks set in Start. view is
// used as an index unchecked, so it has to be below kTen, which RevealNext makes sure of.
void PopupRewardSpinController::PlayReveal(int view) {
    if (!skeletonOpenItem) {
        // Without the reveal every result shows at once.
        while (indexReward < static_cast<int>(listReward.size()) && indexReward < kTen) FillNext();
        indexReward = static_cast<int>(listReward.size());
        RevealNext();
        return;
    }
    revealView_ = view;
    if (engine::Image* at = listItemRewardObject[static_cast<size_t>(view)].imgReward) {
        skeletonOpenItem->transform().SetPosition(at->transform().position());
    }
    PlaySound("itemRewardSpin");
    skeletonOpenItem->skeleton().SetAnimation(0, kRevealAnimation, false);
}

// Fills the view at indexReward and moves on. It stops at the end of the drawn results or of the
// ten views, whichever comes first.
void PopupRewardSpinController::FillNext() {
    if (indexReward >= static_cast<int>(listReward.size()) || indexReward >= kTen) return;
    std::string sprite, text;
    Describe(listReward[static_cast<size_t>(indexReward)], sprite, text);
    listItemRewardObject[static_cast<size_t>(indexReward)].SetInforItem(sprite, text);
    ++indexReward;
}

// Closes the circle of the reveal: PlayReveal, then the event that fills the view, then the
// completion that leads back here. With ten results indexReward climbs from 0 to 10, and at 10 the
// skeleton is hidden and the doubling offer opens.
void PopupRewardSpinController::RevealNext() {
    if (indexReward >= static_cast<int>(listReward.size()) || indexReward >= kTen) {
        revealing_ = false;
        if (skeletonOpenItem) skeletonOpenItem->gameObject().SetActive(false);
        StartDelay();
        return;
    }
    PlayReveal(indexReward);
}

void PopupRewardSpinController::WatchAdsDoubleResource() {
    PlaySound("clickButtonPopup");
    if (auto* ads = ObjectPooling::GoogleMobileAdsController.Get()) ads->ShowRewardedAd(TypeAds::RewardX2Spin);
}

void PopupRewardSpinController::WatchedVideo() {
    // Only for results on show whose offer is open, and once.
    if (listReward.empty() || isWatchedVideo || revealing_ || !objWatchAds || !objWatchAds->activeSelf()) return;
    // Set before the texts are rebuilt, because Describe takes its factor from it: a slice of 50
    // gems now reads 100. Nothing is paid yet; Claim reads the same flag.
    isWatchedVideo = true;
    delaying_ = false;
    objWatchAds->SetActive(false);
    if (objClaim) objClaim->SetActive(true);
    if (objBtnNoThanks) objBtnNoThanks->SetActive(false);
    if (listReward.size() == 1) {
        std::string sprite, text;
        Describe(listReward[0], sprite, text);
        if (txtNumberReward) txtNumberReward->SetText(text);
    } else {
        // Only the texts change, as doubling leaves the sprites the same. A fighter not yet owned
        // keeps an empty text.
        for (size_t i = 0; i < listReward.size() && i < listItemRewardObject.size(); ++i) {
            std::string sprite, text;
            Describe(listReward[i], sprite, text);
            listItemRewardObject[i].SetWatchAdsDoubleSource(text);
        }
    }
    ENGINE_TRACE("spin_doubled", {"segments", static_cast<int>(listReward.size())});
}

// Adds the whole draw up first and pays coins and gems once each. Doubled slices of 10 gold, 20
// gold and 5 gems come to 60 coins and 10 gems.
void PopupRewardSpinController::Claim() {
    auto* state = ObjectPooling::THIS.Get();
    if (listReward.empty() || !state || !spinController) return;
    PlaySound("clickButtonPopup");
    const float factor = isWatchedVideo ? 2.f : 1.f;
    float coins = 0, gems = 0;
    // The list is taken away before anything is paid, so a second press finds it empty and
    // returns. The clear is needed because a moved-from vector is not guaranteed to be empty.
    const std::vector<int> drawn = std::move(listReward);
    listReward.clear();
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (i < listItemRewardObject.size()) listItemRewardObject[i].SetDisable();
        const int segment = drawn[i];
        if (segment < 0 || segment >= static_cast<int>(spinController->data.percentRotate.size())) continue;
        const PercentRoll& roll = spinController->data.percentRotate[static_cast<size_t>(segment)];
        if (roll.rewardSpine == SpinWheelData::kGold) {
            coins += roll.valueReward * factor;
        } else if (roll.rewardSpine == SpinWheelData::kGems) {
            gems += roll.valueReward * factor;
        } else if (ElementDataCharacter* ladder = spinController->LadderEntry(); ladder && !ladder->IsOwned()) {
            // The ladder entry is read anew for each segment, because a fighter unlocked earlier
            // in the same batch may have changed it.
            const int id = ladder->Id();
            ladder->unlockType = UnlockType::None;
            state->SaveCollectionData();
            if (isWatchedVideo) {
                if (auto* analytics = ObjectPooling::FirebaseLogEvent.Get())
                    analytics->LogEventWithString("SPINNER_REWARD_CHARRACTER");
            }
            // Every fighter list learns of the new fighter, doubled or not.
            state->SortListDataCharacter();
            FighterLists::UnlockNewCharacter();
            ENGINE_TRACE("spin_fighter_won", {"id", id});
            const int s = engine::Prefs::GetInt(SpinController::kLadderKey, 0);
            // The stored step never goes past kLadder - 1 here. A win on an earlier step stores
            // the next one and changes the wheel's fighter; a win on the last step leaves the key
            // alone and calls GetLuckyCharacter.
            if (s < SpinWheelData::kLadder - 1) {
                engine::Prefs::SetInt(SpinController::kLadderKey, s + 1);
                engine::Prefs::Save();
                spinController->ChangeSpinCharacter();
            } else {
                spinController->GetLuckyCharacter();
            }
        } else {
            // Reached when there is no fighter left to unlock. It has to match the amount Describe
            // shows for that case.
            gems += SpinController::kLadderGems * factor;
        }
    }
    auto* wallet = CoinGemController::THIS.Get();
    // Without a wallet the sum goes straight onto the saved balance. The cast to void gives both
    // branches of the conditional the same type.
    if (coins > 0) wallet ? wallet->Effect_Coin(coins, false) : void(state->UserEmpty.golds += coins);
    if (gems > 0) wallet ? wallet->Effect_Gem(gems, false) : void(state->UserEmpty.gems += gems);
    state->SaveUserEmpty();
    ENGINE_TRACE("spin_claimed", {"coins", coins}, {"gems", gems}, {"doubled", isWatchedVideo});
    // The wheel is released only after the rewards have been added and saved.
    spinController->Lock(false);
    isWatchedVideo = false;
    delaying_ = false;
    revealing_ = false;
    if (skeletonOpenItem) skeletonOpenItem->gameObject().SetActive(false);
    Show(false);
}
