#pragma once
// The story dialogue panel of the fight scene. Until the story mode builds
// the panel, this stand-in decides as the panel does whether a dialogue
// exists, and "closes" a dialogue as soon as it is asked to show it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class StoryConversation : public engine::Component {
public:
    static inline engine::Weak<StoryConversation> THIS;

    // The story record's current level has never been won (set at creation).
    bool isShowConversation = false;

    bool IsHaveStartConversation() const;
    bool IsHaveEndConversation() const;
    // Shows the opening dialogue; its close calls GameManager::StartStoryGame.
    void CheckStartConversation();
    // Shows the closing dialogue; its close calls GameManager::StoryShowEndConversation.
    void CheckEndConversation();

    int startShown = 0;
    int endShown = 0;

    void Awake() override;
};
