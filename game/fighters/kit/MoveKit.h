#pragma once
// The special-move runner both sides use: the shot, the charge cinematic with
// its real-time wait and overlay fade, the charge end, the releases (held or
// not), the teleport pair, strikes, dashes, blinks, jumps, volleys, parked
// projectiles, hit-stop ramps and slow motion, and the computer's exit that
// hands control back to the decision engine.
//
// Contract:
// - Every call takes the fighter it runs on; the opponent is its targetBase.
//   A fighter without an opponent (before the set-up) fires nothing.
// - A pool that hands out nothing skips the object part of a step (nothing
//   fired, no hold started) and keeps its bookkeeping; it never crashes.
// - Time-scale changes go through TimeScaleOwner under the kit's writers
//   (Charge, SlowMotion, HitStop); each end releases only its own claim, so a
//   pause opened during a charge keeps the game paused.
// - The overlay fade is tagged; a new fade kills the previous one.
// - Sequences run as routines of the fighter, ending with it.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/fight/fighter/FighterParam.h"
#include "game/fighters/kit/MoveDefs.h"

namespace engine {
class GameObject;
class Transform;
}

class BaseController;
class NPCController;
class SkillShoot;

// The rules of one side, chosen by the fighter's isPlayer.
struct SideRules {
    const std::string& tag;  // the side a skill object hits: "Enemy" or "Player"
    int burstMask;           // particle layers: "Enemy"+"Shoot" or "Player"+"Shoot"
    bool lockOverlay;        // whether the control-lock overlay may be shown
    bool hideEffectOnPoolMiss;  // a skipped release still hides the charge effect
};

class MoveKit {
public:
    static constexpr const char* OverlayTweenId = "CinematicOverlay";

    static SideRules Side(const BaseController& f);
    static FighterParam Parameter(MoveSlot slot) {
        return slot == MoveSlot::Ultimate ? FighterParam::Ultimate : FighterParam::AnotherSkill;
    }
    static engine::GameObject* ChargeEffectOf(BaseController& f, MoveSlot slot);
    // The charge effect a charge row shows (null: none).
    static engine::GameObject* ChargeEffectOf(BaseController& f, const ChargeDef& def);
    // Shows a move's charge effect mid-release (the clip's charge-effect events).
    static void ShowChargeEffect(BaseController& f, MoveSlot slot);
    // Switches the collider of a part found by name (colliderUltimate,
    // colliderSword); a part without one is left alone.
    static void EnableCollider(BaseController& f, std::string_view part, bool on);

    // The landing point of a rule for a fighter at `own` facing right or not.
    static engine::Vector3 LandingPoint(const LandingDef& rule, engine::Vector3 target, engine::Vector3 own,
                                        bool isRight);
    // The damage of an index and factor for this fighter.
    static float Damage(const BaseController& f, int dmgIndex, float factor);

    // ---- The shot and the special moves --------------------------------------
    // The shot from shootPoint at the opponent: "ShootKiBlast" or "ShootSkillShuriken".
    static void Shot(BaseController& f, std::string_view key);
    // The charge cinematic; starts the charge wait.
    static void Charge(BaseController& f, const ChargeDef& def);
    // The charge end: time back, camera back, opponent freed unless hit.
    static void EndCharge(BaseController& f, const ChargeDef& def);
    // The cinematic overlay fading in over `seconds` of real time with its
    // particles, then set back to clear white (a charge's, or one mid-move).
    static void FadeOverlay(BaseController& f, float seconds);
    // Time stopped under the charge's claim for a freeze inside a release:
    // camera late, skeleton and state machine on real time.
    static void FreezeTime(BaseController& f);
    // A release that gives time back itself: state machine scaled, camera on
    // physics steps, skeleton on scaled time, the charge's claim released.
    static void GiveTimeBack(BaseController& f);
    // A release; `fieldKey` is the pool key when the row names none, `aimFrom`
    // the start of an Aim::FromPoint aim and the origin of a Spot::Point. The
    // object fired, or null when the pool had none.
    static engine::GameObject* Release(BaseController& f, const ReleaseDef& def, std::string_view fieldKey = {},
                                       engine::Vector3 aimFrom = {});
    // Fires an object the fighter carries (not pooled) where it stands, aimed
    // from there at the opponent, by the row's kind, damage and side; `key`
    // names it in the trace.
    static void FireInPlace(BaseController& f, engine::GameObject& go, const ReleaseDef& def, std::string_view key);
    // Fires the first `count` objects the fighter carries under a part (the
    // skillParticle2 bursts) where they stand, a missing one skipped; after
    // `offAfter` scaled seconds they and the move's charge effect go off.
    // How many were fired.
    static int FireCarried(BaseController& f, std::string_view part, int count, const ReleaseDef& def, float offAfter);
    // A second charge inside a move (before its closing beam): the sound, the
    // invulnerability ended, the opponent frozen, the other skill's charge
    // effect shown and the fighter's cinematic cleared when it has targets.
    static void MidMoveCharge(BaseController& f, const SoundDef& sound);
    // The computer's exit of a move (after the base exit the class runs):
    // integer 0 (unless resetInteger is false), state None, request flag
    // cleared; plus the safety net.
    static void NpcExit(NPCController& f, MoveSlot slot, bool resetInteger = true);
    // The exit safety net of both sides: invulnerability cleared, a slow
    // motion of this fighter ended, and (the computer's) the opponent freed
    // unless it is being hit.
    static void ExitSafetyNet(BaseController& f, bool freeOpponent);

    // ---- Teleports, strikes, dashes --------------------------------------------
    static void StartTele(BaseController& f, const TeleportDef& def);
    static void StopTele(BaseController& f, const TeleportDef& def);
    // `effectKey` replaces the row's effect when set (a template field's key).
    static void Strike(BaseController& f, const StrikeDef& def, std::string_view effectKey = {});
    // A pooled effect shown where the move's charge effect stands, in its
    // place (the charge effect off), as the live skill object; null when the
    // pool had none (the charge effect stays).
    static engine::GameObject* ReplaceChargeEffect(BaseController& f, MoveSlot slot, std::string_view key);
    // Stands the opponent still for a release: its move locked (until its own
    // hooks clear it) and its body stopped.
    static void HoldTarget(BaseController& f);
    // Frees the opponent's move locked by a release that missed: unless it is
    // being hit (its reaction takes the lock over), in a move of its own or dead.
    static void UnlockTarget(BaseController& f);
    static void Dash(BaseController& f, const DashDef& def);
    // The child anchors of an anchor-group part (pointSkill2, pointSkill3,
    // trnBalls) in order, null past its last; how many were found.
    static int Anchors(BaseController& f, std::string_view part, std::span<engine::Transform*> out);
    template <size_t N>
    static std::array<engine::Transform*, N> Anchors(BaseController& f, std::string_view part) {
        std::array<engine::Transform*, N> out{};
        Anchors(f, part, out);
        return out;
    }
    static void Blink(BaseController& f, const BlinkDef& def);
    static void Jump(BaseController& f, const JumpDef& def);
    // `fieldKey` as for Release.
    static void Volley(BaseController& f, const VolleyDef& def, std::string_view fieldKey = {});
    // Parks one projectile of the row on each anchor (still, unfired); the
    // parked objects go to `parked` (as many as anchors).
    static int Park(BaseController& f, const ParkDef& def, std::span<engine::GameObject* const> anchors,
                    std::span<engine::Weak<engine::GameObject>> parked);
    // The same on anchors as Anchors finds them (a null one parks nothing).
    static int Park(BaseController& f, const ParkDef& def, std::span<engine::Transform* const> anchors,
                    std::span<engine::Weak<engine::GameObject>> parked);
    // Parks a ball of `key` on an anchor (its child, still, no damage) unless
    // the anchor holds a live one; an ended ball there goes back to the pools
    // first. `slot` keeps the anchor's ball; the ball, or null (pool empty,
    // or it handed out a ball still parked on another anchor, which stays).
    static SkillShoot* ParkBall(BaseController& f, std::string_view key, engine::Transform& anchor,
                                engine::Weak<SkillShoot>& slot);
    // Launches the slot's ball from where it stands at the opponent, hands it
    // back to the pools and empties the slot; a ball that ended while parked
    // fires nothing.
    static void LaunchBall(BaseController& f, const BallDef& def, engine::Weak<SkillShoot>& slot,
                           std::string_view key);
    // A pooled object made a child of something else goes back under the pools.
    static void ReturnToPools(engine::GameObject& go);
    // Fires what was parked at the opponent, each aimed from where it stands.
    static void FireParked(BaseController& f, const ParkDef& def, std::span<engine::Weak<engine::GameObject>> parked);
    // Fires one parked projectile, aimed from its anchor at `aimAt`, and
    // clears its slot. False (nothing fired) when the slot holds nothing
    // still parked: switched off, or re-armed by another user of its pool.
    static bool FireParkedAt(BaseController& f, const ParkDef& def, engine::Weak<engine::GameObject>& slot,
                             const engine::Transform& anchor, engine::Vector3 aimAt);
    // Switches off what is still parked (a move cut short); the slots are cleared.
    static void DropParked(const ParkDef& def, std::span<engine::Weak<engine::GameObject>> parked);

    // ---- Time ---------------------------------------------------------------------
    // The ramp runs as a routine of the fighter; `handle`, when given, holds
    // it while it runs (null once it has ended by itself).
    static void HitStop(BaseController& f, const RampDef& def, engine::RoutineHandle* handle = nullptr);
    // Stops a running ramp and drops its claim (scale 1 unless another writer
    // holds one); a null handle does nothing.
    static void StopHitStop(BaseController& f, engine::RoutineHandle& ramp);
    static void BeginSlowMotion(BaseController& f, const SlowMotionDef& def);
    static void EndSlowMotion(BaseController& f);
    static bool InSlowMotion(const BaseController& f);

    // The sound of a row on its way (a null clip or None plays nothing).
    static void Play(BaseController& f, const SoundDef& sound);
    // Places a pooled effect at a point and shows it; false when the pool had none.
    static bool ShowEffect(std::string_view key, engine::Vector3 at);
    // Hides the control-lock overlay when this fighter's charge showed it
    // last and the fight is not over (a knock-out keeps its own overlay).
    static void HideOverlay(BaseController& f);

private:
    static engine::Routine ChargeWait(BaseController& f, ChargeDef def);
    static engine::Routine Hold(BaseController& f, float seconds, bool endsInvulnerability);
    static engine::Routine Teleport(BaseController& f, TeleportDef def);
    static engine::Routine VolleyRun(BaseController& f, VolleyDef def, std::string key);
    static engine::Routine Ramp(BaseController& f, RampDef def, engine::RoutineHandle* handle);
    static engine::Routine Climb(float t, RampDef def, engine::RoutineHandle* handle);
    static engine::Routine CarriedOff(BaseController& f, std::string part, MoveSlot slot, float seconds);
};
