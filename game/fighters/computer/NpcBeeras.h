#pragma once
// The computer twin of BeerasController: the ultimate's charge parks two
// projectiles in the world at pointSkill2 and Skill2 fires both at once; the
// other skill fires one projectile.
#include <array>

#include "engine/core/Object.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NpcBeeras : public KitFighter<NpcBeeras, NPCController> {
public:
    // The ultimate's charge shows no effect; its end shows it.
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2, .effect = ChargeEffect::None},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 1.5f}};
    static constexpr ParkDef Parked{.key = "BeerasUltimate", .dmgIndex = 6, .factor = 0.5f};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Projectile,
                                             .key = "BeerasAnotherSkill", .origin = Spot::OtherPoint,
                                             .dmgIndex = 7};
    static constexpr int ParkedCount = 2;

    std::array<engine::Weak<engine::GameObject>, ParkedCount> listSkillKame{};

    void EnterInitUltimate() override;
    void ExitInitUltimate() override;
    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
