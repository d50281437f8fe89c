/*
 * Writes a coin or gem amount as coloured rich text and lifts the object with a tween that lives
 * only while the object is on. SetText has to come before the switch-on: OnEnable takes the start
 * height from the position it finds, and the running tween overwrites any later height.
 */
#include "game/fight/effects/Effect_Sub.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

void Effect_Sub::Awake() {
    if (!txtValue) txtValue = GetComponentInChildren<engine::Text>(true);
}

std::string Effect_Sub::TextOf(int value, bool checkCoin) {
    return checkCoin ? fmt::format("<color = yellow>{}</color> <sprite=0>", value)
                     : fmt::format("<color = #00fff6>{}</color> <sprite=1>", value);
}

void Effect_Sub::SetText(engine::Vector2 position, int value, bool checkCoin) {
    engine::Vector3 p = transform().position();
    transform().SetPosition({position.x, position.y, p.z});
    if (txtValue) txtValue->SetText(TextOf(value, checkCoin));
}

void Effect_Sub::OnEnable() {
    const engine::Vector3 start = transform().position();
    engine::Transform& t = transform();
    // Only y is driven; x and z are read afresh at each step. Switched on at y = 2, it ends at y =
    // 5.
    rise_ = engine::Tweens::To([&t] { return t.position().y; },
                               [&t](float y) {
                                   engine::Vector3 p = t.position();
                                   t.SetPosition({p.x, y, p.z});
                               },
                               start.y + 3, 1)
                .SetTarget(this)
                .SetEase(engine::Ease::Linear)
                .OnComplete([this] { gameObject().SetActive(false); });
}

void Effect_Sub::OnDisable() { rise_.Kill(); }
