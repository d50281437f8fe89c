/*
 * Shows and hides the popup through its canvas group, which Awake looks up or adds when none is
 * assigned.
 */
#include "game/modes/storyresult/ComingSoonStory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menus/panels/ClassStack.h"

void ComingSoonStory::Awake() {
    if (!cgThis) cgThis = GetComponent<engine::CanvasGroup>();
    if (!cgThis) cgThis = gameObject().AddComponent<engine::CanvasGroup>();
}

void ComingSoonStory::ShowComingSoon() { ClassStack::SetShown(cgThis, true); }

void ComingSoonStory::ClosePopup() { ClassStack::SetShown(cgThis, false); }

// Only full alpha counts as shown; without a group the answer is false.
bool ComingSoonStory::IsShown() const { return cgThis && cgThis->alpha() >= 1; }
