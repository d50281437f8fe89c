/*
 * Holds the time scale at 0 through the Pause writer, then releases it once, whichever of timer,
 * disabling or destruction comes first.
 */
#include "game/fight/diagnostics/ParticleTrigger.h"

#include "engine/core/Log.h"
#include "game/fight/manager/TimeScaleOwner.h"

void ParticleTrigger::Start() { StartCoroutine(Hold()); }

engine::Routine ParticleTrigger::Hold() {
    TimeScaleOwner::Set(TimeScaleWriter::Pause, 0);
    holding_ = true;
    // A wait in scaled time would not end at scale 0.
    co_await engine::WaitRealtime(2);
    engine::Log::Debug("particle trigger: 2 s of real time");
    Let();
}

void ParticleTrigger::Let() {
    if (!holding_) return;
    holding_ = false;
    TimeScaleOwner::Release(TimeScaleWriter::Pause);
}

void ParticleTrigger::OnDisable() { Let(); }
void ParticleTrigger::OnDestroy() { Let(); }
