#include "game/fighters/player/HaretController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"
#include "game/fight/skills/SkillShoot.h"

// The charge effect is recorded so a hit puts it out; the balls park after
// the charge wait has started, an anchor still holding a live ball keeping it.
void HaretController::EnterInitUltimate() {
    KitFighter::EnterInitUltimate();
    objSkillKame = parTuluc;
    const auto anchors = Anchors();
    for (int k = 0; k < BallCount; ++k)
        if (anchors[k]) MoveKit::ParkBall(*this, EffectEnumName(skill2Tag), *anchors[k], listSkillShoot[k]);
}

// Balls whose launch never came go back to the pools, out of sight.
void HaretController::ExitUltimate() {
    PlayerController::ExitUltimate();
    const auto anchors = Anchors();
    for (int k = 0; k < BallCount; ++k) {
        SkillShoot* ball = listSkillShoot[k].Get();
        listSkillShoot[k].Reset();
        if (!ball || !anchors[k] || ball->transform().parent() != anchors[k]) continue;
        MoveKit::ReturnToPools(ball->gameObject());
        ball->gameObject().SetActive(false);
    }
    Exit(MoveSlot::Ultimate);
}

template <int K>
void HaretController::LaunchBall() {
    MoveKit::LaunchBall(*this, Ball, listSkillShoot[K], EffectEnumName(skill2Tag));
    if (K + 1 == BallCount && parTuluc) parTuluc->SetActive(false);
}

void HaretController::Skill3() { MoveKit::Release(*this, OtherRelease, EffectEnumName(skill3Tag)); }

namespace {
template <int... K>
void RegisterBalls(std::integer_sequence<int, K...>) {
    static constexpr const char* kNames[] = {"Ball1", "Ball2", "Ball3", "Ball4", "Ball5"};
    (engine::AnimationEvents::Register<HaretController>(kNames[K], &HaretController::LaunchBall<K>), ...);
}
}  // namespace

FighterClass HaretController::Class() {
    return FighterClass::Of<HaretController>(
        "HaretController", true, [] { RegisterBalls(std::make_integer_sequence<int, BallCount>{}); },
        {{"skill2Tag", &FieldOf<HaretController, &HaretController::skill2Tag>, "Projectile"},
         {"skill3Tag", &FieldOf<HaretController, &HaretController::skill3Tag>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTuluc", "parTuLucAnotherSkill", "trnBalls"});
}
