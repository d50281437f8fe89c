/*
 * Fills one calendar cell from a DayReward: SetData writes the texts, adds fighter stats when the
 * reward is a fighter, then switches the state objects. Views that are not assigned are skipped,
 * so cells with different layouts share this code.
 */
#include "game/menus/daily/DayEmpty.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/Json.h"
#include "engine/ui/Text.h"
#include "game/core/ObjectPooling.h"

namespace {

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Puts label and value on one row: the line height of 0.01 makes the line break hardly move down,
// so the right-aligned value lands beside the left-aligned label, and 1em restores normal spacing.
void SetStat(engine::Text* text, const char* label, float value, const char* unit = "") {
    if (!text) return;
    text->SetText(std::string("<align=left>") + label + "<line-height=0.01>\n<align=right><color=#ffd2ab>" +
                  engine::FloatText(value) + unit + "<line-height=1em>");
}

}  // namespace

void DayEmpty::SetData(const DayReward& day) {
    if (txtDay) txtDay->SetText("Day " + std::to_string(day.idDay));
    if (txtValue) txtValue->SetText(engine::FloatText(day.reward.valueReward));
    reward = day.reward;
    if (day.reward.typeReward == TypeReward::CHARACTER) {
        auto* state = ObjectPooling::THIS.Get();
        // The amount doubles as the fighter's id here; an unknown id leaves the stat texts as they
        // were.
        const auto* fighter = state ? state->dataCharacter.GetPrivateData(static_cast<int>(day.reward.valueReward))
                                    : nullptr;
        if (fighter) {
            SetStat(txtHP, "HP", fighter->maxHp);
            SetStat(txtCrit, "CRIT", fighter->crit, "%");
            SetStat(txtPower, "MP", fighter->maxPower);
            SetStat(txtATK, "ATK", fighter->atk);
        }
    }
    // Available shows only the highlight, claimed shows cover and mark, and any other state shows
    // the cover alone.
    const DailyRewardState s = day.rewardState;
    SetActive(m_effect_Avaiable, s == DailyRewardState::UNCLAIMED_AVAILABLE);
    SetActive(objNotAvalid, s != DailyRewardState::UNCLAIMED_AVAILABLE);
    SetActive(objClaim, s == DailyRewardState::CLAIMED);
}
