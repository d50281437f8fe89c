/*
 * Derives both release rows at compile time by copying the player fighter's and changing only the
 * damage index, so any other change made there carries over to this twin. The ultimate takes its
 * pool key from the template field when it fires, while the other skill uses the key in its row.
 */
#include "game/fighters/computer/NpcGoki.h"

#include "game/core/ObjTag.h"

namespace {
// GokiController's releases with the indices swapped (7 for the ultimate, 6
// for the other skill): this twin's own.
constexpr ReleaseDef kUltimate = [] {
    ReleaseDef r = GokiController::UltimateRelease;
    r.dmgIndex = 7;
    return r;
}();
constexpr ReleaseDef kOther = [] {
    ReleaseDef r = GokiController::OtherRelease;
    r.dmgIndex = 6;
    return r;
}();
}  // namespace

void NpcGoki::Skill2() { MoveKit::Release(*this, kUltimate, EffectEnumName(skillUltimate)); }
void NpcGoki::Skill3() { MoveKit::Release(*this, kOther); }

FighterClass NpcGoki::Class() {
    return FighterClass::Of<NpcGoki>("NpcGoki", false, nullptr,
                                     {{"skillUltimate", &FieldOf<NpcGoki, &NpcGoki::skillUltimate>, "Beam"}},
                                     {{ObjTag::ShootKiBlast, "Shot"}, {kOther.key, "Projectile"}},
                                     {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
