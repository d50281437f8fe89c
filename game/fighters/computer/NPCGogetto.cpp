/*
 * Releases one burst for each special move, aimed from its own anchor, with damage index 6 for the
 * ultimate and 7 for the other skill. Class repeats the two pool keys as literals, so a key
 * renamed in a definition has to be renamed there too.
 */
#include "game/fighters/computer/NPCGogetto.h"

namespace {
constexpr ReleaseDef kUltimate{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Burst, .key = "GogettoUltimate",
                               .origin = Spot::UltimatePoint, .aim = Aim::FromOrigin, .dmgIndex = 6, .record = true};
constexpr ReleaseDef kOther{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Burst, .key = "GogettoAnotherSkill",
                            .origin = Spot::OtherPoint, .aim = Aim::FromOrigin, .dmgIndex = 7, .record = true};
}  // namespace

void NPCGogetto::Skill2() { MoveKit::Release(*this, kUltimate); }
void NPCGogetto::Skill3() { MoveKit::Release(*this, kOther); }

FighterClass NPCGogetto::Class() {
    return FighterClass::Of<NPCGogetto>(
        "NPCGogetto", false, nullptr,
        {},
        {{"ShootKiBlast", "Shot"}, {"GogettoUltimate", "Burst"}, {"GogettoAnotherSkill", "Burst"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
