#pragma once
// A computer fighter whose two moves teleport one unit beside the player
// (waiting real time) and knock it back with small hits under turned
// effects, each closed by a pushing hit; the ultimate's closer passes the
// ignore-guard flag.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"
#include "game/fighters/player/TorroController.h"

class NpcTorroController : public StrikeFighter<NpcTorroController, NPCController> {
public:
    // TorroController's charges, teleport and strikes.
    static constexpr FighterRows Rows = TorroController::Rows;
    static constexpr TeleportDef Teleport = TorroController::Teleport;
    static constexpr StrikeDef Strike = TorroController::Strike;
    static constexpr StrikeDef OtherStrike = TorroController::OtherStrike;
    static constexpr StrikeDef Push = TorroController::UltimateFinal;
    static constexpr StrikeDef OtherPush = TorroController::OtherFinal;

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
