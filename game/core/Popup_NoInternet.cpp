/*
 * Shows and hides the popup through its canvas group's alpha and raycast blocking, so the object
 * itself is not deactivated and IsOpen can read the state from the alpha.
 */
#include "game/core/Popup_NoInternet.h"

#include "engine/ui/CanvasGroup.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/ObjectPooling.h"

void Popup_NoInternet::Start() {
    if (!cgThis) cgThis = GetComponent<engine::CanvasGroup>();
}

void Popup_NoInternet::OpenPanel() {
    // Looked up here as well, so opening does not depend on Start having run.
    if (!cgThis) cgThis = GetComponent<engine::CanvasGroup>();
    if (cgThis) {
        cgThis->SetAlpha(1);
        cgThis->blocksRaycasts = true;
    }
    if (auto* ads = ObjectPooling::GoogleMobileAdsController.Get()) ads->CreateAndLoadRewardedAd();
}

void Popup_NoInternet::ClosePanel() {
    if (!cgThis) return;
    cgThis->SetAlpha(0);
    cgThis->blocksRaycasts = false;
}

bool Popup_NoInternet::IsOpen() const { return cgThis && cgThis->alpha() > 0; }
