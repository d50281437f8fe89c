/*
 * Start takes the pause hold and Let returns it; the flag keeps the release to one call when
 * OnDisable and OnDestroy both run.
 */
#include "game/fight/diagnostics/TestPauseShake.h"

#include "game/fight/fighter/FightLinks.h"
#include "game/fight/manager/TimeScaleOwner.h"

void TestPauseShake::Start() {
    TimeScaleOwner::Set(TimeScaleWriter::Pause, 0);
    holding_ = true;
}

void TestPauseShake::Shake() { FightLinks::Shake("ShakeTranform"); }

void TestPauseShake::Let() {
    if (!holding_) return;
    holding_ = false;
    TimeScaleOwner::Release(TimeScaleWriter::Pause);
}

void TestPauseShake::OnDisable() { Let(); }
void TestPauseShake::OnDestroy() { Let(); }
