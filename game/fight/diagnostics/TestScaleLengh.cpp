/*
 * Each enable resets the length and starts a coroutine that stretches box and renderer frame by
 * frame.
 */
#include "game/fight/diagnostics/TestScaleLengh.h"

#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"

void TestScaleLengh::OnEnable() {
    lengh = 2;
    notCollisonEnemy = false;
    StartCoroutine(Grow());
}

engine::Routine TestScaleLengh::Grow() {
    while (lengh < 18 && !notCollisonEnemy) {
        if (box) {
            box->SetSize({lengh, 1});
            // Half the length keeps the near end at x = 0: length 6 centres at 3.
            box->SetOffset({lengh * 0.5f, 0});
        }
        lengh += speed * engine::Time::deltaTime();
        if (parRender) parRender->lengthScale = lengh;
        co_await engine::NextFrame();
    }
}
