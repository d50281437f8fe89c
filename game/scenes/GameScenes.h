#pragma once
// The scenes of the start-up: the start scene (the loading overlay), the home
// scene (the game-state object with its services, and the main menu); the
// fight scene is registered apart (GamePlayScene::Register).
//
//   GameScenes::RegisterGameScenes(runtime.scenes());
//   runtime.scenes().LoadScene(GameScenes::StartScene);
#include "engine/core/Scene.h"

namespace engine {
class GameObject;
}

class GameScenes {
public:
    static constexpr const char* StartScene = "StartScene";

    // Registers the start and home scenes, and plain templates for the fight
    // backgrounds and the effects that no other module has registered.
    static void RegisterGameScenes(engine::SceneManager& scenes);

    static void BuildStartScene(engine::Scene& scene);
    static void BuildHomeScene(engine::Scene& scene);
    // The game-state object with its services as children (a copy in a later
    // home scene destroys itself).
    static engine::GameObject* CreateGameState();
    static engine::GameObject* CreateMainMenu();
};
