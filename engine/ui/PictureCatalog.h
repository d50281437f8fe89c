#pragma once
// What the pictures named by sprite keys show, for a front end that has no
// picture files and generates each one: a portrait of a fighter (its colour
// and name) or one of a fixed set of icons. Authored entries come from
// <assets>/ui/pictures.json, read on first use:
//     {"pictures": {"SkillShoot0": {"icon": "shot", "dim": true}, ...}}
// and the game adds the entries it knows at run time (fighters' portraits).
// A key without an entry is drawn as a plain panel.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PictureInfo {
    std::string icon;     // one of PictureCatalog::kIcons
    std::string caption;  // a portrait's name
    int colorId = -1;     // palette colour (a fighter's id); -1: the icon's own colours
    bool dim = false;     // the unavailable look of a two-state button
};

class PictureCatalog {
public:
    static constexpr std::array<std::string_view, 17> kIcons{
        "portrait", "attack", "shot", "dash", "guard", "charge", "ultimate", "another", "transform",
        "pad", "knob", "coin", "gem", "star", "check", "play", "pause"};

    // The entry of a sprite key, or null.
    static const PictureInfo* Find(std::string_view sprite);
    static void Set(std::string sprite, PictureInfo info);
    // Reads entries from a file's text over the current ones; every problem
    // (bad JSON, an unknown icon) is returned and its entry skipped.
    static std::vector<std::string> LoadText(std::string_view text, std::string_view source);
    // Forgets every entry; the authored file is read again on the next Find.
    static void Clear();
};

}  // namespace engine
