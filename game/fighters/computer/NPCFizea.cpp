/*
 * Hands both special moves to MoveKit as constant release definitions, the ultimate left still on
 * the target and the other skill sent from its own anchor. Skill3 runs the time half of a charge
 * end first, so time is given back before the projectile leaves. Class lists the pools by the same
 * keys the definitions use, and the two must stay equal.
 */
#include "game/fighters/computer/NPCFizea.h"

namespace {
constexpr ReleaseDef kUltimate{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Stationary, .key = "SappaUltimate",
                               .origin = Spot::Target, .aim = Aim::None, .dmgIndex = 6,
                               .effectOff = EffectOff::Before};
constexpr ReleaseDef kOther{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Projectile, .key = "FizeaAnotherSkill",
                            .origin = Spot::OtherPoint, .aim = Aim::FromOrigin, .dmgIndex = 7};
// The time half of the charge end, run even when the charge end has not come yet.
constexpr ChargeDef kTimeBack = [] {
    // Copied from the row, so a change to its timing or zoom carries over; only freezeTarget
    // differs.
    ChargeDef d = NPCFizea::Rows.otherCharge;
    d.freezeTarget = false;
    return d;
}();
}  // namespace

void NPCFizea::Skill2() { MoveKit::Release(*this, kUltimate); }
void NPCFizea::Skill3() {
    MoveKit::EndCharge(*this, kTimeBack);
    SetSkeletonRealtime(false);
    MoveKit::Release(*this, kOther);
}

FighterClass NPCFizea::Class() {
    return FighterClass::Of<NPCFizea>(
        "NPCFizea", false, nullptr,
        {},
        {{"ShootKiBlast", "Shot"}, {"SappaUltimate", "Projectile"}, {"FizeaAnotherSkill", "Projectile"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
