#pragma once
// Assembles the tournament's and the versus' screens of the fight scene from
// their authored layout (assets/layout/ModeFight.json): the tournament's
// revive offer, the versus revive offer and its win and lose panels, with
// their components and button handlers.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class ModeFightLayout {
public:
    static std::string LayoutPath();
    // Builds under the fight canvas; problems are appended (and logged).
    static void Build(engine::GameObject* canvas, std::vector<std::string>& problems);
};
