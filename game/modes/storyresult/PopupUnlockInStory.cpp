/*
 * Wraps the inherited fighter reveal in showing and hiding its own canvas group, because here no
 * panel stack does that.
 */
#include "game/modes/storyresult/PopupUnlockInStory.h"

#include "engine/ui/Text.h"
#include "game/core/CharacterPrivateData.h"
#include "game/core/ObjectPooling.h"
#include "game/menus/panels/ClassStack.h"

void PopupUnlockInStory::SetData(int id) {
    ClassStack::SetShown(cgThis, true);
    FirstOpenPanel();
    PopupUnlockCharacter::SetData(id);
    // Read after the base SetData has run; without a fighter record the line ends in the bare id.
    if (txtStoryName) txtStoryName->SetText("You have unlocked " + (newCharacterPrivateData ? newCharacterPrivateData->strName : std::to_string(id)));
}

void PopupUnlockInStory::Button_Confirm_Stop_Particle() {
    PopupUnlockCharacter::Button_Confirm_Stop_Particle();
    ClassStack::SetShown(cgThis, false);
}
