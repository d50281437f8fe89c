#pragma once
// The story dialogue panel of the fight scene: before the fight of a level
// never won it plays the level's opening lines, after its win the closing
// lines, one line per Next (Skip ends the exchange). Each line slides the
// speaker's portrait in and types its text in 0.5 s; Next shows only once
// the line is typed. The opening's close starts the fight
// (GameManager::StartStoryGame), the closing's close shows the result
// (GameManager::StoryShowEndConversation); each close runs once.
//
// Speakers: NormalId (0) is the player, any other value the opponent.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/slots/StoryDialogue.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class GameObject;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace engine
struct Conversation;
struct ElementStoryData;

// Takes the StoryDialogue slot (THIS) at creation.
class StoryConversation : public StoryDialogue {
public:
    // The id of a line's tweens, killed when the exchange closes.
    static constexpr const char* LineTweenId = "StoryConversationLine";
    static constexpr float PortraitMove = 0.3f;
    static constexpr float PanelMove = 0.1f;
    static constexpr float TypingTime = 0.5f;

    engine::SkeletonGraphic* skeletonPlayer = nullptr;
    engine::SkeletonGraphic* skeletonNpc = nullptr;
    engine::RectTransform* rectPanelShow = nullptr;
    engine::GameObject* objNext = nullptr;
    engine::Text* txtConversation = nullptr;
    bool isStartConversation = true;
    const ElementStoryData* elementStory = nullptr;
    engine::Vector3 posOffPlayer_OnNpc{-300, -100, 0};
    engine::Vector3 posOffNPC_OnPlayer{300, -100, 0};
    engine::Vector3 posOnPanelShow{0, 150, 0};
    engine::Vector3 posOffPanelShow{0, -150, 0};
    engine::CanvasGroup* cgThis = nullptr;
    int countStart = 0;
    int countEnd = 0;
    int maxCountStart = 0;
    int maxCountEnd = 0;
    engine::GameObject* objSkip = nullptr;
    engine::GameObject* objToldPlayer = nullptr;
    engine::GameObject* objToldNpc = nullptr;
    engine::AudioSource* audioSource = nullptr;
    std::string soundText = "soundText";  // the sound service's clip field

    bool IsHaveStartConversation() const override;
    bool IsHaveEndConversation() const override;
    void CheckStartConversation() override;
    void CheckEndConversation() override;
    void NextConversationStart();
    void Skip();
    void SetReplay() override;
    bool IsOpen() const { return open_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowConversation(const Conversation& line);
    void CloseConversation();
    void SoundStart();
    void SoundStop();
    void Open();
    bool NeverWon() const;

    bool open_ = false;
    bool closing_ = false;
    bool replay_ = false;
};
