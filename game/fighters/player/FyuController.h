#pragma once
// The ultimate teleports beside the opponent and knocks it back, ending with
// a push under a template effect; the other skill leaves a still projectile
// on the opponent, shows a third charge effect (parTuLucAnother2) and fires
// a second projectile from it.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class FyuController : public StrikeFighter<FyuController, PlayerController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .kame = true, .effectOffAtEnd = true},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 0.9f, .effectOffAtEnd = true}};
    static constexpr TeleportDef Teleport{};
    static constexpr StrikeDef Strike{.sound = {"skillHit", SoundWay::Manager}, .effectAfterHit = true,
                                      .dmgIndex = 6, .factor = 0.25f, .knockBack = true, .lock = true};
    static constexpr StrikeDef Push{.sound = {"skillHit", SoundWay::Manager}, .effect = nullptr,
                                    .effectAfterHit = true, .dmgIndex = 6, .factor = 0.25f, .push = true,
                                    .lock = true, .lockTime = 1};
    // On the opponent's saved position; it puts the ultimate's effect away.
    static constexpr ReleaseDef FirstShot{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Stationary,
                                          .origin = Spot::Target, .aim = Aim::None, .dmgIndex = 7, .factor = 0.5f};
    // From the third charge effect, aimed from there.
    static constexpr ReleaseDef SecondShot{.slot = MoveSlot::OtherSkill, .origin = Spot::Point,
                                           .aim = Aim::FromOrigin, .dmgIndex = 7, .factor = 0.5f,
                                           .effectOff = EffectOff::Keep};
    static constexpr const char* ThirdEffect = "parTuLucAnother2";

    EffectEnum skill2ExpTag = EffectEnum::FyuSkill2Exp;  // template: the ultimate finisher's effect
    EffectEnum skill3ATag = EffectEnum::FyuSkill3A;      // template: the first other-skill projectile
    EffectEnum skill3BTag = EffectEnum::FyuSkill3B;      // template: the second

    void DmgToTargetPush() { MoveKit::Strike(*this, Push, EffectEnumName(skill2ExpTag)); }
    void Skill3A() { MoveKit::Release(*this, FirstShot, EffectEnumName(skill3ATag)); }
    void Skill3TuLuc();
    void Skill3B();

    static FighterClass Class();
};
