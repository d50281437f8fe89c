#pragma once
// The story creeps' and elites' shared mechanism over the kit: a class is its
// FighterRows, one EliteDef row and one-line event methods.
//
// - burst ultimate: the particle burst parked under parTuluc (glow child 0,
//   burst child 1, cached at the first charge), fired in place at the
//   opponent and recorded, parTuluc left shown; otherwise the `ultimate`
//   release row (after its sound) from the key the class passes.
// - freezeOnUltimate: the base EnterUltimate (own control frozen); false
//   leaves the fighter's control as it was.
// - otherSkill false: CanAnotherSkill answers false, so the decision engine
//   redraws every other-skill roll.
#include "engine/core/Object.h"
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/KitFighter.h"

struct EliteDef {
    bool burst = false;
    bool freezeOnUltimate = true;
    bool otherSkill = true;
    bool hideOtherEffect = false;  // the other skill's charge end hides its effect
    SoundDef ultimateSound{};
    ReleaseDef ultimate{};
    ReleaseDef other{.slot = MoveSlot::OtherSkill, .origin = Spot::OtherPoint, .dmgIndex = 7};
};

// The burst ultimate's charge: zoom 2, fade as long as its wait, own control
// free, its effect shown by the class.
inline constexpr ChargeDef kBurstCharge{
    .slot = MoveSlot::Ultimate, .zoom = 2, .fade = -1, .freezeSelf = false, .effect = ChargeEffect::None};
// The two-skill elites' ultimate charge.
inline constexpr ChargeDef kEliteCharge{.slot = MoveSlot::Ultimate, .zoom = 1.5f};
// An other-skill charge by its ease-in and real-time wait (hold 0.5, zoom 0.9,
// fade 1 s).
constexpr ChargeDef OtherCharge(float easeIn, float wait) {
    return {.slot = MoveSlot::OtherSkill, .easeIn = easeIn, .zoom = 0.9f, .wait = wait};
}

// A three-skill elite: the burst ultimate, and an other skill of a kind and
// aim fired from its charge effect with index 7.
constexpr EliteDef ThreeSkill(ReleaseKind kind, Aim aim, bool freezeOnUltimate = false) {
    return {.burst = true,
            .freezeOnUltimate = freezeOnUltimate,
            .other = {.slot = MoveSlot::OtherSkill, .kind = kind, .origin = Spot::OtherPoint, .aim = aim, .dmgIndex = 7}};
}
// The two-skill elites' projectile ultimate from the charge effect, aimed
// from the body, after hardPunch on the own source.
inline constexpr EliteDef kProjectileUltimate{
    .otherSkill = false,
    .ultimateSound = {"hardPunch", SoundWay::Own},
    .ultimate = {.kind = ReleaseKind::Projectile, .origin = Spot::UltimatePoint, .aim = Aim::FromOwn}};
// The held beam: 1 s from the charge effect, not recorded (a hit leaves it running).
inline constexpr EliteDef kHeldBeamUltimate{
    .otherSkill = false,
    .ultimate = {.kind = ReleaseKind::Beam, .origin = Spot::UltimatePoint, .aim = Aim::FromOwn, .hold = 1, .recordHeld = false}};
inline constexpr ChargeDef kKameCharge{.slot = MoveSlot::Ultimate, .zoom = 1.5f, .kame = true};

namespace story_elite {
// The burst charge's effect: caches the two children at the first charge,
// shows parTuluc and the glow, hides the burst.
void ShowBurstCharge(BaseController& f, engine::Weak<engine::GameObject>& glow,
                     engine::Weak<engine::GameObject>& burst);
// The burst release; nothing when the child carries no particle burst.
void FireBurst(BaseController& f, engine::GameObject* glow, engine::GameObject* burst);
}  // namespace story_elite

template <class Derived>
class StoryElite : public KitFighter<Derived, NPCController> {
    using Kit = KitFighter<Derived, NPCController>;
    static constexpr const EliteDef& Def = Derived::Elite;

public:
    void EnterInitUltimate() override {
        if constexpr (Def.burst) {
            NPCController::EnterInitUltimate();
            story_elite::ShowBurstCharge(*this, objEffectTuLuc, objUltimate);
            MoveKit::Charge(*this, Derived::Rows.ultimateCharge);
        } else {
            Kit::EnterInitUltimate();
        }
    }
    void EnterUltimate() override {
        if constexpr (Def.freezeOnUltimate) NPCController::EnterUltimate();
    }
    void ExitInitOtherSkill() override {
        Kit::ExitInitOtherSkill();
        if constexpr (Def.hideOtherEffect)
            if (this->parTuLucAnotherSkill) this->parTuLucAnotherSkill->SetActive(false);
    }
    bool CanAnotherSkill() override { return Def.otherSkill && NPCController::CanAnotherSkill(); }
    void Skill2() override {
        if constexpr (Def.burst) story_elite::FireBurst(*this, objEffectTuLuc.Get(), objUltimate.Get());
    }

protected:
    void FireUltimate(EffectEnum key) {
        MoveKit::Play(*this, Def.ultimateSound);
        MoveKit::Release(*this, Def.ultimate, EffectEnumName(key));
    }
    void FireOther(EffectEnum key) { MoveKit::Release(*this, Def.other, EffectEnumName(key)); }

private:
    engine::Weak<engine::GameObject> objUltimate;     // the burst, child 1 of parTuluc
    engine::Weak<engine::GameObject> objEffectTuLuc;  // the glow, child 0 of parTuluc
};
