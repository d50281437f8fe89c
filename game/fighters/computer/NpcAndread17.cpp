/*
 * Runs two counted melee moves. Each charge zeroes its counter and the animation events then step
 * it: TeleEffect picks where the next blink lands, DmgToTarget picks which strike is dealt. Skill2
 * starts a slowed-time ramp held in delayTimeHandle; the kick, the exit and destruction each stop
 * it, so that slowed time does not outlive the move.
 */
#include "game/fighters/computer/NpcAndread17.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void NpcAndread17::EnterInitUltimate() {
    KitFighter::EnterInitUltimate();
    // Zeroed at the charge, since TeleEffect only counts up: a leftover 3 would make the next
    // ultimate's first blink skip its move.
    indexSkill2 = 0;
}

void NpcAndread17::EnterInitOtherSkill() {
    KitFighter::EnterInitOtherSkill();
    indexSkill3 = 0;
}

void NpcAndread17::EnterUltimate() {
    NPCController::EnterUltimate();
    canNotTakeDmg = true;
}

// A ramp cut short by a hit on the twin ends here with the move.
void NpcAndread17::ExitUltimate() {
    NPCController::ExitUltimate();
    MoveKit::StopHitStop(*this, delayTimeHandle);
    Exit(MoveSlot::Ultimate);
}

// Destroyed mid-ramp (a replayed story fight): the slowed time goes with it.
void NpcAndread17::OnDestroy() {
    MoveKit::StopHitStop(*this, delayTimeHandle);
    NPCController::OnDestroy();
}

void NpcAndread17::EnterOtherSkill() {
    NPCController::EnterOtherSkill();
    canNotTakeDmg = true;
    transform().SetPosition(MoveKit::LandingPoint(JumpIn, savePosTarget, transform().position(), isRight));
}

// Past the third blink the twin flashes where it stands.
void NpcAndread17::TeleEffect() {
    MoveKit::Play(*this, {"teleport", SoundWay::Own});
    MoveKit::ShowEffect(ObjTag::BlinkEffect, transform().position());
    // Counted before the choice, so the first event sees 1: counts 1 and 2 pick Beyond, 3 picks
    // Above, 4 stays put.
    ++indexSkill2;
    if (indexSkill2 > Blinks) return;
    const LandingDef& rule = indexSkill2 < Blinks ? Beyond : Above;
    transform().SetPosition(MoveKit::LandingPoint(rule, savePosTarget, transform().position(), isRight));
}

void NpcAndread17::Skill2() {
    // One handle tracks one ramp, so an earlier ramp is stopped before its handle is overwritten
    // and lost.
    MoveKit::StopHitStop(*this, delayTimeHandle);
    MoveKit::HitStop(*this, HitStop, &delayTimeHandle);
    MoveKit::Strike(*this, Strike);
}

// No ramp started (or it has ended by itself): stopping it changes nothing.
void NpcAndread17::KickDownTarget() {
    MoveKit::StopHitStop(*this, delayTimeHandle);
    MoveKit::Strike(*this, Kick);
}

void NpcAndread17::Skill3() {
    MoveKit::Play(*this, {"adr17_3rd", SoundWay::Own});
    MoveKit::ShowEffect("Andread17AnotherSkill", (savePosTarget + transform().position()) * 0.5f);
}

void NpcAndread17::DmgToTarget() {
    ++indexSkill3;
    // Counts 1 to 3 use Barrage and 4 uses BarrageLast; at a quarter each they add up to one full
    // index 6 damage.
    MoveKit::Strike(*this, indexSkill3 == BarrageCount ? BarrageLast : Barrage);
}

FighterClass NpcAndread17::Class() {
    return FighterClass::Of<NpcAndread17>(
        "NpcAndread17", false,
        [] {
            using engine::AnimationEvents;
            AnimationEvents::Register<NpcAndread17>("TeleEffect", &NpcAndread17::TeleEffect);
            AnimationEvents::Register<NpcAndread17>("KickDownTarget", &NpcAndread17::KickDownTarget);
            AnimationEvents::Register<NpcAndread17>("DmgToTarget", &NpcAndread17::DmgToTarget);
        },
        {},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {Strike.effect, ""}, {Barrage.effect, ""},
         {"Andread17AnotherSkill", ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
