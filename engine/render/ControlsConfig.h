#pragma once
// The player's key and gamepad mapping, kept in a small JSON file in the
// user's config folder ($XDG_CONFIG_HOME/ombrelux/controls.json, else
// ~/.config/ombrelux/controls.json). A missing file is written with the
// defaults; a file that cannot be read is left as it is and the defaults are
// used; entries missing from a file take their defaults.
//
// Keys are named as SDL names them ("Left", "A", "Space", "Escape", "F3");
// gamepad controls by SDL's game-controller names ("a", "x", "leftshoulder",
// "back", "start", and the triggers "lefttrigger", "righttrigger").
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class ControlsConfig {
public:
    using Names = std::vector<std::string>;
    // A virtual button and the controls that hold it.
    using Binding = std::pair<std::string, Names>;

    // The eight virtual buttons of the game, in the order the file lists them.
    static const std::vector<std::string>& ButtonNames();

    Names left, right, up, down;
    std::vector<Binding> buttons;
    Names back;
    Names fullscreen, frameRate, debugOverlay;

    std::vector<Binding> padButtons;
    Names padBack;
    float padDeadZone = 0.3f;

    static ControlsConfig Defaults();

    // The controls of a virtual button (null when it has none).
    const Names* KeysOf(const std::string& button) const;
    const Names* PadControlsOf(const std::string& button) const;

    std::string ToJsonText() const;
    // Reads a file's text over the defaults; false and a message on a syntax
    // or type error (the result is then the defaults).
    static bool FromJsonText(std::string_view text, ControlsConfig& out, std::string& error);

    static std::filesystem::path DefaultPath();
    // Reads `path`, writing the defaults there when it does not exist.
    // Problems (unreadable file, failed write) are added to `problems`.
    static ControlsConfig LoadOrCreate(const std::filesystem::path& path, std::vector<std::string>& problems);
};

}  // namespace engine
