#pragma once
// Assembles the tutorial's parts of the fight scene from their authored
// layout (assets/layout/TutorialFight.json) and script
// (assets/data/TutorialScript.json): the director with its dialogue panel,
// step overlay, focus parent, one hint per action step beside the fight
// control the step teaches, the skip button and its confirmation; the move
// step's target zone in the arena; the result screen with its win and loss
// panels.
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class TutorialFightLayout {
public:
    static std::string LayoutPath();
    // Builds under the fight canvas; `controls` holds the fight's joystick and
    // buttons by name. Problems are appended (and logged).
    static void Build(engine::GameObject* canvas, engine::GameObject* controls, engine::Button* pauseButton,
                      std::vector<std::string>& problems);
};
