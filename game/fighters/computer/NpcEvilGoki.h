#pragma once
// The computer twin of EvilGokiController: a projectile for the ultimate;
// the other skill teleports to its side of the player (own teleport sound,
// scaled wait), strikes it with small explosions (DmgToTarget also ends the
// invulnerability) and a final slash.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class NpcEvilGoki : public StrikeFighter<NpcEvilGoki, NPCController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .hold = 0.2f, .zoom = 3.5f, .wait = 0.7f},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .hold = 0.2f, .zoom = 1.6f, .wait = 0.7f,
                        .effectOffAtEnd = true}};
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Projectile, .key = "EvilGokiUltimate",
                                                .origin = Spot::UltimatePoint, .aim = Aim::FromOwn, .dmgIndex = 6};
    static constexpr TeleportDef Teleport{.sound = {"teleport", SoundWay::Own},
                                          .returnSound = {"teleport", SoundWay::Own},
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::Facing, .d = 1.5f},
                                          .vulnerableAt = Vulnerable::Strike};
    // Skill3: the small explosion; DmgToTarget: the same, ending the invulnerability.
    static constexpr StrikeDef Explosion{.effect = "EvilGokiAnotherSkillExplosion", .factor = 1.0f / 14,
                                         .lock = true, .ignoreDef = true, .lockTime = 0.5f, .combo = false};
    static constexpr StrikeDef Strike = [] {
        StrikeDef s = Explosion;
        s.endsInvulnerability = true;
        return s;
    }();
    static constexpr StrikeDef Push{.effect = "EvilGokiAnotherSkillFinalSlash", .factor = 0.5f, .push = true,
                                    .lock = true, .ignoreDef = true, .lockTime = 1, .combo = false};

    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }
    void Skill3() override { MoveKit::Strike(*this, Explosion); }

    static FighterClass Class();
};
