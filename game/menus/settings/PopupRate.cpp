/*
 * Runs a rating prompt as a small state machine on two flags. OpenPanel shows it with the rate
 * button disabled; StarClick accepts one star, sets canClickStar and enables the button; RateUs
 * then picks the store or the feedback mail from isGreateUser. ClosePanel clears both flags and
 * the star sprites, which OpenPanel leaves alone.
 */
#include "game/menus/settings/PopupRate.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/menus/settings/SettingController.h"

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
// Index of the fifth star: ids run from 0 to 4, so the third star arrives as 2.
constexpr int kFiveStars = 4;
}  // namespace

void PopupRate::Awake() {
    cgThis = GetComponent<engine::CanvasGroup>();
    if (!cgThis) cgThis = gameObject().AddComponent<engine::CanvasGroup>();
    SetShown(false);
}

bool PopupRate::IsShown() const { return cgThis && cgThis->alpha() >= 1 && cgThis->blocksRaycasts; }

// Alpha alone would leave an invisible popup that still catches taps, so raycasts and interaction
// switch with it.
void PopupRate::SetShown(bool shown) {
    if (!cgThis) return;
    cgThis->SetAlpha(shown ? 1.0f : 0.0f);
    cgThis->blocksRaycasts = shown;
    cgThis->interactable = shown;
}

void PopupRate::SetRateButton(bool interactable) {
    if (btnRate) btnRate->SetInteractable(interactable);
    if (txtBtnRate) txtBtnRate->SetColor(interactable ? kWhite : kGrey);
}

void PopupRate::OpenPanel() {
    ++timesOpened;
    SetShown(true);
    if (txtInfor) txtInfor->SetTerm("RATEGOOD");
    SetRateButton(false);
}

// The range check also protects the imgStar lookups below. Once a star is chosen, further taps are
// ignored until ClosePanel clears the flag.
void PopupRate::StarClick(int idStar) {
    if (canClickStar || idStar < 0 || idStar > kFiveStars) return;
    canClickStar = true;
    isGreateUser = idStar == kFiveStars;
    if (!isGreateUser) {
        engine::Prefs::SetInt("RateUs", 1);
        engine::Prefs::Save();
        if (txtInfor) txtInfor->SetTerm("RATEBAD");
    }
    // Lights the chosen star and those before it: id 2 lights 0, 1 and 2.
    for (int i = 0; i <= idStar; ++i)
        if (auto* star = imgStar[static_cast<size_t>(i)]) star->SetSprite(sprStarOn);
    SetRateButton(true);
}

void PopupRate::RateUs() {
    if (!canClickStar) return;
    SetShown(false);
    if (isGreateUser) SettingController::OpenStoreAndRemember();
    else SettingController::OpenFeedback(SettingController::kRatingBody);
}

void PopupRate::ClosePanel() {
    SetShown(false);
    // Stops before index 4, because the last star has its own highlighted off sprite.
    for (int i = 0; i < kFiveStars; ++i)
        if (auto* star = imgStar[static_cast<size_t>(i)]) star->SetSprite(sprStarOff);
    if (auto* last = imgStar[kFiveStars]) last->SetSprite(starOffHightLight);
    canClickStar = false;
    isGreateUser = false;
}
