#pragma once
// A ki-blast shot; an ultimate projectile from its charge point; an other
// skill that places its strike effect on the opponent and strikes it four
// times while the effect stays on, then stands still for 1.2 s.
#include "engine/core/Routine.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class SamazuController : public KitFighter<SamazuController, PlayerController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 0.7f, .turn = EffectTurn::Facing}};
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Projectile,
                                                .key = "SamazuUltimate", .origin = Spot::UltimatePoint,
                                                .aim = Aim::FromOrigin, .dmgIndex = 6};
    // The area strikes: the effect's key, and each strike's wait step and pause.
    static constexpr const char* StrikeKey = "SamazuAnotherSkill";
    static constexpr int Strikes = 4;
    static constexpr float StrikeStep = 0.13f;  // the n-th strike waits n steps after the one before
    static constexpr float Pause = 1.2f;        // scaled seconds standing still after the last
    static constexpr StrikeDef AreaStrike{.effect = nullptr, .dmgIndex = 7, .factor = 0.25f, .knockBack = true,
                                          .lock = true, .lockTime = 1, .combo = false};

    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }
    void Skill3() override;

    // The area strikes' series, a routine of the fighter it runs on; its
    // computer twin's too.
    static engine::Routine IESkill3(BaseController& f);

    static FighterClass Class();
};
