#include "game/fighters/player/MigraController.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

namespace {
// The bursts of the skillParticle2 part (the template builds three).
template <class F>
void EachBurst(BaseController& f, F&& fn) {
    engine::Transform* part = f.transform().Find("skillParticle2");
    if (!part) return;
    for (int k = 0; k < std::min(part->childCount(), 3); ++k) fn(part->GetChild(k)->gameObject());
}
}  // namespace

void MigraController::Skill2() {
    EachBurst(*this, [&](engine::GameObject& burst) { MoveKit::FireInPlace(*this, burst, Burst, "skillParticle2"); });
    StartCoroutine(BurstsOff());
}

engine::Routine MigraController::BurstsOff() {
    co_await engine::WaitSeconds(BurstsOn);
    if (parTuluc) parTuluc->SetActive(false);
    EachBurst(*this, [](engine::GameObject& burst) { burst.SetActive(false); });
}

void MigraController::Skill3() {
    MoveKit::Strike(*this, Close, EffectEnumName(skill3Tag));
}

FighterClass MigraController::Class() {
    return FighterClass::Of<MigraController>(
        "MigraController", true, [] { RegisterStrikeEvents(); },
        {{"skill3Tag", &FieldOf<MigraController, &MigraController::skill3Tag>, "Effect"}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill", "skillParticle2"}, {"DmgToTarget"});
}
