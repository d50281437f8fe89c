#pragma once
// The tutorial's authored script (assets/data/TutorialScript.json): 22 slots,
// each a dialogue line (`line`: a localisation term) or an action step
// (`check`: the director operation that completes it, `control`: the fight
// control it teaches, by its name under the fight's controls, `hint`: the
// term shown beside that control while the step runs).
//
// The director's logic fixes the shape a script must have, checked at load:
// slot 0 is a line; the move step is slot 3, the guard step slot 7, the first
// charge step slot 12; every action step but the full-mana step is followed by
// a line, the full-mana step by the transformation step; the transformation
// step comes before slot 21, which is a line. Each check completes one step.
// The mana each step spends is checked against the fight's shared costs: a
// player who follows the steps in order can always pay the next one.
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"

struct CharacterGeneralData;

enum class TutorialCheck {
    None,  // a dialogue line
    ConditionMove,
    ConditionAttack,
    ConditionBlock,
    ConditionDash,
    ConditionPowerUp1,
    ConditionKiBlast,
    ConditionUltimate,
    ConditionAnotherSkill,
    ConditionPowerMax,
    ConditionTransition,
};

struct TutorialSlot {
    std::string line;
    std::string check;
    std::string control;
    std::string hint;
};
OMBRELUX_JSON_RECORD(TutorialSlot, line, check, control, hint)

struct TutorialScript {
    static constexpr int kSlots = 22;
    static constexpr int kMoveSlot = 3;
    static constexpr int kGuardSlot = 7;
    static constexpr int kFirstChargeSlot = 12;

    std::vector<TutorialSlot> slots;

    static TutorialCheck CheckNamed(std::string_view name);
    static std::string_view NameOf(TutorialCheck check);

    // The check of a slot; None for a line and for a slot outside the script.
    TutorialCheck CheckOf(int slot) const;
    bool IsLine(int slot) const { return CheckOf(slot) == TutorialCheck::None; }
    // The action steps in script order (the index a step's control and hint have).
    std::vector<const TutorialSlot*> Steps() const;

    // The shape and the mana path above; each problem as one line.
    std::vector<std::string> Problems(const CharacterGeneralData& costs) const;

    // Reads the authored file and checks it against the shared costs.
    static engine::ParseResult<TutorialScript> LoadAuthored(const CharacterGeneralData& costs);
};
OMBRELUX_JSON_RECORD(TutorialScript, slots)
