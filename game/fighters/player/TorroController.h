#pragma once
// Both moves are strike series without a skill object: knock-back hits, then
// a final push, each under an effect named by a template field and turned
// toward the opponent; only the ultimate's final push passes a guard. Its
// teleport belongs to whichever clip fires it and lands one unit in front of
// the opponent even while time stands still.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class TorroController : public StrikeFighter<TorroController, PlayerController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 1.5f, .kame = true, .effectOffAtEnd = true},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 0.9f, .effectOffAtEnd = true}};
    static constexpr TeleportDef Teleport{.landing = {.rule = Landing::NearSide, .d = 1}};
    // The ultimate's DmgToTarget and final Skill2; the other skill's
    // DmgToTarget2 and final Skill3.
    static constexpr StrikeDef Strike{.sound = {"skillHit", SoundWay::Manager}, .effect = nullptr,
                                      .effectTurned = true, .effectAfterHit = true, .dmgIndex = 6,
                                      .factor = 1.0f / 7, .knockBack = true};
    static constexpr StrikeDef UltimateFinal{.effect = nullptr, .effectTurned = true, .dmgIndex = 6,
                                             .factor = 1.0f / 7, .push = true, .lock = true, .ignoreDef = true,
                                             .lockTime = 1};
    static constexpr StrikeDef OtherStrike = [] {
        StrikeDef s = Strike;
        s.dmgIndex = 7;
        return s;
    }();
    static constexpr StrikeDef OtherFinal = [] {
        StrikeDef s = UltimateFinal;
        s.dmgIndex = 7;
        s.ignoreDef = false;
        return s;
    }();

    EffectEnum skill2Small = EffectEnum::TorroSkill2EffectSmall;       // template: the ultimate's strikes
    EffectEnum skill2Final = EffectEnum::TorroSkill2EffectFinal;       // template: its final strike
    EffectEnum skill3Small = EffectEnum::TorroSkill3EffectSmall;       // template: the other skill's strikes
    EffectEnum skill3Final = EffectEnum::TorroSkill3EffectFinalForm1;  // template: its final strike

    // The strikes with the effects of the template fields (DmgToTarget hides the kit's).
    void DmgToTarget() { MoveKit::Strike(*this, Strike, EffectEnumName(skill2Small)); }
    void Skill2() override { MoveKit::Strike(*this, UltimateFinal, EffectEnumName(skill2Final)); }
    void DmgToTarget2() { MoveKit::Strike(*this, OtherStrike, EffectEnumName(skill3Small)); }
    void Skill3() override { MoveKit::Strike(*this, OtherFinal, EffectEnumName(skill3Final)); }

    static FighterClass Class();
};
