#pragma once
// Assembles the story screens of the fight scene from their authored layout
// (assets/layout/StoryFight.json): the dialogue panel, the revive offer, the
// lose and win panels, the reward-fighter reveal and the coming-soon popup,
// with their components and button handlers.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class StoryFightLayout {
public:
    static std::string LayoutPath();
    // Builds under the fight canvas; problems are appended (and logged).
    static void Build(engine::GameObject* canvas, std::vector<std::string>& problems);
};
