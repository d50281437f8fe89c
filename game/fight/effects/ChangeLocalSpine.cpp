/*
 * Picks skeleton data by language and index from the shared ObjectPooling object. Start finds the
 * skeleton, subscribes, and applies the current language at once instead of waiting for a change.
 */
#include "game/fight/effects/ChangeLocalSpine.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ObjectPooling.h"

void ChangeLocalSpine::Start() {
    skeletonGraphics = GetComponent<engine::SkeletonAnimation>();
    languageChanged_ = engine::Localization::Current().OnLanguageChanged([this] { ChangeSkeleton(); });
    ChangeSkeleton();
}

// The callback captures this, so the subscription must not outlive the component.
void ChangeLocalSpine::OnDestroy() { languageChanged_.Reset(); }

void ChangeLocalSpine::ChangeSkeleton() {
    const ObjectPooling* op = ObjectPooling::THIS.Get();
    if (!op || !skeletonGraphics) return;
    const bool vietnamese = engine::Localization::Current().CurrentLanguage() == engine::Localization::Vietnamese;
    const auto& list = vietnamese ? op->skeletonDataSpineVi : op->skeletonDataSpineEng;
    // The sign is tested before the cast to size_t, and a null entry counts as missing; the
    // skeleton then keeps its present data.
    if (indexData < 0 || indexData >= static_cast<int>(list.size()) || !list[static_cast<size_t>(indexData)]) {
        engine::Log::Warn("{}: no localised skeleton data at index {}", gameObject().name(), indexData);
        return;
    }
    skeletonGraphics->SetSkeletonData(list[static_cast<size_t>(indexData)]);
    skeletonGraphics->SetEnabled(true);
}
