#pragma once
// The interface of a runtime: its canvases, what they draw (in draw order,
// for the window front end), and the pointer: hit testing, clicks, drags.
//
// Hit testing takes the topmost graphic that is a raycast target and whose
// canvas groups block raycasts; the press goes to the nearest pointer handler
// at or above it. A graphic in front (a shown panel's background) therefore
// stops a click meant for a control behind it, and a group that is not
// interactable keeps its controls from reacting.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace engine {

class Component;
class GameObject;
class Graphic;
class PointerHandler;

enum class ClickResult {
    Clicked,          // a control took the press
    Missed,           // nothing at that point
    NotFound,         // no active object at that path (or it has no rectangle)
    Blocked,          // something else is in front, or the point is clipped away
    NotInteractable,  // the control is there but does not react
};

struct UIDrawItem {
    const Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    Rect rect;              // canvas pixels
    Color color;            // the graphic's colour, alpha times its canvas groups
    bool clipped = false;   // `clip` holds the mask rectangle that applies
    Rect clip;
    bool raycastable = false;
};

class UISystem : public System {
public:
    explicit UISystem(Runtime&) {}

    void RegisterCanvas(Canvas* c);
    void UnregisterCanvas(Canvas* c);
    // Active root canvases in draw order.
    std::vector<Canvas*> RootCanvases() const;

    // Every visible graphic in draw order (later items are drawn on top).
    const std::vector<UIDrawItem>& DrawList();

    // The object of the topmost graphic that stops the pointer at `p`, or null.
    GameObject* Raycast(Vector2 p);

    // A tap at a point (press and release at once).
    ClickResult ClickAt(Vector2 p);
    // A tap at the centre of the object at `path` ("Canvas/Panel/ButtonPlay");
    // it reaches the object only if nothing else is on top there.
    ClickResult ClickPath(std::string_view path);
    ClickResult ClickObject(GameObject* go);

    // The pointer as a window or a script moves it.
    void PointerDown(Vector2 p);
    void PointerMove(Vector2 p);
    void PointerUp(Vector2 p);
    bool pointerHeld() const { return pressed_; }
    // Passes this frame's pointer of engine::Input (canvas pixels) on as the
    // three calls above; headless runs use it so scripted clicks reach the
    // interface (the window front end delivers its own).
    void ApplyInputPointer();
    bool dragging() const { return dragging_; }
    float dragThreshold = 10;

    // Maps a window pixel (origin top left) to canvas pixels, the canvas fitted
    // into the window with its aspect kept.
    static Vector2 ScreenToCanvas(Vector2 screenPixel, Vector2 screenSize,
                                  Vector2 canvasSize = Canvas::kReferenceResolution);

private:
    struct VisitState {
        float alpha = 1;
        bool blocks = true;
        bool clipped = false;
        Rect clip;
    };
    void Visit(const GameObject& go, const Canvas& canvas, VisitState st);
    static Component* HandlerOf(GameObject* go, bool wantDrag);
    ClickResult Tap(GameObject* hit, Vector2 p);

    std::vector<Weak<Canvas>> canvases_;
    std::vector<UIDrawItem> draw_;

    bool pressed_ = false;
    bool dragging_ = false;
    Vector2 downPos_, lastPos_;
    Weak<GameObject> pressObject_;
    Weak<Component> pressHandler_;
    Weak<Component> dragHandler_;
};

}  // namespace engine
