#pragma once
// A computer fighter whose ultimate leaves a projectile still on the player
// and whose other skill teleports beside it (2 units, waiting real time),
// knocks it back in a series and finishes with a push under its effect.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class NpcToraForm1 : public StrikeFighter<NpcToraForm1, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 1.5f, .kame = true}};
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Stationary, .origin = Spot::Target,
                                                .dmgIndex = 6};
    static constexpr TeleportDef Teleport{};
    static constexpr StrikeDef Strike{.sound = {"skillHit", SoundWay::Manager}, .effectAfterHit = true,
                                      .dmgIndex = 7, .factor = 0.25f, .knockBack = true, .lock = true};
    // Skill3: the finisher, under the template's effect.
    static constexpr StrikeDef Push{.sound = {"skillHit", SoundWay::Manager}, .effect = nullptr,
                                    .effectAfterHit = true, .dmgIndex = 7, .factor = 0.25f, .push = true,
                                    .lock = true, .lockTime = 1};

    EffectEnum skill2Tag = EffectEnum::ToraSkill2;             // template: the ultimate's projectile
    EffectEnum skill3ExpTag = EffectEnum::ToraForm1Skill3Exp;  // template: the finisher's effect

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
