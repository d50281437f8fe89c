#pragma once
// A ki-blast shot; an ultimate held 1 s that is a beam or a projectile as the
// template's isSkill2Kame chooses, both from the charge point aimed from the
// fighter; an other-skill beam held 1 s. Both releases are recorded.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class RevetaController : public KitFighter<RevetaController, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f, .kame = true}};
    static constexpr ReleaseDef UltimateAs(ReleaseKind kind) {
        return {.slot = MoveSlot::Ultimate, .kind = kind, .origin = Spot::UltimatePoint, .aim = Aim::FromOwn,
                .dmgIndex = 6, .record = true, .hold = 1};
    }
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam,
                                             .origin = Spot::OtherPoint, .aim = Aim::FromOwn, .dmgIndex = 7,
                                             .record = true, .hold = 1};

    EffectEnum ultimateEnum = EffectEnum::RevetaUltimate;        // template: the ultimate's beam or projectile
    EffectEnum otherSkillEnum = EffectEnum::RevetaAnotherSkill;  // template: the other skill's beam
    bool isSkill2Kame = true;  // template: the ultimate is a beam, else a projectile

    void Skill2() override {
        MoveKit::Release(*this, UltimateAs(isSkill2Kame ? ReleaseKind::Beam : ReleaseKind::Projectile),
                         EffectEnumName(ultimateEnum));
    }
    void Skill3() override { MoveKit::Release(*this, OtherRelease, EffectEnumName(otherSkillEnum)); }

    static FighterClass Class();
};
