#pragma once
// The fighters' links to the platform (skeleton, particles, sound, camera,
// tweens, interface) and to the game-state object. Every call takes null
// targets quietly, so a fighter whose template lacks an optional part keeps
// working.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/InlineFunction.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/CharacterGeneralData.h"
#include "game/core/CharacterPrivateData.h"
#include "game/core/TranformState.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class CameraCinematic;
class GameObject;
class Image;
class ParticleSystem;
class SkeletonAnimation;
class AfterImageTrail;
class TrackEntry;
class Transform;
}  // namespace engine

struct PoolRef;

class FightLinks {
public:
    enum class Ease { EaseInOut, EaseOut, EaseIn, Linear };

    // Parts of a fighter object, found at creation.
    static engine::AudioSource* FindAudioSource(engine::GameObject& go);
    // The fighter's own cinematic on the camera controller, so that a charge
    // neither cuts nor is cut by the other fighter's or the scene's.
    static void FindCameraCinematic(engine::GameObject& fighter, engine::Weak<engine::CameraCinematic>& out);
    static void FindGhost(engine::GameObject& go, engine::Weak<engine::AfterImageTrail>& out);
    static engine::Animator* FindAnimator(engine::GameObject& go);
    static void FindSkeleton(engine::GameObject& go, engine::Weak<engine::SkeletonAnimation>& out);
    static void FindImage(engine::GameObject& go, engine::Weak<engine::Image>& out);
    static void FindParticleInChildren(engine::GameObject& go, engine::Weak<engine::ParticleSystem>& out);
    static void FindRenderer(engine::GameObject& go, engine::Weak<engine::SkeletonAnimation>& out);

    // The game-state object's data and fight ids.
    static const CharacterGeneralData* GeneralData();
    static const CharacterPrivateData* PrivateData(int id);
    // The fight's fighter id of one side: the fight manager's player id, or
    // the game-state object's computer id.
    static int FightFighterId(bool isPlayer);
    static TranformState TranformKind(int id);
    static engine::GameObject* GetPooledObject(std::string_view key);
    // The same through the caller's memo of the key's pool.
    static engine::GameObject* GetPooledObject(std::string_view key, PoolRef& pool);

    // State machine switches (quiet without an animator).
    static void SetAnimatorUnscaled(engine::Animator* a, bool on);
    static void SetAnimatorEnabled(engine::Animator* a, bool on);

    // Skeleton.
    // Plays on track 0 at track speed 1; the entry, or null.
    static std::shared_ptr<engine::TrackEntry> PlaySkeleton(engine::SkeletonAnimation* s, const std::string& animation,
                                                            bool loop);
    static void SetSkeletonRealtime(engine::SkeletonAnimation* s, bool on);
    static void SetGhost(engine::AfterImageTrail* g, bool on);
    static void SetRendererEnabled(engine::SkeletonAnimation* r, bool on);

    // Particles.
    static bool ParticleIsPlaying(const engine::ParticleSystem* p);
    static void ParticlePlay(engine::ParticleSystem* p);
    static void ParticleStop(engine::ParticleSystem* p);
    static engine::GameObject* ObjectOf(engine::ParticleSystem* p);

    // Sound: the sound manager's clips by field name, the shared effect channels,
    // and a fighter's own source.
    // The sound manager's clips; null when it has none.
    static const engine::AudioClip* Clip(std::string_view field);
    static const engine::AudioClip* ComboClip(int index);
    static const engine::AudioClip* MissComboClip(int index);
    // A null clip is skipped.
    static void PlaySoundFX(const engine::AudioClip* clip);
    static void PlayOnSource(engine::AudioSource* source, const engine::AudioClip* clip, float volume, bool loop);
    // The same with a clip known by name (an empty name plays nothing).
    static void PlayOnSource(engine::AudioSource* source, const std::string& clipName, float volume, bool loop);
    static void StopSource(engine::AudioSource* source);

    // Camera.
    static void Shake(std::string_view preset);
    static void StopShakes();
    static void CameraOnPhysicsStep(bool onPhysicsStep);
    static void CameraAddFollow(engine::GameObject* go, float weightX, float weightY);
    static void CameraRemoveFollow(engine::GameObject* go);
    static int CinematicCount(const engine::CameraCinematic* c);
    static void CinematicRemoveAll(engine::CameraCinematic* c);
    static void CinematicStop(engine::CameraCinematic* c);
    static void CinematicAdd(engine::CameraCinematic* c, engine::GameObject* target, float easeIn, float hold,
                             float zoom, Ease ease);
    static void CinematicSetEnd(engine::CameraCinematic* c, float endDuration, bool numericBoundaries);
    static void CinematicPlay(engine::CameraCinematic* c);
    static void CinematicNext(engine::CameraCinematic* c);

    // Tweens and the interface.
    static void TweenMove(engine::Transform& t, engine::Vector3 end, float duration, engine::InlineFunction<void()> done);
    static void FadeImage(engine::Image* image, float alpha, float duration, bool realtime);
    static void SetImageColor(engine::Image* image, engine::Color color);

    // Object creation: the template, made switched off, handed over in a later
    // frame (null when it cannot be made).
    static void CreateTemplateLater(const std::string& key, std::function<void(engine::GameObject*)> done);

    // Tutorial steps.
    static void TutorialConditionDash();
    static void TutorialClickTranform();
    static void TutorialConditionAttack();
};
