/*
 * Runs one fighter: set-up, steering, hit reactions, move hooks, knock-out and transformation.
 * Update stores the target's position in savePosTarget, then takes the dead step or the live one.
 * GetHit and the Enter and Exit hooks act on that step through shared flags (isFreezeeControll,
 * isLockMove, isUsingSkill, the knock flags) and through animator parameters that serve as stage
 * numbers. An Exit hook undoes what its Enter hook locked, so the two belong together. Slow motion
 * and freezes are claims on TimeScaleOwner that have to be released, also when the fighter is
 * destroyed midway.
 */
#include "game/fight/fighter/BaseController.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Prefs.h"
#include "game/fight/fighter/FightLinks.h"
#include "game/fight/manager/GameManager.h"
#include "game/core/ManagerFightMode.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"
#include "game/fight/manager/TimeScaleOwner.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kRad2Deg = 57.29578f;
// Length of a dash before its end is clamped to the arena; the distance to the target does not
// shorten it.
constexpr float kDashLength = 7.5f;
constexpr float kDashTime = 0.2f;
// The knock-out ramp counts up from this time scale to just past 1.
constexpr float kKoRampStart = 0.2f;
constexpr float kTransformPushRange = 5.5f;
// Real seconds for which the transformation holds the time scale at 0. IeTranformEffect waits out
// the rest of its time afterwards: 2.5 - 2.3 = 0.2 s.
constexpr float kTransformFreeze = 2.3f;
}  // namespace

// Private, used only in this file: defined before its first use so it inlines.
inline const BaseController::ParamIdTable& BaseController::ParamIds() const {
    // Parameter ids belong to one controller, so the table is filled again when the animator
    // carries another. The animator must not be null here; callers test it first.
    if (paramIdsOf_ != animator->controller()) FindParamIds();
    return paramIds_;
}

BaseController::BaseController() = default;
BaseController::~BaseController() = default;

// ---- Creation ------------------------------------------------------------------

void BaseController::Awake() {
    // Binding comes first so that OnAwake finds the components and data records already in place.
    BindAtCreation();
    OnAwake();
}

void BaseController::BindAtCreation() {
    isWinGame = false;
    isCompleteTutorial = engine::Prefs::HasKey("Tutorial");
    capsultCollider = GetComponent<engine::CapsuleCollider2D>();
    audioSource = FightLinks::FindAudioSource(gameObject());
    cacheRotateStart = transform().eulerAngles();

    if (const CharacterGeneralData* general = FightLinks::GeneralData()) generalData = *general;
    else engine::Log::Error("fighter {}: no fighter data asset is loaded", gameObject().name());
    if (generalData.listDmgVariable.size() < static_cast<size_t>(CharacterGeneralData::DamageIndexCount))
        engine::Log::Error("fighter {}: the shared tuning has {} damage factors, {} needed (missing ones deal 0)",
                           gameObject().name(), generalData.listDmgVariable.size(),
                           CharacterGeneralData::DamageIndexCount);
    // The record is copied into the fighter, so the transformation can later put another one in
    // its place without touching the shared data. hasPrivateData tells whether a record was found.
    if (const CharacterPrivateData* record = FightLinks::PrivateData(static_cast<int>(characterName))) {
        privateData = *record;
        hasPrivateData = true;
    } else {
        hasPrivateData = false;
        // A story creep's record comes from the story data in the computer's set-up.
        if (!IsCreepId(static_cast<int>(characterName)))
            engine::Log::Error("fighter {}: no record for fighter id {}", gameObject().name(),
                               static_cast<int>(characterName));
    }

    rb = GetComponent<engine::Rigidbody2D>();
    FightLinks::FindGhost(gameObject(), skeletonGhost);
    animator = FightLinks::FindAnimator(gameObject());
    // A skeleton that is already set is kept; the search only fills a gap.
    if (!skeletonAnim) FightLinks::FindSkeleton(gameObject(), skeletonAnim);
    // Each state behaviour keeps the entry it started last: one per state.
    if (engine::SkeletonAnimation* s = skeletonAnim.Get(); s && animator && animator->controller())
        s->ReserveEntries(animator->controller()->states.size() + 4);

    if (GameObject* cinematic = GameObject::Find("CinematicCamera")) {
        FightLinks::FindImage(*cinematic, renderCinematicCamera);
        FightLinks::FindParticleInChildren(*cinematic, parCinematicCamera);
        if (!renderCinematicCamera) engine::Log::Error("\"CinematicCamera\" has no image");
        if (!parCinematicCamera) engine::Log::Error("\"CinematicCamera\" has no particle effect");
    } else {
        engine::Log::Error("fighter {}: the scene has no object named \"CinematicCamera\"", gameObject().name());
    }
    if (engine::Transform* first = transform().GetChild(0)) FightLinks::FindRenderer(first->gameObject(), meshRenderPlayer);
    // The fighter's own camera cinematic.
    FightLinks::FindCameraCinematic(gameObject(), cameraCinematic);
    if (!rb) engine::Log::Error("fighter {}: no rigid body", gameObject().name());
    if (!animator) engine::Log::Error("fighter {}: no animator", gameObject().name());
}

void BaseController::OnDestroy() {
    RemoveOwnFollowTarget();
    // A sequence cut short by the object's end gives its time scale back.
    if (koRamp_) TimeScaleOwner::Release(TimeScaleWriter::KnockOut);
    // Both marks are cleared when their sequence ends normally, so only a claim that may still be
    // held is released here. Without this a fighter destroyed in mid-sequence would leave the game
    // slowed or stopped.
    if (holdsTransformScale_) TimeScaleOwner::Release(TimeScaleWriter::Transformation);
}

// ---- Targeting -----------------------------------------------------------------

void BaseController::ChangeTarget(GameObject* target, bool isShowArrow) {
    // Keeps the object and its fighter component together, since movement follows the first and
    // hits use the second. A null target clears both. Passing false for isShowArrow leaves the
    // arrow as it is; it does not hide it.
    targetTranform = target;
    targetBase = target ? target->GetComponent<BaseController>() : nullptr;
    if (isShowArrow && arrow) arrow->SetActive(true);
}

// Freezes the fighter before the target is set and leaves the release to WaitStartGame: at once
// for the player, after 0.3 s for the computer's fighter.
void BaseController::SetTargetTranform(GameObject* target, bool isShowArrow) {
    isFreezeeControll = true;
    ChangeTarget(target, isShowArrow);
    StartCoroutine(WaitStartGame());
}

engine::Routine BaseController::WaitStartGame() {
    if (isPlayer) {
        isFreezeeControll = false;
        co_return;
    }
    co_await engine::WaitSeconds(0.3f);
    // A hit reaction that froze the fighter meanwhile frees it itself.
    if (!isHitting) isFreezeeControll = false;
}

// ---- Helpers -------------------------------------------------------------------

void BaseController::PlaySound(const engine::AudioClip* audio, bool isLoop) {
    FightLinks::PlayOnSource(audioSource, audio, static_cast<float>(engine::Prefs::GetInt("enableSound", 1)), isLoop);
}

void BaseController::ReleaseControls() {
    // A winner stays frozen from the opponent's lethal hit on.
    if (!isWinGame) isFreezeeControll = false;
}

// Clears only the smoothing memory and the wanted velocity; the rigid body keeps the speed it has.
void BaseController::ZeroVelocity() {
    m_Velocity = Vector3{};
    targetVelocity = Vector3{};
}

// Every frame of each fighter, mostly a held one's (0, 0, forward): the
// values MoveAnim wrote last are still the animator's while no value of it
// changed since, and writing equal values again changes nothing. Inline in
// the frame's step: most frames end here.
inline bool BaseController::MoveAnimHolds(float h, float v, bool isForward) const {
    // A missing animator counts as holding, which spares callers a null test before WriteMoveAnim.
    const MoveAnimWrite& last = moveAnimWrite_;
    // All five compared at once (bitwise): one branch instead of five.
    return !animator || ((animator == last.animator) & (animator->valuesVersion() == last.version) & (h == last.h) &
                         (v == last.v) & (isForward == last.forward));
}

void BaseController::MoveAnim(float h, float v, bool isForward) {
    if (MoveAnimHolds(h, v, isForward)) return;
    WriteMoveAnim(h, v, isForward);
}

void BaseController::WriteMoveAnim(float h, float v, bool isForward) {
    MoveAnimWrite& last = moveAnimWrite_;
    // One controller test for the three ids, then the animator's inline id calls.
    const auto& ids = ParamIds();
    // The animator gets sizes only, and isForward carries the direction. Steering left (h = -1)
    // while facing left gives Horizontal 1 with MoveForward true. The signed values are what gets
    // remembered for the next comparison.
    animator->SetFloat(ids[static_cast<size_t>(FighterParam::Horizontal)], std::fabs(h));
    animator->SetFloat(ids[static_cast<size_t>(FighterParam::Verticle)], std::fabs(v));
    animator->SetBool(ids[static_cast<size_t>(FighterParam::MoveForward)], isForward);
    // The version is taken after the three writes; taken before them, these writes themselves
    // would look like a change from elsewhere and force a rewrite next frame.
    last = {animator, animator->valuesVersion(), h, v, isForward};
}

// Fills the table in the order of kFighterParamNames, which therefore has to match the order of
// the FighterParam values used as indexes.
void BaseController::FindParamIds() const {
    paramIdsOf_ = animator->controller();
    for (size_t i = 0; i < paramIds_.size(); ++i) paramIds_[i] = animator->ParameterId(kFighterParamNames[i]);
}

// Without an animator the setters do nothing and the getters answer 0 or false, by name as well as
// by FighterParam.
void BaseController::SetInt(const std::string& name, int value) {
    if (animator) animator->SetInteger(name, value);
}
int BaseController::GetInt(const std::string& name) const { return animator ? animator->GetInteger(name) : 0; }
void BaseController::SetBool(const std::string& name, bool value) {
    if (animator) animator->SetBool(name, value);
}
bool BaseController::GetBool(const std::string& name) const { return animator && animator->GetBool(name); }
void BaseController::SetFloat(const std::string& name, float value) {
    if (animator) animator->SetFloat(name, value);
}
void BaseController::SetInt(FighterParam p, int value) {
    if (animator) animator->SetInteger(ParamId(p), value);
}
int BaseController::GetInt(FighterParam p) const { return animator ? animator->GetInteger(ParamId(p)) : 0; }
void BaseController::SetBool(FighterParam p, bool value) {
    if (animator) animator->SetBool(ParamId(p), value);
}
bool BaseController::GetBool(FighterParam p) const { return animator && animator->GetBool(ParamId(p)); }
void BaseController::SetFloat(FighterParam p, float value) {
    if (animator) animator->SetFloat(ParamId(p), value);
}

Vector2 BaseController::BodyVelocity() const { return rb ? rb->velocity() : Vector2{}; }
void BaseController::SetBodyVelocity(Vector2 v) {
    if (rb) rb->SetVelocity(v);
}

std::shared_ptr<engine::TrackEntry> BaseController::PlayClip(const std::string& animationClip, bool loop) {
    return FightLinks::PlaySkeleton(skeletonAnim.Get(), animationClip, loop);
}
void BaseController::SetSkeletonRealtime(bool on) { FightLinks::SetSkeletonRealtime(skeletonAnim.Get(), on); }
void BaseController::SetAnimatorUnscaled(bool on) { FightLinks::SetAnimatorUnscaled(animator, on); }
void BaseController::SetAnimatorEnabled(bool on) { FightLinks::SetAnimatorEnabled(animator, on); }
void BaseController::SetGhost(bool on) { FightLinks::SetGhost(skeletonGhost.Get(), on); }

void BaseController::TraceHealth(float change, const char* why) const {
    ENGINE_TRACE("health", {"fighter", static_cast<int>(characterName)}, {"side", SideName()},
                 {"health", currentHealth}, {"change", change}, {"why", why});
}

void BaseController::TraceMana(const char* why) const {
    ENGINE_TRACE("mana", {"fighter", static_cast<int>(characterName)}, {"side", SideName()}, {"mana", currentMana},
                 {"why", why});
}

// Moves current toward target like a critically damped spring, in roughly smoothTime. velocity is
// the spring's memory, so the caller passes the same variable each frame. With current 10, target
// 0, velocity 0, smoothTime 0.2 and deltaTime 0.02: omega is 10, x is 0.2, e about 0.819, and the
// result is (10 + 2) * 0.819, about 9.83.
Vector3 BaseController::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                                   float deltaTime) {
    // The floor keeps omega finite when smoothTime is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * e;
    Vector3 output = target + (change + temp) * e;
    Vector3 toTarget = target - current;
    Vector3 past = output - target;
    // A positive dot product means the step went beyond the target. It then ends exactly there
    // with the memory cleared, so it does not swing back.
    if (toTarget.x * past.x + toTarget.y * past.y + toTarget.z * past.z > 0) {
        output = target;
        velocity = Vector3{};
    }
    return output;
}

const Quaternion& BaseController::UprightRotation(bool left) {
    const Vector3& euler = left ? rotationLeft : rotationRight;
    // One slot per side. The reference returned points into it, so its value changes if that
    // side's angles are changed and asked for again.
    Upright& u = upright_[left ? 0 : 1];
    if (!u.made || std::memcmp(&u.euler, &euler, sizeof euler) != 0) {  // bit for bit: -0 is not 0 here
        u.euler = euler;
        u.rotation = Quaternion::Euler(euler);
        u.made = true;
    }
    return u.rotation;
}

Quaternion BaseController::Nlerp(Quaternion a, Quaternion b, float t) {
    // Callers pass elapsed time times speed, which grows without limit; from 1 on the result is
    // simply b.
    t = engine::Mathf::Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation. Flipping b when the dot product is
    // negative makes the turn take the shorter way.
    float s = dot < 0 ? -1.0f : 1.0f;
    Quaternion q{a.x + (b.x * s - a.x) * t, a.y + (b.y * s - a.y) * t, a.z + (b.z * s - a.z) * t,
                 a.w + (b.w * s - a.w) * t};
    float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // A blend of almost no length cannot be normalised, so the goal itself is returned.
    if (m < 1e-8f) return b;
    return Quaternion{q.x / m, q.y / m, q.z / m, q.w / m};
}

// ---- The work of each frame ------------------------------------------------------

void BaseController::Update() {
    // When the target is gone the last known position stays, so facing, knock directions and
    // dashes still have a point to refer to.
    if (const GameObject* target = targetTranform.Get()) savePosTarget = target->transform().position();
    if (isDead) {
        UpdateDead();
        return;
    }
    // The casts are unchecked: stepKind_ must name the object's real class. Other kinds go through
    // the ordinary call.
    if (stepKind_ == StepKind::Player) static_cast<PlayerController*>(this)->OnUpdate();
    else if (stepKind_ == StepKind::Npc) static_cast<NPCController*>(this)->OnUpdate();
    else OnUpdate();
}

// One frame of a living fighter. The bounds work on local copies of x and y, written back once,
// and the freeze flag is read once, so the whole step goes by the same answer. The order matters:
// bounds trim the steering before it becomes a direction, and knock decay runs before the hold
// test that would otherwise zero the velocity.
void BaseController::OnUpdate() {
    engine::Transform& tr = transform();
    const CharacterGeneralData& g = generalData;
    Vector3 pos = tr.position();
    float x = pos.x;
    float y = pos.y;
    const bool frozen = isFreezeeControll;

    // 1-4. Bounds. A frozen fighter bounces off a bound: only a velocity
    // pointing out of the arena is reflected, so it never jitters there.
    if (y >= g.topBound) {
        if (verticle > 0) verticle = 0;
        if (frozen) {
            // Only the upward part turns round: a velocity of (3, 4) becomes (3, -4).
            Vector2 v = BodyVelocity();
            if (v.y > 0) SetBodyVelocity({v.x, -v.y});
        }
        // The top bound holds frozen and free fighters alike, but a running skill may carry the
        // fighter above it.
        if (!isUsingSkill) y = g.topBound;
    }
    bool grounded = false;
    if (y <= g.bottomBound) {
        if (verticle < 0) verticle = 0;
        // The floor stops a frozen fighter instead of reflecting it: height is set to the bound
        // and vertical speed to 0, while sideways speed stays.
        if (frozen) {
            y = g.bottomBound;
            SetBodyVelocity({BodyVelocity().x, 0});
            targetVelocity = Vector3{};
        }
        grounded = true;
    } else if (y >= g.bottomBound + 0.2f && FightLinks::ParticleIsPlaying(particleLandingGround.Get())) {
        // Dust is stopped only from 0.2 above the floor, so a tiny lift does not switch it off and
        // on.
        FightLinks::ParticleStop(particleLandingGround.Get());
    }
    if (x >= g.rightBound) {
        // A free fighter just loses its outward steering here. Only a frozen one is also set back
        // onto the bound and has its outward speed reversed, (6, 2) becoming (-6, 2).
        if (horizontal > 0) horizontal = 0;
        if (frozen) {
            x = g.rightBound;
            Vector2 v = BodyVelocity();
            if (v.x > 0) SetBodyVelocity({-v.x, v.y});
        }
    }
    if (x <= g.leftBound) {
        if (horizontal < 0) horizontal = 0;
        if (frozen) {
            x = g.leftBound;
            Vector2 v = BodyVelocity();
            if (v.x < 0) SetBodyVelocity({-v.x, v.y});
        }
    }
    // 5. Landing dust.
    if (grounded) {
        engine::ParticleSystem* dust = particleLandingGround.Get();
        // On the floor the dust follows the steering, not the speed: a fighter that slides without
        // steering raises none.
        if (horizontal != 0) {
            if (!FightLinks::ParticleIsPlaying(dust)) FightLinks::ParticlePlay(dust);
        } else if (FightLinks::ParticleIsPlaying(dust)) {
            FightLinks::ParticleStop(dust);
        }
    }
    // 6-7.
    tr.SetPosition({x, y, 0});
    // Built after the bounds, so steering they have taken away no longer counts.
    direction = Vector3{horizontal, verticle, 0};

    // 8. A knocked fighter's flight decays.
    // Bitwise on the flags: one branch each, not one per flag (they flip with every hit).
    const bool knocked = isKnockPush | isKnockBack;
    if (frozen & knocked) {
        // Half the lock time serves as smoothing time, so a longer lock also means a longer
        // flight: a lock of 0.8 s decays with 0.4 s. timeFreezeeMove was set by the reaction that
        // started the knock.
        Vector3 v = SmoothDamp(Vector3(BodyVelocity()), Vector3{}, m_Velocity, timeFreezeeMove * 0.5f, Time::deltaTime());
        SetBodyVelocity({v.x, v.y});
    }

    // 9. Facing, from the facing at the start of the step.
    bool forward;
    if (isRight) {
        // Standing exactly at the target's x counts as facing right, which keeps the facing from
        // flipping back and forth there.
        if (x > savePosTarget.x) {
            isRight = false;
            tr.SetLocalScale(localScaleLeft);
            Vector3 e = tr.eulerAngles();
            // The angle is mirrored along with the scale so that the turned body keeps its tilt as
            // seen from the new side: 30 degrees becomes 150.
            tr.SetEulerAngles({e.x, e.y, 180.0f - e.z});
        }
        forward = horizontal >= 0;
    } else {
        if (x <= savePosTarget.x) {
            isRight = true;
            tr.SetLocalScale(localScaleRight);
            Vector3 e = tr.eulerAngles();
            tr.SetEulerAngles({e.x, e.y, 180.0f - e.z});
        }
        forward = horizontal <= 0;
    }

    // 10-11. Held still, or steering.
    if (frozen | isLockMove) {
        // A knocked fighter keeps the velocity that step 8 has just given it; zeroing it here
        // would stop the flight at once. Its movement values in the animator are left alone too.
        if (!knocked) {
            SetBodyVelocity({0, 0});
            if (!MoveAnimHolds(0, 0, true)) WriteMoveAnim(0, 0, true);
        }
    } else {
        targetVelocity = direction * g.speedMove * Time::fixedDeltaTime();
        Vector3 v = SmoothDamp(Vector3(BodyVelocity()), targetVelocity, m_Velocity, m_MovementSmoothing, Time::deltaTime());
        SetBodyVelocity({v.x, v.y});
        if (!MoveAnimHolds(horizontal, verticle, forward)) WriteMoveAnim(horizontal, verticle, forward);
    }

    // 12. Body turn.
    if (!frozen) {
        const float clock = Time::time();  // read here: most frames of a fight have a frozen fighter
        if (y < g.bottomBound + 0.5f) {
            // Idle needs the floor itself and no sideways steering. In the strip up to 0.5 above
            // the floor the upright turn already applies, but the idle flag is false.
            SetBool(FighterParam::IdleGround, y <= g.bottomBound && horizontal == 0);
            // Each branch renews the other's start time, so a turn begins from 0 when the fighter
            // changes between floor and air. With speedRotate 2, the blend fraction is 0.5 after
            // 0.25 s.
            startTimeRotateMove = clock;
            if (!isUsingSkill) {
                const Quaternion& upright = UprightRotation(x <= savePosTarget.x);
                tr.SetRotation(Nlerp(tr.rotation(), upright, (clock - startTimeRotateIdle) * g.speedRotate));
            }
        } else {
            // Hovering without steering leaves the idle flag as it was.
            if ((verticle != 0) | (horizontal != 0)) SetBool(FighterParam::IdleGround, false);
            startTimeRotateIdle = clock;
            // In the air the body points at the target. atan2 gives radians, hence the factor.
            const float aim = std::atan2(savePosTarget.y - y, savePosTarget.x - x) * kRad2Deg;
            tr.SetRotation(Nlerp(tr.rotation(), Quaternion::AngleAxisZ(aim), (clock - startTimeRotateMove) * g.speedRotate));
        }
    }

    // 13. Win pose.
    if (isWinGame && GetInt(FighterParam::Win) == 0) SetInt(FighterParam::Win, 1);
}

// ---- Damage --------------------------------------------------------------------

float BaseController::CaculatorDmgSkill(int indexSkill) const {
    // inCreasedmgAtk works as a percentage: 120 with an attack of 50 and a factor of 1.5 gives 120
    // * 50 * 0.01 * 1.5 = 90.
    return inCreasedmgAtk * privateData.atk * 0.01f * generalData.DmgVariable(indexSkill);
}

float BaseController::CaculatorDmgAtk() const {
    // The factor is that of the combo hit EnterAttack stored last. A critical hit is drawn anew at
    // each call and turns 60 into 90, so two calls for the same swing can differ.
    float dmg = inCreasedmgAtk * privateData.atk * 0.01f * generalData.DmgVariable(indexCombo);
    if (IsCritDmg()) dmg *= 1.5f;
    return dmg;
}

bool BaseController::IsCritDmg() const {
    int r = engine::Random::Range(0, 100);
    // A crit value of 20 passes for rolls up to and including 20.
    return privateData.crit >= static_cast<float>(r);
}

// Takes one strike in a fixed order: the tests that ignore it, damage and energy, then one
// outcome. Knock-out or refill comes first, then guard, knockBack, push, isLoopHit and the plain
// hit, so a strike flagged both push and isLoopHit is a push. timeLoopHit is the lock in seconds;
// 0 lets the knock, push and lock reactions use the shared default.
void BaseController::GetHit(float dmg, bool knockBack, bool push, bool isLoopHit, bool ignoreDef, float timeLoopHit,
                            bool isHitByCombo) {
    // A strike that ignores the guard lands on a guarding fighter as on any other.
    const bool guarding = isDefending && !ignoreDef;
    // The winner ignores hits from the knock-out on.
    if (isDead || canNotTakeDmg || isWinGame) return;
    // The striker is not passed in: the fighter's current target is taken for it, and it may be
    // null.
    BaseController* attacker = targetBase.Get();
    // Until the tutorial is done a strike costs no health, but it still goes through the reactions
    // below.
    float d = isCompleteTutorial ? dmg : 0.0f;
    float manaGain;
    if (guarding) {
        if (isHitByCombo) PlaySound(FightLinks::Clip("blocking"), false);
        FightLinks::ParticlePlay(parDefense.Get());
        // A guard lets a twentieth through, but at least 1: 100 becomes 5, and 10 would be 0.5 and
        // is raised to 1. The minimum also applies to a strike of 0.
        d = std::max(d / 20.0f, 1.0f);
        // A guarded hit gives energy equal to the damage taken, an open one half of it.
        manaGain = d;
    } else {
        if (isHitByCombo) {
            PlaySound(FightLinks::ComboClip(attacker ? attacker->indexCombo : 0), false);
            FightLinks::PlaySoundFX(FightLinks::Clip(isFemale ? "hitFemale" : "hitMan"));
        }
        manaGain = d * 0.5f;
    }
    currentHealth -= d;
    TraceHealth(-d, "hit");
    HitToIcreaseEnergy(manaGain);
    if (FightLinks::ParticleIsPlaying(particleLandingGround.Get())) FightLinks::ParticleStop(particleLandingGround.Get());
    if (FightLinks::ParticleIsPlaying(parDash.Get())) FightLinks::ParticleStop(parDash.Get());

    const char* reaction;
    float lock = 0;  // knock-out, refill and guard put the fighter into no reaction
    if (currentHealth <= 0) {
        if (!isPlayer && ManagerFightMode::CurrentFightMode() == FightMode::Training) {
            // In training the computer's fighter is never knocked out; it is refilled and goes on
            // without a reaction.
            currentHealth = privateData.maxHp;
            reaction = "refill";
        } else {
            isDead = true;
            if (attacker) {
                // These three marks last beyond the winner's current move: ExitHit and
                // ReleaseControls test isWinGame before they free a fighter.
                attacker->isWinGame = true;
                attacker->isFreezeeControll = true;
                attacker->canNotTakeDmg = true;
            }
            reaction = "ko";
            if (GameManager* gm = GameManager::THIS.Get()) gm->ShowKoEffect();
        }
    } else if (guarding) {
        reaction = "guard";
    } else if (knockBack) {
        HitKnock(timeLoopHit);
        lock = timeFreezeeMove;
        reaction = "knockback";
    } else if (push) {
        HitPush(timeLoopHit);
        lock = timeFreezeeMove;
        reaction = "push";
    } else if (isLoopHit) {
        HitLock(timeLoopHit);
        lock = timeFreezeeMove;
        reaction = "lock";
    } else {
        Hit();
        lock = timeFreezeeMove;
        reaction = "plain";
    }
    ENGINE_TRACE("hit", {"attacker", attacker ? static_cast<int>(attacker->characterName) : 0},
                 {"target", static_cast<int>(characterName)}, {"side", SideName()}, {"damage", d},
                 {"reaction", reaction}, {"lock", lock});
}

// Throws the fighter away from its target. Only the starting speed is set here; the freeze and
// isKnockBack together make OnUpdate slow it down over the lock time.
void BaseController::HitKnock(float timeLock) {
    FightLinks::Shake("ShakeKnock");
    isFreezeeControll = true;
    isKnockBack = true;
    timeFreezeeMove = timeLock == 0 ? generalData.timeFreezeeKnockBack : timeLock;
    SetGhost(true);
    Vector3 away = (transform().position() - savePosTarget).Normalized();
    SetBodyVelocity(Vector2(away * generalData.speedKnockBack));
    // A value other than 0 announces the reaction. EnterHit replaces it with 5, and ExitHit reads
    // anything but 0 as a newer hit.
    SetInt(FighterParam::Hit, engine::Random::Range(1, 5));
}

void BaseController::HitPush(float timeLock) {
    FightLinks::Shake("ShakePush");
    isFreezeeControll = true;
    isKnockPush = true;
    // A push falls back to the lock time, not to the knock-back time that HitKnock uses.
    timeFreezeeMove = timeLock == 0 ? generalData.timeFreezeeLock : timeLock;
    SetGhost(true);
    Vector3 away = (transform().position() - savePosTarget).Normalized();
    SetBodyVelocity(Vector2(away * generalData.speedPushBack));
    SetInt(FighterParam::Hit, engine::Random::Range(1, 5));
}

// Holds the fighter on the spot. No knock flag is raised, so OnUpdate keeps the velocity at 0 for
// as long as the freeze lasts.
void BaseController::HitLock(float timeLock) {
    FightLinks::Shake("ShakeLock");
    isFreezeeControll = true;
    timeFreezeeMove = timeLock == 0 ? generalData.timeFreezeeLock : timeLock;
    SetGhost(true);
    SetBodyVelocity({0, 0});
    SetInt(FighterParam::Hit, engine::Random::Range(1, 5));
}

void BaseController::Hit() {
    FightLinks::Shake("ShakeHit");
    isFreezeeControll = true;
    // A plain hit has no lock time of its own to pass, and it does not switch the ghost on.
    timeFreezeeMove = generalData.timeFreezeeKnockBack;
    SetBodyVelocity({0, 0});
    SetInt(FighterParam::Hit, engine::Random::Range(1, 5));
}

// Cancels whatever the hit interrupted: skill, guard, shot, skill effects and a running cinematic.
// isHitting also stops WaitStartGame from freeing the fighter in the middle of the reaction.
void BaseController::EnterHit() {
    isFreezeeControll = true;
    isHitting = true;
    isUsingSkill = false;
    SetInt(FighterParam::Hit, 5);
    // Only a guard at the stage EnterDefense wrote is moved on; other stages stay as they are.
    if (GetInt(FighterParam::Defense) == 1) SetInt(FighterParam::Defense, 2);
    if (GetBool(FighterParam::Shoot)) {
        SetBool(FighterParam::Shoot, false);
        // With this cleared, ExitShoot starts the shot sequence over instead of going on to the
        // next shot.
        isCanNextShoot = false;
        isLockMove = false;
    }
    if (parTuluc && parTuluc->activeSelf()) parTuluc->SetActive(false);
    if (parTuLucAnotherSkill && parTuLucAnotherSkill->activeSelf()) parTuLucAnotherSkill->SetActive(false);
    if (objSkillKame && objSkillKame->activeSelf()) objSkillKame->SetActive(false);
    engine::CameraCinematic* cin = cameraCinematic.Get();
    if (FightLinks::CinematicCount(cin) > 0) {
        FightLinks::CinematicRemoveAll(cin);
        FightLinks::CinematicStop(cin);
        FightLinks::CameraOnPhysicsStep(true);
    }
}

void BaseController::ExitHit() {
    isHitting = false;
    // Going back here leaves freeze, locks and knock flags in place for the newer reaction, whose
    // own exit clears them.
    if (GetInt(FighterParam::Hit) != 0) return;  // a new hit arrived while the state was being left
    // A winner stays frozen and invulnerable: leaving a hit reaction after the
    // knock-out must not hand it back to the fight.
    if (!isWinGame) {
        isFreezeeControll = false;
        canNotTakeDmg = false;
    }
    isLockMove = false;
    // A dead fighter keeps its ghost until UpdateDead sees it land.
    if (!isDead) SetGhost(false);
    isDefending = false;
    isUsingSkill = false;
    isKnockPush = false;
    isKnockBack = false;
    SetBodyVelocity({0, 0});
    // The computer's state is reset whichever of the two fighters leaves its reaction.
    if (NPCController* npc = NPCController::THIS.Get()) npc->currentNpcState = NPCState::None;
}

// ---- Move hooks ---------------------------------------------------------------------

void BaseController::EnterAttack(bool m_isPush, int index) {
    FightLinks::PlaySoundFX(FightLinks::MissComboClip(engine::Random::Range(0, 3)));
    // This index picks the damage factor in CaculatorDmgAtk and the sound the struck fighter plays
    // in GetHit.
    indexCombo = index;
    SetBool(FighterParam::CanCombo, false);
    isLockMove = true;
    // Read by the hit box when it makes contact, so it has to be set before the swing lands.
    isPush = m_isPush;
    Vector3 pos = transform().position();
    float d = Vector3::Distance(pos, savePosTarget);
    Vector3 u = (savePosTarget - pos).Normalized();
    SetBodyVelocity({0, 0});
    // Steps up to the target but stops 0.5 short, and never goes further than maxRangeCombo. With
    // a range of 3, a distance of 5 gives 3 and a distance of 2 gives 1.5; below 0.5 the length is
    // negative and the step goes back.
    float length = d > generalData.maxRangeCombo ? generalData.maxRangeCombo : d - 0.5f;
    StartCoroutine(MoveAttack(pos + u * length));
}

engine::Routine BaseController::MoveAttack(Vector3 endPos) {
    Vector3 start = transform().position();
    // A time of 0 or less means an instant step, which also keeps the division below from dividing
    // by 0.
    if (generalData.timeMoveInCombo <= 0) {
        transform().SetPosition(endPos);
        co_return;
    }
    float i = 0;
    const float rate = 1.0f / generalData.timeMoveInCombo;
    while (i < 1) {
        i += Time::deltaTime() * rate;
        // The fraction is capped at 1, so the last step lands exactly on endPos however long the
        // frame was. With a move time of 0.1 s and frames of 0.02 s, each frame covers a fifth.
        transform().SetPosition(Vector3::Lerp(start, endPos, std::min(i, 1.0f)));
        co_await engine::NextFrame();
    }
}

void BaseController::ExitAttack() {
    SetBool(FighterParam::CanCombo, false);
    isLockMove = false;
}

void BaseController::EnterShoot(int index) {
    indexShoot = index;
    isCanNextShoot = true;
    isLockMove = true;
    isUsingSkill = true;
}

void BaseController::ExitShoot() {
    // Shots alternate: after 0 or 1 comes 2, after 2 comes 1. A shot broken off by EnterHit goes
    // back to 0.
    if (isCanNextShoot) indexShoot = indexShoot == 2 ? 1 : 2;
    else indexShoot = 0;
    isCanNextShoot = false;
    isLockMove = false;
    isUsingSkill = false;
}

// Locks the fighter for the guard but does not raise isDefending, which is what GetHit goes by
// when it reduces damage.
void BaseController::EnterDefense() {
    SetInt(FighterParam::Defense, 1);
    isLockMove = true;
    isFreezeeControll = true;
    isUsingSkill = true;
    SetGhost(false);
}

void BaseController::ExitDefense() {
    isLockMove = false;
    isUsingSkill = false;
    isDefending = false;
    ReleaseControls();
}

void BaseController::EnterDash() { StartCoroutine(IeStartDash()); }

engine::Routine BaseController::IeStartDash() {
    PlaySound(FightLinks::Clip("dashSound"), false);
    SetInt(FighterParam::Dash, 2);
    isUsingSkill = true;
    isFreezeeControll = true;
    FightLinks::ParticlePlay(parDash.Get());
    Vector3 pos = transform().position();
    // From (0, 0) with the target at (3, 4) the direction is (0.6, 0.8) and the end (4.5, 6),
    // beyond the target.
    Vector3 end = pos + (savePosTarget - pos).Normalized() * kDashLength;
    // The tween writes positions itself, so its end is brought inside the arena beforehand.
    end.y = std::min(std::max(end.y, generalData.bottomBound), generalData.topBound);
    end.x = std::min(std::max(end.x, generalData.leftBound), generalData.rightBound);
    end.z = 0;
    // The callback holds a weak link to the particle effect and not the fighter, so it reaches for
    // nothing that has been destroyed by the time the tween ends.
    engine::Weak<engine::ParticleSystem> trail = parDash;
    FightLinks::TweenMove(transform(), end, kDashTime, [trail] { FightLinks::ParticleStop(trail.Get()); });
    co_await waitTimeDash;
    // The stage moves on after waitTimeDash, which is a separate wait from the 0.2 s of the tween.
    SetInt(FighterParam::Dash, 3);
    if (isPlayer && !isCompleteTutorial) FightLinks::TutorialConditionDash();
}

void BaseController::ExitDash() {
    ReleaseControls();
    isUsingSkill = false;
}

void BaseController::EnterBuff() {
    isLockMove = true;
    engine::ParticleSystem* aura = particlePowerUp.Get();
    // This hook runs on every charge frame, so sound and particles start only when the aura is not
    // playing yet; otherwise they would restart each frame.
    if (aura && !FightLinks::ParticleIsPlaying(aura)) {
        FightLinks::ParticlePlay(aura);
        PlaySound(FightLinks::Clip("chargeMana"), true);
    }
    if (GameObject* auraObject = FightLinks::ObjectOf(aura)) {
        engine::Transform& at = auraObject->transform();
        Vector3 s = at.localScale();
        // Every charge frame: the upright rotations are made once, not per frame.
        if (transform().localScale().y > 0) {
            // The facing is kept in the sign of the fighter's y scale, and the aura copies that
            // sign while keeping its own x and z.
            at.SetLocalScale({s.x, 1, s.z});
            at.SetLocalRotation(UprightRotation(true));
        } else {
            at.SetLocalScale({s.x, -1, s.z});
            at.SetLocalRotation(UprightRotation(false));
        }
    }
}

void BaseController::ExitBuff() {
    isLockMove = false;
    isPowerUp = false;
    // The charge sound was started as a loop, so it has to be stopped here.
    FightLinks::StopSource(audioSource);
    SetBool(FighterParam::PowerUp, false);
    if (FightLinks::ParticleIsPlaying(particlePowerUp.Get())) FightLinks::ParticleStop(particlePowerUp.Get());
}

void BaseController::EnterUltimate() { isFreezeeControll = true; }

// Also clears the move lock and the skill mark, which EnterUltimate does not set itself.
void BaseController::ExitUltimate() {
    isLockMove = false;
    isUsingSkill = false;
    ReleaseControls();
}

void BaseController::EnterOtherSkill() { isFreezeeControll = true; }

void BaseController::ExitOtherSkill() {
    isLockMove = false;
    isUsingSkill = false;
    ReleaseControls();
}

void BaseController::EnterInitUltimate() { FightLinks::PlaySoundFX(FightLinks::Clip("skillPowerUp")); }

void BaseController::EnterInitOtherSkill() { FightLinks::PlaySoundFX(FightLinks::Clip("skillPowerUp")); }

// Holds the fighter until something else frees it; no timer is started here. The steering is
// zeroed too, so no old input is left when control returns.
void BaseController::FreezeeControll() {
    isPush = false;
    isFreezeeControll = true;
    SetBodyVelocity({0, 0});
    horizontal = 0;
    verticle = 0;
}

void BaseController::EnterSkill2(float time) { StartCoroutine(WaitEnterSkill2(time)); }

engine::Routine BaseController::WaitEnterSkill2(float time) {
    co_await engine::WaitSeconds(time);
    SetInt(FighterParam::Skill2, 2);
}

// ---- Knock-out ------------------------------------------------------------------------

void BaseController::UpdateDead() {
    engine::Transform& tr = transform();
    // The Dead parameter is the stage of the fall: 0 until this step first runs, 1 once the body
    // is prepared, 10 after EnterPrepareDead has launched it, 2 when it has landed. Moving it from
    // 0 makes this block run once.
    if (GetInt(FighterParam::Dead) == 0) {
        if (FightLinks::ParticleIsPlaying(parAwakening.Get())) FightLinks::ParticleStop(parAwakening.Get());
        startTimeRotateIdle = Time::time();
        landedOnGround_ = false;
        SetInt(FighterParam::Dead, 1);
        SetGhost(true);
        if (capsultCollider) {
            // A trigger passes through the ground without a collision. Made solid, the capsule can
            // rest on it and OnCollisionEnter2D gets its call.
            capsultCollider->SetIsTrigger(false);
            capsultCollider->SetSize({0.3f, 0.5f});
            capsultCollider->SetOffset({0, -0.8f});
        }
        if (rb) rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
        // From here on this field is the rotation the body turns to while it falls: half a turn
        // when the y scale is anything but 1, none otherwise.
        cacheRotateStart = tr.localScale().y != 1 ? Vector3{0, 0, 180} : Vector3{0, 0, 0};
    }
    // Waiting for stage 10 keeps a fighter that is knocked out while standing on the floor from
    // counting as landed before it has been launched.
    if ((tr.position().y <= generalData.bottomBound || landedOnGround_) && GetInt(FighterParam::Dead) == 10) {
        SetInt(FighterParam::Dead, 2);
        SetBodyVelocity({0, 0});
        SetGhost(false);
        if (GameObject* fx = FightLinks::GetPooledObject("DeadFX")) {
            fx->transform().SetPosition(tr.position());
            fx->SetActive(true);
        }
    }
    // Landed: the body rests on the lowest bound instead of falling on under gravity.
    if (GetInt(FighterParam::Dead) == 2) {
        Vector3 p = tr.position();
        if (p.y < generalData.bottomBound) {
            tr.SetPosition({p.x, generalData.bottomBound, p.z});
            SetBodyVelocity({BodyVelocity().x, 0});
        }
    }
    // The fraction runs from the moment the knock-out was first seen, as startTimeRotateIdle was
    // set then.
    tr.SetRotation(Nlerp(tr.rotation(), Quaternion::Euler(cacheRotateStart),
                         (Time::time() - startTimeRotateIdle) * generalData.speedRotate));
}

void BaseController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // A fall that ends on ground above the lowest bound still lands.
    if (isDead && collision.collider && collision.gameObject().CompareTag("Ground")) landedOnGround_ = true;
}

void BaseController::EnterPrepareDead() {
    const char* clip = isFemale ? "femaleDead" : (isPlayer ? "playerDead" : "npcDead");
    PlaySound(FightLinks::Clip(clip), false);
    // The launch is 2 units per second away from the target plus 1 upward: straight to the right
    // it is (2, 1).
    Vector3 away = (transform().position() - savePosTarget).Normalized() * 2.0f + Vector3{0, 1, 0};
    SetBodyVelocity({away.x, away.y});
    // Opens the landing test in UpdateDead.
    SetInt(FighterParam::Dead, 10);
    if (GameManager* gm = GameManager::THIS.Get())
        if (gm->objLockController) gm->objLockController->SetActive(true);
    FightLinks::StopShakes();
    engine::CameraCinematic* cin = cameraCinematic.Get();
    // Older shots are dropped first, so the knock-out view is not queued behind them.
    if (FightLinks::CinematicCount(cin) > 0) {
        FightLinks::CinematicRemoveAll(cin);
        FightLinks::CinematicStop(cin);
    }
    FightLinks::CinematicAdd(cin, &gameObject(), 0.2f, -1.0f, 1.0f, FightLinks::Ease::EaseOut);
    FightLinks::CinematicSetEnd(cin, 0.0f, false);
    FightLinks::CinematicPlay(cin);
}

// The handle is kept so that OnDestroy can tell whether the ramp still holds the time scale.
void BaseController::EnterDead() { koRamp_ = StartCoroutine(IeEnterDead()); }

engine::Routine BaseController::IeEnterDead() {
    float t = kKoRampStart;
    bool first = true;
    while (true) {
        // The frame that takes t past 1 still writes it; the release follows one frame later. The
        // first pass skips the test, so the scale is set at least once.
        if (!first && t > 1) {
            TimeScaleOwner::Release(TimeScaleWriter::KnockOut);
            // Emptied after the release, so OnDestroy does not give the scale back a second time.
            koRamp_ = {};
            co_return;
        }
        first = false;
        t += Time::deltaTime();
        TimeScaleOwner::Set(TimeScaleWriter::KnockOut, t);
        co_await engine::NextFrame();
    }
}

void BaseController::MoveCameraToWinner(GameObject* trnTarget) {
    // Sideways movement is blocked so the body stays where it is while the camera leaves it.
    if (rb) rb->SetConstraints(engine::RigidbodyConstraints2D::FreezePositionX);
    engine::CameraCinematic* cin = cameraCinematic.Get();
    if (trnTarget) FightLinks::CinematicAdd(cin, trnTarget, 1.0f, -1.0f, 2.0f, FightLinks::Ease::EaseOut);
    FightLinks::CinematicNext(cin);
    StartCoroutine(ShowGameState());
}

engine::Routine BaseController::ShowGameState() {
    co_await engine::WaitSeconds(2.0f);
    GameManager* gm = GameManager::THIS.Get();
    // Only the player's own fighter being dead counts as a loss; every other case is reported as a
    // win.
    const bool lost = isPlayer && isDead;
    ENGINE_TRACE("fight_result_handoff", {"result", lost ? "lose" : "win"}, {"loser", SideName()});
    if (!gm) co_return;
    if (lost) gm->GameLose();
    else gm->GameWin();
}

// ---- Transformation -------------------------------------------------------------------

void BaseController::EnterTranformSkill() {
    canNotTakeDmg = true;
    FightLinks::CameraOnPhysicsStep(false);
    FightLinks::Shake("ShakeTranform");
    // Freed again in IeTranformEffect, or by the opponent's own reaction when it is pushed there.
    if (BaseController* opponent = targetBase.Get()) opponent->isFreezeeControll = true;

    if (GameObject* effect = parTranformMode.Get()) {
        bool facingRight = transform().localScale().y > 0;
        Vector3 auraScale{1, 1, 1};
        // The effect takes its size from the power-up aura, while its y sign comes from the side
        // and facing tested below.
        if (GameObject* aura = FightLinks::ObjectOf(particlePowerUp.Get())) auraScale = aura->transform().localScale();
        engine::Transform& et = effect->transform();
        if ((isPlayer && facingRight) || (!isPlayer && !facingRight)) {
            et.SetLocalEulerAngles(rotationLeft);
            et.SetLocalScale({auraScale.x, std::fabs(auraScale.y), auraScale.z});
        } else {
            et.SetLocalEulerAngles(rotationRight);
            et.SetLocalScale({auraScale.x, -std::fabs(auraScale.y), auraScale.z});
        }
    }

    isFreezeeControll = true;
    // The time scale is about to become 0, so animator and skeleton are moved to real time first;
    // otherwise the transformation clip would stand still.
    SetAnimatorUnscaled(true);
    SetSkeletonRealtime(true);
    PlaySound(FightLinks::Clip("tranform"), false);
    TimeScaleOwner::Set(TimeScaleWriter::Transformation, 0);
    holdsTransformScale_ = true;
    isLockMove = true;
    isUsingSkill = true;
    SetInt(FighterParam::TranformMode, 0);
    if (parTranformMode) parTranformMode->SetActive(true);

    engine::CameraCinematic* cin = cameraCinematic.Get();
    if (FightLinks::CinematicCount(cin) > 0) {
        FightLinks::CinematicStop(cin);
        FightLinks::CinematicRemoveAll(cin);
    }
    FightLinks::CinematicAdd(cin, &gameObject(), 0.2f, -1.0f, 1.5f, FightLinks::Ease::EaseIn);
    FightLinks::CinematicPlay(cin);

    if (isPlayer && !isCompleteTutorial) FightLinks::TutorialClickTranform();

    int id = FightLinks::FightFighterId(isPlayer);
    // This kind decides between two ways: a new object that replaces the fighter, or new values
    // for the same one.
    isDestroyObjectWhenTranformMode = FightLinks::TranformKind(id) == TranformState::TranformNewMode;
    // Reset before the routine starts, so that chuyenform can do its work once for this
    // transformation.
    formChangeDone_ = false;
    StartCoroutine(IeTranformEffect(2.5f, isDestroyObjectWhenTranformMode));
}

engine::Routine BaseController::IeTranformEffect(float time, bool isDestroyObject) {
    FightLinks::FadeImage(renderCinematicCamera.Get(), 0.5f, 1.0f, true);
    // Waited in real time, because the time scale is 0 and a scaled wait would not end.
    co_await engine::WaitRealtime(kTransformFreeze);

    // The form change is part of the transformation even if the clip never
    // fired its event.
    if (!formChangeDone_) chuyenform();

    FightLinks::SetImageColor(renderCinematicCamera.Get(), engine::Color{1, 1, 1, 0});
    SetInt(FighterParam::TranformMode, 2);
    engine::CameraCinematic* cin = cameraCinematic.Get();
    if (FightLinks::CinematicCount(cin) > 0) FightLinks::CinematicRemoveAll(cin);
    FightLinks::CinematicStop(cin);
    SetAnimatorUnscaled(false);
    SetSkeletonRealtime(false);
    FightLinks::CameraOnPhysicsStep(true);
    TimeScaleOwner::Release(TimeScaleWriter::Transformation);
    holdsTransformScale_ = false;
    isLockMove = false;
    isUsingSkill = false;
    isFreezeeControll = false;
    if (parTranformMode) parTranformMode->SetActive(false);

    bool pushed = false;
    if (BaseController* opponent = targetBase.Get()) {
        Vector3 opponentPos = opponent->transform().position();
        float d = Vector3::Distance(transform().position(), opponentPos);
        if (d < kTransformPushRange) {
            // A strike of 0 damage that only pushes. The nearer the opponent, the longer its lock:
            // (8 - 3) / 5 = 1 s at distance 3. Below the range of 5.5 the result stays above 0.5,
            // so it never becomes the 0 that stands for the default time.
            opponent->GetHit(0, false, true, true, false, (8.0f - d) / 5.0f, true);
            pushed = true;
            if (GameObject* fx = FightLinks::GetPooledObject("HitAtkFx")) {
                fx->transform().SetPosition(opponentPos);
                fx->SetActive(true);
            }
        }
    }

    co_await engine::WaitRealtime(time - kTransformFreeze);

    // A pushed opponent is released by its own ExitHit; freeing it here would cut that reaction
    // short.
    if (!pushed)
        if (BaseController* opponent = targetBase.Get()) opponent->isFreezeeControll = false;

    // The old object goes only once its replacement exists.
    if (isDestroyObject && newFormPending_) co_await engine::WaitUntil([this] { return !newFormPending_; });

    BaseController* created = nullptr;
    if (isPlayer) created = playerNew.Get();
    else created = npcNew.Get();
    if (created) {
        created->isFreezeeControll = false;
        // Started on the new fighter, since this one may be destroyed a few lines below and its
        // invulnerability must still end.
        created->StartCoroutine(created->IEAfterTranform());
    }

    if (isDestroyObject && created) {
        RemoveOwnFollowTarget();
        engine::Destroy(&gameObject());
    } else {
        if (isDestroyObject) {
            // The new form could not be made: this fighter fights on.
            engine::Log::Error("fighter {}: the new form was not created; the fighter stays", gameObject().name());
            // The old body was hidden for the exchange, so it has to be shown again.
            FightLinks::SetRendererEnabled(meshRenderPlayer.Get(), true);
        }
        canNotTakeDmg = false;
    }
}

// Carries out the form change. The clip's event and IeTranformEffect may both ask for it; the mark
// lets only the first call through.
void BaseController::chuyenform() {
    if (formChangeDone_) return;
    formChangeDone_ = true;
    // The share of health is carried over, not the amount: 300 of 1000 gives 0.3. Without a
    // maximum it counts as full.
    float percent = maxHealth > 0 ? currentHealth / maxHealth : 1.0f;
    int id = FightLinks::FightFighterId(isPlayer);
    if (!isDestroyObjectWhenTranformMode) {
        isTransformMode = true;
        if (const CharacterPrivateData* record = FightLinks::PrivateData(id)) {
            privateData = *record;
            hasPrivateData = true;
        } else {
            engine::Log::Error("transformation: no record for fighter id {}", id);
        }
        SetInfoTranform(percent);
        FightLinks::ParticlePlay(parAwakening.Get());
        ENGINE_TRACE("transform", {"fighter", static_cast<int>(characterName)}, {"side", SideName()}, {"into", id},
                     {"kind", "awaken"});
        return;
    }
    // The computer's old body disappears before its replacement is made; the player's stays
    // visible until OnNewFormCreated has the new one.
    if (!isPlayer) FightLinks::SetRendererEnabled(meshRenderPlayer.Get(), false);
    // The player's fighter with id 7 asks for "Player/7".
    std::string key = std::string(isPlayer ? "Player/" : "NPC/") + std::to_string(id);
    newFormPending_ = true;
    transformPercent_ = percent;
    // Creation finishes later, when this fighter may be gone. The callback then destroys the new
    // object, as nobody is left to take it over.
    engine::Weak<BaseController> self = this;
    FightLinks::CreateTemplateLater(key, [self, key](GameObject* created) {
        BaseController* me = self.Get();
        if (!me) {
            if (created) engine::Destroy(created);
            return;
        }
        // Cleared on failure as well, since IeTranformEffect waits for exactly this before it goes
        // on.
        me->newFormPending_ = false;
        if (!created) {
            engine::Log::Error("transformation: template \"{}\" could not be created", key);
            return;
        }
        me->OnNewFormCreated(created);
    });
}

void BaseController::OnNewFormCreated(GameObject* created) {
    // The new object was made switched off; its creation work runs when it is switched on.
    if (isPlayer) FightLinks::SetRendererEnabled(meshRenderPlayer.Get(), false);
    if (GameManager* gm = GameManager::THIS.Get()) {
        if (isPlayer) gm->objPlayer = created;
        else gm->objNPC = created;
    }
    engine::Transform& nt = created->transform();
    nt.SetPosition(transform().position());
    nt.SetLocalScale(transform().localScale());
    nt.SetRotation(transform().rotation());
    BaseController* fresh = created->GetComponent<BaseController>();
    if (!fresh) {
        engine::Log::Error("transformation: the new form has no fighter component");
        engine::Destroy(created);
        return;
    }
    // A component of another class gives null, which IeTranformEffect treats as no new form.
    if (isPlayer) playerNew = dynamic_cast<PlayerController*>(fresh);
    else npcNew = dynamic_cast<NPCController*>(fresh);
    // Set before the switch-on, so the creation work already sees a transformed, invulnerable
    // fighter with the right facing.
    fresh->isTransformMode = true;
    fresh->canNotTakeDmg = true;
    fresh->isRight = isRight;
    created->SetActive(true);

    bool showArrow = arrow && arrow->activeSelf();
    BaseController* opponent = targetBase.Get();
    // Both links are renewed: the opponent aims at the new object, and the new fighter takes over
    // the old target. Otherwise the opponent would go on aiming at an object about to be
    // destroyed.
    if (opponent) opponent->ChangeTarget(created, showArrow);
    fresh->ChangeTarget(targetTranform.Get(), showArrow);
    fresh->isFreezeeControll = true;
    // Comes after the switch-on, because the creation work there first loads the new fighter's own
    // records.
    fresh->SetInfoTranform(transformPercent_);
    float weight = isPlayer ? 1.0f : 0.7f;
    FightLinks::CameraAddFollow(created, weight, weight);
    ENGINE_TRACE("transform", {"fighter", static_cast<int>(characterName)}, {"side", SideName()},
                 {"into", static_cast<int>(fresh->characterName)}, {"kind", "new_object"});
}

void BaseController::AfterTranform() { StartCoroutine(IEAfterTranform()); }

// Leaves the new form 0.3 s of invulnerability after it has been freed to act.
engine::Routine BaseController::IEAfterTranform() {
    co_await engine::WaitSeconds(0.3f);
    canNotTakeDmg = false;
}

void BaseController::RemoveOwnFollowTarget() {
    FightLinks::CameraRemoveFollow(&gameObject());
}
