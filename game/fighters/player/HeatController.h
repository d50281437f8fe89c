#pragma once
// A ki-blast shot, an ultimate that vanishes, lands four units from the
// opponent and fires a projectile (which ends the invulnerability), and an
// other skill's beam, not held; its charge end leaves the opponent frozen.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class HeatController : public StrikeFighter<HeatController, PlayerController> {
public:
    static constexpr bool FreesOpponentAtExit = true;
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .hold = 0.3f, .kame = true, .freezeSelf = false},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .easeIn = 0.7f, .hold = 0.3f, .zoom = 1.5f, .kame = true,
                        .freeAtEnd = FreeAtEnd::Never}};
    static constexpr ReleaseDef UltimateRelease{.key = "HeatUltimate", .aim = Aim::FromOwn, .record = true};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam,
                                             .key = "HeatSkill3", .origin = Spot::OtherPoint, .dmgIndex = 7,
                                             .record = true};
    static constexpr TeleportDef Teleport{.sound = {"teleport", SoundWay::Own},
                                          .returnSound = {"teleport", SoundWay::Own},
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::NearSide, .d = 4},
                                          .vulnerableAt = Vulnerable::Event};
    static constexpr StrikeDef Strike{};  // its clips call no strike
    static constexpr StrikeDef Push{};

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
