#pragma once
// Builds an interface tree from an authored JSON layout. Each node is an
// object:
//
//   "name"      object name (required)
//   "pos"       [x, y] anchored position from the parent's centre (canvas pixels)
//   "size"      [w, h]; "stretch": true fills the parent instead
//   "image"     sprite name ("" for a plain box); "color" [r, g, b, a]
//   "fill"      "horizontal" or "radial": a filled image (bars, countdowns)
//   "text"      literal text; "term" a localisation term (LocalizedText);
//               "fontSize", "align" ("left", "center", "right")
//   "button"    handler name, run on click
//   "toggle"    handler name, run on every change; "on" its first state
//   "group"     "shown" or "hidden": a canvas group in that state
//   "active"    false to start switched off
//   "skeleton"  {"data": skeleton file under <assets>/skeleton, "animation", "loop"}
//   "particles" {"rate", "lifetime", "speed", "size", "spread", "burst"} (stopped until played)
//   "scroll"    "vertical" or "horizontal": a recycling list with a "Content" child
//   "mask"      true: clips what lies below
//   "input"     {"limit", "placeholder" (a term), "fontSize", "align"}: a text
//               entry with "Text" and "Placeholder" children
//   "children"  list of nodes
//
// Handler names are the caller's: the binder gives the action of a name, or
// an empty function for a name it does not know (reported as a problem).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"

namespace engine {

class GameObject;
class Transform;

class UILayout {
public:
    using Action = std::function<void()>;
    using Binder = std::function<Action(std::string_view handler)>;

    // Builds the node and its children under `parent`; problems (unknown keys,
    // handlers, wrong types) are appended, and what can be built still is.
    static GameObject* Build(const Json& node, Transform* parent, const Binder& binder,
                             std::vector<std::string>& problems);
    // Reads and parses a layout file (once: see ReadJsonFile); the failure names the file.
    static ParseResult<std::shared_ptr<const Json>> ReadFile(const std::string& path);
    // Reads a layout file and builds its root node.
    static GameObject* BuildFile(const std::string& path, Transform* parent, const Binder& binder,
                                 std::vector<std::string>& problems);
};

}  // namespace engine
