#pragma once
// The hooks every fighter class fills the same way, from its rows: the two
// charges and their ends, the shot, and the release states' exits (the
// computer's hand-back to its decision engine, or the player's safety net).
// A class derives from KitFighter<Itself, PlayerController or NPCController>,
// declares `static constexpr FighterRows Rows{...}` and writes only its
// releases and one-offs; a hook it needs otherwise it overrides itself.
#include <type_traits>

#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"
#include "game/fighters/kit/MoveDefs.h"
#include "game/fighters/kit/MoveKit.h"

struct FighterRows {
    ChargeDef ultimateCharge{.slot = MoveSlot::Ultimate};
    ChargeDef otherCharge{.slot = MoveSlot::OtherSkill, .zoom = 0.9f};
    const char* shot = "ShootKiBlast";  // "ShootKiBlast" or "ShootSkillShuriken"
};

template <class Derived, class Base>
class KitFighter : public Base {
    static_assert(std::is_same_v<Base, PlayerController> || std::is_same_v<Base, NPCController>,
                  "a fighter class derives from one of the two sides");
    static constexpr bool kComputer = std::is_same_v<Base, NPCController>;

public:
    void EnterInitUltimate() override {
        if (Derived::Rows.ultimateCharge.baseHook) Base::EnterInitUltimate();
        MoveKit::Charge(*this, Derived::Rows.ultimateCharge);
    }
    void ExitInitUltimate() override { MoveKit::EndCharge(*this, Derived::Rows.ultimateCharge); }
    void EnterInitOtherSkill() override {
        if (Derived::Rows.otherCharge.baseHook) Base::EnterInitOtherSkill();
        MoveKit::Charge(*this, Derived::Rows.otherCharge);
    }
    void ExitInitOtherSkill() override { MoveKit::EndCharge(*this, Derived::Rows.otherCharge); }
    void Skill1() override { MoveKit::Shot(*this, Derived::Rows.shot); }
    void ExitUltimate() override {
        Base::ExitUltimate();
        Exit(MoveSlot::Ultimate);
    }
    void ExitOtherSkill() override {
        Base::ExitOtherSkill();
        Exit(MoveSlot::OtherSkill);
    }

protected:
    // What follows the base exit of a release state; a player-side move that
    // may leave the opponent frozen (its last hit missed) passes freeOpponent
    // (the computer's exit always frees it unless it is being hit).
    void Exit(MoveSlot slot, bool freeOpponent = false) {
        if constexpr (kComputer) MoveKit::NpcExit(*this, slot);
        else MoveKit::ExitSafetyNet(*this, freeOpponent);
    }
};
