#pragma once
// The fighter reveal. SetData marks the fighter owned and saves before any
// animation; every open plays the show (a flash, the fighter's idle
// animation, the backdrop's colour change, fireworks); the confirm button
// stops it, re-sorts the collection and tells the fighter lists.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/menus/panels/PanelBase.h"

namespace engine {
class CanvasGroup;
class Image;
class LocalizedText;
class ParticleSystem;
class SkeletonGraphic;
}  // namespace engine
struct CharacterPrivateData;

class PopupUnlockCharacter : public PanelBase {
public:
    static constexpr float kFirstWait = 1.6f;
    static constexpr float kFlashIn = 0.1f;
    static constexpr float kFlashOut = 1.5f;
    static constexpr float kFlashWait = 2.0f;
    static constexpr float kBackdropTime = 0.35f;
    static constexpr float kAppearTime = 0.15f;

    engine::LocalizedText* txtNameCharacter = nullptr;
    engine::SkeletonGraphic* m_skeletonGraphic = nullptr;
    engine::ParticleSystem* particleSystem_Effect_Buy_Hero = nullptr;
    engine::ParticleSystem* particleSystem_Effect_FireWork = nullptr;
    engine::Image* imgPanel = nullptr;
    engine::Color color_Start{0.05f, 0.05f, 0.1f, 0.95f};
    engine::Color color_End{0.25f, 0.15f, 0.45f, 0.95f};
    engine::CanvasGroup* canvasGroup_Group_Appear = nullptr;
    engine::Image* imgWhite = nullptr;
    const CharacterPrivateData* newCharacterPrivateData = nullptr;

    // Unknown ids change nothing; a fighter without a data record is still unlocked.
    void SetData(int idCharacter);
    void FirstOpenPanel() override;
    void Button_Confirm_Stop_Particle();

private:
    engine::Routine Delay_Effect();
    engine::RoutineHandle show_;
};
