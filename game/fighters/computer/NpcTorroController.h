#pragma once
// A computer fighter whose two moves teleport one unit beside the player
// (waiting real time) and knock it back with small hits under turned
// effects, each closed by a pushing hit; the ultimate's closer passes the
// ignore-guard flag.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class NpcTorroController : public StrikeFighter<NpcTorroController, NPCController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 1.5f, .kame = true, .effectOffAtEnd = true},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 0.9f, .effectOffAtEnd = true}};
    static constexpr TeleportDef Teleport{.landing = {.rule = Landing::NearSide, .d = 1}};
    // The small hits (DmgToTarget: the ultimate's, DmgToTarget2: the other
    // skill's), effects from the template fields.
    static constexpr StrikeDef Strike{.sound = {"skillHit", SoundWay::Manager}, .effect = nullptr,
                                      .effectTurned = true, .effectAfterHit = true, .dmgIndex = 6,
                                      .factor = 1.0f / 7, .knockBack = true};
    static constexpr StrikeDef OtherStrike = [] {
        StrikeDef s = Strike;
        s.dmgIndex = 7;
        return s;
    }();
    // The closers (Skill2, Skill3): effect first, then the pushing hit.
    static constexpr StrikeDef Push{.effect = nullptr, .effectTurned = true, .dmgIndex = 6, .factor = 1.0f / 7,
                                    .push = true, .lock = true, .ignoreDef = true, .lockTime = 1};
    static constexpr StrikeDef OtherPush = [] {
        StrikeDef s = Push;
        s.dmgIndex = 7;
        s.ignoreDef = false;
        return s;
    }();

    EffectEnum skill2Small = EffectEnum::TorroSkill2EffectSmall;       // template
    EffectEnum skill2Final = EffectEnum::TorroSkill2EffectFinal;       // template
    EffectEnum skill3Small = EffectEnum::TorroSkill3EffectSmall;       // template
    EffectEnum skill3Final = EffectEnum::TorroSkill3EffectFinalForm1;  // template

    void DmgToTarget() { MoveKit::Strike(*this, Strike, EffectEnumName(skill2Small)); }
    void DmgToTarget2() { MoveKit::Strike(*this, OtherStrike, EffectEnumName(skill3Small)); }
    void Skill2() override { MoveKit::Strike(*this, Push, EffectEnumName(skill2Final)); }
    void Skill3() override { MoveKit::Strike(*this, OtherPush, EffectEnumName(skill3Final)); }

    static FighterClass Class();
};
