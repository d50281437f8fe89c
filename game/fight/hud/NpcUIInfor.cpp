/*
 * Counts a run of hits, fading the number in on the first and out once the window passes without
 * another. ShowCombo restarts the timer routine on each hit, and that routine alone sets and
 * clears isValidCombo, which decides whether a hit continues the run or starts a new one. Awake
 * must come first, as it gives waitTime its length.
 */
#include "game/fight/hud/NpcUIInfor.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

engine::Weak<NpcUIInfor> NpcUIInfor::THIS;

void NpcUIInfor::Awake() {
    THIS = this;
    waitTime = engine::WaitSeconds(ComboWindow);
    startScale = {0.7f, 0.7f, 1};
}

void NpcUIInfor::ShowCombo() {
    if (isValidCombo) {
        ++indexCombo;
        SetComboText();
        if (engine::Text* text = txtCombo.Get()) {
            text->transform().SetLocalScale(startScale);
            bump_.Kill();
            bump_ = engine::Tweens::Scale(text->transform(), 1.0f, 0.1f);
        }
        // Only a fully hidden counter is faded in, so further hits don't restart a fade already
        // under way.
        if (engine::CanvasGroup* cg = cgCombo.Get(); cg && cg->alpha() == 0.0f) FadeCombo(1, 0.1f);
        // The old timer would otherwise run out in the middle of the run and hide the counter.
        if (coroutineCombo) StopCoroutine(coroutineCombo);
    } else {
        indexCombo = 2;
        SetComboText();
        FadeCombo(1, 0.2f);
    }
    coroutineCombo = StartCoroutine(IeComboTimer());
}

engine::Routine NpcUIInfor::IeComboTimer() {
    isValidCombo = true;
    co_await waitTime;
    isValidCombo = false;
    FadeCombo(0, 0.2f);
}

void NpcUIInfor::SetComboText() {
    if (engine::Text* text = txtCombo.Get()) text->SetText(std::to_string(indexCombo));
}

void NpcUIInfor::FadeCombo(float to, float duration) {
    // Ends the previous fade so that two tweens never write the same alpha.
    fade_.Kill();
    if (engine::CanvasGroup* cg = cgCombo.Get()) fade_ = engine::Tweens::Fade(cg, to, duration);
}

void NpcUIInfor::TranformEffect() {
    if (engine::GameObject* flash = skeletonTranform.Get()) flash->SetActive(true);
}
