#pragma once
// A computer fighter whose ultimate fires a projectile from its charge point
// and whose other skill teleports beside the player (2 units, waiting real
// time), knocks it back in a series and finishes with a push whose effect
// takes the ultimate charge effect's place.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class NpcSherin : public StrikeFighter<NpcSherin, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true}};
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Projectile, .origin = Spot::UltimatePoint,
                                                .aim = Aim::FromOwn, .dmgIndex = 6};
    // Beside the player by 2, after 0.2 s of real time, vulnerable at StopTele.
    static constexpr TeleportDef Teleport{};
    static constexpr StrikeDef Strike{.sound = {"skillHit", SoundWay::Manager}, .effectAfterHit = true,
                                      .dmgIndex = 7, .factor = 0.5f, .knockBack = true, .lock = true};
    // Skill3: the finisher.
    static constexpr StrikeDef Push{.sound = {"skillHit", SoundWay::Manager}, .effect = nullptr, .dmgIndex = 7,
                                    .factor = 0.5f, .push = true, .lock = true, .lockTime = 1};

    EffectEnum skill2Tag = EffectEnum::SherinForm1Skill2;        // template: the ultimate's projectile
    EffectEnum skill3ExpTag = EffectEnum::SherinForm1Skill3Exp;  // template: the finisher's effect

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
