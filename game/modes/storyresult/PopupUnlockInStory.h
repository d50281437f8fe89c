#pragma once
// The reveal of a story map's reward fighter in the fight scene: the menus'
// fighter reveal (unlock and save at once, then the show), shown on its own
// canvas group outside the panel stack, with the story's fixed English line.
#include "game/menus/popups/PopupUnlockCharacter.h"

namespace engine {
class Text;
}

class PopupUnlockInStory : public PopupUnlockCharacter {
public:
    engine::Text* txtStoryName = nullptr;  // "You have unlocked " and the fighter's name

    void SetData(int id);
    void Button_Confirm_Stop_Particle();
};
