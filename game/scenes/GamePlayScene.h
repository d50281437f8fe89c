#pragma once
// The "GamePlay" scene: the camera with the scene cinematic, the cinematic
// overlay, the fight's interface (header and clock, both bar panels, the
// joystick and fight buttons the pointer presses, the control-lock overlay,
// the start and knock-out animations, the not-enough-mana notice, the pause
// popup), the mode result screens, the story dialogue, the tutorial director
// and the fight manager.
#include "engine/core/Scene.h"

class GamePlayScene {
public:
    static constexpr const char* Name = "GamePlay";
    // Where the fighters start, beside the arena's centre on its floor.
    static constexpr float StartDistance = 4.0f;
    // The camera's half height in world units, a standing fighter's half
    // height, and the top edge of the on-screen controls in canvas pixels
    // (1080 high): the view leaves the controls' band below the fighters.
    static constexpr float ViewSize = 5.0f;
    // Tween records made when the scene builds (a fight's busiest moment uses about 20).
    static constexpr int kFightTweens = 48;
    static constexpr float FighterHalfHeight = 0.85f;
    static constexpr float ControlsTop = 440.0f;

    // Registers the scene under its name ("GamePlay"), with the
    // base-move fighter templates of the ids no fighter class has registered.
    static void Register(engine::SceneManager& scenes);
    static void Build(engine::Scene& scene);

private:
    static void BuildObjects();
};
