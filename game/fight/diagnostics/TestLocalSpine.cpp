/*
 * Subscribes to language changes in Start and swaps the skeleton data in the callback. OnDestroy
 * drops the subscription, because the callback captures this.
 */
#include "game/fight/diagnostics/TestLocalSpine.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

void TestLocalSpine::Start() {
    if (!skeletonGraphics) skeletonGraphics = GetComponent<engine::SkeletonAnimation>();
    languageChanged_ = engine::Localization::Current().OnLanguageChanged([this] { RestartPopupText(); });
}

void TestLocalSpine::OnDestroy() { languageChanged_.Reset(); }

void TestLocalSpine::RestartPopupText() {
    if (!skeletonGraphics) return;
    const bool vietnamese = engine::Localization::Current().CurrentLanguage() == engine::Localization::Vietnamese;
    // Every language other than Vietnamese takes the English data.
    skeletonGraphics->SetSkeletonData(vietnamese ? dataViet : dataEng);
    skeletonGraphics->SetEnabled(true);
}
