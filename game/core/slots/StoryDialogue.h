#pragma once
// What the fight asks of the story dialogue panel: whether the level has a
// dialogue at its start or end, and to show it (its close calls the fight
// manager back).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class StoryDialogue : public engine::Component {
public:
    static inline engine::Weak<StoryDialogue> THIS;

    // The story record's current level has never been won.
    bool isShowConversation = false;

    virtual bool IsHaveStartConversation() const = 0;
    virtual bool IsHaveEndConversation() const = 0;
    virtual void CheckStartConversation() = 0;
    virtual void CheckEndConversation() = 0;
    // An in-place replay of a lost fight: no dialogue for the rest of the
    // scene; the stored record is left as it is.
    virtual void SetReplay() = 0;
};
