#pragma once
// What the window front end should draw for an object it cannot guess:
// a small, optional description the game may attach. Header only, so code
// that builds without the window still compiles and links.
//
// Without a hint the front end guesses from the object's components (see
// docs/render.md): an Animator with a solid capsule collider is a figure, a
// trigger circle is a shot, a trigger box is drawn only in the debug overlay.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RenderHint : public Cloneable<RenderHint> {
public:
    enum class Shape {
        Auto,        // guess from the components
        Figure,      // a capsule body with a head, facing along the object's right axis
        Orb,         // a glowing circle (shots, projectiles)
        Beam,        // a glowing box stretched to the object's box collider
        Box,         // a plain box of `size` (or its collider)
        Bounds,      // the arena's bounds: an outline of `size` around the object
        Background,  // a colour field filling the view; `colorId` is the background index
        Hidden,      // drawn only in the debug overlay
    };

    Shape shape = Shape::Auto;
    // Palette colour: a fighter's id, or a background index; -1 takes it from the name.
    int colorId = -1;
    // World units; zero takes the size from the object's collider.
    Vector2 size{0, 0};
    // Extra text for the debug overlay.
    std::string label;
    // Drawing order among world objects (higher on top).
    int order = 0;
};

}  // namespace engine
