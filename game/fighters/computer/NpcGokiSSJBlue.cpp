/*
 * Holds the rows and animation events behind two beams and a teleporting series of strikes. In the
 * other skill, StartTele and StopTele handle the teleport, DmgToTarget and DmgToTargetPush strike,
 * Skill3Tuluc charges again and Skill3 fires. Control changes hands in Skill3, which freezes the
 * twin and frees the target; ExitOtherSkill then closes the move.
 */
#include "game/fighters/computer/NpcGokiSSJBlue.h"

#include "engine/core/GameObject.h"
#include "game/fight/fighter/FightLinks.h"
#include "game/fight/manager/GameManager.h"
#include "game/core/ObjTag.h"
#include "game/fighters/player/GokiController.h"

namespace {
// GokiController's held beam, from the fixed "GokiUltimate" pool.
constexpr ReleaseDef kUltimate = [] {
    ReleaseDef r = GokiController::UltimateRelease;
    r.key = "GokiUltimate";
    return r;
}();
// The row has no key because Skill3 passes the one from enumSkillAnother, so a template can change
// this beam but not the ultimate's.
constexpr ReleaseDef kOther{.slot = MoveSlot::OtherSkill,
                            .kind = ReleaseKind::Beam,
                            .origin = Spot::OtherPoint,
                            .aim = Aim::FromOwn,
                            .dmgIndex = 7,
                            .factor = 0.5f,
                            .record = true,
                            .hold = 1};
// With vulnerableAt set to Event, the end of the invulnerability is left to the move's events:
// here kPush carries endsInvulnerability and kStrike does not.
constexpr TeleportDef kTeleport{.sound = {"teleport", SoundWay::Own},
                                .returnSound = {"teleport", SoundWay::Own},
                                .freezeTarget = false,
                                .realtimeWait = false,
                                .landing = {.rule = Landing::NearSide, .d = 1},
                                .vulnerableAt = Vulnerable::Event};
// Each strike pays a fifteenth of index 7: a base of 300 gives 20 a hit, against 150 for the beam
// at factor 0.5.
constexpr StrikeDef kStrike{
    .shake = "ShakeKnock", .dmgIndex = 7, .factor = 1.0f / 15, .lock = true, .lockTime = 1.1f, .combo = true};
constexpr StrikeDef kPush{.effectAfterHit = true,
                          .dmgIndex = 7,
                          .factor = 1.0f / 15,
                          .push = true,
                          .lock = true,
                          .lockTime = 1,
                          .combo = true,
                          .endsInvulnerability = true};
}  // namespace

void NpcGokiSSJBlue::ExitOtherSkill() {
    NPCController::ExitOtherSkill();
    // The lock object is switched off only while this twin has neither won nor died; after either,
    // it is left as it stands.
    if (GameManager* gm = GameManager::THIS.Get(); gm && gm->objLockController && !isWinGame && !isDead)
        gm->objLockController->SetActive(false);
    Exit(MoveSlot::OtherSkill);
}
void NpcGokiSSJBlue::Skill2() { MoveKit::Release(*this, kUltimate); }

void NpcGokiSSJBlue::Skill3() {
    // Neither EnterOtherSkill nor the charge row (freezeSelf is false) takes the twin's control,
    // so it is taken here, just before the beam.
    isFreezeeControll = true;
    if (BaseController* target = targetBase.Get()) {
        target->isFreezeeControll = false;
        // Clears whatever speed the target still has, so it regains control at rest rather than
        // sliding on.
        target->SetBodyVelocity({0, 0});
    }
    // Without a beam only the fire is skipped: the charge effect still goes.
    if (!MoveKit::Release(*this, kOther, EffectEnumName(enumSkillAnother)) && parTuLucAnotherSkill)
        parTuLucAnotherSkill->SetActive(false);
}

void NpcGokiSSJBlue::StartTele() { MoveKit::StartTele(*this, kTeleport); }
void NpcGokiSSJBlue::StopTele() { MoveKit::StopTele(*this, kTeleport); }
void NpcGokiSSJBlue::DmgToTarget() { MoveKit::Strike(*this, kStrike); }
void NpcGokiSSJBlue::DmgToTargetPush() { MoveKit::Strike(*this, kPush); }

void NpcGokiSSJBlue::Skill3Tuluc() { MoveKit::MidMoveCharge(*this, {"skillPowerUp", SoundWay::Own}); }

FighterClass NpcGokiSSJBlue::Class() {
    return FighterClass::Of<NpcGokiSSJBlue>(
        "NpcGokiSSJBlue", false,
        [] {
            using engine::AnimationEvents;
            AnimationEvents::Register<NpcGokiSSJBlue>("StartTele", &NpcGokiSSJBlue::StartTele);
            AnimationEvents::Register<NpcGokiSSJBlue>("StopTele", &NpcGokiSSJBlue::StopTele);
            AnimationEvents::Register<NpcGokiSSJBlue>("DmgToTarget", &NpcGokiSSJBlue::DmgToTarget);
            AnimationEvents::Register<NpcGokiSSJBlue>("DmgToTargetPush", &NpcGokiSSJBlue::DmgToTargetPush);
            AnimationEvents::Register<NpcGokiSSJBlue>("Skill3Tuluc", &NpcGokiSSJBlue::Skill3Tuluc);
        },
        {{"enumSkillAnother", &FieldOf<NpcGokiSSJBlue, &NpcGokiSSJBlue::enumSkillAnother>, "Beam"}},
        {{ObjTag::ShootKiBlast, "Shot"}, {kUltimate.key, "Beam"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"DmgToTargetPush", "Skill3Tuluc"});
}
