#pragma once
// A projectile for the ultimate; the other skill (a short kame charge)
// teleports to its side of the opponent without freezing it again, slashes
// it for an eighth of its damage a time and ends with a held beam of the
// same eighth, which also ends the invulnerability.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class TrankController : public StrikeFighter<TrankController, PlayerController> {
public:
    // The other skill's charge leaves the opponent frozen, and the teleport
    // does not refreeze it: the exit frees it unless it is being hit.
    static constexpr bool FreesOpponentAtExit = true;
    static constexpr FighterRows Rows{
        .otherCharge = {.slot = MoveSlot::OtherSkill, .wait = 0.3f, .fade = 0.5f, .kame = true,
                        .freeAtEnd = FreeAtEnd::Never}};
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .key = "TrankUltimate",
                                                .origin = Spot::UltimatePoint, .aim = Aim::FromOwn, .dmgIndex = 6};
    static constexpr ReleaseDef HeldBeam{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam,
                                         .key = "TrankAnotherSkill", .origin = Spot::OtherPoint,
                                         .aim = Aim::FromOwn, .dmgIndex = 7, .factor = 0.125f, .hold = 1};
    static constexpr TeleportDef Teleport{.freezeTarget = false,
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::Facing, .d = 1},
                                          .vulnerableAt = Vulnerable::Event};
    static constexpr StrikeDef Strike{.sound = {"slash", SoundWay::Manager}, .effect = "TrankSlash",
                                      .effectAfterHit = true, .factor = 0.125f, .lock = true, .lockTime = 1};

    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }
    void Skill3() override;

    static FighterClass Class();
};
