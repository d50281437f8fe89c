#pragma once
// Fighters whose move teleports beside the opponent: the class names its
// `Teleport` row; StartTele and StopTele fire it and RegisterTeleportEvents
// registers both for the class's clips.
#include "engine/animation/AnimationEvents.h"
#include "game/fighters/kit/KitFighter.h"

template <class Derived, class Base>
class TeleportFighter : public KitFighter<Derived, Base> {
public:
    void StartTele() { MoveKit::StartTele(*this, Derived::Teleport); }
    void StopTele() { MoveKit::StopTele(*this, Derived::Teleport); }

    static void RegisterTeleportEvents() {
        engine::AnimationEvents::Register<Derived>("StartTele", &Derived::StartTele);
        engine::AnimationEvents::Register<Derived>("StopTele", &Derived::StopTele);
    }
};
