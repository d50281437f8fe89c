#include "game/fight/fighter/AtkBoxPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/effects/HitEffect.h"
#include "game/core/ObjTag.h"

void AtkBoxPlayer::Awake() {
    if (engine::Transform* root = transform().root()) m_Base = root->gameObject().GetComponent<BaseController>();
    box_ = GetComponent<engine::Collider2D>();
    if (box_) box_->SetEnabled(false);  // on only during a combo hit
    lastState_.reserve(64);  // state names are short (16 at most today): copying one allocates nothing
}

bool AtkBoxPlayer::IsComboState(std::string_view stateName) {
    return stateName.size() == 7 && stateName.substr(0, 6) == "Attack" && stateName[6] >= '1' && stateName[6] <= '5';
}

void AtkBoxPlayer::LateUpdate() {
    BaseController* own = m_Base.Get();
    if (!box_ || !own || !own->animator) return;
    const engine::Animator& animator = *own->animator;
    bool newState = false;
    if (animator.controller() != lastGraph_ || animator.currentStateIndex() != lastIndex_) {
        lastGraph_ = animator.controller();
        lastIndex_ = animator.currentStateIndex();
        const std::string_view state = animator.currentStateName();
        newState = state != lastState_;
        comboState_ = IsComboState(state);
        lastState_.assign(state);
    }
    if (newState) landed_ = false;  // a new swing
    const bool active = comboState_ && !own->isDead && !landed_;
    if (active && box_->enabled() && newState) box_->SetEnabled(false);  // a new hit: a new contact
    if (box_->enabled() != active) box_->SetEnabled(active);  // most frames: no change, no call
    // Outside a combo hit the box stays off whatever else changes, until the
    // state does: nothing to do until the animator says so.
    if (!comboState_ && own->animator->WakeOnStateChange(this)) SleepLateUpdate();
}

BaseController* AtkBoxPlayer::FighterOf(engine::GameObject& go) {
    // A swing mostly lands on the fighter it hit last: GetComponent's answer
    // holds while that object's components are the same ones (a component
    // leaves only by its removal, which moves the version) and it is not
    // being destroyed.
    if (BaseController* last = targetBase.Get();
        last && targetOf_ == &go && targetVersion_ == go.componentsVersion() && !last->IsDestroying())
        return last;
    targetBase = go.GetComponent<BaseController>();
    targetOf_ = &go;
    targetVersion_ = go.componentsVersion();
    return targetBase.Get();
}

void AtkBoxPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
    BaseController* own = m_Base.Get();
    if (!own) return;
    const engine::GameObject& go = other.gameObject();
    if ((own->isPlayer && go.CompareTag(ObjTag::Enemy)) || (!own->isPlayer && go.CompareTag(ObjTag::Player)))
        Hit(other, own->CaculatorDmgAtk());
}

void AtkBoxPlayer::Hit(engine::Collider2D& collision, float dmg) {
    HitEffect::Show(ObjTag::HitAtkFx, collision.transform().position());
    BaseController* target = FighterOf(collision.gameObject());
    if (!target) return;
    landed_ = true;
    const BaseController* own = m_Base.Get();
    if (own && own->isPush) target->GetHit(dmg, false, true, true, false, 0.8f, true);
    else target->GetHit(dmg, true, false, false, false, 0, true);
}
