#pragma once
// Assembles the home scene's interface from its authored layout
// (assets/layout/HomeScene.json): builds the widget tree, puts the menus'
// components on the objects the layout names and binds the buttons'
// handler names to them. Panels whose features come later open as a
// screen with their title and a way back.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class HomeMenuLayout {
public:
    static std::string LayoutPath();
    // The interface's root canvas; the layout's problems (unknown keys or
    // handlers, objects a component needs that are missing) are appended.
    static engine::GameObject* Build(std::vector<std::string>& problems);
};
