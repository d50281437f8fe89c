/*
 * Runs the second half of the other skill as a pair: BeginSecondFreeze slows time and holds the
 * opponent, CloseWithBeam restores the speed and fires. Both are static and work on a
 * BaseController, so they use only what the base offers.
 */
#include "game/fighters/player/GokiSSJ2Controller.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void GokiSSJ2Controller::BeginSecondFreeze(BaseController& f) {
    MoveKit::BeginSlowMotion(f, SlowMotion);
    // Freezes the opponent if there still is one; CloseWithBeam does not clear this flag.
    if (BaseController* target = f.targetBase.Get()) target->isFreezeeControll = true;
    if (f.parTuLucAnotherSkill) f.parTuLucAnotherSkill->SetActive(true);
}

void GokiSSJ2Controller::CloseWithBeam(BaseController& f, const ReleaseDef& beam, std::string_view key) {
    // EnterOtherSkill is empty, so the fighter's own control is taken here.
    f.isFreezeeControll = true;
    // Slow motion ends first, so the beam is released at normal speed.
    MoveKit::EndSlowMotion(f);
    MoveKit::Release(f, beam, key);
}

void GokiSSJ2Controller::Skill3Tuluc() { BeginSecondFreeze(*this); }
void GokiSSJ2Controller::Skill3() { CloseWithBeam(*this, OtherRelease, EffectEnumName(enumSkillAnother)); }

FighterClass GokiSSJ2Controller::Class() {
    return FighterClass::Of<GokiSSJ2Controller>(
        "GokiSSJ2Controller", true,
        [] {
            RegisterStrikeEvents();
            engine::AnimationEvents::Register<GokiSSJ2Controller>("Skill3Tuluc", &GokiSSJ2Controller::Skill3Tuluc);
        },
        {{"enumSkillAnother", &FieldOf<GokiSSJ2Controller, &GokiSSJ2Controller::enumSkillAnother>, "Beam"}},
        {{ObjTag::ShootKiBlast, "Shot"}, {UltimateRelease.key, "Beam"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"DmgToTargetPush"});
}
