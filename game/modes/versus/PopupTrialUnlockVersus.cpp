/*
 * Fills the lock popup for one fighter id and routes its buttons. OpenPopup stores the id, draws
 * the portrait and stats, then has SetupInforBtnGreen pick the visible button from the fighter's
 * record and the versus chooser's state. The two advertisement buttons only start a rewarded
 * advertisement; its reward arrives at handlers the chooser registers, not here. The price button
 * goes through the collection's shared unlock offer first and falls back to the spin panel.
 */
#include "game/modes/versus/PopupTrialUnlockVersus.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/Json.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/core/DataCharacter.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/collection/PriceButtons.h"
#include "game/menus/collection/ScrollController.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/panels/MainMenuCanvas.h"
#include "game/modes/versus/ScrollController.h"

namespace {
void ClickSound() {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("clickButtonPopup");
}
void Stat(engine::LocalizedText* text, const char* param, float value, const char* term) {
    if (!text) return;
    text->SetParameter(param, engine::FloatText(value));
    text->SetTerm(term);
}
}  // namespace

// Looks the record up by id on each call instead of keeping a pointer, because saving the
// collection sorts it and a kept pointer could then refer to another fighter.
ElementDataCharacter* PopupTrialUnlockVersus::cacheElement() const {
    auto* state = ObjectPooling::THIS.Get();
    return state && cacheId_ >= 0 ? state->FindCollectionEntry(cacheId_) : nullptr;
}

bool PopupTrialUnlockVersus::OffersTrial() const {
    const engine::GameObject* trial = btnPrices[TrialButton];
    return trial && trial->activeSelf();
}

void PopupTrialUnlockVersus::OpenPopup(int id, bool isVersusMode) {
    ClickSound();
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return;
    // Must be set before SetupInforBtnGreen runs, which finds its fighter through this id.
    cacheId_ = id;
    newCharacterPrivateData = state->dataCharacter.GetPrivateData(id);
    if (const CharacterPrivateData* d = newCharacterPrivateData) {
        if (skeleton) state->LoadSkeletonIdle(&skeleton->skeleton(), d->assetReferenceIdle);
        if (txtName) txtName->SetText(d->strName);
        Stat(lcHp, "HPVALUE", d->maxHp, "HP");
        Stat(lcMp, "MPVALUE", d->maxPower, "MP");
        Stat(lcAtk, "ATKVALUE", d->atk, "ATK");
        Stat(lcCrit, "CRITVALUE", d->crit, "CRIT");
    }
    SetupInforBtnGreen(isVersusMode);
    OpenPanel(ClassStack::kPopup);
}

void PopupTrialUnlockVersus::SetupInforBtnGreen(bool isVersusMode) {
    const ElementDataCharacter* e = cacheElement();
    const auto* chooser = UICanvas::ScrollVesus::ScrollController::THIS.Get();
    if (!e) return;
    auto show = [this](size_t n, bool on) {
        if (btnPrices[n] && btnPrices[n]->activeSelf() != on) btnPrices[n]->SetActive(on);
    };
    // The trial replaces the unlock button only if each condition holds; isWatchAdsTrial is true
    // during the cool-down, so the popup then falls through to the normal unlock button.
    if (isVersusMode && e->isTrialAds && !e->IsOwned() && chooser && !chooser->isWatchAdsTrial && chooser->isChoosePlayer) {
        show(TrialButton, true);
        for (size_t n = 1; n < TrialButton; ++n) show(n, false);
        return;
    }
    const auto type = static_cast<size_t>(e->unlockType);
    // The loop includes button 9, so a trial button left from an earlier opening is hidden. For
    // type 3, button 3 is shown and 1, 2 and 4 to 9 are hidden.
    for (size_t n = 1; n <= TrialButton; ++n) show(n, n == type);
    engine::Text* text = type < txtPrices.size() ? txtPrices[type] : nullptr;
    if (!text) return;
    const std::string watched = engine::FloatText(e->numberWatchedAds);
    const std::string value = engine::FloatText(e->valueUnlock);
    switch (e->unlockType) {
        case UnlockType::UnlockCoin:
        case UnlockType::UnlockGems: text->SetText(value); break;
        // With 2 advertisements watched of 5 needed, the label shows a green 2, a slash and 5.
        case UnlockType::UnlockAds: text->SetText("Watch <color=green>" + watched + "</color>/" + value); break;
        case UnlockType::UnlockBySpin:
            // A zero valueUnlock means there is no spin count to show progress against, so a plain
            // prompt takes its place.
            text->SetText(e->valueUnlock != 0 ? "<color=green>" + engine::FloatText(e->numberUsedSpin) + "</color>/" + value
                                              : "<color=yellow>Spin</color> to unlock");
            break;
        case UnlockType::CommingSoon: text->SetText("Ok"); break;
        case UnlockType::Gift: text->SetText("GIFT"); break;
        default: break;
    }
}

void PopupTrialUnlockVersus::ClickTrialBtn() {
    ClickSound();
    if (auto* ads = ObjectPooling::GoogleMobileAdsController.Get()) ads->ShowRewardedAd(TypeAds::Trial);
}

void PopupTrialUnlockVersus::ClickWatchAdsOpen() {
    ClickSound();
    if (auto* ads = ObjectPooling::GoogleMobileAdsController.Get()) ads->ShowRewardedAd(TypeAds::WatchAdsUnlock);
}

void PopupTrialUnlockVersus::ButtonPrice() {
    ClickSound();
    const ElementDataCharacter* e = cacheElement();
    if (!e) return;
    if (auto* collection = UICanvas::Collections::ScrollController::THIS.Get()) collection->indexPlayerCheck = e->Id();
    // A true result ends the press here; only an unhandled spin fighter goes on to the spin panel.
    if (PriceButtons::OfferUnlock(*e, m_PopupConfirm, m_PopupNotEnoughMoney)) return;
    if (e->unlockType == UnlockType::UnlockBySpin)
        if (auto* menu = MainMenuCanvas::Current()) {
            menu->BackClick();
            menu->OpenSpinPanel();
        }
}
