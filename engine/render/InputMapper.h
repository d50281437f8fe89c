#pragma once
// Turns keyboard and gamepad events into the game's input: the joystick
// axes, the named virtual buttons and the back key, by the mapping of a
// ControlsConfig. Each event is fed at once, so a key pressed and released
// between two frames still counts as a press. The window keys (fullscreen,
// frame rate, debug overlay) come back as actions for the front end.
#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/ControlsConfig.h"

namespace engine {

class InputMapper {
public:
    enum class Action { None, ToggleFullscreen, ToggleFrameRate, ToggleDebugOverlay };

    // Resolves the names of `config`; unknown names are listed in `problems` and skipped.
    void Configure(const ControlsConfig& config, std::vector<std::string>& problems);

    // One event. Returns a window action, if the event is one.
    Action Handle(const SDL_Event& e);
    // Lets go of every key and pad control (the window lost focus).
    void ReleaseAll();

    float horizontal() const { return horizontal_; }
    float vertical() const { return vertical_; }
    bool IsHeld(const std::string& button) const;
    int openPads() const { return static_cast<int>(pads_.size()); }

    ~InputMapper();

private:
    struct PadControl {
        bool axis = false;  // a trigger
        int code = -1;
    };
    struct Button {
        std::string name;
        std::vector<SDL_Keycode> keys;
        std::vector<PadControl> pad;
        bool held = false;
    };
    void Refresh();
    bool KeyHeld(const std::vector<SDL_Keycode>& keys) const;
    bool PadHeld(const PadControl& c) const;

    std::vector<SDL_Keycode> left_, right_, up_, down_, back_;
    std::vector<SDL_Keycode> fullscreen_, frameRate_, debug_;
    std::vector<PadControl> padBack_;
    std::vector<Button> buttons_;
    float deadZone_ = 0.3f;

    std::set<SDL_Keycode> keysHeld_;
    std::set<int> padButtonsHeld_;
    std::map<int, float> padAxes_;  // SDL_GameControllerAxis -> -1..1
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    float horizontal_ = 0, vertical_ = 0;
};

}  // namespace engine
