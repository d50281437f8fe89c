/*
 * Runs the special moves of both sides from constant rows: a charge freezes time and the opponent,
 * a release fires a pooled object, and an exit clears what the move left set. The move's animator
 * integer links the phases: Charge writes 0, ChargeWait writes 2 after a real-time wait, and the
 * computer's exit may write 0 again. Waits, holds, volleys and ramps are coroutines that take
 * their rows by value. The time scale is claimed per writer through TimeScaleOwner, so a Set needs
 * its matching Release. Two file-level weak references record who owns the overlay and the slow
 * motion.
 */
#include "game/fighters/kit/MoveKit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/fight/skills/AnotherBulletTaruno.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/manager/FightLayers.h"
#include "game/fight/fighter/FightLinks.h"
#include "game/fight/manager/GameManager.h"
#include "game/fight/fighter/NPCController.h"
#include "game/core/ObjTag.h"
#include "game/core/ObjectPooling.h"
#include "game/fight/skills/ParticleBurstSkill.h"
#include "game/fight/skills/ShootController.h"
#include "game/fight/skills/SkillKame.h"
#include "game/fight/skills/SkillShoot.h"
#include "game/fight/skills/UlitmateAndread21.h"
#include "game/core/ObjectPooling.h"
#include "game/fight/manager/TimeScaleOwner.h"

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kRad2Deg = 57.29578f;

// The fighter that holds the kit's slow motion (one at a time).
engine::Weak<BaseController> gSlowMotionOwner;
// The fighter whose charge showed the control-lock overlay last.
engine::Weak<BaseController> gOverlayOwner;

// A number other than 0, 1 or 3 means ease-in, so the row's default of 2 is served by the default
// branch.
FightLinks::Ease EaseOf(int number) {
    switch (number) {
    case 0: return FightLinks::Ease::EaseInOut;
    case 1: return FightLinks::Ease::EaseOut;
    case 3: return FightLinks::Ease::Linear;
    default: return FightLinks::Ease::EaseIn;
    }
}

// These are animator state names, not parameters: ChargeWait compares them to learn whether the
// charge is still playing.
const char* ChargeStateOf(MoveSlot slot) { return slot == MoveSlot::Ultimate ? "InitUltimate" : "InitAnotherSkill"; }

// Labels for logs and traces. Both beam kinds read "beam", so a trace alone does not tell them
// apart.
const char* KindName(ReleaseKind kind) {
    switch (kind) {
    case ReleaseKind::Projectile: return "projectile";
    case ReleaseKind::Stationary: return "stationary";
    case ReleaseKind::Beam: return "beam";
    case ReleaseKind::Burst: return "burst";
    case ReleaseKind::Bullet: return "bullet";
    case ReleaseKind::OneHitBeam: return "beam";
    }
    return "?";
}

// The fallback lets a template without the wanted part still place its objects, in most uses at
// the fighter's own position.
Vector3 PositionOf(const GameObject* go, Vector3 fallback) { return go ? go->transform().position() : fallback; }
}  // namespace

// ---- Side and geometry -----------------------------------------------------------------

SideRules MoveKit::Side(const BaseController& f) {
    // The mask for bursts takes in the opponent's layer and the Shoot layer. The two flags, for
    // the lock overlay and for hiding the charge effect on a pool miss, are both on for the player
    // and both off for the computer.
    if (f.isPlayer)
        return {ObjTag::Enemy, FightLayers::Mask(FightLayers::Enemy) | FightLayers::Mask(FightLayers::Shoot), true, true};
    return {ObjTag::Player, FightLayers::Mask(FightLayers::Player) | FightLayers::Mask(FightLayers::Shoot), false, false};
}

// May be null when the fighter has no such part, so callers test the result before using it.
GameObject* MoveKit::ChargeEffectOf(BaseController& f, MoveSlot slot) {
    return slot == MoveSlot::Ultimate ? f.parTuluc.Get() : f.parTuLucAnotherSkill.Get();
}

// What a charge shows can differ from its slot: an other-skill row with ChargeEffect::Ultimate
// shows parTuluc. Release looks its effect up by slot alone, so an other-skill release does not
// hide that one.
GameObject* MoveKit::ChargeEffectOf(BaseController& f, const ChargeDef& def) {
    switch (def.effect) {
    case ChargeEffect::Own: return ChargeEffectOf(f, def.slot);
    case ChargeEffect::Ultimate: return f.parTuluc.Get();
    case ChargeEffect::None: return nullptr;
    }
    return nullptr;
}

void MoveKit::ShowChargeEffect(BaseController& f, MoveSlot slot) {
    if (GameObject* effect = ChargeEffectOf(f, slot)) effect->SetActive(true);
}

// A missing part or a part without a collider makes this a no-op, so rows may ask for it on any
// template.
void MoveKit::EnableCollider(BaseController& f, std::string_view part, bool on) {
    if (engine::Transform* t = f.transform().Find(part))
        if (auto* c = t->gameObject().GetComponent<engine::Collider2D>()) c->SetEnabled(on);
}

// With the opponent at (10, 0), the fighter at (4, 0), d 2 and h 0, NearSide gives x 8, FarSide
// and Offset give 12, Facing gives 8 while isRight and 12 otherwise, and Above gives a random x
// from 8 to 12. NearSide and Facing ignore h.
Vector3 MoveKit::LandingPoint(const LandingDef& rule, Vector3 target, Vector3 own, bool isRight) {
    switch (rule.rule) {
    case Landing::NearSide: return target + (own - target).Normalized() * rule.d;
    case Landing::FarSide: return target + (target - own).Normalized() * rule.d + Vector3{0, rule.h, 0};
    case Landing::Facing: return target + Vector3{isRight ? -rule.d : rule.d, 0, 0};
    case Landing::Offset: return target + Vector3{rule.d, rule.h, 0};
    case Landing::Above: return target + Vector3{engine::Random::Range(-rule.d, rule.d), rule.h, 0};
    }
    return target;
}

float MoveKit::Damage(const BaseController& f, int dmgIndex, float factor) {
    return f.CaculatorDmgSkill(dmgIndex) * factor;
}

// A default SoundDef is silent: a null clip or SoundWay::None returns before the clip is looked
// up.
void MoveKit::Play(BaseController& f, const SoundDef& sound) {
    if (!sound.clip || sound.way == SoundWay::None) return;
    const engine::AudioClip* clip = FightLinks::Clip(sound.clip);
    if (sound.way == SoundWay::Own) f.PlaySound(clip, false);
    else FightLinks::PlaySoundFX(clip);
}

// The effect is moved before it is switched on, so it does not start at the place of its last use.
// False means the pool had none, which the callers here ignore.
bool MoveKit::ShowEffect(std::string_view key, Vector3 at) {
    GameObject* go = FightLinks::GetPooledObject(key);
    if (!go) return false;
    go->transform().SetPosition(at);
    go->SetActive(true);
    return true;
}

// Acts only for the recorded owner and gives up the ownership before the other tests, so a second
// call does nothing.
void MoveKit::HideOverlay(BaseController& f) {
    if (gOverlayOwner.Get() != &f) return;
    gOverlayOwner.Reset();
    GameManager* gm = GameManager::THIS.Get();
    if (!gm || !gm->objLockController) return;
    const BaseController* target = f.targetBase.Get();
    // Once the fight is decided, or either fighter has died or won, the overlay is left showing
    // even though the ownership is already gone.
    if (gm->isEndgame || f.isDead || f.isWinGame || (target && (target->isDead || target->isWinGame))) return;
    gm->objLockController->SetActive(false);
}

// ---- The shot ----------------------------------------------------------------------------

void MoveKit::Shot(BaseController& f, std::string_view key) {
    // Without an opponent there is nothing to aim at, so no pooled object is taken.
    if (!f.targetBase) return;
    GameObject* go = FightLinks::GetPooledObject(key);
    if (!go) {
        engine::Log::Debug("{}: no pooled \"{}\" for the shot", f.gameObject().name(), key);
        return;
    }
    // The object starts at shootPoint, but its direction runs from the fighter's own position to
    // the saved target position. Its path is therefore parallel to that line rather than drawn
    // from the muzzle.
    const Vector3 own = f.transform().position();
    go->transform().SetPosition(PositionOf(f.shootPoint.Get(), own));
    go->SetActive(true);
    if (auto* shot = go->GetComponent<ShootController>())
        shot->Shoot((f.savePosTarget - own).Normalized(), f.CaculatorDmgSkill(5), Side(f).tag);
    ENGINE_TRACE("skill", {"fighter", static_cast<int>(f.characterName)}, {"side", f.SideName()}, {"kind", "shot"},
                 {"key", key});
}

// ---- The charge ---------------------------------------------------------------------------

void MoveKit::Charge(BaseController& f, const ChargeDef& def) {
    // The class's base hook has played skillPowerUp.
    if (def.kame) f.PlaySound(FightLinks::Clip("kameSound"), false);
    // The opponent's freeze is undone in EndCharge, which needs the same row to know that it was
    // set.
    BaseController* target = f.targetBase.Get();
    if (def.freezeTarget && target) target->isFreezeeControll = true;
    // At time scale 0 scaled time stands still, so the animator must run unscaled or the charge
    // clip would not advance. The camera leaves the physics step for the same reason. EndCharge
    // reverses all three.
    if (def.freezeTime) {
        FightLinks::CameraOnPhysicsStep(false);
        TimeScaleOwner::Set(TimeScaleWriter::Charge, 0);
        f.SetAnimatorUnscaled(true);
    }
    if (def.freezeSelf) f.isFreezeeControll = true;
    if (def.lockSelf) f.isLockMove = true;
    f.isUsingSkill = true;
    // Clears a 2 left by an earlier move, which would otherwise start the release before this
    // charge has waited.
    f.SetInt(Parameter(def.slot), 0);
    if (GameObject* effect = ChargeEffectOf(f, def)) {
        // The child is mirrored by the sign of the fighter's y scale: a y scale of -1 gives the
        // child y -1 and rotationRight. The child's own y size is overwritten, so it should be
        // built at 1.
        if (def.turn == EffectTurn::Facing) {
            if (engine::Transform* child = effect->transform().GetChild(0)) {
                const bool up = f.transform().localScale().y > 0;
                Vector3 s = child->localScale();
                s.y = up ? 1.0f : -1.0f;
                child->SetLocalScale(s);
                child->SetLocalEulerAngles(up ? f.rotationLeft : f.rotationRight);
            }
        } else if (def.turn == EffectTurn::TowardTarget) {
            const Vector3 d = f.savePosTarget - effect->transform().position();
            // The angle is taken about z: an opponent equally far right and up gives 0.785
            // radians, which becomes 45 degrees.
            effect->transform().SetEulerAngles({0, 0, std::atan2(d.y, d.x) * kRad2Deg});
        }
        effect->SetActive(true);
    }
    if (def.lockOverlay && Side(f).lockOverlay)
        if (GameManager* gm = GameManager::THIS.Get(); gm && gm->objLockController) {
            gm->objLockController->SetActive(true);
            // Recorded so that HideOverlay later answers to this fighter alone.
            gOverlayOwner = &f;
        }
    engine::CameraCinematic* cin = f.cameraCinematic.Get();
    // Zoom targets left by an earlier charge are dropped first, so the one added below is the only
    // one played.
    if (FightLinks::CinematicCount(cin) > 0) FightLinks::CinematicRemoveAll(cin);
    FightLinks::CinematicStop(cin);
    FightLinks::Shake("SkillShake");
    FightLinks::CinematicAdd(cin, &f.gameObject(), def.easeIn, def.hold, def.zoom, EaseOf(def.ease));
    FightLinks::CinematicPlay(cin);
    ENGINE_TRACE("charge", {"fighter", static_cast<int>(f.characterName)}, {"side", f.SideName()},
                 {"move", kFighterParamNames[static_cast<size_t>(Parameter(def.slot))]});
    f.StartCoroutine(ChargeWait(f, def));
}

// Plays the charge's screen effect: particles at once, and an overlay image that fades to full
// alpha. Particles play even when there is no image, but then no tween is started to stop them.
void MoveKit::FadeOverlay(BaseController& f, float seconds) {
    FightLinks::ParticlePlay(f.parCinematicCamera.Get());
    engine::Image* overlay = f.renderCinematicCamera.Get();
    if (!overlay) return;
    // One overlay for both fighters: the newest fade replaces the one before.
    engine::Tweens::Kill(OverlayTweenId);
    // The tween can outlive the fight's objects, so the completion callback holds weak references
    // and not the pointers.
    engine::Weak<engine::Image> image = overlay;
    engine::Weak<engine::ParticleSystem> particles = f.parCinematicCamera;
    // SetUpdate(true) runs the fade on real time; at the charge's time scale of 0 a scaled tween
    // would stand still. On completion the image returns to transparent white for the next fade.
    engine::Tweens::Fade(overlay, 1, seconds)
        .SetUpdate(true)
        .SetId(OverlayTweenId)
        .OnComplete([image, particles] {
            FightLinks::SetImageColor(image.Get(), {1, 1, 1, 0});
            FightLinks::ParticleStop(particles.Get());
        });
}

// Does the time part of Charge under the same claim and also puts the skeleton on real time. Pair
// it with GiveTimeBack, because EndCharge does not reset the skeleton.
void MoveKit::FreezeTime(BaseController& f) {
    FightLinks::CameraOnPhysicsStep(false);
    TimeScaleOwner::Set(TimeScaleWriter::Charge, 0);
    f.SetSkeletonRealtime(true);
    f.SetAnimatorUnscaled(true);
}

// Releases only the Charge claim instead of writing a scale of 1, so a pause or a hit-stop that
// holds its own claim is not overwritten.
void MoveKit::GiveTimeBack(BaseController& f) {
    f.SetAnimatorUnscaled(false);
    FightLinks::CameraOnPhysicsStep(true);
    f.SetSkeletonRealtime(false);
    TimeScaleOwner::Release(TimeScaleWriter::Charge);
}

// Runs on after Charge has returned, so the row is copied. The wait is in real time because the
// charge itself may have stopped scaled time.
engine::Routine MoveKit::ChargeWait(BaseController& f, ChargeDef def) {
    // A negative fade borrows the wait: kBurstCharge has fade -1 and the default wait of 1, so its
    // overlay fades over 1 s.
    FadeOverlay(f, def.fade < 0 ? def.wait : def.fade);
    co_await engine::WaitRealtime(def.wait);
    // A hit that cut the charge short leaves the integer alone: a stale 2
    // would start the release from the next request's charge.
    if (f.animator && !f.animator->IsInState(ChargeStateOf(def.slot))) co_return;
    // The 2 is the signal that the charge is over. A fighter without an animator skips the state
    // test above and still gets here.
    f.SetInt(Parameter(def.slot), 2);
}

// Must receive the row that Charge received, since it undoes only what that row switched on. The
// fighter's own isFreezeeControll, isLockMove and isUsingSkill are not touched here and outlast
// the charge.
void MoveKit::EndCharge(BaseController& f, const ChargeDef& def) {
    if (def.freezeTime) {
        f.SetAnimatorUnscaled(false);
        FightLinks::CameraOnPhysicsStep(true);
        TimeScaleOwner::Release(TimeScaleWriter::Charge);
    }
    // With UnlessHit, an opponent in the middle of a hit keeps its freeze, so the end of a charge
    // does not hand it control during the hit reaction.
    if (def.freezeTarget && def.freeAtEnd != FreeAtEnd::Never)
        if (BaseController* target = f.targetBase.Get();
            target && (def.freeAtEnd == FreeAtEnd::Always || !target->isHitting))
            target->isFreezeeControll = false;
    if (def.effectOffAtEnd)
        if (GameObject* effect = ChargeEffectOf(f, def)) effect->SetActive(false);
}

// ---- Releases -------------------------------------------------------------------------------

namespace {
// Missing parts resolve to the fighter's own position. Target is the saved opponent position, not
// a fresh read of its transform.
Vector3 SpotOf(BaseController& f, Spot spot, Vector3 point = {}) {
    const Vector3 own = f.transform().position();
    switch (spot) {
    case Spot::UltimatePoint: return PositionOf(f.parTuluc.Get(), own);
    case Spot::OtherPoint: return PositionOf(f.parTuLucAnotherSkill.Get(), own);
    case Spot::Own: return own;
    case Spot::Target: return f.savePosTarget;
    case Spot::ShootPoint: return PositionOf(f.shootPoint.Get(), own);
    case Spot::Point: return point;
    }
    return own;
}

// With the fighter at (0, 0), the origin at (0, 3) and the saved target at (4, 3), FromOrigin
// gives (1, 0) while FromOwn gives (0.8, 0.6). Fixed is passed on without normalising, so its
// length survives.
Vector3 AimOf(BaseController& f, const ReleaseDef& def, Vector3 origin, Vector3 aimFrom) {
    switch (def.aim) {
    case Aim::FromOwn: return (f.savePosTarget - f.transform().position()).Normalized();
    case Aim::FromOrigin: return (f.savePosTarget - origin).Normalized();
    case Aim::FromShootPoint: return (f.savePosTarget - SpotOf(f, Spot::ShootPoint, {})).Normalized();
    case Aim::FromPoint: return (f.savePosTarget - aimFrom).Normalized();
    case Aim::None: return {};
    case Aim::Fixed: return def.direction;
    }
    return {};
}

// Fires a placed object through its component of type T; false without one.
template <class T, class... A>
bool FireAs(GameObject& go, A&&... args) {
    // The result says only whether the component exists; what Shoot does with the arguments is not
    // reported.
    T* c = go.GetComponent<T>();
    if (c) c->Shoot(std::forward<A>(args)...);
    return c != nullptr;
}

// Fires one placed object by its kind; false when it lacks the component.
bool Fire(BaseController& f, GameObject& go, ReleaseKind kind, Vector3 dir, float dmg, bool rotate) {
    // The side supplies whom the shot may hit: most kinds take its opponent tag, while Burst takes
    // the layer mask and the opponent itself.
    const SideRules side = MoveKit::Side(f);
    switch (kind) {
    case ReleaseKind::Projectile:
        // Not turned, not moved: a pooled object keeps no speed from its last use.
        if (!rotate)
            if (auto* body = go.GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
        return FireAs<SkillShoot>(go, dir, dmg, side.tag, rotate);
    // The computed direction is dropped here, so the aim in a Stationary row has no effect.
    case ReleaseKind::Stationary: return FireAs<SkillShoot>(go, Vector3{}, dmg, side.tag, rotate);
    case ReleaseKind::Beam: return FireAs<SkillKame>(go, dir, dmg, side.tag);
    case ReleaseKind::Burst: return FireAs<ParticleBurstSkill>(go, dir, dmg, side.burstMask, f.targetBase.Get());
    case ReleaseKind::Bullet: return FireAs<AnotherBulletTaruno>(go, dir, dmg, side.tag);
    case ReleaseKind::OneHitBeam: return FireAs<UlitmateAndread21>(go, dir, dmg, side.tag);
    }
    return false;
}
}  // namespace

// Takes an object from the pool, places it, fires it by its kind and may hold the state machine. A
// key fixed in the row wins over fieldKey, and with both empty no pool is asked. Returns null when
// there was nothing to fire.
GameObject* MoveKit::Release(BaseController& f, const ReleaseDef& def, std::string_view fieldKey, Vector3 aimFrom) {
    GameObject* effect = ChargeEffectOf(f, def.slot);
    const std::string_view key = def.key ? std::string_view(def.key) : fieldKey;
    GameObject* go = key.empty() ? nullptr : FightLinks::GetPooledObject(key);
    if (!go) {
        // Nothing to fire: the move still completes (no hold, nothing recorded).
        engine::Log::Debug("{}: no pooled \"{}\" for the release", f.gameObject().name(), key);
        // Only a side whose rules ask for it hides the effect on a miss, so the computer's charge
        // effect stays on here.
        if (effect && def.effectOff != EffectOff::Keep && Side(f).hideEffectOnPoolMiss) effect->SetActive(false);
        ENGINE_TRACE("skill_skipped", {"fighter", static_cast<int>(f.characterName)}, {"side", f.SideName()},
                     {"key", key});
        return nullptr;
    }
    if (effect && def.effectOff == EffectOff::Before) effect->SetActive(false);
    // Read before the After case hides the effect. The offset shifts the origin itself, so an aim
    // of FromOrigin starts from the shifted point.
    const Vector3 origin = SpotOf(f, def.origin, aimFrom) + def.offset;
    const Vector3 dir = AimOf(f, def, origin, aimFrom);
    // Placed before it is activated, so whatever starts on activation starts at the new origin.
    go->transform().SetPosition(origin);
    if (effect && def.effectOff == EffectOff::After) effect->SetActive(false);
    go->SetActive(true);
    // Must come before Fire so that the shot leaves with the row's push setting. Kinds without
    // SkillShoot ignore it.
    if (def.push != PushFlag::Template)
        if (auto* shot = go->GetComponent<SkillShoot>()) shot->isPush = def.push == PushFlag::On;
    const float dmg = Damage(f, def.dmgIndex, def.factor);
    // A missing component is logged, but the recording and the hold below still run and the object
    // is still returned, so the move keeps its timing.
    if (!Fire(f, *go, def.kind, dir, dmg, def.rotate))
        engine::Log::Error("{}: \"{}\" carries no {} component", f.gameObject().name(), key, KindName(def.kind));
    // A hold of 1 with the default recordHeld is recorded. kHeldBeamUltimate has the same hold
    // with recordHeld false, so its beam is not.
    if (def.record || (def.hold > 0 && def.recordHeld)) f.objSkillKame = go;
    ENGINE_TRACE("skill", {"fighter", static_cast<int>(f.characterName)}, {"side", f.SideName()},
                 {"kind", KindName(def.kind)}, {"key", key}, {"damage", dmg});
    if (def.hold > 0) {
        // From here until Hold switches it back on, the state machine cannot leave the release
        // state.
        if (def.holdPauses) f.SetAnimatorEnabled(false);
        f.StartCoroutine(Hold(f, def.hold, def.holdEndsInvulnerability));
    }
    return go;
}

// Fires an object the caller already has, with no pool and no placing. Only kind, rotate, dmgIndex
// and factor are used from the row; the direction runs from the object's own position to the saved
// target.
void MoveKit::FireInPlace(BaseController& f, GameObject& go, const ReleaseDef& def, std::string_view key) {
    go.SetActive(true);
    const float dmg = Damage(f, def.dmgIndex, def.factor);
    const Vector3 dir = (f.savePosTarget - go.transform().position()).Normalized();
    if (!Fire(f, go, def.kind, dir, dmg, def.rotate))
        engine::Log::Error("{}: \"{}\" carries no {} component", f.gameObject().name(), key, KindName(def.kind));
    ENGINE_TRACE("skill", {"fighter", static_cast<int>(f.characterName)}, {"side", f.SideName()},
                 {"kind", KindName(def.kind)}, {"key", key}, {"damage", dmg});
}

// Fires the first `count` children of a fighter's part and returns how many there were: a count of
// 5 on a part with 3 children gives 3.
int MoveKit::FireCarried(BaseController& f, std::string_view part, int count, const ReleaseDef& def, float offAfter) {
    engine::Transform* group = f.transform().Find(part);
    int fired = 0;
    for (int k = 0; group && k < count; ++k)
        if (engine::Transform* child = group->GetChild(k)) {
            FireInPlace(f, child->gameObject(), def, part);
            ++fired;
        }
    // Scheduled even when the part is missing and nothing was fired, because the charge effect
    // still has to go off.
    f.StartCoroutine(CarriedOff(f, std::string(part), def.slot, offAfter));
    return fired;
}

// The part is looked up again by name after the wait, so no pointer has to survive it, and the
// name is an owned string for the same reason. Children that were not fired are switched off too.
engine::Routine MoveKit::CarriedOff(BaseController& f, std::string part, MoveSlot slot, float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (GameObject* effect = ChargeEffectOf(f, slot)) effect->SetActive(false);
    if (engine::Transform* group = f.transform().Find(part))
        for (int k = 0; k < group->childCount(); ++k) group->GetChild(k)->gameObject().SetActive(false);
}

// Shows a charge inside a running move without stopping time or touching the animator integer. The
// fighter can be hurt again from here, and the opponent's freeze is left for a later step to lift.
void MoveKit::MidMoveCharge(BaseController& f, const SoundDef& sound) {
    Play(f, sound);
    f.canNotTakeDmg = false;
    if (BaseController* target = f.targetBase.Get()) target->isFreezeeControll = true;
    if (f.parTuLucAnotherSkill) f.parTuLucAnotherSkill->SetActive(true);
    engine::CameraCinematic* cin = f.cameraCinematic.Get();
    // Ends a zoom still running from the first charge, so that the camera is free for the rest of
    // the move.
    if (FightLinks::CinematicCount(cin) > 0) {
        FightLinks::CinematicRemoveAll(cin);
        FightLinks::CinematicStop(cin);
    }
}

// Counts scaled time, so a pause or a charge lengthens the hold. The state machine is switched on
// whether or not the row had switched it off, and the ghost setting is cleared as well.
engine::Routine MoveKit::Hold(BaseController& f, float seconds, bool endsInvulnerability) {
    co_await engine::WaitSeconds(seconds);
    f.SetAnimatorEnabled(true);
    if (endsInvulnerability) f.canNotTakeDmg = false;
    f.SetGhost(false);
}

// ---- Exits ------------------------------------------------------------------------------------

void MoveKit::ExitSafetyNet(BaseController& f, bool freeOpponent) {
    if (!f.isWinGame) f.canNotTakeDmg = false;  // a winner stays out of the fight
    // The opponent keeps its freeze while it is being hit, when it is dead, or after this fighter
    // has won.
    if (BaseController* target = f.targetBase.Get();
        freeOpponent && target && !target->isHitting && !target->isDead && !f.isWinGame)
        target->isFreezeeControll = false;
    // A move that was cut short may not have reached its own EndSlowMotion. The ownership test
    // leaves the other fighter's slow motion running.
    if (InSlowMotion(f)) EndSlowMotion(f);
}

// Clears the computer's state and the slot's flag so that its decision engine can choose again.
// With resetInteger false the animator integer keeps its value, and in either case the opponent is
// offered its freedom.
void MoveKit::NpcExit(NPCController& f, MoveSlot slot, bool resetInteger) {
    if (resetInteger) f.SetInt(Parameter(slot), 0);
    f.SetNpcState(NPCState::None);
    if (slot == MoveSlot::Ultimate) f.flagUltimate = false;
    else f.flagOtherSKill = false;
    ExitSafetyNet(f, true);
}

// ---- Teleport pair and strikes ---------------------------------------------------------------

void MoveKit::StartTele(BaseController& f, const TeleportDef& def) { f.StartCoroutine(Teleport(f, def)); }

// Sound, freeze, flash and invulnerability come at once; the relocation follows after the wait.
// The routine does not end the invulnerability or the freeze.
engine::Routine MoveKit::Teleport(BaseController& f, TeleportDef def) {
    Play(f, def.sound);
    if (def.freezeTarget)
        if (BaseController* target = f.targetBase.Get()) target->isFreezeeControll = true;
    // A missing flash is cosmetic: the teleport goes on without it.
    ShowEffect(ObjTag::BlinkEffect, f.transform().position());
    // Stays set past the landing until the event named by vulnerableAt clears it; ExitSafetyNet
    // catches a move that never gets that far.
    f.canNotTakeDmg = true;
    ENGINE_TRACE("teleport", {"fighter", static_cast<int>(f.characterName)}, {"side", f.SideName()});
    if (def.realtimeWait) co_await engine::WaitRealtime(def.wait);
    else co_await engine::WaitSeconds(def.wait);
    // Both positions are read after the wait, so the landing follows an opponent that moved in the
    // meantime.
    f.transform().SetPosition(LandingPoint(def.landing, f.savePosTarget, f.transform().position(), f.isRight));
    if (def.stopAtLanding)
        if (BaseController* target = f.targetBase.Get()) target->ZeroVelocity();
}

// The second half of the pair, called by its own event. Sound, stop and flash happen for any row,
// but invulnerability ends here only when vulnerableAt says StopTele. The opponent's freeze is not
// lifted.
void MoveKit::StopTele(BaseController& f, const TeleportDef& def) {
    if (def.vulnerableAt == Vulnerable::StopTele) f.canNotTakeDmg = false;
    Play(f, def.returnSound);
    if (BaseController* target = f.targetBase.Get()) target->ZeroVelocity();
    ShowEffect(ObjTag::BlinkEffect, f.transform().position());
}

// Hits the opponent directly, with no projectile and no test of distance, so the animation must
// have brought the fighter close first.
void MoveKit::Strike(BaseController& f, const StrikeDef& def, std::string_view effectKey) {
    Play(f, def.sound);
    if (def.shake) FightLinks::Shake(def.shake);
    // A key passed by the class wins over the row's effect: kPush has a null effect and shows only
    // the passed key. With neither, the strike has no effect object.
    const std::string_view key = !effectKey.empty() ? effectKey : def.effect ? std::string_view(def.effect) : "";
    auto showEffect = [&] {
        if (key.empty()) return;
        GameObject* go = FightLinks::GetPooledObject(key);
        if (!go) return;  // cosmetic: the hit still lands
        go->transform().SetPosition(f.savePosTarget);
        if (def.effectTurned) {
            // The effect sits on the opponent and points away from the fighter: an opponent
            // straight above gives 90 degrees.
            const Vector3 d = f.savePosTarget - f.transform().position();
            go->transform().SetEulerAngles({0, 0, std::atan2(d.y, d.x) * kRad2Deg});
        }
        go->SetActive(true);
    };
    if (!def.effectAfterHit) showEffect();
    // With comboDamage the row's dmgIndex and factor are not used.
    const float dmg = def.comboDamage ? f.CaculatorDmgAtk() : Damage(f, def.dmgIndex, def.factor);
    if (BaseController* target = f.targetBase.Get())
        target->GetHit(dmg, def.knockBack, def.push, def.lock, def.ignoreDef, def.lockTime, def.combo);
    if (def.endsInvulnerability) f.canNotTakeDmg = false;
    if (def.effectAfterHit) showEffect();
    ENGINE_TRACE("strike", {"fighter", static_cast<int>(f.characterName)}, {"side", f.SideName()}, {"damage", dmg});
}

// An opponent that is being hit, using a skill or dead keeps its movement lock, so this does not
// break into those states.
void MoveKit::UnlockTarget(BaseController& f) {
    if (BaseController* target = f.targetBase.Get();
        target && !target->isHitting && !target->isUsingSkill && !target->isDead)
        target->isLockMove = false;
}

// Puts a pooled object where the charge effect stands and records it as the live skill object,
// without firing it. On a pool miss the charge effect stays on and nothing is recorded.
GameObject* MoveKit::ReplaceChargeEffect(BaseController& f, MoveSlot slot, std::string_view key) {
    GameObject* fx = FightLinks::GetPooledObject(key);
    if (!fx) return nullptr;
    if (GameObject* charge = ChargeEffectOf(f, slot)) {
        fx->transform().SetPosition(charge->transform().position());
        charge->SetActive(false);
    }
    fx->SetActive(true);
    f.objSkillKame = fx;
    return fx;
}

// Clears the velocity along with setting the lock, so that motion already under way stops too.
// UnlockTarget lifts the lock again.
void MoveKit::HoldTarget(BaseController& f) {
    if (BaseController* target = f.targetBase.Get()) {
        target->isLockMove = true;
        target->SetBodyVelocity({0, 0});
    }
}

// ---- Dash, blink, jump --------------------------------------------------------------------------

void MoveKit::Dash(BaseController& f, const DashDef& def) {
    if (def.invulnerable) f.canNotTakeDmg = true;
    Play(f, def.sound);
    // The end point is fixed before the tween starts, so a dash does not follow an opponent that
    // moves during it.
    const Vector3 end = LandingPoint(def.end, f.savePosTarget, f.transform().position(), f.isRight);
    if (BaseController* target = f.targetBase.Get()) {
        if (def.stop == TargetStop::TargetVelocity) target->targetVelocity = {};
        else if (def.stop == TargetStop::Smoothing) target->ZeroVelocity();
    }
    // Only switched on here; the end of the dash does not switch it off.
    if (def.enableCollider) EnableCollider(f, "colliderUltimate", true);
    std::function<void()> done;
    // The callback may run after the fighter is gone, hence the weak reference. Without endsMove
    // it stays empty and the integer must be advanced by something else.
    if (def.endsMove)
        done = [fighter = engine::Weak<BaseController>(&f), slot = def.slot] {
            if (BaseController* self = fighter.Get()) self->SetInt(Parameter(slot), 2);
        };
    FightLinks::TweenMove(f.transform(), end, def.duration, std::move(done));
    // The effect is fired where it is, with a zero direction, and recorded as the live skill
    // object even when it carries no SkillShoot.
    if (def.fireChargeEffect)
        if (GameObject* effect = ChargeEffectOf(f, def.slot)) {
            if (auto* p = effect->GetComponent<SkillShoot>())
                p->Shoot({}, Damage(f, def.dmgIndex, def.factor), Side(f).tag, true);
            f.objSkillKame = effect;
        }
    ENGINE_TRACE("dash_move", {"fighter", static_cast<int>(f.characterName)}, {"side", f.SideName()});
}

// Entry k stays matched to child k, with null for a gap: a span of 3 over a part with 2 children
// returns 2 and leaves out[2] null.
int MoveKit::Anchors(BaseController& f, std::string_view part, std::span<engine::Transform*> out) {
    engine::Transform* group = f.transform().Find(part);
    int n = 0;
    for (size_t k = 0; k < out.size(); ++k) {
        out[k] = group ? group->GetChild(static_cast<int>(k)) : nullptr;
        n += out[k] != nullptr;
    }
    return n;
}

// Relocates within the call, with no wait, no invulnerability and no freeze of the opponent,
// unlike Teleport.
void MoveKit::Blink(BaseController& f, const BlinkDef& def) {
    Play(f, def.sound);
    if (def.effect) ShowEffect(def.effect, f.transform().position());
    // From here the fighter's position is the landing point, which is what the second flash reads.
    f.transform().SetPosition(LandingPoint(def.landing, f.savePosTarget, f.transform().position(), f.isRight));
    if (def.effect && def.effectAtLanding) ShowEffect(def.effect, f.transform().position());
    ENGINE_TRACE("blink", {"fighter", static_cast<int>(f.characterName)}, {"side", f.SideName()});
}

// The target height is fixed at the start, and a negative height makes a fall. Nothing is called
// when the tween completes.
void MoveKit::Jump(BaseController& f, const JumpDef& def) {
    FightLinks::TweenMove(f.transform(), f.transform().position() + Vector3{0, def.height, 0}, def.duration, nullptr);
}

// ---- Volleys and parked projectiles ---------------------------------------------------------------

void MoveKit::Volley(BaseController& f, const VolleyDef& def, std::string_view fieldKey) {
    // The key is resolved and copied into a string now, because a string_view could dangle while
    // the routine waits.
    f.StartCoroutine(VolleyRun(f, def, std::string(def.shot.key ? std::string_view(def.shot.key) : fieldKey)));
}

// With the defaults of 3 shots, interval 0.15 and no delay, the shots leave at 0, 0.15 and 0.3 s.
// A count of 0 fires nothing.
engine::Routine MoveKit::VolleyRun(BaseController& f, VolleyDef def, std::string key) {
    ReleaseDef shot = def.shot;
    // A null key makes Release use the resolved string, and a zero hold keeps the single shots
    // from each switching the state machine off.
    shot.key = nullptr;
    shot.hold = 0;
    if (def.delay > 0) co_await engine::WaitSeconds(def.delay);
    for (int i = 0; i < def.count; ++i) {
        // The charge effect stays until the last one leaves.
        shot.effectOff = i + 1 < def.count ? EffectOff::Keep : def.shot.effectOff;
        Release(f, shot, key);
        if (i + 1 < def.count) co_await engine::WaitSeconds(def.interval);
    }
}

namespace {
void SetColliderOn(GameObject& go, bool on) {
    if (auto* c = go.GetComponent<engine::Collider2D>()) c->SetEnabled(on);
}

// Still as the row parked it: active, and not re-armed by another user when
// parked armed.
bool StillParked(const GameObject* go, const ParkDef& def) {
    // An armed object is parked with damage 0, so any other value shows that it has been fired
    // since. Unarmed rows can test only whether it is active.
    if (!go || !go->activeSelf()) return false;
    if (def.arm)
        if (const auto* shot = go->GetComponent<SkillShoot>(); shot && shot->dmgSkill != 0) return false;
    return true;
}

void FireOneParked(BaseController& f, const ParkDef& def, GameObject& go, Vector3 aimFrom, Vector3 aimAt) {
    // Must be back on before the shot, or a projectile parked with its collider off would pass
    // through the opponent.
    if (def.colliderOff) SetColliderOn(go, true);
    const float dmg = MoveKit::Damage(f, def.dmgIndex, def.factor);
    Fire(f, go, ReleaseKind::Projectile, (aimAt - aimFrom).Normalized(), dmg, true);
    ENGINE_TRACE("skill", {"fighter", static_cast<int>(f.characterName)}, {"side", f.SideName()},
                 {"kind", "projectile"}, {"key", def.key ? def.key : ""}, {"damage", dmg});
}
}  // namespace

// Fills parked[i] from anchors[i], up to the shorter of the two spans, and returns how many were
// placed. Three anchors with two pooled objects give 2 and one empty slot.
int MoveKit::Park(BaseController& f, const ParkDef& def, std::span<GameObject* const> anchors,
                  std::span<engine::Weak<GameObject>> parked) {
    int n = 0;
    for (size_t i = 0; i < anchors.size() && i < parked.size(); ++i) {
        // Emptied first, so a skipped anchor does not keep an object from an earlier move.
        parked[i].Reset();
        if (!anchors[i] || !def.key) continue;
        GameObject* go = FightLinks::GetPooledObject(def.key);
        if (!go) continue;
        go->transform().SetPosition(anchors[i]->transform().position());
        // A pooled object cut short in flight keeps its speed: parked ones stand still.
        if (auto* body = go->GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
        if (def.colliderOff) SetColliderOn(*go, false);
        go->SetActive(true);
        // Arming uses damage 0, the value StillParked later looks for.
        if (def.arm)
            if (auto* shot = go->GetComponent<SkillShoot>())
                shot->Shoot({}, 0, def.armTag ? std::string(def.armTag) : Side(f).tag, true);
        parked[i] = go;
        ++n;
    }
    return n;
}

// Hands the anchors on one at a time, so a null transform still empties its own slot and the
// indexes stay aligned.
int MoveKit::Park(BaseController& f, const ParkDef& def, std::span<engine::Transform* const> anchors,
                  std::span<engine::Weak<GameObject>> parked) {
    int n = 0;
    for (size_t i = 0; i < anchors.size() && i < parked.size(); ++i) {
        GameObject* at[1] = {anchors[i] ? &anchors[i]->gameObject() : nullptr};
        n += Park(f, def, at, parked.subspan(i, 1));
    }
    return n;
}

// Keeps one ball as the first child of the anchor, reusing a live one and taking a new one from
// the pool otherwise. A null result with an emptied slot means no ball could be had.
SkillShoot* MoveKit::ParkBall(BaseController& f, std::string_view key, engine::Transform& anchor,
                             engine::Weak<SkillShoot>& slot) {
    if (engine::Transform* held = anchor.GetChild(0)) {
        // A live ball stays for the next launch; one that ended while parked
        // goes back to the pools (which may hand it out again) and is replaced.
        if (held->gameObject().activeSelf()) return slot.Get();
        ReturnToPools(held->gameObject());
    }
    GameObject* go = FightLinks::GetPooledObject(key);
    auto* ball = go ? go->GetComponent<SkillShoot>() : nullptr;
    // A pool smaller than the anchors may hand out a ball still parked on
    // another anchor: it stays there, on again and still, not parked twice.
    const ObjectPooling* pools = ObjectPooling::THIS.Get();
    if (ball && pools && go->transform().parent() && go->transform().parent() != &pools->transform()) {
        go->SetActive(true);
        ball->Shoot({}, 0, Side(f).tag, true);
        ball = nullptr;
    }
    if (!ball) {
        slot.Reset();
        return nullptr;
    }
    // Parented without keeping the world position and then zeroed locally, the ball sits exactly
    // on the anchor and moves with it.
    go->transform().SetParent(&anchor, false);
    slot = ball;
    go->transform().SetLocalPosition({});
    go->SetActive(true);
    // Speed 0 keeps the ball on its anchor; LaunchBall sets the real speed, push and damage.
    ball->speed = 0;
    ball->Shoot({}, 0, Side(f).tag, true);
    ENGINE_TRACE("ball_parked", {"fighter", static_cast<int>(f.characterName)}, {"side", f.SideName()}, {"key", key});
    return ball;
}

// Turns a parked ball into a live shot aimed from the ball's own position. The object is handed
// back after the shot, since a ball still parented to the anchor would be carried along by the
// fighter.
void MoveKit::LaunchBall(BaseController& f, const BallDef& def, engine::Weak<SkillShoot>& slot, std::string_view key) {
    SkillShoot* ball = slot.Get();
    if (!ball) return;
    slot.Reset();  // launched once: a later event fires nothing
    GameObject& go = ball->gameObject();
    if (go.activeSelf()) {
        ball->speed = def.speed;
        ball->isPush = def.push;
        const float dmg = Damage(f, def.dmgIndex, def.factor);
        ball->Shoot((f.savePosTarget - go.transform().position()).Normalized(), dmg, Side(f).tag, true);
        ENGINE_TRACE("skill", {"fighter", static_cast<int>(f.characterName)}, {"side", f.SideName()},
                     {"kind", "projectile"}, {"key", key}, {"damage", dmg});
    }
    // An ended ball fires nothing; either way it leaves the anchor.
    ReturnToPools(go);
}

// Changes only the parent and keeps the world position, so a ball in flight does not jump. It
// stays active if it was.
void MoveKit::ReturnToPools(GameObject& go) {
    if (ObjectPooling* pools = ObjectPooling::THIS.Get()) go.transform().SetParent(&pools->transform(), true);
}

// Slots are emptied whether or not their object is fired, so a repeated event does nothing. Each
// shot aims from its own place, so the paths meet at the saved opponent position.
void MoveKit::FireParked(BaseController& f, const ParkDef& def, std::span<engine::Weak<GameObject>> parked) {
    for (auto& slot : parked) {
        GameObject* go = slot.Get();
        slot.Reset();
        if (!StillParked(go, def)) continue;
        FireOneParked(f, def, *go, go->transform().position(), f.savePosTarget);
    }
}

// Takes the direction from the anchor to aimAt, not from the object, which may still lie where the
// anchor was when it was parked.
bool MoveKit::FireParkedAt(BaseController& f, const ParkDef& def, engine::Weak<GameObject>& slot,
                           const engine::Transform& anchor, Vector3 aimAt) {
    GameObject* go = slot.Get();
    slot.Reset();
    if (!StillParked(go, def)) return false;
    FireOneParked(f, def, *go, anchor.position(), aimAt);
    return true;
}

// Switches off what was never fired. For an armed row the StillParked test spares an object that
// has since been fired with damage.
void MoveKit::DropParked(const ParkDef& def, std::span<engine::Weak<GameObject>> parked) {
    for (auto& slot : parked) {
        GameObject* go = slot.Get();
        slot.Reset();
        if (StillParked(go, def)) go->SetActive(false);
    }
}

// ---- Time ---------------------------------------------------------------------------------------------

namespace {
// A pause, a knock-out or a charge holds the time scale: a yielding ramp ends.
bool Overtaken(const RampDef& def) {
    return def.yields && (TimeScaleOwner::Holds(TimeScaleWriter::Pause) || TimeScaleOwner::Holds(TimeScaleWriter::KnockOut) ||
                          TimeScaleOwner::Holds(TimeScaleWriter::Charge));
}
}  // namespace

// Claims the time scale within the calling frame and leaves the rest to Climb or Ramp. The routine
// writes through `handle` when it ends, so the handle must live as long as the ramp does.
void MoveKit::HitStop(BaseController& f, const RampDef& def, engine::RoutineHandle* handle) {
    engine::RoutineHandle started;
    if (def.speed > 0) {
        // The first step at once, on this frame's time at the scale before.
        const float t = std::min(1.0f, engine::Time::deltaTime() * def.speed);
        // With speed 4 and a frame of 0.016 s the first scale is 0.064.
        if (!Overtaken(def)) TimeScaleOwner::Set(TimeScaleWriter::HitStop, t);
        started = f.StartCoroutine(Climb(t, def, handle));
    } else {
        if (!Overtaken(def)) TimeScaleOwner::Set(TimeScaleWriter::HitStop, def.from);
        started = f.StartCoroutine(Ramp(f, def, handle));
    }
    if (handle) *handle = started;
}

void MoveKit::StopHitStop(BaseController& f, engine::RoutineHandle& ramp) {
    if (!ramp) return;  // none running: another fighter's claim stays
    f.StopCoroutine(ramp);
    ramp = {};
    // A stopped routine does not reach its own Release, so the claim has to be given up here or
    // time would stay slowed.
    TimeScaleOwner::Release(TimeScaleWriter::HitStop);
}

// Steps grow with the scale, because they are made of scaled time: at scale 0.2 and speed 10, a
// real frame of 0.02 s counts as 0.004 s and adds 0.04.
engine::Routine MoveKit::Climb(float t, RampDef def, engine::RoutineHandle* handle) {
    // A pause wins over the claim, and its zero frame time holds the climb.
    while (t < 1 && !Overtaken(def)) {
        co_await engine::NextFrame();
        // Tested again because a pause, knock-out or charge may have claimed the time scale during
        // the wait.
        if (Overtaken(def)) break;
        t = std::min(1.0f, t + engine::Time::deltaTime() * def.speed);
        TimeScaleOwner::Set(TimeScaleWriter::HitStop, t);
    }
    if (handle) *handle = {};
    TimeScaleOwner::Release(TimeScaleWriter::HitStop);
}

// From 0.2 over 0.4 s, 0.1 real seconds give k 0.25 and a scale of 0.2 + 0.8 * 0.25 = 0.4. A
// duration of 0 skips the loop and releases the claim at once.
engine::Routine MoveKit::Ramp(BaseController&, RampDef def, engine::RoutineHandle* handle) {
    float t = 0;
    while (t < def.duration && !Overtaken(def)) {
        co_await engine::NextFrame();
        if (Overtaken(def)) break;
        t += engine::Time::unscaledDeltaTime();
        const float k = def.duration > 0 ? std::min(1.0f, t / def.duration) : 1.0f;
        TimeScaleOwner::Set(TimeScaleWriter::HitStop, def.from + (1 - def.from) * k);
    }
    if (handle) *handle = {};
    TimeScaleOwner::Release(TimeScaleWriter::HitStop);
}

// The slow motion has no timer: it lasts until EndSlowMotion is called, by the move or by
// ExitSafetyNet.
void MoveKit::BeginSlowMotion(BaseController& f, const SlowMotionDef& def) {
    TimeScaleOwner::Set(TimeScaleWriter::SlowMotion, def.scale);
    if (def.animatorUnscaled) f.SetAnimatorUnscaled(true);
    if (def.skeletonRealtime) f.SetSkeletonRealtime(true);
    if (def.cameraLate) FightLinks::CameraOnPhysicsStep(false);
    gSlowMotionOwner = &f;
}

void MoveKit::EndSlowMotion(BaseController& f) {
    // Calls from a fighter that is not the owner are ignored, so one fighter cannot end the
    // other's slow motion.
    if (gSlowMotionOwner.Get() != &f) return;
    gSlowMotionOwner.Reset();
    TimeScaleOwner::Release(TimeScaleWriter::SlowMotion);
    // The row is not kept, so animator, skeleton and camera are all put back whichever of them it
    // had changed.
    f.SetAnimatorUnscaled(false);
    f.SetSkeletonRealtime(false);
    FightLinks::CameraOnPhysicsStep(true);
}

bool MoveKit::InSlowMotion(const BaseController& f) { return gSlowMotionOwner.Get() == &f; }
