/*
 * Fires a laser for the ultimate and plays the other skill as a chain: the dash starts on entry,
 * Skill3 deals the combo strikes, and animation events blink, kick, recharge and fire the closing
 * beam. isFreezeeControll is cleared at the kick and set again for the beam.
 */
#include "game/fighters/computer/NpcAndread21.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void NpcAndread21::Skill2() {
    MoveKit::Play(*this, {"adr21_laser", SoundWay::Own});
    // The fallback keeps a start for the aim line when the charge point is gone.
    MoveKit::Release(*this, Laser, {},
                     parTuLucAnotherSkill ? parTuLucAnotherSkill->transform().position() : transform().position());
}

void NpcAndread21::EnterOtherSkill() {
    NPCController::EnterOtherSkill();
    MoveKit::Dash(*this, Rush);
}

void NpcAndread21::TeleEffect() { MoveKit::Blink(*this, Above); }
void NpcAndread21::Skill3() { MoveKit::Strike(*this, Strike); }

void NpcAndread21::KickDownTarget() {
    MoveKit::Strike(*this, Kick);
    isFreezeeControll = false;
}

void NpcAndread21::Skill3Tuluc() {
    MoveKit::Play(*this, {"skillPowerUp", SoundWay::Own});
    // Shown here because the other skill's charge row has ChargeEffect::None.
    if (parTuLucAnotherSkill) parTuLucAnotherSkill->SetActive(true);
}

void NpcAndread21::Skill3Kame() {
    isFreezeeControll = true;
    // Stopped before the release, so the target does not drift on with the speed it had.
    if (BaseController* target = targetBase.Get()) target->SetBodyVelocity({0, 0});
    MoveKit::Release(*this, CloseBeam);
}

FighterClass NpcAndread21::Class() {
    using C = NpcAndread21;
    return FighterClass::Of<C>(
        "NpcAndread21", false,
        [] {
            using engine::AnimationEvents;
            AnimationEvents::Register<C>("TeleEffect", &C::TeleEffect);
            AnimationEvents::Register<C>("KickDownTarget", &C::KickDownTarget);
            AnimationEvents::Register<C>("Skill3Tuluc", &C::Skill3Tuluc);
            AnimationEvents::Register<C>("Skill3Kame", &C::Skill3Kame);
        },
        {},
        {{ObjTag::ShootKiBlast, "Shot"}, {Laser.key, "BeamOneHit"}, {CloseBeam.key, "Beam"}, {Strike.effect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
