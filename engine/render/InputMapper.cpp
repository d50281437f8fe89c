/*
 * Keeps the keys, pad buttons and pad axes now held, and derives the movement axes and named
 * buttons from them. Configure turns names into SDL codes, Handle updates the held state from one
 * event, and Refresh recomputes the result and tells Input only of changes. Back presses and typed
 * text skip Refresh and go to Input straight from the event.
 */
#include "engine/render/InputMapper.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace engine {

namespace {

std::vector<SDL_Keycode> Keys(const ControlsConfig::Names& names, const std::string& what,
                              std::vector<std::string>& problems) {
    std::vector<SDL_Keycode> out;
    for (const auto& n : names) {
        SDL_Keycode k = SDL_GetKeyFromName(n.c_str());
        if (k == SDLK_UNKNOWN) problems.push_back("unknown key name '" + n + "' for " + what);
        else out.push_back(k);
    }
    return out;
}

}  // namespace

InputMapper::~InputMapper() {
    for (auto& [id, pad] : pads_)
        if (pad) SDL_GameControllerClose(pad);
}

void InputMapper::Configure(const ControlsConfig& config, std::vector<std::string>& problems) {
    left_ = Keys(config.left, "move left", problems);
    right_ = Keys(config.right, "move right", problems);
    up_ = Keys(config.up, "move up", problems);
    down_ = Keys(config.down, "move down", problems);
    back_ = Keys(config.back, "back", problems);
    fullscreen_ = Keys(config.fullscreen, "fullscreen", problems);
    frameRate_ = Keys(config.frameRate, "frame rate", problems);
    debug_ = Keys(config.debugOverlay, "debug overlay", problems);
    deadZone_ = config.padDeadZone;

    auto pad = [&](const ControlsConfig::Names& names, const std::string& what) {
        std::vector<PadControl> out;
        for (const auto& n : names) {
            // Button names are tried first. Of the axes only the two triggers count as controls; a
            // stick axis name lands in problems.
            SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(n.c_str());
            if (b != SDL_CONTROLLER_BUTTON_INVALID) {
                out.push_back({false, b});
                continue;
            }
            SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(n.c_str());
            if (a == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) out.push_back({true, a});
            else problems.push_back("unknown gamepad control '" + n + "' for " + what);
        }
        return out;
    };
    padBack_ = pad(config.padBack, "back");
    buttons_.clear();
    // Finds the button or adds it, so keys and pad controls under one name drive the same Button.
    // The reference holds only until the next call, which may grow the vector.
    auto button = [&](const std::string& name) -> Button& {
        for (auto& b : buttons_)
            if (b.name == name) return b;
        buttons_.push_back({name, {}, {}, false});
        return buttons_.back();
    };
    for (const auto& [name, keys] : config.buttons) button(name).keys = Keys(keys, name, problems);
    for (const auto& [name, controls] : config.padButtons) button(name).pad = pad(controls, name);

    // The on-screen controls label themselves with these.
    auto joined = [](const ControlsConfig::Names& names) {
        std::string text;
        for (const auto& n : names) text += (text.empty() ? "" : " / ") + n;
        return text;
    };
    for (const auto& [name, keys] : config.buttons) Input::SetControlName(name, joined(keys));
    ControlsConfig::Names move;
    // Takes one name from each direction per round and stops at the shortest list: up {W, Up},
    // left {A, Left}, down {S, Down}, right {D, Right} gives "W A S D / Up Left Down Right".
    for (size_t i = 0; i < std::min({config.up.size(), config.left.size(), config.down.size(), config.right.size()}); ++i)
        move.push_back(config.up[i] + " " + config.left[i] + " " + config.down[i] + " " + config.right[i]);
    Input::SetControlName("move", joined(move));
    Input::SetControlName("back", joined(config.back));
}

bool InputMapper::KeyHeld(const std::vector<SDL_Keycode>& keys) const {
    for (SDL_Keycode k : keys)
        if (keysHeld_.count(k)) return true;
    return false;
}

bool InputMapper::PadHeld(const PadControl& c) const {
    if (!c.axis) return padButtonsHeld_.count(c.code) != 0;
    auto it = padAxes_.find(c.code);
    // A trigger counts as held past half its travel; one that has sent no event yet counts as
    // released.
    return it != padAxes_.end() && it->second > 0.5f;
}

bool InputMapper::IsHeld(const std::string& name) const {
    for (const auto& b : buttons_)
        if (b.name == name) return b.held;
    return false;
}

// Rebuilds axes and buttons from the held state, so a call without a change sends nothing. Keys
// win over the pad, and the D-pad over the stick.
void InputMapper::Refresh() {
    float h = (KeyHeld(right_) ? 1.0f : 0.0f) - (KeyHeld(left_) ? 1.0f : 0.0f);
    float v = (KeyHeld(up_) ? 1.0f : 0.0f) - (KeyHeld(down_) ? 1.0f : 0.0f);
    // Opposite keys cancel to 0, which lets the pad through as if no key were held.
    if (h == 0 && v == 0) {
        auto axis = [&](int a) {
            auto it = padAxes_.find(a);
            float x = it == padAxes_.end() ? 0.0f : it->second;
            // With a dead zone of 0.3, a push of 0.65 gives (0.65 - 0.3) / 0.7 = 0.5, and a full
            // push still gives 1.
            if (std::fabs(x) < deadZone_) return 0.0f;
            // Rescale past the dead zone so a light push starts from 0.
            return std::copysign((std::fabs(x) - deadZone_) / (1 - deadZone_), x);
        };
        h = axis(SDL_CONTROLLER_AXIS_LEFTX);
        v = -axis(SDL_CONTROLLER_AXIS_LEFTY);
        float dh = (padButtonsHeld_.count(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) ? 1.0f : 0.0f) -
                   (padButtonsHeld_.count(SDL_CONTROLLER_BUTTON_DPAD_LEFT) ? 1.0f : 0.0f);
        float dv = (padButtonsHeld_.count(SDL_CONTROLLER_BUTTON_DPAD_UP) ? 1.0f : 0.0f) -
                   (padButtonsHeld_.count(SDL_CONTROLLER_BUTTON_DPAD_DOWN) ? 1.0f : 0.0f);
        if (dh != 0 || dv != 0) {
            h = dh;
            v = dv;
        }
    }
    // Diagonals keep a length of one.
    float len = std::sqrt(h * h + v * v);
    // Up and right together, (1, 1), become about (0.71, 0.71); shorter stick pushes keep their
    // length.
    if (len > 1) {
        h /= len;
        v /= len;
    }
    if (h != horizontal_ || v != vertical_) {
        horizontal_ = h;
        vertical_ = v;
        Input::SetAxes(h, v);
    }
    for (auto& b : buttons_) {
        bool held = KeyHeld(b.keys);
        for (const auto& c : b.pad) held = held || PadHeld(c);
        // Several controls may hold one button: it is released only when the last of them is let
        // go.
        if (held != b.held) {
            b.held = held;
            Input::SetButton(b.name, held);
        }
    }
}

InputMapper::Action InputMapper::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN: {
            // Repeats are dropped here, so a key kept down counts once for back, typing and
            // actions.
            if (e.key.repeat) return Action::None;
            SDL_Keycode k = e.key.keysym.sym;
            if (std::find(back_.begin(), back_.end(), k) != back_.end()) Input::PressBack();
            // The editing keys of a text field.
            if (k == SDLK_BACKSPACE) Input::TypeText("\b");
            else if ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && !(e.key.keysym.mod & KMOD_ALT)) Input::TypeText("\n");
            // The first match wins: fullscreen, then frame rate, then debug overlay. Alt+Return
            // always toggles fullscreen, which is why it types no newline above.
            Action a = Action::None;
            if (std::find(fullscreen_.begin(), fullscreen_.end(), k) != fullscreen_.end()) a = Action::ToggleFullscreen;
            else if (k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)) a = Action::ToggleFullscreen;
            else if (std::find(frameRate_.begin(), frameRate_.end(), k) != frameRate_.end()) a = Action::ToggleFrameRate;
            else if (std::find(debug_.begin(), debug_.end(), k) != debug_.end()) a = Action::ToggleDebugOverlay;
            keysHeld_.insert(k);
            Refresh();
            return a;
        }
        case SDL_TEXTINPUT:
            Input::TypeText(e.text.text);
            return Action::None;
        case SDL_KEYUP:
            keysHeld_.erase(e.key.keysym.sym);
            Refresh();
            return Action::None;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device, which is a device index; for a removed one it is an instance
            // id. pads_ is keyed by the instance id, which stays with the pad while it is
            // connected.
            if (SDL_IsGameController(e.cdevice.which)) {
                if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                    // A pad already known was opened a second time by the call above, so the extra
                    // reference is given back.
                    if (pads_.count(id)) SDL_GameControllerClose(pad);
                    else pads_[id] = pad;
                }
            }
            return Action::None;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
                if (pads_.empty()) {
                    // The held state is not split by pad, so it is emptied once no pad is left;
                    // otherwise a button held while unplugging would stay down.
                    padButtonsHeld_.clear();
                    padAxes_.clear();
                    Refresh();
                }
            }
            return Action::None;
        case SDL_CONTROLLERBUTTONDOWN: {
            padButtonsHeld_.insert(e.cbutton.button);
            for (const auto& c : padBack_)
                if (!c.axis && c.code == e.cbutton.button) Input::PressBack();
            Refresh();
            return Action::None;
        }
        case SDL_CONTROLLERBUTTONUP:
            padButtonsHeld_.erase(e.cbutton.button);
            Refresh();
            return Action::None;
        case SDL_CONTROLLERAXISMOTION: {
            float v = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
            // A trigger has no press event, so one is derived: back fires when the value passes
            // 0.5, as from 0.4 to 0.6, and not again from 0.6 to 0.7. The old state must be read
            // before padAxes_ is written.
            bool wasBack = false;
            for (const auto& c : padBack_)
                if (c.axis && c.code == e.caxis.axis) wasBack = PadHeld(c);
            padAxes_[e.caxis.axis] = v;
            for (const auto& c : padBack_)
                if (c.axis && c.code == e.caxis.axis && !wasBack && PadHeld(c)) Input::PressBack();
            Refresh();
            return Action::None;
        }
        default: return Action::None;
    }
}

void InputMapper::ReleaseAll() {
    keysHeld_.clear();
    padButtonsHeld_.clear();
    padAxes_.clear();
    // Emptying the held state is not enough by itself: this sends the button releases and zero
    // axes to Input.
    Refresh();
}

}  // namespace engine
