/*
 * Fires an ultimate projectile and an other-skill beam, with the ultimate aimed from a remembered
 * point. EnterInitUltimate stores where the charge effect stands, ExitInitUltimate hides that
 * effect, and Skill2 passes the stored point to the release. The charge must therefore begin
 * before Skill2 runs, or the point is still its initial value.
 */
#include "game/fighters/computer/NpcTarunoTailBeast.h"

#include "engine/core/GameObject.h"

namespace {
// The charge end has hidden the effect already; its position still counts.
constexpr ReleaseDef kUltimate{.slot = MoveSlot::Ultimate,
                               .kind = ReleaseKind::Projectile,
                               .key = "TarunoTailBeastUltimate",
                               .origin = Spot::UltimatePoint,
                               .aim = Aim::FromPoint,
                               .dmgIndex = 6,
                               .factor = 1.0f / 3,
                               .effectOff = EffectOff::Keep};
constexpr ReleaseDef kOther{.slot = MoveSlot::OtherSkill,
                            .kind = ReleaseKind::Beam,
                            .key = "TarunoTailBeastAnotherSkill",
                            .origin = Spot::OtherPoint,
                            .aim = Aim::FromOrigin,
                            .dmgIndex = 7,
                            .record = true};
}  // namespace

// The row has its own key, so the key argument stays empty; the last argument is the point that
// Aim::FromPoint needs.
void NpcTarunoTailBeast::Skill2() { MoveKit::Release(*this, kUltimate, {}, posTuLucShot); }
void NpcTarunoTailBeast::Skill3() { MoveKit::Release(*this, kOther); }
void NpcTarunoTailBeast::EnterInitUltimate() {
    KitFighter::EnterInitUltimate();
    // Read after the base entry step, so it includes whatever that step did to the effect. Without
    // a parTuluc the point from the previous charge stays in place.
    if (parTuluc) posTuLucShot = parTuluc->transform().position();
}
void NpcTarunoTailBeast::ExitInitUltimate() {
    KitFighter::ExitInitUltimate();
    if (parTuluc) parTuluc->SetActive(false);
}

FighterClass NpcTarunoTailBeast::Class() {
    return FighterClass::Of<NpcTarunoTailBeast>(
        "NpcTarunoTailBeast", false, nullptr,
        {},
        {{"ShootSkillShuriken", "Shot"},
         {"TarunoTailBeastUltimate", "Projectile"},
         {"TarunoTailBeastAnotherSkill", "Beam"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
