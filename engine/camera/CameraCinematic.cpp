/*
 * Runs a line of camera targets as a small state machine: ease in, hold, next target, and at last
 * an ease back to the controller's follow. Play hands the cinematic to a controller, whose steps
 * then call Tick to move the position and size. Begin resets the clock and starting view for each
 * target and for the way back. Stop and Finish both give the controller back, but only Finish
 * tells the listeners.
 */
#include "engine/camera/CameraCinematic.h"

#include <algorithm>

#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/tween/Easing.h"

namespace engine {

float CameraCinematic::Evaluate(CinematicEase ease, float t) {
    switch (ease) {
        case CinematicEase::EaseInOut: return Easing::Evaluate(Ease::InOutQuad, t);
        case CinematicEase::EaseOut: return Easing::Evaluate(Ease::OutQuad, t);
        case CinematicEase::EaseIn: return Easing::Evaluate(Ease::InQuad, t);
        case CinematicEase::Linear: return t;
    }
    return t;
}

void CameraCinematic::AddCinematicTarget(GameObject* target, float easeInDuration, float holdDuration, float zoom,
                                         CinematicEase ease) {
    if (!target) return;
    // A negative hold is kept as it is, because Tick reads it as no timed end.
    targets_.push_back({target, std::max(0.0f, easeInDuration), holdDuration, zoom > 0 ? zoom : 1.0f, ease});
}

void CameraCinematic::RemoveCinematicTarget(GameObject* target) {
    for (size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i].object.Get() != target) continue;
        targets_.erase(targets_.begin() + static_cast<long>(i));
        // The rest of the line moves up; the target under way is now index i.
        if (playing_ && phase_ != Phase::End && static_cast<int>(i) <= index_) {
            // Removing the current target starts the one that slid into its place, or the way back
            // if none did. Removing an earlier one only shifts the index: with target 2 under way,
            // removing 0 makes it index 1 and its timing runs on.
            if (static_cast<int>(i) == index_) Begin(index_);
            else --index_;
        }
        return;
    }
}

void CameraCinematic::RemoveAllTargets() {
    targets_.clear();
    if (playing_ && phase_ != Phase::End) Begin(0);
}

bool CameraCinematic::Play() {
    if (playing_ || !isActiveAndEnabled()) return false;
    CameraController* c = controller_.Get();
    if (!c) c = CameraController::Main();
    if (!c) {
        Log::Warn("camera cinematic: no camera controller to play on");
        return false;
    }
    controller_ = c;
    playing_ = true;
    // Stops another cinematic that holds this controller.
    c->SetCinematic(this);
    ENGINE_TRACE("camera_cinematic", {"object", gameObject().name()}, {"targets", TargetCount()});
    Begin(0);
    return true;
}

void CameraCinematic::Stop() {
    if (!playing_) return;
    playing_ = false;
    if (CameraController* c = controller_.Get()) c->ReleaseCinematic(this);
}

void CameraCinematic::NextTarget() {
    if (!playing_ || phase_ == Phase::End) return;
    Begin(index_ + 1);
}

void CameraCinematic::Begin(int index) {
    index_ = index;
    t_ = 0;
    fromTaken_ = false;
    phase_ = index < TargetCount() ? Phase::EaseIn : Phase::End;
}

void CameraCinematic::Finish() {
    playing_ = false;
    if (CameraController* c = controller_.Get()) c->ReleaseCinematic(this);
    // Comes last, when the controller is already free, so a listener can call Play again at once.
    onCinematicFinished.Invoke();
}

void CameraCinematic::Tick(float dt, CameraController& c, Vector2& pos, float& size) {
    // A target whose object is gone is passed over.
    while (phase_ != Phase::End && !targets_[index_].object) Begin(index_ + 1);
    // Each phase eases from the view it found.
    if (!fromTaken_) {
        fromTaken_ = true;
        fromPos_ = pos;
        fromSize_ = size;
    }
    if (phase_ == Phase::End) {
        t_ += dt;
        float u = endDuration > 0 ? std::min(1.0f, t_ / endDuration) : 1.0f;
        float e = Evaluate(endEase, u);
        Vector2 fp = c.FollowPosition();
        // Clamped as the controller's own follow would be, so the view does not jump when it takes
        // over.
        if (c.useNumericBoundaries) fp = c.ClampToBoundaries(fp, c.FollowOrthographicSize());
        pos = Vector2::Lerp(fromPos_, fp, e);
        size = fromSize_ + (c.FollowOrthographicSize() - fromSize_) * e;
        if (u >= 1) Finish();
        return;
    }
    const Target& tg = targets_[index_];
    Vector3 tp3 = tg.object->transform().position();
    Vector2 tp{tp3.x, tp3.y};
    // A base size of 5 with zoom 2 gives 2.5, a closer view.
    float ts = c.baseOrthographicSize() / tg.zoom;
    if (phase_ == Phase::EaseIn) {
        t_ += dt;
        float u = tg.easeInDuration > 0 ? std::min(1.0f, t_ / tg.easeInDuration) : 1.0f;
        float e = Evaluate(tg.ease, u);
        pos = Vector2::Lerp(fromPos_, tp, e);
        size = fromSize_ + (ts - fromSize_) * e;
        if (u >= 1) {
            phase_ = Phase::Hold;
            t_ = 0;
        }
        return;
    }
    pos = tp;
    size = ts;
    if (tg.holdDuration < 0) return;
    t_ += dt;
    // The margin absorbs rounding in the summed steps, which could otherwise hold the target one
    // step too long.
    if (t_ + 1e-6f >= tg.holdDuration) Begin(index_ + 1);
}

}  // namespace engine
