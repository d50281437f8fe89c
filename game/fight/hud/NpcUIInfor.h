#pragma once
// The computer side's bars, with the combo counter of the hits it takes:
// the first hit of a run shows 2, each further hit within 3 s adds 1.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/fight/hud/InforBaseController.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

class NpcUIInfor : public InforBaseController {
public:
    static constexpr float ComboWindow = 3.0f;  // scaled seconds

    // The computer side's bars of the running fight.
    static engine::Weak<NpcUIInfor> THIS;

    // ---- Own fields, in declared order ------------------------------------------
    engine::Weak<engine::CanvasGroup> cgCombo;
    engine::Weak<engine::Text> txtCombo;
    bool isValidCombo = false;  // a hit came less than 3 s ago
    int indexCombo = 0;
    engine::RoutineHandle coroutineCombo;  // the running 3-second timer
    engine::WaitAwaiter waitTime{};
    engine::Vector3 startScale{0.7f, 0.7f, 1};
    engine::Weak<engine::GameObject> skeletonTranform;  // the transformation flash

    // After every hit the computer's fighter takes while alive.
    void ShowCombo();
    void TranformEffect();

    void Awake() override;

private:
    engine::Routine IeComboTimer();
    void FadeCombo(float to, float duration);
    void SetComboText();

    engine::Tween fade_;
    engine::Tween bump_;
};
