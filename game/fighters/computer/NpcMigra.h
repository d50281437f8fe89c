#pragma once
// The computer twin of MigraController: an ultimate of three bursts the
// twin carries (skillParticle2), a third each; an other skill that teleports
// to its side of the player by facing (own sound, scaled wait), strikes it
// and closes with a push under a turned effect.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"
#include "game/fighters/player/MigraController.h"

class NpcMigra : public StrikeFighter<NpcMigra, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 1.5f},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 0.7f,
                                                      .effectOffAtEnd = true}};
    // MigraController's bursts, teleport and strikes (Close: Skill3, under
    // the template's skill3Tag).
    static constexpr int Bursts = MigraController::Bursts;
    static constexpr ReleaseDef Burst = MigraController::Burst;
    static constexpr float BurstsOn = MigraController::BurstsOn;
    static constexpr TeleportDef Teleport = MigraController::Teleport;
    static constexpr StrikeDef Strike = MigraController::Strike;
    static constexpr StrikeDef Push = MigraController::Push;
    static constexpr StrikeDef Close = MigraController::Close;

    EffectEnum skill3Tag = EffectEnum::MigraForm1Skill3Exp;  // template: the closing push's effect

    void Skill2() override;
    void Skill3() override { MoveKit::Strike(*this, Close, EffectEnumName(skill3Tag)); }

    static FighterClass Class();
};
