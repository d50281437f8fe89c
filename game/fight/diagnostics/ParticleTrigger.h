#pragma once
// Developer aid: on its first frame it stops time (as a pause, through the
// time-scale owner), waits 2 s of real time and logs. Made harmless: it then
// gives the time scale back (the original left it at 0), and also when it is
// switched off or destroyed before.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class ParticleTrigger : public engine::Component {
public:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine Hold();
    void Let();
    bool holding_ = false;
};
