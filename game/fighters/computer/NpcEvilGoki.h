#pragma once
// The computer twin of EvilGokiController: a projectile for the ultimate;
// the other skill teleports to its side of the player (own teleport sound,
// scaled wait), strikes it with small explosions (DmgToTarget also ends the
// invulnerability) and a final slash.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"
#include "game/fighters/player/EvilGokiController.h"

class NpcEvilGoki : public StrikeFighter<NpcEvilGoki, NPCController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .hold = 0.2f, .zoom = 3.5f, .wait = 0.7f},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .hold = 0.2f, .zoom = 1.6f, .wait = 0.7f,
                        .effectOffAtEnd = true}};
    // EvilGokiController's release, teleport and strikes, but for Skill3's
    // explosion, which leaves the invulnerability to DmgToTarget.
    static constexpr ReleaseDef UltimateRelease = EvilGokiController::UltimateRelease;
    static constexpr TeleportDef Teleport = EvilGokiController::Teleport;
    static constexpr StrikeDef Strike = EvilGokiController::Strike;
    static constexpr StrikeDef Explosion = [] {
        StrikeDef s = Strike;
        s.endsInvulnerability = false;
        return s;
    }();
    static constexpr StrikeDef Push = EvilGokiController::Push;

    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }
    void Skill3() override { MoveKit::Strike(*this, Explosion); }

    static FighterClass Class();
};
