#pragma once
// The reveal of a story map's reward fighter: unlocks and saves the fighter
// at once, then plays the reveal (flash, the fighter's idle animation,
// colour, the final group and fireworks) until its confirm button.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/core/CharacterPrivateData.h"

namespace engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class SkeletonGraphic;
class Text;
}  // namespace engine

class PopupUnlockInStory : public engine::Component {
public:
    static constexpr float FlashWait = 1.6f;
    static constexpr float FlashIn = 0.1f;
    static constexpr float FlashOut = 1.5f;
    static constexpr float RevealWait = 2.0f;
    static constexpr float ColourTime = 0.35f;
    static constexpr float AppearTime = 0.15f;

    engine::CanvasGroup* cgThis = nullptr;
    engine::Text* txtNameCharacter = nullptr;
    engine::SkeletonGraphic* m_skeletonGraphic = nullptr;
    engine::ParticleSystem* particleSystem_Effect_Buy_Hero = nullptr;
    engine::ParticleSystem* particleSystem_Effect_FireWork = nullptr;
    engine::Image* imgPanel = nullptr;
    engine::CanvasGroup* canvasGroup_Group_Appear = nullptr;
    engine::Image* imgWhite = nullptr;
    engine::Color color_Start{0.05f, 0.05f, 0.1f, 0.95f};
    engine::Color color_End{0.2f, 0.15f, 0.35f, 0.95f};
    CharacterPrivateData newCharacterPrivateData;

    void Awake() override;
    void SetData(int id);
    void Button_Confirm_Stop_Particle();
    bool IsShown() const;

private:
    engine::Routine Delay_Effect();
    engine::RoutineHandle reveal_;
};
