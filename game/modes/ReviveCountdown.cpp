/*
 * Tests the answer before the time on each frame, so an answer found in the frame where the time
 * has run out wins and timedOut is not called.
 */
#include "game/modes/ReviveCountdown.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

// `answered` is held by reference and read after each wait, so the flag must outlive the routine.
engine::Routine ReviveCountdown(const bool& answered, engine::Image* bar, float seconds, std::function<void()> timedOut) {
    float t = 0;
    if (bar) bar->SetFillAmount(0);
    for (;;) {
        if (answered) co_return;
        if (t > seconds) {
            timedOut();
            co_return;
        }
        t += engine::Time::deltaTime();
        if (bar) bar->SetFillAmount(t / seconds);
        co_await engine::NextFrame();
    }
}
