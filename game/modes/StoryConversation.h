#pragma once
// The story dialogue panel of the fight scene. Until the story mode builds
// the panel, this stand-in decides as the panel does whether a dialogue
// exists, and "closes" a dialogue as soon as it is asked to show it.
#include "game/core/slots/StoryDialogue.h"

class StoryConversation : public StoryDialogue {
public:
    // isShowConversation is set at creation.
    bool IsHaveStartConversation() const override;
    bool IsHaveEndConversation() const override;
    // Shows the opening dialogue; its close calls GameManager::StartStoryGame.
    void CheckStartConversation() override;
    // Shows the closing dialogue; its close calls GameManager::StoryShowEndConversation.
    void CheckEndConversation() override;

    int startShown = 0;
    int endShown = 0;

    void Awake() override;
};
