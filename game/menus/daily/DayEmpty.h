#pragma once
// One day's view of the seven-day calendar: its number, amount, for a
// fighter day the fighter's stats, and its state (highlight of the day to
// claim, cover of a day that cannot be claimed now, claimed mark).
#include "engine/core/Component.h"
#include "game/core/DayReward.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class DayEmpty : public engine::Component {
public:
    engine::Text* txtDay = nullptr;
    engine::Text* txtValue = nullptr;  // optional
    engine::GameObject* objClaim = nullptr;
    engine::Text* txtATK = nullptr;
    engine::Text* txtHP = nullptr;
    engine::Text* txtPower = nullptr;
    engine::Text* txtCrit = nullptr;
    engine::GameObject* m_effect_Avaiable = nullptr;
    engine::GameObject* objNotAvalid = nullptr;
    RewardDaily reward;

    void SetData(const DayReward& day);
};
