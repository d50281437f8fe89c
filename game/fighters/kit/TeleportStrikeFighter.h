#pragma once
// A fighter whose other skill vanishes, lands beside the opponent and strikes
// it directly: the events StartTele, StopTele, DmgToTarget and
// DmgToTargetPush from the class's rows `Teleport`, `Strike` and
// `PushStrike`. The class writes its releases and the move's other steps;
// its Class() registers them with RegisterTeleportEvents beside its own.
#include "game/fighters/kit/KitFighter.h"

template <class Derived, class Base>
class TeleportStrikeFighter : public KitFighter<Derived, Base> {
public:
    void StartTele() { MoveKit::StartTele(*this, Derived::Teleport); }
    void StopTele() { MoveKit::StopTele(*this, Derived::Teleport); }
    void DmgToTarget() { MoveKit::Strike(*this, Derived::Strike); }
    void DmgToTargetPush() { MoveKit::Strike(*this, Derived::PushStrike); }

    // The move leaves the opponent frozen when its last hit misses: the exit
    // frees it unless it is being hit (the computer's exit already does).
    void ExitOtherSkill() override {
        KitFighter<Derived, Base>::ExitOtherSkill();
        MoveKit::ExitSafetyNet(*this, true);
    }

    static void RegisterTeleportEvents() {
        using engine::AnimationEvents;
        AnimationEvents::Register<Derived>("StartTele", &Derived::StartTele);
        AnimationEvents::Register<Derived>("StopTele", &Derived::StopTele);
        AnimationEvents::Register<Derived>("DmgToTarget", &Derived::DmgToTarget);
        AnimationEvents::Register<Derived>("DmgToTargetPush", &Derived::DmgToTargetPush);
    }
};
