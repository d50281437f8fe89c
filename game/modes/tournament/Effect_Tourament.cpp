/*
 * Drives the bracket header as one cancellable routine that moves from a looping grey pose, after
 * a pause, to the particles and a one-shot animation, and then to the final loop.
 */
#include "game/modes/tournament/Effect_Tourament.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/SkeletonGraphic.h"

void Effect_Tourament::Start_Effect() {
    // Two live routines would both write track 0, so the older one could replace the restarted
    // grey pose with its own start or loop animation.
    if (running_) StopCoroutine(running_);
    running_ = StartCoroutine(Delay_Effect());
}

engine::Routine Effect_Tourament::Delay_Effect() {
    // A header without skeleton data plays only its particles.
    engine::SkeletonAnimation* skeleton =
        skeletonGraphic && skeletonGraphic->skeleton().skeletonData() ? &skeletonGraphic->skeleton() : nullptr;
    if (particleSystem_Win) {
        particleSystem_Win->playOnAwake = false;
        particleSystem_Win->Stop();
        particleSystem_Win->gameObject().SetActive(false);
    }
    if (skeleton) skeleton->SetAnimation(0, animGray, true);
    co_await engine::WaitSeconds(GrayWait);
    if (particleSystem_Win) {
        particleSystem_Win->gameObject().SetActive(true);
        particleSystem_Win->Play();
    }
    if (!skeleton) co_return;
    // The wait below also stops on HasEnded, because an entry that is cut off early might not
    // complete and the routine would keep waiting.
    auto start = skeleton->SetAnimation(0, animStart, false);
    while (start && !start->IsComplete() && !start->HasEnded()) co_await engine::NextFrame();
    skeleton->SetAnimation(0, animLoop, true);
}
