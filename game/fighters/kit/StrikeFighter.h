#pragma once
// Fighters whose moves teleport beside the opponent and strike it: the class
// names its `Teleport`, `Strike` (each DmgToTarget) and, when its clips end a
// series with DmgToTargetPush, `Push` (the finisher) rows; the events fire
// them and RegisterStrikeEvents registers them for the class's clips.
#include "engine/animation/AnimationEvents.h"
#include "game/fighters/kit/TeleportFighter.h"

template <class Derived, class Base>
class StrikeFighter : public TeleportFighter<Derived, Base> {
public:
    void DmgToTarget() { MoveKit::Strike(*this, Derived::Strike); }
    void DmgToTargetPush() { MoveKit::Strike(*this, Derived::Push); }

    static void RegisterStrikeEvents() {
        using engine::AnimationEvents;
        TeleportFighter<Derived, Base>::RegisterTeleportEvents();
        AnimationEvents::Register<Derived>("DmgToTarget", &Derived::DmgToTarget);
        if constexpr (requires { Derived::Push; })
            AnimationEvents::Register<Derived>("DmgToTargetPush", &Derived::DmgToTargetPush);
    }
};
