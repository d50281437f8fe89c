#pragma once
// The computer twin of FyuController: the ultimate teleports beside the
// player (real time), knocks it back and pushes it, untouchable until its
// exit; the other skill shows a second charge effect, sets a projectile still
// on the player and fires another from that effect.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"
#include "game/fighters/player/FyuController.h"

class NpcFyu : public StrikeFighter<NpcFyu, NPCController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true, .effectOffAtEnd = true},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 0.9f, .effectOffAtEnd = true}};
    static constexpr TeleportDef Teleport{.vulnerableAt = Vulnerable::Exit};
    // FyuController's strikes.
    static constexpr StrikeDef Strike = FyuController::Strike;
    static constexpr StrikeDef Push = FyuController::Push;
    static constexpr ReleaseDef OnPlayer{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Stationary,
                                         .origin = Spot::Target, .dmgIndex = 7, .factor = 0.5f,
                                         .effectOff = EffectOff::Keep};
    static constexpr ReleaseDef FromSecondEffect{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Projectile,
                                                 .origin = Spot::Point, .dmgIndex = 7, .factor = 0.5f,
                                                 .effectOff = EffectOff::Keep};

    EffectEnum skill2ExpTag = EffectEnum::FyuSkill2Exp;  // template: the push's effect
    EffectEnum skill3ATag = EffectEnum::FyuSkill3A;      // template: the projectile on the player
    EffectEnum skill3BTag = EffectEnum::FyuSkill3B;      // template: the projectile from parTuLucAnother2

    void DmgToTargetPush() { MoveKit::Strike(*this, Push, EffectEnumName(skill2ExpTag)); }
    // Animation events of the other skill.
    void Skill3TuLuc();
    void Skill3A() { MoveKit::Release(*this, OnPlayer, EffectEnumName(skill3ATag)); }
    void Skill3B();

    static FighterClass Class();

private:
    engine::GameObject* SecondEffect();
};
