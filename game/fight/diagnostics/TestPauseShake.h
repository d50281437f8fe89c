#pragma once
// Developer aid: holds the time scale at 0 from its first frame (through the
// time-scale owner, as a pause) and shakes the camera with "ShakeTranform" on
// Shake. Made harmless: it gives its hold back when switched off or
// destroyed, so it can never leave a fight frozen.
#include "engine/core/Component.h"

class TestPauseShake : public engine::Component {
public:
    void Shake();

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Let();
    bool holding_ = false;
};
