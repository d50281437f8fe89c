#pragma once
// Base of both sides' bar panels: a health bar with a delayed red damage
// trail, a mana bar with its value as text and an effect at full mana.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class InforBaseController : public engine::Component {
public:
    static constexpr float TrailWait = 2.0f;  // scaled seconds after the last hit
    static constexpr float TrailMove = 0.2f;  // real seconds of the catch-up

    // ---- Fields, in declared order --------------------------------------------
    engine::Weak<engine::Image> imgSliderHealth;
    engine::Weak<engine::Image> imgSliderRed;  // the damage trail behind the health bar
    engine::Weak<engine::Image> imgSliderMana;
    engine::Weak<engine::Image> imgAvatarCharacter;
    float maxHP = 0;
    float maxMp = 0;
    engine::Weak<engine::Text> txtMana;
    engine::Weak<engine::GameObject> objEffectMana;  // the full-mana effect
    engine::RoutineHandle coroutineSubHp;            // the running trail sequence
    engine::WaitAwaiter waitSubHp = engine::WaitSeconds(TrailWait);
    bool isDoFillHp = false;  // the trail's catch-up move is running

    // The maxima the bars divide by.
    void StatValue(float max_Hp, float max_Mp);
    // Health bar at once; the trail follows 2 s after the last change.
    void ChangeValueHP(float value);
    // Mana bar, its text and the full-mana effect.
    void ChangeValueMP(float value);
    void SetAvatar(const std::string& spr);

    // value / max, or 0 when the maximum is not positive.
    static float FillOf(float value, float max);
    // "{0:0}/{1:0}": both rounded half away from zero.
    static std::string ManaText(float value, float max);
    // The same text written into `out` (no allocation): the mana bar shows it
    // every frame a fighter charges.
    using ManaTextBuffer = std::array<char, 48>;  // two 64-bit whole numbers and '/'
    static std::string_view ManaText(float value, float max, ManaTextBuffer& out);

protected:
    // Switches the full-mana effect, only when its state changes.
    void SetEffectMana(bool on);

private:
    engine::Routine IeSubHp();
    engine::Tween trailMove_;
};
