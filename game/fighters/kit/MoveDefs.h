#pragma once
// Definition structs of the special-move kit, one per mechanism, in the style
// of a body definition: every member has the template member's value, so a
// fighter's row names only what differs (designated initialisers):
//
//     constexpr ChargeDef kUltimate{.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true};
//     constexpr ReleaseDef kOther{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Projectile,
//                                 .key = "GokiAnotherSkill", .dmgIndex = 7};
//
// MoveKit runs them on either side; the side decides the tag, the shot's
// name, the burst's layers and whether the control-lock overlay is used.
#include "engine/core/Math.h"

// Which special move: its animator integer ("Ultimate" / "AnotherSkill"),
// its charge effect (parTuluc / parTuLucAnotherSkill) and its computer flag.
enum class MoveSlot { Ultimate, OtherSkill };

// Where a sound goes: nowhere, the sound manager's shared channels, or the
// fighter's own source (which cuts what that source plays).
enum class SoundWay { None, Manager, Own };

struct SoundDef {
    const char* clip = nullptr;  // a SoundManager clip field
    SoundWay way = SoundWay::None;
};

// Which charge effect a charge shows (its move's, none, or the ultimate's
// whatever the move), and how it is turned: its first child to the facing,
// or the effect itself toward the opponent.
enum class ChargeEffect { Own, None, Ultimate };
// What the charge end does with the opponent it froze: frees it unless it is
// being hit, frees it always, or leaves it frozen.
enum class FreeAtEnd { UnlessHit, Always, Never };
enum class EffectTurn { None, Facing, TowardTarget };

struct ChargeDef {
    MoveSlot slot = MoveSlot::Ultimate;
    int ease = 2;  // the camera's ease by number: 0 in-out, 1 out, 2 in, 3 linear
    float easeIn = 0.5f;
    float hold = 0.5f;
    float zoom = 2.5f;
    float wait = 1;           // real seconds until the integer is 2
    float fade = 1;           // real seconds of the overlay fade; negative: the wait
    bool kame = false;        // kameSound on the own source after the base hook
    bool freezeTime = true;   // time scale 0, animator unscaled, camera late
    bool freezeSelf = true;   // own isFreezeeControll
    bool lockSelf = true;     // own isLockMove
    bool freezeTarget = true; // the opponent frozen, freed at the end unless hit
    ChargeEffect effect = ChargeEffect::Own;
    EffectTurn turn = EffectTurn::None;
    bool lockOverlay = false;  // the control-lock overlay (player side only)
    FreeAtEnd freeAtEnd = FreeAtEnd::UnlessHit;
    bool effectOffAtEnd = false;  // the charge end switches the shown charge effect off
    bool baseHook = true;  // the base charge hook (power-up sound) runs first
};

enum class ReleaseKind {
    Projectile,  // SkillShoot along the aim
    Stationary,  // SkillShoot with a zero direction
    Beam,        // SkillKame
    Burst,       // SkillParticle (or a subtype)
    Bullet,      // AnotherBulletTaruno
    OneHitBeam,  // UlitmateAndread21
};

// Where a released object is placed, and where its aim starts. Point: a
// point the class passes (the Release call's aimFrom).
enum class Spot { UltimatePoint, OtherPoint, Own, Target, ShootPoint, Point };
// FromPoint: from a point the class stored (the Release call's aimFrom);
// Fixed: the row's direction as it stands (its length scales the speed).
enum class Aim { FromOwn, FromOrigin, FromShootPoint, FromPoint, None, Fixed };
// When the move's charge effect goes off: after placing, before, or never.
enum class EffectOff { After, Before, Keep };
// A projectile's closing push: as its template has it, or set by the row.
enum class PushFlag { Template, Off, On };

struct ReleaseDef {
    MoveSlot slot = MoveSlot::Ultimate;  // whose charge effect is switched off
    ReleaseKind kind = ReleaseKind::Projectile;
    const char* key = nullptr;  // a fixed pool key; null: the key of a template field
    Spot origin = Spot::UltimatePoint;
    Aim aim = Aim::FromOrigin;
    int dmgIndex = 6;
    float factor = 1;
    bool record = false;  // recorded as the live skill object (objSkillKame)
    float hold = 0;       // seconds of scaled time the state machine stays off (held release)
    bool recordHeld = true;  // a held release is recorded too, unless false
    bool holdPauses = true;  // the hold switches the state machine off (false: it keeps running)
    EffectOff effectOff = EffectOff::After;
    bool rotate = true;   // projectiles: velocity and facing from the aim
    engine::Vector3 offset{};     // added to the origin
    engine::Vector3 direction{};  // the aim of Aim::Fixed
    bool holdEndsInvulnerability = false;  // the end of the hold clears canNotTakeDmg
    PushFlag push = PushFlag::Template;  // projectiles: isPush set before the fire
};

// Landing rules of a teleport, a blink or a dash's end point; T is the
// opponent's saved position, P the fighter's own.
enum class Landing {
    NearSide,  // T + d * n(P - T)
    FarSide,   // T + d * n(T - P) + (0, h)
    Facing,    // T + (-d, 0) while isRight, else T + (d, 0)
    Offset,    // T + (d, h)
    Above,     // T + (r, h), r uniformly random in [-d, d]
};

struct LandingDef {
    Landing rule = Landing::NearSide;
    float d = 2;
    float h = 0;
};

// The event that ends a teleport's or dash's invulnerability.
enum class Vulnerable { StopTele, Strike, Event, Exit };

struct TeleportDef {
    SoundDef sound{"teleport", SoundWay::Manager};
    SoundDef returnSound{"teleport", SoundWay::Manager};
    bool freezeTarget = true;
    bool realtimeWait = true;
    float wait = 0.2f;
    LandingDef landing{};
    bool stopAtLanding = false;  // ZeroVelocity on the opponent at landing
    Vulnerable vulnerableAt = Vulnerable::StopTele;
};

struct StrikeDef {
    SoundDef sound{};
    const char* shake = nullptr;
    const char* effect = "HitAtkFx";  // placed at the opponent (null: none)
    bool effectTurned = false;        // turned toward the opponent
    bool effectAfterHit = false;
    int dmgIndex = 7;
    float factor = 1;
    // The GetHit flags in their order.
    bool knockBack = false;
    bool push = false;
    bool lock = false;
    bool ignoreDef = false;
    float lockTime = 0;
    bool combo = true;
    bool endsInvulnerability = false;
    bool comboDamage = false;  // the combo hit's damage (CaculatorDmgAtk) instead of the index's
};

// What a dash does to the opponent's motion.
enum class TargetStop { None, TargetVelocity, Smoothing };

struct DashDef {
    LandingDef end{.rule = Landing::FarSide, .d = 10};
    float duration = 0.677f;  // scaled seconds of the tweened move
    bool invulnerable = true;
    SoundDef sound{"teleport", SoundWay::Manager};
    TargetStop stop = TargetStop::TargetVelocity;
    bool enableCollider = true;  // the template's colliderUltimate
    MoveSlot slot = MoveSlot::Ultimate;
    bool fireChargeEffect = true;  // the charge effect fired in place as a projectile
    int dmgIndex = 6;
    float factor = 1;
    bool endsMove = false;  // the slot's integer set to 2 when the move completes
};

// An instant relocation with a flash where it leaves and (unless
// effectAtLanding is false) where it lands; a null effect flashes nothing.
struct BlinkDef {
    LandingDef landing{};
    SoundDef sound{"teleport", SoundWay::Manager};
    const char* effect = "BlinkEffect";
    bool effectAtLanding = true;
};

// A straight rise (or fall) of the fighter over a time, by tween.
struct JumpDef {
    float height = 3;
    float duration = 0.3f;
};

// Several releases of one kind, one every `interval` scaled seconds, the
// first after `delay` scaled seconds.
struct VolleyDef {
    ReleaseDef shot{};
    int count = 3;
    float interval = 0.15f;
    float delay = 0;
};

// Projectiles parked on the template's anchors (pointSkill2, pointSkill3...)
// at one moment and all fired at the opponent at another.
// A parked projectile may be armed in place (Shoot with a zero aim and no
// damage, under `armTag` or the side's opponent tag) and have its collider
// off until it is fired. (Balls parked as children of their anchors:
// MoveKit::ParkBall.)
struct ParkDef {
    const char* key = nullptr;
    int dmgIndex = 6;
    float factor = 1;
    bool arm = false;
    const char* armTag = nullptr;
    bool colliderOff = false;
};

// A projectile parked on an anchor as its child during a charge (still, with
// no damage) and launched from there by an event, then handed back to the
// pools so that it flies free of the fighter.
struct BallDef {
    float speed = 25;  // the launch speed
    int dmgIndex = 6;
    float factor = 1;
    bool push = false;  // the launched ball ends its hits with a push
};

// A time scale that starts at `from` and climbs linearly back to 1 over
// `duration` real seconds (hit-stop, the knock-out's ramp). With a `speed`
// it climbs instead from 0 by each frame's scaled time x speed, the first
// step at once, and never above 1. A ramp that `yields` ends (dropping its
// claim) as soon as a pause, a knock-out or a charge holds the time scale.
struct RampDef {
    float from = 0;
    float duration = 0.3f;
    float speed = 0;
    bool yields = false;
};

// A slow motion held until it is ended (or the fighter is hit): the scale,
// and whether the fighter's own animator and skeleton keep real time.
struct SlowMotionDef {
    float scale = 0.5f;
    bool animatorUnscaled = true;
    bool skeletonRealtime = true;
    bool cameraLate = true;
};

// A computer twin's row whose sounds play on the fighter's own source where
// its player fighter's play through the sound manager.
constexpr TeleportDef OnOwnSource(TeleportDef t) {
    t.sound.way = SoundWay::Own;
    t.returnSound.way = SoundWay::Own;
    return t;
}
constexpr StrikeDef OnOwnSource(StrikeDef s) {
    s.sound.way = SoundWay::Own;
    return s;
}
