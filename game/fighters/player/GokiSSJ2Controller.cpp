#include "game/fighters/player/GokiSSJ2Controller.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void GokiSSJ2Controller::Skill3Tuluc() {
    MoveKit::BeginSlowMotion(*this, SlowMotion);
    if (BaseController* target = targetBase.Get()) target->isFreezeeControll = true;
    if (parTuLucAnotherSkill) parTuLucAnotherSkill->SetActive(true);
}

void GokiSSJ2Controller::Skill3() {
    isFreezeeControll = true;
    MoveKit::EndSlowMotion(*this);
    MoveKit::Release(*this, OtherRelease, EffectEnumName(enumSkillAnother));
}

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
