#pragma once
// A fight set up straight from the command line, as a mode screen would set
// it up: the fight mode, the two fighter ids and the difficulty go to the
// fight-mode manager and the game-state object, and the loading screen loads
// "GamePlay". Used by `ombrelux --headless --fight MODE --player ID
// --opponent ID [--difficulty N]` and by tests.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "game/core/FightMode.h"

class HeadlessFight {
public:
    // "story", "versus", "tournament", "training", "tutorial".
    static std::optional<FightMode> ParseMode(std::string_view name);

    // Sets up the fight and asks the loading screen for "GamePlay". Needs the
    // game-state object, the fight-mode manager and the loading screen; false
    // and `error` set when they are missing or an id or difficulty is not valid.
    // The first-run tutorial hand-off of the start-up gives way to this fight;
    // a fight of another mode than the tutorial stores the "Tutorial" key, as
    // the mode screens are reached only after the tutorial.
    static bool SetUpHeadlessFight(FightMode mode, int player, int opponent, std::optional<int> difficulty,
                                   std::string& error);

    // Calls SetUpHeadlessFight once the home scene has loaded for the first
    // time; the outcome is kept for Failed()/Error().
    static void StartWhenHomeLoads(engine::SceneManager& scenes, FightMode mode, int player, int opponent,
                                   std::optional<int> difficulty);
    static bool Started();
    static bool Failed();
    static const std::string& Error();
    // The fight handed over a result or was quit (see GameManager).
    static bool FightOver();
    // Forgets a pending start (tests).
    static void Reset();
};
