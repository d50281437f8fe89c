#pragma once
// The tutorial's result screen in the fight scene: after the real fight it
// shows the win or the loss panel; its claim pays the first coins (300 on a
// win, 100 on a loss), stores "Tutorial" = 1 and goes home in story mode.
// The first claim acts, later presses do nothing. With the key stored the
// screen removes itself on creation.
#include "game/core/slots/ResultScreen.h"

namespace engine {
class CanvasGroup;
class ParticleSystem;
}  // namespace engine

class WinLoseTutorial : public ResultScreen {
public:
    static constexpr float RewardWin = 300;
    static constexpr float RewardLose = 100;

    engine::CanvasGroup* cgWin = nullptr;
    engine::CanvasGroup* cgLose = nullptr;
    engine::ParticleSystem* parWin = nullptr;

    void ShowWin() override;
    void ShowLose() override;
    void ClickClaimWin();
    void ClickClaimLose();
    bool IsClaimed() const { return claimed_; }

    // Registers as the fight manager's WinLoseTutorial.
    void Start() override;

private:
    void Claim(float coins, bool win);

    bool claimed_ = false;
};
