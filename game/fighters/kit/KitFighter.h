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
    bool exitKeepsIntegers = false;      // the computer's exits leave "Ultimate"/"AnotherSkill" as they are
};

template <class Derived, class Base>
class KitFighter : public Base {
    static_assert(std::is_same_v<Base, PlayerController> || std::is_same_v<Base, NPCController>,
                  "a fighter class derives from one of the two sides");
    static constexpr bool kComputer = std::is_same_v<Base, NPCController>;

public:
    // A player-side class whose moves may leave the opponent frozen (the last
    // hit missed) sets FreesOpponentAtExit: its exits then free the opponent
    // unless it is being hit (the computer's exits always do).
    static constexpr bool FreesOpponentAtExit = false;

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
    // What follows the base exit of a release state; on the player's side
    // also the control-lock overlay its charge showed.
    void Exit(MoveSlot slot) {
        if constexpr (kComputer) {
            MoveKit::NpcExit(*this, slot, !Derived::Rows.exitKeepsIntegers);
        } else {
            const ChargeDef& charge = slot == MoveSlot::Ultimate ? Derived::Rows.ultimateCharge : Derived::Rows.otherCharge;
            if (charge.lockOverlay) MoveKit::HideOverlay(*this);
            MoveKit::ExitSafetyNet(*this, Derived::FreesOpponentAtExit);
        }
    }
};
