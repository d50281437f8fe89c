#pragma once
// The fighter component: the whole state of one fighter in a fight, its work
// of each frame (bounds, facing, steering, tilt, win pose), damage intake,
// the move hooks the state behaviours call, knock-out and transformation.
// PlayerController and NPCController derive from it; fighter classes derive
// from those two and only override the virtual hooks declared here.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/AnimatorParameterId.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/CharacterGeneralData.h"
#include "game/core/CharacterName.h"
#include "game/core/CharacterPrivateData.h"
#include "game/fight/fighter/FighterParam.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class CameraCinematic;
class CapsuleCollider2D;
class Image;
class ParticleSystem;
class Rigidbody2D;
class SkeletonAnimation;
class TrackEntry;
class AfterImageTrail;
}  // namespace engine

class PlayerController;
class NPCController;

class BaseController : public engine::Component {
public:
    // The body capsule of a standing fighter (the templates build it so; a revive restores it).
    static constexpr engine::Vector2 StandingCapsuleSize{0.3f, 1.7f};

    BaseController();
    ~BaseController() override;

    // ---- Fields, in declared order ----------------------------------------
    engine::Weak<engine::GameObject> arrow;          // template
    bool isPlayer = false;                           // template
    CharacterName characterName = CharacterName::None;  // template
    engine::Weak<engine::GameObject> targetTranform;  // the opponent's object
    engine::Vector3 savePosTarget{};                 // opponent position, copied each frame
    engine::Weak<BaseController> targetBase;         // the opponent's fighter
    engine::Weak<engine::SkeletonAnimation> skeletonAnim;  // template
    CharacterGeneralData generalData;                // shared tuning
    CharacterPrivateData privateData;                // this fighter's record
    bool hasPrivateData = false;                     // a record was found for characterName
    engine::Rigidbody2D* rb = nullptr;
    float m_MovementSmoothing = 0.05f;
    engine::Vector3 m_Velocity{};
    engine::Vector3 targetVelocity{};
    engine::Vector3 localScaleLeft{1, -1, 1};
    engine::Vector3 localScaleRight{1, 1, 1};
    engine::Vector3 rotationLeft{0, 0, 0};
    engine::Vector3 rotationRight{0, 0, 180};
    engine::Weak<engine::AfterImageTrail> skeletonGhost;
    float startTimeRotateIdle = 0;
    float startTimeRotateMove = 0;
    float maxHealth = 0;
    float currentHealth = 0;
    float currentMana = 0;
    engine::Animator* animator = nullptr;
    bool isFreezeeControll = false;
    bool isLockMove = false;
    bool isUsingSkill = false;
    bool isPowerUp = false;
    bool isPush = false;
    bool isCanNextShoot = false;
    bool isKnockPush = false;
    bool isKnockBack = false;
    bool isRight = false;
    bool isDefending = false;
    bool isHitting = false;
    int indexShoot = 0;
    float timeFreezeeMove = 0;
    float horizontal = 0;
    float verticle = 0;
    engine::Vector3 direction{};
    engine::Weak<engine::ParticleSystem> particleLandingGround;  // template
    engine::Weak<engine::ParticleSystem> particlePowerUp;        // template
    engine::Weak<engine::ParticleSystem> parDefense;             // template
    engine::Weak<engine::ParticleSystem> parAwakening;           // template
    engine::Weak<engine::ParticleSystem> parDash;                // template
    engine::Weak<engine::GameObject> parTuluc;                   // template
    engine::Weak<engine::GameObject> parTuLucAnotherSkill;       // template
    engine::Weak<engine::GameObject> parTranformMode;            // template
    engine::Weak<engine::GameObject> shootPoint;                 // template
    engine::Weak<engine::Image> renderCinematicCamera;           // found at creation
    engine::Weak<engine::ParticleSystem> parCinematicCamera;     // found at creation
    bool isDead = false;
    engine::Weak<engine::CameraCinematic> cameraCinematic;       // set by the subclass
    bool isWinGame = false;
    engine::Vector3 cacheRotateStart{};
    int indexCombo = 0;
    engine::Weak<engine::SkeletonAnimation> meshRenderPlayer;    // first child's skeleton mesh
    engine::Weak<PlayerController> playerNew;
    engine::Weak<NPCController> npcNew;
    bool isTransformMode = false;
    bool canNotTakeDmg = false;
    bool isDestroyObjectWhenTranformMode = false;
    engine::CapsuleCollider2D* capsultCollider = nullptr;
    engine::AudioSource* audioSource = nullptr;
    float inCreasedmgAtk = 1;
    engine::Weak<engine::GameObject> objSkillKame;
    bool isCompleteTutorial = false;
    bool isFemale = false;  // template
    engine::WaitAwaiter waitTimeDash = engine::WaitSeconds(0.2f);  // reused by every dash

    // ---- Virtual hooks, in slot order ----------------------------------------
    virtual void OnAwake() {}
    virtual void OnUpdate();  // the movement step
    // The one way damage reaches a fighter.
    virtual void GetHit(float dmg, bool isKnockBack, bool isPush, bool isLoopHit, bool ignoreDef, float timeLoopHit,
                        bool isHitByCombo);
    virtual void SetInfoTranform(float percent) { (void)percent; }
    virtual void EnterBuff();
    virtual void ExitBuff();
    virtual void EnterHit();
    virtual void ExitHit();
    virtual void EnterDefense();
    virtual void ExitDefense();
    virtual void EnterShoot(int index);
    virtual void ExitShoot();
    virtual void EnterDash();
    virtual void ExitDash();
    virtual void EnterUltimate();
    virtual void ExitUltimate();
    virtual void EnterOtherSkill();
    virtual void ExitOtherSkill();
    virtual void EnterAttack(bool m_isPush, int index);
    virtual void ExitAttack();
    virtual void EnterTranformSkill();
    virtual void ExitTranformSkill() {}
    virtual void UpdateBuff() {}
    virtual void HitToIcreaseEnergy(float numberInc) { (void)numberInc; }
    virtual void EnterInitUltimate();
    virtual void ExitInitUltimate() {}
    virtual void EnterInitOtherSkill();
    virtual void ExitInitOtherSkill() {}
    virtual bool CanDash() { return false; }
    virtual bool CanUltilmate() { return false; }
    virtual bool CanAnotherSkill() { return false; }
    virtual bool CanTranformerSkill() { return false; }
    virtual void Skill1() {}
    virtual void Skill2() {}
    virtual void Skill3() {}

    // ---- Targeting (fight manager, transformation) ---------------------------
    void ChangeTarget(engine::GameObject* target, bool isShowArrow);
    void SetTargetTranform(engine::GameObject* target, bool isShowArrow);

    // ---- Helpers ---------------------------------------------------------------
    // Plays a clip on the fighter's own source; each call cuts the previous one.
    void PlaySound(const engine::AudioClip* audio, bool isLoop);
    void ZeroVelocity();
    void ReleaseControls();
    void MoveAnim(float horizontal, float verticle, bool isForward);
    float TimeLoopHit() const { return timeFreezeeMove; }

    // ---- Damage ----------------------------------------------------------------
    float CaculatorDmgSkill(int indexSkill) const;
    float CaculatorDmgAtk() const;
    bool IsCritDmg() const;
    void HitKnock(float timeLock);
    void HitPush(float timeLock);
    void HitLock(float timeLock);
    void Hit();

    // ---- Animation events of the base ----------------------------------------
    void FreezeeControll();
    void EnterSkill2(float time);
    void chuyenform();
    void AfterTranform();

    // ---- Knock-out and death ---------------------------------------------------
    void EnterPrepareDead();
    void EnterDead();
    void MoveCameraToWinner(engine::GameObject* trnTarget);

    // Animator parameters (no-ops without an animator), by name or, for the
    // fighter's own ones, by the ids found once per controller.
    void SetInt(const std::string& name, int value);
    int GetInt(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    void SetInt(FighterParam p, int value);
    int GetInt(FighterParam p) const;
    void SetBool(FighterParam p, bool value);
    bool GetBool(FighterParam p) const;
    void SetFloat(FighterParam p, float value);

    // The body's velocity (zero without a body).
    engine::Vector2 BodyVelocity() const;
    void SetBodyVelocity(engine::Vector2 v);

    // Skeleton and state machine switches used by the state behaviours.
    // Plays a named animation on track 0 at track speed 1.
    std::shared_ptr<engine::TrackEntry> PlayClip(const std::string& animationClip, bool loop);
    void SetSkeletonRealtime(bool on);
    void SetAnimatorUnscaled(bool on);
    void SetAnimatorEnabled(bool on);
    void SetGhost(bool on);

    // Health and mana changes are traced through here by every writer.
    void TraceHealth(float change, const char* why) const;
    void TraceMana(const char* why) const;
    // 1 for the player's side, 2 for the computer's (trace fields).
    const char* SideName() const { return isPlayer ? "player" : "npc"; }

    // Critically damped smoothing toward `target` (carried state `velocity`).
    static engine::Vector3 SmoothDamp(engine::Vector3 current, engine::Vector3 target, engine::Vector3& velocity,
                                      float smoothTime, float deltaTime);
    // Normalised linear interpolation of rotations, factor clamped to [0, 1].
    static engine::Quaternion Nlerp(engine::Quaternion a, engine::Quaternion b, float t);

    // Engine lifecycle.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    // The work of a dead fighter's frame (replaces the movement step).
    void UpdateDead();
    // Creation steps before OnAwake (split out for the transformed form).
    void BindAtCreation();

    // Timed sequences.
    engine::Routine WaitStartGame();
    engine::Routine MoveAttack(engine::Vector3 endPos);
    engine::Routine IeStartDash();
    engine::Routine WaitEnterSkill2(float time);
    engine::Routine IeEnterDead();
    engine::Routine ShowGameState();
    engine::Routine IeTranformEffect(float time, bool isDestroyObject);
    engine::Routine IEAfterTranform();

    // The form change into a new object, once it exists.
    void OnNewFormCreated(engine::GameObject* created);
    // Camera follow target added for a new form (removed when this object goes).
    void RemoveOwnFollowTarget();

    bool formChangeDone_ = false;     // chuyenform ran in the current transformation
    bool newFormPending_ = false;     // a new object was requested and is not there yet
    float transformPercent_ = 1;      // health share carried into the new form
    bool landedOnGround_ = false;     // a dead fighter touched "Ground" while falling
    engine::RoutineHandle koRamp_;    // the knock-out slow motion
    bool holdsTransformScale_ = false;  // the transformation's time stop is this fighter's

    // The class whose OnUpdate is final, set by its constructor: Update calls
    // it directly. One virtual call there would alternate between the two
    // fighters' classes every frame, a missed prediction each time.
    enum class StepKind : uint8_t { Own, Player, Npc };
    StepKind stepKind_ = StepKind::Own;

private:
    // The parameters' ids on the animator's controller (an animator is
    // there), found again when the controller changes. Inline: every frame
    // sets and reads several.
    using ParamIdTable = std::array<engine::AnimatorParameterId, kFighterParamNames.size()>;
    const ParamIdTable& ParamIds() const;
    engine::AnimatorParameterId ParamId(FighterParam p) const { return ParamIds()[static_cast<size_t>(p)]; }
    void FindParamIds() const;
    mutable const engine::AnimatorController* paramIdsOf_ = nullptr;
    mutable ParamIdTable paramIds_{};
    // MoveAnim's last write and the animator's values version just after it.
    struct MoveAnimWrite {
        const engine::Animator* animator = nullptr;
        uint64_t version = 0;
        float h = 0, v = 0;
        bool forward = false;
    };
    MoveAnimWrite moveAnimWrite_;
    // MoveAnim in two: the test that the animator holds these values (true
    // without an animator), and the write.
    bool MoveAnimHolds(float h, float v, bool isForward) const;
    void WriteMoveAnim(float h, float v, bool isForward);
    // Quaternion::Euler of rotationLeft / rotationRight, made again when the
    // angles change: a grounded fighter turns toward one of them every frame,
    // and a charging one sets its aura to them.
    struct Upright {
        engine::Vector3 euler{};
        engine::Quaternion rotation{};
        bool made = false;
    };
    const engine::Quaternion& UprightRotation(bool left);
    std::array<Upright, 2> upright_{};
};
