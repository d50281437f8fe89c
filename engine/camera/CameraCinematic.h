#pragma once
// A cinematic sequence of camera targets. While it plays it takes the camera
// from its controller: for each target in turn the view eases onto the
// target's object and its zoom over the ease-in time, then holds on it for
// the hold time (a negative hold, such as -1, holds until NextTarget or
// Stop). After the last target the view eases back to the controller's
// follow over endDuration and the finish listeners are told. Stop ends it at
// once without telling them; the controller then follows again from where
// the view is.
//
// It runs on its controller's time: the fixed step, or real time when the
// controller moves at the end of the frame (so it plays during a freeze).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class CameraController;
class GameObject;

enum class CinematicEase { EaseInOut, EaseOut, EaseIn, Linear };

class CameraCinematic : public Cloneable<CameraCinematic> {
public:
    struct Target {
        Weak<GameObject> object;
        float easeInDuration = 1;
        float holdDuration = 1;  // negative: no timed end
        float zoom = 1;          // the view shows the controller's base size / zoom
        CinematicEase ease = CinematicEase::EaseOut;
    };

    void AddCinematicTarget(GameObject* target, float easeInDuration = 1, float holdDuration = 1, float zoom = 1,
                            CinematicEase ease = CinematicEase::EaseOut);
    void RemoveCinematicTarget(GameObject* target);
    void RemoveAllTargets();
    int TargetCount() const { return static_cast<int>(targets_.size()); }
    const std::vector<Target>& targets() const { return targets_; }

    // Starts from the first target; false when it already plays, is switched
    // off, or finds no controller. Switching it off stops it.
    bool Play();
    void Stop();
    // Leaves the current target (whatever its phase) for the next one, or for
    // the way back after the last.
    void NextTarget();

    bool isPlaying() const { return playing_; }
    int currentTargetIndex() const { return playing_ ? index_ : -1; }
    // True while holding on the current target.
    bool isHolding() const { return playing_ && phase_ == Phase::Hold; }

    float endDuration = 1;
    CinematicEase endEase = CinematicEase::EaseInOut;
    // Whether the controller's numeric boundaries apply while it plays.
    bool useNumericBoundaries = true;
    UIEvent<> onCinematicFinished;

    // The controller it takes (default: the runtime's main controller at Play).
    void SetController(CameraController* c) { controller_ = c; }
    CameraController* controller() const { return controller_.Get(); }

    // Called by the controller once per step while playing: the view to show.
    void Tick(float dt, CameraController& c, Vector2& position, float& orthographicSize);

    static float Evaluate(CinematicEase ease, float t);

    // Room for a line of targets, so the first one added in a fight allocates nothing.
    void Awake() override { targets_.reserve(8); }
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    enum class Phase { EaseIn, Hold, End };
    void Begin(int index);
    void Finish();

    std::vector<Target> targets_;
    Weak<CameraController> controller_;
    bool playing_ = false;
    Phase phase_ = Phase::EaseIn;
    int index_ = 0;
    float t_ = 0;
    Vector2 fromPos_;
    float fromSize_ = 0;
    bool fromTaken_ = false;
};

}  // namespace engine
