#include "game/fighters/player/GokiController.h"

#include "game/core/ObjTag.h"

namespace {
constexpr ReleaseDef kUltimate{.slot = MoveSlot::Ultimate,
                               .kind = ReleaseKind::Beam,
                               .origin = Spot::UltimatePoint,
                               .aim = Aim::FromOwn,
                               .dmgIndex = 6,
                               .record = true,
                               .hold = 1};
constexpr ReleaseDef kOther{.slot = MoveSlot::OtherSkill,
                            .kind = ReleaseKind::Projectile,
                            .key = "GokiAnotherSkill",
                            .origin = Spot::OtherPoint,
                            .aim = Aim::FromOrigin,
                            .dmgIndex = 7};
}  // namespace

void GokiController::Skill2() { MoveKit::Release(*this, kUltimate, EffectEnumName(skillUltimate)); }
void GokiController::Skill3() { MoveKit::Release(*this, kOther); }

FighterClass GokiController::Class() {
    return FighterClass::Of<GokiController>(
        "GokiController", true, nullptr,
        {{"skillUltimate", &FieldOf<GokiController, &GokiController::skillUltimate>, "Beam"}},
        {{ObjTag::ShootKiBlast, "Shot"}, {kOther.key, "Projectile"}}, {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
