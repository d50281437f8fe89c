#include "game/fighters/player/HaretController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

ParkDef HaretController::BallRow() const {
    ParkDef row = Balls;
    row.key = EffectEnumName(skill2Tag).data();  // the names are literals
    return row;
}

// The charge effect is recorded so a hit puts it out; the balls park after
// the charge wait has started, an anchor still holding its ball keeping it.
void HaretController::EnterInitUltimate() {
    KitFighter::EnterInitUltimate();
    objSkillKame = parTuluc;
    const auto anchors = Anchors();
    MoveKit::Park(*this, BallRow(), anchors, listSkillShoot);
}

// Balls whose launch never came go back to the pool, out of sight.
void HaretController::ExitUltimate() {
    PlayerController::ExitUltimate();
    MoveKit::DropParked(BallRow(), Anchors(), listSkillShoot);
    Exit(MoveSlot::Ultimate);
}

template <int K>
void HaretController::Ball() {
    const auto anchors = Anchors();
    if (anchors[K]) MoveKit::FireParkedAt(*this, BallRow(), listSkillShoot[K], *anchors[K], savePosTarget);
    if (K + 1 == BallCount && parTuluc) parTuluc->SetActive(false);
}

void HaretController::Skill3() { MoveKit::Release(*this, OtherRelease, EffectEnumName(skill3Tag)); }

namespace {
template <int... K>
void RegisterBalls(std::integer_sequence<int, K...>) {
    static constexpr const char* kNames[] = {"Ball1", "Ball2", "Ball3", "Ball4", "Ball5"};
    (engine::AnimationEvents::Register<HaretController>(kNames[K], &HaretController::Ball<K>), ...);
}
}  // namespace

FighterClass HaretController::Class() {
    return FighterClass::Of<HaretController>(
        "HaretController", true, [] { RegisterBalls(std::make_integer_sequence<int, BallCount>{}); },
        {{"skill2Tag", &FieldOf<HaretController, &HaretController::skill2Tag>, "Projectile"},
         {"skill3Tag", &FieldOf<HaretController, &HaretController::skill3Tag>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTuluc", "parTuLucAnotherSkill", "trnBalls"});
}
