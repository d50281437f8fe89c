#pragma once
// A ki-blast shot, an ultimate that vanishes, lands by facing and deals its
// whole damage in one pushing strike under a turned impact (no Skill2), and
// an other skill's projectile aimed from its charge effect.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class ChampoController : public StrikeFighter<ChampoController, PlayerController> {
public:
    static constexpr bool FreesOpponentAtExit = true;
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 3.5f, .effectOffAtEnd = true},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 1.2f}};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .key = "ChampoAnotherSkill",
                                             .origin = Spot::OtherPoint, .dmgIndex = 7};
    static constexpr TeleportDef Teleport{.sound = {"teleport", SoundWay::Own},
                                          .returnSound = {"teleport", SoundWay::Own},
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::Facing, .d = 0.5f},
                                          .vulnerableAt = Vulnerable::Event};
    static constexpr StrikeDef Push{.sound = {"hardPunch", SoundWay::Own},
                                          .effect = "ChampoImpact",
                                          .effectTurned = true,
                                          .effectAfterHit = true,
                                          .dmgIndex = 6,
                                          .push = true,
                                          .lock = true,
                                          .ignoreDef = true,
                                          .lockTime = 1,
                                          .combo = true,
                                          .endsInvulnerability = true};
    static constexpr StrikeDef Strike = Push;  // its clips call only the push strike

    void Skill3() override { MoveKit::Release(*this, OtherRelease); }

    static FighterClass Class();
};
