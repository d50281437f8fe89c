#pragma once
// The melee hit box on a trigger collider of a fighter's body: a contact with
// the other side's fighter (tag "Enemy" for the player's box, "Player" for
// the computer's) hits it with the own fighter's current combo damage,
// pushing (lock 0.8 s) when the combo hit pushes, else knocking back. Every
// new contact is a new hit.
//
// Active window: the collider is on while the own fighter's state machine is
// in a combo-hit state ("Attack1".."Attack5" of the generic controllers) and
// switched off and on again when one combo hit follows another, so each hit
// of a combo makes a new contact. A swing that has hit a fighter closes the
// box until the next combo hit: a fighter pushed out of the box and back in
// is not hit again by the same swing. Outside a combo hit the component
// sleeps until its fighter's animator changes state.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BaseController;
namespace engine {
class AnimatorController;
}

class AtkBoxPlayer : public engine::Component {
public:
    engine::Weak<BaseController> targetBase;  // the fighter last hit
    engine::Weak<BaseController> m_Base;      // own fighter, found at creation

    // The box's hit on one collider.
    void Hit(engine::Collider2D& collision, float dmg);

    static bool IsComboState(std::string_view stateName);

    void Awake() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    // The fighter on `go` (GetComponent), kept in targetBase for the object
    // and components it was found on.
    BaseController* FighterOf(engine::GameObject& go);

    engine::Collider2D* box_ = nullptr;
    const engine::GameObject* targetOf_ = nullptr;
    uint32_t targetVersion_ = 0;
    std::string lastState_;
    // The state lastState_ names: the same state of the same graph has the
    // same name, so names are compared only after the state changed.
    const engine::AnimatorController* lastGraph_ = nullptr;
    int lastIndex_ = -1;
    bool comboState_ = false;  // IsComboState(lastState_)
    bool landed_ = false;      // this swing has hit a fighter
};
