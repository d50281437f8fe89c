/*
 * Shows and hides a stacked panel by switching its canvas group's opacity and raycast blocking
 * together; a group that is gone is skipped, though Show still updates the title.
 */
#include "game/menus/panels/ClassStack.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LocalizedText.h"

std::string ClassStack::PanelName() const { return cg ? cg->gameObject().name() : std::string(); }

void ClassStack::SetShown(engine::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->blocksRaycasts = shown;
}

void ClassStack::Show(engine::LocalizedText* topBarTitle) const {
    SetShown(cg.Get(), true);
    if (topBarTitle) topBarTitle->SetTerm(title.empty() ? kNoTitle : title);
}

void ClassStack::Hide() const { SetShown(cg.Get(), false); }
