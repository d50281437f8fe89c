/*
 * Describes the fighter mostly as constants for TeleportFighter and the kit: the charge rows, the
 * teleport, the strike and the projectile. The few methods only hand these constants on, so a move
 * is tuned here by its numbers.
 */
#pragma once
// The computer twin of ChampoController: an ultimate that teleports beside
// the player and releases itself as one push strike, and a projectile.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/TeleportFighter.h"

class NpcChampo : public TeleportFighter<NpcChampo, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 3.5f},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 1.2f}};
    // Vulnerable::Event leaves the end of the invulnerability to an animation event; Push, dealt
    // by DmgToTargetPush, carries endsInvulnerability for it.
    static constexpr TeleportDef Teleport{.sound = {"teleport", SoundWay::Own},
                                          .returnSound = {"teleport", SoundWay::Own},
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::Facing, .d = 0.5f},
                                          .vulnerableAt = Vulnerable::Event};
    static constexpr StrikeDef Push{.sound = {"hardPunch", SoundWay::Own}, .effect = "ChampoImpact",
                                    .effectAfterHit = true, .dmgIndex = 6, .push = true, .lock = true,
                                    .ignoreDef = true, .lockTime = 1, .combo = true, .endsInvulnerability = true};
    // Pays from damage index 7, apart from the ultimate's 6.
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .key = "ChampoAnotherSkill",
                                             .origin = Spot::OtherPoint, .dmgIndex = 7};

    void ExitInitUltimate() override;
    void Skill3() override;

    // Animation events of the ultimate.
    void DmgToTargetPush();

    static FighterClass Class();
};
