#pragma once
// A still projectile on the opponent for the ultimate; the other skill
// teleports beside the opponent, knocks it back and ends with a push under a
// template effect.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class ToraForm1Controller : public StrikeFighter<ToraForm1Controller, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 1.5f, .kame = true}};
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Stationary,
                                                .origin = Spot::Target, .aim = Aim::None, .dmgIndex = 6};
    static constexpr TeleportDef Teleport{};
    static constexpr StrikeDef Strike{.sound = {"skillHit", SoundWay::Manager}, .effectAfterHit = true,
                                      .factor = 0.25f, .knockBack = true, .lock = true};
    static constexpr StrikeDef Finisher{.sound = {"skillHit", SoundWay::Manager}, .effect = nullptr,
                                        .effectAfterHit = true, .factor = 0.25f, .push = true, .lock = true,
                                        .lockTime = 1};

    EffectEnum skill2Tag = EffectEnum::ToraSkill2;             // template: the ultimate's projectile
    EffectEnum skill3ExpTag = EffectEnum::ToraForm1Skill3Exp;  // template: the finisher's effect

    void Skill2() override { MoveKit::Release(*this, UltimateRelease, EffectEnumName(skill2Tag)); }
    void Skill3() override { MoveKit::Strike(*this, Finisher, EffectEnumName(skill3ExpTag)); }

    static FighterClass Class();
};
