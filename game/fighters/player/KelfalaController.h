#pragma once
// A ki-blast shot; an ultimate volley of two projectiles, one from each ball
// anchor (Skill2_2 from anchor 0, Skill2_1 from anchor 1, which pushes); an
// other-skill projectile held 1 s while the fighter keeps animating.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

namespace engine {
class Transform;
}

class KelfalaController : public KitFighter<KelfalaController, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 1.8f},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 1.5f, .kame = true}};
    // One ball of the volley, fired from its anchor; the charge effect stays on.
    static constexpr ReleaseDef Ball(PushFlag push) {
        return {.kind = ReleaseKind::Projectile, .origin = Spot::Point, .aim = Aim::FromOrigin, .dmgIndex = 6,
                .factor = 0.5f, .record = true, .effectOff = EffectOff::Keep, .push = push};
    }
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Projectile,
                                             .origin = Spot::OtherPoint, .aim = Aim::FromOrigin, .dmgIndex = 7,
                                             .record = true, .hold = 1, .holdPauses = false};

    EffectEnum skill2Tag = EffectEnum::KelfalaSkill2;  // template: the volley's projectiles
    EffectEnum skill3Tag = EffectEnum::KelfalaSkill3;  // template: the other skill's projectile

    // Ball anchor 0 or 1 of a fighter (the template part "trnBalls"), or null.
    static engine::Transform* BallAnchor(BaseController& f, int k);

    void EnterInitUltimate() override;
    void Skill3() override { MoveKit::Release(*this, OtherRelease, EffectEnumName(skill3Tag)); }
    void Skill2_1() { FireBall(*this, 1, skill2Tag); }
    void Skill2_2() { FireBall(*this, 0, skill2Tag); }

    // The ultimate's steps, shared with the computer twin: the anchors shown
    // (and the charge effect recorded) at the charge, and one ball fired from
    // anchor k (anchor 1's pushes), which takes its anchor away.
    static void ShowBalls(BaseController& f);
    static void FireBall(BaseController& f, int k, EffectEnum key);

    static FighterClass Class();
};
