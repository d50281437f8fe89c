/*
 * Turns raw health and mana values into bar fills by dividing them by the maxima StatValue stores,
 * so until it has run every fill is 0. A health change sets the main bar at once and restarts a
 * routine that waits, then tweens the red bar to the main bar's level. A mana change writes bar,
 * text and effect in one call. Widgets are weak references looked up at each use, so a missing one
 * just skips its own part.
 */
#include "game/fight/hud/InforBaseController.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// A whole number as the "0" format writes it (half away from zero, no "-0").
long long RoundedWhole(float v) {
    // NaN and infinity print as 0, because casting them to an integer is undefined.
    if (!std::isfinite(v)) return 0;
    return static_cast<long long>(std::round(static_cast<double>(v)));
}

}  // namespace

float InforBaseController::FillOf(float value, float max) {
    // The negated comparison also catches a NaN maximum. 30 of 120 gives 0.25, and 150 of 120 is
    // clamped to 1.
    if (!(max > 0) || !std::isfinite(value)) return 0.0f;
    return engine::Mathf::Clamp01(value / max);
}

std::string InforBaseController::ManaText(float value, float max) {
    ManaTextBuffer buffer;
    return std::string(ManaText(value, max, buffer));
}

std::string_view InforBaseController::ManaText(float value, float max, ManaTextBuffer& out) {
    char* const end = out.data() + out.size();
    // A 64-bit number needs at most 20 characters with its sign, so 20 + 1 + 20 = 41 fit the 48
    // and neither conversion can run out of room.
    char* p = std::to_chars(out.data(), end, RoundedWhole(value)).ptr;
    *p++ = '/';
    p = std::to_chars(p, end, RoundedWhole(max)).ptr;
    // The view points into the caller's buffer and is valid only as long as that buffer lives and
    // stays unchanged.
    return {out.data(), static_cast<size_t>(p - out.data())};
}

void InforBaseController::StatValue(float max_Hp, float max_Mp) {
    maxHP = max_Hp;
    maxMp = max_Mp;
}

void InforBaseController::ChangeValueHP(float value) {
    const float fill = FillOf(value, maxHP);
    if (engine::Image* bar = imgSliderHealth.Get()) bar->SetFillAmount(fill);
    if (coroutineSubHp) {
        // A catch-up under way stops level with the new health; the old wait ends.
        if (isDoFillHp) {
            isDoFillHp = false;
            // Killed before the fill is set, or the tween would go on pulling the red bar towards
            // the older health.
            trailMove_.Kill();
            if (engine::Image* red = imgSliderRed.Get()) red->SetFillAmount(fill);
        }
        StopCoroutine(coroutineSubHp);
        coroutineSubHp = {};
    }
    coroutineSubHp = StartCoroutine(IeSubHp());
}

engine::Routine InforBaseController::IeSubHp() {
    co_await waitSubHp;
    // Looked up after the wait, since either image may have gone during it.
    engine::Image* red = imgSliderRed.Get();
    engine::Image* bar = imgSliderHealth.Get();
    if (!red || !bar) co_return;
    isDoFillHp = true;
    engine::Weak<InforBaseController> self = this;
    // The target is read now, so several quick hits end in one move to the latest level. The
    // callback holds a weak reference because the panel may be gone when the tween ends.
    trailMove_ = engine::Tweens::FillAmount(red, bar->fillAmount(), TrailMove).SetUpdate(true).OnComplete([self] {
        if (InforBaseController* panel = self.Get()) panel->isDoFillHp = false;
    });
}

void InforBaseController::ChangeValueMP(float value) {
    if (engine::Image* bar = imgSliderMana.Get()) bar->SetFillAmount(FillOf(value, maxMp));
    if (engine::Text* text = txtMana.Get()) {
        ManaTextBuffer buffer;
        text->SetText(ManaText(value, maxMp, buffer));
    }
    SetEffectMana(value >= maxMp);
}

void InforBaseController::SetEffectMana(bool on) {
    engine::GameObject* effect = objEffectMana.Get();
    if (effect && effect->activeSelf() != on) effect->SetActive(on);
}

void InforBaseController::SetAvatar(const std::string& spr) {
    if (engine::Image* avatar = imgAvatarCharacter.Get()) avatar->SetSprite(spr);
}
