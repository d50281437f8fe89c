#pragma once
// The relay on a beam's collider object: every trigger contact of its
// collider goes to the beam's TakeDmg with the touched transform and the
// relay's lock time. The relay classes differ only in the beam type held.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

template <class Beam>
class BeamRelay : public engine::Component {
public:
    engine::Weak<Beam> beam;  // template; the beam among the parents when unset
    float timeLock = 0;       // lock time of the beam's pulses (template)

    void Awake() override {
        if (!beam) beam = GetComponentInParent<Beam>();
    }
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        if (Beam* b = beam.Get()) b->TakeDmg(other.transform(), timeLock);
    }
};
