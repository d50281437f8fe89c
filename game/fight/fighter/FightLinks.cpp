/*
 * Gives fighter code one narrow way to the rest of the game: components, character data, pools,
 * animation, sound, camera, tweens and tutorial. Most functions look up a shared object or take a
 * pointer, and do nothing or return a neutral value when it is null, so callers need not test
 * first. No state is kept here; it lives in the objects reached. Template creation finishes later,
 * through a callback.
 */
#include "game/fight/fighter/FightLinks.h"

#include "engine/animation/AfterImageTrail.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Trace.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/core/slots/TutorialDirector.h"
#include "game/fight/manager/GameManager.h"

using engine::GameObject;

// ---- Parts of a fighter object ------------------------------------------------------

engine::AudioSource* FightLinks::FindAudioSource(GameObject& go) { return go.GetComponent<engine::AudioSource>(); }

void FightLinks::FindCameraCinematic(GameObject& fighter, engine::Weak<engine::CameraCinematic>& out) {
    engine::CameraCinematic* own = fighter.GetComponent<engine::CameraCinematic>();
    if (!own) {
        // The component is added only when the fighter has none, so a repeated call finds it again
        // and does not register the listener twice.
        own = fighter.AddComponent<engine::CameraCinematic>();
        // A finished charge leaves no target behind for a later hit to clear.
        engine::Weak<engine::CameraCinematic> self = own;
        // The listener holds a weak reference and tests it when it fires, so it does not by itself
        // rely on the component still being there.
        own->onCinematicFinished.AddListener([self] {
            if (engine::CameraCinematic* c = self.Get()) c->RemoveAllTargets();
        });
    }
    // The controller is set on each call, also for a component that already existed. Without a
    // main camera the earlier one stays.
    if (engine::CameraController* c = engine::CameraController::Main()) own->SetController(c);
    out = own;
}
void FightLinks::FindGhost(GameObject& go, engine::Weak<engine::AfterImageTrail>& out) {
    out = go.GetComponentInChildren<engine::AfterImageTrail>(true);
}
engine::Animator* FightLinks::FindAnimator(GameObject& go) { return go.GetComponent<engine::Animator>(); }
void FightLinks::FindSkeleton(GameObject& go, engine::Weak<engine::SkeletonAnimation>& out) {
    out = go.GetComponentInChildren<engine::SkeletonAnimation>(true);
}
void FightLinks::FindImage(GameObject& go, engine::Weak<engine::Image>& out) { out = go.GetComponent<engine::Image>(); }
void FightLinks::FindParticleInChildren(GameObject& go, engine::Weak<engine::ParticleSystem>& out) {
    // Cleared first, so a fighter part without particles leaves the reference empty instead of
    // keeping an old one. The search starts at the children: a particle system on the object
    // itself is passed over, and the first child that has one wins.
    out.Reset();
    for (engine::Transform* child : go.transform().children())
        if (auto* p = child->gameObject().GetComponentInChildren<engine::ParticleSystem>(true)) {
            out = p;
            return;
        }
}
void FightLinks::FindRenderer(GameObject& go, engine::Weak<engine::SkeletonAnimation>& out) {
    out = go.GetComponentInChildren<engine::SkeletonAnimation>(true);
}

// ---- Game-state data ------------------------------------------------------------------

const CharacterGeneralData* FightLinks::GeneralData() {
    // The result points into the pooling object's own data, so it must not be used after that
    // object is gone.
    ObjectPooling* op = ObjectPooling::THIS.Get();
    return op ? &op->dataCharacter.dataGeneral : nullptr;
}

const CharacterPrivateData* FightLinks::PrivateData(int id) {
    ObjectPooling* op = ObjectPooling::THIS.Get();
    return op ? op->dataCharacter.GetPrivateData(id) : nullptr;
}

int FightLinks::FightFighterId(bool isPlayer) {
    // The two sides keep their choice in different places: the player's id is in the fight
    // manager, the computer's in the pooling object. Either lookup gives 0 when its owner does not
    // exist.
    if (isPlayer) {
        GameManager* gm = GameManager::THIS.Get();
        return gm ? gm->idPlayer : 0;
    }
    ObjectPooling* op = ObjectPooling::THIS.Get();
    return op ? op->idNpcChoose : 0;
}

TranformState FightLinks::TranformKind(int id) {
    ObjectPooling* op = ObjectPooling::THIS.Get();
    // An id without an entry counts as a fighter that cannot transform, the same as a missing
    // pooling object.
    const ElementDataCharacter* e = op ? op->GetDataCollectElementById(id) : nullptr;
    return e ? e->tranformState : TranformState::CanNotTranform;
}

GameObject* FightLinks::GetPooledObject(std::string_view key) {
    ObjectPooling* op = ObjectPooling::THIS.Get();
    return op ? op->GetPooledObject(key) : nullptr;
}
GameObject* FightLinks::GetPooledObject(std::string_view key, PoolRef& pool) {
    ObjectPooling* op = ObjectPooling::THIS.Get();
    // Without a pooling object, the caller's pool reference is left as it was.
    return op ? op->GetPooledObject(key, pool) : nullptr;
}

// ---- State machine -----------------------------------------------------------------------

void FightLinks::SetAnimatorUnscaled(engine::Animator* a, bool on) {
    // Unscaled time keeps the state machine running while the game's time is slowed or stopped.
    // Switching it off sets Normal, not the mode that was there before.
    if (a) a->SetUpdateMode(on ? engine::AnimatorUpdateMode::UnscaledTime : engine::AnimatorUpdateMode::Normal);
}
void FightLinks::SetAnimatorEnabled(engine::Animator* a, bool on) {
    if (a) a->SetEnabled(on);
}

// ---- Skeleton, particles, sound, camera, tweens, interface ---------------------------------

std::shared_ptr<engine::TrackEntry> FightLinks::PlaySkeleton(engine::SkeletonAnimation* s, const std::string& animation,
                                                         bool loop) {
    // An empty name leaves the current animation running. Callers must expect null here and also
    // when the skeleton returns no entry.
    if (!s || animation.empty()) return nullptr;
    auto entry = s->SetAnimation(0, animation, loop);
    if (entry) entry->timeScale = 1;
    return entry;
}
void FightLinks::SetSkeletonRealtime(engine::SkeletonAnimation* s, bool on) {
    if (s) s->useUnscaledTime = on;
}
void FightLinks::SetGhost(engine::AfterImageTrail* g, bool on) {
    if (g) g->ghostingEnabled = on;
}
void FightLinks::SetRendererEnabled(engine::SkeletonAnimation* r, bool on) {
    if (r) r->SetEnabled(on);
}

bool FightLinks::ParticleIsPlaying(const engine::ParticleSystem* p) { return p && p->isPlaying(); }
void FightLinks::ParticlePlay(engine::ParticleSystem* p) {
    if (p) p->Play();
}
void FightLinks::ParticleStop(engine::ParticleSystem* p) {
    if (p) p->Stop();
}
GameObject* FightLinks::ObjectOf(engine::ParticleSystem* p) { return p ? &p->gameObject() : nullptr; }

namespace {
// The sound manager's clips, whether it keeps them as clips or as clip names.
const engine::AudioClip* ToClip(const engine::AudioClip* clip) { return clip; }
// An empty name means no clip and is answered without the audio system; for other names a current
// runtime must exist.
const engine::AudioClip* ToClip(const std::string& name) {
    return name.empty() ? nullptr : engine::Runtime::Current().Get<engine::AudioSystem>().FindClip(name);
}
template <class SM>
void PlayFxOn(SM& sm, const engine::AudioClip* clip) {
    // The compiler picks the call that the sound manager accepts, by clip or by name. This works
    // only inside a template, where the branch not taken is dropped. The clip must not be null,
    // since the second branch reads its name.
    if constexpr (requires { sm.PlaySoundFX(clip, false); }) sm.PlaySoundFX(clip, false);
    else sm.PlaySoundFX(clip->name(), false);
}
template <class List>
const engine::AudioClip* At(const List& list, int index) {
    // A list of three takes 0 to 2; both -1 and 3 give null. The test for negatives must precede
    // the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return ToClip(list[static_cast<size_t>(index)]);
}
}  // namespace

const engine::AudioClip* FightLinks::Clip(std::string_view field) {
    SoundManager* sm = ObjectPooling::SoundManager.Get();
    return sm ? ToClip(sm->Clip(field)) : nullptr;
}
const engine::AudioClip* FightLinks::ComboClip(int index) {
    SoundManager* sm = ObjectPooling::SoundManager.Get();
    return sm ? At(sm->audioCombo, index) : nullptr;
}
const engine::AudioClip* FightLinks::MissComboClip(int index) {
    SoundManager* sm = ObjectPooling::SoundManager.Get();
    return sm ? At(sm->audioMissCombo, index) : nullptr;
}
void FightLinks::PlaySoundFX(const engine::AudioClip* clip) {
    if (!clip) return;
    if (SoundManager* sm = ObjectPooling::SoundManager.Get()) PlayFxOn(*sm, clip);
}
void FightLinks::PlayOnSource(engine::AudioSource* source, const engine::AudioClip* clip, float volume, bool loop) {
    if (!source) return;
    // Stopping first keeps the old sound from going on with the new volume and loop setting. A
    // null clip is not turned away, so it also ends the old sound.
    source->Stop();
    source->SetVolume(volume);
    source->loop = loop;
    source->SetClip(clip);
    source->Play();
}
void FightLinks::PlayOnSource(engine::AudioSource* source, const std::string& clipName, float volume, bool loop) {
    PlayOnSource(source, ToClip(clipName), volume, loop);
}
void FightLinks::StopSource(engine::AudioSource* source) {
    if (source) source->Stop();
}

void FightLinks::Shake(std::string_view preset) {
    if (engine::CameraController* c = engine::CameraController::Main()) c->Shake(preset);
}
void FightLinks::StopShakes() {
    if (engine::CameraController* c = engine::CameraController::Main()) c->StopShaking();
}
void FightLinks::CameraOnPhysicsStep(bool onPhysicsStep) {
    if (engine::CameraController* c = engine::CameraController::Main())
        c->SetUpdateMode(onPhysicsStep ? engine::CameraUpdate::FixedStep : engine::CameraUpdate::EndOfFrame);
}
void FightLinks::CameraAddFollow(GameObject* go, float weightX, float weightY) {
    if (engine::CameraController* c = engine::CameraController::Main()) c->AddCameraTarget(go, weightX, weightY);
}
void FightLinks::CameraRemoveFollow(GameObject* go) {
    // The runtime is tested before the camera is looked up, so a call made during shutdown, once
    // no runtime is current, returns early.
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    if (!rt) return;
    if (engine::CameraController* c = engine::CameraController::Main()) c->RemoveCameraTarget(go);
}
int FightLinks::CinematicCount(const engine::CameraCinematic* c) { return c ? c->TargetCount() : 0; }
void FightLinks::CinematicRemoveAll(engine::CameraCinematic* c) {
    if (c) c->RemoveAllTargets();
}
void FightLinks::CinematicStop(engine::CameraCinematic* c) {
    if (c) c->Stop();
}
void FightLinks::CinematicAdd(engine::CameraCinematic* c, GameObject* target, float easeIn, float hold, float zoom,
                              Ease ease) {
    if (!c) return;
    // This start value also serves an ease outside the four cases below.
    engine::CinematicEase e = engine::CinematicEase::EaseOut;
    switch (ease) {
        case Ease::EaseInOut: e = engine::CinematicEase::EaseInOut; break;
        case Ease::EaseOut: e = engine::CinematicEase::EaseOut; break;
        case Ease::EaseIn: e = engine::CinematicEase::EaseIn; break;
        case Ease::Linear: e = engine::CinematicEase::Linear; break;
    }
    c->AddCinematicTarget(target, easeIn, hold, zoom, e);
}
void FightLinks::CinematicSetEnd(engine::CameraCinematic* c, float endDuration, bool numericBoundaries) {
    if (!c) return;
    // Both values belong to the component, not to one target, and nothing here puts them back
    // after a play.
    c->endDuration = endDuration;
    c->useNumericBoundaries = numericBoundaries;
}
void FightLinks::CinematicPlay(engine::CameraCinematic* c) {
    if (c) c->Play();
}
void FightLinks::CinematicNext(engine::CameraCinematic* c) {
    if (c) c->NextTarget();
}

void FightLinks::TweenMove(engine::Transform& t, engine::Vector3 end, float duration, engine::InlineFunction<void()> done) {
    // The callback is moved into the tween, which owns it from here on.
    engine::Tweens::Move(t, end, duration).OnComplete(std::move(done));
}
void FightLinks::FadeImage(engine::Image* image, float alpha, float duration, bool realtime) {
    if (image) engine::Tweens::Fade(image, alpha, duration).SetUpdate(realtime);
}
void FightLinks::SetImageColor(engine::Image* image, engine::Color color) {
    if (image) image->SetColor(color);
}

// ---- Creation ------------------------------------------------------------------------------

void FightLinks::CreateTemplateLater(const std::string& key, std::function<void(GameObject*)> done) {
    auto request = engine::AssetLoader::Get().LoadTemplateAsync(key);
    // Key and callback are captured by copy because the request can complete after this function
    // has returned.
    request->OnCompleted([key, done](engine::AssetRequest& r) {
        GameObject* created = nullptr;
        // A failed load skips the creation but still reaches the callback with null, so a caller
        // that waits for the new object learns that none will come.
        if (r.status() == engine::LoadStatus::Succeeded) {
            engine::Runtime& rt = engine::Runtime::Current();
            rt.BeginConstruction();
            created = engine::Templates::Instantiate(key);
            // Switched off inside the construction bracket, the object is already inactive when
            // the bracket closes. The callback receives it that way and has to activate it.
            if (created) created->SetActive(false);
            // Closed also when nothing was created, so each begin keeps its matching end.
            rt.EndConstruction();
        }
        // Calling an empty std::function would throw, hence the test.
        if (done) done(created);
    });
}

// The three tutorial calls report a fighter's action to the director; in a fight without one they
// do nothing.
void FightLinks::TutorialConditionDash() {
    if (TutorialDirector* t = TutorialDirector::THIS.Get()) t->ConditionDash();
}
void FightLinks::TutorialClickTranform() {
    if (TutorialDirector* t = TutorialDirector::THIS.Get()) t->ClickTranform();
}
void FightLinks::TutorialConditionAttack() {
    if (TutorialDirector* t = TutorialDirector::THIS.Get()) t->ConditionAttack();
}
