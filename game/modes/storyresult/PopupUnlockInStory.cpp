#include "game/modes/storyresult/PopupUnlockInStory.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/panels/ClassStack.h"

void PopupUnlockInStory::Awake() {
    if (!cgThis) cgThis = GetComponent<engine::CanvasGroup>();
    if (!cgThis) cgThis = gameObject().AddComponent<engine::CanvasGroup>();
}

bool PopupUnlockInStory::IsShown() const { return cgThis && cgThis->alpha() >= 1; }

void PopupUnlockInStory::SetData(int id) {
    ClassStack::SetShown(cgThis, true);
    if (m_skeletonGraphic) m_skeletonGraphic->gameObject().SetActive(false);
    if (particleSystem_Effect_Buy_Hero) particleSystem_Effect_Buy_Hero->Play();
    if (reveal_) StopCoroutine(reveal_);
    reveal_ = StartCoroutine(Delay_Effect());
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return;
    if (const CharacterPrivateData* record = state->dataCharacter.GetPrivateData(id)) newCharacterPrivateData = *record;
    if (txtNameCharacter) txtNameCharacter->SetText("You have unlocked " + newCharacterPrivateData.strName);
    if (ElementDataCharacter* entry = state->FindCollectionEntry(id)) entry->unlockType = UnlockType::None;
    state->SaveCollectionData();
    state->SaveUserEmpty();
    ENGINE_TRACE("story_reward_fighter", {"id", id});
}

engine::Routine PopupUnlockInStory::Delay_Effect() {
    if (imgPanel) imgPanel->SetColor(color_Start);
    if (canvasGroup_Group_Appear) canvasGroup_Group_Appear->SetAlpha(0);
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("sound_unlock_character");
    co_await engine::WaitSeconds(FlashWait);
    if (imgWhite) {
        imgWhite->gameObject().SetActive(true);
        imgWhite->SetColor({1, 1, 1, 0});
        engine::Weak<PopupUnlockInStory> self(this);
        engine::Weak<engine::Image> white(imgWhite);
        engine::Tweens::ColorTo(imgWhite, {1, 1, 1, 1}, FlashIn).SetEase(engine::Ease::Linear).OnComplete([self, white] {
            PopupUnlockInStory* s = self.Get();
            ObjectPooling* state = ObjectPooling::THIS.Get();
            if (s && state && s->m_skeletonGraphic)
                state->LoadSkeletonIdle(&s->m_skeletonGraphic->skeleton(), s->newCharacterPrivateData.assetReferenceIdle);
            if (engine::Image* w = white.Get())
                engine::Tweens::ColorTo(w, {1, 1, 1, 0}, FlashOut).SetEase(engine::Ease::Linear).OnComplete([white] {
                    if (engine::Image* w2 = white.Get()) w2->gameObject().SetActive(false);
                });
        });
    }
    co_await engine::WaitSeconds(RevealWait);
    if (imgPanel) engine::Tweens::ColorTo(imgPanel, color_End, ColourTime);
    co_await engine::WaitSeconds(ColourTime);
    if (canvasGroup_Group_Appear) engine::Tweens::Fade(canvasGroup_Group_Appear, 1, AppearTime);
    if (particleSystem_Effect_FireWork) particleSystem_Effect_FireWork->Play();
}

void PopupUnlockInStory::Button_Confirm_Stop_Particle() {
    for (engine::ParticleSystem* p : {particleSystem_Effect_Buy_Hero, particleSystem_Effect_FireWork})
        if (p) p->Stop();
    if (reveal_) StopCoroutine(reveal_);
    reveal_ = {};
    if (ObjectPooling* state = ObjectPooling::THIS.Get()) state->SortListDataCharacter();
    ClassStack::SetShown(cgThis, false);
}
